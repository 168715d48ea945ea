/*
 * Fills the record of a probe, group or device from a table row or a details object, and merges a
 * newer record into a stored one. Its fields fall into two sets: tree fields, which
 * treeFieldsDiffer() compares and copyTreeFields() takes over without conditions, and details,
 * which updateFrom() takes only when the incoming record has them set. Marker values (-1, -1.0 or
 * an empty text) say that a detail is not set, and resetDetails() and updateFrom() have to agree
 * on them.
 */
#include "desktop/records/PGDObject.h"

#include "desktop/records/JsonRead.h"
#include "desktop/records/JsonRowScanner.h"
#include "shared/SameElements.h"

#include <QCoreApplication>
#include <QTextDocumentFragment>

namespace PGDObjectInternal {

// Counted in UTF-16 units without the dots: a name of 80 is cut to 72 and is 75 long with them,
// while a name of exactly 72 gets no short form.
constexpr int shortNameLength = 72;

// Going through a document fragment drops the tags and resolves entities. Trimming turns markup
// that holds only blanks into an empty text, which updateFrom() takes as not set.
QString plainTextOfHtml(const QString &html)
{
    return QTextDocumentFragment::fromHtml(html).toPlainText().trimmed();
}

} // namespace PGDObjectInternal

PGDObject::PGDObject(const QJsonObject &row, bool svgIcons)
{
    readJson(row, svgIcons);
}

// Wider than treeFieldsDiffer(): details such as the last check, the interval text and the
// connection state count here too.
bool PGDObject::operator==(const PGDObject &other) const
{
    return baseFieldsEqual(other) && m_sensorCounts == other.m_sensorCounts && m_dependencyId == other.m_dependencyId
        && m_lastCheckRaw == other.m_lastCheckRaw && m_lastAutoDiscovery == other.m_lastAutoDiscovery
        && m_lastRecommendation == other.m_lastRecommendation && m_location == other.m_location
        && m_host == other.m_host && m_interval == other.m_interval && m_dependency == other.m_dependency
        && m_shortName == other.m_shortName && m_disconnected == other.m_disconnected
        && m_hasAccess == other.m_hasAccess && m_fixed == other.m_fixed
        && m_notificationsInherited == other.m_notificationsInherited && m_unapproved == other.m_unapproved
        && m_autoDiscoverable == other.m_autoDiscoverable && m_icon == other.m_icon
        && sameElements(m_pathIds, other.m_pathIds) && m_svgIcons == other.m_svgIcons;
}

void PGDObject::readJson(const QJsonObject &row, bool svgIcons)
{
    readRow(row, svgIcons);
}

void PGDObject::readJson(const JsonRowScanner &row, bool svgIcons)
{
    readRow(row, svgIcons);
}

