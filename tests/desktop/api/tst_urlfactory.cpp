/*
 * Compares the URLs built by UrlFactory with literal text, along with three helpers that give a
 * status filter, a web page path and a font size. Nothing is sent; the result depends on the
 * account's server, version and credentials, which is why several accounts are kept. Most data
 * functions set up the same two columns with addColumns(), fill them with row(), and share the
 * comparison in authentication(). initTestCase() has to fill the accounts first, since the data
 * functions build their URLs while the rows are added.
 */
#include "desktop/api/UrlFactory.h"
#include "desktop/storage/Account.h"
#include "support/TestEnvironment.h"

#include <QtTest>

using Type = Vrax::SensorsRequestType;

// Every builder against the exact text the server must receive. The account logs in with user name and password
// hash unless a row says otherwise, so most URLs end with the same two items. An "=" inside an item's value travels
// as %3D, which the server reads back as "=".
class TestUrlFactory : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void authentication_data();
    void authentication();
    void statusFilter_data();
    void statusFilter();
    void classicEndpoints_data();
    void classicEndpoints();
    void transferEndpoints_data();
    void transferEndpoints();
    void classicWebUi_data();
    void classicWebUi();
    void webPages_data();
    void webPages();
    void chartsAndReports_data();
    void chartsAndReports();
    void graphFontFollowsPixelRatio_data();
    void graphFontFollowsPixelRatio();
    void apiV2_data();
    void apiV2();

private:
    static void addColumns();
    static void row(const char *name, const QUrl &url, const QString &expected);

    // The first three accounts share one login but differ in what the factory looks at: a current
    // version, an old version, an API token. m_https has a server address alone, as the APIv2 rows
    // that use it expect no credentials.
    Account m_account;
    Account m_oldServer;
    Account m_tokenAccount;
    Account m_https;
};

namespace {
const QString server = QStringLiteral("http://vrax.example:8080");
// The tail that user name and password hash add to a classic URL. It must match the login set in
// initTestCase().
const QString auth = QStringLiteral("username=jo&passhash=4711");
} // namespace

void TestUrlFactory::initTestCase()
{
    for (Account *account : { &m_account, &m_oldServer, &m_tokenAccount }) {
        account->setServer(server);
        account->setUsername(QStringLiteral("jo"));
        account->setPasshash(QStringLiteral("4711"));
    }
    m_account.setVersion(QStringLiteral("24.1.92.1554"));
    m_oldServer.setVersion(QStringLiteral("18.4.99.0"));
    // The key already holds an escape, so a row can show that it's not encoded a second time.
    m_tokenAccount.setApiKey({ 1, QString(), QStringLiteral("T0k%2Fen") });
    m_https.setServer(QStringLiteral("https://vrax.example:8443"));
}

void TestUrlFactory::addColumns()
{
    QTest::addColumn<QUrl>("url");
    QTest::addColumn<QString>("expected");
}

void TestUrlFactory::row(const char *name, const QUrl &url, const QString &expected)
{
    QTest::newRow(name) << url << expected;
}

void TestUrlFactory::authentication_data()
{
    addColumns();
    const auto withKey = [](const APIkey::Token &key, const QString &username) {
        static QList<std::shared_ptr<Account>> keep;
        auto account = std::make_shared<Account>();
        account->setServer(server);
        account->setUsername(username);
        account->setPasshash(QStringLiteral("4711"));
        account->setApiKey(key);
        keep << account;
        return UrlFactory::statusUrl(account.get());
    };
    // A token takes the place of both user name and password hash.
    row("api token", withKey({ 1, QString(), QStringLiteral("abc-DEF_9") }, "jo"),
        server + "/api/getstatus.htm?id=0&apitoken=abc-DEF_9");
    // With the kind set to token but no key, the login has to be used instead.
    row("token kind without key", withKey({ 1, QString(), QString() }, "jo"),
        server + "/api/getstatus.htm?id=0&" + auth);
    // An APIv2 key has no use in a classic URL, so the login is sent.
    row("APIv2 key", withKey({ 0, QStringLiteral("id"), QStringLiteral("key") }, "jo"),
        server + "/api/getstatus.htm?id=0&" + auth);
    row("no key", withKey({}, "jo"), server + "/api/getstatus.htm?id=0&" + auth);
    // Space, "+", "&" and the umlaut have to be escaped; the last becomes its two UTF-8 bytes, C3
    // A4.
    row("user name encoded", withKey({}, QStringLiteral("a b+c&d\u00e4")),
        server + "/api/getstatus.htm?id=0&username=a%20b%2Bc%26d%C3%A4&passhash=4711");
    // With no query yet, the credentials have to start with "?" where the rows above join them
    // with "&".
    row("text without query", UrlFactory::healthUrl(&m_account), server + "/api/health.json?" + auth);
    // Stays bare even for an account with a token, a user name and a hash.
    row("login carries no credentials", UrlFactory::passhashUrl(&m_tokenAccount), server + "/api/getpasshash.htm");
    row("token already encoded travels as given", UrlFactory::userTagsUrl(&m_tokenAccount),
        server + "/api/usertags.json?apitoken=T0k%2Fen");
}

