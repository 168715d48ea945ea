#include "FileTransferElement.h"

#include "desktop/api/FileTransferLog.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QUuid>

namespace FileTransfer {

QString minimumServerVersion(int assetType)
{
    return assetType == None || assetType == DeviceTemplates ? QStringLiteral("23.4.91") : QStringLiteral("22.x.75");
}

QString maximumServerVersion(int assetType)
{
    Q_UNUSED(assetType)
    return QString();
}

QString comparableVersion(const QString &text)
{
    QStringList parts = text.split(QLatin1Char('.'));
    for (QString &part : parts) {
        bool number = false;
        part.toInt(&number);
        if (!number)
            part = QStringLiteral("0");
    }
    return parts.join(QLatin1Char('.'));
}

QString temporaryFolder()
{
    // QTemporaryDir makes its folder with mode 0700: other users cannot read an archive or configuration in transit,
    // nor plant a file under a name that a server is about to upload to.
    static QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/VraxDesktopTransfer-XXXXXX"));
    return folder.path();
}

FileTransferElement::FileTransferElement(
    int sqlId, int assetType, const QStringList &fileNames, const QString &localFile)
    : m_localFile(
        localFile.isEmpty() ? generatedPath(QStringLiteral("FileTransfer"), sqlId, QStringLiteral("dat")) : localFile)
    , m_fileNames(fileNames)
    , m_sqlId(sqlId)
    , m_assetType(assetType)
{ }

FileTransferElement::~FileTransferElement()
{
    stopTimer();
}

QString FileTransferElement::generatedPath(const QString &prefix, int sqlId, const QString &suffix)
{
    return QStringLiteral("%1/%2_%3_%4.%5")
        .arg(temporaryFolder(), prefix)
        .arg(sqlId)
        .arg(QUuid::createUuid().toString(QUuid::WithoutBraces).left(8), suffix);
}

void FileTransferElement::stopTimer()
{
    if (m_timer) {
        m_timer->stop();
        m_timer->deleteLater();
    }
    m_timer.clear();
}

void FileTransferElement::fail(DetailedError reason)
{
    m_status = Failed;
    m_detailedErrors.append(reason);
}

bool FileTransferElement::removeLocalFile()
{
    Log::write(QStringLiteral("FileTransfer::FileTransferElement::removeLocalFile: account %1, path %2")
                   .arg(m_sqlId)
                   .arg(m_localFile),
        Log::Debug);
    return QFile::remove(m_localFile);
}

QStringList FileTransferElement::detailedErrorTexts(DetailedError kind) const
{
    switch (kind) {
    case ConnectionFailed:
        return { tr("The connection to the system cannot be established.") };
    case NoAdminRights:
        return { tr("You have no administrator access rights on the system.") };
    case VersionTooLow:
        return {
            tr("The Vrax version of the system is too low. Make sure that you update the system to the latest Vrax "
               "version."),
            tr("Vrax version %1 or later is required!").arg(minimumServerVersion(m_assetType))
        };
    case VersionNotSupported:
        return { tr("The Vrax version of the system is not supported. Update Vrax Desktop to the latest version."),
            tr("Vrax version up to %1 is required!").arg(maximumServerVersion(m_assetType)) };
    case NoNetworkInterface:
        return { tr("No suitable network interface found for transfer.") };
    case RequestTimeout:
        return { tr("Request to system took too long.") };
    default:
        return {};
    }
}

QString FileTransferElement::fileName() const
{
    return QString();
}

} // namespace FileTransfer
