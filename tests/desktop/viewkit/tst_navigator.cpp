/*
 * Drives a navigator through destinations and parameters and checks the resulting view, the back
 * stack and the emitted signals. A factory registered for four destinations builds a recording
 * view that remembers the number it shows and counts its navigations and saves, so a test can tell
 * a re-aimed view from a rebuilt one. The account and the factories are set up once, while the
 * window, layout and navigator are new for each test. After each test the window goes first, then
 * pending deferred deletes run, and last the count of living parameters must be zero.
 */
#include "desktop/core/CentralInformationManager.h"
#include "desktop/core/EventBus.h"
#include "desktop/storage/Account.h"
#include "desktop/viewkit/NavigatableWidget.h"
#include "desktop/viewkit/Navigator.h"
#include "support/TestEnvironment.h"

#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// Parameters that select one numbered thing; the counter shows that no parameters object is leaked or released
// while still held.
class NumberParameters : public BaseNavigationParameters
{
public:
    explicit NumberParameters(int number)
        : number(number)
    {
        ++alive;
    }
    ~NumberParameters() override { --alive; }
    // Null and parameters of another class both fail the cast and compare as unequal, so the
    // caller needs no check beforehand.
    bool isEqual(const BaseNavigationParameters *other) const override
    {
        const auto *numbers = dynamic_cast<const NumberParameters *>(other);
        return numbers && numbers->number == number;
    }
    int number;
    // Shared by all instances and not reset between tests, so one leaked object also makes the
    // cleanup of later tests fail.
    static int alive;
};
int NumberParameters::alive = 0;

// Reports its state through the same interface a real view uses, while the public counters let a
// test see how often it was aimed or saved.
class RecordingView : public NavigatableWidget
{
    Q_OBJECT
public:
    RecordingView(Navigator::Destination destination, BaseNavigationParameters *parameters, QWidget *parent)
        : NavigatableWidget(parent)
    {
        m_destination = destination;
        // The member initializers have run before this body, so the call leaves navigations at 1.
        // A test that counts navigations has to include this first one.
        navigate(parameters);
    }
    // Returns a new object on every call, which the caller must release; otherwise the count
    // checked in cleanup stays above zero.
    BaseNavigationParameters *activeParameters() override { return new NumberParameters(shown); }
    void navigate(BaseNavigationParameters *parameters) override
    {
        ++navigations;
        // Null or foreign parameters give number 0. The number is copied and the pointer is not
        // kept, so the view neither owns nor frees what it is handed.
        const auto *numbers = dynamic_cast<const NumberParameters *>(parameters);
        shown = numbers ? numbers->number : 0;
    }
    void saveSettings() override { ++saves; }
    QString title(bool) const override { return QStringLiteral("Recording"); }
    void refresh(bool) override { }
    // What a view does when the user selects something else inside it.
    void selectInternally(int number)
    {
        // Set before the signal, so that a slot calling activeParameters() during the emit already
        // gets the new number.
        shown = number;
        emit internalNavigation(m_destination);
    }

    int shown = 0;
    int navigations = 0;
    int saves = 0;
};

constexpr int accountId = 7;
// The destinations that get a factory in initTestCase. A test that expects a view has to navigate
// to one of these.
const QList<Navigator::Destination> viewDestinations { Navigator::Devices, Navigator::Sensors, Navigator::Alarms,
    Navigator::Logs };

} // namespace

class tst_Navigator : public QObject
{
    Q_OBJECT

private slots:
    // Runs once for the whole class. The factories are registered through a static call on
    // Navigator and therefore serve the navigator of every later test.
    void initTestCase()
    {
        auto *account = new Account;
        account->setSqlId(accountId);
        CentralInformationManager::instance()->addOrUpdateAccount(account);
        for (Navigator::Destination destination : viewDestinations) {
            Navigator::registerViewFactory(destination,
                [destination](Account *, EventBus *, BaseNavigationParameters *parameters, QWidget *parent) {
                    return new RecordingView(destination, parameters, parent);
                });
        }
    }

    void init()
    {
        m_window = std::make_unique<QWidget>();
        m_layout = new QVBoxLayout(m_window.get());
        // The window is the parent of the navigator as well as of the layout, so resetting
        // m_window in cleanup destroys both and leaves these raw pointers dangling until the next
        // init.
        m_navigator = new Navigator(accountId, EventBus::instance(), m_layout, m_window.get());
    }

