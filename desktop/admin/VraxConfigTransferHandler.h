#pragma once

#include "desktop/admin/VraxConfigFile.h"

#include <QAtomicInteger>
#include <QList>
#include <QObject>
#include <QVersionNumber>
#include <functional>
#include <memory>

class QNetworkAccessManager;

namespace FileTransfer {
class FileTransferHandler;
}

namespace VraxConfigDataTransfer {

// The server-side steps of a probe transfer, on a worker thread of its own: fetch (or take) the configuration files
// of source and target, compare them, copy the chosen probes into the target's file, send it back, restart the
// target and ask the source to hand the probes over. Driven by queued slot calls; each step ends with one
// actionFinished.
class VraxConfigTransferHandler : public QObject
{
    Q_OBJECT
public:
    enum Result {
        FilesReady = 0,
        Failed = 1,
        SourceFailed = 2,
        TargetFailed = 3,
        UnknownElement = 4,
        TransferDone = 5,
    };
    Q_ENUM(Result)

    enum Finding {
        SourceUnreachable = 0,
        TargetUnreachable = 1,
        SourceNoAdminRights = 2,
        TargetNoAdminRights = 3,
        SourceVersionTooLow = 4,
        TargetVersionTooLow = 5,
        SourceVersionNotSupported = 6,
        TargetVersionNotSupported = 7,
        TreeVersionsIncompatible = 8,
        ServerVersionsDiffer = 9,
    };
    Q_ENUM(Finding)

    static constexpr const char *remoteFileName = "Vrax Configuration.dat";

    explicit VraxConfigTransferHandler(QObject *parent = nullptr);
    ~VraxConfigTransferHandler() override;

    // Read from the wizard's thread only between a step's actionFinished and the next slot call.
    QList<int> findings() const { return m_findings; }
    QString sourceLocalFilePath() const;
    QString targetLocalFilePath() const;
    int sourceTreeVersion() const;
    int targetTreeVersion() const;
    QVersionNumber serverVersion(int sqlId) const;
    QString minimumServerVersion() const;
    QString maximumServerVersion() const;
    int localHttpServerPort() const;
    bool isInitialised() const { return m_initialised.loadAcquire(); }

public slots:
    void fileSent(const std::shared_ptr<FileTransfer::FileTransferElement> &element);
    void fileReceived(const std::shared_ptr<FileTransfer::FileTransferElement> &element);
    void init();
    void abortAction();
    void getConfigFilesFromCoreServer(int sourceSqlId, int targetSqlId, bool simultaneousTransfer = false);
    void getLocalConfigFilesFromSourceAndTargetServer(const QString &sourceFilePath, const QString &targetFilePath);
    void getLocalConfigFilesFromSourceServer(const QString &sourceFilePath, int targetSqlId);
    void getLocalConfigFilesFromTargetServer(int sourceSqlId, const QString &targetFilePath);
    // The target's allowed, blocked and denied addresses change only with openAccessAddresses.
    void startTransferProbes(const QList<int> &probeIds, bool openAccessAddresses = false);

signals:
    void actionFinished(VraxConfigDataTransfer::VraxConfigTransferHandler::Result result);
    void sourceProbesUpdated(const VraxConfigDataTransfer::TransferItemList &probes);

private:
    using ConfigPointer = std::shared_ptr<VraxConfigFile>;
    enum class Side { Source, Target };

    ConfigPointer &element(Side side) { return side == Side::Source ? m_source : m_target; }
    void dropElement(Side side);
    // Makes a new element for the side's server and checks its preconditions; then runs `checked`.
    void prepareServerSide(Side side, int sqlId, const std::function<void()> &checked);
    void prepareLocalSide(Side side, const QString &path);
    void addFindings(Side side, const FileTransfer::FileTransferElement &element);
    void requestMissingFile();
    void warnAboutPodInstance(Side side);
    void sendRestartServerRequest(int sqlId);
    void sendTransferProbeRequest(const QString &target);
    void compareConfigFiles();
    void finishAction(Result result);
    // The edited copy's path beside the target's current file.
    QString editedCopyPath() const;

    QAtomicInteger<bool> m_initialised = false;
    QNetworkAccessManager *m_networkAccessManager = nullptr;
    FileTransfer::FileTransferHandler *m_fileTransfer = nullptr;
    ConfigPointer m_source;
    ConfigPointer m_target;
    QList<int> m_probeIds;
    int m_nextProbe = 0;
    int m_sendResult = FilesReady;
    QList<int> m_findings;
};

} // namespace VraxConfigDataTransfer

Q_DECLARE_METATYPE(VraxConfigDataTransfer::VraxConfigTransferHandler::Result)
