#include "UserGroup.h"

UserGroup::UserGroup(const QString &name, int id, int kind, QObject *parent)
    : QObject(parent)
    , m_name(name)
    , m_id(id)
    , m_kind(kind)
{ }

#include "moc_UserGroup.cpp"
