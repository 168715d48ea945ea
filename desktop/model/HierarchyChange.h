#pragma once

#include "desktop/model/HierarchyId.h"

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

    bool operator==(const HierarchyChange &other) const
    {
        return type == other.type && first == other.first && last == other.last && destination == other.destination
            && ids == other.ids;
    }

    HierarchyIdList ids;
    int first = -1;
    int last = -1;
    int destination = -1;
    int type = -1;
};

using HierarchyChangeList = QList<HierarchyChange>;

Q_DECLARE_METATYPE(HierarchyChange)
