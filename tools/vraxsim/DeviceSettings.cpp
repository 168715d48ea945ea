/*
 * Builds the JSON that describes, shows and changes a device's settings. schema(), defaults() and
 * settingType() agree only through section and setting names such as "basic" and "host", so a new
 * setting that clients may change needs an entry in all three. values() lays a device's stored
 * changes over defaults taken from its node, and apply() checks a whole set of changes before it
 * merges them into that store. The state lives in the DataSet, and only constant tables are kept
 * here between calls. The short lists at the end name the choices for service groups, owners and
 * icons.
 */
#include "DeviceSettings.h"

#include <QJsonArray>
#include <QVersionNumber>

namespace VraxSim {

namespace DeviceSettingsInternal {

// Two places take extras: extraMeta ends up inside "x-vrax-meta", extra beside "type" and "title".
// The scanning interval uses both, with "required" in the former and "minimum" in the latter. The
// fixed keys are inserted last, so an extra of the same name is overwritten.
QJsonObject property(const char *type, const char *kindClass, const char *title, int sortIndex,
    const QJsonObject &extraMeta = {}, const QJsonObject &extra = {})
{
    QJsonObject meta = extraMeta;
    meta.insert(QStringLiteral("class"), QLatin1String(kindClass));
    meta.insert(QStringLiteral("sortIndex"), sortIndex);
    QJsonObject result = extra;
    result.insert(QStringLiteral("type"), QLatin1String(type));
    result.insert(QStringLiteral("title"), QLatin1String(title));
    result.insert(QStringLiteral("x-vrax-meta"), meta);
    return result;
}

// A section is itself a property, of type "object", whose settings hang under "properties". The
// inheritable flag is written even when false, so each section states it.
QJsonObject section(const char *title, int sortIndex, const QJsonObject &properties, bool inheritable = false)
{
    QJsonObject meta { { QStringLiteral("inheritable"), inheritable } };
    QJsonObject result = property("object", "section", title, sortIndex, meta);
    result.insert(QStringLiteral("properties"), properties);
    return result;
}

// The object is built once and lives until the program ends, so returning a reference to it is
// sound.
const QJsonObject &required()
{
    static const QJsonObject flag { { QStringLiteral("required"), true } };
    return flag;
}

// The probe's credentials, which a device that inherits its credentials uses.
QJsonObject probeCredentials()
{
    return { { QStringLiteral("windowsdomain"), QStringLiteral("corp.example") },
        { QStringLiteral("windowsuser"), QStringLiteral("probe-admin") },
        { QStringLiteral("windowspassword"), QString() } };
}

// values() also takes its list of credential keys from here, so a key added to probeCredentials()
// has to be added here too, or the device's own value for it would never be shown.
QJsonObject ownCredentials()
{
    return { { QStringLiteral("windowsdomain"), QString() }, { QStringLiteral("windowsuser"), QString() },
        { QStringLiteral("windowspassword"), QString() } };
}

// The values before any change through apply(): some come from the node and its details, the rest
// are the same for each device. Each changeable value must have the JSON type that settingType()
// names for it, which is why the priority is a string ("3") and the interval a number.
QJsonObject defaults(const Node &device)
{
    const NodeDetails &details = device.details();
    QJsonArray tags;
    // Skipping empty parts keeps doubled or trailing blanks from giving empty tags: "web  linux "
    // becomes ["web", "linux"].
    for (const QString &tag : device.tags.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        tags.append(tag);
    QJsonObject basic { { QStringLiteral("name"), device.name }, { QStringLiteral("host"), details.host },
        { QStringLiteral("priority"), QString::number(device.priority) }, { QStringLiteral("tags"), tags },
        { QStringLiteral("icon"), details.icon.isEmpty() ? QStringLiteral("server.png") : details.icon },
        { QStringLiteral("lastedit"), QStringLiteral("2026-11-02T09:30:00") } };
    QJsonObject additional { { QStringLiteral("servicegroup"), QStringLiteral("web") },
        { QStringLiteral("owner"), QStringLiteral("ops") },
        { QStringLiteral("note"), QStringLiteral("Changes here apply to every selected device.") },
        { QStringLiteral("scaninterval"), device.interval },
        { QStringLiteral("discovery"), QStringLiteral("manual") } };
    // A device inherits its credentials until a change stores "_inherited" as false.
    QJsonObject windows = ownCredentials();
    windows.insert(QStringLiteral("_inherited"), true);
    return { { QStringLiteral("basic"), basic }, { QStringLiteral("additionalinfogroup"), additional },
        { QStringLiteral("windowsconnection"), windows },
        { QStringLiteral("commentgroup"), QJsonObject { { QStringLiteral("comments"), details.comments } } } };
}

// Which JSON type each setting takes.
QJsonValue::Type settingType(const QString &section, const QString &name)
{
    // The table is also the list of what a client may change. "note" and "lastedit" are shown but
    // have no entry here, so apply() refuses them. JSON has a single number type, hence Double for
    // the integer scanning interval.
    static const QHash<QString, QJsonValue::Type> types {
        { QStringLiteral("basic/name"), QJsonValue::String },
        { QStringLiteral("basic/host"), QJsonValue::String },
        { QStringLiteral("basic/priority"), QJsonValue::String },
        { QStringLiteral("basic/tags"), QJsonValue::Array },
        { QStringLiteral("basic/icon"), QJsonValue::String },
        { QStringLiteral("additionalinfogroup/servicegroup"), QJsonValue::String },
        { QStringLiteral("additionalinfogroup/owner"), QJsonValue::String },
        { QStringLiteral("additionalinfogroup/scaninterval"), QJsonValue::Double },
        { QStringLiteral("additionalinfogroup/discovery"), QJsonValue::String },
        { QStringLiteral("windowsconnection/windowsdomain"), QJsonValue::String },
        { QStringLiteral("windowsconnection/windowsuser"), QJsonValue::String },
        { QStringLiteral("windowsconnection/windowspassword"), QJsonValue::String },
        { QStringLiteral("windowsconnection/_inherited"), QJsonValue::Bool },
        { QStringLiteral("commentgroup/comments"), QJsonValue::String },
    };
    // Undefined marks an unknown setting, which is unambiguous because no entry of the table uses
    // it.
    return types.value(section + QLatin1Char('/') + name, QJsonValue::Undefined);
}

} // namespace DeviceSettingsInternal

bool DeviceSettings::hasObjectSchemas(const ServerSettings &settings)
{
    // Versions compare number by number, not as text: 26.10.1 passes although "10" sorts before
    // "4" as a string, while a bare 26.4 counts as lower than 26.4.126. A text that does not start
    // with a number gives a null version, which fails the test.
    return QVersionNumber::fromString(settings.version) >= QVersionNumber(26, 4, 126);
}

QJsonObject DeviceSettings::schema(const ServerSettings &settings, bool autonomous)
{
    using namespace DeviceSettingsInternal;
    // Replaces the built-in title when the server settings hold one for that name. The look-up
    // uses the setting name without its section. The property is taken by value, so the lambda
    // changes and returns its own copy.
    const auto retitle = [&settings](QJsonObject property, const char *name) {
        const QString key = QLatin1String(name);
        if (settings.settingTitles.contains(key))
            property.insert(QStringLiteral("title"), settings.settingTitles.value(key));
        return property;
    };
    // The option keys are strings because they are matched with the priority value, which
    // defaults() also gives as a string: "4" selects the label with four stars.
    const QJsonObject priorities { { QStringLiteral("1"), QStringLiteral("[b]*[/b]") },
        { QStringLiteral("2"), QStringLiteral("[b]**[/b]") }, { QStringLiteral("3"), QStringLiteral("[b]***[/b]") },
        { QStringLiteral("4"), QStringLiteral("[b]****[/b]") },
        { QStringLiteral("5"), QStringLiteral("[b]*****[/b]") } };
    const QJsonObject basic {
        { QStringLiteral("name"), retitle(property("string", "edit", "Device Name", 1, required()), "name") },
        { QStringLiteral("host"), retitle(property("string", "edit", "IPv4 Address/DNS Name", 2, required()), "host") },
        { QStringLiteral("priority"),
            retitle(property("string", "combo", "Priority", 3, { { QStringLiteral("options"), priorities } }),
                "priority") },
        { QStringLiteral("tags"), retitle(property("array", "tags", "Tags", 4), "tags") },
        { QStringLiteral("icon"),
            retitle(property("string", "deviceicon", "Device Icon", 5,
                        { { QStringLiteral("endpoint"), QStringLiteral("/devices/icons") } }),
                "icon") },
        { QStringLiteral("lastedit"),
            retitle(property("string", "information", "Last Edit", 6,
                        { { QStringLiteral("semantichint"), QStringLiteral("datetime") },
                            { QStringLiteral("notInEdit"), true } }),
                "lastedit") },
    };
    // QJsonObject keeps its keys sorted by name, not in the order written here, so the order of
    // display has to travel in the sort index. The note has index 0 and thus precedes the service
    // group at 1, though "note" sorts after "discovery".
    const QJsonObject additional {
        { QStringLiteral("note"),
            retitle(property("string", "information", "Note", 0,
                        { { QStringLiteral("semantichint"), QStringLiteral("content") } }),
                "note") },
        { QStringLiteral("servicegroup"),
            retitle(property("string", "lookuplist", "Service Group", 1,
                        { { QStringLiteral("href"), QStringLiteral("/lookups/servicegroups") } }),
                "servicegroup") },
        { QStringLiteral("owner"),
            retitle(property("string", "lookuplist", "Owner", 2,
                        { { QStringLiteral("href"), QStringLiteral("/lookups/owners") },
                            { QStringLiteral("lookupkey"), QStringLiteral("entry") } }),
                "owner") },
        { QStringLiteral("scaninterval"),
            retitle(
                property("integer", "integer", "Scanning Interval", 3,
                    { { QStringLiteral("extra"), QStringLiteral("seconds") }, { QStringLiteral("required"), true } },
                    { { QStringLiteral("minimum"), 30 }, { QStringLiteral("maximum"), 86400 } }),
                "scaninterval") },
        { QStringLiteral("discovery"),
            retitle(
                property("string", "radio", "Discovery", 4,
                    { { QStringLiteral("options"),
                        QJsonObject { { QStringLiteral("manual"), QStringLiteral("Manual") },
                            { QStringLiteral("auto"), QStringLiteral("Automatic") } } } },
                    { { QStringLiteral("enum"), QJsonArray { QStringLiteral("manual"), QStringLiteral("auto") } } }),
                "discovery") },
    };
    // "_inherited" is no property of this section: the section's inheritable flag announces it,
    // and values() and apply() carry it as a plain key among the credentials.
    const QJsonObject windows {
        { QStringLiteral("windowsdomain"),
            retitle(property("string", "edit", "Domain or Computer Name", 1), "windowsdomain") },
        { QStringLiteral("windowsuser"), retitle(property("string", "edit", "User Name", 2), "windowsuser") },
        { QStringLiteral("windowspassword"),
            retitle(property("string", "password", "Password", 3), "windowspassword") },
    };
    const QJsonObject comments { { QStringLiteral("comments"), property("string", "edit", "Comments", 1) } };
    // The keys of these sections are the ones defaults() returns and settingType() puts before the
    // slash. For an autonomous probe the credentials are marked as not inheritable, and nothing
    // else in the schema differs.
    const QJsonObject item { { QStringLiteral("type"), QStringLiteral("object") },
        { QStringLiteral("properties"),
            QJsonObject { { QStringLiteral("basic"), section("Basic Device Settings", 1, basic) },
                { QStringLiteral("additionalinfogroup"), section("Additional Device Information", 2, additional) },
                { QStringLiteral("windowsconnection"),
                    section("Credentials for Windows Systems", 3, windows, !autonomous) },
                { QStringLiteral("commentgroup"), section("Comments", 4, comments) } } } };
    return { { QStringLiteral("components"),
        QJsonObject { { QStringLiteral("schemas"), QJsonObject { { QStringLiteral("itemSchema"), item } } } } } };
}

QJsonObject DeviceSettings::values(const Node &device)
{
    using namespace DeviceSettingsInternal;
    QJsonObject result = defaults(device);
    const QJsonObject &changed = device.details().settings;
    // Merges setting by setting, so a stored section that holds only "owner" leaves the other
    // defaults of its section in place. toObject() returns a copy, which is why the merged section
    // must be inserted again afterwards.
    for (auto it = changed.begin(); it != changed.end(); ++it) {
        QJsonObject section = result.value(it.key()).toObject();
        const QJsonObject changes = it.value().toObject();
        for (auto change = changes.begin(); change != changes.end(); ++change)
            section.insert(change.key(), change.value());
        result.insert(it.key(), section);
    }
    // The values in force come first; the others of the other inheritance state wait under "_shadowed".
    QJsonObject windows = result.value(QStringLiteral("windowsconnection")).toObject();
    const bool inherited = windows.value(QStringLiteral("_inherited")).toBool();
    // The device's own credentials are gathered whichever state is in force, so that values stored
    // while it inherits are not lost from view. With a stored user "svc" and "_inherited" true,
    // the section shows "probe-admin" and "svc" stands under "_shadowed"; once "_inherited" is
    // false, the two change places.
    QJsonObject own;
    for (const QString &key : ownCredentials().keys())
        own.insert(key, windows.value(key));
    QJsonObject shown = inherited ? probeCredentials() : own;
    shown.insert(QStringLiteral("_inherited"), inherited);
    shown.insert(QStringLiteral("_shadowed"), inherited ? own : probeCredentials());
    result.insert(QStringLiteral("windowsconnection"), shown);
    result.insert(QStringLiteral("id"), device.id);
    return result;
}

std::optional<QString> DeviceSettings::apply(DataSet &data, int id, const QJsonObject &changes, const QString &user)
{
    using namespace DeviceSettingsInternal;
    // The first pass only checks and the second one writes. Merging them would leave the earlier
    // settings changed when a later one is refused. What values() returns cannot be sent back
    // whole, since its "id" is a number and would be refused as a section.
    for (auto section = changes.begin(); section != changes.end(); ++section) {
        if (!section.value().isObject())
            return QStringLiteral("Section %1 is not an object").arg(section.key());
        const QJsonObject values = section.value().toObject();
        for (auto value = values.begin(); value != values.end(); ++value) {
            const QJsonValue::Type type = settingType(section.key(), value.key());
            if (type == QJsonValue::Undefined)
                return QStringLiteral("Unknown setting %1 in %2").arg(value.key(), section.key());
            // The match is exact, with no conversion: a priority of 4 is refused where "4" is
            // accepted, and a null is refused for every setting.
            if (value.value().type() != type)
                return QStringLiteral("Invalid value for %1").arg(value.key());
        }
    }
    // The id must belong to an existing node, because the pointer is used at once. The settings
    // are copied here and written back only at the end.
    Node *device = data.node(id);
    QJsonObject stored = device->details().settings;
    for (auto section = changes.begin(); section != changes.end(); ++section) {
        // Starts from what is stored for the section, so that settings changed by earlier calls
        // survive a call that does not name them.
        QJsonObject values = stored.value(section.key()).toObject();
        const QJsonObject incoming = section.value().toObject();
        for (auto value = incoming.begin(); value != incoming.end(); ++value)
            values.insert(value.key(), value.value());
        stored.insert(section.key(), values);
    }
    // Name and priority are also fields of the node, which the rest of the data set reads, so
    // storing them among the settings alone would change only what values() returns. The priority
    // arrives as a string and is converted: "4" sets 4.
    const QJsonObject basic = changes.value(QStringLiteral("basic")).toObject();
    if (basic.contains(QStringLiteral("name")))
        data.rename(id, basic.value(QStringLiteral("name")).toString(), user);
    if (basic.contains(QStringLiteral("priority")))
        data.setPriority(id, basic.value(QStringLiteral("priority")).toString().toInt());
    // The node is looked up again by id, so the write does not rely on the earlier pointer still
    // being valid after rename() and setPriority().
    data.node(id)->editDetails().settings = stored;
    return std::nullopt;
}

QJsonObject DeviceSettings::serviceGroups()
{
    // Each entry joins a key and its label with a semicolon: the "web" that defaults() gives as
    // service group is the key of "web;Web Servers". Unlike owners(), the list is wrapped in typed
    // values.
    QJsonArray values;
    for (const char *entry : { "web;Web Servers", "db;Database Servers", "mail;Mail Servers" })
        values.append(QJsonObject { { QStringLiteral("type"), QStringLiteral("STRING") },
            { QStringLiteral("string_value"), QLatin1String(entry) } });
    return { { QStringLiteral("type"), QStringLiteral("LIST") },
        { QStringLiteral("list"), QJsonObject { { QStringLiteral("values"), values } } } };
}

QJsonArray DeviceSettings::owners()
{
    // The objects use the key "entry" because the schema names it as the "lookupkey" of the owner
    // setting. The default owner "ops" is the part before the semicolon.
    QJsonArray result;
    for (const char *entry : { "ops;Operations", "net;Network Team", "dev;Development" })
        result.append(QJsonObject { { QStringLiteral("entry"), QLatin1String(entry) } });
    return result;
}

QJsonArray DeviceSettings::icons()
{
    // The ids carry no file extension, whereas the icon in defaults() is a file name such as
    // "server.png".
    QJsonArray result;
    for (const char *id : { "server", "router", "switch", "firewall", "printer", "storage", "vm", "cloud", "camera" })
        result.append(QJsonObject { { QStringLiteral("id"), QLatin1String(id) } });
    return result;
}

} // namespace VraxSim
