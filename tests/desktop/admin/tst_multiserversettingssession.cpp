/*
 * Runs settings sessions over several simulated servers, from fetching schemas and values through
 * the merge into one structure to the save and the state of each object. The servers start once
 * and are shared by the tests, which steer them by planting faults on request paths and then read
 * back the requests they recorded. Most tests go through load(), which returns once the merged
 * structure is announced; those about failing loads watch the session's signals themselves. Faults
 * and recorded requests are cleared between tests, but there is no explicit reset of the simulated
 * device data that some tests change.
 */
#include "desktop/admin/ArrayTagsSetting.h"
#include "desktop/admin/IMultiServerSettingsTypeVisitor.h"
#include "desktop/admin/IntegerSetting.h"
#include "desktop/admin/MultiServerSettingsDeviceObject.h"
#include "desktop/admin/MultiServerSettingsSession.h"
#include "desktop/admin/StringIconSetting.h"
#include "desktop/admin/StringLookuplistSetting.h"
#include "support/SettingsServers.h"
#include "support/TestEnvironment.h"
#include "tools/vraxsim/DeviceSettings.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QtTest>

namespace {

using Json = QJsonObject;
using State = MultiServerSettingsBaseObject::State;

// Names the kind of every setting it visits.
class KindRecorder : public IMultiServerSettingsTypeVisitor
{
public:
    // Each visit overwrites this, so it holds the kind of the last setting visited and stays empty
    // until the first accept().
    QString kind;
    // The strings in these overrides must match the "kind" column of
    // dispatchByTypeAndClass_data(), which compares against them literally.
    void visitSectionType(SectionSetting &) override { kind = QStringLiteral("section"); }
    void visitStringEditType(StringEditSetting &) override { kind = QStringLiteral("edit"); }
    void visitStringInformationType(StringInformationSetting &) override { kind = QStringLiteral("information"); }
    void visitStringPasswordType(StringPasswordSetting &) override { kind = QStringLiteral("password"); }
    void visitStringRadioType(StringRadioSetting &) override { kind = QStringLiteral("radio"); }
    void visitStringComboType(StringComboSetting &) override { kind = QStringLiteral("combo"); }
    void visitStringLookuplistType(StringLookuplistSetting &) override { kind = QStringLiteral("lookuplist"); }
    void visitStringDateTimeType(StringDateTimeSetting &) override { kind = QStringLiteral("datetime"); }
    void visitArrayTagsType(ArrayTagsSetting &) override { kind = QStringLiteral("tags"); }
    void visitIntegerType(IntegerSetting &) override { kind = QStringLiteral("integer"); }
    void visitStringIconType(StringIconSetting &) override { kind = QStringLiteral("icon"); }
    void visitUnknownType(UnknownSetting &) override { kind = QStringLiteral("unknown"); }
};

// QJsonObject keeps its keys sorted, so equal objects give equal bytes whatever the order of
// insertion. The save test relies on this when it compares a received body with the expected one.
QByteArray compact(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// Builds one property as a schema describes it. The class goes into a copy of meta under
// "x-vrax-meta", beside any hints or flags the caller passes, and replaces a "class" already in
// there.
QJsonObject propertyOf(const QString &type, const QString &kindClass, const QString &title, const Json &meta = {})
{
    Json withClass = meta;
    withClass.insert(QStringLiteral("class"), kindClass);
    return { { QStringLiteral("type"), type }, { QStringLiteral("title"), title },
        { QStringLiteral("x-vrax-meta"), withClass } };
}

// A schema with the given sections below "itemSchema".
QJsonObject schemaOf(const Json &sections)
{
    // The nesting is components/schemas/itemSchema/properties, the same levels changedSchema()
    // walks down. Sections at any other depth would not be found.
    const Json item { { QStringLiteral("type"), QStringLiteral("object") },
        { QStringLiteral("properties"), sections } };
    return { { QStringLiteral("components"),
        Json { { QStringLiteral("schemas"), Json { { QStringLiteral("itemSchema"), item } } } } } };
}

// A section is itself a property of type object, with its settings in "properties". The
// inheritable flag is written even when it is false, so the key is present in every section built
// here.
QJsonObject section(const QString &title, const Json &properties, bool inheritable = false)
{
    Json result = propertyOf(
        QStringLiteral("object"), QStringLiteral("section"), title, { { QStringLiteral("inheritable"), inheritable } });
    result.insert(QStringLiteral("properties"), properties);
    return result;
}

// Edits one value of the schema the simulator gives its servers: path is section/setting/key.
QJsonObject changedSchema(bool autonomous, const QString &path, const QJsonValue &value)
{
    // A path of one part removes that section and ignores the value. Two parts need an undefined
    // value and remove the setting. Three parts set one key of a setting, so "basic/host/title"
    // with "Address" retitles the host. Two parts with a defined value would read past the end of
    // the list at parts.at(2).
    QJsonObject schema = VraxSim::DeviceSettings::schema(VraxSim::ServerSettings(), autonomous);
    const QStringList parts = path.split(QLatin1Char('/'));
    // Each toObject() returns a separate copy, so an edit further down does not reach the schema
    // until every level has been inserted back into its parent.
    Json components = schema.value("components").toObject();
    Json schemas = components.value("schemas").toObject();
    Json item = schemas.value("itemSchema").toObject();
    Json sections = item.value("properties").toObject();
    Json target = sections.value(parts.at(0)).toObject();
    if (parts.size() == 1) {
        sections.remove(parts.at(0));
    } else {
        Json settings = target.value("properties").toObject();
        Json setting = settings.value(parts.at(1)).toObject();
        // Only an undefined value means removal. A null value, which is what {} gives for a
        // QJsonValue, would be stored under the key.
        if (value.isUndefined())
            settings.remove(parts.at(1));
        else
            setting.insert(parts.at(2), value);
        // Without this check the setting just removed would be put back in its old form.
        if (!value.isUndefined())
            settings.insert(parts.at(1), setting);
        target.insert("properties", settings);
        sections.insert(parts.at(0), target);
    }
    // Written back from the inside out, because each insert copies the child as it is at that
    // moment.
    item.insert("properties", sections);
    schemas.insert("itemSchema", item);
    components.insert("schemas", schemas);
    schema.insert("components", components);
    return schema;
}

// Keeps the order of the structure, so a comparison with the expected list also checks the order
// of the sections.
QStringList sectionNames(const QList<SectionSetting> &structure)
{
    QStringList names;
    for (const SectionSetting &section : structure)
        names.append(section.name());
    return names;
}

} // namespace

// Qt Test runs the private slots in the order they are declared and calls a slot with the suffix
// _data first to fill the rows of its test. A new test has to be declared here to run at all.
class TestMultiServerSettingsSession : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void mergeOverThreeSchemas_data();
    void mergeOverThreeSchemas();
    void dispatchByTypeAndClass_data();
    void dispatchByTypeAndClass();
    void shadowedValueKeptOnlyWhenInherited_data();
    void shadowedValueKeptOnlyWhenInherited();
    void valuesAreFoldedOverTheObjects();
    void additionalDataArrivesBeforeTheMerge();
    void requestCountsBySchemaUrl_data();
    void requestCountsBySchemaUrl();
    void loadFailuresEndTheSession_data();
    void loadFailuresEndTheSession();
    void missingAccountFailsAtOnce();
    void saveSendsTheSameBodyToEveryObject();
    void refusedSaveFailsOnlyItsObject();
    void accountGoneBeforeTheSave();
    void acknowledgedResults();

private:
    // Each pair is a server number and a device index on that server. The order is kept, so
    // session.objects().at(i) belongs to the i-th pair.
    MultiServerSettingsObjectList devices(const QList<QPair<int, int>> &serverAndIndex);
    // Loads a session over the first device of every server; false when it did not come to editing.
    bool load(MultiServerSettingsSession &session, MultiServerSettingsObjectList objects);
    QString schemaPath(int server, int index);
    QString valuesPath(int server, int index);

