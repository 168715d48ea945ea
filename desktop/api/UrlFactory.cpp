#include "UrlFactory.h"

#include "desktop/storage/Account.h"
#include "desktop/widgets/UiHelpers.h"

#include <QGuiApplication>
#include <QUrlQuery>

namespace UrlFactory {
namespace {
QString number(int value)
{
    return QString::number(value);
}

QString flag(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

QString word(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// RFC 3986 percent-encoding of the UTF-8 text: everything but letters, digits and -._~ becomes %XX.
QString encoded(const QString &text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

// Each name encoded on its own, so that an "&" or "#" inside a name can neither add a query item nor cut the query.
QStringList encodedNames(const QStringList &names)
{
    QStringList texts;
    texts.reserve(names.size());
    for (const QString &name : names)
        texts << encoded(name);
    return texts;
}

QString joinedIds(const QList<int> &ids, const QString &separator)
{
    QStringList texts;
    texts.reserve(ids.size());
    for (int id : ids)
        texts << QString::number(id);
    return texts.join(separator);
}

// Empty for an account that is gone: the request then refuses to send instead of the client crashing.
QString serverOf(const Account *account)
{
    return account ? account->server() : QString();
}

QUrl tolerant(const QString &text)
{
    return QUrl(text, QUrl::TolerantMode);
}

QUrl authenticated(const Account *account, const QString &pathAndQuery)
{
    return addAuthentication(account, serverOf(account) + pathAndQuery);
}

QString udpMessageType(int messageKind)
{
    switch (messageKind) {
    case 0:
        return QStringLiteral("trap");
    case 1:
        return QStringLiteral("syslog");
    default:
        return QString();
    }
}

const QString searchAllColumns = QStringLiteral("?columns=objid,deviceid,status_raw,datetime_raw,datetime,"
                                                "parentid=textraw,probe=textraw,group=textraw,tickettype,usertime,"
                                                "name,sensor,message=textraw,lastvalue");
const QString searchAllPlainColumns = QStringLiteral("?columns=objid,deviceid,status_raw,datetime_raw,datetime,"
                                                     "parentid,probe,group,device,tickettype,usertime,name,sensor,"
                                                     "message,lastvalue");
const QString maxCount = QStringLiteral("&maxcount=500000");

// The search endpoints expect their text encoded twice.
QString twiceEncoded(const QString &text)
{
    return encoded(encoded(text));
}

QUrl searchAll(
    const Account *account, const QString &columns, const QString &searchText, int start, const QString &count)
{
    return authenticated(account,
        QStringLiteral("/api/searchall.json") + columns + maxCount + QStringLiteral("&start=") + number(start)
            + QStringLiteral("&count=") + count + QStringLiteral("&searchtext=") + twiceEncoded(searchText));
}

QString searchColumns(const QString &searchType, bool shortColumns)
{
    if (searchType == QLatin1String("sensor")) {
        const QString columns
            = QStringLiteral("&columns=probegroupdevice=treejson,objid,parentid,name,probe,group,device,type,status");
        return shortColumns ? columns
                            : columns
                + QStringLiteral(",priority=textraw,comments,notifiesx,interval,type,lastcheck,lastup,lastdown,"
                                 "lastvalue,uptime,downtime,uptimetime,downtimetime,downtimesince,favorite=textraw,"
                                 "message=textraw");
    }
    if (searchType == QLatin1String("probenode") || searchType == QLatin1String("group")
        || searchType == QLatin1String("device")) {
        const QString columns
            = QStringLiteral("&columns=probegroupdevice=treejson,objid,parentid,name,probe,group,basetype");
        return shortColumns ? columns
                            : columns
                + QStringLiteral(",host,info,priority,notifiesx,icon,dependency,message,location,favorite,status,"
                                 "condition,upsens,partialdownsens,downacksens,downsens,warnsens,pausedsens,"
                                 "unusualsens,undefinedsens");
    }
    return QStringLiteral("&columns=probegroupdevice=treejson,objid,basetype,parentid,host,probe,group,device,name,"
                          "type,status");
}

// The host, port, file and token items of the asset calls, the file item being whatever precedes the token.
QString assetPeer(const QString &host, uint port)
{
    return QStringLiteral("&host=") + encoded(host) + QStringLiteral("&port=") + QString::number(port);
}

QString tokenItem(const QString &token)
{
    return QStringLiteral("&token=") + encoded(token);
}

QUrl webPage(const Account *account, const QString &page)
{
    if (!account)
        return QUrl();
    return addAuthentication(
        account, serverOf(account) + classicWebUiPath(*account) + QStringLiteral("?action=") + encoded(page));
}

QString pageWithId(const QString &page, int id)
{
    return page + QString::number(id);
}

QString graphStyling(bool showLegend)
{
    const int fontSize = graphBaseFontSize(qGuiApp ? qGuiApp->devicePixelRatio() : 1.0);
    return QStringLiteral("&graphstyling=showLegend%3D%27") + flag(showLegend)
        + QStringLiteral("%27baseFontSize%3D%27%20") + number(fontSize) + QStringLiteral("%27%20");
}

QString hideItem(const QString &hiddenChannels)
{
    return hiddenChannels.isEmpty() ? QString() : QStringLiteral("&hide=") + encoded(hiddenChannels);
}

QString rangeDate(const QDateTime &dateTime)
{
    return dateTime.toString(QStringLiteral("yyyy-MM-dd-hh-mm-00"));
}

QUrl apiV2(const Account *account, const QString &path)
{
    if (!account)
        return QUrl();
    return apiV2BaseUrl(tolerant(serverOf(account) + path));
}
} // namespace

QString classicWebUiPath(const Account &account)
{
    return isVersionAtLeast(QStringLiteral("19.1.1.1"), account.version()) ? QStringLiteral("/udc_ui_win.htm")
                                                                           : QStringLiteral("/wingui.htm");
}

QUrl addAuthentication(const Account *account, const QString &text)
{
    if (!account)
        return QUrl();
    QUrl url = tolerant(text);
    QUrlQuery query(url.query());
    const APIkey::Token key = account->apiKey();
    if (key.kind == 1 && key.isValid()) {
        query.addQueryItem(QStringLiteral("apitoken"), key.key);
    } else {
        query.addQueryItem(QStringLiteral("username"), encoded(account->username()));
        query.addQueryItem(QStringLiteral("passhash"), account->passhash());
    }
    url.setQuery(query);
    return url;
}

QString statusFilterQuery(Vrax::SensorsRequestTypes types)
{
    using Type = Vrax::SensorsRequestType;
    static const QList<QPair<Type, QString>> items = {
        { Type::Down, QStringLiteral("&filter_status=5") },
        { Type::DownAcknowledged, QStringLiteral("&filter_status=13") },
        { Type::Warning, QStringLiteral("&filter_status=4") },
        { Type::Unusual, QStringLiteral("&filter_status=10") },
        { Type::DownPartial, QStringLiteral("&filter_status=14") },
        { Type::Up, QStringLiteral("&filter_status=3") },
        { Type::Paused,
            QStringLiteral("&filter_status=7&filter_status=8&filter_status=9&filter_status=11&filter_status=12") },
        { Type::Unknown, QStringLiteral("&filter_status=1") },
        { Type::Alarms, QStringLiteral("&filter_status=5&filter_status=14&filter_status=4") },
    };
    QString text;
    for (const auto &item : items) {
        if (types.testFlag(item.first))
            text += item.second;
    }
    return text;
}

QUrl passhashUrl(const Account *account)
{
    return tolerant(QStringLiteral("%1/api/getpasshash.htm").arg(serverOf(account)));
}

QUrl statusUrl(const Account *account)
{
    return authenticated(account, QStringLiteral("/api/getstatus.htm?id=0"));
}

QUrl tableUrl(const Account *account, int objectId, const QString &content, const QString &columns,
    const QString &extra, const QString &sortBy, const QString &start, const QString &count)
{
    QString text = QStringLiteral("/api/table.json?output=json&sortby=") + sortBy + QStringLiteral("&content=")
        + content + QStringLiteral("&columns=") + columns + QStringLiteral("&count=") + count
        + QStringLiteral("&subcheck=1&start=") + start + extra;
    if (objectId >= 0)
        text += QStringLiteral("&id=") + number(objectId);
    return authenticated(account, text);
}

QUrl tableByIdsUrl(const Account *account, const QList<int> &objectIds, const QString &content, const QString &columns)
{
    return authenticated(account,
        QStringLiteral("/api/table.json?output=json&content=") + content + QStringLiteral("&count=*&ids=")
            + joinedIds(objectIds, QStringLiteral(",")) + QStringLiteral("&columns=") + columns);
}

QUrl triggerTableUrl(const Account *account, int objectId, const QString &content)
{
    return authenticated(account,
        QStringLiteral("/api/table.json?id=") + number(objectId) + QStringLiteral("&columns=content&content=")
            + encoded(content));
}

QUrl sysInfoTableUrl(
    const Account *account, int objectId, const QString &category, const QString &columns, const QString &sortBy)
{
    return authenticated(account,
        QStringLiteral("/api/table.json?content=sysinfo&usecaption=true&headers=") + columns
            + QStringLiteral("&columns=") + columns + QStringLiteral("&id=") + number(objectId)
            + QStringLiteral("&category=") + encoded(category) + QStringLiteral("&sortby=") + sortBy);
}

QUrl toplistsUrl(const Account *account)
{
    return authenticated(account, QStringLiteral("/api/table.json?content=toplists&columns=name,objid,sensor"));
}

QUrl toplistIndexUrl(const Account *account, int sensorId, int toplistId)
{
    return authenticated(account,
        QStringLiteral("/api/table.json?content=topidx&output=json&columns=datetime=treejson&count=*&sortby=-datetime"
                       "&id=")
            + number(sensorId) + QStringLiteral("&subid=") + number(toplistId));
}

QUrl graphSettingsUrl(const Account *account)
{
    return authenticated(account, QStringLiteral("/api/table.xml?content=sensortree&nosensors=1&id=1001"));
}

QUrl valueTableHeaderUrl(const Account *account, int objectId, int graphId)
{
    return authenticated(account,
        QStringLiteral("/api/table.xml?tableid=valuetable&content=values&sortby=-datetime&display=extendedheaders"
                       "&columns=datetime%2Cvalue_%2Ccoverage&start=0&count=1&graphid=")
            + number(graphId) + QStringLiteral("&id=") + number(objectId));
}

QUrl sensorTreeUrl(const Account *account)
{
    return authenticated(account, QStringLiteral("/api/table.xml?content=sensortree&id=2147483647"));
}

QUrl searchAllUrl(const Account *account, const QString &searchText, int start, const QString &count)
{
    return searchAll(account, searchAllColumns, searchText, start, count);
}

QUrl searchAllPlainUrl(const Account *account, const QString &searchText, int start, const QString &count)
{
    return searchAll(account, searchAllPlainColumns, searchText, start, count);
}

QUrl searchUrl(const Account *account, const QString &searchText, const QString &searchType, const QString &sortBy,
    Vrax::SensorsRequestTypes statusFilter, int start, const QString &count, bool shortColumns)
{
    return authenticated(account,
        QStringLiteral("/api/search.htm?output=json") + maxCount + QStringLiteral("&sortby=") + sortBy
            + QStringLiteral("&sortable=true&start=") + number(start) + QStringLiteral("&count=") + count
            + QStringLiteral("&searchtext=") + twiceEncoded(searchText) + QStringLiteral("&searchtype=") + searchType
            + searchColumns(searchType, shortColumns) + statusFilterQuery(statusFilter));
}

QUrl searchTreeObjectUrl(const Account *account, const QString &searchText)
{
    // Encoded like every other search text, so that "&", "#" and "+" reach the server as typed.
    return authenticated(account, QStringLiteral("/api/searchtreeobject.json?searchtext=") + encoded(searchText));
}

QUrl sensorTypesInUseUrl(const Account *account)
{
    return authenticated(account, QStringLiteral("/api/sensortypesinuse.json"));
}

QUrl userTagsUrl(const Account *account)
{
    return authenticated(account, QStringLiteral("/api/usertags.json"));
}

QUrl triggersUrl(const Account *account, int objectId)
{
    return authenticated(account, QStringLiteral("/api/triggers.json?id=") + number(objectId));
}

QUrl newTriggerUrl(const Account *account, int parentId, const QString &triggerClass)
{
    return authenticated(account,
        QStringLiteral("/api/newtrigger.json?class=") + encoded(triggerClass) + QStringLiteral("&parid=")
            + number(parentId));
}

QUrl chartLegendUrl(const Account *account, int objectId, bool darkTheme)
{
    return authenticated(account,
        QStringLiteral("/api/chartlegend.json?id=") + number(objectId) + QStringLiteral("&theme=") + flag(darkTheme));
}

QUrl objectStatusUrl(const Account *account, int objectId)
{
    return authenticated(account, QStringLiteral("/api/objectstatus.json?id=") + number(objectId));
}

QUrl objectPropertyUrl(const Account *account, int objectId, const QString &propertyName)
{
    return authenticated(account,
        QStringLiteral("/api/getobjectproperty.htm?show=text&id=") + number(objectId) + QStringLiteral("&name=")
            + encoded(propertyName));
}

QUrl sensorDetailsUrl(const Account *account, int sensorId)
{
    return authenticated(account, QStringLiteral("/api/getsensordetails.json?id=") + number(sensorId));
}

QUrl recommendedSensorsUrl(const Account *account, int deviceId)
{
    return authenticated(account, QStringLiteral("/api/recommendedsensors.json?id=") + number(deviceId));
}

QUrl userListUrl(const Account *account, int objectId)
{
    QString text = QStringLiteral("/api/userlist.json");
    if (objectId >= 0)
        text += QStringLiteral("?id=new&objectid=") + number(objectId);
    return authenticated(account, text);
}

QUrl findDuplicatesUrl(const Account *account, int objectId)
{
    return authenticated(account, QStringLiteral("/api/findduplicates.htm?id=") + number(objectId));
}

QUrl sysInfoUrl(const Account *account, int objectId, const QString &kind)
{
    return authenticated(account,
        QStringLiteral("/api/sysinfo.json?content=sysinfo&id=") + number(objectId) + QStringLiteral("&kind=")
            + encoded(kind));
}

QUrl sysInfoCheckNowUrl(const Account *account, int objectId, const QString &kind)
{
    return authenticated(account,
        QStringLiteral("/api/sysinfochecknow.json?id=") + number(objectId) + QStringLiteral("&kind=") + encoded(kind));
}

QUrl toplistUrl(const Account *account, int sensorId, int toplistId, const QString &topNumber)
{
    return authenticated(account,
        QStringLiteral("/api/toplist.json?id=") + number(sensorId) + QStringLiteral("&subId=") + number(toplistId)
            + QStringLiteral("&topnumber=") + encoded(topNumber) + QStringLiteral("&count=*"));
}

QUrl udpMessageListRequestUrl(
    const Account *account, int objectId, int start, const QString &count, int messageKind, const QString &extra)
{
    return authenticated(account,
        QStringLiteral("/api/requestudpmessagelist.htm?type=") + udpMessageType(messageKind) + QStringLiteral("&id=")
            + number(objectId) + QStringLiteral("&start=") + number(start) + QStringLiteral("&count=") + count + extra);
}

QUrl udpMessageListStatusUrl(const Account *account, int requestId, int messageKind)
{
    return authenticated(account,
        QStringLiteral("/api/udpmessageliststatus.json?type=") + udpMessageType(messageKind)
            + QStringLiteral("&requestid=") + number(requestId));
}

QUrl healthUrl(const Account *account)
{
    return authenticated(account, QStringLiteral("/api/health.json"));
}

QUrl scanNowUrl(const Account *account)
{
    return authenticated(account, QStringLiteral("/api/scannow.htm"));
}

QUrl favoriteToggleUrl(const Account *account, int objectId)
{
    return authenticated(
        account, QStringLiteral("/api/fave.htm?id=") + number(objectId) + QStringLiteral("&action=toggle"));
}

QUrl setPriorityUrl(const Account *account, int objectId, int priority)
{
    return authenticated(account,
        QStringLiteral("/api/setpriority.htm?id=") + number(objectId) + QStringLiteral("&prio=") + number(priority));
}

QUrl statusActionUrl(const Account *account, int kind, int objectId, int duration, const QString &message)
{
    QString text;
    switch (kind) {
    case 0:
        text = (duration != 0 ? QStringLiteral("/api/pauseobjectfor.htm?duration=") + number(duration)
                              : QStringLiteral("/api/pause.htm?action=0"))
            + QStringLiteral("&pausemsg=") + encoded(message);
        break;
    case 1:
        text = QStringLiteral("/api/pause.htm?action=1");
        break;
    case 2:
        text = QStringLiteral("/api/simulate.htm?action=1");
        break;
    case 3:
        text = QStringLiteral("/api/acknowledgealarm.htm?ackmsg=") + encoded(message) + QStringLiteral("&duration=")
            + number(duration);
        break;
    default:
        break;
    }
    return authenticated(account, text + QStringLiteral("&id=") + number(objectId));
}

QUrl duplicateObjectUrl(const Account *account, int objectId)
{
    return authenticated(account, QStringLiteral("/api/duplicateobject.htm?id=") + number(objectId));
}

QUrl duplicateToTargetUrl(const Account *account, int objectId, int targetId)
{
    return authenticated(account,
        QStringLiteral("/api/duplicateobject.htm?targetid=") + number(targetId) + QStringLiteral("&id=")
            + number(objectId));
}

QUrl deleteObjectsUrl(const Account *account, const QList<int> &objectIds)
{
    return authenticated(
        account, QStringLiteral("/api/deleteobject.htm?approve=1&id=") + joinedIds(objectIds, QStringLiteral(",")));
}

QUrl deleteTriggerUrl(const Account *account, int objectId, const QString &triggerId)
{
    return authenticated(account,
        QStringLiteral("/deletesub.htm?id=") + number(objectId) + QStringLiteral("&subid=") + encoded(triggerId));
}

QUrl editSettingsUrl(const Account *account)
{
    return authenticated(account, QStringLiteral("/editsettings"));
}

QUrl discoverNowUrl(const Account *account, const QList<int> &objectIds, const QStringList &templates)
{
    const bool single = templates.size() == 1;
    const QString templateItem = QStringLiteral("&%1=%22%2%22")
                                     .arg(single ? QStringLiteral("template") : QStringLiteral("templates"),
                                         encodedNames(templates).join(QStringLiteral("%2C")));
    return authenticated(account,
        QStringLiteral("/api/discovernow.htm?id=") + joinedIds(objectIds, QStringLiteral("%2C")) + templateItem);
}

QUrl recommendNowUrl(const Account *account, int deviceId)
{
    return authenticated(account, QStringLiteral("/api/recommendnow.htm?id=") + number(deviceId));
}

QUrl recommendedConvertUrl(const Account *account)
{
    return authenticated(account, QStringLiteral("/api/recommendedconvert.htm"));
}

QUrl setPositionUrl(const Account *account)
{
    return addAuthentication(account, QStringLiteral("%1/api/setposition.htm").arg(serverOf(account)));
}

QUrl moveObjectUrl(const Account *account)
{
    return addAuthentication(account, QStringLiteral("%1/api/moveobject.htm").arg(serverOf(account)));
}

QUrl sortSubObjectsUrl(const Account *account)
{
    return authenticated(account, QStringLiteral("/api/sortsubobjects.htm"));
}

QUrl toplistDeleteUrl(const Account *account, int sensorId, int toplistId)
{
    return authenticated(account,
        QStringLiteral("/api/toplistdelete.htm?id=") + number(sensorId) + QStringLiteral("&subId=")
            + number(toplistId));
}

QUrl restartUrl(const Account *account, int objectId)
{
    return authenticated(
        account, objectId == 0 ? QStringLiteral("/api/restartserver.htm") : QStringLiteral("/api/restartprobes.htm"));
}

QUrl remoteProbeInstallUrl(const Account *account, int objectId)
{
    return authenticated(account, QStringLiteral("/api/remoteinstallprobe.htm?id=") + number(objectId));
}

QUrl probeStateUrl(const Account *account, int probeId, int decision)
{
    static const QStringList actions
        = { QStringLiteral("allowanddiscover"), QStringLiteral("allow"), QStringLiteral("deny") };
    return authenticated(account,
        QStringLiteral("/api/probestate.htm?id=") + number(probeId) + QStringLiteral("&action=")
            + actions.value(decision));
}

QUrl supportBundleUrl(const Account *account)
{
    return authenticated(account, QStringLiteral("/supportbundle_send.htm?desktop=1"));
}

QUrl addTicketUrl(const Account *account)
{
    return authenticated(account, QStringLiteral("/api/addticket.htm"));
}

QUrl ticketActionUrl(const Account *account, const QString &action)
{
    return authenticated(account, QStringLiteral("/api/") + action + QStringLiteral("ticket.htm"));
}

QUrl ticketPriorityUrl(const Account *account)
{
    return authenticated(account, QStringLiteral("/api/setticketpriority.htm"));
}

QUrl classicDeviceIconUrl(const Account *account, const QString &iconName)
{
    return tolerant(serverOf(account) + QStringLiteral("/icons/devices/") + iconName);
}

QUrl deviceIconUrl(const Account *account, const QString &iconName)
{
    return apiV2BaseUrl(tolerant(serverOf(account) + QStringLiteral("/icons/device/") + iconName));
}

QUrl ssoConfigUrl(const Account *account)
{
    return tolerant(serverOf(account) + QStringLiteral("/public/sso.config.htm"));
}

QUrl listAssetsUrl(const Account *account, const QString &assetType)
{
    return authenticated(account, QStringLiteral("/api/listassets.htm?assettype=") + encoded(assetType));
}

QUrl assetTestLoginUrl(const Account *account, const QString &host, uint port, const QString &token)
{
    return authenticated(
        account, QStringLiteral("/api/getasset.htm?testlogin=1") + assetPeer(host, port) + tokenItem(token));
}

QUrl getAssetUrl(const Account *account, const QString &assetType, const QString &fileName, const QString &host,
    uint port, const QString &token)
{
    return authenticated(account,
        QStringLiteral("/api/getasset.htm?assettype=") + encoded(assetType) + assetPeer(host, port)
            + QStringLiteral("&filename=") + encoded(fileName) + tokenItem(token));
}

QUrl getAssetsUrl(const Account *account, const QString &assetType, const QStringList &fileNames, const QString &host,
    uint port, const QString &token)
{
    QStringList quoted;
    quoted.reserve(fileNames.size());
    for (const QString &name : fileNames)
        quoted << QLatin1Char('"') + encoded(name) + QLatin1Char('"');
    return authenticated(account,
        QStringLiteral("/api/getasset.htm?assettype=") + encoded(assetType) + assetPeer(host, port)
            + QStringLiteral("&filenames=[") + quoted.join(QLatin1Char(',')) + QLatin1Char(']') + tokenItem(token));
}

QUrl retrieveAssetUrl(const Account *account, const QString &assetType, const QString &fileName, const QString &host,
    uint port, const QString &token)
{
    return authenticated(account,
        QStringLiteral("/api/retrieveasset.htm?assettype=") + encoded(assetType) + assetPeer(host, port)
            + QStringLiteral("&filename=") + encoded(fileName) + tokenItem(token));
}

QUrl retrieveAssetStatusUrl(const Account *account, const QString &token)
{
    return authenticated(account, QStringLiteral("/api/retrieveasset.htm?status=1") + tokenItem(token));
}

QUrl transferProbeUrl(const Account *account, const QString &target, uint nodeId)
{
    return authenticated(account,
        QStringLiteral("/api/transferprobe.htm?target=") + target + QStringLiteral("&node=") + QString::number(nodeId));
}

QUrl objectDataPageUrl(const Account *account, int objectId, const QString &objectType)
{
    return webPage(account,
        QStringLiteral("/controls/objectdata.htm?android=true&id=%1&objecttype=%2").arg(number(objectId), objectType));
}

QUrl addReportPageUrl(const Account *account)
{
    return webPage(account, QStringLiteral("/addreport.htm?id=new"));
}

QUrl editNotificationPageUrl(const Account *account, int objectId)
{
    return webPage(account, pageWithId(QStringLiteral("/controls/editnotification.htm?android=true&id="), objectId));
}

QUrl mapDesignerPageUrl(const Account *account, int mapId)
{
    return webPage(account, pageWithId(QStringLiteral("/controls/mapdesigner.htm?id="), mapId));
}

QUrl libraryManagePageUrl(const Account *account, int libraryId)
{
    return webPage(account, pageWithId(QStringLiteral("/controls/libmanage.htm?id="), libraryId));
}

QUrl addSensorPageUrl(const Account *account, int deviceId)
{
    return webPage(account, pageWithId(QStringLiteral("/addsensor.htm?android=true&id="), deviceId));
}

QUrl addGroupPageUrl(const Account *account, int parentId)
{
    return webPage(account, pageWithId(QStringLiteral("/addgroup.htm?android=true&id="), parentId));
}

QUrl addAutoDiscoveryGroupPageUrl(const Account *account, int parentId)
{
    return webPage(account, pageWithId(QStringLiteral("/addautodiscovery.htm?android=true&id="), parentId));
}

QUrl addDevicePageUrl(const Account *account, int parentId)
{
    return webPage(account, pageWithId(QStringLiteral("/adddevice.htm?android=true&id="), parentId));
}

QUrl addMapPageUrl(const Account *account)
{
    return webPage(account, QStringLiteral("/addmap.htm?android=true"));
}

QUrl addLibraryPageUrl(const Account *account)
{
    return webPage(account, QStringLiteral("/addlibrary.htm?android=true&id=new&target=root"));
}

QUrl autoDiscoveryTemplatePageUrl(const Account *account, const QList<int> &objectIds)
{
    if (objectIds.size() < 2)
        return webPage(
            account, pageWithId(QStringLiteral("/autodiscoverytemplate.htm?android=true&id="), objectIds.value(0, -1)));
    const QString ids = joinedIds(objectIds, QStringLiteral(","));
    return webPage(account,
        QStringLiteral("/autodiscoverytemplatemulti.htm?android=true&objid=") + ids + QStringLiteral("&id=") + ids);
}

QUrl createDeviceTemplatePageUrl(const Account *account, int deviceId)
{
    return webPage(account, pageWithId(QStringLiteral("/createtemplate.htm?android=true&id="), deviceId));
}

QUrl addReportForObjectPageUrl(const Account *account, int objectId)
{
    return webPage(account, pageWithId(QStringLiteral("/addreport.htm?android=true&id=new&addid="), objectId));
}

QUrl duplicateDevicePageUrl(const Account *account, int deviceId)
{
    return webPage(account, pageWithId(QStringLiteral("/duplicatedevice.htm?android=true&id="), deviceId));
}

QUrl editRightsPageUrl(const Account *account, int objectId)
{
    return webPage(account, pageWithId(QStringLiteral("/editrights.htm?android=true&id="), objectId));
}

QUrl multiEditPageUrl(const Account *account, const QList<int> &objectIds)
{
    return webPage(
        account, QStringLiteral("/controls/multitab.htm?android=true&id=") + joinedIds(objectIds, QStringLiteral(",")));
}

QUrl multiEditChannelsPageUrl(const Account *account, const QList<int> &sensorIds)
{
    return webPage(account,
        QStringLiteral("/controls/multieditchannels.htm?android=true&id=") + joinedIds(sensorIds, QStringLiteral(",")));
}

QUrl channelEditPageUrl(const Account *account, int sensorId, int channelId)
{
    return webPage(account,
        QStringLiteral("/controls/channeledit.htm?android=true&id=%1&channel=%2")
            .arg(number(sensorId), number(channelId)));
}

QUrl duplicateGroupPageUrl(const Account *account, int groupId)
{
    return webPage(account, pageWithId(QStringLiteral("/duplicategroup.htm?android=true&id="), groupId));
}

QUrl toplistAddPageUrl(const Account *account, int sensorId)
{
    return webPage(
        account, QStringLiteral("/controls/toplistadd.htm?android=true&id=%1&subId=new").arg(number(sensorId)));
}

QUrl toplistEditPageUrl(const Account *account, int sensorId, int toplistId)
{
    return webPage(
        account, QStringLiteral("/controls/toplistedit.htm?id=%1&subId=%2").arg(number(sensorId), number(toplistId)));
}

QUrl reportChannelsPageUrl(const Account *account, int reportId)
{
    return webPage(account, QStringLiteral("controls/reportchannels.htm?android=true&id=%1").arg(number(reportId)));
}

QUrl mapHtmlPageUrl(const Account *account, int mapId)
{
    return webPage(account, QStringLiteral("controls/maphtml.htm?android=true&id=%1").arg(number(mapId)));
}

QUrl graphUrl(const Account *account, int objectId, int graphId, int width, int height, const QString &hiddenChannels,
    bool showLegend, bool keepBackground, bool darkTheme)
{
    QString text = QStringLiteral("/chart.png?type=graph&width=") + number(width) + QStringLiteral("&height=")
        + number(height) + QStringLiteral("&id=") + number(objectId) + QStringLiteral("&graphid=") + number(graphId)
        + QStringLiteral("&theme=") + flag(darkTheme) + graphStyling(showLegend)
        + QStringLiteral("&graphtitle=@@notitle@@&charttext=@@period@@") + hideItem(hiddenChannels);
    if (!keepBackground)
        text += QStringLiteral("&bgcolor=%23f3f2f2");
    return authenticated(account, text);
}

QUrl dynamicGraphUrl(const Account *account, int objectId, int width, int height, int averageInterval,
    const QString &hiddenChannels, bool showLegend, const QDateTime &start, const QDateTime &end, bool darkTheme)
{
    return authenticated(account,
        QStringLiteral("/chart.png?type=graph&width=") + number(width) + QStringLiteral("&height=") + number(height)
            + QStringLiteral("&id=") + number(objectId) + QStringLiteral("&graphid=-1&avg=") + number(averageInterval)
            + QStringLiteral("&sdate=") + rangeDate(start) + QStringLiteral("&edate=") + rangeDate(end)
            + QStringLiteral("&theme=") + flag(darkTheme) + graphStyling(showLegend)
            + QStringLiteral("&graphtitle=%40%40notitle%40%40") + hideItem(hiddenChannels));
}

int graphBaseFontSize(qreal devicePixelRatio)
{
    return devicePixelRatio <= 1.0 ? 10 : int(8 * devicePixelRatio);
}

QUrl mapShowUrl(const Account *account, int mapId)
{
    return authenticated(account, QStringLiteral("/mapshow.htm?theme=0&interval=0&id=") + number(mapId));
}

QUrl generateReportUrl(const Account *account, int reportId, const QString &periodStart, const QString &periodEnd,
    const QString &processing, const QString &dataFiles, const QString &emailAddress, bool compressed)
{
    // Every value is encoded on its own: the address is typed by the user, and "+" or "&" must reach the server as
    // typed instead of adding or cutting items.
    QString text = QStringLiteral("/generatereport.htm?report_period=manual&report_processing=") + encoded(processing);
    if (processing != QLatin1String("report_html")) {
        text += QStringLiteral("&savedatafiles_=") + encoded(dataFiles) + QStringLiteral("&report_emailaddress=")
            + encoded(emailAddress);
    }
    text += QStringLiteral("&manual_period_start=") + encoded(periodStart) + QStringLiteral("&manual_period_end=")
        + encoded(periodEnd);
    if (reportId >= 0)
        text += QStringLiteral("&id=") + number(reportId);
    if (compressed)
        text += QStringLiteral("&report_compressing=report_compressed");
    return authenticated(account, text);
}

QUrl historicDataUrl(const Account *account, int sensorId, const QString &start, const QString &end,
    const QString &fileEnding, const QString &hiddenChannels, int averageInterval, int percentileInterval,
    int percentile, bool showPercentiles, bool percentileMode)
{
    const QString prefix = fileEnding == QLatin1String("_html.htm") ? QString() : QStringLiteral("/api");
    return authenticated(account,
        prefix + QStringLiteral("/historicdata") + fileEnding + QStringLiteral("?id=") + number(sensorId)
            + QStringLiteral("&sdate=") + start + QStringLiteral("&edate=") + end + QStringLiteral("&avg=")
            + number(averageInterval) + QStringLiteral("&pctavg=") + number(percentileInterval)
            + QStringLiteral("&pctshow=") + word(showPercentiles) + QStringLiteral("&pct=") + number(percentile)
            + QStringLiteral("&pctmode=") + word(percentileMode) + hideItem(hiddenChannels));
}

QUrl apiV2HealthUrl(const Account *account)
{
    return apiV2(account, QStringLiteral("/api/v2/health"));
}

QUrl apiV2SessionUrl(const Account *account)
{
    return apiV2(account, QStringLiteral("/api/v2/session"));
}

QUrl apiV2UserApiKeysUrl(const Account *account, const QString &userId)
{
    return apiV2(account, QStringLiteral("/api/v2/users/%1/api-keys").arg(userId));
}

QUrl apiV2ApiKeyUrl(const Account *account)
{
    if (!account)
        return QUrl();
    return apiV2(account, QStringLiteral("/api/v2/users/api-keys/%1").arg(account->apiKey().id));
}

QUrl apiV2DevicesUrl(const Account *account, int offset, int limit)
{
    return apiV2(account, QStringLiteral("/api/v2/devices?offset=%1&limit=%2").arg(number(offset), number(limit)));
}

QUrl apiV2DeviceUrl(const Account *account, int deviceId)
{
    return apiV2(account, QStringLiteral("/api/v2/devices/") + number(deviceId));
}

QUrl apiV2DeviceIncludeUrl(const Account *account, int deviceId, const QString &include)
{
    return apiV2(
        account, QStringLiteral("/api/v2/devices/") + number(deviceId) + QStringLiteral("?include=") + include);
}

QUrl apiV2SchemaUrl(const Account *account, int objectId, int probeId, const QString &include)
{
    if (account && isVersionAtLeast(QStringLiteral("26.4.126"), account->version()))
        return apiV2(account,
            QStringLiteral("/api/v2/experimental/schemas/") + number(objectId) + QStringLiteral("/get?include=")
                + include);
    if (probeId == -1)
        return apiV2(account, QStringLiteral("/api/v2/schemas/autonomousdevice?purpose=read"));
    return apiV2(account, QStringLiteral("/api/v2/schemas/device[%1]?purpose=read").arg(number(probeId)));
}

QUrl apiV2CustomEndpointUrl(const Account *account, const QString &endpoint)
{
    const QString path
        = endpoint.startsWith(QLatin1String("/api/v2")) ? endpoint : QStringLiteral("/api/v2") + endpoint;
    return apiV2(account, path);
}

QUrl apiV2BaseUrl(const QUrl &url)
{
    QUrl moved = url;
    if (moved.scheme() == QLatin1String("https"))
        moved.setPort(1616);
    else if (moved.scheme() == QLatin1String("http"))
        moved.setPort(1615);
    return moved;
}

} // namespace UrlFactory
