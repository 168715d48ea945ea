#include "desktop/pages/MultiselectTableWidget.h"
#include "desktop/records/PGDObject.h"
#include "desktop/records/Sensor.h"
#include "desktop/storage/VraxTypes.h"
#include "desktop/viewkit/VraxTableView.h"
#include "desktop/widgets/controls/AppMessageContainerWidget.h"
#include "shared/AppSettings.h"
#include "support/ApplicationTestMain.h"
#include "support/MessageBoxAnswerer.h"

#include <QFile>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTemporaryDir>

namespace {

enum Column { TypeColumn = 0, NameColumn = 1, MessageColumn = 3, HostColumn = 5, LastScanColumn = 10 };

PGDObject device(int objId, const QString &name, const QString &message, const QString &host)
{
    PGDObject object;
    object.setType(Vrax::DeviceType);
    object.setObjId(objId);
    object.setName(name);
    object.setMessage(message);
    object.setHost(host);
    object.setAccountSqlId(1);
    return object;
}

Sensor sensor(int objId, const QString &lastCheck, double lastCheckRaw)
{
    Sensor record;
    record.setObjId(objId);
    record.setName(QStringLiteral("Ping"));
    record.setTypeName(QStringLiteral("ping"));
    record.setLastValue(QStringLiteral("12 ms"));
    record.setLastCheck(lastCheck);
    record.setLastCheckRaw(lastCheckRaw);
    record.setAccountSqlId(1);
    return record;
}

QStringList columnTexts(MultiselectTableWidget &table, int column)
{
    QStringList texts;
    QAbstractItemModel *model = table.tableView()->model();
    for (int row = 0; row < model->rowCount(); ++row)
        texts << model->index(row, column).data().toString();
    return texts;
}

} // namespace

// The comparison table: rows once per object, raw-value sorting, the export file byte for byte, a failed export,
// and the header kept per window.
class tst_MultiselectTableWidget : public QObject
{
    Q_OBJECT

private slots:
    void rowsOncePerObject()
    {
        MultiselectTableWidget table;
        table.addObject(device(12, "First", "OK", "a"));
        table.addObject(device(12, "Second", "OK", "a"));
        QCOMPARE(columnTexts(table, NameColumn), QStringList({ "First (12)" }));
        PGDObject other = device(12, "Other server", "OK", "a");
        other.setAccountSqlId(2);
        table.addObject(other);
        table.removeObject(12, 1);
        table.addObject(device(12, "Again", "OK", "a"));
        QCOMPARE(columnTexts(table, NameColumn), QStringList({ "Other server (12)", "Again (12)" }));
    }

    void removalKeepsTheOtherRows_data()
    {
        QTest::addColumn<QList<int>>("removed");
        QTest::addColumn<QStringList>("kept");
        QTest::newRow("a run in the middle") << QList<int> { 2, 3 } << QStringList { "D1 (1)", "D4 (4)", "D5 (5)" };
        QTest::newRow("apart, first and last") << QList<int> { 1, 3, 5 } << QStringList { "D2 (2)", "D4 (4)" };
        QTest::newRow("every row") << QList<int> { 5, 4, 3, 2, 1 } << QStringList();
        QTest::newRow("none listed") << QList<int> { 9 }
                                     << QStringList { "D1 (1)", "D2 (2)", "D3 (3)", "D4 (4)", "D5 (5)" };
    }

    // Objects go in one pass, whichever rows they stand in; one of another server with the same id stays.
    void removalKeepsTheOtherRows()
    {
        QFETCH(QList<int>, removed);
        QFETCH(QStringList, kept);
        MultiselectTableWidget table;
        for (int objId = 1; objId <= 5; ++objId)
            table.addObject(device(objId, QStringLiteral("D%1").arg(objId), "OK", "a"));
        PGDObject other = device(3, "Elsewhere", "OK", "a");
        other.setAccountSqlId(2);
        table.addObject(other);
        QSet<QPair<int, int>> keys;
        for (int objId : removed)
            keys.insert({ 1, objId });
        table.removeObjects(keys);
        QCOMPARE(columnTexts(table, NameColumn), kept + QStringList { "Elsewhere (3)" });
        // A removed object can be listed again.
        table.addObject(device(removed.first(), "Back", "OK", "a"));
        QCOMPARE(columnTexts(table, NameColumn).size(), kept.size() + 2);
    }

    void columnsOutlastTheirRows_data()
    {
        QTest::addColumn<bool>("cleared");
        QTest::newRow("every row removed") << false;
        QTest::newRow("cleared") << true;
    }

