#include "desktop/app/VraxDesktopRunner.h"
#include "desktop/core/CentralInformationManager.h"
#include "desktop/core/LocalDatabaseKeying.h"
#include "desktop/dialogs/AccountSettingsWidget.h"
#include "desktop/lifecycle/FirstRunWindow.h"
#include "desktop/widgets/theme/StyleSheetBuilder.h"
#include "desktop/windows/WindowManager.h"
#include "shared/AppSettings.h"
#include "support/ApplicationTestMain.h"
#include "support/FirstRunLogin.h"
#include "support/KeptPicture.h"
#include "support/SimulatedServer.h"
#include "tests/desktop/storage/LocalDatabaseFixture.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

// A first start with an empty data folder: the client opens its first-run window, the user adds a server there,
// and the client goes on with that server's window, the account stored in the encrypted local database.
class TestFirstRunWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_server.start());
        LocalDatabaseFixture::useTestKey();
        LocalDatabaseFixture::removeDatabaseFile();
        AppSettings settings;
        // Nothing of the start-up may reach out to the network on its own.
        settings.setValue(QStringLiteral("enableAutoUpdate"), false);
        // The first-run window is light whatever the settings say; the windows after it are dark.
        settings.setValue(QStringLiteral("darkMode"), true);
    }

    void aServerAddedOnTheFirstStartOpensItsWindow()
    {
        struct Seen
        {
            bool firstRunShown = false;
            bool darkMode = true;
            int windowsBefore = -1;
            bool sameWindowAgain = false;
            int windowsAfter = -1;
            bool serverWindowOpened = false;
            bool firstRunHidden = false;
            bool darkModeAfter = false;
            bool darkSheetAfter = false;
        } seen;
        QTimer::singleShot(0, this, [&] {
            auto *manager = static_cast<WindowManager *>(VraxDesktopApplication::instance()->windowManager());
            FirstRunWindow *window = manager->firstRunWindow();
            seen.firstRunShown = window && QTest::qWaitForWindowExposed(window);
            seen.darkMode = VraxDesktopApplication::instance()->darkModeActive();
            seen.windowsBefore = int(manager->serverWindows().size());
            manager->showWindows();
            seen.sameWindowAgain = manager->firstRunWindow() == window;
            if (seen.firstRunShown) {
                keepPicture(window->grab().toImage(), QStringLiteral("first-run-light"));
                typeLogin(window);
                keepPicture(window->grab().toImage(), QStringLiteral("first-run-filled-light"));
                QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("btnLogin")), Qt::LeftButton);
                seen.serverWindowOpened
                    = QTest::qWaitFor([manager] { return manager->serverWindows().size() == 1; }, TestWaits::bound);
                seen.firstRunHidden = !window->isVisible();
                seen.darkModeAfter = VraxDesktopApplication::instance()->darkModeActive();
                seen.darkSheetAfter = qApp->styleSheet() == StyleSheetBuilder::buildStyleSheet(true);
            }
            seen.windowsAfter = int(manager->serverWindows().size());
            // exit, not quit: an open server window may veto a quit to stay in the tray.
            QCoreApplication::exit(0);
        });
        {
            VraxDesktopRunner runner(nullptr);
        }

        QVERIFY(seen.firstRunShown);
        QVERIFY(!seen.darkMode);
        QCOMPARE(seen.windowsBefore, 0);
        QVERIFY(seen.sameWindowAgain);
        QVERIFY(seen.serverWindowOpened);
        QCOMPARE(seen.windowsAfter, 1);
        QVERIFY(seen.firstRunHidden);
        // The server's window and all that follows in this first session have the theme chosen before it.
        QVERIFY(seen.darkModeAfter);
        QVERIFY(seen.darkSheetAfter);
        const QList<QVariantList> rows
            = LocalDatabaseFixture::rows(QStringLiteral("SELECT server, username FROM accounts"));
        QCOMPARE(rows, (QList<QVariantList> { { m_server.url(), m_server.user() } }));
        if (VraxDesktopDatabase().cipherDriverAvailable())
            QVERIFY(!isPlainDatabaseFile(VraxDesktopDatabase().databasePath()));
        QCOMPARE(AppSettings().value(QStringLiteral("showtray")), QVariant(false));
    }

private:
    void typeLogin(FirstRunWindow *window)
    {
        typeFirstRunLogin(
            window, false, QStringLiteral("127.0.0.1"), m_server.port(), m_server.user(), m_server.password());
    }

    SimulatedServer m_server;
};

VRAX_APPLICATION_TEST_MAIN(TestFirstRunWindow)
#include "tst_firstrunwindow.moc"
