#pragma once

#include <QQuickImageProvider>

// The status icons of the QML pages by raw status: "image://iconprovider/5" is the Down icon. The details view
// installs it in its engine.
class IconProvider : public QQuickImageProvider
{
public:
    static constexpr int IconSize = 12;

    IconProvider();

    // The id is the raw status in decimal digits; anything else gives the icon of status 0, the Unknown one. The icon
    // is drawn at the requested size, or at IconSize without one.
    QPixmap requestPixmap(const QString &id, QSize *size, const QSize &requestedSize) override;
};
