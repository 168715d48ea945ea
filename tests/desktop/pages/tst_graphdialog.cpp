/*
 * Opens graph windows against a simulated server and checks their time ranges, their controls and
 * the image requests they send. One sensor and, except in the account removal test, one account
 * are shared; the graph sizes and the request log are reset before each test, and windows left
 * open are deleted after it. A test finds the controls by object name with part() and counts
 * requests in the server's log, often clearing it first so that only later ones count. A fixed
 * clock makes the time ranges exact, while images come through the event loop and have to be
 * waited for.
 */
#include "desktop/charts/ChartLegend.h"
#include "desktop/charts/ChartLegendItem.h"
#include "desktop/core/CentralInformationManager.h"
#include "desktop/pages/GraphDialog.h"
#include "desktop/pages/ValueTableWidget.h"
#include "desktop/storage/Account.h"
#include "desktop/widgets/WindowScreenFit.h"
#include "desktop/windows/WindowManager.h"
#include "shared/VraxDesktopApplication.h"
#include "support/RequestFixture.h"
#include "support/TestEnvironment.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <chrono>

using VraxSim::Fault;

namespace {

const QString chartPath = QStringLiteral("/chart.png");
// Stands in for the current time in the windows, so end times can be compared for equality instead
// of within a tolerance.
const QDateTime fixedNow(QDate(2026, 12, 14), QTime(11, 5));

// Looks a control up by type and object name. A missing one ends the test program through qFatal,
// so callers use the pointer without a check, and renaming a control in the window means renaming
// it here.
template<typename T> T *part(const GraphDialog &dialog, const char *name)
{
    T *found = dialog.findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no %s in the graph window", name);
    return found;
}

} // namespace

// The graph window: the time windows it shows, the images it asks for and which of them it shows.
class TestGraphDialog : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs these slots in the order of their declaration and takes the rows of a test from
    // the slot of the same name ending in _data.
    void initTestCase();
    void init();
    void cleanup();
    void zoomWindows_data();
    void zoomWindows();
    void scrollingBackAsksForAFreeSpan();
    void longLiveRangesFitTheSlider();
    void withoutGraphSettingsTheRangeIsEmpty();
    void standardImageOfTheLabelSize();
    void newestImageWins();
    void unchangedWindowAsksForNoMoreImages_data();
    void unchangedWindowAsksForNoMoreImages();
    void failedImageShowsTheErrorAndStopsRefreshing();
    void deviceGraphsHaveNoNavigation();
    void titlesAndLabels();
    void valueTableFollowsTheButtonAndIsRemembered();
    void closesWhenItsAccountIsRemoved();
    void opensWithinTheScreen();
    void opensWithOneImage_data();
    void opensWithOneImage();
    void burstOfResizesAsksForOneImage();

private:
    // The caller gets an unparented window; cleanup() deletes it if the test does not. With sensor
    // false it is opened as a device's window, though still with the id in m_sensor.
    GraphDialog *open(int graphIndex, int interval = 60, bool sensor = true);
    QWidget *openThroughTheWindowManager(WindowManager &windows);
    void waitForImageRequests(int count);
    int imagesOnceQuiet(int expected);

    SimulatedServer m_server;
    Account *m_account = nullptr;
    // Id of a living sensor with more than two channels, chosen once in initTestCase().
    int m_sensor = 0;
};

void TestGraphDialog::initTestCase()
{
    // As the client does before its first window.
    WindowScreenFit::install();
    QVERIFY(m_server.start());
    m_account = RequestFixture::registeredAccount(m_server, 32);
    // Searches the simulated tree for the first suitable sensor. More than two channels are
    // required because a later test clicks the second and third legend entries. Without a match
    // the result is -1 and the check below stops the run.
    m_sensor = m_server.simulation().withState([](VraxSim::DataSet &data, auto &, auto &) {
        for (int index = 0; index < data.nodes().size(); ++index) {
            if (data.at(index).alive && data.at(index).kind == VraxSim::NodeKind::Sensor
                && data.channelIds(index).size() > 2)
                return data.at(index).id;
        }
        return -1;
    });
    QVERIFY(m_sensor > 0);
    // Set on the class and not on one window, so it has to happen before the first window is
    // opened and then holds for the tests that follow.
    GraphDialog::setClock([] { return fixedNow; });
}

void TestGraphDialog::init()
{
    // Some tests replace the sizes on the shared account. The first number counts live intervals,
    // the others are days: 60 intervals of 60 seconds make a live graph of one hour.
    m_account->setGraphSizes({ 60, 2, 30, 365 });
    m_server.clearFaults();
    m_server.clearRequests();
}

