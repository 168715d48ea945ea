#pragma once

#include "UpdateInfo.h"

#include <QObject>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

// One check of the update service: reads its manifest, compares the offered version with the running one and,
// when it is newer, fetches the release notes. The manifest is a JSON object with "version" and "releaseNotes"
// (the address of the notes, relative to the manifest).
class UpdateManager : public QObject
{
    Q_OBJECT
public:
    explicit UpdateManager(QObject *parent);

    // The automatic check runs with both flags false and fetches the release notes only for a newer version; a
    // manual check fetches them always. No installer is downloaded on this platform.
    void start(bool manual, bool downloadAtOnce);

    static QUrl manifestUrl();
    // Points the checks of this process at another update service.
    static void setManifestUrl(const QUrl &url);

signals:
    void decisionReached(UpdateInfo info);
    void error(QString errorMessage);

private:
    void manifestReceived(QNetworkReply *reply);
    void releaseNotesReceived(QNetworkReply *reply, UpdateInfo info);
    QNetworkReply *get(const QUrl &url);

    QNetworkAccessManager *m_network;
    bool m_manual = false;
};
