#include "desktop/admin/StringDateTimeSetting.h"

#include <algorithm>

bool StringDateTimeSetting::hasValidValues() const
{
    if (!isRequired())
        return true;
    return std::none_of(values().cbegin(), values().cend(), [](const QJsonValue &value) { return value.isNull(); });
}
