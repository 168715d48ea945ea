#pragma once

#include "Accounts.h"
#include "DataSet.h"
#include "HttpMessage.h"
#include "ServerSettings.h"

#include <optional>

namespace VraxSim {

// The endpoints of the servers' classic HTTP API: login, status, tables, object data and actions. The caller
// holds the lock of the state it passes.
class ClassicApi
{
public:
    ClassicApi(DataSet &data, Accounts &accounts, const ServerSettings &settings);

    // An empty optional when the path is none of the classic endpoints.
    std::optional<HttpResponse> handle(const HttpRequest &request);
    // The endpoints this class answers, for the program's help text and the tests.
    static QStringList paths();

private:
    using Handler = HttpResponse (ClassicApi::*)(const HttpRequest &, const User &);
    struct Route
    {
        const char *path;
        Handler handler;
        enum Access { Read, Acknowledge, Write } access;
    };
    static const QList<Route> &routes();

    const User *authenticate(const HttpRequest &request) const;
    HttpResponse passhash(const HttpRequest &request);
    HttpResponse ssoConfig() const;
    // The server's web pages that the client embeds: a map, or a page shown inside the page frame.
    HttpResponse webPage(const HttpRequest &request) const;

    HttpResponse status(const HttpRequest &, const User &user);
    HttpResponse table(const HttpRequest &request, const User &user);
    HttpResponse search(const HttpRequest &request, const User &user);
    HttpResponse searchAll(const HttpRequest &request, const User &user);
    HttpResponse sensorDetails(const HttpRequest &request, const User &user);
    HttpResponse property(const HttpRequest &request, const User &user);
    HttpResponse sensorTypes(const HttpRequest &, const User &);
    HttpResponse userTags(const HttpRequest &, const User &);
    HttpResponse userList(const HttpRequest &request, const User &);
    HttpResponse health(const HttpRequest &, const User &);
    HttpResponse chart(const HttpRequest &, const User &);
    HttpResponse historicData(const HttpRequest &request, const User &);

    HttpResponse pause(const HttpRequest &request, const User &user);
    HttpResponse pauseFor(const HttpRequest &request, const User &user);
    HttpResponse simulate(const HttpRequest &request, const User &);
    HttpResponse acknowledge(const HttpRequest &request, const User &user);
    HttpResponse scanNow(const HttpRequest &request, const User &);
    HttpResponse favorite(const HttpRequest &request, const User &);
    HttpResponse priority(const HttpRequest &request, const User &);
    HttpResponse editSettings(const HttpRequest &request, const User &user);
    HttpResponse deleteObjects(const HttpRequest &request, const User &);
    HttpResponse duplicate(const HttpRequest &request, const User &);
    HttpResponse moveObject(const HttpRequest &request, const User &);
    HttpResponse position(const HttpRequest &request, const User &);
    HttpResponse sortChildren(const HttpRequest &request, const User &);
    HttpResponse discoverNow(const HttpRequest &request, const User &);
    HttpResponse recommendNow(const HttpRequest &request, const User &);
    HttpResponse restart(const HttpRequest &request, const User &);
    HttpResponse probeState(const HttpRequest &request, const User &);
    HttpResponse ticketAdd(const HttpRequest &request, const User &user);
    HttpResponse ticketEdit(const HttpRequest &request, const User &user);
    HttpResponse ticketAssign(const HttpRequest &request, const User &user);
    HttpResponse ticketResolve(const HttpRequest &request, const User &user);
    HttpResponse ticketClose(const HttpRequest &request, const User &user);
    HttpResponse ticketPriority(const HttpRequest &request, const User &);
    HttpResponse toplistDelete(const HttpRequest &request, const User &);
    HttpResponse generateReport(const HttpRequest &request, const User &);
    HttpResponse recommendedConvert(const HttpRequest &request, const User &);
    HttpResponse transferProbe(const HttpRequest &request, const User &);
    HttpResponse supportBundle(const HttpRequest &request, const User &);
    HttpResponse udpMessageListRequest(const HttpRequest &request, const User &);
    HttpResponse udpMessageListStatus(const HttpRequest &request, const User &);
    HttpResponse xmlTable(const HttpRequest &request, const User &);

    HttpResponse objectStatus(const HttpRequest &request, const User &);
    HttpResponse deleteTrigger(const HttpRequest &request, const User &);
    HttpResponse remoteInstallProbe(const HttpRequest &request, const User &);
    HttpResponse findDuplicates(const HttpRequest &request, const User &);
    HttpResponse triggers(const HttpRequest &request, const User &user);
    HttpResponse newTrigger(const HttpRequest &request, const User &);
    HttpResponse recommendedSensors(const HttpRequest &request, const User &);
    HttpResponse toplist(const HttpRequest &request, const User &);
    HttpResponse sysInfoState(const HttpRequest &request, const User &);
    HttpResponse sysInfoCheckNow(const HttpRequest &request, const User &);
    // The asset exchange with a client's local file server; the files themselves are not moved.
    HttpResponse listAssets(const HttpRequest &request, const User &);
    HttpResponse getAsset(const HttpRequest &request, const User &);
    HttpResponse retrieveAsset(const HttpRequest &request, const User &);
    HttpResponse chartLegend(const HttpRequest &request, const User &);
    HttpResponse sensorTreeXml(const HttpRequest &request) const;
    HttpResponse valueTableXml(const HttpRequest &request);

    HttpResponse done(bool ok) const;
    HttpResponse saveTrigger(const HttpRequest &request, int objectId);
    // The submission of an add form: the new object, then its page, where the server sends the browser on.
    HttpResponse addItem(const HttpRequest &request);
    HttpResponse ticketStep(const HttpRequest &request, const User &user, int action);

    DataSet &m_data;
    Accounts &m_accounts;
    const ServerSettings &m_settings;
};

// A small PNG picture, the answer to every image the simulated server serves.
QByteArray placeholderPng();

} // namespace VraxSim
