/*
 * Answers the server's classic HTTP API, and the pages around it, from the shared data set. The
 * entry method first serves the paths that need no login or check it themselves, then finds the
 * path in the route table, authenticates, compares the account with the row's access level and
 * calls the row's handler. Handlers read or change the data set and write JSON, XML, CSV or HTML.
 * Most actions end in one shared method that gives either an OK page or a 400. A path that nobody
 * knows gives no response at all, which leaves it to the caller.
 */
#include "ClassicApi.h"

#include "ChartPicture.h"
#include "JsonWriter.h"
#include "NodeTableSource.h"
#include "TableEndpoint.h"
#include "WebForms.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QUrl>
#include <QUrlQuery>

namespace VraxSim {

namespace ClassicApiInternal {

// Parts that are no numbers are dropped without an error: "1, 2,x,,3" gives 1, 2 and 3. Duplicates
// stay in; requestIds removes them.
QList<int> idList(const QString &text)
{
    QList<int> ids;
    for (const QString &part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int id = part.trimmed().toInt(&ok);
        if (ok)
            ids.append(id);
    }
    return ids;
}

// Ids may come as repeated items, as comma lists or as both: id=5,7&id=7,9 gives 5, 7, 9 in the
// order of first mention. Dropping duplicates keeps an action from running twice on one object.
QList<int> requestIds(const HttpRequest &request)
{
    QList<int> ids;
    for (const QString &value : request.allItems(QStringLiteral("id"))) {
        for (int id : idList(value)) {
            if (!ids.contains(id))
                ids.append(id);
        }
    }
    return ids;
}

// Marks the numbers of the status answer that leave as JSON texts, "3" rather than 3.
QString counter(int value)
{
    return QString::number(value);
}

// QJsonObject keeps its members sorted by name, so they leave in that order whatever order a
// handler lists them in.
HttpResponse jsonOf(const QJsonObject &object)
{
    return HttpResponse::json(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// The peer the server is told to exchange files with; the server refuses an order without one.
std::optional<QString> missingTransferItem(const HttpRequest &request)
{
    // An empty value counts as missing. The test stops at the first gap, so a request without port
    // and token is told about the port only.
    for (const char *name : { "host", "port", "token" }) {
        if (request.item(QLatin1String(name)).isEmpty())
            return QLatin1String(name);
    }
    return std::nullopt;
}

} // namespace ClassicApiInternal

// Shared by the device icons and by charts whose asked size is out of range. The bytes are the
// same for each request.
QByteArray placeholderPng()
{
    return QByteArray::fromBase64("iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk+M9QDwADhgGAWjR9awAA"
                                  "AABJRU5ErkJggg==");
}

ClassicApi::ClassicApi(DataSet &data, Accounts &accounts, const ServerSettings &settings)
    : m_data(data)
    , m_accounts(accounts)
    , m_settings(settings)
{ }

// Each row ties one path to a member function and an access level. Paths are compared whole and
// with case, and the first match wins. One handler may serve several rows, as historicData does,
// and then reads the path to tell them apart. A new endpoint needs a row here and nothing in
// paths(), which walks this table.
const QList<ClassicApi::Route> &ClassicApi::routes()
{
    // Read asks for a valid login only, Acknowledge for mayAcknowledge and Write for mayWrite. The
    // level belongs to the row, not to what the handler does: favorite changes an object but is
    // open to read-only accounts, while getAsset only checks its request and still needs write
    // access.
    static const QList<Route> table = {
        { "/api/getstatus.htm", &ClassicApi::status, Route::Read },
        { "/api/table.json", &ClassicApi::table, Route::Read },
        { "/api/search.htm", &ClassicApi::search, Route::Read },
        { "/api/searchall.json", &ClassicApi::searchAll, Route::Read },
        { "/api/getsensordetails.json", &ClassicApi::sensorDetails, Route::Read },
        { "/api/getobjectproperty.htm", &ClassicApi::property, Route::Read },
        { "/api/sensortypesinuse.json", &ClassicApi::sensorTypes, Route::Read },
        { "/api/usertags.json", &ClassicApi::userTags, Route::Read },
        { "/api/userlist.json", &ClassicApi::userList, Route::Read },
        { "/api/health.json", &ClassicApi::health, Route::Read },
        { "/api/historicdata.csv", &ClassicApi::historicData, Route::Read },
        { "/api/historicdata.xml", &ClassicApi::historicData, Route::Read },
        { "/historicdata_html.htm", &ClassicApi::historicData, Route::Read },
        { "/chart.png", &ClassicApi::chart, Route::Read },
        { "/api/pause.htm", &ClassicApi::pause, Route::Write },
        { "/api/pauseobjectfor.htm", &ClassicApi::pauseFor, Route::Write },
        { "/api/simulate.htm", &ClassicApi::simulate, Route::Write },
        { "/api/acknowledgealarm.htm", &ClassicApi::acknowledge, Route::Acknowledge },
        { "/api/scannow.htm", &ClassicApi::scanNow, Route::Write },
        { "/api/fave.htm", &ClassicApi::favorite, Route::Read },
        { "/api/setpriority.htm", &ClassicApi::priority, Route::Write },
        { "/editsettings", &ClassicApi::editSettings, Route::Write },
        { "/api/deleteobject.htm", &ClassicApi::deleteObjects, Route::Write },
        { "/api/duplicateobject.htm", &ClassicApi::duplicate, Route::Write },
        { "/api/moveobject.htm", &ClassicApi::moveObject, Route::Write },
        { "/api/setposition.htm", &ClassicApi::position, Route::Write },
        { "/api/sortsubobjects.htm", &ClassicApi::sortChildren, Route::Write },
        { "/api/discovernow.htm", &ClassicApi::discoverNow, Route::Write },
        { "/api/recommendnow.htm", &ClassicApi::recommendNow, Route::Write },
        { "/api/restartserver.htm", &ClassicApi::restart, Route::Write },
        { "/api/restartprobes.htm", &ClassicApi::restart, Route::Write },
        { "/api/probestate.htm", &ClassicApi::probeState, Route::Write },
        { "/api/addticket.htm", &ClassicApi::ticketAdd, Route::Write },
        { "/api/editticket.htm", &ClassicApi::ticketEdit, Route::Write },
        { "/api/assignticket.htm", &ClassicApi::ticketAssign, Route::Write },
        { "/api/resolveticket.htm", &ClassicApi::ticketResolve, Route::Write },
        { "/api/closeticket.htm", &ClassicApi::ticketClose, Route::Write },
        { "/api/setticketpriority.htm", &ClassicApi::ticketPriority, Route::Write },
        { "/api/objectstatus.json", &ClassicApi::objectStatus, Route::Read },
        { "/deletesub.htm", &ClassicApi::deleteTrigger, Route::Write },
        { "/api/remoteinstallprobe.htm", &ClassicApi::remoteInstallProbe, Route::Write },
        { "/api/findduplicates.htm", &ClassicApi::findDuplicates, Route::Read },
        { "/api/triggers.json", &ClassicApi::triggers, Route::Read },
        { "/api/newtrigger.json", &ClassicApi::newTrigger, Route::Read },
        { "/api/recommendedsensors.json", &ClassicApi::recommendedSensors, Route::Read },
        { "/api/toplist.json", &ClassicApi::toplist, Route::Read },
        { "/api/chartlegend.json", &ClassicApi::chartLegend, Route::Read },
        { "/api/toplistdelete.htm", &ClassicApi::toplistDelete, Route::Write },
        { "/generatereport.htm", &ClassicApi::generateReport, Route::Read },
        { "/api/recommendedconvert.htm", &ClassicApi::recommendedConvert, Route::Write },
        { "/api/transferprobe.htm", &ClassicApi::transferProbe, Route::Write },
        { "/supportbundle_send.htm", &ClassicApi::supportBundle, Route::Read },
        { "/api/requestudpmessagelist.htm", &ClassicApi::udpMessageListRequest, Route::Read },
        { "/api/udpmessageliststatus.json", &ClassicApi::udpMessageListStatus, Route::Read },
        { "/api/table.xml", &ClassicApi::xmlTable, Route::Read },
        { "/api/sysinfo.json", &ClassicApi::sysInfoState, Route::Read },
        { "/api/sysinfochecknow.json", &ClassicApi::sysInfoCheckNow, Route::Read },
        { "/api/listassets.htm", &ClassicApi::listAssets, Route::Read },
        { "/api/getasset.htm", &ClassicApi::getAsset, Route::Write },
        { "/api/retrieveasset.htm", &ClassicApi::retrieveAsset, Route::Write },
    };
    return table;
}

QStringList ClassicApi::paths()
{
    // These paths are answered by handle before it reaches the table, so they have to be kept in
    // step with its branches by hand. The "*" stands for the prefix test on the device icons.
    QStringList result = { QStringLiteral("/api/getpasshash.htm"), QStringLiteral("/public/sso.config.htm"),
        QStringLiteral("/getdesktoptoken.htm"), QStringLiteral("/welcome.htm"), QStringLiteral("/icons/devices/*"),
        QStringLiteral("/mapshow.htm"), QStringLiteral("/wingui.htm"), QStringLiteral("/udc_ui_win.htm"),
        QStringLiteral("/map.htm"), QStringLiteral("/library.htm") };
    result += WebForms::paths();
    for (const Route &route : routes())
        result.append(QLatin1String(route.path));
    return result;
}

// The kind of login is chosen by which item is present, not by which one is valid: an API token
// comes before a passhash, and a passhash before a password. A wrong token next to a right
// password is therefore refused. Null means that nobody matched, and callers turn it into a 401.
const User *ClassicApi::authenticate(const HttpRequest &request) const
{
    if (request.hasItem(QStringLiteral("apitoken")))
        return m_accounts.byApiToken(request.item(QStringLiteral("apitoken")));
    const QString name = request.item(QStringLiteral("username"));
    if (request.hasItem(QStringLiteral("passhash")))
        return m_accounts.byPasshash(name, request.item(QStringLiteral("passhash")));
    return m_accounts.byPassword(name, request.item(QStringLiteral("password")));
}

// The order of the tests matters. The first branches answer without the login check of the table,
// passhash and webPage do a check of their own, and only then come the form resources and the
// table. A path placed in an early branch never reaches its row.
std::optional<HttpResponse> ClassicApi::handle(const HttpRequest &request)
{
    if (request.path == QLatin1String("/api/getpasshash.htm"))
        return passhash(request);
    if (request.path == QLatin1String("/public/sso.config.htm"))
        return ssoConfig();
    // The server's own single-sign-on login is taken as done: its token page shows the administrator's token.
    if (request.path == QLatin1String("/getdesktoptoken.htm"))
        return HttpResponse::text(m_accounts.users().value(0).apiTokens.value(0).toUtf8(), 200, "text/plain");
    if (request.path == QLatin1String("/welcome.htm"))
        return HttpResponse::text(
            "<html><head><title>Welcome</title></head><body>Welcome</body></html>", 200, "text/html");
    if (request.path.startsWith(QLatin1String("/icons/devices/")))
        return HttpResponse::text(placeholderPng(), 200, "image/png");
    if (request.path == QLatin1String("/mapshow.htm") || request.path == QLatin1String("/wingui.htm")
        || request.path == QLatin1String("/udc_ui_win.htm") || request.path == QLatin1String("/map.htm")
        || request.path == QLatin1String("/library.htm"))
        return webPage(request);
    // An empty optional means that the request is none of the web forms' resources, and the search
    // goes on with the table.
    if (std::optional<HttpResponse> resource = WebForms::resource(request))
        return resource;
    for (const Route &route : routes()) {
        if (request.path != QLatin1String(route.path))
            continue;
        // The login is checked only once the path has matched, so an unknown path ends in an empty
        // optional and not in a 401.
        const User *user = authenticate(request);
        if (!user)
            return HttpResponse::error(401, QStringLiteral("Unauthorized"));
        // A 401 says that the login is unknown, a 403 that the account is known but lacks the
        // right. Rows with Read access pass both tests.
        if ((route.access == Route::Write && !user->mayWrite())
            || (route.access == Route::Acknowledge && !user->mayAcknowledge()))
            return HttpResponse::error(403, QStringLiteral("Your account has no write access."));
        // The user is not null from here on and is passed by reference, so no handler has to check
        // for it.
        return (this->*route.handler)(request, *user);
    }
    return std::nullopt;
}

// Serves two kinds of page: the page of a map or library, headed by that item's name, and the page
// frame, which is given an inner address in the "action" item. Both need a login, which is checked
// here because the route table is not involved.
HttpResponse ClassicApi::webPage(const HttpRequest &request) const
{
    if (!authenticate(request))
        return HttpResponse::error(401, QStringLiteral("Unauthorized"));
    const bool objectPage = request.path == QLatin1String("/mapshow.htm") || request.path == QLatin1String("/map.htm")
        || request.path == QLatin1String("/library.htm");
    if (!objectPage && WebForms::isFormFrame(request)) {
        // The id sits inside the inner address: action=/page.htm?id=42 gives 42, and an address
        // without an id gives 0. The tree is searched first, then the items that are not part of
        // it.
        const int id
            = QUrlQuery(QUrl(request.item(QStringLiteral("action")))).queryItemValue(QStringLiteral("id")).toInt();
        const Node *n = m_data.node(id);
        return WebForms::formFrame(request, n ? n->name : m_data.itemName(id));
    }
    // The page of a map or library names it; the page frame names the page it was asked to show inside it.
    QString heading = request.item(QStringLiteral("action")).toHtmlEscaped();
    // Both sources of the heading are escaped for HTML before they go into the page.
    if (objectPage)
        heading = m_data.itemName(request.item(QStringLiteral("id")).toInt()).toHtmlEscaped();
    // One call of arg fills both places of %1, the title and the heading. The three boxes are
    // fixed and do not follow the state of any object.
    const QString body = QStringLiteral(
        "<html><head><title>%1</title><style>body{font-family:sans-serif;background:#f4f6f8;margin:24px}"
        ".box{display:inline-block;width:120px;margin:8px;padding:16px;border-radius:6px;color:#fff;"
        "text-align:center}</style></head><body><h2>%1</h2><div class=\"box\" style=\"background:#2e9e4f\">Up"
        "</div><div class=\"box\" style=\"background:#e8a317\">Warning</div><div class=\"box\" "
        "style=\"background:#d9323b\">Down</div></body></html>")
                             .arg(heading);
    return HttpResponse::text(body.toUtf8(), 200, "text/html");
}

// Exchanges a password or an API token for the account's passhash, which later requests can send
// in place of the password. The token comes in the "bearer" item here, while authenticate reads it
// from "apitoken".
HttpResponse ClassicApi::passhash(const HttpRequest &request)
{
    const QString name = request.item(QStringLiteral("username"));
    const User *user = request.hasItem(QStringLiteral("bearer"))
        ? m_accounts.byApiToken(request.item(QStringLiteral("bearer")))
        : m_accounts.byPassword(name, request.item(QStringLiteral("password")));
    // With a password the found account's name must also equal the given one exactly, whatever
    // byPassword accepts. With a token there is no name to compare.
    if (!user || (!request.hasItem(QStringLiteral("bearer")) && user->name != name))
        return HttpResponse::error(401, QStringLiteral("Unauthorized"));
    return HttpResponse::text(user->passhash.toUtf8());
}

// Answered without a login, so that a client can learn how to log in before it has an account to
// use.
HttpResponse ClassicApi::ssoConfig() const
{
    JsonWriter w;
    w.beginObject();
    w.key("SsoConfigured");
    w.value(m_settings.ssoConfigured);
    w.key("SsoProvider");
    w.value(m_settings.ssoProvider);
    w.endObject();
    return HttpResponse::json(w.take());
}

// Totals come from the data set, the rights from the asking user and the rest from the settings,
// so two users can get different answers at the same moment.
HttpResponse ClassicApi::status(const HttpRequest &, const User &user)
{
    using ClassicApiInternal::counter;
    const Counts c = m_data.totals();
    // Counts the tickets with status 1 that are assigned to the asking user; other users' tickets
    // do not show in NewTickets.
    int openTickets = 0;
    for (const Ticket &ticket : m_data.tickets())
        openTickets += ticket.status == 1 && ticket.assignedUser == user.id ? 1 : 0;
    JsonWriter w;
    w.beginObject();
    // Writes the value as a JSON text. Members that must be a JSON boolean or number are written
    // with key and value directly.
    auto text = [&w](const char *key, const QString &value) {
        w.key(key);
        w.value(value);
    };
    text("NewMessages", counter(0));
    text("NewAlarms", counter(0));
    text("Alarms", counter(c.down));
    text("AckAlarms", counter(c.downAck));
    text("NewToDos", counter(0));
    // The time is the data set's own, so it moves with the simulated state and not with the
    // machine's clock.
    text("Clock", DataSet::fromRaw(m_data.now()).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    text("ActivationStatusMessage", QString());
    text("BackgroundTasks", counter(0));
    text("CorrelationTasks", counter(0));
    text("AutoDiscoTasks", counter(0));
    text("ReportTasks", counter(0));
    text("Version", m_settings.version);
    w.key("VraxUpdateAvailable");
    w.value(false);
    w.key("IsAdminUser");
    w.value(user.role == Role::Administrator);
    text("IsCluster", QString());
    // These flags are the texts "true" and "false", unlike IsAdminUser above, which is a JSON
    // boolean. A client that compares types sees the difference.
    text("ReadOnlyUser", user.mayWrite() ? QStringLiteral("false") : QStringLiteral("true"));
    text("ReadOnlyAllowAcknowledge",
        user.role == Role::ReadOnlyAcknowledge ? QStringLiteral("true") : QStringLiteral("false"));
    text("TicketUser", user.ticketUser ? QStringLiteral("true") : QStringLiteral("false"));
    text("UserId", QString::number(user.id));
    text("ClusterType", m_settings.clusterType);
    text("EditionType", m_settings.edition);
    text("VraxHost", m_settings.guid);
    text("UserTimeZone", m_settings.timeZone);
    // A number, 1 or 0, and neither a boolean nor a text.
    w.key("RecommenderEnabled");
    w.value(m_settings.recommenderEnabled ? 1 : 0);
    w.key("Overloadprotection");
    w.value(false);
    text("PartialAlarms", counter(c.partial));
    text("UnusualSens", counter(c.unusual));
    text("UpSens", counter(c.up));
    text("WarnSens", counter(c.warning));
    text("PausedSens", counter(c.paused));
    text("UnknownSens", counter(c.unknown));
    text("NewTickets", counter(openTickets));
    // The one nested object. It has to be closed before the outer one, hence the two endObject
    // calls in a row.
    w.key("appserver");
    w.beginObject();
    text("State", m_settings.appServerState);
    w.endObject();
    w.endObject();
    return HttpResponse::json(w.take());
}

// The endpoint object is made for this one request and carries the asking user along. The two
// searches below work the same way.
HttpResponse ClassicApi::table(const HttpRequest &request, const User &user)
{
    return TableEndpoint(m_data, m_accounts, m_settings, user).handle(request);
}

HttpResponse ClassicApi::search(const HttpRequest &request, const User &user)
{
    return TableEndpoint(m_data, m_accounts, m_settings, user).search(request);
}

HttpResponse ClassicApi::searchAll(const HttpRequest &request, const User &user)
{
    return TableEndpoint(m_data, m_accounts, m_settings, user).searchAll(request);
}

// Works for any object of the tree, not only for sensors: fields that make sense for a sensor
// alone are left empty for the other kinds.
HttpResponse ClassicApi::sensorDetails(const HttpRequest &request, const User &)
{
    const int index = m_data.indexOf(request.item(QStringLiteral("id")).toInt());
    JsonWriter w;
    w.beginObject();
    w.key("vrax-version");
    w.value(m_settings.version);
    w.key("sensordata");
    w.beginObject();
    auto text = [&w](const char *key, const QString &value) {
        w.key(key);
        w.value(value);
    };
    // An unknown id is no HTTP error here. The answer has status 200, and a client sees the
    // failure from the sensor type text.
    if (index < 0) {
        text("name", QString());
        text("sensortype", QStringLiteral("(Object not found)"));
    } else {
        const Node &n = m_data.at(index);
        const int status = m_data.status(index);
        // Both searches give a negative index when there is no such ancestor, for instance a probe
        // above the root. Each index is therefore tested before it is used with at().
        const int device = m_data.ancestorOfKind(index, NodeKind::Device);
        const int probe = m_data.ancestorOfKind(index, NodeKind::Probe);
        // The type is looked up before the kind is known, so typeIndex has to be a valid index for
        // devices and groups too, although only sensors use its name and unit.
        const SensorType &type = DataSet::sensorTypes().at(n.typeIndex);
        const bool sensor = n.kind == NodeKind::Sensor;
        text("name", n.name);
        text("sensortype",
            sensor ? QLatin1String(type.name)
                   : QLatin1String(n.kind == NodeKind::Device ? "device"
                           : n.kind == NodeKind::Probe        ? "probenode"
                                                              : "group"));
        // The interval goes out twice, once as readable text and once as the plain number.
        text("interval", formatDuration(n.interval));
        text("interval_raw", QString::number(n.interval));
        text("probename", probe < 0 ? QString() : m_data.at(probe).name);
        text("parentgroupname", n.parent < 0 ? QString() : m_data.at(n.parent).name);
        text("parentdevicename", device < 0 ? QString() : m_data.at(device).name);
        text("parentdeviceid", QString::number(device < 0 ? -1 : m_data.at(device).id));
        text("lastvalue", sensor ? formatValue(n.lastValue, type.unit) : QString());
        text("lastmessage", n.message);
        text("favorite", n.favorite ? QStringLiteral("1") : QStringLiteral("0"));
        text("statustext", Status::text(status));
        text("statusid", QString::number(status));
        // The readable times below are shifted by this offset for the user's time zone;
        // lastcheck_raw stays as stored.
        const int zoneOffset = m_settings.userTimeOffsetSeconds();
        text("lastup", sensor ? formatDateTime(n.lastUp, zoneOffset) : QString());
        text("lastdown", sensor ? formatDateTime(n.lastDown, zoneOffset) : QString());
        text("lastcheck", sensor ? formatDateTime(n.lastCheck, zoneOffset) : QString());
        // The default number format keeps six significant digits and would shorten 45123.654321 to
        // 45123.7; eight fixed decimals keep the time of day.
        text("lastcheck_raw", QString::number(n.lastCheck, 'f', 8));
        // The two shares add up to 100: an uptime of 99.5 gives "99.5000 %" and a downtime of
        // "0.5000 %".
        text("uptime", QStringLiteral("%1 %").arg(n.uptimePercent, 0, 'f', 4));
        text("downtime", QStringLiteral("%1 %").arg(100 - n.uptimePercent, 0, 'f', 4));
        text("lastautodiscovery", n.kind == NodeKind::Sensor ? QString() : QStringLiteral("<i>never</i>"));
        text("lastrecommendation", QString());
        text("condition", n.disconnected ? QStringLiteral("Disconnected") : QStringLiteral("Connected"));
        text("info", n.details().comments);
    }
    w.endObject();
    w.endObject();
    return HttpResponse::json(w.take());
}

// Reads one named property. Neither an unknown object nor an unknown name is an HTTP error: the
// status stays 200, and the result holds the text set below.
HttpResponse ClassicApi::property(const HttpRequest &request, const User &)
{
    const Node *n = m_data.node(request.item(QStringLiteral("id")).toInt());
    const QString name = request.item(QStringLiteral("name"));
    // Stays in place when no branch below knows the name.
    QString value = QStringLiteral("(Property not found)");
    if (n) {
        if (name == QLatin1String("name"))
            value = n->name;
        else if (name == QLatin1String("comments"))
            value = n->details().comments;
        else if (name == QLatin1String("host"))
            value = n->details().host;
        else if (name == QLatin1String("tags") || name == QLatin1String("tagfilter"))
            value = n->tags;
        else if (name == QLatin1String("serviceurl"))
            value = n->details().host.isEmpty() ? QString() : QStringLiteral("http://%1/").arg(n->details().host);
        else if (name == QLatin1String("sysinfo") && !n->details().sysInfoProperty.isEmpty())
            value = n->details().sysInfoProperty;
        else if (name == QLatin1String("sysinfo"))
            value = n->kind == NodeKind::Device ? QStringLiteral("1") : QStringLiteral("0");
        else if (name == QLatin1String("priority"))
            value = QString::number(n->priority);
        else if (name == QLatin1String("interval"))
            value = QString::number(n->interval);
    } else if (name == QLatin1String("tagfilter")) {
        // Reports are not in the tree, so a missing node may still be a report. Its tags serve as
        // its filter.
        const int id = request.item(QStringLiteral("id")).toInt();
        for (const Item &report : m_data.reports()) {
            if (report.id == id)
                value = report.tags;
        }
    }
    // The value is escaped, since names and comments may hold "&" or "<", which would break the
    // XML.
    return HttpResponse::text("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<vrax>\n<version>"
            + m_settings.version.toUtf8() + "</version>\n<result>" + value.toHtmlEscaped().toUtf8()
            + "</result>\n</vrax>\n",
        200, "text/xml");
}

// Lists the types that at least one living sensor has. The indexes are collected first and the
// type list is walked afterwards, so each type appears once and in the order of that list.
HttpResponse ClassicApi::sensorTypes(const HttpRequest &, const User &)
{
    QSet<int> used;
    // The node list can hold entries that are no longer alive. Without the test a type would stay
    // listed through such an entry.
    for (const Node &n : m_data.nodes()) {
        if (n.alive && n.kind == NodeKind::Sensor)
            used.insert(n.typeIndex);
    }
    JsonWriter w;
    w.beginObject();
    w.key("types");
    w.beginArray();
    for (int i = 0; i < DataSet::sensorTypes().size(); ++i) {
        if (!used.contains(i))
            continue;
        w.beginObject();
        w.key("id");
        w.value(DataSet::sensorTypes().at(i).id);
        w.key("name");
        w.value(DataSet::sensorTypes().at(i).name);
        w.endObject();
    }
    w.endArray();
    w.endObject();
    return HttpResponse::json(w.take());
}

// Gathers the tags of living objects of any kind. A node's tags are one text split at blanks, so
// "web  prod" gives two tags, and the double blank adds no empty one.
HttpResponse ClassicApi::userTags(const HttpRequest &, const User &)
{
    QStringList tags;
    for (const Node &n : m_data.nodes()) {
        if (!n.alive)
            continue;
        for (const QString &tag : n.tags.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (!tags.contains(tag))
                tags.append(tag);
        }
    }
    // The sort goes by character code, which puts capitals first: "Zeta" comes before "alpha".
    tags.sort();
    JsonWriter w;
    w.beginObject();
    w.key("tags");
    w.beginArray();
    for (const QString &tag : std::as_const(tags))
        w.value(tag);
    w.endArray();
    w.endObject();
    return HttpResponse::json(w.take());
}

HttpResponse ClassicApi::userList(const HttpRequest &, const User &)
{
    JsonWriter w;
    w.beginObject();
    w.key("userlist");
    w.beginArray();
    // The id goes out as a text, while access and isgroup are numbers.
    auto entry = [&w](int id, const QString &name, int access, int isGroup) {
        w.beginObject();
        w.key("objid");
        w.value(QString::number(id));
        w.key("name");
        w.value(name);
        w.key("access");
        w.value(access);
        w.key("isgroup");
        w.value(isGroup);
        w.endObject();
    };
    for (const User &user : m_accounts.users())
        entry(user.id, user.name, 1, 0);
    // The two groups are fixed and follow the accounts. Their ids 200 and 201 share one list with
    // the user ids, so an account with one of these ids would be hard to tell apart.
    entry(200, QStringLiteral("Administrators"), 1, 1);
    entry(201, QStringLiteral("Guests"), 0, 1);
    w.endArray();
    w.endObject();
    return HttpResponse::json(w.take());
}

// The health value is constant, whatever the sensors report; only the sensor count follows the
// state.
HttpResponse ClassicApi::health(const HttpRequest &, const User &)
{
    JsonWriter w;
    w.beginObject();
    w.key("vrax-version");
    w.value(m_settings.version);
    w.key("Health");
    w.value(100);
    w.key("Sensors");
    w.value(m_data.totals().total());
    w.endObject();
    return HttpResponse::json(w.take());
}

HttpResponse ClassicApi::chart(const HttpRequest &request, const User &)
{
    // The image has the size asked for, within reason, so that a client's sizing can be checked.
    const int width = request.item(QStringLiteral("width")).toInt();
    const int height = request.item(QStringLiteral("height")).toInt();
    // A missing or unreadable size becomes 0 and ends here, because the picture code does not
    // check the size and cannot paint on an empty image. The upper limit bounds the memory: 8000
    // by 8000 pixels at 4 bytes each take 256 MB.
    if (width < 1 || height < 1 || width > 8000 || height > 8000)
        return HttpResponse::text(placeholderPng(), 200, "image/png");
    return HttpResponse::text(ChartPicture::png(m_data, request), 200, "image/png");
}

HttpResponse ClassicApi::objectStatus(const HttpRequest &request, const User &)
{
    const int index = m_data.indexOf(request.item(QStringLiteral("id")).toInt());
    if (index < 0)
        return done(false);
    const Node &n = m_data.at(index);
    // The status leaves as a text, whereas the object's id and its priority are numbers.
    const int status = m_data.status(index);
    // The members stand at the top level: the client drops any "object" wrapper before it reads them.
    return ClassicApiInternal::jsonOf({ { QStringLiteral("objid"), n.id }, { QStringLiteral("name"), n.name },
        { QStringLiteral("status"), QString::number(status) }, { QStringLiteral("statustext"), Status::text(status) },
        { QStringLiteral("favorite"), n.favorite ? QStringLiteral("1") : QStringLiteral("0") },
        { QStringLiteral("priority"), n.priority } });
}

HttpResponse ClassicApi::deleteTrigger(const HttpRequest &request, const User &)
{
    // toInt gives 0 for text that is no number, so without this flag a subid of "abc" would mean
    // trigger 0. The && below then keeps deleteTrigger from being called.
    bool isNumber = false;
    const int subId = request.item(QStringLiteral("subid")).toInt(&isNumber);
    return done(isNumber && m_data.deleteTrigger(request.item(QStringLiteral("id")).toInt(), subId));
}

// Checks that the object is a device and reports a start, but changes nothing: no probe appears in
// the tree afterwards.
HttpResponse ClassicApi::remoteInstallProbe(const HttpRequest &request, const User &)
{
    const Node *n = m_data.node(request.item(QStringLiteral("id")).toInt());
    if (!n || n->kind != NodeKind::Device)
        return HttpResponse::error(400, QStringLiteral("A remote probe can only be installed on a device."));
    return HttpResponse::text(
        QStringLiteral("Installing a remote probe on %1 has started.").arg(n->name).toUtf8(), 200, "text/plain");
}

HttpResponse ClassicApi::findDuplicates(const HttpRequest &request, const User &)
{
    const Node *n = m_data.node(request.item(QStringLiteral("id")).toInt());
    if (!n)
        return done(false);
    // The answer is always "none", and no comparison is made. The name is filled in last, so a
    // "%1" inside it is not taken for a place to fill.
    return HttpResponse::text(
        QStringLiteral("<div><p>Possible duplicates of <a href=\"/device.htm?id=%1\">%2</a>: none.</p>"
                       "<wingui><p>Open in the web interface</p></wingui></div>")
            .arg(n->id)
            .arg(n->name.toHtmlEscaped())
            .toUtf8(),
        200, "text/html");
}

HttpResponse ClassicApi::triggers(const HttpRequest &request, const User &user)
{
    const int id = request.item(QStringLiteral("id")).toInt();
    // Libraries are not in the tree but can carry triggers, so they are let through as well. Maps
    // and reports get the 400.
    if (!m_data.node(id) && !m_data.isLibrary(id))
        return done(false);
    QJsonArray rows;
    for (const Trigger &trigger : m_data.triggers(id))
        rows.append(TableEndpoint::triggerRow(trigger));
    // The readonly flag describes the asking account and not the object; the rows are the same for
    // each user.
    return ClassicApiInternal::jsonOf({ { QStringLiteral("data"), rows },
        { QStringLiteral("supported"), QJsonArray::fromStringList(m_data.supportedTriggerClasses(id)) },
        { QStringLiteral("readonly"), !user.mayWrite() } });
}

// Gives the values for an empty trigger form. The parent only has to exist: the row depends on the
// class alone, and nothing is stored until saveTrigger runs.
HttpResponse ClassicApi::newTrigger(const HttpRequest &request, const User &)
{
    if (!m_data.node(request.item(QStringLiteral("parid")).toInt()))
        return done(false);
    return HttpResponse::json(QJsonDocument(TableEndpoint::newTriggerRow(request.item(QStringLiteral("class"))))
                                  .toJson(QJsonDocument::Compact));
}

HttpResponse ClassicApi::recommendedSensors(const HttpRequest &request, const User &)
{
    const Node *n = m_data.node(request.item(QStringLiteral("id")).toInt());
    if (!n)
        return done(false);
    QJsonArray rows;
    // Only devices get proposals, always the same two. Any other existing object gets an empty
    // list and not an error.
    if (n->kind == NodeKind::Device) {
        rows.append(QJsonObject { { QStringLiteral("name"), QStringLiteral("Ping") },
            { QStringLiteral("type"), QStringLiteral("ping") }, { QStringLiteral("priority"), 3 } });
        rows.append(QJsonObject { { QStringLiteral("name"), QStringLiteral("HTTP") },
            { QStringLiteral("type"), QStringLiteral("http") }, { QStringLiteral("priority"), 2 } });
    }
    return ClassicApiInternal::jsonOf({ { QStringLiteral("recommended"), rows } });
}

// The answer has at most one member, named after the asked kind. An unknown object, one that is no
// device or a kind without rows gives an empty JSON object with status 200.
HttpResponse ClassicApi::sysInfoState(const HttpRequest &request, const User &)
{
    const Node *n = m_data.node(request.item(QStringLiteral("id")).toInt());
    const QString kind = request.item(QStringLiteral("kind"));
    QJsonObject root;
    // Only devices report system information; for other objects the server has nothing under the kind.
    if (n && n->kind == NodeKind::Device && !TableEndpoint::sysInfoRows(*n, kind).isEmpty()) {
        // A kind without an entry gives 0, which means no error and leaves the message empty.
        const int error = n->details().sysInfoErrors.value(kind);
        // A failed retrieval comes with the web interface's markup after the readable first line.
        const QString message = error
            ? QStringLiteral("The device did not answer: <b>%1</b><br>See the probe log.").arg(kind.toHtmlEscaped())
            : QString();
        root.insert(kind,
            QJsonObject { { QStringLiteral("error"), error },
                { QStringLiteral("timeago"), QStringLiteral("5 minutes ago") },
                { QStringLiteral("message"), message } });
    }
    return ClassicApiInternal::jsonOf(root);
}

// Confirms the check without starting one, so the rows and errors that sysInfoState reports stay
// as they are.
HttpResponse ClassicApi::sysInfoCheckNow(const HttpRequest &request, const User &)
{
    const Node *n = m_data.node(request.item(QStringLiteral("id")).toInt());
    if (!n || n->kind != NodeKind::Device)
        return HttpResponse::error(400, QStringLiteral("System information is only available for devices."));
    return ClassicApiInternal::jsonOf({ { QStringLiteral("result"), QStringLiteral("ok") } });
}

// The answer is a bare JSON array and not an object. A configuration is always the one fixed file
// name, while each template also carries its size, time and hash.
HttpResponse ClassicApi::listAssets(const HttpRequest &request, const User &)
{
    const QString type = request.item(QStringLiteral("assettype"));
    QJsonArray rows;
    if (type == QLatin1String("config")) {
        rows.append(QJsonObject { { QStringLiteral("name"), QStringLiteral("Vrax Configuration.dat") } });
        return HttpResponse::json(QJsonDocument(rows).toJson(QJsonDocument::Compact));
    }
    if (type != QLatin1String("devicetemplates"))
        return HttpResponse::error(400, QStringLiteral("Unknown asset type."));
    for (const DeviceTemplateFile &t : m_data.deviceTemplates()) {
        rows.append(QJsonObject { { QStringLiteral("name"), t.name }, { QStringLiteral("size"), double(t.size) },
            { QStringLiteral("isdefault"), t.isDefault }, { QStringLiteral("lastmodified_raw"), t.lastModified },
            { QStringLiteral("hash"), t.hash } });
    }
    return HttpResponse::json(QJsonDocument(rows).toJson(QJsonDocument::Compact));
}

// Only decides whether the order is accepted. The file itself is sent by AssetCallBack, which
// reads the same request and connects back to the client, so the "OK" here does not mean that
// anything has arrived yet.
HttpResponse ClassicApi::getAsset(const HttpRequest &request, const User &)
{
    using namespace ClassicApiInternal;
    if (const std::optional<QString> missing = missingTransferItem(request))
        return HttpResponse::error(400, QStringLiteral("Missing item: %1").arg(*missing));
    // A test login visits only "/login" on the client, so the asset type and the names do not
    // matter and are not checked.
    if (request.hasItem(QStringLiteral("testlogin")))
        return HttpResponse::text("OK", 200, "text/plain");
    const QString type = request.item(QStringLiteral("assettype"));
    if (type == QLatin1String("config"))
        return HttpResponse::text("OK", 200, "text/plain");
    if (type != QLatin1String("devicetemplates"))
        return HttpResponse::error(400, QStringLiteral("Unknown asset type."));
    // The names come as a list of quoted texts, ["a","b"], decoded with the rest of the query.
    const QString list = request.item(QStringLiteral("filenames"));
    // The brackets are tested here and cut off below. An empty list "[]" passes, because the loop
    // then has nothing to check.
    if (!list.startsWith(QLatin1Char('[')) || !list.endsWith(QLatin1Char(']')))
        return HttpResponse::error(400, QStringLiteral("The file name list is malformed."));
    // The split knows nothing of quotes: a name with a comma, "a,b", falls into two pieces with
    // one quote each and is refused as malformed. So is a blank after the comma, since the piece
    // then does not start with a quote.
    for (const QString &quoted : list.mid(1, list.size() - 2).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        // A single quote character both starts and ends with a quote, hence the length test.
        if (quoted.size() < 2 || !quoted.startsWith(QLatin1Char('"')) || !quoted.endsWith(QLatin1Char('"')))
            return HttpResponse::error(400, QStringLiteral("The file name list is malformed."));
        const QString name = quoted.mid(1, quoted.size() - 2);
        if (!m_data.hasDeviceTemplate(name))
            return HttpResponse::error(400, QStringLiteral("Device template not found: %1").arg(name));
    }
    return HttpResponse::text("OK", 200, "text/plain");
}

// One path with two uses: with status=1 it asks how a running transfer is doing, otherwise it
// orders a new one. The fetch itself is done by AssetCallBack.
HttpResponse ClassicApi::retrieveAsset(const HttpRequest &request, const User &)
{
    using namespace ClassicApiInternal;
    if (request.item(QStringLiteral("status")) == QLatin1String("1")) {
        const QString token = request.item(QStringLiteral("token"));
        if (token.isEmpty())
            return HttpResponse::error(400, QStringLiteral("Missing item: token"));
        // Running while the call-back of that token still fetches the file.
        const auto transfer = m_data.assetTransfers().constFind(token);
        // A token that was never used counts as finished. So does a transfer that failed, because
        // its entry is marked done as well.
        const bool running = transfer != m_data.assetTransfers().constEnd() && !transfer->done;
        return HttpResponse::text(running ? "RUNNING" : "FINISHED", 200, "text/plain");
    }
    if (const std::optional<QString> missing = missingTransferItem(request))
        return HttpResponse::error(400, QStringLiteral("Missing item: %1").arg(*missing));
    if (request.item(QStringLiteral("filename")).isEmpty())
        return HttpResponse::error(400, QStringLiteral("Missing item: filename"));
    return HttpResponse::text("Started", 200, "text/plain");
}

// The asked list must exist for exactly this sensor and sub id, but its content is made up by
// rule, so that the same request gives the same figures.
HttpResponse ClassicApi::toplist(const HttpRequest &request, const User &)
{
    const int sensor = request.item(QStringLiteral("id")).toInt();
    const int subId = request.item(QStringLiteral("subId")).toInt();
    const auto found = std::find_if(m_data.toplists().begin(), m_data.toplists().end(),
        [sensor, subId](const Item &item) { return item.sensorId == sensor && item.id == subId; });
    if (found == m_data.toplists().end())
        return done(false);
    QJsonArray rows;
    for (int rank = 1; rank <= 3; ++rank) {
        // Whole-number division: the three rows get 1000, 500 and 333 bytes.
        rows.append(QJsonObject { { QStringLiteral("rank"), rank },
            { QStringLiteral("name"), QStringLiteral("host-%1").arg(rank) },
            { QStringLiteral("bytes"), 1000 / rank } });
    }
    // The flows of the period as the toplist window draws them, with the remainder that the list leaves out.
    const QString topnumber = request.item(QStringLiteral("topnumber"));
    QJsonArray flows;
    for (int rank = 1; rank <= 6; ++rank) {
        flows.append(QJsonObject { { QStringLiteral("position"), QString::number(rank) },
            { QStringLiteral("SourceIP"), QStringLiteral("10.0.0.%1").arg(rank) },
            { QStringLiteral("DestinationIP"), QStringLiteral("10.0.1.%1").arg(rank % 3 + 1) },
            { QStringLiteral("Protocol"), rank % 2 ? QStringLiteral("TCP") : QStringLiteral("UDP") },
            { QStringLiteral("Size"), double(6000000 / rank) } });
    }
    // The remainder has no rank, which is why the position is a text in each row. Its addresses
    // and protocol are empty.
    flows.append(QJsonObject { { QStringLiteral("position"), QStringLiteral("Other") },
        { QStringLiteral("SourceIP"), QString() }, { QStringLiteral("DestinationIP"), QString() },
        { QStringLiteral("Protocol"), QString() }, { QStringLiteral("Size"), 1500000.0 } });
    // The asked period is handed back as it came: "live" is captioned "Current period", and "3"
    // becomes "Period 3".
    return ClassicApiInternal::jsonOf({ { QStringLiteral("name"), found->name },
        { QStringLiteral("topnumber"), topnumber }, { QStringLiteral("toplist"), rows },
        { QStringLiteral("period"),
            topnumber == QLatin1String("live") ? QStringLiteral("Current period")
                                               : QStringLiteral("Period %1").arg(topnumber) },
        { QStringLiteral("data"), QJsonObject { { QStringLiteral("topdata"), flows } } } });
}

HttpResponse ClassicApi::chartLegend(const HttpRequest &request, const User &)
{
    const int index = m_data.indexOf(request.item(QStringLiteral("id")).toInt());
    if (index < 0)
        return done(false);
    QJsonArray items;
    for (const GraphChannel &channel : m_data.graphChannels(index)) {
        // The colour comes from the function that the picture uses, so legend and lines match:
        // channel 0 has hue 210, and channel 1 has 210 + 137 = 347. name() gives "#rrggbb", and
        // mid(1) drops the "#".
        items.append(QJsonObject { { QStringLiteral("channelid"), channel.id },
            { QStringLiteral("name"), channel.name }, { QStringLiteral("unit"), QLatin1String(channel.unit) },
            { QStringLiteral("color"), ChartPicture::channelColour(channel.id).name().mid(1) } });
    }
    return ClassicApiInternal::jsonOf({ { QStringLiteral("items"), items } });
}

// Two unrelated tables share this path: the content item names the sensor tree, the tableid item
// the values of one object. The content is tested first.
HttpResponse ClassicApi::xmlTable(const HttpRequest &request, const User &)
{
    if (request.item(QStringLiteral("content")) == QLatin1String("sensortree"))
        return sensorTreeXml(request);
    if (request.item(QStringLiteral("tableid")) == QLatin1String("valuetable"))
        return valueTableXml(request);
    return HttpResponse::error(400, QStringLiteral("Unknown table."));
}

// The text is fixed and the request is ignored. The four graphs stand in the order of the graph
// ids 0 to 3 that ChartPicture turns into time spans.
HttpResponse ClassicApi::sensorTreeXml(const HttpRequest &) const
{
    // The spans of the four standard graphs: live, two days, thirty days, a year (seconds or days, caption).
    return HttpResponse::text("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<vrax><sensortree><nodes><graphs>"
                              "<graph>60|Live</graph><graph>2d|2 days</graph><graph>30d|30 days</graph>"
                              "<graph>365d|365 days</graph></graphs></nodes></sensortree></vrax>\n",
        200, "text/xml");
}

// A fixed number of rows per sensor, so that tests know the size of the export they download.
HttpResponse ClassicApi::historicData(const HttpRequest &request, const User &)
{
    // The values are the row numbers 0 to 99, whatever period the request names. An object that is
    // no sensor is refused.
    const Node *sensor = m_data.node(request.item(QStringLiteral("id")).toInt());
    if (!sensor || sensor->kind != NodeKind::Sensor)
        return HttpResponse::error(400, QStringLiteral("The object does not exist."));
    // One hundred rows in the format the path names: the API's CSV and XML files, or the report page.
    const QString name = sensor->name.toHtmlEscaped();
    // The ending of the path picks the format. CSV is what remains after the tests for XML and
    // HTML.
    if (request.path.endsWith(QLatin1String(".xml"))) {
        QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<histdata>\n";
        for (int row = 0; row < 100; ++row)
            xml += QStringLiteral(" <item><sensor>%1</sensor><value>%2</value></item>\n").arg(name).arg(row).toUtf8();
        return HttpResponse::text(xml + "</histdata>\n", 200, "text/xml");
    }
    if (request.path.endsWith(QLatin1String(".htm"))) {
        QByteArray html = "<html><head><title>Historic Data</title></head><body><h1>" + name.toUtf8()
            + "</h1><table><tr><th>Date Time</th><th>Value</th></tr>";
        for (int row = 0; row < 100; ++row)
            html += QStringLiteral("<tr><td>%1</td><td>%2</td></tr>")
                        .arg(request.item(QStringLiteral("sdate")))
                        .arg(row)
                        .toUtf8();
        return HttpResponse::text(html + "</table></body></html>", 200, "text/html");
    }
    // The header line and the hundred rows make 101 lines, each ended by a carriage return and a
    // line feed.
    QByteArray csv = "\"Date Time\",\"Value\"\r\n";
    for (int row = 0; row < 100; ++row)
        csv += QStringLiteral("\"%1\",\"%2\"\r\n").arg(sensor->name).arg(row).toUtf8();
    return HttpResponse::text(csv, 200, "text/csv");
}

// The common answer of the actions. After an action on several objects a 400 means that at least
// one of them failed, while the others may have been changed; the text does not say which.
HttpResponse ClassicApi::done(bool ok) const
{
    if (!ok)
        return HttpResponse::error(400, QStringLiteral("The object does not exist or cannot take this action."));
    return HttpResponse::text("<html><body><B class=\"no-content\">OK</B></body></html>", 200, "text/html");
}

// Pauses and resumes through one path: action=1 resumes, and any other value, or none, pauses.
HttpResponse ClassicApi::pause(const HttpRequest &request, const User &user)
{
    const bool resume = request.item(QStringLiteral("action")) == QLatin1String("1");
    bool ok = true;
    for (int id : ClassicApiInternal::requestIds(request)) {
        // The call stands before "&& ok" on purpose. With ids 5, 6 and 7 where 6 fails, 7 is still
        // paused and the answer is a 400; the other way round the loop would skip everything after
        // the first failure. The loops in the other actions rely on the same order.
        ok = (resume ? m_data.resume(id, user.name)
                     : m_data.pause(id, request.item(QStringLiteral("pausemsg")), 0, user.name))
            && ok;
    }
    return done(ok);
}

// Like pause, but with the asked duration. A duration that is missing or no number becomes 0, the
// value that pause passes.
HttpResponse ClassicApi::pauseFor(const HttpRequest &request, const User &user)
{
    bool ok = true;
    for (int id : ClassicApiInternal::requestIds(request)) {
        ok = m_data.pause(id, request.item(QStringLiteral("pausemsg")),
                 request.item(QStringLiteral("duration")).toInt(), user.name)
            && ok;
    }
    return done(ok);
}

HttpResponse ClassicApi::simulate(const HttpRequest &request, const User &)
{
    bool ok = true;
    for (int id : ClassicApiInternal::requestIds(request))
        ok = m_data.simulateError(id) && ok;
    return done(ok);
}

// The one handler with the Acknowledge level, so some accounts without write access may call it.
// The message and the name of the user go along to the data set.
HttpResponse ClassicApi::acknowledge(const HttpRequest &request, const User &user)
{
    bool ok = true;
    for (int id : ClassicApiInternal::requestIds(request))
        ok = m_data.acknowledge(id, request.item(QStringLiteral("ackmsg")), user.name) && ok;
    return done(ok);
}

HttpResponse ClassicApi::scanNow(const HttpRequest &request, const User &)
{
    bool ok = true;
    for (int id : ClassicApiInternal::requestIds(request))
        ok = m_data.scanNow(id) && ok;
    return done(ok);
}

// Each call flips the mark, so sending the same request twice restores the first state. It takes a
// single id: a list such as "5,7" is no number and becomes 0.
HttpResponse ClassicApi::favorite(const HttpRequest &request, const User &)
{
    return done(m_data.toggleFavorite(request.item(QStringLiteral("id")).toInt()));
}

HttpResponse ClassicApi::priority(const HttpRequest &request, const User &)
{
    return done(
        m_data.setPriority(request.item(QStringLiteral("id")).toInt(), request.item(QStringLiteral("prio")).toInt()));
}

// One path covers four jobs, and the order of the tests picks one: creating an item, changing an
// item outside the tree, saving a trigger, and changing the fields of a tree object. Each later
// job relies on the earlier tests having failed.
HttpResponse ClassicApi::editSettings(const HttpRequest &request, const User &user)
{
    // Compared as text before the conversion, because toInt would turn "new" into 0.
    if (request.item(QStringLiteral("id")) == QLatin1String("new"))
        return addItem(request);
    const int id = request.item(QStringLiteral("id")).toInt();
    // Libraries, maps and reports are no objects of the tree, but they take a new name and comments.
    if (!m_data.node(id)) {
        const bool renamed = request.hasItem(QStringLiteral("name_"));
        const bool commented = request.hasItem(QStringLiteral("comments_"));
        // At least one of the two fields must be there, or the answer is a 400. This also covers
        // an id that belongs to nothing.
        bool ok = renamed || commented;
        if (renamed)
            ok = m_data.renameItem(id, request.item(QStringLiteral("name_"))) && ok;
        if (commented)
            ok = m_data.setComments(id, request.item(QStringLiteral("comments_")), user.name) && ok;
        return done(ok);
    }
    if (request.item(QStringLiteral("objecttype")) == QLatin1String("nodetrigger"))
        return saveTrigger(request, id);
    // A field counts when it is present, even if it is empty, so an empty comments_ is passed on
    // as an empty text. Fields that are absent leave their setting alone, and one failing field
    // does not stop the ones after it.
    bool ok = true;
    if (request.hasItem(QStringLiteral("name_")))
        ok = m_data.rename(id, request.item(QStringLiteral("name_")), user.name) && ok;
    if (request.hasItem(QStringLiteral("comments_")))
        ok = m_data.setComments(id, request.item(QStringLiteral("comments_")), user.name) && ok;
    if (request.hasItem(QStringLiteral("primarychannel_")))
        ok = m_data.setPrimaryChannel(id, request.item(QStringLiteral("primarychannel_")).toInt()) && ok;
    // Only "1" turns the inheritance on; any other value turns it off.
    if (request.hasItem(QStringLiteral("inherittriggers_")))
        ok = m_data.setInheritTriggers(id, request.item(QStringLiteral("inherittriggers_")) == QLatin1String("1"))
            && ok;
    // The two times are read only when the window is switched on with "1".
    if (request.item(QStringLiteral("maintenable_")) == QLatin1String("1")) {
        ok = m_data.setMaintenance(id, parseFormTime(request.item(QStringLiteral("maintstart_"))),
                 parseFormTime(request.item(QStringLiteral("maintend_"))))
            && ok;
    }
    return done(ok);
}

// Creates a library, map or report from the web form and sends the browser on to the new page with
// a redirect.
HttpResponse ClassicApi::addItem(const HttpRequest &request)
{
    const QString kind = request.item(QStringLiteral("objecttype"));
    // Only a browser sends this form, and a browser writes a blank as "+".
    QByteArray body = request.body;
    // The "+" must be replaced before the decoding: "New+map%2B1" becomes "New map+1". Replacing
    // it afterwards would also turn the real plus sign into a blank. The work is done on a copy,
    // as the request is constant.
    const QueryItems browserForm = HttpRequest::decodeItems(body.replace('+', "%20"));
    const auto name = std::find_if(browserForm.cbegin(), browserForm.cend(),
        [](const QPair<QString, QString> &item) { return item.first == QLatin1String("name_"); });
    // A form without a name passes an empty text, and the data set decides whether it accepts
    // that.
    const int id = m_data.addItem(kind, name == browserForm.cend() ? QString() : name->second);
    if (id < 0)
        return done(false);
    // The login the form carried goes on to the page, as the page frame passed it to the form.
    QUrlQuery target;
    // The query is built with encoding, so an "&" in a user name does not split it. An item with
    // id 12 of kind "map" leads to "/map.htm?id=12", followed by the login.
    target.addQueryItem(QStringLiteral("id"), QString::number(id));
    for (const char *name : { "username", "passhash", "apitoken" }) {
        const QString key = QLatin1String(name);
        if (request.hasItem(key))
            target.addQueryItem(key, request.item(key));
    }
    HttpResponse response = HttpResponse::text("<html><body>Moved</body></html>", 302, "text/html");
    response.headers.append(
        { "Location", QStringLiteral("/%1.htm?%2").arg(kind, target.toString(QUrl::FullyEncoded)).toUtf8() });
    return response;
}

// A trigger form marks its fields with the trigger's sub id. With subid=3 the field "threshold_3"
// is passed on as "threshold", while "threshold_13" is left out, because the underscore belongs to
// the suffix.
HttpResponse ClassicApi::saveTrigger(const HttpRequest &request, int objectId)
{
    const QString subid = request.item(QStringLiteral("subid"));
    const QString suffix = QLatin1Char('_') + subid;
    QList<QPair<QString, QString>> fields;
    for (const auto &item : request.form) {
        if (item.first.endsWith(suffix))
            fields.append({ item.first.chopped(suffix.size()), item.second });
    }
    // An empty sub id has to be refused: the suffix would be a bare "_", which also fits ordinary
    // settings such as "name_".
    if (subid.isEmpty() || fields.isEmpty())
        return done(false);
    // An empty result from the data set means that the trigger was not saved.
    return done(!m_data.saveTrigger(objectId, subid, request.item(QStringLiteral("class")), fields).isEmpty());
}

HttpResponse ClassicApi::deleteObjects(const HttpRequest &request, const User &)
{
    // Nothing is touched without the explicit approval, not even when the ids are valid.
    if (request.item(QStringLiteral("approve")) != QLatin1String("1"))
        return HttpResponse::error(400, QStringLiteral("Deletion needs approval."));
    bool ok = true;
    // The tree is tried first. Only an id that could not be removed there is looked for among the
    // libraries, maps and reports.
    for (int id : ClassicApiInternal::requestIds(request))
        ok = (m_data.remove(id) || m_data.removeItem(id)) && ok;
    return done(ok);
}

HttpResponse ClassicApi::duplicate(const HttpRequest &request, const User &)
{
    // Without a target, libraries, maps and reports are copied beside the original.
    const int copy = !request.hasItem(QStringLiteral("targetid"))
        ? m_data.duplicateItem(request.item(QStringLiteral("id")).toInt())
        : m_data.duplicate(request.item(QStringLiteral("id")).toInt(), request.item(QStringLiteral("targetid")).toInt(),
            request.item(QStringLiteral("name")), request.item(QStringLiteral("host")));
    // Both ways of copying report a failure with a negative id.
    if (copy < 0)
        return done(false);
    // The page carries the id of the copy in the "newid" span, so a client can go on working with
    // the new object.
    return HttpResponse::text("<html><body><B class=\"no-content\">OK</B><span id=\"newid\">" + QByteArray::number(copy)
            + "</span></body></html>",
        200, "text/html");
}

// Shows the report as a page in either case. A PDF run also leaves an entry in the data set,
// although the route asks for read access only.
HttpResponse ClassicApi::generateReport(const HttpRequest &request, const User &)
{
    const int id = request.item(QStringLiteral("id")).toInt();
    const QString name = m_data.itemName(id);
    // itemName also knows maps and libraries, so a name alone does not prove that the id is a
    // report.
    const bool known = std::any_of(
        m_data.reports().cbegin(), m_data.reports().cend(), [id](const Item &report) { return report.id == id; });
    if (!known)
        return HttpResponse::error(400, QStringLiteral("The report does not exist."));
    // An HTML run is only shown; the PDF runs are stored (and mailed) by the server.
    if (request.item(QStringLiteral("report_processing")) != QLatin1String("report_html"))
        m_data.storeReportRun(id);
    // All three texts go into one call of arg, which fills the places in a single pass. A report
    // named "50 %2" therefore keeps its "%2" and does not receive the start date there.
    return HttpResponse::text(
        QStringLiteral("<html><head><title>%1</title></head><body><h1>%1</h1><p>%2 to %3</p></body></html>")
            .arg(name.toHtmlEscaped(), request.item(QStringLiteral("manual_period_start")).toHtmlEscaped(),
                request.item(QStringLiteral("manual_period_end")).toHtmlEscaped())
            .toUtf8(),
        200, "text/html");
}

HttpResponse ClassicApi::moveObject(const HttpRequest &request, const User &)
{
    return done(
        m_data.move(request.item(QStringLiteral("id")).toInt(), request.item(QStringLiteral("targetid")).toInt()));
}

// The new position stays a text, and the data set interprets it.
HttpResponse ClassicApi::position(const HttpRequest &request, const User &)
{
    return done(m_data.setPosition(request.item(QStringLiteral("id")).toInt(), request.item(QStringLiteral("newpos"))));
}

HttpResponse ClassicApi::sortChildren(const HttpRequest &request, const User &)
{
    return done(m_data.sortChildren(request.item(QStringLiteral("id")).toInt()));
}

HttpResponse ClassicApi::discoverNow(const HttpRequest &request, const User &)
{
    // Starts with false when no id is given, unlike the other loops, which answer OK for an empty
    // list. Beyond that only the existence of the objects is checked, and no discovery changes the
    // tree.
    bool ok = !ClassicApiInternal::requestIds(request).isEmpty();
    for (int id : ClassicApiInternal::requestIds(request))
        ok = m_data.node(id) && ok;
    return done(ok);
}

// Only checks that the object exists; what recommendedSensors returns does not depend on this
// call.
HttpResponse ClassicApi::recommendNow(const HttpRequest &request, const User &)
{
    return done(m_data.node(request.item(QStringLiteral("id")).toInt()) != nullptr);
}

// Serves the restart of the server and that of the probes. Nothing is restarted, and the state
// stays as it is.
HttpResponse ClassicApi::restart(const HttpRequest &, const User &)
{
    return done(true);
}

HttpResponse ClassicApi::probeState(const HttpRequest &request, const User &)
{
    const QString action = request.item(QStringLiteral("action"));
    if (action != QLatin1String("allow") && action != QLatin1String("deny")
        && action != QLatin1String("allowanddiscover"))
        return HttpResponse::error(400, QStringLiteral("Unknown action."));
    // "allow" and "allowanddiscover" have the same effect here: only "deny" passes false.
    return done(m_data.approveProbe(request.item(QStringLiteral("id")).toInt(), action != QLatin1String("deny")));
}

// Common path of the ticket actions. The callers pass 1 for assign, 2 for edit, 3 for resolve, 4
// for close and 5 for an addition to an existing ticket. A request without an assigned user passes
// 0.
HttpResponse ClassicApi::ticketStep(const HttpRequest &request, const User &user, int action)
{
    return done(m_data.ticketAction(request.item(QStringLiteral("id")).toInt(), action,
        request.item(QStringLiteral("content")), request.item(QStringLiteral("assigned")).toInt(), user.name));
}

// The same path creates a ticket with id=new and adds content to an existing one with a number.
HttpResponse ClassicApi::ticketAdd(const HttpRequest &request, const User &user)
{
    if (request.item(QStringLiteral("id")) != QLatin1String("new"))
        return ticketStep(request, user, 5);
    const int objectId = request.item(QStringLiteral("objectid")).toInt();
    // A ticket needs an existing object of the tree and a subject; content, priority and user may
    // be missing.
    if (!m_data.node(objectId) || request.item(QStringLiteral("subject")).isEmpty())
        return done(false);
    m_data.addTicket(objectId, request.item(QStringLiteral("subject")),
        request.item(QStringLiteral("priority")).toInt(), request.item(QStringLiteral("assigned")).toInt(),
        request.item(QStringLiteral("content")), user.name);
    return done(true);
}

// First sets priority and subject, then records the edit as a ticket action. An unknown ticket
// ends at the first part, so no action is attempted for it.
HttpResponse ClassicApi::ticketEdit(const HttpRequest &request, const User &user)
{
    const int id = request.item(QStringLiteral("id")).toInt();
    if (!m_data.setTicket(
            id, request.item(QStringLiteral("priority")).toInt(), request.item(QStringLiteral("subject"))))
        return done(false);
    return ticketStep(request, user, 2);
}

HttpResponse ClassicApi::ticketAssign(const HttpRequest &request, const User &user)
{
    return ticketStep(request, user, 1);
}

HttpResponse ClassicApi::ticketResolve(const HttpRequest &request, const User &user)
{
    return ticketStep(request, user, 3);
}

HttpResponse ClassicApi::ticketClose(const HttpRequest &request, const User &user)
{
    return ticketStep(request, user, 4);
}

// Changes the ticket directly and records no ticket action, in contrast to ticketEdit. The subject
// is passed as a null text.
HttpResponse ClassicApi::ticketPriority(const HttpRequest &request, const User &)
{
    return done(m_data.setTicket(
        request.item(QStringLiteral("id")).toInt(), request.item(QStringLiteral("priority")).toInt(), QString()));
}

// A list is named by its sensor and sub id together, the same pair that toplist looks for.
HttpResponse ClassicApi::toplistDelete(const HttpRequest &request, const User &)
{
    return done(m_data.removeToplist(
        request.item(QStringLiteral("id")).toInt(), request.item(QStringLiteral("subId")).toInt()));
}

// Only checks that the object is a device and that the request says what to create. No sensor is
// added.
HttpResponse ClassicApi::recommendedConvert(const HttpRequest &request, const User &)
{
    const Node *device = m_data.node(request.item(QStringLiteral("id")).toInt());
    return done(device && device->kind == NodeKind::Device && request.hasItem(QStringLiteral("createid")));
}

// The probe may stand in the tree or be known from the configuration alone. It is named by the
// "node" item and not by "id", and the call moves nothing.
HttpResponse ClassicApi::transferProbe(const HttpRequest &request, const User &)
{
    const int id = request.item(QStringLiteral("node")).toInt();
    const Node *probe = m_data.node(id);
    const bool known = (probe && probe->kind == NodeKind::Probe) || m_data.configurationHasProbe(id);
    return done(known && !request.item(QStringLiteral("target")).isEmpty());
}

HttpResponse ClassicApi::supportBundle(const HttpRequest &, const User &)
{
    // Refusals come as normal pages, as the servers write them.
    if (m_settings.supportBundleBusy)
        return HttpResponse::text(
            "<html><body><p>Support bundling is busy, try again later.</p></body></html>", 200, "text/html");
    // Both answers have status 200, so a client can tell a refusal from a success only by the
    // text.
    return HttpResponse::text("<html><body>OK</body></html>", 200, "text/html");
}

HttpResponse ClassicApi::udpMessageListRequest(const HttpRequest &request, const User &)
{
    // The list is prepared at once; its id is the sensor's.
    const Node *sensor = m_data.node(request.item(QStringLiteral("id")).toInt());
    if (!sensor || sensor->kind != NodeKind::Sensor)
        return HttpResponse::error(400, QStringLiteral("The object does not exist or cannot take this action."));
    // The list holds the asked window only: a client that pages through it gets each message once.
    bool counted = false;
    // A missing or unreadable count becomes -1, which is kept apart from a real 0. Negative values
    // are raised to 0, so start=-5 begins at the first message.
    const int count = request.item(QStringLiteral("count")).toInt(&counted);
    m_data.setUdpMessageWindow(
        sensor->id, std::max(0, request.item(QStringLiteral("start")).toInt()), counted ? std::max(0, count) : -1);
    // The client gets the list's id as plain text and names the list by it from then on.
    return HttpResponse::text(QByteArray::number(sensor->id));
}

// Reports completion at the first poll and for any id, since the request before it has already
// done all the work.
HttpResponse ClassicApi::udpMessageListStatus(const HttpRequest &, const User &)
{
    return HttpResponse::json("{\"progress\":100}");
}

// Gives a single row with the current values, so the total is always 1. An unknown object is no
// error: its row holds only the time.
HttpResponse ClassicApi::valueTableXml(const HttpRequest &request)
{
    const int index = m_data.indexOf(request.item(QStringLiteral("id")).toInt());
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<valuetable totalcount=\"1\">\n<item>\n"
                     "<datetime>"
        + formatDateTime(m_data.now(), m_settings.userTimeOffsetSeconds()).toUtf8() + "</datetime>\n";
    if (index >= 0) {
        // Extended headers: every value names its channel and the channel's id.
        for (const GraphChannel &channel : m_data.graphChannels(index)) {
            // The slot is always 0, so a channel's figure does not move with the clock. The name
            // is escaped, because it stands inside an XML attribute.
            xml += "<value channel=\"" + channel.name.toHtmlEscaped().toUtf8() + "\" channelid=\""
                + QByteArray::number(channel.id) + "\">" + QByteArray::number(m_data.graphValue(channel, 0))
                + "</value>\n";
        }
    }
    return HttpResponse::text(xml + "</item>\n</valuetable>\n", 200, "text/xml");
}

} // namespace VraxSim
