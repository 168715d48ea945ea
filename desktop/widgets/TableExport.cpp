/*
 * Turns a table view's model into separated text. exportTableViewToFile opens the file, writes the
 * header if asked and then the rows, and both pass each value through exportCellText. Header and
 * rows take their columns from exportedColumns, so titles and cells stay aligned as long as
 * includeHidden is the same for both.
 */
#include "TableExport.h"

#include <QFile>
#include <QTableView>
#include <QTextStream>

namespace {

const QString cellSeparator = QStringLiteral("; ");

// Columns come in the model's order, even when the user has moved them in the view.
QList<int> exportedColumns(QTableView *view, bool includeHidden)
{
    QList<int> columns;
    const int count = view->model()->columnCount(view->rootIndex());
    for (int column = 0; column < count; ++column) {
        if (includeHidden || !view->isColumnHidden(column))
            columns.append(column);
    }
    return columns;
}

} // namespace

// An invalid value becomes a single space, while a valid empty one stays empty. The text -5 is
// written as '-5, and a;b as "a;b" with its quotes.
QString exportCellText(const QVariant &value)
{
    if (!value.isValid())
        return QStringLiteral(" ");
    QString text = value.toString();
    static const QString formulaStarts = QStringLiteral("=+-@");
    // The apostrophe goes in before the check for quoting, so it ends up inside the quotes: =a;b
    // becomes "'=a;b".
    if (!text.isEmpty() && formulaStarts.contains(text.front()))
        text.prepend(QLatin1Char('\''));
    static const QString needsQuotes = QStringLiteral(";\"\n\r");
    for (const QChar c : needsQuotes) {
        if (text.contains(c)) {
            // Inner quotes are doubled so that a reader can tell them from the closing one: 5"
            // becomes "5""". The return right after keeps this from happening twice.
            text.replace(QStringLiteral("\""), QStringLiteral("\"\""));
            return QLatin1Char('"') + text + QLatin1Char('"');
        }
    }
    return text;
}

void writeTableHeader(QTableView *view, QTextStream &stream, bool includeHidden)
{
    QAbstractItemModel *model = view->model();
    for (const int column : exportedColumns(view, includeHidden))
        stream << exportCellText(model->headerData(column, Qt::Horizontal, Qt::DisplayRole)) << cellSeparator;
    stream << '\n';
}

void writeTableRows(QTableView *view, QTextStream &stream, bool includeHidden)
{
    // The model must not be null here; exportTableViewToFile checks that before it calls.
    QAbstractItemModel *model = view->model();
    const QModelIndex root = view->rootIndex();
    const QList<int> columns = exportedColumns(view, includeHidden);
    const int rows = model->rowCount(root);
    for (int row = 0; row < rows; ++row) {
        for (const int column : columns)
            stream << exportCellText(model->index(row, column, root).data(Qt::DisplayRole)) << cellSeparator;
        stream << '\n';
    }
}

bool exportTableViewToFile(const QString &path, QTableView *view, bool includeHidden, bool withHeader)
{
    if (!view || !view->model())
        return false;
    QFile file(path);
    const QIODevice::OpenMode mode
        = QIODevice::WriteOnly | QIODevice::Text | (withHeader ? QIODevice::Truncate : QIODevice::Append);
    if (!file.open(mode)) {
        qWarning() << "Could not open" << path << "for the table export:" << file.errorString();
        return false;
    }
    QTextStream stream(&file);
    if (withHeader)
        writeTableHeader(view, stream, includeHidden);
    writeTableRows(view, stream, includeHidden);
    // Buffered text has to reach the file before the status is read, or a failed write, as on a
    // full disk, could go unnoticed.
    stream.flush();
    const bool written = stream.status() == QTextStream::Ok && file.error() == QFileDevice::NoError;
    file.close();
    if (!written)
        qWarning() << "Could not write the table export" << path << ":" << file.errorString();
    return written;
}
