#pragma once

#include "BaseDelegate.h"

// The log tables of the object pages: the status column is bold, in the colour of the entry's status code.
class LogEntryDelegate : public BaseDelegate
{
public:
    explicit LogEntryDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // The option a cell is painted with.
    QStyleOptionViewItem cellOption(const QStyleOptionViewItem &option, const QModelIndex &index) const;
    static QColor logStatusColor(int statusCode);
};
