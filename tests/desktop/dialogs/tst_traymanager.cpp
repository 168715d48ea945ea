#include "desktop/dialogs/TrayManager.h"
#include "support/ApplicationTestMain.h"
#include "support/RecordingServices.h"
#include "support/ThemedGallery.h"

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QtTest>

// The tray icon's menu and clicks reach the windows, the status polls and the end of the application.
class TestTrayManager : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void menuEntriesInOrder();
    void entriesReachTheirServices_data();
    void entriesReachTheirServices();
    void clicksOnTheIconShowTheWindows_data();
    void clicksOnTheIconShowTheWindows();
    void quitEndsTheApplicationWhileTheTrayIsSet();
    void menuInBothThemes_data();
    void menuInBothThemes();

private:
    QAction *entry(const QString &text) const;

    RecordingWindowManager *m_windows = nullptr;
    RecordingUpdateThread *m_polls = nullptr;
    QPointer<TrayManager> m_tray;
};

void TestTrayManager::init()
{
    VraxDesktopApplication *application = VraxDesktopApplication::instance();
    m_windows = new RecordingWindowManager;
    application->setWindowManager(m_windows);
    m_polls = new RecordingUpdateThread(application);
    application->setUpdateThread(m_polls);
    m_tray = new TrayManager(application);
    application->setTrayManager(m_tray);
}

void TestTrayManager::cleanup()
{
    VraxDesktopApplication *application = VraxDesktopApplication::instance();
    application->removeTrayManager();
    application->setWindowManager(nullptr);
    delete m_windows;
    application->setUpdateThread(nullptr);
    delete m_polls;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!m_tray);
}

QAction *TestTrayManager::entry(const QString &text) const
{
    for (QAction *action : m_tray->menu()->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

void TestTrayManager::menuEntriesInOrder()
{
    QCOMPARE(m_tray->trayIcon()->contextMenu(), m_tray->menu());
    QCOMPARE(m_tray->trayIcon()->toolTip(), QStringLiteral("Vrax Desktop"));
    QVERIFY(!m_tray->trayIcon()->icon().isNull());
    QStringList texts;
    for (const QAction *action : m_tray->menu()->actions())
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    QCOMPARE(texts,
        QStringList({ QStringLiteral("&Scan Now"), QStringLiteral("&Open Vrax Desktop"),
            QStringLiteral("&Open Polyvane"), QStringLiteral("-"), QStringLiteral("&Quit") }));
}

void TestTrayManager::entriesReachTheirServices_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("windowCalls");
    QTest::addColumn<QStringList>("pollCalls");
    QTest::newRow("scan now") << "&Scan Now" << QStringList() << QStringList { QStringLiteral("all 0") };
    QTest::newRow("windows") << "&Open Vrax Desktop" << QStringList { QStringLiteral("showWindows") } << QStringList();
    QTest::newRow("polyvane") << "&Open Polyvane" << QStringList { QStringLiteral("openPolyvaneWindow") }
                              << QStringList();
}

void TestTrayManager::entriesReachTheirServices()
{
    QFETCH(QString, text);
    QFETCH(QStringList, windowCalls);
    QFETCH(QStringList, pollCalls);
    QAction *action = entry(text);
    QVERIFY(action);
    action->trigger();
    QCOMPARE(m_windows->calls, windowCalls);
    QCOMPARE(m_polls->updates, pollCalls);
}

void TestTrayManager::clicksOnTheIconShowTheWindows_data()
{
    QTest::addColumn<QSystemTrayIcon::ActivationReason>("reason");
    QTest::addColumn<bool>("shown");
    QTest::newRow("click") << QSystemTrayIcon::Trigger << true;
    QTest::newRow("double click") << QSystemTrayIcon::DoubleClick << true;
    QTest::newRow("middle click") << QSystemTrayIcon::MiddleClick << true;
    QTest::newRow("context menu") << QSystemTrayIcon::Context << false;
}

void TestTrayManager::clicksOnTheIconShowTheWindows()
{
    QFETCH(QSystemTrayIcon::ActivationReason, reason);
    QFETCH(bool, shown);
    emit m_tray->trayIcon()->activated(reason);
    QCOMPARE(m_windows->calls, shown ? QStringList { QStringLiteral("showWindows") } : QStringList());
}

void TestTrayManager::quitEndsTheApplicationWhileTheTrayIsSet()
{
    QVERIFY(!QGuiApplication::quitOnLastWindowClosed());
    QTimer::singleShot(0, entry(QStringLiteral("&Quit")), &QAction::trigger);
    // Should the quit not end the loop, the loop ends with another code.
    QTimer::singleShot(10000, qApp, [] { QCoreApplication::exit(7); });
    QCOMPARE(QCoreApplication::exec(), 0);
    // The windows close first; the application saves what is open as it quits.
    QCOMPARE(m_windows->calls, QStringList({ QStringLiteral("quitAll 0"), QStringLiteral("saveOpenWindows") }));
}

void TestTrayManager::menuInBothThemes_data()
{
    ThemedGallery::addThemeRows();
}

void TestTrayManager::menuInBothThemes()
{
    QFETCH(bool, dark);
    ThemedGallery::useDesktopStyle();
    ThemedGallery::Run theme(dark);
    QMenu *menu = m_tray->menu();
    menu->popup(QPoint(40, 40));
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    ThemedGallery::lingerIfAsked();
    const QImage picture = menu->grab().toImage();
    menu->hide();
    QVERIFY(ThemedGallery::saveBesideBinary(picture, QStringLiteral("tray-menu"), dark));
    QCOMPARE(theme.parseWarnings(), QStringList());
    // The theme reaches the menu: its background is dark exactly in the dark theme.
    QCOMPARE(picture.pixelColor(2, picture.height() / 2).lightness() < 128, dark);
}

VRAX_APPLICATION_TEST_MAIN(TestTrayManager)
#include "tst_traymanager.moc"
