#pragma once

#include "desktop/storage/APIkey.h"
#include "desktop/storage/Status.h"
#include "desktop/storage/VraxError.h"
#include "desktop/storage/VraxTypes.h"

#include <QAtomicInt>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QReadWriteLock>
#include <QSslCertificate>
#include <QString>
#include <QTimeZone>

// One server account shared by the whole client: its login data, what the server reported about the user, whether
// the server is reachable, and the server's last status. The status task writes it from its own thread, so every
// field is read and written under the account's lock; readers that need several fields as one consistent picture
// take `lock()` for reading around their getter calls (the lock is recursive for readers on one thread).
class Account : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int sqlId READ sqlId WRITE setSqlId)
    Q_PROPERTY(QString name READ name WRITE setName)
    Q_PROPERTY(QString displayName READ displayName)
    Q_PROPERTY(QString server READ server WRITE setServer)
    Q_PROPERTY(QString username READ username WRITE setUsername)
    Q_PROPERTY(QString version READ version WRITE setVersion)
    Q_PROPERTY(QString serverGuid READ serverGuid WRITE setServerGuid)
    Q_PROPERTY(QString timeZoneString READ timeZoneString)
    Q_PROPERTY(bool readOnly READ readOnly WRITE setReadOnly)
    Q_PROPERTY(bool readWrite READ readWrite)
    Q_PROPERTY(bool readOnlyAcknowledge READ readOnlyAcknowledge WRITE setReadOnlyAcknowledge)
    Q_PROPERTY(bool isAdmin READ isAdmin WRITE setIsAdmin)
    Q_PROPERTY(int userId READ userId WRITE setUserId)
    Q_PROPERTY(bool isValid READ isValid)
    Q_PROPERTY(AccountType type READ type WRITE setType)
    Q_PROPERTY(Vrax::EditionType editionType READ editionType WRITE setEditionType)
    Q_PROPERTY(bool apiV2Available READ apiV2Available)

public:
    enum class AccountType { Traditional = 0, Auth0 = 5, SingleSignOn = 6 };
    Q_ENUM(AccountType)

    explicit Account(QObject *parent = nullptr);
    ~Account() override;

    Q_INVOKABLE QString name() const;
    Q_INVOKABLE QString displayName() const;
    Q_INVOKABLE QString server() const;
    // The host part of the server address, without scheme, port or brackets.
    QString serverHost() const;
    Q_INVOKABLE QHostAddress serverIp() const;
    Q_INVOKABLE QString username() const;
    Q_INVOKABLE bool isAPIv2Enabled() const;
    Q_INVOKABLE bool isAPIv2LoggedIn() const;
    Q_INVOKABLE QString version() const;
    Q_INVOKABLE QString serverGuid() const;
    Q_INVOKABLE QString timeZoneString() const;
    Q_INVOKABLE bool readOnly() const;
    Q_INVOKABLE bool readWrite() const;
    Q_INVOKABLE bool readOnlyAcknowledge() const;
    Q_INVOKABLE bool isAdmin() const;
    Q_INVOKABLE int userId() const;
    Q_INVOKABLE bool isValid() const;
    Q_INVOKABLE int sqlId() const;
    // The account keeps one Status object for its whole life; read its fields under `lock()`.
    Q_INVOKABLE Status *currentStatus() const;
    Q_INVOKABLE Account::AccountType type() const;
    Q_INVOKABLE Vrax::EditionType editionType() const;

    bool isDeleted() const;
    // How often a login of this account has been refused. A request that was on its way when a refusal came says
    // nothing about the login: only one sent afterwards may make the account valid again.
    int loginRefusals() const { return m_loginRefusals.loadAcquire(); }
    // How many status polls of this account have been sent. What was asked of the server after a poll was sent is
    // at least as new as the news its reply announces.
    int statusPolls() const { return m_statusPolls.loadAcquire(); }
    void countStatusPoll() { m_statusPolls.ref(); }
    // The number, in statusPolls' count, of the poll whose status the account holds now; 0 before the first.
    int appliedStatusPoll() const { return m_appliedStatusPoll.loadAcquire(); }
    void setAppliedStatusPoll(int poll) { m_appliedStatusPoll.storeRelease(poll); }
    // Whether what was asked for at that count of polls sent shows what the last applied poll announced: it was asked
    // for after that poll was sent.
    bool askedSinceAppliedPoll(int askedAtPoll) const
    {
        const int poll = appliedStatusPoll();
        return poll > 0 && askedAtPoll >= poll;
    }
    QString passhash() const;
    APIkey::Token apiKey() const;
    QTimeZone timeZone() const;
    VraxError::ErrorCode errorCode() const;
    // The request's own words for the failure behind errorCode (a time-out, a closed connection, ...); empty when
    // the code says all.
    QString errorReason() const;
    int ticketCount() const;
    bool isCluster() const;
    bool isTicketUser() const;
    bool recommenderEnabled() const;
    bool apiV2Available() const;
    BackgroundTaskCounts backgroundTasks() const;
    QList<int> graphSizes() const;
    int graphSize(int index) const;
    QReadWriteLock *lock() const;
    // The certificate of the server that the user has not trusted yet; null when there is none.
    QSslCertificate pendingCertificate() const;
    bool userIsAllowedSupportRequests() const;

    void setSqlId(int sqlId);
    void setName(const QString &name);
    void setServer(const QString &server);
    void setUsername(const QString &username);
    void setPasshash(const QString &passhash);
    void setAPIv2Enabled(bool available);
    void setApiKey(const APIkey::Token &key);
    void setApiTokenType(int kind);
    void setApiTokenId(const QString &id);
    void setApiTokenValue(const QString &value);
    void setVersion(const QString &version);
    void setServerGuid(const QString &guid);
    void setType(Account::AccountType type);
    void setUserId(int userId);
    void setEditionType(Vrax::EditionType editionType);
    void setIsAdmin(bool isAdmin);
    void setReadOnly(bool readOnly);
    void setReadOnlyAcknowledge(bool readOnlyAcknowledge);
    void setGraphSizes(const QList<int> &sizes);
    void setTimeZone(const QString &text);

    void setValidity(bool valid, VraxError::ErrorCode code, const QString &reason = QString());
    void applyStatus(const Status &status, bool automatic);
    void setTicketCount(int count);
    void clearPendingCertificate();
    void requestTimedOut();
    void markDeleted();
    void copyFrom(const Account &other);

