#include "RunningClient.h"
#include "desktop/pages/GraphsWidget.h"
#include "desktop/pages/MultiGraphWidget.h"
#include "desktop/pages/ValueTableWidget.h"
#include "support/ApplicationTestMain.h"
#include "support/LoadedRows.h"

#include <QLabel>
#include <QMap>
#include <QTimer>
#include <algorithm>
#include <chrono>

namespace {

// Longer than every delay of the Graphs tab's own (its resize debounce is half a second).
constexpr int quietSpanMs = 2000;

// How often each request was sent, by path and query.
QMap<QString, int> sentTimes(const QList<VraxSim::HttpRequest> &requests)
{
    QMap<QString, int> times;
    for (const VraxSim::HttpRequest &request : requests)
        ++times[request.path + QLatin1Char('?') + QString::fromUtf8(request.rawQuery)];
    return times;
}

// How often a request for the object was sent with that item.
int sentWith(
    const QList<VraxSim::HttpRequest> &requests, const QString &path, int objId, const QPair<QString, QString> &item)
{
    return int(std::count_if(requests.cbegin(), requests.cend(), [&](const VraxSim::HttpRequest &request) {
        return request.path == path && request.item(QStringLiteral("id")) == QString::number(objId)
            && request.item(item.first) == item.second;
    }));
}

} // namespace

