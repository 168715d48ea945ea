/*
 * Drives a transfer between two sides, each a server account or a local configuration file.
 * Choosing a side copies the list's selection into that side and, when the choice is new, takes
 * back an earlier comparison. Comparison and transfer go out as signals to a handler on its own
 * thread, whose actionFinished comes back to transferHandlerFinished. There m_awaitingResult tells
 * whether the result still counts, and m_serverComparisonDone whether it ends a comparison or a
 * transfer, so a comparison must have finished before startTransfer is called.
 */
#include "DataTransferModel.h"

#include "desktop/admin/ErrorElement.h"
#include "desktop/admin/FileTransferElement.h"
#include "desktop/admin/FilteredProbeListModel.h"
#include "desktop/admin/ProbeListModel.h"
#include "desktop/admin/ServerSelectListModel.h"
#include "desktop/core/CentralInformationManager.h"
#include "desktop/model/UpdateThread.h"
#include "desktop/storage/Account.h"
#include "desktop/widgets/theme/ThemeResources.h"
#include "shared/AppSettings.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QStandardItemModel>
#include <QThread>
#include <mutex>

// Outside every namespace: the resources' initialisers are declared where this runs.
static void initTransferWizardResourceTrees()
{
    Q_INIT_RESOURCE(probetransfer);
    // The template wizard, the wizard frame, the wizards' shared controls and icons.
    Q_INIT_RESOURCE(transferwizards);
    // The "components" and "constants" modules' declarations.
    Q_INIT_RESOURCE(polyvane_dashboard);
    // The result marks, which the settings dialog's account list shows too.
    Q_INIT_RESOURCE(settings_dialog);
    // The combo boxes' check mark, the application's own.
    initThemeResources();
}