public slots:
    // The server presented a certificate that is not trusted: the account is invalid with the SSL error and keeps
    // the certificate for the question. Any thread.
    void certificateChanged(const QSslCertificate &certificate);

signals:
    void statusUpdated(bool automatic);
    void ticketCountUpdated(int ticketCount);
    void validityChanged();
    void willAutoUpdate();
    void backgroundTasksVraxUpdated();
    void requestsTimeOutStatusUpdated(int timedOutRequests);

private:
    // The stored and descriptive fields that copyFrom carries from one account to another.
    struct Descriptive;
    Descriptive descriptive() const;
    void assignTimeZone(const QString &text);

    QAtomicInt m_deleted;
    QAtomicInt m_loginRefusals;
    QAtomicInt m_statusPolls;
    QAtomicInt m_appliedStatusPoll;
    int m_sqlId = -1;
    int m_ticketCount = 0;
    QString m_name;
    QString m_server;
    QString m_username;
    QString m_passhash;
    bool m_apiV2Available = false;
    APIkey::Token m_apiKey;
    QString m_version;
    QString m_serverGuid;
    QTimeZone m_timeZone;
    QString m_timeZoneString;
    AccountType m_type = AccountType::Traditional;
    int m_userId = 0;
    bool m_valid = false;
    VraxError::ErrorCode m_errorCode = VraxError::None;
    QString m_errorReason;
    Vrax::EditionType m_editionType = Vrax::UnknownEdition;
    BackgroundTaskCounts m_backgroundTasks;
    QList<int> m_graphSizes;
    bool m_readOnly = false;
    bool m_readOnlyAcknowledge = false;
    bool m_isAdmin = false;
    bool m_ticketUser = false;
    bool m_isCluster = false;
    bool m_recommenderEnabled = true;
    Status *m_currentStatus;
    QReadWriteLock *m_lock;
    QSslCertificate m_pendingCertificate;
    QAtomicInt m_timedOutRequests;
};
