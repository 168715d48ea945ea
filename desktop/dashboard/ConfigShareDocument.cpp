/*
 * Turns accounts, sets and dashboard tiles into a JSON file and back, with plain structs in
 * between. On the way out collect() copies the local data, toJson() builds the text and write()
 * stores it; on the way in read() loads the bytes within a size limit and fromJson() checks them
 * field by field. A Reader passes through all read functions and remembers the first fault, so
 * they return harmless defaults instead of stopping, and fromJson() decides at the end. A document
 * is therefore returned whole or not at all. Ids in the file link its own entries to each other;
 * matching them with local ones is left to the importer.
 */
#include "ConfigShareDocument.h"

#include "desktop/core/CentralInformationManager.h"
#include "desktop/dashboard/DashboardWidgetStorage.h"
#include "desktop/dashboard/DonutWidgetData.h"
#include "desktop/dashboard/SensorChannelWidgetData.h"
#include "desktop/dashboard/StatusCountWidgetData.h"
#include "desktop/model/PolyvaneSet.h"
#include "desktop/model/PolyvaneSetStorage.h"
#include "desktop/model/RAMObjectDataStorage.h"
#include "desktop/records/Sensor.h"
#include "desktop/storage/Account.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaEnum>
#include <QSaveFile>
#include <QSet>
#include <QUrl>
#include <cmath>
#include <limits>
#include <memory>

namespace ConfigShareJson {

// Used for writing and for reading, and also as the start of the places named in error texts, such
// as "accounts[2].port".
const QString accountsKey = QStringLiteral("accounts");
const QString setsKey = QStringLiteral("sets");
const QString widgetsKey = QStringLiteral("dashboardWidgets");

// Tile types are stored by the key of the enum and not by number, so renumbering the enum leaves
// files readable while renaming a key doesn't.
QMetaEnum widgetTypes()
{
    return QMetaEnum::fromType<PolyvaneGlobals::WidgetType>();
}

QJsonArray intArray(const QList<int> &values)
{
    QJsonArray array;
    for (int value : values)
        array.append(value);
    return array;
}

// Walks a parsed document and keeps the first fault, named by its place in the file.
class Reader
{
public:
    // An empty message means no fault, so fail() and failed() need no separate flag.
    bool failed() const { return !m_error.isEmpty(); }
    QString error() const { return m_error; }

    void fail(const QString &place, const QString &what)
    {
        // Later faults are often just a result of the first, so they are dropped and the user
        // reads about the place where the trouble began.
        if (!failed())
            m_error = QCoreApplication::translate("ConfigShareJson", "The configuration file is damaged: %1 %2.")
                          .arg(place, what);
    }

    // A missing key is an undefined value and fails like a wrong type. The result is then an empty
    // array, so loops over it don't run.
    QJsonArray array(const QJsonObject &object, const QString &key, const QString &place)
    {
        const QJsonValue value = object.value(key);
        if (!value.isArray())
            fail(place + QLatin1Char('.') + key, QCoreApplication::translate("ConfigShareJson", "is not a list"));
        return value.toArray();
    }

    // On a fault the result is an empty object; reading fields from it adds further faults, which
    // fail() ignores.
    QJsonObject objectAt(const QJsonArray &array, int index, const QString &place)
    {
        const QJsonValue value = array.at(index);
        if (!value.isObject())
            fail(itemPlace(place, index), QCoreApplication::translate("ConfigShareJson", "is not an object"));
        return value.toObject();
    }

    // An empty text passes here. Where one isn't allowed, the caller has to check, as
    // readAccount() does for the host.
    QString string(const QJsonObject &object, const QString &key, const QString &place)
    {
        const QJsonValue value = object.value(key);
        if (!value.isString())
            fail(place + QLatin1Char('.') + key, QCoreApplication::translate("ConfigShareJson", "is not a text"));
        return value.toString();
    }

    // Takes JSON true and false alone: neither 1 nor the text "true" is converted.
    bool boolean(const QJsonObject &object, const QString &key, const QString &place)
    {
        const QJsonValue value = object.value(key);
        if (!value.isBool())
            fail(
                place + QLatin1Char('.') + key, QCoreApplication::translate("ConfigShareJson", "is not true or false"));
        return value.toBool();
    }

