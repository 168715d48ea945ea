#pragma once

#include "desktop/model/AccountKey.h"

#include <QList>
#include <QMetaType>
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
    AccountKey accountKey() const { return AccountKey(m_serverGuid, m_username); }
    // Without building a key: asked of every id that a shared storage announces.
    bool belongsTo(const AccountKey &key) const;
    bool isValid() const;
    QString toString() const;

    QString messageRaw() const { return m_messageRaw; }
    void setMessageRaw(const QString &messageRaw) { m_messageRaw = messageRaw; }

    // Every invalid key equals every other one, so a look-up that found nothing compares equal to the default key.
    // A linked library node seen along two paths is two keys.
    bool operator==(const StorageId &other) const;
    bool operator!=(const StorageId &other) const { return !(*this == other); }

private:
    friend size_t qHash(const StorageId &id, size_t seed) noexcept;
    friend class AbstractObjectDataStorage;

    int objId() const { return m_objId; }

    QString m_serverGuid;
    QString m_username;
    QString m_messageRaw;
    QList<int> m_linkIds;
    int m_type = 0;
    int m_objId = -1;
};

using StorageIdList = QList<StorageId>;

// Only the object number: cheap, and ids that differ elsewhere still land apart through equality.
size_t qHash(const StorageId &id, size_t seed = 0) noexcept;

Q_DECLARE_METATYPE(StorageId)
