#pragma once

#include <QStyledItemDelegate>

class SettingsCertificateWidgetItem;

// Draws a row of the certificates page by rendering its row form, made for that one call.
class SettingsCertificateWidgetDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    static void fill(SettingsCertificateWidgetItem &item, const QStyleOptionViewItem &option, const QModelIndex &index);
};
