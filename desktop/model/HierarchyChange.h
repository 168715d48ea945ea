#pragma once

#include "desktop/model/HierarchyId.h"

#include <QPair>

// One change of the children of one parent, in the terms of an item model's row operations. The records of one
// signal apply in order, each to the rows as the records before it left them.
class HierarchyChange
{
public:
    enum ChangeType { Removed = 0, Inserted = 1, Moved = 2, Updated = 3, Reset = 4 };

    HierarchyChange() = default;
    HierarchyChange(ChangeType type, int first, int last, int destination = -1, const HierarchyIdList &ids = {})
        : ids(ids)
        , first(first)
        , last(last)
        , destination(destination)
        , type(type)
    { }

    // The stamp is left out: it says when a change was made, not what it changes.
    bool operator==(const HierarchyChange &other) const
    {
        return type == other.type && first == other.first && last == other.last && destination == other.destination
            && ids == other.ids;
    }

    // True for a stamp whose change rows read at that generation of their parent's children hold already.
    static bool readAlready(quint32 stamp, quint32 readGeneration) { return stamp != 0 && stamp <= readGeneration; }

    HierarchyIdList ids;
    int first = -1;
    int last = -1;
    int destination = -1;
    int type = -1;
    // Row operations (not updates) carry the generation of their parent's children that they brought about, so that
    // a model which read those children at that generation or later knows it holds them already. 0: no stamp.
    quint32 generation = 0;
};

using HierarchyChangeList = QList<HierarchyChange>;
// The changes of one parent's children.
using HierarchyParentChanges = QPair<HierarchyId, HierarchyChangeList>;
// What one write changed, parent by parent, in the order the parents' changes apply: one notice per write rather
// than per parent, since a load that places the sensors of thousands of devices would otherwise post each model
// thousands of events, all handled in one pass of its event loop.
using HierarchyChangeBatch = QList<HierarchyParentChanges>;

Q_DECLARE_METATYPE(HierarchyChange)
