/*
 * Drives a session through loading, editing and saving by asynchronous requests, each of whose
 * replies ends in a check whether the step is complete. A load fetches schemas, then the extra
 * data some settings ask for, merges the schemas into one structure and finally adds the objects'
 * values to it. The object states tell what is still awaited, while the phase makes late replies
 * harmless to a load that is over. Schema results are addressed by index, so their lists may only
 * grow while extra data is pending.
 */
#include "desktop/admin/MultiServerSettingsSession.h"

#include "desktop/admin/ArrayTagsSetting.h"
#include "desktop/admin/GetAPIv2ObjectSettingsRequest.h"
#include "desktop/admin/IntegerSetting.h"
#include "desktop/admin/PatchAPIv2ObjectSettingsRequest.h"
#include "desktop/admin/StringComboSetting.h"
#include "desktop/admin/StringDateTimeSetting.h"
#include "desktop/admin/StringEditSetting.h"
#include "desktop/admin/StringIconSetting.h"
#include "desktop/admin/StringInformationSetting.h"
#include "desktop/admin/StringLookuplistSetting.h"
#include "desktop/admin/StringPasswordSetting.h"
#include "desktop/admin/StringRadioSetting.h"
#include "desktop/admin/UnknownSetting.h"
#include "desktop/api/GetAPIv2ObjectSchemaRequest.h"
#include "desktop/api/VraxClient.h"

#include <QDebug>
#include <QSet>
#include <algorithm>

namespace {

using SessionObjectState = MultiServerSettingsBaseObject::State;

template<typename Setting> std::shared_ptr<ValueSetting> makeSetting(const QString &key)
{
    return std::make_shared<Setting>(key);
}

} // namespace

MultiServerSettingsSession::MultiServerSettingsSession(QObject *parent)
    : QObject(parent)
    , m_acceptedSections { QStringLiteral("basic"), QStringLiteral("additionalinfogroup"),
        QStringLiteral("windowsconnection"), QStringLiteral("vmwareconnection"), QStringLiteral("dbcredentials"),
        QStringLiteral("cloudcredentials"), QStringLiteral("scriptplaceholdergroup"), QStringLiteral("analysisgroup"),
        QStringLiteral("bremwick-vraxrelay-credentials_section") }
    , m_excludedSections { QStringLiteral("commentgroup") }
{ }

MultiServerSettingsSession::~MultiServerSettingsSession() = default;

void MultiServerSettingsSession::setObjects(MultiServerSettingsObjectList objects)
{
    m_objects = std::move(objects);
}

// Objects sharing a schema URL share one request: five objects over two URLs send two. If no
// object has an account, nothing is sent and finished() is not emitted, so the caller has to act
// on the false result.
bool MultiServerSettingsSession::generateSettings()
{
    m_phase = Phase::Loading;
    QSet<QUrl> requested;
    for (const std::unique_ptr<MultiServerSettingsBaseObject> &object : m_objects) {
        Account *account = accountOrFail(*object);
        if (!account)
            continue;
        const QUrl url = object->schemaUrl();
        if (requested.contains(url))
            continue;
        requested.insert(url);
        requestSchema(account, url);
    }
    return !requested.isEmpty();
}

void MultiServerSettingsSession::requestSchema(Account *account, const QUrl &url)
{
    auto *request = new GetAPIv2ObjectSchemaRequest(VraxClient::instance(), account, url, this);
    connect(
        request, &BaseRequest::error, this, [this, request, url](VraxError::ErrorCode code, const QString &message) {
            qCritical() << "MultiServerSettingsSession::requestSchema"
                        << "Error executing schema request! " << code << "   " << message;
            request->deleteLater();
            // Without a reply the group's objects would wait for ever: they fail with the request's message instead.
            const ObjectGroup group = schemaGroup(url);
            // An empty group means that no object is still pending for this URL, so there is
            // nothing left to fail.
            if (m_phase != Phase::Loading || group.isEmpty())
                return;
            failGroup(group, message);
            checkSchemasComplete();
        });
    connect(request, &AbstractRequest::jsonReceived, this, [this, request, url](const QJsonObject &reply) {
        request->deleteLater();
        processSchemaReply(reply, url);
    });
    request->go();
}

