#include "FileDownloadHelper.h"

#include "desktop/api/VraxClient.h"
#include "desktop/storage/TrustManager.h"
#include "shared/CredentialMask.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProgressDialog>
#include <QSslConfiguration>

FileDownloadHelper::FileDownloadHelper(QObject *parent)
    : QObject(parent)
{ }

FileDownloadHelper::~FileDownloadHelper()
{
    // Closing the dialog in the middle of a transfer ends it; what came so far is no file the user can use.
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
        removePartialFile();
    }
    if (m_dialog)
        m_dialog->deleteLater();
}

void FileDownloadHelper::download(const QUrl &url, const QString &filePath)
{
    m_dialog = new QProgressDialog;
    m_dialog->setLabelText(tr("Downloading %1").arg(url.fileName(QUrl::FullyDecoded), 0, QLatin1Char(' ')));
    m_dialog->setCancelButtonText(tr("Cancel"));
    m_dialog->setRange(0, 0);
    m_dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(m_dialog, &QDialog::finished, this, &QObject::deleteLater);
    // Closing or cancelling the dialog hides it without finishing it; the helper must go with it all the same.
    connect(m_dialog, &QObject::destroyed, this, &QObject::deleteLater);
    connect(m_dialog, &QProgressDialog::canceled, this, &FileDownloadHelper::cancel);
    m_dialog->show();

    m_file = std::make_unique<QFile>(filePath);
    if (!m_file->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qDebug().noquote() << "Could not open " + m_file->fileName() + ": " + m_file->errorString();
        emit error(m_file->errorString());
        return;
    }
    m_opened = true;
    m_reply = VraxClient::instance()->get(QNetworkRequest(url));
    connect(m_reply, &QNetworkReply::metaDataChanged, this, &FileDownloadHelper::metaDataChanged);
    connect(m_reply, &QIODevice::readyRead, this, &FileDownloadHelper::readyRead);
    connect(m_reply, &QNetworkReply::sslErrors, this, &FileDownloadHelper::sslErrors);
    connect(m_reply, &QNetworkReply::finished, this, &FileDownloadHelper::transferFinished);
}

void FileDownloadHelper::cancel()
{
    m_cancelled = true;
    if (m_reply)
        m_reply->abort();
    removePartialFile();
    deleteLater();
}

void FileDownloadHelper::removePartialFile()
{
    // A file this helper never opened is the user's, not a partial download.
    if (!m_file || !m_opened)
        return;
    m_file->close();
    if (m_file->exists())
        m_file->remove();
}

void FileDownloadHelper::sslErrors(const QList<QSslError> &errors)
{
    // Only a certificate the user trusted for this host before lets the transfer go on; anything else fails the
    // handshake and is reported as the transfer's error.
    const QSslCertificate certificate = m_reply->sslConfiguration().peerCertificate();
    if (TrustManager::instance()->matches(m_reply->url().host(QUrl::FullyDecoded), certificate))
        m_reply->ignoreSslErrors(errors);
}

void FileDownloadHelper::metaDataChanged()
{
    const qint64 length = m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
    const int maximum = int(qMin<qint64>(length, std::numeric_limits<int>::max()));
    if (maximum > 0 && m_dialog)
        m_dialog->setMaximum(maximum);
}

void FileDownloadHelper::readyRead()
{
    if (!m_file->isOpen())
        m_file->open(QIODevice::WriteOnly);
    if (m_reply->error() != QNetworkReply::NoError)
        return;
    m_file->write(m_reply->readAll());
    if (m_dialog)
        m_dialog->setValue(int(m_file->size()));
}

void FileDownloadHelper::transferFinished()
{
    const QNetworkReply::NetworkError failure = m_reply->error();
    // The reply's error text repeats the whole address, credentials and all.
    const QString message = maskCredentials(m_reply->errorString());
    if (m_file->isOpen() && failure == QNetworkReply::NoError)
        m_file->write(m_reply->readAll());
    const bool written = m_file->error() == QFileDevice::NoError;
    m_file->close();
    m_reply->deleteLater();
    m_reply = nullptr;
    if (m_dialog)
        m_dialog->deleteLater();
    m_dialog = nullptr;
    if ((failure != QNetworkReply::NoError || !written) && !m_cancelled) {
        removePartialFile();
        const QString reason = written ? message : m_file->errorString();
        qWarning().noquote() << "Download of" << m_file->fileName() << "failed:" << reason;
        emit error(reason);
    }
    deleteLater();
}

#include "moc_FileDownloadHelper.cpp"
