/*
 * Runs a simulated monitoring server inside the test process and checks over real HTTP that it
 * answers the way a client expects. A test typically builds an address with url(), sends it
 * through send(), which blocks until the answer or a timeout, and compares the copied result,
 * often read through table(), with expected values or with the server's state read directly by
 * withState(). One server serves nearly all tests, and what they change in its sensors, users and
 * settings stays changed unless a test restores it. Qt Test runs the slots in the order they are
 * declared, so the tests that count all 200 sensors depend on standing before the one that deletes
 * two of them. Only injected faults and the TLS switch are reset after each test.
 */
#include "support/SimulatedServer.h"
#include "support/TestCertificates.h"
#include "support/TestEnvironment.h"

#include <QElapsedTimer>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTimeZone>
#include <QUrlQuery>
#include <QtTest>
#include <cmath>
#include <utility>

using VraxSim::Fault;

namespace {

// Holds plain copies of what a QNetworkReply delivered, so a test can go on reading them after
// send() has scheduled the network object for deletion.
struct Reply
{
    // Stays 0 when no HTTP status line arrived, as with a dropped connection; the fault table
    // expects exactly that 0.
    int status = 0;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    QByteArray body;
    // Lower-cases the asked name because send() stores the names in lower case; HTTP header names
    // are case-insensitive. An absent header gives an empty array, whose toInt() is 0.
    QByteArray header(const QByteArray &name) const { return headers.value(name.toLower()); }
    QHash<QByteArray, QByteArray> headers;
    // False means that send() gave up waiting and aborted the request; body then stays empty, and
    // error tells of the abort rather than of anything the server said.
    bool finished = false;

    // Gives an empty object when the body is no valid JSON or has an array at its top, so a failed
    // request shows up as missing members. Answers that are arrays, such as the key and device
    // lists of the second API, have to be parsed from body instead.
    QJsonObject json() const { return QJsonDocument::fromJson(body).object(); }
};

} // namespace

// Each slot named like a test with _data appended fills the rows for that test, which then runs
// once per row and fetches its columns with QFETCH by name and exact type.
class TestSimulatedServer : public QObject
{
    Q_OBJECT

    SimulatedServer m_server;
    // Shared by the requests of all tests, so connections and cached state can carry over from one
    // request to the next.
    QNetworkAccessManager m_manager;
    // Read by send() for each request; cleanup() turns it off again, so that a test which accepts
    // an untrusted certificate can't loosen the ones after it.
    bool m_ignoreSslErrors = false;

    // Appends the credentials after the items already in the query, username first and passhash
    // last; requestLogKeepsWhatTheClientSent() relies on that order. Pass false for authenticated
    // when a test brings its own credentials or wants none, since otherwise valid ones would be
    // added and hide what it checks.
    QUrl url(const QString &pathAndQuery, bool authenticated = true)
    {
        QUrl result(m_server.url() + pathAndQuery);
        if (authenticated) {
            QUrlQuery query(result);
            query.addQueryItem(QStringLiteral("username"), m_server.user());
            query.addQueryItem(QStringLiteral("passhash"), m_server.passhash());
            result.setQuery(query);
        }
        return result;
    }

    // Turns Qt's asynchronous request into a blocking call: the spy's wait() runs the event loop
    // until finished() arrives or waitMs has passed. The method is sent as given, so DELETE works
    // the same way as GET and POST. A request that fails still returns normally, with the failure
    // in error and status.
    Reply send(const QUrl &target, const QByteArray &method = "GET", const QByteArray &body = QByteArray(),
        const QList<QPair<QByteArray, QByteArray>> &headers = {}, int waitMs = 10000)
    {
        QNetworkRequest request(target);
        request.setRawHeader("User-Agent", "Vrax Desktop/26.3.0 (Windows)");
        for (const auto &header : headers)
            request.setRawHeader(header.first, header.second);
        // Headers of the caller win: the form type is only filled in when none was passed, which
        // lets the second API's tests post JSON.
        if (method == "POST" && !request.hasRawHeader("Content-Type"))
            request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
        QNetworkReply *reply = m_manager.sendCustomRequest(request, method, body);
        // Has to happen before the event loop runs again in wait(), because the handshake, and
        // with it the certificate errors, is handled there.
        if (m_ignoreSslErrors)
            reply->ignoreSslErrors();
        // The spy is connected before any event is processed, so a finished() signal that comes
        // quickly isn't missed.
        QSignalSpy finished(reply, &QNetworkReply::finished);
        Reply result;
        result.finished = finished.wait(waitMs);
        // Ends a request that got no answer in time, so that it doesn't stay open on the shared
        // manager. The error is read further down and therefore reflects the abort.
        if (!result.finished)
            reply->abort();
        result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        result.error = reply->error();
        if (result.finished)
            result.body = reply->readAll();
        // insert() replaces an earlier entry, so of several headers with the same name the last
        // one remains.
        for (const auto &pair : reply->rawHeaderPairs())
            result.headers.insert(pair.first.toLower(), pair.second);
        reply->deleteLater();
        return result;
    }

    // Builds an application/x-www-form-urlencoded body, with the items in the given order; the
    // request log test compares the resulting bytes.
    QByteArray form(const QList<QPair<QString, QString>> &items)
    {
        QUrlQuery query;
        for (const auto &item : items)
            query.addQueryItem(item.first, item.second);
        return query.query(QUrl::EncodeUnicode).toUtf8();
    }

    // Fetches rows with the main user's credentials. The server puts the rows into a member named
    // like the requested content, so the name is taken from the query: for
    // "content=sensors&count=1" the member "sensors" is returned, wherever content stands in the
    // query. A refused or unreadable answer gives an empty array, which callers can't tell from a
    // table without rows.
    QJsonArray table(const QString &query, int *treesize = nullptr)
    {
        const Reply reply = send(url(QStringLiteral("/api/table.json?output=json&") + query));
        const QJsonObject root = reply.json();
        // The default of -1 keeps a missing treesize apart from a real 0.
        if (treesize)
            *treesize = root.value(QStringLiteral("treesize")).toInt(-1);
        return root.value(QUrlQuery(query).queryItemValue(QStringLiteral("content"))).toArray();
    }

    // Reads one sensor afresh from the server, so that a test sees the effect of an action. With
    // favorite=textraw and priority=textraw these columns hold the raw number themselves, while
    // status holds a text and its number is in status_raw. An id without a row gives an empty
    // object, in which each number reads as 0.
    QJsonObject sensorRow(int id)
    {
        return table(QStringLiteral("content=sensors&columns=objid,name,status,favorite=textraw,priority=textraw"
                                    "&filter_objid=%1")
                         .arg(id))
            .first()
            .toObject();
    }

    // A sensor of several channels, with the ids of its channels.
    // The first object of the kind whose graph has at least two lines, and how many it has.
    QPair<int, int> objectWithLines(VraxSim::NodeKind kind)
    {
        // The search runs inside withState() and hands out plain numbers, so no reference into the
        // data set is used after the callback has ended.
        return m_server.simulation().withState([kind](VraxSim::DataSet &data, auto &, auto &) {
            // Starts at 1, so the node at index 0 is never chosen, even if its kind and its number
            // of lines would fit.
            for (int index = 1; index < int(data.nodes().size()); ++index) {
                const VraxSim::Node &node = data.at(index);
                if (node.alive && node.kind == kind && data.graphChannels(index).size() >= 2)
                    return qMakePair(node.id, int(data.graphChannels(index).size()));
            }
            // The pair of -1 and 0 makes the caller's check for at least two lines fail, instead
            // of a chart being requested for an object that doesn't exist. Both returns need the
            // same type because the lambda's result type is deduced.
            return qMakePair(-1, 0);
        });
    }