// Does the comparison for every test whose data came from addColumns(); QFETCH finds the columns
// of the test that is running. FullyEncoded is needed because the default text form shows some
// escapes decoded, which would hide a difference.
void TestUrlFactory::authentication()
{
    QFETCH(QUrl, url);
    QFETCH(QString, expected);
    QCOMPARE(url.toString(QUrl::FullyEncoded), expected);
}

// The filter text starts with "&" so that it can be appended to a query as it is.
void TestUrlFactory::statusFilter_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<QString>("expected");
    QTest::newRow("none") << 0 << QString();
    // The order in which flags are combined has no influence on the text. One flag can give
    // several items: the eight here give twelve.
    QTest::newRow("all states in fixed order")
        << int(Type::Up | Type::Unknown | Type::Paused | Type::DownPartial | Type::Unusual | Type::Warning
               | Type::DownAcknowledged | Type::Down)
        << "&filter_status=5&filter_status=13&filter_status=4&filter_status=10&filter_status=14&filter_status=3"
           "&filter_status=7&filter_status=8&filter_status=9&filter_status=11&filter_status=12&filter_status=1";
    // Items aren't merged: Down gives 5, and Alarms gives 5, 14 and 4 after it.
    QTest::newRow("down and alarms repeat 5")
        << int(Type::Down | Type::Alarms) << "&filter_status=5&filter_status=5&filter_status=14&filter_status=4";
    QTest::newRow("flags without filter") << int(Type::All | Type::LibraryObjects | Type::TopList) << QString();
}

void TestUrlFactory::statusFilter()
{
    QFETCH(int, flags);
    QFETCH(QString, expected);
    QCOMPARE(UrlFactory::statusFilterQuery(Vrax::SensorsRequestTypes(flags)), expected);
}

