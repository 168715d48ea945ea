#pragma once

#include "desktop/dashboard/BaseWidgetData.h"

// A tile with nothing but kind and title, such as the tile that opens the add-widget dialog.
class BasicWidgetData : public BaseWidgetData
{
public:
    using BaseWidgetData::BaseWidgetData;

    QVariantMap toSettingsMap() const override { return baseSettingsMap(); }
};
