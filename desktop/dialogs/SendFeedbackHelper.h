#pragma once

#include "desktop/storage/VraxError.h"

#include <QObject>
#include <QPointer>
#include <QReadWriteLock>
#include <QSharedPointer>

class Account;
class QNetworkAccessManager;

// Sends one feedback or support message through the server of an account. A first attempt that fails is kept on
// disk, in a folder named after the server, and a retry is scheduled; the retry sends it again through a sender of
// its own. Every send ends in exactly one success or failed.
class SendFeedbackHelper : public QObject
{
    Q_OBJECT
public:
    explicit SendFeedbackHelper(Account *account, QObject *parent = nullptr);
    ~SendFeedbackHelper() override;

    // Where messages that could not be sent wait: one folder per server GUID.
    static QString pendingFeedbackFolder();
    // How long a failed message waits before the retry sends it again.
    static constexpr int retryDelayMs = 300000;

    // A server GUID that may name a folder: not empty, not ".", no path separator, no "..", no control
    // character.
    static bool isSafeFolderName(const QString &guid);

    void setAccount(Account *account);
    // stored: this is the resend of a stored message, which is never stored again.
    void send(const QString &email, const QString &text, const QString &mood, const QString &ticketId,
        const QByteArray &archive, bool stored, int bundleType);
    void sendStored();
    // Loads the stored message of the account's server when there is one.
    bool hasStoredFeedback();
    bool removeStoredFeedback();

    QString storedEmail() const { return m_storedEmail; }
    QString storedMood() const { return m_storedMood; }
    QString storedText() const { return m_storedText; }
    QString storedTicketId() const { return m_storedTicketId; }
    int storedBundleType() const { return m_storedBundleType; }
    QByteArray storedArchive() const { return m_storedArchive; }
    // Whether the last failed first attempt was kept on disk for the retry.
    bool lastFailureStored() const { return m_lastStored; }

signals:
    void success();
    void failed(VraxError::ErrorCode code, const QString &message);

private:
    bool storeFeedback(const QString &email, const QString &text, const QString &mood, const QString &ticketId,
        int bundleType, const QByteArray &archive);
    bool writeMessage(const QString &message);
    bool writeArchive(const QByteArray &archive);
    void loadStoredFeedback();
    void scheduleRetry();
    // The shared client belongs to the GUI thread; a sender on the retry's thread needs a manager of its own.
    QNetworkAccessManager *networkManager();

    int m_sqlId = -1;
    QString m_pendingFolder;
    QString m_storedEmail;
    QString m_storedMood;
    QString m_storedText;
    QString m_storedTicketId;
    int m_storedBundleType = 0;
    bool m_lastStored = false;
    QByteArray m_storedArchive;
    QReadWriteLock m_lock;
    // Held while a request runs, so that an account removed meanwhile stays valid until the answer.
    QSharedPointer<Account> m_sending;
    QPointer<QNetworkAccessManager> m_threadManager;
};
