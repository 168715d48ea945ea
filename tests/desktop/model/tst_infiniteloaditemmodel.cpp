/*
 * Tests the paging model with a request that answers when the test tells it to, so that the state
 * between an ask and its answer can be examined. fetchMore or reload leads to go with a start and
 * a count, serve or fail then answers, and the marshaller turns the JSON rows into cells. A page
 * is 20 rows, and the total reported with it decides whether more can be fetched. A
 * QAbstractItemModelTester watches the main model's signals for consistency throughout.
 */
#include "desktop/api/AbstractRequest.h"
#include "desktop/model/InfiniteLoadItemModel.h"
#include "desktop/model/LogsListInfiniteLoadItemModel.h"
#include "desktop/model/ObjectRoles.h"
#include "desktop/model/SensorsJsonMarshaller.h"
#include "desktop/storage/VraxError.h"
#include "support/TestEnvironment.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QtTest>
#include <memory>

namespace {

// A table request that serves pages of a table held in memory when the test says so.
class FakeTableRequest : public AbstractRequest
{
    Q_OBJECT

public:
    using AbstractRequest::go;
    void go() override { go(0u, 0u); }
    // Records the ask and nothing else; the answer waits for serve or fail.
    void go(unsigned int start, unsigned int count) override { calls.append({ int(start), int(count) }); }
    // The error is emitted while abort is still running, so the model hears of the cancellation in
    // the middle of its own reload and must not show it as a failed page.
    void abort() override
    {
        ++aborts;
        emit error(VraxError::Cancelled, QStringLiteral("Operation cancelled"));
    }

    // Answers the last call with its rows of the table; the table's size is the total the server reports.
    void serve()
    {
        // Needs at least one recorded call. The end is cut to the table: start 40 and count 20 on
        // 45 rows give rows 40 to 44, and a start past the end gives an empty page.
        const auto [start, count] = calls.last();
        QJsonArray rows;
        for (int i = start; i < qMin(start + count, int(table.size())); ++i)
            rows.append(table.at(i));
        // The total is the size of the whole table, not of the page. The model works out from it
        // how many rows are left.
        emit jsonReceived(QJsonObject { { "treesize", int(table.size()) }, { "sensors", rows } });
    }
    // Leaves the call in the list, so a serve after it plays the part of a page that arrives too
    // late.
    void fail() { emit error(VraxError::CouldNotConnect, QStringLiteral("Timed out")); }

    // Start and count of the asks, oldest first.
    QList<QPair<int, int>> calls;
    QJsonArray table;
    int aborts = 0;

signals:
    void error(VraxError::ErrorCode code, const QString &message);
};

// The object id is what rows are matched by in duplicates and reloads. The message appears in
// column 4, where tests look for a changed cell.
QJsonObject sensorRow(int objId, const QString &message = QStringLiteral("OK"))
{
    return QJsonObject { { "objid", objId }, { "name", QStringLiteral("Sensor %1").arg(objId) },
        { "message_raw", message } };
}

// With the default first id, row i of the table holds "Sensor i+1".
QJsonArray sensorTable(int rows, int firstId = 1)
{
    QJsonArray table;
    for (int i = 0; i < rows; ++i)
        table.append(sensorRow(firstId + i));
    return table;
}

} // namespace

class TestInfiniteLoadItemModel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void pagesUntilTheTableIsRead();
    void emptyTable();
    void duplicateRowKeepsTheLastInstance();
    void fetchMoreWhilePageOutstandingDoesNothing();
    void silentReloadAsksForRowsHeld_data();
    void silentReloadAsksForRowsHeld();
    void silentReloadMergesInPlace();
    void silentReloadReorders();
    void silentReloadAbortsOutstandingPage();
    void failedPageShowsFailureAndStops();
    void failedSilentReloadDoesNotBlockTheNext();
    void columnCountChangeLeavesRows();
    void headersTextsAndToolTips();
    void removeRowLowersTotal();
    void markupInCellsStaysText();
    void logsListToolTipIsPlain();

