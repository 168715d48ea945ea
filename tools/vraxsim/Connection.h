#pragma once

#include "Faults.h"
#include "HttpMessage.h"

#include <QObject>
#include <QPointer>
#include <QTcpSocket>
#include <memory>

namespace VraxSim {

class Simulation;

// One client connection: reads its requests in order, applies the faults set for their paths and writes the
// answers. Deletes itself when the connection ends.
class Connection : public QObject
{
    Q_OBJECT
public:
    Connection(QTcpSocket *socket, std::shared_ptr<Simulation> simulation, QObject *parent = nullptr);

private:
    void readBytes();
    void next();
    void answer(const HttpRequest &request, const Fault &fault);
    void send(const HttpResponse &response, bool close);

    QTcpSocket *m_socket;
    std::shared_ptr<Simulation> m_simulation;
    HttpRequestParser m_parser;
    bool m_busy = false;
    bool m_stalled = false;
};

} // namespace VraxSim