    // Started once in initTestCase() and used by all tests, so a change to a device's data can
    // still be seen by a later test.
    SettingsServers m_servers;
};

void TestMultiServerSettingsSession::initTestCase()
{
    // When this fails, Qt Test skips the test functions, so they need not check again that the
    // servers run.
    QVERIFY(m_servers.start(SettingsServers::threeReleases()));
}

void TestMultiServerSettingsSession::init()
{
    // Runs before every data row as well as every test, so request counts cover only the row at
    // hand.
    m_servers.clearFaults();
    m_servers.clearRequests();
}

void TestMultiServerSettingsSession::cleanup()
{
    // Runs even when a failed check has left the test early, so a planted fault cannot reach the
    // next test.
    m_servers.clearFaults();
}

MultiServerSettingsObjectList TestMultiServerSettingsSession::devices(const QList<QPair<int, int>> &serverAndIndex)
{
    MultiServerSettingsObjectList objects;
    // The list owns its objects through unique_ptr, so it has to be moved into a session and
    // cannot be used afterwards.
    for (const auto &[server, index] : serverAndIndex)
        objects.push_back(std::make_unique<MultiServerSettingsDeviceObject>(m_servers.device(server, index)));
    return objects;
}

QString TestMultiServerSettingsSession::schemaPath(int server, int index)
{
    // The path is asked of a temporary object of the same class the session uses, so a fault lands
    // where the session will send its request. Host and query are dropped, as faults are set by
    // path.
    return MultiServerSettingsDeviceObject(m_servers.device(server, index)).schemaUrl().path();
}