private:
    QString textAt(int row) const { return m_model->index(row, 0).data().toString(); }
    QStringList texts() const
    {
        QStringList result;
        for (int row = 0; row < m_model->rowCount(); ++row)
            result << textAt(row);
        return result;
    }
    // Fetches and answers one page. A failed check leaves this helper but not the test that called
    // it.
    void loadPage()
    {
        QVERIFY(m_model->canFetchMore(QModelIndex()));
        m_model->fetchMore(QModelIndex());
        m_request->serve();
    }

    // The model and the tester work on raw pointers to the member declared before them, so this
    // order keeps what they use alive until they are gone.
    std::unique_ptr<SensorsJsonMarshaller> m_marshaller;
    std::unique_ptr<InfiniteLoadItemModel> m_model;
    std::unique_ptr<QAbstractItemModelTester> m_tester;
    // The tests never delete it after handing it to setRequest.
    FakeTableRequest *m_request = nullptr;
};

void TestInfiniteLoadItemModel::init()
{
    // The marshaller and the model are both given 5 columns; columnCountChangeLeavesRows shows
    // what a mismatch does.
    m_marshaller = std::make_unique<SensorsJsonMarshaller>(5, 1, nullptr, QStringLiteral("sensors"));
    m_model = std::make_unique<InfiniteLoadItemModel>(m_marshaller.get(), 5);
    m_tester = std::make_unique<QAbstractItemModelTester>(
        m_model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    m_request = new FakeTableRequest;
    m_model->setRequest(m_request);
}

// The tester goes before the model it watches, and the model before the marshaller it uses.
// Objects waiting for deleteLater are removed in between, while the marshaller still exists.
void TestInfiniteLoadItemModel::cleanup()
{
    m_tester.reset();
    m_model.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_marshaller.reset();
}

void TestInfiniteLoadItemModel::pagesUntilTheTableIsRead()
{
    m_request->table = sensorTable(45);
    QSignalSpy pages(m_model.get(), &InfiniteLoadItemModel::pageLoaded);

    QVERIFY(m_model->canFetchMore(QModelIndex()));
    m_model->fetchMore(QModelIndex());
    // A placeholder row stands for the outstanding page, and no further page can be asked for
    // until it is answered.
    QCOMPARE(m_model->rowCount(), 1);
    QCOMPARE(textAt(0), QStringLiteral("Loading..."));
    QCOMPARE(m_model->index(0, 0).data(ObjectRoles::ObjectTypeRole).toInt(), 1);
    QVERIFY(!m_model->canFetchMore(QModelIndex()));
    m_request->serve();

    loadPage();
    loadPage();
    // The last count is what is left of the total: 45 - 40 = 5, not a full page.
    QCOMPARE(m_request->calls, (QList<QPair<int, int>> { { 0, 20 }, { 20, 20 }, { 40, 5 } }));
    QCOMPARE(pages.count(), 3);
    QCOMPARE(m_model->rowCount(), 45);
    QCOMPARE(textAt(44), QStringLiteral("Sensor 45"));
    QVERIFY(!m_model->canFetchMore(QModelIndex()));
}

// The first fetch is allowed while the total is unknown. An answer of zero rows removes the
// placeholder, reports the empty list and ends the fetching.
void TestInfiniteLoadItemModel::emptyTable()
{
    QSignalSpy empty(m_model.get(), &InfiniteLoadItemModel::noItemsloaded);
    loadPage();
    QCOMPARE(empty.count(), 1);
    QCOMPARE(m_model->rowCount(), 0);
    QVERIFY(!m_model->canFetchMore(QModelIndex()));

    m_request->table = sensorTable(3);
    // This reload sends nothing itself. It makes the model ready to fetch again, and loadPage then
    // sends the request; had one been outstanding, its canFetchMore check would fail.
    m_model->reload(false);
    loadPage();
    QCOMPARE(m_model->rowCount(), 3);
}

// A row can shift between two pages when the table grows on the server. Page one brings sensors 1
// to 20, page two 20 to 39, so 40 rows arrive and 39 stay.
void TestInfiniteLoadItemModel::duplicateRowKeepsTheLastInstance()
{
    m_request->table = sensorTable(50);
    m_request->table.insert(20, sensorRow(20, QStringLiteral("again"))); // page two starts with row 20 again
    loadPage();
    QSignalSpy removed(m_model.get(), &QAbstractItemModel::rowsRemoved);
    // The warning is expected, and the test fails if it does not come.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Duplicate item \\( \"20\" \\)"));
    loadPage();

    QCOMPARE(m_model->rowCount(), 39);
    QCOMPARE(textAt(18), QStringLiteral("Sensor 19"));
    QCOMPARE(textAt(19), QStringLiteral("Sensor 20")); // the earlier instance is gone, the later one stays
    QCOMPARE(textAt(20), QStringLiteral("Sensor 21"));
    QCOMPARE(m_model->index(19, 4).data().toString(), QStringLiteral("again"));
    QCOMPARE(removed.count(), 2); // the loading row and the duplicate

    m_model->fetchMore(QModelIndex());
    // The next start is the number of rows held, 39, not the 40 received. The table has 51 rows
    // with the repeated one, so 51 - 39 = 12 are asked for.
    QCOMPARE(m_request->calls.last(), (QPair<int, int>(39, 12)));
}

// The second call neither sends a request nor adds another placeholder.
void TestInfiniteLoadItemModel::fetchMoreWhilePageOutstandingDoesNothing()
{
    m_request->table = sensorTable(45);
    m_model->fetchMore(QModelIndex());
    m_model->fetchMore(QModelIndex());
    QCOMPARE(m_request->calls.size(), 1);
    QCOMPARE(m_model->rowCount(), 1);
}

// A silent reload asks for as many rows as are held, but at least one page: 60 held give 60, while
// 7 or none give 20.
void TestInfiniteLoadItemModel::silentReloadAsksForRowsHeld_data()
{
    QTest::addColumn<int>("tableRows");
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("more");
    QTest::newRow("three pages") << 100 << 3 << 60 << true;
    QTest::newRow("seven rows") << 7 << 1 << 20 << false;
    // A list that stays empty: its reload is the one request of a refresh, no page follows it.
    QTest::newRow("empty") << 0 << 1 << 20 << false;
}

void TestInfiniteLoadItemModel::silentReloadAsksForRowsHeld()
{
    QFETCH(int, tableRows);
    QFETCH(int, pages);
    QFETCH(int, count);
    QFETCH(bool, more);
    m_request->table = sensorTable(tableRows);
    for (int page = 0; page < pages; ++page)
        loadPage();
    // Unlike reload(false), this sends its request at once, and it blocks further pages until the
    // answer is in.
    m_model->reload(true);
    QCOMPARE(m_request->calls.last(), (QPair<int, int>(0, count)));
    QVERIFY(!m_model->canFetchMore(QModelIndex()));
    m_request->serve();
    QCOMPARE(m_model->canFetchMore(QModelIndex()), more);
    // A view asks for more as the rows come; only a list with rows left to read sends that request.
    const qsizetype sent = m_request->calls.size();
    m_model->fetchMore(QModelIndex());
    QCOMPARE(m_request->calls.size(), sent + (more ? 1 : 0));
}

void TestInfiniteLoadItemModel::silentReloadMergesInPlace()
{
    m_request->table = sensorTable(5);
    loadPage();
    // Sits on Sensor 4. Removing Sensor 2 moves it up to row 2 and inserting Sensor 99 moves it
    // back to 3, so a view's selection would survive the reload.
    const QPersistentModelIndex kept = m_model->index(3, 0);

    // The spies are set after the first page, so they count the signals of the merge alone.
    QSignalSpy removed(m_model.get(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(m_model.get(), &QAbstractItemModel::rowsInserted);
    QSignalSpy changed(m_model.get(), &QAbstractItemModel::dataChanged);
    QSignalSpy reloaded(m_model.get(), &InfiniteLoadItemModel::silentlyReloaded);
    QJsonArray table { sensorRow(99), sensorRow(1), sensorRow(3), sensorRow(4, QStringLiteral("Timeout")),
        sensorRow(5) };
    m_request->table = table; // 2 is gone, 99 is new at the top, 4 has another message
    m_model->reload(true);
    m_request->serve();

    QCOMPARE(texts(), (QStringList { "Sensor 99", "Sensor 1", "Sensor 3", "Sensor 4", "Sensor 5" }));
    QCOMPARE(m_model->index(3, 4).data().toString(), QStringLiteral("Timeout"));
    QCOMPARE(removed.count(), 1);
    // Argument 1 of rowsRemoved and rowsInserted is the first row concerned: Sensor 2 left row 1
    // and Sensor 99 came in at row 0.
    QCOMPARE(removed.first().at(1).toInt(), 1);
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(inserted.first().at(1).toInt(), 0);
    // Rows with equal content are not reported: the new message of Sensor 4 is the one change.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().at(0).toModelIndex().row(), 3);
    QCOMPARE(kept.row(), 3);
    QCOMPARE(reloaded.count(), 1);
}

// Rows that changed places are moved, not replaced: the persistent index follows Sensor 4 from row
// 3 to row 1.
void TestInfiniteLoadItemModel::silentReloadReorders()
{
    m_request->table = sensorTable(4);
    loadPage();
    const QPersistentModelIndex fourth = m_model->index(3, 0);
    m_request->table = QJsonArray { sensorRow(3), sensorRow(4), sensorRow(1), sensorRow(2) };
    m_model->reload(true);
    m_request->serve();
    QCOMPARE(texts(), (QStringList { "Sensor 3", "Sensor 4", "Sensor 1", "Sensor 2" }));
    QCOMPARE(fourth.row(), 1);
}

void TestInfiniteLoadItemModel::silentReloadAbortsOutstandingPage()
{
    m_request->table = sensorTable(30);
    loadPage();
    m_model->fetchMore(QModelIndex());
    QCOMPARE(m_model->rowCount(), 21);

    m_model->reload(true);
    QCOMPARE(m_request->aborts, 1);
    // The placeholder counts as a row here, so 20 sensors and the loading row make 21. The answer
    // then puts Sensor 21 where the placeholder was.
    QCOMPARE(m_request->calls.last(), (QPair<int, int>(0, 21)));
    m_request->serve();
    QCOMPARE(m_model->rowCount(), 21);
    QCOMPARE(textAt(20), QStringLiteral("Sensor 21"));
    QVERIFY(m_model->canFetchMore(QModelIndex()));
}

void TestInfiniteLoadItemModel::failedPageShowsFailureAndStops()
{
    m_request->table = sensorTable(30);
    loadPage();
    m_model->fetchMore(QModelIndex());
    m_request->fail();

    // The placeholder turns into the failure row, so the count does not change. The error message
    // becomes its tool tip and its object type is cleared.
    QCOMPARE(m_model->rowCount(), 21);
    QCOMPARE(textAt(20), QStringLiteral("Loading failed"));
    QCOMPARE(m_model->index(20, 0).data(Qt::ToolTipRole).toString(), QStringLiteral("Timed out"));
    QVERIFY(!m_model->index(20, 0).data(ObjectRoles::ObjectTypeRole).isValid());
    // A view that keeps asking as it scrolls must not repeat the failed request; a reload is the
    // way out.
    QVERIFY(!m_model->canFetchMore(QModelIndex()));

    // A late page of the failed call is not taken into the table.
    m_request->serve();
    QCOMPARE(m_model->rowCount(), 21);

    m_model->reload(true);
    m_request->serve();
    QCOMPARE(m_model->rowCount(), 21);
    // The failure row has given way to a real one. With 21 of 30 rows held, the next page brings
    // the missing nine.
    QCOMPARE(textAt(20), QStringLiteral("Sensor 21"));
    QVERIFY(m_model->canFetchMore(QModelIndex()));
    loadPage();
    QCOMPARE(m_model->rowCount(), 30);
}

// The rows already shown stay as they are, with no failure row added, since the user did not ask
// for this load.
void TestInfiniteLoadItemModel::failedSilentReloadDoesNotBlockTheNext()
{
    m_request->table = sensorTable(5);
    loadPage();
    m_model->reload(true);
    m_request->fail();
    QCOMPARE(m_model->rowCount(), 5);

    m_request->table = sensorTable(6);
    m_model->reload(true);
    // The first page, the failed reload and the new one: the failure must have cleared the mark of
    // an outstanding request, or the third would not be sent.
    QCOMPARE(m_request->calls.size(), 3);
    m_request->serve();
    QCOMPARE(m_model->rowCount(), 6);
}

// The marshaller delivers 6 columns to a model built for 5. The model reports the change and takes
// none of the three rows, as their cells would not fit its grid. The fixture's model serves as the
// control and must notice nothing.
void TestInfiniteLoadItemModel::columnCountChangeLeavesRows()
{
    m_request->table = sensorTable(25);
    loadPage();
    QSignalSpy columns(m_model.get(), &InfiniteLoadItemModel::columnCountChanged);
    SensorsJsonMarshaller wider(6, 1, nullptr, QStringLiteral("sensors"));
    // Keeps a pointer to the marshaller declared above it, so it has to be destroyed first.
    InfiniteLoadItemModel other(&wider, 5);
    QSignalSpy otherColumns(&other, &InfiniteLoadItemModel::columnCountChanged);
    auto *request = new FakeTableRequest;
    request->table = sensorTable(3);
    other.setRequest(request);
    other.fetchMore(QModelIndex());
    request->serve();
    QCOMPARE(otherColumns.count(), 1);
    QCOMPARE(other.rowCount(), 1); // the loading row stays
    QCOMPARE(columns.count(), 0);
    QCOMPARE(m_model->rowCount(), 20);
}

void TestInfiniteLoadItemModel::headersTextsAndToolTips()
{
    m_request->table = sensorTable(2);
    loadPage();
    QVERIFY(m_model->setHorizontalHeaderLabels({ "Sensor", "Down for" }));
    QCOMPARE(m_model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Down for"));
    // A column without a label shows its number counted from one, so section 3 reads "4". Section
    // 5 is past the last of the five columns and has no header.
    QCOMPARE(m_model->headerData(3, Qt::Horizontal).toString(), QStringLiteral("4"));
    QVERIFY(!m_model->headerData(5, Qt::Horizontal).isValid());
    QVERIFY(!m_model->headerData(0, Qt::Vertical).isValid());
    QVERIFY(!m_model->setHeaderData(5, Qt::Horizontal, "x"));

    QVERIFY(!m_model->index(0, 0).data(Qt::EditRole).isValid());
    // The tool tip repeats the cell's text, in the chosen column and no other.
    m_model->setToolTipColumn(0);
    QCOMPARE(m_model->index(1, 0).data(Qt::ToolTipRole).toString(), QStringLiteral("<div>Sensor 2</div>"));
    QVERIFY(!m_model->index(1, 4).data(Qt::ToolTipRole).isValid());
}

// Names from the server with markup in them are shown as typed: Qt would render them, local pictures included.
void TestInfiniteLoadItemModel::markupInCellsStaysText()
{
    QJsonObject row = sensorRow(1);
    row.insert(QStringLiteral("name"), QStringLiteral("<img src=file:///etc/hostname>"));
    m_request->table = QJsonArray { row };
    loadPage();
    m_model->setToolTipColumn(0);
    // The surrounding div makes Qt treat the tool tip as rich text, so the angle brackets of the
    // name have to be escaped inside it.
    QCOMPARE(m_model->index(0, 0).data(Qt::ToolTipRole).toString(),
        QStringLiteral("<div>&lt;img src=file:///etc/hostname&gt;</div>"));

    LogsListInfiniteLoadItemModel logs(m_marshaller.get(), 5);
    auto *request = new FakeTableRequest;
    request->table = QJsonArray { row };
    logs.setRequest(request);
    logs.fetchMore(QModelIndex());
    request->serve();
    logs.setPlainToolTipColumn(0);
    // This model escapes the markup and wraps it in a paragraph, whereas logsListToolTipIsPlain
    // gets "Sensor 2" back without any wrapping.
    QCOMPARE(logs.index(0, 0).data(Qt::ToolTipRole).toString(),
        QStringLiteral("<p>&lt;img src=file:///etc/hostname&gt;</p>"));
}

void TestInfiniteLoadItemModel::removeRowLowersTotal()
{
    m_request->table = sensorTable(25);
    loadPage();
    loadPage();
    QVERIFY(m_model->removeRow(0));
    QCOMPARE(m_model->rowCount(), 24);
    QCOMPARE(textAt(0), QStringLiteral("Sensor 2"));
    // Had the total stayed at 25 with 24 rows held, the model would ask for a row that does not
    // exist.
    QVERIFY(!m_model->canFetchMore(QModelIndex())); // the total went down with the row
    // The rows now run from 0 to 23, so 24 is one past the end and is refused.
    QVERIFY(!m_model->removeRow(24));
}

void TestInfiniteLoadItemModel::logsListToolTipIsPlain()
{
    LogsListInfiniteLoadItemModel logs(m_marshaller.get(), 5);
    // Declared after the model it watches, so it is destroyed before it.
    QAbstractItemModelTester tester(&logs, QAbstractItemModelTester::FailureReportingMode::QtTest);
    auto *request = new FakeTableRequest;
    request->table = sensorTable(2);
    logs.setRequest(request);
    logs.fetchMore(QModelIndex());
    request->serve();
    logs.setPlainToolTipColumn(0);
    QCOMPARE(logs.index(1, 0).data(Qt::ToolTipRole).toString(), QStringLiteral("Sensor 2"));
    QVERIFY(!logs.index(1, 1).data(Qt::ToolTipRole).isValid());
}

VRAX_TEST_MAIN(TestInfiniteLoadItemModel)
#include "tst_infiniteloaditemmodel.moc"
