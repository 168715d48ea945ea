/*
 * Only adds a constructor, which ignores its argument and passes on a null parent.
 */
#include "ChordDiagramGroup.h"

ChordDiagramGroup::ChordDiagramGroup(QObject *)
    : TranslatableItemGroup(nullptr)
{ }

#include "moc_ChordDiagramGroup.cpp"
