#pragma once

#include <QObject>
#include <QPointer>

class Account;
class GetNodeDetailsRequest;

// Finds the device of the sensor an object depends on, so that the dependency link can open it. There is no
// completion signal: the link reads the getters when the user follows it.
class DependencyHelper : public QObject
{
    Q_OBJECT
public:
    explicit DependencyHelper(QObject *parent = nullptr);

    // Starts over: a reply of an earlier load no longer counts. A negative id clears the target and asks nothing.
    void load(Account *account, int objId);

    int objId() const { return m_objId; }
    // -1 until the server has answered the current load.
    int parentDeviceId() const { return m_parentDeviceId; }

private:
    void detailsReceived(const QJsonObject &root);

    int m_objId = -1;
    int m_parentDeviceId = -1;
    QPointer<GetNodeDetailsRequest> m_request;
};