QString TestMultiServerSettingsSession::valuesPath(int server, int index)
{
    return MultiServerSettingsDeviceObject(m_servers.device(server, index)).valuesUrl().path();
}

// Returns as soon as either signal arrives, so a failing load does not use up the whole waiting
// time. A true result means the merged structure is ready to be read.
bool TestMultiServerSettingsSession::load(MultiServerSettingsSession &session, MultiServerSettingsObjectList objects)
{
    session.setObjects(std::move(objects));
    // The spies are in place before generateSettings(), so a signal sent during that call is
    // counted too.
    QSignalSpy generated(&session, &MultiServerSettingsSession::schemaStructureGenerated);
    QSignalSpy finished(&session, &MultiServerSettingsSession::finished);
    if (!session.generateSettings())
        return false;
    // The second test tells the two outcomes apart: if only finished came, the load failed and the
    // result is false.
    return QTest::qWaitFor([&] { return !generated.isEmpty() || !finished.isEmpty(); }, TestWaits::bound)
        && !generated.isEmpty();
}

void TestMultiServerSettingsSession::mergeOverThreeSchemas_data()
{
    // The position in the list is the server number, so every row has three entries.
    QTest::addColumn<QList<QJsonObject>>("schemas"); // per server; an empty object keeps the server's own
    QTest::addColumn<QStringList>("sections");
    const QJsonObject own;
    // The third server's credentials are titled differently and cannot be inherited: that section goes.
    QTest::newRow("servers' own") << QList<QJsonObject> { own, own, own }
                                  << QStringList { "basic", "additionalinfogroup" };
    // One differing title costs the whole section, not just the host setting: "basic" disappears
    // and the other section stays.
    QTest::newRow("a title differs on one server")
        << QList<QJsonObject> { own, changedSchema(false, "basic/host/title", "Address"), own }
        << QStringList { "additionalinfogroup" };
    // The insert replaces the whole "x-vrax-meta" object, so the keys that are meant to stay equal
    // have to be repeated beside the changed flag.
    QTest::newRow("a flag differs on one server") << QList<QJsonObject> { own, own,
        changedSchema(true, "additionalinfogroup/owner/x-vrax-meta",
            Json { { "class", "lookuplist" }, { "href", "/lookups/owners" }, { "lookupkey", "entry" },
                { "sortIndex", 2 }, { "required", true } }) }
                                                  << QStringList { "basic" };
    // A setting has to be there on every server. Taking the tags from the first one removes all of
    // "basic" from the result.
    QTest::newRow("a setting missing on one server")
        << QList<QJsonObject> { changedSchema(false, "basic/tags", QJsonValue::Undefined), own, own }
        << QStringList { "additionalinfogroup" };
    // A path of one part drops the section, and the {} passed as its value is not used.
    QTest::newRow("a section missing on one server")
        << QList<QJsonObject> { own, changedSchema(false, "additionalinfogroup", {}), own } << QStringList { "basic" };
    const QJsonObject same = changedSchema(false, "basic/host/title", "Address");
    // The merge compares the servers with each other and not with a fixed schema, so a title
    // changed alike on all three loses nothing.
    QTest::newRow("the same change everywhere")
        << QList<QJsonObject> { same, same, changedSchema(true, "basic/host/title", "Address") }
        << QStringList { "basic", "additionalinfogroup" };
}

void TestMultiServerSettingsSession::mergeOverThreeSchemas()
{
    QFETCH(QList<QJsonObject>, schemas);
    QFETCH(QStringList, sections);
    for (int server = 0; server < schemas.size(); ++server) {
        // Only the schema of device 0 is replaced, which is the one device of each server that the
        // session below loads.
        if (!schemas.at(server).isEmpty())
            m_servers.at(server).server->setFault(
                schemaPath(server, 0), VraxSim::Fault::replacedBody(compact(schemas.at(server))));
    }
    MultiServerSettingsSession session;
    QVERIFY(load(session, devices({ { 0, 0 }, { 1, 0 }, { 2, 0 } })));
    QCOMPARE(sectionNames(session.schemaStructure()), sections);
    // Settings come sorted by their index within each section.
    for (const SectionSetting &merged : session.schemaStructure()) {
        // Starts at 1 to compare each setting with the one before it. Equal indexes are allowed,
        // and a section with one setting has nothing to compare.
        for (qsizetype i = 1; i < merged.settings().size(); ++i)
            QVERIFY(merged.settings().at(i - 1)->sortIndex() <= merged.settings().at(i)->sortIndex());
    }
}

