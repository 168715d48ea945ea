/*
 * Runs FavDevicesView against a simulated server, from the first loading of the favourites to
 * their deletion. The server and its two accounts, one a plain server and one a cluster, are set
 * up once and shared by the cases, while each case builds its own view and waits until the table
 * has its rows before it touches them. The helpers below drive the view through its table and
 * selection model and read the results back through model roles. Changes made on the server or to
 * an account outlast a case, so they are undone there, except in the deleting test, which
 * therefore has to stay last.
 */
#include "ViewTestSupport.h"
#include "desktop/core/EventBus.h"
#include "desktop/dialogs/ActionDelete.h"
#include "desktop/model/DeviceSync.h"
#include "desktop/model/ObjectRoles.h"
#include "desktop/model/RAMObjectDataStorage.h"
#include "desktop/model/SyncRegistry.h"
#include "desktop/pages/DeviceWidget.h"
#include "desktop/pages/DeviceWidgetHelper.h"
#include "desktop/pages/MultiSelectDetailsWidget.h"
#include "desktop/records/PGDObject.h"
#include "desktop/storage/Account.h"
#include "desktop/storage/Status.h"
#include "desktop/viewkit/DevicesNavigationParameters.h"
#include "desktop/viewkit/FavDevicesNavigationParameters.h"
#include "desktop/viewkit/Navigator.h"
#include "desktop/views/FavDevicesSortProxyModel.h"
#include "desktop/views/FavDevicesView.h"
#include "desktop/widgets/SinglePixelSplitter.h"
#include "shared/AppSettings.h"
#include "support/RequestFixture.h"
#include "support/SimulatedServer.h"
#include "support/TestEnvironment.h"

#include <QHeaderView>
#include <QMenu>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>
#include <QtTest>
#include <algorithm>

namespace {

// The ids under which the two accounts are registered; account() finds them again by these
// numbers.
constexpr int adminAccountId = 51;
constexpr int clusterAccountId = 52;

// Looks the table up by its object name. The helpers use the result unchecked, so renaming the
// widget breaks them.
QTableView *table(FavDevicesView &view)
{
    return view.findChild<QTableView *>(QStringLiteral("tableView"));
}

// The value of a role in every row of the table, top to bottom.
template<typename Value> QList<Value> listed(FavDevicesView &view, int role)
{
    QList<Value> values;
    // The table's own model, so row numbers here are the rows as shown after sorting, the same
    // ones that selectRows() takes.
    QAbstractItemModel *model = table(view)->model();
    for (int row = 0; row < model->rowCount(); ++row)
        values.append(model->index(row, 0).data(role).value<Value>());
    return values;
}

QList<int> listedIds(FavDevicesView &view)
{
    return listed<int>(view, ObjectRoles::ObjIdRole);
}

QList<StorageId> listedStorageIds(FavDevicesView &view)
{
    return listed<StorageId>(view, ObjectRoles::StorageIdRole);
}

// The ids come in the order of the selection, not of the table, so lists of several rows are
// sorted before they are compared.
QList<int> selectedIds(FavDevicesView &view)
{
    QList<int> ids;
    for (const QModelIndex &row : view.selectionModel()->selectedRows())
        ids.append(row.data(ObjectRoles::ObjIdRole).toInt());
    return ids;
}

// Selects whole rows, because selectedRows() reports a row only if it is selected across its
// columns. The ranges are applied in one call, so the view sees { 0, 1 } as one change and not as
// row 0 followed by row 1.
void selectRows(FavDevicesView &view, const QList<int> &rows)
{
    QItemSelection selection;
    QAbstractItemModel *model = table(view)->model();
    for (int row : rows)
        selection.select(model->index(row, 0), model->index(row, model->columnCount() - 1));
    view.selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

// The object id in the view's current navigation parameters, -1 while no device has been shown.
// The caller owns what activeParameters() returns, hence the unique_ptr.
int shownObjId(FavDevicesView &view)
{
    std::unique_ptr<BaseNavigationParameters> parameters(view.activeParameters());
    return static_cast<FavDevicesNavigationParameters *>(parameters.get())->objId();
}

// The menu a right click on the first selected row pops up, or null when none does.
QMenu *contextMenuOnSelection(FavDevicesView &view)
{
    // Menus from earlier calls may still be children of the view, so the ones present beforehand
    // are noted and only a new one counts. Direct children only: menus inside nested widgets do
    // not belong to the selection.
    const QList<QMenu *> before = view.findChildren<QMenu *>(QString(), Qt::FindDirectChildrenOnly);
    const QModelIndex anchor = view.selectionModel()->selectedRows().value(0);
    // Emitting the signal replaces the mouse click. The children are searched right afterwards
    // without any waiting, so the menu has to exist by the time the emit returns.
    emit table(view)->customContextMenuRequested(table(view)->visualRect(anchor).center());
    for (QMenu *menu : view.findChildren<QMenu *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!before.contains(menu))
            return menu;
    }
    return nullptr;
}

} // namespace

