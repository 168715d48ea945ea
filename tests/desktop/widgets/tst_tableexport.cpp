/*
 * Exports small tables to a temporary file and compares the bytes written, which pins the format:
 * a "; " after each cell, the last one included, and a line feed after each row. In the calls, the
 * third argument asks for hidden columns too. The fourth asks for the header and also starts the
 * file anew; without it the rows are added to what is there.
 */
#include "desktop/widgets/TableExport.h"
#include "support/TestEnvironment.h"

#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The marker for a file that cannot be opened keeps a missing file from passing as an empty one,
// and it shows in the failure message.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// A table with the given titles and rows, all cells as display texts.
struct Table
{
    // The model takes ownership of the items as the row is appended.
    Table(const QStringList &titles, const QList<QStringList> &rows)
    {
        model.setHorizontalHeaderLabels(titles);
        for (const QStringList &row : rows) {
            QList<QStandardItem *> items;
            for (const QString &text : row)
                items << new QStandardItem(text);
            model.appendRow(items);
        }
        view.setModel(&model);
    }
    // The model is declared before the view so that it is destroyed after it, and the view never
    // holds a dead model.
    QStandardItemModel model;
    QTableView view;
};

} // namespace

class TestTableExport : public QObject
{
    Q_OBJECT
private slots:
    void writesHeaderAndRows()
    {
        // A single row of two cells is enough to show the separator after the last cell and the
        // line feed at the end.
        Table table({ "Name", "Status" }, { { "A", "B" } });
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("table.txt"));
        QVERIFY(exportTableViewToFile(path, &table.view, false, true));
        QCOMPARE(readAll(path), QByteArray("Name; Status; \nA; B; \n"));
        // The second table of a report is appended without a header.
        QVERIFY(exportTableViewToFile(path, &table.view, false, false));
        QCOMPARE(readAll(path), QByteArray("Name; Status; \nA; B; \nA; B; \n"));
    }

    void emptyModelWritesOnlyTheHeader()
    {
        // With no rows the export still succeeds and leaves a file with one line.
        Table table({ "Name" }, {});
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("table.txt"));
        QVERIFY(exportTableViewToFile(path, &table.view, false, true));
        QCOMPARE(readAll(path), QByteArray("Name; \n"));
    }

    void hiddenAndMovedColumns()
    {
        // Column 1 is hidden and the last column is dragged to the front, so the view shows "3"
        // before "1". The file keeps the order of the model all the same.
        Table table({ "One", "Two", "Three" }, { { "1", "2", "3" } });
        table.view.setColumnHidden(1, true);
        table.view.horizontalHeader()->moveSection(2, 0);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("table.txt"));
        QVERIFY(exportTableViewToFile(path, &table.view, false, true));
        QCOMPARE(readAll(path), QByteArray("One; Three; \n1; 3; \n"));
        // The same path is used again and the earlier lines are gone, since an export with a
        // header replaces the file.
        QVERIFY(exportTableViewToFile(path, &table.view, true, true));
        QCOMPARE(readAll(path), QByteArray("One; Two; Three; \n1; 2; 3; \n"));
    }

    void cellsReadBackAsWritten_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("plain") << QVariant("Ping") << QByteArray("Ping");
        QTest::newRow("number") << QVariant(42) << QByteArray("42");
        // An empty value becomes a single space, so the cell still takes its place between the
        // separators.
        QTest::newRow("invalid") << QVariant() << QByteArray(" ");
        QTest::newRow("separator") << QVariant("a;b") << QByteArray("\"a;b\"");
        // Quotes inside a quoted cell are doubled, and the whole cell is put in quotes.
        QTest::newRow("quote") << QVariant("say \"hi\"") << QByteArray("\"say \"\"hi\"\"\"");
        QTest::newRow("line feed") << QVariant("two\nlines") << QByteArray("\"two\nlines\"");
        QTest::newRow("carriage return") << QVariant("a\rb") << QByteArray("\"a\rb\"");
        // A cell that begins with =, +, - or @ would be run as a formula by a spreadsheet; the
        // apostrophe in front makes it text.
        QTest::newRow("formula =") << QVariant("=SUM(A1)") << QByteArray("'=SUM(A1)");
        QTest::newRow("formula +") << QVariant("+1") << QByteArray("'+1");
        QTest::newRow("formula -") << QVariant("-2") << QByteArray("'-2");
        QTest::newRow("formula @") << QVariant("@cmd") << QByteArray("'@cmd");
        // Both rules apply here, and the apostrophe ends up inside the quotes. Placed outside, it
        // would stand before the opening quote and break the quoting.
        QTest::newRow("formula with separator") << QVariant("=1;2") << QByteArray("\"'=1;2\"");
        // A sign counts only as the first character.
        QTest::newRow("sign inside") << QVariant("a-b=c") << QByteArray("a-b=c");
    }
    void cellsReadBackAsWritten()
    {
        QFETCH(QVariant, value);
        QFETCH(QByteArray, written);
        // The Table helper makes display texts of all cells, so a bare model is used here to hold
        // numbers and invalid values as they are.
        QStandardItemModel model(1, 1);
        model.setData(model.index(0, 0), value);
        QTableView view;
        view.setModel(&model);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("cell.txt"));
        QVERIFY(exportTableViewToFile(path, &view, false, false));
        QCOMPARE(readAll(path), written + "; \n");
    }

    void unopenableFileFails()
    {
        Table table({ "Name" }, { { "A" } });
        QTemporaryDir dir;
        // The warning is expected, and Qt Test fails the test if it does not come. The folder
        // "missing" does not exist, and the export has to report that by its result and not create
        // it.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Could not open .*")));
        QVERIFY(!exportTableViewToFile(dir.filePath(QStringLiteral("missing/table.txt")), &table.view, false, true));
    }
};

VRAX_TEST_MAIN(TestTableExport)
#include "tst_tableexport.moc"
