/*
 * Runs WebPage in a real web engine, partly on forms of a simulated server and partly on small
 * pages set as HTML. Scripts play the user: they type, click and submit, and signal spies record
 * what the page reports back. Much of what is tested arrives late, through console messages,
 * timers or the render process. Expected reports are therefore polled for, while the absence of a
 * report is checked after a fixed wait longer than the delay it could have had.
 */
#include "WebTestSupport.h"
#include "desktop/api/UrlFactory.h"
#include "desktop/web/WebPage.h"
#include "support/ApplicationTestMain.h"
#include "support/BusyPage.h"
#include "support/RequestFixture.h"
#include "support/SimulatedServer.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTimer>
#include <QWebEngineView>

// The server's form page in a real web engine: what the page hides, what it reports and which navigation it
// refuses.
class tst_WebPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.start());
        m_account = RequestFixture::account(m_server);
        m_sensorId = m_server.firstNode(VraxSim::NodeKind::Sensor).id;
        // Forms are requested for this sensor, so without one the run stops here.
        QVERIFY(m_sensorId > 0);
    }

    void init()
    {
        m_server.clearFaults();
        m_server.clearRequests();
    }

    void formModeHidesTheFormsButtonsAndReportsValidation()
    {
        QWebEngineView view;
        // Form mode is on, which is what makes the page hide buttons and report validation.
        auto *page = loadForm(view, true);
        QSignalSpy validation(page, &WebPage::checkedValidation);

        QCOMPARE(displayOf(page, QStringLiteral(".submitbuttonbox")), QStringLiteral("none"));
        QCOMPARE(displayOf(page, QStringLiteral(".quick-action-wrapper")), QStringLiteral("none"));
        // The first report comes by itself, about a second after the load.
        QTRY_VERIFY_WITH_TIMEOUT(!validation.isEmpty(), TestWaits::bound);
        QCOMPARE(validation.last().first().toBool(), true);

        // Emptying the required name makes the page's own validation show its error, and the report follows.
        runScript(page,
            QStringLiteral("var n = document.getElementById('name_'); n.value = '';"
                           " n.dispatchEvent(new KeyboardEvent('keyup', { bubbles: true })); true"));
        // The page reports by way of a console message after the script has returned, so the
        // result is polled. The last report is read, because the list still holds the earlier
        // ones.
        QTRY_COMPARE(validation.last().first().toBool(), false);
        runScript(page,
            QStringLiteral("var n = document.getElementById('name_'); n.value = 'x';"
                           " n.dispatchEvent(new KeyboardEvent('keyup', { bubbles: true })); true"));
        QTRY_COMPARE(validation.last().first().toBool(), true);

        // A button box that an AJAX load brings in is hidden as well.
        runScript(page, QStringLiteral("$('#ajaxarea').load('/controls/formpiece.htm'); true"));
        // The load is asynchronous. The box is first seen to exist, so that the next check speaks
        // of a hidden box and not of one that has not arrived.
        QTRY_COMPARE(runScript(page, QStringLiteral("$('#ajaxarea .submitbuttonbox').length")).toInt(), 1);
        QTRY_COMPARE(displayOf(page, QStringLiteral("#ajaxarea .submitbuttonbox")), QStringLiteral("none"));
    }

    // A page closed right after it loaded, while its form script still runs, hears nothing more, and its script's
    // answer, which the engine gives from its destructor, does not reach the page that is half gone.
    void pageTornDownMidScriptReportsNothing_data()
    {
        QTest::addColumn<bool>("inView");

        QTest::newRow("view closed") << true;
        QTest::newRow("page without view deleted") << false;
    }

    void pageTornDownMidScriptReportsNothing()
    {
        QFETCH(bool, inView);

        // With a view, the page is its child and goes when the view is deleted; without one, the
        // page has no parent and is deleted itself. The two ways run the destructors in a
        // different order.
        QWebEngineView *view = inView ? new QWebEngineView : nullptr;
        auto *page = new WebPage(view);
        page->setReapplyAfterAjax(true);
        if (view)
            view->setPage(page);
        // Context for the connections below. It outlives the page, so a report sent during or
        // after the teardown would still be counted.
        QObject receiver;
        int reports = 0;
        connect(page, &WebPage::pageLoaded, &receiver, [&reports] { ++reports; });
        // The cast gives both branches a common type, since a view and a page share no other
        // pointer type the conditional could pick.
        QObject *closed = view ? static_cast<QObject *>(view) : page;
        bool loaded = false;
        // The deletion is queued with a zero timer instead of done in the handler, because the
        // page is still emitting loadFinished at that point. It then happens on the next turn of
        // the event loop, while the busy page still holds up the form script.
        connect(page, &QWebEnginePage::loadFinished, &receiver, [closed, &receiver, &loaded] {
            loaded = true;
            QTimer::singleShot(0, &receiver, [closed] { delete closed; });
        });
        page->setHtml(QString::fromLatin1(busyPage("form")));
        // Taken before the event loop runs again, so the object still exists when the pointer is
        // set.
        const QPointer<QObject> gone(closed);
        QTRY_VERIFY_WITH_TIMEOUT(loaded, TestWaits::bound);
        QTRY_VERIFY(!gone);
        // Leaves time for a report that was already queued when the page went.
        QTest::qWait(200);
        QCOMPARE(reports, 0);
    }

    void validationProtocol_data()
    {
        QTest::addColumn<bool>("formMode");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QVariantList>("reports");

        // A row lists the reports its message must cause, in order: true for a valid form, false
        // for errors, and an empty list where the message must be ignored.
        QTest::newRow("no error") << true << "console.info('validateerror=0')" << QVariantList { true };
        QTest::newRow("two errors") << true << "console.info('validateerror=2')" << QVariantList { false };
        // The count is compared as text: only "0" means no error, so "00" and a missing number
        // both report an invalid form.
        QTest::newRow("leading zero is no zero")
            << true << "console.info('validateerror=00')" << QVariantList { false };
        QTest::newRow("without number") << true << "console.info('validateerror=')" << QVariantList { false };
        // The engine gives console.log and console.info the same level, so both are heard, while a
        // warning has another level and is not.
        QTest::newRow("log level is info") << true << "console.log('validateerror=0')" << QVariantList { true };
        QTest::newRow("warning ignored") << true << "console.warn('validateerror=0')" << QVariantList {};
        // The message must begin with the keyword; finding it further on is not enough.
        QTest::newRow("other prefix ignored") << true << "console.info('xvalidateerror=0')" << QVariantList {};
        QTest::newRow("outside form mode") << false << "console.info('validateerror=0')" << QVariantList {};
    }

    void validationProtocol()
    {
        QFETCH(bool, formMode);
        QFETCH(QString, script);
        QFETCH(QVariantList, reports);

        QWebEngineView view;
        auto *page = new WebPage(&view);
        page->setReapplyAfterAjax(formMode);
        view.setPage(page);
        QSignalSpy loaded(page, &WebPage::pageLoaded);
        page->setHtml(QStringLiteral("<html><body>empty</body></html>"));
        QTRY_COMPARE_WITH_TIMEOUT(loaded.size(), 1, TestWaits::bound);
        // The watcher's own report of the empty page comes a second after the load: let it pass first.
        QSignalSpy validation(page, &WebPage::checkedValidation);
        // In form mode the watcher's report is awaited and then cleared. Outside it no report is
        // expected, so the test waits 1.5 seconds, past the moment at which one would have come.
        if (formMode)
            QTRY_VERIFY_WITH_TIMEOUT(!validation.isEmpty(), TestWaits::bound);
        else
            QTest::qWait(1500);
        validation.clear();

        runScript(page, script + QStringLiteral("; true"));
        // A fixed wait, because some rows expect nothing and there would be no event to wait for.
        QTest::qWait(300);
        QVariantList actual;
        for (const QVariantList &report : std::as_const(validation))
            actual.append(report.first());
        // Comparing whole lists also catches a message reported twice.
        QCOMPARE(actual, reports);
    }

    void crashedRendererReloadsUpToTheLimit()
    {
        QWebEngineView view;
        auto *page = new WebPage(&view);
        view.setPage(page);
        // Two reloads allow three crashes: the first crash leads to reload one, the second to
        // reload two, and the third is final.
        page->setMaxReloads(2);
        QSignalSpy loaded(page, &WebPage::pageLoaded);
        page->setHtml(QStringLiteral("<p>page</p>"));
        QTRY_COMPARE(loaded.size(), 1);
        QSignalSpy terminations(page, &QWebEnginePage::renderProcessTerminated);
        QSignalSpy loads(page, &QWebEnginePage::loadStarted);

        // The engine's own debug address ends the render process as a crash would, without leaving the page; the
        // test crashes it again each time the page has loaded itself anew.
        const QUrl crash(QStringLiteral("chrome://crash"));
        // Connected after the first load, so that load does not trigger it. The first crash is
        // started by hand below, and the following two come from this handler after each reload.
        connect(page, &WebPage::pageLoaded, page, [&] { page->load(crash); });
        page->load(crash);
        QTRY_COMPARE_WITH_TIMEOUT(terminations.size(), 3, TestWaits::bound);
        QCOMPARE(terminations.first().first().value<QWebEnginePage::RenderProcessTerminationStatus>(),
            QWebEnginePage::CrashedTerminationStatus);
        // Counted after the third crash and compared again two seconds later: an equal number
        // shows that the page has stopped reloading and does not loop on a page that keeps
        // crashing.
        const qsizetype loadsAtLastCrash = loads.size();
        QTest::qWait(2000);
        QCOMPARE(loads.size(), loadsAtLastCrash);
        QCOMPARE(page->reloadsAfterCrashes(), 2);
    }

    // A click is reported as a link and never as a submission, also on the settings page, whose host would reload
    // and drop the user's unsaved edits.
    void linkClicksAreRefusedAndReported_data()
    {
        QTest::addColumn<QString>("homePath");

        QTest::newRow("settings page") << "/editsettings";
        QTest::newRow("other page") << "/controls/other.htm";
    }

    void linkClicksAreRefusedAndReported()
    {
        QFETCH(QString, homePath);

        QWebEngineView view;
        auto *page = loadForm(view, false);
        // Set after the form has loaded, so loading the form cannot itself count as reaching the
        // home path.
        page->setHomePath(homePath);
        const QUrl formUrl = page->url();
        QSignalSpy breadcrumbs(page, &WebPage::clickedBreadcrumb);
        QSignalSpy submissions(page, &WebPage::changedObject);

        runScript(page, QStringLiteral("document.getElementById('objectlink').click(); true"));
        // The click reaches the test as a signal carrying the full address, from which the path
        // and the sensor's id are checked.
        QTRY_COMPARE(breadcrumbs.size(), 1);
        const QUrl clicked = breadcrumbs.first().first().toUrl();
        QCOMPARE(clicked.path(), QStringLiteral("/device.htm"));
        QCOMPARE(clicked.query(), QStringLiteral("id=%1").arg(m_sensorId));

        // Submissions are reported with a delay. Waiting half a second beyond it makes the empty
        // list below meaningful.
        QTest::qWait(WebPage::submitReportDelayMs + 500);
        // The page stayed on the form and the server saw no request for the link, so the
        // navigation was refused before it was sent, not undone afterwards.
        QCOMPARE(page->url(), formUrl);
        QVERIFY(m_server.requests(QStringLiteral("/device.htm")).isEmpty());
        QCOMPARE(submissions.size(), 0);
        // A reached home path is forgotten after a submission; a refused click must leave it set.
        QCOMPARE(page->homePath(), homePath);
    }

    void submissionsAreReportedOnce_data()
    {
        QTest::addColumn<QString>("homePath");
        QTest::addColumn<QByteArray>("redirect");
        // For the reason and for the map id, -1 means that the matching signal must not come at
        // all.
        QTest::addColumn<int>("reason");
        QTest::addColumn<int>("otherMap");

        // Without a redirect the form ends at /editsettings, which is the home path in this row.
        // The last row ends at the same place with another home path, and reports nothing.
        QTest::newRow("to the home path") << "/editsettings" << QByteArray() << int(WebPage::SubmittedToHomePath) << -1;
        QTest::newRow("redirect to an object")
            << "/controls/other.htm" << QByteArray("/sensor.htm?id=2001") << int(WebPage::SubmittedObject) << -1;
        // A redirect to a map is reported by its own signal with the id from the query, 42, and
        // not as a changed object.
        QTest::newRow("redirect to a map") << "/controls/other.htm" << QByteArray("/map.htm?id=42") << -1 << 42;
        QTest::newRow("elsewhere") << "/controls/other.htm" << QByteArray() << -1 << -1;
    }

    void submissionsAreReportedOnce()
    {
        QFETCH(QString, homePath);
        QFETCH(QByteArray, redirect);
        QFETCH(int, reason);
        QFETCH(int, otherMap);

        // The fault has to be set before the form is submitted, because it replaces the server's
        // answer to that request.
        if (!redirect.isEmpty()) {
            VraxSim::Fault fault = VraxSim::Fault::of(VraxSim::Fault::Redirect);
            fault.location = redirect;
            m_server.setFault(QStringLiteral("/editsettings"), fault);
        }
        QWebEngineView view;
        auto *page = loadForm(view, true);
        page->setHomePath(homePath);
        QSignalSpy submissions(page, &WebPage::changedObject);
        QSignalSpy maps(page, &WebPage::redirectToOtherObj);

        runScript(page, QStringLiteral("$('form').submit(); true"));
        // Waits until the post has reached the server; the report delay can only begin after that.
        QTRY_COMPARE_WITH_TIMEOUT(m_server.requests(QStringLiteral("/editsettings")).size(), 1, TestWaits::bound);
        // Waits a full second past the report delay, so that a second report would be counted too.
        QTest::qWait(WebPage::submitReportDelayMs + 1000);

        QCOMPARE(submissions.size(), reason < 0 ? 0 : 1);
        if (reason >= 0)
            QCOMPARE(int(submissions.first().first().value<WebPage::SubmitReason>()), reason);
        QCOMPARE(maps.size(), otherMap < 0 ? 0 : 1);
        if (otherMap >= 0)
            QCOMPARE(maps.first().first().toInt(), otherMap);
        // Reaching the home path is reported once: the page forgets it.
        QCOMPARE(page->homePath(), reason == WebPage::SubmittedToHomePath ? QString() : homePath);
    }

private:
    // A form page of the server in a fresh page of the view, loaded.
    WebPage *loadForm(QWebEngineView &view, bool formMode)
    {
        // The page belongs to the view, so callers may use the returned pointer as long as their
        // view lives and must not delete it.
        auto *page = new WebPage(&view);
        page->setReapplyAfterAjax(formMode);
        view.setPage(page);
        view.resize(800, 600);
        view.show();
        // Made before the load starts, so the report cannot be missed.
        QSignalSpy loaded(page, &WebPage::pageLoaded);
        page->load(UrlFactory::editNotificationPageUrl(m_account.get(), m_sensorId));
        // A load that times out or reports failure gives only a warning, and the page is returned
        // all the same. The caller's own checks then fail, with this message in the log to explain
        // why.
        if (!QTest::qWaitFor([&] { return !loaded.isEmpty(); }, TestWaits::bound) || !loaded.first().first().toBool())
            qWarning() << "the form page did not load";
        return page;
    }

    // Members are destroyed in reverse order, so the server outlives the account made for it.
    SimulatedServer m_server;
    std::unique_ptr<Account> m_account;
    int m_sensorId = -1;
};

VRAX_APPLICATION_TEST_MAIN(tst_WebPage)
#include "tst_webpage.moc"
