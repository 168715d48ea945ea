/*
 * Drives the report form as a user would and checks its dates, the fields it offers and the
 * requests its runs cause. One simulated server serves nearly all tests; initTestCase() starts it
 * and registers three accounts, which the tests then fetch from the CentralInformationManager by
 * id. A run goes from setReport() and the form's fields through a click on the run button to the
 * server, and is judged by the form's signals, its status label and the requests the server
 * recorded. Requests are cleared before each test, while faults, the date setting and web windows
 * are reset after it.
 */
#include "desktop/core/CentralInformationManager.h"
#include "desktop/dialogs/RunReportWidget.h"
#include "desktop/storage/Account.h"
#include "desktop/storage/TrustManager.h"
#include "desktop/web/WebWindow.h"
#include "desktop/widgets/theme/StyleSheetBuilder.h"
#include "shared/Translation.h"
#include "support/InterfaceLanguage.h"
#include "support/RequestFixture.h"
#include "support/SimulatedServer.h"
#include "support/TestCertificates.h"
#include "support/TestEnvironment.h"
#include "support/ThemedGallery.h"
#include "support/TrustDialogAnswerer.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>

namespace {

constexpr int adminAccountId = 61;
constexpr int readOnlyAccountId = 62;
constexpr int acknowledgeAccountId = 63;
// Not registered with the others: the certificate test adds this account for its own server and
// removes it again.
constexpr int tlsAccountId = 64;
constexpr int weeklyReport = 820;

// Finds a widget by object name and type. A wrong name or type ends the whole run with the name
// printed, so callers can use the result without a null check.
template<typename T> T *child(RunReportWidget &form, const char *name)
{
    T *widget = form.findChild<T *>(QLatin1String(name));
    if (!widget)
        qFatal("no child %s", name);
    return widget;
}

// The names are easy to swap: dateEdit_2 holds the start and dateEdit the end.
QDate startDate(RunReportWidget &form)
{
    return child<QDateEdit>(form, "dateEdit_2")->date();
}

QDate endDate(RunReportWidget &form)
{
    return child<QDateEdit>(form, "dateEdit")->date();
}

QPushButton *runButton(RunReportWidget &form)
{
    return child<QPushButton>(form, "btnRunReport");
}

// Counts the stored files whose parent is the given report. The server is shared between tests, so
// compare a count from before a run with one from after it and do not expect a fixed total.
int storedFilesOf(SimulatedServer &server, int reportId)
{
    return server.simulation().withState([reportId](VraxSim::DataSet &data, auto &, auto &) {
        const QList<VraxSim::Item> &stored = data.storedReports();
        return int(std::count_if(stored.cbegin(), stored.cend(),
            [reportId](const VraxSim::Item &item) { return item.parentId == reportId; }));
    });
}

} // namespace