    // JSON numbers arrive as doubles. Comparing with the truncated value refuses 2.5 but accepts
    // 80.0, and the range is tested before the cast because converting a double that doesn't fit
    // into int is undefined. For a port limited to 1 to 65535, 70000 is a fault.
    int integer(const QJsonValue &value, const QString &place, int minimum, int maximum)
    {
        const double number = value.toDouble(std::nan(""));
        if (!value.isDouble() || std::trunc(number) != number || number < minimum || number > maximum) {
            fail(place,
                QCoreApplication::translate("ConfigShareJson", "is not a whole number from %1 to %2")
                    .arg(minimum)
                    .arg(maximum));
            // Even after a fault the caller gets a number inside its range.
            return minimum;
        }
        return int(number);
    }

    // Without explicit limits it accepts zero and up, so negative ids in a file are refused.
    int integer(const QJsonObject &object, const QString &key, const QString &place, int minimum = 0,
        int maximum = std::numeric_limits<int>::max())
    {
        return integer(object.value(key), place + QLatin1Char('.') + key, minimum, maximum);
    }

    QList<int> integers(const QJsonObject &object, const QString &key, const QString &place)
    {
        const QJsonArray values = array(object, key, place);
        QList<int> result;
        // Stops at the first bad entry, so the list may be cut short; it counts for something only
        // if the reader hasn't failed.
        for (int i = 0; i < values.size() && !failed(); ++i)
            result.append(integer(
                values.at(i), itemPlace(place + QLatin1Char('.') + key, i), 0, std::numeric_limits<int>::max()));
        return result;
    }