void TestMultiServerSettingsSession::dispatchByTypeAndClass_data()
{
    QTest::addColumn<QJsonObject>("property");
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<QString>("kind");
    // Every row gets the title "X"; only type, class, hint and value vary. Type and class decide
    // together: class "edit" gives an edit for a string but "unknown" for an array or an integer.
    const auto row = [](const char *name, const QString &type, const QString &kindClass, const Json &meta,
                         const QJsonValue &value, const char *kind) {
        QTest::newRow(name) << propertyOf(type, kindClass, QStringLiteral("X"), meta) << value << QString(kind);
    };
    row("edit", "string", "edit", {}, "a", "edit");
    row("password", "string", "password", {}, "a", "password");
    row("information content", "string", "information", { { "semantichint", "content" } }, "a", "information");
    // For the class "information" the hint chooses the kind: "content" gives information,
    // "datetime" a date and time setting, and no hint at all an unknown one.
    row("information date", "string", "information", { { "semantichint", "datetime" } }, "a", "datetime");
    row("information without hint", "string", "information", {}, "a", "unknown");
    row("radio", "string", "radio", {}, "a", "radio");
    row("combo", "string", "combo", {}, "a", "combo");
    row("icon", "string", "deviceicon", {}, "a", "icon");
    row("lookup list", "string", "lookuplist", {}, "a", "lookuplist");
    row("string of another class", "string", "slider", {}, "a", "unknown");
    row("tags", "array", "tags", {}, QJsonArray { "a" }, "tags");
    row("array of another class", "array", "edit", {}, QJsonArray { "a" }, "unknown");
    row("integer", "integer", "integer", {}, 5, "integer");
    row("integer as edit", "integer", "edit", {}, 5, "unknown");
    row("another type", "boolean", "check", {}, true, "unknown");
}

void TestMultiServerSettingsSession::dispatchByTypeAndClass()
{
    QFETCH(QJsonObject, property);
    QFETCH(QJsonValue, value);
    QFETCH(QString, kind);
    // One section with one setting, so the first setting of the first section is sure to be the
    // one under test.
    const Json schema = schemaOf({ { "basic", section("Basic", { { "x", property } }) } });
    m_servers.at(1).server->setFault(schemaPath(1, 0), VraxSim::Fault::replacedBody(compact(schema)));
    // The values are replaced along with the schema, because a setting missing from its section in
    // the reply would be dropped and leave nothing to visit.
    m_servers.at(1).server->setFault(
        valuesPath(1, 0), VraxSim::Fault::replacedBody(compact({ { "basic", Json { { "x", value } } } })));
    MultiServerSettingsSession session;
    QVERIFY(load(session, devices({ { 1, 0 } })));
    // These two size checks end the test before first() is called on an empty list.
    QCOMPARE(session.schemaStructure().size(), 1);
    QCOMPARE(session.schemaStructure().first().settings().size(), 1);
    KindRecorder recorder;
    // accept() calls the visit method that belongs to the setting's actual class, so the recorded
    // kind shows which class was created.
    session.schemaStructure().first().settings().first()->accept(recorder);
    QCOMPARE(recorder.kind, kind);
    // With a single object there is nothing to fold, so the value must come through exactly as it
    // was sent, including the array and the boolean.
    QCOMPARE(session.schemaStructure().first().settings().first()->currentValue(), value);
}

void TestMultiServerSettingsSession::shadowedValueKeptOnlyWhenInherited_data()
{
    QTest::addColumn<bool>("inherited");
    QTest::newRow("inherited") << true;
    QTest::newRow("own values") << false;
}

