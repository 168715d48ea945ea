/*
 * Counts the groups, devices and sensors a deletion would take along and words the warning. There
 * are two entry points, one for storage ids and one for object records; both walk the tree below
 * the selection and add to the same three counters, but each remembers what it has counted in its
 * own set. Types 5, 6 and 7 stand for group, device and sensor. Both sort by type first, because a
 * sensor is left out only if its device was counted before it.
 */
#include "DeleteWarningCounter.h"

#include "desktop/model/AbstractObjectDataStorage.h"
#include "desktop/model/AbstractObjectHierarchyStorage.h"
#include "desktop/records/PGDObject.h"
#include "desktop/records/Sensor.h"

#include <algorithm>

DeleteWarningCounter::DeleteWarningCounter(
    const AbstractObjectDataStorage *dataStorage, const AbstractObjectHierarchyStorage *hierarchy)
    : m_data(dataStorage)
    , m_hierarchy(hierarchy)
{ }

void DeleteWarningCounter::addDevice(const StorageId &id)
{
    const PGDObject device = m_data->pgdObject(id);
    // A fixed device adds neither itself nor its sensors.
    if (device.fixed())
        return;
    ++m_deviceCount;
    m_sensorCount += device.totalSensors();
}

void DeleteWarningCounter::countStorageId(const StorageId &id)
{
    switch (id.type()) {
    case 5:
        ++m_groupCount;
        break;
    case 6:
        addDevice(id);
        break;
    case 7: {
        const Sensor sensor = m_data->sensor(id);
        const StorageId device = m_data->storageId(sensor.parentId(), 6, id.accountKey());
        // A counted device has already added its total. Selecting a device with 12 sensors plus
        // one of those sensors gives 12, not 13. If the device cannot be resolved, the sensor
        // counts by itself.
        if (!device.isValid() || !m_countedStorageIds.contains(device))
            ++m_sensorCount;
        break;
    }
    default:
        break;
    }
    // Entered for every type, including those that add to no counter, so the tree walk does not
    // take them up again.
    m_countedStorageIds.insert(id);
}

// Goes down the tree level by level. A selected group holding a subgroup with one non-fixed device
// of 4 sensors gives 2 groups, 1 device and 4 sensors: the subgroup is counted and queued in the
// first pass, the device in the next level.
void DeleteWarningCounter::countFromStorageIds(const StorageIdList &ids)
{
    StorageIdList sorted = ids;
    std::sort(sorted.begin(), sorted.end(), [](const StorageId &a, const StorageId &b) { return a.type() < b.type(); });
    const QSet<StorageId> selection(sorted.cbegin(), sorted.cend());
    QList<HierarchyId> level;
    // A child is worth a look when it is neither selected nor counted yet; sensors are covered by their device.
    const auto visitChildren = [&](const HierarchyId &node, QList<HierarchyId> *next, const QSet<quint64> &skip) {
        if (!m_hierarchy)
            return;
        for (const HierarchyId &child : m_hierarchy->children(node)) {
            const HierarchyObject data = m_hierarchy->data(child);
            const StorageId key = data.storageId();
            if (skip.contains(child.nodeId()) || selection.contains(key) || m_countedStorageIds.contains(key)
                || key.type() == 7)
                continue;
            // Only groups with children need another level; a device's sensors come from its
            // total.
            if (key.type() == 5 && data.hasChildren())
                next->append(child);
            countStorageId(key);
        }
    };
    for (const StorageId &id : std::as_const(sorted)) {
        if (!m_countedStorageIds.contains(id))
            countStorageId(id);
        if (id.type() == 7 || !m_hierarchy)
            continue;
        // An object can have several positions in the tree. Each is visited, and the counted set
        // keeps shared children from being added twice.
        for (const HierarchyId &position : m_hierarchy->hierarchyIds(id))
            visitChildren(position, &level, {});
    }
    while (!level.isEmpty()) {
        QSet<quint64> thisLevel;
        for (const HierarchyId &node : std::as_const(level))
            thisLevel.insert(node.nodeId());
        // Children go into a separate list because level is being iterated.
        QList<HierarchyId> next;
        for (const HierarchyId &node : std::as_const(level)) {
            const StorageId key = m_hierarchy->data(node).storageId();
            if (!m_countedStorageIds.contains(key))
                countStorageId(key);
            visitChildren(node, &next, thisLevel);
        }
        level = next;
    }
}

