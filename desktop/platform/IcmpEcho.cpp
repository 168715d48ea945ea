/*
 * Sends one echo request at a time and reports its outcome with finished(). send() opens a
 * non-blocking socket, sends the packet and arms a notifier and a timer. Whichever comes first, a
 * matching reply, an error from the socket's error queue or the time-out, leads to finish(), which
 * closes the socket and then emits. When send() returns false, nothing is emitted and the reason
 * is in m_errorCode.
 */
#include "IcmpEcho.h"

#include <QAtomicInt>
#include <QRandomGenerator>
#include <QSocketNotifier>
#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <linux/errqueue.h>
#include <netinet/icmp6.h>
#include <netinet/in.h>
#include <netinet/ip.h>
#include <netinet/ip_icmp.h>
#include <sys/socket.h>
#include <unistd.h>

namespace IcmpEchoInternal {

// Shared by all echoes of the process, hence atomic. Only the low 16 bits are sent, so 65535 is
// followed by 0.
QAtomicInt nextSequence(1);

// The eight bytes in front of the echo data, in the order they have on the wire and the same for
// ICMP and ICMPv6. The 16-bit fields hold network byte order and pass through htons and ntohs.
struct EchoHeader
{
    quint8 type;
    quint8 code;
    quint16 checksum;
    quint16 identifier;
    quint16 sequence;
};

// Adds up big-endian 16-bit words and returns the complement. The bytes 08 00 00 00 00 01 00 01
// add up to 0x0802 and give 0xf7fd. An odd last byte counts as the high half of a word.
quint16 checksum(const unsigned char *data, size_t length)
{
    quint32 sum = 0;
    for (size_t i = 0; i + 1 < length; i += 2)
        sum += quint32(data[i] << 8 | data[i + 1]);
    if (length % 2)
        sum += quint32(data[length - 1] << 8);
    // Carries are added back in until none is left, as one pass may produce another: 0x1ffff
    // becomes 0x10000 and then 1.
    while (sum >> 16)
        sum = (sum & 0xffff) + (sum >> 16);
    return quint16(~sum);
}

QString addressText(const sockaddr *address)
{
    if (!address)
        return {};
    return QHostAddress(address).toString();
}

// A router's or the destination's error answer, by ICMP type and code, mapped onto the codes the tools know.
int statusOfError(bool ipv6, quint8 type, quint8 code)
{
    // The family has to be decided first because the two protocols number their types differently:
    // type 3 is "time exceeded" in ICMPv6 but "destination unreachable" in ICMP.
    if (ipv6) {
        if (type == ICMP6_TIME_EXCEEDED)
            return IcmpEcho::TtlExpired;
        if (type != ICMP6_DST_UNREACH)
            return IcmpEcho::DestinationUnreachable;
        switch (code) {
        case ICMP6_DST_UNREACH_NOROUTE:
            return IcmpEcho::NetworkUnreachable;
        case ICMP6_DST_UNREACH_ADMIN:
            return IcmpEcho::ProtocolUnreachable;
        case ICMP6_DST_UNREACH_NOPORT:
            return IcmpEcho::PortUnreachable;
        default:
            return IcmpEcho::DestinationUnreachable;
        }
    }
    if (type == ICMP_TIME_EXCEEDED)
        return IcmpEcho::TtlExpired;
    if (type != ICMP_DEST_UNREACH)
        return IcmpEcho::DestinationUnreachable;
    switch (code) {
    case ICMP_NET_UNREACH:
        return IcmpEcho::NetworkUnreachable;
    case ICMP_PROT_UNREACH:
        return IcmpEcho::ProtocolUnreachable;
    case ICMP_PORT_UNREACH:
        return IcmpEcho::PortUnreachable;
    default:
        return IcmpEcho::DestinationUnreachable;
    }
}

} // namespace IcmpEchoInternal

IcmpEcho::IcmpEcho(QObject *parent)
    : QObject(parent)
{
    m_timeout.setSingleShot(true);
    m_timeout.setInterval(TimeoutMs);
    // A coarse timer may fire up to 5% early; the time-out is part of the answer.
    m_timeout.setTimerType(Qt::PreciseTimer);
    connect(&m_timeout, &QTimer::timeout, this, [this] { finish(TimedOut, QString()); });
}

IcmpEcho::~IcmpEcho()
{
    closeSocket();
}

