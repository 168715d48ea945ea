#pragma once

#include <QObject>
#include <QUrl>

class Account;

// Reads the service address of a device once; the request leaves at construction and the answer comes at most
// once. The address is the server's text as it is: whoever opens it checks its scheme.
class ServiceUrlHelper : public QObject
{
    Q_OBJECT
public:
    ServiceUrlHelper(Account *account, int objId, QObject *parent = nullptr);

signals:
    void finished(const QUrl &url);
};
