#pragma once

#include "desktop/storage/Status.h"
#include "desktop/storage/VraxError.h"

#include <QObject>
#include <QSharedPointer>

class Account;
class VraxClient;

// One status poll of one account, run on a thread of its own: the status request, then whether the server's
// second API answers, then the count of open tickets assigned to the user. Emits finished exactly once, on every
// path; its thread's owner deletes it then.
//
// The task shares ownership of the account, so an account removed meanwhile stays a valid object; a removed
// account is recognised by its deleted mark and is never written to.
class StatusUpdateTask : public QObject
{
    Q_OBJECT
public:
    StatusUpdateTask(const QSharedPointer<Account> &account, bool automatic, QObject *parent = nullptr);
    ~StatusUpdateTask() override;

    // Whether a poll of the account is worth sending: not after the server refused the password or the operation,
    // nor when it is no Vrax server.
    static bool isPolled(const Account &account);
    // Failures that say nothing about the login: the next tick asks again.
    static bool isTransient(VraxError::ErrorCode code);

public slots:
    void update();
    void statusReceived(const Status &status);
    void error(VraxError::ErrorCode code = VraxError::Unknown);

signals:
    void finished();

private:
    // Null once the registry let the account go.
    Account *liveAccount() const;
    // Both follow-up requests use the status request's network access manager, which lives on this thread.
    void checkApiV2();
    void countTickets();
    void finish();

    QSharedPointer<Account> m_account;
    bool m_automatic;
    // This poll's number in the account's count of polls sent.
    int m_poll = 0;
    VraxClient *m_client = nullptr;
    bool m_finished = false;
};
