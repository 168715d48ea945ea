#pragma once

#include <QSslCertificate>
#include <QSslKey>
#include <QTcpServer>
#include <QTimer>
#include <memory>

namespace VraxSim {

class Simulation;

// The network side of a simulated server: listens on the loopback address only, in plain HTTP or, with a
// certificate and key, in HTTPS, and hands every connection to a Connection. Lives on one thread; several
// servers may share one Simulation (for instance the web port and the second API's port).
class Server : public QTcpServer
{
    Q_OBJECT
public:
    explicit Server(std::shared_ptr<Simulation> simulation, QObject *parent = nullptr);

    void setTls(const QSslCertificate &certificate, const QSslKey &key);
    bool isTls() const { return !m_certificate.isNull(); }
    // Listens on 127.0.0.1; port 0 picks a free one.
    bool start(quint16 port);
    // Listens on another loopback address (127.0.0.0/8), so that tests running side by side can each own the fixed
    // port of the second API.
    bool start(const QHostAddress &loopback, quint16 port);
    // Moves the simulated clock every `seconds` seconds; 0 stops it.
    void setClock(int seconds);

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    std::shared_ptr<Simulation> m_simulation;
    QSslCertificate m_certificate;
    QSslKey m_key;
    QTimer m_clock;
};

} // namespace VraxSim
