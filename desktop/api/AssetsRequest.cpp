/*
 * Sends one of five asset requests, chosen by the request type, and turns the reply into a signal.
 * go() checks the members, then the account, and only then builds the URL, because url() relies on
 * both checks. A good reply passes through successReply(), which hands the body on as text or, for
 * a list, parses it in listReply(). Failures end in errorReply(), which answers some errors itself
 * and leaves the rest to BaseRequest. URLs and error bodies are masked before they are logged.
 */
#include "AssetsRequest.h"

#include "desktop/api/FileTransferLog.h"
#include "desktop/api/UrlFactory.h"
#include "desktop/storage/Account.h"
#include "desktop/widgets/UiHelpers.h"
#include "shared/CredentialMask.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>

namespace AssetsRequestInternal {

// Takes the address from the request the reply belongs to, so the log names what was asked for.
QString requestUrl(QNetworkReply *reply)
{
    return maskCredentials(reply->request().url().toString());
}

// The body on one line: a server's error page spreads its message over several.
QString flattened(const QByteArray &body)
{
    // Each break becomes one space: "Not found\nRetry" reads "Not found Retry", and a "\r\n" pair
    // leaves two spaces. The expression is static, so it is built once.
    static const QRegularExpression breaks(QStringLiteral("[\\n\\t\\r]"));
    return QString::fromUtf8(body).replace(breaks, QStringLiteral(" "));
}

// Converts one row of the list. A row that is not an object arrives here as an empty one, and a
// missing or mistyped field falls back to empty text, 0 or false, so a bad row still yields an
// element instead of ending the list.
FileTransfer::AssetElement assetOf(const QJsonObject &row, const QTimeZone &zone)
{
    FileTransfer::AssetElement asset;
    // The type is not read from the row: successReply() lets only lists of this type get as far as
    // parsing.
    asset.type = AssetsRequest::DeviceTemplates;
    asset.name = row.value(QLatin1String("name")).toString();
    asset.size = row.value(QLatin1String("size")).toInt();
    asset.isDefault = row.value(QLatin1String("isdefault")).toBool();
    asset.lastModified = oleDateToDateTime(row.value(QLatin1String("lastmodified_raw")).toDouble(), zone);
    asset.hash = row.value(QLatin1String("hash")).toString();
    return asset;
}

} // namespace AssetsRequestInternal

// The other constructors delegate here and fill what their request type does not use with empty
// text or 0. initializationError() relies on these values to recognise a member that was not
// given.
AssetsRequest::AssetsRequest(QNetworkAccessManager *manager, Account *account, int requestType, int assetType,
    const QStringList &fileNames, const QString &host, int port, const QString &token, QObject *parent)
    : BaseRequest(manager, account, parent)
    , m_requestType(requestType)
    , m_assetType(assetType)
    , m_fileNames(fileNames)
    , m_host(host)
    , m_port(port)
    , m_token(token)
{ }

AssetsRequest::AssetsRequest(
    QNetworkAccessManager *manager, Account *account, int requestType, int assetType, QObject *parent)
    : AssetsRequest(manager, account, requestType, assetType, QStringList(), QString(), 0, QString(), parent)
{ }

AssetsRequest::AssetsRequest(
    QNetworkAccessManager *manager, Account *account, int requestType, const QString &token, QObject *parent)
    : AssetsRequest(manager, account, requestType, 0, QStringList(), QString(), 0, token, parent)
{ }

AssetsRequest::AssetsRequest(QNetworkAccessManager *manager, Account *account, int requestType, const QString &token,
    const QString &host, int port, QObject *parent)
    : AssetsRequest(manager, account, requestType, 0, QStringList(), host, port, token, parent)
{ }

QString AssetsRequest::assetTypeName(int assetType)
{
    switch (assetType) {
    case Config:
        return QStringLiteral("config");
    case DeviceTemplates:
        return QStringLiteral("devicetemplates");
    default:
        return QString();
    }
}

// The number in the text tells which check failed: 1 for a missing file name or peer, 2 for too
// many files, 3 for a status request without a token, 4 for an incomplete login test.
QString AssetsRequest::initializationError() const
{
    // The local server can be reached only with host, port and token together; one missing value
    // makes the whole peer count as unset.
    const bool peerSet = !m_host.isEmpty() && m_port != 0 && !m_token.isEmpty();
    switch (m_requestType) {
    case Get:
    case Retrieve:
        if (m_fileNames.isEmpty() || m_fileNames.first().isEmpty() || !peerSet)
            return tr("Incorrect request initialization (1)");
        // A configuration file and a fetch move exactly one file.
        if ((m_assetType == Config || m_requestType == Retrieve) && m_fileNames.size() != 1)
            return tr("Incorrect request initialization (2)");
        return QString();
    case RetrieveStatus:
        return m_token.isEmpty() ? tr("Incorrect request initialization (3)") : QString();
    case TestLogin:
        return peerSet ? QString() : tr("Incorrect request initialization (4)");
    // List needs none of these members. An unknown type passes here too and is refused in go(),
    // where url() has no address for it.
    default:
        return QString();
    }
}

// Precondition: initializationError() returned empty text, since first() on an empty list is
// undefined. The type name is empty for RetrieveStatus and TestLogin, whose constructors pass 0,
// and their addresses do not use it.
std::optional<QUrl> AssetsRequest::url() const
{
    const QString type = assetTypeName(m_assetType);
    const uint port = uint(m_port);
    switch (m_requestType) {
    case List:
        return UrlFactory::listAssetsUrl(account(), type);
    case Get:
        // A configuration file goes by the single-file address; other types send the whole list of
        // names, even when it holds one.
        if (m_assetType == Config)
            return UrlFactory::getAssetUrl(account(), type, m_fileNames.first(), m_host, port, m_token);
        return UrlFactory::getAssetsUrl(account(), type, m_fileNames, m_host, port, m_token);
    case Retrieve:
        return UrlFactory::retrieveAssetUrl(account(), type, m_fileNames.first(), m_host, port, m_token);
    case RetrieveStatus:
        return UrlFactory::retrieveAssetStatusUrl(account(), m_token);
    case TestLogin:
        return UrlFactory::assetTestLoginUrl(account(), m_host, port, m_token);
    default:
        return std::nullopt;
    }
}

