#include "desktop/api/SensorsRequestType.h"
#include "desktop/core/CentralInformationManager.h"
#include "desktop/core/EventBus.h"
#include "desktop/dashboard/PolyvaneDetailsView.h"
#include "desktop/dashboard/StatusFilterMenuWidget.h"
#include "desktop/model/UpdateThread.h"
#include "desktop/storage/LocalDatabaseFixture.h"
#include "desktop/viewkit/VraxTableView.h"
#include "shared/AppSettings.h"
#include "support/ApplicationTestMain.h"
#include "support/RequestFixture.h"
#include "support/SimulatedServer.h"

#include <QHeaderView>
#include <QtTest>
#include <memory>

namespace {

constexpr int firstAccountId = 51;
constexpr int secondAccountId = 52;
const QString sensorsPath = QStringLiteral("/api/table.json");
const QString statusPath = QStringLiteral("/api/getstatus.htm");
// Long enough for the view to ask for its first pages before the polls' replies come.
constexpr int statusDelayMs = 1000;
// Repeats came within 1.5 s of the first request of a state; the span watched after it is twice that.
constexpr int repeatSpanMs = 3000;

// A sensors-list request as the state it asks for: every item but the credentials.
QString stateOf(const VraxSim::HttpRequest &request)
{
    QStringList items;
    for (const auto &item : request.query) {
        if (item.first != QLatin1String("username") && item.first != QLatin1String("passhash"))
            items.append(item.first + QLatin1Char('=') + item.second);
    }
    items.sort();
    return items.join(QLatin1Char('&'));
}

QStringList statesAsked(const SimulatedServer &server)
{
    QStringList states;
    for (const VraxSim::HttpRequest &request : server.requests(sensorsPath)) {
        // The same path serves the status poll's ticket count.
        if (request.item(QStringLiteral("content")) == QLatin1String("sensors"))
            states.append(stateOf(request));
    }
    return states;
}

// A refresh asks in one request for every row the view holds: from the first row to the last one the given state
// asked for, in its sorting and filter.
QString refreshOf(const QString &state)
{
    QStringList items = state.split(QLatin1Char('&'));
    const auto value = [&items](const QString &key) {
        for (const QString &item : std::as_const(items)) {
            if (item.startsWith(key + QLatin1Char('=')))
                return item.mid(key.size() + 1).toInt();
        }
        return 0;
    };
    const int end = value(QStringLiteral("start")) + value(QStringLiteral("count"));
    for (QString &item : items) {
        if (item.startsWith(QLatin1String("start=")))
            item = QStringLiteral("start=0");
        else if (item.startsWith(QLatin1String("count=")))
            item = QStringLiteral("count=%1").arg(end);
    }
    return items.join(QLatin1Char('&'));
}

} // namespace

// The details view against two servers: every state of paging, sorting and filtering is asked of each server once.
class tst_PolyvaneDetailsRequests : public QObject
{
    Q_OBJECT

    SimulatedServer m_first { serverOptions(5, QStringLiteral("{details-requests-1}")) };
    SimulatedServer m_second { serverOptions(6, QStringLiteral("{details-requests-2}")) };
    UpdateThread *m_polls = nullptr;

    static VraxSim::SimulationOptions serverOptions(quint32 seed, const QString &guid)
    {
        VraxSim::SimulationOptions options = SimulatedServer::defaultOptions(300, seed);
        options.settings.guid = guid;
        return options;
    }

    // Waits until each server was asked for a state the given one was not, then watches the span in which repeats
    // came; returns the states asked since, per server.
    QList<QStringList> statesAfter(const QList<QStringList> &before)
    {
        QList<QStringList> after;
        const QList<SimulatedServer *> servers { &m_first, &m_second };
        for (int i = 0; i < servers.size(); ++i) {
            const SimulatedServer &server = *servers.at(i);
            const QStringList earlier = before.value(i);
            if (!QTest::qWaitFor([&] { return statesAsked(server).size() > earlier.size(); }, TestWaits::bound))
                return {};
        }
        QTest::qWait(repeatSpanMs);
        for (int i = 0; i < servers.size(); ++i)
            after.append(statesAsked(*servers.at(i)).mid(before.value(i).size()));
        return after;
    }