// The group is worked out when the reply arrives, not when the request is sent. Only pending
// objects qualify, so one that has already failed keeps its own message.
MultiServerSettingsSession::ObjectGroup MultiServerSettingsSession::schemaGroup(const QUrl &url) const
{
    ObjectGroup group;
    for (const std::unique_ptr<MultiServerSettingsBaseObject> &object : m_objects) {
        if (object->state() == SessionObjectState::Pending && object->schemaUrl() == url)
            group.append(object.get());
    }
    return group;
}

void MultiServerSettingsSession::failGroup(const ObjectGroup &objects, const QString &message)
{
    for (MultiServerSettingsBaseObject *object : objects)
        object->setError(message);
}

Account *MultiServerSettingsSession::accountOrFail(MultiServerSettingsBaseObject &object)
{
    Account *account = object.getAccount();
    if (!account)
        object.setError(tr("Invalid account for object %1").arg(object.objectId()));
    return account;
}

// Looks up components, schemas and itemSchema in one go, as a missing JSON value converts to an
// empty object. The checks afterwards run from the outside in, so the message names the first
// level that is missing.
void MultiServerSettingsSession::processSchemaReply(const QJsonObject &reply, const QUrl &requestUrl)
{
    const ObjectGroup group = schemaGroup(requestUrl);
    if (m_phase != Phase::Loading || group.isEmpty())
        return;
    const QJsonValue components = reply.value(QStringLiteral("components"));
    const QJsonValue schemas = components.toObject().value(QStringLiteral("schemas"));
    const QJsonValue itemSchema = schemas.toObject().value(QStringLiteral("itemSchema"));
    if (!components.isObject()) {
        failGroup(group, tr("Could not find \"components\" in the schema JSON."));
    } else if (!schemas.isObject()) {
        failGroup(group, tr("Could not find \"schemas\" in the schema JSON."));
    } else if (!itemSchema.isObject()) {
        failGroup(group, tr("Could not find \"itemSchema\" in the schema JSON."));
    } else {
        // The list is added before parsing, since parsing and the extra data requests refer to it
        // by index. The first usable reply gets index 0, the second index 1, in order of arrival.
        m_schemaResults.append(QList<SectionSetting>());
        processSchemaProperties(group, itemSchema.toObject(), int(m_schemaResults.size()) - 1);
        // The empty list stays in the results, but it never reaches the merge because the failed
        // group aborts the load first.
        if (m_schemaResults.constLast().isEmpty())
            failGroup(group, tr("The schema structure is empty."));
        else
            for (MultiServerSettingsBaseObject *object : group)
                object->setState(SessionObjectState::SchemaReceived);
    }
    checkSchemasComplete();
}

// Calls itself through processSchemaObject for nested sections. They all land in the same flat
// list, so the nesting of the schema is not kept.
void MultiServerSettingsSession::processSchemaProperties(
    const ObjectGroup &objects, const QJsonObject &propertyObject, int resultIndex)
{
    const QJsonObject properties = propertyObject.value(QStringLiteral("properties")).toObject();
    for (auto it = properties.begin(); it != properties.end(); ++it) {
        // This key holds no setting of its own; its counterpart in the values reply is read in
        // applySettingsValues.
        if (it.key() == QLatin1String("_shadowed") || !it.value().isObject())
            continue;
        processSchemaObject(objects, it.key(), it.value().toObject(), resultIndex);
    }
}