    // Looks for the first living sensor with at least two channels, from index 0 on, and returns
    // its object id with its channel ids; -1 and an empty list mean that there is none.
    QPair<int, QList<int>> sensorWithChannels()
    {
        return m_server.simulation().withState([](VraxSim::DataSet &data, auto &, auto &) {
            for (int index = 0; index < int(data.nodes().size()); ++index) {
                const VraxSim::Node &node = data.at(index);
                if (node.alive && node.kind == VraxSim::NodeKind::Sensor && data.channelIds(index).size() >= 2)
                    return qMakePair(node.id, data.channelIds(index));
            }
            return qMakePair(-1, QList<int>());
        });
    }

    // Asks the server itself for one sensor in the given raw status, so each call reflects what
    // earlier tests have changed: a sensor that was paused or deleted is no longer found under its
    // old status. Returns -1 when no sensor has that status.
    int firstSensor(int status)
    {
        const QJsonArray rows
            = table(QStringLiteral("content=sensors&columns=objid&count=1&filter_status=%1").arg(status));
        return rows.isEmpty() ? -1 : rows.first().toObject().value(QStringLiteral("objid")).toInt();
    }

private slots:
    // Qt Test calls this once before the first test; if a check fails here, the tests are skipped
    // rather than each failing against a server that isn't there.
    void initTestCase()
    {
        QVERIFY(m_server.start());
        QVERIFY(m_server.port() > 0);
    }

    // Qt Test calls this after every test function and every data row, also after a failed one, so
    // a fault set for one row can't spoil the next. It leaves the simulation's data, its users,
    // its settings and the request log as they are.
    void cleanup()
    {
        m_server.clearFaults();
        m_ignoreSslErrors = false;
    }