    void cleanup()
    {
        m_window.reset();
        // Objects released with deleteLater() are destroyed only when this event is delivered.
        // Without the flush, parameters they still hold would be counted as leaked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(NumberParameters::alive, 0);
    }

    void backStackKeepsTheNewestThirtyEntries()
    {
        QSignalSpy noLongerEmpty(m_navigator, &Navigator::backstackNoLongerEmpty);
        // The first navigation has nothing to record, so 32 navigations push states 1 to 31. With
        // room for 30, state 1 falls out and 2 to 31 remain.
        for (int i = 1; i <= 32; ++i)
            m_navigator->navigateTo(Navigator::Devices, new NumberParameters(i));
        QCOMPARE(m_navigator->backStackSize(), Navigator::maximumBackStackSize);
        QCOMPARE(noLongerEmpty.count(), 1);
        // Going back through the whole stack ends at number 2: the first state was dropped as the oldest.
        QSignalSpy empty(m_navigator, &Navigator::backstackEmpty);
        // Deliberately more steps than entries: 30 of them move, and the other 10 must neither
        // change the view nor emit backstackEmpty again.
        for (int i = 0; i < 40; ++i)
            m_navigator->goBack();
        QCOMPARE(empty.count(), 1);
        QCOMPARE(view()->shown, 2);
    }

    void equalParametersDoNothing()
    {
        m_navigator->navigateTo(Navigator::Devices, new NumberParameters(4));
        RecordingView *first = view();
        QSignalSpy created(m_navigator, &Navigator::viewCreated);
        m_navigator->navigateTo(Navigator::Devices, new NumberParameters(4));
        QCOMPARE(view(), first);
        // The one navigation is the call from the constructor. The second parameters object goes
        // unused but must still be released, which cleanup verifies.
        QCOMPARE(first->navigations, 1);
        QCOMPARE(m_navigator->backStackSize(), 0);
        QCOMPARE(created.count(), 0);
    }

    void otherParametersReaimTheSameView()
    {
        m_navigator->navigateTo(Navigator::Devices, new NumberParameters(4));
        RecordingView *first = view();
        // Created after the first navigation, so it would count only a view built by the second.
        QSignalSpy created(m_navigator, &Navigator::viewCreated);
        m_navigator->navigateTo(Navigator::Devices, new NumberParameters(5));
        QCOMPARE(view(), first);
        QCOMPARE(first->shown, 5);
        QCOMPARE(m_navigator->backStackSize(), 1);
        QCOMPARE(created.count(), 0);
    }

    void goBack_data()
    {
        QTest::addColumn<Navigator::Destination>("previous");
        QTest::addColumn<int>("previousNumber");
        QTest::addColumn<bool>("sameView");
        QTest::addColumn<int>("navigationsOfSameView");

        QTest::newRow("other destination builds a view") << Navigator::Alarms << 3 << false << 0;
        // The three navigations are the constructor with 3, the step to 9 and the way back to 3.
        // In the row above, the 0 is not compared, since that case checks saves instead.
        QTest::newRow("same destination, other parameters re-aims") << Navigator::Devices << 3 << true << 3;
    }

    void goBack()
    {
        QFETCH(Navigator::Destination, previous);
        QFETCH(int, previousNumber);
        QFETCH(bool, sameView);
        QFETCH(int, navigationsOfSameView);

        m_navigator->navigateTo(previous, new NumberParameters(previousNumber));
        m_navigator->navigateTo(Navigator::Devices, new NumberParameters(9));
        RecordingView *shown = view();
        QSignalSpy empty(m_navigator, &Navigator::backstackEmpty);
        m_navigator->goBack();
        QCOMPARE(empty.count(), 1);
        QCOMPARE(m_navigator->currentDestination(), previous);
        QCOMPARE(view() == shown, sameView);
        QCOMPARE(view()->shown, previousNumber);
        if (sameView)
            QCOMPARE(view()->navigations, navigationsOfSameView);
        else
            QCOMPARE(shown->saves, 1);
        // The new view's own description becomes the active parameters.
        const NumberParameters expected(previousNumber);
        QVERIFY(m_navigator->activeParameters()->isEqual(&expected));
    }

