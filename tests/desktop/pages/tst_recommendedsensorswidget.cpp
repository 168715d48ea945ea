/*
 * Loads the recommendations section with scripted answers and checks the grid it builds, when it
 * stays hidden, and what its Add buttons send. Control runs from load() through a list request to
 * the grid rows, and from a button click through a post to a message box and a signal. The list
 * fault has to be installed before load(), and the widget shown before visibility is checked.
 * Server, account and stored devices are shared by all tests, while each test builds its own
 * widget.
 */
#include "desktop/pages/RecommendedSensorsWidget.h"
#include "desktop/storage/Account.h"
#include "desktop/widgets/PriorityWidget.h"
#include "support/ApplicationTestMain.h"
#include "support/DeviceTreeFixture.h"
#include "support/MessageBoxAnswerer.h"
#include "support/RequestFixture.h"
#include "support/SimulatedServer.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

namespace {

const QString listPath = QStringLiteral("/api/recommendedsensors.json");
const QString addPath = QStringLiteral("/api/recommendedconvert.htm");

// Wraps a JSON array in the object the widget reads: "[]" becomes {"recommended":[]}. A test that
// needs a single late answer passes a delay and a times value of 1.
VraxSim::Fault recommended(const QByteArray &array, int delayMs = 0, int times = -1)
{
    VraxSim::Fault fault = VraxSim::Fault::replacedBody("{\"recommended\":" + array + "}");
    fault.delayMs = delayMs;
    fault.times = times;
    return fault;
}

// The first entry lists its kinds out of order (1, 5, 2, together 8) and puts markup in a name, to
// exercise sorting and plain text. The second leaves out priority, count and sensors, to exercise
// the fallbacks.
const QByteArray twoRecommendations = R"([
    {"priority":4,"count":8,"createids":["a1","b2"],
     "sensors":[{"count":1,"name":"Ping"},{"count":5,"name":"<b>SNMP</b>"},{"count":2,"name":"HTTP"}]},
    {"createids":[]}])";

// Gives null for an empty cell and also for a widget of another type, so callers can probe a
// position without knowing what it holds.
template<typename T> T *cell(const QGridLayout *grid, int row, int column)
{
    QLayoutItem *item = grid->itemAtPosition(row, column);
    return item ? qobject_cast<T *>(item->widget()) : nullptr;
}

QList<QPushButton *> addButtons(const RecommendedSensorsWidget &widget)
{
    QList<QPushButton *> buttons;
    // Recommendation n, counted from 0, takes rows 2n and 2n+1, with its button in column 2 of the
    // second; hence the start at 1 and the step of 2. QGridLayout does not lower its row count
    // when widgets are removed, so rows may be empty after a reload and are skipped.
    for (int row = 1; row < widget.grid()->rowCount(); row += 2) {
        if (auto *button = cell<QPushButton>(widget.grid(), row, 2))
            buttons.append(button);
    }
    return buttons;
}

} // namespace

