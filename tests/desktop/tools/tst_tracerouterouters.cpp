/*
 * Traces a route through one router and compares the hops shown by the widget both with fixed
 * addresses and with the output of the system's traceroute. trace() and reference() reduce the two
 * sources to the same form, one string per hop, so that the lists can be compared directly. The
 * network is started once and shared, and the change made to the router by the last test stays in
 * place.
 */
#include "desktop/tools/TracerouteWidget.h"
#include "support/PrivateNetwork.h"
#include "support/RoutedNetwork.h"
#include "support/TestEnvironment.h"

#include <QProcess>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>

// A trace through a router to a target, in namespaces of their own inside the private one. The router's answers can be
// dropped with nftables to make it a silent hop.
class TestTracerouteRouters : public QObject
{
    Q_OBJECT

    RoutedNetwork m_network;

    // A row without an address falls back to its host name text, which is where the "*" of a
    // silent hop comes from.
    static QStringList hops(const TracerouteWidget &trace)
    {
        QStringList result;
        for (int row = 0; row < trace.model()->rowCount(); ++row) {
            const QModelIndex hop = trace.model()->index(row, 0);
            const QString address = hop.data(TracerouteWidget::IpAddressRole).toString();
            result.append(address.isEmpty() ? hop.data(TracerouteWidget::HostNameRole).toString() : address);
        }
        return result;
    }

    // The widget lives only for this call, so the hops are copied out as strings before it goes. A
    // trace that does not end gives a placeholder that matches no expected list.
    static QStringList trace(const QString &address)
    {
        TracerouteWidget widget;
        QSignalSpy stopped(&widget, &TracerouteWidget::emitStopped);
        widget.tracerouteCommand(address);
        if (!stopped.wait(TestWaits::bound))
            return { QStringLiteral("<no end>") };
        return hops(widget);
    }

    // The hops as the system's traceroute sees them with ICMP echoes, one probe each, "*" for a silent hop.
    static QStringList reference(const QString &address)
    {
        QProcess process;
        process.start(QStringLiteral("traceroute"), { "-I", "-n", "-q", "1", "-w", "2", address });
        process.waitForFinished(60000);
        QStringList result;
        const QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'));
        for (const QString &line : lines.mid(1)) {
            const QStringList words = line.simplified().split(QLatin1Char(' '));
            if (words.size() >= 2)
                result.append(words.at(1));
        }
        return result;
    }

private slots:
    void initTestCase()
    {
        // start() returns the reason for a failure; an empty string means that the network is up.
        const QString failed = m_network.start();
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
    }

    void theRouterAndTheTargetAreHops()
    {
        const QStringList found = trace(QStringLiteral("203.0.113.2"));
        QCOMPARE(found, QStringList({ "198.51.100.2", "203.0.113.2" }));
        QCOMPARE(found, reference(QStringLiteral("203.0.113.2")));
    }

    // The rule is not removed again. Qt Test runs the slots in the order of their declaration, so
    // a test added after this one would find the router silent.
    void aSilentRouterIsAStar()
    {
        QVERIFY(RoutedNetwork::sh(m_network.inRouter(QStringLiteral("nft add table ip quiet"))));
        // The output hook sees only packets that the router creates itself, such as its
        // time-exceeded messages. Replies from the target are forwarded and do not pass it, so the
        // second hop still shows its address.
        QVERIFY(RoutedNetwork::sh(m_network.inRouter(
            QStringLiteral("nft 'add chain ip quiet out { type filter hook output priority 0; }'"))));
        QVERIFY(RoutedNetwork::sh(
            m_network.inRouter(QStringLiteral("nft add rule ip quiet out icmp type time-exceeded drop"))));
        const QStringList found = trace(QStringLiteral("203.0.113.2"));
        QCOMPARE(found, QStringList({ "*", "203.0.113.2" }));
        QCOMPARE(found, reference(QStringLiteral("203.0.113.2")));
    }
};

VRAX_PRIVATE_NETWORK_TEST_MAIN(TestTracerouteRouters)

#include "tst_tracerouterouters.moc"