    // Selecting 2 records state 1, and the override then makes 1 active again. Going back finds
    // the entry equal to what is active, so the entry is removed without another navigate() call.
    void goBackToTheShownStateDropsTheEntry()
    {
        m_navigator->navigateTo(Navigator::Devices, new NumberParameters(1));
        view()->selectInternally(2);
        // A sort-order change: the active state equals the recorded one again, as another object.
        emit view()->overrideActiveParameters(Navigator::Devices, NavigationParametersPointer(new NumberParameters(1)));
        const int navigations = view()->navigations;
        m_navigator->goBack();
        QCOMPARE(m_navigator->backStackSize(), 0);
        QCOMPARE(view()->navigations, navigations);
    }

    void backStackEmptyThenFilledAgainSignalsAgain()
    {
        QSignalSpy noLongerEmpty(m_navigator, &Navigator::backstackNoLongerEmpty);
        // Nothing precedes this navigation, so it records nothing. The step to Alarms fills the
        // stack (first signal), goBack() empties it, and the step to Logs fills it again (second
        // signal).
        m_navigator->navigateTo(Navigator::Devices, nullptr);
        m_navigator->navigateTo(Navigator::Alarms, nullptr);
        m_navigator->goBack();
        m_navigator->navigateTo(Navigator::Logs, nullptr);
        QCOMPARE(noLongerEmpty.count(), 2);
    }

    void internalNavigationRecordsOverrideDoesNot()
    {
        m_navigator->navigateTo(Navigator::Sensors, new NumberParameters(1));
        RecordingView *sensors = view();
        sensors->selectInternally(2);
        QCOMPARE(m_navigator->backStackSize(), 1);
        QCOMPARE(view(), sensors);
        // An override replaces the active parameters in place: the stack keeps its one entry,
        // while the active number becomes 3.
        emit sensors->overrideActiveParameters(
            Navigator::Sensors, NavigationParametersPointer(new NumberParameters(3)));
        QCOMPARE(m_navigator->backStackSize(), 1);
        const NumberParameters expected(3);
        QVERIFY(m_navigator->activeParameters()->isEqual(&expected));
    }

    void sameEntryIsNotPushedTwice()
    {
        m_navigator->navigateTo(Navigator::Devices, nullptr);
        // The same object is made active twice. This local reference ends with the test function,
        // before cleanup counts the living parameters.
        const NavigationParametersPointer held(new NumberParameters(5));
        emit view()->overrideActiveParameters(Navigator::Devices, held);
        view()->selectInternally(6);
        emit view()->overrideActiveParameters(Navigator::Devices, held);
        view()->selectInternally(7);
        // (Devices, held) is in the stack already: the second internal navigation records nothing.
        QCOMPARE(m_navigator->backStackSize(), 1);
    }

    void destinationWithoutViewEmptiesTheContent()
    {
        m_navigator->navigateTo(Navigator::Devices, nullptr);
        QPointer<RecordingView> devices = view();
        QSignalSpy created(m_navigator, &Navigator::viewCreated);
        // A value without a factory here. The old view must be saved and taken out of the layout
        // although no new one follows it.
        m_navigator->navigateTo(Navigator::Destination(10), nullptr);
        QVERIFY(!m_navigator->currentView());
        QCOMPARE(devices->saves, 1);
        QCOMPARE(m_layout->count(), 0);
        m_navigator->navigateTo(Navigator::Devices, nullptr);
        QVERIFY(view());
        // The spy was there for both steps, so a count of 1 means the destination without a view
        // emitted nothing.
        QCOMPARE(created.count(), 1);
        QCOMPARE(m_layout->count(), 1);
    }

    void missingAccountBuildsNoView()
    {
        // No account has this id (8), so the factory registered for Devices must not lead to a
        // view. The parameters handed over still have to be released.
        Navigator stranger(accountId + 1, EventBus::instance(), m_layout, nullptr);
        QSignalSpy created(&stranger, &Navigator::viewCreated);
        stranger.navigateTo(Navigator::Devices, new NumberParameters(1));
        QVERIFY(!stranger.currentView());
        QCOMPARE(created.count(), 0);
    }

private:
    // Gives null when there is no current view or it is of another class, so tests that
    // dereference the result must have navigated to a registered destination first.
    RecordingView *view() const { return qobject_cast<RecordingView *>(m_navigator->currentView()); }

    std::unique_ptr<QWidget> m_window;
    QVBoxLayout *m_layout = nullptr;
    Navigator *m_navigator = nullptr;
};

VRAX_TEST_MAIN(tst_Navigator)
#include "tst_navigator.moc"