void TestGraphDialog::cleanup()
{
    // Runs after a failed test as well. A window left open would go on sending requests into the
    // next test's log.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (qobject_cast<GraphDialog *>(window))
            delete window;
    }
}

GraphDialog *TestGraphDialog::open(int graphIndex, int interval, bool sensor)
{
    // A sensor window gets status 3 and both flags set, a device window status 0 and both flags
    // cleared.
    auto *dialog = new GraphDialog(
        m_account, m_sensor, interval, graphIndex, "Probe > Group > Device", "Ping", sensor ? 3 : 0, sensor, sensor);
    dialog->show();
    return dialog;
}

// As a click on a graph opens it: shown, then sized and placed by the window manager.
QWidget *TestGraphDialog::openThroughTheWindowManager(WindowManager &windows)
{
    // The manager creates windows through this factory, so it has to be registered before
    // openObjectWindow() is called.
    WindowManager::setObjectWindowFactory(&GraphDialog::fromArguments);
    // The arguments travel by name and describe the same kind of window as open(0) does: a live
    // sensor graph with 60 second intervals.
    windows.openObjectWindow(m_account->sqlId(), m_sensor,
        { { QStringLiteral("liveInterval"), 60 }, { QStringLiteral("objectText"), QStringLiteral("Probe > Device") },
            { QStringLiteral("secondText"), QStringLiteral("Ping") }, { QStringLiteral("status"), 3 },
            { QStringLiteral("graphIndex"), 0 }, { QStringLiteral("flagA"), true },
            { QStringLiteral("flagB"), true } });
    const QList<QWidget *> opened = windows.objectWindows().values();
    // Null unless exactly one window came into being, so callers check the pointer before using
    // it.
    return opened.size() == 1 ? opened.first() : nullptr;
}

// The whole window, frame included, lies in the screen's available area, here smaller than the window's own size
// (and, with a scale factor of 2, than its minimum size).
void TestGraphDialog::opensWithinTheScreen()
{
    WindowManager windows;
    QWidget *window = openThroughTheWindowManager(windows);
    QVERIFY(window);
    // The frame belongs to the window system, so its geometry is meaningful only once the window
    // is on the screen.
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QRect available = window->screen()->availableGeometry();
    QVERIFY2(available.contains(window->frameGeometry()),
        qPrintable(QStringLiteral("%1x%2 on %3x%4")
                       .arg(window->frameGeometry().width())
                       .arg(window->frameGeometry().height())
                       .arg(available.width())
                       .arg(available.height())));
    windows.closeAllObjectWindows();
}

void TestGraphDialog::waitForImageRequests(int count)
{
    // Waits for exactly this number since the log was last cleared. If more requests come than
    // expected, the comparison cannot succeed and ends in a timeout.
    QTRY_COMPARE_WITH_TIMEOUT(m_server.requests(chartPath).size(), count, TestWaits::bound);
}

// The images asked for until well past the half second after which a change is answered, or until more than
// expected came.
int TestGraphDialog::imagesOnceQuiet(int expected)
{
    m_server.waitForQuietLog();
    const auto count = [this] { return int(m_server.requests(chartPath).size()); };
    // Ends early only when there are too many. With 1 expected, a second request ends the wait and
    // 2 is returned, so the caller's comparison shows the real number; otherwise the full 2500 ms
    // pass.
    static_cast<void>(QTest::qWaitFor([&] { return count() > expected; }, 2500));
    return count();
}

void TestGraphDialog::opensWithOneImage_data()
{
    QTest::addColumn<Fault>("legendFault");
    QTest::newRow("legend at once") << Fault();
    // 1500 ms is well beyond the half second in which a change is answered, so an image asked for
    // without waiting for the legend would show up as an extra request.
    QTest::newRow("legend after the first half second") << Fault::delay(1500);
    QTest::newRow("legend failed") << Fault::httpStatus(500);
}