void TestUrlFactory::classicEndpoints_data()
{
    addColumns();
    const Account *a = &m_account;
    const QString s = server;
    // An id of -1 leaves the id item out. The filter text is inserted with its own leading "&",
    // and the credentials follow last.
    row("table without id", UrlFactory::tableUrl(a, -1, "sensors", "objid,name", "&filter_status=5", "-name", "0", "*"),
        s
            + "/api/table.json?output=json&sortby=-name&content=sensors&columns=objid,name&count=*&subcheck=1&start=0"
              "&filter_status=5&"
            + auth);
    // Zero is a real id and is sent. An empty sort stays as a bare "sortby=" rather than
    // vanishing.
    row("table with id 0", UrlFactory::tableUrl(a, 0, "channels", "name", "", "", "20", "10"),
        s + "/api/table.json?output=json&sortby=&content=channels&columns=name&count=10&subcheck=1&start=20&id=0&"
            + auth);
    row("table by ids", UrlFactory::tableByIdsUrl(a, { 3, 14, 15 }, "multiobj", "objid"),
        s + "/api/table.json?output=json&content=multiobj&count=*&ids=3,14,15&columns=objid&" + auth);
    row("trigger table", UrlFactory::triggerTableUrl(a, 40, "triggers"),
        s + "/api/table.json?id=40&columns=content&content=triggers&" + auth);
    row("system information table", UrlFactory::sysInfoTableUrl(a, 40, "software", "name,version", "name"),
        s
            + "/api/table.json?content=sysinfo&usecaption=true&headers=name,version&columns=name,version&id=40"
              "&category=software&sortby=name&"
            + auth);
    row("toplists", UrlFactory::toplistsUrl(a),
        s + "/api/table.json?content=toplists&columns=name,objid,sensor&" + auth);
    row("toplist index", UrlFactory::toplistIndexUrl(a, 2001, 3),
        s
            + "/api/table.json?content=topidx&output=json&columns=datetime%3Dtreejson&count=*&sortby=-datetime&id=2001"
              "&subid=3&"
            + auth);
    // Here the commas inside columns are escaped, while other tables send them plain; the
    // comparison is exact, so the two forms can't be swapped.
    row("value table header", UrlFactory::valueTableHeaderUrl(a, 2001, 2),
        s
            + "/api/table.xml?tableid=valuetable&content=values&sortby=-datetime&display=extendedheaders"
              "&columns=datetime%2Cvalue_%2Ccoverage&start=0&count=1&graphid=2&id=2001&"
            + auth);
    row("sensor tree", UrlFactory::sensorTreeUrl(a), s + "/api/table.xml?content=sensortree&id=2147483647&" + auth);
    // The search text is encoded twice: a space becomes %20 and then %2520, "&" becomes %26 and
    // then %2526. One round of decoding thus leaves an escaped text.
    row("search all", UrlFactory::searchAllUrl(a, "a b&c", 0, "50"),
        s
            + "/api/searchall.json?columns=objid,deviceid,status_raw,datetime_raw,datetime,parentid%3Dtextraw,"
              "probe%3Dtextraw,group%3Dtextraw,tickettype,usertime,name,sensor,message%3Dtextraw,lastvalue&maxcount="
              "500000"
              "&start=0&count=50&searchtext=a%2520b%2526c&"
            + auth);
    row("search all plain", UrlFactory::searchAllPlainUrl(a, "x", 50, "50"),
        s
            + "/api/searchall.json?columns=objid,deviceid,status_raw,datetime_raw,datetime,parentid,probe,group,device,"
              "tickettype,usertime,name,sensor,message,lastvalue&maxcount=500000&start=50&count=50&searchtext=x&"
            + auth);
    // The last argument picks the short column list for sensors, and the status flag adds its
    // filter after the columns.
    row("search sensors, short columns", UrlFactory::searchUrl(a, "a b", "sensor", "name", Type::Down, 0, "*", true),
        s
            + "/api/search.htm?output=json&maxcount=500000&sortby=name&sortable=true&start=0&count=*"
              "&searchtext=a%2520b&searchtype=sensor"
              "&columns=probegroupdevice%3Dtreejson,objid,parentid,name,probe,group,device,type,status"
              "&filter_status=5&"
            + auth);
    row("search devices", UrlFactory::searchUrl(a, "x", "device", "", {}, 0, "10", false),
        s
            + "/api/search.htm?output=json&maxcount=500000&sortby=&sortable=true&start=0&count=10&searchtext=x"
              "&searchtype=device&columns=probegroupdevice%3Dtreejson,objid,parentid,name,probe,group,basetype,host,"
              "info,"
              "priority,notifiesx,icon,dependency,message,location,favorite,status,condition,upsens,partialdownsens,"
              "downacksens,downsens,warnsens,pausedsens,unusualsens,undefinedsens&"
            + auth);
    row("search other types ignore short columns", UrlFactory::searchUrl(a, "x", "ticket", "", {}, 0, "10", false),
        s
            + "/api/search.htm?output=json&maxcount=500000&sortby=&sortable=true&start=0&count=10&searchtext=x"
              "&searchtype=ticket&columns=probegroupdevice%3Dtreejson,objid,basetype,parentid,host,probe,group,device,"
              "name,type,status&"
            + auth);
    // Encoded once, unlike the text in searchAllUrl() and searchUrl().
    row("search tree object encodes its text", UrlFactory::searchTreeObjectUrl(a, "a+b#c"),
        s + "/api/searchtreeobject.json?searchtext=a%2Bb%23c&" + auth);
    row("new trigger", UrlFactory::newTriggerUrl(a, 40, "state"),
        s + "/api/newtrigger.json?class=state&parid=40&" + auth);
    row("chart legend dark", UrlFactory::chartLegendUrl(a, 2001, true),
        s + "/api/chartlegend.json?id=2001&theme=1&" + auth);
    row("object property", UrlFactory::objectPropertyUrl(a, 40, "tag filter"),
        s + "/api/getobjectproperty.htm?show=text&id=40&name=tag%20filter&" + auth);
    row("user list without object", UrlFactory::userListUrl(a, -1), s + "/api/userlist.json?" + auth);
    row("user list for object", UrlFactory::userListUrl(a, 7), s + "/api/userlist.json?id=new&objectid=7&" + auth);
    row("system information", UrlFactory::sysInfoUrl(a, 40, "hardware"),
        s + "/api/sysinfo.json?content=sysinfo&id=40&kind=hardware&" + auth);
    row("toplist", UrlFactory::toplistUrl(a, 2001, 3, "live"),
        s + "/api/toplist.json?id=2001&subId=3&topnumber=live&count=*&" + auth);
    // The kind 1 gives syslog here, and 0 gives trap in the next row.
    row("syslog list", UrlFactory::udpMessageListRequestUrl(a, 2001, 0, "20", 1, "&filter_x=1"),
        s + "/api/requestudpmessagelist.htm?type=syslog&id=2001&start=0&count=20&filter_x=1&" + auth);
    row("trap list status", UrlFactory::udpMessageListStatusUrl(a, 77, 0),
        s + "/api/udpmessageliststatus.json?type=trap&requestid=77&" + auth);
    // The second argument selects the action: 0 pauses, 1 resumes, 2 simulates an error, 3
    // acknowledges. A pause with duration 0 has no time limit in its URL and still sends an empty
    // message.
    row("pause", UrlFactory::statusActionUrl(a, 0, 40, 0, ""), s + "/api/pause.htm?action=0&pausemsg=&id=40&" + auth);
    // A duration above zero switches a pause to another endpoint.
    row("pause for an hour", UrlFactory::statusActionUrl(a, 0, 40, 3600, "back at 5 & ok"),
        s + "/api/pauseobjectfor.htm?duration=3600&pausemsg=back%20at%205%20%26%20ok&id=40&" + auth);
    // Resuming has to drop the message it is given.
    row("resume", UrlFactory::statusActionUrl(a, 1, 40, 0, "ignored"), s + "/api/pause.htm?action=1&id=40&" + auth);
    row("simulate error", UrlFactory::statusActionUrl(a, 2, 40, 0, ""), s + "/api/simulate.htm?action=1&id=40&" + auth);
    row("acknowledge", UrlFactory::statusActionUrl(a, 3, 40, 0, "seen+fixing"),
        s + "/api/acknowledgealarm.htm?ackmsg=seen%2Bfixing&duration=0&id=40&" + auth);
    row("duplicate to target", UrlFactory::duplicateToTargetUrl(a, 40, 50),
        s + "/api/duplicateobject.htm?targetid=50&id=40&" + auth);
    // All ids go in one call, so a single request deletes several objects.
    row("delete", UrlFactory::deleteObjectsUrl(a, { 3, 14, 15 }),
        s + "/api/deleteobject.htm?approve=1&id=3,14,15&" + auth);
    row("delete trigger", UrlFactory::deleteTriggerUrl(a, 40, "7"), s + "/deletesub.htm?id=40&subid=7&" + auth);
    // The item's name depends on the number of templates: "templates" with a pair of quotes for
    // none, "template" for one and "templates" again for two.
    row("discover without template", UrlFactory::discoverNowUrl(a, { 3, 14, 15 }, {}),
        s + "/api/discovernow.htm?id=3%2C14%2C15&templates=%22%22&" + auth);
    row("discover with one template", UrlFactory::discoverNowUrl(a, { 3 }, { "Linux" }),
        s + "/api/discovernow.htm?id=3&template=%22Linux%22&" + auth);
    // Both names share one pair of quotes, with an escaped comma between them.
    row("discover with two templates", UrlFactory::discoverNowUrl(a, { 3 }, { "Linux", "Web" }),
        s + "/api/discovernow.htm?id=3&templates=%22Linux%2CWeb%22&" + auth);
    row("discover template names are encoded", UrlFactory::discoverNowUrl(a, { 3 }, { "A&B", "C D#" }),
        s + "/api/discovernow.htm?id=3&templates=%22A%26B%2CC%20D%23%22&" + auth);
    row("move", UrlFactory::moveObjectUrl(a), s + "/api/moveobject.htm?" + auth);
    // Id 0 restarts the server, another id goes to the probe endpoint.
    row("restart server", UrlFactory::restartUrl(a, 0), s + "/api/restartserver.htm?" + auth);
    row("restart probe", UrlFactory::restartUrl(a, 1001), s + "/api/restartprobes.htm?" + auth);
    row("deny probe", UrlFactory::probeStateUrl(a, 1001, 2), s + "/api/probestate.htm?id=1001&action=deny&" + auth);
    row("support bundle", UrlFactory::supportBundleUrl(a), s + "/supportbundle_send.htm?desktop=1&" + auth);
    // The action word becomes part of the file name: "resolve" gives resolveticket.htm.
    row("ticket action", UrlFactory::ticketActionUrl(a, "resolve"), s + "/api/resolveticket.htm?" + auth);
    // The icon and single sign-on URLs must not carry the token, though this account has one.
    row("classic device icon", UrlFactory::classicDeviceIconUrl(&m_tokenAccount, "a_server.png"),
        s + "/icons/devices/a_server.png");
    row("device icon on the APIv2 port", UrlFactory::deviceIconUrl(&m_tokenAccount, "a_server"),
        "http://vrax.example:1615/icons/device/a_server");
    row("single sign-on configuration", UrlFactory::ssoConfigUrl(&m_tokenAccount), s + "/public/sso.config.htm");
}