bool IcmpEcho::openSocket(int family)
{
    m_ipv6 = family == AF_INET6;
    const int protocol = m_ipv6 ? int(IPPROTO_ICMPV6) : int(IPPROTO_ICMP);
    // The datagram kind is tried first because Linux can grant it to ordinary users, while a raw
    // socket needs a privilege. m_raw records which one was opened, since they differ in
    // identifier and in the data they hand over.
    m_socket = ::socket(family, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, protocol);
    m_raw = false;
    if (m_socket < 0) {
        m_socket = ::socket(family, SOCK_RAW | SOCK_NONBLOCK | SOCK_CLOEXEC, protocol);
        m_raw = true;
    }
    if (m_socket < 0) {
        // This is the error of the second, raw attempt. The flag beside it tells a missing socket
        // from a failed sendto(), which sets only the code.
        m_errorCode = errno;
        m_socketUnavailable = true;
        return false;
    }
    return true;
}

bool IcmpEcho::send(const QHostAddress &destination, int ttl)
{
    using namespace IcmpEchoInternal;
    // An echo still under way is dropped here without a finished() signal.
    closeSocket();
    const bool ipv6 = destination.protocol() == QAbstractSocket::IPv6Protocol;
    if (!openSocket(ipv6 ? AF_INET6 : AF_INET))
        return false;

    // Without the RECVERR options the error queue would stay empty, and a router's "time exceeded"
    // for a small ttl would not be seen by readErrorQueue().
    const int on = 1;
    if (m_ipv6) {
        const int dontFragment = 1;
        setsockopt(m_socket, IPPROTO_IPV6, IPV6_UNICAST_HOPS, &ttl, sizeof ttl);
        setsockopt(m_socket, IPPROTO_IPV6, IPV6_DONTFRAG, &dontFragment, sizeof dontFragment);
        setsockopt(m_socket, IPPROTO_IPV6, IPV6_RECVERR, &on, sizeof on);
    } else {
        const int discovery = IP_PMTUDISC_DO;
        setsockopt(m_socket, IPPROTO_IP, IP_TTL, &ttl, sizeof ttl);
        setsockopt(m_socket, IPPROTO_IP, IP_MTU_DISCOVER, &discovery, sizeof discovery);
        setsockopt(m_socket, IPPROTO_IP, IP_RECVERR, &on, sizeof on);
    }

    unsigned char packet[sizeof(EchoHeader) + DataSize] = {};
    EchoHeader header {};
    header.type = m_ipv6 ? quint8(ICMP6_ECHO_REQUEST) : quint8(ICMP_ECHO);
    m_sequence = quint16(nextSequence.fetchAndAddRelaxed(1));
    // This random identifier holds for a raw socket; for a datagram socket it is replaced after
    // sending.
    m_identifier = quint16(QRandomGenerator::global()->bounded(1, 0xffff));
    header.identifier = htons(m_identifier);
    header.sequence = htons(m_sequence);
    std::memcpy(packet, &header, sizeof header);
    // The kernel fills in the ICMPv6 checksum itself; ICMP's is ours.
    if (!m_ipv6) {
        // Computed while the checksum field is still zero, then stored in that field, bytes 2 and
        // 3, high byte first.
        const quint16 sum = checksum(packet, sizeof packet);
        packet[2] = quint8(sum >> 8);
        packet[3] = quint8(sum & 0xff);
    }

    sockaddr_storage target {};
    socklen_t targetLength = 0;
    if (m_ipv6) {
        auto *address = reinterpret_cast<sockaddr_in6 *>(&target);
        address->sin6_family = AF_INET6;
        const Q_IPV6ADDR bytes = destination.toIPv6Address();
        std::memcpy(&address->sin6_addr, bytes.c, sizeof bytes.c);
        address->sin6_scope_id = destination.scopeId().toUInt();
        targetLength = sizeof(sockaddr_in6);
    } else {
        auto *address = reinterpret_cast<sockaddr_in *>(&target);
        address->sin_family = AF_INET;
        address->sin_addr.s_addr = htonl(destination.toIPv4Address());
        targetLength = sizeof(sockaddr_in);
    }
    m_elapsed.start();
    if (::sendto(m_socket, packet, sizeof packet, 0, reinterpret_cast<sockaddr *>(&target), targetLength) < 0) {
        // Saved before the socket is closed, as closing may overwrite errno.
        m_errorCode = errno;
        closeSocket();
        return false;
    }
    // A datagram socket answers to the identifier the kernel chose: its local port.
    if (!m_raw) {
        sockaddr_storage local {};
        socklen_t localLength = sizeof local;
        if (getsockname(m_socket, reinterpret_cast<sockaddr *>(&local), &localLength) == 0)
            m_identifier = ntohs(m_ipv6 ? reinterpret_cast<sockaddr_in6 *>(&local)->sin6_port
                                        : reinterpret_cast<sockaddr_in *>(&local)->sin_port);
    }
    m_notifier = new QSocketNotifier(m_socket, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &IcmpEcho::readSocket);
    m_timeout.start();
    return true;
}

