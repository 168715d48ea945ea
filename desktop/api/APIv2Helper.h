#pragma once

#include "desktop/storage/APIkey.h"

#include <QObject>

class Account;
class BaseRequest;

// Gives an account an APIv2 key (reusing the one it holds while the server still knows it) and takes it away
// again. Each job ends with finished, on success and failure alike; the outcome is in the account, which the
// caller stores.
class APIv2Helper : public QObject
{
    Q_OBJECT
public:
    APIv2Helper(Account *account, QObject *parent = nullptr);

    void fetchAPIv2Key(const QString &password);
    void deleteAPIv2Key();

signals:
    void finished();

private:
    void onSessionKeyReceived(const APIkey::SessionKey &key);
    void createAndSaveAPIv2Key(const APIkey::SessionKey &key);
    // A failed step: its log line (after the writing function's name, when given), then the end of the job.
    void finishOnError(BaseRequest *request, const char *function, const char *text);

    Account *m_account;
};