namespace VraxConfigDataTransfer {

namespace DataTransferModelInternal {
// Compared with sql ids, not with row numbers: a side holding this id stands for a file on disk,
// while -1 means that nothing has been chosen.
constexpr int localFileRow = ServerSelectListModel::localFileSqlId;
// How long closing the wizard waits for a transfer step that is still running on the handler's thread.
constexpr int threadEndTimeout = 10000;
} // namespace DataTransferModelInternal

using namespace DataTransferModelInternal;

void DataTransferModel::initWizardResources()
{
    // Shared by all callers, so the registration runs once however many wizards open, and a second
    // thread calling meanwhile waits until it is done.
    static std::once_flag once;
    std::call_once(once, initTransferWizardResourceTrees);
}

DataTransferModel::DataTransferModel(QObject *parent)
    : QObject(parent)
    , m_accounts(CentralInformationManager::instance())
{
    m_probeList = new ProbeListModel(this);
    connect(m_probeList, &ProbeListModel::probesSelectedChanged, this, &DataTransferModel::probesSelectedChanged);
    m_selectedProbeList = new FilteredProbeListModel(this);
    m_selectedProbeList->setSourceModel(m_probeList);
    m_source.list = new ServerSelectListModel(this);
    m_target.list = new ServerSelectListModel(this);
    // The handler does not exist yet; these calls work here because they touch only the lists, the
    // accounts and the sides.
    updateServerInfo(true);
    updateServerInfo(false);
    m_errorList = new QStandardItemModel(this);
    // Created without a parent, since Qt refuses to move an object with a parent to another
    // thread. The connection to finished below frees it instead.
    m_handler = new VraxConfigTransferHandler;
    m_transferThread = new QThread(this);
    m_handler->moveToThread(m_transferThread);
    // Model and handler live on different threads, so these signals are queued: emitting returns
    // at once and the slot runs when the transfer thread's event loop gets to it. That holds for
    // abortAction too, which is why setActionAborted does not wait for an answer.
    connect(this, &DataTransferModel::getConfigFilesFromCoreServer, m_handler,
        &VraxConfigTransferHandler::getConfigFilesFromCoreServer);
    connect(this, &DataTransferModel::getLocalConfigFilesFromSourceAndTargetServer, m_handler,
        &VraxConfigTransferHandler::getLocalConfigFilesFromSourceAndTargetServer);
    connect(this, &DataTransferModel::getLocalConfigFilesFromSourceServer, m_handler,
        &VraxConfigTransferHandler::getLocalConfigFilesFromSourceServer);
    connect(this, &DataTransferModel::getLocalConfigFilesFromTargetServer, m_handler,
        &VraxConfigTransferHandler::getLocalConfigFilesFromTargetServer);
    connect(this, &DataTransferModel::startTransferProbes, m_handler, &VraxConfigTransferHandler::startTransferProbes);
    connect(this, &DataTransferModel::abortAction, m_handler, &VraxConfigTransferHandler::abortAction);
    connect(m_handler, &VraxConfigTransferHandler::sourceProbesUpdated, m_probeList, &ProbeListModel::setProbes);
    connect(m_handler, &VraxConfigTransferHandler::actionFinished, this, &DataTransferModel::transferHandlerFinished);
    // QThread emits started on the new thread before its event loop begins, so init runs ahead of
    // any step queued in the meantime.
    connect(m_transferThread, &QThread::started, m_handler, &VraxConfigTransferHandler::init);
    // Frees the handler on the thread it lives on; m_handler must not be used once that thread has
    // ended.
    connect(m_transferThread, &QThread::finished, m_handler, &QObject::deleteLater);
    m_transferThread->start(QThread::InheritPriority);
}

DataTransferModel::~DataTransferModel()
{
    // On true the thread has ended and stays a child of this model, to be deleted with it.
    if (stopThread(m_transferThread, threadEndTimeout))
        return;
    // A step that does not end must not hold the window open: the thread is left to end on its own and then
    // deletes itself (a running thread must not be destroyed).
    m_transferThread->setParent(nullptr);
    connect(m_transferThread, &QThread::finished, m_transferThread, &QObject::deleteLater);
}

QAbstractItemModel *DataTransferModel::sourceServerList() const
{
    return m_source.list;
}

QAbstractItemModel *DataTransferModel::targetServerList() const
{
    return m_target.list;
}

QAbstractItemModel *DataTransferModel::probeList() const
{
    return m_probeList;
}

QAbstractItemModel *DataTransferModel::selectedProbeList() const
{
    return m_selectedProbeList;
}

QAbstractItemModel *DataTransferModel::errorList() const
{
    return m_errorList;
}

// Asks the handler, not m_source.localFilePath; transferHandlerFinished announces the value
// whenever it accepts a result.
QString DataTransferModel::sourceConfigFileName() const
{
    return m_handler->sourceLocalFilePath();
}

QString DataTransferModel::targetConfigFileName() const
{
    return m_handler->targetLocalFilePath();
}

void DataTransferModel::setAssetTransferType(int assetType)
{
    m_assetTransferType = assetType;
    m_source.list->setAssetTransferType(assetType);
    m_target.list->setAssetTransferType(assetType);
    // The lists may report another selection under the new type, so both sides are read again. A
    // side whose account id stays the same keeps its state.
    updateServerInfo(true);
    updateServerInfo(false);
}

int DataTransferModel::localHttpServerPortNumber() const
{
    // The handler takes its port from the setting when its thread starts; reading the setting here spares the GUI
    // thread a wait for that thread.
    if (m_handler->isInitialised())
        return m_handler->localHttpServerPort();
    return int(AppSettings().fileTransferLocalHttpServerPort());
}

QString DataTransferModel::minVraxVersion() const
{
    return FileTransfer::minimumServerVersion(FileTransfer::Config);
}

void DataTransferModel::setOpenAccessAddresses(bool open)
{
    if (m_openAccessAddresses == open)
        return;
    m_openAccessAddresses = open;
    emit openAccessAddressesChanged(open);
}

bool DataTransferModel::getProbesSelected() const
{
    return m_probeList->probeIsSelected();
}

void DataTransferModel::setSource(int index)
{
    chooseSide(true, index);
}

void DataTransferModel::setTarget(int index)
{
    chooseSide(false, index);
}

void DataTransferModel::chooseSide(bool source, int index)
{
    TransferSide &chosen = side(source);
    TransferSide &other = side(!source);
    // Taken before anything changes, so that the end can tell whether validity flipped. With
    // source account 3 and target account 5 the choice is valid; setting the target to account 3
    // as well makes it invalid, and the signal goes out with false.
    const bool wasValid = serversSelectionIsValid();
    chosen.list->selectServer(index);
    // Cleared first, so that neither a change to a server nor a cancelled dialog leaves the path
    // of an earlier file behind.
    chosen.localFilePath.clear();
    if (chosen.list->selectedSqlId() == localFileRow) {
        const QString path = m_fileChooser ? m_fileChooser()
                                           : QFileDialog::getOpenFileName(nullptr, tr("Select Vrax Configuration.dat"),
                                               QString(), tr("Vrax Configuration Files (*.dat);;All Files (*)"));
        // The dialog returns a null string when cancelled. The side then stays on the file entry
        // with an empty path, which serversSelectionIsValid refuses, so false is sent without
        // looking at wasValid.
        if (path.isNull()) {
            setSideName(source, tr("No file selected!"));
            setSideSqlId(source, localFileRow);
            emit serversSelectionValidityChanged(false);
            return;
        }
        chosen.localFilePath = path;
    }
    // Tells the other list which row is taken on this side; it gets the row, not the sql id.
    other.list->setServerSelectedElsewhere(index);
    updateServerInfo(source);
    if (serversSelectionIsValid() != wasValid)
        emit serversSelectionValidityChanged(serversSelectionIsValid());
}

void DataTransferModel::updateServerInfo(bool source)
{
    TransferSide &chosen = side(source);
    const int id = chosen.list->selectedSqlId();
    // There is no early return for an unchanged id here: a second file has the same id as the
    // first but still makes the earlier comparison void.
    if (id == localFileRow) {
        forgetPendingResult();
        setSideName(source, tr("Local file"));
        setSideHost(source, QFileInfo(chosen.localFilePath).fileName());
        setSideSqlId(source, localFileRow);
        setServerComparisonDone(false);
        return;
    }
    // Choosing the same account again, or having none selected, changes nothing, so a finished
    // comparison and a running step both survive.
    if (id == chosen.sqlId || id == -1)
        return;
    forgetPendingResult();
    const Account *account = m_accounts->account(id);
    // An account removed since the list was built cannot take part; the side says so instead of going on with it.
    setSideName(source, account ? account->name() : tr("Server not found"));
    // Without an account, host and version become empty, yet the id is stored below;
    // serversSelectionIsValid looks it up again and refuses it.
    setSideHost(source, account ? account->server() : QString());
    setSideVersionNumber(source, account ? account->version() : QString());
    setSideSqlId(source, id);
    setServerComparisonDone(false);
}

// Looks the accounts up on every call, so one removed after it was chosen makes the selection
// invalid. Existing accounts 3 and 5 pass, 3 and 3 do not, and account 3 with a chosen file
// passes. Two files share one id and would fail the last comparison, hence their own case before
// it.
bool DataTransferModel::serversSelectionIsValid() const
{
    for (const TransferSide *chosen : { &m_source, &m_target }) {
        if ((chosen->sqlId == localFileRow && chosen->localFilePath.isEmpty()) || chosen->sqlId == -1)
            return false;
        if (chosen->sqlId >= 0 && !m_accounts->account(chosen->sqlId))
            return false;
    }
    if (m_source.sqlId == localFileRow && m_target.sqlId == localFileRow)
        return true;
    return m_source.sqlId != m_target.sqlId;
}

void DataTransferModel::startServerComparison()
{
    if (m_serverComparisonDone || !serversSelectionIsValid())
        return;
    setServersCompatible(false);
    setTransferStatus(TransferStatus::Active);
    // Must be set before the request goes out, because transferHandlerFinished drops a result that
    // arrives while this is false.
    m_awaitingResult = true;
    // Each pairing of file and server has its own request. A file as source and account 4 as
    // target, for example, sends the source's path and the number 4.
    const bool sourceLocal = m_source.sqlId == localFileRow;
    const bool targetLocal = m_target.sqlId == localFileRow;
    if (sourceLocal && targetLocal)
        emit getLocalConfigFilesFromSourceAndTargetServer(m_source.localFilePath, m_target.localFilePath);
    else if (sourceLocal)
        emit getLocalConfigFilesFromSourceServer(m_source.localFilePath, m_target.sqlId);
    else if (targetLocal)
        emit getLocalConfigFilesFromTargetServer(m_source.sqlId, m_target.localFilePath);
    else
        emit getConfigFilesFromCoreServer(m_source.sqlId, m_target.sqlId, false);
}

void DataTransferModel::startTransfer()
{
    // A snapshot of the checked probes: the queued signal carries a copy, so checking others later
    // does not alter a transfer under way. With nothing checked, the call does nothing.
    const QList<int> ids = m_probeList->checkedProbeIds();
    if (m_transferStatus == TransferStatus::Active || ids.isEmpty())
        return;
    setTransferStatus(TransferStatus::Active);
    m_awaitingResult = true;
    emit startTransferProbes(ids, m_openAccessAddresses);
}

void DataTransferModel::setActionAborted()
{
    // The status returns to Inactive at once, without waiting for the handler. A finished
    // comparison stays valid, so after an aborted transfer another can start without comparing
    // again.
    emit abortAction();
    forgetPendingResult();
}

void DataTransferModel::forgetPendingResult()
{
    // With nothing awaited the status is left alone, so a Failed or Successful from an earlier
    // transfer remains visible.
    if (!m_awaitingResult)
        return;
    // The step's late result would describe a choice the user has left; it is dropped when it comes.
    m_awaitingResult = false;
    setTransferStatus(TransferStatus::Inactive);
}

void DataTransferModel::transferHandlerFinished(VraxConfigTransferHandler::Result result)
{
    if (!m_awaitingResult)
        return;
    m_awaitingResult = false;
    emit sourceConfigFileNameChanged(m_handler->sourceLocalFilePath());
    emit targetConfigFileNameChanged(m_handler->targetLocalFilePath());
    // A comparison starts only while m_serverComparisonDone is false, so done together with Active
    // means that a transfer has ended. Any result but TransferDone counts as failed, and the
    // findings of the comparison stay listed.
    if (m_serverComparisonDone && m_transferStatus == TransferStatus::Active) {
        setTransferStatus(
            result == VraxConfigTransferHandler::TransferDone ? TransferStatus::Successful : TransferStatus::Failed);
        return;
    }
    // The list's items still point to these elements, so they are kept until updateErrorList has
    // replaced the items. Deleting them earlier would leave views with dangling pointers.
    const QList<ErrorElement *> previous = m_errorElements;
    m_errorElements.clear();
    setServersCompatible(result == VraxConfigTransferHandler::FilesReady);
    if (result == VraxConfigTransferHandler::UnknownElement) {
        m_errorElements.append(new ErrorElement(false,
            tr("The connection was refused. Make sure that your firewall settings allow necessary connections."), {},
            this));
    }
    // Codes for which createErrorElement has no text give null and are left out of the list.
    for (const int code : m_handler->findings()) {
        if (ErrorElement *element = createErrorElement(code))
            m_errorElements.append(element);
    }
    updateErrorList();
    for (ErrorElement *element : previous)
        element->deleteLater();
    // The status goes first: done together with Active would look like a running transfer. Whoever
    // reacts to the comparison being done also finds the findings and the compatibility already
    // set.
    setTransferStatus(TransferStatus::Inactive);
    setServerComparisonDone(true);
}

QString DataTransferModel::versionText(const TransferSide &chosen) const
{
    if (chosen.sqlId == localFileRow)
        return {};
    return m_handler->serverVersion(chosen.sqlId).toString();
}

// Turns a finding's code into a translated message, or null for a code not listed here. The
// element becomes a child of this model, but transferHandlerFinished deletes it as soon as a later
// comparison replaces it.
ErrorElement *DataTransferModel::createErrorElement(int code)
{
    const QString sourceVersion = versionText(m_source);
    const QString targetVersion = versionText(m_target);
    // With version 3.1 and minimum 4.0 the line reads "Current Vrax version: 3.1 (Vrax 4.0 or
    // later is required)". Both values go into one arg call, so a percent sign in the first cannot
    // be taken for a placeholder.
    const auto tooLow = [this](const QString &version) {
        return QStringList { tr("Current Vrax version: %1 (Vrax %2 or later is required)")
                                 .arg(version, m_handler->minimumServerVersion()) };
    };
    const auto notSupported = [this](const QString &version) {
        return QStringList {
            tr("Current Vrax version: %1 (Vrax up to %2 is required)").arg(version, m_handler->maximumServerVersion())
        };
    };
    switch (code) {
    case VraxConfigTransferHandler::SourceUnreachable:
        return new ErrorElement(false, tr("The connection to the source system cannot be established."), {}, this);
    case VraxConfigTransferHandler::TargetUnreachable:
        return new ErrorElement(false, tr("The connection to the target system cannot be established."), {}, this);
    case VraxConfigTransferHandler::SourceNoAdminRights:
        return new ErrorElement(false, tr("You have no administrator access rights on the source system."), {}, this);
    case VraxConfigTransferHandler::TargetNoAdminRights:
        return new ErrorElement(false, tr("You have no administrator access rights on the target system. "), {}, this);
    case VraxConfigTransferHandler::SourceVersionTooLow:
        return new ErrorElement(false,
            tr("The Vrax version of the source system is too low. Make sure that you update the system to the latest "
               "Vrax version."),
            tooLow(sourceVersion), this);
    case VraxConfigTransferHandler::TargetVersionTooLow:
        return new ErrorElement(false,
            tr("The Vrax version of the target system is too low. Make sure that you update the system to the latest "
               "Vrax version."),
            tooLow(targetVersion), this);
    case VraxConfigTransferHandler::SourceVersionNotSupported:
        return new ErrorElement(false,
            tr("The Vrax version of the source system is not supported. Update Vrax Desktop to the latest version."),
            notSupported(sourceVersion), this);
    case VraxConfigTransferHandler::TargetVersionNotSupported:
        return new ErrorElement(false,
            tr("The Vrax version of the target system is not supported. Update Vrax Desktop to the latest version."),
            notSupported(targetVersion), this);
    case VraxConfigTransferHandler::TreeVersionsIncompatible:
        return new ErrorElement(false,
            tr("The tree versions of the source and target system are not compatible. Make sure that the tree versions "
               "of your Vrax systems are the same."),
            { tr("Source system Vrax configuration tree version: %1").arg(m_handler->sourceTreeVersion()),
                tr("Target system Vrax configuration tree version: %1").arg(m_handler->targetTreeVersion()) },
            this);
    case VraxConfigTransferHandler::ServerVersionsDiffer:
        // The one finding created as a warning; the others are errors.
        return new ErrorElement(true,
            tr("The Vrax versions of the source system and the target system are different. You can perform a probe "
               "transfer between two Vrax systems with different Vrax versions if they are compatible. We recommend, "
               "however, that both Vrax servers have the same Vrax version installed."),
            { tr("Source system Vrax version: %1").arg(sourceVersion),
                tr("Target system Vrax version: %1").arg(targetVersion) },
            this);
    default:
        return nullptr;
    }
}

void DataTransferModel::updateErrorList()
{
    m_errorList->clear();
    for (ErrorElement *element : std::as_const(m_errorElements)) {
        auto *item = new QStandardItem;
        // Stored as a QObject pointer, so that a QML delegate can read the element's properties
        // through the display role. The item does not own the element.
        item->setData(QVariant::fromValue<QObject *>(element), Qt::DisplayRole);
        m_errorList->appendRow(item);
    }
}

void DataTransferModel::setTransferStatus(TransferStatus status)
{
    // Like the setters below, stays silent when the value is unchanged, so callers may set it
    // repeatedly without waking the views.
    if (m_transferStatus == status)
        return;
    m_transferStatus = status;
    emit transferStatusChanged(status);
}

void DataTransferModel::setServerComparisonDone(bool done)
{
    if (m_serverComparisonDone == done)
        return;
    m_serverComparisonDone = done;
    emit serverComparisonDoneChanged(done);
}

void DataTransferModel::setServersCompatible(bool compatible)
{
    if (m_serversCompatible == compatible)
        return;
    m_serversCompatible = compatible;
    emit serversCompatibleChanged(compatible);
}

void DataTransferModel::setSideName(bool source, const QString &name)
{
    if (side(source).name == name)
        return;
    side(source).name = name;
    // One setter serves both sides, but each side has its own signal; the value is stored first,
    // so a listener reading the property gets the new one.
    source ? emit sourceServerNameChanged(name) : emit targetServerNameChanged(name);
}

void DataTransferModel::setSideHost(bool source, const QString &host)
{
    if (side(source).host == host)
        return;
    side(source).host = host;
    source ? emit sourceServerHostChanged(host) : emit targetServerHostChanged(host);
}

void DataTransferModel::setSideVersionNumber(bool source, const QString &version)
{
    if (side(source).versionNumber == version)
        return;
    side(source).versionNumber = version;
    source ? emit sourceServerVersionNumberChanged(version) : emit targetServerVersionNumberChanged(version);
}

void DataTransferModel::setSideSqlId(bool source, int sqlId)
{
    if (side(source).sqlId == sqlId)
        return;
    side(source).sqlId = sqlId;
    source ? emit sourceServerSqlIdChanged(sqlId) : emit targetServerSqlIdChanged(sqlId);
}

} // namespace VraxConfigDataTransfer

#include "moc_DataTransferModel.cpp"