// One body serves both row types, as JsonRowScanner answers value() and contains() the way
// QJsonObject does. Code added here may use only what both offer.
template<typename Row> void PGDObject::readRow(const Row &row, bool svgIcons)
{
    using namespace JsonRead;
    m_svgIcons = svgIcons;

    const QString baseType = text(row, QLatin1String("basetype"));
    // Any other base type leaves m_type as it was.
    if (baseType == QLatin1String("probe"))
        m_type = Vrax::ProbeType;
    else if (baseType == QLatin1String("group"))
        m_type = Vrax::GroupType;
    else if (baseType == QLatin1String("device"))
        m_type = Vrax::DeviceType;

    setObjId(number(row, QLatin1String("objid")));
    m_parentId = number(row, QLatin1String("parentid"));
    setSensorCounts(JsonRead::sensorCounts(row));
    m_name = text(row, QLatin1String("name"));

    // Holds several marks in one text, so each flag is a case-sensitive search for its word; the
    // connection state further down is read from it too.
    const QString info = text(row, QLatin1String("info"));
    m_fixed = info.contains(QLatin1String("fixed"));
    m_autoDiscoverable = info.contains(QLatin1String("isautodiscoverable"));

    m_priority = number(row, QLatin1String("priority"));
    m_host = text(row, QLatin1String("host"));
    m_probeName = text(row, QLatin1String("probe"));
    m_groupName = text(row, QLatin1String("group"));
    m_notificationsInherited = text(row, QLatin1String("notifiesx_raw")).contains(QLatin1String("Inherited"));

    // With SVG icons "Device.png" becomes "device.png?svg", and a name that already ends in the
    // suffix does not get it twice. Without them the icon stays empty.
    m_icon = text(row, QLatin1String("icon")).toLower();
    if (!svgIcons)
        m_icon.clear();
    else if (!m_icon.endsWith(QLatin1String("?svg")))
        m_icon.append(QLatin1String("?svg"));

    if (m_name.size() > PGDObjectInternal::shortNameLength)
        m_shortName = m_name.left(PGDObjectInternal::shortNameLength) + QLatin1String("...");
    if (m_type == Vrax::ProbeType)
        m_unapproved = info.contains(QLatin1String("unapproved"));

    // Here and for the optional columns below, a column that the row lacks leaves its field
    // untouched instead of emptying it.
    if (row.contains(QLatin1String("dependency_raw")))
        m_dependency = text(row, QLatin1String("dependency_raw"));
    // toObject() gives an empty object for a missing member or one of another type, and the
    // dependency id then stays as it was.
    const QJsonObject dependency = row.value(QLatin1String("dependency")).toObject();
    if (!dependency.isEmpty())
        m_dependencyId = number(dependency, QLatin1String("objid"));

    // The second id of the path is the probe's: a path of 0, 1, 50 gives probe 1. A path with
    // fewer than two ids leaves m_probeId alone.
    const QJsonArray path = row.value(QLatin1String("probegroupdevice")).toArray();
    if (path.size() > 1)
        m_probeId = path.at(1).toInt();
    // Has to follow the path, whose probe id it replaces with -1.
    if (row.contains(QLatin1String("probe_raw"))
        && text(row, QLatin1String("probe_raw")) == QLatin1String("autonomous"))
        m_probeId = -1;
    appendIds(path, m_pathIds);

    if (row.contains(QLatin1String("message_raw")))
        m_message = text(row, QLatin1String("message_raw"));
    if (row.contains(QLatin1String("location_raw")))
        m_location = text(row, QLatin1String("location_raw"));
    if (row.contains(QLatin1String("favorite_raw")))
        m_favorite = favoriteFlag(row.value(QLatin1String("favorite_raw")));
    m_statusRaw = clampedStatus(row, QLatin1String("status_raw"));

    // A row settles this as 0 or 1 and never leaves the -1 for unknown, so updateFrom() takes the
    // state from a record read from a row.
    m_disconnected = info.contains(QLatin1String("disconnected")) ? 1 : 0;
    if (m_disconnected == 1) {
        // Replaces the message read from message_raw above, so it has to stay below that. The
        // texts are looked up in the translation context "QApplication"; under another context
        // their translations would not be found.
        m_message = text(row, QLatin1String("condition")).contains(QLatin1String("Manual"))
            ? QCoreApplication::translate("QApplication", "Manual update required")
            : QCoreApplication::translate("QApplication", "Disconnected");
    }
    if (row.contains(QLatin1String("access_raw")))
        m_hasAccess = number(row, QLatin1String("access_raw")) >= 1;
}

// Overwrites the name and the details only; parent, status, sensor counts and path stay as they
// are.
void PGDObject::readDetailsJson(const QJsonObject &details)
{
    using namespace JsonRead;
    // Without lastcheck_raw the value ends as 0.0, not as the -1.0 for not set, so updateFrom()
    // takes it over. A missing interval_raw, in contrast, keeps the earlier interval.
    m_lastCheckRaw = 0.0;
    m_name = text(details, QLatin1String("name"));
    if (details.contains(QLatin1String("lastcheck_raw")))
        m_lastCheckRaw = text(details, QLatin1String("lastcheck_raw")).toDouble();
    if (details.contains(QLatin1String("interval_raw")))
        m_intervalRaw = number(details, QLatin1String("interval_raw"));
    m_interval = PGDObjectInternal::plainTextOfHtml(text(details, QLatin1String("interval")));
    m_lastAutoDiscovery = PGDObjectInternal::plainTextOfHtml(text(details, QLatin1String("lastautodiscovery")));
    m_lastRecommendation = PGDObjectInternal::plainTextOfHtml(text(details, QLatin1String("lastrecommendation")));
    // The condition text spells the word with a capital, while the info column of a row is
    // searched for it in lower case; both searches heed the case.
    m_disconnected = text(details, QLatin1String("condition")).contains(QLatin1String("Disconnected")) ? 1 : 0;
}

