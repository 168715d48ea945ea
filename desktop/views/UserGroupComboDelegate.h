#pragma once

#include <QStyledItemDelegate>

// The user and group picker: separator lines, group headers that stay readable although they cannot be picked,
// and members indented under their group.
class UserGroupComboDelegate : public QStyledItemDelegate
{
public:
    explicit UserGroupComboDelegate(QObject *parent);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