// Refusals for wrong members or an unknown type are emitted from inside this call, before anything
// is sent, so listeners must be connected before it is made.
void AssetsRequest::go()
{
    const QString invalid = initializationError();
    if (!invalid.isEmpty()) {
        emit error(VraxError::InvalidOperation, invalid);
        return;
    }
    // Must come before url(), which hands the account to the URL factory.
    if (refuseWithoutAccount())
        return;
    const std::optional<QUrl> target = url();
    if (!target) {
        emit error(VraxError::InvalidOperation, tr("Unknown RequestType"));
        return;
    }
    QNetworkRequest request = createNetworkRequest();
    request.setUrl(*target);
    // The server copies whole files before it answers.
    if (m_requestType == Get || m_requestType == Retrieve)
        setTimeout(3600);
    FileTransfer::Log::write(
        QStringLiteral("%1: %2").arg(QLatin1String("AssetsRequest::go"), maskCredentials(target->toString())),
        FileTransfer::Log::Debug);
    get(request);
}

void AssetsRequest::successReply(QNetworkReply *reply)
{
    if (m_requestType != List) {
        emit successMessage(QString::fromUtf8(replyBuffer()));
        return;
    }
    // A list of another type is refused only here, after the server has answered; its body is not
    // parsed.
    if (m_assetType != DeviceTemplates) {
        qWarning() << "AssetsRequest::successReply"
                   << "Not implemented functionality called!";
        emit error(VraxError::InvalidOperation, tr("Not implemented yet!"));
        return;
    }
    listReply(reply);
}

// Ends in exactly one signal: error for a body that is not a JSON array, otherwise
// assetListReceived, where an empty array gives an empty list.
void AssetsRequest::listReply(QNetworkReply *reply)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(replyBuffer(), &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        FileTransfer::Log::write(QStringLiteral("%1 from %2: %3")
                                     .arg(QLatin1String("AssetsRequest::successReply"),
                                         AssetsRequestInternal::requestUrl(reply), parseError.errorString()),
            FileTransfer::Log::Warning);
        emit error(VraxError::InvalidJson, parseError.errorString());
        return;
    }
    // Valid JSON can still be an object, such as a message from the server; it is reported as an
    // error so that it does not pass for a server without assets.
    if (!document.isArray()) {
        FileTransfer::Log::write(
            QStringLiteral("%1 from %2: Unexpected Json format!")
                .arg(QLatin1String("AssetsRequest::successReply"), AssetsRequestInternal::requestUrl(reply)),
            FileTransfer::Log::Warning);
        emit error(VraxError::InvalidJson, tr("Unexpected Json format"));
        return;
    }
    QList<FileTransfer::AssetElement> assets;
    // Without its account the list has no time zone to show its dates in.
    if (!account() || account()->isDeleted()) {
        qWarning() << "AssetsRequest::successReply: reply from deleted account";
        // The empty list still goes out, so a listener waiting for the reply gets its answer.
        emit assetListReceived(assets);
        return;
    }
    // An account without a valid time zone gets its dates in UTC.
    const QTimeZone zone = account()->timeZone().isValid() ? account()->timeZone() : QTimeZone::utc();
    const QJsonArray rows = document.array();
    assets.reserve(rows.size());
    for (const QJsonValue &row : rows)
        assets.append(AssetsRequestInternal::assetOf(row.toObject(), zone));
    emit assetListReceived(assets);
}

void AssetsRequest::errorReply(QNetworkReply *reply)
{
    FileTransfer::Log::write(QStringLiteral("%1: ErrorReply: %2 from %3")
                                 .arg(QLatin1String("AssetsRequest::errorReply"), QString::number(replyError(reply)),
                                     AssetsRequestInternal::requestUrl(reply)),
        FileTransfer::Log::Warning);
    // Reading takes the remaining bytes out of the reply, so they are kept in the shared buffer,
    // where the code below finds them.
    replyBuffer().append(reply->readAll());
    const QString body = AssetsRequestInternal::flattened(replyBuffer());
    FileTransfer::Log::write(QStringLiteral("%1: ErrorReply message: '%2'")
                                 .arg(QLatin1String("AssetsRequest::errorReply"), maskCredentials(body)),
        FileTransfer::Log::Warning);
    // Qt reports HTTP 404, 410 and 400 as the last three of these codes. For them the server's own
    // words are the message; other codes get the base class's treatment.
    switch (replyError(reply)) {
    case QNetworkReply::OperationCanceledError:
    case QNetworkReply::ContentNotFoundError:
    case QNetworkReply::ContentGoneError:
    case QNetworkReply::ProtocolInvalidOperationError: {
        // A page without an error element is passed on whole rather than cut at a guessed place.
        QString message = body.contains(QLatin1String("<error>")) ? errorElementText(replyBuffer()) : body;
        // An aborted transfer may leave no body or a partial one, so this text replaces whatever
        // was found. Only the presence of the property counts, not its value.
        if (reply->property("timedout").isValid())
            message = tr("Internal connection timed out");
        emit error(VraxError::AssetRequestError, message);
        return;
    }
    default:
        BaseRequest::errorReply(reply);
    }
}

#include "moc_AssetsRequest.cpp"
