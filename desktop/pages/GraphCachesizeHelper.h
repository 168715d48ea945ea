#pragma once

#include "desktop/storage/VraxError.h"

#include <QObject>
#include <QPointer>

class Account;

// Reads the time spans of the server's standard graphs into the account once, then deletes itself.
class GraphCachesizeHelper : public QObject
{
    Q_OBJECT
public:
    GraphCachesizeHelper(Account *account, QObject *parent = nullptr);

    void start();

    // The spans used when the server does not tell its own.
    static QList<int> defaultGraphSizes();

private:
    void failed(VraxError::ErrorCode code);

    QPointer<Account> m_account;
};
