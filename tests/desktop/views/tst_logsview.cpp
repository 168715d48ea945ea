/*
 * Drives a LogsView against a simulated server and checks which requests it sends, what it
 * restores from settings and from the back stack, and what its side pane shows for a picked entry.
 * The server and the account are set up once; before each test the view's settings group and the
 * server's request log are emptied, so request counts start from nothing. Most tests build the
 * view directly, one goes through a Navigator. The helpers at the top reach the widgets by object
 * name, and tests wait for loaded rows before they read the model or click.
 */
#include "ViewTestSupport.h"
#include "desktop/core/CentralInformationManager.h"
#include "desktop/core/EventBus.h"
#include "desktop/model/LogEntry.h"
#include "desktop/model/ObjectRoles.h"
#include "desktop/pages/LogsListWidget.h"
#include "desktop/pages/SensorWidget.h"
#include "desktop/storage/Account.h"
#include "desktop/viewkit/LogsNavigationParameters.h"
#include "desktop/viewkit/Navigator.h"
#include "desktop/views/LogsView.h"
#include "shared/AppSettings.h"
#include "support/LoadedRows.h"
#include "support/RequestFixture.h"
#include "support/SimulatedServer.h"
#include "support/TestEnvironment.h"

#include <QComboBox>
#include <QSplitter>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <QtTest>

namespace {

constexpr int accountId = 61;

LogsListWidget *logsList(QWidget *view)
{
    return view->findChild<LogsListWidget *>(QStringLiteral("logsListWidget"));
}

// Searches below the logs list, not the whole view, so a table of the same name elsewhere in the
// view is not picked up.
QTableView *table(QWidget *view)
{
    return logsList(view)->findChild<QTableView *>(QStringLiteral("tableView"));
}

// The first listed entry of an object of the base type.
QModelIndex firstEntryOf(QWidget *view, const QString &baseType)
{
    // Sees just the rows loaded so far, so callers wait for rows first.
    QAbstractItemModel *model = table(view)->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        if (index.data(ObjectRoles::ObjectRole).value<LogEntry>().baseType() == baseType)
            return index;
    }
    // An invalid index says that no loaded row matches; the caller checks isValid() before it
    // clicks.
    return {};
}

void clickEntry(QWidget *view, const QModelIndex &index)
{
    // visualRect() is in viewport coordinates, so the click has to go to the viewport and not to
    // the table, whose origin includes the header. The row must be scrolled into view for the
    // click to hit it.
    QTest::mouseClick(table(view)->viewport(), Qt::LeftButton, {}, table(view)->visualRect(index).center());
}

// The list's own requests, apart from those of the sensor page beside it.
int listRequests(const SimulatedServer &server)
{
    int count = 0;
    // The same path also serves other tables, so the content item decides: three table requests of
    // which two ask for "messages" count as 2.
    for (const VraxSim::HttpRequest &request : server.requests(QStringLiteral("/api/table.json")))
        count += request.item(QStringLiteral("content")) == QLatin1String("messages") ? 1 : 0;
    return count;
}

} // namespace