// Covers the fields that copyTreeFields() copies, except the object id, so a changed id alone is
// not reported. A new tree field belongs in both methods: left out here, its change goes
// unreported; left out there, the records keep differing.
bool PGDObject::treeFieldsDiffer(const PGDObject &other) const
{
    return m_type != other.m_type || m_parentId != other.m_parentId || m_sensorCounts != other.m_sensorCounts
        || m_name != other.m_name || m_priority != other.m_priority || m_statusRaw != other.m_statusRaw
        || m_hasAccess != other.m_hasAccess || m_fixed != other.m_fixed || m_favorite != other.m_favorite
        || m_message != other.m_message || m_host != other.m_host || m_probeName != other.m_probeName
        || m_groupName != other.m_groupName || m_dependency != other.m_dependency
        || m_dependencyId != other.m_dependencyId || m_probeId != other.m_probeId
        || m_notificationsInherited != other.m_notificationsInherited || m_unapproved != other.m_unapproved
        || m_icon != other.m_icon || m_shortName != other.m_shortName || m_autoDiscoverable != other.m_autoDiscoverable
        || m_totalSensors != other.m_totalSensors || m_location != other.m_location || m_svgIcons != other.m_svgIcons
        || !sameElements(m_pathIds, other.m_pathIds);
}

void PGDObject::copyTreeFields(const PGDObject &other)
{
    m_type = other.m_type;
    setObjId(other.m_objId);
    m_parentId = other.m_parentId;
    m_sensorCounts = other.m_sensorCounts;
    m_name = other.m_name;
    m_priority = other.m_priority;
    m_statusRaw = other.m_statusRaw;
    m_hasAccess = other.m_hasAccess;
    m_fixed = other.m_fixed;
    m_favorite = other.m_favorite;
    m_message = other.m_message;
    m_host = other.m_host;
    m_probeName = other.m_probeName;
    m_groupName = other.m_groupName;
    m_dependency = other.m_dependency;
    m_dependencyId = other.m_dependencyId;
    m_probeId = other.m_probeId;
    m_notificationsInherited = other.m_notificationsInherited;
    m_unapproved = other.m_unapproved;
    m_icon = other.m_icon;
    m_shortName = other.m_shortName;
    m_autoDiscoverable = other.m_autoDiscoverable;
    m_totalSensors = other.m_totalSensors;
    m_location = other.m_location;
    m_svgIcons = other.m_svgIcons;
    m_pathIds = other.m_pathIds;
}

namespace PGDObjectInternal {

// Takes a detail only when the incoming record has it set; true when that changed the stored value.
template<typename T> bool takeIfSet(T &stored, const T &incoming, bool isSet)
{
    // An equal value counts as no change, so a repeated update with the same details reports
    // nothing.
    if (!isSet || stored == incoming)
        return false;
    stored = incoming;
    return true;
}

} // namespace PGDObjectInternal

bool PGDObject::updateFrom(const PGDObject &incoming)
{
    using PGDObjectInternal::takeIfSet;
    // The comparison has to come before the copy, after which the tree fields would no longer
    // differ.
    bool changed = treeFieldsDiffer(incoming);
    copyTreeFields(incoming);

    // The |= evaluates its right side even when changed is already true, so no detail is skipped;
    // a short-circuiting || would stop taking them after the first change. With 60 stored, an
    // incoming -1 keeps the 60, while an incoming 30 replaces it and reports a change.
    changed |= takeIfSet(m_intervalRaw, incoming.m_intervalRaw, incoming.m_intervalRaw != -1);
    changed |= takeIfSet(m_lastAutoDiscovery, incoming.m_lastAutoDiscovery, !incoming.m_lastAutoDiscovery.isEmpty());
    changed |= takeIfSet(m_lastRecommendation, incoming.m_lastRecommendation, !incoming.m_lastRecommendation.isEmpty());
    changed |= takeIfSet(m_interval, incoming.m_interval, !incoming.m_interval.isEmpty());
    changed |= takeIfSet(m_lastCheckRaw, incoming.m_lastCheckRaw, incoming.m_lastCheckRaw != -1.0);
    changed |= takeIfSet(m_disconnected, incoming.m_disconnected, incoming.m_disconnected != -1);
    // Here 0 and negative ids count as not set. resetDetails() does not touch this field.
    changed |= takeIfSet(m_accountSqlId, incoming.m_accountSqlId, incoming.m_accountSqlId > 0);
    return changed;
}

// Sets the values that updateFrom() reads as not set, so a record reset this way overwrites none
// of these details when it is merged into another.
void PGDObject::resetDetails()
{
    m_intervalRaw = -1;
    m_lastCheckRaw = -1.0;
    m_disconnected = -1;
    m_lastAutoDiscovery.clear();
    m_lastRecommendation.clear();
    m_interval.clear();
}

// The total is kept beside the counts it comes from; changing m_sensorCounts directly would leave
// it stale. copyTreeFields() may assign both, as it takes them from one record.
void PGDObject::setSensorCounts(const StatusStore &counts)
{
    m_sensorCounts = counts;
    m_totalSensors = counts.total();
}
