#include "desktop/model/StorageId.h"

#include "desktop/model/LibraryNode.h"
#include "desktop/records/PGDObject.h"
#include "desktop/records/Sensor.h"
#include "desktop/records/Ticket.h"
#include "desktop/storage/GlobalConstants.h"
#include "shared/SameElements.h"

#include <QDebug>
#include <cstdlib>

StorageId::StorageId(const AccountKey &key)
    : m_account(key)
{ }

StorageId::StorageId(const PGDObject &object, const AccountKey &key)
    : StorageId(key)
{
    m_objId = object.objId();
    const int type = object.type();
    if (type == Vrax::ProbeType || type == Vrax::GroupType || type == Vrax::DeviceType)
        m_type = type;
    else
        qWarning() << "Attempt to create StorageId from type" << type << "that is invalid for PGDObject";
}

StorageId::StorageId(const Sensor &sensor, const AccountKey &key)
    : StorageId(key)
{
    m_objId = sensor.objId();
    m_type = Vrax::SensorType;
}

StorageId::StorageId(const LibraryNode &node, const AccountKey &key, bool linked)
    : StorageId(key)
{
    m_objId = node.objId();
    m_type = linked ? Vrax::LinkedLibraryNodeType : Vrax::LibraryNodeType;
    if (linked)
        extras().linkIds = node.pgdArray();
}

StorageId::StorageId(const Ticket &ticket, const AccountKey &key)
    : StorageId(key)
{
    m_objId = ticket.objId();
    m_type = Vrax::TicketObjectType;
}

StorageId::StorageId(int objId, int type, const AccountKey &key)
    : StorageId(key)
{
    m_objId = objId;
    switch (type) {
    case Vrax::ProbeType:
    case Vrax::GroupType:
    case Vrax::DeviceType:
    case Vrax::SensorType:
    case Vrax::LibraryNodeType:
        m_type = type;
        break;
    default:
        // Linked nodes need their path and tickets their record: neither can be named by a number alone.
        qWarning() << "Attempt to create StorageId from type" << type << "that is invalid for creating from objId";
    }
}

void StorageId::setMessageRaw(const QString &messageRaw)
{
    extras().messageRaw = messageRaw;
}

StorageId::Extras &StorageId::extras()
{
    if (!m_extras)
        m_extras = new Extras;
    return *m_extras;
}

QString StorageId::toString() const
{
    return storageIdTextFormat.arg(m_type).arg(m_objId).arg(m_account.serverGuid(), m_account.username(), messageRaw());
}

bool StorageId::sameLinks(const StorageId &other) const
{
    return sameElements(linkIds(), other.linkIds());
}

size_t qHash(const StorageId &id, size_t seed) noexcept
{
    // Every invalid key equals every other one, so they must share a hash whatever they carry. The number goes
    // through Qt's integer mixing: QHash probes linearly, and the raw, dense object numbers of a server would form
    // one long run of occupied buckets that makes every removal walk the whole run. The server's id goes in too:
    // servers number their objects alike, and ten accounts' sensors of one number would otherwise share a run of
    // buckets that every look-up compares key by key (the account's interned entry is hashed, no text).
    if (!id.isValid())
        return qHash(size_t(1), seed);
    return qHashMulti(seed, static_cast<size_t>(std::abs(id.m_objId)), id.m_account);
}
