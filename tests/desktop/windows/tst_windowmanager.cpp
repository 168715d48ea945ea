/*
 * Tests how the window manager opens, restores, prepares, reuses and drops the client's windows. A
 * new manager is made and given to the application before each test, then withdrawn and destroyed
 * after it, with pending deletions run so that no window leaks into the next count. The account
 * registry, the stored settings and the window factories outlive a manager, so tests set what they
 * depend on and put back what would disturb others. Results are read from the manager's lists,
 * from the settings and from Qt's own lists of top-level windows, which also show windows the
 * manager does not report.
 */
#include "desktop/api/SSOConnectionManager.h"
#include "desktop/app/TypeRegistration.h"
#include "desktop/core/CentralInformationManager.h"
#include "desktop/dashboard/NavigationMulticoreWidget.h"
#include "desktop/dialogs/QuickTipsDialog.h"
#include "desktop/storage/Account.h"
#include "desktop/storage/LocalDatabaseFixture.h"
#include "desktop/viewkit/AlarmNavigationParameters.h"
#include "desktop/viewkit/DevicesNavigationParameters.h"
#include "desktop/views/ViewTestSupport.h"
#include "desktop/widgets/UiHelpers.h"
#include "desktop/windows/SettingsDialog.h"
#include "desktop/windows/SingleServerWindow.h"
#include "desktop/windows/WindowManager.h"
#include "shared/AppSettings.h"
#include "shared/VraxDesktopApplication.h"
#include "support/ApplicationTestMain.h"
#include "support/KeptPicture.h"
#include "support/ThemedGallery.h"

#include <QApplication>
#include <QDialog>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QStackedWidget>

namespace {

// The first id is the one opened when nothing usable is stored. The tests use 77, 98 and 99 as ids
// outside this list.
const QList<int> accountIds { 2, 3, 5 };

// Must give the same text for an id in initTestCase() and in the tests, since windows are also
// addressed by server GUID.
QString guidOf(int sqlId)
{
    return QStringLiteral("{guid-%1}").arg(sqlId);
}

// The ids come in the manager's own window order, so comparisons check the order as well as the
// set. The cast relies on serverWindows() holding SingleServerWindow objects.
QList<int> openIds(WindowManager &manager)
{
    QList<int> ids;
    for (QWidget *window : manager.serverWindows())
        ids.append(static_cast<SingleServerWindow *>(window)->sqlId());
    return ids;
}

// Reads through a new settings object each time and gives an invalid variant if the key is absent.
// intList() turns that into an empty list.
QVariant storedActiveAccounts()
{
    AppSettings settings;
    settings.beginGroup(QStringLiteral("windowManager"));
    return settings.value(QStringLiteral("activeAccounts"));
}

void storeActiveAccounts(const QVariant &ids)
{
    AppSettings settings;
    settings.beginGroup(QStringLiteral("windowManager"));
    // An invalid variant removes the key instead of writing an empty value. "Nothing stored" is
    // thus a real missing entry, as on a first start.
    if (ids.isValid())
        settings.setValue(QStringLiteral("activeAccounts"), ids);
    else
        settings.remove(QStringLiteral("activeAccounts"));
}

// Hidden views are included, because Qt lists top-level windows whether or not they are shown.
// Windows of ordinary widgets fail the cast and are left out.
QList<QQuickView *> qmlWindows()
{
    QList<QQuickView *> views;
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        if (auto *view = qobject_cast<QQuickView *>(window))
            views.append(view);
    }
    return views;
}

// Gives null for no view and also for two or more, so a check that the result is not null proves
// there is exactly one.
QQuickView *onlyQmlWindow()
{
    const QList<QQuickView *> views = qmlWindows();
    return views.size() == 1 ? views.first() : nullptr;
}

// A missing item yields "<missing name>" instead of a null access, so the failed comparison names
// the object that was not found.
QString textOf(QQuickView *view, const char *objectName)
{
    auto *item = view->rootObject()->findChild<QQuickItem *>(QLatin1String(objectName));
    return item ? item->property("text").toString() : QStringLiteral("<missing %1>").arg(QLatin1String(objectName));
}

// Runs pending deleteLater() calls at once. Windows that are deleted on closing stay alive until
// then, so checks that a QPointer is empty, or that a window has left the top-level list, come
// after this call.
void processDeletions()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QString rectText(const QRect &rect)
{
    return QStringLiteral("%1,%2 %3 x %4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

// Converts element by element, because a settings store may hand numbers back as strings. A value
// that is no list gives an empty result.
QList<int> intList(const QVariant &value)
{
    QList<int> ids;
    for (const QVariant &id : value.toList())
        ids.append(id.toInt());
    return ids;
}

// Every server window, shown or not: a prepared window is a top-level widget the manager does not list yet.
QList<SingleServerWindow *> serverWindowsOnScreenOrNot()
{
    QList<SingleServerWindow *> windows;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<SingleServerWindow *>(widget))
            windows.append(window);
    }
    return windows;
}

} // namespace

