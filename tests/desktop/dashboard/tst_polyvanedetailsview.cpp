/*
 * Exercises the view that shows the sensors of several accounts as a tree or as a table. The tests
 * change its filter, sorting, mode or account order, then read the requests the simulated server
 * logged, the settings written, or the widgets and Qt Quick items shown. Two accounts point at the
 * same server, so one state of the view gives two first requests in one log. Accounts, settings
 * and log are shared by the tests, which is why init resets them before each. Replies come later,
 * so checks that depend on them wait.
 */
#include "desktop/api/SensorsRequestType.h"
#include "desktop/core/CentralInformationManager.h"
#include "desktop/dashboard/PolyvaneDetailsView.h"
#include "desktop/dashboard/PolyvaneListModel.h"
#include "desktop/dashboard/PolyvaneTableErrorWidget.h"
#include "desktop/dashboard/StatusFilterMenuWidget.h"
#include "desktop/model/RAMObjectDataStorage.h"
#include "desktop/pages/SensorWidget.h"
#include "desktop/storage/Account.h"
#include "desktop/storage/LocalDatabaseFixture.h"
#include "desktop/viewkit/VraxTableView.h"
#include "desktop/views/ConnectionErrorText.h"
#include "desktop/widgets/SortActionWidget.h"
#include "desktop/widgets/TableActionWidget.h"
#include "desktop/widgets/controls/CustomToolButton.h"
#include "shared/AppSettings.h"
#include "support/ApplicationTestMain.h"
#include "support/Contrast.h"
#include "support/ShownText.h"
#include "support/SimulatedServer.h"
#include "support/ThemedGallery.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QMenu>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QWidgetAction>
#include <QtQuickWidgets/QQuickWidget>
#include <memory>

namespace {

// Registered in this order, which is also the order the view shows while none is stored.
constexpr int serverAccountId = 41;
constexpr int otherAccountId = 42;
const QString sensorsPath = QStringLiteral("/api/table.json");
// Down, its two kinds, Warning, Up, Paused, Unusual and Unknown.
const auto everyState = Vrax::SensorsRequestTypes(QFlag(1020));

// Collects every value of the key, as a query can repeat it: filter_status comes once for each
// status. A key that is absent gives an empty list.
QStringList queryValues(const VraxSim::HttpRequest &request, const QString &key)
{
    QStringList values;
    for (const auto &item : request.query) {
        if (item.first == key)
            values.append(item.second);
    }
    return values;
}

// The title suffix of the server row that names an error.
QQuickItem *errorSuffix(QQuickItem *root)
{
    // The list's rows are its visual children only.
    QList<QQuickItem *> pending { root };
    // Breadth first: an item is taken from the front, its children go to the back. Suffix labels
    // without 502, the code in the message longErrorEndsAtTheRowsEdge sets, are passed over.
    while (!pending.isEmpty()) {
        QQuickItem *item = pending.takeFirst();
        if (item->objectName() == QLatin1String("suffixLabel")
            && item->property("text").toString().contains(QLatin1String("502")))
            return item;
        pending << item->childItems();
    }
    return nullptr;
}

// The attached object is a plain QObject child, not a visual one, so children() is searched and
// not childItems(). It is matched by class name because Qt keeps the class in a private header.
const QObject *attachedToolTip(const QQuickItem *item)
{
    for (const QObject *child : item->children()) {
        if (child->inherits("QQuickToolTipAttached"))
            return child;
    }
    return nullptr;
}

} // namespace

