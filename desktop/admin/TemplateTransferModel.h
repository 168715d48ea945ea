#pragma once

#include "desktop/admin/DataTransferModel.h"
#include "desktop/admin/FileTransferElement.h"

#include <memory>

class SelectedServersFilterModel;
class TemplatesSelectionModel;

namespace FileTransfer {
class FileTransferHandler;
struct AssetElement;
} // namespace FileTransfer

// The model behind the device-template wizard: the connection tests of the servers involved, the source's custom
// templates, and the copy of the chosen ones as one archive that the source uploads and every chosen target fetches.
class TemplateTransferModel : public VraxConfigDataTransfer::DataTransferModel
{
    Q_OBJECT
    Q_PROPERTY(QAbstractItemModel *templatesSelectionModel READ templatesSelectionModel CONSTANT)
    Q_PROPERTY(QAbstractItemModel *selectedTargetServerList READ selectedTargetServerList CONSTANT)
    Q_PROPERTY(int mainTransferStatus READ mainTransferStatus NOTIFY mainTransferStatusChanged)
public:
    using ElementPointer = std::shared_ptr<FileTransfer::FileTransferElement>;

    explicit TemplateTransferModel(QObject *parent = nullptr);
    ~TemplateTransferModel() override;

    QString minVraxVersion() const override;
    QAbstractItemModel *templatesSelectionModel() const;
    QAbstractItemModel *selectedTargetServerList() const;
    int mainTransferStatus() const;
    FileTransfer::FileTransferHandler *fileTransferHandler() const { return m_handler; }
    // The error lines of an element's detailed errors, each after a blank; empty without any.
    static QString detailedErrorText(const FileTransfer::FileTransferElement &element);

    Q_INVOKABLE void testConnectionForAllSelectedTargetServers();
    Q_INVOKABLE void testConnectionForSqlId(int sqlID);
    Q_INVOKABLE void abortTestConnections();
    Q_INVOKABLE void startDownloadTemplates();
    Q_INVOKABLE void resetTemplateResults();
    Q_INVOKABLE void startTemplatesTransfer();
    Q_INVOKABLE bool sourceTemplatesListRetrieved() const { return m_sourceTemplatesRetrieved; }

signals:
    void sourceServerConnectionCheckFinished(bool success, const QString &errorMessages);
    void allSelectedServerConnectionChecksSucceeded();
    void templateDownloadFinished(int sqlId, bool error, const QString &errorMessages);
    void mainTransferStatusChanged();

private slots:
    void testLoginReceived(const std::shared_ptr<FileTransfer::FileTransferElement> &element);
    void templatesReceivedFromSource(const std::shared_ptr<FileTransfer::FileTransferElement> &element);
    void templatesSentToTarget(const std::shared_ptr<FileTransfer::FileTransferElement> &element);

private:
    VraxConfigDataTransfer::ServerSelectListModel *sourceList() const;
    VraxConfigDataTransfer::ServerSelectListModel *targetList() const;
    QList<int> selectedTargetSqlIds() const;
    void templateListReceived(int sqlId, const QList<FileTransfer::AssetElement> &assets);
    void templateListFailed(int sqlId, const QString &message);
    void forgetTemplates();
    // The archive is shared by all targets of one copy; it goes once the last of them has finished with it.
    void releaseArchive();

    TemplatesSelectionModel *m_templates = nullptr;
    SelectedServersFilterModel *m_selectedTargets = nullptr;
    FileTransfer::FileTransferHandler *m_handler = nullptr;
    bool m_sourceTemplatesRetrieved = false;
    int m_successfulTargetChecks = 0;
    ElementPointer m_archive;
    int m_targetsFetchingArchive = 0;
};
