#include "desktop/admin/StringEditSetting.h"

bool StringEditSetting::hasValidValues() const
{
    for (const QJsonValue &value : values()) {
        if (!value.isString() || (isRequired() && value.toString().isEmpty()))
            return false;
    }
    return true;
}
