#include "DesktopStyleProxy.h"

#include "ThemeResources.h"

#include <QPainter>
#include <QStyleOption>

namespace DesktopStyleProxyInternal {

QIcon twoSizeIcon(const QString &normal, const QString &doubleSize)
{
    QIcon icon;
    icon.addFile(normal, QSize(16, 16), QIcon::Normal, QIcon::Off);
    icon.addFile(doubleSize, QSize(32, 32), QIcon::Normal, QIcon::Off);
    return icon;
}

} // namespace DesktopStyleProxyInternal

DesktopStyleProxy::DesktopStyleProxy(QStyle *style)
    : QProxyStyle(style)
    , m_branchHoverColor(243, 242, 242, 255)
{
    initThemeResources();
}

void DesktopStyleProxy::drawPrimitive(
    PrimitiveElement element, const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    if (element == PE_IndicatorBranch) {
        if ((option->state & State_MouseOver) && !(option->state & State_Selected))
            painter->fillRect(option->rect, m_branchHoverColor);
        else if (option->state & State_Selected)
            painter->fillRect(option->rect, option->palette.highlight());
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

// The style sheet hands a header's title on without the header's elide mode: a title wider than its column would be
// cut at both ends, centred, instead of reading from its start.
void DesktopStyleProxy::drawControl(
    ControlElement element, const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    const auto *header = qstyleoption_cast<const QStyleOptionHeader *>(option);
    const auto *withMode = qstyleoption_cast<const QStyleOptionHeaderV2 *>(option);
    if (element != CE_HeaderLabel || !header || (withMode && withMode->textElideMode == Qt::ElideNone)
        || header->fontMetrics.horizontalAdvance(header->text) <= header->rect.width()) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    QStyleOptionHeader elided(*header);
    elided.text = header->fontMetrics.elidedText(header->text, Qt::ElideRight, header->rect.width());
    QProxyStyle::drawControl(element, &elided, painter, widget);
}

int DesktopStyleProxy::styleHint(
    StyleHint hint, const QStyleOption *option, const QWidget *widget, QStyleHintReturn *returnData) const
{
    if (hint == SH_Menu_SelectionWrap)
        return 1;
    // Some Linux desktops put their theme's pictures on OK, Cancel and the like, which the client's dialogs
    // are not drawn for.
    if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
        return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

QIcon DesktopStyleProxy::standardIcon(
    StandardPixmap standardIcon, const QStyleOption *option, const QWidget *widget) const
{
    switch (standardIcon) {
    case SP_ArrowRight:
        return DesktopStyleProxyInternal::twoSizeIcon(QStringLiteral(":/theme/resources/graphics/right-arrow.png"),
            QStringLiteral(":/theme/resources/graphics/right-arrow@2x.png"));
    case SP_ArrowLeft:
        return DesktopStyleProxyInternal::twoSizeIcon(QStringLiteral(":/theme/resources/graphics/left-arrow.png"),
            QStringLiteral(":/theme/resources/graphics/left-arrow@2x.png"));
    default:
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    }
}

// The icons are drawn to stand out from the rows of both themes, selected ones included: the tint Qt lays over a
// selected row's icon (the highlight colour) would undo that.
QPixmap DesktopStyleProxy::generatedIconPixmap(
    QIcon::Mode iconMode, const QPixmap &pixmap, const QStyleOption *option) const
{
    if (iconMode == QIcon::Selected)
        return pixmap;
    return QProxyStyle::generatedIconPixmap(iconMode, pixmap, option);
}

#include "moc_DesktopStyleProxy.cpp"
