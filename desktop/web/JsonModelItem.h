#pragma once

#include <QJsonValue>
#include <QList>
#include <QString>
#include <QVariant>

// One node of the JSON tree model: a member of an object, an element of an array or the top node, with the value
// of a leaf. A node owns its children.
class JsonModelItem
{
public:
    explicit JsonModelItem(JsonModelItem *parent = nullptr);
    ~JsonModelItem();
    JsonModelItem(const JsonModelItem &) = delete;
    JsonModelItem &operator=(const JsonModelItem &) = delete;

    void appendChild(JsonModelItem *item);
    JsonModelItem *child(int row) const;
    JsonModelItem *parent() const;
    int childCount() const;
    int row() const;

    void setKey(const QString &key);
    QString key() const;
    void setValue(const QVariant &value);
    QVariant value() const;
    void setType(QJsonValue::Type type);
    QJsonValue::Type type() const;

private:
    QString m_key;
    QVariant m_value;
    QJsonValue::Type m_type = QJsonValue::Null;
    QList<JsonModelItem *> m_children;
    JsonModelItem *m_parent = nullptr;
};
