#pragma once

#include <QCoreApplication>
#include <QHostAddress>
#include <QList>
#include <QMetaType>
#include <QPointer>
#include <QStringList>
#include <memory>

class QTimer;

namespace FileTransfer {

enum AssetType {
    None = 0,
    Config = 1,
    DeviceTemplates = 2,
};

// The lowest and highest server release an asset type needs; only the third segment is compared.
QString minimumServerVersion(int assetType);
QString maximumServerVersion(int assetType);
// A release text such as "22.x.75" with its placeholder read as 0, so that every segment takes part.
QString comparableVersion(const QString &text);

// A private folder (owner only) for the files of this run's transfers, removed when the program ends.
QString temporaryFolder();

class FileTransferHandler;
class IncomingRequestHandler;

// One exchange with one server: a connection test, a file the server uploads, or a file the server fetches. Shared
// through std::shared_ptr between the caller, the transfer handlers and the pending requests.
class FileTransferElement
{
    Q_DECLARE_TR_FUNCTIONS(FileTransfer::FileTransferElement)
public:
    enum DetailedError {
        ConnectionFailed = 0,
        NoAdminRights = 1,
        VersionTooLow = 2,
        VersionNotSupported = 3,
        NoNetworkInterface = 4,
        RequestTimeout = 5,
        Aborted = 6,
        MissingFileInfo = 7,
        TransferFailed = 8,
    };
    enum Status {
        New = 0,
        WaitingForLogin = 1,
        LoggedIn = 2,
        Success = 3,
        Failed = 4,
    };
    enum Direction {
        NoDirection = -1,
        Send = 0,
        Receive = 1,
    };

    FileTransferElement(
        int sqlId, int assetType, const QStringList &fileNames = QStringList(), const QString &localFile = QString());
    virtual ~FileTransferElement();
    FileTransferElement(const FileTransferElement &) = delete;
    FileTransferElement &operator=(const FileTransferElement &) = delete;

    virtual bool removeLocalFile();
    virtual QStringList detailedErrorTexts(DetailedError kind) const;
    // The name under which the file travels; the server's file request must name it.
    virtual QString fileName() const;

    int sqlId() const { return m_sqlId; }
    int assetType() const { return m_assetType; }
    const QStringList &fileNames() const { return m_fileNames; }
    const QString &localFile() const { return m_localFile; }
    int status() const { return m_status; }
    QList<DetailedError> detailedErrors() const { return m_detailedErrors; }
    QString serverMessage() const { return m_serverMessage; }
    QHostAddress hostAddress() const { return m_hostAddress; }
    int direction() const { return m_direction; }

protected:
    // A generated path "<private folder>/<prefix>_<sqlId>_<8 hex digits>.<suffix>".
    static QString generatedPath(const QString &prefix, int sqlId, const QString &suffix);
    void setLocalFile(const QString &path) { m_localFile = path; }

private:
    friend class FileTransferHandler;
    friend class IncomingRequestHandler;

    void fail(DetailedError reason);
    void stopTimer();

    QString m_localFile;
    QStringList m_fileNames;
    int m_sqlId = -1;
    int m_assetType = None;
    int m_status = New;
    QList<DetailedError> m_detailedErrors;
    QString m_token;
    QHostAddress m_hostAddress;
    // The local address the server was told to call; calls on any other address are refused.
    QHostAddress m_offeredAddress;
    QPointer<QTimer> m_timer;
    QString m_serverMessage;
    int m_direction = NoDirection;
};

} // namespace FileTransfer

Q_DECLARE_METATYPE(std::shared_ptr<FileTransfer::FileTransferElement>)
Q_DECLARE_METATYPE(FileTransfer::FileTransferElement::DetailedError)
