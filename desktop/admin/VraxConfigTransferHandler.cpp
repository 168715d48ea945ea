#include "VraxConfigTransferHandler.h"

#include "desktop/admin/FileTransferHandler.h"
#include "desktop/api/FileTransferLog.h"
#include "desktop/api/RestartRequest.h"
#include "desktop/api/TransferProbeRequest.h"
#include "desktop/core/CentralInformationManager.h"
#include "desktop/storage/Account.h"

#include <QDir>
#include <QFileInfo>
#include <QNetworkAccessManager>

namespace VraxConfigDataTransfer {

namespace VraxConfigTransferHandlerInternal {
const QString handlerClassName = QStringLiteral("VraxConfigDataTransfer::VraxConfigTransferHandler::");
constexpr int localFileId = -2;

QString handlerWhere(const char *operation)
{
    return handlerClassName + QLatin1String(operation);
}

void handlerLog(const char *operation, const QString &text, int level = FileTransfer::Log::Debug)
{
    FileTransfer::Log::write(handlerWhere(operation) + text, level);
}

Account *accountOf(int sqlId)
{
    return CentralInformationManager::instance()->account(sqlId);
}

// The address a server reached us from, as the hand-over expects it: a mapped IPv4 address in its plain form.
QString plainAddress(const QHostAddress &address)
{
    bool isIPv4 = false;
    const quint32 ipv4 = address.toIPv4Address(&isIPv4);
    return isIPv4 ? QHostAddress(ipv4).toString() : address.toString();
}

int findingOf(FileTransfer::FileTransferElement::DetailedError error, bool source)
{
    using Handler = VraxConfigTransferHandler;
    switch (error) {
    case FileTransfer::FileTransferElement::NoNetworkInterface:
        return source ? Handler::SourceUnreachable : Handler::TargetUnreachable;
    case FileTransfer::FileTransferElement::NoAdminRights:
    case FileTransfer::FileTransferElement::MissingFileInfo:
        return source ? Handler::SourceNoAdminRights : Handler::TargetNoAdminRights;
    case FileTransfer::FileTransferElement::VersionTooLow:
        return source ? Handler::SourceVersionTooLow : Handler::TargetVersionTooLow;
    case FileTransfer::FileTransferElement::VersionNotSupported:
        return source ? Handler::SourceVersionNotSupported : Handler::TargetVersionNotSupported;
    default:
        return -1;
    }
}
} // namespace VraxConfigTransferHandlerInternal

using namespace VraxConfigTransferHandlerInternal;

VraxConfigTransferHandler::VraxConfigTransferHandler(QObject *parent)
    : QObject(parent)
{ }

VraxConfigTransferHandler::~VraxConfigTransferHandler()
{
    dropElement(Side::Source);
    dropElement(Side::Target);
}

void VraxConfigTransferHandler::dropElement(Side side)
{
    // Files the user picked are never deleted, nor the copy written beside one.
    ConfigPointer &file = element(side);
    if (file && file->sqlId() != localFileId)
        file->removeLocalFile();
    file.reset();
}

void VraxConfigTransferHandler::init()
{
    m_networkAccessManager = new QNetworkAccessManager(this);
    m_fileTransfer = new FileTransfer::FileTransferHandler(this);
    connect(m_fileTransfer, &FileTransfer::FileTransferHandler::fileReceived, this,
        &VraxConfigTransferHandler::fileReceived);
    connect(m_fileTransfer, &FileTransfer::FileTransferHandler::fileSent, this, &VraxConfigTransferHandler::fileSent);
    m_fileTransfer->init();
    m_initialised.storeRelease(true);
}

void VraxConfigTransferHandler::abortAction()
{
    handlerLog("abortAction", QString());
    m_fileTransfer->abortActions(false);
}

QString VraxConfigTransferHandler::sourceLocalFilePath() const
{
    return m_source ? m_source->localFile() : QString();
}

QString VraxConfigTransferHandler::targetLocalFilePath() const
{
    return m_target ? m_target->localFile() : QString();
}

int VraxConfigTransferHandler::sourceTreeVersion() const
{
    return m_source ? m_source->treeVersion() : 0;
}

int VraxConfigTransferHandler::targetTreeVersion() const
{
    return m_target ? m_target->treeVersion() : 0;
}

QVersionNumber VraxConfigTransferHandler::serverVersion(int sqlId) const
{
    const Account *account = accountOf(sqlId);
    if (!account || !account->isValid())
        return {};
    return QVersionNumber::fromString(account->version());
}

QString VraxConfigTransferHandler::minimumServerVersion() const
{
    return FileTransfer::minimumServerVersion(FileTransfer::Config);
}

QString VraxConfigTransferHandler::maximumServerVersion() const
{
    return FileTransfer::maximumServerVersion(FileTransfer::Config);
}

int VraxConfigTransferHandler::localHttpServerPort() const
{
    return m_fileTransfer ? m_fileTransfer->httpServerPort() : 0;
}

void VraxConfigTransferHandler::addFindings(Side side, const FileTransfer::FileTransferElement &file)
{
    for (const FileTransfer::FileTransferElement::DetailedError error : file.detailedErrors()) {
        const int finding = findingOf(error, side == Side::Source);
        if (finding >= 0)
            m_findings.append(finding);
    }
}

void VraxConfigTransferHandler::prepareServerSide(Side side, int sqlId, const std::function<void()> &checked)
{
    dropElement(side);
    handlerLog(side == Side::Source ? "prepareSource" : "prepareTarget",
        side == Side::Source ? QStringLiteral(": Checking source server preconditions...")
                             : QStringLiteral(": Checking target server preconditions..."));
    const ConfigPointer file = std::make_shared<VraxConfigFile>(
        sqlId, QLatin1String(remoteFileName), VraxConfigFile::fetchedFilePath(sqlId));
    element(side) = file;
    m_fileTransfer->checkPreconditions(file, false, [this, side, file, checked] {
        addFindings(side, *file);
        checked();
    });
}

void VraxConfigTransferHandler::prepareLocalSide(Side side, const QString &path)
{
    dropElement(side);
    if (side == Side::Target)
        handlerLog("prepareTarget", QStringLiteral(": Checking target server preconditions..."));
    const ConfigPointer file = std::make_shared<VraxConfigFile>(localFileId, QLatin1String(remoteFileName), path);
    element(side) = file;
    m_fileTransfer->checkPreconditionsForLocalConfigFile(file);
    addFindings(side, *file);
}

void VraxConfigTransferHandler::warnAboutPodInstance(Side side)
{
    const Account *account = accountOf(element(side)->sqlId());
    const int edition = account ? int(account->editionType()) : 0;
    if (edition != 3 && edition != 4)
        return;
    handlerLog("getConfigFilesFromCoreServer",
        side == Side::Source
            ? QStringLiteral(
                ": Source account for POD Instance used for Transfer! Not sure if this is working correctly!")
            : QStringLiteral(
                ": Target account for POD Instance used for Transfer! Not sure if this is working correctly!"),
        FileTransfer::Log::Warning);
}

void VraxConfigTransferHandler::getConfigFilesFromCoreServer(int sourceSqlId, int targetSqlId, bool)
{
    m_findings.clear();
    const auto alreadyFetched = [this](Side side, int sqlId) {
        const ConfigPointer &file = element(side);
        return file && file->sqlId() == sqlId && file->status() == FileTransfer::FileTransferElement::Success;
    };
    const auto targetChecked = [this] {
        warnAboutPodInstance(Side::Source);
        warnAboutPodInstance(Side::Target);
        if (!m_findings.isEmpty())
            finishAction(Failed);
        else
            requestMissingFile();
    };
    const auto sourceChecked = [this, targetSqlId, alreadyFetched, targetChecked] {
        if (alreadyFetched(Side::Target, targetSqlId)) {
            handlerLog(
                "getConfigFilesFromCoreServer", QStringLiteral(": Target file already fetched - no action needed..."));
            targetChecked();
        } else {
            prepareServerSide(Side::Target, targetSqlId, targetChecked);
        }
    };
    if (alreadyFetched(Side::Source, sourceSqlId)) {
        handlerLog(
            "getConfigFilesFromCoreServer", QStringLiteral(": Source file already fetched - no action needed..."));
        sourceChecked();
    } else {
        prepareServerSide(Side::Source, sourceSqlId, sourceChecked);
    }
}

void VraxConfigTransferHandler::requestMissingFile()
{
    const bool sourceReady = m_source && m_source->status() == FileTransfer::FileTransferElement::Success;
    const bool targetReady = m_target && m_target->status() == FileTransfer::FileTransferElement::Success;
    if (sourceReady && targetReady)
        compareConfigFiles();
    else if (m_source && m_source->status() == FileTransfer::FileTransferElement::New)
        m_fileTransfer->getFile(m_source);
    else if (m_target && m_target->status() == FileTransfer::FileTransferElement::New)
        m_fileTransfer->getFile(m_target);
}

void VraxConfigTransferHandler::getLocalConfigFilesFromSourceAndTargetServer(
    const QString &sourceFilePath, const QString &targetFilePath)
{
    m_findings.clear();
    prepareLocalSide(Side::Source, sourceFilePath);
    if (!m_findings.isEmpty()) {
        finishAction(Failed);
        return;
    }
    dropElement(Side::Target);
    fileReceived(m_source);
    prepareLocalSide(Side::Target, targetFilePath);
    if (!m_findings.isEmpty())
        finishAction(Failed);
    else
        fileReceived(m_target);
}

void VraxConfigTransferHandler::getLocalConfigFilesFromSourceServer(const QString &sourceFilePath, int targetSqlId)
{
    m_findings.clear();
    prepareLocalSide(Side::Source, sourceFilePath);
    prepareServerSide(Side::Target, targetSqlId, [this] {
        if (!m_findings.isEmpty())
            finishAction(Failed);
        else
            fileReceived(m_source);
    });
}

void VraxConfigTransferHandler::getLocalConfigFilesFromTargetServer(int sourceSqlId, const QString &targetFilePath)
{
    m_findings.clear();
    prepareServerSide(Side::Source, sourceSqlId, [this, targetFilePath] {
        prepareLocalSide(Side::Target, targetFilePath);
        if (!m_findings.isEmpty())
            finishAction(Failed);
        else
            fileReceived(m_target);
    });
}

void VraxConfigTransferHandler::fileReceived(const std::shared_ptr<FileTransfer::FileTransferElement> &file)
{
    const bool isSource = m_source && file == m_source;
    const bool isTarget = !isSource && m_target && file == m_target;
    const bool success = file->status() == FileTransfer::FileTransferElement::Success;
    int retval = 0;
    if (isSource || isTarget) {
        if (success) {
            retval = (isSource ? m_source : m_target)->readFile() ? 1 : 0;
        } else {
            m_findings.append(isSource ? SourceUnreachable : TargetUnreachable);
            finishAction(isSource ? SourceFailed : TargetFailed);
        }
    }
    const QString sideName = isSource ? QStringLiteral("Source")
        : isTarget                    ? QStringLiteral("Target")
                                      : QStringLiteral("Unknown");
    handlerLog("fileReceived",
        QStringLiteral(": from %1 for %2 Server received with status %3: read file '%4', retval = %5")
            .arg(file->hostAddress().toString(), sideName)
            .arg(file->status())
            .arg(file->localFile())
            .arg(retval));
    if (!success)
        return;
    handlerLog("fileReceived", QStringLiteral(": from %1 (%2 Server)").arg(file->hostAddress().toString(), sideName),
        FileTransfer::Log::Info);
    requestMissingFile();
}

void VraxConfigTransferHandler::compareConfigFiles()
{
    if (!m_source->treeVersionsAreCompatible(*m_target)) {
        m_findings.append(TreeVersionsIncompatible);
        finishAction(Failed);
        return;
    }
    finishAction(FilesReady);
    TransferItemList probes = m_source->probes();
    for (TransferItem &probe : probes) {
        for (const TransferItem &held : m_target->probes()) {
            if (held.probeGid == probe.probeGid)
                probe.invalid = true;
        }
    }
    emit sourceProbesUpdated(probes);
}

QString VraxConfigTransferHandler::editedCopyPath() const
{
    const QFileInfo current(m_target->localFile());
    return QStringLiteral("%1/%2.new.%3")
        .arg(current.absoluteDir().canonicalPath(), current.completeBaseName(), current.suffix());
}

void VraxConfigTransferHandler::startTransferProbes(const QList<int> &probeIds, bool openAccessAddresses)
{
    if (!m_source || !m_target) {
        finishAction(Failed);
        return;
    }
    handlerLog("startTransferProbes", QStringLiteral(": %1 -> %2").arg(m_source->localFile(), m_target->localFile()));
    if (!m_probeIds.isEmpty())
        m_target->reloadFetchedFile();
    m_probeIds = probeIds;
    if (!m_source->transferProbesTo(*m_target, probeIds, openAccessAddresses)) {
        handlerLog("startTransferProbes", QStringLiteral(": ERROR while transfer probes in XML file!"),
            FileTransfer::Log::Error);
        finishAction(Failed);
        return;
    }
    const bool saved = m_target->saveFile(editedCopyPath());
    handlerLog(
        "startTransferProbes", QStringLiteral(": %1 saved. Retval: %2").arg(m_target->localFile()).arg(saved ? 1 : 0));
    if (!saved) {
        // A file that was not written in full must neither reach the server nor count as transferred.
        handlerLog(
            "startTransferProbes", QStringLiteral(": ERROR while saving the XML file!"), FileTransfer::Log::Error);
        finishAction(Failed);
        return;
    }
    if (m_target->sqlId() == localFileId)
        fileSent(m_target);
    else
        m_fileTransfer->sendFile(m_target);
}

void VraxConfigTransferHandler::fileSent(const std::shared_ptr<FileTransfer::FileTransferElement> &file)
{
    const bool success = file->status() == FileTransfer::FileTransferElement::Success;
    if (m_source && file == m_source)
        m_sendResult = success ? TransferDone : SourceFailed;
    else if (m_target && file == m_target)
        m_sendResult = success ? TransferDone : TargetFailed;
    else
        m_sendResult = UnknownElement;
    handlerLog("fileSent", QStringLiteral(": to %1, status: %2").arg(file->hostAddress().toString()).arg(m_sendResult),
        FileTransfer::Log::Info);
    if (m_sendResult != TransferDone) {
        finishAction(Result(m_sendResult));
        return;
    }
    if (m_target->sqlId() == localFileId) {
        finishAction(TransferDone);
        return;
    }
    sendRestartServerRequest(m_target->sqlId());
}

void VraxConfigTransferHandler::sendRestartServerRequest(int sqlId)
{
    Account *account = accountOf(sqlId);
    auto *request = new RestartRequest(m_networkAccessManager, account, 0, this);
    const QString server = account ? account->server() : QString();
    connect(request, &BaseRequest::success, this, [this, request, server] {
        handlerLog("sendRestartServerRequest", QStringLiteral("::success from %1").arg(server));
        request->deleteLater();
        // The probes are handed over only to a target that restarted with the file that expects them.
        if (m_source->sqlId() == localFileId) {
            finishAction(TransferDone);
            return;
        }
        m_nextProbe = 0;
        sendTransferProbeRequest(plainAddress(m_target->hostAddress()));
    });
    connect(
        request, &BaseRequest::error, this, [this, request, server](VraxError::ErrorCode code, const QString &message) {
            handlerLog("sendRestartServerRequest",
                QStringLiteral("::ERROR code %1 from %2, message: '%3'").arg(int(code)).arg(server, message),
                FileTransfer::Log::Error);
            request->deleteLater();
            finishAction(TargetFailed);
        });
    handlerLog("sendRestartServerRequest", QStringLiteral(": to %1").arg(server));
    request->go();
}

void VraxConfigTransferHandler::sendTransferProbeRequest(const QString &target)
{
    const int id = m_probeIds.value(m_nextProbe++);
    Account *account = accountOf(m_source->sqlId());
    const QString server = account ? account->server() : QString();
    auto *request = new TransferProbeRequest(m_networkAccessManager, account, target, id, this);
    const auto next = [this, request, target] {
        request->deleteLater();
        if (m_nextProbe < m_probeIds.size())
            sendTransferProbeRequest(target);
        else
            finishAction(Result(m_sendResult));
    };
    connect(request, &BaseRequest::success, this, [server, next] {
        handlerLog("sendTransferProbeRequest", QStringLiteral("::success from %1").arg(server));
        next();
    });
    connect(
        request, &BaseRequest::error, this, [this, server, next](VraxError::ErrorCode code, const QString &message) {
            handlerLog("sendTransferProbeRequest",
                QStringLiteral("::ERROR code %1 from %2, message: '%3'").arg(int(code)).arg(server, message),
                FileTransfer::Log::Error);
            m_sendResult = SourceFailed;
            next();
        });
    handlerLog("sendTransferProbeRequest",
        QStringLiteral(": to %1 with parameter %2 for probe %3").arg(server, target).arg(id));
    request->go();
}

void VraxConfigTransferHandler::finishAction(Result result)
{
    if (m_source && m_target) {
        const Account *source = accountOf(m_source->sqlId());
        const Account *target = accountOf(m_target->sqlId());
        if (source && target
            && QVersionNumber::fromString(source->version()) != QVersionNumber::fromString(target->version()))
            m_findings.append(ServerVersionsDiffer);
    }
    emit actionFinished(result);
}

} // namespace VraxConfigDataTransfer

#include "moc_VraxConfigTransferHandler.cpp"
