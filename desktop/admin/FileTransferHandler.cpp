#include "FileTransferHandler.h"

#include "desktop/admin/HttpServer.h"
#include "desktop/admin/HttpServerCertificate.h"
#include "desktop/admin/IncomingRequestHandler.h"
#include "desktop/api/AssetsRequest.h"
#include "desktop/api/FileTransferLog.h"
#include "desktop/core/CentralInformationManager.h"
#include "desktop/storage/Account.h"
#include "desktop/storage/VraxError.h"
#include "desktop/widgets/VersionCompare.h"
#include "shared/AppSettings.h"

#include <QHostInfo>
#include <QMutex>
#include <QNetworkAccessManager>
#include <QRandomGenerator>
#include <QTimer>
#include <utility>

namespace FileTransfer {

namespace FileTransferHandlerInternal {
const QString className = QStringLiteral("FileTransfer::FileTransferHandler::");
constexpr qint64 maxBodySize = 5LL * 1024 * 1024 * 1024;

QString where(const char *operation)
{
    return className + QLatin1String(operation);
}

// Handlers on several threads issue tokens; each must be unique within the run.
QMutex &tokenLock()
{
    static QMutex lock;
    return lock;
}

QSet<QString> &tokenRegistry()
{
    static QSet<QString> tokens;
    return tokens;
}

void logFileResult(const QString &name, const FileTransferElement &element)
{
    if (element.status() == FileTransferElement::Success) {
        Log::write(QStringLiteral("%1::success from %2 received with status SUCCESS. fileName: '%3'")
                       .arg(name, element.hostAddress().toString(), element.fileName()),
            Log::Info);
        return;
    }
    Log::write(QStringLiteral("%1::ERROR from %2 with FAILED status '%3'. fileName: '%4'")
                   .arg(name, element.hostAddress().toString())
                   .arg(element.status())
                   .arg(element.fileName()),
        Log::Error);
}

const char *operationName(int operation)
{
    static const char *names[] = { "sendTestLoginRequest", "sendGetAssetRequest", "sendRetrieveAssetRequest" };
    return names[operation];
}
} // namespace FileTransferHandlerInternal

FileTransferHandler::FileTransferHandler(QObject *parent)
    : QObject(parent)
{ }

// The request handler, and with it a server still draining, goes with this object as its child: a deleteLater from
// here would never run when this object goes at the end of its thread or of the application.
FileTransferHandler::~FileTransferHandler()
{
    stopHttpServer();
}

void FileTransferHandler::init()
{
    m_networkAccessManager = new QNetworkAccessManager(this);
    m_serverConfig.host = QHostAddress(QHostAddress::AnyIPv4);
    m_serverConfig.port = quint16(AppSettings().fileTransferLocalHttpServerPort());
    m_serverConfig.requestTimeout = 30;
    m_serverConfig.keepAliveTimeout = 10;
    m_serverConfig.responseTimeout = 30;
    m_serverConfig.verbosity = 5;
    m_serverConfig.maxRequestSize = FileTransferHandlerInternal::maxBodySize;
    m_serverConfig.maxMultipartSize = FileTransferHandlerInternal::maxBodySize;
    const HttpServerCertificate certificate;
    if (certificate.ensure()) {
        m_serverConfig.sslKeyPath = certificate.keyPath();
        m_serverConfig.sslCertPath = certificate.certificatePath();
    }
    m_incomingRequestHandler = new IncomingRequestHandler(this);
    m_incomingRequestHandler->setElementTimeout(elementTimeout);
    connect(m_incomingRequestHandler, &IncomingRequestHandler::testLoginReceived, this,
        &FileTransferHandler::testLoginInternalReceived);
    connect(m_incomingRequestHandler, &IncomingRequestHandler::fileSent, this, &FileTransferHandler::fileInternalSent);
    connect(m_incomingRequestHandler, &IncomingRequestHandler::fileReceived, this,
        &FileTransferHandler::fileInternalReceived);
    // Queued: by the time it runs, another transfer may have begun and need the server.
    connect(
        m_incomingRequestHandler, &IncomingRequestHandler::noElementsLeft, this,
        [this] {
            if (m_incomingRequestHandler->isIdle())
                stopHttpServer();
        },
        Qt::QueuedConnection);
}

void FileTransferHandler::setElementTimeout(int milliseconds)
{
    if (m_incomingRequestHandler)
        m_incomingRequestHandler->setElementTimeout(milliseconds);
}

bool FileTransferHandler::startHttpServer()
{
    if (m_httpServer)
        return true;
    m_httpServer = new HttpServer(m_serverConfig, m_incomingRequestHandler);
    connect(m_httpServer, &HttpServer::connectionTimeout, this, &FileTransferHandler::connectionTimeout);
    if (!m_httpServer->listen()) {
        Log::write(QStringLiteral("%1: port %2 already used!")
                       .arg(FileTransferHandlerInternal::where("startHttpServer"))
                       .arg(m_serverConfig.port),
            Log::Debug);
        delete m_httpServer;
        m_httpServer = nullptr;
        return false;
    }
    emit httpServerStatusChanged(true);
    Log::write(QStringLiteral("%1: STARTED on port %2.")
                   .arg(FileTransferHandlerInternal::where("startHttpServer"))
                   .arg(m_serverConfig.port),
        Log::Debug);
    return true;
}

void FileTransferHandler::stopHttpServer()
{
    if (!m_httpServer)
        return;
    // A draining server still calls the request handler; as its child it cannot outlive it.
    m_httpServer->setParent(m_incomingRequestHandler);
    m_httpServer->closeAndDeleteWhenIdle();
    m_httpServer = nullptr;
    emit httpServerStatusChanged(false);
    Log::write(QStringLiteral("%1: STOPPED port %2.")
                   .arg(FileTransferHandlerInternal::where("stopHttpServer"))
                   .arg(m_serverConfig.port),
        Log::Debug);
}

QString FileTransferHandler::newToken()
{
    QMutexLocker lock(&FileTransferHandlerInternal::tokenLock());
    QString token;
    do {
        token = QStringLiteral("%1").arg(QRandomGenerator::system()->generate(), 8, 16, QLatin1Char('0'));
    } while (FileTransferHandlerInternal::tokenRegistry().contains(token));
    FileTransferHandlerInternal::tokenRegistry().insert(token);
    return token;
}

void FileTransferHandler::checkVersion(const ElementPointer &element, const Account *account)
{
    using namespace FileTransferHandlerInternal;
    const QString minimum = minimumServerVersion(element->m_assetType);
    const QString maximum = maximumServerVersion(element->m_assetType);
    const QString version = account->version();
    if (!isVersionAtLeast(comparableVersion(minimum), version)) {
        Log::write(QStringLiteral("%1: Vrax Version on server %2 (%3) too old! (min: %4)")
                       .arg(where("checkPreconditions"), account->displayName(), version, minimum),
            Log::Error);
        element->m_detailedErrors.append(FileTransferElement::VersionTooLow);
    } else if (!maximum.isEmpty() && !isVersionAtLeast(version, comparableVersion(maximum))) {
        Log::write(QStringLiteral("%1: Vrax Version on server %2 (%3) too new! (max: %4)")
                       .arg(where("checkPreconditions"), account->displayName(), version, maximum),
            Log::Error);
        element->m_detailedErrors.append(FileTransferElement::VersionNotSupported);
    }
}

void FileTransferHandler::checkPreconditions(
    const ElementPointer &element, bool rebuildCandidates, std::function<void()> checked)
{
    using namespace FileTransferHandlerInternal;
    const QString name = where("checkPreconditions");
    Account *account = CentralInformationManager::instance()->account(element->m_sqlId);
    if (!account || !account->isValid()) {
        Log::write(QStringLiteral("%1: Invalid Account given!").arg(name), Log::Error);
        element->m_detailedErrors.append(FileTransferElement::NoNetworkInterface);
    } else if (!account->isAdmin()) {
        Log::write(QStringLiteral("%1: Account has no admin access!").arg(name), Log::Error);
        element->m_detailedErrors.append(FileTransferElement::NoAdminRights);
    }
    if (element->m_assetType != None) {
        if (element->m_fileNames.isEmpty() || element->m_fileNames.first().isEmpty()) {
            Log::write(QStringLiteral("%1: No filename given!").arg(name), Log::Error);
            element->m_detailedErrors.append(FileTransferElement::MissingFileInfo);
        }
        if (element->m_localFile.isEmpty()) {
            Log::write(QStringLiteral("%1: No localFilePath given!").arg(name), Log::Error);
            element->m_detailedErrors.append(FileTransferElement::MissingFileInfo);
        }
    }
    if (!account) {
        checked();
        return;
    }
    checkVersion(element, account);
    Log::write(QStringLiteral("%1: Server: %2 @ %3 - Version %4")
                   .arg(name, account->username(), account->server(), account->version()),
        Log::Info);
    // A list whose every address was refused starts over: the machine's interfaces may have changed since.
    const auto candidates = m_hostCandidates.constFind(element->m_sqlId);
    if (!rebuildCandidates && candidates != m_hostCandidates.constEnd() && !candidates->currentAddress().isEmpty()) {
        checked();
        return;
    }
    const QString host = account->serverHost();
    const QHostAddress literal(host);
    if (!literal.isNull()) {
        buildCandidates(element, literal);
        checked();
        return;
    }
    // A name is looked up in the background: the calling thread may be the GUI thread.
    QHostInfo::lookupHost(host, this, [this, element, checked](const QHostInfo &info) {
        buildCandidates(element, info.addresses().value(0));
        checked();
    });
}

void FileTransferHandler::buildCandidates(const ElementPointer &element, const QHostAddress &serverAddress)
{
    HostCandidateList list;
    list.build(serverAddress);
    if (list.count() == 0) {
        Log::write(QStringLiteral("%1: No local network interfaces found!")
                       .arg(FileTransferHandlerInternal::where("checkPreconditions")),
            Log::Fatal);
        element->m_detailedErrors.append(FileTransferElement::NoNetworkInterface);
        m_hostCandidates.remove(element->m_sqlId);
        return;
    }
    m_hostCandidates.insert(element->m_sqlId, list);
}

void FileTransferHandler::checkPreconditionsForLocalConfigFile(const ElementPointer &element)
{
    const QString name = FileTransferHandlerInternal::where("checkPreconditionsForLocalConfigFile");
    if (element->m_fileNames.isEmpty() || element->m_fileNames.first().isEmpty()) {
        Log::write(QStringLiteral("%1: No filename given!").arg(name), Log::Error);
        element->m_detailedErrors.append(FileTransferElement::MissingFileInfo);
    }
    if (element->m_localFile.isEmpty()) {
        Log::write(QStringLiteral("%1: No localFilePath given!").arg(name), Log::Error);
        element->m_detailedErrors.append(FileTransferElement::MissingFileInfo);
    }
    if (element->m_detailedErrors.isEmpty())
        element->m_status = FileTransferElement::Success;
}

void FileTransferHandler::testLogin(Account *account, bool retryAllNetworkInterfaces)
{
    if (!account)
        return;
    run(std::make_shared<FileTransferElement>(account->sqlId(), None), Operation::TestLogin, retryAllNetworkInterfaces);
}

void FileTransferHandler::getFile(const ElementPointer &element)
{
    element->m_direction = FileTransferElement::Receive;
    element->m_detailedErrors.clear();
    run(element, Operation::Get, false);
}

void FileTransferHandler::sendFile(const ElementPointer &element)
{
    element->m_direction = FileTransferElement::Send;
    element->m_detailedErrors.clear();
    run(element, Operation::Retrieve, false);
}

void FileTransferHandler::run(const ElementPointer &element, Operation operation, bool rebuildCandidates)
{
    checkPreconditions(element, rebuildCandidates, [this, element, operation] {
        if (!element->m_detailedErrors.isEmpty()) {
            element->m_status = FileTransferElement::Failed;
            emitFor(element, operation);
        } else if (!startHttpServer()) {
            finishFailed(element, operation, FileTransferElement::TransferFailed);
        } else {
            sendRequest(element, operation);
        }
    });
}

void FileTransferHandler::finishFailed(
    const ElementPointer &element, Operation operation, FileTransferElement::DetailedError reason)
{
    element->fail(reason);
    emitFor(element, operation);
}

void FileTransferHandler::emitFor(const ElementPointer &element, Operation operation)
{
    switch (operation) {
    case Operation::TestLogin:
        emit testLoginReceived(element);
        break;
    case Operation::Get:
        emit fileReceived(element);
        break;
    case Operation::Retrieve:
        emit fileSent(element);
        break;
    }
}

void FileTransferHandler::sendRequest(const ElementPointer &element, Operation operation)
{
    using namespace FileTransferHandlerInternal;
    const QString name = where(operationName(int(operation)));
    Account *account = CentralInformationManager::instance()->account(element->m_sqlId);
    if (!account) {
        Log::write(QStringLiteral("%1: Internal Error!").arg(name), Log::Fatal);
        finishFailed(element, operation, FileTransferElement::NoAdminRights);
        return;
    }
    element->m_token = newToken();
    element->m_status = FileTransferElement::WaitingForLogin;
    m_incomingRequestHandler->waitForElement(element);
    const auto candidates = m_hostCandidates.constFind(element->m_sqlId);
    const QString host = candidates == m_hostCandidates.constEnd() ? QString() : candidates->currentAddress();
    element->m_offeredAddress = QHostAddress(host);
    const int port = m_serverConfig.port;
    AssetsRequest *request = nullptr;
    if (operation == Operation::TestLogin) {
        request = new AssetsRequest(
            m_networkAccessManager, account, AssetsRequest::TestLogin, element->m_token, host, port, this);
    } else {
        request = new AssetsRequest(m_networkAccessManager, account,
            operation == Operation::Get ? AssetsRequest::Get : AssetsRequest::Retrieve, element->m_assetType,
            element->m_fileNames, host, port, element->m_token, this);
    }
    Log::write(QStringLiteral("%1: to %2 with parameter '?host=%3&token=%4' (try %5/%6)")
                   .arg(name, account->server(), host, element->m_token)
                   .arg(candidates == m_hostCandidates.constEnd() ? 0 : candidates->index() + 1)
                   .arg(candidates == m_hostCandidates.constEnd() ? 0 : candidates->count()),
        Log::Debug);
    const int sqlId = element->m_sqlId;
    connect(request, &AssetsRequest::successMessage, this, [request, name, sqlId](const QString &message) {
        request->deleteLater();
        if (Account *owner = CentralInformationManager::instance()->account(sqlId)) {
            Log::write(
                QStringLiteral("%1::success from %2, message: '%3'").arg(name, owner->server(), message), Log::Debug);
        }
    });
    connect(request, &AssetsRequest::error, this,
        [this, request, element, operation](VraxError::ErrorCode code, const QString &message) {
            request->deleteLater();
            requestFailed(element, operation, code, message);
        });
    request->go();
}

void FileTransferHandler::requestFailed(
    const ElementPointer &element, Operation operation, int code, const QString &message)
{
    using namespace FileTransferHandlerInternal;
    const QString name = where(operationName(int(operation)));
    Account *account = CentralInformationManager::instance()->account(element->m_sqlId);
    if (!account) {
        Log::write(QStringLiteral("%1::ERROR code %2 but account %3 not valid anymore.")
                       .arg(name)
                       .arg(code)
                       .arg(element->m_sqlId),
            Log::Error);
        // Nobody will call back for a server the client no longer knows: end the element instead of leaving it.
        if (m_incomingRequestHandler->stillWaitingForElement(element))
            m_incomingRequestHandler->abortElement(element, FileTransferElement::NoAdminRights, true);
        return;
    }
    Log::write(
        QStringLiteral("%1::ERROR code %2 from %3, message: '%4'").arg(name).arg(code).arg(account->server(), message),
        Log::Error);
    const bool disabled
        = message.contains(QLatin1String("Configuration file transfer disabled by registry"), Qt::CaseInsensitive);
    if (!disabled && code == VraxError::AssetRequestError) {
        auto candidates = m_hostCandidates.find(element->m_sqlId);
        if (candidates != m_hostCandidates.end() && !candidates->nextAddress().isEmpty()) {
            if (m_incomingRequestHandler->stillWaitingForElement(element))
                sendRequest(element, operation);
            return;
        }
    }
    element->m_serverMessage = message;
    m_incomingRequestHandler->abortElement(element, FileTransferElement::ConnectionFailed, true);
}

void FileTransferHandler::abortActions(bool sendSignals)
{
    Log::write(FileTransferHandlerInternal::where("abortActions"), Log::Debug);
    m_incomingRequestHandler->abortAllElements(FileTransferElement::Aborted, sendSignals);
    // A server still processing a fetched file is no longer asked about it.
    const QList<ElementPointer> polled = std::exchange(m_polled, {});
    for (const ElementPointer &element : polled) {
        element->fail(FileTransferElement::Aborted);
        if (sendSignals)
            emit fileSent(element);
    }
}

void FileTransferHandler::testLoginInternalReceived(const ElementPointer &element)
{
    const QString name = FileTransferHandlerInternal::where("testLoginInternalReceived");
    if (element->m_status == FileTransferElement::Success) {
        Log::write(QStringLiteral("%1::success from %2 received testLogin with status SUCCESS")
                       .arg(name, element->m_hostAddress.toString()),
            Log::Info);
    } else {
        QString from = element->m_hostAddress.toString();
        const Account *account = CentralInformationManager::instance()->account(element->m_sqlId);
        if (from.isEmpty() && account)
            from = account->server();
        Log::write(QStringLiteral("%1::ERROR from %2 with testLogin FAILED status '%3'.")
                       .arg(name, from)
                       .arg(element->m_status),
            Log::Error);
    }
    emit testLoginReceived(element);
}

void FileTransferHandler::fileInternalSent(const ElementPointer &element)
{
    FileTransferHandlerInternal::logFileResult(FileTransferHandlerInternal::where("fileInternalSent"), *element);
    if (element->m_status == FileTransferElement::Success) {
        // Fetched: the server now processes the file, and the element ends when it says it has finished.
        m_polled.append(element);
        waitForRetrieveFinished(element);
        return;
    }
    emit fileSent(element);
}

void FileTransferHandler::fileInternalReceived(const ElementPointer &element)
{
    FileTransferHandlerInternal::logFileResult(FileTransferHandlerInternal::where("fileInternalReceived"), *element);
    emit fileReceived(element);
}

void FileTransferHandler::connectionTimeout(const QHostAddress &address)
{
    Log::write(
        QStringLiteral("%1: from %2").arg(FileTransferHandlerInternal::where("connectionTimeout"), address.toString()),
        Log::Error);
    m_incomingRequestHandler->abortElement(address, FileTransferElement::ConnectionFailed, true);
}

void FileTransferHandler::waitForRetrieveFinished(const ElementPointer &element)
{
    const QString name = FileTransferHandlerInternal::where("waitForRetrieveFinished");
    if (!m_polled.contains(element))
        return;
    Account *account = CentralInformationManager::instance()->account(element->m_sqlId);
    if (!account) {
        // The account was removed while the server processed the file: nobody is left to ask.
        m_polled.removeAll(element);
        finishFailed(element, Operation::Retrieve, FileTransferElement::NoAdminRights);
        return;
    }
    auto *request
        = new AssetsRequest(m_networkAccessManager, account, AssetsRequest::RetrieveStatus, element->m_token, this);
    Log::write(QStringLiteral("%1: sendRetrieveAssetRequest to %2 with parameter '?status=1&token=%3'")
                   .arg(name, account->server(), element->m_token),
        Log::Debug);
    const QString server = account->server();
    connect(
        request, &AssetsRequest::successMessage, this, [this, request, element, name, server](const QString &message) {
            request->deleteLater();
            Log::write(QStringLiteral("%1: sendRetrieveAssetRequest::success from %2, message: '%3'")
                           .arg(name, server, message),
                Log::Debug);
            if (!m_polled.contains(element))
                return;
            if (message.contains(QLatin1String("FINISHED"))) {
                m_polled.removeAll(element);
                emit fileSent(element);
                return;
            }
            QTimer::singleShot(pollInterval, this, [this, element] { waitForRetrieveFinished(element); });
        });
    connect(request, &AssetsRequest::error, this,
        [this, request, element, name, server](VraxError::ErrorCode code, const QString &message) {
            request->deleteLater();
            Log::write(QStringLiteral("%1: sendRetrieveAssetRequest::ERROR code %2 from %3, message: '%4'")
                           .arg(name)
                           .arg(int(code))
                           .arg(server, message),
                Log::Error);
            if (m_polled.removeAll(element) == 0)
                return;
            element->m_status = FileTransferElement::Failed;
            emit fileSent(element);
        });
    request->go();
}

} // namespace FileTransfer

#include "moc_FileTransferHandler.cpp"
