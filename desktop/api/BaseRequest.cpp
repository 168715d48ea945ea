#include "BaseRequest.h"

#include "desktop/api/CertificateQuestion.h"
#include "desktop/api/JsonTableReader.h"
#include "desktop/storage/Account.h"
#include "desktop/storage/TrustManager.h"
#include "desktop/widgets/HttpReasonPhrases.h"
#include "shared/BoundedReply.h"
#include "shared/CredentialMask.h"
#include "shared/ReplyHandler.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QRegularExpression>
#include <QSslConfiguration>
#include <QThread>
#include <algorithm>
#include <cstring>

namespace BaseRequestInternal {
struct Failure
{
    VraxError::ErrorCode code;
    const char *message;
    // What the account shows for the failure when its code alone would name another one; empty otherwise.
    const char *reason = "";
};

// The TLS library found no TLS record at all in the server's first answer: the port answered in plain text, as a
// plain-HTTP server answers a handshake (with its "400 Bad Request"). Only its reason text tells this failure from a
// refused certificate or cipher.
bool answeredWithoutTls(QNetworkReply *reply)
{
    return reply->error() == QNetworkReply::SslHandshakeFailedError
        && reply->errorString().contains(QLatin1String("wrong version number"));
}

Failure failureOf(QNetworkReply::NetworkError error, bool timedOut, bool plainAnswer)
{
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
        return { VraxError::CouldNotConnect,
            QT_TRANSLATE_NOOP("BaseRequest",
                "Could not connect to Vrax. Check the entered URL and the protocol and port settings.") };
    case QNetworkReply::RemoteHostClosedError:
        return { VraxError::CouldNotConnect,
            QT_TRANSLATE_NOOP("BaseRequest", "The Vrax server closed the connection before its reply was complete."),
            QT_TRANSLATE_NOOP("BaseRequest", "Connection closed by the server.") };
    case QNetworkReply::TimeoutError:
        return { VraxError::CouldNotConnect, QT_TRANSLATE_NOOP("BaseRequest", "Timed out"),
            QT_TRANSLATE_NOOP("BaseRequest", "Timed out.") };
    case QNetworkReply::HostNotFoundError:
        return { VraxError::InvalidHostname, QT_TRANSLATE_NOOP("BaseRequest", "Invalid hostname") };
    case QNetworkReply::OperationCanceledError:
        return timedOut ? Failure { VraxError::CouldNotConnect, QT_TRANSLATE_NOOP("BaseRequest", "Timed out"),
            QT_TRANSLATE_NOOP("BaseRequest", "Timed out.") }
                        : Failure { VraxError::Cancelled, QT_TRANSLATE_NOOP("BaseRequest", "Operation cancelled") };
    case QNetworkReply::SslHandshakeFailedError:
        return plainAnswer
            ? Failure { VraxError::CouldNotConnect,
                  QT_TRANSLATE_NOOP("BaseRequest",
                      "The Vrax server answers in plain HTTP, not in HTTPS. Choose HTTP as the protocol."),
                  QT_TRANSLATE_NOOP("BaseRequest", "The server speaks HTTP, not HTTPS.") }
            : Failure { VraxError::BrokenServer, QT_TRANSLATE_NOOP("BaseRequest", "SSL handshake failed") };
    case QNetworkReply::ContentAccessDenied:
        return { VraxError::InsufficientAccessRights, QT_TRANSLATE_NOOP("BaseRequest", "Insufficient access rights") };
    case QNetworkReply::ContentNotFoundError:
    case QNetworkReply::ContentGoneError:
        return { VraxError::BrokenServer,
            QT_TRANSLATE_NOOP("BaseRequest", "The Vrax server is not responding properly") };
    case QNetworkReply::AuthenticationRequiredError:
        return { VraxError::InvalidPassword, QT_TRANSLATE_NOOP("BaseRequest", "Invalid username or password") };
    case QNetworkReply::ProtocolInvalidOperationError:
        return { VraxError::InvalidOperation, QT_TRANSLATE_NOOP("BaseRequest", "Invalid operation") };
    default:
        return { VraxError::Unknown, QT_TRANSLATE_NOOP("BaseRequest", "Unknown") };
    }
}

// The host a server certificate is trusted for: the one the reply was sent to.
QString trustHost(const QNetworkReply *reply)
{
    return reply->url().host(QUrl::FullyDecoded);
}