void DeleteWarningCounter::countRecord(const VraxObject &object, const AccountKey &key)
{
    switch (int(object.type())) {
    case 5:
        ++m_groupCount;
        break;
    case 6: {
        const StorageId id = m_data->storageId(object.objId(), 6, key);
        // A device the storage knows goes through addDevice() and its stored record; otherwise the
        // record passed in supplies the sensor total.
        if (id.isValid()) {
            addDevice(id);
        } else {
            ++m_deviceCount;
            m_sensorCount += object.totalSensors();
        }
        break;
    }
    case 7:
        if (!m_countedObjectIds.contains(object.parentId()))
            ++m_sensorCount;
        break;
    default:
        break;
    }
    m_countedObjectIds.insert(object.objId());
}

void DeleteWarningCounter::countFromObjects(const AccountKey &key, const VraxObjectList &objects)
{
    VraxObjectList sorted = objects;
    std::sort(
        sorted.begin(), sorted.end(), [](const VraxObject &a, const VraxObject &b) { return a.type() < b.type(); });
    // Groups found below the selection carry their tree position along: looking a node up by key searches the
    // whole tree.
    QList<QPair<VraxObject, HierarchyId>> queue;
    for (const VraxObject &object : std::as_const(sorted))
        queue.append({ object, HierarchyId() });
    // The queue grows while it is walked, so the loop uses an index and copies each entry:
    // append() may reallocate and would invalidate references and iterators.
    for (qsizetype i = 0; i < queue.size(); ++i) {
        const VraxObject object = queue.at(i).first;
        HierarchyId position = queue.at(i).second;
        if (!m_countedObjectIds.contains(object.objId()))
            countRecord(object, key);
        const int type = int(object.type());
        // Only the kinds the storage keys; maps and other records have no tree position.
        if (type < 4 || type > 7 || !m_hierarchy)
            continue;
        // Selected objects start without a position and are looked up here, using the first one
        // found. Without a position there are no children to visit.
        if (!position.isValid()) {
            const StorageId id = m_data->storageId(object.objId(), type, key);
            const HierarchyIdList positions = id.isValid() ? m_hierarchy->hierarchyIds(id) : HierarchyIdList();
            if (positions.isEmpty())
                continue;
            position = positions.first();
        }
        for (const HierarchyId &child : m_hierarchy->children(position)) {
            const HierarchyObject data = m_hierarchy->data(child);
            const StorageId childId = data.storageId();
            if (childId.type() == 7)
                continue;
            const int childObjId = m_data->objectId(childId);
            if (m_countedObjectIds.contains(childObjId))
                continue;
            const PGDObject record = m_data->pgdObject(childId);
            // The subgroup is counted just below, so its later turn in the queue only visits its
            // children.
            if (childId.type() == 5 && data.hasChildren())
                queue.append({ record, child });
            countRecord(record, key);
        }
    }
}

QString DeleteWarningCounter::warningText(int sensors, int groups, int devices)
{
    // With no device, 11 sensors get the short question, while 10 fall through to the "You are
    // about to delete" sentence.
    if (sensors > 10 && devices == 0)
        return tr("Are you sure you want to delete %n sensor(s)?", "", sensors);
    QStringList parts;
    if (sensors > 0)
        parts << tr("%n sensor(s)", "", sensors);
    if (groups > 0)
        parts << tr("%n group(s)", "", groups);
    if (devices > 0)
        parts << tr("%n device(s)", "", devices);
    QString text = tr("You are about to delete %1.").arg(parts.join(tr(" and ")));
    // Deleting a group also takes members that were not selected themselves, hence the extra
    // advice.
    if (groups > 0)
        text += QLatin1Char('\n')
            + tr("Review your selection list to make sure that no monitoring objects are unintentionally affected.");
    return text;
}
