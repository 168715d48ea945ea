/*
 * Nodes form a tree in which ownership runs downwards and the parent pointer is only a back
 * reference. Appending does not set the child's parent, so the child must have been constructed
 * with the node it is appended to.
 */
#include "JsonModelItem.h"

JsonModelItem::JsonModelItem(JsonModelItem *parent)
    : m_parent(parent)
{ }

JsonModelItem::~JsonModelItem()
{
    qDeleteAll(m_children);
}

void JsonModelItem::appendChild(JsonModelItem *item)
{
    m_children.append(item);
}

JsonModelItem *JsonModelItem::child(int row) const
{
    return row >= 0 && row < m_children.size() ? m_children.at(row) : nullptr;
}

JsonModelItem *JsonModelItem::parent() const
{
    return m_parent;
}

int JsonModelItem::childCount() const
{
    return int(m_children.size());
}

int JsonModelItem::row() const
{
    // A linear search of the parent's list; it gives -1 for a node constructed with a parent but
    // not yet appended.
    return m_parent ? int(m_parent->m_children.indexOf(const_cast<JsonModelItem *>(this))) : 0;
}

void JsonModelItem::setKey(const QString &key)
{
    m_key = key;
}

QString JsonModelItem::key() const
{
    return m_key;
}

void JsonModelItem::setValue(const QVariant &value)
{
    m_value = value;
}

QVariant JsonModelItem::value() const
{
    return m_value;
}

void JsonModelItem::setType(QJsonValue::Type type)
{
    m_type = type;
}

QJsonValue::Type JsonModelItem::type() const
{
    return m_type;
}
