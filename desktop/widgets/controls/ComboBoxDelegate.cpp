/*
 * Treats separator rows apart in both painting and sizing, and leaves all other rows to
 * QStyledItemDelegate.
 */
#include "ComboBoxDelegate.h"

#include <QPainter>

ComboBoxDelegate::ComboBoxDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{ }

bool ComboBoxDelegate::isSeparator(const QModelIndex &index)
{
    // QComboBox::insertSeparator marks its rows with this same text in this role.
    return index.data(Qt::AccessibleDescriptionRole).toString() == QLatin1String("separator");
}

void ComboBoxDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (!isSeparator(index)) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const int y = option.rect.center().y();
    painter->save();
    painter->setPen(QColor(204, 204, 204));
    painter->drawLine(option.rect.left(), y, option.rect.right(), y);
    painter->restore();
}

QSize ComboBoxDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // Zero width keeps a separator from widening the list, and one pixel of height is just enough
    // for the line.
    if (isSeparator(index))
        return QSize(0, 1);
    return QStyledItemDelegate::sizeHint(option, index);
}

#include "moc_ComboBoxDelegate.cpp"
