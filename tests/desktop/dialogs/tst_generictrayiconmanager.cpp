/*
 * Drives a tray icon manager from code instead of the mouse: tests set account items and status
 * counts, then emit the icon's signals or trigger menu entries and look at the resulting picture,
 * tooltip, popup and emitted signals. init() gives every test a fresh manager, and setItems()
 * hands it items that stay owned by the test, so cleanup() destroys the manager before the items.
 * The accounts and the recording window manager are set up once and shared. The two quit tests run
 * a real event loop and judge it by its exit code.
 */
#include "desktop/core/CentralInformationManager.h"
#include "desktop/dialogs/GenericTrayIconManager.h"
#include "desktop/dialogs/MulticoreMenuWidget.h"
#include "desktop/storage/Account.h"
#include "support/ApplicationTestMain.h"
#include "support/AskingWindow.h"
#include "support/RecordingServices.h"
#include "support/TestWaits.h"
#include "support/ThemedGallery.h"

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

namespace {
// QIcon has no comparison of its own, so icons are compared as images rendered at one fixed size.
QImage pictureOf(const QIcon &icon)
{
    return icon.pixmap(QSize(22, 22)).toImage();
}

// One account as a data row writes it; setItems() turns it into a TrayAccountItem and derives the
// four counters from the alarms.
struct ItemSpec
{
    int sqlId;
    bool hasError;
    QList<TrayAlarm> alarms;
};

TrayAlarm alarm(int objId, int status, bool isNew)
{
    TrayAlarm result;
    result.objId = objId;
    result.status = status;
    result.isNew = isNew;
    return result;
}
} // namespace

// The tray icon shows the state of all servers: picture, tooltip, blinking, menu and the routing of clicks.
class TestGenericTrayIconManager : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startsWithTheLogoAndTheMenu();
    void toolTipAndPicture_data();
    void toolTipAndPicture();
    void blinkingAlternatesWithTheLogo_data();
    void blinkingAlternatesWithTheLogo();
    void balloonClicks_data();
    void balloonClicks();
    void iconClicks_data();
    void iconClicks();
    void menuEntriesEmitTheirSignals();
    void quitEndsTheApplication();
    void quitWhileAWindowAsksClosesTheQuestionFirst();
    void removingAnAccountReplacesAnOpenPopup();
    void popupGoesWithTheManager();
    void menuInBothThemes_data();
    void menuInBothThemes();

private:
    void setItems(const QList<ItemSpec> &specs);
    QAction *entry(const QString &text) const;

    std::unique_ptr<GenericTrayIconManager> m_manager;
    // The items handed to the manager, kept here so that cleanup() can delete them and
    // balloonClicks() can add up their counters.
    QList<TrayAccountItem *> m_items;
    // Registered with the application for the whole run; init() empties its recorded calls so that
    // a test sees only its own.
    RecordingWindowManager m_windows;
};

// The names and users follow from the id, and the tooltip rows rely on them: id 1 gives "Site 1"
// and "user1", shown as "Site 1 (user1)".
void TestGenericTrayIconManager::initTestCase()
{
    for (int id : { 1, 2, 3 }) {
        auto *account = new Account;
        account->setName(QStringLiteral("Site %1").arg(id));
        account->setUsername(QStringLiteral("user%1").arg(id));
        account->setServer(QStringLiteral("https://site%1.example").arg(id));
        account->setSqlId(id);
        CentralInformationManager::instance()->addOrUpdateAccount(account);
    }
    VraxDesktopApplication::instance()->setWindowManager(&m_windows);
}

void TestGenericTrayIconManager::init()
{
    m_windows.calls.clear();
    m_manager = std::make_unique<GenericTrayIconManager>();
    m_manager->createTrayIcon();
}

