#pragma once

#include "desktop/api/AbstractRequest.h"
#include "desktop/api/JsonTableReader.h"
#include "desktop/storage/VraxError.h"

#include <QAtomicInt>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSslCertificate>
#include <QSslError>
#include <QUrlQuery>
#include <functional>
#include <optional>

class Account;
class QNetworkAccessManager;

// One HTTP call to a server for an account: the user agent, the reply time-out, the body buffer, the trust of
// server certificates, the error codes and the default handling of JSON replies. A request lives on the thread of
// its network access manager; its receiver connects the result signals, calls go and deletes it afterwards.
class BaseRequest : public AbstractRequest
{
    Q_OBJECT
public:
    enum class ObjectType {
        Probe = 1,
        Group = 2,
        Device = 4,
        Sensor = 8,
        Map = 16,
        Library = 32,
        Report = 64,
        Ticket = 128,
        All = 255,
    };
    Q_ENUM(ObjectType)
    Q_DECLARE_FLAGS(ObjectTypes, ObjectType)
    Q_FLAG(ObjectTypes)

    BaseRequest(QNetworkAccessManager *manager, Account *account, QObject *parent = nullptr);
    ~BaseRequest() override;

    using AbstractRequest::go;
    // Aborts the running reply: no result follows, the receiver gets Cancelled.
    void abort() override;
    bool isAborted() const;
    // Applies to replies sent afterwards.
    void setTimeout(int seconds);
    // A call the user did not ask for (a check while a form is typed in) never asks about an untrusted
    // certificate: it fails with the SSL error instead, and the question waits for a call the user made.
    void setAsksAboutCertificates(bool asks) { m_asksAboutCertificates = asks; }
    // The most bytes a reply may bring; a longer one (or one that announces more) fails as BrokenServer.
    void setMaxReplyBytes(qint64 bytes) { m_maxReplyBytes = bytes; }
    // Well above the largest real reply (a table of 100,000 sensors is about 75 MB).
    static constexpr qint64 defaultMaxReplyBytes = 256 * 1024 * 1024;
    // The table under the root key comes in batches of this many rows (tableReadStarted, tableRowsReceived) and
    // jsonReceived gives the root with the table emptied; 0, the default, gives the whole root at once.
    void setTableBatchRows(qsizetype rows) { m_tableBatchRows = rows; }
    qsizetype tableBatchRows() const { return m_tableBatchRows; }
    // Offered the bytes of each batch (its rows and the commas between them) before they are parsed, and the bytes
    // of each row (none when the batch's bytes were mended first); a reader that takes them returns true, and no
    // tableRowsReceived follows for that batch. Called on the request's thread.
    using TableBatchReader = std::function<bool(QByteArrayView rows, const QList<QByteArrayView> &eachRow)>;
    void setTableBatchReader(TableBatchReader reader) { m_tableBatchReader = std::move(reader); }

    // The server's sort text of a table sort key (the keys of the sensor table requests).
    static QString toString(int sortKey, Qt::SortOrder order);
    // The server's type name of one object type; empty for All and unknown values.
    static QString objectTypeName(ObjectType type);

signals:
    void error(VraxError::ErrorCode code, const QString &message);
    void success();
    void abortOngoingRequests();
    // A read of the table in batches begins: rows received from an earlier read of the same reply are void.
    void tableReadStarted();
    void tableRowsReceived(const QJsonArray &rows);

protected:
    QNetworkRequest createNetworkRequest() const;
    void initAPIv2Headers(QNetworkRequest *request) const;
    // A request to the second API: the headers above and a JSON content type.
    QNetworkRequest createAPIv2JsonRequest(const QUrl &url) const;
    void get(const QNetworkRequest &request);
    void getWithRootKey(const QNetworkRequest &request, const QString &key);
    void post(const QNetworkRequest &request, const QByteArray &body);
    void patch(const QNetworkRequest &request, const QByteArray &body);
    void sendDelete(const QNetworkRequest &request);

    virtual void successReply(QNetworkReply *reply);
    virtual void errorReply(QNetworkReply *reply);
    // The reply's failure, also for a body cut short that Qt ended without an error.
    QNetworkReply::NetworkError replyError(QNetworkReply *reply) const;
    virtual bool fixJson();
    // The reason a server gave on the error page of a refused call; empty keeps the message of the error code.
    virtual QString refusalMessage(QNetworkReply *reply) const;
    // The JSON reply pattern: parse the body; on a parse error repair it once with fixJson and run successReply
    // again, else log "<logPrefix> JSON Error:" with the parser's text and report InvalidJson. Empty when the caller
    // has nothing more to do.
    std::optional<QJsonDocument> parseJsonReply(QNetworkReply *reply, const char *logPrefix);
    // parseJsonReply, then, given an array key, the check that the root object holds an array under it: a missing
    // array logs missingText and reports InvalidJson. Empty when the caller has nothing more to do.
    std::optional<QJsonObject> parseRootObject(
        QNetworkReply *reply, const char *logPrefix, const QString &arrayKey = QString(), const char *missingText = "");
    // Sends the form as "application/x-www-form-urlencoded" to the request's URL.
    void postForm(QNetworkRequest request, const QUrlQuery &form);

