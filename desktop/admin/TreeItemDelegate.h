#pragma once

#include <QStyledItemDelegate>

namespace VraxConfigViewer {

// Draws a line of a configuration tree as an HTML document styled by the application style sheet. Every text of
// the file is escaped; only the bold of a base node's name is mark-up.
class TreeItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // The line of the index as HTML, without the body element.
    static QString itemHtml(const QModelIndex &index);
    // The style sheet classes of an item in the state the option describes.
    static QString itemClasses(const QStyleOptionViewItem &option);
};

} // namespace VraxConfigViewer
