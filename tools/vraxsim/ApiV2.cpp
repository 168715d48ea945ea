/*
 * Answers the JSON requests of the second API over the shared data set and accounts. A request
 * enters through handle, which picks a method by path; session trades a name and password for a
 * token, and the methods behind the other API paths, except health, resolve that token through
 * bearer before they touch data. Failures leave through problem as a small JSON object. Replies
 * with a fixed shape are written with JsonWriter, while those built from DeviceSettings go through
 * QJsonDocument.
 */
#include "ApiV2.h"

#include "ClassicApi.h"
#include "DeviceSettings.h"
#include "JsonWriter.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace VraxSim {

namespace ApiV2Internal {

const char *roleName(Role role)
{
    switch (role) {
    case Role::Administrator:
        return "ADMIN";
    case Role::ReadWrite:
        return "READWRITE";
    // ReadOnlyAcknowledge also ends up here, so clients see READONLY; session tells the two apart
    // through the ALLOW_ACK permission.
    default:
        return "READONLY";
    }
}

HttpResponse problem(int status, const char *message)
{
    JsonWriter w;
    w.beginObject();
    w.key("code");
    // The HTTP status is repeated in the body, so a 404 reply also carries code 404.
    w.value(status);
    w.key("message");
    w.value(message);
    w.endObject();
    return HttpResponse::json(w.take(), status);
}

} // namespace ApiV2Internal

ApiV2::ApiV2(DataSet &data, Accounts &accounts, const ServerSettings &settings)
    : m_data(data)
    , m_accounts(accounts)
    , m_settings(settings)
{ }

QStringList ApiV2::paths()
{
    // Each pattern has a matching branch in handle, so the two have to change together.
    return { QStringLiteral("/api/v2/health"), QStringLiteral("/api/v2/session"),
        QStringLiteral("/api/v2/users/*/api-keys"), QStringLiteral("/api/v2/users/api-keys/*"),
        QStringLiteral("/api/v2/devices"), QStringLiteral("/api/v2/devices/*"), QStringLiteral("/api/v2/schemas/*"),
        QStringLiteral("/api/v2/experimental/schemas/*/get"), QStringLiteral("/api/v2/devices/icons"),
        QStringLiteral("/api/v2/lookups/*"), QStringLiteral("/icons/device/*") };
}

const User *ApiV2::bearer(const HttpRequest &request) const
{
    const QByteArray authorization = request.header("authorization");
    // The scheme is compared with its case and trailing space. Those are the 7 characters cut off
    // below, so "Bearer S123" looks up S123. A missing header gives an empty array and thus null.
    if (!authorization.startsWith("Bearer "))
        return nullptr;
    return m_accounts.byBearer(QString::fromUtf8(authorization.mid(7)));
}

std::optional<HttpResponse> ApiV2::handle(const HttpRequest &request)
{
    using ApiV2Internal::problem;
    const QString &path = request.path;
    // Icons lie outside /api/v2/, so they must be answered before the prefix test below; like
    // health, they need no bearer.
    if (path.startsWith(QLatin1String("/icons/device/")))
        return HttpResponse::text(placeholderPng(), 200, "image/png");
    // No value means the path does not belong to this API, whereas an unknown path below the
    // prefix gets a 404 from the last line.
    if (!path.startsWith(QLatin1String("/api/v2/")))
        return std::nullopt;
    if (path == QLatin1String("/api/v2/health"))
        return HttpResponse::text(QByteArray(), 204);
    if (path == QLatin1String("/api/v2/session"))
        return request.method == "POST" ? session(request) : problem(405, "Method not allowed");

    static const QRegularExpression userKeys(QStringLiteral("^/api/v2/users/([^/]+)/api-keys$"));
    static const QRegularExpression oneKey(QStringLiteral("^/api/v2/users/api-keys/([^/]+)$"));
    static const QRegularExpression oneDevice(QStringLiteral("^/api/v2/devices/(\\d+)$"));
    QRegularExpressionMatch match;
    // This pattern has to be tried before userKeys, because /api/v2/users/api-keys/api-keys fits
    // both and here means the key with the id api-keys.
    if ((match = oneKey.match(path)).hasMatch())
        return deleteKey(request, match.captured(1));
    if ((match = userKeys.match(path)).hasMatch())
        return keys(request, match.captured(1));
    if (path == QLatin1String("/api/v2/devices"))
        return devices(request);
    if (path.startsWith(QLatin1String("/api/v2/lookups/")) || path == QLatin1String("/api/v2/devices/icons"))
        return lookup(request);
    // Only digits reach this branch, but a number too large for int still turns into 0 in toInt.
    // Every method other than PATCH is answered as a read.
    if ((match = oneDevice.match(path)).hasMatch())
        return request.method == "PATCH" ? patchDevice(request, match.captured(1).toInt())
                                         : device(request, match.captured(1).toInt());
    // The experimental paths exist only when the settings say that object schemas are available;
    // otherwise they fall through to the 404.
    if (path.startsWith(QLatin1String("/api/v2/schemas/"))
        || (path.startsWith(QLatin1String("/api/v2/experimental/schemas/"))
            && DeviceSettings::hasObjectSchemas(m_settings)))
        return schema(request);
    return problem(404, "Not found");
}

