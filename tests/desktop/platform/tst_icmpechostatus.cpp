#include "desktop/platform/IcmpEcho.h"
#include "support/PrivateNetwork.h"
#include "support/RoutedNetwork.h"
#include "support/TestEnvironment.h"

#include <QHostAddress>
#include <QSignalSpy>
#include <QtTest>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/ip_icmp.h>
#include <sys/socket.h>
#include <unistd.h>

// The answers of a router that refuses echoes, by ICMP type and code, in namespaces the test makes (RoutedNetwork).
class TestIcmpEchoStatus : public QObject
{
    Q_OBJECT

    RoutedNetwork m_network;

    bool refuse(const QString &rules)
    {
        return RoutedNetwork::sh(m_network.inRouter(QStringLiteral("nft flush chain inet refuse forward")))
            && RoutedNetwork::sh(m_network.inRouter(QStringLiteral("nft '%1'").arg(rules)));
    }

    // Echo requests another program sends with its own identifier, each sequence number from 1 to the count.
    static bool sendForeignEchoes(const QHostAddress &destination, quint16 identifier, int count)
    {
        const int sock = ::socket(AF_INET, SOCK_RAW, IPPROTO_ICMP);
        if (sock < 0)
            return false;
        sockaddr_in target {};
        target.sin_family = AF_INET;
        target.sin_addr.s_addr = htonl(destination.toIPv4Address());
        bool sent = true;
        for (int sequence = 1; sequence <= count && sent; ++sequence) {
            unsigned char packet[8 + IcmpEcho::DataSize] = { ICMP_ECHO, 0, 0, 0, quint8(identifier >> 8),
                quint8(identifier), quint8(sequence >> 8), quint8(sequence) };
            quint32 sum = 0;
            for (size_t i = 0; i < sizeof packet; i += 2)
                sum += quint32(packet[i] << 8 | packet[i + 1]);
            sum = (sum & 0xffff) + (sum >> 16);
            sum = ~((sum & 0xffff) + (sum >> 16));
            packet[2] = quint8(sum >> 8);
            packet[3] = quint8(sum);
            sent = ::sendto(sock, packet, sizeof packet, 0, reinterpret_cast<sockaddr *>(&target), sizeof target)
                == qsizetype(sizeof packet);
        }
        ::close(sock);
        return sent;
    }

private slots:
    void initTestCase()
    {
        const QString failed = m_network.start();
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        // Every refusal is answered: the router's answers are not rate limited.
        QVERIFY(RoutedNetwork::sh(m_network.inRouter(QStringLiteral("sysctl -qw net.ipv4.icmp_ratelimit=0"))));
        QVERIFY(RoutedNetwork::sh(m_network.inRouter(QStringLiteral("nft add table inet refuse"))));
        QVERIFY(RoutedNetwork::sh(m_network.inRouter(
            QStringLiteral("nft 'add chain inet refuse forward { type filter hook forward priority 0; }'"))));
    }

    // Runs first, while the sequence numbers of this process's echoes are still low.
    void anotherProgramsRefusedEchoIsNotOurs()
    {
        constexpr quint16 foreignIdentifier = 0xffff;
        QVERIFY(refuse(QStringLiteral("add rule inet refuse forward icmp type echo-request icmp id %1 reject with "
                                      "icmp type host-unreachable; add rule inet refuse forward icmp type echo-request "
                                      "drop")
                           .arg(foreignIdentifier)));
        IcmpEcho echo;
        QSignalSpy finished(&echo, &IcmpEcho::finished);
        const QHostAddress target(QString::fromLatin1(RoutedNetwork::targetAddress));
        QVERIFY(echo.send(target, 64));
        QVERIFY(sendForeignEchoes(target, foreignIdentifier, 32));
        QVERIFY(finished.wait(TestWaits::bound));
        QCOMPARE(finished.first().at(0).toInt(), int(IcmpEcho::TimedOut));
        QVERIFY(finished.first().at(1).toString().isEmpty());
    }

    void refusalsKeepTheirCode_data()
    {
        QTest::addColumn<QString>("rule");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("router");
        QTest::addColumn<int>("status");
        const QString ipv4
            = QStringLiteral("add rule inet refuse forward icmp type echo-request reject with icmp type ");
        const QString ipv6
            = QStringLiteral("add rule inet refuse forward icmpv6 type echo-request reject with icmpv6 type ");
        const auto row = [](const char *name, const QString &rule, bool six, IcmpEcho::Status status) {
            QTest::newRow(name) << rule
                                << QString::fromLatin1(
                                       six ? RoutedNetwork::targetAddress6 : RoutedNetwork::targetAddress)
                                << QString::fromLatin1(
                                       six ? RoutedNetwork::routerAddress6 : RoutedNetwork::routerAddress)
                                << int(status);
        };
        row("network", ipv4 + "net-unreachable", false, IcmpEcho::NetworkUnreachable);
        row("host", ipv4 + "host-unreachable", false, IcmpEcho::DestinationUnreachable);
        row("protocol", ipv4 + "prot-unreachable", false, IcmpEcho::ProtocolUnreachable);
        row("port", ipv4 + "port-unreachable", false, IcmpEcho::PortUnreachable);
        row("prohibited", ipv4 + "admin-prohibited", false, IcmpEcho::DestinationUnreachable);
        row("IPv6 no route", ipv6 + "no-route", true, IcmpEcho::NetworkUnreachable);
        row("IPv6 address", ipv6 + "addr-unreachable", true, IcmpEcho::DestinationUnreachable);
        row("IPv6 prohibited", ipv6 + "admin-prohibited", true, IcmpEcho::ProtocolUnreachable);
        row("IPv6 port", ipv6 + "port-unreachable", true, IcmpEcho::PortUnreachable);
    }

    void refusalsKeepTheirCode()
    {
        QFETCH(QString, rule);
        QFETCH(QString, target);
        QFETCH(QString, router);
        QFETCH(int, status);
        QVERIFY(refuse(rule));
        IcmpEcho echo;
        QSignalSpy finished(&echo, &IcmpEcho::finished);
        QVERIFY2(echo.send(QHostAddress(target), 64), qPrintable(QString::number(echo.errorCode())));
        QVERIFY(finished.wait(TestWaits::bound));
        QCOMPARE(finished.first().at(0).toInt(), status);
        QCOMPARE(finished.first().at(1).toString(), router);
    }

    void anOpenRouteIsAnswered_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("IPv4") << QString::fromLatin1(RoutedNetwork::targetAddress);
        QTest::newRow("IPv6") << QString::fromLatin1(RoutedNetwork::targetAddress6);
    }

    // The refusals above come from the rules, not from a route that does not work.
    void anOpenRouteIsAnswered()
    {
        QFETCH(QString, target);
        QVERIFY(RoutedNetwork::sh(m_network.inRouter(QStringLiteral("nft flush chain inet refuse forward"))));
        IcmpEcho echo;
        QSignalSpy finished(&echo, &IcmpEcho::finished);
        QVERIFY(echo.send(QHostAddress(target), 64));
        QVERIFY(finished.wait(TestWaits::bound));
        QCOMPARE(finished.first().at(0).toInt(), int(IcmpEcho::Success));
        QCOMPARE(finished.first().at(1).toString(), target);
    }
};

VRAX_PRIVATE_NETWORK_TEST_MAIN(TestIcmpEchoStatus)

#include "tst_icmpechostatus.moc"