// The window settles its size, its placement and its legend before it asks for its image, once.
void TestGraphDialog::opensWithOneImage()
{
    QFETCH(Fault, legendFault);
    // Set before the window exists, since the legend is asked for while it opens.
    m_server.setFault(QStringLiteral("/api/chartlegend.json"), legendFault);
    WindowManager windows;
    QWidget *window = openThroughTheWindowManager(windows);
    QVERIFY(window);
    auto *image = window->findChild<QLabel *>(QStringLiteral("graphContainer"));
    QVERIFY(image);
    // A pixmap in the label means that the first image was answered, so the count that follows
    // looks for a second request.
    QTRY_VERIFY_WITH_TIMEOUT(!image->pixmap().isNull(), TestWaits::bound);
    QCOMPARE(imagesOnceQuiet(1), 1);
    const VraxSim::HttpRequest sent = m_server.requests(chartPath).first();
    const qreal ratio = window->devicePixelRatioF();
    // Label sizes are in logical pixels and the request is in device pixels, cut to whole numbers:
    // 301 at a ratio of 1.5 is asked for as 451.
    QCOMPARE(sent.item(QStringLiteral("width")), QString::number(int(image->width() * ratio)));
    QCOMPARE(sent.item(QStringLiteral("height")), QString::number(int(image->height() * ratio)));
    windows.closeAllObjectWindows();
}

// However many steps a drag of the window's edge takes, the image is asked for again once, at the final size. The
// test holds the quiet time open while it drags, as steps that come quicker than the quiet time do, and lets it run
// only after the last step: how long the machine takes for the steps does not matter.
void TestGraphDialog::burstOfResizesAsksForOneImage()
{
    GraphDialog *dialog = open(0);
    auto *image = part<QLabel>(*dialog, "graphContainer");
    auto *quietTime = part<QTimer>(*dialog, "reloadTimer");
    QTRY_VERIFY_WITH_TIMEOUT(!image->pixmap().isNull(), TestWaits::bound);
    // The opening image has to be finished first, or its request could be mistaken for one caused
    // by the resizing.
    QCOMPARE(imagesOnceQuiet(1), 1);
    m_server.clearRequests();
    // Kept so that the window's own quiet time can be put back after the drag.
    const int quietMs = quietTime->interval();
    // An hour: longer than any drag takes, short enough for the event dispatcher's own arithmetic.
    quietTime->setInterval(std::chrono::hours(1));
    for (int step = 1; step <= 5; ++step) {
        dialog->resize(dialog->width() + 40, dialog->height() + 20);
        // Delivers the resize event now, so the window reacts to each of the five steps separately
        // and not to their sum.
        QCoreApplication::processEvents();
        // The resize must have left the timer running. An idle timer would make the later check
        // for no requests pass for the wrong reason.
        QVERIFY(quietTime->isActive());
    }
    m_server.waitForQuietLog();
    // With the timer still pending, no step may have asked for an image directly.
    QVERIFY(m_server.requests(chartPath).isEmpty());
    // The drag ends: the quiet time runs from now, as from a user's last step (setting it restarts the timer).
    quietTime->setInterval(quietMs);
    QVERIFY(quietTime->isActive());
    waitForImageRequests(1);
    // Once the one request is there, this watches on for a late second one.
    QCOMPARE(imagesOnceQuiet(1), 1);
    const qreal ratio = dialog->devicePixelRatioF();
    const VraxSim::HttpRequest sent = m_server.requests(chartPath).first();
    QCOMPARE(sent.item(QStringLiteral("width")), QString::number(int(image->width() * ratio)));
    QCOMPARE(sent.item(QStringLiteral("height")), QString::number(int(image->height() * ratio)));
}

void TestGraphDialog::zoomWindows_data()
{
    QTest::addColumn<int>("graphIndex");
    QTest::addColumn<int>("level");
    QTest::addColumn<qint64>("seconds");
    QTest::newRow("live, whole period") << 0 << 0 << qint64(60 * 60);
    for (int level = 1; level <= 5; ++level) {
        // Five zoom levels cut the hour to 30, 24, 18, 12 and 6 minutes: level 1 gives (6 - 1) * 6
        // * 60 = 1800 seconds.
        QTest::newRow(qPrintable(QStringLiteral("live, level %1").arg(level)))
            << 0 << level << qint64((6 - level) * 6 * 60);
    }
    // 27000 seconds are 7.5 hours and 5400 are 1.5, so level 5 shows a fifth of level 1, as in the
    // live and thirty day rows.
    QTest::newRow("two days, level 1") << 1 << 1 << qint64(27000);
    QTest::newRow("two days, level 5") << 1 << 5 << qint64(5400);
    QTest::newRow("thirty days, level 1") << 2 << 1 << qint64(30 * 3600);
    QTest::newRow("thirty days, level 5") << 2 << 5 << qint64(6 * 3600);
    QTest::newRow("365 days") << 3 << 0 << qint64(365 * 86400);
}

