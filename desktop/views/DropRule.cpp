/*
 * Decides whether a source object may be moved or cloned onto the one target given to the
 * constructor. The target and the mode never change afterwards, so one rule can be asked about
 * many sources in turn.
 */
#include "desktop/views/DropRule.h"

#include "desktop/storage/VraxTypes.h"

DropRule::DropRule(int targetKind, int targetObjId, bool move)
    : m_targetKind(targetKind)
    , m_targetObjId(targetObjId)
    , m_move(move)
{ }

bool DropRule::allows(int sourceKind, int sourceProbeId, int sourceParentId) const
{
    return m_move ? moveAllowed(sourceKind, sourceProbeId, sourceParentId) : cloneAllowed(sourceKind);
}

bool DropRule::moveAllowed(int sourceKind, int sourceProbeId, int sourceParentId) const
{
    // Has to come first: it lets a sensor be reordered within its own device, which the next check
    // would refuse.
    if (sourceParentId == m_targetObjId)
        return true; // a reorder under the same parent
    if (sourceKind == Vrax::SensorType || m_targetKind == Vrax::SensorType)
        return false;
    // A device under parent 40 may move into group 52, but not into group 0.
    const bool intoRealGroup = m_targetObjId != 0;
    if (sourceKind == Vrax::DeviceType) {
        if (m_targetKind == Vrax::GroupType)
            return intoRealGroup;
        // Devices of an autonomous probe cannot leave for another probe.
        return m_targetKind == Vrax::ProbeType && sourceProbeId != 0 && intoRealGroup;
    }
    if (sourceKind == Vrax::GroupType)
        return (m_targetKind == Vrax::GroupType && intoRealGroup) || m_targetKind == Vrax::ProbeType;
    return false;
}

bool DropRule::cloneAllowed(int sourceKind) const
{
    switch (sourceKind) {
    case Vrax::GroupType:
    case Vrax::DeviceType:
        return m_targetKind == Vrax::ProbeType || m_targetKind == Vrax::GroupType;
    case Vrax::SensorType:
        return m_targetKind == Vrax::DeviceType;
    default:
        return false;
    }
}