class tst_PolyvaneDetailsView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(LocalDatabaseFixture::openFresh());
        QVERIFY(m_server.start());
        // Both accounts share address and login; id, name and GUID tell them apart.
        for (int sqlId : { serverAccountId, otherAccountId }) {
            auto *account = new Account;
            account->setSqlId(sqlId);
            account->setName(QStringLiteral("Server %1").arg(sqlId));
            account->setServer(m_server.url());
            account->setUsername(m_server.user());
            account->setPasshash(m_server.passhash());
            // Rows are stored under the server's identity, which a status reply brings otherwise.
            account->setServerGuid(QStringLiteral("{details-server-%1}").arg(sqlId));
            CentralInformationManager::instance()->addOrUpdateAccount(account);
        }
    }

    void init()
    {
        // Takes the filter, the mode, the table header and the account order away together, so
        // each test starts like a fresh profile.
        AppSettings().remove(QStringLiteral("multiCore"));
        m_server.clearRequests();
        // Some tests end with an account still failing, longErrorEndsAtTheRowsEdge for one, and
        // rely on this to make it valid again.
        for (int sqlId : { serverAccountId, otherAccountId })
            CentralInformationManager::instance()->account(sqlId)->setValidity(true, VraxError::None);
    }

    void firstShowingAsksEveryServerForItsProblems()
    {
        // What is reported while no mode has been stored; once the table was left as the mode, it
        // is "table".
        QCOMPARE(PolyvaneDetailsView::restoreViewMode(), QStringLiteral("notusedyet"));
        PolyvaneDetailsView view;
        QCOMPARE(view.shownAccounts(), (QList<int> { serverAccountId, otherAccountId }));
        // One request for each of the two accounts.
        QTRY_COMPARE_WITH_TIMEOUT(m_server.requests(sensorsPath).size(), 2, TestWaits::bound);
        for (const VraxSim::HttpRequest &request : m_server.requests(sensorsPath)) {
            QStringList statuses = queryValues(request, QStringLiteral("filter_status"));
            statuses.sort();
            // Sorted as text, so "4" and "5" come after "14". By the names in
            // cellsTakeTheColourOfTheirStatus_data these are unusual, down acknowledged, down
            // partial, warning and down.
            QCOMPARE(statuses, (QStringList { "10", "13", "14", "4", "5" }));
            QCOMPARE(queryValues(request, QStringLiteral("sortby")), QStringList { QStringLiteral("name") });
        }
        // With every state asked for, both servers' sensors land in the one table.
        view.setStatusFilter(everyState);
        QTRY_VERIFY_WITH_TIMEOUT(view.tableView()->model()->rowCount() > 0, TestWaits::bound);
    }

    void eachColumnSortsEveryServer_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<Qt::SortOrder>("order");
        QTest::addColumn<QString>("sortby");

        // The server column is asked for as a sort by name, the key the name column uses too.
        QTest::newRow("server") << 0 << Qt::AscendingOrder << "name";
        // A leading minus asks for the reverse order.
        QTest::newRow("probe") << 1 << Qt::DescendingOrder << "-probe";
        QTest::newRow("group") << 2 << Qt::AscendingOrder << "group";
        QTest::newRow("device") << 3 << Qt::AscendingOrder << "device";
        QTest::newRow("name") << 4 << Qt::DescendingOrder << "-name";
        QTest::newRow("status") << 5 << Qt::AscendingOrder << "status";
        // Here and for priority the sign is turned round: ascending is sent with a minus, and
        // arrowAndRequestsAgree expects a plain "priority" for descending.
        QTest::newRow("down for, ascending") << 6 << Qt::AscendingOrder << "-downtimesince";
        QTest::newRow("last value") << 7 << Qt::AscendingOrder << "lastvalue";
        QTest::newRow("priority") << 8 << Qt::AscendingOrder << "-priority";
    }

    void eachColumnSortsEveryServer()
    {
        QFETCH(int, column);
        QFETCH(Qt::SortOrder, order);
        QFETCH(QString, sortby);

        PolyvaneDetailsView view;
        // A sort no row uses first, so that every row's sort is a change the servers are asked for.
        view.setSorting(1, Qt::AscendingOrder);
        // Counts by sort key, because the log may also hold the requests the view sent in its
        // default order before setSorting was called.
        const auto sortedBy = [this](const QString &sortby) {
            int count = 0;
            for (const VraxSim::HttpRequest &request : m_server.requests(sensorsPath))
                count += queryValues(request, QStringLiteral("sortby")) == QStringList { sortby } ? 1 : 0;
            return count;
        };
        // Both accounts must have asked before the log is cleared, or a late request sorted by
        // probe would land among those checked below.
        QTRY_COMPARE_WITH_TIMEOUT(sortedBy(QStringLiteral("probe")), 2, TestWaits::bound);
        m_server.clearRequests();
        view.setSorting(column, order);
        // At least two, not exactly two: whatever else is asked for by now has to carry the new
        // sort key as well.
        QTRY_VERIFY_WITH_TIMEOUT(m_server.requests(sensorsPath).size() >= 2, TestWaits::bound);
        for (const VraxSim::HttpRequest &request : m_server.requests(sensorsPath))
            QCOMPARE(queryValues(request, QStringLiteral("sortby")), QStringList { sortby });
    }

    void arrowAndRequestsAgree_data()
    {
        QTest::addColumn<int>("earlierColumn"); // the sort of an earlier run, -1 for a fresh profile
        QTest::addColumn<Qt::SortOrder>("earlierOrder");
        QTest::addColumn<int>("column");
        QTest::addColumn<Qt::SortOrder>("order");
        QTest::addColumn<QString>("sortby");

        QTest::newRow("fresh profile") << -1 << Qt::AscendingOrder << 0 << Qt::AscendingOrder << "name";
        // Column 0 opens and closes an earlier view without sorting it: what that run leaves in
        // the settings must not change the default.
        QTest::newRow("after a run without sorting") << 0 << Qt::AscendingOrder << 0 << Qt::AscendingOrder << "name";
        QTest::newRow("after a run sorted by priority")
            << 8 << Qt::DescendingOrder << 8 << Qt::DescendingOrder << "priority";
    }

    // The table's arrow shows the sorting the servers are asked for, from the first request on.
    void arrowAndRequestsAgree()
    {
        QFETCH(int, earlierColumn);
        QFETCH(Qt::SortOrder, earlierOrder);
        QFETCH(int, column);
        QFETCH(Qt::SortOrder, order);
        QFETCH(QString, sortby);

        if (earlierColumn >= 0) {
            // Lives in this block only, so it is gone, and its settings are written, before the
            // next view reads them.
            PolyvaneDetailsView earlier;
            if (earlierColumn > 0)
                earlier.setSorting(earlierColumn, earlierOrder);
            QTRY_VERIFY_WITH_TIMEOUT(m_server.requests(sensorsPath).size() >= 2, 10000);
        }
        // Requests of the closed view can still reach the server. The log is cleared once no more
        // come, as the count below is exact.
        m_server.waitForQuietLog();
        m_server.clearRequests();
        PolyvaneDetailsView view;
        const QHeaderView *header = view.tableView()->horizontalHeader();
        QCOMPARE(header->sortIndicatorSection(), column);
        QCOMPARE(header->sortIndicatorOrder(), order);
        QTRY_COMPARE_WITH_TIMEOUT(m_server.requests(sensorsPath).size(), 2, 10000);
        for (const VraxSim::HttpRequest &request : m_server.requests(sensorsPath))
            QCOMPARE(queryValues(request, QStringLiteral("sortby")), QStringList { sortby });
    }

    void columnsServersCannotSortChangeNothing_data()
    {
        // Column 9 exists but has no sort key; -1 is Qt's value for no column at all.
        QTest::addColumn<int>("column");
        QTest::newRow("last message") << 9;
        QTest::newRow("none") << -1;
    }

    void columnsServersCannotSortChangeNothing()
    {
        QFETCH(int, column);

        PolyvaneDetailsView view;
        // Differs from the default sorting by name, so a reset to the default would show as well.
        // The spy is made afterwards and does not count this change.
        view.setSorting(8, Qt::DescendingOrder);
        QSignalSpy sorts(&view, &PolyvaneDetailsView::sortIndicatorChanged);
        view.setSorting(column, Qt::AscendingOrder);
        QVERIFY(sorts.isEmpty());
        QCOMPARE(view.sortKey(), GetSensorsRequest::Priority);
        QCOMPARE(view.sortOrder(), Qt::DescendingOrder);
    }

    void settingsAreKeptAfterClose()
    {
        {
            // Closed at the end of the block, because the settings are read back as a closed view
            // leaves them.
            PolyvaneDetailsView view;
            view.setStatusFilter(Vrax::SensorsRequestTypes(Vrax::SensorsRequestType::Up));
            // A fresh profile starts as a tree, so one change leads to the table.
            view.changeView();
        }
        AppSettings settings;
        settings.beginGroup(QStringLiteral("multiCore"));
        QCOMPARE(settings.value(QStringLiteral("statusfilter")).toInt(), int(Vrax::SensorsRequestType::Up));
        QCOMPARE(settings.value(QStringLiteral("showTable")).toBool(), true);
        QVERIFY(!settings.value(QStringLiteral("polyvaneDetailsSplitter")).toByteArray().isEmpty());
        QVERIFY(!settings.value(QStringLiteral("multicoreTableHeader")).toByteArray().isEmpty());
        settings.endGroup();
        QCOMPARE(PolyvaneDetailsView::restoreViewMode(), QStringLiteral("table"));
        // Bits the filter does not know are dropped when read back.
        AppSettings().setValue(QStringLiteral("multiCore/statusfilter"), 64 | 2);
        PolyvaneDetailsView view;
        // 64 | 2 was stored, which is 66. The 2 is no bit of everyState either, whose 1020 is the
        // sum of the bits from 4 to 512, so 64 is left.
        QCOMPARE(int(view.statusFilter()->requestTypes()), 64);
        // The table mode comes from the first view, which stored it on closing.
        QVERIFY(!view.isTreeMode());
    }

    void storedAccountOrderComesFirst_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QList<int>>("shown");

        QTest::newRow("nothing stored") << QVariant() << QList<int> { serverAccountId, otherAccountId };
        QTest::newRow("stored order") << QVariant(QVariantList { otherAccountId, serverAccountId })
                                      << QList<int> { otherAccountId, serverAccountId };
        // 99 is no registered account and "x" is no number, which leaves 42. Account 41 is not in
        // the stored list and follows after it, so a server is not lost by a gap in the setting.
        QTest::newRow("missing and malformed entries are skipped")
            << QVariant(QVariantList { 99, QStringLiteral("x"), otherAccountId })
            << QList<int> { otherAccountId, serverAccountId };
    }

    void storedAccountOrderComesFirst()
    {
        QFETCH(QVariant, stored);
        QFETCH(QList<int>, shown);

        // An invalid variant stands for nothing stored: the key is then not written at all.
        if (stored.isValid())
            AppSettings().setValue(QStringLiteral("multiCore/accountOrder"), stored);
        PolyvaneDetailsView view;
        QCOMPARE(view.shownAccounts(), shown);
    }

    void failingServersAreNamedAboveTheTable_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("error");

        // This row pins the wording itself, the next one only that the banner uses the shared text
        // for the code.
        QTest::newRow("no connection") << int(VraxError::CouldNotConnect)
                                       << "Vrax Desktop could not establish a connection to the Vrax server.";
        QTest::newRow("wrong password") << int(VraxError::InvalidPassword)
                                        << connectionErrorText(VraxError::InvalidPassword);
    }

    void failingServersAreNamedAboveTheTable()
    {
        QFETCH(int, code);
        QFETCH(QString, error);

        Account *failing = CentralInformationManager::instance()->account(otherAccountId);
        // Fails before the view exists, so the banner has to read the account's state when the
        // view is made and cannot rely on a change being announced.
        failing->setValidity(false, VraxError::ErrorCode(code));
        PolyvaneDetailsView view;
        // The banner lies above the table, and the view starts as a tree.
        view.changeView();
        view.show();
        // The user and the error go in with one call, so a percent mark in the user name is not
        // taken for the next placeholder.
        const QString line = QStringLiteral("Server %1 (%2) - %3").arg(otherAccountId).arg(m_server.user(), error);
        QCOMPARE(view.errorBanner()->lines(), QStringList { line });
        QVERIFY(view.errorBanner()->isVisible());
        failing->setValidity(true, VraxError::None);
        // Checked without waiting: a change of validity has to reach the banner at once.
        QVERIFY(!view.errorBanner()->isVisible());
        // Failing again while shown brings the line back once.
        failing->setValidity(false, VraxError::ErrorCode(code));
        // The same code with another message must neither add a second line nor change the first.
        failing->setValidity(false, VraxError::ErrorCode(code), QStringLiteral("again"));
        QCOMPARE(view.errorBanner()->lines(), QStringList { line });
        CentralInformationManager::instance()->account(otherAccountId)->setValidity(true, VraxError::None);
    }

    // A server row whose error is longer than the row shortens it at the row's edge, and its tool tip holds it whole.
    void longErrorEndsAtTheRowsEdge()
    {
        // The account is left failing at the end; init makes it valid again for the next test.
        CentralInformationManager::instance()
            ->account(otherAccountId)
            ->setValidity(false, VraxError::Unknown, QStringLiteral("HTTP 502 Bad Gateway"));
        PolyvaneDetailsView view;
        // Narrow enough that the title with its error does not fit into the row.
        view.resize(520, 400);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QQuickItem *suffix = nullptr;
        // The row appears some time after the window, so the search is repeated, and the last item
        // found is kept for the checks below.
        QTRY_VERIFY((suffix = errorSuffix(view.treePage()->rootObject())) != nullptr);
        // The label holds rich text; the comparisons need the text as it is read.
        const QString whole = shownText(suffix->property("text").toString(), Qt::RichText);
        QVERIFY2(whole.endsWith(QLatin1String("(HTTP 502 Bad Gateway)")), qPrintable(whole));
        // Becomes true only once the row has been laid out, hence the wait.
        QTRY_VERIFY(suffix->property("truncated").toBool());
        // x and width are in the parent's coordinates, so their sum is the right edge of the label
        // within its row.
        QVERIFY(suffix->x() + suffix->width() <= suffix->parentItem()->width());
        const QObject *tip = attachedToolTip(suffix);
        QVERIFY(tip);
        QCOMPARE(shownText(tip->property("text").toString()), whole);
    }

    void removedAccountsLeaveTheTable()
    {
        PolyvaneDetailsView view;
        view.setStatusFilter(everyState);
        // By sensor name the two servers' first pages interleave; by server the second waits for the first.
        view.setSorting(4, Qt::AscendingOrder);
        QAbstractItemModel *rows = view.tableView()->model();
        QTRY_VERIFY_WITH_TIMEOUT(rows->rowCount() > 0, TestWaits::bound);
        // Tells the rows apart by the account id, which the first column gives under role UserRole
        // + 10.
        const auto rowsOf = [rows](int sqlId) {
            int count = 0;
            for (int row = 0; row < rows->rowCount(); ++row)
                count += rows->index(row, 0).data(Qt::UserRole + 10).toInt() == sqlId ? 1 : 0;
            return count;
        };
        // The two servers' pages come apart: a busy machine can hold either one up.
        QTRY_VERIFY_WITH_TIMEOUT(rowsOf(otherAccountId) > 0 && rowsOf(serverAccountId) > 0, TestWaits::bound);
        Account *failing = CentralInformationManager::instance()->account(otherAccountId);
        // Puts a line into the banner, which removing the account has to take away together with
        // its rows.
        failing->setValidity(false, VraxError::InvalidPassword);
        // Removes the account from this view only. It stays registered, and later tests use it.
        view.removeAccount(otherAccountId);
        QCOMPARE(view.shownAccounts(), QList<int> { serverAccountId });
        QVERIFY(view.errorBanner()->lines().isEmpty());
        QTRY_COMPARE(rowsOf(otherAccountId), 0);
        // The rows of the server that stays have to be there still, or come back after a reload,
        // hence the wait.
        QTRY_VERIFY(rowsOf(serverAccountId) > 0);
    }

    // Without stored settings the servers come as a tree; the view button switches to the table and back, each
    // with the other button and its own tool tip, and the mode is kept.
    void treeComesFirstAndTheButtonSwitchesModes()
    {
        {
            PolyvaneDetailsView view;
            // isVisible() is true only for widgets in a shown window, so the checks on the action
            // widgets need this.
            view.show();
            QVERIFY(view.isTreeMode());
            // Ready means that the tree's QML was loaded without errors.
            QCOMPARE(view.treePage()->status(), QQuickWidget::Ready);
            QVERIFY(view.sortActionWidget()->isVisible());
            QVERIFY(!view.tableActionWidget()->isVisible());
            // The tool tip names the mode a click leads to, not the one shown.
            QCOMPARE(view.viewButton()->toolTip(), QStringLiteral("View in a table"));
            QTest::mouseClick(view.viewButton(), Qt::LeftButton);
            QVERIFY(!view.isTreeMode());
            QVERIFY(!view.sortActionWidget()->isVisible());
            QVERIFY(view.tableActionWidget()->isVisible());
            QCOMPARE(view.viewButton()->toolTip(), QStringLiteral("View in a tree"));
        }
        QCOMPARE(PolyvaneDetailsView::restoreViewMode(), QStringLiteral("table"));
        // Made after the first view has closed, so it starts in the mode that one stored.
        PolyvaneDetailsView view;
        QVERIFY(!view.isTreeMode());
        view.changeView();
        QVERIFY(view.isTreeMode());
    }

    // A server row moved in the tree is written as the order of the servers at once.
    void movedServerRowsAreTheStoredOrder()
    {
        PolyvaneDetailsView view;
        QCOMPARE(view.serverList()->accountSqlIds(), (QVariantList { serverAccountId, otherAccountId }));
        // Turns 41, 42 into 42, 41.
        view.serverList()->move(0, 1);
        // Read while the view is still open: the order must not wait for the view to close.
        AppSettings settings;
        settings.beginGroup(QStringLiteral("multiCore"));
        QCOMPARE(settings.value(QStringLiteral("accountOrder")).toList(),
            (QVariantList { otherAccountId, serverAccountId }));
    }

    // A click on a sensor cell of an expanded server marks the cell and opens the sensor's page beside the tree;
    // the table keeps its own sensor, so the page empties in table mode and comes back in tree mode.
    void clickedSensorCellOpensItsPage()
    {
        PolyvaneDetailsView view;
        // The default filter asks for problems only; with every state there are more sensors to
        // click on.
        view.setStatusFilter(everyState);
        view.resize(1200, 700);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QTRY_VERIFY_WITH_TIMEOUT(
            view.serverList()->index(0).data(PolyvaneListModel::SensorCountRole).toInt() > 0, TestWaits::bound);
        // The list rebuilds its rows after a row opened and lays them out again as the sensors come in, later on a
        // busy machine: a click on a cell about to be replaced can be lost, so a settled cell is clicked until one
        // click opens its page.
        StorageId id;
        // One try takes up to 8 s, 5 for the cell to settle and 3 for its page to open, so 30 s
        // leave room for at least three.
        QVERIFY(QTest::qWaitFor([&] { return clickSettledSensorCell(view, &id); }, 30000));
        QVERIFY(id.isValid());
        QVERIFY(view.sensorPage()->isVisible());
        // The cell is looked up anew because the list may have replaced the item that was clicked.
        // The first lookup guards the second against null.
        QTRY_VERIFY(sensorCell(view.treePage()->rootObject(), id)
            && sensorCell(view.treePage()->rootObject(), id)->property("highlighted").toBool());
        view.changeView();
        QVERIFY(!view.sensorPage()->isVisible());
        view.changeView();
        QVERIFY(view.sensorPage()->isVisible());
        // The page comes back with the clicked sensor, so the change to the table and back has not
        // lost it.
        QCOMPARE(view.sensorPage()->storageId(), id);
    }

    // A sensor shown from outside opens its server row, closes the others and marks the sensor; a failing account
    // empties the page again.
    void shownSensorOpensItsServer()
    {
        PolyvaneDetailsView view;
        view.show();
        // Opens the second server first, so that its closing by showSensor can be seen.
        view.serverList()->setData(view.serverList()->index(1), true, PolyvaneListModel::ExpandedRole);
        view.showSensor(serverAccountId, 4711);
        QCOMPARE(view.serverList()->index(0).data(PolyvaneListModel::ExpandedRole).toBool(), true);
        QCOMPARE(view.serverList()->index(1).data(PolyvaneListModel::ExpandedRole).toBool(), false);
        QVERIFY(view.sensorPage()->isVisible());
        // The page keeps a storage id, which is turned back into the sensor's own id for the
        // comparison.
        QCOMPARE(RAMObjectDataStorage::instance()->objectId(view.sensorPage()->storageId()), 4711);
        Account *failing = CentralInformationManager::instance()->account(otherAccountId);
        // The page empties although its sensor belongs to account 41 and it is 42 that fails.
        failing->setValidity(false, VraxError::InvalidPassword);
        QVERIFY(!view.sensorPage()->isVisible());
        QVERIFY(!view.sensorPage()->storageId().isValid());
        failing->setValidity(true, VraxError::None);
    }

    void cellsTakeTheColourOfTheirStatus_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("colour");
        // Whether the line at the cell's bottom is shown: for warning and down only. Down partial
        // has the colour of down but no line.
        QTest::addColumn<bool>("line");

        QTest::newRow("unknown") << 1 << "#878787" << false;
        QTest::newRow("up") << 3 << "#b8c419" << false;
        QTest::newRow("warning") << 4 << "#f5c500" << true;
        QTest::newRow("down") << 5 << "#e30613" << true;
        QTest::newRow("paused by user") << 7 << "#477ec0" << false;
        QTest::newRow("paused by schedule") << 12 << "#477ec0" << false;
        QTest::newRow("unusual") << 10 << "#f59c00" << false;
        QTest::newRow("down acknowledged") << 13 << "#e67278" << false;
        QTest::newRow("down partial") << 14 << "#e30613" << false;
        // A number past the listed ones falls back to the grey of unknown.
        QTest::newRow("beyond the table") << 15 << "#878787" << false;
    }

    void cellsTakeTheColourOfTheirStatus()
    {
        QFETCH(int, status);
        QFETCH(QString, colour);
        QFETCH(bool, line);

        // The cell as the tree makes it, with the shared modules it imports.
        PolyvaneDetailsView::registerTreeResources();
        // Engine and component are declared before the cell, so they are destroyed after it.
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/imports"));
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/polyvane/detailsview/SensorPageGridDelegate.qml")));
        // The cell is made without a list around it, so the values a row would supply are given by
        // hand, and before the component completes.
        std::unique_ptr<QObject> cell(component.createWithInitialProperties(
            { { "model", QVariant() }, { "display", "Ping" }, { "lastValue", "3 ms" }, { "status", status },
                { "objectType", 2 }, { "highlighted", false }, { "storageId", QVariant() }, { "sqlId", 1 } }));
        QVERIFY2(cell, qPrintable(component.errorString()));
        QCOMPARE(cell->property("statusColor").value<QColor>(), QColor(colour));
        auto *strip = cell->findChild<QQuickItem *>(QStringLiteral("statusStrip"));
        QVERIFY(strip);
        QCOMPARE(strip->property("color").value<QColor>(), QColor(colour));
        auto *bottomLine = cell->findChild<QQuickItem *>(QStringLiteral("statusLine"));
        QVERIFY(bottomLine);
        QCOMPARE(bottomLine->isVisible(), line);
    }

    void statusFilterIconsStandOutFromTheMenu_data()
    {
        // These have to be the object names of the filter's check boxes, as the test finds each
        // box by its name.
        ThemedGallery::addThemedNameRows("box",
            { "filterDownCheckbox", "filterDownPartialCheckbox", "filterDownAckCheckbox", "filterWarningCheckbox",
                "filterUnusualCheckbox", "filterUpCheckbox", "filterPausedCheckbox", "filterUnknownCheckbox" });
    }

    // The status filter's icons are the active theme's, whose edges keep 4.5:1 against the menu they lie on.
    void statusFilterIconsStandOutFromTheMenu()
    {
        QFETCH(bool, dark);
        QFETCH(QString, box);
        const ThemedGallery::Run theme(dark);
        QMenu menu;
        // Puts the filter into a menu entry, so that its icons are drawn on the menu's own
        // background; the action takes ownership of the widget.
        auto *action = new QWidgetAction(&menu);
        auto *filter = new StatusFilterMenuWidget(&menu);
        action->setDefaultWidget(filter);
        menu.addAction(action);
        menu.popup(QPoint(0, 0));
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        QCOMPARE(Contrast::iconEdgeGaps(*filter->findChild<QCheckBox *>(box)), 0);
    }

