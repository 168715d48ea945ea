/*
 * Runs the toplist window and the toplist thumbnails against one simulated server that lives for
 * the whole run. Most tests open a window with open(), wait until page() reports the content or
 * the error page, then check what the widgets show and which requests reached the server. Request
 * counts are exact, so the log is emptied before each test and again wherever only later requests
 * matter. Two accounts on the same server keep the version changes of the tree tests away from the
 * calendar tests. Windows and faults that a test leaves behind are removed in cleanup().
 */
#include "desktop/charts/ChordDiagramWidget.h"
#include "desktop/core/CentralInformationManager.h"
#include "desktop/dialogs/ToplistCalendarTimeRangePicker.h"
#include "desktop/dialogs/ToplistDialog.h"
#include "desktop/dialogs/ToplistListView.h"
#include "desktop/dialogs/ToplistListWidget.h"
#include "desktop/dialogs/ToplistTreeView.h"
#include "desktop/dialogs/ToplistsSensorWidget.h"
#include "desktop/storage/Account.h"
#include "desktop/widgets/controls/CalendarPickerWidget.h"
#include "shared/AppSettings.h"
#include "support/RequestFixture.h"
#include "support/SimulatedServer.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QLabel>
#include <QListView>
#include <QStackedWidget>
#include <QTabBar>
#include <QTableView>
#include <QTreeView>
#include <QtTest>

namespace {

// Only treeAccountId has its version changed by tests, so the calendar tests can rely on the
// version its registration gave it, whatever ran before.
constexpr int calendarAccountId = 81;
constexpr int treeAccountId = 82;

// Searches the whole widget tree below the window, and T may be a base class, as with
// QAbstractButton for the Refresh button. A wrong name or type gives null, which the callers here
// dereference at once, so names must match the object names in the window.
template<typename T> T *child(QWidget *window, const char *name)
{
    return window->findChild<T *>(QLatin1String(name));
}

int page(ToplistDialog *window)
{
    return child<QStackedWidget>(window, "stackedWidget_2")->currentIndex();
}

// The list is a snapshot, so cleanup() can delete its windows while going through it. Qt promises
// no order for top-level widgets, so a test may use first() only when every open window would pass
// its check.
QList<ToplistDialog *> toplistWindows()
{
    QList<ToplistDialog *> windows;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<ToplistDialog *>(widget))
            windows.append(window);
    }
    return windows;
}

} // namespace