// The Graphs tab of the real client's server window, opened as a user opens it: the window mapped and then maximised
// as a window manager does, the object clicked in the device tree, the tab clicked in the page's tab bar. Each of its
// pictures, value tables and its legend is asked for once.
class tst_GraphsTabRequests : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_client.start(QStringLiteral("Graphs server"), RunningClient::Polls::OnDemand)); }
    void cleanupTestCase() { m_client.stop(); }
    void init() { m_client.server.clearFaults(); }

    void openingTheTabAsksOnce_data()
    {
        QTest::addColumn<bool>("group");
        QTest::newRow("group") << true;
        QTest::newRow("device") << false;
    }

    void openingTheTabAsksOnce()
    {
        QFETCH(bool, group);
        const int objId = group ? m_client.facts.sourceGroup : m_client.facts.devices.first();
        GraphsWidget *tab = openLoadedGraphsTab(objId, group);
        QVERIFY(tab);
        const QList<VraxSim::HttpRequest> requests = m_client.server.requests();
        QCOMPARE(RunningClient::sentFor(requests, QStringLiteral("/chart.png"), objId), 3);
        QCOMPARE(RunningClient::sentFor(requests, QStringLiteral("/api/chartlegend.json"), objId), 1);
        QCOMPARE(RunningClient::sentFor(requests, QStringLiteral("/api/table.json"), objId), 3);
        const QMap<QString, int> times = sentTimes(requests);
        for (auto it = times.cbegin(); it != times.cend(); ++it)
            QVERIFY2(it.value() == 1, qPrintable(QStringLiteral("%1 sent %2 times").arg(it.key()).arg(it.value())));
    }

    // Each poll of the account refreshes the tab of a group as that of a device: each of its pictures, its value
    // tables and its legend once more, nothing twice. (The page's hidden Overview asks for its own, smaller pictures.)
    void aPollRefreshesTheTabOnce_data() { openingTheTabAsksOnce_data(); }

    void aPollRefreshesTheTabOnce()
    {
        QFETCH(bool, group);
        const int objId = group ? m_client.facts.sourceGroup : m_client.facts.devices.first();
        GraphsWidget *tab = openLoadedGraphsTab(objId, group);
        QVERIFY(tab);
        m_client.server.clearRequests();
        m_client.poll(true);
        QTRY_VERIFY_WITH_TIMEOUT(
            !m_client.server.requests(QStringLiteral("/api/getstatus.htm")).isEmpty(), TestWaits::bound);
        m_client.server.waitForQuietLog(quietSpanMs);
        const QList<VraxSim::HttpRequest> requests = m_client.server.requests();
        const QString width = QString::number(tab->graphs().constFirst()->graphSize().width());
        QCOMPARE(sentWith(requests, QStringLiteral("/chart.png"), objId, { QStringLiteral("width"), width }), 3);
        QCOMPARE(RunningClient::sentFor(requests, QStringLiteral("/api/chartlegend.json"), objId), 1);
        // The page itself reads the device's sensors and channels from the same table.
        QCOMPARE(sentWith(requests, QStringLiteral("/api/table.json"), objId,
                     { QStringLiteral("content"), QStringLiteral("values") }),
            3);
    }

    // A group whose legend comes back empty and whose value tables have no channels: the tables say so and ask
    // again after their own ten seconds, the span the requests are counted in; the legend and the pictures are asked
    // for once in it, and no size change of the tab's own making asks for them again.
    void pageWithoutChannelsAsksOnce()
    {
        m_client.server.setFault(
            QStringLiteral("/api/chartlegend.json"), VraxSim::Fault::replacedBody(R"({"items":[]})"));
        m_client.server.setFault(QStringLiteral("/api/table.xml"),
            VraxSim::Fault::replacedBody(R"(<?xml version="1.0"?><valuetable totalcount="0"></valuetable>)"));
        const int objId = m_client.facts.sourceGroup;
        GraphsWidget *tab = openGraphsTab(objId, true);
        QVERIFY(tab);
        for (ValueTableWidget *table : tab->valueTables())
            QTRY_VERIFY(table->noDataLabel()->isVisible());
        QCOMPARE(tab->valueTables().first()->noDataLabel()->text(),
            QStringLiteral("The server sends no channels for this object."));
        QTRY_VERIFY(RunningClient::sentFor(m_client.server.requests(), QStringLiteral("/api/table.xml"), objId) >= 6);
        const QList<VraxSim::HttpRequest> requests = m_client.server.requests();
        QCOMPARE(RunningClient::sentFor(requests, QStringLiteral("/api/chartlegend.json"), objId), 1);
        QCOMPARE(RunningClient::sentFor(requests, QStringLiteral("/chart.png"), objId), 3);
    }

    // The tab's width settles after it opened, as a window manager's late resize makes it: the pictures are asked
    // for again at the new width, the legend and the value tables, which do not depend on it, are not.
    void lateWidthAsksForThePicturesAlone()
    {
        const int objId = m_client.facts.devices.first();
        GraphsWidget *tab = openGraphsTab(objId, false);
        QVERIFY(tab);
        QWidget *window = tab->window();
        const int widthBefore = tab->width();
        window->showNormal();
        window->resize(window->width() * 2 / 3, window->height());
        QTRY_VERIFY_WITH_TIMEOUT(std::abs(tab->width() - widthBefore) >= 2, TestWaits::bound);
        QTRY_VERIFY_WITH_TIMEOUT(
            RunningClient::sentFor(m_client.server.requests(), QStringLiteral("/chart.png"), objId) >= 6,
            TestWaits::bound);
        m_client.server.waitForQuietLog(quietSpanMs);
        const QList<VraxSim::HttpRequest> requests = m_client.server.requests();
        QCOMPARE(RunningClient::sentFor(requests, QStringLiteral("/api/chartlegend.json"), objId), 1);
        QCOMPARE(RunningClient::sentFor(requests, QStringLiteral("/api/table.json"), objId), 3);
    }

    // A width that comes back to where it was before the quiet time after the resizes ran out asks for nothing. The
    // quiet time is held open while the window is resized there and back, so that the machine's speed does not decide.
    void widthBackWhereItWasAsksNothing()
    {
        const int objId = m_client.facts.devices.first();
        GraphsWidget *tab = openGraphsTab(objId, false);
        QVERIFY(tab);
        QTRY_VERIFY_WITH_TIMEOUT(
            RunningClient::sentFor(m_client.server.requests(), QStringLiteral("/chart.png"), objId) == 3,
            TestWaits::bound);
        m_client.server.waitForQuietLog(quietSpanMs);
        auto *quietTime = tab->findChild<QTimer *>(QStringLiteral("resizeTimer"));
        QVERIFY(quietTime);
        // The window at a size of its own first, its graphs asked for at that width.
        QWidget *window = tab->window();
        window->showNormal();
        window->resize(window->width() * 5 / 6, window->height());
        QTRY_VERIFY_WITH_TIMEOUT(!quietTime->isActive(), TestWaits::bound);
        m_client.server.waitForQuietLog(quietSpanMs);
        const int quietMs = quietTime->interval();
        quietTime->setInterval(std::chrono::hours(1));
        const QSize size = window->size();
        const int widthBefore = tab->width();
        window->resize(size.width() * 2 / 3, size.height());
        QTRY_VERIFY_WITH_TIMEOUT(std::abs(tab->width() - widthBefore) >= 2 && quietTime->isActive(), TestWaits::bound);
        window->resize(size);
        QTRY_VERIFY_WITH_TIMEOUT(tab->width() == widthBefore, TestWaits::bound);
        m_client.server.clearRequests();
        quietTime->setInterval(quietMs);
        QTRY_VERIFY_WITH_TIMEOUT(!quietTime->isActive(), TestWaits::bound);
        m_client.server.waitForQuietLog(quietSpanMs);
        QCOMPARE(RunningClient::sentFor(m_client.server.requests(), QStringLiteral("/chart.png"), objId), 0);
    }

private:
    // The Graphs tab as openGraphsTab opens it, once its value tables have loaded their rows and the server's log is
    // quiet again; null when it did not open or load.
    GraphsWidget *openLoadedGraphsTab(int objId, bool group)
    {
        GraphsWidget *tab = openGraphsTab(objId, group);
        if (!tab)
            return nullptr;
        for (ValueTableWidget *table : tab->valueTables()) {
            if (!QTest::qWaitFor(
                    [table] { return table->tableView()->model() && hasLoadedRows(table->tableView()->model()); }))
                return nullptr;
        }
        m_client.server.waitForQuietLog(quietSpanMs);
        return tab;
    }

    // The Graphs tab of the object's page beside the server window's device tree; the requests logged from the tab's
    // click on. Null when it did not open.
    GraphsWidget *openGraphsTab(int objId, bool group)
    {
        SingleServerWindow *window = m_client.serverWindow(Navigator::Devices, nullptr);
        return window ? RunningClient::openGraphsTab(window, m_client.server, objId, group) : nullptr;
    }

    RunningClient m_client;
};

VRAX_APPLICATION_TEST_MAIN(tst_GraphsTabRequests)
#include "tst_graphstabrequests.moc"