void TestUrlFactory::classicEndpoints()
{
    authentication();
}

void TestUrlFactory::transferEndpoints_data()
{
    addColumns();
    const Account *a = &m_account;
    const QString s = server;
    row("list", UrlFactory::listAssetsUrl(a, "device templates"),
        s + "/api/listassets.htm?assettype=device%20templates&" + auth);
    // Colons of the IPv6 address and the slash in the token have to be escaped. Port 0 is sent as
    // it is.
    row("test login over IPv6", UrlFactory::assetTestLoginUrl(a, "::1", 0, "t/k"),
        s + "/api/getasset.htm?testlogin=1&host=%3A%3A1&port=0&token=t%2Fk&" + auth);
    row("get one", UrlFactory::getAssetUrl(a, "config", "Vrax Configuration.dat", "10.0.0.1", 8443, "tok"),
        s
            + "/api/getasset.htm?assettype=config&host=10.0.0.1&port=8443&filename=Vrax%20Configuration.dat"
              "&token=tok&"
            + auth);
    // Several files go as a JSON array: brackets and commas stay plain, while quotes and spaces
    // are escaped.
    row("get two", UrlFactory::getAssetsUrl(a, "devicetemplates", { "my file.odt", "b.odt" }, "h", 1, "tok"),
        s
            + "/api/getasset.htm?assettype=devicetemplates&host=h&port=1&filenames=[%22my%20file.odt%22,%22b.odt%22]"
              "&token=tok&"
            + auth);
    // No files give an empty array, not a missing item.
    row("get none", UrlFactory::getAssetsUrl(a, "devicetemplates", {}, "h", 1, "tok"),
        s + "/api/getasset.htm?assettype=devicetemplates&host=h&port=1&filenames=[]&token=tok&" + auth);
    row("retrieve", UrlFactory::retrieveAssetUrl(a, "config", "c.dat", "h", 2, "tok"),
        s + "/api/retrieveasset.htm?assettype=config&host=h&port=2&filename=c.dat&token=tok&" + auth);
    row("retrieve status", UrlFactory::retrieveAssetStatusUrl(a, "a&b"),
        s + "/api/retrieveasset.htm?status=1&token=a%26b&" + auth);
    // The target is taken as already encoded. Escaping it again would turn x%20y into x%2520y.
    row("transfer probe keeps its target", UrlFactory::transferProbeUrl(a, "x%20y", 1001),
        s + "/api/transferprobe.htm?target=x%20y&node=1001&" + auth);
}