bool onGuiThread()
{
    const QCoreApplication *application = QCoreApplication::instance();
    return application && QThread::currentThread() == application->thread();
}

const QHash<int, QPair<QString, bool>> sortTexts = {
    { 1, { QStringLiteral("name"), false } },
    { 2, { QStringLiteral("sensor"), false } },
    { 3, { QStringLiteral("downtime"), false } },
    { 4, { QStringLiteral("downtimesince"), true } },
    { 5, { QStringLiteral("uptime"), false } },
    { 6, { QStringLiteral("status"), false } },
    { 7, { QStringLiteral("priority"), true } },
    { 8, { QStringLiteral("probegroupdevice"), false } },
    { 9, { QStringLiteral("probe"), false } },
    { 10, { QStringLiteral("group"), false } },
    { 11, { QStringLiteral("device"), false } },
    { 12, { QStringLiteral("message"), false } },
    { 13, { QStringLiteral("datetime"), false } },
    { 14, { QStringLiteral("size"), false } },
    { 15, { QStringLiteral("downtimetime"), false } },
    { 16, { QStringLiteral("uptimetime"), false } },
};
constexpr int ownSortKey = 17;
// Without a bound the network thread reads as fast as the server sends, ahead of this thread: the bytes pile up
// unchecked in queued events, and keep coming after an abort. With it, the reading waits for readyRead.
constexpr qint64 replyReadBufferBytes = 1024 * 1024;
constexpr qint64 tableReadPieceBytes = 64 * 1024;

// The length the reply announced for its body, when the body comes as it is (not compressed); -1 otherwise.
qint64 announcedPlainLength(QNetworkReply *reply)
{
    bool announced = false;
    const qint64 length = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&announced);
    const QByteArray encoding = reply->rawHeader("Content-Encoding").trimmed().toLower();
    const bool plain = encoding.isEmpty() || encoding == "identity";
    return announced && plain ? length : -1;
}

// Some servers write a number that is not finite as a bare INF, which no JSON parser takes: it reads as 0.
bool replaceNonFinite(QByteArray &bytes)
{
    static const QByteArray broken = QByteArrayLiteral("\":INF");
    if (!bytes.contains(broken))
        return false;
    qWarning() << "BaseRequest::successReply fixing JSON Error (INF)";
    bytes.replace(broken, QByteArrayLiteral("\":0"));
    return true;
}

// The bytes kept go to the front of the same block, so that the next read finds the room the last one left: a
// block freed and taken anew for every read would scatter holes among the records made meanwhile.
void dropFront(QByteArray &bytes, qsizetype count)
{
    const qsizetype kept = bytes.size() - count;
    char *data = bytes.data();
    std::memmove(data, data + count, size_t(kept));
    bytes.truncate(kept);
}

// A failure without words of its own for the account is told by what the server answered, as a proxy in front of a
// stopped or hanging server answers with a gateway error.
QString failureReason(const Failure &failure, int httpStatus)
{
    if (*failure.reason != '\0' || httpStatus < 400)
        return QCoreApplication::translate("BaseRequest", failure.reason);
    const QString phrase = httpReasonPhrase(httpStatus);
    return phrase.isEmpty() ? QStringLiteral("HTTP %1").arg(httpStatus)
                            : QStringLiteral("HTTP %1 %2").arg(QString::number(httpStatus), phrase);
}

} // namespace BaseRequestInternal

BaseRequest::BaseRequest(QNetworkAccessManager *manager, Account *account, QObject *parent)
    : AbstractRequest(parent)
    , m_sqlId(account ? account->sqlId() : -1)
    , m_hadAccount(account != nullptr)
    , m_manager(manager)
    , m_account(account)
{ }

// A reply that nobody will read is stopped; one that has not left yet never leaves.
BaseRequest::~BaseRequest()
{
    dropCurrentReply();
}

void BaseRequest::abort()
{
    m_aborted.storeRelaxed(1);
    emit abortOngoingRequests();
}

bool BaseRequest::isAborted() const
{
    return m_aborted.loadRelaxed() == 1;
}

void BaseRequest::setTimeout(int seconds)
{
    m_timeoutMs = seconds * 1000;
}