void MultiServerSettingsSession::processSchemaObject(
    const ObjectGroup &objects, const QString &key, const QJsonObject &propertyObject, int resultIndex)
{
    const QJsonObject meta = propertyObject.value(QStringLiteral("x-vrax-meta")).toObject();
    // Properties lacking a type, the meta object or a class in it are skipped without failing the
    // group.
    if (!propertyObject.contains(QStringLiteral("type")) || !propertyObject.contains(QStringLiteral("x-vrax-meta"))
        || !meta.contains(QStringLiteral("class")))
        return;
    if (resultIndex < 0 || resultIndex >= m_schemaResults.size()) {
        qCritical() << "MultiServerSettingsSession::processSchemaObject"
                    << "Invalid resultIndex" << resultIndex;
        return;
    }
    const QString type = propertyObject.value(QStringLiteral("type")).toString();
    QList<SectionSetting> &sections = m_schemaResults[resultIndex];
    if (type == QLatin1String("object")) {
        // Returning here also skips everything inside the refused section, because its properties
        // are never walked.
        if (meta.value(QStringLiteral("class")).toString() != QLatin1String("section") || !isAcceptedSection(key))
            return;
        SectionSetting section(key);
        section.fromJson(propertyObject);
        // Appended before its properties are walked, because a setting is added to whichever
        // section is last in the list.
        sections.append(section);
        processSchemaProperties(objects, propertyObject, resultIndex);
        return;
    }
    if (sections.isEmpty()) {
        qCritical() << "MultiServerSettingsSession::processSchemaObject"
                    << "No valid section to add to";
        return;
    }
    // There is a setting for any type and class, if need be an UnknownSetting, so the result can
    // be used without a null check.
    std::shared_ptr<ValueSetting> setting = createSetting(objects, key, type, meta);
    setting->fromJson(propertyObject);
    const int settingIndex = sections.last().addSetting(setting);
    requestAdditionalData(objects, resultIndex, int(sections.size()) - 1, settingIndex);
}

// Chooses the setting class by type, then by meta class, and for information also by hint. A
// string of class information with the hint "content" gives a StringInformationSetting; with a
// hint that is neither "content" nor "datetime" it matches none of the later classes and ends as
// an UnknownSetting.
std::shared_ptr<ValueSetting> MultiServerSettingsSession::createSetting(
    const ObjectGroup &objects, const QString &key, const QString &type, const QJsonObject &meta) const
{
    const QString kindClass = meta.value(QStringLiteral("class")).toString();
    if (type == QLatin1String("string")) {
        if (kindClass == QLatin1String("edit"))
            return makeSetting<StringEditSetting>(key);
        if (kindClass == QLatin1String("password"))
            return makeSetting<StringPasswordSetting>(key);
        if (kindClass == QLatin1String("information")) {
            const QString hint = meta.value(QStringLiteral("semantichint")).toString();
            if (hint == QLatin1String("content"))
                return makeSetting<StringInformationSetting>(key);
            if (hint == QLatin1String("datetime"))
                return makeSetting<StringDateTimeSetting>(key);
        }
        if (kindClass == QLatin1String("radio"))
            return makeSetting<StringRadioSetting>(key);
        if (kindClass == QLatin1String("combo"))
            return makeSetting<StringComboSetting>(key);
        // The icon setting takes the account of the group's first object. That object exists
        // because processSchemaReply returns early for an empty group.
        if (kindClass == QLatin1String("deviceicon"))
            return std::make_shared<StringIconSetting>(key, objects.first()->accountId());
        if (kindClass == QLatin1String("lookuplist"))
            return makeSetting<StringLookuplistSetting>(key);
    } else if (type == QLatin1String("array") && kindClass == QLatin1String("tags")) {
        return makeSetting<ArrayTagsSetting>(key);
    } else if (type == QLatin1String("integer") && kindClass == QLatin1String("integer")) {
        return makeSetting<IntegerSetting>(key);
    }
    return std::make_shared<UnknownSetting>(key, type, kindClass);
}

bool MultiServerSettingsSession::isAcceptedSection(const QString &key) const
{
    // Exclusion wins over acceptance, and a key found in neither list is refused.
    return !m_excludedSections.contains(key) && m_acceptedSections.contains(key);
}

// The indexes are not checked here. They hold because positions are recorded as settings are added
// and the lists of m_schemaResults are never shortened or reordered.
std::shared_ptr<ValueSetting> MultiServerSettingsSession::settingAt(const AdditionalDataPosition &position) const
{
    return m_schemaResults.at(position.resultIndex).at(position.sectionIndex).settings().at(position.settingIndex);
}