void TestMultiServerSettingsSession::shadowedValueKeptOnlyWhenInherited()
{
    QFETCH(bool, inherited);
    // "windowsuser" appears only under "_shadowed", while "windowsdomain" is both shadowed and in
    // the section itself. The first therefore depends on the inherited flag and the second has to
    // survive in both rows.
    const Json values { { "windowsconnection",
                            Json { { "_inherited", inherited }, { "windowsdomain", "corp" }, { "windowspassword", "" },
                                { "_shadowed", Json { { "windowsuser", "shadow" }, { "windowsdomain", "own" } } } } },
        { "basic", Json { { "name", "a" } } } };
    m_servers.at(1).server->setFault(valuesPath(1, 0), VraxSim::Fault::replacedBody(compact(values)));
    MultiServerSettingsSession session;
    // One server only: with the third one included, the credentials section would be lost in the
    // merge and there would be nothing to look at.
    QVERIFY(load(session, devices({ { 1, 0 } })));
    const QList<SectionSetting> &structure = session.schemaStructure();
    const auto credentials = std::find_if(structure.cbegin(), structure.cend(),
        [](const SectionSetting &s) { return s.name() == QLatin1String("windowsconnection"); });
    QVERIFY(credentials != structure.cend());
    QStringList names;
    for (const auto &setting : credentials->settings())
        names.append(setting->name());
    // In the row "inherited" the name must be present, and in the row "own values" it must be
    // absent, so one comparison covers both.
    QCOMPARE(names.contains("windowsuser"), inherited);
    QVERIFY(names.contains("windowsdomain"));
    QCOMPARE(credentials->inheritedState(), inherited ? Qt::Checked : Qt::Unchecked);
    // The basic section lost every setting the reply did not hold; only the name is left.
    const auto basic = std::find_if(structure.cbegin(), structure.cend(),
        [](const SectionSetting &s) { return s.name() == QLatin1String("basic"); });
    QVERIFY(basic != structure.cend());
    QCOMPARE(basic->settings().size(), 1);
    // The section the reply left out entirely keeps its settings.
    QVERIFY(std::any_of(structure.cbegin(), structure.cend(),
        [](const SectionSetting &s) { return s.name() == QLatin1String("additionalinfogroup"); }));
}

void TestMultiServerSettingsSession::valuesAreFoldedOverTheObjects()
{
    // Two devices of one server and one of another, the first two with different priorities.
    m_servers.at(0).server->simulation().withState([this](VraxSim::DataSet &data, auto &, auto &) {
        // Set directly in the simulation before the load, so that the values replies already carry
        // 2 and 4.
        data.setPriority(m_servers.at(0).devices.at(0).id, 2);
        data.setPriority(m_servers.at(0).devices.at(1).id, 4);
    });
    MultiServerSettingsSession session;
    QVERIFY(load(session, devices({ { 0, 0 }, { 0, 1 }, { 1, 0 } })));
    // Relies on "basic" being the first section, which the next check confirms before its settings
    // are read.
    const SectionSetting &basic = session.schemaStructure().first();
    QCOMPARE(basic.name(), QStringLiteral("basic"));
    for (const auto &setting : basic.settings()) {
        // The priorities 2 and 4 cannot be shown as one value, so the setting reports multiple
        // values and its current value is null.
        if (setting->name() == QLatin1String("priority")) {
            QVERIFY(setting->hasMultipleValues());
            QVERIFY(setting->currentValue().isNull());
        }
        if (setting->name() == QLatin1String("lastedit"))
            QCOMPARE(setting->currentValue().toString(), QStringLiteral("2026-11-02T09:30:00"));
    }
    // A finished merge leaves the objects in this state. They are not finished until a save or a
    // failure moves them on.
    for (const auto &object : session.objects())
        QCOMPARE(object->state(), State::ValuesReceived);
}

void TestMultiServerSettingsSession::additionalDataArrivesBeforeTheMerge()
{
    MultiServerSettingsSession session;
    // load() returns on the signal for the merged structure and nothing is awaited after it, so
    // icons and lookup entries have to be in the settings by then.
    QVERIFY(load(session, devices({ { 1, 0 } })));
    QStringList icons;
    QList<StringLookuplistSetting::Entry> groups;
    QList<StringLookuplistSetting::Entry> owners;
    for (const SectionSetting &merged : session.schemaStructure()) {
        for (const auto &setting : merged.settings()) {
            // The icon setting is found by its class, the two lookup lists by name. The
            // static_casts below hold only as long as "servicegroup" and "owner" are lookup lists
            // in the schema.
            if (auto *icon = dynamic_cast<StringIconSetting *>(setting.get()))
                icons = icon->icons();
            if (setting->name() == QLatin1String("servicegroup"))
                groups = static_cast<StringLookuplistSetting &>(*setting).entries();
            if (setting->name() == QLatin1String("owner"))
                owners = static_cast<StringLookuplistSetting &>(*setting).entries();
        }
    }
    QCOMPARE(icons.size(), 9);
    QCOMPARE(icons.first(), QStringLiteral("server"));
    QCOMPARE(groups.first(), (StringLookuplistSetting::Entry { "web", "Web Servers" }));
    QCOMPARE(owners.last(), (StringLookuplistSetting::Entry { "dev", "Development" }));
    // The lookup request names the device it is for.
    const QList<VraxSim::HttpRequest> lookups = m_servers.at(1).server->requests("/api/v2/lookups/owners");
    // One device asks for the owners just once.
    QCOMPARE(lookups.size(), 1);
    QCOMPARE(lookups.first().item("id"), QString::number(m_servers.at(1).devices.at(0).id));
}

