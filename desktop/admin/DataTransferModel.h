/*
 * Offers the wizard's state to QML as properties with change signals and its steps as invokable
 * methods. The expected order is to choose both sides, start the comparison, wait for
 * serverComparisonDone, check serversCompatible and then start the transfer with some probes
 * checked. Both steps return at once and report through signals. The last group of signals carries
 * requests to the handler's thread, not news for the views. Source and target share one struct and
 * one set of private setters, told apart by a flag.
 */
#pragma once

#include "desktop/admin/VraxConfigTransferHandler.h"

#include <QAbstractItemModel>
#include <QObject>
#include <QPointer>

class CentralInformationManager;
class QStandardItemModel;
class QThread;

namespace VraxConfigDataTransfer {

class ErrorElement;
class FilteredProbeListModel;
class ProbeListModel;
class ServerSelectListModel;

// The model behind the probe-transfer wizard: the two server lists, the configuration check and the transfer run
// by the transfer handler on a thread of its own, the findings of the check and the probes to transfer.
class DataTransferModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QAbstractItemModel *sourceServerList READ sourceServerList NOTIFY sourceListModelChanged)
    Q_PROPERTY(QAbstractItemModel *targetServerList READ targetServerList NOTIFY targetListModelChanged)
    Q_PROPERTY(QAbstractItemModel *probeList READ probeList NOTIFY probeListModelChanged)
    Q_PROPERTY(QAbstractItemModel *selectedProbeList READ selectedProbeList NOTIFY selectedProbeListModelChanged)
    Q_PROPERTY(QString sourceServerName READ sourceServerName NOTIFY sourceServerNameChanged)
    Q_PROPERTY(QString sourceServerHost READ sourceServerHost NOTIFY sourceServerHostChanged)
    Q_PROPERTY(QString sourceServerVersionNumber READ sourceServerVersionNumber NOTIFY sourceServerVersionNumberChanged)
    Q_PROPERTY(int sourceServerSqlId READ sourceServerSqlId NOTIFY sourceServerSqlIdChanged)
    Q_PROPERTY(QString targetServerName READ targetServerName NOTIFY targetServerNameChanged)
    Q_PROPERTY(QString targetServerHost READ targetServerHost NOTIFY targetServerHostChanged)
    Q_PROPERTY(QString targetServerVersionNumber READ targetServerVersionNumber NOTIFY targetServerVersionNumberChanged)
    Q_PROPERTY(int targetServerSqlId READ targetServerSqlId NOTIFY targetServerSqlIdChanged)
    Q_PROPERTY(bool serverComparisonDone READ getServerComparisonDone NOTIFY serverComparisonDoneChanged)
    Q_PROPERTY(bool serversSelectionIsValid READ serversSelectionIsValid NOTIFY serversSelectionValidityChanged)
    Q_PROPERTY(bool serversCompatible READ getServersCompatible NOTIFY serversCompatibleChanged)
    Q_PROPERTY(bool probesSelected READ getProbesSelected NOTIFY probesSelectedChanged)
    Q_PROPERTY(TransferStatus transferStatus READ transferStatus NOTIFY transferStatusChanged)
    Q_PROPERTY(QAbstractItemModel *errorList READ errorList CONSTANT)
    Q_PROPERTY(QString sourceConfigFileName READ sourceConfigFileName NOTIFY sourceConfigFileNameChanged)
    Q_PROPERTY(QString targetConfigFileName READ targetConfigFileName NOTIFY targetConfigFileNameChanged)
    Q_PROPERTY(int assetTransferType READ assetTransferType WRITE setAssetTransferType)
    Q_PROPERTY(int localHttpServerPortNumber READ localHttpServerPortNumber CONSTANT)
    Q_PROPERTY(QString minVraxVersion READ minVraxVersion CONSTANT)
    Q_PROPERTY(bool openAccessAddresses READ openAccessAddresses WRITE setOpenAccessAddresses NOTIFY
            openAccessAddressesChanged)
