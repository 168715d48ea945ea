/*
 * Drives a ReportsView against a simulated server and checks both ends: what its widgets show and
 * which requests reach the server. Typically a test builds a view, waits until the list reply has
 * selected a report, then works the tabs, the menu or the stored table through child widgets found
 * by object name. The server, the accounts and the URL recorder are shared by the whole run.
 * Requests, recorded URLs and saved view settings are reset before a test and injected faults
 * after it, but the server's reports are not. Tests that clone or delete reports therefore stand
 * near the end, and what follows them cannot count on the initial three.
 */
#include "ViewTestSupport.h"
#include "desktop/api/BaseRequest.h"
#include "desktop/core/CentralInformationManager.h"
#include "desktop/core/EventBus.h"
#include "desktop/dialogs/RunReportWidget.h"
#include "desktop/pages/CommentsWidget.h"
#include "desktop/pages/SensorsTableWidget.h"
#include "desktop/storage/Account.h"
#include "desktop/viewkit/BaseNavigationParameters.h"
#include "desktop/viewkit/Navigator.h"
#include "desktop/viewkit/ReportsNavigationParameters.h"
#include "desktop/viewkit/VraxTableView.h"
#include "desktop/views/MainViews.h"
#include "desktop/views/ReportsView.h"
#include "desktop/web/WebModalDialog.h"
#include "shared/AppSettings.h"
#include "support/LoadedRows.h"
#include "support/MessageBoxAnswerer.h"
#include "support/RequestFixture.h"
#include "support/SimulatedServer.h"
#include "support/StatusRoundTrip.h"
#include "support/TestEnvironment.h"
#include "support/UrlRecorder.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

namespace {

// initTestCase() registers the accounts under these ids and account() looks them up by the same
// numbers, so the two must agree.
constexpr int adminAccountId = 51;
constexpr int readOnlyAccountId = 52;

// The simulated server's reports, in the order of its name-sorted reply.
constexpr int monthlyTraffic = 821;
constexpr int slowestPings = 822; // its stored files link away from the server
constexpr int weeklyAvailability = 820;

// The id helpers and rowOf() all read the report id through this role. It has to be the one the
// view's list model stores the id under; otherwise rowOf() finds no row and returns an invalid
// index.
constexpr int reportIdRole = Qt::UserRole + 3;

// These lookups go by object name. Renaming a widget in the view makes findChild() return null,
// and the test then crashes at the first dereference instead of failing with a message.
QListView *reportList(ReportsView &view)
{
    return view.findChild<QListView *>(QStringLiteral("reportListView"));
}

QTableView *storedTable(ReportsView &view)
{
    return view.findChild<QTableView *>(QStringLiteral("storedReportTableView"));
}

QTabBar *tabBar(ReportsView &view)
{
    return view.findChild<QTabBar *>(QStringLiteral("tabBar"));
}

QList<int> listedIds(ReportsView &view)
{
    return ViewTestSupport::listedIds(reportList(view), reportIdRole);
}

QList<int> selectedIds(ReportsView &view)
{
    return ViewTestSupport::selectedIds(reportList(view), reportIdRole);
}

// Compares pages by object name rather than index, so reordering the pages of the stack does not
// disturb the tests.
QString shownPage(ReportsView &view)
{
    return view.findChild<QStackedWidget *>(QStringLiteral("mainContainer"))->currentWidget()->objectName();
}

// Searches from the first row for one exact hit; value(0) turns an empty result into an invalid
// index. In the initial name-sorted list 820 gives row 2, while 999 gives the invalid index.
QModelIndex rowOf(ReportsView &view, int reportId)
{
    QAbstractItemModel *model = reportList(view)->model();
    return model->match(model->index(0, 0), reportIdRole, reportId, 1, Qt::MatchExactly).value(0);
}

// Emits the signal a right-click would cause, at the centre of the report's row, and expects the
// view to create the menu before the emit returns. Children are kept in order of creation, so the
// last direct child menu is the newest. An older menu that is still alive would be returned too,
// so a check for null needs a view that has not shown one yet.
QMenu *contextMenuOn(ReportsView &view, int reportId)
{
    QListView *list = reportList(view);
    emit list->customContextMenuRequested(list->visualRect(rowOf(view, reportId)).center());
    const QList<QMenu *> menus = view.findChildren<QMenu *>(QString(), Qt::FindDirectChildrenOnly);
    return menus.isEmpty() ? nullptr : menus.last();
}

// Reads the display text from the model, not from painted cells. Info rows such as "No stored
// reports." or the generation notice are included, so the number of texts is not always the number
// of files.
QStringList storedColumn(ReportsView &view, int column)
{
    QStringList texts;
    QAbstractItemModel *model = storedTable(view)->model();
    for (int row = 0; row < model->rowCount(); ++row)
        texts.append(model->index(row, column).data().toString());
    return texts;
}

// Counts the request objects anywhere below the view, finished or not. Zero therefore means both
// that nothing is pending and that every answered request was freed.
int openRequests(ReportsView &view)
{
    return int(view.findChildren<BaseRequest *>().size());
}

} // namespace

