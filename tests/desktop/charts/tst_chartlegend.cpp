/*
 * Runs a chart legend against a simulated server: a test cans the JSON reply for one path, lets
 * the legend ask for it, waits until the request object is gone from the legend's children, and
 * then reads the entries and signals. load() is that round trip, and entries() and texts() read
 * the result back. The server and the account are made once and shared, while init() wipes canned
 * replies and recorded requests so that one test's traffic does not count in the next. Tests of
 * overtaken, dropped and failed requests call requestLegend() themselves, since they need control
 * while the reply is due.
 */
#include "desktop/api/GetChartLegendRequest.h"
#include "desktop/charts/ChartLegend.h"
#include "desktop/charts/ChartLegendItem.h"
#include "support/RequestFixture.h"
#include "support/TestEnvironment.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

using VraxSim::Fault;

namespace {

// Serves both to can a reply and to look up recorded requests, so it must be the very path the
// legend's request asks for.
const QString legendPath = QStringLiteral("/api/chartlegend.json");

struct LegendChannel
{
    int id;
    QString name;
    QString unit;
    // Hex digits without a leading hash, as the reply carries them; the entries are expected to
    // turn them into #b7b7b7.
    QString color = QStringLiteral("b7b7b7");
};

// Equal arguments give equal bytes, which the rows for an identical refresh rely on. A non-empty
// extra puts one more field into each item, so the bytes differ while name, unit and colour stay
// the same.
QByteArray legendReply(const QList<LegendChannel> &channels, const QString &extra = QString())
{
    QJsonArray items;
    for (const LegendChannel &channel : channels) {
        QJsonObject item { { QStringLiteral("channelid"), channel.id }, { QStringLiteral("name"), channel.name },
            { QStringLiteral("unit"), channel.unit }, { QStringLiteral("color"), channel.color } };
        if (!extra.isEmpty())
            item.insert(QStringLiteral("extra"), extra);
        items.append(item);
    }
    return QJsonDocument(QJsonObject { { QStringLiteral("items"), items } }).toJson(QJsonDocument::Compact);
}

const QList<LegendChannel> threeChannels = { { 1, QStringLiteral("Traffic In"), QStringLiteral("kbit/s") },
    { 2, QStringLiteral("Traffic Out"), QStringLiteral("kbit/s") }, { 3, QStringLiteral("Total"), QString() } };

// Entries come in child order, which the tests use as display order. isHidden() is asked because
// isVisible() is false for any child whose window is not on screen, as in these tests.
QList<ChartLegendItem *> entries(const ChartLegend &legend)
{
    QList<ChartLegendItem *> list;
    for (QObject *child : legend.children()) {
        auto *item = qobject_cast<ChartLegendItem *>(child);
        if (item && !item->isHidden())
            list.append(item);
    }
    return list;
}

QStringList texts(const ChartLegend &legend)
{
    QStringList list;
    for (const ChartLegendItem *item : entries(legend))
        list.append(item->text());
    return list;
}

} // namespace

// The legend of a graph window: what it builds from the server's channel list, which channels it reports hidden,
// and which replies it lets through.
class TestChartLegend : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    // Qt Test calls this before each test function and before each row of a data-driven one.
    void init();
    void buildsEntriesInServerOrder();
    void unchangedRefreshKeepsTheUsersChoice_data();
    void unchangedRefreshKeepsTheUsersChoice();
    void hiddenChannelModes_data();
    void hiddenChannelModes();
    void negativeChannels_data();
    void negativeChannels();
    void clickReportsTheNewState();
    void newerRequestWins();
    void clearDropsTheReplyOnItsWay();
    void failedRequestIsFreed();
    void entryGeometry_data();
    void entryGeometry();

private:
    // Asks for the legend with the canned reply and waits until the request is gone.
    void load(ChartLegend &legend, const QByteArray &reply, bool keepIfUnchanged = false,
        bool negativeChannelsToggleable = false, bool disabled = false);

    SimulatedServer m_server;
    // Declared after the server it was made from, so it is destroyed before it.
    std::unique_ptr<Account> m_account;
};

