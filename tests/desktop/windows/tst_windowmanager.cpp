#include "desktop/core/CentralInformationManager.h"
#include "desktop/storage/Account.h"
#include "desktop/storage/LocalDatabaseFixture.h"
#include "desktop/windows/SingleServerWindow.h"
#include "desktop/windows/WindowManager.h"
#include "shared/AppSettings.h"
#include "support/ApplicationTestMain.h"

#include <QDialog>
#include <QMessageBox>
#include <QScreen>
#include <QSignalSpy>

namespace {

const QList<int> accountIds { 2, 3, 5 };

QString guidOf(int sqlId)
{
    return QStringLiteral("{guid-%1}").arg(sqlId);
}

QList<int> openIds(WindowManager &manager)
{
    QList<int> ids;
    for (QWidget *window : manager.serverWindows())
        ids.append(static_cast<SingleServerWindow *>(window)->sqlId());
    return ids;
}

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
    if (ids.isValid())
        settings.setValue(QStringLiteral("activeAccounts"), ids);
    else
        settings.remove(QStringLiteral("activeAccounts"));
}

void processDeletions()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QList<int> intList(const QVariant &value)
{
    QList<int> ids;
    for (const QVariant &id : value.toList())
        ids.append(id.toInt());
    return ids;
}

} // namespace

class tst_WindowManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        LocalDatabaseFixture::useTestKey();
        LocalDatabaseFixture::removeDatabaseFile();
        VraxDesktopDatabase database;
        QVERIFY(database.open());
        for (int id : accountIds) {
            auto *account = new Account;
            account->setName(QStringLiteral("Server %1").arg(id));
            account->setServer(QStringLiteral("http://127.0.0.1:1"));
            account->setServerGuid(guidOf(id));
            database.saveAccount(account);
            account->setSqlId(id);
            CentralInformationManager::instance()->addOrUpdateAccount(account);
        }
        QVERIFY(database.accountCount() > 0);
    }

    void init()
    {
        m_manager = std::make_unique<WindowManager>();
        VraxDesktopApplication::instance()->setWindowManager(m_manager.get());
    }

    void cleanup()
    {
        VraxDesktopApplication::instance()->setWindowManager(nullptr);
        m_manager.reset();
        processDeletions();
    }

    void restoresTheStoredWindows_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QList<int>>("opened");

        QTest::newRow("in stored order") << QVariant(QVariantList { 3, 2 }) << QList<int> { 3, 2 };
        QTest::newRow("accounts gone are dropped") << QVariant(QVariantList { 5, 99, 2 }) << QList<int> { 5, 2 };
        QTest::newRow("nothing stored opens the first account") << QVariant() << QList<int> { 2 };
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

    void closingWindowsUpdatesTheStoredList()
    {
        storeActiveAccounts(QVariantList { 2, 3 });
        m_manager->showWindows();
        QSignalSpy changes(m_manager.get(), &WindowManager::triggeredWindowChange);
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
        m_manager->quitAll(0);
        processDeletions();
        QVERIFY(m_manager->serverWindows().isEmpty());
        QCOMPARE(intList(storedActiveAccounts()), (QList<int> { 3, 5 }));
        QGuiApplication::setQuitOnLastWindowClosed(true);
    }

    void eachWindowKeepsItsGeometry()
    {
        m_manager->openServerWindow(3);
        QWidget *window = m_manager->serverWindows().constFirst();
        window->setGeometry(40, 50, 520, 410);
        window->close();
        processDeletions();
        m_manager->openServerWindow(5);
        m_manager->openServerWindow(3);
        QCOMPARE(m_manager->serverWindows().at(1)->size(), QSize(520, 410));
        QCOMPARE(m_manager->serverWindows().at(0)->size(), QSize(800, 600));
    }

    void oneWindowPerAccount()
    {
        m_manager->openServerWindow(2);
        QSignalSpy changes(m_manager.get(), &WindowManager::triggeredWindowChange);
        m_manager->openServerWindow(2);
        m_manager->navigateServerWindow(guidOf(2), Navigator::Alarms, nullptr);
        QCOMPARE(openIds(*m_manager), QList<int> { 2 });
        QCOMPARE(changes.count(), 0);
        QVERIFY(m_manager->hasServerWindow(2));
        QVERIFY(!m_manager->hasServerWindow(3));
    }

    void unknownAccountOpensNothingAndKeepsRunning_data()
    {
        QTest::addColumn<QString>("serverGuid");
        QTest::addColumn<int>("sqlId");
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
        box->close();
    }

    void windowOffEveryScreenIsPulledBack()
    {
        QWidget window;
        window.setGeometry(-5000, -4000, 300, 200);
        QVERIFY(m_manager->bringToFront(&window));
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY(window.geometry().intersects(available));
        QCOMPARE(window.size(), available.size() / 2);

        QWidget visible;
        const QRect inside(available.topLeft() + QPoint(10, 10), QSize(200, 100));
        visible.setGeometry(inside);
        m_manager->bringToFront(&visible);
        QCOMPARE(visible.geometry(), inside);
    }

    void graphWindowsOpenOncePerKeyOnTheVisibleScreen()
    {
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
        active.setGeometry(QRect(available.bottomRight() - QPoint(300, 200), QSize(200, 150)));
        active.show();
        QApplication::setActiveWindow(&active);

        QSignalSpy changes(m_manager.get(), &WindowManager::triggeredWindowChange);
        const QVariantMap live { { QStringLiteral("graphIndex"), 0 } };
        m_manager->openObjectWindow(2, 1001, live);
        m_manager->openObjectWindow(2, 1001, live);
        QCOMPARE(m_manager->objectWindows().size(), 1);
        QWidget *graph = m_manager->objectWindows().value(WindowManager::objectWindowKey(2, 1001, 0));
        QVERIFY(graph);
        QVERIFY2(available.contains(graph->frameGeometry()),
            qPrintable(QDebug::toString(graph->frameGeometry()) + QDebug::toString(available)));

        m_manager->openObjectWindow(2, 1001, { { QStringLiteral("graphIndex"), 2 } });
        QCOMPARE(m_manager->objectWindows().size(), 2);
        QCOMPARE(changes.count(), 2);
        QCOMPARE(m_manager->objectWindows().firstKey(), QStringLiteral("2 1001 0"));

        m_manager->closeAllObjectWindows();
        processDeletions();
        QVERIFY(m_manager->objectWindows().isEmpty());
        WindowManager::setObjectWindowFactory({});
    }

private:
    std::unique_ptr<WindowManager> m_manager;
};

VRAX_APPLICATION_TEST_MAIN(tst_WindowManager)
#include "tst_windowmanager.moc"