QString BaseRequest::toString(int sortKey, Qt::SortOrder order)
{
    using namespace BaseRequestInternal;
    if (sortKey == ownSortKey) {
        qCritical() << "BaseRequest::toString() Subclass passed its own class-specific key to base class!";
        return QString();
    }
    const auto found = sortTexts.constFind(sortKey);
    if (found == sortTexts.constEnd())
        return QString();
    // Two keys read the other way round: their ascending order is the server's descending one.
    const bool descending = (order == Qt::DescendingOrder) != found->second;
    return descending ? QLatin1Char('-') + found->first : found->first;
}

QString BaseRequest::objectTypeName(ObjectType type)
{
    switch (type) {
    case ObjectType::Probe:
        return QStringLiteral("probenode");
    case ObjectType::Group:
        return QStringLiteral("group");
    case ObjectType::Device:
        return QStringLiteral("device");
    case ObjectType::Sensor:
        return QStringLiteral("sensor");
    case ObjectType::Map:
        return QStringLiteral("map");
    case ObjectType::Library:
        return QStringLiteral("library");
    case ObjectType::Report:
        return QStringLiteral("report");
    case ObjectType::Ticket:
        return QStringLiteral("ticket");
    case ObjectType::All:
        break;
    }
    return QString();
}

QNetworkRequest BaseRequest::createNetworkRequest() const
{
    QNetworkRequest request;
    request.setRawHeader(
        "User-Agent", QStringLiteral("Vrax Desktop/%1 (Windows)").arg(QStringLiteral(VRAX_VERSION)).toLocal8Bit());
    return request;
}

void BaseRequest::initAPIv2Headers(QNetworkRequest *request) const
{
    if (!request) {
        qCritical() << "BaseRequest::initAPIv2Headers called with nullptr request. This must not happen.";
        return;
    }
    if (m_account) {
        const APIkey::Token key = m_account->apiKey();
        if (key.isValid())
            request->setRawHeader("Authorization", "Bearer " + key.key.toUtf8());
    }
    request->setRawHeader("X-Client-Type", "vududad");
}

QNetworkRequest BaseRequest::createAPIv2JsonRequest(const QUrl &url) const
{
    QNetworkRequest request = createNetworkRequest();
    initAPIv2Headers(&request);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    request.setUrl(url);
    return request;
}

void BaseRequest::get(const QNetworkRequest &request)
{
    if (lostAccount())
        return;
    m_aborted.storeRelaxed(0);
    dropCurrentReply();
    m_replyBuffer.clear();
    wireUpReply(BoundedReply::get(m_manager, request, BaseRequestInternal::replyReadBufferBytes));
}

void BaseRequest::getWithRootKey(const QNetworkRequest &request, const QString &key)
{
    m_rootKey = key;
    get(request);
}

void BaseRequest::post(const QNetworkRequest &request, const QByteArray &body)
{
    if (lostAccount())
        return;
    dropCurrentReply();
    QNetworkReply *reply
        = BoundedReply::send(m_manager, request, "POST", body, BaseRequestInternal::replyReadBufferBytes);
    m_replyBuffer.clear();
    wireUpReply(reply);
}

void BaseRequest::patch(const QNetworkRequest &request, const QByteArray &body)
{
    if (lostAccount())
        return;
    dropCurrentReply();
    QNetworkReply *reply
        = BoundedReply::send(m_manager, request, "PATCH", body, BaseRequestInternal::replyReadBufferBytes);
    m_replyBuffer.clear();
    wireUpReply(reply);
}

void BaseRequest::sendDelete(const QNetworkRequest &request)
{
    if (lostAccount())
        return;
    dropCurrentReply();
    QNetworkReply *reply = BoundedReply::send(m_manager, request, "DELETE", BaseRequestInternal::replyReadBufferBytes);
    m_replyBuffer.clear();
    wireUpReply(reply);
}

void BaseRequest::dropCurrentReply()
{
    // A reply still running from an earlier send must never write into the buffer of the new one or report for it.
    if (!m_reply)
        return;
    QNetworkReply *old = m_reply;
    m_reply = nullptr;
    disconnect(old, nullptr, this, nullptr);
    disconnect(this, nullptr, old, nullptr);
    if (ReplyHandler *handler = replyHandlerOf(old))
        disconnect(this, nullptr, handler, nullptr);
    old->abort();
    old->deleteLater();
}

QNetworkReply *BaseRequest::currentSender() const
{
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    return reply && reply == m_reply ? reply : nullptr;
}

