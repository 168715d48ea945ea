/*
 * Passes its parent on and leaves all behaviour to TranslatableItemGroup.
 */
#include "SunburstItemGroup.h"

SunburstItemGroup::SunburstItemGroup(QObject *parent)
    : TranslatableItemGroup(parent)
{ }

#include "moc_SunburstItemGroup.cpp"