// A failed QVERIFY here leaves the account null, and Qt Test then runs none of the test functions.
void TestChartLegend::initTestCase()
{
    QVERIFY(m_server.start());
    m_account = RequestFixture::account(m_server);
}

void TestChartLegend::init()
{
    m_server.clearFaults();
    m_server.clearRequests();
}

// The id 2001 is what the server sees as the request's id. A check that fails in here returns from
// load() alone, so the calling test still runs on, already marked as failed.
void TestChartLegend::load(
    ChartLegend &legend, const QByteArray &reply, bool keepIfUnchanged, bool negativeChannelsToggleable, bool disabled)
{
    m_server.setFault(legendPath, Fault::cannedBody(reply));
    legend.requestLegend(m_account.get(), 2001, disabled, keepIfUnchanged, negativeChannelsToggleable);
    // The request is a child of the legend and disappears once it is done, whether or not it led
    // to new entries, so its absence marks the end of the round trip.
    QTRY_VERIFY(legend.findChildren<GetChartLegendRequest *>().isEmpty());
    // Removed entries go with the next turn of the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestChartLegend::buildsEntriesInServerOrder()
{
    ChartLegend legend;
    QSignalSpy created(&legend, &ChartLegend::createdLegends);
    load(legend, legendReply(threeChannels));
    QCOMPARE(created.size(), 1);
    // An entry's text is the name, two spaces, the unit and one space. The empty unit of the third
    // channel therefore leaves three spaces after "Total".
    QCOMPARE(texts(legend),
        QStringList({ QStringLiteral("Traffic In  kbit/s "), QStringLiteral("Traffic Out  kbit/s "),
            QStringLiteral("Total   ") }));
    for (ChartLegendItem *item : entries(legend)) {
        QVERIFY(item->isChecked());
        QVERIFY(item->isEnabled());
        QCOMPARE(item->color(), QColor(QStringLiteral("#b7b7b7")));
    }
    // The server's channel id travels with the entry as a dynamic property, independent of its
    // place in the list.
    QCOMPARE(entries(legend).at(1)->property("channelid").toInt(), 2);
    const QList<VraxSim::HttpRequest> sent = m_server.requests(legendPath);
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent.first().item(QStringLiteral("id")), QStringLiteral("2001"));
    QCOMPARE(sent.first().item(QStringLiteral("theme")), QStringLiteral("0"));
}

void TestChartLegend::unchangedRefreshKeepsTheUsersChoice_data()
{
    QTest::addColumn<QByteArray>("refresh");
    QTest::addColumn<bool>("keepIfUnchanged");
    QTest::addColumn<bool>("rebuilt");
    QTest::newRow("identical, kept") << legendReply(threeChannels) << true << false;
    // Nothing visible changes here, yet a rebuild is expected: the comparison covers the reply
    // beyond the fields the legend shows.
    QTest::newRow("a field that is not shown differs")
        << legendReply(threeChannels, QStringLiteral("x")) << true << true;
    // A copy, so the shared list keeps its colours. The changed channel is not the one the test
    // hides.
    QList<LegendChannel> recoloured = threeChannels;
    recoloured[2].color = QStringLiteral("ff0000");
    QTest::newRow("a colour differs") << legendReply(recoloured) << true << true;
    QTest::newRow("identical without keep") << legendReply(threeChannels) << false << true;
}

// The click hides channel 2, and mode 2 of updateHiddenChannels() reads that back without changing
// it. Rebuilt entries start out checked, so an empty list of hidden channels proves a rebuild and
// "2" proves the old entries stayed.
void TestChartLegend::unchangedRefreshKeepsTheUsersChoice()
{
    QFETCH(QByteArray, refresh);
    QFETCH(bool, keepIfUnchanged);
    QFETCH(bool, rebuilt);
    ChartLegend legend;
    load(legend, legendReply(threeChannels));
    entries(legend).at(1)->click();
    QCOMPARE(legend.updateHiddenChannels(2), QStringLiteral("2"));
    // Made after the first load, so it counts the refresh alone.
    QSignalSpy created(&legend, &ChartLegend::createdLegends);
    load(legend, refresh, keepIfUnchanged);
    QCOMPARE(created.size(), rebuilt ? 1 : 0);
    QCOMPARE(legend.updateHiddenChannels(2), rebuilt ? QString() : QStringLiteral("2"));
    // Three in either case: a rebuild replaces the entries and does not add to them.
    QCOMPARE(entries(legend).size(), 3);
}