class tst_WindowManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The QML windows import the client's own modules.
        registerApplicationTypes();
        // The key has to be in place before the database is opened, and the old file has to be
        // gone so that the accounts of an earlier run are not found.
        LocalDatabaseFixture::useTestKey();
        LocalDatabaseFixture::removeDatabaseFile();
        VraxDesktopDatabase database;
        QVERIFY(database.open());
        for (int id : accountIds) {
            auto *account = new Account;
            account->setName(QStringLiteral("Server %1").arg(id));
            account->setServer(QStringLiteral("http://127.0.0.1:1"));
            account->setServerGuid(guidOf(id));
            // The id is set after saving, so the registry knows the account by the number the
            // tests use, whatever saving did to it. The GUID is set before, so it is part of what
            // is saved.
            database.saveAccount(account);
            account->setSqlId(id);
            CentralInformationManager::instance()->addOrUpdateAccount(account);
        }
        QVERIFY(database.accountCount() > 0);
        // The tips at start would be one more top-level window in every test; one test below turns them on.
        AppSettings().setValue(QStringLiteral("quickTips/showOnStartup"), 0);
    }

    // With tips not seen yet, the start opens the full window and then the new tips, in one dialog.
    void startShowsTheNewTips()
    {
        AppSettings settings;
        // Removing the group also removes the showOnStartup entry written in initTestCase(), and
        // that is what turns the tips on here. The last line of this test switches them off again
        // for the tests that follow.
        settings.remove(QStringLiteral("quickTips"));
        storeActiveAccounts(QVariantList { 2 });
        m_manager->showWindows();
        QCOMPARE(openIds(*m_manager), QList<int> { 2 });
        // The tips wait for the full window's first picture.
        QCOMPARE(m_manager->quickTipsDialog(), nullptr);
        // The retry runs the event loop, which the window needs to be drawn and the dialog needs
        // to appear. The next check confirms the order: the server window is already exposed by
        // then.
        QTRY_VERIFY(m_manager->quickTipsDialog());
        QVERIFY(m_manager->serverWindows().first()->windowHandle()->isExposed());
        QPointer<QuickTipsDialog> tips = m_manager->quickTipsDialog();
        QVERIFY(tips->isVisible());
        QVERIFY(!tips->findChild<QListWidget *>()->isVisible());
        // A repeated start while the tips are open must keep the same dialog, hence the comparison
        // of pointers.
        m_manager->showWindows();
        QCOMPARE(m_manager->quickTipsDialog(), tips.data());
        tips->close();
        processDeletions();
        QVERIFY(tips.isNull());
        QCOMPARE(m_manager->quickTipsDialog(), nullptr);
        settings.setValue(QStringLiteral("quickTips/showOnStartup"), 0);
    }

    void init()
    {
        // The Polyvane tests can leave this flag set, and showWindows() would then open that
        // window in an unrelated test. The stored account list is not reset here, so tests that
        // restore windows store their own.
        AppSettings().remove(QStringLiteral("windowManager/showMultiCore"));
        m_manager = std::make_unique<WindowManager>();
        VraxDesktopApplication::instance()->setWindowManager(m_manager.get());
    }

    void cleanup()
    {
        // The application holds a plain pointer to the manager, so it is taken back before the
        // manager is destroyed. The deletions run last, because windows may be queued for deletion
        // while the manager goes.
        VraxDesktopApplication::instance()->setWindowManager(nullptr);
        m_manager.reset();
        processDeletions();
    }

    void restoresTheStoredWindows_data()
    {
        // The column is a variant and not a list so that a row can also stand for a missing entry.
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QList<int>>("opened");

        QTest::newRow("in stored order") << QVariant(QVariantList { 3, 2 }) << QList<int> { 3, 2 };
        // Account 99 is not registered, so {5, 99, 2} opens 5 and then 2: the gap closes and the
        // order stays.
        QTest::newRow("accounts gone are dropped") << QVariant(QVariantList { 5, 99, 2 }) << QList<int> { 5, 2 };
        QTest::newRow("nothing stored opens the first account") << QVariant() << QList<int> { 2 };
        // Once 98 and 99 are dropped nothing is left, and the result is the same as with no entry
        // at all: the first account, 2.
        QTest::newRow("only unknown accounts") << QVariant(QVariantList { 98, 99 }) << QList<int> { 2 };
    }

    void restoresTheStoredWindows()
    {
        QFETCH(QVariant, stored);
        QFETCH(QList<int>, opened);

        storeActiveAccounts(stored);
        m_manager->showWindows();
        QCOMPARE(openIds(*m_manager), opened);
        // Reopening writes the list once, as it now stands.
        QCOMPARE(intList(storedActiveAccounts()), opened);
        // A second call brings the open windows forward and opens nothing more.
        m_manager->showWindows();
        QCOMPARE(openIds(*m_manager), opened);
    }

    // The settings dialog gone behind a server window comes back with the next File › Settings: the same dialog,
    // raised, active and on the page it showed.
    // The start builds the first server window while the local database opens; the window shows the account the
    // start restores first, and no second window is made for it.
    void preparedWindowShowsTheFirstRestoredAccount_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("shown");

        QTest::newRow("the first stored account") << QVariant(QVariantList { 3, 2 }) << 3;
        QTest::newRow("only unknown accounts: the first account") << QVariant(QVariantList { 98, 99 }) << 2;
    }

    void preparedWindowShowsTheFirstRestoredAccount()
    {
        QFETCH(QVariant, stored);
        QFETCH(int, shown);

        storeActiveAccounts(stored);
        // The window is built while the database is still being opened: nothing of it may ask the database yet.
        const QStringList connections = QSqlDatabase::connectionNames();
        m_manager->prepareServerWindow();
        QCOMPARE(QSqlDatabase::connectionNames(), connections);
        // The manager does not list the prepared window, so it is searched for among all top-level
        // widgets. It has neither been shown nor given a navigator, which comes with the account.
        const QList<SingleServerWindow *> prepared = serverWindowsOnScreenOrNot();
        QCOMPARE(prepared.size(), 1);
        QVERIFY(!prepared.first()->isVisible());
        QCOMPARE(prepared.first()->navigator(), nullptr);

        m_manager->showWindows();
        // If the start had made a spare window and queued it for deletion, it would still be
        // counted below without this call.
        processDeletions();
        // Comparing pointers shows that the prepared window itself was put to use, not a second
        // one with the same account.
        QCOMPARE(m_manager->serverWindows().first(), prepared.first());
        QCOMPARE(prepared.first()->sqlId(), shown);
        QCOMPARE(prepared.first()->windowTitle(), QStringLiteral("Server %1").arg(shown));
        QVERIFY(prepared.first()->navigator());
        QVERIFY(prepared.first()->isVisible());
        // Every server window that exists must be one the manager lists. For {3, 2} that is two on
        // both sides, for the unknown accounts one.
        QCOMPARE(serverWindowsOnScreenOrNot().size(), m_manager->serverWindows().size());
    }

    void nothingToRestorePreparesNoWindow()
    {
        // Without a stored list no window is prepared, although showWindows() would then open the
        // first account.
        storeActiveAccounts(QVariant());
        m_manager->prepareServerWindow();
        QVERIFY(serverWindowsOnScreenOrNot().isEmpty());
    }

    // A start handed over to a running client shows the windows it has; a prepared one is not left behind.
    void preparedWindowNotNeededIsDropped()
    {
        storeActiveAccounts(QVariantList { 2 });
        m_manager->showWindows();
        m_manager->prepareServerWindow();
        // One window is open and one is prepared. The next showWindows() has no use for the
        // second, which is gone once the deletions have run.
        QCOMPARE(serverWindowsOnScreenOrNot().size(), 2);
        m_manager->showWindows();
        processDeletions();
        QCOMPARE(serverWindowsOnScreenOrNot().size(), 1);
        QCOMPARE(openIds(*m_manager), QList<int> { 2 });
    }

    void settingsDialogComesBackToTheFront()
    {
        storeActiveAccounts(QVariantList { 2 });
        m_manager->openSettingsDialog(SettingsDialog::UserInterface);
        QPointer<QWidget> dialog = m_manager->settingsDialog();
        QVERIFY(dialog);
        QVERIFY(QTest::qWaitForWindowActive(dialog, TestWaits::bound));
        auto *pages = dialog->findChild<QStackedWidget *>();
        QCOMPARE(pages->currentIndex(), int(SettingsDialog::UserInterface));
        // No showWindows() call comes before this, so opening the settings must itself have
        // brought up the stored server window.
        QWidget *server = m_manager->serverWindows().constFirst();
        server->raise();
        server->activateWindow();
        // The server window has to be active in between. Otherwise the dialog would still be
        // active from before, and the check after the second call would prove nothing.
        QVERIFY(QTest::qWaitForWindowActive(server, TestWaits::bound));

        m_manager->openSettingsDialog(SettingsDialog::Accounts);
        QCOMPARE(m_manager->settingsDialog(), dialog.data());
        QVERIFY(QTest::qWaitForWindowActive(dialog, TestWaits::bound));
        // The second call asked for the accounts page, but a dialog that is already open keeps its
        // page; the requested page counts only when the dialog is built.
        QCOMPARE(pages->currentIndex(), int(SettingsDialog::UserInterface));
        dialog->close();
        processDeletions();
    }

    void closingWindowsUpdatesTheStoredList()
    {
        storeActiveAccounts(QVariantList { 2, 3 });
        m_manager->showWindows();
        // The spy starts after the windows were restored, so the signals of their opening are not
        // counted and one closing gives exactly one.
        QSignalSpy changes(m_manager.get(), &WindowManager::triggeredWindowChange);
        // Windows stand in stored order, so position 1 is account 3 and account 2 remains.
        m_manager->serverWindows().at(1)->close();
        processDeletions();
        QCOMPARE(openIds(*m_manager), QList<int> { 2 });
        QCOMPARE(intList(storedActiveAccounts()), QList<int> { 2 });
        QCOMPARE(changes.count(), 1);
        // The last window closed keeps its entry, so the next start shows it again.
        QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);
        m_manager->serverWindows().at(0)->close();
        processDeletions();
        QVERIFY(m_manager->serverWindows().isEmpty());
        QCOMPARE(intList(storedActiveAccounts()), QList<int> { 2 });
        QCOMPARE(lastClosed.count(), 1);
    }

    void quitKeepsTheWindowsStored()
    {
        storeActiveAccounts(QVariantList { 3, 5 });
        m_manager->showWindows();
        // Closing the two windows one by one would shrink the stored list to a single account.
        // Quitting must leave it at {3, 5} so that both return.
        m_manager->quitAll(0);
        processDeletions();
        QVERIFY(m_manager->serverWindows().isEmpty());
        QCOMPARE(intList(storedActiveAccounts()), (QList<int> { 3, 5 }));
        // This flag belongs to the application and outlives the manager, so it is put back to Qt's
        // default after quitAll() for the tests that follow.
        QGuiApplication::setQuitOnLastWindowClosed(true);
    }

    void polyvaneWindowOpensOnceAndReturnsWhenItWasTheLast()
    {
        storeActiveAccounts(QVariant());
        QVERIFY(m_manager->openPolyvaneWindow());
        QPointer<QWidget> window = m_manager->polyvaneWindow();
        QVERIFY(window && window->isVisible());
        // The call reports success for a window that is already open too, and the unchanged
        // pointer shows that no second one was built.
        QVERIFY(m_manager->openPolyvaneWindow());
        QCOMPARE(m_manager->polyvaneWindow(), window.data());
        // Closed while a server window stays open: the next start shows only that one.
        m_manager->openServerWindow(3);
        // The spy begins after both windows are open, so its single signal is the closing of this
        // one.
        QSignalSpy changes(m_manager.get(), &WindowManager::triggeredWindowChange);
        window->close();
        processDeletions();
        QVERIFY(!window);
        QVERIFY(!m_manager->polyvaneWindow());
        QCOMPARE(changes.count(), 1);
        QCOMPARE(AppSettings().value(QStringLiteral("windowManager/showMultiCore")).toBool(), false);
        // Closed as the last window: it returns at the next start.
        m_manager->openPolyvaneWindow();
        // The server window goes first, which makes the Polyvane window the last one. The same
        // closing that stored false above must now store true.
        m_manager->serverWindows().constFirst()->close();
        processDeletions();
        m_manager->polyvaneWindow()->close();
        processDeletions();
        QCOMPARE(AppSettings().value(QStringLiteral("windowManager/showMultiCore")).toBool(), true);
        // The manager is replaced by hand to play a second start. Calling init() would not do,
        // because it removes the very flag this test has just had written. QtTest's own cleanup()
        // later destroys the second manager in the same way.
        cleanup();
        m_manager = std::make_unique<WindowManager>();
        VraxDesktopApplication::instance()->setWindowManager(m_manager.get());
        m_manager->showWindows();
        QVERIFY(m_manager->polyvaneWindow());
        // The server window closed while this one stayed open is not brought back, and no first window is added.
        QVERIFY(openIds(*m_manager).isEmpty());
    }

    void quitClosesThePolyvaneWindowAndKeepsItStored()
    {
        m_manager->openPolyvaneWindow();
        QPointer<QWidget> window = m_manager->polyvaneWindow();
        m_manager->quitAll(0);
        processDeletions();
        QVERIFY(!window);
        // init() removed the entry, so a true value can only have been written during this test,
        // by the opening or by the quit.
        QCOMPARE(AppSettings().value(QStringLiteral("windowManager/showMultiCore")).toBool(), true);
        QGuiApplication::setQuitOnLastWindowClosed(true);
    }

    void eachWindowKeepsItsGeometry()
    {
        m_manager->openServerWindow(3);
        QWidget *window = m_manager->serverWindows().constFirst();
        // The size differs from the default, so finding it again proves that it was stored. It is
        // kept per account: closing the window of account 3 must not affect the one of account 5.
        window->setGeometry(40, 50, 520, 410);
        window->close();
        processDeletions();
        m_manager->openServerWindow(5);
        m_manager->openServerWindow(3);
        // Account 5 was opened first and stands at position 0; account 3 is at position 1 and gets
        // its 520 x 410 back. Positions are not compared, only sizes.
        QCOMPARE(m_manager->serverWindows().at(1)->size(), QSize(520, 410));
        const QWidget *other = m_manager->serverWindows().at(0);
        // The default depends on the screen, so the expected size is computed with the same helper
        // and that screen's free area.
        QCOMPARE(other->size(), firstWindowGeometry(other->screen()->availableGeometry(), QSize(800, 600)).size());
    }

    // A server window without a place of its own opens large on its screen and in its middle, not small at an edge.
    void firstServerWindowOpensCentredOnItsScreen()
    {
        // Another test may have left a stored place for account 5, and a window with such a place
        // would not use the default under test.
        AppSettings().remove(QStringLiteral("single-server-window-5"));
        m_manager->openServerWindow(5);
        const QWidget *window = m_manager->serverWindows().constFirst();
        const QRect available = window->screen()->availableGeometry();
        // The frame, with title bar and borders, has to fit into the free area, not just the
        // contents.
        QVERIFY2(available.contains(window->frameGeometry()), qPrintable(rectText(window->frameGeometry())));
        const QPoint offset = window->geometry().center() - available.center();
        // Centres are whole pixels, so odd sizes can shift them slightly. An offset of (1, 1) adds
        // up to 2 and passes, while (2, 1) gives 3 and fails.
        QVERIFY2(offset.manhattanLength() <= 2, qPrintable(rectText(window->geometry())));
        // On a free width of 1920 the limit is 1280, so the window must be at least 1281 pixels
        // wide.
        QVERIFY(window->width() > available.width() * 2 / 3);
        QVERIFY(window->height() > available.height() * 2 / 3);
    }

    void oneWindowPerAccount()
    {
        m_manager->openServerWindow(2);
        QSignalSpy changes(m_manager.get(), &WindowManager::triggeredWindowChange);
        m_manager->openServerWindow(2);
        // The GUID has to lead to the window that was opened by account id. If it did not, a
        // second window would appear and the change signal would be sent.
        m_manager->navigateServerWindow(guidOf(2), Navigator::Alarms, nullptr);
        QCOMPARE(openIds(*m_manager), QList<int> { 2 });
        QCOMPARE(changes.count(), 0);
        QVERIFY(m_manager->hasServerWindow(2));
        QVERIFY(!m_manager->hasServerWindow(3));
    }

    void objectsOpenSelectedInTheDevicesTree_data()
    {
        QTest::addColumn<bool>("inTree");
        QTest::addColumn<bool>("windowOpen");
        QTest::addColumn<int>("fallback");
        // openObject() names the object itself as the fallback, hence 4012 twice.
        // openObjectInTree() passes on the separate fallback it was given, 4020.
        QTest::newRow("openObject, new window") << false << false << 4012;
        QTest::newRow("openObject, open window") << false << true << 4012;
        QTest::newRow("openObjectInTree, new window") << true << false << 4020;
        QTest::newRow("openObjectInTree, open window") << true << true << 4020;
    }

    void objectsOpenSelectedInTheDevicesTree()
    {
        QFETCH(bool, inTree);
        QFETCH(bool, windowOpen);
        QFETCH(int, fallback);
        // What the devices view is asked to select when it is built.
        QList<int> built;
        Navigator::registerViewFactory(
            Navigator::Devices, [&built](Account *, EventBus *, BaseNavigationParameters *parameters, QWidget *parent) {
                // The list stays empty if the view is built with no parameters or with those of
                // another kind, and the comparison below then fails.
                if (const auto *devices = dynamic_cast<DevicesNavigationParameters *>(parameters))
                    built = { devices->accountSqlId(), devices->objId(), devices->fallbackObjId() };
                return new ViewTestSupport::OtherView(Navigator::Devices, parent);
            });
        ViewTestSupport::registerOtherView(Navigator::Alarms);
        // Starting on the alarms view makes sure the devices view is not built yet, so the request
        // reaches the factory in an existing window as well.
        if (windowOpen)
            m_manager->navigateServerWindow(3, Navigator::Alarms, nullptr);
        if (inTree)
            m_manager->openObjectInTree(guidOf(3), 4012, 4020);
        else
            QVERIFY(m_manager->openObject(guidOf(3), 4012, Vrax::DeviceType));
        // The factory holds a reference to a local variable, so it must be withdrawn before this
        // function returns.
        Navigator::unregisterViewFactory(Navigator::Devices);
        Navigator::unregisterViewFactory(Navigator::Alarms);

        QCOMPARE(openIds(*m_manager), QList<int> { 3 });
        const QList<int> expected { 3, 4012, fallback };
        QCOMPARE(built, expected);
        auto *window = static_cast<SingleServerWindow *>(m_manager->serverWindows().constFirst());
        QCOMPARE(window->navigator()->currentDestination(), Navigator::Devices);
    }

    // A sensor opened from the search or the tray is shown in the alarms view under the status filter the user chose
    // there: the request names the sensor and no filter.
    void sensorsOpenWithoutTouchingTheStatusFilter()
    {
        // The outer level tells whether alarm parameters arrived at all, the inner one whether
        // they carry a filter. The wanted outcome is a filled outer value with an empty inner one;
        // a single level could not tell "no filter" from "no request".
        std::optional<std::optional<Vrax::SensorsRequestTypes>> filter;
        int sensor = -1;
        Navigator::registerViewFactory(
            Navigator::Alarms, [&](Account *, EventBus *, BaseNavigationParameters *parameters, QWidget *parent) {
                if (const auto *alarms = dynamic_cast<AlarmNavigationParameters *>(parameters)) {
                    filter = alarms->requestTypes();
                    sensor = alarms->sensorId();
                }
                return new ViewTestSupport::OtherView(Navigator::Alarms, parent);
            });
        QVERIFY(m_manager->openObject(guidOf(3), 4012, Vrax::SensorType));
        Navigator::unregisterViewFactory(Navigator::Alarms);

        QCOMPARE(sensor, 4012);
        QVERIFY(filter.has_value());
        QVERIFY(!filter->has_value());
    }

    void unknownAccountOpensNothingAndKeepsRunning_data()
    {
        QTest::addColumn<QString>("serverGuid");
        QTest::addColumn<int>("sqlId");
        // The first row goes by GUID, so its id is not used. In the second an empty GUID selects
        // the call by account id.
        QTest::newRow("server GUID") << QStringLiteral("{no-such-server}") << -1;
        QTest::newRow("account id") << QString() << 77;
    }

    void unknownAccountOpensNothingAndKeepsRunning()
    {
        QFETCH(QString, serverGuid);
        QFETCH(int, sqlId);

        QSignalSpy quitting(qApp, &QCoreApplication::aboutToQuit);
        if (serverGuid.isEmpty())
            m_manager->openServerWindow(sqlId);
        else
            m_manager->openSensorsOfType(serverGuid, Vrax::RawStatusDown);
        QCoreApplication::processEvents();
        QVERIFY(m_manager->serverWindows().isEmpty());
        QCOMPARE(quitting.count(), 0);
        // The user is told once.
        QMessageBox *box = nullptr;
        for (QWidget *topLevel : QApplication::topLevelWidgets()) {
            if (auto *found = qobject_cast<QMessageBox *>(topLevel); found && found->isVisible())
                box = found;
        }
        QVERIFY(box);
        // The message box is closed here so that it is not left on the screen for the next test.
        box->close();
    }

    void windowOffEveryScreenIsPulledBack()
    {
        QWidget window;
        // From -5000 to -4700 across and -4000 to -3800 down, the window is meant to lie beyond
        // every screen.
        window.setGeometry(-5000, -4000, 300, 200);
        QVERIFY(m_manager->bringToFront(&window));
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY(window.geometry().intersects(available));
        // A window that was pulled back also gets half the free area: on 1920 x 1040 that is 960 x
        // 520 instead of the old 300 x 200. The second window, already visible, keeps both its
        // place and its size.
        QCOMPARE(window.size(), available.size() / 2);

        QWidget visible;
        const QRect inside(available.topLeft() + QPoint(10, 10), QSize(200, 100));
        visible.setGeometry(inside);
        m_manager->bringToFront(&visible);
        QCOMPARE(visible.geometry(), inside);
    }

    void graphWindowsOpenOncePerKeyOnTheVisibleScreen()
    {
        // The factory is set for the class and not for one manager, so it would carry over to
        // later tests; the last line clears it. Deletion on closing is what lets the closed
        // dialogs disappear below.
        WindowManager::setObjectWindowFactory([](Account *, int, const QVariantMap &, QWidget *parent) {
            auto *dialog = new QDialog(parent);
            dialog->setAttribute(Qt::WA_DeleteOnClose);
            dialog->resize(640, 480);
            return dialog;
        });
        // Many hidden windows and an active window near the screen's far corner used to push new graphs off it.
        std::vector<std::unique_ptr<QWidget>> hidden;
        for (int i = 0; i < 40; ++i)
            hidden.push_back(std::make_unique<QWidget>());
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        QWidget active;
        // This window ends about 100 pixels from the right edge and 50 from the bottom. A graph of
        // 640 x 480 placed beside it without correction would leave the screen.
        active.setGeometry(QRect(available.bottomRight() - QPoint(300, 200), QSize(200, 150)));
        active.show();
        QApplication::setActiveWindow(&active);

        QSignalSpy changes(m_manager.get(), &WindowManager::triggeredWindowChange);
        const QVariantMap live { { QStringLiteral("graphIndex"), 0 } };
        m_manager->openObjectWindow(2, 1001, live);
        // The same account, object and graph index make the same key, so this call must find the
        // open window and send no change signal.
        m_manager->openObjectWindow(2, 1001, live);
        QCOMPARE(m_manager->objectWindows().size(), 1);
        QWidget *graph = m_manager->objectWindows().value(WindowManager::objectWindowKey(2, 1001, 0));
        QVERIFY(graph);
        QVERIFY2(available.contains(graph->frameGeometry()),
            qPrintable(QDebug::toString(graph->frameGeometry()) + QDebug::toString(available)));

        m_manager->openObjectWindow(2, 1001, { { QStringLiteral("graphIndex"), 2 } });
        QCOMPARE(m_manager->objectWindows().size(), 2);
        // Three calls have been made, but just two of them opened a window.
        QCOMPARE(changes.count(), 2);
        // The key is account, object and graph index separated by spaces. The map sorts by that
        // text, so index 0 comes before index 2.
        QCOMPARE(m_manager->objectWindows().firstKey(), QStringLiteral("2 1001 0"));

        m_manager->closeAllObjectWindows();
        processDeletions();
        QVERIFY(m_manager->objectWindows().isEmpty());
        WindowManager::setObjectWindowFactory({});
    }

    // Graph windows still open at shut-down go with the manager, each forgetting itself as it goes.
    void openGraphWindowsGoWithTheManager()
    {
        // These dialogs are not deleted on closing, unlike those in the test above, so their end
        // has to come from the manager's destruction.
        WindowManager::setObjectWindowFactory(
            [](Account *, int, const QVariantMap &, QWidget *parent) { return new QDialog(parent); });
        QList<QPointer<QWidget>> opened;
        for (int graphIndex = 0; graphIndex < 3; ++graphIndex) {
            m_manager->openObjectWindow(2, 1001, { { QStringLiteral("graphIndex"), graphIndex } });
            opened.append(m_manager->objectWindows().value(WindowManager::objectWindowKey(2, 1001, graphIndex)));
        }
        QCOMPARE(m_manager->objectWindows().size(), 3);
        // The manager is destroyed inside the test so that the pointers can be checked. The reset
        // in cleanup() then finds nothing and does no harm.
        m_manager.reset();
        for (const QPointer<QWidget> &window : opened)
            QVERIFY(!window);
        WindowManager::setObjectWindowFactory({});
    }

    void developerWindowsOpenOnceAndCloseOnQuit_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("title");
        // QWIDGETSIZE_MAX stands for a window without a size limit. The rows with the 1200 x 815
        // limit are also the ones that block the rest of the application.
        QTest::addColumn<QSize>("maximum");
        QTest::addColumn<Qt::WindowModality>("modality");
        QTest::newRow("wizard") << "wizard"
                                << "Vrax - Test Wizard Title" << QSize(1200, 815) << Qt::ApplicationModal;
        QTest::newRow("components") << "components"
                                    << "QML Component test" << QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX) << Qt::NonModal;
        QTest::newRow("sso") << "sso"
                             << "Test SSO" << QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX) << Qt::NonModal;
        QTest::newRow("account debug") << "account"
                                       << "Account Debug" << QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX) << Qt::NonModal;
        QTest::newRow("probe transfer") << "probetransfer"
                                        << "Probe Transfer" << QSize(1200, 815) << Qt::ApplicationModal;
        QTest::newRow("template transfer") << "templatetransfer"
                                           << "Template Transfer" << QSize(1200, 815) << Qt::ApplicationModal;
        QTest::newRow("second API") << "apiv2"
                                    << "API v2" << QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX) << Qt::NonModal;
    }

    void developerWindowsOpenOnceAndCloseOnQuit()
    {
        QFETCH(QString, name);
        QFETCH(QString, title);
        QFETCH(QSize, maximum);
        QFETCH(Qt::WindowModality, modality);
        // Maps the row's name to the opening method. A name missing here would give a null method
        // pointer, so a new row needs an entry as well.
        const QHash<QString, void (WindowManager::*)()> openers { { "wizard", &WindowManager::openExampleWizard },
            { "components", &WindowManager::openTestQmlComponents }, { "sso", &WindowManager::openTestSso },
            { "account", &WindowManager::openAccountDebug }, { "apiv2", &WindowManager::openTestApiV2 },
            { "probetransfer", &WindowManager::openProbeTransfer },
            { "templatetransfer", &WindowManager::openTemplateTransfer } };
        (m_manager.get()->*openers.value(name))();
        QQuickView *view = onlyQmlWindow();
        QVERIFY(view);
        // Ready means that the QML was loaded without errors; a view whose source fails still
        // exists and would pass the check before.
        QCOMPARE(view->status(), QQuickView::Ready);
        QCOMPARE(view->title(), title);
        QCOMPARE(view->maximumSize(), maximum);
        QCOMPARE(view->modality(), modality);
        QVERIFY(view->isVisible());

        // The hidden view still counts as the one QML window, so the second opening must show it
        // again and not build another.
        view->hide();
        (m_manager.get()->*openers.value(name))();
        QCOMPARE(onlyQmlWindow(), view);
        QVERIFY(view->isVisible());

        // Qt.quit() in the window's QML ends the window, not the application.
        QPointer<QQuickView> watched(view);
        emit view->engine()->quit();
        // The view is hidden at once, but its deletion is deferred until the call below. After
        // that the same method has to build a new view.
        QVERIFY(!view->isVisible());
        processDeletions();
        QVERIFY(!watched);
        (m_manager.get()->*openers.value(name))();
        QVERIFY(onlyQmlWindow());
    }

    // "text (format n)" of every text item drawn in the window (list delegates included) whose text holds the needle.
    static QStringList textsHolding(const QQuickItem *item, const QString &needle)
    {
        // Walks the tree of drawn items from the given one downwards. Delegates hang there through
        // their visual parent, where a search over object children could miss them.
        QStringList found;
        const QString text = item->property("text").toString();
        // The text item's C++ class is private to Qt Quick, so it is recognised by class name and
        // read through its properties.
        if (item->inherits("QQuickText") && text.contains(needle))
            found << QStringLiteral("%1 (format %2)").arg(text).arg(item->property("textFormat").toInt());
        const QList<QQuickItem *> children = item->childItems();
        for (const QQuickItem *child : children)
            found += textsHolding(child, needle);
        return found;
    }

    void accountWindowsListTheAccountsAndOnlyTheSecondApiOutlivesQuit()
    {
        m_manager->openAccountDebug();
        QPointer<QQuickView> accounts = onlyQmlWindow();
        QVERIFY(accounts);
        const int registered = int(CentralInformationManager::instance()->accounts().size());
        QVERIFY(registered > 0);
        const auto *list = accounts->rootObject()->findChild<QObject *>(QStringLiteral("accountList"));
        QCOMPARE(list->property("count").toInt(), registered);
        m_manager->openTestApiV2();
        const QList<QQuickView *> views = qmlWindows();
        QCOMPARE(views.size(), 2);
        // Qt promises no order for its windows, so the second view is found as the one that is not
        // the account window.
        QPointer<QQuickView> secondApi = views.first() == accounts ? views.last() : views.first();
        QCOMPARE(secondApi->rootObject()->findChild<QObject *>(QStringLiteral("serverList"))->property("count").toInt(),
            registered);

        // Both follow the registry while they are open.
        auto *added = new Account;
        added->setName(QStringLiteral("Added while open"));
        added->setServer(QStringLiteral("http://127.0.0.1:1"));
        added->setSqlId(99);
        CentralInformationManager::instance()->addOrUpdateAccount(added);
        // The comparison is retried because the list may follow the registry only after events
        // have run.
        QTRY_COMPARE(list->property("count").toInt(), registered + 1);
        QTRY_COMPARE(
            secondApi->rootObject()->findChild<QObject *>(QStringLiteral("serverList"))->property("count").toInt(),
            registered + 1);
        CentralInformationManager::instance()->removeAccount(99);
        QTRY_COMPARE(list->property("count").toInt(), registered);

        m_manager->quitAll(0);
        processDeletions();
        QVERIFY(!accounts);
        QVERIFY(secondApi);
        QVERIFY(secondApi->isVisible());
        // Quitting leaves this view open, so the test deletes it; otherwise the next test that
        // expects a single QML window would find two.
        delete secondApi.data();
    }

    // The developer windows show what a server sent as it came, markup and all: a Text item of automatic format
    // would draw the version's tags as bold.
    void accountWindowsShowServerTextsAsSent()
    {
        auto *marked = new Account;
        marked->setName(QStringLiteral("Marked <i>office</i>"));
        marked->setServer(QStringLiteral("http://127.0.0.1:1"));
        marked->setVersion(QStringLiteral("<b>23</b>.4"));
        marked->setSqlId(98);
        CentralInformationManager::instance()->addOrUpdateAccount(marked);
        // A failed check leaves the function early, and the guard removes the account from the
        // shared registry even then.
        const auto removeMarked = qScopeGuard([] { CentralInformationManager::instance()->removeAccount(98); });
        m_manager->openAccountDebug();
        m_manager->openTestApiV2();
        const QList<QQuickView *> views = qmlWindows();
        QCOMPARE(views.size(), 2);
        for (QQuickView *view : views) {
            QStringList shown;
            // The search is repeated until the list has created its delegates, and the assignment
            // inside the condition keeps the result of the last try.
            QTRY_VERIFY(!(shown = textsHolding(view->contentItem(), QStringLiteral("<b>23</b>.4"))).isEmpty());
            shown += textsHolding(view->contentItem(), QStringLiteral("Marked <i>office</i>"));
            // Format 0 is Qt::PlainText. Every text found must carry it, so the filtered list has
            // to be as long as the whole one.
            QCOMPARE(shown.filter(QStringLiteral("format 0")).size(), shown.size());
        }
        m_manager->quitAll(0);
        processDeletions();
        // The second API window survives quitAll(), so whatever view is left is deleted here.
        qDeleteAll(qmlWindows());
    }

    // The Polyvane navigation's More menu opens the share dialog through the window.
    void polyvaneMoreMenuOpensTheShareDialog()
    {
        QVERIFY(m_manager->openPolyvaneWindow());
        QPointer<QWidget> window = m_manager->polyvaneWindow();
        auto *pane = window->findChild<NavigationMulticoreWidget *>();
        QVERIFY(pane);
        QMenu *more = pane->findChild<QMenu *>();
        QVERIFY(more && !more->actions().isEmpty());
        // The share entry has to stay first in the menu, because it is taken by position and not
        // by its text.
        more->actions().constFirst()->trigger();
        QPointer<QQuickView> view = onlyQmlWindow();
        QVERIFY(view);
        QCOMPARE(view->title(), QStringLiteral("Configuration Import & Export"));
        QCOMPARE(view->status(), QQuickView::Ready);
        view->close();
        window->close();
        processDeletions();
    }

    // The share dialog's own signals close it, and the next open builds a new one.
    void configShareDialogClosesOnItsSignals_data()
    {
        // The column holds bytes because invokeMethod() takes the name as a C string.
        QTest::addColumn<QByteArray>("signal");
        QTest::newRow("finished") << QByteArray("dialogFinished");
        QTest::newRow("canceled") << QByteArray("dialogCanceled");
    }

    void configShareDialogClosesOnItsSignals()
    {
        QFETCH(QByteArray, signal);
        m_manager->openConfigShareDialog();
        QPointer<QQuickView> view = onlyQmlWindow();
        QVERIFY(view);
        QCOMPARE(view->status(), QQuickView::Ready);
        QCOMPARE(view->title(), QStringLiteral("Configuration Import & Export"));
        QCOMPARE(view->size(), QSize(900, 475));
        // The minimum equals the opening size, so the dialog can grow but not shrink.
        QCOMPARE(view->minimumSize(), QSize(900, 475));
        QCOMPARE(view->modality(), Qt::ApplicationModal);
        QCOMPARE(view->rootObject()->property("onlyImportAllowed").toBool(), false);
        m_manager->openConfigShareDialog();
        QCOMPARE(qmlWindows().size(), 1);

        // Calling a signal by its name emits it, just as the dialog's own QML would. The view is
        // hidden within the call and deleted later.
        QVERIFY(QMetaObject::invokeMethod(view->rootObject(), signal.constData()));
        QVERIFY(!view->isVisible());
        processDeletions();
        QVERIFY(!view);
        m_manager->openConfigShareDialog();
        QVERIFY(onlyQmlWindow());
    }

    // The components window shows its controls in the other theme without changing the client's.
    void qmlComponentsSwitchTheirOwnTheme()
    {
        const bool clientDark = VraxDesktopApplication::instance()->darkModeActive();
        m_manager->openTestQmlComponents();
        QQuickView *view = onlyQmlWindow();
        QVERIFY(view);
        QVERIFY(QTest::qWaitForWindowExposed(view, TestWaits::bound));
        auto *controller = view->rootObject()->property("controller").value<QObject *>();
        QVERIFY(controller);
        // The window starts with the client's theme, so one click must lead to the opposite value,
        // whichever theme the client has.
        QCOMPARE(controller->property("darkTheme").toBool(), clientDark);
        auto *background = view->rootObject()->property("background").value<QObject *>();
        // The colour is copied before the click, since the background object itself will change.
        const QColor before = background->property("color").value<QColor>();
        auto *toggle = view->rootObject()->findChild<QQuickItem *>(QStringLiteral("darkThemeSwitch"));
        QVERIFY(toggle);
        // The switch knows its own coordinates only, so its middle is mapped to the scene, which
        // is what a click on the view expects.
        QTest::mouseClick(
            view, Qt::LeftButton, {}, toggle->mapToScene(QPointF(toggle->width() / 2, toggle->height() / 2)).toPoint());
        QTRY_COMPARE(controller->property("darkTheme").toBool(), !clientDark);
        QTRY_VERIFY(background->property("color").value<QColor>() != before);
        QCOMPARE(VraxDesktopApplication::instance()->darkModeActive(), clientDark);
    }

    void closingTheWindowForgetsIt()
    {
        m_manager->openTestQmlComponents();
        QPointer<QQuickView> view = onlyQmlWindow();
        QVERIFY(view);
        view->close();
        processDeletions();
        QVERIFY(!view);
    }

    void ssoStatusDialogKeepsOneViewAndFollowsRestartRequired()
    {
        // The error belongs to a singleton, and a text left from elsewhere would replace the
        // default message expected below.
        SSOConnectionManager::instance()->setError(QString());
        QCOMPARE(m_manager->showSsoStatusDialog(false), false);
        QQuickView *view = onlyQmlWindow();
        QVERIFY(view);
        QCOMPARE(view->status(), QQuickView::Ready);
        QVERIFY(view->flags().testFlag(Qt::FramelessWindowHint));
        QCOMPARE(view->color(), QColor(Qt::transparent));
        QCOMPARE(textOf(view, "notification"), QStringLiteral("Log in with SSO to use the application."));
        QCOMPARE(textOf(view, "mainButton"), QStringLiteral("Log in with SSO"));

        QCOMPARE(m_manager->showSsoStatusDialog(true), false);
        // The second call changes the open view through its restartRequired property. The same
        // pointer shows that no new one was built.
        QCOMPARE(onlyQmlWindow(), view);
        QCOMPARE(view->rootObject()->property("restartRequired").toBool(), true);
        QCOMPARE(textOf(view, "notification"),
            QStringLiteral("Restart the application to sign in again with your SSO provider!"));
        QCOMPARE(textOf(view, "mainButton"), QStringLiteral("Restart application"));

        // The manager's error is what the user reads while no restart is due.
        m_manager->showSsoStatusDialog(false);
        SSOConnectionManager::instance()->setError(QStringLiteral("The sign-in was refused."));
        // No show call comes between the new error and this check, so the open dialog must follow
        // the error by itself.
        QCOMPARE(textOf(view, "notification"), QStringLiteral("The sign-in was refused."));
        QCOMPARE(textOf(view, "mainButton"), QStringLiteral("Log in with SSO"));
        SSOConnectionManager::instance()->setError(QString());
    }

    // Without enforced single sign-on, closing the dialog hands the start-up back instead of restarting or quitting.
    void closingTheSsoDialogWithAccessContinues_data()
    {
        // The two rows are the two ways out: the dialog's own QML function and the closing of its
        // window. Both must send the signal exactly once.
        QTest::addColumn<bool>("fromQml");
        QTest::newRow("closeDialog(false)") << true;
        QTest::newRow("window closed") << false;
    }

    void closingTheSsoDialogWithAccessContinues()
    {
        QFETCH(bool, fromQml);
        QSignalSpy closed(m_manager.get(), &WindowManager::ssoDialogClosed);
        m_manager->showSsoStatusDialog(false);
        QPointer<QQuickView> view = onlyQmlWindow();
        QVERIFY(view);
        if (fromQml)
            QMetaObject::invokeMethod(view->rootObject(), "closeDialog", Q_ARG(bool, false));
        else
            view->close();
        QTRY_COMPARE(closed.count(), 1);
        processDeletions();
        QVERIFY(!view);
    }

    void windowsFollowTheClientsTheme_data() { ThemedGallery::addThemeRows(); }

    void windowsFollowTheClientsTheme()
    {
        QFETCH(bool, dark);
        // The theme is set before any window is built, so the views start in it instead of being
        // switched while open.
        VraxDesktopApplication::instance()->setDarkModeActive(dark);
        m_manager->showSsoStatusDialog(false);
        QQuickView *status = onlyQmlWindow();
        QVERIFY(QTest::qWaitForWindowExposed(status, TestWaits::bound));
        const QImage card = status->grabWindow();
        // The face of the card, below its top edge and above the logo.
        QCOMPARE(card.pixelColor(card.width() / 2, 30), dark ? QColor(0x1e, 0x1e, 0x1e) : QColor(Qt::white));
        keepThemedPicture(card, QStringLiteral("sso-status"), dark);
        // The status view is deleted directly, because onlyQmlWindow() in the loop below would
        // give null if it were still there.
        delete status;

        const QList<std::pair<QString, void (WindowManager::*)()>> openers { { QStringLiteral("example-wizard"),
                                                                                 &WindowManager::openExampleWizard },
            { QStringLiteral("qml-components"), &WindowManager::openTestQmlComponents },
            { QStringLiteral("test-sso"), &WindowManager::openTestSso },
            { QStringLiteral("account-debug"), &WindowManager::openAccountDebug },
            { QStringLiteral("api-v2"), &WindowManager::openTestApiV2 } };
        for (const auto &[name, open] : openers) {
            (m_manager.get()->*open)();
            QQuickView *view = onlyQmlWindow();
            QVERIFY(view);
            QVERIFY(QTest::qWaitForWindowExposed(view, TestWaits::bound));
            keepThemedPicture(view->grabWindow(), name, dark);
            // Each window is ended before the next one opens, for the same reason: there may be
            // just one QML view at a time.
            emit view->engine()->quit();
            processDeletions();
        }
        // Dark mode is a state of the application and not of the manager, so the next test would
        // otherwise inherit it.
        VraxDesktopApplication::instance()->setDarkModeActive(false);
    }

private:
    // Made in init() and released in cleanup(), so it is empty between tests. Tests may reset or
    // replace it themselves, provided the application is given the new one.
    std::unique_ptr<WindowManager> m_manager;
};

VRAX_APPLICATION_TEST_MAIN(tst_WindowManager)
#include "tst_windowmanager.moc"
