#pragma once

#include <QElapsedTimer>
#include <QHostAddress>
#include <QObject>
#include <QTimer>

class QSocketNotifier;

// One ICMP or ICMPv6 echo request to an address, answered asynchronously on the thread that sent it. A datagram
// ICMP socket is used where the system allows it (net.ipv4.ping_group_range), a raw socket otherwise (CAP_NET_RAW).
// Routers that answer instead of the destination are read from the socket's error queue.
class IcmpEcho : public QObject
{
    Q_OBJECT

public:
    // The outcome codes the tools know; socket and resolver failures pass their own codes on. An ICMPv6 "no route"
    // shares its code with the unreachable network, "administratively prohibited" with the unreachable protocol.
    enum Status {
        Success = 0,
        NetworkUnreachable = 11002,
        DestinationUnreachable = 11003,
        ProtocolUnreachable = 11004,
        PortUnreachable = 11005,
        TimedOut = 11010,
        TtlExpired = 11013,
    };

    static constexpr int DataSize = 32;
    static constexpr int TimeoutMs = 2000;

    explicit IcmpEcho(QObject *parent = nullptr);
    ~IcmpEcho() override;

    // Sends one echo with the time-to-live and the don't-fragment flag. False, with errorCode set to the system's
    // error number, when no ICMP socket could be opened or the request could not be sent; finished comes only
    // after a true result.
    bool send(const QHostAddress &destination, int ttl);
    int errorCode() const { return m_errorCode; }
    // True when neither kind of ICMP socket can be opened here: every further echo would fail the same way.
    bool socketUnavailable() const { return m_socketUnavailable; }

signals:
    // status is one of Status; replyAddress names the node that answered (empty after a time-out).
    void finished(int status, const QString &replyAddress, int roundTripMs);

private:
    bool openSocket(int family);
    void readSocket();
    bool readErrorQueue();
    bool readReply();
    void finish(int status, const QString &replyAddress);
    void closeSocket();

    int m_socket = -1;
    bool m_raw = false;
    bool m_ipv6 = false;
    quint16 m_identifier = 0;
    quint16 m_sequence = 0;
    int m_errorCode = 0;
    bool m_socketUnavailable = false;
    QSocketNotifier *m_notifier = nullptr;
    QTimer m_timeout;
    QElapsedTimer m_elapsed;
};
