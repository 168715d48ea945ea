/*
 * Serves the peer's side of a file transfer over HTTP. The program registers an element with
 * waitForElement(); the peer then logs in with the element's token and sends a GET or POST for the
 * file with the same token. Login ties the element to the peer's address, and the file request
 * takes it off the waiting list, so each token is good for one transfer. An upload is checked and
 * opened when its headers arrive and finished in receiveFile(), or failed in connectionEnded() if
 * the connection ends first. Results go out as signals, with the outcome in the element's status.
 */
#include "IncomingRequestHandler.h"

#include "desktop/admin/HttpConnection.h"
#include "desktop/admin/HttpRequest.h"
#include "desktop/admin/HttpResponse.h"
#include "desktop/api/FileTransferLog.h"

#include <QFile>
#include <QTimer>

namespace FileTransfer {

namespace IncomingRequestHandlerInternal {
const QString loginName = QStringLiteral("FileTransfer::IncomingRequestHandler::login");
const QString sendFileName = QStringLiteral("FileTransfer::IncomingRequestHandler::sendFile");
// startUpload() logs under this name too, so both halves of an upload share one prefix.
const QString receiveFileName = QStringLiteral("FileTransfer::IncomingRequestHandler::receiveFile");
const QString abortName = QStringLiteral("FileTransfer::IncomingRequestHandler::abortElement");

// Takes as long for a wrong token as for a right one, so the answer's timing tells nothing about its digits.
bool tokensEqual(const QString &presented, const QString &expected)
{
    const QByteArray a = presented.toUtf8();
    const QByteArray b = expected.toUtf8();
    // A difference in length already decides the result, but the loop still runs over the whole
    // expected token. For "12" against "1234" the missing bytes count as 0.
    unsigned char difference = a.size() == b.size() ? 0 : 1;
    for (int i = 0; i < b.size(); ++i)
        difference |= static_cast<unsigned char>(b.at(i) ^ (i < a.size() ? a.at(i) : 0));
    // Two empty strings would show no difference, so an element without a token must be ruled out
    // separately.
    return difference == 0 && !expected.isEmpty();
}

// A listener on every IPv4 address sees IPv4 peers and local addresses in their plain form; the comparison still
// tolerates the IPv4-mapped IPv6 form.
bool sameAddress(const QHostAddress &a, const QHostAddress &b)
{
    return a.isEqual(b, QHostAddress::TolerantConversion);
}

// Rejects both kinds of slash whatever the platform, since the name comes from a peer that may run
// another system.
bool isPlainName(const QString &name)
{
    return !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && name != QLatin1String(".")
        && name != QLatin1String("..");
}

bool isUpload(const HttpRequest *request)
{
    // Must stay the same as the POST pattern in the constructor: an upload accepted here has to
    // end up in receiveFile(). It also matches longer paths such as "/files".
    static const QRegularExpression file(QStringLiteral("^/file.*$"));
    return request->method() == QLatin1String("POST") && file.match(request->path()).hasMatch();
}
} // namespace IncomingRequestHandlerInternal

IncomingRequestHandler::IncomingRequestHandler(QObject *parent)
    : HttpRequestHandler(parent)
{
    // Turns a member function into a route handler and drops the regex match, which these routes
    // do not need because their arguments come from the query.
    auto bind = [this](void (IncomingRequestHandler::*route)(HttpConnection *, HttpRequest *, HttpResponse *)) {
        return [this, route](const QRegularExpressionMatch &, HttpConnection *connection, HttpRequest *request,
                   HttpResponse *response) { (this->*route)(connection, request, response); };
    };
    m_routes.addRoute(QStringLiteral("GET"), QStringLiteral("^/login.*$"), bind(&IncomingRequestHandler::login));
    m_routes.addRoute(QStringLiteral("GET"), QStringLiteral("^/file.*$"), bind(&IncomingRequestHandler::sendFile));
    m_routes.addRoute(QStringLiteral("POST"), QStringLiteral("^/file.*$"), bind(&IncomingRequestHandler::receiveFile));
}

IncomingRequestHandler::~IncomingRequestHandler()
{
    // The timers are children of this handler and die with it, so the elements let go of them
    // first.
    for (const ElementPointer &element : std::as_const(m_waitingElements))
        element->stopTimer();
}

void IncomingRequestHandler::handle(HttpConnection *connection, HttpRequest *request, HttpResponse *response)
{
    if (m_routes.route(connection, request, response))
        return;
    // Also the answer to a known path with another method, such as PUT on /file.
    response->setError(400, QStringLiteral("unknown request"), false, true);
    Log::write(QStringLiteral("FileTransfer::IncomingRequestHandler::handle: received unknown request from %1")
                   .arg(request->peerAddress().toString()),
        Log::Warning);
}

void IncomingRequestHandler::headersReceived(HttpConnection *connection, HttpRequest *request, HttpResponse *response)
{
    // An upload needs its target file before the body arrives, so its token is checked here and
    // not in the route.
    if (IncomingRequestHandlerInternal::isUpload(request))
        startUpload(connection, request, response);
}

// Finds the waiting element for the request's token, which must also have come in on the local
// address offered for that element. On null the 401 has already been set and the refusal counted,
// so callers just return.
IncomingRequestHandler::ElementPointer IncomingRequestHandler::elementFor(
    const QString &where, HttpRequest *request, HttpResponse *response)
{
    const QString peer = request->peerAddress().toString();
    Log::write(QStringLiteral("%1: request from %2 with uri %3?%4")
                   .arg(where, peer, request->path(), request->query().toString()),
        Log::Debug);
    const QString token = request->queryItemValue(QStringLiteral("token"));
    // A peer that has reached the limit is refused without a look at its token, even a right one.
    // With a limit of 5, the sixth request after five refusals is no longer compared. takeOut()
    // resets the counts.
    if (m_refusals.value(peer) < maxRefusals) {
        for (const ElementPointer &element : std::as_const(m_waitingElements)) {
            if (IncomingRequestHandlerInternal::tokensEqual(token, element->m_token)
                && IncomingRequestHandlerInternal::sameAddress(request->localAddress(), element->m_offeredAddress))
                return element;
        }
    }
    ++m_refusals[peer];
    Log::write(QStringLiteral("%1: from %2 rejected due to unknown token!").arg(where, peer), Log::Error);
    response->setStatus(401, true);
    return nullptr;
}

void IncomingRequestHandler::login(HttpConnection *connection, HttpRequest *request, HttpResponse *response)
{
    const QString &where = IncomingRequestHandlerInternal::loginName;
    const ElementPointer element = elementFor(where, request, response);
    if (!element)
        return;
    // A token logs in once: a second login could move the file request to another peer.
    if (element->m_status == FileTransferElement::LoggedIn) {
        // Counts like a wrong token and gets the same answer, so the peer cannot tell the two
        // cases apart.
        ++m_refusals[request->peerAddress().toString()];
        Log::write(
            QStringLiteral("%1: from %2 rejected due to unknown token!").arg(where, request->peerAddress().toString()),
            Log::Error);
        response->setStatus(401, true);
        return;
    }
    Log::write(QStringLiteral("%1: from %2 accepted.").arg(where, request->peerAddress().toString()), Log::Debug);
    response->setStatus(202, true);
    // fileElementFor() accepts the file request only from this address.
    element->m_hostAddress = request->peerAddress();
    // An element with an asset type still expects its file request, so it stays on the waiting
    // list with a fresh time-out. One without is only a test of the login and is finished here.
    if (element->m_assetType != None) {
        element->m_status = FileTransferElement::LoggedIn;
        startTimer(element);
        return;
    }
    // noElementsLeft is not emitted here but when this connection ends, so a listener that shuts
    // things down on it does not cut off the answer.
    watchEnd(connection);
    takeOut(element);
    element->m_status = FileTransferElement::Success;
    emit testLoginReceived(element);
}

IncomingRequestHandler::ElementPointer IncomingRequestHandler::fileElementFor(
    const QString &where, HttpConnection *connection, HttpRequest *request, HttpResponse *response)
{
    const ElementPointer element = elementFor(where, request, response);
    if (!element)
        return nullptr;
    // Refuses a file request that comes before the login or from another address than the login.
    // The element stays on the waiting list, so the rightful peer can still fetch or send its
    // file.
    if (element->m_status != FileTransferElement::LoggedIn || element->m_hostAddress != request->peerAddress()) {
        ++m_refusals[request->peerAddress().toString()];
        Log::write(
            QStringLiteral("%1: from %2 rejected due to unknown token!").arg(where, request->peerAddress().toString()),
            Log::Error);
        response->setStatus(401, true);
        return nullptr;
    }
    // From here on the token is used up, even if the file name turns out wrong. It also stops the
    // timer, so a long transfer is not aborted as a request time-out.
    takeOut(element);
    watchEnd(connection);
    return element;
}

// Compares without regard to case, so "Report.PDF" fits "report.pdf". When it returns false the
// 404 is set, the element failed and its signal emitted, so the caller has only to return.
bool IncomingRequestHandler::fileNameFits(
    const QString &where, const ElementPointer &element, HttpRequest *request, HttpResponse *response)
{
    const QString peer = request->peerAddress().toString();
    const QString name = request->queryItemValue(QStringLiteral("filename"));
    if (name.isEmpty()) {
        Log::write(QStringLiteral("%1: from %2 rejected due to unknown filename!").arg(where, peer), Log::Error);
    } else if (!IncomingRequestHandlerInternal::isPlainName(name) || name.toLower() != element->fileName().toLower()) {
        Log::write(QStringLiteral("%1: from %2 rejected due non-equal filename!").arg(where, peer), Log::Error);
    } else {
        return true;
    }
    failFile(element, response, 404);
    return false;
}

// For an element already taken off the waiting list. It is marked as failed before the signal goes
// out, because listeners get the same signal for success and failure.
void IncomingRequestHandler::failFile(const ElementPointer &element, HttpResponse *response, int status)
{
    response->setStatus(status, true);
    element->fail(FileTransferElement::TransferFailed);
    emitResult(element);
}

void IncomingRequestHandler::sendFile(HttpConnection *connection, HttpRequest *request, HttpResponse *response)
{
    const QString &where = IncomingRequestHandlerInternal::sendFileName;
    const ElementPointer element = fileElementFor(where, connection, request, response);
    if (!element || !fileNameFits(where, element, request, response))
        return;
    if (!response->sendFile(element->localFile(), QString(), QString(), -1, QString(), 0)) {
        Log::write(QStringLiteral("%1: could not open file %2!").arg(where, element->localFile()), Log::Error);
        failFile(element, response, 500);
        return;
    }
    response->setStatus(200, true);
    Log::write(QStringLiteral("%1: File %2 (%3) sent to %4")
                   .arg(where, element->fileName(), element->localFile(), request->peerAddress().toString()),
        Log::Debug);
    // Success means that the response has taken on the file; the peer may still be reading it.
    element->m_status = FileTransferElement::Success;
    emit fileSent(element);
}

void IncomingRequestHandler::startUpload(HttpConnection *connection, HttpRequest *request, HttpResponse *response)
{
    const QString &where = IncomingRequestHandlerInternal::receiveFileName;
    const ElementPointer element = fileElementFor(where, connection, request, response);
    if (!element || !fileNameFits(where, element, request, response))
        return;
    // Shared, so that a finishing method can take the entry out of m_uploads and still work with
    // its file and element.
    auto upload = std::make_shared<Upload>();
    upload->element = element;
    upload->connection = connection;
    upload->file = std::make_unique<QFile>(element->localFile());
    // What a server uploads (configurations with their secrets, template archives) is for this user's eyes only.
    const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    // The permissions given to open() count only for a newly created file; setPermissions() covers
    // one that already existed.
    if (!upload->file->open(QIODevice::WriteOnly | QIODevice::Truncate, ownerOnly)
        || !upload->file->setPermissions(ownerOnly)) {
        Log::write(
            QStringLiteral("%1: could not open temporary file %2!").arg(where, element->localFile()), Log::Error);
        failFile(element, response, 500);
        return;
    }
    // The request gets a bare pointer, so the entry in m_uploads must keep the file alive while
    // the body is being written.
    request->setBodyDevice(upload->file.get());
    m_uploads.insert(request, upload);
}

void IncomingRequestHandler::receiveFile(HttpConnection *, HttpRequest *request, HttpResponse *response)
{
    const QString &where = IncomingRequestHandlerInternal::receiveFileName;
    // Taking the entry out also keeps connectionEnded() from failing this upload later.
    const std::shared_ptr<Upload> upload = m_uploads.take(request);
    if (!upload) {
        // Every accepted upload was registered when its headers ended; anything else never presented a token.
        response->setStatus(401, true);
        return;
    }
    const ElementPointer element = upload->element;
    // Flushing first brings write errors to light and puts the buffered bytes on disk. If 1000
    // bytes were announced and 990 arrived in the file, the upload counts as failed and the
    // partial file is removed.
    const bool written = upload->file->flush() && upload->file->size() == request->contentLength();
    upload->file->close();
    if (!written) {
        upload->file->remove();
        Log::write(
            QStringLiteral("%1: could not write request body to temporary file %2!").arg(where, element->localFile()),
            Log::Error);
        failFile(element, response, 500);
        return;
    }
    Log::write(QStringLiteral("%1: File %2 from %3 saved to %4.")
                   .arg(where, element->fileName(), request->peerAddress().toString(), element->localFile()),
        Log::Debug);
    response->setStatus(200, true);
    element->m_status = FileTransferElement::Success;
    emit fileReceived(element);
}

void IncomingRequestHandler::watchEnd(HttpConnection *connection)
{
    // Login and file request may share one connection; connecting twice would run
    // connectionEnded() twice for it.
    if (!connection || m_watchedConnections.contains(connection))
        return;
    m_watchedConnections.append(connection);
    connect(connection, &HttpConnection::disconnected, this, [this, connection] { connectionEnded(connection); });
}

void IncomingRequestHandler::connectionEnded(HttpConnection *connection)
{
    // The pointer must go: a later connection could get the same address and would then be taken
    // for one already watched.
    m_watchedConnections.removeAll(connection);
    // An upload cut off before its body was complete never reaches the route: it fails here.
    for (auto it = m_uploads.begin(); it != m_uploads.end();) {
        if (it.value()->connection != connection) {
            ++it;
            continue;
        }
        // Holds the upload beyond the erase, which drops the map's own reference.
        const std::shared_ptr<Upload> upload = it.value();
        it = m_uploads.erase(it);
        upload->file->remove();
        upload->element->fail(FileTransferElement::TransferFailed);
        emitResult(upload->element);
    }
    // Comes after the results of the cut-off uploads. It can be emitted again for each watched
    // connection that ends while nothing is waiting.
    if (m_waitingElements.isEmpty())
        emit noElementsLeft();
}

void IncomingRequestHandler::emitResult(const ElementPointer &element)
{
    // Tested first because a login test is reported by its own signal, whatever its direction.
    if (element->m_assetType == None)
        emit testLoginReceived(element);
    else if (element->m_direction == FileTransferElement::Send)
        emit fileSent(element);
    else if (element->m_direction == FileTransferElement::Receive)
        emit fileReceived(element);
}

// The element is used after its removal from the list, so callers must pass a pointer of their
// own, not a reference to the list's entry. When the last element leaves, the refusal counts are
// cleared and blocked peers start afresh.
void IncomingRequestHandler::takeOut(const ElementPointer &element)
{
    m_waitingElements.removeAll(element);
    element->stopTimer();
    if (m_waitingElements.isEmpty())
        m_refusals.clear();
}

void IncomingRequestHandler::startTimer(const ElementPointer &element)
{
    element->stopTimer();
    auto *timer = new QTimer(this);
    timer->setSingleShot(true);
    // The timer keeps the token, not the element, so a pending time-out does not hold on to the
    // element; it is looked up again when the timer fires.
    const QString token = element->m_token;
    connect(timer, &QTimer::timeout, this,
        [this, token] { abortElement(token, FileTransferElement::RequestTimeout, true); });
    element->m_timer = timer;
    timer->start(m_elementTimeout);
}

void IncomingRequestHandler::waitForElement(const ElementPointer &element)
{
    // Calling this again for a waiting element adds no second entry and only restarts its
    // time-out.
    if (!m_waitingElements.contains(element))
        m_waitingElements.append(element);
    // Also before the first call: a server that accepted the call-back but never calls must not hold the element.
    startTimer(element);
}

bool IncomingRequestHandler::stillWaitingForElement(const ElementPointer &element) const
{
    return m_waitingElements.contains(element);
}

// Takes the element by value because takeOut() removes the list entry it may have come from. An
// element whose file request has already begun is no longer waiting, so it is not aborted, only
// logged.
void IncomingRequestHandler::abortElement(
    ElementPointer element, FileTransferElement::DetailedError reason, bool sendSignal)
{
    if (!element || !m_waitingElements.contains(element)) {
        Log::write(
            QStringLiteral("%1: could not find requested element!").arg(IncomingRequestHandlerInternal::abortName),
            Log::Error);
        return;
    }
    takeOut(element);
    element->fail(reason);
    if (!sendSignal)
        return;
    // Here noElementsLeft goes out before the element's own result. Without sendSignal neither is
    // emitted.
    if (m_waitingElements.isEmpty())
        emit noElementsLeft();
    emitResult(element);
}

void IncomingRequestHandler::abortElement(
    const QHostAddress &hostAddress, FileTransferElement::DetailedError reason, bool sendSignal)
{
    for (const ElementPointer &element : std::as_const(m_waitingElements)) {
        if (element->m_hostAddress == hostAddress) {
            abortElement(element, reason, sendSignal);
            // The call above has changed the list this loop walks, so the loop must end here. If a
            // peer has several elements waiting, only the first is aborted.
            return;
        }
    }
    Log::write(QStringLiteral("%1: could not find requested element by hostAddress!")
                   .arg(IncomingRequestHandlerInternal::abortName),
        Log::Error);
}

// The way in for the time-outs set by startTimer().
void IncomingRequestHandler::abortElement(
    const QString &token, FileTransferElement::DetailedError reason, bool sendSignal)
{
    for (const ElementPointer &element : std::as_const(m_waitingElements)) {
        if (element->m_token == token) {
            abortElement(element, reason, sendSignal);
            return;
        }
    }
    Log::write(
        QStringLiteral("%1: could not find requested element by token!").arg(IncomingRequestHandlerInternal::abortName),
        Log::Error);
}

void IncomingRequestHandler::abortAllElements(FileTransferElement::DetailedError reason, bool sendSignal)
{
    // Each abort is put off to the event loop, since it removes an entry from the list walked
    // here; on return the elements are therefore still waiting. One that ends in the meantime is
    // merely logged as not found.
    for (const ElementPointer &element : std::as_const(m_waitingElements))
        QTimer::singleShot(0, this, [this, element, reason, sendSignal] { abortElement(element, reason, sendSignal); });
}

} // namespace FileTransfer

#include "moc_IncomingRequestHandler.cpp"
