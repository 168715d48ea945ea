#pragma once

#include <QStyleOptionViewItem>

class QAbstractItemView;
class QHelpEvent;
class QStyledItemDelegate;

// The tooltip of list cells too small for their text: the whole text, escaped, because the text comes from the
// monitored devices (system information, syslog and trap messages) and must never be read as markup.
// `heightCounts` also treats a cell lower than its text as cut.
bool showCutCellToolTip(const QStyledItemDelegate *delegate, QHelpEvent *event, QAbstractItemView *view,
    const QStyleOptionViewItem &option, const QModelIndex &index, bool heightCounts);