void TestMultiServerSettingsSession::requestCountsBySchemaUrl_data()
{
    QTest::addColumn<int>("server");
    QTest::addColumn<int>("schemaRequests");
    // Devices that share a schema address cause one request between them: ten devices of server 1
    // need 1, while ten of server 0 need 10.
    QTest::newRow("read schema shared by the probe's devices") << 1 << 1;
    QTest::newRow("autonomous devices share theirs") << 2 << 1;
    QTest::newRow("a schema of each device's own") << 0 << 10;
}

void TestMultiServerSettingsSession::requestCountsBySchemaUrl()
{
    QFETCH(int, server);
    QFETCH(int, schemaRequests);
    QList<QPair<int, int>> ten;
    // Uses indexes 0 to 9, so each server in the rows must have at least ten devices.
    for (int index = 0; index < 10; ++index)
        ten.append({ server, index });
    MultiServerSettingsSession session;
    QVERIFY(load(session, devices(ten)));
    int schemas = 0;
    int values = 0;
    // Without a path, requests() covers all that the server received since init(), so the kinds
    // are told apart here by path and query.
    for (const VraxSim::HttpRequest &request : m_servers.at(server).server->requests()) {
        if (request.path.contains(QLatin1String("schemas/")))
            ++schemas;
        // A values request is known by its "include" item together with the device path; other
        // requests below the same path are not counted.
        if (request.hasItem("include") && request.path.startsWith(QLatin1String("/api/v2/devices/")))
            ++values;
    }
    QCOMPARE(schemas, schemaRequests);
    // Sharing applies to schemas only: the values are fetched once per device in every row.
    QCOMPARE(values, 10);
}

void TestMultiServerSettingsSession::loadFailuresEndTheSession_data()
{
    QTest::addColumn<bool>("onSchema");
    QTest::addColumn<VraxSim::Fault>("fault");
    // ".+" accepts any text that is not empty, for failures whose wording is not fixed here. The
    // other rows spell out the message.
    QTest::addColumn<QString>("message"); // of the failed object; a pattern
    QTest::newRow("schema 500") << true << VraxSim::Fault::httpStatus(500) << QString(".+");
    QTest::newRow("schema malformed") << true << VraxSim::Fault::of(VraxSim::Fault::MalformedJson) << QString(".+");
    QTest::newRow("schema without components")
        << true << VraxSim::Fault::replacedBody("{}") << QString("Could not find \"components\" in the schema JSON.");
    QTest::newRow("schema without item schema")
        << true << VraxSim::Fault::replacedBody(R"({"components":{"schemas":{}}})")
        << QString("Could not find \"itemSchema\" in the schema JSON.");
    QTest::newRow("schema of excluded sections only")
        << true << VraxSim::Fault::replacedBody(compact(schemaOf({ { "commentgroup", section("C", {}) } })))
        << QString("The schema structure is empty.");
    QTest::newRow("values 500") << false << VraxSim::Fault::httpStatus(500) << QString(".+");
    QTest::newRow("values connection dropped")
        << false << VraxSim::Fault::of(VraxSim::Fault::DropConnection) << QString(".+");
}

void TestMultiServerSettingsSession::loadFailuresEndTheSession()
{
    QFETCH(bool, onSchema);
    QFETCH(VraxSim::Fault, fault);
    QFETCH(QString, message);
    // The fault sits on the middle object, so the objects before and after it are both checked for
    // being aborted.
    m_servers.at(1).server->setFault(onSchema ? schemaPath(1, 0) : valuesPath(1, 0), fault);
    MultiServerSettingsSession session;
    session.setObjects(devices({ { 0, 0 }, { 1, 0 }, { 2, 0 } }));
    QSignalSpy generated(&session, &MultiServerSettingsSession::schemaStructureGenerated);
    QSignalSpy finished(&session, &MultiServerSettingsSession::finished);
    QVERIFY(session.generateSettings());
    QVERIFY(finished.wait(TestWaits::bound));
    // Leaves time for a second finished signal or a late structure to show up before the counts
    // are compared.
    QTest::qWait(300);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(generated.count(), 0);
    const auto &objects = session.objects();
    QCOMPARE(objects.at(1)->state(), State::Failed);
    // The anchored pattern has to match the whole message, not just a part of it.
    QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(message))
                 .match(objects.at(1)->errorMessage())
                 .hasMatch(),
        qPrintable(objects.at(1)->errorMessage()));
    // Needed because ".+" would match "Aborted" as well; the object that caused the end must keep
    // its own message.
    QVERIFY(objects.at(1)->errorMessage() != QLatin1String("Aborted"));
    for (int other : { 0, 2 }) {
        QCOMPARE(objects.at(other)->state(), State::Failed);
        QCOMPARE(objects.at(other)->errorMessage(), QStringLiteral("Aborted"));
    }
    QVERIFY(session.isFinished());
    QVERIFY(session.canBeClosed());
}

