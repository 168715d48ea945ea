/*
 * Drives the alarms table as a user would and compares what it asks of the simulated server with
 * what it shows. Each test builds its own widget, and setupColumns sends the first request; since
 * requests and rows arrive later, tests wait for the log or the model before they act. The device
 * column shifts the columns after the first by one, so column numbers mean different things in the
 * two layouts. Settings, faults and the request log outlive a single widget and are cleared before
 * each test.
 */
#include "desktop/model/ObjectRoles.h"
#include "desktop/pages/AlarmTableWidget.h"
#include "desktop/storage/Account.h"
#include "desktop/storage/VraxTypes.h"
#include "desktop/viewkit/DevicesNavigationParameters.h"
#include "desktop/viewkit/VraxTableView.h"
#include "shared/AppSettings.h"
#include "support/ApplicationTestMain.h"
#include "support/LoadedRows.h"
#include "support/RequestFixture.h"
#include "support/SimulatedServer.h"
#include "support/ThemedGallery.h"

#include <QHeaderView>
#include <QSignalSpy>
#include <algorithm>

namespace {

const QString tablePath = QStringLiteral("/api/table.json");
// The settings group the table keeps its sort and header in, the same for both layouts.
const QString alarmGroup = QStringLiteral("alarmtablewidget");

} // namespace