void TestUrlFactory::transferEndpoints()
{
    authentication();
}

// The page depends on the server version: 19.1 gets the new one, 18.4 the old one, and an account
// without a version counts as old.
void TestUrlFactory::classicWebUi_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("path");
    QTest::newRow("new server") << "19.1.1.1"
                                << "/udc_ui_win.htm";
    QTest::newRow("old server") << "18.4.47.1962"
                                << "/wingui.htm";
    QTest::newRow("no version yet") << ""
                                    << "/wingui.htm";
}

void TestUrlFactory::classicWebUi()
{
    QFETCH(QString, version);
    QFETCH(QString, path);
    Account account;
    account.setVersion(version);
    QCOMPARE(UrlFactory::classicWebUiPath(account), path);
}

void TestUrlFactory::webPages_data()
{
    addColumns();
    const Account *a = &m_account;
    // The inner page with its own query travels as the value of action. Its "?", "=" and "&"
    // therefore have to be escaped as %3F, %3D and %26, or they would be read as part of the outer
    // query, where the login follows.
    const QString shell = server + "/udc_ui_win.htm?action=";
    row("notification editor", UrlFactory::editNotificationPageUrl(a, 42),
        shell + "%2Fcontrols%2Feditnotification.htm%3Fandroid%3Dtrue%26id%3D42&" + auth);
    row("older server", UrlFactory::editNotificationPageUrl(&m_oldServer, 42),
        server + "/wingui.htm?action=%2Fcontrols%2Feditnotification.htm%3Fandroid%3Dtrue%26id%3D42&" + auth);
    row("object data with odd type", UrlFactory::objectDataPageUrl(a, -1, "my map&co"),
        shell + "%2Fcontrols%2Fobjectdata.htm%3Fandroid%3Dtrue%26id%3D-1%26objecttype%3Dmy%20map%26co&" + auth);
    row("new report", UrlFactory::addReportPageUrl(a), shell + "%2Faddreport.htm%3Fid%3Dnew&" + auth);
    row("multi edit", UrlFactory::multiEditPageUrl(a, { 5, 6, 7 }),
        shell + "%2Fcontrols%2Fmultitab.htm%3Fandroid%3Dtrue%26id%3D5%2C6%2C7&" + auth);
    row("multi edit of one", UrlFactory::multiEditPageUrl(a, { 5 }),
        shell + "%2Fcontrols%2Fmultitab.htm%3Fandroid%3Dtrue%26id%3D5&" + auth);
    // Two ids use the multi page and are listed under both objid and id; a single id uses the
    // plain page with id alone.
    row("auto-discovery template of two", UrlFactory::autoDiscoveryTemplatePageUrl(a, { 5, 6 }),
        shell + "%2Fautodiscoverytemplatemulti.htm%3Fandroid%3Dtrue%26objid%3D5%2C6%26id%3D5%2C6&" + auth);
    row("auto-discovery template of one", UrlFactory::autoDiscoveryTemplatePageUrl(a, { 5 }),
        shell + "%2Fautodiscoverytemplate.htm%3Fandroid%3Dtrue%26id%3D5&" + auth);
    row("channel editor", UrlFactory::channelEditPageUrl(a, 2001, 3),
        shell + "%2Fcontrols%2Fchanneledit.htm%3Fandroid%3Dtrue%26id%3D2001%26channel%3D3&" + auth);
    row("toplist editor", UrlFactory::toplistEditPageUrl(a, 2001, 3),
        shell + "%2Fcontrols%2Ftoplistedit.htm%3Fid%3D2001%26subId%3D3&" + auth);
    row("report channels without leading slash", UrlFactory::reportChannelsPageUrl(a, 9),
        shell + "controls%2Freportchannels.htm%3Fandroid%3Dtrue%26id%3D9&" + auth);
    row("library", UrlFactory::addLibraryPageUrl(a),
        shell + "%2Faddlibrary.htm%3Fandroid%3Dtrue%26id%3Dnew%26target%3Droot&" + auth);
}

