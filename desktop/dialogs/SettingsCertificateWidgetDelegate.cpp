/*
 * Draws and measures a row through a temporary SettingsCertificateWidgetItem that fill loads from
 * the index's roles. Because paint and sizeHint share fill, the measured size comes from the same
 * texts that are drawn.
 */
#include "SettingsCertificateWidgetDelegate.h"

#include "desktop/dialogs/SettingsCertificateWidget.h"
#include "desktop/dialogs/SettingsCertificateWidgetItem.h"

#include <QPainter>

void SettingsCertificateWidgetDelegate::fill(
    SettingsCertificateWidgetItem &item, const QStyleOptionViewItem &option, const QModelIndex &index)
{
    item.setCertificateData(index.data(SettingsCertificateWidget::HostRole).toString(),
        index.data(SettingsCertificateWidget::FingerprintRole).toString(),
        index.data(SettingsCertificateWidget::IssuerRole).toString(),
        index.data(SettingsCertificateWidget::ExpiryRole).toDateTime());
    item.resize(option.rect.size());
}

void SettingsCertificateWidgetDelegate::paint(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // Filled before the translation, as option.rect is in the view's coordinates.
    if (option.state & QStyle::State_Selected)
        painter->fillRect(option.rect, option.palette.highlight());
    painter->save();
    painter->translate(option.rect.topLeft());
    SettingsCertificateWidgetItem item;
    fill(item, option, index);
    // DrawChildren alone leaves out the form's own background, which would otherwise cover the
    // highlight.
    item.render(painter, QPoint(0, 0), QRegion(), QWidget::DrawChildren);
    painter->restore();
}

QSize SettingsCertificateWidgetDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    SettingsCertificateWidgetItem item;
    fill(item, option, index);
    return item.sizeHint();
}

#include "moc_SettingsCertificateWidgetDelegate.cpp"