void BaseRequest::wireUpReply(QNetworkReply *reply)
{
    m_reply = reply;
    m_loginRefusalsAtSend = m_account ? m_account->loginRefusals() : 0;
    m_oversized = false;
    m_truncated = false;
    m_untrustedCertificate = false;
    m_trustedAtSend = TrustManager::instance()->certificates().value(BaseRequestInternal::trustHost(reply));
    m_replyBytes = 0;
    m_tableReader.reset();
    m_tableStarted = false;
    m_tableRowsGiven = false;
    m_tableWhole = false;
    m_tableError.clear();
    attachReplyHandler(reply, m_timeoutMs);
    connect(reply, &QNetworkReply::metaDataChanged, this, &BaseRequest::metaDataChanged);
    connect(reply, &QNetworkReply::sslErrors, this, &BaseRequest::sslErrors);
    connect(reply, &QNetworkReply::errorOccurred, this, &BaseRequest::networkError);
    connect(reply, &QNetworkReply::readyRead, this, &BaseRequest::readyRead);
    connect(reply, &QNetworkReply::finished, this, &BaseRequest::replyFinished);
    connect(this, &BaseRequest::abortOngoingRequests, reply, &QNetworkReply::abort);
    if (ReplyHandler *handler = replyHandlerOf(reply))
        connect(this, &BaseRequest::abortOngoingRequests, handler, &ReplyHandler::abortCalled);
    else
        qWarning() << "BaseRequest::wireUpReply() Could not obtain the Reply Handler timer";
}

void BaseRequest::readyRead()
{
    QNetworkReply *reply = currentSender();
    if (!reply)
        return;
    // Checked before the bytes are taken: a server that sends without end must not fill the memory first.
    if (m_replyBytes + reply->bytesAvailable() > m_maxReplyBytes) {
        refuseOversizedReply(reply);
        return;
    }
    // Without a root key the reply is not read at all (see successReply), so neither is a table in it.
    if (m_tableBatchRows <= 0 || m_rootKey.isEmpty()) {
        if (m_replyBytes == 0)
            reserveAnnouncedLength(reply);
        readReplyBytes(reply, reply->bytesAvailable());
        return;
    }
    // A table is read as its bytes come, in small pieces that go batch by batch: nothing is reserved for the whole
    // of them, and the buffer stays the size of a batch and a piece.
    while (reply->bytesAvailable() > 0 && m_tableError.isEmpty() && !isAborted()) {
        readReplyBytes(reply, std::min<qint64>(reply->bytesAvailable(), BaseRequestInternal::tableReadPieceBytes));
        readTableRows(false);
    }
    // A table whose rows failed is not read on, but its bytes are taken all the same: the reply's bounded buffer
    // would fill, and the reply wait for a read, until the time-out. Its failure is reported when the reply ends.
    if (!m_tableError.isEmpty())
        m_replyBytes += reply->skip(reply->bytesAvailable());
}

// Straight into the buffer: a read into a block of its own first would copy every byte twice.
void BaseRequest::readReplyBytes(QNetworkReply *reply, qint64 bytes)
{
    const qsizetype held = m_replyBuffer.size();
    m_replyBuffer.resize(held + bytes);
    const qint64 read = std::max<qint64>(reply->read(m_replyBuffer.data() + held, bytes), 0);
    m_replyBuffer.resize(held + read);
    m_replyBytes += read;
}

// Large replies come in many small reads: grown read by read, the buffer would be copied again and again and hold
// up to twice its bytes. The announced length is reserved once its first bytes have come (a server that only
// announces gets nothing), and only within the bound; pages the server never fills are never touched.
void BaseRequest::reserveAnnouncedLength(QNetworkReply *reply)
{
    const qint64 length = BaseRequestInternal::announcedPlainLength(reply);
    if (length > 0 && length <= m_maxReplyBytes)
        m_replyBuffer.reserve(length);
}

void BaseRequest::metaDataChanged()
{
    // The length a server announces is only a promise: nothing is reserved for it, a promise past the bound ends
    // the call before its bytes arrive.
    QNetworkReply *reply = currentSender();
    if (reply && reply->header(QNetworkRequest::ContentLengthHeader).toLongLong() > m_maxReplyBytes)
        refuseOversizedReply(reply);
}

void BaseRequest::refuseOversizedReply(QNetworkReply *reply)
{
    m_oversized = true;
    m_replyBuffer = QByteArray();
    reply->abort();
}

