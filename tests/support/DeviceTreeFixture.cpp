/*
 * Builds an account's tree in two storages that belong together: the object data goes into the
 * shared data storage under the account's key, the nesting into the fixture's own hierarchy
 * storage. Each method that adds to the tree stores the object first, because the node is made
 * from the StorageId that updateItem returns, then appends the node and reads the parent's
 * children back to learn its HierarchyId. Fixtures alive together need different sqlIds: the key
 * derives from that number, and the destructor deletes by key.
 */
#include "support/DeviceTreeFixture.h"

#include "desktop/model/RAMObjectDataStorage.h"
#include "desktop/model/RAMObjectHierarchyStorage.h"
#include "desktop/storage/Account.h"

namespace {

QString baseTypeText(int type)
{
    switch (type) {
    case Vrax::ProbeType:
        return QStringLiteral("probe");
    case Vrax::DeviceType:
        return QStringLiteral("device");
    default:
        return QStringLiteral("group");
    }
}

// Values in extra win over those in row, since insert replaces an existing key: a default
// status_raw of 3 merged with an extra status_raw of 5 gives 5.
QJsonObject merged(QJsonObject row, const QJsonObject &extra)
{
    for (auto it = extra.begin(); it != extra.end(); ++it)
        row.insert(it.key(), it.value());
    return row;
}

} // namespace

// All that tells accounts apart follows from sqlId: 2 gives "Server 2", port 8002 and "guid-2".
// The user name is the same for all, so keys differ by the guid alone.
DeviceTreeFixture::DeviceTreeFixture(int sqlId, const QString &scope)
    : m_account(std::make_unique<Account>())
    , m_storage(std::make_unique<RAMObjectHierarchyStorage>(scope, sqlId))
{
    m_account->setSqlId(sqlId);
    m_account->setName(QStringLiteral("Server %1").arg(sqlId));
    m_account->setUsername(QStringLiteral("admin"));
    m_account->setServer(QStringLiteral("https://127.0.0.1:%1").arg(8000 + sqlId));
    m_account->setServerGuid(QStringLiteral("guid-%1").arg(sqlId));
    m_account->setValidity(true, VraxError::None);
}

DeviceTreeFixture::~DeviceTreeFixture()
{
    // The account is still alive here, as members are destroyed after this body; key() reads it.
    dataStorage()->deleteItemsOfAccount(key());
}

AbstractObjectDataStorage *DeviceTreeFixture::dataStorage() const
{
    return RAMObjectDataStorage::instance();
}

AccountKey DeviceTreeFixture::key() const
{
    return AccountKey(m_account->serverGuid(), m_account->username());
}

HierarchyId DeviceTreeFixture::root() const
{
    return m_storage->rootId();
}

void DeviceTreeFixture::setRootUnloaded()
{
    // This is a local copy: the changed flags reach the tree only through setRootData.
    HierarchyObject data = m_storage->data(root());
    data.setHasChildren(true);
    data.setChildrenLoaded(false);
    m_storage->setRootData(data);
}

StorageId DeviceTreeFixture::storeObject(int type, int objId, const QString &name, const QJsonObject &extra)
{
    const QJsonObject row { { QStringLiteral("objid"), objId }, { QStringLiteral("name"), name },
        { QStringLiteral("basetype"), baseTypeText(type) }, { QStringLiteral("status_raw"), 3 } };
    PGDObject object(merged(row, extra), false);
    object.setAccountSqlId(m_account->sqlId());
    return dataStorage()->updateItem(object, key());
}

StorageId DeviceTreeFixture::storeSensor(int objId, const QString &name, int rawStatus, const QJsonObject &extra)
{
    const QJsonObject row { { QStringLiteral("objid"), objId }, { QStringLiteral("name"), name },
        { QStringLiteral("status_raw"), rawStatus } };
    Sensor sensor(merged(row, extra));
    sensor.setAccountSqlId(m_account->sqlId());
    return dataStorage()->updateItem(sensor, key());
}

HierarchyId DeviceTreeFixture::addObject(const HierarchyId &parent, int type, int objId, const QString &name,
    bool hasChildren, bool childrenLoaded, const QJsonObject &extra)
{
    HierarchyObject node(storeObject(type, objId, name, extra));
    node.setHasChildren(hasChildren);
    node.setChildrenLoaded(childrenLoaded);
    m_storage->appendChildren(parent, { node });
    // The new node was appended, so it is the parent's last child.
    return m_storage->children(parent).last();
}

HierarchyIdList DeviceTreeFixture::addSensors(const HierarchyId &parent, int firstObjId, int count, int rawStatus)
{
    QList<HierarchyObject> nodes;
    nodes.reserve(count);
    for (int objId = firstObjId; objId < firstObjId + count; ++objId)
        nodes.append(HierarchyObject(storeSensor(objId, QStringLiteral("Sensor %1").arg(objId), rawStatus)));
    m_storage->appendChildren(parent, nodes);
    const HierarchyIdList children = m_storage->children(parent);
    // Only the new nodes are returned: two sensors added to a parent with three children make
    // five, and mid(3) leaves those two.
    return children.mid(children.size() - count);
}

HierarchyId DeviceTreeFixture::addLibraryNode(
    const HierarchyId &parent, const QJsonObject &row, bool linked, bool hasChildren)
{
    HierarchyObject node(dataStorage()->updateItem(LibraryNode(row), key(), linked));
    node.setHasChildren(hasChildren);
    // A node with children starts unloaded; one without has nothing to load and counts as loaded.
    node.setChildrenLoaded(!hasChildren);
    m_storage->appendChildren(parent, { node });
    const HierarchyIdList children = m_storage->children(parent);
    return children.isEmpty() ? HierarchyId() : children.last();
}

HierarchyId DeviceTreeFixture::child(const HierarchyId &parent, int row) const
{
    return m_storage->childAt(parent, row);
}
