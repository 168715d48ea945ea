#pragma once

#include <QColor>
#include <QProxyStyle>

// The application's widget style under the style sheet: theme arrows, a hover fill behind tree branch indicators,
// menus whose keyboard selection wraps around, selected rows that show their icons untinted and column titles
// elided where their column is narrower than they are.
class DesktopStyleProxy : public QProxyStyle
{
    Q_OBJECT
public:
    // Takes ownership of the base style.
    explicit DesktopStyleProxy(QStyle *style);

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
        const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
        const QWidget *widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption *option = nullptr, const QWidget *widget = nullptr,
        QStyleHintReturn *returnData = nullptr) const override;
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option = nullptr,
        const QWidget *widget = nullptr) const override;
    QPixmap generatedIconPixmap(QIcon::Mode iconMode, const QPixmap &pixmap, const QStyleOption *option) const override;

private:
    QColor m_branchHoverColor;
};
