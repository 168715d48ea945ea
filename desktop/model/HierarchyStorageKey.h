/*
 * A plain value of scope and account number, compared by both, so that it can sort and look up
 * storages; the default-made key, with an empty scope and -1, stands for no storage.
 */
#pragma once

#include <QString>

// Names one hierarchy storage: what it holds (its scope) and for which account.
class HierarchyStorageKey
{
public:
    HierarchyStorageKey() = default;
    HierarchyStorageKey(const QString &scope, int sqlId)
        : m_scope(scope)
        , m_sqlId(sqlId)
    { }

    static const HierarchyStorageKey &invalid()
    {
        static const HierarchyStorageKey key;
        return key;
    }

    QString scope() const { return m_scope; }
    int sqlId() const { return m_sqlId; }

    bool operator==(const HierarchyStorageKey &other) const
    {
        return m_sqlId == other.m_sqlId && m_scope == other.m_scope;
    }
    bool operator!=(const HierarchyStorageKey &other) const { return !(*this == other); }
    bool operator<(const HierarchyStorageKey &other) const
    {
        // The account number decides only within one scope: ("a", 9) sorts before ("b", 1).
        return m_scope == other.m_scope ? m_sqlId < other.m_sqlId : m_scope < other.m_scope;
    }

private:
    QString m_scope;
    int m_sqlId = -1;
};