class tst_LogsView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.start());
        RequestFixture::registeredAccount(m_server, accountId);
        // A Navigator builds its views through these factories, so they have to be registered
        // before the first navigateTo(). Tests that construct LogsView themselves do not depend on
        // this.
        Navigator::registerViewFactory(Navigator::Logs,
            [](Account *account, EventBus *bus, BaseNavigationParameters *parameters, QWidget *parent) {
                return new LogsView(account, bus, parameters, parent);
            });
        ViewTestSupport::registerOtherView(Navigator::Maps);
    }

    void init()
    {
        // storedFiltersComeBack() and splitterKeepsItsState() save settings; left in place, they
        // would change what firstStartListsAllEntries() finds when run after them.
        AppSettings().remove(QStringLiteral("logsview"));
        m_server.clearRequests();
    }

    void firstStartListsAllEntries()
    {
        LogsView view(account(), EventBus::instance(), nullptr);
        QCOMPARE(logsList(&view)->filterComboBox()->currentText(), QStringLiteral("All"));
        // A combo box reports -1 when nothing is selected: "All" goes with no sub-filter.
        QCOMPARE(logsList(&view)->subFilterComboBox()->currentIndex(), -1);
        view.show();
        QTRY_VERIFY(hasLoadedRows(table(&view)->model()));
        const QList<VraxSim::HttpRequest> requests = m_server.requests(QStringLiteral("/api/table.json"));
        // One request exactly: setting up the filters must not make the view load its first page
        // twice.
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.first().item(QStringLiteral("content")), QStringLiteral("messages"));
        QCOMPARE(requests.first().item(QStringLiteral("count")), QStringLiteral("20"));
        QVERIFY(!requests.first().rawQuery.contains("filter_status"));
        QVERIFY(!requests.first().hasItem(QStringLiteral("id")));
    }

    void storedFiltersComeBack()
    {
        {
            LogsView first(account(), EventBus::instance(), nullptr);
            // The main filter goes first, because the sub-filter's index counts within its
            // choices: 1 and then 2 read "Status Changes" and "Warning" in the second view.
            logsList(&first)->fillFilterCombo(1);
            logsList(&first)->subFilterComboBox()->setCurrentIndex(2);
            first.saveSettings();
        }
        m_server.clearRequests();
        LogsView second(account(), EventBus::instance(), nullptr);
        QCOMPARE(logsList(&second)->filterComboBox()->currentText(), QStringLiteral("Status Changes"));
        QCOMPARE(logsList(&second)->subFilterComboBox()->currentText(), QStringLiteral("Warning"));
        second.show();
        QTRY_VERIFY(!m_server.requests(QStringLiteral("/api/table.json")).isEmpty());
        QVERIFY(m_server.requests(QStringLiteral("/api/table.json")).last().rawQuery.contains("filter_status=609"));
    }

    void backNavigationRestoresTheEntry()
    {
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        Navigator navigator(accountId, EventBus::instance(), layout, &window);
        window.show();
        navigator.navigateTo(Navigator::Logs, nullptr);
        QWidget *view = navigator.currentView();
        QTRY_VERIFY(hasLoadedRows(table(view)->model(), 4));

        // The user picks the third entry: a step of the back stack.
        const QModelIndex third = table(view)->model()->index(2, 0);
        // Kept as a number, since the entry is looked for again after goBack(), in the model of
        // whatever view is current then.
        const int objId = third.data(Qt::UserRole + 4).toInt();
        QTest::mouseClick(table(view)->viewport(), Qt::LeftButton, {}, table(view)->visualRect(third).center());
        QCOMPARE(logsList(view)->selectedObjectId(), objId);
        QCOMPARE(navigator.backStackSize(), 1);

        navigator.navigateTo(Navigator::Maps, nullptr);
        navigator.goBack();
        // Read anew: the pointer from before the navigation must not be used for the view that
        // came back.
        view = navigator.currentView();
        QVERIFY(qobject_cast<LogsView *>(view));
        QCOMPARE(logsList(view)->filterComboBox()->currentText(), QStringLiteral("All"));
        // Selected once the first page is there: the first listed entry of that object.
        QTRY_COMPARE(logsList(view)->selectedObjectId(), objId);
    }

    void navigatingToTheShownListReselectsByTime()
    {
        LogsView view(account(), EventBus::instance(), nullptr);
        view.show();
        QTRY_VERIFY(hasLoadedRows(table(&view)->model(), 4));
        const QModelIndex second = table(&view)->model()->index(1, 0);
        const qint64 time = second.data(Qt::UserRole + 5).toLongLong();
        // The baseline is taken after the rows have loaded, so an equal count at the end means
        // that navigate() reselected within the loaded rows and asked nothing.
        const int requests = listRequests(m_server);

        // The smart pointer keeps the parameters alive while navigate() works with the raw
        // pointer.
        const NavigationParametersPointer parameters(view.activeParameters());
        static_cast<LogsNavigationParameters *>(parameters.data())->setSelectedTime(time);
        view.navigate(parameters.data());
        QCOMPARE(logsList(&view)->selectedTimestamp(), time);
        QCOMPARE(listRequests(m_server), requests);
    }

    // A sensor's entry shows the sensor's page beside the list; a changed filter empties that side, yet the page
    // keeps its sensor: a refresh meanwhile asks nothing, and the page reads its sensor once it shows again.
    void pickedEntryShowsItsSensor()
    {
        LogsView view(account(), EventBus::instance(), nullptr);
        view.resize(1200, 700);
        view.show();
        QTRY_VERIFY(hasLoadedRows(table(&view)->model(), 4));
        auto *pane = view.findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
        auto *page = view.findChild<SensorWidget *>(QStringLiteral("sensorPage"));
        QCOMPARE(pane->currentWidget()->objectName(), QStringLiteral("emptyPage"));
        const QModelIndex sensor = firstEntryOf(&view, QStringLiteral("sensor"));
        QVERIFY(sensor.isValid());
        const LogEntry entry = sensor.data(ObjectRoles::ObjectRole).value<LogEntry>();

        clickEntry(&view, sensor);
        QCOMPARE(pane->currentWidget(), page);
        // Compared without a wait: the page takes id and name from the log entry itself, before
        // the server has answered its lookup.
        QCOMPARE(page->sensor().objId(), entry.objId());
        QCOMPARE(page->sensor().name(), entry.name());
        QTRY_COMPARE(ViewTestSupport::objectLookups(m_server, entry.objId()), 1);

        logsList(&view)->fillFilterCombo(2);
        QCOMPARE(pane->currentWidget()->objectName(), QStringLiteral("emptyPage"));
        // Lets the requests of the changed filter run out before the refresh; the second wait
        // gives a lookup caused by the refresh time to arrive, so that a count still at 1 means
        // something.
        m_server.waitForQuietLog();
        view.refresh(true);
        m_server.waitForQuietLog();
        QCOMPARE(ViewTestSupport::objectLookups(m_server, entry.objId()), 1);
        // Emitting the list's signal brings the page back without a new pick, so the second lookup
        // comes from the page showing again and not from a newly set sensor.
        emit logsList(&view)->detailHasChanged(true);
        QCOMPARE(pane->currentWidget(), page);
        QTRY_COMPARE(ViewTestSupport::objectLookups(m_server, entry.objId()), 2);
    }

    void splitterKeepsItsState()
    {
        QByteArray saved;
        {
            LogsView first(account(), EventBus::instance(), nullptr);
            auto *splitter = first.findChild<QSplitter *>(QStringLiteral("splitter"));
            first.resize(1000, 600);
            first.show();
            splitter->setSizes({ 700, 300 });
            // Taken after setSizes(), because the splitter fits the asked 700 and 300 to its real
            // width, handle included; the state is compared, not those numbers.
            saved = splitter->saveState();
            first.saveSettings();
        }
        // Neither resized nor shown: the saved state has to be back once the constructor is done.
        LogsView second(account(), EventBus::instance(), nullptr);
        QCOMPARE(second.findChild<QSplitter *>(QStringLiteral("splitter"))->saveState(), saved);
    }

private:
    static Account *account() { return CentralInformationManager::instance()->account(accountId); }

    // A member, so it outlives the views, which are locals of the tests.
    SimulatedServer m_server;
};

VRAX_TEST_MAIN(tst_LogsView)
#include "tst_logsview.moc"
