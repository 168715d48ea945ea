#include "TemplateTransferModel.h"

#include "desktop/admin/DataTransferUtils.h"
#include "desktop/admin/FileTransferHandler.h"
#include "desktop/admin/SelectedServersFilterModel.h"
#include "desktop/admin/ServerSelectListModel.h"
#include "desktop/admin/TemplatesSelectionModel.h"
#include "desktop/admin/VraxDeviceTemplate.h"
#include "desktop/api/AssetElement.h"
#include "desktop/api/AssetsRequest.h"
#include "desktop/api/VraxClient.h"
#include "desktop/core/CentralInformationManager.h"

using VraxConfigDataTransfer::DataTransferUtils;
using VraxConfigDataTransfer::ServerSelectListModel;

static_assert(SelectedServersFilterModel::SelectedRole == ServerSelectListModel::Selected,
    "the ticked targets are the rows the server list marks as selected");

TemplateTransferModel::TemplateTransferModel(QObject *parent)
    : DataTransferModel(parent)
{
    m_templates = new TemplatesSelectionModel(this);
    m_selectedTargets = new SelectedServersFilterModel(this);
    m_selectedTargets->setSourceModel(targetList());
    connect(targetList(), &QAbstractItemModel::dataChanged, this,
        [this](const QModelIndex &, const QModelIndex &, const QList<int> &roles) {
            if (roles.contains(ServerSelectListModel::TransferStatusRole))
                emit mainTransferStatusChanged();
        });
    // Another account is another source, whatever its name: two accounts may carry the same one.
    connect(this, &DataTransferModel::sourceServerSqlIdChanged, this, &TemplateTransferModel::forgetTemplates);
    m_handler = new FileTransfer::FileTransferHandler(this);
    connect(m_handler, &FileTransfer::FileTransferHandler::testLoginReceived, this,
        &TemplateTransferModel::testLoginReceived);
    connect(m_handler, &FileTransfer::FileTransferHandler::fileReceived, this,
        &TemplateTransferModel::templatesReceivedFromSource);
    connect(
        m_handler, &FileTransfer::FileTransferHandler::fileSent, this, &TemplateTransferModel::templatesSentToTarget);
    m_handler->init();
}

TemplateTransferModel::~TemplateTransferModel()
{
    m_handler->abortActions(false);
    // A copy that the wizard left before its targets fetched the archive leaves nothing behind.
    if (m_archive)
        m_archive->removeLocalFile();
    delete m_templates;
}

QString TemplateTransferModel::minVraxVersion() const
{
    return FileTransfer::minimumServerVersion(FileTransfer::DeviceTemplates);
}

QAbstractItemModel *TemplateTransferModel::templatesSelectionModel() const
{
    return m_templates;
}

QAbstractItemModel *TemplateTransferModel::selectedTargetServerList() const
{
    return m_selectedTargets;
}

ServerSelectListModel *TemplateTransferModel::sourceList() const
{
    return m_source.list;
}

ServerSelectListModel *TemplateTransferModel::targetList() const
{
    return m_target.list;
}

QList<int> TemplateTransferModel::selectedTargetSqlIds() const
{
    QList<int> ids;
    for (int row = 0; row < m_selectedTargets->rowCount(); ++row)
        ids << m_selectedTargets->index(row, 0).data(ServerSelectListModel::SqlId).toInt();
    return ids;
}

int TemplateTransferModel::mainTransferStatus() const
{
    if (m_selectedTargets->rowCount() == 0)
        return DataTransferUtils::Pending;
    return m_selectedTargets->index(0, 0).data(ServerSelectListModel::TransferStatusRole).toInt();
}

QString TemplateTransferModel::detailedErrorText(const FileTransfer::FileTransferElement &element)
{
    QString text;
    for (const FileTransfer::FileTransferElement::DetailedError reason : element.detailedErrors()) {
        for (const QString &message : element.detailedErrorTexts(reason))
            text += QLatin1Char(' ') + message;
    }
    return text;
}

void TemplateTransferModel::testConnectionForAllSelectedTargetServers()
{
    m_successfulTargetChecks = 0;
    for (const int sqlId : selectedTargetSqlIds()) {
        targetList()->resetConnectionCheck(sqlId);
        testConnectionForSqlId(sqlId);
    }
}

void TemplateTransferModel::testConnectionForSqlId(int sqlID)
{
    if (Account *account = CentralInformationManager::instance()->account(sqlID))
        m_handler->testLogin(account, true);
}

void TemplateTransferModel::abortTestConnections()
{
    m_handler->abortActions(true);
}

