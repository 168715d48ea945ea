#include "desktop/core/CentralInformationManager.h"
#include "desktop/pages/LogsListWidget.h"
#include "desktop/storage/Account.h"
#include "support/RequestFixture.h"
#include "support/SimulatedServer.h"
#include "support/TestEnvironment.h"

#include <QComboBox>
#include <QSignalSpy>
#include <QTableView>
#include <QtTest>

namespace {

constexpr int accountId = 51;

QStringList itemTexts(const QComboBox *combo)
{
    QStringList texts;
    for (int index = 0; index < combo->count(); ++index)
        texts.append(combo->itemText(index));
    return texts;
}

} // namespace

class tst_LogsListWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.start());
        m_account = RequestFixture::registeredAccount(m_server, accountId);
        m_account->setUserId(100);
    }

    void init()
    {
        m_account->setReadOnly(false);
        m_server.clearRequests();
    }

    // The second box's position, not the entry's value, comes from the user; the request carries the value's
    // filter.
    void filtersSendTheirStates_data()
    {
        QTest::addColumn<int>("primary");
        QTest::addColumn<int>("secondary");
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("filter");

        QTest::newRow("all") << 0 << -1 << "messages"
                             << "";
        QTest::newRow("warnings") << 1 << 2 << "messages"
                                  << "&filter_status=609";
        QTest::newRow("paused below the separator")
            << 1 << 6 << "messages"
            << "&filter_status=602&filter_status=603&filter_status=604&filter_status=605&filter_status=606";
        QTest::newRow("acknowledged alarms") << 1 << 7 << "messages"
                                             << "&filter_status=619";
        QTest::newRow("auto-discovery, second without cluster entry")
            << 2 << 1 << "messages"
            << "&filter_status=801&filter_status=802&filter_status=803&filter_status=804&filter_status=805";
        QTest::newRow("own account's history") << 3 << 0 << "history"
                                               << "&id=100";
        QTest::newRow("maps history") << 3 << 8 << "history"
                                      << "&id=-5";
    }

    void filtersSendTheirStates()
    {
        QFETCH(int, primary);
        QFETCH(int, secondary);
        QFETCH(QString, content);
        QFETCH(QString, filter);

        QWidget page;
        auto *list = new LogsListWidget(&page);
        list->load(m_account, false);
        list->fillFilterCombo(primary);
        list->subFilterComboBox()->setCurrentIndex(secondary);
        QCOMPARE(list->filterQuery(), filter);
        page.show();
        QTRY_VERIFY(!requestsOf(content).isEmpty());
        const VraxSim::HttpRequest request = requestsOf(content).last();
        QVERIFY2(request.rawQuery.contains(filter.toUtf8()), request.rawQuery.constData());
        QCOMPARE(request.item(QStringLiteral("sortby")), QStringLiteral("-datetime"));
        const bool history = content == QLatin1String("history");
        QCOMPARE(list->findChild<QTableView *>()->model()->columnCount(), history ? 3 : 6);
        QCOMPARE(list->findChild<QWidget *>(QStringLiteral("quickAndDateTimeRange"))->isVisible(), !history);
    }

    void filterEntriesFollowTheAccount_data()
    {
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QStringList>("filters");
        QTest::addColumn<QStringList>("systemEvents");

        const QStringList all { "All", "Status Changes", "System Events", "Object History" };
        const QStringList events { "Probe Related", "Auto-Discovery", "Notification Related", "Status Messages" };
        // Not a cluster: no cluster events, the later entries keep their values.
        QTest::newRow("administrator") << false << all << events;
        QTest::newRow("read-only user") << true << all.mid(0, 3) << events;
    }

    void filterEntriesFollowTheAccount()
    {
        QFETCH(bool, readOnly);
        QFETCH(QStringList, filters);
        QFETCH(QStringList, systemEvents);

        m_account->setReadOnly(readOnly);
        LogsListWidget list;
        list.load(m_account, false);
        list.fillFilterCombo(2);
        QCOMPARE(itemTexts(list.filterComboBox()), filters);
        QCOMPARE(itemTexts(list.subFilterComboBox()), systemEvents);
    }

    void outOfRangeFilterFallsBackToAll()
    {
        LogsListWidget list;
        list.load(m_account, false);
        list.fillFilterCombo(7);
        QCOMPARE(list.filterComboBox()->currentIndex(), 0);
        QVERIFY(list.subFilterComboBox()->isHidden());
    }

    void pendingSelectionPicksTheObjectsEntry()
    {
        QWidget page;
        auto *list = new LogsListWidget(&page);
        list->load(m_account, false);
        list->fillFilterCombo(0);
        page.show();
        auto *table = list->findChild<QTableView *>();
        QTRY_VERIFY(table->model()->rowCount() > 3);
        const QModelIndex third = table->model()->index(2, 0);
        const int objId = third.data(Qt::UserRole + 4).toInt();
        const qint64 time = third.data(Qt::UserRole + 5).toLongLong();

        QSignalSpy clicks(list, &LogsListWidget::clicked);
        list->selectByTimestamp(time);
        QCOMPARE(clicks.size(), 1);
        QCOMPARE(clicks.first().at(1).toInt(), objId);
        QCOMPARE(clicks.first().at(3).toBool(), false);
        QCOMPARE(list->selectedTimestamp(), time);

        // An entry that is not loaded takes the selection away and reports nothing.
        list->selectByTimestamp(1);
        QCOMPARE(clicks.size(), 1);
        QCOMPARE(list->selectedTimestamp(), -1);

        list->setPendingSelection(objId);
        list->loadInitialPage();
        QTRY_COMPARE(clicks.size(), 2);
        QCOMPARE(clicks.last().at(1).toInt(), objId);
    }

private:
    QList<VraxSim::HttpRequest> requestsOf(const QString &content) const
    {
        QList<VraxSim::HttpRequest> matching;
        for (const VraxSim::HttpRequest &request : m_server.requests(QStringLiteral("/api/table.json"))) {
            if (request.item(QStringLiteral("content")) == content)
                matching.append(request);
        }
        return matching;
    }

    SimulatedServer m_server;
    Account *m_account = nullptr;
};

VRAX_TEST_MAIN(tst_LogsListWidget)
#include "tst_logslistwidget.moc"