void MultiServerSettingsSession::requestAdditionalData(
    const ObjectGroup &objects, int resultIndex, int sectionIndex, int settingIndex)
{
    const AdditionalDataPosition position { resultIndex, sectionIndex, settingIndex };
    // A copy: delivering data drops the record from the setting's own list.
    const QList<AdditionalDataRequest> records = settingAt(position)->additionalDataRequests();
    if (records.isEmpty())
        return;
    // One position is recorded per setting, however many records it has: a setting with three
    // records adds one entry, which counts as complete when its own record list is empty.
    m_pendingAdditionalData.append(position);
    for (const AdditionalDataRequest &record : records) {
        BaseRequest *request = objects.first()->getAdditionalDataRequest(record, this);
        if (!request) {
            // A record without a request is answered at once with an error entry, as it would
            // otherwise stay open and block the load. No completeness check is needed here, since
            // processSchemaReply runs one after parsing.
            settingAt(position)->addAdditionalData(record, { { QStringLiteral("requestError"), "not implemented" } });
            continue;
        }
        connect(
            request, &AbstractRequest::jsonReceived, this, [this, request, position, record](const QJsonObject &reply) {
                request->deleteLater();
                deliverAdditionalData(position, record, reply);
            });
        // A failed extra data request does not fail the objects: the message is stored as the
        // data, and the load goes on.
        connect(request, &BaseRequest::error, this,
            [this, request, position, record](VraxError::ErrorCode, const QString &message) {
                request->deleteLater();
                deliverAdditionalData(position, record, { { QStringLiteral("requestError"), message } });
            });
        request->go();
    }
}

void MultiServerSettingsSession::deliverAdditionalData(
    const AdditionalDataPosition &position, const AdditionalDataRequest &request, const QJsonObject &reply)
{
    // Replies can still arrive after another object's failure has ended the load; they are
    // dropped.
    if (m_phase != Phase::Loading)
        return;
    settingAt(position)->addAdditionalData(request, reply);
    checkAdditionalDataComplete();
}

bool MultiServerSettingsSession::isAdditionalDataComplete() const
{
    return std::all_of(m_pendingAdditionalData.cbegin(), m_pendingAdditionalData.cend(),
        [this](const AdditionalDataPosition &position) {
            return settingAt(position)->additionalDataRequests().isEmpty();
        });
}

// Failed objects count as having arrived, so a failure cannot keep a step waiting. With one object
// failed and two in the wanted state the result is true.
bool MultiServerSettingsSession::everyObjectIs(SessionObjectState state) const
{
    return std::all_of(m_objects.cbegin(), m_objects.cend(), [state](const auto &object) {
        return object->state() == state || object->state() == SessionObjectState::Failed;
    });
}

// Fails the remaining objects as soon as one has failed. If one of three failed, it keeps its own
// message and the other two get "Aborted", so the results still show the cause. Callers first wait
// until no object is outstanding in the current step.
bool MultiServerSettingsSession::abortOnFailure()
{
    const bool failed = std::any_of(m_objects.cbegin(), m_objects.cend(),
        [](const auto &object) { return object->state() == SessionObjectState::Failed; });
    if (!failed)
        return false;
    for (const std::unique_ptr<MultiServerSettingsBaseObject> &object : m_objects) {
        if (object->state() != SessionObjectState::Failed)
            object->setError(tr("Aborted"));
    }
    return true;
}

void MultiServerSettingsSession::checkSchemasComplete()
{
    if (!everyObjectIs(SessionObjectState::SchemaReceived))
        return;
    if (abortOnFailure()) {
        end();
        return;
    }
    checkAdditionalDataComplete();
}

// Reached both after a schema reply and after each piece of extra data, because either can come
// last. It passes only when both kinds are complete, and then starts the values requests.
void MultiServerSettingsSession::checkAdditionalDataComplete()
{
    if (!everyObjectIs(SessionObjectState::SchemaReceived) || !isAdditionalDataComplete())
        return;
    m_pendingAdditionalData.clear();
    if (abortOnFailure()) {
        end();
        return;
    }
    unifySchemaResults();
    requestValues();
}

