#pragma once

#include <QObject>
#include <QString>

// The single-sign-on state of the application: whether its authorisation is enforced and the subject of the
// current login. The login flow and the settings page keep it up to date.
class SSOConnectionManager : public QObject
{
    Q_OBJECT

public:
    static SSOConnectionManager *instance();

    bool authorizationEnforced() const;
    QString sub() const;

    void setAuthorizationEnforced(bool enforced);
    void setSub(const QString &sub);

private:
    SSOConnectionManager() = default;

    bool m_authorizationEnforced = false;
    QString m_sub;
};
