#pragma once

#include <QFont>
#include <QHash>
#include <QSize>
#include <QStyledItemDelegate>

// The standard delegate for tables whose cells differ in their display text alone: a cell's size hint is measured
// once per text and font, so that sizing columns to a large table's contents lays out each distinct text once,
// however many cells and passes of the header ask for it.
class TextSizeCachingDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    // Forgets the measured texts, e.g. when the table gets new rows: the cache never outgrows one table's texts.
    void clear() { m_sizes.clear(); }

private:
    mutable QHash<QString, QSize> m_sizes;
    mutable QFont m_font;
};