void TestUrlFactory::webPages()
{
    authentication();
}

void TestUrlFactory::chartsAndReports_data()
{
    addColumns();
    const Account *a = &m_account;
    const QString s = server;
    // The "%2010" is an escaped space followed by 10, the size that the ratio table further down
    // gives for 1.0.
    const QString styling
        = "&graphstyling=showLegend%3D%271%27baseFontSize%3D%27%2010%27%20"; // offscreen screens have ratio 1
    // The text "3" ends up as hide=3; an empty one, as in the next row, leaves the item out.
    row("graph", UrlFactory::graphUrl(a, 2001, 0, 800, 400, "3", true, false, false),
        s + "/chart.png?type=graph&width=800&height=400&id=2001&graphid=0&theme=0" + styling
            + "&graphtitle=@@notitle@@&charttext=@@period@@&hide=3&bgcolor=%23f3f2f2&" + auth);
    // With the last two flags true, theme turns to 1 and bgcolor is left out.
    row("graph keeps background", UrlFactory::graphUrl(a, 2001, 1, 8, 4, "", true, true, true),
        s + "/chart.png?type=graph&width=8&height=4&id=2001&graphid=1&theme=1" + styling
            + "&graphtitle=@@notitle@@&charttext=@@period@@&" + auth);
    const QDate day(2026, 3, 2);
    // Seconds are dropped, so 09:05:59 is sent as 09-05-00. The @@ marks are escaped here, while
    // graphUrl() sends them plain.
    row("custom range",
        UrlFactory::dynamicGraphUrl(
            a, 2001, 8, 4, 60, "", true, QDateTime(day, QTime(9, 5, 59)), QDateTime(day, QTime(17, 30)), false),
        s
            + "/chart.png?type=graph&width=8&height=4&id=2001&graphid=-1&avg=60&sdate=2026-03-02-09-05-00"
              "&edate=2026-03-02-17-30-00&theme=0"
            + styling + "&graphtitle=%40%40notitle%40%40&" + auth);
    row("map", UrlFactory::mapShowUrl(a, 5), s + "/mapshow.htm?theme=0&interval=0&id=5&" + auth);
    // The address is given but must not be sent, as this row doesn't mail the report. An id of -1
    // is left out; the mail row's id 0 is sent.
    row("report as html",
        UrlFactory::generateReportUrl(
            a, -1, "2026-01-01-00-00-00", "2026-02-01-00-00-00", "report_html", "csvfiles", "x@y", true),
        s
            + "/generatereport.htm?report_period=manual&report_processing=report_html"
              "&manual_period_start=2026-01-01-00-00-00&manual_period_end=2026-02-01-00-00-00"
              "&report_compressing=report_compressed&"
            + auth);
    row("report by mail",
        UrlFactory::generateReportUrl(a, 0, "a", "b", "report_pdfandmail", "nofiles", "ops+vrax@example.com", false),
        s
            + "/generatereport.htm?report_period=manual&report_processing=report_pdfandmail&savedatafiles_=nofiles"
              "&report_emailaddress=ops%2Bvrax%40example.com&manual_period_start=a&manual_period_end=b&id=0&"
            + auth);
    // The ending picks the place: "_html.htm" belongs to a page at the root, ".csv" to a file
    // under /api.
    row("historic data page", UrlFactory::historicDataUrl(a, 2001, "s", "e", "_html.htm", "", 0, 3600, 95, true, false),
        s + "/historicdata_html.htm?id=2001&sdate=s&edate=e&avg=0&pctavg=3600&pctshow=true&pct=95&pctmode=false&"
            + auth);
    row("historic data file", UrlFactory::historicDataUrl(a, 2001, "s", "e", ".csv", "3", 60, 0, 95, false, true),
        s + "/api/historicdata.csv?id=2001&sdate=s&edate=e&avg=60&pctavg=0&pctshow=false&pct=95&pctmode=true&hide=3&"
            + auth);
}

