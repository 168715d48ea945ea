/*
 * Paints a tool row as a name with a detail line below it, and tells the view how much room such a
 * row takes. The tool comes straight from the model index, and its detail text is built without a
 * painter, apart from the layout. Painting and size hint each work out the same vertical stack, so
 * a change to the spacing or the number of lines has to be made in both.
 */
#include "SettingsDeviceToolsWidgetDelegate.h"

#include "desktop/tools/DeviceTool.h"

#include <QPainter>

SettingsDeviceToolsWidgetDelegate::SettingsDeviceToolsWidgetDelegate(QObject *parent)
    : BaseDelegate(parent)
{ }

QString SettingsDeviceToolsWidgetDelegate::detailLine(const DeviceTool &tool)
{
    const auto orNone = [](const QString &text) { return text.isEmpty() ? tr("None") : text; };
    // The four-argument arg fills every place in one pass, so a command such as "ping %3" keeps
    // its %3. Chained arg calls would put the parameters there.
    return tr("%1 command: %2 parameters: %3 shortcut: %4")
        .arg(DeviceTool::interpreters().value(tool.interpreter()), orNone(tool.command()), orNone(tool.parameters()),
            orNone(tool.shortcut()));
}

void SettingsDeviceToolsWidgetDelegate::paint(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // The cast is unchecked: the index must come from a model that stores a DeviceTool pointer in
    // it, not from a proxy in front of one.
    const auto *tool = static_cast<const DeviceTool *>(index.internalPointer());
    if (!tool)
        return;
    painter->save();
    if (option.state & QStyle::State_Selected)
        painter->fillRect(option.rect, option.palette.highlight());
    const QRect content = option.rect.adjusted(margin, margin, -margin, -margin);
    painter->setFont(labelFont);
    const QRect nameRect
        = painter->fontMetrics().boundingRect(content, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, tool->name());
    painter->drawText(nameRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, tool->name());
    painter->setFont(smallFont);
    // bottom() is top + height - 1, so a name box at top 10 and 20 high starts the detail line at
    // 29 + lineSpacing.
    const QRect detailArea(nameRect.left(), nameRect.bottom() + lineSpacing, content.width(), content.height());
    const QString detail = detailLine(*tool);
    const QRect detailRect = painter->fontMetrics().boundingRect(detailArea, Qt::AlignLeft | Qt::AlignTop, detail);
    painter->drawText(detailRect, Qt::AlignLeft | Qt::AlignTop, detail);
    painter->restore();
}

QSize SettingsDeviceToolsWidgetDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    const QRect main = QFontMetrics(labelFont).boundingRect(QStringLiteral("main"));
    const QRect host = QFontMetrics(smallFont).boundingRect(QStringLiteral("host"));
    return { qMax(main.width(), host.width()) + 2 * margin,
        main.height() + margin + lineSpacing + host.height() + margin };
}

#include "moc_SettingsDeviceToolsWidgetDelegate.cpp"
