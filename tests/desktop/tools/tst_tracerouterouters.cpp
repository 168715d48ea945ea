#include "desktop/tools/TracerouteWidget.h"
#include "support/PrivateNetwork.h"
#include "support/TestEnvironment.h"

#include <QProcess>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>
#include <csignal>

// A trace through a router: inside the private network namespace the test makes two more, a forwarding router
// and a target, joined by veth pairs (documentation address ranges that exist only in these namespaces).
// The router's answers can be dropped with nftables to make it a silent hop.
class TestTracerouteRouters : public QObject
{
    Q_OBJECT

    qint64 m_router = 0;
    qint64 m_target = 0;

    static qint64 startNamespace()
    {
        qint64 pid = 0;
        QProcess::startDetached(QStringLiteral("unshare"), { "-n", "sleep", "120" }, QString(), &pid);
        QTest::qWait(200);
        return pid;
    }

    static bool sh(const QString &script)
    {
        QProcess process;
        process.setProcessChannelMode(QProcess::ForwardedChannels);
        process.start(QStringLiteral("sh"), { QStringLiteral("-ec"), script });
        return process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit
            && process.exitCode() == 0;
    }

    QString in(qint64 pid, const QString &command) const
    {
        return QStringLiteral("nsenter -t %1 -n %2").arg(pid).arg(command);
    }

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
        m_router = startNamespace();
        m_target = startNamespace();
        QVERIFY(m_router > 0 && m_target > 0);
        QVERIFY(sh(QStringLiteral("ip link add vt0 type veth peer name vr0 netns %1").arg(m_router)));
        QVERIFY(sh(in(m_router, QStringLiteral("ip link add vr1 type veth peer name vg0 netns %1").arg(m_target))));
        QVERIFY(sh(QStringLiteral("ip addr add 198.51.100.1/24 dev vt0 && ip link set vt0 up && "
                                  "ip route add 203.0.113.0/24 via 198.51.100.2")));
        QVERIFY(sh(in(m_router, QStringLiteral("ip addr add 198.51.100.2/24 dev vr0"))));
        QVERIFY(sh(in(m_router, QStringLiteral("ip addr add 203.0.113.1/24 dev vr1"))));
        QVERIFY(sh(in(m_router, QStringLiteral("ip link set vr0 up"))));
        QVERIFY(sh(in(m_router, QStringLiteral("ip link set vr1 up"))));
        QVERIFY(sh(in(m_router, QStringLiteral("sh -c 'echo 1 > /proc/sys/net/ipv4/ip_forward'"))));
        QVERIFY(sh(in(m_target, QStringLiteral("ip addr add 203.0.113.2/24 dev vg0"))));
        QVERIFY(sh(in(m_target, QStringLiteral("ip link set vg0 up"))));
        QVERIFY(sh(in(m_target, QStringLiteral("ip route add default via 203.0.113.1"))));
    }

    void cleanupTestCase()
    {
        for (qint64 pid : { m_router, m_target })
            if (pid > 0)
                ::kill(pid_t(pid), SIGTERM);
    }

    void theRouterAndTheTargetAreHops()
    {
        const QStringList found = trace(QStringLiteral("203.0.113.2"));
        QCOMPARE(found, QStringList({ "198.51.100.2", "203.0.113.2" }));
        QCOMPARE(found, reference(QStringLiteral("203.0.113.2")));
    }

    void aSilentRouterIsAStar()
    {
        QVERIFY(sh(in(m_router, QStringLiteral("nft add table ip quiet"))));
        QVERIFY(
            sh(in(m_router, QStringLiteral("nft 'add chain ip quiet out { type filter hook output priority 0; }'"))));
        QVERIFY(sh(in(m_router, QStringLiteral("nft add rule ip quiet out icmp type time-exceeded drop"))));
        const QStringList found = trace(QStringLiteral("203.0.113.2"));
        QCOMPARE(found, QStringList({ "*", "203.0.113.2" }));
        QCOMPARE(found, reference(QStringLiteral("203.0.113.2")));
    }
};

VRAX_PRIVATE_NETWORK_TEST_MAIN(TestTracerouteRouters)

#include "tst_tracerouterouters.moc"