void TemplateTransferModel::testLoginReceived(const ElementPointer &element)
{
    const bool success = element->status() == FileTransfer::FileTransferElement::Success;
    const int sqlId = element->sqlId();
    const QString text = detailedErrorText(*element);
    if (sqlId == sourceServerSqlId()) {
        sourceList()->setConnectionCheckResult(sqlId, success, text);
        emit sourceServerConnectionCheckFinished(success, text);
        return;
    }
    targetList()->setConnectionCheckResult(sqlId, success, text);
    // Only a target still chosen counts: a late answer of a server the user has left must not complete the tests.
    if (!success || !selectedTargetSqlIds().contains(sqlId))
        return;
    if (++m_successfulTargetChecks == m_selectedTargets->rowCount())
        emit allSelectedServerConnectionChecksSucceeded();
}

void TemplateTransferModel::startDownloadTemplates()
{
    if (m_sourceTemplatesRetrieved)
        return;
    const int sqlId = sourceServerSqlId();
    Account *account = CentralInformationManager::instance()->account(sqlId);
    if (!account) {
        qWarning() << "TemplateTransferModel::startDownloadTemplates"
                   << "invalid source account!";
        return;
    }
    auto *request
        = new AssetsRequest(VraxClient::instance(), account, AssetsRequest::List, AssetsRequest::DeviceTemplates, this);
    connect(request, &AssetsRequest::assetListReceived, this,
        [this, request, sqlId](const QList<FileTransfer::AssetElement> &assets) {
            request->deleteLater();
            templateListReceived(sqlId, assets);
        });
    connect(request, &AssetsRequest::error, this, [this, request, sqlId](VraxError::ErrorCode, const QString &message) {
        request->deleteLater();
        templateListFailed(sqlId, message);
    });
    request->go();
}

void TemplateTransferModel::templateListReceived(int sqlId, const QList<FileTransfer::AssetElement> &assets)
{
    // The list of a source the user has left since would be taken for the new source's.
    if (sqlId != sourceServerSqlId())
        return;
    QList<TemplateItem> rows;
    for (const FileTransfer::AssetElement &asset : assets) {
        if (!asset.isDefault)
            rows.append({ asset.name, asset.size, asset.lastModified, false });
    }
    m_templates->setTemplates(rows);
    emit templateDownloadFinished(sqlId, false, QString());
    m_sourceTemplatesRetrieved = true;
}

void TemplateTransferModel::templateListFailed(int sqlId, const QString &message)
{
    if (sqlId != sourceServerSqlId())
        return;
    m_templates->setTemplates({});
    emit templateDownloadFinished(sqlId, true, message);
    m_sourceTemplatesRetrieved = false;
    sourceList()->resetConnectionCheck(sqlId);
    emit sourceServerConnectionCheckFinished(false, message);
}

void TemplateTransferModel::forgetTemplates()
{
    m_templates->setTemplates({});
    m_sourceTemplatesRetrieved = false;
}

void TemplateTransferModel::resetTemplateResults()
{
    for (const int sqlId : selectedTargetSqlIds())
        targetList()->setTransferResult(sqlId, DataTransferUtils::Pending, QString());
}

void TemplateTransferModel::startTemplatesTransfer()
{
    targetList()->markSelectedServersInProgress();
    // An archive of an earlier copy that some target never fetched is not needed any more.
    releaseArchive();
    m_handler->getFile(std::make_shared<FileTransfer::VraxDeviceTemplate>(
        sourceServerSqlId(), m_templates->checkedTemplateNames(), QString()));
}

void TemplateTransferModel::templatesReceivedFromSource(const ElementPointer &element)
{
    if (element->status() != FileTransfer::FileTransferElement::Success) {
        // Whatever part of the archive arrived is of no use.
        element->removeLocalFile();
        targetList()->markSelectedServersFailed(tr("Polyvane lost connection to the source server."));
        sourceList()->resetConnectionCheck(element->sqlId());
        emit sourceServerConnectionCheckFinished(false, detailedErrorText(*element));
        return;
    }
    const QList<int> targets = selectedTargetSqlIds();
    if (targets.isEmpty()) {
        element->removeLocalFile();
        return;
    }
    m_archive = element;
    m_targetsFetchingArchive = int(targets.size());
    for (const int sqlId : targets) {
        m_handler->sendFile(std::make_shared<FileTransfer::VraxDeviceTemplate>(
            sqlId, QStringList { element->fileName() }, element->localFile()));
    }
}

void TemplateTransferModel::templatesSentToTarget(const ElementPointer &element)
{
    if (element->status() == FileTransfer::FileTransferElement::Success) {
        targetList()->setTransferResult(element->sqlId(), DataTransferUtils::Success, QString());
    } else {
        targetList()->setTransferResult(element->sqlId(), DataTransferUtils::Fail, detailedErrorText(*element));
        targetList()->resetConnectionCheck(element->sqlId());
    }
    // Every target fetches the same file: the first to finish must not take it from the others.
    if (m_archive && element->localFile() == m_archive->localFile() && --m_targetsFetchingArchive == 0)
        releaseArchive();
}

void TemplateTransferModel::releaseArchive()
{
    if (!m_archive)
        return;
    m_archive->removeLocalFile();
    m_archive.reset();
    m_targetsFetchingArchive = 0;
}

#include "moc_TemplateTransferModel.cpp"
