#include "IconProvider.h"

#include "desktop/widgets/StatusPresentation.h"

IconProvider::IconProvider()
    : QQuickImageProvider(QQuickImageProvider::Pixmap)
{ }

QPixmap IconProvider::requestPixmap(const QString &id, QSize *size, const QSize &requestedSize)
{
    // Qt Quick asks for the image's size in device pixels: drawn at that size, the icon stays sharp at 1.5 and 2
    // device pixels per pixel.
    const QSize pixels
        = requestedSize.isValid() && !requestedSize.isEmpty() ? requestedSize : QSize(IconSize, IconSize);
    const QPixmap icon = statusIconPixmap(id.toInt(), uint(pixels.width()), uint(pixels.height()));
    if (size)
        *size = icon.size();
    return icon;
}