    // Calls can be nested through the place: item 0 of the sensors of set 2 is called
    // "sets[2].sensors[0]".
    static QString itemPlace(const QString &place, int index) { return QStringLiteral("%1[%2]").arg(place).arg(index); }

private:
    QString m_error;
};

QJsonObject accountObject(const ConfigShareAccount &account)
{
    return { { QStringLiteral("id"), account.id }, { QStringLiteral("name"), account.name },
        { QStringLiteral("host"), account.host }, { QStringLiteral("port"), account.port },
        { QStringLiteral("username"), account.username }, { QStringLiteral("https"), account.https },
        { QStringLiteral("serverGuid"), account.serverGuid } };
}

// Each sensor carries the id its account has in this file, so one set can hold sensors of several
// accounts.
QJsonObject setObject(const ConfigShareSet &set)
{
    QJsonArray sensors;
    for (const ConfigShareSensor &sensor : set.sensors) {
        sensors.append(QJsonObject { { QStringLiteral("account"), sensor.account },
            { QStringLiteral("objectId"), sensor.objectId }, { QStringLiteral("name"), sensor.name } });
    }
    return { { QStringLiteral("id"), set.id }, { QStringLiteral("title"), set.title },
        { QStringLiteral("sensors"), sensors } };
}

QJsonObject widgetObject(const ConfigShareWidget &widget)
{
    QJsonObject object { { QStringLiteral("type"), QString::fromLatin1(widgetTypes().valueToKey(int(widget.type))) },
        { QStringLiteral("title"), widget.title } };
    // The type decides which keys are written, and readWidget() expects the same split: a channel
    // tile has one account and sensor, the others have lists of accounts and sets.
    if (widget.isSensorChannel()) {
        object.insert(QStringLiteral("account"), widget.account);
        object.insert(QStringLiteral("sensorId"), widget.sensorId);
        object.insert(QStringLiteral("channelIds"), intArray(widget.channelIds));
        return object;
    }
    object.insert(QStringLiteral("accounts"), intArray(widget.accounts));
    object.insert(QStringLiteral("sets"), intArray(widget.sets));
    // Left out when the tile has no such choice, so that reading can tell "not given" from an
    // empty list.
    if (widget.enabledStatuses)
        object.insert(QStringLiteral("enabledStatuses"), intArray(*widget.enabledStatuses));
    return object;
}

// Reads all fields without a check after each, since the reader keeps the first fault anyway. The
// returned account is meaningful only if the reader hasn't failed.
ConfigShareAccount readAccount(Reader &reader, const QJsonObject &object, const QString &place)
{
    ConfigShareAccount account;
    account.id = reader.integer(object, QStringLiteral("id"), place);
    account.name = reader.string(object, QStringLiteral("name"), place);
    account.host = reader.string(object, QStringLiteral("host"), place);
    account.port = reader.integer(object, QStringLiteral("port"), place, 1, 65535);
    account.username = reader.string(object, QStringLiteral("username"), place);
    account.https = reader.boolean(object, QStringLiteral("https"), place);
    account.serverGuid = reader.string(object, QStringLiteral("serverGuid"), place);
    // A host of blanks alone counts as empty. The text is tested after the fields were read, so a
    // host of the wrong type is reported as such and not as empty.
    if (!reader.failed() && account.host.trimmed().isEmpty())
        reader.fail(place + QStringLiteral(".host"), QCoreApplication::translate("ConfigShareJson", "is empty"));
    return account;
}

ConfigShareSet readSet(Reader &reader, const QJsonObject &object, const QString &place)
{
    ConfigShareSet set;
    set.id = reader.integer(object, QStringLiteral("id"), place);
    set.title = reader.string(object, QStringLiteral("title"), place);
    const QString sensorsPlace = place + QStringLiteral(".sensors");
    const QJsonArray sensors = reader.array(object, QStringLiteral("sensors"), place);
    for (int i = 0; i < sensors.size() && !reader.failed(); ++i) {
        // Names the sensor for its fields, while objectAt() gets the place of the list and adds
        // the index itself.
        const QString sensorPlace = Reader::itemPlace(sensorsPlace, i);
        const QJsonObject entry = reader.objectAt(sensors, i, sensorsPlace);
        ConfigShareSensor sensor;
        sensor.account = reader.integer(entry, QStringLiteral("account"), sensorPlace);
        sensor.objectId = reader.integer(entry, QStringLiteral("objectId"), sensorPlace);
        sensor.name = reader.string(entry, QStringLiteral("name"), sensorPlace);
        set.sensors.append(sensor);
    }
    return set;
}

ConfigShareWidget readWidget(Reader &reader, const QJsonObject &object, const QString &place)
{
    ConfigShareWidget widget;
    const QString typeName = reader.string(object, QStringLiteral("type"), place);
    bool known = false;
    // An unknown name gives -1, so the flag is what tells whether the cast below yields a real
    // type.
    const int type = widgetTypes().keyToValue(typeName.toLatin1().constData(), &known);
    widget.type = PolyvaneGlobals::WidgetType(type);
    // A name the enum knows isn't enough: a tile type that isn't shared is refused in the same
    // way.
    if (!reader.failed() && (!known || !ConfigShareDocument::isShareableType(widget.type)))
        reader.fail(place + QStringLiteral(".type"),
            QCoreApplication::translate("ConfigShareJson", "is not a kind of dashboard tile"));
    widget.title = reader.string(object, QStringLiteral("title"), place);
    if (widget.isSensorChannel()) {
        widget.account = reader.integer(object, QStringLiteral("account"), place);
        widget.sensorId = reader.integer(object, QStringLiteral("sensorId"), place);
        widget.channelIds = reader.integers(object, QStringLiteral("channelIds"), place);
        return widget;
    }
    widget.accounts = reader.integers(object, QStringLiteral("accounts"), place);
    widget.sets = reader.integers(object, QStringLiteral("sets"), place);
    // The one optional key of a tile. A file without it leaves the optional unset, while an empty
    // list in the file gives an empty list here.
    if (object.contains(QStringLiteral("enabledStatuses")))
        widget.enabledStatuses = reader.integers(object, QStringLiteral("enabledStatuses"), place);
    return widget;
}

// Reads every object of one top-level list with read.
template<typename T, typename ReadOne>
QList<T> readList(Reader &reader, const QJsonObject &root, const QString &key, ReadOne read)
{
    QList<T> result;
    // All three top-level lists must be there. toJson() writes a part that wasn't chosen as an
    // empty list, so its files meet this.
    const QJsonArray entries = reader.array(root, key, QStringLiteral("document"));
    for (int i = 0; i < entries.size() && !reader.failed(); ++i) {
        const QJsonObject object = reader.objectAt(entries, i, key);
        // Asked again because objectAt() may just have failed; then no half-read entry is
        // appended.
        if (!reader.failed())
            result.append(read(reader, object, Reader::itemPlace(key, i)));
    }
    return result;
}

// Two entries with one id would make every reference to it ambiguous.
template<typename T> void refuseRepeatedIds(Reader &reader, const QList<T> &entries, const QString &key)
{
    QSet<int> seen;
    // Runs on after a hit, which does no harm as the first repeat is the one kept. With the ids 1,
    // 2, 1 the fault is placed at index 2. Tiles aren't checked, as they have no id.
    for (int i = 0; i < entries.size(); ++i) {
        if (seen.contains(entries.at(i).id))
            reader.fail(Reader::itemPlace(key, i) + QStringLiteral(".id"),
                QCoreApplication::translate("ConfigShareJson", "repeats an earlier id"));
        seen.insert(entries.at(i).id);
    }
}

QList<ConfigShareSet> shareSets()
{
    QList<ConfigShareSet> result;
    // The clones belong to this function. Wrapping them at once in unique_ptr frees them on
    // return, after their sensors have been copied into plain structs.
    const std::vector<std::unique_ptr<PolyvaneSet>> sets = [] {
        std::vector<std::unique_ptr<PolyvaneSet>> owned;
        for (PolyvaneSet *set : PolyvaneSetStorage::instance()->cloneSets())
            owned.emplace_back(set);
        return owned;
    }();
    const RAMObjectDataStorage *cache = RAMObjectDataStorage::instance();
    for (const auto &set : sets) {
        ConfigShareSet shared { set->sqlId(), set->title(), {} };
        for (const StorageId &item : set->items()) {
            // The sets keep their sensors pinned, so the record is there; a key of another kind is not a sensor.
            const Sensor sensor = cache->sensor(item);
            if (item.type() == Vrax::SensorType && sensor.objId() >= 0)
                shared.sensors.append({ sensor.accountSqlId(), sensor.objId(), sensor.name() });
        }
        result.append(shared);
    }
    return result;
}

// Gives nothing for a tile that isn't shared: its type is not on the list, or its data is of
// neither class handled below.
std::optional<ConfigShareWidget> shareWidget(const QSharedPointer<BaseWidgetData> &data)
{
    ConfigShareWidget widget;
    widget.type = PolyvaneGlobals::WidgetType(data->widgetType());
    if (!ConfigShareDocument::isShareableType(widget.type))
        return std::nullopt;
    widget.title = data->title();
    if (const auto channels = data.dynamicCast<SensorChannelWidgetData>()) {
        widget.account = channels->accountSqlId().toInt();
        widget.sensorId = channels->sensorObjId().toInt();
        widget.channelIds = channels->channelIdList();
    } else if (const auto counting = data.dynamicCast<StatusCountWidgetData>()) {
        widget.accounts = counting->accountSqlIds();
        widget.sets = counting->setSqlIds();
        // Asked inside the counting branch, so a donut gets its accounts and sets like the other
        // counting tiles and its visible statuses on top. Tiles of other classes leave
        // enabledStatuses unset.
        if (const auto donut = data.dynamicCast<DonutWidgetData>())
            widget.enabledStatuses = StatusCountWidgetData::sqlIdsFromVariant(donut->visibleStatuses());
    } else {
        return std::nullopt;
    }
    return widget;
}

QList<ConfigShareWidget> shareWidgets()
{
    QList<ConfigShareWidget> result;
    const DashboardWidgetStorage *storage = DashboardWidgetStorage::instance();
    for (int i = 0; i < storage->count(); ++i) {
        const QSharedPointer<BaseWidgetData> data = storage->widgetData(i);
        // A position without data and a tile that can't be shared are passed over, so the result
        // may be shorter than the storage's count.
        if (const std::optional<ConfigShareWidget> widget = data ? shareWidget(data) : std::nullopt)
            result.append(*widget);
    }
    return result;
}

} // namespace ConfigShareJson