void TestChartLegend::hiddenChannelModes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("hidden");
    QTest::newRow("read") << 2 << QStringLiteral("2,3");
    QTest::newRow("hide all") << 0 << QStringLiteral("1,2,3");
    QTest::newRow("show all") << 1 << QString();
}

void TestChartLegend::hiddenChannelModes()
{
    QFETCH(int, mode);
    QFETCH(QString, hidden);
    ChartLegend legend;
    // A legend without entries counts as having all its channels hidden.
    QVERIFY(legend.allChannelsHidden());
    load(legend, legendReply(threeChannels));
    QVERIFY(!legend.allChannelsHidden());
    entries(legend).at(1)->setChecked(false);
    entries(legend).at(2)->setChecked(false);
    // Made after the two setChecked() calls, so it watches updateHiddenChannels() alone, which
    // must not pass for a click of the user.
    QSignalSpy clicked(&legend, &ChartLegend::clickedLegend);
    QCOMPARE(legend.updateHiddenChannels(mode), hidden);
    // With mode 2 channel 1 is still shown, so hiding all is the one mode that ends with
    // everything hidden.
    QCOMPARE(legend.allChannelsHidden(), mode == 0);
    QVERIFY(clicked.isEmpty());
}

void TestChartLegend::negativeChannels_data()
{
    QTest::addColumn<bool>("toggleable");
    QTest::addColumn<bool>("disabled");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("hiddenAfterHideAll");
    // A negative channel that cannot be toggled stays checked and disabled, and hiding all passes
    // it over: the list is "4", not "-1,4".
    QTest::newRow("fixed") << false << false << false << QStringLiteral("4");
    QTest::newRow("toggleable") << true << false << true << QStringLiteral("-1,4");
    // Read-only disables the entry for the user, but updateHiddenChannels() can still uncheck it.
    QTest::newRow("toggleable in a read-only legend") << true << true << false << QStringLiteral("-1,4");
}

void TestChartLegend::negativeChannels()
{
    QFETCH(bool, toggleable);
    QFETCH(bool, disabled);
    QFETCH(bool, enabled);
    QFETCH(QString, hiddenAfterHideAll);
    ChartLegend legend;
    load(legend,
        legendReply({ { -1, QStringLiteral("Downtime"), QStringLiteral("%") },
            { 4, QStringLiteral("Ping"), QStringLiteral("ms") } }),
        false, toggleable, disabled);
    ChartLegendItem *negative = entries(legend).first();
    QVERIFY(negative->isChecked());
    QCOMPARE(negative->isEnabled(), enabled);
    QCOMPARE(legend.updateHiddenChannels(0), hiddenAfterHideAll);
    QCOMPARE(negative->isChecked(), !toggleable);
    QCOMPARE(legend.updateHiddenChannels(1), QString());
}

// The signal carries the hidden ids after the click, the entry's new state and its id. Clicking 1,
// 3 and 1 again gives "1", then "1,3", then "3" with true, because channel 1 is back.
void TestChartLegend::clickReportsTheNewState()
{
    ChartLegend legend;
    load(legend, legendReply(threeChannels));
    QSignalSpy clicked(&legend, &ChartLegend::clickedLegend);
    entries(legend).at(0)->click();
    entries(legend).at(2)->click();
    entries(legend).at(0)->click();
    QCOMPARE(clicked.size(), 3);
    QCOMPARE(clicked.at(0), QVariantList({ QStringLiteral("1"), false, 1 }));
    QCOMPARE(clicked.at(1), QVariantList({ QStringLiteral("1,3"), false, 3 }));
    QCOMPARE(clicked.at(2), QVariantList({ QStringLiteral("3"), true, 1 }));
}

