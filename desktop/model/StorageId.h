#pragma once

#include "desktop/core/AccountKey.h"
#include "desktop/storage/VraxTypes.h"

#include <QList>
#include <QMetaType>
#include <QSharedData>
#include <QString>

class PGDObject;
class Sensor;
class LibraryNode;
class Ticket;

// The key of one server object of one account. The account is named by its server and user rather than by its
// local database id, so that keys stay meaningful in saved sets and exported files. Only the object data storage
// mints typed keys; everybody else copies them.
class StorageId
{
public:
    StorageId() = default;
    explicit StorageId(const AccountKey &key);
    StorageId(const PGDObject &object, const AccountKey &key);
    StorageId(const Sensor &sensor, const AccountKey &key);
    StorageId(const LibraryNode &node, const AccountKey &key, bool linked);
    StorageId(const Ticket &ticket, const AccountKey &key);
    StorageId(int objId, int type, const AccountKey &key);

    int type() const { return m_type; }
    AccountKey accountKey() const { return m_account; }
    // Inline: the storages' look-ups and comparisons ask it of every key they touch.
    bool isValid() const
    {
        return m_type != Vrax::NoObjectType && m_type != Vrax::ReservedObjectType && m_objId != -1
            && m_account.namesAccount();
    }
    QString toString() const;

    QString messageRaw() const { return m_extras ? m_extras->messageRaw : QString(); }
    void setMessageRaw(const QString &messageRaw);

    // Every invalid key equals every other one, so a look-up that found nothing compares equal to the default key.
    // A linked library node seen along two paths is two keys.
    // Inline, the kind and number first: a hash probe asks it of every key it passes, and most of those name
    // another object.
    bool operator==(const StorageId &other) const
    {
        if (m_type != other.m_type || m_objId != other.m_objId)
            return !isValid() && !other.isValid();
        const bool valid = isValid();
        if (valid != other.isValid())
            return false;
        return !valid || (m_account == other.m_account && (m_type != Vrax::LinkedLibraryNodeType || sameLinks(other)));
    }
    bool operator!=(const StorageId &other) const { return !(*this == other); }

private:
    friend size_t qHash(const StorageId &id, size_t seed) noexcept;
    friend class AbstractObjectDataStorage;

    // Every record of a storage and every tree node holds a key, several times over: what only tickets and linked
    // library nodes carry lives apart, so that the key of a sensor stays a few words.
    struct Extras : QSharedData
    {
        QString messageRaw;
        QList<int> linkIds;
    };

    int objId() const { return m_objId; }
    bool sameLinks(const StorageId &other) const;
    QList<int> linkIds() const { return m_extras ? m_extras->linkIds : QList<int>(); }
    Extras &extras();

    AccountKey m_account;
    int m_type = 0;
    int m_objId = -1;
    QSharedDataPointer<Extras> m_extras;
};

using StorageIdList = QList<StorageId>;

// The object number and the account: kind and link path land apart through equality.
size_t qHash(const StorageId &id, size_t seed = 0) noexcept;

Q_DECLARE_METATYPE(StorageId)