// Both readers return true when they took a message that was not for this echo, so the loop goes
// on. They return false when nothing is left to read or when finish() has reported the outcome.
void IcmpEcho::readSocket()
{
    // Drain the socket: answers of other echoes (raw sockets see every ICMP packet) are read and dropped.
    while (m_socket >= 0 && (readErrorQueue() || readReply())) { }
}

bool IcmpEcho::readErrorQueue()
{
    using namespace IcmpEchoInternal;
    unsigned char data[512];
    unsigned char control[512];
    sockaddr_storage from {};
    iovec io { data, sizeof data };
    msghdr message {};
    message.msg_name = &from;
    message.msg_namelen = sizeof from;
    message.msg_iov = &io;
    message.msg_iovlen = 1;
    message.msg_control = control;
    message.msg_controllen = sizeof control;
    const ssize_t length = ::recvmsg(m_socket, &message, MSG_ERRQUEUE | MSG_DONTWAIT);
    if (length < 0)
        return false;
    // The queued message carries the request it answers: only this echo's own counts. A raw socket also sees the
    // answers to every other program's echoes, whose sequence numbers may well equal ours.
    if (size_t(length) < sizeof(EchoHeader))
        return true;
    EchoHeader request;
    std::memcpy(&request, data, sizeof request);
    if (ntohs(request.sequence) != m_sequence || ntohs(request.identifier) != m_identifier)
        return true;
    for (cmsghdr *entry = CMSG_FIRSTHDR(&message); entry; entry = CMSG_NXTHDR(&message, entry)) {
        const bool isError = (entry->cmsg_level == IPPROTO_IP && entry->cmsg_type == IP_RECVERR)
            || (entry->cmsg_level == IPPROTO_IPV6 && entry->cmsg_type == IPV6_RECVERR);
        if (!isError)
            continue;
        const auto *error = reinterpret_cast<const sock_extended_err *>(CMSG_DATA(entry));
        // Errors raised on this machine have no remote sender, so they are reported without an
        // address.
        if (error->ee_origin != SO_EE_ORIGIN_ICMP && error->ee_origin != SO_EE_ORIGIN_ICMP6) {
            finish(DestinationUnreachable, QString());
            return false;
        }
        // The offender is the node that sent the error, often a router on the way and not the
        // destination.
        finish(statusOfError(m_ipv6, error->ee_type, error->ee_code), addressText(SO_EE_OFFENDER(error)));
        return false;
    }
    return true;
}

bool IcmpEcho::readReply()
{
    using namespace IcmpEchoInternal;
    unsigned char data[1500];
    sockaddr_storage from {};
    socklen_t fromLength = sizeof from;
    const ssize_t length
        = ::recvfrom(m_socket, data, sizeof data, MSG_DONTWAIT, reinterpret_cast<sockaddr *>(&from), &fromLength);
    if (length < 0)
        return false;
    // The low four bits of the first byte give the length of the IP header in 32-bit words: 0x45
    // means 5 words, so the echo starts at byte 20.
    size_t offset = 0;
    // A raw IPv4 socket hands over the IP header too.
    if (m_raw && !m_ipv6 && length > 0)
        offset = size_t(data[0] & 0x0f) * 4;
    if (size_t(length) < offset + sizeof(EchoHeader))
        return true;
    EchoHeader reply;
    std::memcpy(&reply, data + offset, sizeof reply);
    const quint8 echoReply = m_ipv6 ? quint8(ICMP6_ECHO_REPLY) : quint8(ICMP_ECHOREPLY);
    // The type matters as well as the numbers: when a machine echoes itself, a raw socket also
    // receives the request, which carries the same sequence and identifier.
    if (reply.type != echoReply || ntohs(reply.sequence) != m_sequence || ntohs(reply.identifier) != m_identifier)
        return true;
    finish(Success, addressText(reinterpret_cast<sockaddr *>(&from)));
    return false;
}

void IcmpEcho::finish(int status, const QString &replyAddress)
{
    const int roundTrip = int(m_elapsed.elapsed());
    // Closed before the signal, so that a slot can start the next echo with send() without this
    // one closing its socket.
    closeSocket();
    emit finished(status, replyAddress, roundTrip);
}

void IcmpEcho::closeSocket()
{
    // May be called at any time, also with nothing open: the null notifier and the -1 descriptor
    // keep a second call from doing anything.
    m_timeout.stop();
    // The notifier may be the one whose signal is being handled: it goes on the next pass of the event loop.
    if (m_notifier) {
        // Switched off before the descriptor is closed, so that the event loop does not watch a
        // number the system may give out again.
        m_notifier->setEnabled(false);
        m_notifier->deleteLater();
        m_notifier = nullptr;
    }
    if (m_socket >= 0)
        ::close(m_socket);
    m_socket = -1;
}

#include "moc_IcmpEcho.cpp"
