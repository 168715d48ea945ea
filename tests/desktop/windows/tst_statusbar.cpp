/*
 * Drives a StatusBar through the shared EventBus, the Account bound to it and real mouse and key
 * events, then reads the outcome from child widgets looked up by object name. The account, the URL
 * recorder and the local database last for the whole run, while init() builds a new bar before
 * each test function and each data row. Saved search terms therefore outlive the test that wrote
 * them, so the search tests use terms of their own or look at the newest entry. Counts announced
 * on the bus also persist, which is why init() resets them before it creates the bar.
 */
#include "desktop/core/CentralInformationManager.h"
#include "desktop/core/EventBus.h"
#include "desktop/dialogs/SuggestionWidget.h"
#include "desktop/storage/Account.h"
#include "desktop/storage/LocalDatabaseFixture.h"
#include "desktop/storage/Status.h"
#include "desktop/widgets/StatusWidget.h"
#include "desktop/windows/StatusBar.h"
#include "support/ApplicationTestMain.h"
#include "support/UrlRecorder.h"

#include <QAccessible>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QToolButton>

namespace {

// Updates for accountId + 1 stand for another account, so that id must not be given to the bar.
constexpr int accountId = 12;
// Object names of the counters in the bar. The click test pairs this list by position with its
// flags, so a new or moved name needs the same change there.
const QStringList counterNames { "downStatus", "downPartStatus", "downAckStatus", "warnStatus", "upStatus",
    "pausedStatus", "unusualStatus", "unknownStatus" };

} // namespace

