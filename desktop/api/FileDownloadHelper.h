#pragma once

#include <QFile>
#include <QObject>
#include <QPointer>
#include <QProgressDialog>
#include <QUrl>
#include <memory>

class QNetworkReply;
class QSslError;

// Fetches one URL into one local file under a progress dialog, and goes away when the transfer ends. A transfer that
// fails or is cancelled leaves no partial file behind.
class FileDownloadHelper : public QObject
{
    Q_OBJECT
public:
    explicit FileDownloadHelper(QObject *parent = nullptr);
    ~FileDownloadHelper() override;

    void download(const QUrl &url, const QString &filePath);

    QProgressDialog *progressDialog() const { return m_dialog; }

signals:
    // The target file could not be opened, or the transfer failed; the message says why.
    void error(const QString &message);

private:
    void metaDataChanged();
    void readyRead();
    void transferFinished();
    void sslErrors(const QList<QSslError> &errors);
    void cancel();
    void removePartialFile();

    QPointer<QProgressDialog> m_dialog;
    std::unique_ptr<QFile> m_file;
    QPointer<QNetworkReply> m_reply;
    bool m_opened = false;
    bool m_cancelled = false;
};
