#pragma once

#include <QString>

class QTableView;
class QTextStream;

// Writes what a table view shows to a UTF-8 text file: an optional header line with the column titles, then one
// line per row, every cell followed by "; ". With withHeader the file is started anew, without it the rows are
// appended. Returns false when the file could not be opened or written.
bool exportTableViewToFile(const QString &path, QTableView *view, bool includeHidden, bool withHeader);

void writeTableHeader(QTableView *view, QTextStream &stream, bool includeHidden);
void writeTableRows(QTableView *view, QTextStream &stream, bool includeHidden);

// One cell as the file holds it. A cell with the separator, a quote or a line break is quoted so that the file reads
// back as the same cells; a cell that a spreadsheet would run as a formula is written as text.
QString exportCellText(const QVariant &value);
