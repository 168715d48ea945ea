#include "SendFeedbackHelper.h"

#include "desktop/api/SetSendFeedback.h"
#include "desktop/api/VraxClient.h"
#include "desktop/core/CentralInformationManager.h"
#include "desktop/dialogs/PendingSendFeedbackTask.h"
#include "desktop/storage/Account.h"
#include "shared/Paths.h"
#include "shared/VraxDesktopApplication.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QTextStream>
#include <QThread>
#include <algorithm>

namespace SendFeedbackHelperInternal {
const QString messageFile = QStringLiteral("message");
const QString archiveFile = QStringLiteral("message.zip");
const QString taskName = QStringLiteral("PendingSendFeedbackTask");
} // namespace SendFeedbackHelperInternal

SendFeedbackHelper::SendFeedbackHelper(Account *account, QObject *parent)
    : QObject(parent)
{
    setAccount(account);
}

SendFeedbackHelper::~SendFeedbackHelper() = default;

QString SendFeedbackHelper::pendingFeedbackFolder()
{
    return QStringLiteral("%1/feedback").arg(dataFolderPath());
}

bool SendFeedbackHelper::isSafeFolderName(const QString &guid)
{
    if (guid.isEmpty() || guid == QLatin1String(".") || guid.contains(QLatin1Char('/'))
        || guid.contains(QLatin1Char('\\')) || guid.contains(QLatin1String("..")))
        return false;
    return std::none_of(guid.cbegin(), guid.cend(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

void SendFeedbackHelper::setAccount(Account *account)
{
    if (!account || account->sqlId() == m_sqlId)
        return;
    m_sqlId = account->sqlId();
    // The GUID comes from the server and names a folder that is removed recursively: only a plain name may do
    // that, or an empty or ".." GUID would wipe the feedback or the whole data folder.
    const QString guid = account->serverGuid();
    m_pendingFolder = isSafeFolderName(guid) ? QStringLiteral("%1/%2").arg(pendingFeedbackFolder(), guid) : QString();
    if (m_pendingFolder.isEmpty())
        qWarning() << "Feedback of this server cannot be kept for a retry: its GUID is no folder name";
}

QNetworkAccessManager *SendFeedbackHelper::networkManager()
{
    if (QThread::currentThread() == QCoreApplication::instance()->thread())
        return VraxClient::instance();
    if (!m_threadManager)
        m_threadManager = new QNetworkAccessManager(this);
    return m_threadManager;
}

void SendFeedbackHelper::send(const QString &email, const QString &text, const QString &mood, const QString &ticketId,
    const QByteArray &archive, bool stored, int bundleType)
{
    m_sending = CentralInformationManager::instance()->sharedAccount(m_sqlId);
    if (!m_sending) {
        // A resend must end too, or the retry would wait for it forever.
        emit failed(VraxError::CouldNotConnect, QString());
        return;
    }
    qDebug() << "Sending feedback to " << m_sending->server();
    auto *request = new SetSendFeedback(
        networkManager(), m_sending.data(), email, text, mood, ticketId, archive, bundleType, this);
    connect(request, &BaseRequest::success, this, [this, request, stored] {
        request->deleteLater();
        m_sending.reset();
        if (stored)
            removeStoredFeedback();
        emit success();
    });
    connect(request, &BaseRequest::error, this, [=](VraxError::ErrorCode code, const QString &message) {
        request->deleteLater();
        m_sending.reset();
        m_lastStored = false;
        if (!stored && storeFeedback(email, text, mood, ticketId, bundleType, archive))
            scheduleRetry();
        // Reported even when the message could not be kept: the sender's owner must not wait for nothing.
        emit failed(code, message);
    });
    request->go();
}

void SendFeedbackHelper::scheduleRetry()
{
    VraxDesktopApplication *application = VraxDesktopApplication::instance();
    if (!application || application->hasPendingTask(SendFeedbackHelperInternal::taskName))
        return;
    application->addPendingTask(
        new PendingSendFeedbackTask(SendFeedbackHelperInternal::taskName, nullptr), retryDelayMs);
}

void SendFeedbackHelper::sendStored()
{
    if (!hasStoredFeedback()) {
        emit failed(VraxError::Unknown, QString());
        return;
    }
    send(m_storedEmail, m_storedText, m_storedMood, m_storedTicketId, m_storedArchive, true, m_storedBundleType);
}

bool SendFeedbackHelper::hasStoredFeedback()
{
    if (m_pendingFolder.isEmpty() || !QDir(m_pendingFolder).exists())
        return false;
    loadStoredFeedback();
    return true;
}

bool SendFeedbackHelper::removeStoredFeedback()
{
    // An empty path would stand for the working folder.
    if (m_pendingFolder.isEmpty() || !QDir(m_pendingFolder).exists())
        return true;
    return QDir(m_pendingFolder).removeRecursively();
}

bool SendFeedbackHelper::storeFeedback(const QString &email, const QString &text, const QString &mood,
    const QString &ticketId, int bundleType, const QByteArray &archive)
{
    m_lastStored = false;
    if (m_pendingFolder.isEmpty())
        return false;
    QDir folder(m_pendingFolder);
    if (folder.exists())
        folder.removeRecursively();
    if (!QDir().mkpath(m_pendingFolder))
        return false;
    // The text goes last: it is the one part that may span several lines.
    const QString message
        = QStringLiteral("%1\n%2\n%3\n%4\n%5").arg(QString::number(bundleType), email, mood, ticketId, text);
    m_lastStored = writeMessage(message) && writeArchive(archive);
    return m_lastStored;
}

bool SendFeedbackHelper::writeMessage(const QString &message)
{
    QFile file(m_pendingFolder + QLatin1Char('/') + SendFeedbackHelperInternal::messageFile);
    const QWriteLocker locker(&m_lock);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qDebug() << "Could not write feedback data";
        return false;
    }
    const QByteArray bytes = message.toUtf8();
    return file.write(bytes) == bytes.size();
}

bool SendFeedbackHelper::writeArchive(const QByteArray &archive)
{
    QFile file(m_pendingFolder + QLatin1Char('/') + SendFeedbackHelperInternal::archiveFile);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(archive) != archive.size()) {
        qDebug() << "Could not write ZIP file";
        return false;
    }
    return true;
}

void SendFeedbackHelper::loadStoredFeedback()
{
    QFile file(m_pendingFolder + QLatin1Char('/') + SendFeedbackHelperInternal::messageFile);
    const QReadLocker locker(&m_lock);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QTextStream stream(&file);
    stream.setEncoding(QStringConverter::Utf8);
    m_storedBundleType = stream.readLine().trimmed().toInt();
    m_storedEmail = stream.readLine().trimmed();
    m_storedMood = stream.readLine().trimmed();
    m_storedTicketId = stream.readLine().trimmed();
    m_storedText = stream.readAll();
    // The attachments go again with the text they belong to; a missing archive file means there were none.
    QFile archive(m_pendingFolder + QLatin1Char('/') + SendFeedbackHelperInternal::archiveFile);
    m_storedArchive = archive.open(QIODevice::ReadOnly) ? archive.readAll() : QByteArray();
}

#include "moc_SendFeedbackHelper.cpp"