public:
    // Active covers a running comparison as well as a running transfer. A comparison ends in
    // Inactive whatever it found; Failed and Successful are the outcomes of a transfer.
    enum class TransferStatus {
        Inactive = 0,
        Active = 1,
        Failed = 2,
        Successful = 3,
    };
    Q_ENUM(TransferStatus)

    // Chooses a local configuration file; the file dialog by default, a test's answer otherwise.
    using FileChooser = std::function<QString()>;

    // Starts the handler's thread at once; it keeps running, mostly idle, until the destructor
    // stops it.
    explicit DataTransferModel(QObject *parent = nullptr);
    // May block the caller for up to threadEndTimeout while a step is still running.
    ~DataTransferModel() override;

    // Both transfer wizards' QML lies in the static desktop library; nothing else makes the linker keep it.
    static void initWizardResources();

    // The item models returned here are created in the constructor and owned by this object, so a
    // view may use them only as long as it lives.
    QAbstractItemModel *sourceServerList() const;
    QAbstractItemModel *targetServerList() const;
    QAbstractItemModel *probeList() const;
    QAbstractItemModel *selectedProbeList() const;
    QAbstractItemModel *errorList() const;
    QString sourceServerName() const { return m_source.name; }
    QString sourceServerHost() const { return m_source.host; }
    QString sourceServerVersionNumber() const { return m_source.versionNumber; }
    int sourceServerSqlId() const { return m_source.sqlId; }
    QString targetServerName() const { return m_target.name; }
    QString targetServerHost() const { return m_target.host; }
    QString targetServerVersionNumber() const { return m_target.versionNumber; }
    int targetServerSqlId() const { return m_target.sqlId; }
    TransferStatus transferStatus() const { return m_transferStatus; }
    QString sourceConfigFileName() const;
    QString targetConfigFileName() const;
    int assetTransferType() const { return m_assetTransferType; }
    void setAssetTransferType(int assetType);
    int localHttpServerPortNumber() const;
    // Virtual, so that a derived model can ask for another minimum version than the one for
    // configuration transfers.
    virtual QString minVraxVersion() const;
    bool openAccessAddresses() const { return m_openAccessAddresses; }
    void setOpenAccessAddresses(bool open);
    // An empty function brings the file dialog back. A null string from the chooser counts as
    // cancelled, just as it does from the dialog.
    void setFileChooser(const FileChooser &chooser) { m_fileChooser = chooser; }

    // Takes a row of that side's list, not a sql id. Choosing the local file entry asks for the
    // file and returns only when that is answered.
    Q_INVOKABLE void setSource(int index);
    Q_INVOKABLE void setTarget(int index);
    // Does nothing if the comparison is already done or the selection is invalid, so it can be
    // called each time the check page is shown.
    Q_INVOKABLE void startServerComparison();
    // Does nothing while a step is Active or no probe is checked; after a failed transfer it can
    // be called again.
    Q_INVOKABLE void startTransfer();
    Q_INVOKABLE bool getServerComparisonDone() const { return m_serverComparisonDone; }
    Q_INVOKABLE bool serversSelectionIsValid() const;
    Q_INVOKABLE bool getServersCompatible() const { return m_serversCompatible; }
    Q_INVOKABLE bool getProbesSelected() const;
    Q_INVOKABLE void setActionAborted();

