/*
 * Trades an authorisation code for tokens and reports the user's e-mail address with the access
 * token. requestToken() posts the code, tokenReply() takes the access token out of the answer, and
 * parseAccessToken() looks for the address in its claims. Results come only through signals, so
 * the caller connects them first and keeps the helper alive until one arrives.
 */
#include "Auth0Helper.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaEnum>
#include <QNetworkAccessManager>

Auth0Helper::Auth0Helper(bool development, QObject *parent)
    : Auth0Helper(Auth0Environment::of(development), parent)
{ }

Auth0Helper::Auth0Helper(const Auth0Environment &environment, QObject *parent)
    : QObject(parent)
    , m_environment(environment)
{ }

Auth0Helper::~Auth0Helper() = default;

// The client and redirect address must be those of the authorise request, and the verifier the one
// whose challenge it carried; otherwise the provider rejects the code.
void Auth0Helper::requestToken(const QString &code, const QString &codeVerifier)
{
    qInfo() << "Getting auth0 token";
    const QJsonObject body { { QStringLiteral("redirect_uri"), Auth0Environment::redirectUrl() },
        { QStringLiteral("client_id"), m_environment.clientId }, { QStringLiteral("code_verifier"), codeVerifier },
        { QStringLiteral("code"), code }, { QStringLiteral("grant_type"), QStringLiteral("authorization_code") } };
    // As a child of the helper the manager dies with it, which also ends a running request.
    auto *network = new QNetworkAccessManager(this);
    connect(network, &QNetworkAccessManager::finished, this, &Auth0Helper::tokenReply);
    QNetworkRequest request(m_environment.tokenUrl());
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    QNetworkReply *reply = network->post(request, QJsonDocument(body).toJson(QJsonDocument::Indented));
    connect(reply, &QNetworkReply::errorOccurred, this, &Auth0Helper::networkError);
}

void Auth0Helper::tokenReply(QNetworkReply *reply)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(reply->readAll(), &parseError);
    // Everything needed has been read by now, so the early returns below leave no reply behind.
    reply->deleteLater();
    if (parseError.error != QJsonParseError::NoError) {
        qCritical() << "Auth0Helper::tokenReply"
                    << "Json error:" << parseError.errorString();
        emit error(parseError.errorString());
        return;
    }
    const QJsonObject root = document.object();
    // Both tokens must be present, though only the access token is read further. JSON that is not
    // an object counts as empty and ends here too.
    if (!root.contains(QLatin1String("access_token")) || !root.contains(QLatin1String("id_token"))) {
        const QString message = root.contains(QLatin1String("error_description"))
            ? root.value(QLatin1String("error_description")).toString()
            : tr("No valid token received.");
        qCritical() << "Auth0Helper::tokenReply" << message;
        emit error(message);
        return;
    }
    parseAccessToken(root.value(QLatin1String("access_token")).toString());
}

void Auth0Helper::parseAccessToken(const QString &token)
{
    // A JWT has three parts, header, payload and signature. "a.b" gives two and is refused; "a..c"
    // still gives three, because empty parts are kept, and its empty payload then fails as JSON.
    const QStringList parts = token.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    if (parts.size() != 3) {
        // The token is a credential: only its shape reaches the log.
        qCritical() << "Auth0Helper::parseAccessToken"
                    << "Looks like an invalid JWT:" << parts.size() << "parts";
        emit error(tr("Invalid JWT received."));
        return;
    }
    QJsonParseError parseError;
    const QJsonDocument payload = QJsonDocument::fromJson(
        QByteArray::fromBase64(parts.at(1).toLatin1(), QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals),
        &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        qCritical() << "Auth0Helper::parseAccessToken"
                    << "Json parse error:" << parseError.errorString();
        emit error(parseError.errorString());
        return;
    }
    const QJsonObject claims = payload.object();
    // The tenant's own e-mail claim comes first; the address in the metadata is used only when
    // that claim is absent.
    if (claims.contains(m_environment.emailClaim())) {
        emit usernameFound(claims.value(m_environment.emailClaim()).toString(), token);
        return;
    }
    // A missing metadata claim becomes an empty object, so the check below simply fails.
    const QJsonObject metadata = claims.value(m_environment.appMetadataClaim()).toObject();
    if (metadata.contains(QLatin1String("email"))) {
        emit usernameFound(metadata.value(QLatin1String("email")).toString(), token);
        return;
    }
    qCritical() << "Auth0Helper::parseAccessToken"
                << "No email field found in JWT!";
    emit error(tr("Invalid JWT values received."));
}

// Qt gives these two codes for HTTP 403 and 401. Others show their number, so a refused connection
// reads "Network error: 1", while the log gets the code's name.
void Auth0Helper::networkError(QNetworkReply::NetworkError err)
{
    const QString message
        = err == QNetworkReply::ContentAccessDenied || err == QNetworkReply::AuthenticationRequiredError
        ? tr("Invalid username or password")
        : tr("Network error: %1").arg(int(err));
    qCritical() << "Auth0Helper::networkError" << QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(err)
                << message;
    emit error(message);
}

#include "moc_Auth0Helper.cpp"