// Pairs an object that has no valid account with a good one, then tries the bad one alone.
void TestMultiServerSettingsSession::missingAccountFailsAtOnce()
{
    PGDObject orphan;
    orphan.setType(Vrax::DeviceType);
    // This id comes back in the expected error message.
    orphan.setObjId(2042);
    orphan.setAccountSqlId(999);
    const StorageId orphanId = RAMObjectDataStorage::instance()->updateItem(orphan, AccountKey("{gone}", "nobody"));
    MultiServerSettingsObjectList objects = devices({ { 0, 0 } });
    objects.push_back(std::make_unique<MultiServerSettingsDeviceObject>(orphanId));
    MultiServerSettingsSession session;
    session.setObjects(std::move(objects));
    QSignalSpy generated(&session, &MultiServerSettingsSession::schemaStructureGenerated);
    QSignalSpy finished(&session, &MultiServerSettingsSession::finished);
    // Still true, because the object with a valid account can send its request.
    QVERIFY(session.generateSettings());
    // Checked before the event loop runs again, so the failure has to be set within
    // generateSettings() itself.
    QCOMPARE(session.objects().at(1)->state(), State::Failed);
    QCOMPARE(session.objects().at(1)->errorMessage(), QStringLiteral("Invalid account for object 2042"));
    // The end of the session, unlike the object's failure, is waited for; by then the healthy
    // object has been aborted.
    QVERIFY(finished.wait(TestWaits::bound));
    QCOMPARE(session.objects().at(0)->errorMessage(), QStringLiteral("Aborted"));
    QCOMPARE(generated.count(), 0);
    // Without any account nothing is sent at all.
    MultiServerSettingsObjectList alone;
    alone.push_back(std::make_unique<MultiServerSettingsDeviceObject>(orphanId));
    MultiServerSettingsSession empty;
    empty.setObjects(std::move(alone));
    QVERIFY(!empty.generateSettings());
}

void TestMultiServerSettingsSession::saveSendsTheSameBodyToEveryObject()
{
    MultiServerSettingsSession session;
    QVERIFY(load(session, devices({ { 0, 0 }, { 1, 0 }, { 2, 0 } })));
    // Drops the requests of the load, so the counts below hold only what the save sends.
    m_servers.clearRequests();
    const Json body { { "basic", Json { { "tags", QJsonArray { "edge", "lab" } } } },
        { "windowsconnection", Json { { "_inherited", false }, { "windowsuser", "admin" } } } };
    QSignalSpy finished(&session, &MultiServerSettingsSession::finished);
    session.saveSettings(body);
    // Closing is refused from the moment the save starts and is allowed again once every object
    // has its result.
    QVERIFY(!session.canBeClosed());
    QVERIFY(finished.wait(TestWaits::bound));
    // Gives a repeated finished signal or a second PATCH time to arrive before they are counted.
    QTest::qWait(200);
    QCOMPARE(finished.count(), 1);
    for (int server = 0; server < 3; ++server) {
        const QString path = MultiServerSettingsDeviceObject(m_servers.device(server, 0)).saveUrl().path();
        const QList<VraxSim::HttpRequest> patches = m_servers.at(server).server->requests(path);
        QCOMPARE(patches.size(), 1);
        QCOMPARE(patches.first().method, QByteArray("PATCH"));
        // Compared byte by byte, so the body must reach each server unchanged and without
        // additions for the single device.
        QCOMPARE(patches.first().body, compact(body));
        QCOMPARE(session.objects().at(server)->state(), State::Saved);
        // The server applied it: the device now uses its own credentials.
        const Json values
            = m_servers.at(server).server->simulation().withState([&](VraxSim::DataSet &data, auto &, auto &) {
                  return VraxSim::DeviceSettings::values(*data.node(m_servers.at(server).devices.at(0).id));
              });
        QCOMPARE(values.value("windowsconnection").toObject().value("windowsuser").toString(), QStringLiteral("admin"));
        QCOMPARE(values.value("basic").toObject().value("tags").toArray(), (QJsonArray { "edge", "lab" }));
    }
    QVERIFY(session.canBeClosed());
    QVERIFY(session.isFinished());
}