void BaseRequest::replyFinished()
{
    QNetworkReply *reply = currentSender();
    if (!reply)
        return;
    const bool oversized = reply->isReadable() && m_replyBytes + reply->bytesAvailable() > m_maxReplyBytes;
    if (reply->isReadable() && !oversized) {
        const QByteArray rest = reply->readAll();
        m_replyBytes += rest.size();
        m_replyBuffer.append(rest);
    }
    reply->deleteLater();
    m_reply = nullptr;
    if (reply->error() != QNetworkReply::NoError)
        return;
    if (!oversized && isCutShort(reply)) {
        m_truncated = true;
        errorReply(reply);
        return;
    }
    if (oversized) {
        // The reply has ended: there is nothing left to abort, only the failure to report.
        m_oversized = true;
        m_replyBuffer = QByteArray();
        errorReply(reply);
        return;
    }
    if (m_decidesValidity && m_account && !m_account->isValid() && m_account->loginRefusals() == m_loginRefusalsAtSend)
        m_account->setValidity(true, VraxError::None);
    if (!isAborted())
        successReply(reply);
}

// Qt's HTTP layer now and then ends a reply whose connection closed before the announced length as a success. Only
// the bytes of an uncompressed body can be held against its length.
bool BaseRequest::isCutShort(QNetworkReply *reply) const
{
    const qint64 length = BaseRequestInternal::announcedPlainLength(reply);
    return length >= 0 && reply->operation() != QNetworkAccessManager::HeadOperation && m_replyBytes < length;
}

QNetworkReply::NetworkError BaseRequest::replyError(QNetworkReply *reply) const
{
    return m_truncated ? QNetworkReply::RemoteHostClosedError : reply->error();
}

void BaseRequest::networkError(QNetworkReply::NetworkError code)
{
    Q_UNUSED(code)
    QNetworkReply *reply = currentSender();
    if (!reply)
        return;
    // Scheduled before the error is reported: a handler may open a dialog whose event loop frees this request, and
    // the reply with it, before the report returns; after it nothing of either may be touched.
    reply->deleteLater();
    errorReply(reply);
}

void BaseRequest::successReply(QNetworkReply *reply)
{
    if (m_rootKey.isEmpty()) {
        emit success();
        return;
    }
    if (m_tableBatchRows > 0 && finishTable())
        return;
    const std::optional<QJsonDocument> document = parseJsonReply(reply, "BaseRequest::successReply");
    if (!document)
        return;
    // The parsed document holds everything the receivers read: the bytes go before they build their records, so
    // that a large reply is never held twice over while they do.
    m_replyBuffer = QByteArray();
    const QJsonObject root = document->object();
    if (!root.value(m_rootKey).isArray()) {
        emit error(VraxError::InvalidJson, tr("Invalid JSON"));
        return;
    }
    if (isAborted())
        return;
    if (m_tableBatchRows > 0)
        emitTableOfDocument(root);
    else
        emit jsonReceived(root);
}

bool BaseRequest::readTableRows(bool complete)
{
    if (m_tableWhole)
        return false;
    if (!m_tableReader)
        m_tableReader.emplace(m_rootKey, m_tableBatchRows);
    const JsonTableReader::State state = m_tableReader->walk(m_replyBuffer, complete);
    for (qsizetype i = 0; i < m_tableReader->batchCount(); ++i) {
        if (!m_tableStarted) {
            m_tableStarted = true;
            emit tableReadStarted();
        }
        const QList<QByteArrayView> rows
            = m_tableBatchReader ? m_tableReader->batchRows(m_replyBuffer, i) : QList<QByteArrayView>();
        if (!offerBatch(m_tableReader->batchBytes(m_replyBuffer, i), rows))
            return failTable();
        m_tableRowsGiven = true;
        if (isAborted())
            return true;
    }
    if (m_tableReader->batchCount() > 0)
        BaseRequestInternal::dropFront(m_replyBuffer, m_tableReader->release());
    if (state == JsonTableReader::State::NotWalkable || state == JsonTableReader::State::Broken)
        return failTable();
    return true;
}

bool BaseRequest::offerBatch(QByteArrayView bytes, const QList<QByteArrayView> &eachRow)
{
    if (m_tableBatchReader && m_tableBatchReader(bytes, eachRow))
        return true;
    QJsonArray rows;
    if (!JsonTableReader::readBatch(bytes, &rows)) {
        QByteArray fixed = bytes.toByteArray();
        // The mended bytes are offered without their rows: the rows found were those of the bytes as they came.
        return BaseRequestInternal::replaceNonFinite(fixed) && offerBatch(fixed, {});
    }
    if (!isAborted())
        emit tableRowsReceived(rows);
    return true;
}

