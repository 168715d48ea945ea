/*
 * Completes a prepared autostart entry, then turns a JSON parameter file into an account row and a
 * trusted certificate. The file is read and checked first, then compared with the stored accounts,
 * and a row is written if none matches. Exceptions from the database or certificate steps end in
 * one handler that sets the failed flag. That flag alone decides whether an existing file is kept
 * or removed.
 */
#include "ConnectionParameterImport.h"

#include "desktop/platform/Autostart.h"
#include "desktop/storage/Account.h"
#include "desktop/storage/Status.h"
#include "desktop/storage/TrustManager.h"
#include "desktop/storage/VraxDesktopDatabase.h"
#include "shared/Paths.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSslCertificate>
#include <QUrl>
#include <algorithm>
#include <exception>
#include <optional>
#include <stdexcept>

namespace ConnectionParameterImportInternal {

// readParameters fills the members by position, and they share one type: reordering them here
// without changing it there would compile and mix up the values.
struct ConnectionParameters
{
    QString url;
    QString username;
    QString passhash;
    QString pem;
    QString globalStatus;
};

// A user on a server the client can reach: an address of the web's schemes with a host. A member missing or of
// another type reads as empty text.
bool namesAnAccount(const ConnectionParameters &parameters)
{
    const QUrl url(parameters.url, QUrl::StrictMode);
    const bool web = url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http");
    return web && !url.host().isEmpty() && !parameters.username.isEmpty();
}

// Empty when the file cannot be read, is no JSON object or names no account: such a file names no account, and
// importing its empty values would leave an account without address or user in the database.
std::optional<ConnectionParameters> readParameters(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qWarning() << "Parameter file couldn't be read:" << file.errorString();
        return std::nullopt;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        qWarning() << "Parameter file holds no valid JSON object:" << parseError.errorString();
        return std::nullopt;
    }
    const QJsonObject root = document.object();
    ConnectionParameters parameters { root.value(QLatin1String("url")).toString(),
        root.value(QLatin1String("username")).toString(), root.value(QLatin1String("passhash")).toString(),
        root.value(QLatin1String("pem")).toString(), root.value(QLatin1String("globalStatus")).toString() };
    if (!namesAnAccount(parameters)) {
        qWarning() << "Parameter file names no server address with a user";
        return std::nullopt;
    }
    return parameters;
}

bool isStored(VraxDesktopDatabase &database, const ConnectionParameters &parameters)
{
    const QList<Account *> stored = database.accounts();
    const bool found = std::any_of(stored.cbegin(), stored.cend(), [&](const Account *account) {
        return account->username() == parameters.username && parameters.url.contains(account->server());
    });
    // The listed accounts belong to this function; they are freed after the search, which still
    // reads them.
    qDeleteAll(stored);
    return found;
}

QString hostOf(const QString &url)
{
    return QUrl(url, QUrl::TolerantMode).host(QUrl::FullyDecoded);
}

void createAccount(VraxDesktopDatabase &database, const ConnectionParameters &parameters)
{
    // Rights, version, user id and time zone are taken from the status text carried in the file,
    // not from a request made here.
    const Status status(parameters.globalStatus.toLocal8Bit());
    Account account;
    account.setServer(parameters.url);
    account.setUsername(parameters.username);
    account.setPasshash(parameters.passhash);
    account.setIsAdmin(status.isAdminUser());
    account.setValidity(true, VraxError::None);
    account.setName(hostOf(parameters.url));
    // The server id is the host value of the status, not the host part of the address.
    account.setServerGuid(status.host());
    account.setVersion(status.version());
    account.setUserId(status.userId());
    account.setReadOnly(status.readOnlyUser());
    account.setReadOnlyAcknowledge(status.readOnlyAllowAcknowledge());
    account.setTimeZone(status.userTimeZone());
    account.setType(Account::AccountType::Traditional);
    // An id of zero or less means that no row was written. The exception reaches importParameters,
    // which marks the import as failed so that the file survives.
    if (database.saveAccount(&account) <= 0)
        throw std::runtime_error("the account row could not be written");
}

ConnectionParameterImportResult importParameters(const ConnectionParameters &parameters, TrustManager *trustManager)
{
    ConnectionParameterImportResult result;
    try {
        VraxDesktopDatabase database;
        if (!isStored(database, parameters)) {
            createAccount(database, parameters);
            // Set after createAccount has returned, so a failed write never reports an account as
            // created.
            result.created = true;
        }
        // Runs for an account that was already stored as well, so a file can bring a certificate
        // for a known account. Without a trust manager the account is still imported.
        if (!parameters.pem.isEmpty() && trustManager)
            trustManager->add(hostOf(parameters.url), QSslCertificate(parameters.pem.toLatin1(), QSsl::Pem));
        qDebug() << "Account import succeeded.";
    } catch (const std::exception &error) {
        qDebug() << "Couldn't import account..." << error.what();
        result.failed = true;
    }
    return result;
}

void removeParameterFile(const QString &path)
{
    // A file that cannot be deleted is read again at the next start; isStored then finds the
    // account and prevents a second row.
    if (QFile::remove(path))
        qDebug() << "Parameter file has been deleted.";
    else
        qDebug() << "Parameter file couldn't be deleted.";
}

} // namespace ConnectionParameterImportInternal

ConnectionParameterImportResult importConnectionParameters(TrustManager *trustManager)
{
    Autostart autostart;
    fillAutostartEntry(autostart);
    return importConnectionParameterFile(connectionParametersPath(), trustManager);
}

void fillAutostartEntry(Autostart &autostart)
{
    qDebug() << "trying to open Run registryKey...";
    if (!autostart.exists() || !autostart.command().isEmpty())
        return;
    qDebug() << "writing new value registry, Vrax_Desktop key exists...";
    if (!autostart.setCommand(Autostart::backgroundCommand()))
        qDebug() << "The autostart entry could not be written:" << autostart.entryPath();
}

QString connectionParametersPath()
{
    return QDir::toNativeSeparators(QDir(dataFolderPath()).filePath(QStringLiteral("ConnectionParameters.txt")));
}

ConnectionParameterImportResult importConnectionParameterFile(const QString &path, TrustManager *trustManager)
{
    if (!QFile::exists(path)) {
        qDebug() << "File doesn't exist.";
        // A missing file is the normal case and reports neither a creation nor a failure.
        return {};
    }
    qDebug() << "ConnectionParameters.txt found.";
    ConnectionParameterImportResult result;
    // Without usable parameters the default result stands, with failed false, so a file that names
    // no account is removed below rather than tried at every start.
    if (const auto parameters = ConnectionParameterImportInternal::readParameters(path))
        result = ConnectionParameterImportInternal::importParameters(*parameters, trustManager);
    // Removed only once its account is safe: deleting it now would lose the account for good.
    if (result.failed)
        qDebug() << "Parameter file is kept for the next start.";
    else
        ConnectionParameterImportInternal::removeParameterFile(path);
    return result;
}
