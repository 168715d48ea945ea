#pragma once

#include "shared/AppSettings.h"
#include "shared/VraxDesktopApplication.h"
#include "support/EndsWithParent.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QHostAddress>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QUdpSocket>
#include <cstdio>
#include <unistd.h>

// Tests whose traffic must stay on this machine run themselves again inside a private user, network and mount
// namespace: only a loopback device exists there, the test is root of it (so it may open raw ICMP sockets and
// change the namespace's network settings), and the system resolver asks a dnsmasq on 127.0.0.1 (LoopbackDns).
namespace PrivateNetwork {

constexpr const char *marker = "VRAX_PRIVATE_NETWORK";

inline bool inside()
{
    return !qEnvironmentVariableIsEmpty(marker);
}

// Replaces the process with the same test inside the namespaces; returns only when that failed.
inline int reenter(int argc, char *argv[])
{
    const QString script = QStringLiteral("ip link set lo up && dir=$(mktemp -d) && printf 'nameserver "
                                          "127.0.0.1\noptions timeout:1 attempts:1\n' > \"$dir/resolv.conf\" && "
                                          "mount --bind \"$dir/resolv.conf\" /etc/resolv.conf && %1=1 exec \"$@\"")
                               .arg(QLatin1String(marker));
    QList<QByteArray> args = { "unshare", "-rnm", "sh", "-c", script.toUtf8(), "sh" };
    for (int i = 0; i < argc; ++i)
        args.append(argv[i]);
    QList<char *> raw;
    for (QByteArray &arg : args)
        raw.append(arg.data());
    raw.append(nullptr);
    execvp("unshare", raw.data());
    perror("unshare");
    return 1;
}

// Writes a network setting of the private namespace, such as "net/ipv4/icmp_echo_ignore_all".
inline bool setSysctl(const QString &key, const QByteArray &value)
{
    QFile file(QStringLiteral("/proc/sys/") + key);
    return file.open(QIODevice::WriteOnly) && file.write(value) == value.size();
}

// The client's call-back server listens on a fixed port that lies in the range the kernel hands out for port 0:
// the simulated server's own port, or the source port of any connection the test makes, could take it first, and
// the call-back server would then fail to start. Taken out of that range, the port stays free for the client.
// Call once the application exists (the port is the client's setting).
inline bool reserveCallBackPort()
{
    const QByteArray port = QByteArray::number(AppSettings().fileTransferLocalHttpServerPort());
    if (setSysctl(QStringLiteral("net/ipv4/ip_local_reserved_ports"), port))
        return true;
    std::fprintf(stderr, "Could not keep port %s out of the automatic range\n", port.constData());
    return false;
}

// Gives the namespace a second device with the address 10.77.0.1, as the file transfer offers a server the client's
// addresses other than the loopback. Returns the command that failed; empty when all went well.
inline QString addTransferAddress()
{
    for (const QString &command :
        { QStringLiteral("ip link add v0 type veth peer name v1"), QStringLiteral("ip addr add 10.77.0.1/24 dev v0"),
            QStringLiteral("ip link set v0 up"), QStringLiteral("ip link set v1 up") }) {
        if (QProcess::execute(QStringLiteral("sh"), { QStringLiteral("-c"), command }) != 0)
            return command;
    }
    return QString();
}

} // namespace PrivateNetwork

// The main of a test of the client's windows that runs inside the private namespaces. Its test registers as
// STANDALONE: the group program's main must not enter the namespaces for every test of the folder.
#define VRAX_PRIVATE_NETWORK_APPLICATION_TEST_MAIN(TestObject)                                                         \
    int main(int argc, char *argv[])                                                                                   \
    {                                                                                                                  \
        if (!PrivateNetwork::inside())                                                                                 \
            return PrivateNetwork::reenter(argc, argv);                                                                \
        testEnvironment();                                                                                             \
        VraxDesktopApplication application(argc, argv, QStringLiteral(VRAX_VERSION));                                  \
        if (!PrivateNetwork::reserveCallBackPort())                                                                    \
            return 1;                                                                                                  \
        application.setAttribute(Qt::AA_Use96Dpi, true);                                                               \
        TestObject tc;                                                                                                 \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return QTest::qExec(&tc, argc, argv);                                                                          \
    }

// A dnsmasq answering on 127.0.0.1:53 of the private namespace with the given records.
class LoopbackDns
{
public:
    bool start(const QStringList &records)
    {
        m_process.setProcessChannelMode(QProcess::ForwardedChannels);
        endWithParent(m_process);
        m_process.start(QStringLiteral("/usr/sbin/dnsmasq"),
            QStringList { "--no-daemon", "--conf-file=/dev/null", "--no-resolv", "--no-hosts",
                "--pid-file=", "--listen-address=127.0.0.1", "--bind-interfaces", "--port=53", "--local=/test/" }
                + records);
        if (!m_process.waitForStarted())
            return false;
        return answers();
    }

    void stop()
    {
        m_process.terminate();
        m_process.waitForFinished();
    }

    ~LoopbackDns() { stop(); }

private:
    // A started dnsmasq may take a while to read its records and open its socket on a busy machine: it is ready
    // once it answers a query of its own domain.
    bool answers()
    {
        // Header (id, recursion desired, one question), the name "ready.test", type A, class IN.
        static const QByteArray query = QByteArray::fromHex("123401000001000000000000"
                                                            "05726561647904746573740000010001");
        QUdpSocket socket;
        return QTest::qWaitFor(
                   [&] {
                       if (m_process.state() != QProcess::Running)
                           return true;
                       socket.writeDatagram(query, QHostAddress::LocalHost, 53);
                       return socket.waitForReadyRead(100) && socket.hasPendingDatagrams();
                   },
                   TestWaits::bound)
            && m_process.state() == QProcess::Running;
    }

    QProcess m_process;
};

// The main of a widget test that runs inside the private network namespace.
#define VRAX_PRIVATE_NETWORK_TEST_MAIN(TestObject)                                                                     \
    int main(int argc, char *argv[])                                                                                   \
    {                                                                                                                  \
        if (!PrivateNetwork::inside())                                                                                 \
            return PrivateNetwork::reenter(argc, argv);                                                                \
        testEnvironment();                                                                                             \
        QApplication app(argc, argv);                                                                                  \
        if (!PrivateNetwork::reserveCallBackPort())                                                                    \
            return 1;                                                                                                  \
        TestObject tc;                                                                                                 \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return QTest::qExec(&tc, argc, argv);                                                                          \
    }