class tst_RunReportWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.start());
        RequestFixture::registeredAccount(m_server, adminAccountId);
        RequestFixture::registeredAccount(m_server, readOnlyAccountId, QStringLiteral("readonly"))->setReadOnly(true);
        RequestFixture::registeredAccount(m_server, acknowledgeAccountId, QStringLiteral("acknowledger"))
            ->setReadOnlyAcknowledge(true);
    }

    // Tests that expect exactly one request rely on this, since the server keeps recording across
    // tests.
    void init() { m_server.clearRequests(); }
    // Qt Test calls this after a failed test as well. A failing check returns from its test at
    // once, so shared state is put back here and not at the end of the tests.
    void cleanup()
    {
        Translation::instance()->setUseSystemDateTimeFormat(true);
        m_server.clearFaults();
        // The windows outlive the form that opened them, and one left over would break the count
        // in htmlRunOpensAWebWindow().
        qDeleteAll(webWindows());
    }

    void quickRanges_data()
    {
        QTest::addColumn<RunReportWidget::QuickRange>("range");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QDate>("end");

        // The current day is a parameter of quickRange(), so fixed dates can pin the awkward cases
        // whatever day the tests run.
        const QDate wednesday(2026, 12, 16);
        const QDate sunday(2026, 12, 20);
        const QDate endOfMarch(2027, 3, 31);
        QTest::newRow("today") << RunReportWidget::Today << wednesday << wednesday << QDate(2026, 12, 17);
        QTest::newRow("yesterday") << RunReportWidget::Yesterday << wednesday << QDate(2026, 12, 15) << wednesday;
        // The week rows end on the last day of the week itself, 7 to 13 December, while the day
        // and month rows end on the day after the last one: yesterday, the 15th, ends on the 16th.
        QTest::newRow("week Mo-Su on a Wednesday")
            << RunReportWidget::LastWeekMondayToSunday << wednesday << QDate(2026, 12, 7) << QDate(2026, 12, 13);
        QTest::newRow("week Su-Sa on a Wednesday")
            << RunReportWidget::LastWeekSundayToSaturday << wednesday << QDate(2026, 12, 6) << QDate(2026, 12, 12);
        // On Sunday the 20th the week from the 14th is still running, so the result is the same as
        // on the Wednesday before.
        QTest::newRow("week Mo-Su on a Sunday")
            << RunReportWidget::LastWeekMondayToSunday << sunday << QDate(2026, 12, 7) << QDate(2026, 12, 13);
        QTest::newRow("week Su-Sa on a Sunday: fourteen to eight days back")
            << RunReportWidget::LastWeekSundayToSaturday << sunday << QDate(2026, 12, 6) << QDate(2026, 12, 12);
        // The 31st is chosen because February has no such day. The range has to run from the first
        // of one month to the first of the next.
        QTest::newRow("last month on 31 March")
            << RunReportWidget::LastMonth << endOfMarch << QDate(2027, 2, 1) << QDate(2027, 3, 1);
        QTest::newRow("2 months") << RunReportWidget::TwoMonths << endOfMarch << QDate(2027, 1, 1) << QDate(2027, 3, 1);
        // The running month is left out: September to February makes six whole months, ending on 1
        // March.
        QTest::newRow("6 months across the year")
            << RunReportWidget::SixMonths << endOfMarch << QDate(2026, 9, 1) << QDate(2027, 3, 1);
        QTest::newRow("12 months") << RunReportWidget::TwelveMonths << endOfMarch << QDate(2026, 3, 1)
                                   << QDate(2027, 3, 1);
        QTest::newRow("last month in January")
            << RunReportWidget::LastMonth << QDate(2027, 1, 15) << QDate(2026, 12, 1) << QDate(2027, 1, 1);
    }

    void quickRanges()
    {
        QFETCH(RunReportWidget::QuickRange, range);
        QFETCH(QDate, today);
        QFETCH(QDate, start);
        QFETCH(QDate, end);
        const auto [actualStart, actualEnd] = RunReportWidget::quickRange(range, today);
        QCOMPARE(actualStart, start);
        QCOMPARE(actualEnd, end);
    }

    void buttonsSetTheirRangeAndTheFormStartsWithToday()
    {
        RunReportWidget form;
        const QDate today = QDate::currentDate();
        QCOMPARE(startDate(form), today);
        QCOMPARE(endDate(form), today.addDays(1));
        QVERIFY(runButton(form)->isEnabled());
        // isHidden() reports the widget's own state. The form has not been shown, so isVisible()
        // would be false here in any case.
        QVERIFY(child<QStackedWidget>(form, "stackedWidget")->isHidden());
        child<QPushButton>(form, "btnLastmonth")->click();
        // Computed with the same function the rows above pin down, so this test only has to prove
        // that the button is wired to the right range.
        const auto [start, end] = RunReportWidget::quickRange(RunReportWidget::LastMonth, today);
        QCOMPARE(startDate(form), start);
        QCOMPARE(endDate(form), end);
        child<QPushButton>(form, "btnYesterday")->click();
        QCOMPARE(startDate(form), today.addDays(-1));
        QCOMPARE(endDate(form), today);
    }

    void endStaysAfterStart_data()
    {
        QTest::addColumn<int>("startOffset");
        QTest::addColumn<int>("endOffset");
        // From the start of today's range (today to tomorrow).
        QTest::newRow("start on the end") << 1 << 2;
        // The form starts with today to tomorrow. Moving the start to day 10 pushes the end from
        // day 1 to day 11, while a start at day -5 leaves the end at day 1.
        QTest::newRow("start after the end") << 10 << 11;
        QTest::newRow("start before the end keeps it") << -5 << 1;
    }

    void endStaysAfterStart()
    {
        QFETCH(int, startOffset);
        QFETCH(int, endOffset);
        RunReportWidget form;
        const QDate today = QDate::currentDate();
        child<QDateEdit>(form, "dateEdit_2")->setDate(today.addDays(startOffset));
        QCOMPARE(endDate(form), today.addDays(endOffset));
        // The end's minimum follows the start in every row, even where the end itself does not
        // move. A QDateEdit raises a date that falls below its minimum.
        QCOMPARE(child<QDateEdit>(form, "dateEdit")->minimumDate(), today.addDays(startOffset + 1));
    }

    void mailModeFollowsTheAddress()
    {
        RunReportWidget form;
        form.show();
        // Visibility and keyboard focus are checked below, and both need a window that is really
        // on screen.
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto *email = child<QLineEdit>(form, "edtEmail");
        // The enum value serves as the combo box index, so the order of the entries has to match
        // the enum.
        child<QComboBox>(form, "cmbFileformat")->setCurrentIndex(RunReportWidget::StoreAndMailPdf);
        QVERIFY(child<QStackedWidget>(form, "stackedWidget")->isVisible());
        // Choosing mail with no address yet disables the button, although it was enabled before.
        QVERIFY(!runButton(form)->isEnabled());
        QTRY_VERIFY(email->hasFocus());
        email->setText(QStringLiteral("ab"));
        QVERIFY(!runButton(form)->isEnabled()); // under three characters nothing changes
        // Long enough and with an @, but nothing stands before it, so the button stays disabled.
        email->setText(QStringLiteral("@ab"));
        QVERIFY(!runButton(form)->isEnabled());
        email->setText(QStringLiteral("a@b"));
        QVERIFY(runButton(form)->isEnabled());
        email->clear();
        // An empty text is under three characters too, so the button keeps the state that "a@b"
        // gave it.
        QVERIFY(runButton(form)->isEnabled());
        email->setText(QStringLiteral("@ab"));
        child<QComboBox>(form, "cmbFileformat")->setCurrentIndex(RunReportWidget::StorePdf);
        QVERIFY(child<QStackedWidget>(form, "stackedWidget")->isHidden());
        // The field still holds "@ab", which kept mail mode from running; without mailing the
        // address no longer matters.
        QVERIFY(runButton(form)->isEnabled());
    }

    // In e-mail mode the address, the labels and the boxes under them stay together, however tall the pane: the
    // part of the form that holds them takes no more height than they need, so no gaps open between its rows.
    void mailModeKeepsItsRowsTogether()
    {
        ThemedGallery::useDesktopStyle();
        qApp->setStyleSheet(StyleSheetBuilder::buildStyleSheet(false));
        RunReportWidget form;
        // Much taller than the rows need, so there is spare height that the mail part could
        // wrongly take up.
        form.resize(620, 560);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        child<QComboBox>(form, "cmbFileformat")->setCurrentIndex(RunReportWidget::StoreAndMailPdf);
        auto *mailPart = child<QStackedWidget>(form, "stackedWidget");
        QVERIFY(mailPart->isVisible());
        QTRY_VERIFY(child<QLineEdit>(form, "edtEmail")->hasFocus());
        // The layouts of the form and of its boxes settle in turn.
        for (int pass = 0; pass < 3; ++pass)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const int height = mailPart->height();
        const int needed = mailPart->sizeHint().height();
        // The style sheet covers the whole application. Both heights are read while it applies,
        // and it is removed before the check, because a failing check returns at once.
        qApp->setStyleSheet(QString());
        QVERIFY2(height <= needed, qPrintable(QStringLiteral("%1 px for %2 px of rows").arg(height).arg(needed)));
    }

    // The reports pane of a laptop screen, in the longer texts of German: the dates keep the width their text needs.
    void datesShowWholeInANarrowPane_data() { ThemedGallery::addThemeRows(); }

    void datesShowWholeInANarrowPane()
    {
        QFETCH(bool, dark);
        // Has to come before the form, whose texts are to be built in German from the start.
        InterfaceLanguage german(QStringLiteral("de"));
        QVERIFY(german.isInstalled());
        ThemedGallery::useDesktopStyle();
        qApp->setStyleSheet(StyleSheetBuilder::buildStyleSheet(dark));
        RunReportWidget form;
        form.resize(615, 560);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Delivers just the waiting layout requests. Handling one may post another for a nested
        // layout, hence the repeats before any width is read.
        for (int pass = 0; pass < 3; ++pass)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        // Collects both fields before failing, so that one message names each date that is cut
        // off.
        QStringList cut;
        for (const char *name : { "dateEdit_2", "dateEdit" }) {
            const auto *edit = child<QDateEdit>(form, name);
            if (edit->width() < edit->sizeHint().width())
                cut << QStringLiteral("%1: %2 < %3").arg(name).arg(edit->width()).arg(edit->sizeHint().width());
        }
        qApp->setStyleSheet(QString());
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(", "))));
    }

    // In the German interface the dates read in German, in the system's format or German's own as the setting says:
    // in the test session the system writes "d MMM yyyy", so the month shows as "Dez.", never as "Dec".
    void datesInTheInterfaceLanguage_data()
    {
        QTest::addColumn<bool>("fromSystem");
        QTest::addColumn<QString>("format");
        // Asks the system for its format at run time, so the expected text follows the session the
        // test runs in.
        QTest::newRow("system's format") << true << QLocale::system().dateFormat(QLocale::ShortFormat);
        // In this format 17 December 2026 reads "17.12.26".
        QTest::newRow("German format") << false << "dd.MM.yy";
    }

    void datesInTheInterfaceLanguage()
    {
        QFETCH(bool, fromSystem);
        QFETCH(QString, format);
        InterfaceLanguage german(QStringLiteral("de"));
        QVERIFY(german.isInstalled());
        // Set before the form is built, and put back to the system's format by cleanup().
        Translation::instance()->setUseSystemDateTimeFormat(fromSystem);
        RunReportWidget form;
        // The start comes first on purpose. The end cannot lie before the day after the start, so
        // with the current day later than these dates an end set first would be refused.
        const QList<QPair<const char *, QDate>> edits { { "dateEdit_2", QDate(2026, 12, 17) },
            { "dateEdit", QDate(2026, 12, 24) } };
        for (const auto &[name, day] : edits) {
            auto *edit = child<QDateEdit>(form, name);
            edit->setDate(day);
            QCOMPARE(edit->text(), QLocale(QLocale::German).toString(day, format));
            // The calendar popup has a locale of its own, which could stay in another language
            // while the field already reads German.
            QCOMPARE(edit->calendarWidget()->locale().language(), QLocale::German);
        }
    }

    void readOnlyUsersOnlyViewHtml_data()
    {
        QTest::addColumn<int>("accountId");
        QTest::addColumn<bool>("hidden");
        QTest::newRow("administrator") << adminAccountId << false;
        QTest::newRow("read-only") << readOnlyAccountId << true;
        QTest::newRow("read-only with acknowledging") << acknowledgeAccountId << true;
    }

    void readOnlyUsersOnlyViewHtml()
    {
        QFETCH(int, accountId);
        QFETCH(bool, hidden);
        RunReportWidget form;
        form.show();
        // Called after show(), so the fields have to disappear from a form that is already on
        // screen.
        form.setReport(account(accountId), weeklyReport);
        // The names belong to widgets of different types, hence the search for a plain QWidget;
        // the name is printed if its check fails.
        for (const char *name : { "cmbFileformat", "label_2", "cmbDatafiles", "cmbCompression" })
            QVERIFY2(form.findChild<QWidget *>(QLatin1String(name))->isHidden() == hidden, name);
        // Matters most where the box is hidden: the user could not change the mode, so it has to
        // be HTML already.
        QCOMPARE(child<QComboBox>(form, "cmbFileformat")->currentIndex(), int(RunReportWidget::ViewHtml));
    }

    // Every row chooses CSV files in the form, but only mail mode sends them; plain storing
    // expects an empty value. Compression, by contrast, is kept when the mode is switched to plain
    // storing.
    void storedRunsReachTheServer_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("compressed");
        QTest::addColumn<QString>("processing");
        QTest::addColumn<QString>("dataFiles");

        QTest::newRow("store") << int(RunReportWidget::StorePdf) << false << "report_pdf"
                               << "";
        QTest::newRow("store, compression chosen before") << int(RunReportWidget::StorePdf) << true << "report_pdf"
                                                          << "";
        QTest::newRow("store and mail") << int(RunReportWidget::StoreAndMailPdf) << true << "report_pdfandmail"
                                        << "csvfiles";
    }

    void storedRunsReachTheServer()
    {
        QFETCH(int, mode);
        QFETCH(bool, compressed);
        QFETCH(QString, processing);
        QFETCH(QString, dataFiles);

        RunReportWidget form;
        form.setReport(account(adminAccountId), weeklyReport);
        // Typed into the mail page, then left with it: the address still travels in every stored mode.
        child<QComboBox>(form, "cmbFileformat")->setCurrentIndex(RunReportWidget::StoreAndMailPdf);
        // The + and the & would change the meaning of a query if sent unescaped: the & would split
        // the address into two items.
        child<QLineEdit>(form, "edtEmail")->setText(QStringLiteral("a+b&c@x.org"));
        child<QComboBox>(form, "cmbDatafiles")->setCurrentIndex(RunReportWidget::CsvFiles);
        child<QComboBox>(form, "cmbCompression")->setCurrentIndex(compressed ? 1 : 0);
        // Switched only after the other fields are filled in, so the plain storing rows prove what
        // survives leaving the mail page.
        child<QComboBox>(form, "cmbFileformat")->setCurrentIndex(mode);
        // Start before end again: the end's minimum follows the start, and a later start would
        // keep 9 November from being accepted.
        child<QDateEdit>(form, "dateEdit_2")->setDate(QDate(2026, 11, 2));
        child<QDateEdit>(form, "dateEdit")->setDate(QDate(2026, 11, 9));
        const int storedBefore = storedFilesOf(m_server, weeklyReport);

        // Both signals write to one list because two separate spies would give their counts but
        // not which came first.
        QStringList order;
        connect(&form, &RunReportWidget::reportSent, this, [&order] { order << QStringLiteral("sent"); });
        connect(&form, &RunReportWidget::storedNewReport, this, [&order] { order << QStringLiteral("stored"); });
        runButton(form)->click();
        QVERIFY(!runButton(form)->isEnabled()); // one run at a time
        QTRY_VERIFY(!order.isEmpty() && order.last() == QLatin1String("stored"));
        // Mail mode announces the sending first and the stored report second; plain storing
        // announces only the latter.
        QCOMPARE(order,
            mode == RunReportWidget::StoreAndMailPdf ? (QStringList { "sent", "stored" }) : QStringList { "stored" });
        QVERIFY(runButton(form)->isEnabled());
        QVERIFY(child<QLabel>(form, "runStatusLabel")->text().isEmpty());
        QCOMPARE(storedFilesOf(m_server, weeklyReport), storedBefore + 1);

        // The dates travel as midnight of the chosen days, and the address is compared as it was
        // typed, after decoding.
        RequestFixture::Items expected { { "report_period", "manual" }, { "report_processing", processing },
            { "savedatafiles_", dataFiles }, { "report_emailaddress", "a+b&c@x.org" },
            { "manual_period_start", "2026-11-02-00-00-00" }, { "manual_period_end", "2026-11-09-00-00-00" },
            { "id", QString::number(weeklyReport) } };
        // The item exists only when compression is chosen. Otherwise its name goes into the
        // separate list passed to the comparison below.
        if (compressed)
            expected.append(qMakePair(QStringLiteral("report_compressing"), QStringLiteral("report_compressed")));
        RequestFixture::compareOnlyRequest(m_server, QStringLiteral("/generatereport.htm"), "GET", expected,
            compressed ? QStringList() : QStringList { "report_compressing" });
        // Through the client's own requests: its user agent goes along.
        QVERIFY(m_server.requests(QStringLiteral("/generatereport.htm"))
                    .first()
                    .header("User-Agent")
                    .startsWith("Vrax Desktop/"));
    }

    void failedRunIsReportedAndAnnouncesNothing_data()
    {
        QTest::addColumn<int>("reportId");
        QTest::addColumn<int>("status");
        // Status 0 sets no fault, so the simulated server answers the unknown id by itself; the
        // other row forces a 500 for a report that exists.
        QTest::newRow("unknown report") << 999 << 0;
        QTest::newRow("server error") << weeklyReport << 500;
    }

    void failedRunIsReportedAndAnnouncesNothing()
    {
        QFETCH(int, reportId);
        QFETCH(int, status);
        if (status)
            m_server.setFault(QStringLiteral("/generatereport.htm"), VraxSim::Fault::httpStatus(status));
        RunReportWidget form;
        form.setReport(account(adminAccountId), reportId);
        // Only mail mode announces a sending, so in any other mode the check for no reportSent
        // would prove nothing.
        child<QComboBox>(form, "cmbFileformat")->setCurrentIndex(RunReportWidget::StoreAndMailPdf);
        child<QLineEdit>(form, "edtEmail")->setText(QStringLiteral("ops@example.com"));
        QSignalSpy stored(&form, &RunReportWidget::storedNewReport);
        QSignalSpy sent(&form, &RunReportWidget::reportSent);
        runButton(form)->click();
        QTRY_VERIFY(!child<QLabel>(form, "runStatusLabel")->text().isEmpty());
        // The button is locked during a run, and a failure has to release it so that the user can
        // try again.
        QVERIFY(runButton(form)->isEnabled());
        QCOMPARE(stored.size(), 0);
        QCOMPARE(sent.size(), 0);
    }

    void refusedCertificateSendsNoRun()
    {
        // A server of its own keeps TLS and the refused certificate away from the one the other
        // tests share.
        SimulatedServer tlsServer;
        const TestCertificate certificate = createTestCertificate(QStringLiteral("/CN=127.0.0.1/O=Vrax Test"));
        QVERIFY(tlsServer.startTls(certificate));
        RequestFixture::registeredAccount(tlsServer, tlsAccountId);
        // Has to exist before the click, because the question about the certificate comes up
        // during the run and would otherwise wait for a user.
        TrustDialogAnswerer answerer(false, 0);
        RunReportWidget form;
        form.setReport(account(tlsAccountId), weeklyReport);
        child<QComboBox>(form, "cmbFileformat")->setCurrentIndex(RunReportWidget::StorePdf);
        QSignalSpy stored(&form, &RunReportWidget::storedNewReport);
        runButton(form)->click();
        QTRY_VERIFY(!child<QLabel>(form, "runStatusLabel")->text().isEmpty());
        QCOMPARE(answerer.questions(), 1);
        // The refusal has to stop the run before the report request is sent, not merely discard
        // its answer.
        QVERIFY(tlsServer.requests(QStringLiteral("/generatereport.htm")).isEmpty());
        QCOMPARE(stored.size(), 0);
        // The central list outlives this function but tlsServer does not, so the account must not
        // stay registered.
        CentralInformationManager::instance()->removeAccount(tlsAccountId);
    }

    void htmlRunOpensAWebWindow()
    {
        RunReportWidget form;
        // A report id of -1 stands for no particular report; the request must then carry no id
        // item at all, as checked below. The mode is left at its default, HTML.
        form.setReport(account(adminAccountId), -1);
        QSignalSpy stored(&form, &RunReportWidget::storedNewReport);
        runButton(form)->click();
        // Read straight after the click with no waiting, so the window has to be opened during the
        // click itself.
        const QList<WebWindow *> windows = webWindows();
        QCOMPARE(windows.size(), 1);
        QVERIFY(windows.first()->isVisible());
        // The window loads the page itself; the form announces nothing.
        QTRY_COMPARE_WITH_TIMEOUT(m_server.requests(QStringLiteral("/generatereport.htm")).size(), 1, TestWaits::bound);
        QCOMPARE(m_server.requests(QStringLiteral("/generatereport.htm")).first().item("report_processing"),
            QStringLiteral("report_html"));
        QVERIFY(!m_server.requests(QStringLiteral("/generatereport.htm")).first().hasItem("id"));
        QCOMPARE(stored.size(), 0);
    }

private:
    // Looks the account up on each call; the pointer belongs to the manager and must not be
    // deleted by a test.
    static Account *account(int sqlId) { return CentralInformationManager::instance()->account(sqlId); }
    // Picks the web windows out of all top-level widgets, hidden ones included. The result is a
    // list of its own, so cleanup() can delete the windows while walking through it.
    static QList<WebWindow *> webWindows()
    {
        QList<WebWindow *> windows;
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *window = qobject_cast<WebWindow *>(widget))
                windows.append(window);
        }
        return windows;
    }

    SimulatedServer m_server;
};

VRAX_TEST_MAIN(tst_RunReportWidget)
#include "tst_runreportwidget.moc"
