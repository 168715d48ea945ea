#pragma once

#include "desktop/widgets/BaseDelegate.h"

// One DNS answer as a row: a coloured box with the record type (and its time to live) beside the record's text.
class DnsListViewDelegate : public BaseDelegate
{
    Q_OBJECT

public:
    explicit DnsListViewDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    QFont m_textFont;
    QFont m_typeFont;
};