bool BaseRequest::failTable()
{
    if (!m_tableRowsGiven) {
        m_tableWhole = true;
        return false;
    }
    if (m_tableError.isEmpty()) {
        QJsonParseError parseError;
        QJsonDocument::fromJson(m_tableReader->unreleased(m_replyBuffer), &parseError);
        m_tableError = parseError.error != QJsonParseError::NoError ? parseError.errorString() : tr("Invalid JSON");
        m_replyBuffer = QByteArray();
    }
    return true;
}

bool BaseRequest::finishTable()
{
    if (m_tableError.isEmpty() && !readTableRows(true))
        return false;
    if (isAborted())
        return true;
    if (!m_tableError.isEmpty()) {
        qCritical() << "BaseRequest::successReply JSON Error:" << m_tableError << "array" << m_rootKey;
        emit error(VraxError::InvalidJson, m_tableError);
        return true;
    }
    m_replyBuffer = QByteArray();
    if (!m_tableStarted)
        emit tableReadStarted();
    emit jsonReceived(m_tableReader->root());
    return true;
}

void BaseRequest::emitTableOfDocument(QJsonObject root)
{
    emit tableReadStarted();
    const QJsonArray rows = root.take(m_rootKey).toArray();
    if (!rows.isEmpty() && !isAborted())
        emit tableRowsReceived(rows);
    root.insert(m_rootKey, QJsonArray());
    if (!isAborted())
        emit jsonReceived(root);
}

std::optional<QJsonDocument> BaseRequest::parseJsonReply(QNetworkReply *reply, const char *logPrefix)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(m_replyBuffer, &parseError);
    if (parseError.error == QJsonParseError::NoError)
        return document;
    if (fixJson()) {
        successReply(reply);
        return std::nullopt;
    }
    if (m_rootKey.isEmpty())
        qCritical() << logPrefix << "JSON Error:" << parseError.errorString();
    else
        qCritical() << logPrefix << "JSON Error:" << parseError.errorString() << "array" << m_rootKey;
    emit error(VraxError::InvalidJson, parseError.errorString());
    return std::nullopt;
}

std::optional<QJsonObject> BaseRequest::parseRootObject(
    QNetworkReply *reply, const char *logPrefix, const QString &arrayKey, const char *missingText)
{
    const std::optional<QJsonDocument> document = parseJsonReply(reply, logPrefix);
    if (!document)
        return std::nullopt;
    const QJsonObject root = document->object();
    if (!arrayKey.isEmpty() && !root.value(arrayKey).isArray()) {
        qCritical().noquote() << missingText;
        emit error(VraxError::InvalidJson, tr("Invalid JSON"));
        return std::nullopt;
    }
    return root;
}

void BaseRequest::postForm(QNetworkRequest request, const QUrlQuery &form)
{
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
    post(request, form.query(QUrl::EncodeUnicode).toUtf8());
}

