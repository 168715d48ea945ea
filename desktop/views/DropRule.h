#pragma once

// Which rows of the device tree may be moved or cloned onto one target. Target and source kinds are the tree's
// object kinds (4 probe, 5 group, 6 device, 7 sensor); the object with id 0 is the server's root group.
class DropRule
{
public:
    DropRule(int targetKind, int targetObjId, bool move);

    bool allows(int sourceKind, int sourceProbeId, int sourceParentId) const;
    bool moveAllowed(int sourceKind, int sourceProbeId, int sourceParentId) const;
    bool cloneAllowed(int sourceKind) const;

private:
    int m_targetKind;
    int m_targetObjId;
    bool m_move;
};
