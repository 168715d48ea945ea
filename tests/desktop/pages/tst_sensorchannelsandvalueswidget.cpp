#include "desktop/api/SetPrimaryChannelRequest.h"
#include "desktop/charts/GaugeWidget.h"
#include "desktop/dialogs/ToplistsSensorWidget.h"
#include "desktop/pages/ChannelsListWidget.h"
#include "desktop/pages/SensorChannelsAndValuesWidget.h"
#include "desktop/records/Sensor.h"
#include "desktop/storage/Account.h"
#include "desktop/viewkit/VraxTableView.h"
#include "desktop/web/WebModalDialog.h"
#include "desktop/widgets/ClickableWidget.h"
#include "support/ApplicationTestMain.h"
#include "support/RequestFixture.h"
#include "support/SimulatedServer.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>

namespace {

const QString editPath = QStringLiteral("/editsettings");

// One channel row as the server's channel table sends it.
Channel *channel(int id, bool primary = false, bool hidden = false)
{
    Channel *record = Channel::fromJson({ { "id", id }, { "name", QStringLiteral("Channel %1").arg(id) },
        { "lastvalue", "1 ms" }, { "lastvalueraw", 1.0 }, { "primary", primary } });
    record->setHidden(hidden);
    return record;
}

// A channel's record with the value a later refresh brought.
Channel *refreshedChannel(int id, bool primary, const QString &value)
{
    return Channel::fromJson({ { "id", id }, { "name", QStringLiteral("Channel %1").arg(id) }, { "lastvalue", value },
        { "lastvalueraw", 2.0 }, { "primary", primary } });
}

// The gauges in layout order as "id" or "id large".
QString gaugeLine(const SensorChannelsAndValuesWidget &overview)
{
    QStringList line;
    for (GaugeWidget *gauge : overview.gauges()) {
        line << QString::number(gauge->sensor()->id())
                + (gauge->sizeHint() == GaugeWidget(true).sizeHint() ? QStringLiteral(" large") : QString());
    }
    return line.join(QLatin1Char(','));
}

} // namespace

