#pragma once

#include "support/TestWaits.h"

#include <QProcess>
#include <QString>
#include <QtTest>
#include <csignal>
#include <unistd.h>

// Two more network namespaces inside the private one of the test (see PrivateNetwork.h): a forwarding router and a
// target, joined to the test's namespace by veth pairs, with documentation addresses that exist only in them.
//   test 198.51.100.1 / 2001:db8:1::1 -- router 198.51.100.2 / 2001:db8:1::2
//   router 203.0.113.1 / 2001:db8:2::1 -- target 203.0.113.2 / 2001:db8:2::2
class RoutedNetwork
{
public:
    static constexpr const char *routerAddress = "198.51.100.2";
    static constexpr const char *routerAddress6 = "2001:db8:1::2";
    static constexpr const char *targetAddress = "203.0.113.2";
    static constexpr const char *targetAddress6 = "2001:db8:2::2";

    ~RoutedNetwork() { stop(); }

    // Returns the command that failed; empty when the namespaces are ready.
    QString start()
    {
        m_router = startNamespace();
        m_target = startNamespace();
        if (m_router <= 0 || m_target <= 0)
            return QStringLiteral("unshare -n");
        // Addresses without duplicate detection: they are usable at once, not a second or two later.
        const QStringList commands = {
            QStringLiteral("ip link add vt0 type veth peer name vr0 netns %1").arg(m_router),
            inRouter(QStringLiteral("ip link add vr1 type veth peer name vg0 netns %1").arg(m_target)),
            QStringLiteral("ip addr add 198.51.100.1/24 dev vt0 && ip -6 addr add 2001:db8:1::1/64 dev vt0 nodad"),
            QStringLiteral("ip link set vt0 up && ip route add 203.0.113.0/24 via 198.51.100.2"),
            QStringLiteral("ip -6 route add 2001:db8:2::/64 via 2001:db8:1::2"),
            inRouter(QStringLiteral("ip addr add 198.51.100.2/24 dev vr0")),
            inRouter(QStringLiteral("ip -6 addr add 2001:db8:1::2/64 dev vr0 nodad")),
            inRouter(QStringLiteral("ip addr add 203.0.113.1/24 dev vr1")),
            inRouter(QStringLiteral("ip -6 addr add 2001:db8:2::1/64 dev vr1 nodad")),
            inRouter(QStringLiteral("ip link set vr0 up")),
            inRouter(QStringLiteral("ip link set vr1 up")),
            inRouter(QStringLiteral("sh -c 'echo 1 > /proc/sys/net/ipv4/ip_forward'")),
            inRouter(QStringLiteral("sh -c 'echo 1 > /proc/sys/net/ipv6/conf/all/forwarding'")),
            inTarget(QStringLiteral("ip addr add 203.0.113.2/24 dev vg0")),
            inTarget(QStringLiteral("ip -6 addr add 2001:db8:2::2/64 dev vg0 nodad")),
            inTarget(QStringLiteral("ip link set vg0 up")),
            inTarget(QStringLiteral("ip route add default via 203.0.113.1")),
            inTarget(QStringLiteral("ip -6 route add default via 2001:db8:2::1")),
        };
        for (const QString &command : commands)
            if (!sh(command))
                return command;
        return QString();
    }

    void stop()
    {
        for (qint64 *pid : { &m_router, &m_target }) {
            if (*pid > 0)
                ::kill(pid_t(*pid), SIGTERM);
            *pid = 0;
        }
    }

    QString inRouter(const QString &command) const { return in(m_router, command); }
    QString inTarget(const QString &command) const { return in(m_target, command); }

    static bool sh(const QString &script)
    {
        QProcess process;
        process.setProcessChannelMode(QProcess::ForwardedChannels);
        process.start(QStringLiteral("sh"), { QStringLiteral("-ec"), script });
        return process.waitForFinished(TestWaits::bound) && process.exitStatus() == QProcess::NormalExit
            && process.exitCode() == 0;
    }

private:
    static QByteArray netNamespace(qint64 pid)
    {
        char target[64] = {};
        const QByteArray link = "/proc/" + QByteArray::number(pid) + "/ns/net";
        const ssize_t length = ::readlink(link.constData(), target, sizeof target - 1);
        return length > 0 ? QByteArray(target, int(length)) : QByteArray();
    }

    // A namespace lives as long as the process started in it (ten minutes at most, should the test not end it); it
    // is ready once that process has left ours.
    static qint64 startNamespace()
    {
        qint64 pid = 0;
        // Without the test's output: the test runner waits for that output to end.
        QProcess holder;
        holder.setProgram(QStringLiteral("unshare"));
        holder.setArguments({ "-n", "sleep", "600" });
        holder.setStandardOutputFile(QProcess::nullDevice());
        holder.setStandardErrorFile(QProcess::nullDevice());
        if (!holder.startDetached(&pid))
            return 0;
        const QByteArray own = netNamespace(QCoreApplication::applicationPid());
        const bool entered = QTest::qWaitFor(
            [&] {
                const QByteArray current = netNamespace(pid);
                return !current.isEmpty() && current != own;
            },
            TestWaits::bound);
        return entered ? pid : 0;
    }

    static QString in(qint64 pid, const QString &command)
    {
        return QStringLiteral("nsenter -t %1 -n %2").arg(pid).arg(command);
    }

    qint64 m_router = 0;
    qint64 m_target = 0;
};