// The recommendations section of a device overview against the simulated server.
class tst_RecommendedSensorsWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.start());
        m_account = RequestFixture::registeredAccount(m_server, 97);
        m_fixture = std::make_unique<DeviceTreeFixture>(98);
        m_device = m_server.firstNode(VraxSim::NodeKind::Device).id;
        m_deviceId = m_fixture->storeObject(6, m_device, QStringLiteral("Device"));
        // The offset gives this object a server id different from the device's, so that
        // lateReplyIgnored() can switch between two devices.
        m_otherId = m_fixture->storeObject(6, m_device + 100000, QStringLiteral("Other"));
    }

    void init()
    {
        m_server.clearFaults();
        m_server.clearRequests();
        // add() counts the message boxes shown, so those of an earlier row have to be forgotten.
        m_answerer.clear();
    }

    // Two rows per recommendation: stars and count, then the kinds by count and the Add button.
    void grid()
    {
        m_server.setFault(listPath, recommended(twoRecommendations));
        RecommendedSensorsWidget widget;
        widget.show();
        widget.load(m_account, m_deviceId, false);
        // A child is visible only when its ancestors are too, which is why show() comes before
        // this wait. Once the caption appears, the grid can be read.
        QTRY_VERIFY(widget.findChild<QLabel *>("caption")->isVisible());
        const QGridLayout *grid = widget.grid();
        QCOMPARE(cell<PriorityWidget>(grid, 0, 0)->priority(), 4);
        QVERIFY(!cell<PriorityWidget>(grid, 0, 0)->isEditable());
        QCOMPARE(cell<QLabel>(grid, 0, 1)->text(), QStringLiteral("8 sensor(s)"));
        // Counts 1, 5, 2 come out as 5, 2, 1, and the tags in the name stay literal because the
        // label is plain text.
        QCOMPARE(cell<QLabel>(grid, 1, 1)->text(), QStringLiteral("5x <b>SNMP</b>,2x HTTP,1x Ping"));
        QCOMPARE(cell<QLabel>(grid, 1, 1)->textFormat(), Qt::PlainText);
        // With its fields missing, the second recommendation shows priority 0, a count of 0 and no
        // kinds, yet it still gets its two rows and an Add button.
        QCOMPARE(cell<PriorityWidget>(grid, 2, 0)->priority(), 0);
        QCOMPARE(cell<QLabel>(grid, 2, 1)->text(), QStringLiteral("0 sensor(s)"));
        QVERIFY(cell<QLabel>(grid, 3, 1)->text().isEmpty());
        QCOMPARE(addButtons(widget).size(), 2);
        // The rows' buttons, all "Add", are told apart by what each adds.
        QCOMPARE(addButtons(widget).constFirst()->accessibleDescription(),
            QStringLiteral("8 sensor(s): 5x <b>SNMP</b>,2x HTTP,1x Ping"));
        // The request carries the server's own id of the device, although load() was given the
        // storage id.
        RequestFixture::compareOnlyRequest(m_server, listPath, "GET", { { "id", QString::number(m_device) } });
    }

    void staysHidden_data()
    {
        QTest::addColumn<VraxSim::Fault>("fault");
        QTest::addColumn<bool>("hiddenFlag");
        QTest::addColumn<bool>("requested");

        // The answer would fill the grid, so only the caller's flag can keep the section hidden,
        // and no request may be sent at all.
        QTest::newRow("hidden by the caller") << recommended(twoRecommendations) << true << false;
        QTest::newRow("info first") << recommended(R"([{"info":"x"},{"count":1}])") << false << true;
        // One info entry hides the whole section wherever it stands, even after two entries that
        // could be shown.
        QTest::newRow("info third") << recommended(R"([{"count":1},{"count":2},{"info":"x"}])") << false << true;
        QTest::newRow("none") << recommended("[]") << false << true;
        QTest::newRow("server error") << VraxSim::Fault::httpStatus(500) << false << true;
        QTest::newRow("malformed") << VraxSim::Fault::of(VraxSim::Fault::MalformedJson) << false << true;
    }

    void staysHidden()
    {
        QFETCH(VraxSim::Fault, fault);
        QFETCH(bool, hiddenFlag);
        QFETCH(bool, requested);

        m_server.setFault(listPath, fault);
        RecommendedSensorsWidget widget;
        widget.show();
        widget.load(m_account, m_deviceId, hiddenFlag);
        if (requested)
            QTRY_COMPARE(m_server.requests(listPath).size(), 1);
        // Nothing visible marks the end of handling here, so a fixed wait covers it. It also
        // leaves time for a request that should not have been sent to turn up in the final count.
        QTest::qWait(300);
        QVERIFY(!widget.findChild<QLabel *>("caption")->isVisible());
        QVERIFY(!widget.findChild<QWidget *>("borderedContainer")->isVisible());
        QCOMPARE(m_server.requests(listPath).size(), requested ? 1 : 0);
    }

    // The answer for the device shown before never lands in the grid of the device shown now.
    void lateReplyIgnored()
    {
        // Three entries would make three buttons against the two of the current device, so the
        // button count alone reveals a stale answer.
        m_server.setFault(listPath, recommended(R"([{"count":1},{"count":2},{"count":3}])", 600, 1));
        RecommendedSensorsWidget widget;
        widget.show();
        widget.load(m_account, m_otherId, false);
        // The slow fault may be replaced only after the first request has arrived; otherwise that
        // request could get the new answer too.
        QTRY_COMPARE(m_server.requests(listPath).size(), 1);
        m_server.setFault(listPath, recommended(twoRecommendations));
        widget.load(m_account, m_deviceId, false);
        QTRY_COMPARE(addButtons(widget).size(), 2);
        // Runs past the 600 ms delay of the first answer, so the checks below see the grid after
        // it was due.
        QTest::qWait(900);
        QCOMPARE(addButtons(widget).size(), 2);
        QCOMPARE(cell<QLabel>(widget.grid(), 0, 1)->text(), QStringLiteral("8 sensor(s)"));
    }

    // Add posts the recommendation's create ids once, also when clicked twice, and says what the server answered.
    void add_data()
    {
        QTest::addColumn<VraxSim::Fault>("fault");
        QTest::addColumn<bool>("accepted");

        // Both rows delay the answer by 400 ms, which keeps the post pending while the button is
        // clicked again and checked.
        VraxSim::Fault slow = VraxSim::Fault::delay(400);
        QTest::newRow("accepted") << slow << true;
        VraxSim::Fault refused = VraxSim::Fault::httpStatus(500);
        refused.delayMs = 400;
        QTest::newRow("refused") << refused << false;
    }

    void add()
    {
        QFETCH(VraxSim::Fault, fault);
        QFETCH(bool, accepted);

        m_server.setFault(listPath, recommended(twoRecommendations));
        RecommendedSensorsWidget widget;
        widget.show();
        QSignalSpy added(&widget, &RecommendedSensorsWidget::addedRecommendedSensors);
        widget.load(m_account, m_deviceId, false);
        QTRY_COMPARE(addButtons(widget).size(), 2);
        m_server.setFault(addPath, fault);
        QPushButton *button = addButtons(widget).first();
        button->click();
        // QPushButton::click() does nothing on a disabled button, so this second click sends no
        // further post once the first has disabled it.
        button->click();
        QVERIFY(!button->isEnabled());
        QTRY_COMPARE(m_answerer.shown().size(), 1);
        // Gives a second post or message box time to appear before the single request is checked.
        QTest::qWait(300);
        // The create ids of the first recommendation travel as one comma-separated value.
        RequestFixture::compareOnlyRequest(
            m_server, addPath, "POST", { { "id", QString::number(m_device) }, { "createid", "a1,b2" } });
        QCOMPARE(added.size(), accepted ? 1 : 0);
        QCOMPARE(m_answerer.shown().first().icon, accepted ? QMessageBox::Information : QMessageBox::Warning);
        if (accepted)
            QCOMPARE(m_answerer.shown().first().text,
                QStringLiteral("Vrax is creating the selected sensor(s) that will soon appear in the sensor list."));
        // The button comes back after success and refusal alike, so a refused addition can be
        // tried again.
        QVERIFY(button->isEnabled());
        // The finished requests have to be gone while the widget still lives, not pile up until it
        // is destroyed.
        QVERIFY(widget.findChildren<BaseRequest *>().isEmpty());
        // init() does not touch the account in this class, so its validity is restored here for
        // the rows and tests that follow.
        m_account->setValidity(true, VraxError::None);
    }

private:
    SimulatedServer m_server;
    Account *m_account = nullptr;
    std::unique_ptr<DeviceTreeFixture> m_fixture;
    // The id on the server, as expected in requests; the two StorageId members are what load()
    // takes.
    int m_device = 0;
    StorageId m_deviceId;
    StorageId m_otherId;
    MessageBoxAnswerer m_answerer;
};

VRAX_APPLICATION_TEST_MAIN(tst_RecommendedSensorsWidget)
#include "tst_recommendedsensorswidget.moc"