HttpResponse ApiV2::session(const HttpRequest &request)
{
    // A body that is not a JSON object yields an empty object, hence an empty name and password.
    // byPassword refuses an empty password, so the reply is 401 rather than a parse error.
    const QJsonObject body = QJsonDocument::fromJson(request.body).object();
    const User *user = m_accounts.byPassword(
        body.value(QStringLiteral("username")).toString(), body.value(QStringLiteral("password")).toString());
    if (!user)
        return ApiV2Internal::problem(401, "Invalid credentials");
    JsonWriter w;
    w.beginObject();
    w.key("application_server_version");
    w.value(m_settings.apiV2Version);
    w.key("token");
    // The session is opened only here, after the password matched, so failed logins leave no entry
    // behind.
    w.value(m_accounts.openSession(*user));
    w.key("user");
    w.beginObject();
    w.key("id");
    // User ids go out as text, and keys compares the id in the path as text too, unlike device
    // ids, which are numbers.
    w.value(QString::number(user->id));
    w.key("name");
    w.value(user->name);
    w.key("role");
    w.value(ApiV2Internal::roleName(user->role));
    w.key("permissions");
    w.beginArray();
    if (user->role == Role::ReadOnlyAcknowledge)
        w.value("ALLOW_ACK");
    w.endArray();
    w.endObject();
    w.endObject();
    return HttpResponse::json(w.take(), 201);
}

HttpResponse ApiV2::keys(const HttpRequest &request, const QString &userId)
{
    const User *user = bearer(request);
    if (!user)
        return ApiV2Internal::problem(401, "Unauthorized");
    // Users reach only their own keys, administrators those of anyone. The texts must be equal:
    // for user 100, the path id 0100 is someone else.
    if (QString::number(user->id) != userId && user->role != Role::Administrator)
        return ApiV2Internal::problem(403, "Forbidden");
    JsonWriter w;
    if (request.method == "POST") {
        const QJsonObject body = QJsonDocument::fromJson(request.body).object();
        // An administrator can name a user that does not exist. Text that is no number becomes 0
        // and is looked up like any other id.
        const User *owner = m_accounts.user(userId.toInt());
        if (!owner)
            return ApiV2Internal::problem(404, "No such user");
        const ApiKey key = m_accounts.createKey(*owner, body.value(QStringLiteral("name")).toString(),
            body.value(QStringLiteral("access_level")).toString());
        w.beginObject();
        w.key("id");
        w.value(key.id);
        // The key itself is sent only in this reply; the list below leaves it out, so a client has
        // to store it now.
        w.key("key");
        w.value(key.key);
        w.key("owner_id");
        w.value(key.ownerId);
        w.key("name");
        w.value(key.name);
        w.key("access_level");
        w.value(key.accessLevel);
        w.endObject();
        return HttpResponse::json(w.take(), 201);
    }
    // Any method but POST lists the keys. An owner without keys, or an unknown one asked for by an
    // administrator, gives an empty array with status 200.
    w.beginArray();
    for (const ApiKey &key : m_accounts.keysOf(userId)) {
        w.beginObject();
        w.key("id");
        w.value(key.id);
        w.key("owner_id");
        w.value(key.ownerId);
        w.key("name");
        w.value(key.name);
        w.key("access_level");
        w.value(key.accessLevel);
        w.endObject();
    }
    w.endArray();
    return HttpResponse::json(w.take());
}

HttpResponse ApiV2::deleteKey(const HttpRequest &request, const QString &keyId)
{
    if (request.method != "DELETE")
        return ApiV2Internal::problem(405, "Method not allowed");
    if (!bearer(request))
        return ApiV2Internal::problem(401, "Unauthorized");
    // Deleting the same key a second time finds nothing and gives 404.
    if (!m_accounts.deleteKey(keyId))
        return ApiV2Internal::problem(404, "No such key");
    return HttpResponse::text(QByteArray(), 204);
}

HttpResponse ApiV2::devices(const HttpRequest &request)
{
    if (!bearer(request))
        return ApiV2Internal::problem(401, "Unauthorized");
    // All devices are gathered before paging, because the total in the header needs the full count
    // and offsets count devices only, not the other nodes of the tree.
    QVector<int> devices;
    for (int index : m_data.treeOrder()) {
        if (m_data.at(index).kind == NodeKind::Device)
            devices.append(index);
    }
    // Negative or unreadable numbers become 0. A missing limit means 100, while a limit of 0 or
    // one that is no number gives an empty page.
    const int offset = std::max(0, request.item(QStringLiteral("offset")).toInt());
    const QString limitText = request.item(QStringLiteral("limit"));
    const int limit = limitText.isEmpty() ? 100 : std::max(0, limitText.toInt());
    JsonWriter w;
    w.beginArray();
    // With 120 devices, offset 100 and limit 50, this writes indexes 100 to 119. The sum is taken
    // in 64 bits, since offset 1 with the largest int as limit would overflow.
    for (int i = offset; i < devices.size() && i < qint64(offset) + limit; ++i) {
        const Node &n = m_data.at(devices.at(i));
        w.beginObject();
        w.key("id");
        w.value(n.id);
        w.key("name");
        w.value(n.name);
        w.key("host");
        w.value(n.details().host);
        w.endObject();
    }
    w.endArray();
    HttpResponse response = HttpResponse::json(w.take());
    // The total ignores paging and adds the configured unlisted devices, so it can exceed what a
    // client collects over all pages.
    response.headers.append({ "x-total-count", QByteArray::number(devices.size() + m_settings.unlistedDevices) });
    return response;
}

