#include "UpdateManager.h"

#include "desktop/lifecycle/UsageRecord.h"
#include "shared/CredentialMask.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QVersionNumber>

namespace UpdateManagerInternal {
QUrl &manifestUrl()
{
    static QUrl url(QStringLiteral("https://updates.bremwick.com/vraxdesktop/manifest.json"));
    return url;
}
} // namespace UpdateManagerInternal

UpdateManager::UpdateManager(QObject *parent)
    : QObject(parent)
    , m_network(new QNetworkAccessManager(this))
{
    qRegisterMetaType<UpdateInfo>();
}

QUrl UpdateManager::manifestUrl()
{
    return UpdateManagerInternal::manifestUrl();
}

void UpdateManager::setManifestUrl(const QUrl &url)
{
    UpdateManagerInternal::manifestUrl() = url;
}

void UpdateManager::start(bool manual, bool downloadAtOnce)
{
    // No installer is downloaded on this platform: the notices name the new version without a download.
    Q_UNUSED(downloadAtOnce)
    m_manual = manual;
    // The automatic check takes the usage record along into the debug log, which leaves the machine only inside a
    // feedback archive the user sends.
    if (!manual)
        qInfo().noquote() << "Usage record:"
                          << QString::fromUtf8(QJsonDocument(UsageRecord::collect()).toJson(QJsonDocument::Compact));
    QNetworkReply *reply = get(manifestUrl());
    connect(reply, &QNetworkReply::finished, this, [this, reply] { manifestReceived(reply); });
}

QNetworkReply *UpdateManager::get(const QUrl &url)
{
    QNetworkRequest request(url);
    request.setTransferTimeout(45000);
    return m_network->get(request);
}

void UpdateManager::manifestReceived(QNetworkReply *reply)
{
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError) {
        emit error(maskCredentials(reply->errorString()));
        return;
    }
    const QJsonObject manifest = QJsonDocument::fromJson(reply->readAll()).object();
    UpdateInfo info;
    info.version = manifest.value(QLatin1String("version")).toString();
    const QVersionNumber offered = QVersionNumber::fromString(info.version);
    if (offered.isNull()) {
        emit error(tr("The update manifest names no version."));
        return;
    }
    const bool newer = offered > QVersionNumber::fromString(QCoreApplication::applicationVersion());
    // The user who asks reads the notes of the offered version also when it is not newer.
    if (!newer && !m_manual) {
        emit decisionReached(info);
        return;
    }
    if (newer)
        info.decision = UpdateInfo::UpdateAvailable;
    const QUrl notes = reply->url().resolved(QUrl(manifest.value(QLatin1String("releaseNotes")).toString()));
    QNetworkReply *notesReply = get(notes);
    connect(notesReply, &QNetworkReply::finished, this,
        [this, notesReply, info] { releaseNotesReceived(notesReply, info); });
}

void UpdateManager::releaseNotesReceived(QNetworkReply *reply, UpdateInfo info)
{
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError) {
        emit error(maskCredentials(reply->errorString()));
        return;
    }
    info.releaseNotes = QString::fromUtf8(reply->readAll());
    emit decisionReached(info);
}

#include "moc_UpdateManager.cpp"
