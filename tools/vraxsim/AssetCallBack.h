#pragma once

#include "DataSet.h"
#include "HttpMessage.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class QSslSocket;

namespace VraxSim {

class Simulation;

// The server's half of a file transfer: after accepting a test login, an upload or a fetch request, the server
// connects to the host and port the client named, presents the token on "/login" and then posts or fetches the file
// on "/file". Every step and the bytes moved are kept in the data set under the token.
class AssetCallBack : public QObject
{
    Q_OBJECT
public:
    // Starts the call-back a request asks for, if it asks for one.
    static void startFor(const HttpRequest &request, const std::shared_ptr<Simulation> &simulation, bool slowBody);

private:
    struct Step
    {
        QByteArray method;
        QByteArray target;
        QByteArray body;
        bool importsTemplates = false;
    };

    AssetCallBack(const std::shared_ptr<Simulation> &simulation, const QString &host, quint16 port,
        const QString &token, QList<Step> steps, bool slowBody);
    void nextStep();
    void stepEnded();
    void record(const std::function<void(AssetTransfer &)> &change);

    std::shared_ptr<Simulation> m_simulation;
    QString m_host;
    quint16 m_port;
    QString m_token;
    QList<Step> m_steps;
    bool m_slowBody;
    QSslSocket *m_socket = nullptr;
    QByteArray m_reply;
};

} // namespace VraxSim