void TestMultiServerSettingsSession::refusedSaveFailsOnlyItsObject()
{
    MultiServerSettingsSession session;
    QVERIFY(load(session, devices({ { 0, 0 }, { 1, 0 }, { 2, 0 } })));
    const QString refused = MultiServerSettingsDeviceObject(m_servers.device(1, 0)).saveUrl().path();
    // Planted after load(), so it can only affect the save. The "message" in the reply body, not
    // the status 400, is what the object must report.
    m_servers.at(1).server->setFault(
        refused, VraxSim::Fault::replacedBody(R"({"code":400,"message":"Refused by the server"})", 400));
    QSignalSpy finished(&session, &MultiServerSettingsSession::finished);
    session.saveSettings({ { "basic", Json { { "host", "10.0.0.1" } } } });
    QVERIFY(finished.wait(TestWaits::bound));
    QTest::qWait(200);
    QCOMPARE(finished.count(), 1);
    // A failed save does not abort the others, unlike a failed load: the first and third objects
    // end as saved.
    QCOMPARE(session.objects().at(0)->state(), State::Saved);
    QCOMPARE(session.objects().at(1)->state(), State::Failed);
    QCOMPARE(session.objects().at(1)->errorMessage(), QStringLiteral("Refused by the server"));
    QCOMPARE(session.objects().at(2)->state(), State::Saved);
}

void TestMultiServerSettingsSession::accountGoneBeforeTheSave()
{
    // A separate server with its own account, so removing that account leaves the shared servers
    // usable for the tests that follow.
    SettingsServers leaving;
    QVERIFY(leaving.start({ { QStringLiteral("26.3.128.1300"), 1, {} } }, 451));
    MultiServerSettingsObjectList objects = devices({ { 1, 5 } });
    objects.push_back(std::make_unique<MultiServerSettingsDeviceObject>(leaving.device(0, 0)));
    MultiServerSettingsSession session;
    QVERIFY(load(session, std::move(objects)));
    leaving.clearRequests();
    // Removed after the load and before the save, so the session still holds an object whose
    // account can no longer be found.
    CentralInformationManager::instance()->removeAccount(451);
    QSignalSpy finished(&session, &MultiServerSettingsSession::finished);
    session.saveSettings({ { "basic", Json { { "host", "10.3.3.3" } } } });
    QVERIFY(finished.wait(TestWaits::bound));
    QTest::qWait(200);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(session.objects().at(0)->state(), State::Saved);
    QCOMPARE(session.objects().at(1)->state(), State::Failed);
    QCOMPARE(session.objects().at(1)->errorMessage(),
        QStringLiteral("Invalid account for object %1").arg(leaving.at(0).devices.at(0).id));
    // The requests were cleared after the load, so an empty list shows that the save did not
    // contact this server.
    QVERIFY(leaving.at(0).server->requests().isEmpty());
}

void TestMultiServerSettingsSession::acknowledgedResults()
{
    MultiServerSettingsSession session;
    // Two objects share server 1, so three objects come down to two accounts. Comparing as sets
    // leaves the order of the ids open.
    QVERIFY(load(session, devices({ { 1, 0 }, { 1, 1 }, { 0, 0 } })));
    const QList<int> ids = session.accountIds();
    QCOMPARE(QSet<int>(ids.cbegin(), ids.cend()),
        (QSet<int> { m_servers.at(0).account->sqlId(), m_servers.at(1).account->sqlId() }));
    QSignalSpy acknowledged(&session, &MultiServerSettingsSession::resultsAcknowledged);
    session.acknowledgeResults();
    // Counted without waiting, so the signal has to be sent during the call.
    QCOMPARE(acknowledged.count(), 1);
    for (const auto &object : session.objects())
        QCOMPARE(object->state(), State::Acknowledged);
    // Acknowledged does not count as finished, even though every object has reached that state.
    QVERIFY(!session.isFinished());
}

// The moc file has to be included below because the class with Q_OBJECT is defined in this source
// file and not in a header.
VRAX_TEST_MAIN(TestMultiServerSettingsSession)
#include "tst_multiserversettingssession.moc"
