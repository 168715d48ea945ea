#include "FileSaveToast.h"

#include "desktop/core/EventBus.h"

#include <QDir>
#include <QFileInfo>

FileSaveToast::FileSaveToast(const QString &filePath, Vrax::AppMessageType kind, QObject *parent)
    : QObject(parent)
    , m_eventBus(EventBus::instance())
{
    const QFileInfo info(filePath);
    const QString folder = info.absoluteDir().absolutePath();
    // The notice is rich text: the names are the user's, so they are escaped before the folder is set in italics.
    const QString message = tr("The file %1 was saved to %2")
                                .arg(info.fileName().toHtmlEscaped(),
                                    QStringLiteral("<i>%1</i>").arg(folder.toHtmlEscaped(), 0, QLatin1Char(' ')));
    emit m_eventBus->showToast(tr("File Saved"), message, tr("Open Folder"), QString(), folder, -1, kind);
}

#include "moc_FileSaveToast.cpp"