void TestUrlFactory::chartsAndReports()
{
    authentication();
}

// The sizes match 8 times the ratio with a lower limit of 10: 1.25 gives exactly 10, 1.0 would
// give 8 and is raised, 2.0 gives 16.
void TestUrlFactory::graphFontFollowsPixelRatio_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("size");
    QTest::newRow("0.5") << 0.5 << 10;
    QTest::newRow("1.0") << 1.0 << 10;
    QTest::newRow("1.25") << 1.25 << 10;
    QTest::newRow("1.5") << 1.5 << 12;
    QTest::newRow("1.75") << 1.75 << 14;
    QTest::newRow("2.0") << 2.0 << 16;
}

void TestUrlFactory::graphFontFollowsPixelRatio()
{
    QFETCH(qreal, ratio);
    QFETCH(int, size);
    QCOMPARE(UrlFactory::graphBaseFontSize(ratio), size);
}

void TestUrlFactory::apiV2_data()
{
    addColumns();
    static Account newServer, olderServer, fiveParts;
    for (Account *account : { &newServer, &olderServer, &fiveParts })
        account->setServer(QStringLiteral("https://vrax.example:8443"));
    // Versions on both sides of the switch to the new schema address, plus one with five parts
    // that can't be read.
    newServer.setVersion("27.0.1.0");
    olderServer.setVersion("26.4.125.9");
    fiveParts.setVersion("26.4.126.0.1");
    static Account withKey;
    withKey.setServer(server);
    withKey.setApiKey({ 0, QStringLiteral("k-1"), QStringLiteral("secret") });

    // The account's own port is replaced: https goes to 1616 and http to 1615.
    const QString https = QStringLiteral("https://vrax.example:1616");
    row("health over https", UrlFactory::apiV2HealthUrl(&m_https), https + "/api/v2/health");
    row("session over http", UrlFactory::apiV2SessionUrl(&m_account), "http://vrax.example:1615/api/v2/session");
    row("user keys", UrlFactory::apiV2UserApiKeysUrl(&m_https, "1001"), https + "/api/v2/users/1001/api-keys");
    // The path holds the key's id; the secret part must not show up in the URL.
    row("own key", UrlFactory::apiV2ApiKeyUrl(&withKey), "http://vrax.example:1615/api/v2/users/api-keys/k-1");
    row("devices page", UrlFactory::apiV2DevicesUrl(&m_https, 200, 100),
        https + "/api/v2/devices?offset=200&limit=100");
    row("device", UrlFactory::apiV2DeviceIncludeUrl(&m_https, 40, "*"), https + "/api/v2/devices/40?include=*");
    // The new form uses the object id 40 and the include text. The older one in the next row uses
    // neither and puts the 12 in brackets.
    row("schema of a new server", UrlFactory::apiV2SchemaUrl(&newServer, 40, 12, "*"),
        https + "/api/v2/experimental/schemas/40/get?include=*");
    row("schema of an older server", UrlFactory::apiV2SchemaUrl(&olderServer, 40, 12, "*"),
        https + "/api/v2/schemas/device[12]?purpose=read");
    row("schema of an autonomous device", UrlFactory::apiV2SchemaUrl(&olderServer, 40, -1, "*"),
        https + "/api/v2/schemas/autonomousdevice?purpose=read");
    // A version that can't be read is treated as an older server, even though it begins with a
    // higher number than 26.4.125.
    row("schema of an unreadable version", UrlFactory::apiV2SchemaUrl(&fiveParts, 40, -1, "*"),
        https + "/api/v2/schemas/autonomousdevice?purpose=read");
    // A prefix that is already there must not be doubled; the next row shows it being added.
    row("endpoint with prefix", UrlFactory::apiV2CustomEndpointUrl(&m_https, "/api/v2/devices/5"),
        https + "/api/v2/devices/5");
    row("endpoint without prefix", UrlFactory::apiV2CustomEndpointUrl(&m_https, "/devices/5"),
        https + "/api/v2/devices/5");
    // The prefix is joined as plain text, so callers have to give the leading slash.
    row("endpoint without slash", UrlFactory::apiV2CustomEndpointUrl(&m_https, "devices/5"),
        https + "/api/v2devices/5");
    // Ports are swapped for http and https; a URL with another scheme comes back unchanged.
    row("other scheme keeps its port", UrlFactory::apiV2BaseUrl(QUrl("ftp://vrax.example:21/x")),
        "ftp://vrax.example:21/x");
}

void TestUrlFactory::apiV2()
{
    authentication();
}

VRAX_TEST_MAIN(TestUrlFactory)
#include "tst_urlfactory.moc"
