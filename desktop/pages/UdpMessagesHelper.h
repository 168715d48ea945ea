#pragma once

#include "desktop/api/AbstractRequest.h"
#include "desktop/storage/VraxError.h"

#include <QPointer>
#include <QTimer>

class Account;
class BaseRequest;
class QNetworkAccessManager;

// The syslog messages (kind 1) or traps (kind 0) of a receiver sensor as one table request: the server prepares a
// list for the asked window of rows, is polled until the list is complete, and the list is read. Every go ends in
// exactly one jsonReceived, an empty object when the page ends without data; abort ends the running page silently.
class UdpMessagesHelper : public AbstractRequest
{
    Q_OBJECT

public:
    // query: the date range and filter, appended unchanged to the preparation request.
    UdpMessagesHelper(QNetworkAccessManager *manager, Account *account, int kind, int objId, const QString &query,
        QObject *parent = nullptr);

    void go(int start, const QString &count) override;
    void go(uint start, uint count) override;
    void go() override;
    void abort() override;

    // Re-polls one loader may spend before a page gives up; the budget is shared by its pages.
    static constexpr int maxRepolls = 10;
    static constexpr int repollDelayMs = 1000;

signals:
    void error(VraxError::ErrorCode code, const QString &message);

private slots:
    void idFound(int requestId);
    void checkListStatus();
    void listProgress(int progress);
    void listReady();
    void errorOccurred(VraxError::ErrorCode code, const QString &message);

private:
    bool accountGone();
    void endWithoutData();
    void fetchList();

    QNetworkAccessManager *m_manager = nullptr;
    QPointer<Account> m_account;
    int m_objId = 0;
    int m_requestId = -1;
    QString m_query;
    int m_pollCount = 0;
    int m_kind = 0;
    QPointer<BaseRequest> m_step; // the running step's request, which abort stops
    QTimer m_repoll;
};
