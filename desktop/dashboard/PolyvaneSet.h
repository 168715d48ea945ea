#pragma once

#include "desktop/model/ReadWriteLockable.h"
#include "desktop/model/StorageId.h"

#include <QObject>

class Sensor;

// One Polyvane set: a titled list of sensors of any number of servers. The set storage's thread and the views
// read it at the same time, so every field is read and written under the set's lock.
class PolyvaneSet : public QObject, public ReadWriteLockable
{
    Q_OBJECT
public:
    explicit PolyvaneSet(QObject *parent = nullptr);

    // -1 while the set is not stored.
    int sqlId() const;
    void setSqlId(int sqlId);
    QString title() const;
    void setTitle(const QString &title);
    StorageIdList items() const;
    // The database ids of the accounts whose sensors the set holds.
    QList<int> accountSqlIds() const;
    // The set's sensors whose cached record belongs to that account, in the set's order.
    StorageIdList itemsOfAccount(int accountSqlId) const;

    // Stores the sensor in the object data cache under its account and adds its key; a sensor without a known
    // account, or one the set holds already, is not added.
    void addSensor(const Sensor &sensor);

signals:
    void sqlIdChanged(int sqlId);
    void titleChanged(const QString &title);
    void itemAdded(const StorageId &id);

private:
    int m_sqlId = -1;
    QString m_title;
    StorageIdList m_items;
    QList<int> m_accountSqlIds;
};
