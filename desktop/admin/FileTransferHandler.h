#pragma once

#include "desktop/admin/FileTransferElement.h"
#include "desktop/admin/HostCandidateList.h"
#include "desktop/admin/HttpServerConfig.h"

#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

class Account;
class HttpServer;
class QNetworkAccessManager;

namespace FileTransfer {

class IncomingRequestHandler;

// Moves files between the client and a server by letting the server call the client: it runs the local HTTP(S)
// server, asks the server through its API to call back with a one-time token, and hands each element back through a
// signal once the server's calls have finished it.
class FileTransferHandler : public QObject
{
    Q_OBJECT
public:
    using ElementPointer = std::shared_ptr<FileTransferElement>;

    static constexpr int elementTimeout = 300000;
    static constexpr int pollInterval = 1000;

    explicit FileTransferHandler(QObject *parent = nullptr);
    ~FileTransferHandler() override;

    bool startHttpServer();
    void stopHttpServer();
    bool isHttpServerRunning() const { return m_httpServer != nullptr; }
    quint16 httpServerPort() const { return m_serverConfig.port; }
    // The port of the next start; the running server keeps its own.
    void setHttpServerPort(quint16 port) { m_serverConfig.port = port; }
    // How long an element may wait for its server's next call.
    void setElementTimeout(int milliseconds);
    void checkPreconditionsForLocalConfigFile(const ElementPointer &element);
    // Puts the element's failed preconditions on it and, when the server's address has to be looked up, does so
    // without blocking; then runs `checked`, on this thread.
    void checkPreconditions(const ElementPointer &element, bool rebuildCandidates, std::function<void()> checked);

public slots:
    void init();
    void abortActions(bool sendSignals);
    void testLogin(Account *account, bool retryAllNetworkInterfaces = false);
    void getFile(const std::shared_ptr<FileTransfer::FileTransferElement> &element);
    void sendFile(const std::shared_ptr<FileTransfer::FileTransferElement> &element);

signals:
    void testLoginReceived(const std::shared_ptr<FileTransfer::FileTransferElement> &element);
    void fileSent(const std::shared_ptr<FileTransfer::FileTransferElement> &element);
    void fileReceived(const std::shared_ptr<FileTransfer::FileTransferElement> &element);
    void httpServerStatusChanged(bool running);

private:
    enum class Operation { TestLogin, Get, Retrieve };

    static QString newToken();
    void checkVersion(const ElementPointer &element, const Account *account);
    void buildCandidates(const ElementPointer &element, const QHostAddress &serverAddress);
    void run(const ElementPointer &element, Operation operation, bool rebuildCandidates);
    void sendRequest(const ElementPointer &element, Operation operation);
    void requestFailed(const ElementPointer &element, Operation operation, int code, const QString &message);
    void finishFailed(const ElementPointer &element, Operation operation, FileTransferElement::DetailedError reason);
    void emitFor(const ElementPointer &element, Operation operation);
    void testLoginInternalReceived(const ElementPointer &element);
    void fileInternalSent(const ElementPointer &element);
    void fileInternalReceived(const ElementPointer &element);
    void connectionTimeout(const QHostAddress &address);
    void waitForRetrieveFinished(const ElementPointer &element);

    HttpServerConfig m_serverConfig;
    IncomingRequestHandler *m_incomingRequestHandler = nullptr;
    HttpServer *m_httpServer = nullptr;
    QNetworkAccessManager *m_networkAccessManager = nullptr;
    QHash<int, HostCandidateList> m_hostCandidates;
    // Elements whose file the server fetched and whose processing on the server is still being polled.
    QList<ElementPointer> m_polled;
};

} // namespace FileTransfer