// Parts that weren't asked for stay empty. Sets and tiles keep their account ids even if the
// accounts are left out; an import then finds no entry for these ids in the file.
ConfigShareDocument ConfigShareDocument::collect(bool withAccounts, bool withSets, bool withWidgets)
{
    ConfigShareDocument document;
    if (withAccounts) {
        for (const QSharedPointer<Account> &account : CentralInformationManager::instance()->sharedAccounts())
            document.accounts.append(fromAccount(*account));
    }
    if (withSets)
        document.sets = ConfigShareJson::shareSets();
    if (withWidgets)
        document.widgets = ConfigShareJson::shareWidgets();
    return document;
}

QByteArray ConfigShareDocument::toJson() const
{
    QJsonArray accountList;
    for (const ConfigShareAccount &account : accounts)
        accountList.append(ConfigShareJson::accountObject(account));
    QJsonArray setList;
    for (const ConfigShareSet &set : sets)
        setList.append(ConfigShareJson::setObject(set));
    QJsonArray widgetList;
    for (const ConfigShareWidget &widget : widgets)
        widgetList.append(ConfigShareJson::widgetObject(widget));
    const QJsonObject root { { ConfigShareJson::accountsKey, accountList }, { ConfigShareJson::setsKey, setList },
        { ConfigShareJson::widgetsKey, widgetList } };
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

// The text must be a JSON object with the three lists. On failure the reason goes to error, which
// is written without a check and so must not be null.
std::optional<ConfigShareDocument> ConfigShareDocument::fromJson(const QByteArray &json, QString *error)
{
    QJsonParseError parseError;
    const QJsonDocument parsed = QJsonDocument::fromJson(json, &parseError);
    // A valid file whose top level is a list parses without error but has no object; the message
    // then says so instead of quoting a parser error that doesn't exist.
    if (parseError.error != QJsonParseError::NoError || !parsed.isObject()) {
        *error = QCoreApplication::translate("ConfigShareJson", "The file is not a configuration file: %1.")
                     .arg(parsed.isNull() ? parseError.errorString()
                                          : QCoreApplication::translate("ConfigShareJson", "no JSON object"));
        return std::nullopt;
    }
    const QJsonObject root = parsed.object();
    ConfigShareJson::Reader reader;
    ConfigShareDocument document;
    document.accounts = ConfigShareJson::readList<ConfigShareAccount>(
        reader, root, ConfigShareJson::accountsKey, ConfigShareJson::readAccount);
    document.sets
        = ConfigShareJson::readList<ConfigShareSet>(reader, root, ConfigShareJson::setsKey, ConfigShareJson::readSet);
    document.widgets = ConfigShareJson::readList<ConfigShareWidget>(
        reader, root, ConfigShareJson::widgetsKey, ConfigShareJson::readWidget);
    // Follows the reading of the lists, as it compares whole lists. After an earlier fault they
    // may be cut short, but then the document is refused in any case.
    ConfigShareJson::refuseRepeatedIds(reader, document.accounts, ConfigShareJson::accountsKey);
    ConfigShareJson::refuseRepeatedIds(reader, document.sets, ConfigShareJson::setsKey);
    if (reader.failed()) {
        *error = reader.error();
        return std::nullopt;
    }
    return document;
}

// QSaveFile writes to a temporary file and puts it in place on commit(), so a failure before that
// leaves an existing file as it was. The conditions run in order: after a failed open or write,
// commit() isn't reached.
bool ConfigShareDocument::write(const QString &path, QString *error) const
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(toJson()) < 0 || !file.commit()) {
        *error = QCoreApplication::translate("ConfigShareJson", "The configuration could not be saved: %1")
                     .arg(file.errorString());
        return false;
    }
    return true;
}

