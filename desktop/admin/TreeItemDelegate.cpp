#include "TreeItemDelegate.h"

#include "TreeModel.h"

#include <QApplication>
#include <QPainter>
#include <QTextDocument>

namespace VraxConfigViewer {

QString TreeItemDelegate::itemHtml(const QModelIndex &index)
{
    QString html = index.data(TreeModel::TextRole).toString().toHtmlEscaped();
    const QString bold = index.data(TreeModel::ExtraTextRole).toString();
    if (!bold.isEmpty())
        html += QStringLiteral("<b>") + bold.toHtmlEscaped() + QStringLiteral("</b>");
    return html;
}

QString TreeItemDelegate::itemClasses(const QStyleOptionViewItem &option)
{
    QString classes = QStringLiteral("ConfigViewerItem");
    if (option.state & QStyle::State_Selected) {
        classes += QStringLiteral(" ConfigViewerItemSelected");
        if (option.state & QStyle::State_Active)
            classes += QStringLiteral(" ConfigViewerItemSelectedActive");
    } else if (option.state & QStyle::State_MouseOver) {
        classes += QStringLiteral(" ConfigViewerItemHover");
    }
    return classes;
}

void TreeItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem options = option;
    initStyleOption(&options, index);
    painter->save();

    QTextDocument document;
    document.setDefaultStyleSheet(qApp->styleSheet());
    document.setHtml(
        QStringLiteral("<body class=\"%1\">").arg(itemClasses(options)) + itemHtml(index) + QStringLiteral("</body>"));

    options.text.clear();
    QStyle *style = options.widget ? options.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &options, painter);

    painter->translate(options.rect.topLeft());
    document.drawContents(painter, QRectF(0, 0, options.rect.width(), options.rect.height()));
    painter->restore();
}

QSize TreeItemDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem options = option;
    initStyleOption(&options, index);
    QTextDocument document;
    document.setHtml(itemHtml(index));
    document.setTextWidth(options.rect.width());
    return QSize(int(document.idealWidth()), int(document.size().height()));
}

} // namespace VraxConfigViewer

#include "moc_TreeItemDelegate.cpp"
