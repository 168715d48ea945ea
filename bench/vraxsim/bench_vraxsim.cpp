// Generates a 100,000-sensor data set and serves its tree and sensor table over loopback; prints requests and
// bytes per second as ratios against a trivial fixed reply of the same server, measured in the same run.
#include "support/SimulatedServer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrlQuery>
#include <cstdio>

namespace {

// Outcome of one measured run; ok starts out true and one failed reply turns it false for good.
struct Rate
{
    double requestsPerSecond = 0;
    double bytesPerSecond = 0;
    bool ok = true;
};

// Sends the requests strictly one after another, so the rate is that of a single client waiting
// for each reply, with connection set-up and the reading of the body inside the measured time. For
// example, 400 requests in 0.2 s give 2,000 requests per second.
Rate measure(QNetworkAccessManager &manager, const QUrl &url, int requests)
{
    Rate rate;
    qint64 bytes = 0;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < requests; ++i) {
        QNetworkReply *reply = manager.get(QNetworkRequest(url));
        QEventLoop loop;
        // Connected before exec(), as the finished signal is what ends the nested loop.
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
        // A failure does not stop the run: the remaining requests are still sent and timed, and
        // the rate is marked as failed.
        rate.ok = rate.ok && reply->error() == QNetworkReply::NoError;
        bytes += reply->readAll().size();
        // The reply belongs to this code once finished; deletion is put off until an event loop
        // runs again.
        reply->deleteLater();
    }
    // At least one nanosecond, so that the divisions below never see zero.
    const double seconds = std::max<qint64>(timer.nsecsElapsed(), 1) / 1e9;
    rate.requestsPerSecond = requests / seconds;
    rate.bytesPerSecond = bytes / seconds;
    return rate;
}

// Prints both rates with their ratios to the baseline: 50 requests per second against a baseline
// of 2,000 shows as 0.0250.
void print(const char *name, const Rate &rate, const Rate &baseline)
{
    std::printf("%-34s %10.1f req/s (%.4f x baseline)  %10.1f MB/s (%.2f x baseline)%s\n", name, rate.requestsPerSecond,
        rate.requestsPerSecond / baseline.requestsPerSecond, rate.bytesPerSecond / 1e6,
        rate.bytesPerSecond / baseline.bytesPerSecond, rate.ok ? "" : "  FAILED");
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int sensors = argc > 1 ? QByteArray(argv[1]).toInt() : 100000;

    QElapsedTimer timer;
    timer.start();
    // The small set gives the cost per sensor to compare with. If 1,000 sensors take 0.01 s and
    // 100,000 take 1.2 s, that is 10 against 12 microseconds each, printed as 1.20; a value near 1
    // means that generation grows linearly.
    SimulatedServer small(SimulatedServer::defaultOptions(1000));
    const double smallSeconds = timer.nsecsElapsed() / 1e9;
    // Restarted so that the second time does not contain the first generation.
    timer.restart();
    SimulatedServer server(SimulatedServer::defaultOptions(sensors));
    const double largeSeconds = timer.nsecsElapsed() / 1e9;
    std::printf("generation: %d sensors in %.3f s; per sensor %.2f x the 1,000-sensor set\n", sensors, largeSeconds,
        (largeSeconds / sensors) / (smallSeconds / 1000));
    if (!server.start()) {
        std::printf("cannot listen\n");
        return 1;
    }

    // Adds the login to an existing query. QUrlQuery keeps repeated keys, so the several
    // filter_basetype and filter_status entries survive the round trip.
    auto authenticated = [&server](const QString &pathAndQuery) {
        QUrl url(server.url() + pathAndQuery);
        QUrlQuery query(url);
        query.addQueryItem(QStringLiteral("username"), server.user());
        query.addQueryItem(QStringLiteral("passhash"), server.passhash());
        url.setQuery(query);
        return url;
    };
    const QUrl fixed(server.url() + QStringLiteral("/public/sso.config.htm"));
    // Carries no sensor filter: the three filter_basetype entries ask for probes, groups and
    // devices.
    const QUrl tree = authenticated(QStringLiteral(
        "/api/table.json?output=json&sortby=probegroupdevice&content=sensorxref&columns=objid=textraw,name,probe,group,"
        "host,location_raw,interval=textraw,icon,basetype,lastcheck_raw,priority=textraw,status,dependency=treejson,"
        "probegroupdevice=treejson,info,parentid=textraw,upsens=textraw,partialdownsens=textraw,downacksens=textraw,"
        "favorite=textraw,condition,message=textraw,downsens=textraw,warnsens=textraw,pausedsens=textraw,"
        "unusualsens=textraw,undefinedsens=textraw,access=treejson,notifiesx&count=*&subcheck=1&start=0"
        "&filter_basetype=probe&filter_basetype=group&filter_basetype=device&id=0"));
    const QUrl sensorTable = authenticated(QStringLiteral(
        "/api/table.json?output=json&sortby=probegroupdevice&content=sensors&columns=sensor,probegroupdevice=treejson,"
        "objid,parentid,name,probe,group,device,status,message,priority=textraw,favorite=textraw,interval,type,"
        "lastcheck,lastup,lastdown,lastvalue,uptime,downtime,uptimetime,downtimetime,downtimesince&count=*"
        "&subcheck=1&start=0"));
    const QUrl page = authenticated(QStringLiteral(
        "/api/table.json?output=json&sortby=-downtimesince&content=sensors&columns=objid,name,message,status,probe,"
        "group,device,downtimesince,priority=textraw&count=20&subcheck=1&start=0&filter_status=5&filter_status=14"
        "&filter_status=4"));

    // Shared by all four runs, so that connections can be reused from one request to the next.
    QNetworkAccessManager manager;
    // The cheap fixed reply is repeated often for a steady figure; the large reads below get by
    // with 2 to 20 requests.
    const Rate baseline = measure(manager, fixed, 400);
    std::printf("baseline (fixed reply)             %10.1f req/s  %10.3f MB/s\n", baseline.requestsPerSecond,
        baseline.bytesPerSecond / 1e6);
    const Rate treeRate = measure(manager, tree, 5);
    print("full tree read (probes to devices)", treeRate, baseline);
    const Rate pageRate = measure(manager, page, 20);
    print("alarm page (20 of all sensors)", pageRate, baseline);
    const Rate tableRate = measure(manager, sensorTable, 2);
    print("full sensor table", tableRate, baseline);
    // A failed baseline also fails the program, since each ratio rests on it.
    return baseline.ok && treeRate.ok && pageRate.ok && tableRate.ok ? 0 : 1;
}
