#pragma once

#include "desktop/api/AssetElement.h"
#include "desktop/api/BaseRequest.h"

#include <QStringList>

// The server's side of a file transfer with the client's local file server: the list of a server's assets, the
// server sending assets to the local server or fetching a file from it, the state of such a fetch and a test of
// the server's connection to the local server. Its URLs and failures go to the transfer log.
class AssetsRequest : public BaseRequest
{
    Q_OBJECT
public:
    enum RequestType {
        List = 0,
        Get = 1,
        Retrieve = 2,
        RetrieveStatus = 3,
        TestLogin = 4,
    };
    enum AssetType {
        Config = 1,
        DeviceTemplates = 2,
    };

    // Get and Retrieve.
    AssetsRequest(QNetworkAccessManager *manager, Account *account, int requestType, int assetType,
        const QStringList &fileNames, const QString &host, int port, const QString &token, QObject *parent = nullptr);
    // List.
    AssetsRequest(
        QNetworkAccessManager *manager, Account *account, int requestType, int assetType, QObject *parent = nullptr);
    // RetrieveStatus.
    AssetsRequest(QNetworkAccessManager *manager, Account *account, int requestType, const QString &token,
        QObject *parent = nullptr);
    // TestLogin.
    AssetsRequest(QNetworkAccessManager *manager, Account *account, int requestType, const QString &token,
        const QString &host, int port, QObject *parent = nullptr);

    using BaseRequest::go;
    void go() override;

    // The server's name of an asset type; empty for unknown types.
    static QString assetTypeName(int assetType);

signals:
    void assetListReceived(const QList<FileTransfer::AssetElement> &assets);
    // The body of every reply but a list, as the server wrote it.
    void successMessage(const QString &message);

protected:
    void successReply(QNetworkReply *reply) override;
    void errorReply(QNetworkReply *reply) override;

private:
    // The text of "Incorrect request initialization (n)" for members that do not fit the request type; empty when
    // they do.
    QString initializationError() const;
    std::optional<QUrl> url() const;
    void listReply(QNetworkReply *reply);

    int m_requestType;
    int m_assetType;
    QStringList m_fileNames;
    QString m_host;
    int m_port;
    QString m_token;
};
