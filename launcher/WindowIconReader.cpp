#include "WindowIconReader.h"

#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>

namespace {

QList<QImage> windowIconImages()
{
    QList<QImage> images;
    QStringList files;
    for (const char *size : { "16", "24", "32", "48", "64", "128", "256" })
        files.append(QStringLiteral(":/appicons/%1_white").arg(QLatin1String(size)));
    files.append(QStringLiteral(":/appicons/resources/graphics/dock_icon.png"));
    // Every image of each file, as an icon made from the files would hold.
    for (const QString &file : qAsConst(files)) {
        QImageReader reader(file);
        QImage image;
        while (reader.read(&image))
            images.append(image);
    }
    return images;
}

} // namespace

void WindowIconReader::start()
{
    // QImage and its readers are reentrant; only the pixmaps made of them belong to the GUI thread.
    m_worker.start([this] { m_images = windowIconImages(); });
}

void WindowIconReader::install()
{
    m_worker.wait();
    QIcon icon;
    for (const QImage &image : qAsConst(m_images))
        icon.addPixmap(QPixmap::fromImage(image));
    QApplication::setWindowIcon(icon);
}
