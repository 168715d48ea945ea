#pragma once

#include "desktop/charts/TranslatableItemGroup.h"

// One layer of the sunburst (the rings, the graph column, the frames behind it).
class SunburstItemGroup : public TranslatableItemGroup
{
    Q_OBJECT
public:
    explicit SunburstItemGroup(QObject *parent = nullptr);
};