// The sensor overview: which channels get a gauge, the gauge menu and the primary channel change, the graph
// tiles, the toplist area and the facts.
class tst_SensorChannelsAndValuesWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.start());
        m_writable = RequestFixture::registeredAccount(m_server, 181, QString(), "{scv-admin}");
        m_writable->setIsAdmin(true);
        m_readOnly = RequestFixture::registeredAccount(m_server, 182, "readonly", "{scv-readonly}");
        m_readOnly->setReadOnly(true);
        m_acknowledger = RequestFixture::registeredAccount(m_server, 183, "acknowledger", "{scv-ack}");
        m_acknowledger->setReadOnlyAcknowledge(true);
        m_sensor.setObjId(m_server.firstNode(VraxSim::NodeKind::Sensor).id);
    }

    void init()
    {
        m_server.clearFaults();
        m_server.clearRequests();
    }

    // Summary rows (below -1) and hidden channels get no gauge; -1 does; the primary channel's gauge is large. A
    // second, shorter list leaves exactly its own gauges, and every earlier gauge is gone.
    void gaugesOfTheChannels()
    {
        SensorChannelsAndValuesWidget overview;
        overview.setSensor(m_writable, m_sensor,
            { channel(-4), channel(-1), channel(0, false, true), channel(1, true), channel(2) }, false);
        QCOMPARE(gaugeLine(overview), QStringLiteral("-1,1 large,2"));
        QList<QPointer<GaugeWidget>> first;
        for (GaugeWidget *gauge : overview.gauges())
            first.append(gauge);
        overview.setSensor(m_writable, m_sensor, { channel(-2), channel(7, true) }, true);
        QCOMPARE(gaugeLine(overview), QStringLiteral("7 large"));
        QTest::qWait(0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (const QPointer<GaugeWidget> &gauge : first)
            QVERIFY(gauge.isNull());
    }

    // A refresh of the same channels at the same sizes hands the gauges their new records: the keyboard stays on
    // its gauge, which reads the new value. Another size, another channel or another sensor makes new gauges.
    void refreshKeepsTheGaugesOfTheSameChannels_data()
    {
        QTest::addColumn<bool>("refresh");
        QTest::addColumn<bool>("secondPrimary");
        QTest::addColumn<int>("secondId");
        QTest::addColumn<bool>("kept");
        QTest::newRow("same channels, same sizes") << true << false << 2 << true;
        QTest::newRow("a channel now primary") << true << true << 2 << false;
        QTest::newRow("another channel") << true << false << 3 << false;
        QTest::newRow("another sensor") << false << false << 2 << false;
    }

    void refreshKeepsTheGaugesOfTheSameChannels()
    {
        QFETCH(bool, refresh);
        QFETCH(bool, secondPrimary);
        QFETCH(int, secondId);
        QFETCH(bool, kept);
        SensorChannelsAndValuesWidget overview;
        overview.setSensor(m_readOnly, m_sensor, { channel(1, true), channel(2) }, false);
        overview.show();
        QVERIFY(QTest::qWaitForWindowActive(&overview));
        const QList<GaugeWidget *> before = overview.gauges();
        const QPointer<GaugeWidget> focused = before.at(1);
        focused->setFocus();
        QCOMPARE(QApplication::focusWidget(), focused.data());

        overview.setSensor(m_readOnly, m_sensor,
            { refreshedChannel(1, true, QStringLiteral("5 ms")),
                refreshedChannel(secondId, secondPrimary, QStringLiteral("7 ms")) },
            refresh);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QList<GaugeWidget *> after = overview.gauges();
        QCOMPARE(after.size(), 2);
        QCOMPARE(after == before, kept);
        QCOMPARE(after.at(1)->accessibleName(), QStringLiteral("Channel %1, 7 ms").arg(secondId));
        if (kept)
            QCOMPARE(QApplication::focusWidget(), focused.data());
        else
            QVERIFY(focused.isNull());
    }

    void gaugeMenuByRights_data()
    {
        QTest::addColumn<int>("rights");
        QTest::addColumn<bool>("reacts");
        QTest::newRow("administrator") << 0 << true;
        QTest::newRow("read-only") << 1 << false;
        QTest::newRow("read-only, acknowledging") << 2 << false;
    }

    // Read-only gauges open no menu; on a writable account the primary channel's menu cannot make it primary
    // again, any other channel's can.
    void gaugeMenuByRights()
    {
        QFETCH(int, rights);
        QFETCH(bool, reacts);
        Account *accounts[] = { m_writable, m_readOnly, m_acknowledger };
        SensorChannelsAndValuesWidget overview;
        overview.setSensor(accounts[rights], m_sensor, { channel(1, true), channel(2) }, false);
        const QList<GaugeWidget *> gauges = overview.gauges();
        QCOMPARE(gauges.size(), 2);
        for (GaugeWidget *gauge : gauges)
            QCOMPARE(gauge->contextMenuPolicy() == Qt::CustomContextMenu, reacts);
        if (!reacts)
            return;
        const QList<QAction *> actions = overview.channelMenu()->actions();
        QCOMPARE(actions.at(0)->text(), QStringLiteral("Edit Channel Settings..."));
        for (int index = 0; index < 2; ++index) {
            emit gauges.at(index)->customContextMenuRequested(QPoint(2, 2));
            QCOMPARE(actions.at(1)->isEnabled(), index == 1);
            overview.channelMenu()->hide();
        }
    }

    void makePrimaryChannel_data()
    {
        QTest::addColumn<bool>("refused");
        QTest::newRow("accepted") << false;
        QTest::newRow("refused") << true;
    }

    // The change posts the sensor and the channel; only an accepted one asks for a reload, and the request is
    // freed either way.
    void makePrimaryChannel()
    {
        QFETCH(bool, refused);
        if (refused)
            m_server.setFault(editPath, VraxSim::Fault::httpStatus(500));
        SensorChannelsAndValuesWidget overview;
        overview.setSensor(m_writable, m_sensor, { channel(1, true), channel(2) }, false);
        QSignalSpy changed(&overview, &SensorChannelsAndValuesWidget::changedChannelStatus);
        emit overview.gauges().at(1)->customContextMenuRequested(QPoint(2, 2));
        overview.channelMenu()->hide();
        overview.channelMenu()->actions().at(1)->trigger();
        QTRY_COMPARE(m_server.requests(editPath).size(), 1);
        const VraxSim::HttpRequest request = m_server.requests(editPath).first();
        QCOMPARE(request.item("id"), QString::number(m_sensor.objId()));
        QCOMPARE(request.item("primarychannel_"), QStringLiteral("2"));
        QTRY_VERIFY(overview.findChildren<SetPrimaryChannelRequest *>().isEmpty());
        QCOMPARE(changed.size(), refused ? 0 : 1);
    }

    // Tiles report the graph id plus one, also with their images hidden; images land only on the tiles 0 to 3.
    void graphTiles()
    {
        SensorChannelsAndValuesWidget overview;
        QSignalSpy clicked(&overview, &SensorChannelsAndValuesWidget::graphClicked);
        QPixmap image(10, 10);
        image.fill(Qt::red);
        for (int graphId : { -1, 4 })
            overview.setGraph(graphId, image);
        for (int graphId = 0; graphId < 4; ++graphId)
            QVERIFY(overview.graphLabel(graphId)->pixmap().isNull());
        overview.setGraph(2, image);
        QCOMPARE(overview.graphLabel(2)->pixmap().size(), QSize(10, 10));
        overview.hideGraphs();
        for (int graphId = 0; graphId < 4; ++graphId) {
            QVERIFY(overview.graphLabel(graphId)->isHidden());
            QTest::mouseClick(overview.graphTile(graphId), Qt::RightButton);
            QCOMPARE(clicked.last().first().toInt(), graphId + 1);
        }
    }

    // The facts are the server's texts, shown as text; the toplist area shows only with toplists.
    // The table lists every channel, summary rows included, hidden ones on demand; it opens a channel's settings
    // also for a read-only account, whose gauges stay inert.
    void channelTableListsEveryChannel()
    {
        SensorChannelsAndValuesWidget overview;
        overview.setSensor(m_readOnly, m_sensor,
            { channel(-4), channel(-1), channel(0, false, true), channel(1, true), channel(2) }, false);
        ChannelsListWidget *table = overview.channelList();
        QCOMPARE(table->tableView()->model()->rowCount(), 4);
        table->showHiddenCheckBox()->setChecked(true);
        QTRY_COMPARE(table->tableView()->model()->rowCount(), 5);
        emit table->triggeredEditChannel(2);
        WebModalDialog *dialog = nullptr;
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (auto *found = qobject_cast<WebModalDialog *>(window); found && found->isVisible())
                dialog = found;
        }
        QVERIFY(dialog);
        delete dialog;
        // The next list replaces the table's rows; the earlier records are freed by their owners.
        overview.setSensor(m_readOnly, m_sensor, { channel(3) }, true);
        QCOMPARE(table->tableView()->model()->rowCount(), 1);
    }

    void factsAndToplists()
    {
        SensorChannelsAndValuesWidget overview;
        Sensor sensor = m_sensor;
        sensor.setLastCheck(QStringLiteral("<b>now</b>"));
        sensor.setTypeName(QStringLiteral("Ping"));
        overview.setSensor(m_writable, sensor, {}, false);
        auto *lastScan = overview.findChild<QLabel *>("lastScanValueLabel");
        QCOMPARE(lastScan->text(), QStringLiteral("<b>now</b>"));
        QCOMPARE(lastScan->textFormat(), Qt::PlainText);
        QCOMPARE(overview.findChild<QLabel *>("sensorTypeValueLabel")->text(), QStringLiteral("Ping"));
        QCOMPARE(overview.findChild<QLabel *>("idLabel")->text(), QString::number(sensor.objId()));
        QVERIFY(overview.toplists()->isHidden());
        overview.setToplists(m_writable->sqlId(), 3, {});
        QVERIFY(overview.toplists()->isHidden());
        QVERIFY(overview.toplists()->diagrams().isEmpty());
    }

private:
    SimulatedServer m_server;
    Account *m_writable = nullptr;
    Account *m_readOnly = nullptr;
    Account *m_acknowledger = nullptr;
    Sensor m_sensor;
};

VRAX_APPLICATION_TEST_MAIN(tst_SensorChannelsAndValuesWidget)
#include "tst_sensorchannelsandvalueswidget.moc"
