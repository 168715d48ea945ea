/*
 * Plays the server's part of a file transfer as a chain of single TLS requests. startFor turns a
 * request into a list of steps and creates an object that nobody else holds. nextStep connects for
 * the first step, stepEnded takes that step off the list, records the result and calls nextStep
 * again, which deletes the object once the list is empty. The progress goes into the data set
 * under the token, where other requests can read it meanwhile. The creating thread needs a running
 * event loop, since the first step is queued and the sockets work by signals.
 */
#include "AssetCallBack.h"

#include "Simulation.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSslSocket>
#include <QUrlQuery>

namespace VraxSim {

namespace AssetCallBackInternal {
// Encodes token and name for the query: token "t1" and name "a b.zip" on "/file" give
// "/file?token=t1&filename=a%20b.zip". An empty name leaves the item out.
QByteArray target(const QString &path, const QString &token, const QString &fileName = QString())
{
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("token"), token);
    if (!fileName.isEmpty())
        query.addQueryItem(QStringLiteral("filename"), fileName);
    return (path + QLatin1Char('?') + query.toString(QUrl::FullyEncoded)).toUtf8();
}

// What the server uploads: its configuration file, or an archive of the named templates.
QByteArray uploadOf(const QString &assetType, const QString &names, Simulation &simulation)
{
    if (assetType == QLatin1String("config"))
        return simulation.withState(
            [](DataSet &data, Accounts &, ServerSettings &) { return data.configurationFile(); });
    QStringList list;
    // Text that is no JSON array gives an empty list here, not an error.
    for (const QJsonValue &name : QJsonDocument::fromJson(names.toUtf8()).array())
        list << name.toString();
    return DataSet::deviceTemplateArchive(list);
}
} // namespace AssetCallBackInternal

void AssetCallBack::startFor(const HttpRequest &request, const std::shared_ptr<Simulation> &simulation, bool slowBody)
{
    using namespace AssetCallBackInternal;
    const bool get = request.path == QLatin1String("/api/getasset.htm");
    const bool retrieve = request.path == QLatin1String("/api/retrieveasset.htm");
    // A poll with status=1 uses the same path as an order; without this test each poll would start
    // another transfer.
    if ((!get && !retrieve) || request.item(QStringLiteral("status")) == QLatin1String("1"))
        return;
    const QString token = request.item(QStringLiteral("token"));
    const QString type = request.item(QStringLiteral("assettype"));
    QList<Step> steps { { "GET", target(QStringLiteral("/login"), token), {} } };
    if (get && !request.hasItem(QStringLiteral("testlogin"))) {
        const QString name = type == QLatin1String("config") ? request.item(QStringLiteral("filename"))
                                                             : QStringLiteral("devicetemplates.zip");
        steps.append({ "POST", target(QStringLiteral("/file"), token, name),
            uploadOf(type, request.item(QStringLiteral("filenames")), *simulation) });
    } else if (retrieve) {
        steps.append({ "GET", target(QStringLiteral("/file"), token, request.item(QStringLiteral("filename"))), {},
            type == QLatin1String("devicetemplates") });
    }
    // The object has no parent and no owner; nextStep deletes it. A port that is not a number from
    // 0 to 65535 becomes 0.
    new AssetCallBack(simulation, request.item(QStringLiteral("host")), request.item(QStringLiteral("port")).toUShort(),
        token, steps, slowBody);
}

AssetCallBack::AssetCallBack(const std::shared_ptr<Simulation> &simulation, const QString &host, quint16 port,
    const QString &token, QList<Step> steps, bool slowBody)
    : m_simulation(simulation)
    , m_host(host)
    , m_port(port)
    , m_token(token)
    , m_steps(std::move(steps))
    , m_slowBody(slowBody)
{
    record([host](AssetTransfer &transfer) { transfer.host = host; });
    QMetaObject::invokeMethod(this, &AssetCallBack::nextStep, Qt::QueuedConnection);
}