// The alarms tab against the simulated server: the server-side sort by header clicks, the stored sort and header,
// the navigation of a double click and the rules of the right click.
class tst_AlarmTableWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The server has to run before the account is registered against it. If this fails, Qt
        // Test skips the test functions.
        QVERIFY(m_server.start());
        m_account = RequestFixture::registeredAccount(m_server, 141, QString(), "{alarms}");
    }

    void init()
    {
        // A sort or hidden column stored by an earlier test would change the first request of the
        // next one. The fault set in headerWaitsForThePageNotTheLoadingRow would likewise leave
        // later tables without an answer.
        AppSettings settings;
        settings.remove(alarmGroup);
        settings.sync();
        m_server.clearFaults();
        m_server.clearRequests();
    }

    void defaultSort_data()
    {
        QTest::addColumn<bool>("showDevice");
        QTest::addColumn<QString>("sortText");
        QTest::addColumn<QString>("title");
        // The fourth column is Priority without the device column and Last Value with it. Both
        // texts stand for descending order although they carry no minus sign.
        QTest::newRow("device page") << false << "priority"
                                     << "Priority";
        QTest::newRow("probe and group page") << true << "lastvalue"
                                              << "Last Value";
    }

    // Without stored settings the fourth column sorts descending; the header waits for rows before it shows it.
    void defaultSort()
    {
        QFETCH(bool, showDevice);
        QFETCH(QString, sortText);
        QFETCH(QString, title);

        AlarmTableWidget widget;
        widget.show();
        widget.setupColumns(m_account, 0, showDevice);
        QHeaderView *header = widget.tableView()->horizontalHeader();
        // Checked right after the setup, before events run: the header is disabled and -1 means
        // that no section shows the indicator.
        QVERIFY(!header->isEnabled());
        QCOMPARE(header->sortIndicatorSection(), -1);
        QTRY_COMPARE(alarmRequests().size(), 1);
        const VraxSim::HttpRequest request = alarmRequests().first();
        QCOMPARE(request.item("sortby"), sortText);
        QCOMPARE(request.item("id"), QStringLiteral("0"));
        QCOMPARE(request.item("count"), QStringLiteral("20"));
        QCOMPARE(widget.tableView()->model()->columnCount(), showDevice ? 6 : 5);
        QCOMPARE(widget.tableView()->model()->headerData(3, Qt::Horizontal).toString(), title);

        // The rows have come in, so the header now accepts clicks and shows the sort they were
        // asked with.
        QTRY_VERIFY(header->isEnabled());
        QCOMPARE(header->sortIndicatorSection(), 3);
        QCOMPARE(header->sortIndicatorOrder(), Qt::DescendingOrder);
        const QModelIndex first = widget.tableView()->model()->index(0, 0);
        QVERIFY(first.data(ObjectRoles::ObjIdRole).toInt() > 0);
        const QList<int> alarmStates { 4, 5, 10, 13, 14 };
        for (int row = 0; row < widget.tableView()->model()->rowCount(); ++row) {
            const QModelIndex index = widget.tableView()->model()->index(row, 0);
            if (index.data(ObjectRoles::ObjectTypeRole).toInt() != 1)
                QVERIFY(alarmStates.contains(index.data(ObjectRoles::ObjectRole).value<Sensor>().statusRaw()));
        }
    }

    // The "Loading..." row of a page on its way is no row to sort: the header stays disabled, so that it never shows
    // without the sort the rows will come in.
    void headerWaitsForThePageNotTheLoadingRow()
    {
        // The server never answers, which holds the table in the state between request and rows
        // for as long as the test looks.
        m_server.setFault(tablePath, VraxSim::Fault::of(VraxSim::Fault::NoAnswer));
        AlarmTableWidget widget;
        widget.show();
        widget.setupColumns(m_account, 0, false);
        const QAbstractItemModel *model = widget.tableView()->model();
        QTRY_COMPARE(model->rowCount(), 1);
        QCOMPARE(model->index(0, 0).data(ObjectRoles::ObjectTypeRole), QVariant(int(Vrax::LoadingRowType)));
        // Waits until the request is out, so that the header is checked while the page is really
        // on its way.
        QTRY_COMPARE(alarmRequests().size(), 1);
        QVERIFY(!widget.tableView()->horizontalHeader()->isEnabled());
    }

    void sortChanges_data()
    {
        QTest::addColumn<bool>("showDevice");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("order");
        // Empty when nothing is asked for.
        QTest::addColumn<QString>("sortText");

        // The minus sign does not simply mean descending. Names and devices carry it when
        // descending, but down time, last value and priority when ascending.
        const int up = Qt::AscendingOrder;
        const int down = Qt::DescendingOrder;
        QTest::newRow("sensor ascending") << false << 0 << up << "name";
        QTest::newRow("sensor descending") << false << 0 << down << "-name";
        QTest::newRow("down for ascending") << false << 1 << up << "-downtimesince";
        QTest::newRow("down for descending") << false << 1 << down << "downtimesince";
        QTest::newRow("last value ascending") << false << 2 << up << "-lastvalue";
        QTest::newRow("last value descending") << false << 2 << down << "lastvalue";
        QTest::newRow("priority ascending") << false << 3 << up << "-priority";
        // Column 3 descending is the default, so choosing it again changes nothing and must send
        // nothing.
        QTest::newRow("sort in force") << false << 3 << down << "";
        QTest::newRow("message") << false << 4 << up << "";
        QTest::newRow("device ascending") << true << 1 << up << "device";
        QTest::newRow("device descending") << true << 1 << down << "-device";
        QTest::newRow("down for with device column") << true << 2 << up << "-downtimesince";
        // With the device column Priority is column 4, while the default sort is on column 3, so
        // this is a real change and does send a request.
        QTest::newRow("priority with device column") << true << 4 << down << "priority";
        QTest::newRow("message with device column") << true << 5 << down << "";
    }

    // A header click reloads from the first page with the column's sort text; the message column and the sort in
    // force ask nothing, and the indicator stays on the sort in force.
    void sortChanges()
    {
        QFETCH(bool, showDevice);
        QFETCH(int, column);
        QFETCH(int, order);
        QFETCH(QString, sortText);

        AlarmTableWidget widget;
        widget.show();
        widget.setupColumns(m_account, 0, showDevice);
        QHeaderView *header = widget.tableView()->horizontalHeader();
        QTRY_VERIFY(header->isEnabled());
        // A request of the setup can still reach the log after the first page's rows.
        m_server.waitForQuietLog();
        m_server.clearRequests();
        // Setting the indicator emits the header's change signal just as a click does, without
        // needing a mouse position.
        header->setSortIndicator(column, Qt::SortOrder(order));
        if (sortText.isEmpty()) {
            // There is no event to wait for when nothing should happen, so a fixed time gives an
            // unwanted request the chance to reach the log.
            QTest::qWait(300);
            QVERIFY(alarmRequests().isEmpty());
            // The header had already moved its indicator to the chosen column; the table has to
            // put it back to column 3, descending.
            QCOMPARE(header->sortIndicatorSection(), 3);
            QCOMPARE(header->sortIndicatorOrder(), Qt::DescendingOrder);
            return;
        }
        QTRY_COMPARE(alarmRequests().size(), 1);
        QCOMPARE(alarmRequests().first().item("sortby"), sortText);
        // Rows loaded under the old sort do not fit the new order, so loading begins again at row
        // 0.
        QCOMPARE(alarmRequests().first().item("start"), QStringLiteral("0"));
        QCOMPARE(widget.sortColumn(), column);
    }

    void sortKeys_data()
    {
        QTest::addColumn<bool>("showDevice");
        QTest::addColumn<QList<int>>("keys");
        // The device page has five columns, so the sixth key belongs to a column that does not
        // exist. It gets 12, as the message column and column -1 do.
        QTest::newRow("device page") << false << QList<int> { 1, 4, 17, 7, 12, 12 };
        // The device column brings key 11 at position 1 and moves the others one place on: 4, 17
        // and 7 go from columns 1 to 3 to columns 2 to 4.
        QTest::newRow("probe and group page") << true << QList<int> { 1, 11, 4, 17, 7, 12 };
    }

    void sortKeys()
    {
        QFETCH(bool, showDevice);
        QFETCH(QList<int>, keys);
        QCOMPARE(int(AlarmTableWidget::sortKeyOf(-1, showDevice)), 12);
        for (int column = 0; column < keys.size(); ++column)
            QCOMPARE(int(AlarmTableWidget::sortKeyOf(column, showDevice)), keys.at(column));
    }

    // The sort and the header go into one group for both layouts; a stored column beyond Priority comes back as
    // Priority, and a header saved for the other layout is left alone.
    void settingsAreKeptAndFitted()
    {
        {
            // The inner block destroys this page before the settings are read, so the checks below
            // see what it left behind.
            AlarmTableWidget probePage;
            probePage.show();
            probePage.setupColumns(m_account, 0, true);
            QTRY_VERIFY(probePage.tableView()->horizontalHeader()->isEnabled());
            // The hidden column serves as a mark: wherever it shows up again, the stored header
            // was restored.
            probePage.tableView()->horizontalHeader()->setSectionHidden(2, true);
            probePage.tableView()->horizontalHeader()->setSortIndicator(4, Qt::AscendingOrder);
            // The sort's request reaches the log before the log is cleared for the next page's.
            const auto sortAsked = [this] {
                const QList<VraxSim::HttpRequest> sent = alarmRequests();
                // The log also holds the request of the setup, sorted by last value, so the wait
                // looks for the new sort text instead of counting requests.
                return std::any_of(sent.cbegin(), sent.cend(),
                    [](const VraxSim::HttpRequest &request) { return request.item("sortby") == "-priority"; });
            };
            QTRY_VERIFY(sortAsked());
        }
        AppSettings settings;
        settings.beginGroup(alarmGroup);
        QCOMPARE(settings.value("sortColumn").toInt(), 4);
        QCOMPARE(settings.value("sortOrder").toInt(), int(Qt::AscendingOrder));
        QVERIFY(!settings.value("tableHeaderState").toByteArray().isEmpty());
        settings.endGroup();

        m_server.clearRequests();
        AlarmTableWidget devicePage;
        devicePage.show();
        devicePage.setupColumns(m_account, 0, false);
        // The stored 4 is Priority with the device column but Message without it, which cannot be
        // sorted. It comes back as 3, the place of Priority here.
        QCOMPARE(devicePage.sortColumn(), 3);
        QTRY_COMPARE(alarmRequests().size(), 1);
        // The stored ascending order survives the change of column, and ascending priority is
        // written with a minus sign.
        QCOMPARE(alarmRequests().first().item("sortby"), QStringLiteral("-priority"));
        QHeaderView *header = devicePage.tableView()->horizontalHeader();
        QCOMPARE(header->count(), 5);
        // The stored header has six sections and this one five. Had it been applied, column 2
        // would be hidden.
        for (int column = 0; column < 5; ++column)
            QVERIFY(!header->isSectionHidden(column));

        AlarmTableWidget samePage;
        samePage.show();
        samePage.setupColumns(m_account, 0, true);
        // In the layout it was saved for, the header is restored by the setup itself, without
        // waiting for rows. It also shows that opening the device page did not replace the stored
        // header.
        QVERIFY(samePage.tableView()->horizontalHeader()->isSectionHidden(2));
    }

    // A double click sends the sensor, with its device to expand, to the devices view.
    void doubleClickNavigates()
    {
        AlarmTableWidget widget;
        widget.show();
        widget.setupColumns(m_account, 0, false);
        QAbstractItemModel *model = widget.tableView()->model();
        QTRY_VERIFY(hasLoadedRows(model, 3));
        // The click lands in column 2 while the sensor is read from column 0 of the same row, so
        // the navigation must not depend on the column clicked.
        const QModelIndex cell = model->index(1, 2);
        const Sensor sensor = cell.siblingAtColumn(0).data(ObjectRoles::ObjectRole).value<Sensor>();
        QSignalSpy navigation(&widget, &AlarmTableWidget::navigateTo);
        widget.tableViewItemDoubleClicked(cell);
        QCOMPARE(navigation.size(), 1);
        QCOMPARE(navigation.first().at(0).value<Navigator::Destination>(), Navigator::Devices);
        // The signal carries a bare pointer and nothing else takes it in this test, so the test
        // owns the parameters and frees them.
        std::unique_ptr<BaseNavigationParameters> parameters(
            navigation.first().at(1).value<BaseNavigationParameters *>());
        auto *devices = dynamic_cast<DevicesNavigationParameters *>(parameters.get());
        QVERIFY(devices);
        QCOMPARE(devices->accountSqlId(), m_account->sqlId());
        QCOMPARE(devices->objId(), sensor.objId());
        QCOMPARE(devices->fallbackObjId(), sensor.parentId());
        QVERIFY(sensor.parentId() > 0);
        // An invalid index, as from a double click off the rows, must not navigate: the count
        // stays at 1.
        widget.tableViewItemDoubleClicked(QModelIndex());
        QCOMPARE(navigation.size(), 1);
    }

    // One row: the clicked row becomes the selection. Several rows: a click on one of them offers the menu for all,
    // a click elsewhere offers nothing and keeps the selection.
    void rightClickRules()
    {
        AlarmTableWidget widget;
        widget.resize(800, 600);
        widget.show();
        // The points clicked below come from the rows' positions on screen, which need a window
        // that has been laid out.
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        widget.setupColumns(m_account, 0, false);
        VraxTableView *table = widget.tableView();
        QTRY_VERIFY(hasLoadedRows(table->model(), 5));
        QSignalSpy menus(&widget, &AlarmTableWidget::triggeredSensorMenu);
        // Gives the middle of a row's second cell in viewport coordinates, the kind
        // customContextMenuRequested is called with.
        const auto rowPoint = [table](int row) { return table->visualRect(table->model()->index(row, 1)).center(); };

        // Nothing is selected yet, so the click itself selects row 2. The menu's index names
        // column 0 although the click was in column 1.
        widget.customContextMenuRequested(rowPoint(2));
        QCOMPARE(menus.size(), 1);
        QCOMPARE(menus.last().at(1).value<QModelIndex>().row(), 2);
        QCOMPARE(menus.last().at(1).value<QModelIndex>().column(), 0);
        QCOMPARE(menus.last().at(2).value<QModelIndexList>().size(), 1);
        QCOMPARE(menus.last().at(0).toPoint(), table->viewport()->mapToGlobal(rowPoint(2)));

        QItemSelectionModel *selection = table->selectionModel();
        // The first call replaces the selection and the second adds to it, leaving rows 0 and 1
        // selected.
        selection->select(table->model()->index(0, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        selection->select(table->model()->index(1, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        widget.customContextMenuRequested(rowPoint(1));
        QCOMPARE(menus.size(), 2);
        QCOMPARE(menus.last().at(2).value<QModelIndexList>().size(), 2);

        // Row 3 lies outside the selection of two, so the number of menus stays at 2 and both rows
        // remain selected.
        widget.customContextMenuRequested(rowPoint(3));
        QCOMPARE(menus.size(), 2);
        QCOMPARE(selection->selectedRows().size(), 2);

        // A point below the viewport hits no row, and so there is nothing to offer a menu for.
        widget.customContextMenuRequested(QPoint(5, table->viewport()->height() + 100));
        QCOMPARE(menus.size(), 2);
    }

    // A refresh asks again for the rows held, from the first row, without emptying the table.
    void refreshMerges()
    {
        AlarmTableWidget widget;
        widget.show();
        widget.setupColumns(m_account, 0, true);
        QAbstractItemModel *model = widget.tableView()->model();
        QTRY_VERIFY(hasLoadedRows(model, 3));
        // A reset would make the view drop its selection and scroll position, so a refresh has to
        // do without one.
        QSignalSpy resets(model, &QAbstractItemModel::modelReset);
        m_server.clearRequests();
        widget.refresh();
        QTRY_COMPARE(alarmRequests().size(), 1);
        QCOMPARE(alarmRequests().first().item("start"), QStringLiteral("0"));
        QCOMPARE(alarmRequests().first().item("sortby"), QStringLiteral("lastvalue"));
        // The logged request shows that the question was sent, not that the answer was merged. The
        // pause lets the reply arrive before the resets are counted.
        QTest::qWait(300);
        QCOMPARE(resets.size(), 0);
        QVERIFY(model->rowCount() > 2);
    }

    void gallery_data() { ThemedGallery::addThemeRows(); }

    void gallery()
    {
        QFETCH(bool, dark);
        ThemedGallery::useDesktopStyle();
        // Made before the widget, so that it spans the widget's whole life and its warnings can be
        // checked at the end.
        ThemedGallery::Run run(dark);
        AlarmTableWidget widget;
        widget.resize(900, 500);
        widget.setupColumns(m_account, 0, true);
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        QTRY_VERIFY(hasLoadedRows(widget.tableView()->model(), 3));
        // Leaves time for outstanding painting before the picture is taken.
        QTest::qWait(500);
        ThemedGallery::lingerIfAsked();
        QVERIFY(ThemedGallery::saveBesideBinary(widget.grab().toImage(), QStringLiteral("tab-alarms"), dark));
        QVERIFY2(run.parseWarnings().isEmpty(), qPrintable(run.parseWarnings().join('\n')));
    }

private:
    // Other tables are asked for under the same path, so requests are picked by their table id.
    // The list is built anew at each call, which lets the waiting macros see requests that arrive
    // while they poll.
    QList<VraxSim::HttpRequest> alarmRequests() const
    {
        QList<VraxSim::HttpRequest> alarms;
        for (const VraxSim::HttpRequest &request : m_server.requests(tablePath)) {
            if (request.item("tableid") == QLatin1String("alarmtable"))
                alarms.append(request);
        }
        return alarms;
    }

    SimulatedServer m_server;
    // Set once in initTestCase and shared by the tests; this class does not delete it.
    Account *m_account = nullptr;
};

VRAX_APPLICATION_TEST_MAIN(tst_AlarmTableWidget)
#include "tst_alarmtablewidget.moc"