// Keeps what the schemas have in common, starting from the first result and dropping each section
// without an equal in every other one. With A, B, C in the first, B, C in the second and A, C in
// the third, the second removes A and the third removes B, leaving C.
void MultiServerSettingsSession::unifySchemaResults()
{
    if (m_schemaResults.isEmpty()) {
        qCritical() << "MultiServerSettingsSession::unifySchemaResults"
                    << "No schemas recieved!";
        return;
    }
    QList<SectionSetting> merged = m_schemaResults.first();
    for (qsizetype i = 1; i < m_schemaResults.size(); ++i) {
        const QList<SectionSetting> &other = m_schemaResults.at(i);
        merged.removeIf([&other](const SectionSetting &section) {
            return std::none_of(other.cbegin(), other.cend(),
                [&section](const SectionSetting &candidate) { return section.equals(candidate); });
        });
    }
    // Sorted only after merging, when the final sections are known. Sections with equal sort
    // indexes come in no guaranteed order, as std::sort is not stable.
    std::sort(merged.begin(), merged.end(),
        [](const SectionSetting &a, const SectionSetting &b) { return a.sortIndex() < b.sortIndex(); });
    for (SectionSetting &section : merged)
        section.sortSettings();
    m_schemaStructure = merged;
}

// Unlike schemas, values are requested for each object, even when objects share a server. This
// must follow unifySchemaResults, since the replies are written into the merged structure.
void MultiServerSettingsSession::requestValues()
{
    for (const std::unique_ptr<MultiServerSettingsBaseObject> &object : m_objects) {
        Account *account = accountOrFail(*object);
        if (!account)
            continue;
        auto *request = new GetAPIv2ObjectSettingsRequest(VraxClient::instance(), account, object->valuesUrl(), this);
        connect(request, &MultiServerSettingsRequest::multiSettingsRequestFinished, this, [this, request] {
            request->deleteLater();
            if (m_phase != Phase::Loading)
                return;
            // Each object is offered to the request, which decides for itself which ones its
            // outcome concerns.
            for (const std::unique_ptr<MultiServerSettingsBaseObject> &visited : m_objects)
                visited->accept(*request);
            checkValuesComplete();
        });
        // The values are put into the structure before finish() announces the request. The handler
        // above then updates the object states, so editing cannot begin before the last values are
        // in.
        connect(request, &AbstractRequest::jsonReceived, this, [this, request](const QJsonObject &reply) {
            if (m_phase == Phase::Loading)
                applySettingsValues(reply);
            request->finish(VraxError::None);
        });
        request->go();
    }
    // Objects whose account went away have failed already; when none is left to wait for, the load ends here.
    checkValuesComplete();
}

// Adds one object's values to the common structure and removes settings the object lacks. A
// removal holds for the whole session: if the second of three objects has no value for a setting,
// the editor does not offer it for any of them. A section absent from the reply is left as it is.
void MultiServerSettingsSession::applySettingsValues(const QJsonObject &reply)
{
    for (SectionSetting &section : m_schemaStructure) {
        const QJsonValue sectionValue = reply.value(section.name());
        if (!sectionValue.isObject())
            continue;
        const QJsonObject values = sectionValue.toObject();
        const bool inherited = values.value(QStringLiteral("_inherited")).toBool(false);
        section.addInherited(inherited);
        const QJsonObject shadowed = values.value(QStringLiteral("_shadowed")).toObject();
        QStringList missing;
        for (const std::shared_ptr<ValueSetting> &setting : section.settings()) {
            bool present = values.contains(setting->name());
            if (present)
                setting->addValue(values.value(setting->name()));
            // A shadowed value alone keeps a setting only in an inherited section. If a name
            // appears just under "_shadowed", the setting stays with "_inherited" true and is
            // removed with it false or absent.
            if (shadowed.contains(setting->name())) {
                setting->addShadowedValue(shadowed.value(setting->name()));
                present = present || inherited;
            }
            if (!present) {
                qWarning() << "MultiServerSettingsSession Missing value for setting" << setting->name() << "in section"
                           << section.name();
                missing.append(setting->name());
            }
        }
        // The names are collected first, because removing a setting inside the loop would change
        // the list being iterated.
        for (const QString &name : std::as_const(missing))
            section.removeSetting(name);
    }
}

