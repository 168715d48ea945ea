#pragma once

#include <QTcpSocket>

// A loopback port that no other program on the machine is handed while the test holds it: connections to it are
// refused until a server listens on it, such as the client's own call-back server, which is told its port before
// it listens. A port found free and let go again may be taken by anyone before that server listens, or before a
// test counts on its refusal. A socket bound to it with address reuse, and never listening, keeps the kernel from
// handing it out, while a server that binds with address reuse too (as every QTcpServer on Linux does) still
// listens on it.
class ReservedPort
{
public:
    ReservedPort();

    // 0 when no port could be bound.
    quint16 port() const { return m_socket.localPort(); }

private:
    QTcpSocket m_socket;
};