void TestGraphDialog::zoomWindows()
{
    QFETCH(int, graphIndex);
    QFETCH(int, level);
    QFETCH(qint64, seconds);
    GraphDialog *dialog = open(graphIndex);
    auto *zoomIn = part<QToolButton>(*dialog, "zoomIn");
    // The longest graph, index 3, offers no zoom. isVisibleTo asks whether the button itself was
    // hidden, whatever the state of the window on the screen.
    QCOMPARE(zoomIn->isVisibleTo(dialog), graphIndex < 3);
    for (int i = 0; i < level; ++i)
        zoomIn->click();
    // Zooming moves the start only. At live level 1 the window runs from 10:35 to 11:05.
    QCOMPARE(dialog->endTime(), fixedNow);
    QCOMPARE(dialog->startTime().secsTo(dialog->endTime()), seconds);
    QCOMPARE(dialog->isCustomRange(), level > 0);
    QCOMPARE(part<QToolButton>(*dialog, "zoomOut")->isEnabled(), level > 0);
    // Level 5 is the last one, so the button switches off there. Zooming out is possible from
    // level 1 on.
    QCOMPARE(zoomIn->isEnabled(), level < 5);
}

void TestGraphDialog::scrollingBackAsksForAFreeSpan()
{
    GraphDialog *dialog = open(0);
    waitForImageRequests(1);
    QCOMPARE(m_server.requests(chartPath).first().item(QStringLiteral("graphid")), QStringLiteral("0"));
    auto *backward = part<QToolButton>(*dialog, "timeBackward");
    auto *forward = part<QToolButton>(*dialog, "timeForward");
    // The window starts at the present, so there is nothing to move forward to.
    QVERIFY(!forward->isEnabled());
    QVERIFY(dialog->isAutoRefreshArmed());
    backward->click();
    QVERIFY(!dialog->isAutoRefreshArmed());
    // One step moves by half the shown hour: 10:05 to 11:05 becomes 09:35 to 10:35. A window that
    // no longer ends now must also stop refreshing itself.
    QCOMPARE(dialog->endTime(), fixedNow.addSecs(-30 * 60));
    QCOMPARE(dialog->startTime(), fixedNow.addSecs(-90 * 60));
    QVERIFY(forward->isEnabled());
    waitForImageRequests(2);
    const VraxSim::HttpRequest sent = m_server.requests(chartPath).last();
    // A moved window fits none of the account's fixed graphs, so it is asked for with graph id -1,
    // explicit dates and an averaging interval.
    QCOMPARE(sent.item(QStringLiteral("graphid")), QStringLiteral("-1"));
    QCOMPARE(sent.item(QStringLiteral("avg")), QStringLiteral("60"));
    QCOMPARE(sent.item(QStringLiteral("sdate")), dialog->startTime().toString(QStringLiteral("yyyy-MM-dd-HH-mm-ss")));
    QCOMPARE(sent.item(QStringLiteral("edate")), dialog->endTime().toString(QStringLiteral("yyyy-MM-dd-HH-mm-ss")));
    forward->click();
    // The step forward leads exactly back to the present, and with it return the standard graph id
    // and the automatic refresh.
    QCOMPARE(dialog->endTime(), fixedNow);
    QVERIFY(!dialog->isCustomRange());
    QVERIFY(dialog->isAutoRefreshArmed());
    waitForImageRequests(3);
    QCOMPARE(m_server.requests(chartPath).last().item(QStringLiteral("graphid")), QStringLiteral("0"));
}

void TestGraphDialog::longLiveRangesFitTheSlider()
{
    // A live graph of 5,000 daily intervals reaches back 100 spans: far beyond the int range of seconds.
    m_account->setGraphSizes({ 5000, 2, 30, 365 });
    GraphDialog *dialog = open(0, 86400);
    // Calculated in 64 bits: the span is 432,000,000 seconds, and a hundred of them are
    // 43,200,000,000, while an int ends at 2,147,483,647.
    const quint64 span = 5000ull * 86400ull;
    QCOMPARE(dialog->span(), span);
    QCOMPARE(dialog->scrollRange(), 100 * span);
    auto *slider = part<QSlider>(*dialog, "timeMachine");
    // A slider position is an int, so a step has to stand for more than one second here. Its far
    // end must still reach the full range.
    QVERIFY(dialog->sliderUnit() > 1);
    QCOMPARE(dialog->sliderSeconds(slider->maximum()), 100 * span);
    QCOMPARE(dialog->endTime(), fixedNow);
    QCOMPARE(dialog->startTime(), fixedNow.addSecs(-qint64(span)));
    part<QToolButton>(*dialog, "timeBackward")->click();
    const qint64 back = dialog->endTime().secsTo(fixedNow);
    // The position can be set only in whole slider steps, so half a span, 216,000,000 seconds, is
    // met to within one step.
    QVERIFY2(qAbs(back - qint64(span / 2)) <= qint64(dialog->sliderUnit()), qPrintable(QString::number(back)));
    // The rounding may shift the window but must not change its length.
    QCOMPARE(dialog->startTime().secsTo(dialog->endTime()), qint64(span));
}