QString BaseRequest::formValue(const QString &text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

QString BaseRequest::errorElementText(const QByteArray &body)
{
    static const QRegularExpression breaks(QStringLiteral("[\\n\\t\\r]"));
    QString text = QString::fromUtf8(body);
    text.replace(breaks, QStringLiteral(" "));
    const int start = text.indexOf(QLatin1String("<error>")) + 7;
    return text.mid(start, text.indexOf(QLatin1String("</error>")) - start);
}

bool BaseRequest::fixJson()
{
    return BaseRequestInternal::replaceNonFinite(m_replyBuffer);
}

void BaseRequest::errorReply(QNetworkReply *reply)
{
    const int httpStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (!m_quiet) {
        qCritical() << "BaseRequest::errorReply" << replyError(reply) << "from"
                    << maskCredentials(reply->request().url().toString()) << ":"
                    << maskCredentials(reply->errorString()) << "(" << httpStatus << ")";
    }
    const bool timedOut = reply->property("timedout").isValid();
    const BaseRequestInternal::Failure failure
        = BaseRequestInternal::failureOf(replyError(reply), timedOut, BaseRequestInternal::answeredWithoutTls(reply));
    VraxError::ErrorCode code = m_oversized ? VraxError::BrokenServer : failure.code;
    // A request's own reading of a refusal comes first; else the server's error page when the request asks for it.
    const QString refusal = refusalMessage(reply);
    QString message = refusal.isEmpty() ? tr(failure.message) : refusal;
    if (refusal.isEmpty() && m_serverMessages && httpStatus >= 400) {
        m_replyBuffer.append(reply->readAll());
        if (m_replyBuffer.contains("<error>"))
            message = errorElementText(m_replyBuffer).trimmed();
    }
    if (m_oversized)
        message = tr("The reply of the Vrax server is larger than %1 MB.").arg(m_maxReplyBytes / (1024 * 1024));
    if (timedOut && reply->error() == QNetworkReply::OperationCanceledError && !m_quiet) {
        qWarning() << "Request failed due to internal timeout - this points either to a loss of connection or "
                      "to an overloaded Vrax core server that takes too long to reply to our requests.";
        if (m_account)
            m_account->requestTimedOut();
    }
    if (httpStatus == 503)
        code = VraxError::Starting;
    // A failed secondary call (the logs of one object, say) is that call's error only: the account's state is the
    // status poll's answer, and no other failure but a refused login may end its polling.
    const bool decides = m_decidesValidity || code == VraxError::InvalidPassword;
    // The handshake that an untrusted certificate failed leaves the account with the SSL error it was given.
    const bool untrusted = m_untrustedCertificate && reply->error() == QNetworkReply::SslHandshakeFailedError;
    if (!m_quiet && decides && !untrusted && m_account && !m_account->isDeleted() && code != VraxError::Cancelled)
        m_account->setValidity(false, code,
            m_oversized ? maskCredentials(message) : BaseRequestInternal::failureReason(failure, httpStatus));
    emit error(code, maskCredentials(message));
}

Account *BaseRequest::account() const
{
    return m_account;
}

bool BaseRequest::lostAccount()
{
    return m_hadAccount && refuseWithoutAccount();
}

bool BaseRequest::refuseWithoutAccount()
{
    if (m_account)
        return false;
    emit error(VraxError::InvalidOperation, tr("The account of this request no longer exists"));
    return true;
}

QString BaseRequest::refusalMessage(QNetworkReply *reply) const
{
    Q_UNUSED(reply)
    return QString();
}

void BaseRequest::sslErrors(const QList<QSslError> &errors)
{
    QNetworkReply *reply = currentSender();
    if (!reply)
        return;
    const QSslCertificate certificate = reply->sslConfiguration().peerCertificate();
    const QString host = BaseRequestInternal::trustHost(reply);
    // A trusted certificate is pinned to its host: it lets this reply go on and is never made an authority for
    // other connections.
    if (TrustManager::instance()->matches(host, certificate)) {
        reply->ignoreSslErrors(errors);
        return;
    }
    // The certificate the host had when this reply set out, which the user has replaced or removed since: a
    // handshake with the server of before, read late. It is no change to ask about or to tell the account of (that
    // would undo the user's answer); this reply fails alone, and the next one meets the server's certificate of now.
    if (!m_trustedAtSend.isNull() && certificate == m_trustedAtSend) {
        m_untrustedCertificate = true;
        return;
    }
    if (!m_asksAboutCertificates)
        return; // the handshake fails and errorReply reports it
    if (!BaseRequestInternal::onGuiThread()) {
        // Nobody to ask on this thread: the account's window asks, and the handshake fails meanwhile.
        reportUntrustedCertificate(certificate);
        return;
    }
    detachReplyHandler(reply);
    // The question runs its own event loop: the receiver may delete this request, and the reply may be aborted
    // or replaced, before it returns.
    const QPointer<BaseRequest> self(this);
    const QPointer<QNetworkReply> guarded(reply);
    const bool trusted = CertificateQuestion::ask(host, certificate);
    if (!self || !guarded || guarded != m_reply)
        return;
    if (trusted) {
        reply->ignoreSslErrors(errors);
        return;
    }
    reportUntrustedCertificate(certificate);
    emit error(VraxError::SSL, tr("SSL error"));
}

// A certificate the user has not trusted cuts the account off its server, whichever call met it first: the account
// shows the SSL error and keeps the certificate, so that the question comes at once and not with the next poll.
void BaseRequest::reportUntrustedCertificate(const QSslCertificate &certificate)
{
    m_untrustedCertificate = true;
    if (!m_quiet && m_account && !m_account->isDeleted())
        m_account->certificateChanged(certificate);
}

#include "moc_BaseRequest.cpp"
