#pragma once

#include "DataSet.h"
#include "ServerSettings.h"

#include <QJsonObject>
#include <optional>

namespace VraxSim {

// The object settings of devices as the second API describes, reads and changes them: a schema of sections and
// settings, each device's values per section (with inheritance for the credentials), and changes by section.
class DeviceSettings
{
public:
    // The schema of devices under a probe, or of devices of an autonomous probe, whose credentials cannot be
    // inherited.
    static QJsonObject schema(const ServerSettings &settings, bool autonomous);
    // Whether a server of this release offers the per-object schema path.
    static bool hasObjectSchemas(const ServerSettings &settings);
    static QJsonObject values(const Node &device);
    // Applies the changes by section; the message of the refusal when a section or setting is unknown or a value
    // has the wrong type, in which case nothing is changed.
    static std::optional<QString> apply(DataSet &data, int id, const QJsonObject &changes, const QString &user);

    static QJsonObject serviceGroups();
    static QJsonArray owners();
    static QJsonArray icons();
};

} // namespace VraxSim