    // A form or query value encoded so that "&", "=", "+", "#" and "%" reach the server as typed.
    static QString formValue(const QString &text);
    // The text of the first "<error>" element of a server's error page, line breaks made blanks; the text from the
    // seventh character on when the page has none.
    static QString errorElementText(const QByteArray &body);

    // Out of line: the account's class need not be complete where a request's header is read.
    Account *account() const;
    // True, after reporting the failure, when the account was deleted before the call could be built.
    bool refuseWithoutAccount();
    int sqlId() const { return m_sqlId; }
    void setQuiet(bool quiet) { m_quiet = quiet; }
    // Only the status poll's answer makes an account valid or invalid; other calls mark it only on a refused login.
    void setDecidesValidity(bool decides) { m_decidesValidity = decides; }
    // A refused call reports the reason of the server's error page instead of the generic text of its status.
    void setServerMessages(bool on) { m_serverMessages = on; }
    bool isQuiet() const { return m_quiet; }
    const QByteArray &replyBuffer() const { return m_replyBuffer; }
    QByteArray &replyBuffer() { return m_replyBuffer; }

private slots:
    void networkError(QNetworkReply::NetworkError code);
    void sslErrors(const QList<QSslError> &errors);
    void replyFinished();
    void readyRead();
    void metaDataChanged();

private:
    // True, after reporting the failure, when the request was made for an account that was deleted since: its
    // address was built without the server and its credentials, and must not be sent.
    bool lostAccount();
    void reportUntrustedCertificate(const QSslCertificate &certificate);
    void wireUpReply(QNetworkReply *reply);
    bool isCutShort(QNetworkReply *reply) const;
    // Hands out the table's rows come so far, a batch at a time, and drops their bytes. False when nothing was
    // handed out and the table cannot be read row by row: the whole document read decides then.
    bool readTableRows(bool complete);
    // The rows of one batch to the batch reader, or else in tableRowsReceived; false when no parser takes them.
    bool offerBatch(QByteArrayView bytes, const QList<QByteArrayView> &eachRow);
    // After rows went out, the failure of the rest is the reply's (the parser's error of what it holds besides
    // them); before, it is the whole document read's to find.
    bool failTable();
    // True when the table went out to its end and the root after it, or its failure was reported.
    bool finishTable();
    // The whole document's table in the batch signals, its root with the table emptied.
    void emitTableOfDocument(QJsonObject root);

    void dropCurrentReply();
    void refuseOversizedReply(QNetworkReply *reply);
    void reserveAnnouncedLength(QNetworkReply *reply);
    void readReplyBytes(QNetworkReply *reply, qint64 bytes);
    // The reply that sent the signal when it is this request's current one; older replies are dropped.
    QNetworkReply *currentSender() const;

    QAtomicInt m_aborted;
    int m_sqlId = -1;
    bool m_hadAccount = false;
    bool m_quiet = false;
    bool m_asksAboutCertificates = true;
    // The current reply met a certificate that nobody trusted (see reportUntrustedCertificate).
    bool m_untrustedCertificate = false;
    // The certificate trusted for the current reply's host when it was sent (see sslErrors).
    QSslCertificate m_trustedAtSend;
    bool m_serverMessages = false;
    bool m_decidesValidity = false;
    int m_loginRefusalsAtSend = 0;
    bool m_oversized = false;
    // The reply ended before the length it announced (see isCutShort).
    bool m_truncated = false;
    qint64 m_maxReplyBytes = defaultMaxReplyBytes;
    qsizetype m_tableBatchRows = 0;
    TableBatchReader m_tableBatchReader;
    QNetworkAccessManager *m_manager = nullptr;
    QPointer<Account> m_account;
    QByteArray m_replyBuffer;
    // All the bytes of the reply, also those of table rows handed out and dropped.
    qint64 m_replyBytes = 0;
    std::optional<JsonTableReader> m_tableReader;
    bool m_tableStarted = false;
    bool m_tableRowsGiven = false;
    // The table is left to the whole document read.
    bool m_tableWhole = false;
    QString m_tableError;
    QString m_rootKey;
    int m_timeoutMs = 45000;
    QPointer<QNetworkReply> m_reply;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(BaseRequest::ObjectTypes)
