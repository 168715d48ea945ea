#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class AddressLookup;
class IcmpEcho;
class QHostAddress;

// One asynchronous ICMP echo at a time to a host given as text, with a time-to-live; the ping and traceroute tools
// call ping again from their handlers of the previous outcome.
class WindowsPing : public QObject
{
    Q_OBJECT

public:
    WindowsPing(QObject *parent, const QString &host, quint8 ttl);

    void ping();
    void setTtl(quint8 ttl) { m_ttl = ttl; }
    // True once no ICMP socket could be opened: the user was told once, and every further echo fails alike.
    bool socketUnavailable() const { return m_socketUnavailable; }

signals:
    // time: the round-trip time in milliseconds as decimal text.
    void pingOutput(const QString &time, const QString &replyAddress);
    void pingOutputError(int errorCode, const QString &replyAddress);

private:
    void send(const QHostAddress &destination);
    void lookedUp(int errorCode, const QHostAddress &address);
    void echoFinished(int status, const QString &replyAddress, int roundTripMs);

    QString m_host;
    quint8 m_ttl;
    AddressLookup *m_lookup;
    bool m_socketUnavailable = false;
    QPointer<IcmpEcho> m_echo;
};
