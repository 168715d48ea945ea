#include "WindowsPing.h"

#include "desktop/platform/IcmpEcho.h"
#include "desktop/widgets/PlainMessageBox.h"

#include <QDebug>
#include <QHostAddress>
#include <QHostInfo>
#include <QMessageBox>
#include <cstring>
#include <netdb.h>

WindowsPing::WindowsPing(QObject *parent, const QString &host, quint8 ttl)
    : QObject(parent)
    , m_host(host)
    , m_ttl(ttl)
{ }

void WindowsPing::ping()
{
    const QHostAddress literal(m_host);
    if (!literal.isNull()) {
        send(literal);
        return;
    }
    if (m_host.trimmed().isEmpty()) {
        qDebug() << "Destination socket invalid: " << EAI_NONAME;
        emit pingOutputError(EAI_NONAME, QString());
        return;
    }
    if (m_lookupId >= 0)
        QHostInfo::abortHostLookup(m_lookupId);
    m_lookupId = QHostInfo::lookupHost(m_host, this, &WindowsPing::lookedUp);
}

void WindowsPing::lookedUp(const QHostInfo &host)
{
    if (host.lookupId() != m_lookupId)
        return;
    m_lookupId = -1;
    if (host.error() != QHostInfo::NoError || host.addresses().isEmpty()) {
        qDebug() << "Destination socket invalid: " << EAI_NONAME;
        emit pingOutputError(EAI_NONAME, QString());
        return;
    }
    send(host.addresses().constFirst());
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
    const int code = m_echo->errorCode();
    if (m_echo->socketUnavailable() && !m_socketUnavailable) {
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
    if (status == IcmpEcho::Success)
        emit pingOutput(QString::number(roundTripMs), replyAddress);
    else
        emit pingOutputError(status, replyAddress);
}

#include "moc_WindowsPing.cpp"
