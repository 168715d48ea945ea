#pragma once

#include "Faults.h"
#include "HttpMessage.h"

#include <QObject>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>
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
    ~Connection() override;

private:
    void readBytes();
    void next();
    void answer(const HttpRequest &request, const Fault &fault);
    void send(const HttpResponse &response, bool close);
    void startStream(const Fault &fault);
    // Writes the next pieces of a streamed body while the client keeps reading.
    void streamMore();
    // False when the stream has ended.
    bool writePiece();
    void endStream();

    QTcpSocket *m_socket;
    std::shared_ptr<Simulation> m_simulation;
    HttpRequestParser m_parser;
    bool m_busy = false;
    bool m_stalled = false;
    bool m_streaming = false;
    bool m_streamChunked = false;
    bool m_streamComplete = false; // the body ends where the stream does
    qint64 m_streamLeft = 0; // -1: without end
    QTimer *m_dripTimer = nullptr;
};

} // namespace VraxSim