class tst_StatusBar : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Status replies are stored in the local database.
        QVERIFY(LocalDatabaseFixture::openFresh());
        m_account = new Account;
        m_account->setSqlId(accountId);
        // The timeout toast is expected to contain this name.
        m_account->setName(QStringLiteral("Main"));
        // Nothing listens there: searches of the bar fail at once and never leave the machine.
        m_account->setServer(QStringLiteral("https://127.0.0.1:9"));
        CentralInformationManager::instance()->addOrUpdateAccount(m_account);
        // Addresses opened by the bar are expected in m_urls.urls, where
        // additionalMessageByPrecedence() reads them.
        m_urls.handle(QStringLiteral("http"));
        m_urls.handle(QStringLiteral("https"));
    }

    void init()
    {
        // A new bar starts from the counts announced last; each test starts from none.
        EventBus::instance()->updateStatus(accountId, StatusStore(), false);
        // Lets anything still queued from the reset run before the new bar exists.
        QCoreApplication::processEvents();
        // The new bar is constructed before the assignment destroys the previous one, so both
        // exist for a moment.
        m_bar = std::make_unique<StatusBar>();
        m_bar->setAccount(m_account);
        // isVisible() is true for a child only when its window is shown too; without this,
        // shownCounters() would be empty in every test.
        m_bar->show();
        // Drops addresses recorded by the previous test, so a test can compare the whole list.
        m_urls.urls.clear();
    }

    void countersFollowTheServerStatus()
    {
        // Counts arrive as strings. The three that are "0" here must be missing from the map
        // below, since a counter with nothing to count is hidden.
        const Status status(R"({"Alarms":"3","PartialAlarms":"0","AckAlarms":"1","UnusualSens":"0","UpSens":"1234",
            "WarnSens":"2","PausedSens":"0","UnknownSens":"5"})");
        QVERIFY(status.isValid());
        EventBus::instance()->updateStatus(accountId, StatusStore::fromStatus(status), false);
        QCOMPARE(shownCounters(),
            (QMap<QString, QString> { { "downStatus", "3" }, { "downAckStatus", "1" }, { "upStatus", formatted(1234) },
                { "warnStatus", "2" }, { "unknownStatus", "5" } }));
        // All zero hides every counter again.
        EventBus::instance()->updateStatus(accountId, StatusStore(), false);
        QVERIFY(shownCounters().isEmpty());
    }

    // Outside overall mode the account id alone decides, whatever the overall flag says. In
    // overall mode the update flagged as overall, sent with id -1, is taken and the one for the
    // bar's own account is refused.
    void acceptsOnlyItsOwnUpdates_data()
    {
        QTest::addColumn<bool>("overallMode");
        QTest::addColumn<int>("sqlId");
        QTest::addColumn<bool>("statusOverall");
        QTest::addColumn<bool>("accepted");

        QTest::newRow("own account") << false << accountId << false << true;
        QTest::newRow("own account, overall flag ignored") << false << accountId << true << true;
        QTest::newRow("other account") << false << accountId + 1 << false << false;
        QTest::newRow("overall update in overall mode") << true << -1 << true << true;
        QTest::newRow("account update in overall mode") << true << accountId << false << false;
    }

    void acceptsOnlyItsOwnUpdates()
    {
        QFETCH(bool, overallMode);
        QFETCH(int, sqlId);
        QFETCH(bool, statusOverall);
        QFETCH(bool, accepted);

        m_bar->setOverallMode(overallMode);
        // Starts the busy state, which the refused rows need: there the button must still be
        // disabled after the update.
        m_bar->showSpinner();
        StatusStore store;
        // A single non-zero count is enough: the warning counter shows up exactly when the update
        // was taken.
        store.warning = 1;
        EventBus::instance()->updateStatus(sqlId, store, statusOverall);
        QCOMPARE(shownCounters().contains(QStringLiteral("warnStatus")), accepted);
        // Only an accepted update ends the busy state of the refresh button.
        QCOMPARE(refreshButton()->isEnabled(), accepted);
        QCOMPARE(refreshButton()->toolTip().contains(QStringLiteral("Last updated on")), accepted);
    }

    void counterClickAsksForSensorsOfThatState_data()
    {
        QTest::addColumn<QString>("counter");
        QTest::addColumn<int>("flag");
        // Expected integer values of the request type, in the order of counterNames. They don't
        // simply ascend: downPartStatus is paired with 16 and downAckStatus with 8.
        const QList<int> flags { 4, 16, 8, 32, 64, 128, 256, 512 };
        for (int i = 0; i < counterNames.size(); ++i)
            QTest::newRow(qPrintable(counterNames.at(i))) << counterNames.at(i) << flags.at(i);
    }

    void counterClickAsksForSensorsOfThatState()
    {
        QFETCH(QString, counter);
        QFETCH(int, flag);

        // Every count is 1 because a zero count hides its counter, and each row needs its own
        // counter visible to click on it.
        StatusStore store { 1, 1, 1, 1, 1, 1, 1, 1 };
        EventBus::instance()->updateStatus(accountId, store, false);
        QSignalSpy clicked(m_bar.get(), &StatusBar::widgetClicked);
        QTest::mouseClick(m_bar->findChild<StatusWidget *>(counter), Qt::LeftButton);
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(int(clicked.first().first().value<Vrax::SensorsRequestType>()), flag);
    }

    void pausedCounterKeepsItsStyleName()
    {
        // The style sheet colours counters by this name; it must not follow the language.
        QCOMPARE(m_bar->findChild<StatusWidget *>(QStringLiteral("pausedStatus"))->property("statustype").toString(),
            QStringLiteral("paused"));
    }

    void nameLabelShowsServerAndView()
    {
        auto *label = m_bar->findChild<QLabel *>(QStringLiteral("nameLabel"));
        // The bound account already has a name, yet the label stays empty until setServerName() is
        // called.
        m_bar->clearViewName();
        QCOMPARE(label->text(), QString());
        m_bar->setServerName(QStringLiteral("Main <lab>"));
        m_bar->setViewName(QStringLiteral("Devices"));
        // The label holds rich text, so the angle brackets of the server name must arrive escaped
        // while the bold tags around the view name stay markup.
        QCOMPARE(label->text(), QStringLiteral("Main &lt;lab&gt; > <b>Devices</b>"));
        m_bar->clearViewName();
        // Without a view the separator goes as well, not just the view name.
        QCOMPARE(label->text(), QStringLiteral("Main &lt;lab&gt;"));
    }

    // Both conditions are switched on together and overload protection wins. Once it ends, the
    // update message must appear without being set again, so the bar has to remember both states.
    void additionalMessageByPrecedence()
    {
        auto *label = m_bar->findChild<QLabel *>(QStringLiteral("additionalMessageLabel"));
        m_bar->setOverloadProtectionActive(true);
        m_bar->setServerUpdateAvailable(true);
        QCOMPARE(label->text(), QStringLiteral("Overload protection is active"));
        m_bar->setOverloadProtectionActive(false);
        QCOMPARE(label->text(), QStringLiteral("A Vrax server update is available"));
        QVERIFY(label->isVisible());
        // Invoked by name, as a click on the message would do. The address follows from the
        // message now showing: the update page below the account's server address.
        QMetaObject::invokeMethod(m_bar.get(), "additionalMessageClicked");
        QCOMPARE(m_urls.urls, QList<QUrl> { QUrl(QStringLiteral("https://127.0.0.1:9/autoupdate.htm")) });
        m_bar->setServerUpdateAvailable(false);
        QVERIFY(label->isHidden());
    }

    void backgroundTasksListAndToast()
    {
        // Only tasks with a non-zero count get a line: 2 background and 1 auto-discovery tasks are
        // listed, while the report and correlation tasks at 0 are left out.
        m_account->applyStatus(Status(R"({"Alarms":"0","PartialAlarms":"0","AckAlarms":"0","UnusualSens":"0",
            "UpSens":"0","WarnSens":"0","PausedSens":"0","UnknownSens":"0","BackgroundTasks":"2",
            "ReportTasks":"0","AutoDiscoTasks":"1","CorrelationTasks":"0"})"),
            false);
        // Created after the status is applied, so that only toasts raised by
        // updateBackgroundTasks() are counted.
        QSignalSpy toasts(EventBus::instance(), &EventBus::showToast);
        // The call passes just the message type; the counts come from the account's last status.
        m_bar->updateBackgroundTasks(Vrax::BackgroundTasksUpdate);
        auto *button = m_bar->findChild<QToolButton *>(QStringLiteral("backgroundTasks"));
        QVERIFY(button->isVisible());
        QCOMPARE(button->toolTip(), QStringLiteral("Active Background Tasks\n2x Background\n1x Auto-Discovery"));
        QCOMPARE(toasts.count(), 1);
        // The toast carries the same lines as the tooltip but without its heading. Arguments are
        // read by position: 1 is the text, 2 the action label and 6 the message type.
        QCOMPARE(toasts.first().at(1).toString(), QStringLiteral("2x Background\n1x Auto-Discovery"));
        QCOMPARE(toasts.first().at(2).toString(), QStringLiteral("Show Vrax Status"));
        QCOMPARE(toasts.first().at(6).value<Vrax::AppMessageType>(), Vrax::BackgroundTasksUpdate);
    }

    void timeoutButtonStaysOnceShown()
    {
        auto *button = m_bar->findChild<QToolButton *>(QStringLiteral("timeoutWarning"));
        QVERIFY(button->isHidden());
        // Emits the account's signal directly; the bar listens since setAccount() in init(). The
        // second signal reports 0 timeouts and must not hide the button again.
        emit m_account->requestsTimeOutStatusUpdated(1);
        emit m_account->requestsTimeOutStatusUpdated(0);
        QVERIFY(button->isVisible());
        QSignalSpy toasts(EventBus::instance(), &EventBus::showToast);
        button->click();
        QCOMPARE(toasts.count(), 1);
        QVERIFY(toasts.first().at(1).toString().startsWith(QStringLiteral("One or more requests timed out on Main.")));
    }

    // The device sync announces changed counts only: a bar bound later, as in a window opened again, starts from
    // the counts announced last.
    void laterBarStartsFromTheLastAnnouncedCounts()
    {
        EventBus::instance()->updateStatus(accountId, StatusStore { 0, 4, 0, 0, 0, 0, 0, 0 }, false);
        // Replaces the 4 rather than adding to it, so the later bar must show 7 and not 11. The 9
        // that follows belongs to another account and must not show up either.
        EventBus::instance()->updateStatus(accountId, StatusStore { 0, 7, 0, 0, 0, 0, 0, 0 }, false);
        EventBus::instance()->updateStatus(accountId + 1, StatusStore { 0, 9, 0, 0, 0, 0, 0, 0 }, false);
        // Empties the event queue before the later bar exists, so its 7 can't come from an update
        // still on its way.
        QCoreApplication::processEvents();
        StatusBar later;
        later.setAccount(m_account);
        later.show();
        // The bar is passed explicitly, because the default would read m_bar, which was already
        // there when the counts were announced.
        const QMap<QString, QString> shown = shownCounters(&later);
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.constBegin().value(), QStringLiteral("7"));
    }

    // Suggestions come from the search history: matching terms from the third typed character on.
    void typingOffersMatchingTermsFromTheThirdCharacter()
    {
        VraxDesktopDatabase().saveSearchTerm(QStringLiteral("probe-alpha"));
        auto *edit = m_bar->findChild<QLineEdit *>(QStringLiteral("searchEdit"));
        auto *suggestions = m_bar->findChild<SuggestionWidget *>();
        QVERIFY(edit && suggestions);
        edit->setFocus();
        QTest::keyClicks(edit, QStringLiteral("pr"));
        // Two characters are still too few, even though "probe-alpha" already matches them.
        QVERIFY(!suggestions->isVisible());
        QTest::keyClicks(edit, QStringLiteral("o"));
        QTRY_VERIFY(suggestions->isVisible());
        QCOMPARE(suggestions->topLevelItem(0)->text(0), QStringLiteral("probe-alpha"));

        // Taking the term writes it and searches; the programmatic text change opens no new list.
        const QRect row = suggestions->visualItemRect(suggestions->topLevelItem(0));
        // Item views receive mouse input on their viewport, and visualItemRect() is given in
        // viewport coordinates.
        QTest::mouseClick(suggestions->viewport(), Qt::LeftButton, {}, row.center());
        QTRY_VERIFY(!suggestions->isVisible());
        QCOMPARE(edit->text(), QStringLiteral("probe-alpha"));
        QVERIFY(!suggestions->isVisible());
        m_bar->setFocus();
    }

    void pressIntoEmptyFieldShowsLatestTermsAndIsConsumed()
    {
        VraxDesktopDatabase().saveSearchTerm(QStringLiteral("latest-term"));
        auto *edit = m_bar->findChild<QLineEdit *>(QStringLiteral("searchEdit"));
        auto *suggestions = m_bar->findChild<SuggestionWidget *>();
        edit->clear();
        // Built by hand instead of with QTest::mousePress(), because the test has to read the
        // accepted state of the event afterwards.
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), edit->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
            Qt::LeftButton, Qt::NoModifier);
        QVERIFY(QCoreApplication::sendEvent(edit, &press));
        QVERIFY(press.isAccepted());
        QTRY_VERIFY(suggestions->isVisible());
        // Terms of earlier tests are still in the database; the one just saved must come first.
        QCOMPARE(suggestions->topLevelItem(0)->text(0), QStringLiteral("latest-term"));

        // A press into a field with text closes the list and reaches the field.
        edit->setText(QStringLiteral("abc"));
        // Created after setText(), which itself moves the cursor to the end. The press near the
        // left edge then moves it from 3 to 0, giving exactly one signal.
        QSignalSpy reached(edit, &QLineEdit::cursorPositionChanged);
        QTest::mousePress(edit, Qt::LeftButton, {}, QPoint(2, edit->height() / 2));
        QVERIFY(!suggestions->isVisible());
        QCOMPARE(reached.count(), 1);
        QTest::mouseRelease(edit, Qt::LeftButton, {}, QPoint(2, edit->height() / 2));
    }

    void searchButtonIsNamedByWhatItDoes()
    {
        auto *button = m_bar->findChild<QToolButton *>(QStringLiteral("searchButton"));
        // The accessible name is what assistive tools read out for the button.
        QAccessibleInterface *read = QAccessible::queryAccessibleInterface(button);
        QCOMPARE(read->text(QAccessible::Name), QStringLiteral("Search"));
        QCOMPARE(button->toolTip(), QStringLiteral("Search"));
    }

    void returnAndButtonRecordTheSameTermOnce()
    {
        auto *edit = m_bar->findChild<QLineEdit *>(QStringLiteral("searchEdit"));
        auto *button = m_bar->findChild<QToolButton *>(QStringLiteral("searchButton"));
        // The surrounding spaces are deliberate: the term is expected in the history exactly as
        // typed, not trimmed.
        edit->setText(QStringLiteral("  same term "));
        QTest::keyClick(edit, Qt::Key_Return);
        button->click();
        const QStringList terms = VraxDesktopDatabase().searchLastItems();
        QCOMPARE(terms.count(QStringLiteral("  same term ")), 1);
        edit->clear();
        // Searching with an empty field must leave the history as it was, so the whole list is
        // compared.
        button->click();
        QCOMPARE(VraxDesktopDatabase().searchLastItems(), terms);
    }

    void searchAgainOverTheSuggestions_data()
    {
        QTest::addColumn<bool>("byButton");
        QTest::addColumn<QString>("searched");
        // Return takes the highlighted suggestion, the magnifier the field's text.
        QTest::newRow("Return") << false << "router-again";
        QTest::newRow("magnifier") << true << "rou";
    }

    // After a search the term is a suggestion: typing it again opens the suggestions over the field, and the first
    // Return or magnifier click searches, as it does without them.
    void searchAgainOverTheSuggestions()
    {
        QFETCH(bool, byButton);
        QFETCH(QString, searched);
        auto *edit = m_bar->findChild<QLineEdit *>(QStringLiteral("searchEdit"));
        auto *button = m_bar->findChild<QToolButton *>(QStringLiteral("searchButton"));
        auto *suggestions = m_bar->findChild<SuggestionWidget *>();
        QWidget *results = nullptr;
        // The results window is looked up among all top-level widgets, hidden ones included, so it
        // has to exist before the first search.
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (widget->objectName() == QLatin1String("SearchResults"))
                results = widget;
        }
        QVERIFY(results);
        // Key input and focus depend on an active window, so the test waits for activation before
        // it types.
        m_bar->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_bar.get(), TestWaits::bound));
        edit->setFocus();
        edit->setText(QStringLiteral("router-again"));
        // This first search puts "router-again" into the history, which makes it a suggestion for
        // "rou" below.
        QTest::keyClick(edit, Qt::Key_Return);
        QTRY_VERIFY(results->isVisible());
        // Hidden again so that the later visibility check can only be met by the second search.
        results->hide();

        edit->clear();
        QTest::keyClicks(edit, QStringLiteral("rou"));
        QTRY_VERIFY(suggestions->isVisible());
        // While the suggestions are open they are the active popup and get the keyboard, so Return
        // goes to the popup and not to the field.
        if (byButton)
            QTest::mouseClick(button, Qt::LeftButton);
        else
            QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Return);
        QTRY_VERIFY(results->isVisible());
        QCOMPARE(edit->text(), searched);
        // The newest term comes first. value(0) yields an empty string for an empty list, so the
        // comparison fails instead of reading out of range.
        QCOMPARE(VraxDesktopDatabase().searchLastItems().value(0), searched);
        results->hide();
    }

    void hiddenSearchClosesTheSuggestions()
    {
        VraxDesktopDatabase().saveSearchTerm(QStringLiteral("hidden-term"));
        auto *edit = m_bar->findChild<QLineEdit *>(QStringLiteral("searchEdit"));
        auto *suggestions = m_bar->findChild<SuggestionWidget *>();
        edit->clear();
        QTest::mousePress(edit, Qt::LeftButton);
        QTRY_VERIFY(suggestions->isVisible());
        // Checked right after the call without waiting, so hiding the search has to close the list
        // within setSearchVisible().
        m_bar->setSearchVisible(false);
        QVERIFY(!suggestions->isVisible());
        QVERIFY(!edit->isVisible());
    }