void MultiServerSettingsSession::removeEmptySections()
{
    m_schemaStructure.removeIf([](const SectionSetting &section) { return section.settings().isEmpty(); });
}

void MultiServerSettingsSession::checkValuesComplete()
{
    // Called once after sending and again after each reply. The phase lets only one call through,
    // so the structure is announced a single time.
    if (m_phase != Phase::Loading || !everyObjectIs(SessionObjectState::ValuesReceived))
        return;
    // Sections can lose their last setting through any reply, so the empty ones are dropped only
    // when all values have arrived.
    removeEmptySections();
    if (abortOnFailure()) {
        end();
        return;
    }
    m_phase = Phase::Editing;
    emit schemaStructureGenerated();
}

void MultiServerSettingsSession::saveSettings(const QJsonObject &body)
{
    // A save that is running or has ended cannot be started again, which keeps finished() from
    // being emitted twice.
    if (m_phase == Phase::Saving || m_phase == Phase::Ended)
        return;
    m_phase = Phase::Saving;
    for (const std::unique_ptr<MultiServerSettingsBaseObject> &object : m_objects) {
        Account *account = accountOrFail(*object);
        if (!account)
            continue;
        auto *request = new PatchAPIv2ObjectSettingsRequest(VraxClient::instance(), account, object->saveUrl(), this);
        request->setBody(body);
        connect(request, &MultiServerSettingsRequest::multiSettingsRequestFinished, this, [this, request] {
            request->deleteLater();
            for (const std::unique_ptr<MultiServerSettingsBaseObject> &visited : m_objects)
                visited->accept(*request);
            checkSaveComplete();
        });
        // Marked before sending, so that canBeClosed and checkSaveComplete already count the
        // object as outstanding when the request starts.
        object->setState(SessionObjectState::Saving);
        request->go();
    }
    // Needed when no object had an account: no request will report back, so the session has to end
    // here.
    checkSaveComplete();
}

// Failures do not stop the others: two saved objects and a failed one end the session just as
// three saved ones do, while a single object still saving holds it open.
void MultiServerSettingsSession::checkSaveComplete()
{
    const bool done = std::all_of(m_objects.cbegin(), m_objects.cend(), [](const auto &object) {
        return object->state() == SessionObjectState::Saved || object->state() == SessionObjectState::Failed;
    });
    if (m_phase == Phase::Saving && done)
        end();
}

void MultiServerSettingsSession::end()
{
    // Set before the emission, so that receivers calling back into the session already find it
    // ended.
    m_phase = Phase::Ended;
    // The receivers may destroy this session: nothing of it is touched after the emission.
    emit finished();
}

// Only a running save blocks closing; a session that is loading or being edited can be closed.
bool MultiServerSettingsSession::canBeClosed() const
{
    return std::none_of(m_objects.cbegin(), m_objects.cend(),
        [](const auto &object) { return object->state() == SessionObjectState::Saving; });
}

// Judges by object states, not by the phase, so it turns false again once acknowledgeResults has
// replaced them. It is true for an empty object list.
bool MultiServerSettingsSession::isFinished() const
{
    return std::all_of(m_objects.cbegin(), m_objects.cend(), [](const auto &object) {
        return object->state() == SessionObjectState::Saved || object->state() == SessionObjectState::Failed;
    });
}

// Each account appears once, however many objects it has, and in no particular order.
QList<int> MultiServerSettingsSession::accountIds() const
{
    QSet<int> ids;
    for (const std::unique_ptr<MultiServerSettingsBaseObject> &object : m_objects)
        ids.insert(object->accountId());
    return ids.values();
}

// Overwrites saved and failed states alike, so whoever needs the outcome must read it before this
// call. The signal comes last because a receiver may drop the session.
void MultiServerSettingsSession::acknowledgeResults()
{
    for (const std::unique_ptr<MultiServerSettingsBaseObject> &object : m_objects)
        object->setState(SessionObjectState::Acknowledged);
    emit resultsAcknowledged();
}

#include "moc_MultiServerSettingsSession.cpp"
