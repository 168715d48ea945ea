#pragma once

#include <QString>
#include <QUrl>

class Account;
class IMultiServerSettingsObjectVisitor;

// One object of a multi-server settings session: which account it belongs to, where its settings are read and
// written, and how far the session got with it.
class MultiServerSettingsBaseObject
{
public:
    explicit MultiServerSettingsBaseObject(int accountId);
    virtual ~MultiServerSettingsBaseObject() = default;

    // The object's account, or null (with a debug line) when it is gone.
    Account *getAccount() const;
    int accountId() const { return m_accountId; }

    int state() const { return m_state; }
    void setState(int state) { m_state = state; }
    bool hasError() const { return m_hasError; }
    QString errorMessage() const { return m_errorMessage; }
    void setError(const QString &message);

    virtual QUrl settingsReadUrl() const = 0;
    virtual QUrl settingsWriteUrl() const = 0;
    virtual void accept(IMultiServerSettingsObjectVisitor *visitor) = 0;

private:
    const int m_accountId;
    int m_state = 0;
    bool m_hasError = false;
    QString m_errorMessage;
};
