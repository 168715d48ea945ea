/*
 * Gives each accepted connection to a Connection on the shared simulation, over TLS once a
 * certificate is set, and moves the simulated clock by a timer.
 */
#include "Server.h"

#include "Connection.h"
#include "Simulation.h"

#include <QSslSocket>

namespace VraxSim {

Server::Server(std::shared_ptr<Simulation> simulation, QObject *parent)
    : QTcpServer(parent)
    , m_simulation(std::move(simulation))
{
    // The step comes from the timer's own interval, so 5000 ms moves the clock by 5 seconds.
    connect(&m_clock, &QTimer::timeout, this, [this] { m_simulation->tick(int(m_clock.interval() / 1000)); });
}

void Server::setTls(const QSslCertificate &certificate, const QSslKey &key)
{
    m_certificate = certificate;
    m_key = key;
}

bool Server::start(quint16 port, const QHostAddress &address)
{
    return address.isLoopback() && listen(address, port);
}

void Server::setClock(int seconds)
{
    if (seconds <= 0) {
        m_clock.stop();
        return;
    }
    m_clock.start(seconds * 1000);
}

void Server::incomingConnection(qintptr descriptor)
{
    QTcpSocket *socket = nullptr;
    if (isTls()) {
        auto *ssl = new QSslSocket;
        ssl->setLocalCertificate(m_certificate);
        ssl->setPrivateKey(m_key);
        ssl->setPeerVerifyMode(QSslSocket::VerifyNone);
        socket = ssl;
    } else {
        socket = new QTcpSocket;
    }
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    new Connection(socket, m_simulation, this);
    // The cast gives null for a plain socket. The handshake needs the descriptor set above, and it
    // starts only once the Connection has the socket.
    if (auto *ssl = qobject_cast<QSslSocket *>(socket))
        ssl->startServerEncryption();
}

} // namespace VraxSim

#include "moc_Server.cpp"