private:
    // Opens the first server, clicks a shown sensor cell once it has kept its place a moment, and tells whether
    // that opened the cell's page.
    static bool clickSettledSensorCell(PolyvaneDetailsView &view, StorageId *clicked)
    {
        // Repeated on each try, as the list may have rebuilt its rows since the last one.
        view.serverList()->setData(view.serverList()->index(0), true, PolyvaneListModel::ExpandedRole);
        // The list can destroy the cell between two looks; the guarded pointer then turns null
        // instead of dangling.
        QPointer<QQuickItem> cell;
        QPointF centre;
        QElapsedTimer still;
        // Each look finds the first shown cell again and restarts the clock if it is another item
        // or its centre has moved. A cell found at 0 ms that moves at 200 ms is settled at 500 ms
        // at the earliest. The first look always starts the clock, as nothing is remembered yet.
        const auto settled = [&] {
            QQuickItem *found = sensorCell(view.treePage()->rootObject());
            const QPointF at = found ? found->mapToScene(QPointF(found->width() / 2, found->height() / 2)) : QPointF();
            if (!found || found != cell || at != centre) {
                cell = found;
                centre = at;
                still.start();
            }
            // Without a cell the answer stays no, however long the clock has run.
            return cell && still.elapsed() >= 300;
        };
        if (!QTest::qWaitFor(settled, 5000))
            return false;
        *clicked = cell->property("storageId").value<StorageId>();
        // Scene coordinates are those of the quick widget, so the centre can be clicked on the
        // widget itself. The id was taken before the click, which may lead the list to replace the
        // cell.
        QTest::mouseClick(view.treePage(), Qt::LeftButton, {}, centre.toPoint());
        // False tells the caller to try again; the next settled cell then overwrites the id.
        return QTest::qWaitFor([&view, clicked] { return view.sensorPage()->storageId() == *clicked; }, 3000);
    }

    // A grid keeps cells ready beyond its edges, hidden by its clipping: only a cell whose centre lies inside the
    // grid is one a user sees and can click.
    static bool shownInItsGrid(const QQuickItem &cell)
    {
        // Climbs to the enclosing grid. A cell that lies in none counts as not shown.
        const QQuickItem *grid = cell.parentItem();
        while (grid && grid->objectName() != QLatin1String("sensorGrid"))
            grid = grid->parentItem();
        // Mapped into the grid's coordinates. In a grid 480 high, a cell 40 high with its top at
        // 450 has its centre at 470 and counts; with its top at 470 the centre is at 490 and it
        // does not.
        return grid && grid->contains(cell.mapToItem(grid, QPointF(cell.width() / 2, cell.height() / 2)));
    }

    // The first shown sensor cell of the tree that is no loading placeholder (of that sensor, when given), or null.
    static QQuickItem *sensorCell(QQuickItem *item, const StorageId &id = StorageId())
    {
        // The root is null while no QML is loaded, which then reads as no cell found.
        if (!item)
            return nullptr;
        // An invalid id matches any sensor, which is how clickSettledSensorCell asks; a valid one
        // finds that sensor's cell again.
        if (item->objectName() == QLatin1String("sensorCell") && item->isVisible() && shownInItsGrid(*item)
            && !item->property("loading").toBool()
            && (!id.isValid() || item->property("storageId").value<StorageId>() == id))
            return item;
        const QList<QQuickItem *> children = item->childItems();
        // Depth first, so the first cell is the first in the order of the child items, not
        // necessarily the topmost on screen.
        for (QQuickItem *child : children) {
            if (QQuickItem *found = sensorCell(child, id))
                return found;
        }
        return nullptr;
    }

    // Started once in initTestCase and shared by the tests. As a member it outlives the views,
    // which are local to each test.
    SimulatedServer m_server;
};

VRAX_APPLICATION_TEST_MAIN(tst_PolyvaneDetailsView)
#include "tst_polyvanedetailsview.moc"