    // The user's columns stay as they were when every row leaves the table at once: hidden, moved and sorted alike,
    // and the rows that come next take their sorted places.
    void columnsOutlastTheirRows()
    {
        QFETCH(bool, cleared);
        MultiselectTableWidget table;
        // A window of its own, so that the header kept for it meets no other test.
        table.setWindowId(11);
        QSet<QPair<int, int>> keys;
        for (int objId = 1; objId <= 3; ++objId) {
            table.addObject(device(objId, QStringLiteral("D%1").arg(objId), "OK", "a"));
            keys.insert({ 1, objId });
        }
        QHeaderView *header = table.tableView()->horizontalHeader();
        table.tableView()->setColumnHidden(HostColumn, true);
        header->moveSection(header->visualIndex(MessageColumn), 0);
        table.sortIndicatorChanged(NameColumn, Qt::DescendingOrder);
        if (cleared)
            table.clear();
        else
            table.removeObjects(keys);
        QCOMPARE(table.tableView()->model()->rowCount(), 0);
        for (int objId = 4; objId <= 6; ++objId)
            table.addObject(device(objId, QStringLiteral("D%1").arg(objId), "OK", "a"));
        QVERIFY(table.tableView()->isColumnHidden(HostColumn));
        QCOMPARE(header->visualIndex(MessageColumn), 0);
        QCOMPARE(header->sortIndicatorSection(), int(NameColumn));
        QCOMPARE(columnTexts(table, NameColumn), QStringList({ "D6 (6)", "D5 (5)", "D4 (4)" }));
        QTRY_VERIFY(!table.rowsPending());
    }

    // Texts that read as numbers sort as numbers, also with decimals; other texts sort as texts.
    void numberTextsSortAsNumbers()
    {
        MultiselectTableWidget table;
        const QStringList hosts { "12.5", "9", "100.25", "beta", "alpha" };
        for (int objId = 1; objId <= hosts.size(); ++objId)
            table.addObject(device(objId, "D", "OK", hosts.at(objId - 1)));
        table.sortIndicatorChanged(HostColumn, Qt::AscendingOrder);
        const QStringList sorted = columnTexts(table, HostColumn);
        QCOMPARE(sorted.mid(sorted.indexOf("9"), 3), QStringList({ "9", "12.5", "100.25" }));
        QVERIFY(sorted.indexOf("alpha") < sorted.indexOf("beta"));
    }

    // The time columns sort by the server's raw values, not by their texts.
    void timesSortByRawValue()
    {
        MultiselectTableWidget table;
        table.addSensor(sensor(1, "a", 2.0));
        table.addSensor(sensor(2, "b", 1.0));
        table.sortIndicatorChanged(LastScanColumn, Qt::AscendingOrder);
        QCOMPARE(columnTexts(table, LastScanColumn), QStringList({ "b", "a" }));
    }

    // Hidden columns are left out, moved ones keep their place; cells with separators or quotes are quoted, a cell
    // a spreadsheet would run is written as text, messages keep their escapes.
    void exportIsByteExact()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("compare.csv"));
        MultiselectTableWidget table;
        table.setupTable(true);
        table.setSaveFileNameChooser([&path](QWidget *, const QString &, const QString &) { return path; });
        table.addObject(device(12, "a;b", "=1+1 & <x>", "\"quoted\""));
        table.addSensor(sensor(13, "now", 1.0));
        for (int column = 0; column < 15; ++column) {
            if (column != TypeColumn && column != NameColumn && column != MessageColumn && column != HostColumn)
                table.tableView()->setColumnHidden(column, true);
        }
        QHeaderView *header = table.tableView()->horizontalHeader();
        header->moveSection(header->visualIndex(HostColumn), 0);
        table.exportButtonClicked();
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(),
            QByteArray("Type; Name (ID); Message; DNS/IP; \n"
                       "Device; \"a;b (12)\"; \"'=1+1 &amp; &lt;x&gt;\"; \"\"\"quoted\"\"\"; \n"
                       "Sensor: ping; Ping (13); 12 ms; ; \n"));
        QTRY_COMPARE(table.messages()->messages().size(), 1);
    }

    // A folder that cannot be written: the user is told, and no file-saved notice appears.
    void unwritableExportIsReported()
    {
        MessageBoxAnswerer answerer;
        MultiselectTableWidget table;
        table.setSaveFileNameChooser(
            [](QWidget *, const QString &, const QString &) { return QStringLiteral("/nonexistent-folder/x.csv"); });
        table.addObject(device(12, "a", "OK", "h"));
        table.exportButtonClicked();
        QTRY_COMPARE(answerer.shown().size(), 1);
        QCOMPARE(answerer.shown().first().icon, QMessageBox::Warning);
        QVERIFY(table.messages()->messages().isEmpty());
    }

    // The header is kept in the window's group, and only by a table that showed a row.
    void headerStatePerWindow()
    {
        {
            MultiselectTableWidget empty;
            empty.setWindowId(7);
        }
        {
            MultiselectTableWidget table;
            table.setWindowId(3);
            table.addObject(device(12, "a", "OK", "h"));
            table.tableView()->setColumnHidden(HostColumn, true);
        }
        AppSettings settings;
        QVERIFY(!settings.value(QStringLiteral("single-server-window-3/tableHeaderState")).toByteArray().isEmpty());
        QVERIFY(!settings.contains(QStringLiteral("single-server-window-7/tableHeaderState")));
        MultiselectTableWidget again;
        again.setWindowId(3);
        again.addObject(device(12, "a", "OK", "h"));
        QVERIFY(again.tableView()->isColumnHidden(HostColumn));
    }
};

VRAX_APPLICATION_TEST_MAIN(tst_MultiselectTableWidget)
#include "tst_multiselecttablewidget.moc"