void TestChartLegend::newerRequestWins()
{
    // The first object's legend comes late; the second object's must stay.
    ChartLegend legend;
    Fault slow = Fault::cannedBody(legendReply({ { 7, QStringLiteral("Old object"), QString() } }));
    slow.delayMs = 400;
    // The delay is meant for the first request alone.
    slow.times = 1;
    m_server.setFault(legendPath, slow);
    legend.requestLegend(m_account.get(), 1, false, false, false);
    // The first request must have reached the server before the canned reply is exchanged, or it
    // would get the quick one.
    QTRY_COMPARE(m_server.requests(legendPath).size(), 1);
    m_server.setFault(legendPath, Fault::cannedBody(legendReply(threeChannels)));
    QSignalSpy created(&legend, &ChartLegend::createdLegends);
    legend.requestLegend(m_account.get(), 2, false, false, false);
    QTRY_COMPARE(created.size(), 1);
    // Longer than the 400 ms delay, so a late reply that was still let through would show up as a
    // second signal.
    QTest::qWait(700);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(created.size(), 1);
    QCOMPARE(entries(legend).size(), 3);
    QTRY_VERIFY(legend.findChildren<GetChartLegendRequest *>().isEmpty());
}

void TestChartLegend::clearDropsTheReplyOnItsWay()
{
    ChartLegend legend;
    load(legend, legendReply(threeChannels));
    Fault slow = Fault::cannedBody(legendReply({ { 7, QStringLiteral("Old object"), QString() } }));
    slow.delayMs = 300;
    m_server.setFault(legendPath, slow);
    QSignalSpy created(&legend, &ChartLegend::createdLegends);
    legend.requestLegend(m_account.get(), 1, false, false, false);
    // Called before control returns to the event loop, so the reply cannot have been handled yet.
    legend.clear();
    QTest::qWait(600);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(created.isEmpty());
    QVERIFY(entries(legend).isEmpty());
}

// An error status frees the request without a signal and leaves the three earlier entries in
// place.
void TestChartLegend::failedRequestIsFreed()
{
    ChartLegend legend;
    load(legend, legendReply(threeChannels));
    m_server.setFault(legendPath, Fault::httpStatus(500));
    QSignalSpy created(&legend, &ChartLegend::createdLegends);
    legend.requestLegend(m_account.get(), 2001, false, false, false);
    QTRY_VERIFY(legend.findChildren<GetChartLegendRequest *>().isEmpty());
    QVERIFY(created.isEmpty());
    QCOMPARE(entries(legend).size(), 3);
}

void TestChartLegend::entryGeometry_data()
{
    QTest::addColumn<bool>("checked");
    QTest::newRow("shown") << true;
    QTest::newRow("hidden") << false;
}

void TestChartLegend::entryGeometry()
{
    QFETCH(bool, checked);
    ChartLegendItem item(QStringLiteral("Traffic In  kbit/s "));
    item.setColor(QStringLiteral("5bc4bf"));
    item.setChecked(checked);
    QCOMPARE(item.spacing(), 2);
    QCOMPARE(item.borderWidth(), 2);
    // The box is 8 until sizeHint() is asked, which sets it to the font's height. Code that needs
    // the box's real size has to call sizeHint() first.
    QCOMPARE(item.boxSize(), 8);
    const QFontMetrics metrics(QApplication::font("QLabel"));
    const QSize hint = item.sizeHint();
    // A text 100 wide in a font 16 high gives 100 + 16 + 4 = 120 by 16.
    QCOMPARE(hint, QSize(metrics.boundingRect(item.text()).width() + metrics.height() + 4, metrics.height()));
    QCOMPARE(item.boxSize(), metrics.height());
    item.resize(hint);
    const QImage picture = item.grab().toImage();
    // The box is filled while the channel is shown and only outlined while it is hidden.
    const QPoint middle(item.boxSize() / 2, item.boxSize() / 2);
    QCOMPARE(picture.pixelColor(middle) == QColor(QStringLiteral("#5bc4bf")), checked);
    // Column 1 lies within the border of width 2, so it has the channel's colour in both states.
    QCOMPARE(picture.pixelColor(1, middle.y()), QColor(QStringLiteral("#5bc4bf")));
}

VRAX_TEST_MAIN(TestChartLegend)
#include "tst_chartlegend.moc"
