/*
 * Each paint reloads the one shared document from the row's HTML, lets the style draw the item
 * without its text, then shortens the document and draws it on top. Eliding changes the document,
 * so nothing in it carries over from one row to the next.
 */
#include "RichTextItemDelegate.h"

#include "RichTextElider.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QPainter>
#include <QTextDocument>

RichTextItemDelegate::RichTextItemDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
    , m_document(new QTextDocument(this))
{ }

void RichTextItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    m_document->setHtml(item.text);
    m_document->setDefaultFont(item.font);
    QTextOption textOption;
    // Lines break only where the text itself breaks, so the document's width is that of its
    // longest line, which the elider compares with the row.
    textOption.setWrapMode(QTextOption::ManualWrap);
    textOption.setTextDirection(item.direction);
    m_document->setDefaultTextOption(textOption);

    // With the text emptied the style draws just the rest of the item; otherwise the raw mark-up
    // would show beneath the rich text.
    item.text.clear();
    QStyle *style = item.widget ? item.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, item.widget);

    QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &item);
    textRect.setLeft(16);
    textRect.setRight(textRect.right() - 34);
    RichTextElider::elide(m_document, QFontMetrics(item.font), textRect.width());

    const QRect documentRect
        = QStyle::alignedRect(Qt::LayoutDirectionAuto, item.displayAlignment, m_document->size().toSize(), textRect);
    painter->save();
    painter->translate(documentRect.topLeft());
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = item.palette;
    context.clip = QRectF(textRect.translated(-textRect.topLeft()));
    m_document->documentLayout()->draw(painter, context);
    painter->restore();
}

#include "moc_RichTextItemDelegate.cpp"