    static QList<QStringList> noneBefore() { return { QStringList(), QStringList() }; }

    QList<QStringList> current() { return { statesAsked(m_first), statesAsked(m_second) }; }

    static void verifyOncePerState(const QList<QStringList> &asked)
    {
        QCOMPARE(asked.size(), 2);
        for (const QStringList &states : asked) {
            QVERIFY(!states.isEmpty());
            QStringList distinct = states;
            distinct.removeDuplicates();
            QVERIFY2(distinct.size() == states.size(), qPrintable(states.join(QLatin1Char('\n'))));
        }
    }

private slots:
    void initTestCase()
    {
        QVERIFY(LocalDatabaseFixture::openFresh());
        QVERIFY(m_first.start());
        QVERIFY(m_second.start());
        RequestFixture::registeredAccount(m_first, firstAccountId, QString(), QStringLiteral("{details-requests-1}"));
        RequestFixture::registeredAccount(m_second, secondAccountId, QString(), QStringLiteral("{details-requests-2}"));
        // The status polls of the running client: each account's status reply announces a refresh.
        m_polls = new UpdateThread(this);
    }

    void init()
    {
        AppSettings().remove(QStringLiteral("multiCore"));
        m_first.clearRequests();
        m_second.clearRequests();
    }

    void eachStateIsAskedOncePerServer_data()
    {
        QTest::addColumn<bool>("table");
        QTest::newRow("tree") << false;
        QTest::newRow("table") << true;
    }

    void eachStateIsAskedOncePerServer()
    {
        QFETCH(bool, table);
        AppSettings().setGroupValue(QStringLiteral("multiCore"), QStringLiteral("showTable"), table);
        // As at start: the first status polls are on their way while the view asks for its first pages.
        QSignalSpy refreshes(EventBus::instance(), &EventBus::refresh);
        for (SimulatedServer *server : { &m_first, &m_second })
            server->setFault(statusPath, VraxSim::Fault::delay(statusDelayMs));
        m_polls->tick();
        PolyvaneDetailsView view;
        view.resize(1200, 800);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QTRY_VERIFY_WITH_TIMEOUT(refreshes.size() >= 2, TestWaits::bound);
        const QList<QStringList> start = statesAfter(noneBefore());
        verifyOncePerState(start);
        m_first.clearFaults();
        m_second.clearFaults();

        // A click on a column title the servers sort by.
        QHeaderView *header = view.tableView()->horizontalHeader();
        const QList<QStringList> beforeSort = current();
        if (table) {
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                QPoint(header->sectionViewportPosition(3) + header->sectionSize(3) / 2, header->height() / 2));
        } else {
            view.setSorting(3, Qt::AscendingOrder);
        }
        const QList<QStringList> sorted = statesAfter(beforeSort);
        verifyOncePerState(sorted);
        for (const QStringList &states : sorted)
            QVERIFY2(states.first().contains(QLatin1String("sortby=device")), qPrintable(states.first()));

        const QList<QStringList> beforeFilter = current();
        view.setStatusFilter(Vrax::SensorsRequestTypes(QFlag(1020)));
        const QList<QStringList> filtered = statesAfter(beforeFilter);
        verifyOncePerState(filtered);

        // A poll sent after the rows were asked may bring news: the rows shown are asked again, once.
        const QList<QStringList> beforePoll = current();
        m_polls->tick();
        const QList<QStringList> polled = statesAfter(beforePoll);
        QCOMPARE(polled.size(), 2);
        for (int i = 0; i < polled.size(); ++i) {
            // The view may have asked for a further page before the poll.
            const QStringList expected { refreshOf(beforePoll.at(i).last()) };
            QVERIFY2(polled.at(i) == expected,
                qPrintable(QStringLiteral("asked:\n%1\nexpected:\n%2")
                               .arg(polled.at(i).join(QLatin1Char('\n')), expected.join(QLatin1Char('\n')))));
        }
    }
};

VRAX_APPLICATION_TEST_MAIN(tst_PolyvaneDetailsRequests)
#include "tst_polyvanedetailsrequests.moc"