HttpResponse ApiV2::device(const HttpRequest &request, int id)
{
    if (!bearer(request))
        return ApiV2Internal::problem(401, "Unauthorized");
    const Node *n = m_data.node(id);
    if (!n || n->kind != NodeKind::Device)
        return ApiV2Internal::problem(404, "Not found");
    // The device's fields, and its settings by section.
    QJsonObject reply = DeviceSettings::values(*n);
    // Inserted after the settings, so these fields win if a section has the same name.
    reply.insert(QStringLiteral("name"), n->name);
    reply.insert(QStringLiteral("host"), n->details().host);
    reply.insert(QStringLiteral("priority"), n->priority);
    reply.insert(QStringLiteral("comments"), n->details().comments);
    return HttpResponse::json(QJsonDocument(reply).toJson(QJsonDocument::Compact));
}

// Fields (name, priority) or settings by section can be changed; the reply is the changed device. A change that
// names an unknown setting or carries a value of the wrong type is refused whole.
HttpResponse ApiV2::patchDevice(const HttpRequest &request, int id)
{
    const User *user = bearer(request);
    if (!user)
        return ApiV2Internal::problem(401, "Unauthorized");
    Node *n = m_data.node(id);
    if (!n || n->kind != NodeKind::Device)
        return ApiV2Internal::problem(404, "Not found");
    const QJsonDocument body = QJsonDocument::fromJson(request.body);
    // Text that fails to parse gives a null document, which is no object and ends here as well.
    if (!body.isObject())
        return ApiV2Internal::problem(400, "Body is not a JSON object");
    QJsonObject changes = body.object();
    // take removes the field from changes, so that apply further down sees only the settings
    // sections and does not meet name or priority as unknown entries.
    if (changes.contains(QStringLiteral("name")))
        m_data.rename(id, changes.take(QStringLiteral("name")).toString(), user->name);
    // A priority that is not a whole JSON number, such as the text "4", falls back to the current
    // one.
    if (changes.contains(QStringLiteral("priority")))
        m_data.setPriority(id, changes.take(QStringLiteral("priority")).toInt(n->priority));
    // An empty optional means the settings were accepted; otherwise it holds the reason, which
    // becomes the message of the 400 reply.
    if (const std::optional<QString> refusal = DeviceSettings::apply(m_data, id, changes, user->name))
        return ApiV2Internal::problem(400, refusal->toUtf8().constData());
    // The reply is read back from the data set, so it shows the stored values rather than those
    // sent.
    return device(request, id);
}

// The settings schema of devices, on the per-object path of newer releases or the read paths of devices under a
// probe and of autonomous devices.
HttpResponse ApiV2::schema(const HttpRequest &request)
{
    if (!bearer(request))
        return ApiV2Internal::problem(401, "Unauthorized");
    // Only this exact path selects the autonomous variant; every other schema path, the
    // experimental ones included, gets the ordinary device schema.
    const bool autonomous = request.path == QLatin1String("/api/v2/schemas/autonomousdevice");
    return HttpResponse::json(
        QJsonDocument(DeviceSettings::schema(m_settings, autonomous)).toJson(QJsonDocument::Compact));
}

// The lists that settings name as their source of entries: service groups as a list object, owners as an array of
// records, device icons as an array.
HttpResponse ApiV2::lookup(const HttpRequest &request)
{
    if (!bearer(request))
        return ApiV2Internal::problem(401, "Unauthorized");
    const QString &path = request.path;
    // The icons path lies under devices, but handle sends it here because it serves a list for
    // settings like the lookups.
    if (path == QLatin1String("/api/v2/devices/icons"))
        return HttpResponse::json(QJsonDocument(DeviceSettings::icons()).toJson(QJsonDocument::Compact));
    if (path == QLatin1String("/api/v2/lookups/servicegroups"))
        return HttpResponse::json(QJsonDocument(DeviceSettings::serviceGroups()).toJson(QJsonDocument::Compact));
    if (path == QLatin1String("/api/v2/lookups/owners"))
        return HttpResponse::json(QJsonDocument(DeviceSettings::owners()).toJson(QJsonDocument::Compact));
    // handle forwards everything below lookups/, so names that match no list end here.
    return ApiV2Internal::problem(404, "Not found");
}

} // namespace VraxSim