private:
    // Lets a StatusWidget write the number itself, so expectations don't depend on how a count
    // such as 1234 is formatted.
    static QString formatted(int count)
    {
        StatusWidget probe;
        probe.setCount(count);
        return probe.countText();
    }

    // Maps the object name of each visible counter to its text, for the given bar or, on null, for
    // m_bar. Hidden counters are left out, so comparing the whole map also catches a counter that
    // should not show. Each name in counterNames must exist in the bar, because the lookup result
    // is used unchecked.
    QMap<QString, QString> shownCounters(const StatusBar *bar = nullptr) const
    {
        QMap<QString, QString> shown;
        for (const QString &name : counterNames) {
            const auto *counter = (bar ? bar : m_bar.get())->findChild<StatusWidget *>(name);
            if (counter->isVisible())
                shown.insert(name, counter->countText());
        }
        return shown;
    }

    // Looked up on each call because init() replaces the bar, which would leave a stored pointer
    // dangling.
    QToolButton *refreshButton() const { return m_bar->findChild<QToolButton *>(QStringLiteral("refreshButton")); }

    Account *m_account = nullptr;
    UrlRecorder m_urls;
    // Declared last and therefore destroyed first, while the URL recorder still exists.
    std::unique_ptr<StatusBar> m_bar;
};

// The moc include below is needed because the Q_OBJECT class is defined in a source file, and it
// must come after the class.
VRAX_APPLICATION_TEST_MAIN(tst_StatusBar)
#include "tst_statusbar.moc"
