#include "RunningClient.h"
#include "SentRequests.h"
#include "desktop/pages/DeviceWidget.h"
#include "desktop/pages/ProbeGroupWidget.h"
#include "support/ApplicationTestMain.h"

namespace {

enum class PageKind { Probe, Device };

} // namespace

// The pages of the real client's server window as the navigation opens them: the window mapped and then maximised as
// a window manager does, the object named by the navigation. With no status poll in between, the page reads its object
// once.
class tst_PageOpeningRequests : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_client.start(QStringLiteral("Pages server"), RunningClient::Polls::OnDemand));
        m_client.server.waitForQuietLog();
    }
    void cleanupTestCase() { m_client.stop(); }
    void cleanup() { m_client.closeWindows(); }

    // The page reads the object's status and its comment once: the view that the navigation selects the row in shows
    // the page as the row is selected, and the navigation does not show it again. A window that showed another
    // object first shows the page as well.
    void navigationOpensThePageOnce_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("probeFirst");
        QTest::newRow("probe") << int(PageKind::Probe) << false;
        QTest::newRow("device after the probe") << int(PageKind::Device) << true;
        QTest::newRow("device in a fresh window") << int(PageKind::Device) << false;
    }

    void navigationOpensThePageOnce()
    {
        QFETCH(int, kind);
        QFETCH(bool, probeFirst);
        if (probeFirst)
            QVERIFY(openPage(PageKind::Probe));
        m_client.server.clearRequests();
        QVERIFY(openPage(PageKind(kind)));
        const int objId = objIdOf(PageKind(kind));
        const QList<VraxSim::HttpRequest> requests = m_client.server.requests();
        // Asked, and once within a poll: a status poll that comes meanwhile (a busy machine makes that likelier)
        // lets the page ask again for what it changed.
        QVERIFY(RunningClient::sentFor(requests, QStringLiteral("/api/objectstatus.json"), objId) >= 1);
        QVERIFY(RunningClient::sentFor(requests, QStringLiteral("/api/getobjectproperty.htm"), objId) >= 1);
        // The sensors of a device: the navigation opens its node in the tree, and the page shows them.
        const QString id = QString::number(objId);
        const QStringList asked { QStringLiteral("GET /api/objectstatus.json?id=%1&").arg(id),
            QStringLiteral("GET /api/getobjectproperty.htm?show=text&id=%1&").arg(id),
            QStringLiteral("GET /api/table.json?output=json&sortby=probegroupdevice&content=sensors&") };
        QVERIFY(noneSentTwice(requests, asked));
    }

private:
    // True when no request that starts as one of these was sent twice within a poll; the doubles are printed.
    static bool noneSentTwice(const QList<VraxSim::HttpRequest> &requests, const QStringList &starts)
    {
        const QStringList twice = SentRequests::sentTwiceWithinAPoll(requests);
        const bool any = std::any_of(twice.cbegin(), twice.cend(), [&starts](const QString &key) {
            return std::any_of(
                starts.cbegin(), starts.cend(), [&key](const QString &start) { return key.startsWith(start); });
        });
        if (any)
            qWarning().noquote() << twice.join(QLatin1Char('\n'));
        return !any;
    }

    int objIdOf(PageKind kind)
    {
        return kind == PageKind::Probe ? m_client.server.firstNode(VraxSim::NodeKind::Probe).id
                                       : m_client.facts.devices.first();
    }

    // The server window with the object's page, as the navigation opens it, once the page has loaded; null when it
    // did not open.
    SingleServerWindow *openPage(PageKind kind)
    {
        SingleServerWindow *window
            = m_client.serverWindow(Navigator::Devices, m_client.objectNavigation(objIdOf(kind)));
        if (!window)
            return nullptr;
        const auto shown = [window, kind] {
            return kind == PageKind::Probe ? RunningClient::shownPage<ProbeGroupWidget>(window) != nullptr
                                           : RunningClient::shownPage<DeviceWidget>(window) != nullptr;
        };
        if (!QTest::qWaitFor(shown, TestWaits::bound) || !m_client.settle(window))
            return nullptr;
        m_client.server.waitForQuietLog(quietSpanMs);
        return window;
    }

    // Longer than every delay of the pages' own.
    static constexpr int quietSpanMs = 2000;

    RunningClient m_client;
};

VRAX_APPLICATION_TEST_MAIN(tst_PageOpeningRequests)
#include "tst_pageopeningrequests.moc"