    void loginReturnsThePasshash_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("passhash");
        QTest::newRow("password") << QByteArray("username=vraxadmin&password=vraxdemo") << 200 << true;
        QTest::newRow("api token") << QByteArray("username=vraxadmin&bearer=VRAXSIMTOKEN0ADMIN0000000000000000") << 200
                                   << true;
        QTest::newRow("wrong password") << QByteArray("username=vraxadmin&password=nope") << 401 << false;
        // The empty body is a marker: the passhash is known only from the running server, so the
        // test builds the body itself. The row makes sure that a passhash isn't accepted in place
        // of the password.
        QTest::newRow("passhash as password") << QByteArray() << 401 << false;
        QTest::newRow("unknown user") << QByteArray("username=ghost&password=vraxdemo") << 401 << false;
    }

    // Sends the login without credentials in the address, so that the form body alone decides the
    // outcome.
    void loginReturnsThePasshash()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(bool, passhash);
        if (body.isEmpty())
            body = "username=vraxadmin&password=" + m_server.passhash().toUtf8();
        const Reply reply = send(url(QStringLiteral("/api/getpasshash.htm"), false), "POST", body);
        QCOMPARE(reply.status, status);
        // Compares the outcome of the comparison, so a refused row also proves that the passhash
        // isn't given away in the error's body.
        QCOMPARE(reply.body == m_server.passhash().toUtf8(), passhash);
    }

    // Covers a user name with a blank and a plus sign and a password with an ampersand, a percent
    // sign and a letter outside ASCII, characters that a form decoder has to handle with care.
    void passwordWithSpecialCharactersLogsIn()
    {
        // The user is added straight to the server's accounts and stays there for the tests that
        // follow.
        m_server.simulation().withState([](VraxSim::DataSet &, VraxSim::Accounts &accounts, VraxSim::ServerSettings &) {
            accounts.addUser(QStringLiteral("a b+c"), QStringLiteral("p&s+w%rd ä"), VraxSim::Role::ReadWrite);
        });
        // As the client sends it: the password percent-encoded first, then put into the form.
        const QString encoded = QString::fromUtf8(QUrl::toPercentEncoding(QStringLiteral("p&s+w%rd ä")));
        const Reply reply = send(url(QStringLiteral("/api/getpasshash.htm"), false), "POST",
            form({ { QStringLiteral("username"), QStringLiteral("a b+c") }, { QStringLiteral("password"), encoded } }));
        QCOMPARE(reply.status, 200);
        // Compares with this user's own passhash, so a login that was matched to another account
        // would fail.
        QCOMPARE(QString::fromUtf8(reply.body), m_server.passhash(QStringLiteral("a b+c")));
    }

    // The queries start with an ampersand because the test appends them to an address that already
    // ends in "id=0".
    void classicCallsNeedCredentials_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<int>("status");
        QTest::newRow("none") << QString() << 401;
        QTest::newRow("wrong passhash") << QStringLiteral("&username=vraxadmin&passhash=1") << 401;
        QTest::newRow("api token") << QStringLiteral("&apitoken=VRAXSIMTOKEN0ADMIN0000000000000000") << 200;
        QTest::newRow("wrong token") << QStringLiteral("&apitoken=nope") << 401;
    }

    void classicCallsNeedCredentials()
    {
        QFETCH(QString, query);
        QFETCH(int, status);
        // The address is built without the usual credentials; with them, the rows that expect 401
        // would carry a valid login as well.
        QCOMPARE(send(url(QStringLiteral("/api/getstatus.htm?id=0") + query, false)).status, status);
    }

    void localProbeHealthSensorsHaveTheirFixedNumbers()
    {
        // Repeated filter_objid items widen the selection: a row matches if its id is any of the
        // three. The sort by objid makes the order of the answer fixed, as the comparison below is
        // by position.
        const QJsonArray rows = table(QStringLiteral("content=sensors&columns=objid,name,device&filter_objid=1001"
                                                     "&filter_objid=1002&filter_objid=1003&sortby=objid"));
        QStringList found;
        for (const QJsonValue &row : rows) {
            const QJsonObject sensor = row.toObject();
            // The two texts are filled in by a single arg() call, which replaces both at once; a
            // percent sign with a digit in a name is then not taken for another placeholder.
            found.append(QStringLiteral("%1 %2 on %3")
                             .arg(sensor.value(QStringLiteral("objid")).toInt())
                             .arg(sensor.value(QStringLiteral("name")).toString(),
                                 sensor.value(QStringLiteral("device")).toString()));
        }
        QCOMPARE(found,
            QStringList({ "1001 Probe Health on Probe Device", "1002 Core Health on Probe Device",
                "1003 System Health on Probe Device" }));
    }

    // The column hidden repeats the channel number given as hide in the query, or is -1 where
    // nothing is hidden. The kind travels as an int and is cast back to the enum in the test.
    void chartDrawsTheChannelsOfTheObject_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("hidden");
        const int sensor = int(VraxSim::NodeKind::Sensor);
        QTest::newRow("live") << sensor << QStringLiteral("graphid=0&theme=0") << QSize(400, 200) << -1;
        QTest::newRow("thirty days, dark") << sensor << QStringLiteral("graphid=2&theme=1") << QSize(640, 240) << -1;
        QTest::newRow("free span, a channel hidden")
            << sensor << QStringLiteral("graphid=-1&avg=60&sdate=2026-01-14-09-00-00&edate=2026-01-15-09-00-00&hide=1")
            << QSize(800, 300) << 1;
        // The %23 is an encoded number sign; written plainly, it would start the address's
        // fragment and the colour would never be sent.
        QTest::newRow("small box, own background")
            << sensor << QStringLiteral("graphid=1&bgcolor=%23f3f2f2") << QSize(90, 40) << -1;
        QTest::newRow("device, two days")
            << int(VraxSim::NodeKind::Device) << QStringLiteral("graphid=1&theme=0") << QSize(700, 300) << -1;
        QTest::newRow("group, a line hidden")
            << int(VraxSim::NodeKind::Group) << QStringLiteral("graphid=2&hide=0") << QSize(700, 300) << 0;
    }

    // The picture of a graph has the asked size and a line in each shown channel's colour, the legend's colour; a
    // device or group has a line per sensor of its first ones, as its legend and value table list them.
    void chartDrawsTheChannelsOfTheObject()
    {
        QFETCH(int, kind);
        QFETCH(QString, query);
        QFETCH(QSize, size);
        QFETCH(int, hidden);
        const auto [object, lines] = objectWithLines(VraxSim::NodeKind(kind));
        // Stops here if the simulation has no fitting object, as with a single line the drawing of
        // several lines couldn't be checked.
        QVERIFY(lines >= 2);
        // The query is appended after the arg() calls on purpose: it may contain "%23", which
        // arg() would otherwise take for a numbered placeholder.
        const Reply reply = send(url(QStringLiteral("/chart.png?type=graph&width=%1&height=%2&id=%3&")
                                         .arg(size.width())
                                         .arg(size.height())
                                         .arg(object)
            + query));
        QCOMPARE(reply.status, 200);
        const QImage picture = QImage::fromData(reply.body, "PNG");
        QCOMPARE(picture.size(), size);
        const Reply legend = send(url(QStringLiteral("/api/chartlegend.json?id=%1").arg(object)));
        const QJsonArray items = legend.json().value(QStringLiteral("items")).toArray();
        // The legend is requested without the hide item, so it lists the hidden line too and its
        // size equals the full number of lines.
        QCOMPARE(items.size(), lines);
        const Reply header = send(url(QStringLiteral("/api/table.xml?tableid=valuetable&display=extendedheaders"
                                                     "&count=1&graphid=1&id=%1")
                                          .arg(object)));
        // The value table's header must name one column per line, counted as opening tags with
        // attributes; the space in the search text leaves out closing tags and longer element
        // names.
        QCOMPARE(header.body.count("<value "), lines);
        // Counts how often each colour occurs in the picture. The alpha bits are set to opaque
        // because QColor::rgb() below gives an opaque value, and otherwise equal colours could
        // miss each other as keys.
        QHash<QRgb, int> pixels;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x)
                ++pixels[picture.pixel(x, y) | 0xff000000u];
        }
        for (const QJsonValue &item : items) {
            const int channel = item.toObject().value(QStringLiteral("channelid")).toInt();
            // The legend writes its colours without the leading number sign, which QColor needs to
            // read them as hexadecimal.
            const QColor colour(QLatin1Char('#') + item.toObject().value(QStringLiteral("color")).toString());
            // A colour that occurs nowhere gives 0, which is what the hidden line has to show.
            const int drawn = pixels.value(colour.rgb());
            if (channel == hidden)
                QCOMPARE(drawn, 0);
            else
                QVERIFY2(
                    drawn >= size.width() / 8, qPrintable(QStringLiteral("channel %1: %2").arg(channel).arg(drawn)));
        }
    }

    // The same graph is drawn alike each time; another period shows other values.
    void chartFollowsThePeriod()
    {
        const int sensor = sensorWithChannels().first;
        const auto picture = [this, sensor](int graph) {
            return send(url(QStringLiteral("/chart.png?type=graph&width=300&height=150&id=%1&graphid=%2")
                                .arg(sensor)
                                .arg(graph)))
                .body;
        };
        // Compares the encoded PNG bytes, so both the drawing and the encoding have to be
        // repeatable for the same request.
        QCOMPARE(picture(1), picture(1));
        QVERIFY(picture(1) != picture(3));
    }

    // Compares the status answer with the totals taken directly from the data set, so the expected
    // numbers follow whatever state earlier tests have left.
    void statusReportsCountersAndRights()
    {
        const QJsonObject status = send(url(QStringLiteral("/api/getstatus.htm?id=0"))).json();
        const VraxSim::Counts totals = m_server.simulation().withState(
            [](VraxSim::DataSet &data, VraxSim::Accounts &, VraxSim::ServerSettings &) { return data.totals(); });
        QCOMPARE(status.value(QStringLiteral("Alarms")).toString(), QString::number(totals.down));
        QCOMPARE(status.value(QStringLiteral("UpSens")).toString(), QString::number(totals.up));
        QCOMPARE(status.value(QStringLiteral("PausedSens")).toString(), QString::number(totals.paused));
        QCOMPARE(status.value(QStringLiteral("IsAdminUser")).toBool(), true);
        // This member is the text "false" and not a JSON boolean, unlike IsAdminUser. toBool() on
        // a text gives false whatever it says, so reading it that way would also pass for a
        // read-only user.
        QCOMPARE(status.value(QStringLiteral("ReadOnlyUser")).toString(), QStringLiteral("false"));
        QCOMPARE(status.value(QStringLiteral("VraxHost")).toString(),
            QStringLiteral("{6E3C2A41-9F0B-4D2E-8C55-3B7A1D0E9F21}"));

        // Built by hand because url() can only add the main user's credentials.
        QUrl readOnly(m_server.url() + QStringLiteral("/api/getstatus.htm?id=0&username=readonly&passhash=")
            + m_server.passhash(QStringLiteral("readonly")));
        const QJsonObject other = send(readOnly).json();
        QCOMPARE(other.value(QStringLiteral("ReadOnlyUser")).toString(), QStringLiteral("true"));
        QCOMPARE(other.value(QStringLiteral("IsAdminUser")).toBool(), false);
    }

    // Checks the read from which a client can rebuild the tree in a single pass: a parent has to
    // come before its children, and each row has to carry its own path.
    void treeReadListsContainersInTreeOrder()
    {
        int treesize = 0;
        const QJsonArray rows = table(
            QStringLiteral("sortby=probegroupdevice&content=sensorxref&columns=objid=textraw,name,basetype,"
                           "probegroupdevice=treejson,parentid=textraw,upsens=textraw,downsens=textraw,location_raw"
                           "&count=*&subcheck=1&start=0&filter_basetype=probe&filter_basetype=group"
                           "&filter_basetype=device&id=0"),
            &treesize);
        // With count=* nothing is cut off, so the number of rows must equal the number of matches
        // that treesize reports.
        QCOMPARE(rows.size(), treesize);
        QVERIFY(rows.size() > 10);
        QSet<int> seen;
        for (const QJsonValue &value : rows) {
            const QJsonObject row = value.toObject();
            const QString basetype = row.value(QStringLiteral("basetype")).toString();
            QVERIFY2(basetype == QLatin1String("probe") || basetype == QLatin1String("group")
                    || basetype == QLatin1String("device"),
                qPrintable(basetype));
            // The path leads from the top of the tree down to the row's own object. A path of 0,
            // 1, 40 therefore needs objid 40 and parentid 1, and the row of object 1 must have
            // been seen already.
            const QJsonArray path = row.value(QStringLiteral("probegroupdevice")).toArray();
            QCOMPARE(path.last().toInt(), row.value(QStringLiteral("objid")).toInt());
            // A path with a single entry belongs to the top of the tree, which has no parent to
            // look up.
            if (path.size() > 1) {
                QCOMPARE(path.at(path.size() - 2).toInt(), row.value(QStringLiteral("parentid")).toInt());
                QVERIFY(seen.contains(row.value(QStringLiteral("parentid")).toInt()));
            }
            // Asks for the member's presence and not for a value, as an object may have no
            // location of its own.
            QVERIFY(row.contains(QStringLiteral("location_raw")));
            seen.insert(row.value(QStringLiteral("objid")).toInt());
        }
        QCOMPARE(rows.first().toObject().value(QStringLiteral("objid")).toInt(), 0);
    }

    void sensorTablePagesFiltersAndSorts()
    {
        int all = 0;
        // Only one row is requested, yet treesize counts every match, so it serves to count the
        // sensors without reading them. The 200 holds as long as no earlier test adds or deletes a
        // sensor.
        table(QStringLiteral("content=sensors&columns=objid&count=1"), &all);
        QCOMPARE(all, 200);

        int alarms = 0;
        // Two filters on the same column are alternatives, so rows in status 4 and rows in status
        // 5 both belong in the answer.
        const QJsonArray down = table(
            QStringLiteral("content=sensors&columns=objid,status&count=*&filter_status=5&filter_status=4"), &alarms);
        QCOMPARE(down.size(), alarms);
        for (const QJsonValue &row : down)
            QVERIFY(QList<int>({ 4, 5 }).contains(row.toObject().value(QStringLiteral("status_raw")).toInt()));

        const QJsonArray sorted = table(QStringLiteral("content=sensors&columns=objid&count=*&sortby=-objid"));
        // Each id has to be strictly greater than the next, which also rules out an object listed
        // twice.
        for (int i = 1; i < sorted.size(); ++i)
            QVERIFY(sorted.at(i - 1).toObject().value(QStringLiteral("objid")).toInt()
                > sorted.at(i).toObject().value(QStringLiteral("objid")).toInt());
        // The page starts at offset 40, counted from 0, so its first row has to be the element at
        // index 40 of the full list in the same order.
        const QJsonArray page = table(QStringLiteral("content=sensors&columns=objid&count=20&start=40&sortby=-objid"));
        QCOMPARE(page.size(), 20);
        QCOMPARE(page.first(), sorted.at(40));
        // Asks for 20 rows from offset 190 of 200, so only 10 are left; the page is shortened
        // rather than refused.
        const QJsonArray tail = table(QStringLiteral("content=sensors&columns=objid&count=20&start=190"));
        QCOMPARE(tail.size(), 10);

        // The plain priority key lists the highest priority first, the plain down-since key the longest down.
        for (const QString &key : { QStringLiteral("priority"), QStringLiteral("downtimesince") }) {
            for (const bool minus : { false, true }) {
                // Both placeholders named %1 get the key and %2 gets the minus sign or nothing, so
                // the second round for priority asks for "sortby=-priority".
                const QJsonArray rows = table(QStringLiteral("content=sensors&columns=objid,%1&count=*&sortby=%2%1")
                                                  .arg(key, minus ? QStringLiteral("-") : QString()));
                const QString raw = key + QStringLiteral("_raw");
                const double first = rows.first().toObject().value(raw).toDouble();
                const double last = rows.last().toObject().value(raw).toDouble();
                // Compares just the two ends of the list, and strictly, so the data has to contain
                // at least two different values. For priority without the minus the larger number
                // must come first, and with it the smaller one.
                QVERIFY2(minus ? first < last : first > last, qPrintable(key));
            }
        }
    }

    // Checks how the suffix after a column's name decides its form: without one the column holds a
    // text beside a _raw member, textraw puts the raw value into the column itself, and treejson
    // gives a structured value.
    void columnRepresentationsFollowTheRequest()
    {
        const int sensor = firstSensor(3);
        const QJsonObject row = table(QStringLiteral("content=sensors&columns=objid,status,priority=textraw,"
                                                     "probegroupdevice=treejson,message=textraw,info=treejson"
                                                     "&filter_objid=%1")
                                          .arg(sensor))
                                    .first()
                                    .toObject();
        QCOMPARE(row.value(QStringLiteral("status")).toString(), QStringLiteral("Up"));
        QCOMPARE(row.value(QStringLiteral("status_raw")).toInt(), 3);
        // isDouble() is true for a JSON number only, so a number sent as text would fail here.
        QVERIFY(row.value(QStringLiteral("priority")).isDouble());
        QVERIFY(row.value(QStringLiteral("probegroupdevice")).isArray());
        QCOMPARE(row.value(QStringLiteral("message")), row.value(QStringLiteral("message_raw")));
        // The info column wraps its entries in an object with a data array; for a sensor row that
        // array holds one channel.
        const QJsonArray channel = row.value(QStringLiteral("info")).toObject().value(QStringLiteral("data")).toArray();
        QCOMPARE(channel.size(), 1);
        QVERIFY(channel.first().toObject().contains(QStringLiteral("sensorprio")));
        QVERIFY(channel.first().toObject().value(QStringLiteral("lastvalueraw")).isDouble());
    }

    void valueTableRepeatsTheValueMember()
    {
        const int sensor = firstSensor(3);
        // The id is appended rather than filled in with arg(), because arg() would take the "%2"
        // of the encoded commas for a placeholder.
        const Reply reply
            = send(url(QStringLiteral("/api/table.json?content=values&columns=datetime%2Cvalue_%2Ccoverage"
                                      "&count=2&start=0&sortby=-datetime&tableid=valuetable&id=")
                + QString::number(sensor)));
        QCOMPARE(reply.status, 200);
        // Works on the raw text because a parsed JSON object shows one entry per name and would
        // hide a repeated member. Each row is found by its opening brace and first member, which
        // works since datetime is the first column asked for. If a row is missing, indexOf() gives
        // -1 and the check below fails.
        const int firstRow = reply.body.indexOf("{\"datetime\"");
        const int secondRow = reply.body.indexOf("{\"datetime\"", firstRow + 1);
        QVERIFY(firstRow > 0 && secondRow > firstRow);
        QVERIFY(reply.body.mid(firstRow, secondRow - firstRow).count("\"value\":") >= 1);
        QCOMPARE(reply.json().value(QStringLiteral("values")).toArray().size(), 2);
    }

    // A server writes the texts of its dates at the clock of the user's zone, the zone its status reports; the date
    // numbers stay in UTC. A client that shows one from the text and another from the number shows one clock.
    void textDatesReadAtTheUsersClock_data()
    {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<int>("offset");
        // The offset is in seconds east of UTC and restates the one in the text: "-03:30" is -(3 *
        // 3600 + 30 * 60), which is -12600.
        QTest::newRow("an hour ahead") << "(UTC+01:00) Amsterdam, Berlin, Bern, Rome, Stockholm, Vienna" << 3600;
        QTest::newRow("three and a half hours behind") << "(UTC-03:30) Newfoundland" << -12600;
        QTest::newRow("UTC") << "(UTC) Coordinated Universal Time" << 0;
    }

    void textDatesReadAtTheUsersClock()
    {
        QFETCH(QString, zone);
        QFETCH(int, offset);
        // Puts in the new zone and returns the one it replaced, both within one withState() call;
        // the same lambda can therefore set and restore.
        const auto setZone = [this](const QString &text) {
            return m_server.simulation().withState(
                [text](VraxSim::DataSet &, VraxSim::Accounts &, VraxSim::ServerSettings &settings) {
                    return std::exchange(settings.timeZone, text);
                });
        };
        const QString before = setZone(zone);
        // QCOMPARE and QVERIFY leave the function when they fail, so the zone is put back by a
        // guard and not by a last statement. Otherwise one failed row would shift the clock for
        // the tests after it.
        const auto restore = qScopeGuard([&setZone, before] { setZone(before); });
        // A zone with a constant offset knows no daylight saving time, so the expected texts
        // follow the offset in the zone's label all year round.
        const QTimeZone userZone(offset);
        // Turns a date number, counted in days, into the text expected at the user's clock; day
        // 25569 is 1970-01-01. For 25569.5 this gives 43200000 ms, noon in UTC, and 13:00:00 in a
        // zone one hour ahead. Rounding is needed because a day fraction is rarely exact in
        // binary, and cutting it off could land in the second before.
        const auto atUsersClock = [&userZone](double days) {
            return QDateTime::fromMSecsSinceEpoch(qint64(std::llround((days - 25569.0) * 86400000.0)), userZone)
                .toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        };
        const int sensor = firstSensor(3);
        const QJsonObject details = send(url(QStringLiteral("/api/getsensordetails.json?id=%1").arg(sensor)))
                                        .json()
                                        .value("sensordata")
                                        .toObject();
        QCOMPARE(details.value(QStringLiteral("lastcheck")).toString(),
            atUsersClock(details.value(QStringLiteral("lastcheck_raw")).toString().toDouble()));
        const QJsonObject row
            = table(QStringLiteral("content=sensors&columns=objid,lastcheck&filter_objid=%1").arg(sensor))
                  .first()
                  .toObject();
        // Only the start is compared, as the table's text may go on after the date and time.
        QVERIFY2(row.value(QStringLiteral("lastcheck"))
                     .toString()
                     .startsWith(atUsersClock(row.value(QStringLiteral("lastcheck_raw")).toDouble())),
            qPrintable(row.value(QStringLiteral("lastcheck")).toString()));
        const QJsonObject entry
            = table(QStringLiteral("content=messages&columns=objid,datetime&count=1&start=0")).first().toObject();
        QCOMPARE(entry.value(QStringLiteral("datetime")).toString(),
            atUsersClock(entry.value(QStringLiteral("datetime_raw")).toDouble()));
    }

    // The table contents the client's requests read, as they ask for them.
    void tableContentsAnswer_data()
    {
        // Words between percent signs, such as %SENSOR%, stand for ids that exist only once the
        // server runs; the test fills them in. The second column is a lower limit, so the rows
        // don't depend on the exact size of the simulated data.
        QTest::addColumn<QString>("query");
        QTest::addColumn<int>("minimumRows");
        QTest::newRow("channels of a sensor")
            << "content=channels&columns=name,lastvalue_,info=treejson&filter_basetype=probe&filter_basetype=group"
               "&filter_basetype=device&showhide=1&sortby=probegroupdevice&count=*&start=0&id=%SENSOR%"
            << 1;
        QTest::newRow("sensors of a device with their channel")
            << "content=sensors&columns=objid,name,position=treejson,lastvalue,info=treejson,position,minimum,maximum,"
               "status=textraw,priority=textraw,message=textraw&filter_priority=1&filter_priority=2&filter_priority=3"
               "&filter_priority=4&filter_priority=5&sortby=priority&count=*&start=0&id=%DEVICE%"
            << 1;
        QTest::newRow("sensors by id") << "content=multiobj&count=*&ids=%SENSOR%,%SENSOR2%&columns=objid,name" << 2;
        QTest::newRow("library list") << "content=library&columns=objid,name,comments&filter_parentid=-6&sortby=name"
                                         "&count=*&start=0"
                                      << 3;
        QTest::newRow("library content")
            << "content=library&columns=objid,name,probegroupdevice=treejson,basetype,libkind,liblinkedid,"
               "upsens=textraw&filter_basetype=%40ntxt(sensor)&sortby=probegroupdevice&count=*&start=*&id=800"
            << 4;
        QTest::newRow("library sensors") << "content=libobjects&columns=objid,name&count=*&id=800" << 1;
        QTest::newRow("sensors by tag") << "content=reportsensors&columns=objid,name&filter_tags=@tag(pingsensor)"
                                           "&count=*&start=0&id=820"
                                        << 1;
        QTest::newRow("maps") << "content=maps&columns=objid,name,comments&sortby=name&count=*&start=0" << 3;
        QTest::newRow("reports") << "content=reports&columns=objid,name,comments&sortby=name&count=*&start=0" << 3;
        QTest::newRow("stored reports") << "content=storedreports&columns=objid,name,datetime,size&count=*&id=820" << 3;
        // A minimum of 0 still requires the answer to contain a list, although it may be empty.
        QTest::newRow("toplists") << "content=toplists&columns=name,objid,sensor" << 0;
        QTest::newRow("open tickets of a user")
            << "content=tickets&columns=objid&filter_status=1&filter_user=100&sortby=datetime&count=*&start=0" << 1;
        QTest::newRow("tickets of a group")
            << "content=tickets&columns=datetime,priority=textraw,parentid,message=textraw,user,status,name,objid,"
               "type,basetype,tickettype,usertime&filter_group=200&count=*&start=0"
            << 1;
        QTest::newRow("ticket history") << "content=ticketdata&columns=user,actions,datetime,content,modifiedby,"
                                           "usertime&sortby=-datetime&count=*&start=0&id=900000"
                                        << 1;
        QTest::newRow("user e-mail") << "content=users&columns=name,email,objid&filter_objid=100&count=*" << 1;
        QTest::newRow("log page") << "content=messages&columns=objid,datetime,parent,type,user,name,status,message,"
                                     "usertime,basetype&sortby=-datetime&count=20&start=0"
                                  << 20;
        QTest::newRow("value table") << "content=values&columns=datetime%2Cvalue_%2Ccoverage&tableid=valuetable"
                                        "&graphid=0&sortby=-datetime&count=20&start=0&id=%SENSOR%"
                                     << 20;
    }

    // Unlike table(), this keeps the whole reply, so that the status, the type of the member and
    // treesize can be checked, and the start of the body shown on failure.
    void tableContentsAnswer()
    {
        QFETCH(QString, query);
        QFETCH(int, minimumRows);
        const QJsonArray devices = table(QStringLiteral("content=sensorxref&columns=objid&filter_basetype=device"));
        const QJsonArray sensors = table(QStringLiteral("content=sensors&columns=objid&count=2"));
        // The closing percent sign is part of the search text, so "%SENSOR%" doesn't match inside
        // "%SENSOR2%" and the order of the replacements doesn't matter.
        query.replace(QLatin1String("%SENSOR%"), QString::number(sensors.at(0).toObject().value("objid").toInt()))
            .replace(QLatin1String("%SENSOR2%"), QString::number(sensors.at(1).toObject().value("objid").toInt()))
            .replace(QLatin1String("%DEVICE%"), QString::number(devices.at(1).toObject().value("objid").toInt()));
        const Reply reply = send(url(QStringLiteral("/api/table.json?output=json&") + query));
        QCOMPARE(reply.status, 200);
        const QJsonObject root = reply.json();
        const QString content = QUrlQuery(query).queryItemValue(QStringLiteral("content"));
        // Requires an actual array, since a missing member would turn into an empty one and pass
        // the rows that expect no minimum.
        QVERIFY2(root.value(content).isArray(), reply.body.left(300).constData());
        QVERIFY2(root.value(content).toArray().size() >= minimumRows, reply.body.left(300).constData());
        // treesize counts all matches and may exceed a page limited by count, but can never be
        // smaller than what was delivered.
        QVERIFY(root.value(QStringLiteral("treesize")).toInt() >= root.value(content).toArray().size());
    }

    // The column section names an object around the result list; it is empty where the list stands
    // at the top of the answer, while the search over all kinds groups its results by kind.
    void searchFindsObjectsByName_data()
    {
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<QString>("searchType");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("array");
        QTest::newRow("devices") << "/api/search.htm"
                                 << "device" << QString() << "multiobj";
        QTest::newRow("sensors with status filter") << "/api/search.htm"
                                                    << "sensor" << QString() << "multiobj";
        QTest::newRow("all kinds") << "/api/searchall.json" << QString() << "devices"
                                   << "multiobj";
    }

    void searchFindsObjectsByName()
    {
        QFETCH(QString, endpoint);
        QFETCH(QString, searchType);
        QFETCH(QString, section);
        QFETCH(QString, array);
        // The row without a search type reads the devices section, so it looks for the device's
        // name as well.
        const QString text
            = searchType == QLatin1String("sensor") ? QStringLiteral("Probe Health") : QStringLiteral("Probe Device");
        // Encoded twice, as the client sends search texts: the blank travels as %2520.
        const QByteArray twice = QUrl::toPercentEncoding(QString::fromUtf8(QUrl::toPercentEncoding(text)));
        QUrl target = url(endpoint);
        // setQuery() replaces the whole query, so the credentials that url() put there are read
        // from the old one and appended again. The pieces are joined with + because the text is
        // full of percent signs that arg() could mistake for placeholders.
        target.setQuery(QStringLiteral("output=json&maxcount=500000&start=0&count=20&searchtext=")
            + QString::fromLatin1(twice) + QStringLiteral("&searchtype=") + searchType
            + QStringLiteral("&columns=objid,name,status&filter_status=3&filter_status=5&")
            + QUrlQuery(target).query());
        // Makes sure that QUrl has kept the double encoding; if it had reduced %2520 to %20, the
        // search would pass without testing the second decoding.
        QVERIFY(target.toEncoded().contains("%2520"));
        const Reply reply = send(target);
        QCOMPARE(reply.status, 200);
        QJsonObject root = reply.json();
        if (!section.isEmpty())
            root = root.value(section).toObject();
        const QJsonArray rows = root.value(array).toArray();
        QVERIFY2(!rows.isEmpty(), reply.body.left(300).constData());
        for (const QJsonValue &row : rows)
            QVERIFY(row.toObject().value(QStringLiteral("name")).toString().contains(text));
        // Requires that the matches all fit on the page of 20, as treesize counts every match.
        QCOMPARE(root.value(QStringLiteral("treesize")).toInt(), rows.size());
    }

    void unknownContentIsRefused()
    {
        QCOMPARE(send(url(QStringLiteral("/api/table.json?content=nosuchthing&columns=objid"))).status, 400);
    }

    // Walks one sensor through pausing, resuming, marking, rating and renaming, then acknowledges
    // another one and deletes both. Each step is confirmed by a fresh read. The deletion is final
    // for the shared server, so tests after this one work with two sensors fewer.
    void actionsChangeWhatTheNextReadShows()
    {
        const int sensor = firstSensor(3);
        QCOMPARE(send(url(QStringLiteral("/api/pause.htm?action=0&pausemsg=test&id=%1").arg(sensor))).status, 200);
        // Pausing moves the raw status from 3 to 7, and resuming has to bring back 3.
        QCOMPARE(sensorRow(sensor).value(QStringLiteral("status_raw")).toInt(), 7);
        QCOMPARE(send(url(QStringLiteral("/api/pause.htm?action=1&id=%1").arg(sensor))).status, 200);
        QCOMPARE(sensorRow(sensor).value(QStringLiteral("status_raw")).toInt(), 3);

        // The action is a toggle, so the value before it is noted and the opposite expected,
        // whichever way the simulated data starts.
        const bool favourite = sensorRow(sensor).value(QStringLiteral("favorite")).toInt() == 1;
        QCOMPARE(send(url(QStringLiteral("/api/fave.htm?id=%1&action=toggle").arg(sensor))).status, 200);
        QCOMPARE(sensorRow(sensor).value(QStringLiteral("favorite")).toInt() == 1, !favourite);

        QCOMPARE(send(url(QStringLiteral("/api/setpriority.htm?id=%1&prio=5").arg(sensor))).status, 200);
        QCOMPARE(sensorRow(sensor).value(QStringLiteral("priority")).toInt(), 5);

        // The rename form carries the name percent-encoded once more, as the client builds it.
        const QString name = QStringLiteral("Web & DB ä");
        const Reply renamed = send(url(QStringLiteral("/editsettings")), "POST",
            form({ { QStringLiteral("id"), QString::number(sensor) },
                { QStringLiteral("name_"), QString::fromUtf8(QUrl::toPercentEncoding(name)) } }));
        QCOMPARE(renamed.status, 200);
        QCOMPARE(sensorRow(sensor).value(QStringLiteral("name")).toString(), name);

        const int down = firstSensor(5);
        QCOMPARE(
            send(url(QStringLiteral("/api/acknowledgealarm.htm?ackmsg=mine&duration=0&id=%1").arg(down))).status, 200);
        // An acknowledged alarm changes its raw status from 5 to 13, so it no longer counts among
        // the sensors found with status 5.
        QCOMPARE(sensorRow(down).value(QStringLiteral("status_raw")).toInt(), 13);

        // Several ids are passed in one request, separated by a comma, and both have to go.
        QCOMPARE(
            send(url(QStringLiteral("/api/deleteobject.htm?approve=1&id=%1,%2").arg(sensor).arg(down))).status, 200);
        int remaining = 0;
        table(QStringLiteral("content=sensors&columns=objid&count=1"), &remaining);
        // 200 sensors less the two deleted ones; the same fixed total is used in
        // sensorTablePagesFiltersAndSorts().
        QCOMPARE(remaining, 198);
        // An action on a deleted id must be refused with 400, so a client notices that its object
        // is gone.
        QCOMPARE(send(url(QStringLiteral("/api/pause.htm?action=0&id=%1").arg(sensor))).status, 400);
    }

    void readOnlyUsersCannotAct()
    {
        const int sensor = firstSensor(3);
        QUrl target(m_server.url()
            + QStringLiteral("/api/pause.htm?action=0&id=%1&username=readonly&passhash=%2")
                  .arg(sensor)
                  .arg(m_server.passhash(QStringLiteral("readonly"))));
        // The login itself is valid, so the refusal is 403 and not the 401 of wrong credentials.
        QCOMPARE(send(target).status, 403);
        // Read back with the main user's credentials, to prove that the refused request has
        // changed nothing.
        QCOMPARE(sensorRow(sensor).value(QStringLiteral("status_raw")).toInt(), 3);
    }

    void requestLogKeepsWhatTheClientSent()
    {
        // Empties the log first, because the requests of earlier tests are still in it and would
        // break the exact counts and positions below.
        m_server.clearRequests();
        send(url(QStringLiteral("/api/moveobject.htm")), "POST",
            form({ { QStringLiteral("id"), QStringLiteral("12") },
                { QStringLiteral("targetid"), QStringLiteral("3") } }));
        send(url(QStringLiteral("/api/table.json?content=sensors&columns=objid&filter_status=5&filter_status=4")));
        const QList<VraxSim::HttpRequest> all = m_server.requests();
        QCOMPARE(all.size(), 2);
        const VraxSim::HttpRequest &post = all.first();
        QCOMPARE(post.method, QByteArray("POST"));
        QCOMPARE(post.path, QStringLiteral("/api/moveobject.htm"));
        QCOMPARE(post.header("user-agent"), QByteArray("Vrax Desktop/26.3.0 (Windows)"));
        QCOMPARE(post.body, QByteArray("id=12&targetid=3"));
        // The log keeps the form as decoded pairs beside the raw body, in the order in which they
        // were sent.
        QCOMPARE(post.form.first(), qMakePair(QStringLiteral("id"), QStringLiteral("12")));
        // requests() answers a list by value: kept here, the request read below outlives this statement.
        const QList<VraxSim::HttpRequest> tables = m_server.requests(QStringLiteral("/api/table.json"));
        QCOMPARE(tables.size(), 1);
        const VraxSim::HttpRequest &get = tables.first();
        // Both items with the same name are kept, in the order they were sent and not sorted.
        QCOMPARE(get.allItems(QStringLiteral("filter_status")), QStringList({ "5", "4" }));
        // Holds because url() appends passhash after everything else.
        QCOMPARE(get.query.last().first, QStringLiteral("passhash"));
    }

    // The error column is the Qt error a client sees, stored as an int like the fault's kind. The
    // malformed and truncated rows arrive as a normal 200 without a network error, so that only
    // parsing the body reveals the damage.
    void faultsTakeEffect_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("error");
        QTest::addColumn<bool>("validJson");
        QTest::newRow("service unavailable")
            << int(Fault::HttpStatus) << 503 << int(QNetworkReply::ServiceUnavailableError) << false;
        QTest::newRow("forbidden") << int(Fault::HttpStatus) << 403 << int(QNetworkReply::ContentAccessDenied) << false;
        QTest::newRow("not found") << int(Fault::HttpStatus) << 404 << int(QNetworkReply::ContentNotFoundError)
                                   << false;
        QTest::newRow("unauthorised") << int(Fault::HttpStatus) << 401
                                      << int(QNetworkReply::AuthenticationRequiredError) << false;
        QTest::newRow("malformed") << int(Fault::MalformedJson) << 200 << int(QNetworkReply::NoError) << false;
        QTest::newRow("truncated") << int(Fault::TruncatedJson) << 200 << int(QNetworkReply::NoError) << false;
        // The status is 0 because the connection ends before an HTTP status has arrived.
        QTest::newRow("dropped") << int(Fault::DropConnection) << 0 << int(QNetworkReply::RemoteHostClosedError)
                                 << false;
        // The control row: a fault that does nothing has to leave a normal, parseable answer.
        QTest::newRow("none") << int(Fault::None) << 200 << int(QNetworkReply::NoError) << true;
    }

    void faultsTakeEffect()
    {
        QFETCH(int, kind);
        QFETCH(int, status);
        QFETCH(int, error);
        QFETCH(bool, validJson);
        Fault fault = Fault::of(Fault::Kind(kind));
        // Set for every row; for the kinds that aren't about an HTTP status the column still holds
        // the result expected from the reply.
        fault.status = status;
        m_server.setFault(QStringLiteral("/api/table.json"), fault);
        const Reply reply = send(url(QStringLiteral("/api/table.json?content=sensors&columns=objid,lastvalue")));
        QCOMPARE(reply.status, status);
        QCOMPARE(int(reply.error), error);
        QJsonParseError parse;
        QJsonDocument::fromJson(reply.body, &parse);
        QCOMPARE(parse.error == QJsonParseError::NoError, validJson);
        // Other endpoints are not hit.
        QCOMPARE(send(url(QStringLiteral("/api/getstatus.htm?id=0"))).status, 200);
    }

    // INF is not a JSON value, so a strict parser refuses the whole answer. The test looks for it
    // in the raw text, then replaces it with 0 in a copy to prove that everything else in the
    // answer is well formed.
    void nonFiniteNumbersAreWrittenAsTheServersDo()
    {
        m_server.setFault(QStringLiteral("/api/table.json"), Fault::of(Fault::NonFiniteNumbers));
        const Reply reply
            = send(url(QStringLiteral("/api/table.json?content=sensors&columns=objid,lastvalue&count=5")));
        QVERIFY(reply.body.contains("\"lastvalue_raw\":INF"));
        QVERIFY(QJsonDocument::fromJson(QByteArray(reply.body).replace("\":INF", "\":0")).isObject());
    }

    void faultCanHitOnlyTheNextRequests()
    {
        Fault fault = Fault::httpStatus(503);
        // The fault applies to one request and is then used up: the first call gets 503, the
        // second one 200. The asterisk stands for any path.
        fault.times = 1;
        m_server.setFault(QStringLiteral("*"), fault);
        QCOMPARE(send(url(QStringLiteral("/api/getstatus.htm?id=0"))).status, 503);
        QCOMPARE(send(url(QStringLiteral("/api/getstatus.htm?id=0"))).status, 200);
    }

    // The log notes when each answer left: a held answer later than its request, one never sent not at all.
    void delayAndSilenceHoldTheAnswer()
    {
        // The log is cleared because the number and order of the logged polls are checked at the
        // end.
        m_server.clearRequests();
        m_server.setFault(QStringLiteral("/api/getstatus.htm"), Fault::delay(300));
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(send(url(QStringLiteral("/api/getstatus.htm?id=0"))).status, 200);
        // Measured around the whole request, so only a lower limit is certain; the transfer itself
        // adds to the 300 ms.
        QVERIFY(timer.elapsed() >= 300);

        m_server.setFault(QStringLiteral("/api/getstatus.htm"), Fault::of(Fault::NoAnswer));
        // Waits for only 500 ms, as this request can end in nothing but a timeout.
        const Reply silent = send(url(QStringLiteral("/api/getstatus.htm?id=0")), "GET", QByteArray(), {}, 500);
        QVERIFY(!silent.finished);
        const QList<VraxSim::HttpRequest> polls = m_server.requests(QStringLiteral("/api/getstatus.htm"));
        QCOMPARE(polls.size(), 2);
        // The first logged poll is the delayed one, and both times come from the server's log, so
        // the client's own delays don't count here.
        QVERIFY(polls.first().answeredMs >= polls.first().receivedMs + 300);
        // The value 0 marks a request that was received but never answered.
        QCOMPARE(polls.last().answeredMs, 0);
    }

    // Builds its request by hand, because send() offers no way to choose a redirect policy.
    void redirectNamesItsTarget()
    {
        Fault fault = Fault::of(Fault::Redirect);
        fault.location = "http://127.0.0.1:1/elsewhere";
        m_server.setFault(QStringLiteral("/api/getpasshash.htm"), fault);
        QNetworkRequest request(url(QStringLiteral("/api/getpasshash.htm"), false));
        // Without the manual policy Qt may follow the redirect itself, and the test would see the
        // failure of the target instead of the 302 and its Location header.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
        QNetworkReply *reply = m_manager.post(request, QByteArray("username=vraxadmin&password=vraxdemo"));
        QSignalSpy finished(reply, &QNetworkReply::finished);
        QVERIFY(finished.wait(TestWaits::bound));
        QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 302);
        QCOMPARE(reply->rawHeader("Location"), fault.location);
        reply->deleteLater();
    }

    // Fetched without credentials, since a client needs this answer before anyone has logged in.
    // The first check needs single sign-on to be off still; the settings changed here stay on for
    // the rest of the run.
    void singleSignOnConfigurationIsPublic()
    {
        QJsonObject config = send(url(QStringLiteral("/public/sso.config.htm"), false)).json();
        // Comparing with QJsonValue(false) fails for a missing member too, whereas toBool() would
        // give false for it.
        QCOMPARE(config.value(QStringLiteral("SsoConfigured")), QJsonValue(false));
        m_server.simulation().withState([](VraxSim::DataSet &, VraxSim::Accounts &, VraxSim::ServerSettings &settings) {
            settings.ssoConfigured = true;
            settings.ssoProvider = QStringLiteral("Example ID");
        });
        config = send(url(QStringLiteral("/public/sso.config.htm"), false)).json();
        QCOMPARE(config.value(QStringLiteral("SsoConfigured")), QJsonValue(true));
        QCOMPARE(config.value(QStringLiteral("SsoProvider")).toString(), QStringLiteral("Example ID"));
    }

    // Follows the chain a client goes through: log in for a session token, create an API key with
    // it, work with the key, then delete the key. Each step needs a value returned by the one
    // before, so the order can't be changed.
    void secondApiSessionKeysAndDevices()
    {
        QCOMPARE(send(url(QStringLiteral("/api/v2/health"), false)).status, 204);
        // Naming the content type here keeps send() from labelling the bodies as form data.
        const QList<QPair<QByteArray, QByteArray>> json
            = { { "Content-Type", "application/json" }, { "X-Client-Type", "vududad" } };
        QCOMPARE(send(url(QStringLiteral("/api/v2/session"), false), "POST",
                     R"({"username":"vraxadmin","password":"wrong"})", json)
                     .status,
            401);
        const QJsonObject session = send(url(QStringLiteral("/api/v2/session"), false), "POST",
            R"({"username":"vraxadmin","password":"vraxdemo"})", json)
                                        .json();
        const QString token = session.value(QStringLiteral("token")).toString();
        const QString userId = session.value(QStringLiteral("user")).toObject().value(QStringLiteral("id")).toString();
        QVERIFY(!token.isEmpty());
        QCOMPARE(session.value(QStringLiteral("user")).toObject().value(QStringLiteral("role")).toString(),
            QStringLiteral("ADMIN"));

        // Adds the secret to a copy of the JSON headers, so the shared list stays free of
        // credentials and can be used again for another token.
        auto bearer = [&json](const QString &secret) {
            auto headers = json;
            headers.append({ "Authorization", "Bearer " + secret.toUtf8() });
            return headers;
        };
        const QUrl keys = url(QStringLiteral("/api/v2/users/%1/api-keys").arg(userId), false);
        const QJsonObject created = QJsonDocument::fromJson(
            send(keys, "POST", R"({"name":"Vrax Polyvane Key","access_level":"FULL"})", bearer(token)).body)
                                        .object();
        const QString keyId = created.value(QStringLiteral("id")).toString();
        // The id names the key when it is deleted later, while the key itself is what is sent as
        // bearer.
        const QString key = created.value(QStringLiteral("key")).toString();
        QVERIFY(!keyId.isEmpty() && !key.isEmpty());
        const QJsonArray listed = QJsonDocument::fromJson(send(keys, "GET", QByteArray(), bearer(token)).body).array();
        // Expects exactly one key, so this user must have had none before this test.
        QCOMPARE(listed.size(), 1);
        QCOMPARE(listed.first().toObject().value(QStringLiteral("access_level")).toString(), QStringLiteral("FULL"));

        const Reply page
            = send(url(QStringLiteral("/api/v2/devices?offset=0&limit=7"), false), "GET", QByteArray(), bearer(key));
        QCOMPARE(QJsonDocument::fromJson(page.body).array().size(), 7);
        // The body holds just the page, so the total number has to come from a header; it must
        // exceed 7 for the limit to have cut anything off.
        QVERIFY(page.header("x-total-count").toInt() > 7);
        QCOMPARE(send(url(QStringLiteral("/api/v2/devices"), false)).status, 401);

        const QUrl deletion = url(QStringLiteral("/api/v2/users/api-keys/%1").arg(keyId), false);
        // The key authorises its own deletion, and the next request proves that it stops working
        // at once.
        QCOMPARE(send(deletion, "DELETE", QByteArray(), bearer(key)).status, 204);
        QCOMPARE(send(url(QStringLiteral("/api/v2/devices"), false), "GET", QByteArray(), bearer(key)).status, 401);
    }

    void secondPortSharesTheServersState()
    {
        // A server of its own, as the test stops it at the end and the shared one must keep
        // running.
        SimulatedServer pair;
        QVERIFY(pair.start());
        QVERIFY(pair.listenAlso(0) == true);
        pair.clearRequests();
        const QUrl statusUrl(pair.url() + QStringLiteral("/api/getstatus.htm?id=0&apitoken=") + pair.token());
        QCOMPARE(send(statusUrl).status, 200);
        QCOMPARE(pair.requests(QStringLiteral("/api/getstatus.htm")).size(), 1);
        pair.stop();
        // The address is the one that answered 200 a moment ago, so the refusal shows that stop()
        // has closed the port.
        QCOMPARE(send(statusUrl).error, QNetworkReply::ConnectionRefusedError);
    }

    // Tests the separate program through its printed text alone: the address and the login are
    // read from its output and then used for a real login.
    void programPrintsItsAddressAndDemoLogin()
    {
        QProcess program;
        // Without the demo's second API on 127.0.0.1:1615, where clients of tests running beside this one look.
        program.start(TestEnvironment::binDir() + QStringLiteral("/vraxsim"),
            { QStringLiteral("--demo"), QStringLiteral("--size"), QStringLiteral("300"), QStringLiteral("--port"),
                QStringLiteral("0"), QStringLiteral("--apiv2-port"), QStringLiteral("0") });
        QVERIFY(program.waitForStarted());
        QByteArray output;
        // Output arrives in pieces of any size, so it is collected until the line with the login
        // shows up. The loop also ends when nothing comes for 10 seconds or the program exits; the
        // pattern checks below then fail and show what was printed.
        while (!output.contains("password") && program.waitForReadyRead(10000))
            output += program.readAllStandardOutput();
        // The port has to be read from the output since it isn't known beforehand, and the number
        // of sensors must repeat the value passed as size.
        const QRegularExpressionMatch address
            = QRegularExpression(QStringLiteral("listening on (http://127\\.0\\.0\\.1:\\d+) with 300 sensors"))
                  .match(QString::fromUtf8(output));
        const QRegularExpressionMatch login
            = QRegularExpression(QStringLiteral("user \"([^\"]+)\", password \"([^\"]+)\""))
                  .match(QString::fromUtf8(output));
        QVERIFY2(address.hasMatch() && login.hasMatch(), output.constData());
        const Reply reply = send(QUrl(address.captured(1) + QStringLiteral("/api/getpasshash.htm")), "POST",
            form({ { QStringLiteral("username"), login.captured(1) },
                { QStringLiteral("password"), login.captured(2) } }));
        QCOMPARE(reply.status, 200);
        // The answer to a login must start like a number without a leading zero. The check for an
        // empty body comes first because at(0) needs at least one character.
        QVERIFY(!reply.body.isEmpty() && reply.body.at(0) >= '1' && reply.body.at(0) <= '9');
        // The program is ended by force and then waited for, since a QProcess object must not be
        // destroyed while its process is still running.
        program.kill();
        program.waitForFinished();
    }

    // Uses a second server with a certificate generated for this run, and tries the same address
    // first without and then with certificate errors ignored.
    void servesHttpsWithAGeneratedCertificate()
    {
        const std::optional<TestCertificate> certificate
            = TestCertificates::generate(testEnvironment().path(QStringLiteral("certificates")));
        QVERIFY(certificate);
        SimulatedServer secure;
        QVERIFY(secure.startTls(*certificate));
        QVERIFY(secure.url().startsWith(QLatin1String("https://127.0.0.1:")));
        const QUrl target(secure.url() + QStringLiteral("/public/sso.config.htm"));

        // Self-signed: refused unless the client trusts it.
        QCOMPARE(send(target).error, QNetworkReply::SslHandshakeFailedError);
        // Set only after the refused attempt: once a connection has been accepted, the shared
        // manager may reuse it without a new handshake, and a refusal could no longer be seen.
        // cleanup() takes the setting back.
        m_ignoreSslErrors = true;
        const Reply trusted = send(target);
        QCOMPARE(trusted.status, 200);
        QVERIFY(trusted.json().contains(QStringLiteral("SsoConfigured")));
    }
};

// The .moc include that follows is required because the class with Q_OBJECT is defined in this
// source file and not in a header, so its generated code has to be compiled here.
VRAX_TEST_MAIN(TestSimulatedServer)
#include "tst_simulatedserver.moc"
