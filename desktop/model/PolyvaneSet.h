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

    // A working copy with the source's parent; the caller owns it. A copy made on another thread than the parent's
    // has no parent, since an object cannot be parented across threads.
    PolyvaneSet *clone() const;

    // -1 while the set is not stored.
    int sqlId() const;
    void setSqlId(int sqlId);
    // The title as stored: escaped, as the sets page and the tile dialog store what is typed.
    QString title() const;
    void setTitle(const QString &title);
    // A stored title of a set or a dashboard tile as the user typed it, for views that show text as it is. Reverses
    // the escaping of the pages; a title stored unescaped by another writer (an imported file) comes back unchanged,
    // to be shown as text too.
    static QString typedTitle(const QString &stored);
    int itemCount() const;
    StorageIdList items() const;
    // The database ids of the accounts whose sensors the set holds.
    QList<int> accountSqlIds() const;
    // The set's sensors whose cached record belongs to that account, in the set's order.
    StorageIdList itemsOfAccount(int accountSqlId) const;

    // Stores the sensor in the object data cache under its account and adds its key; a sensor without a known
    // account, or one the set holds already, is not added.
    void addSensor(const Sensor &sensor);
    // One announcement for all the sensors actually added; a sensor listed twice is added once.
    void addSensors(const QList<Sensor> &sensors);
    bool removeItem(const StorageId &id);
    // Finds the item by the sensor's account and object id.
    bool removeSensor(const Sensor &sensor);

    // Same title (case-sensitive) and the same items in any order; ids, accounts and order are not compared.
    bool equals(const PolyvaneSet &other) const;
    // Makes this set equal to other and announces each difference: title, id, then removed and added items.
    void copyFrom(const PolyvaneSet &other);

signals:
    void itemAdded(const StorageId &id);
    void itemsAdded(const StorageIdList &ids);
    void itemRemoved(const StorageId &id);
    void titleChanged(const QString &title);
    void sqlIdChanged(int sqlId);

private:
    // Both run under the write lock; the sensor's record must already be stored.
    StorageId appendStored(const StorageId &id, int accountSqlId);
    bool removeLocked(const StorageId &id);

    int m_sqlId = -1;
    QString m_title;
    StorageIdList m_items;
    QList<int> m_accountSqlIds;
};
