#pragma once

#include "desktop/charts/TranslatableItemGroup.h"

// Holds every item of one chord diagram, so that the view scales and moves the diagram as a whole.
class ChordDiagramGroup : public TranslatableItemGroup
{
    Q_OBJECT
public:
    // Both sides start without a parent: the scene owns the group.
    explicit ChordDiagramGroup(QObject *parent = nullptr);
};
