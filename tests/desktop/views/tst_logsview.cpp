#include "ViewTestSupport.h"
#include "desktop/core/CentralInformationManager.h"
#include "desktop/core/EventBus.h"
#include "desktop/pages/LogsListWidget.h"
#include "desktop/storage/Account.h"
#include "desktop/views/LogsNavigationParameters.h"
#include "desktop/views/LogsView.h"
#include "desktop/windows/Navigator.h"
#include "shared/AppSettings.h"
#include "support/RequestFixture.h"
#include "support/SimulatedServer.h"
#include "support/TestEnvironment.h"

#include <QComboBox>
#include <QTableView>
#include <QVBoxLayout>
#include <QtTest>

namespace {

constexpr int accountId = 61;

LogsListWidget *logsList(QWidget *view)
{
    return view->findChild<LogsListWidget *>(QStringLiteral("logsListWidget"));
}

QTableView *table(QWidget *view)
{
    return logsList(view)->findChild<QTableView *>(QStringLiteral("tableView"));
}

} // namespace

class tst_LogsView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.start());
        RequestFixture::registeredAccount(m_server, accountId);
        Navigator::registerViewFactory(Navigator::Logs,
            [](Account *account, EventBus *bus, BaseNavigationParameters *parameters, QWidget *parent) {
                return new LogsView(account, bus, parameters, parent);
            });
        ViewTestSupport::registerOtherView(Navigator::Maps);
    }

    void init()
    {
        AppSettings().remove(QStringLiteral("logsview"));
        m_server.clearRequests();
    }

    void firstStartListsAllEntries()
    {
        LogsView view(account(), EventBus::instance(), nullptr);
        QCOMPARE(logsList(&view)->filterComboBox()->currentText(), QStringLiteral("All"));
        QCOMPARE(logsList(&view)->subFilterComboBox()->currentIndex(), -1);
        view.show();
        QTRY_VERIFY(table(&view)->model()->rowCount() > 0);
        const QList<VraxSim::HttpRequest> requests = m_server.requests(QStringLiteral("/api/table.json"));
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.first().item(QStringLiteral("content")), QStringLiteral("messages"));
        QCOMPARE(requests.first().item(QStringLiteral("count")), QStringLiteral("20"));
        QVERIFY(!requests.first().rawQuery.contains("filter_status"));
        QVERIFY(!requests.first().hasItem(QStringLiteral("id")));
    }

    void storedFiltersComeBack()
    {
        {
            LogsView first(account(), EventBus::instance(), nullptr);
            logsList(&first)->fillFilterCombo(1);
            logsList(&first)->subFilterComboBox()->setCurrentIndex(2);
            first.saveSettings();
        }
        m_server.clearRequests();
        LogsView second(account(), EventBus::instance(), nullptr);
        QCOMPARE(logsList(&second)->filterComboBox()->currentText(), QStringLiteral("Status Changes"));
        QCOMPARE(logsList(&second)->subFilterComboBox()->currentText(), QStringLiteral("Warning"));
        second.show();
        QTRY_VERIFY(!m_server.requests(QStringLiteral("/api/table.json")).isEmpty());
        QVERIFY(m_server.requests(QStringLiteral("/api/table.json")).last().rawQuery.contains("filter_status=609"));
    }

    void backNavigationRestoresTheEntry()
    {
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        Navigator navigator(accountId, EventBus::instance(), layout, &window);
        window.show();
        navigator.navigateTo(Navigator::Logs, nullptr);
        QWidget *view = navigator.currentView();
        QTRY_VERIFY(table(view)->model()->rowCount() > 3);

        // The user picks the third entry: a step of the back stack.
        const QModelIndex third = table(view)->model()->index(2, 0);
        const int objId = third.data(Qt::UserRole + 4).toInt();
        QTest::mouseClick(table(view)->viewport(), Qt::LeftButton, {}, table(view)->visualRect(third).center());
        QCOMPARE(logsList(view)->selectedObjectId(), objId);
        QCOMPARE(navigator.backStackSize(), 1);

        navigator.navigateTo(Navigator::Maps, nullptr);
        navigator.goBack();
        view = navigator.currentView();
        QVERIFY(qobject_cast<LogsView *>(view));
        QCOMPARE(logsList(view)->filterComboBox()->currentText(), QStringLiteral("All"));
        // Selected once the first page is there: the first listed entry of that object.
        QTRY_COMPARE(logsList(view)->selectedObjectId(), objId);
    }

    void navigatingToTheShownListReselectsByTime()
    {
        LogsView view(account(), EventBus::instance(), nullptr);
        view.show();
        QTRY_VERIFY(table(&view)->model()->rowCount() > 3);
        const QModelIndex second = table(&view)->model()->index(1, 0);
        const qint64 time = second.data(Qt::UserRole + 5).toLongLong();
        const int requests = m_server.requests(QStringLiteral("/api/table.json")).size();

        const NavigationParametersPointer parameters(view.activeParameters());
        static_cast<LogsNavigationParameters *>(parameters.data())->setSelectedTime(time);
        view.navigate(parameters.data());
        QCOMPARE(logsList(&view)->selectedTimestamp(), time);
        QCOMPARE(m_server.requests(QStringLiteral("/api/table.json")).size(), requests);
    }

private:
    static Account *account() { return CentralInformationManager::instance()->account(accountId); }

    SimulatedServer m_server;
};

VRAX_TEST_MAIN(tst_LogsView)
#include "tst_logsview.moc"