// Qt Test runs the private slots in the order of their declaration, and the tests that change the
// server's reports rely on that. A new test that needs the initial reports belongs above them.
class tst_ReportsView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.start());
        RequestFixture::registeredAccount(m_server, adminAccountId);
        // This account differs from the other in the flag set here, which lets
        // readOnlyAccountOnlyReadsReports() trace every disabled control back to it.
        RequestFixture::registeredAccount(m_server, readOnlyAccountId, QStringLiteral("readonly"))->setReadOnly(true);
        // Both schemes are registered so that an address the view opens ends up in m_urls.urls,
        // where the tests count and inspect it. The simulated server's own links need http,
        // foreign ones may use https.
        m_urls.handle(QStringLiteral("http"));
        m_urls.handle(QStringLiteral("https"));
    }

    // Runs before each data row as well, not just once per test function. Several tests compare
    // absolute numbers of requests or opened URLs, which would be off if those of an earlier row
    // were still there.
    void init()
    {
        // Removes what is stored under this key, so that no setting kept there carries over from
        // one view to the next.
        AppSettings().remove(QStringLiteral("reportsview"));
        m_server.clearRequests();
        m_urls.urls.clear();
    }

    // Runs after a failed test too. A fault cleared at the end of the test body instead would
    // survive a failing QCOMPARE, which returns early, and would break the tests that follow.
    void cleanup() { m_server.clearFaults(); }

    void isTheViewOfTheReportsDestination()
    {
        registerMainViews();
        QVERIFY(Navigator::hasViewFactory(Navigator::Reports));
    }

    // The value -2 is this test's own marker for passing no parameters at all, while -1 and 999
    // really are handed over as report ids. The fallback is the first row by name, 821, and not
    // the lowest id, 820.
    void selectsTheRightReport_data()
    {
        QTest::addColumn<int>("requested");
        QTest::addColumn<int>("shown");
        QTest::newRow("no parameters: the first") << -2 << monthlyTraffic;
        QTest::newRow("no report named: the first") << -1 << monthlyTraffic;
        QTest::newRow("the named report") << weeklyAvailability << weeklyAvailability;
        QTest::newRow("a report that is gone: the first") << 999 << monthlyTraffic;
    }

    void selectsTheRightReport()
    {
        QFETCH(int, requested);
        QFETCH(int, shown);
        const NavigationParametersPointer parameters(ReportsNavigationParameters::create()->setReportId(requested));
        ReportsView view(account(adminAccountId), EventBus::instance(), requested == -2 ? nullptr : parameters.data());
        // Must stand before the first QTRY macro. No events have been processed since the
        // constructor, so the list reply cannot have arrived and the view still has to show its
        // empty page.
        QCOMPARE(shownPage(view), QStringLiteral("emptyPage"));
        QTRY_COMPARE(selectedIds(view), QList<int> { shown });
        QCOMPARE(listedIds(view), (QList<int> { monthlyTraffic, slowestPings, weeklyAvailability }));
        QCOMPARE(shownPage(view), QStringLiteral("mainContainerPage1"));
        auto *name = view.findChild<QLabel *>(QStringLiteral("labelReportname"));
        // The heading has to match the list row's text exactly. The plain text format keeps a
        // report name that contains markup from being rendered.
        QCOMPARE(name->text(), rowOf(view, shown).data().toString());
        QCOMPARE(name->textFormat(), Qt::PlainText);
        QCOMPARE(view.currentReportId(), shown);
        // The parameters must name the report that is shown, not the one asked for: for the row
        // with 999 they are compared with 821. Wrapping the returned object in the pointer type
        // makes the test its owner.
        const NavigationParametersPointer active(view.activeParameters());
        const NavigationParametersPointer expected(ReportsNavigationParameters::create()->setReportId(shown));
        QVERIFY(active->isEqual(expected.data()));
        QVERIFY(!active->isEqual(nullptr));
        QCOMPARE(view.title(false), QStringLiteral("Reports"));
        // The list is the sole table request up to here. Stored files and tagged sensors are
        // fetched when their tab is opened, not along with the list.
        RequestFixture::compareOnlyRequest(m_server, QStringLiteral("/api/table.json"), "GET",
            { { "content", "reports" }, { "columns", "objid,name,comments" } });
    }

    void navigateSelectsTheReport()
    {
        ReportsView view(account(adminAccountId), EventBus::instance(), nullptr);
        QTRY_COMPARE(selectedIds(view), QList<int> { monthlyTraffic });
        // A navigation without parameters must be accepted and must not get in the way of the one
        // that follows directly.
        view.navigate(nullptr);
        const NavigationParametersPointer parameters(ReportsNavigationParameters::create()->setReportId(slowestPings));
        view.navigate(parameters.data());
        // The selection is waited for because navigating asks the server for the list again and
        // the report is selected with its reply.
        QTRY_COMPARE(selectedIds(view), QList<int> { slowestPings });
        QCOMPARE(view.currentReportId(), slowestPings);
    }

    void readOnlyAccountOnlyReadsReports()
    {
        ReportsView view(account(readOnlyAccountId), EventBus::instance(), nullptr);
        view.show();
        QTRY_COMPARE(selectedIds(view), QList<int> { monthlyTraffic });
        // isHidden() tells whether the widget itself was hidden, whereas isVisible() would also be
        // false because of a hidden parent page. The check thus holds whichever page is in front.
        QVERIFY(view.findChild<QToolButton *>(QStringLiteral("newReportButton"))->isHidden());
        QVERIFY(tabBar(view)->isTabEnabled(ReportsView::RunNowTab));
        QVERIFY(tabBar(view)->isTabEnabled(ReportsView::StoredReportsTab));
        QVERIFY(tabBar(view)->isTabEnabled(ReportsView::SettingsTab));
        QVERIFY(!tabBar(view)->isTabEnabled(ReportsView::ManualSensorsTab));
        QVERIFY(!tabBar(view)->isTabEnabled(ReportsView::TagSensorsTab));
        QVERIFY(tabBar(view)->isTabEnabled(ReportsView::CommentsTab));
        // This is the first menu request on a new view, so null here means that none was created.
        QVERIFY(!contextMenuOn(view, monthlyTraffic));
        QVERIFY(view.findChild<QComboBox *>(QStringLiteral("cmbFileformat"))->isHidden());
    }

    void storedReportsListTheFiles()
    {
        const NavigationParametersPointer parameters(
            ReportsNavigationParameters::create()->setReportId(weeklyAvailability));
        ReportsView view(account(adminAccountId), EventBus::instance(), parameters.data());
        view.show();
        QTRY_COMPARE(selectedIds(view), QList<int> { weeklyAvailability });
        // Cleared once the selection is there, so the report list's own request is out of the way
        // and the comparison below sees just the one the tab sends.
        m_server.clearRequests();
        tabBar(view)->setCurrentIndex(ReportsView::StoredReportsTab);
        QTRY_COMPARE(storedTable(view)->model()->rowCount(), 3);
        // The first load asks for the newest files first; a leading minus stands for descending
        // order, as the rows of headerSortsOnTheServer_data() show.
        RequestFixture::compareOnlyRequest(m_server, QStringLiteral("/api/table.json"), "GET",
            { { "content", "storedreports" }, { "id", QString::number(weeklyAvailability) },
                { "sortby", "-datetime" } });
        QCOMPARE(storedColumn(view, 0).first(), QStringLiteral("Weekly Availability (week 1)"));
        QVERIFY(storedColumn(view, 2).first().endsWith(QLatin1String(" KB")));
        QCOMPARE(storedTable(view)->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Date Time"));
        // Checked without waiting: once the rows are in the model, the request that brought them
        // must already be freed.
        QCOMPARE(openRequests(view), 0);

        // The click goes to the date column while foreignStoredLinksAreNotOpened() clicks the
        // first one. The link belongs to the row, so either column has to open it.
        emit storedTable(view)->doubleClicked(storedTable(view)->model()->index(0, 1));
        QCOMPARE(m_urls.urls.size(), 1);
        QCOMPARE(m_urls.urls.first().host(), QStringLiteral("127.0.0.1"));
        // QCOMPARE needs both sides to be of one type and QUrl::port() returns an int, hence the
        // cast.
        QCOMPARE(m_urls.urls.first().port(), int(m_server.port()));
        QCOMPARE(m_urls.urls.first().path(), QStringLiteral("/downloadreport.htm"));
    }

    void storedLinksStayOnTheServer_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("opened");
        QTest::newRow("own file") << "/downloadreport.htm?id=7"
                                  << "https://vrax.example:8443/downloadreport.htm?id=7";
        QTest::newRow("no link: the server") << ""
                                             << "https://vrax.example:8443";
        QTest::newRow("user part naming another host") << "@other.example/r.pdf"
                                                       << "https://vrax.example:8443/@other.example/r.pdf";
        QTest::newRow("other host") << "//other.example/r.pdf"
                                    << "";
        QTest::newRow("absolute address elsewhere") << "https://other.example/r.pdf"
                                                    << "";
        // The host is right but 9443 is not 8443: scheme, host and port must all match, as the
        // next row shows for the scheme.
        QTest::newRow("other port") << "https://vrax.example:9443/r.pdf"
                                    << "";
        QTest::newRow("plain http") << "http://vrax.example:8443/r.pdf"
                                    << "";
        QTest::newRow("script") << "javascript:alert(1)"
                                << "";
        // Scheme, host and port all match here; the user part alone is enough for the link to be
        // refused.
        QTest::newRow("credentials in the address") << "https://user@vrax.example:8443/r.pdf"
                                                    << "";
    }

    // storedReportUrl() is static and takes the server's address as an argument, so the rule is
    // tested without a view, an account or a reply.
    void storedLinksStayOnTheServer()
    {
        QFETCH(QString, link);
        QFETCH(QString, opened);
        QCOMPARE(ReportsView::storedReportUrl(QStringLiteral("https://vrax.example:8443"), link).toString(), opened);
    }

    // Checks the rule of storedLinksStayOnTheServer() through the whole path, from the server's
    // reply over the table row to the double click.
    void foreignStoredLinksAreNotOpened()
    {
        const NavigationParametersPointer parameters(ReportsNavigationParameters::create()->setReportId(slowestPings));
        ReportsView view(account(adminAccountId), EventBus::instance(), parameters.data());
        view.show();
        QTRY_COMPARE(selectedIds(view), QList<int> { slowestPings });
        tabBar(view)->setCurrentIndex(ReportsView::StoredReportsTab);
        QTRY_COMPARE(storedTable(view)->model()->rowCount(), 3);
        // All rows are clicked before anything is counted, so the single recorded URL shows both
        // that one link was opened and that two were not.
        for (int row = 0; row < 3; ++row)
            emit storedTable(view)->doubleClicked(storedTable(view)->model()->index(row, 0));
        // "@other.example/…" stays a path on the server; "//other…" and "javascript:" leave it and are refused.
        QCOMPARE(m_urls.urls.size(), 1);
        QCOMPARE(m_urls.urls.first().host(), QStringLiteral("127.0.0.1"));
    }

    void storedNameIsShownAsText()
    {
        // The reply carries the name twice, as "x" and as this markup under "name_raw". Finding
        // the markup in the cell shows that the raw field is the one displayed.
        const QString hostile = QStringLiteral("<b>bold</b> & <img src=x>");
        // The fault covers the address, not one kind of query, so the report list gets this body
        // as well as the stored list.
        m_server.setFault(QStringLiteral("/api/table.json"),
            VraxSim::Fault::replacedBody(QJsonDocument(
                QJsonObject { { "storedreports",
                    QJsonArray { QJsonObject { { "name", "x" }, { "name_raw", hostile }, { "datetime", "d" },
                        { "size",
                            "1 KB" } } } } }).toJson()));
        ReportsView view(account(adminAccountId), EventBus::instance(), nullptr);
        // The list reply fails on the replaced body; the stored list is asked directly.
        tabBar(view)->setCurrentIndex(ReportsView::StoredReportsTab);
        QTRY_COMPARE(storedColumn(view, 0), QStringList { hostile });
        // The cell keeps the raw text, but a Qt tool tip renders text that looks like HTML. It
        // must therefore hold the escaped form, with &lt;b&gt;bold&lt;/b&gt; &amp; in place of the
        // tags and the ampersand.
        const QString toolTip = storedTable(view)->model()->index(0, 0).data(Qt::ToolTipRole).toString();
        QVERIFY(!toolTip.contains(QLatin1String("<b>")));
        QVERIFY(toolTip.contains(hostile.toHtmlEscaped()));
        QTRY_COMPARE(openRequests(view), 0); // the failed list request was freed
    }

    void emptyStoredListShowsTheInfoRow()
    {
        m_server.setFault(QStringLiteral("/api/table.json"), VraxSim::Fault::replacedBody(R"({"storedreports":[]})"));
        ReportsView view(account(adminAccountId), EventBus::instance(), nullptr);
        tabBar(view)->setCurrentIndex(ReportsView::StoredReportsTab);
        QTRY_COMPARE(storedColumn(view, 0), QStringList { QStringLiteral("No stored reports.") });
        const QModelIndex info = storedTable(view)->model()->index(0, 0);
        QVERIFY(!(info.flags() & Qt::ItemIsEnabled));
        // A disabled row would not be clickable by mouse. Emitting the signal by hand passes by
        // that flag, so the view's handler must itself cope with a row that has no file behind it.
        emit storedTable(view)->doubleClicked(info);
        QVERIFY(m_urls.urls.isEmpty());
    }

    // The sort key is the column's field name, with a minus in front for descending order. The
    // date row asks for ascending because "-datetime" is what the first load already uses.
    void headerSortsOnTheServer_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<Qt::SortOrder>("order");
        QTest::addColumn<QString>("sortBy");
        QTest::newRow("object") << 0 << Qt::AscendingOrder << "name";
        QTest::newRow("date time ascending") << 1 << Qt::AscendingOrder << "datetime";
        QTest::newRow("size descending") << 2 << Qt::DescendingOrder << "-size";
        QTest::newRow("object descending") << 0 << Qt::DescendingOrder << "-name";
    }

    void headerSortsOnTheServer()
    {
        QFETCH(int, column);
        QFETCH(Qt::SortOrder, order);
        QFETCH(QString, sortBy);
        ReportsView view(account(adminAccountId), EventBus::instance(), nullptr);
        QTRY_COMPARE(selectedIds(view), QList<int> { monthlyTraffic });
        tabBar(view)->setCurrentIndex(ReportsView::StoredReportsTab);
        QTRY_COMPARE(storedTable(view)->model()->rowCount(), 3);
        // Clearing only after the rows have arrived leaves the request caused by the header as the
        // one counted below.
        m_server.clearRequests();
        // Changing the indicator emits the header's signal just as a click on a section does, but
        // lets the test pick column and order directly.
        storedTable(view)->horizontalHeader()->setSortIndicator(column, order);
        QTRY_COMPARE(m_server.requests(QStringLiteral("/api/table.json")).size(), 1);
        QCOMPARE(m_server.requests(QStringLiteral("/api/table.json")).first().item("sortby"), sortBy);
    }

    void storedRunShowsTheGenerationNoticeOnce()
    {
        const NavigationParametersPointer parameters(
            ReportsNavigationParameters::create()->setReportId(weeklyAvailability));
        ReportsView view(account(adminAccountId), EventBus::instance(), parameters.data());
        view.show();
        QTRY_COMPARE(selectedIds(view), QList<int> { weeklyAvailability });
        // The spy has to exist before the button is clicked, as it records nothing that was
        // emitted earlier.
        QSignalSpy toasts(EventBus::instance(), &EventBus::showToast);
        // This format both stores a file and sends mail, so one run covers the stored list as well
        // as the address in the toast.
        view.findChild<QComboBox *>(QStringLiteral("cmbFileformat"))->setCurrentIndex(RunReportWidget::StoreAndMailPdf);
        view.findChild<QLineEdit *>(QStringLiteral("edtEmail"))->setText(QStringLiteral("ops@example.com"));
        view.findChild<QPushButton *>(QStringLiteral("btnRunReport"))->click();
        // Starting the run makes the view switch to the stored reports by itself; the test does
        // not touch the tab bar until the notice has been checked.
        QTRY_COMPARE(tabBar(view)->currentIndex(), int(ReportsView::StoredReportsTab));
        const QString notice = QStringLiteral("Vrax is now generating your report...");
        QTRY_VERIFY(storedColumn(view, 0).contains(notice));
        // The notice comes after the files although the list is sorted newest first, so it is not
        // a row of the server's reply that takes part in the sorting.
        QCOMPARE(storedColumn(view, 0).last(), notice);
        QVERIFY(storedColumn(view, 0).contains(QStringLiteral("Weekly Availability (manual run)")));
        QCOMPARE(toasts.size(), 1);
        QCOMPARE(toasts.first().at(0).toString(), QStringLiteral("Vrax is generating your report"));
        QVERIFY(toasts.first().at(1).toString().contains(QLatin1String("sent to ops@example.com.")));

        // Leaving the tab and coming back loads the list anew, and this time the notice must be
        // missing: it belongs to the run just started, not to the report.
        tabBar(view)->setCurrentIndex(ReportsView::RunNowTab);
        tabBar(view)->setCurrentIndex(ReportsView::StoredReportsTab);
        QTRY_VERIFY(!storedColumn(view, 0).contains(notice));
    }

    void onlyTheNewestListIsShown()
    {
        // The first list is slow: the selection asked for after it must not be undone when it arrives late.
        VraxSim::Fault slow = VraxSim::Fault::delay(1500);
        // Only the first request is held back for 1500 ms. With more repetitions the later lists
        // would be slow too and the replies would no longer overtake each other.
        slow.times = 1;
        m_server.setFault(QStringLiteral("/api/table.json"), slow);
        ReportsView view(account(adminAccountId), EventBus::instance(), nullptr);
        // Gives the first list request time to reach the server and use up the single delay before
        // navigate() sends the next one.
        QTest::qWait(100);
        const NavigationParametersPointer parameters(ReportsNavigationParameters::create()->setReportId(slowestPings));
        view.navigate(parameters.data()); // the list is still empty: the first row
        QTRY_COMPARE(selectedIds(view), QList<int> { monthlyTraffic });
        // The same call now finds a filled list and can select the report by its id, which the
        // call before could not.
        view.navigate(parameters.data());
        QTRY_COMPARE(selectedIds(view), QList<int> { slowestPings });
        // One list comes from the constructor and one from each navigate() call. The delayed one
        // is counted too, as it has reached the server although its reply is still held back.
        QTRY_COMPARE(m_server.requests(QStringLiteral("/api/table.json")).size(), 3);
        // Outlasts the 1500 ms delay, so the late first reply has arrived by now. Without this
        // wait the checks below would pass before the interesting moment.
        QTest::qWait(1800);
        QCOMPARE(selectedIds(view), QList<int> { slowestPings });
        // The overtaken request must be freed as well, not just ignored.
        QCOMPARE(openRequests(view), 0);
    }

    void failedListKeepsTheViewAndFreesTheRequest()
    {
        ReportsView view(account(adminAccountId), EventBus::instance(), nullptr);
        QTRY_COMPARE(selectedIds(view), QList<int> { monthlyTraffic });
        // Set after the first list has loaded, so the view has rows that the failing refresh could
        // lose.
        m_server.setFault(QStringLiteral("/api/table.json"), VraxSim::Fault::httpStatus(500));
        view.refresh(false);
        QTRY_COMPARE(m_server.requests(QStringLiteral("/api/table.json")).size(), 2);
        // Waiting until the request is gone makes sure the failure has been handled; checked
        // earlier, the three rows would prove nothing.
        QTRY_COMPARE(openRequests(view), 0);
        QCOMPARE(listedIds(view).size(), 3);
        QCOMPARE(shownPage(view), QStringLiteral("mainContainerPage1"));
    }

    void commentsTabSavesTheComment()
    {
        ReportsView view(account(adminAccountId), EventBus::instance(), nullptr);
        view.resize(1200, 900);
        view.show();
        QTRY_COMPARE(selectedIds(view), QList<int> { monthlyTraffic });
        // The tab's icon tells whether the report has a comment, so this report has to start
        // without one for the check after saving to mean anything.
        QVERIFY(tabBar(view)->tabIcon(ReportsView::CommentsTab).isNull());
        tabBar(view)->setCurrentIndex(ReportsView::CommentsTab);
        // The comments widget takes the place of the stacked pages, which must be hidden while it
        // is shown.
        QVERIFY(view.findChild<QStackedWidget *>(QStringLiteral("stackedWidget"))->isHidden());
        auto *comments = view.findChild<CommentsWidget *>();
        QVERIFY(comments);
        m_server.clearRequests();
        comments->editor()->setPlainText(QStringLiteral("Sent on the 1st"));
        comments->buttonBox()->button(QDialogButtonBox::Save)->click();
        // The view leaves the tab on its own after saving; waiting for that also ensures the
        // request below has been sent.
        QTRY_COMPARE(tabBar(view)->currentIndex(), int(ReportsView::RunNowTab));
        RequestFixture::compareOnlyRequest(m_server, QStringLiteral("/editsettings"), "POST",
            { { QStringLiteral("id"), QString::number(monthlyTraffic) },
                { QStringLiteral("comments_"), QStringLiteral("Sent on the 1st") } });
        QVERIFY(!tabBar(view)->tabIcon(ReportsView::CommentsTab).isNull());
        // The editor exists just as long as its tab is open. Its removal may need another turn of
        // the event loop, hence the wait.
        QTRY_VERIFY(!view.findChild<CommentsWidget *>());
    }

    // The tag tab lists the selected report's tagged sensors and hands a double click to the view's navigation;
    // an automatic refresh reloads it in place, another tab or report removes it.
    void tagSensorsTabListsTheTaggedSensors()
    {
        const NavigationParametersPointer parameters(ReportsNavigationParameters::create()->setReportId(slowestPings));
        ReportsView view(account(adminAccountId), EventBus::instance(), parameters.data());
        view.resize(1200, 900);
        view.show();
        QTRY_COMPARE(selectedIds(view), QList<int> { slowestPings });
        QVERIFY(tabBar(view)->isTabEnabled(ReportsView::TagSensorsTab));
        m_server.clearRequests();
        tabBar(view)->setCurrentIndex(ReportsView::TagSensorsTab);
        // The table is created during the tab change itself, so it is found without waiting; only
        // its rows have to come from the server. The pointer is kept to tell a reload from a
        // rebuild later on.
        auto *table = view.findChild<SensorsTableWidget *>();
        QVERIFY(table);
        QVERIFY(view.findChild<QStackedWidget *>(QStringLiteral("stackedWidget"))->isHidden());
        QTRY_VERIFY(hasLoadedRows(table->tableView()->model()));
        // Report lists go to the same address as the sensors. Filtering by content keeps the
        // refresh below from counting a reloaded report list as a second sensor request.
        auto sensorRequests = [this] {
            QList<VraxSim::HttpRequest> sent;
            for (const VraxSim::HttpRequest &request : m_server.requests(QStringLiteral("/api/table.json"))) {
                if (request.item("content") == QLatin1String("reportsensors"))
                    sent << request;
            }
            return sent;
        };
        QCOMPARE(sensorRequests().size(), 1);
        QCOMPARE(sensorRequests().first().item("id"), QString::number(slowestPings));
        QSignalSpy navigated(&view, &NavigatableWidget::navigateTo);
        emit table->tableView()->doubleClicked(table->tableView()->model()->index(0, 0));
        QCOMPARE(navigated.size(), 1);
        // The signal carries its parameters as a raw pointer and nothing here takes them over, so
        // the test deletes them to avoid a leak.
        delete navigated.first().at(1).value<BaseNavigationParameters *>();
        view.refresh(true);
        QTRY_COMPARE(sensorRequests().size(), 2);
        // The same pointer as before shows that the refresh filled the existing table instead of
        // replacing it.
        QCOMPARE(view.findChild<SensorsTableWidget *>(), table);
        tabBar(view)->setCurrentIndex(ReportsView::RunNowTab);
        QTRY_VERIFY(!view.findChild<SensorsTableWidget *>());
    }

    void settingsTabsLoadTheServersForms_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("form");
        QTest::addColumn<bool>("saveShown");
        QTest::newRow("settings") << int(ReportsView::SettingsTab) << "/controls/objectdata.htm" << true;
        // The server's address of this form has no leading slash.
        QTest::newRow("sensor selection")
            << int(ReportsView::ManualSensorsTab) << "controls/reportchannels.htm" << false;
    }

    void settingsTabsLoadTheServersForms()
    {
        QFETCH(int, tab);
        QFETCH(QString, form);
        QFETCH(bool, saveShown);
        const NavigationParametersPointer parameters(ReportsNavigationParameters::create()->setReportId(slowestPings));
        ReportsView view(account(adminAccountId), EventBus::instance(), parameters.data());
        view.resize(1200, 800);
        view.show();
        QTRY_COMPARE(selectedIds(view), QList<int> { slowestPings });
        m_server.clearRequests();
        tabBar(view)->setCurrentIndex(tab);
        auto *buttons = view.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        // A web page has to load before the wrapper is shown, so this uses the longer bound
        // instead of the default QTRY timeout.
        QTRY_VERIFY_WITH_TIMEOUT(
            view.findChild<QWidget *>(QStringLiteral("reportSettingsWrapper"))->isVisible(), TestWaits::bound);
        // The form can be requested through either of two pages. Joining both lists lets the test
        // pass with whichever one the view uses.
        const QList<VraxSim::HttpRequest> pages
            = m_server.requests(QStringLiteral("/wingui.htm")) + m_server.requests(QStringLiteral("/udc_ui_win.htm"));
        QVERIFY(!pages.isEmpty());
        // The form's address is itself a query item of the page request and has to be parsed a
        // second time: /controls/objectdata.htm?id=822 splits into the path compared with `form`
        // and the id.
        const QUrl action(pages.first().item(QStringLiteral("action")));
        QCOMPARE(action.path(), form);
        QCOMPARE(QUrlQuery(action).queryItemValue(QStringLiteral("id")), QString::number(slowestPings));
        // isVisible() also depends on the parents, so the row that expects the buttons works only
        // because the view was shown above.
        QCOMPARE(buttons->isVisible(), saveShown);
    }

    // Changes the server's reports: the last tests.
    void menuActionsAfterConfirmation_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("sent");
        QTest::addColumn<QString>("page");
        QTest::newRow("delete refused") << "Delete..." << QMessageBox::No << "/api/deleteobject.htm" << false
                                        << "mainContainerPage1";
        QTest::newRow("clone") << "Clone" << QMessageBox::NoButton << "/api/duplicateobject.htm" << true
                               << "mainContainerPage1";
        QTest::newRow("delete confirmed")
            << "Delete..." << QMessageBox::Yes << "/api/deleteobject.htm" << true << "emptyPage";
    }

    void menuActionsAfterConfirmation()
    {
        QFETCH(QString, action);
        QFETCH(QMessageBox::StandardButton, answer);
        QFETCH(QString, path);
        QFETCH(bool, sent);
        QFETCH(QString, page);

        ReportsView view(account(adminAccountId), EventBus::instance(), nullptr);
        view.show();
        QTRY_COMPARE(selectedIds(view).size(), 1);
        // The answer has to be queued before the action is triggered, as the question comes up
        // while the action runs.
        MessageBoxAnswerer answerer;
        if (answer != QMessageBox::NoButton)
            answerer.answerNext(answer);
        // A right-click on another report selects it first; the actions then act on it.
        QMenu *menu = contextMenuOn(view, weeklyAvailability);
        QVERIFY(menu);
        QCOMPARE(ViewTestSupport::actionTexts(menu),
            (QStringList { QStringLiteral("Rename..."), QStringLiteral("Edit"), QStringLiteral("Clone"),
                QStringLiteral("Delete...") }));
        QCOMPARE(selectedIds(view), QList<int> { weeklyAvailability });
        // Remembered instead of clearing the requests, so that exactly one further list can be
        // asked for after the action.
        const int listsBefore = m_server.requests(QStringLiteral("/api/table.json")).size();
        ViewTestSupport::trigger(menu, action);
        if (answer != QMessageBox::NoButton) {
            QCOMPARE(answerer.shown().size(), 1);
            QCOMPARE(answerer.shown().first().title, QStringLiteral("Delete Object"));
            QCOMPARE(answerer.shown().first().text,
                QStringLiteral("Are you sure you want to delete \"Weekly Availability\"?"));
        }
        if (!sent) {
            // That nothing was sent cannot be waited for. A status request is sent and answered
            // first, so a delete request issued before it would have reached the server by then.
            QVERIFY(statusAnsweredAfterwards(m_server));
            QVERIFY(m_server.requests(path).isEmpty());
            return;
        }
        QTRY_COMPARE(m_server.requests(path).size(), 1);
        QCOMPARE(m_server.requests(path).first().item(QStringLiteral("id")), QString::number(weeklyAvailability));
        QTRY_COMPARE(m_server.requests(QStringLiteral("/api/table.json")).size(), listsBefore + 1);
        QTRY_COMPARE(shownPage(view), page);
        if (action == QLatin1String("Clone")) {
            // The initial three reports plus the copy. This holds because no earlier row has
            // deleted one.
            QTRY_COMPARE(listedIds(view).size(), 4);
            QCOMPARE(selectedIds(view), QList<int> { weeklyAvailability }); // the original stays selected
        } else {
            QTRY_VERIFY(!listedIds(view).contains(weeklyAvailability));
            // After a delete the view selects no other report and falls back to the empty page,
            // unlike a start with an id that is gone, which selects the first.
            QVERIFY(selectedIds(view).isEmpty());
        }
        QCOMPARE(openRequests(view), 0);
    }

    void addButtonOpensTheServersForm()
    {
        ReportsView view(account(adminAccountId), EventBus::instance(), nullptr);
        view.show();
        // Waits for any row instead of a certain report, because the tests before have changed the
        // list.
        QTRY_VERIFY(!listedIds(view).isEmpty());
        view.findChild<QToolButton *>(QStringLiteral("newReportButton"))->click();
        WebModalDialog *dialog = ViewTestSupport::shownWindow<WebModalDialog>();
        QVERIFY(dialog);
        QTRY_VERIFY_WITH_TIMEOUT(
            !(m_server.requests(QStringLiteral("/wingui.htm")) + m_server.requests(QStringLiteral("/udc_ui_win.htm")))
                 .isEmpty(),
            TestWaits::bound);
        // Deleted explicitly so that the dialog does not stay open and is gone before the view is.
        delete dialog;
    }

private:
    // Valid only after initTestCase() has registered the accounts.
    static Account *account(int sqlId) { return CentralInformationManager::instance()->account(sqlId); }

    SimulatedServer m_server;
    UrlRecorder m_urls;
};

VRAX_TEST_MAIN(tst_ReportsView)
#include "tst_reportsview.moc"