signals:
    void sourceListModelChanged(QAbstractItemModel *model);
    void targetListModelChanged(QAbstractItemModel *model);
    void probeListModelChanged(QAbstractItemModel *model);
    void selectedProbeListModelChanged(QAbstractItemModel *model);
    void sourceServerNameChanged(const QString &name);
    void sourceServerHostChanged(const QString &host);
    void sourceServerVersionNumberChanged(const QString &version);
    void sourceServerSqlIdChanged(int sqlId);
    void targetServerNameChanged(const QString &name);
    void targetServerHostChanged(const QString &host);
    void targetServerVersionNumberChanged(const QString &version);
    void targetServerSqlIdChanged(int sqlId);
    void serverComparisonDoneChanged(bool done);
    // Sent when validity flips, and also with false each time the choice of a file is cancelled.
    void serversSelectionValidityChanged(bool valid);
    void serversCompatibleChanged(bool compatible);
    void probesSelectedChanged(bool selected);
    // The type is spelled with its full scope because the meta-object system matches types by
    // name.
    void transferStatusChanged(VraxConfigDataTransfer::DataTransferModel::TransferStatus status);
    void sourceConfigFileNameChanged(const QString &fileName);
    void targetConfigFileNameChanged(const QString &fileName);
    void openAccessAddressesChanged(bool open);

    // From here on the signals are requests that the constructor connects to the handler. Their
    // arguments are copied across threads, so each type must be known to Qt's meta-type system.
    void getConfigFilesFromCoreServer(int sourceSqlId, int targetSqlId, bool simultaneousTransfer);
    void getLocalConfigFilesFromSourceAndTargetServer(
        const QString &sourceConfigLocalFilePath, const QString &targetConfigLocalFilePath);
    void getLocalConfigFilesFromSourceServer(const QString &sourceConfigLocalFilePath, int targetSqlId);
    void getLocalConfigFilesFromTargetServer(int sourceSqlId, const QString &targetConfigLocalFilePath);
    void startTransferProbes(const QList<int> &probeIds, bool openAccessAddresses);
    void abortAction();

protected:
    struct TransferSide
    {
        ServerSelectListModel *list = nullptr;
        // Holds -1 until something is chosen, then an account's id or the local file id.
        int sqlId = -1;
        QString name;
        QString host;
        QString versionNumber;
        // Filled only while the side is a local file; an empty path with the local file id makes
        // the selection invalid.
        QString localFilePath;
    };

    void setTransferStatus(TransferStatus status);
    void setServerComparisonDone(bool done);
    void setServersCompatible(bool compatible);
    // Returns a reference, so changes made through it reach the member itself.
    TransferSide &side(bool source) { return source ? m_source : m_target; }

    TransferSide m_source;
    TransferSide m_target;

private slots:
    void transferHandlerFinished(VraxConfigDataTransfer::VraxConfigTransferHandler::Result result);

private:
    void chooseSide(bool source, int index);
    void updateServerInfo(bool source);
    void setSideName(bool source, const QString &name);
    void setSideHost(bool source, const QString &host);
    void setSideVersionNumber(bool source, const QString &version);
    void setSideSqlId(bool source, int sqlId);
    ErrorElement *createErrorElement(int code);
    void updateErrorList();
    QString versionText(const TransferSide &side) const;
    // A check or transfer whose result is still awaited; a result that arrives without one is dropped.
    void forgetPendingResult();

    ProbeListModel *m_probeList = nullptr;
    FilteredProbeListModel *m_selectedProbeList = nullptr;
    // Its items point to the objects in m_errorElements and have to be replaced before those are
    // deleted.
    QStandardItemModel *m_errorList = nullptr;
    QThread *m_transferThread = nullptr;
    CentralInformationManager *m_accounts = nullptr;
    TransferStatus m_transferStatus = TransferStatus::Inactive;
    // Stays true after a comparison, also one that found errors, until another choice is made for
    // a side.
    bool m_serverComparisonDone = false;
    // Describes the last comparison only while m_serverComparisonDone is true; it is reset when
    // the next one starts.
    bool m_serversCompatible = false;
    QList<ErrorElement *> m_errorElements;
    // Lives on m_transferThread and is deleted there. Its paths, findings and versions are read
    // directly from the model's thread, by transferHandlerFinished after a step has ended.
    VraxConfigTransferHandler *m_handler = nullptr;
    bool m_awaitingResult = false;
    bool m_openAccessAddresses = false;
    int m_assetTransferType = 0;
    FileChooser m_fileChooser;
};

} // namespace VraxConfigDataTransfer
