#include "IconProvider.h"

#include "desktop/widgets/StatusPresentation.h"

IconProvider::IconProvider()
    : QQuickImageProvider(QQuickImageProvider::Pixmap)
{ }

QPixmap IconProvider::requestPixmap(const QString &id, QSize *size, const QSize &requestedSize)
{
    Q_UNUSED(requestedSize)
    const QPixmap icon = statusIconPixmap(id.toInt(), IconSize, IconSize);
    if (size)
        *size = icon.size();
    return icon;
}
