/*
 * Sends an echo to a host and turns its outcome into one of two signals. A literal address goes
 * straight to send, while a name first passes through AddressLookup, again for each ping. Failures
 * of the lookup, the socket and the echo all arrive as pingOutputError, so a caller needs one
 * handler for them.
 */
#include "WindowsPing.h"

#include "desktop/platform/AddressLookup.h"
#include "desktop/platform/IcmpEcho.h"
#include "desktop/widgets/PlainMessageBox.h"

#include <QDebug>
#include <QHostAddress>
#include <QMessageBox>
#include <cstring>

WindowsPing::WindowsPing(QObject *parent, const QString &host, quint8 ttl)
    : QObject(parent)
    , m_host(host)
    , m_ttl(ttl)
    , m_lookup(new AddressLookup(this))
{
    connect(m_lookup, &AddressLookup::finished, this, &WindowsPing::lookedUp);
}

void WindowsPing::ping()
{
    const QHostAddress literal(m_host);
    if (!literal.isNull()) {
        // This path can emit pingOutputError before ping returns, so callers must have their
        // connections and state ready beforehand.
        send(literal);
        return;
    }
    m_lookup->start(m_host);
}

void WindowsPing::lookedUp(int errorCode, const QHostAddress &address)
{
    if (errorCode != 0) {
        qDebug() << "Destination socket invalid: " << errorCode;
        emit pingOutputError(errorCode, QString());
        return;
    }
    send(address);
}

void WindowsPing::send(const QHostAddress &destination)
{
    // A socket per echo: a late answer to an earlier echo can never be taken for this one's.
    if (m_echo)
        m_echo->deleteLater();
    m_echo = new IcmpEcho(this);
    connect(m_echo, &IcmpEcho::finished, this, &WindowsPing::echoFinished);
    if (m_echo->send(destination, m_ttl))
        return;
    // Copied now because a handler of the signal below may call ping again, which replaces m_echo.
    const int code = m_echo->errorCode();
    if (m_echo->socketUnavailable() && !m_socketUnavailable) {
        // Set before the signal goes out, since TracerouteWidget reads it in its handler to decide
        // whether to go on.
        m_socketUnavailable = true;
        execPlainMessageBox(QMessageBox::Critical, tr("Error"),
            tr("Unable to open an ICMP socket: %1\nAllow ICMP echo sockets for your group "
               "(net.ipv4.ping_group_range) or give the program CAP_NET_RAW.")
                .arg(QString::fromLocal8Bit(std::strerror(code))));
    }
    m_socketUnavailable = m_socketUnavailable || m_echo->socketUnavailable();
    emit pingOutputError(code, QString());
}

void WindowsPing::echoFinished(int status, const QString &replyAddress, int roundTripMs)
{
    // An expired time-to-live also takes the error path, with the answering router's address; the
    // traceroute makes its hops from that.
    if (status == IcmpEcho::Success)
        emit pingOutput(QString::number(roundTripMs), replyAddress);
    else
        emit pingOutputError(status, replyAddress);
}

#include "moc_WindowsPing.cpp"