class tst_FavDevicesView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.start());
        // Stored objects are keyed by the server's GUID.
        RequestFixture::registeredAccount(m_server, adminAccountId, QString(), QStringLiteral("{fav-server}"));
        Account *cluster
            = RequestFixture::registeredAccount(m_server, clusterAccountId, QString(), QStringLiteral("{fav-cluster}"));
        // The cluster master entry in the status is what makes this account a cluster; the other
        // account gets no such status.
        cluster->applyStatus(Status(R"({"ClusterType":"clustermaster"})"), false);
        QVERIFY(cluster->isCluster());
        // Four favourite devices at least, so that sorting and multi-selection have rows to work on.
        m_favourites = m_server.simulation().withState([](VraxSim::DataSet &data, auto &, auto &) {
            QList<int> ids;
            QList<int> others;
            for (const VraxSim::Node &node : data.nodes()) {
                // Dead nodes are skipped. The remaining devices are split into favourites and
                // candidates that can be made favourites.
                if (node.alive && node.kind == VraxSim::NodeKind::Device)
                    (node.favorite ? ids : others).append(node.id);
            }
            // Tops the list up by marking further devices on the server: with three favourites,
            // one more is toggled. The loop also ends when the candidates run out, and the size
            // check below then fails.
            while (ids.size() < 4 && !others.isEmpty()) {
                data.toggleFavorite(others.first());
                ids.append(others.takeFirst());
            }
            return ids;
        });
        // Sorted by id, so that the list can be compared with the table's ids once those are
        // sorted too.
        std::sort(m_favourites.begin(), m_favourites.end());
        QCOMPARE(m_favourites.size(), 4);
    }

    // Runs before each test function and each of its data rows, so that column order or splitter
    // sizes saved by one case do not shape the next view.
    void init() { AppSettings().remove(QStringLiteral("favdevicesview")); }

    // The first view of an account starts its device sync, which reads the device tree; the table lists the
    // server's favourite devices.
    void listsTheFavouriteDevices()
    {
        // Cleared before the view is built, so that the table request found below can only come
        // from this point on.
        m_server.clearRequests();
        FavDevicesView view(account(adminAccountId), EventBus::instance(), nullptr);
        // QTRY_COMPARE evaluates its expression again on each attempt, so the ids are read anew
        // each time instead of being captured once.
        const auto sortedIds = [&view] {
            QList<int> ids = listedIds(view);
            std::sort(ids.begin(), ids.end());
            return ids;
        };
        QTRY_COMPARE(sortedIds(), m_favourites);
        QVERIFY(!m_server.requests(QStringLiteral("/api/table.json")).isEmpty());
        QCOMPARE(view.title(false), QStringLiteral("Favorites"));
        // First seen, the devices stand by name from A to Z.
        QStringList names;
        for (int row = 0; row < table(view)->model()->rowCount(); ++row)
            names.append(table(view)->model()->index(row, 0).data().toString());
        QStringList ascending = names;
        // The same locale-aware comparison as a user's reading order needs; a plain comparison by
        // code points could place upper and lower case differently.
        std::sort(ascending.begin(), ascending.end(),
            [](const QString &left, const QString &right) { return QString::localeAwareCompare(left, right) < 0; });
        QCOMPARE(names, ascending);
        QCOMPARE(view.findChild<QStackedWidget *>(QStringLiteral("stackedWidget"))->currentWidget()->objectName(),
            QStringLiteral("emptyPage"));
    }

    void sortsCountsAsNumbersAndTextByLocale_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QStringList>("ascending");

        // As text, "10" and "100" would come before "9". Compared as numbers they follow it, and
        // the empty cell comes first.
        QTest::newRow("count") << 1 << QStringList { "10", "9", "", "100" } << QStringList { "", "9", "10", "100" };
        QTest::newRow("last count") << 8 << QStringList { "2", "12", "1" } << QStringList { "1", "2", "12" };
        QTest::newRow("name") << 0 << QStringList { "beta", "alpha", "gamma" }
                              << QStringList { "alpha", "beta", "gamma" };
        QTest::newRow("host") << 9 << QStringList { "10.0.0.9", "10.0.0.10" }
                              << QStringList { "10.0.0.10", "10.0.0.9" };
    }

    void sortsCountsAsNumbersAndTextByLocale()
    {
        QFETCH(int, column);
        QFETCH(QStringList, values);
        QFETCH(QStringList, ascending);
        // A plain item model is enough, as the proxy picks its way of comparing by column number.
        // It therefore needs the 13 columns of the real model, so that column 9 means the host
        // here as well.
        QStandardItemModel source(values.size(), 13);
        for (int row = 0; row < values.size(); ++row)
            source.setItem(row, column, new QStandardItem(values.at(row)));
        FavDevicesSortProxyModel proxy;
        proxy.setSourceModel(&source);
        proxy.sort(column, Qt::AscendingOrder);
        QStringList sorted;
        for (int row = 0; row < proxy.rowCount(); ++row)
            sorted.append(proxy.index(row, column).data().toString());
        QCOMPARE(sorted, ascending);
    }

    // One row shows its device; several rows switch away from it; the parameters keep the device shown last.
    void selectionDecidesTheShownDevice()
    {
        FavDevicesView view(account(adminAccountId), EventBus::instance(), nullptr);
        QTRY_COMPARE(listedIds(view).size(), m_favourites.size());
        // Created before the first selection, so that showing one device is seen to announce the
        // new parameters exactly once.
        QSignalSpy overridden(&view, &NavigatableWidget::overrideActiveParameters);
        QCOMPARE(shownObjId(view), -1);

        auto *pane = view.findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
        auto *devicePage = view.findChild<DeviceWidget *>(QStringLiteral("deviceWidget"));
        auto *multi = view.findChild<MultiSelectDetailsWidget *>(QStringLiteral("multiSelectPage"));
        selectRows(view, { 1 });
        const int first = listedIds(view).at(1);
        QCOMPARE(shownObjId(view), first);
        QCOMPARE(overridden.count(), 1);
        QCOMPARE(pane->currentWidget(), devicePage);
        // The page knows its device by storage id; the storage translates it into the object id
        // that the table lists.
        QCOMPARE(RAMObjectDataStorage::instance()->objectId(devicePage->deviceId()), first);
        // Row 1 stays part of the selection, yet the pane moves on to the multi-selection page
        // while the parameters keep the device.
        selectRows(view, { 0, 1 });
        QCOMPARE(selectedIds(view).size(), 2);
        QCOMPARE(shownObjId(view), first);
        QCOMPARE(pane->currentWidget(), multi);
        // The page and the selection may list the same devices in different orders, so both are
        // sorted first.
        QList<int> listed = multi->objectIds();
        std::sort(listed.begin(), listed.end());
        QList<int> selected = selectedIds(view);
        std::sort(selected.begin(), selected.end());
        QCOMPARE(listed, selected);
        // Clearing empties the pane and the multi-selection page, but the device shown last stays
        // in the parameters.
        view.selectionModel()->clearSelection();
        QCOMPARE(shownObjId(view), first);
        QCOMPARE(pane->currentWidget()->objectName(), QStringLiteral("emptyPage"));
        QVERIFY(multi->objectIds().isEmpty());
        selectRows(view, { 2 });
        QCOMPARE(shownObjId(view), listedIds(view).at(2));
    }

    void navigateSelectsTheNamedDevice()
    {
        FavDevicesView view(account(adminAccountId), EventBus::instance(), nullptr);
        // navigate() is checked without waiting, so the rows it searches have to be loaded
        // beforehand.
        QTRY_COMPARE(listedIds(view).size(), m_favourites.size());
        const int wanted = m_favourites.last();
        // The test keeps ownership: the view gets a plain pointer for the length of the call, and
        // the unique_ptr frees the parameters later.
        std::unique_ptr<BaseNavigationParameters> parameters(
            FavDevicesNavigationParameters::create()->setObject(wanted));
        view.navigate(parameters.get());
        QCOMPARE(selectedIds(view), QList<int> { wanted });
        QCOMPARE(shownObjId(view), wanted);

        // A device that is no favourite leaves the selection as it was.
        parameters.reset(FavDevicesNavigationParameters::create()->setObject(999999));
        // Has to come before the call that logs the message. It also makes the test fail if the
        // message never appears.
        QTest::ignoreMessage(QtDebugMsg, "Could not find device 999999");
        view.navigate(parameters.get());
        QCOMPARE(selectedIds(view), QList<int> { wanted });
    }

    // A double click on any cell opens the row's device in the devices view of the same account.
    void doubleClickOpensTheRowsDevice()
    {
        FavDevicesView view(account(adminAccountId), EventBus::instance(), nullptr);
        QTRY_COMPARE(listedIds(view).size(), m_favourites.size());
        int destination = 0;
        QPair<int, int> opened;
        connect(&view, &NavigatableWidget::navigateTo, this,
            [&](Navigator::Destination to, BaseNavigationParameters *parameters) {
                destination = to;
                // The receiver of the signal takes over the parameters, so they are freed here
                // even when the check below leaves the lambda early.
                std::unique_ptr<BaseNavigationParameters> owned(parameters);
                const auto *devices = dynamic_cast<const DevicesNavigationParameters *>(parameters);
                // Leaves only the lambda when it fails. The test function runs on, and its
                // comparison of the opened device then fails too, because the pair is still 0, 0.
                QVERIFY(devices);
                opened = { devices->accountSqlId(), devices->objId() };
            });
        // Row 3 needs the fourth favourite that initTestCase provides; column 11 is far from the
        // name column, so the row alone has to decide.
        emit table(view)->doubleClicked(table(view)->model()->index(3, 11));
        QCOMPARE(destination, int(Navigator::Devices));
        QCOMPARE(opened, qMakePair(adminAccountId, listedIds(view).at(3)));
    }

    // Going back from the device shows the favourites with that device selected again.
    void backNavigationRestoresTheSelectedDevice()
    {
        // Registered beyond this test's own navigator, so both factories are taken out again at
        // the end. The devices view is represented by a simple one, as only the destination
        // matters.
        Navigator::registerViewFactory(Navigator::FavoriteDevices,
            [](Account *account, EventBus *bus, BaseNavigationParameters *parameters, QWidget *parent) {
                return new FavDevicesView(account, bus, parameters, parent);
            });
        ViewTestSupport::registerOtherView(Navigator::Devices);
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        Navigator navigator(adminAccountId, EventBus::instance(), layout, &window);
        navigator.navigateTo(Navigator::FavoriteDevices, nullptr);
        auto *view = qobject_cast<FavDevicesView *>(navigator.currentView());
        QVERIFY(view);
        QTRY_COMPARE(listedIds(*view).size(), m_favourites.size());
        selectRows(*view, { 2 });
        // The device's id is noted before leaving, since that is what has to be selected again,
        // whichever row it has afterwards.
        const int device = listedIds(*view).at(2);

        emit table(*view)->doubleClicked(table(*view)->model()->index(2, 10));
        QCOMPARE(navigator.currentDestination(), Navigator::Devices);

        navigator.goBack();
        // Fetched again after going back, as the view shown now need not be the object from
        // before.
        view = qobject_cast<FavDevicesView *>(navigator.currentView());
        QVERIFY(view);
        // Waits, because a view's rows may arrive only after it is shown and the device cannot be
        // selected earlier.
        QTRY_COMPARE(selectedIds(*view), QList<int> { device });
        Navigator::unregisterViewFactory(Navigator::FavoriteDevices);
        Navigator::unregisterViewFactory(Navigator::Devices);
    }

    void partiallyDownColumnOnlyOnClusters_data()
    {
        QTest::addColumn<int>("accountId");
        QTest::addColumn<bool>("hidden");
        QTest::newRow("single server") << adminAccountId << true;
        QTest::newRow("cluster") << clusterAccountId << false;
    }

    // The saved header state shows every column; only the server's kind decides on the partially-down column.
    void partiallyDownColumnOnlyOnClusters()
    {
        QFETCH(int, accountId);
        QFETCH(bool, hidden);
        {
            // The settings are saved from the plain server's view in both data rows. The inner
            // scope ends that view before the second one reads them.
            FavDevicesView first(account(adminAccountId), EventBus::instance(), nullptr);
            table(first)->horizontalHeader()->showSection(FavDevicesView::DownPartialColumn);
            // Moves the host column from position 9 to position 1, as a mark in the saved header
            // state.
            table(first)->horizontalHeader()->moveSection(9, 1);
            first.saveSettings();
        }
        FavDevicesView view(account(accountId), EventBus::instance(), nullptr);
        QHeaderView *header = table(view)->horizontalHeader();
        QCOMPARE(header->isSectionHidden(FavDevicesView::DownPartialColumn), hidden);
        // Shows that the saved state really was restored; without this, a hidden column could just
        // be the default of a fresh header.
        QCOMPARE(header->visualIndex(9), 1);
    }

    void splitterKeepsItsState()
    {
        QByteArray saved;
        {
            FavDevicesView view(account(adminAccountId), EventBus::instance(), nullptr);
            auto *splitter = view.findChild<SinglePixelSplitter *>(QStringLiteral("splitter"));
            splitter->setSizes({ 200, 600 });
            // The state is recorded after setting the sizes, because a splitter may adjust 200 and
            // 600 to the room it has.
            saved = splitter->saveState();
            view.saveSettings();
        }
        FavDevicesView view(account(adminAccountId), EventBus::instance(), nullptr);
        QCOMPARE(view.findChild<SinglePixelSplitter *>(QStringLiteral("splitter"))->saveState(), saved);
    }

    // A status poll of the account reloads the device on the page; the table itself follows its storage.
    void pollReloadsTheShownDevice()
    {
        FavDevicesView view(account(adminAccountId), EventBus::instance(), nullptr);
        view.show();
        QTRY_COMPARE(listedIds(view).size(), m_favourites.size());
        m_server.clearRequests();
        selectRows(view, { 1 });
        const QString device = QString::number(listedIds(view).at(1));
        // Counts only status requests for the selected device, so that reads for other objects
        // cannot pass for a reload.
        const auto statusReads = [this, device] {
            int reads = 0;
            for (const VraxSim::HttpRequest &request : m_server.requests(QStringLiteral("/api/objectstatus.json")))
                reads += request.item(QStringLiteral("id")) == device ? 1 : 0;
            return reads;
        };
        // The first load has to be seen before the count is taken; otherwise its own request could
        // look like the reload after the poll.
        QTRY_VERIFY(statusReads() > 0);
        const int loaded = statusReads();
        emit EventBus::instance()->refresh(adminAccountId, true);
        QTRY_VERIFY(statusReads() > loaded);
        QCOMPARE(view.findChild<QStackedWidget *>(QStringLiteral("stackedWidget"))->currentWidget()->objectName(),
            QStringLiteral("deviceWidget"));
    }

    // The poll after the shown device changed on the server reads each of the page's data once: the change
    // notices of that poll, the page's own reading of the device among them, are covered by its reload.
    void pollAfterAChangeReadsThePageOnce()
    {
        FavDevicesView view(account(adminAccountId), EventBus::instance(), nullptr);
        view.resize(1200, 800);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view, TestWaits::bound));
        QTRY_COMPARE(listedIds(view).size(), m_favourites.size());
        const int device = listedIds(view).at(0);
        // Counts requests by path and full query. Two calls that differ in one parameter are
        // separate entries with 1 each, while an exact repetition makes 2.
        const auto pageReads = [this, device] {
            QMap<QString, int> reads;
            for (const VraxSim::HttpRequest &request : m_server.requests()) {
                if (request.item(QStringLiteral("id")) == QString::number(device))
                    ++reads[request.path + QLatin1Char('?') + QString::fromLatin1(request.rawQuery)];
            }
            return reads;
        };
        // The page has settled once its status and its graphs' legend were read: a legend of the first load that
        // reached the server only after the requests were cleared would count as a second read.
        const auto settled = [&view, &pageReads] {
            const QStringList read = pageReads().keys();
            const auto wasRead = [&read](const char *path) {
                return std::any_of(read.cbegin(), read.cend(),
                    [path](const QString &call) { return call.startsWith(QLatin1String(path)); });
            };
            // The question mark closes the path, so a longer path with the same beginning does not
            // count. Beyond the two reads, no DeviceWidgetHelper may be left below the view.
            return view.findChildren<DeviceWidgetHelper *>().isEmpty() && wasRead("/api/objectstatus.json?")
                && wasRead("/api/chartlegend.json?");
        };
        m_server.clearRequests();
        selectRows(view, { 0 });
        QTRY_VERIFY(settled());
        // Changes the name on the server only and returns the old one, so that the coming poll
        // finds a difference in the shown device.
        const QString name = m_server.simulation().withState([device](VraxSim::DataSet &data, auto &, auto &) {
            VraxSim::Node *node = data.node(device);
            const QString old = node->name;
            node->name += QStringLiteral(" (moved)");
            return old;
        });
        // Restores the name on any way out, a failed check included, since later cases use the
        // same server.
        const auto restoreName = qScopeGuard([this, device, name] {
            m_server.simulation().withState(
                [device, name](VraxSim::DataSet &data, auto &, auto &) { data.node(device)->name = name; });
        });
        m_server.clearRequests();
        // Without waiting for the tree to be read, the counts could be taken before the change
        // notices of this poll had a chance to cause a second read.
        QSignalSpy treeRead(SyncRegistry::deviceSync(adminAccountId), &DeviceSync::refreshComplete);
        emit EventBus::instance()->refresh(adminAccountId, true);
        QTRY_VERIFY(!treeRead.isEmpty() && settled());
        const QMap<QString, int> reads = pageReads();
        // Guards the loop below, which would pass without checking anything if no request had been
        // recorded.
        QVERIFY(reads.size() > 1);
        for (auto it = reads.cbegin(); it != reads.cend(); ++it)
            QVERIFY2(it.value() == 1, qPrintable(QStringLiteral("%1 read %2 times").arg(it.key()).arg(it.value())));
    }

    void multiSelectionMenuOnlyForUsersWhoMayChange_data()
    {
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<bool>("mayAcknowledge");
        QTest::addColumn<bool>("menu");
        QTest::newRow("full rights") << false << false << true;
        QTest::newRow("read-only") << true << false << false;
        // The right to acknowledge does not bring the selection's menu back for a read-only user.
        QTest::newRow("read-only, may acknowledge") << true << true << false;
    }

    // Several rows get the selection's menu only from users who are not read-only; one row keeps its own menu.
    void multiSelectionMenuOnlyForUsersWhoMayChange()
    {
        QFETCH(bool, readOnly);
        QFETCH(bool, mayAcknowledge);
        QFETCH(bool, menu);
        Account *user = account(adminAccountId);
        user->setReadOnly(readOnly);
        user->setReadOnlyAcknowledge(mayAcknowledge);
        // The account is shared with the other cases, so its rights are reset even when a check
        // returns early.
        const auto restore = qScopeGuard([user] {
            user->setReadOnly(false);
            user->setReadOnlyAcknowledge(false);
        });
        FavDevicesView view(user, EventBus::instance(), nullptr);
        view.resize(1000, 600);
        view.show();
        QTRY_COMPARE(listedIds(view).size(), m_favourites.size());
        selectRows(view, { 0, 1, 2 });
        QCOMPARE(contextMenuOnSelection(view) != nullptr, menu);
        selectRows(view, { 1 });
        // The menu from the first call may still exist; contextMenuOnSelection() accepts only a
        // new one, so this row has to bring its own.
        QVERIFY(contextMenuOnSelection(view));
    }

    void deletedDevicesLeaveThePageAndThePane_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("entry");
        QTest::newRow("device page") << 1 << QStringLiteral("Delete...");
        // The number in the entry is the number of selected rows. Both data rows delete on the
        // same server, one device and then two, so at least three favourites have to be deletable.
        QTest::newRow("multi-selection") << 2 << QStringLiteral("Delete 2 Object(s)...");
    }

    // Deletes favourites on the server: the last test.
    void deletedDevicesLeaveThePageAndThePane()
    {
        QFETCH(int, count);
        QFETCH(QString, entry);
        FavDevicesView view(account(adminAccountId), EventBus::instance(), nullptr);
        view.resize(1000, 600);
        view.show();
        // The server's own devices cannot be deleted. A row whose record the storage no longer holds (a device the
        // last test deleted, until the favourites' tree hears of it on its own thread) has nothing to delete.
        const auto deletableRows = [&view, count] {
            QList<int> rows;
            QAbstractItemModel *model = table(view)->model();
            for (int row = 0; row < model->rowCount() && rows.size() < count; ++row) {
                const auto object = model->index(row, 0).data(ObjectRoles::ObjectRole).value<PGDObject>();
                if (object.objId() > 0 && !object.fixed())
                    rows.append(row);
            }
            return rows;
        };
        QTRY_COMPARE(deletableRows().size(), count);
        const QList<int> rows = deletableRows();
        // Noted before the deletion, because rows move up afterwards: once row 0 is gone, the same
        // number names another device.
        const QList<StorageId> ids = listedStorageIds(view);
        selectRows(view, rows);
        auto *pane = view.findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
        auto *multi = view.findChild<MultiSelectDetailsWidget *>(QStringLiteral("multiSelectPage"));
        QCOMPARE(pane->currentWidget()->objectName(),
            rows.size() > 1 ? QStringLiteral("multiSelectPage") : QStringLiteral("deviceWidget"));
        m_server.clearRequests();

        QMenu *menu = contextMenuOnSelection(view);
        QVERIFY(menu);
        ViewTestSupport::trigger(menu, entry);
        ActionDelete *dialog = nullptr;
        // The assignment is part of the retried expression, so the dialog is looked up again until
        // it is the active modal window.
        QTRY_VERIFY(dialog = qobject_cast<ActionDelete *>(QApplication::activeModalWidget()));
        dialog->okClicked();
        QTRY_COMPARE(pane->currentWidget()->objectName(), QStringLiteral("emptyPage"));
        QVERIFY(!m_server.requests(QStringLiteral("/api/deleteobject.htm")).isEmpty());
        QVERIFY(multi->objectIds().isEmpty());
        // Clearing a selection keeps the last device in the parameters, but a deleted one has to
        // leave them, so this goes back to -1.
        QCOMPARE(shownObjId(view), -1);
        // The table follows the favourites the server still has: the rows go, not only their records.
        for (int row : rows)
            QTRY_VERIFY(!listedStorageIds(view).contains(ids.at(row)));
    }

private:
    static Account *account(int sqlId) { return CentralInformationManager::instance()->account(sqlId); }

    SimulatedServer m_server;
    // Sorted ids of the favourites, filled once in initTestCase and not adjusted when the last
    // test deletes some.
    QList<int> m_favourites;
};

VRAX_TEST_MAIN(tst_FavDevicesView)
#include "tst_favdevicesview.moc"