void AssetCallBack::record(const std::function<void(AssetTransfer &)> &change)
{
    m_simulation->withState(
        [this, &change](DataSet &data, Accounts &, ServerSettings &) { change(data.assetTransfers()[m_token]); });
}

void AssetCallBack::nextStep()
{
    if (m_socket)
        m_socket->deleteLater();
    if (m_steps.isEmpty()) {
        // Set after a refused or failed step as well, so done means ended, not successful; the
        // recorded steps tell which.
        record([](AssetTransfer &transfer) { transfer.done = true; });
        deleteLater();
        return;
    }
    m_reply.clear();
    m_socket = new QSslSocket(this);
    // The client's certificate is its own, made on its machine; a server cannot know it beforehand.
    m_socket->setPeerVerifyMode(QSslSocket::VerifyNone);
    connect(m_socket, &QSslSocket::readyRead, this, [this] { m_reply += m_socket->readAll(); });
    connect(m_socket, &QSslSocket::disconnected, this, &AssetCallBack::stepEnded);
    // The client closing the connection is the normal end of a step and is left to the
    // disconnected signal. Other errors, such as a refused connection, can come without that
    // signal, so they end the step here.
    connect(m_socket, &QSslSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
        if (error != QAbstractSocket::RemoteHostClosedError)
            stepEnded();
    });
    connect(m_socket, &QSslSocket::encrypted, this, [this] {
        const Step &step = m_steps.first();
        QByteArray head
            = step.method + ' ' + step.target + " HTTP/1.1\r\nHost: " + m_host.toUtf8() + "\r\nConnection: close\r\n";
        if (step.method == "POST")
            head += "Content-Length: " + QByteArray::number(step.body.size()) + "\r\n";
        // The head announces the full size even for a slow body: of 1000 bytes 500 are sent, and
        // the client keeps waiting for the rest.
        m_socket->write(head + "\r\n");
        // A slow server sends half of the file and then nothing more.
        m_socket->write(m_slowBody ? step.body.left(step.body.size() / 2) : step.body);
    });
    m_socket->connectToHostEncrypted(m_host, m_port);
}

void AssetCallBack::stepEnded()
{
    if (m_steps.isEmpty() || !m_socket || sender() != m_socket)
        return;
    const Step step = m_steps.takeFirst();
    m_reply += m_socket->readAll();
    const int headEnd = m_reply.indexOf("\r\n\r\n");
    // In "HTTP/1.1 200 OK" the status starts at position 9. Without a reply it is empty, is
    // recorded as "failed" and ends the chain below.
    const QByteArray status = m_reply.mid(9, 3);
    const QByteArray body = headEnd < 0 ? QByteArray() : m_reply.mid(headEnd + 4);
    const QString path = QString::fromUtf8(step.target).section(QLatin1Char('?'), 0, 0);
    record([&](AssetTransfer &transfer) {
        transfer.steps.append(QStringLiteral("%1 %2 %3")
                                  .arg(QString::fromLatin1(step.method), path,
                                      status.isEmpty() ? QStringLiteral("failed") : QString::fromLatin1(status)));
        if (step.method == "POST")
            transfer.uploaded = step.body;
        else if (path == QLatin1String("/file"))
            transfer.fetched = body;
    });
    // A fetched template archive becomes the server's own, as an installation of the archive would.
    if (step.importsTemplates && status.startsWith('2')) {
        m_simulation->withState(
            [&body](DataSet &data, Accounts &, ServerSettings &) { data.importDeviceTemplateArchive(body); });
    }
    // The old socket lives on until the event loop deletes it, so its late signals must not end
    // the following step.
    m_socket->disconnect(this);
    // A refused step ends the call-back, as a server gives up on a client that turned it away.
    if (!status.startsWith('2'))
        m_steps.clear();
    nextStep();
}

} // namespace VraxSim

#include "moc_AssetCallBack.cpp"
