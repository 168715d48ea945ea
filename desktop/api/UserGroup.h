#pragma once

#include <QObject>
#include <QString>

// A user or user group to which a ticket can be assigned, as the server's user list names it.
class UserGroup : public QObject
{
    Q_OBJECT
public:
    enum Kind { User = 0, Group = 1, NoAccess = 2 };
    Q_ENUM(Kind)

    UserGroup(const QString &name, int id, int kind, QObject *parent = nullptr);

    QString name() const { return m_name; }
    int id() const { return m_id; }
    int kind() const { return m_kind; }

private:
    QString m_name;
    int m_id = 0;
    int m_kind = User;
};