void TestGraphDialog::withoutGraphSettingsTheRangeIsEmpty()
{
    // Has to come before the window is opened, which then finds no length for its graph.
    m_account->setGraphSizes({});
    GraphDialog *dialog = open(0);
    auto *slider = part<QSlider>(*dialog, "timeMachine");
    QCOMPARE(slider->maximum(), 0);
    QCOMPARE(dialog->startTime(), dialog->endTime());
    // Dragging over an empty range must not divide by it.
    emit slider->sliderMoved(0);
    // The label inside the slider shows the time during a drag and must appear for an empty range
    // too.
    auto *label = slider->findChild<QLabel *>();
    QVERIFY(label && label->isVisible());
    QVERIFY(!dialog->isCustomRange());
    waitForImageRequests(1);
    QCOMPARE(m_server.requests(chartPath).first().item(QStringLiteral("graphid")), QStringLiteral("0"));
}

void TestGraphDialog::standardImageOfTheLabelSize()
{
    GraphDialog *dialog = open(1);
    auto *legend = part<ChartLegend>(*dialog, "chartlegendWidget");
    // The legend fills after its own reply. The clicks below need a second and a third entry.
    QTRY_VERIFY(legend->findChildren<ChartLegendItem *>().size() > 2);
    auto *image = part<QLabel>(*dialog, "graphContainer");
    QTRY_VERIFY(!image->pixmap().isNull());
    // The first image comes once the legend and the window's size have settled.
    QTest::qWait(700);
    const QList<VraxSim::HttpRequest> legends = m_server.requests(QStringLiteral("/api/chartlegend.json"));
    // Settling the size and the image must not load the legend again.
    QCOMPARE(legends.size(), 1);
    QCOMPARE(legends.first().item(QStringLiteral("theme")), QStringLiteral("0"));
    m_server.clearRequests();
    const QList<ChartLegendItem *> entries = legend->findChildren<ChartLegendItem *>();
    entries.at(1)->click();
    entries.at(2)->click();
    // Each click asks for an image, so the last of the two requests carries both hidden channels.
    waitForImageRequests(2);
    const VraxSim::HttpRequest sent = m_server.requests(chartPath).last();
    const QString hidden = QStringLiteral("%1,%2")
                               .arg(entries.at(1)->property("channelid").toInt())
                               .arg(entries.at(2)->property("channelid").toInt());
    QCOMPARE(sent.item(QStringLiteral("hide")), hidden);
    QCOMPARE(dialog->hiddenChannels(), hidden);
    // No background colour is sent with the request, not even an empty one.
    QVERIFY(sent.allItems(QStringLiteral("bgcolor")).isEmpty());
    QCOMPARE(sent.item(QStringLiteral("graphid")), QStringLiteral("1"));
    const qreal ratio = dialog->devicePixelRatioF();
    // Run once more at twice the scale: the image is then asked for at twice the label's size.
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        QCOMPARE(ratio, qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
    // On a busy machine the layout may settle after these requests: the window then asks once more, and its newest
    // request is the one that must fit the label.
    const auto newest = [this] { return m_server.requests(chartPath).last(); };
    QTRY_COMPARE(newest().item(QStringLiteral("width")), QString::number(int(image->width() * ratio)));
    QTRY_COMPARE(newest().item(QStringLiteral("height")), QString::number(int(image->height() * ratio)));
    QTRY_COMPARE(image->pixmap().size(),
        QSize(newest().item(QStringLiteral("width")).toInt(), newest().item(QStringLiteral("height")).toInt()));
    // The pixmap has as many pixels as were asked for and carries the ratio, so at a ratio of 2 an
    // image 800 pixels wide fills a label 400 wide.
    QCOMPARE(image->pixmap().devicePixelRatio(), ratio);
    m_server.clearRequests();
    part<QPushButton>(*dialog, "showAll")->click();
    waitForImageRequests(1);
    // With no channel hidden the item is left out altogether and not sent as an empty list.
    QVERIFY(m_server.requests(chartPath).first().allItems(QStringLiteral("hide")).isEmpty());
}

void TestGraphDialog::newestImageWins()
{
    GraphDialog *dialog = open(0);
    auto *image = part<QLabel>(*dialog, "graphContainer");
    const qreal ratio = dialog->devicePixelRatioF();
    // Needs at least one logged request, since last() must not be called on an empty list. After
    // the log is cleared, a request is therefore awaited before this is used.
    const auto newestSize = [this] {
        const VraxSim::HttpRequest last = m_server.requests(chartPath).last();
        return QSize(last.item(QStringLiteral("width")).toInt(), last.item(QStringLiteral("height")).toInt());
    };
    const auto labelSize = [image, ratio] { return QSize(int(image->width() * ratio), int(image->height() * ratio)); };
    // The image area settles once the legend has taken its room.
    QTRY_VERIFY(!image->pixmap().isNull());
    QTRY_COMPARE(newestSize(), labelSize());
    m_server.clearRequests();
    Fault slow = Fault::delay(800);
    // Only the next image is delayed. The one after it is answered at once and overtakes it.
    slow.times = 1;
    m_server.setFault(chartPath, slow);
    part<QToolButton>(*dialog, "timeBackward")->click();
    waitForImageRequests(1);
    // The two images are told apart by size alone, so the size of the delayed one is noted before
    // the window grows.
    const QSize first = newestSize();
    dialog->resize(dialog->width() + 60, dialog->height() + 40);
    QTRY_VERIFY(newestSize() != first);
    QTRY_COMPARE(newestSize(), labelSize());
    // The newer image is already shown while the older reply is still held back.
    QTRY_COMPARE(image->pixmap().size(), newestSize());
    // The first reply arrives last and is dropped.
    QTest::qWait(1000);
    QCOMPARE(image->pixmap().size(), newestSize());
}

void TestGraphDialog::unchangedWindowAsksForNoMoreImages_data()
{
    QTest::addColumn<int>("graphIndex");
    QTest::addColumn<bool>("sensor");
    // Covers live and fixed graphs, and windows with and without navigation, since their layouts
    // differ.
    QTest::newRow("sensor, live") << 0 << true;
    QTest::newRow("sensor, two days") << 1 << true;
    QTest::newRow("sensor, thirty days") << 2 << true;
    QTest::newRow("sensor, 365 days") << 3 << true;
    QTest::newRow("device, live") << 0 << false;
    QTest::newRow("device, 365 days") << 3 << false;
}

// Once its image is shown, a window nobody changes asks for the next one only with the refresh of the minute.
void TestGraphDialog::unchangedWindowAsksForNoMoreImages()
{
    QFETCH(int, graphIndex);
    QFETCH(bool, sensor);
    GraphDialog *dialog = open(graphIndex, 60, sensor);
    auto *image = part<QLabel>(*dialog, "graphContainer");
    const qreal ratio = dialog->devicePixelRatioF();
    // Label, shown pixmap and newest request have to agree in size. Until they do, another image
    // may still be due, and it would be counted as one too many.
    const auto newestFitsTheArea = [this, image, ratio] {
        const QList<VraxSim::HttpRequest> sent = m_server.requests(chartPath);
        return !sent.isEmpty() && !image->pixmap().isNull() && image->isVisible()
            && image->pixmap().size() == QSize(int(image->width() * ratio), int(image->height() * ratio))
            && sent.last().item(QStringLiteral("width")).toInt() == image->pixmap().width()
            && sent.last().item(QStringLiteral("height")).toInt() == image->pixmap().height();
    };
    // The first image comes once the legend has taken its room.
    QTRY_VERIFY_WITH_TIMEOUT(newestFitsTheArea(), 30000);
    m_server.waitForQuietLog();
    m_server.clearRequests();
    // The refresh has to be running, or the silence checked next would prove nothing.
    QVERIFY(dialog->isAutoRefreshArmed());
    // qWaitFor returns true as soon as a request appears, which is the failure here. Four seconds
    // exceed the half second for changes but stay below the refresh of the minute.
    QVERIFY2(!QTest::qWaitFor([this] { return !m_server.requests(chartPath).isEmpty(); }, 4000),
        qPrintable(QStringLiteral("%1 more images").arg(m_server.requests(chartPath).size())));
}

void TestGraphDialog::failedImageShowsTheErrorAndStopsRefreshing()
{
    m_server.setFault(chartPath, Fault::httpStatus(500));
    GraphDialog *dialog = open(0);
    auto *image = part<QLabel>(*dialog, "graphContainer");
    waitForImageRequests(1);
    // The error icon is put into the image label as a pixmap, so a filled label does not mean that
    // the load succeeded.
    QTRY_VERIFY(!image->pixmap().isNull());
    QVERIFY(image->isVisible());
    const QImage icon(QStringLiteral(":/images/resources/graphics/error-icon.png"));
    // Tells an icon missing from the resources apart from a window that shows the wrong picture.
    QVERIFY(!icon.isNull());
    QCOMPARE(image->pixmap().size(), icon.size());
    QVERIFY(!dialog->isAutoRefreshArmed());
    // The finished request must not stay behind as a child of the window. Its deletion may need
    // the event loop, so the check is repeated.
    QTRY_VERIFY(dialog->findChildren<BaseRequest *>().isEmpty());
}

void TestGraphDialog::deviceGraphsHaveNoNavigation()
{
    GraphDialog *dialog = open(2, 60, false);
    // part() stops the run if a button does not exist, so this checks that the buttons are there
    // but hidden.
    for (const char *name : { "zoomIn", "zoomOut", "zoomReset", "timeBackward", "timeForward" })
        QVERIFY2(!part<QToolButton>(*dialog, name)->isVisibleTo(dialog), name);
    QVERIFY(!part<QSlider>(*dialog, "timeMachine")->isVisibleTo(dialog));
    QVERIFY(!part<QLabel>(*dialog, "objectStatusIcon")->isVisibleTo(dialog));
    // A device window shows no status icon, so it must not ask for a status either.
    QVERIFY(m_server.requests(QStringLiteral("/api/objectstatus.json")).isEmpty());
    auto *valueTable = part<QPushButton>(*dialog, "toggleValueTable");
    QCOMPARE(valueTable->text(), QStringLiteral("Show Value Table"));
    QVERIFY(!part<ValueTableWidget>(*dialog, "valueTableWidget")->isVisibleTo(dialog));
}

// The button shows the table of the window's graph, "Hide All Channels" disables it, and the choice is what the
// next window starts with.
void TestGraphDialog::valueTableFollowsTheButtonAndIsRemembered()
{
    const QString headerPath = QStringLiteral("/api/table.xml");
    GraphDialog *dialog = open(2);
    auto *button = part<QPushButton>(*dialog, "toggleValueTable");
    auto *table = part<ValueTableWidget>(*dialog, "valueTableWidget");
    button->click();
    QCOMPARE(button->text(), QStringLiteral("Hide Value Table"));
    QVERIFY(table->isVisibleTo(dialog));
    // The table starts loading only when it is first shown, and asks for the same graph and sensor
    // as the window.
    QTRY_COMPARE(m_server.requests(headerPath).size(), 1);
    QCOMPARE(m_server.requests(headerPath).first().item("graphid"), QStringLiteral("2"));
    QCOMPARE(m_server.requests(headerPath).first().item("id"), QString::number(m_sensor));
    // The view gets its model only after the answers have come, so it is waited for before the
    // channel buttons are tried.
    QTRY_VERIFY(table->tableView()->model());
    part<QPushButton>(*dialog, "hideAll")->click();
    QVERIFY(!table->tableView()->isEnabled());
    part<QPushButton>(*dialog, "showAll")->click();
    QVERIFY(table->tableView()->isEnabled());
    // Closed before the next window opens, so that one can know the choice only from what was
    // stored.
    delete dialog;

    GraphDialog *next = open(1);
    QVERIFY(part<ValueTableWidget>(*next, "valueTableWidget")->isVisibleTo(next));
    QCOMPARE(part<QPushButton>(*next, "toggleValueTable")->text(), QStringLiteral("Hide Value Table"));
    // Also leaves the stored choice at hidden, which is what windows opened by later tests start
    // with.
    part<QPushButton>(*next, "toggleValueTable")->click();
    QVERIFY(!part<ValueTableWidget>(*next, "valueTableWidget")->isVisibleTo(next));
    delete next;
    GraphDialog *last = open(1);
    QVERIFY(!part<ValueTableWidget>(*last, "valueTableWidget")->isVisibleTo(last));
}

void TestGraphDialog::titlesAndLabels()
{
    // The second length is changed to 3 days and the third to 0, so the titles show both a
    // configured length and the one used when none is set.
    m_account->setGraphSizes({ 60, 3, 0, 365 });
    GraphDialog *dialog = new GraphDialog(
        m_account, m_sensor, 60, 1, QStringLiteral("<b>Probe</b> > "), QStringLiteral("<i>Ping</i>"), 5, true, true);
    dialog->show();
    // The name goes into the title as it is, tags included, since a window title is not read as
    // markup.
    QCOMPARE(dialog->windowTitle(), m_account->displayName() + QStringLiteral(" - <i>Ping</i> - 3 Day Graph"));
    waitForImageRequests(1);
    // Names can contain markup characters. Plain text format keeps the label from rendering them.
    QCOMPARE(part<QLabel>(*dialog, "pathName")->textFormat(), Qt::PlainText);
    QCOMPARE(part<QLabel>(*dialog, "pathName")->text(), QStringLiteral("<b>Probe</b> > "));
    QCOMPARE(part<QLabel>(*dialog, "objectName")->textFormat(), Qt::PlainText);
    QCOMPARE(part<QLabel>(*dialog, "objectName")->text(), QStringLiteral("<i>Ping</i>"));
    QVERIFY(part<QLabel>(*dialog, "objectStatusIcon")->isVisibleTo(dialog));
    // The status was passed in when the window was created, so the icon needs no request of its
    // own.
    QVERIFY(m_server.requests(QStringLiteral("/api/objectstatus.json")).isEmpty());
    const QDateTime morning(QDate(2026, 12, 14), QTime(10, 5));
    QVERIFY(dialog->timeLabel(morning, true).endsWith(QStringLiteral(" <b>10:05</b>")));
    // With true the label is the bold time alone; with false, checked below, the part before the
    // time is bold and the time plain.
    QCOMPARE(dialog->timeLabel(morning, true), QStringLiteral(" <b>10:05</b>"));
    // A length of 0 falls back to the default of the window's graph: 2 days at index 1, and 30
    // days at index 2 in the window below.
    QCOMPARE(dialog->graphTitle(0), QStringLiteral("2 Day Graph"));
    delete dialog;
    // Lives on the stack and is gone when the function returns, before cleanup() looks for windows
    // to delete.
    GraphDialog thirty(m_account, m_sensor, 60, 2, QString(), QStringLiteral("Ping"), 3, true, true);
    QCOMPARE(thirty.windowTitle(), m_account->displayName() + QStringLiteral(" - Ping - 30 Day Graph"));
    QVERIFY(thirty.timeLabel(morning, false).startsWith(QStringLiteral("<b>")));
    QVERIFY(thirty.timeLabel(morning, false).endsWith(QStringLiteral("</b> 10:05")));
}

// A window opened from a context menu has no parent among the account's screens; once the account is removed the
// window goes before the account's memory does, and sends nothing more.
void TestGraphDialog::closesWhenItsAccountIsRemoved()
{
    // This test destroys its account, so it registers one of its own and leaves the shared one to
    // the tests that follow.
    constexpr int removedId = 33;
    // The QPointers turn null when their objects are destroyed, which is how the end of the
    // account and of the window is noticed below.
    QPointer<Account> account = RequestFixture::registeredAccount(m_server, removedId);
    account->setGraphSizes({ 60, 2, 30, 365 });
    QPointer<GraphDialog> dialog = new GraphDialog(
        account, m_sensor, 60, 0, QStringLiteral("Probe > Group > Device"), QStringLiteral("Ping"), 3, true, true);
    dialog->show();
    // The image area may settle through more than one size on a busy machine and ask for an image at each: what
    // counts is what comes after the removal.
    QTRY_VERIFY_WITH_TIMEOUT(!m_server.requests(chartPath).isEmpty(), TestWaits::bound);
    m_server.waitForQuietLog();
    // The number is taken only after the log has gone quiet, so a request from before the removal
    // is not counted as one after it.
    const int sentBefore = int(m_server.requests(chartPath).size());

    CentralInformationManager::instance()->removeAccount(removedId);
    // The removal completes through the event loop, so both objects are waited for and not
    // expected to be gone at once.
    QTRY_VERIFY_WITH_TIMEOUT(!account, 30000);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, 30000);
    m_server.waitForQuietLog();
    // Compared after another quiet spell, which leaves time for a request sent during the teardown
    // to reach the log.
    QCOMPARE(int(m_server.requests(chartPath).size()), sentBefore);
}

VRAX_TEST_MAIN(TestGraphDialog)
#include "tst_graphdialog.moc"