std::optional<ConfigShareDocument> ConfigShareDocument::read(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error
            = QCoreApplication::translate("ConfigShareJson", "The file could not be read: %1").arg(file.errorString());
        return std::nullopt;
    }
    // Read one byte past the limit: the size a file claims can change, and a device claims none.
    const QByteArray content = file.read(MaximumFileSize + 1);
    // A file of exactly the limit passes; the one extra byte read above is what gives a larger one
    // away.
    if (content.size() > MaximumFileSize) {
        *error = QCoreApplication::translate(
            "ConfigShareJson", "The file is larger than %1 MB and is not a configuration file.")
                     .arg(MaximumFileSize / (1024 * 1024));
        return std::nullopt;
    }
    return fromJson(content, error);
}

// Brings a local account into the form of the file. The importer uses it too, to compare local
// accounts with those of a file, so a change here affects both the export and the matching.
ConfigShareAccount ConfigShareDocument::fromAccount(const Account &account)
{
    const QUrl url(account.server());
    ConfigShareAccount shared;
    shared.id = account.sqlId();
    shared.name = account.name();
    // Only a scheme of exactly http turns this off; an address without a scheme counts as https.
    shared.https = url.scheme() != QLatin1String("http");
    // An address without a scheme may parse without a host, since QUrl takes a bare name for a
    // path; the account's own host is used then.
    shared.host = url.host().isEmpty() ? account.serverHost() : url.host();
    // A port in the address wins. Without one, http gives 80 and the rest 443, so an address with
    // the default port spelled out equals one without it.
    shared.port = url.port(shared.https ? 443 : 80);
    shared.username = account.username();
    shared.serverGuid = account.serverGuid();
    return shared;
}

// The user names must be identical, and then either the address or the server's identity has to
// agree. The same server reached under two host names is thus one account for the same user, but
// two accounts for two users.
bool ConfigShareDocument::sameAccount(const ConfigShareAccount &first, const ConfigShareAccount &second)
{
    if (first.username != second.username)
        return false;
    const bool sameAddress = first.host.compare(second.host, Qt::CaseInsensitive) == 0 && first.port == second.port;
    // The test for empty keeps two accounts without a known identity from matching just because
    // both have none.
    const bool sameServer = !first.serverGuid.isEmpty() && first.serverGuid == second.serverGuid;
    return sameAddress || sameServer;
}

// Asked both on export and on reading, so a tile type enabled here must also be handled in
// shareWidget() and readWidget().
bool ConfigShareDocument::isShareableType(PolyvaneGlobals::WidgetType type)
{
    using Type = PolyvaneGlobals::WidgetType;
    return type == Type::Donut || type == Type::List || type == Type::Kitten || type == Type::SensorChannel;
}