class tst_ToplistWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A failure here makes Qt Test skip all the tests, none of which could run without the
        // server.
        QVERIFY(m_server.start());
        RequestFixture::registeredAccount(m_server, calendarAccountId);
        RequestFixture::registeredAccount(m_server, treeAccountId);
        // The status poll gives an account its server's zone, in which the stored periods are dated.
        account(calendarAccountId)->setTimeZone(QStringLiteral("UTC"));
        // The simulated server's first toplist is copied out while its state is held. Its id and
        // sensor id go into every window opened here, and the expected period numbers are computed
        // from the id.
        m_toplist = m_server.simulation().withState(
            [](VraxSim::DataSet &data, auto &, auto &) { return data.toplists().first(); });
    }

    // Runs before each data row too, so every row counts its requests from zero.
    void init() { m_server.clearRequests(); }

    // Runs after a failed test as well. A window left open could otherwise send requests into the
    // next test's log, and a fault left in place would spoil the next test's replies.
    void cleanup()
    {
        m_server.clearFaults();
        qDeleteAll(toplistWindows());
    }

    void selectorFollowsTheServerVersion_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("calendar");
        QTest::newRow("first version with dates") << "18.1.38.11933" << true;
        QTest::newRow("current server") << "26.3.128.1300" << true;
        // Every part of a version counts, the second as well.
        QTest::newRow("later minor version") << "18.9.30.1" << true;
        QTest::newRow("one build older") << "18.1.38.11932" << false;
        QTest::newRow("older") << "18.1.37.9" << false;
        QTest::newRow("much older") << "17.4.40.1" << false;
        QTest::newRow("unknown") << "" << false;
    }

    void selectorFollowsTheServerVersion()
    {
        QFETCH(QString, version);
        QFETCH(bool, calendar);
        // The version must be set before the window opens, since the window picks its selector
        // while it loads.
        account(treeAccountId)->setVersion(version);
        auto *window = open(treeAccountId);
        QTRY_COMPARE_WITH_TIMEOUT(page(window), int(ToplistDialog::ContentPage), TestWaits::bound);
        // Both selectors are checked, so that a window with neither or with both fails as well.
        QCOMPARE(window->findChild<ToplistCalendarTimeRangePicker *>() != nullptr, calendar);
        QCOMPARE(window->findChild<ToplistTreeView *>() != nullptr, !calendar);

        // The window's index query, then the selector's own, then the live period.
        const QList<VraxSim::HttpRequest> indexes = m_server.requests(QStringLiteral("/api/table.json"));
        QCOMPARE(indexes.size(), 2);
        for (const VraxSim::HttpRequest &index : indexes) {
            RequestFixture::compareItems(index,
                { { "content", "topidx" }, { "id", QString::number(m_toplist.sensorId) },
                    { "subid", QString::number(m_toplist.id) }, { "sortby", "-datetime" }, { "count", "*" } });
        }
        const QList<VraxSim::HttpRequest> toplists = m_server.requests(QStringLiteral("/api/toplist.json"));
        // A single toplist request shows that building the selector does not load the live period
        // a second time.
        QCOMPARE(toplists.size(), 1);
        RequestFixture::compareItems(toplists.first(),
            { { "id", QString::number(m_toplist.sensorId) }, { "subId", QString::number(m_toplist.id) },
                { "topnumber", "live" }, { "count", "*" } });
        QVERIFY(window->findChild<ChordDiagramWidget *>());
        QVERIFY(!child<QLabel>(window, "periodLabel")->text().isEmpty());
        QVERIFY(child<QTableView>(window, "toplistList")->model()->rowCount() > 0);
    }

    // Starts with a version from before the calendar, then follows one slot from the click to the
    // request. The top level of the model holds dates and their children are the slots.
    void treeLoadsTheClickedSlot()
    {
        account(treeAccountId)->setVersion(QStringLiteral("17.4.40.1"));
        auto *window = open(treeAccountId);
        QTRY_COMPARE_WITH_TIMEOUT(page(window), int(ToplistDialog::ContentPage), TestWaits::bound);
        auto *tree = window->findChild<ToplistTreeView *>();
        QAbstractItemModel *model = tree->treeView()->model();
        QVERIFY(model->rowCount() >= 2);
        // On opening, only the newest date is expanded and its first slot is current. That slot is
        // merely marked, because the period being shown is still the live one and topnumber()
        // stays empty until a slot is clicked.
        QVERIFY(tree->treeView()->isExpanded(model->index(0, 0)));
        QVERIFY(!tree->treeView()->isExpanded(model->index(1, 0)));
        QCOMPARE(tree->treeView()->currentIndex(), model->index(0, 0, model->index(0, 0)));
        QVERIFY(tree->topnumber().isEmpty());

        m_server.clearRequests();
        tree->treeViewItemClicked(model->index(1, 0)); // a date only opens
        QVERIFY(tree->treeView()->isExpanded(model->index(1, 0)));
        // A request that must not come cannot be waited for, so the test gives a wrong one 100 ms
        // to show up before it checks the log.
        QTest::qWait(100);
        QVERIFY(m_server.requests(QStringLiteral("/api/toplist.json")).isEmpty());
        // The newest slot of the index is the first one.
        tree->treeViewItemClicked(model->index(0, 0, model->index(0, 0)));
        // The simulated server numbers its stored periods from 1000 + id * 100, newest first. For
        // a toplist with id 2 the newest period is 1200.
        QCOMPARE(tree->topnumber(), QString::number(1000 + m_toplist.id * 100));
        QTRY_COMPARE(m_server.requests(QStringLiteral("/api/toplist.json")).size(), 1);
        QCOMPARE(m_server.requests(QStringLiteral("/api/toplist.json")).first().item("topnumber"), tree->topnumber());
        // Refresh reloads the slot last clicked.
        child<QAbstractButton>(window, "refreshButton")->click();
        // The log was not cleared since the click, so the reload is the second request, and last()
        // picks it out.
        QTRY_COMPARE(m_server.requests(QStringLiteral("/api/toplist.json")).size(), 2);
        QCOMPARE(m_server.requests(QStringLiteral("/api/toplist.json")).last().item("topnumber"), tree->topnumber());
    }

    // Choosing a day loads a period by itself, and choosing a slot then loads that one. The first
    // request is therefore expected before any slot is clicked.
    void calendarLoadsTheChosenDayAndSlot()
    {
        auto *window = open(calendarAccountId);
        QTRY_COMPARE_WITH_TIMEOUT(page(window), int(ToplistDialog::ContentPage), TestWaits::bound);
        auto *picker = window->findChild<ToplistCalendarTimeRangePicker *>();
        auto *calendar = picker->findChild<CalendarPickerWidget *>();
        auto *list = picker->findChild<ToplistListView *>();
        QVERIFY(calendar->minimumDate() <= calendar->maximumDate());
        // Eight periods of six hours cover 48 hours, so they touch at least two dates. Without two
        // different dates, choosing the oldest day might change nothing and send no request.
        QVERIFY(calendar->minimumDate() < calendar->maximumDate()); // two days of six-hour periods
        m_server.clearRequests();
        // The oldest day: its newest period is named, and a click on one of its slots names that slot.
        calendar->setSelectedDate(calendar->minimumDate());
        QTRY_COMPARE(m_server.requests(QStringLiteral("/api/toplist.json")).size(), 1);
        QVERIFY(!list->times().isEmpty());
        const QString dayTopnumber = picker->topnumber();
        QVERIFY(!dayTopnumber.isEmpty());
        QCOMPARE(m_server.requests(QStringLiteral("/api/toplist.json")).first().item("topnumber"), dayTopnumber);
        // The signal is emitted directly in place of a mouse click. The times are listed newest
        // first, so the last one is the oldest period of the oldest day.
        emit list->timeClicked(list->times().last());
        QTRY_COMPARE(m_server.requests(QStringLiteral("/api/toplist.json")).size(), 2);
        // The eight periods have offsets 0 to 7 from the newest, so for a toplist with id 2 the
        // oldest is 1207.
        QCOMPARE(picker->topnumber(), QString::number(1000 + m_toplist.id * 100 + 7)); // the oldest stored period
        // A time that is not in the list must be ignored: the count stays at 2 after the wait.
        emit list->timeClicked(QStringLiteral("no such slot"));
        QTest::qWait(100);
        QCOMPARE(m_server.requests(QStringLiteral("/api/toplist.json")).size(), 2);
    }

    // The index reply is well formed but has no entries. The window must then show its message
    // without building a selector or asking for a toplist, and a later Refresh must still be able
    // to do both.
    void emptyIndexShowsNoDataUntilRefresh()
    {
        m_server.setFault(QStringLiteral("/api/table.json"), VraxSim::Fault::replacedBody(R"({"topidx":[]})"));
        auto *window = open(calendarAccountId);
        QTRY_COMPARE(page(window), int(ToplistDialog::ErrorPage));
        QCOMPARE(child<QLabel>(window, "errorLabel")->text(),
            QStringLiteral("There is no data available yet. Please wait for a short time, then refresh."));
        QVERIFY(m_server.requests(QStringLiteral("/api/toplist.json")).isEmpty());
        QVERIFY(!window->findChild<ToplistCalendarTimeRangePicker *>());
        m_server.clearFaults();
        child<QAbstractButton>(window, "refreshButton")->click();
        QTRY_COMPARE_WITH_TIMEOUT(page(window), int(ToplistDialog::ContentPage), TestWaits::bound);
        // Exactly one picker shows that the empty first attempt left none behind.
        QCOMPARE(window->findChildren<ToplistCalendarTimeRangePicker *>().size(), 1);
    }

    void failedIndexShowsTheErrorAndRefreshAsksOnce()
    {
        m_server.setFault(QStringLiteral("/api/table.json"), VraxSim::Fault::httpStatus(500));
        auto *window = open(calendarAccountId);
        QTRY_COMPARE(page(window), int(ToplistDialog::ErrorPage));
        // Only the presence of a text is checked here, because its wording is not part of what
        // this test fixes.
        QVERIFY(!child<QLabel>(window, "errorLabel")->text().isEmpty());
        QVERIFY(m_server.requests(QStringLiteral("/api/toplist.json")).isEmpty());

        // A slow index: a second Refresh while it runs sends nothing and adds no second selector.
        VraxSim::Fault slow = VraxSim::Fault::delay(800);
        // The delay applies once, to the window's own index query. The picker's query that follows
        // it is answered at normal speed.
        slow.times = 1;
        m_server.setFault(QStringLiteral("/api/table.json"), slow);
        m_server.clearRequests();
        QTest::qWait(50); // the failed request is gone
        child<QAbstractButton>(window, "refreshButton")->click();
        // This click comes while the first query is held back for 800 ms. If it were not ignored,
        // the log would hold more than two index requests at the end.
        child<QAbstractButton>(window, "refreshButton")->click();
        QTRY_COMPARE_WITH_TIMEOUT(page(window), int(ToplistDialog::ContentPage), TestWaits::bound);
        QCOMPARE(window->findChildren<ToplistCalendarTimeRangePicker *>().size(), 1);
        QCOMPARE(m_server.requests(QStringLiteral("/api/table.json")).size(), 2); // the window's and the picker's
    }

    // Two choices are made in quick succession and their answers arrive in reverse order. The
    // later choice must win, however late the answer to the earlier one comes.
    void onlyTheNewestPeriodIsShown()
    {
        auto *window = open(calendarAccountId);
        QTRY_COMPARE_WITH_TIMEOUT(page(window), int(ToplistDialog::ContentPage), TestWaits::bound);
        VraxSim::Fault slow = VraxSim::Fault::delay(1200);
        // Only the next toplist request is slow. The 100 ms pause further down lets the request
        // for period 1 leave first and take the delay, so that the second one is answered at once.
        slow.times = 1;
        m_server.setFault(QStringLiteral("/api/toplist.json"), slow);
        const int before = m_server.requests(QStringLiteral("/api/toplist.json")).size();
        window->loadSpecificToplist(QStringLiteral("1"));
        QTest::qWait(100);
        // An empty number asks for the current period, which carries its own label.
        window->loadSpecificToplist(QString());
        QTRY_COMPARE(child<QLabel>(window, "periodLabel")->text(), QStringLiteral("Current period"));
        // 1500 ms is longer than the 1200 ms delay, so the late answer has had time to arrive when
        // the label is checked again.
        QTest::qWait(1500); // the slow answer for the earlier choice arrives and is dropped
        QCOMPARE(m_server.requests(QStringLiteral("/api/toplist.json")).size(), before + 2);
        QCOMPARE(child<QLabel>(window, "periodLabel")->text(), QStringLiteral("Current period"));
    }

    void escapeClosesAndFreesTheWindow()
    {
        // Removing the stored header first means that finding it at the end proves this closing
        // wrote it, not an earlier test.
        AppSettings().remove(QStringLiteral("toplistWidget"));
        // The QPointer turns null once the dialog is destroyed, so the test can wait for the
        // deletion without touching a dead object.
        QPointer<ToplistDialog> window = open(calendarAccountId);
        QTRY_COMPARE_WITH_TIMEOUT(page(window), int(ToplistDialog::ContentPage), TestWaits::bound);
        QTest::keyClick(window.data(), Qt::Key_Escape);
        QTRY_VERIFY(!window);
        QVERIFY(AppSettings().contains(QStringLiteral("toplistWidget/toplistWidgetHeader")));
    }

    // A click on a chord names its two ends. The window must switch to the table and select the
    // row with that source and destination, here the first row, whose columns 1 and 3 supply the
    // two names.
    void chordClickShowsTheFlowRow()
    {
        auto *window = open(calendarAccountId);
        QTRY_COMPARE_WITH_TIMEOUT(page(window), int(ToplistDialog::ContentPage), TestWaits::bound);
        auto *table = child<QTableView>(window, "toplistList");
        const QString source = table->model()->index(0, 1).data().toString();
        const QString destination = table->model()->index(0, 3).data().toString();
        // A chord whose ends share no row still shows the table, and selects nothing.
        window->handleCubicItemClicked(QStringLiteral("nowhere"), QStringLiteral("nobody"));
        QCOMPARE(child<QStackedWidget>(window, "stackedWidget")->currentIndex(), 1);
        QVERIFY(table->selectionModel()->selectedRows().isEmpty());
        // Goes back to the first view, so that the next click has to do the switch to the table
        // itself.
        window->switchView(0);
        QCOMPARE(child<QTabBar>(window, "tabBar")->currentIndex(), 0);
        window->handleCubicItemClicked(source, destination);
        QCOMPARE(child<QStackedWidget>(window, "stackedWidget")->currentIndex(), 1);
        QCOMPARE(child<QTabBar>(window, "tabBar")->currentIndex(), 1);
        // value(0) gives an invalid index with row -1 when nothing is selected, so the comparison
        // fails instead of reading past the list.
        QCOMPARE(table->selectionModel()->selectedRows().value(0).row(), 0);
    }

    void thumbnailsFollowTheToplistsAndOpenWindows()
    {
        ToplistsSensorWidget thumbnails;
        thumbnails.resize(600, 200);
        thumbnails.show();
        QVariantList params;
        for (int i = 0; i < 3; ++i) {
            ChordDiagramWidgetParams toplist;
            toplist.name = QStringLiteral("Toplist %1").arg(i);
            toplist.toplistId = m_toplist.id;
            toplist.sensorId = m_toplist.sensorId;
            params.append(QVariant::fromValue(toplist));
        }
        thumbnails.setToplists(calendarAccountId, 3, params);
        QCOMPARE(thumbnails.diagrams().size(), 3);
        const QList<ChordDiagramWidget *> first = thumbnails.diagrams();
        // Tracks the third diagram, so the test can tell that it was really deleted and not merely
        // dropped from the list.
        QPointer<ChordDiagramWidget> third = first.at(2);
        params.removeLast();
        // value() returns a copy, so the changed name only counts once it is put back into the
        // list below.
        ChordDiagramWidgetParams renamed = params.at(1).value<ChordDiagramWidgetParams>();
        renamed.name = QStringLiteral("Renamed");
        params[1] = QVariant::fromValue(renamed);
        thumbnails.setToplists(calendarAccountId, 3, params);
        // Compares pointers: the two remaining entries keep their widgets, and the second one only
        // takes its new name.
        QCOMPARE(thumbnails.diagrams(), first.mid(0, 2)); // reused in place
        QCOMPARE(thumbnails.diagrams().at(1)->name(), QStringLiteral("Renamed"));
        // No event loop has run since setToplists(), so the surplus diagram was deleted during
        // that call.
        QVERIFY(!third);

        // Releasing the button is enough to open a window, and each release opens another one,
        // even for the same toplist. Both windows come from the first diagram, so either of them
        // may be first() below.
        QTest::mouseRelease(thumbnails.diagrams().at(0), Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseRelease(thumbnails.diagrams().at(0), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(toplistWindows().size(), 2);
        QCOMPARE(toplistWindows().first()->findChild<QLabel *>(QStringLiteral("nameSensor"))->text(),
            QStringLiteral("Toplist 0"));

        // An entry that carries an error still gets a diagram, but clicking it opens nothing: the
        // count stays at the two windows from before.
        ChordDiagramWidgetParams failed;
        failed.error = true;
        failed.errorMessage = QStringLiteral("no data");
        thumbnails.setToplists(calendarAccountId, 3, { QVariant::fromValue(failed) });
        QTest::mouseRelease(thumbnails.diagrams().at(0), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(toplistWindows().size(), 2);
        thumbnails.clear();
        QVERIFY(thumbnails.diagrams().isEmpty());
        // Looks at the children as well as the list, since a diagram could leave the list and
        // still exist.
        QVERIFY(thumbnails.findChildren<ChordDiagramWidget *>().isEmpty());
    }

private:
    static Account *account(int sqlId) { return CentralInformationManager::instance()->account(sqlId); }

    // Returns while the window is still loading, so callers must wait for the page they expect.
    // The window has no parent: it is freed by closing, as in the Escape test, or by cleanup().
    ToplistDialog *open(int accountId)
    {
        auto *window = new ToplistDialog;
        window->show();
        window->setToplist(QStringLiteral("Top Talkers"), 3, accountId, m_toplist.sensorId, m_toplist.id);
        return window;
    }

    SimulatedServer m_server;
    VraxSim::Item m_toplist;
};

VRAX_TEST_MAIN(tst_ToplistWindow)
#include "tst_toplistwindow.moc"
