/*
 * Paints log tables with the status column emphasised: paint() hands the base painting an option
 * that cellOption() has adjusted, while size hints use the option unchanged.
 */
#include "LogEntryDelegate.h"

namespace {
constexpr int logStatusColumn = 4;
constexpr int statusCodeRole = Qt::UserRole + 3;
} // namespace

LogEntryDelegate::LogEntryDelegate(QObject *parent)
    : BaseDelegate(parent)
{ }

QColor LogEntryDelegate::logStatusColor(int statusCode)
{
    switch (statusCode) {
    case 604:
        return QColor(0x477EC0);
    case 607:
    case 611:
        return QColor(0xB8C419);
    case 608:
    case 620:
        return QColor(0xE30613);
    case 609:
        return QColor(0xF5C500);
    case 610:
        return QColor(0xF59C00);
    case 619:
        return QColor(0xE67278);
    default:
        // Codes without a colour of their own end up grey, as does a cell with no status code,
        // since toInt() then gives 0.
        return QColor(0x878787);
    }
}

QStyleOptionViewItem LogEntryDelegate::cellOption(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    // Set after initStyleOption(), which may fill font and palette from the model. A cell in
    // column 4 with code 608 turns bold and red (0xE30613); other columns stay as they were.
    if (index.column() == logStatusColumn) {
        cell.font.setBold(true);
        cell.palette.setColor(QPalette::All, QPalette::Text, logStatusColor(index.data(statusCodeRole).toInt()));
    }
    return cell;
}

void LogEntryDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyledItemDelegate::paint(painter, cellOption(option, index), index);
}

QSize LogEntryDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    return QStyledItemDelegate::sizeHint(option, index);
}
