#pragma once

#include <QStyledItemDelegate>

class QTextDocument;

// Paints every row of a combo-box popup as rich text shortened with "..." to the row's width.
class RichTextItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit RichTextItemDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    QTextDocument *m_document;
};