// The manager was given plain pointers to the items, so it goes first. Objects left for deferred
// deletion are then deleted here, before the next test starts.
void TestGenericTrayIconManager::cleanup()
{
    m_manager.reset();
    qDeleteAll(m_items);
    m_items.clear();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Builds the items from the specs and passes them to the manager. It only appends to m_items, so
// items of an earlier call in the same test stay alive until cleanup().
void TestGenericTrayIconManager::setItems(const QList<ItemSpec> &specs)
{
    TrayAccountItems items;
    for (const ItemSpec &spec : specs) {
        auto *item = new TrayAccountItem;
        item->sqlId = spec.sqlId;
        item->serverGuid = QStringLiteral("{guid-%1}").arg(spec.sqlId);
        item->hasError = spec.hasError;
        for (const TrayAlarm &alarm : spec.alarms) {
            item->alarms.insert(alarm.objId, alarm);
            // Statuses 5 and 14 count as down, every other one as a warning. A new alarm counts
            // twice, in the total and in the new counter: alarm(41, 14, true) raises both
            // downCount and newDownCount, while alarm(40, 4, false) raises only warningCount.
            const bool down = alarm.status == 5 || alarm.status == 14;
            (down ? item->downCount : item->warningCount)++;
            if (alarm.isNew)
                (down ? item->newDownCount : item->newWarningCount)++;
        }
        items.insert(spec.sqlId, item);
        m_items << item;
    }
    m_manager->setAccountItems(items);
}

// The text must match exactly, with the mnemonic's ampersand, as in "&Quit". An unknown text gives
// null.
QAction *TestGenericTrayIconManager::entry(const QString &text) const
{
    for (QAction *action : m_manager->menu()->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

void TestGenericTrayIconManager::startsWithTheLogoAndTheMenu()
{
    QCOMPARE(m_manager->trayIcon()->toolTip(), QStringLiteral("Vrax Desktop"));
    QVERIFY(!m_manager->trayIcon()->icon().isNull());
    QCOMPARE(m_manager->trayIcon()->contextMenu(), m_manager->menu());
    // The separator is listed as "-", so one comparison covers the entries, their order and the
    // place of the separator.
    QStringList texts;
    for (const QAction *action : m_manager->menu()->actions())
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    QCOMPARE(texts,
        (QStringList {
            "&Scan Now", "&Settings...", "&Open Vrax Desktop", "&Open Polyvane", "&Show Server List", "-", "&Quit" }));
    // The popup exists from the start but stays hidden, so the other tests can ask for its
    // visibility without opening it first.
    QVERIFY(m_manager->popup());
    QVERIFY(!m_manager->popup()->isVisible());
    m_manager->setCheckNowEnabled(false);
    QVERIFY(!entry(QStringLiteral("&Scan Now"))->isEnabled());
    // A rebuilt menu starts with the refresh entry enabled.
    m_manager->rebuildMenu();
    QVERIFY(entry(QStringLiteral("&Scan Now"))->isEnabled());
}

// The four counts stand in the order setStatusCounts() takes them: down, new down, warning, new
// warning.
void TestGenericTrayIconManager::toolTipAndPicture_data()
{
    QTest::addColumn<QList<ItemSpec>>("items");
    QTest::addColumn<QList<int>>("counts");
    QTest::addColumn<bool>("connectionError");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<QString>("picture");

    const QString name = QGuiApplication::applicationDisplayName();
    QTest::newRow("no account") << QList<ItemSpec>() << QList<int> { 0, 0, 0, 0 } << false
                                << name + "\n\nNo errors and no warnings"
                                << "down";
    QTest::newRow("one account, all fine") << QList<ItemSpec> { { 1, false, {} } } << QList<int> { 0, 0, 0, 0 } << false
                                           << name + "\n\nSite 1 (user1)\n\nNo errors and no warnings"
                                           << "up";
    // The lost connection is not that of the listed account, so the tooltip reports nothing wrong
    // while the picture still turns to "down".
    QTest::newRow("one account, another lost") << QList<ItemSpec> { { 1, false, {} } } << QList<int> { 0, 0, 0, 0 }
                                               << true << name + "\n\nSite 1 (user1)\n\nNo errors and no warnings"
                                               << "down";
    QTest::newRow("one account unreachable") << QList<ItemSpec> { { 1, true, {} } } << QList<int> { 0, 0, 0, 0 } << true
                                             << name + "\n\nSite 1 (user1)\n\nCould not connect"
                                             << "down";
    // From two accounts on, the tooltip gives the number of servers instead of a name. With 5
    // errors and none of them new, only the total is written.
    QTest::newRow("three accounts") << QList<ItemSpec> { { 1, false, {} }, { 2, false, {} }, { 3, false, {} } }
                                    << QList<int> { 5, 0, 0, 0 } << false << name + "\n\n3 server(s)\n5 total error(s)"
                                    << "down";
    // Counts of 5, 2, 3 and 0 give both forms at once: "2 new error(s) (total 5)" because some are
    // new, and "3 total warning(s)" because none is. The account with an error adds "(1 not
    // connected)".
    QTest::newRow("three accounts, one lost")
        << QList<ItemSpec> { { 1, false, {} }, { 2, true, {} }, { 3, false, {} } } << QList<int> { 5, 2, 3, 0 } << true
        << name + "\n\n3 server(s) (1 not connected)\n\n2 new error(s) (total 5)\n3 total warning(s)"
        << "down";
    QTest::newRow("new warnings only") << QList<ItemSpec> { { 1, false, {} }, { 2, false, {} } }
                                       << QList<int> { 0, 0, 4, 1 } << false
                                       << name + "\n\n2 server(s)\n1 new warning(s) (total 4)"
                                       << "warning";
    // The tooltip's error line depends on the total, which is 0 here, so it is missing; the
    // picture follows the 2 new downs all the same.
    QTest::newRow("new downs without a down count") << QList<ItemSpec> { { 1, false, {} }, { 2, false, {} } }
                                                    << QList<int> { 0, 2, 0, 0 } << false << name + "\n\n2 server(s)"
                                                    << "down";
}

void TestGenericTrayIconManager::toolTipAndPicture()
{
    QFETCH(QList<ItemSpec>, items);
    QFETCH(QList<int>, counts);
    QFETCH(bool, connectionError);
    QFETCH(QString, toolTip);
    QFETCH(QString, picture);
    // The items come before the counts, since the tooltip that setStatusCounts() leaves behind
    // also names the accounts or their number.
    setItems(items);
    // The spy is created after setItems(), so the one expected signal belongs to setStatusCounts()
    // alone.
    QSignalSpy updated(m_manager.get(), &TrayIconManagerBase::automaticUpdated);
    m_manager->setStatusCounts(counts.at(0), counts.at(1), counts.at(2), counts.at(3), connectionError);
    QCOMPARE(m_manager->trayIcon()->toolTip(), toolTip);
    QCOMPARE(pictureOf(m_manager->trayIcon()->icon()), pictureOf(QIcon(QStringLiteral(":/svg/") + picture)));
    QCOMPARE(updated.count(), 1);
}

// Each entry of "ticks" is the picture expected after one more timeout. The prefix "stopped:"
// means that this timeout ended the blinking and left the named picture standing.
void TestGenericTrayIconManager::blinkingAlternatesWithTheLogo_data()
{
    QTest::addColumn<bool>("onDown");
    QTest::addColumn<bool>("onWarning");
    QTest::addColumn<QList<int>>("counts");
    QTest::addColumn<QStringList>("ticks");

    QTest::newRow("new down") << true << true << QList<int> { 2, 1, 0, 0 }
                              << QStringList { "down", "logo", "down", "logo" };
    // With new downs and new warnings together, only "down" alternates with the logo; the warning
    // picture does not appear.
    QTest::newRow("down takes the down picture over warnings")
        << true << true << QList<int> { 1, 1, 3, 2 } << QStringList { "down", "logo", "down" };
    QTest::newRow("new warning") << true << true << QList<int> { 0, 0, 1, 1 } << QStringList { "warning", "logo" };
    // The switch for downs is on but does not help a warning: the first timeout stops the
    // blinking. The next row is the mirror case.
    QTest::newRow("warning without its blinking")
        << true << false << QList<int> { 0, 0, 1, 1 } << QStringList { "stopped:warning" };
    QTest::newRow("down without its blinking")
        << false << true << QList<int> { 1, 1, 0, 0 } << QStringList { "stopped:down" };
}

void TestGenericTrayIconManager::blinkingAlternatesWithTheLogo()
{
    QFETCH(bool, onDown);
    QFETCH(bool, onWarning);
    QFETCH(QList<int>, counts);
    QFETCH(QStringList, ticks);
    setItems({ { 1, false, {} }, { 2, false, {} } });
    m_manager->setBlinkSettings(onDown, onWarning);
    m_manager->setStatusCounts(counts.at(0), counts.at(1), counts.at(2), counts.at(3), false);
    // Blinking starts on every row, even where the setting for that kind of alarm is off; the
    // setting takes effect only at the first timeout.
    m_manager->updateBlinking();
    QVERIFY(m_manager->isBlinking());
    // The logo is put together from three sizes because QIcon picks its source by the requested
    // size, and pictureOf() asks for 22 pixels, which lies between them.
    QIcon logo;
    for (const char *file : { ":/appicons/16", ":/appicons/24", ":/appicons/32" })
        logo.addFile(QLatin1String(file));
    for (const QString &tick : ticks) {
        // The timeout is called directly, so the test neither waits for the timer nor depends on
        // its interval.
        m_manager->blinkTimerTimedOut();
        // mid(8) drops the eight characters of the prefix: "stopped:warning" becomes "warning".
        const QString shown = tick.startsWith(QLatin1String("stopped:")) ? tick.mid(8) : tick;
        const QIcon expected = shown == QLatin1String("logo") ? logo : QIcon(QStringLiteral(":/svg/") + shown);
        QCOMPARE(pictureOf(m_manager->trayIcon()->icon()), pictureOf(expected));
        QCOMPARE(m_manager->isBlinking(), !tick.startsWith(QLatin1String("stopped:")));
    }
    // Without new alarms the next update stops it and shows the status picture.
    m_manager->setStatusCounts(counts.at(0), 0, counts.at(2), 0, false);
    m_manager->updateBlinking();
    QVERIFY(!m_manager->isBlinking());
}

// The column "type" is passed to showMessage(), except for 3, which makes balloonClicks() call
// showNewVersionMessage() instead.
void TestGenericTrayIconManager::balloonClicks_data()
{
    QTest::addColumn<QList<ItemSpec>>("items");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("expected");

    // Alarm 40 is an old warning and alarm 41 a new down, so account 2 has exactly one new down
    // and the click is expected to lead to 41.
    const ItemSpec oneNewPartial { 2, false, { alarm(40, 4, false), alarm(41, 14, true) } };
    QTest::newRow("one new partial down")
        << QList<ItemSpec> { { 1, false, {} }, oneNewPartial } << 1 << "sensor {guid-2} 41";
    // The down alarm 8 is not new, so the only new alarm is the warning 7, and that is where the
    // click goes.
    QTest::newRow("one new warning") << QList<ItemSpec> { { 1, false, { alarm(7, 4, true), alarm(8, 5, false) } } } << 2
                                     << "sensor {guid-1} 7";
    // With two new downs, 30 and 31, neither is singled out. The click is expected at 12, the
    // alarm with the lowest id of the account, although it is a warning and not new.
    QTest::newRow("two new alarms on one account")
        << QList<ItemSpec> { { 1, false, { alarm(30, 5, true), alarm(12, 4, false), alarm(31, 5, true) } } } << 1
        << "sensor {guid-1} 12";
    QTest::newRow("all clear with one account") << QList<ItemSpec> { { 1, false, {} } } << 4 << "desktop";
    QTest::newRow("all clear with two accounts")
        << QList<ItemSpec> { { 1, false, {} }, { 2, false, {} } } << 4 << "popup";
    QTest::newRow("new version after an error")
        << QList<ItemSpec> { { 1, false, { alarm(9, 5, true) } } } << 3 << "new version";
}

// Sets items and matching counts, shows two balloons and clicks once. The click must follow the
// last balloon and cause exactly one reaction.
void TestGenericTrayIconManager::balloonClicks()
{
    QFETCH(QList<ItemSpec>, items);
    QFETCH(int, type);
    QFETCH(QString, expected);
    setItems(items);
    // The counts are added up over all accounts, so they agree with the alarms the items carry.
    int down = 0, newDown = 0, warning = 0, newWarning = 0;
    for (const TrayAccountItem *item : qAsConst(m_items)) {
        down += item->downCount;
        newDown += item->newDownCount;
        warning += item->warningCount;
        newWarning += item->newWarningCount;
    }
    m_manager->setStatusCounts(down, newDown, warning, newWarning, false);
    // An error balloon comes first on every row, so a click that still followed the earlier
    // balloon would be noticed.
    m_manager->showMessage(1, QStringLiteral("An error"));
    if (type == 3)
        m_manager->showNewVersionMessage(QStringLiteral("26.1.2"));
    else
        m_manager->showMessage(type, QStringLiteral("The balloon"));

    // Every reaction is appended in one list, so an additional or missing one fails the comparison
    // just as a wrong one does.
    QStringList seen;
    connect(m_manager.get(), &TrayIconManagerBase::sensorClicked, this,
        [&seen](const QString &guid, int objId) { seen << QStringLiteral("sensor %1 %2").arg(guid).arg(objId); });
    connect(m_manager.get(), &TrayIconManagerBase::showDesktopTriggered, this, [&seen] { seen << "desktop"; });
    connect(m_manager.get(), &TrayIconManagerBase::newVersionClicked, this, [&seen] { seen << "new version"; });
    // Emitting the icon's own signal stands for the user's click; no balloon has to be on the
    // screen.
    emit m_manager->trayIcon()->messageClicked();
    if (m_manager->popup()->isVisible())
        seen << "popup";
    QCOMPARE(seen, QStringList { expected });
}

// A plain click opens the popup except when there is no account or the single one has an error;
// then it goes to the desktop window. An empty expectation means that neither happens.
void TestGenericTrayIconManager::iconClicks_data()
{
    QTest::addColumn<QList<ItemSpec>>("items");
    QTest::addColumn<QSystemTrayIcon::ActivationReason>("reason");
    QTest::addColumn<QString>("expected");
    const QList<ItemSpec> two { { 1, false, {} }, { 2, true, {} } };
    QTest::newRow("click, two accounts") << two << QSystemTrayIcon::Trigger << "popup";
    QTest::newRow("click, one reachable account")
        << QList<ItemSpec> { { 1, false, {} } } << QSystemTrayIcon::Trigger << "popup";
    QTest::newRow("click, one unreachable account")
        << QList<ItemSpec> { { 1, true, {} } } << QSystemTrayIcon::Trigger << "desktop";
    QTest::newRow("click, no account") << QList<ItemSpec>() << QSystemTrayIcon::Trigger << "desktop";
    QTest::newRow("double click") << two << QSystemTrayIcon::DoubleClick << "desktop";
    QTest::newRow("context menu") << two << QSystemTrayIcon::Context << "";
}

void TestGenericTrayIconManager::iconClicks()
{
    QFETCH(QList<ItemSpec>, items);
    QFETCH(QSystemTrayIcon::ActivationReason, reason);
    QFETCH(QString, expected);
    setItems(items);
    // One new down is enough to start the blinking, so each row can also check that its kind of
    // click stops it.
    m_manager->setStatusCounts(0, 1, 0, 0, false);
    m_manager->updateBlinking();
    QVERIFY(m_manager->isBlinking());
    QSignalSpy desktop(m_manager.get(), &TrayIconManagerBase::showDesktopTriggered);
    emit m_manager->trayIcon()->activated(reason);
    // Any click ends the blinking.
    QVERIFY(!m_manager->isBlinking());
    QString seen = desktop.count() ? QStringLiteral("desktop") : QString();
    if (m_manager->popup()->isVisible())
        seen = QStringLiteral("popup");
    QCOMPARE(seen, expected);
}

void TestGenericTrayIconManager::menuEntriesEmitTheirSignals()
{
    QSignalSpy scan(m_manager.get(), &TrayIconManagerBase::checkNowTriggered);
    QSignalSpy settings(m_manager.get(), &TrayIconManagerBase::showSettingsTriggered);
    QSignalSpy desktop(m_manager.get(), &TrayIconManagerBase::showDesktopTriggered);
    QSignalSpy polyvane(m_manager.get(), &TrayIconManagerBase::showPolyvaneTriggered);
    for (const char *text : { "&Scan Now", "&Settings...", "&Open Vrax Desktop", "&Open Polyvane" })
        entry(QLatin1String(text))->trigger();
    // A sum of 4 together with four counts above zero means that each signal came exactly once.
    QCOMPARE(scan.count() + settings.count() + desktop.count() + polyvane.count(), 4);
    QVERIFY(scan.count() && settings.count() && desktop.count() && polyvane.count());
    // The server list is opened with two accounts in it, as the manager starts this test without
    // items.
    setItems({ { 1, false, {} }, { 2, false, {} } });
    entry(QStringLiteral("&Show Server List"))->trigger();
    QVERIFY(m_manager->popup()->isVisible());
}

void TestGenericTrayIconManager::quitEndsTheApplication()
{
    // Quit takes the client's own exit: the tray is gone before the windows are told to save and close, so that
    // closing the last of them ends the client, and they are told once.
    auto *app = VraxDesktopApplication::instance();
    // The QPointer turns null when the application has deleted the tray, which the last check
    // relies on.
    QPointer<RecordingTrayManager> tray(new RecordingTrayManager);
    app->setTrayManager(tray);
    bool trayGoneBeforeTheWindows = false;
    // Runs while the windows are being told to quit, and so sees whether the tray was already
    // gone. It refers to locals of this function, so it is removed again after the loop.
    m_windows.onQuitAll = [&] { trayGoneBeforeTheWindows = !app->hasTrayManager(); };
    // Triggered from inside the loop, because a request to quit made before exec() has no effect.
    QTimer::singleShot(0, entry(QStringLiteral("&Quit")), &QAction::trigger);
    // Should the quit not end the loop, the loop ends with another code.
    QTimer::singleShot(TestWaits::bound, qApp, [] { QCoreApplication::exit(7); });
    QCOMPARE(QCoreApplication::exec(), 0);
    m_windows.onQuitAll = nullptr;
    // value(0) gives an empty string if nothing was recorded, so the comparison fails without
    // reading past the list. The count below rules out a second call.
    QCOMPARE(m_windows.calls.value(0), QStringLiteral("quitAll 0"));
    QCOMPARE(m_windows.calls.count(QStringLiteral("quitAll 0")), 1);
    QVERIFY(trayGoneBeforeTheWindows);
    // The loop has ended, so a deletion still pending is carried out by hand before the pointer is
    // checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!tray);
}

// A tray's menu is not held back by a window's question (a tray that talks over D-Bus reaches the entry directly).
// The exit deletes the windows; deleted under the question's own event loop, a window took the question with it
// while the question's caller still held it, and a message box made on the stack was freed a second time.
void TestGenericTrayIconManager::quitWhileAWindowAsksClosesTheQuestionFirst()
{
    // Quit is triggered from the callback that receives the message box, so it arrives while the
    // question is up.
    AskingWindow asking(m_windows, [this](QMessageBox &) { entry(QStringLiteral("&Quit"))->trigger(); });
    QTimer::singleShot(TestWaits::bound, qApp, [] { QCoreApplication::exit(7); });
    QCOMPARE(QCoreApplication::exec(), 0);
    // The question has to outlast the moment in which it was asked, and the window may go only
    // afterwards; gone() is therefore checked after the pending deletions.
    QVERIFY(asking.keptWhileAsked());
    QCOMPARE(m_windows.calls.count(QStringLiteral("quitAll 0")), 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(asking.gone());
}

void TestGenericTrayIconManager::removingAnAccountReplacesAnOpenPopup()
{
    setItems({ { 1, false, {} }, { 2, false, {} } });
    m_manager->openServerList();
    // Watches the old popup: it turns null once that popup is deleted, while popup() then returns
    // the new one, which starts hidden.
    QPointer<MulticoreMenuWidget> open = m_manager->popup();
    QVERIFY(open->isVisible());
    m_manager->removeAccountItem(2);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!open);
    QVERIFY(m_manager->popup());
    QVERIFY(!m_manager->popup()->isVisible());
}

void TestGenericTrayIconManager::popupGoesWithTheManager()
{
    setItems({ { 1, false, {} }, { 2, false, {} } });
    m_manager->openServerList();
    QPointer<MulticoreMenuWidget> popup = m_manager->popup();
    QPointer<QMenu> menu = m_manager->menu();
    // Pending deletions are not processed after this, so popup and menu must be gone by the time
    // the manager's destructor returns.
    m_manager.reset();
    QVERIFY(!popup);
    QVERIFY(!menu);
}

void TestGenericTrayIconManager::menuInBothThemes_data()
{
    ThemedGallery::addThemeRows();
}

void TestGenericTrayIconManager::menuInBothThemes()
{
    QFETCH(bool, dark);
    ThemedGallery::useDesktopStyle();
    ThemedGallery::Run theme(dark);
    QMenu *menu = m_manager->menu();
    // popup() returns at once, unlike exec(), so the test can go on and grab the menu while it is
    // open.
    menu->popup(QPoint(40, 40));
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    ThemedGallery::lingerIfAsked();
    // The picture is taken before the menu is hidden; the checks below work on this copy.
    const QImage picture = menu->grab().toImage();
    menu->hide();
    QVERIFY(ThemedGallery::saveBesideBinary(picture, QStringLiteral("tray-menu"), dark));
    QCOMPARE(theme.parseWarnings(), QStringList());
    // The theme reaches the menu: its background is dark exactly in the dark theme.
    QCOMPARE(picture.pixelColor(2, picture.height() / 2).lightness() < 128, dark);
}

VRAX_APPLICATION_TEST_MAIN(TestGenericTrayIconManager)
#include "tst_generictrayiconmanager.moc"
