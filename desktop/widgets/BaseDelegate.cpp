/*
 * Prepares fonts, scaled spacings, the icon and the placeholder text once in the constructor, so
 * that painting a loading row only has to position and draw them. Focus and hover colours are
 * instead looked up on the view at each call, with the delegate's own members as the fallback.
 */
#include "BaseDelegate.h"

#include "ToolkitResources.h"

#include <QApplication>
#include <QPainter>
#include <QWidget>
#include <cmath>

namespace {

qreal delegatePixelRatio()
{
    return qApp ? qApp->devicePixelRatio() : 1.0;
}

QFont smallerByOnePoint(QFont font)
{
    font.setPointSizeF(font.pointSizeF() - 1);
    return font;
}

} // namespace

// The small font derives from labelFont and the heights from both fonts, so these members must
// stay declared in that order. At a pixel ratio of 1.25 the margin is 5 and both spacings round up
// from 2.5 to 3.
BaseDelegate::BaseDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
    , labelFont(QApplication::font("QLabel"))
    , smallFont(smallerByOnePoint(labelFont))
    , margin(int(4 * delegatePixelRatio()))
    , itemSpacing(int(std::ceil(2.0f * float(delegatePixelRatio()))))
    , lineSpacing(int(std::ceil(2 * delegatePixelRatio())))
    , fontHeight(QFontMetrics(labelFont).height())
    , smallFontHeight(QFontMetrics(smallFont).height())
{
    initToolkitResources();
    const qreal ratio = delegatePixelRatio();
    if (ratio > 1) {
        appIcon = QPixmap(QStringLiteral(":/appicons/48"));
        appIcon.setDevicePixelRatio(ratio);
    } else {
        appIcon = QPixmap(QStringLiteral(":/appicons/24"));
    }
    loadingText.setText(tr("Loading..."));
    loadingText.prepare(QTransform(), labelFont);
}

BaseDelegate::~BaseDelegate() = default;

QSize BaseDelegate::loadingSizeHint() const
{
    return { 40, 40 };
}

void BaseDelegate::paintLoading(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &) const
{
    // Pixmap sizes are in device pixels: a width of 48 at ratio 2 counts as 24, so the text starts
    // 8 + 24 + 8 = 40 from the row's left edge.
    const qreal iconWidth = appIcon.width() / appIcon.devicePixelRatio();
    const qreal iconHeight = appIcon.height() / appIcon.devicePixelRatio();
    const QPoint centre = option.rect.center();
    const QPointF iconAt(option.rect.left() + 8, centre.y() - iconHeight / 2);
    painter->drawPixmap(iconAt, appIcon);
    const QPointF textAt(iconAt.x() + 8 + iconWidth, centre.y() - loadingText.size().height() / 2);
    painter->drawStaticText(textAt, loadingText);
}

namespace {

QColor delegateViewColor(const QStyleOptionViewItem &option, const char *name, const QColor &fallback)
{
    // A missing widget, an unset property and an invalid colour all lead to the fallback.
    const QVariant value = option.widget ? option.widget->property(name) : QVariant();
    const QColor colour = value.value<QColor>();
    return colour.isValid() ? colour : fallback;
}

} // namespace

QColor BaseDelegate::effectiveFocusColor(const QStyleOptionViewItem &option) const
{
    return delegateViewColor(option, "focusColor", focusColor);
}

QColor BaseDelegate::effectiveHoverColor(const QStyleOptionViewItem &option) const
{
    return delegateViewColor(option, "hoverColor", hoverColor);
}

void BaseDelegate::paintKeyboardMark(QPainter *painter, const QRect &row, const QColor &color)
{
    constexpr int width = 2;
    painter->save();
    painter->setPen(QPen(color, width));
    painter->setBrush(Qt::NoBrush);
    // The pen is centred on the outline, so moving it in by half its width, 1, keeps the whole
    // stroke inside the row.
    painter->drawRect(QRectF(row).adjusted(width / 2.0, width / 2.0, -width / 2.0, -width / 2.0));
    painter->restore();
}

#include "moc_BaseDelegate.cpp"
