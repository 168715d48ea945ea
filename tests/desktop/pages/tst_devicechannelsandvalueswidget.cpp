#include "desktop/charts/GaugeWidget.h"
#include "desktop/model/ObjectRoles.h"
#include "desktop/model/RAMObjectDataStorage.h"
#include "desktop/pages/DependencyHelper.h"
#include "desktop/pages/DeviceChannelsAndValuesWidget.h"
#include "desktop/records/AccountIdentifier.h"
#include "desktop/storage/Account.h"
#include "desktop/storage/VraxTypes.h"
#include "desktop/viewkit/DevicesNavigationParameters.h"
#include "desktop/viewkit/VraxTableView.h"
#include "desktop/widgets/ClickableWidget.h"
#include "desktop/widgets/StatusPresentation.h"
#include "desktop/widgets/controls/ClickableLabel.h"
#include "support/ApplicationTestMain.h"
#include "support/KeptPicture.h"
#include "support/RequestFixture.h"
#include "support/SimulatedServer.h"
#include "support/TestWaits.h"
#include "support/ThemedGallery.h"

#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <QVBoxLayout>

namespace {

const QString dependencyPath = QStringLiteral("/api/getsensordetails.json");

// Lookup sensors keep their raw value as the server sent it (value sensors scale it to their dial).
ChannelList sensors(const QList<int> &priorities, int firstId = 5000, bool lookup = false,
    const QString &message = QStringLiteral("OK"))
{
    ChannelList list;
    int id = firstId;
    for (int priority : priorities) {
        QJsonObject row { { "id", id }, { "name", QStringLiteral("Sensor %1").arg(id) }, { "status", 3 },
            { "sensorprio", priority }, { "lastvalue", "12.75 ms" }, { "lastvalueraw", 12.75 } };
        if (lookup)
            row.insert(QStringLiteral("lookups"), QJsonArray());
        list.append(Channel::fromJson(row));
        // The device's list of sensors carries each sensor's last message.
        list.last()->setMessage(message);
        ++id;
    }
    return list;
}

QList<GaugeWidget *> gaugesOf(DeviceChannelsAndValuesWidget &tab)
{
    return GaugeWidget::inLayout(tab.gaugeContainer()->layout());
}

QString gaugeKinds(DeviceChannelsAndValuesWidget &tab)
{
    QStringList kinds;
    QLayout *layout = tab.gaugeContainer()->layout();
    for (int i = 0; i < layout->count(); ++i) {
        auto *gauge = qobject_cast<GaugeWidget *>(layout->itemAt(i)->widget());
        kinds << (gauge->sizeHint().width() > 200 ? QStringLiteral("large") : QStringLiteral("small"));
    }
    return kinds.join(QLatin1Char(','));
}

} // namespace

// The device overview with records in the data storage and the simulated server behind its dependency and
// recommendation widgets: gauges and rows from the sensor list, stored sensor records, the status box and the
// links.
class tst_DeviceChannelsAndValuesWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.start());
        m_account = RequestFixture::registeredAccount(m_server, 141, QString(), QStringLiteral("{overview-test}"));
    }

    void init()
    {
        m_server.clearFaults();
        m_server.clearRequests();
    }

    void gaugesAndRows_data()
    {
        QTest::addColumn<QList<int>>("priorities");
        QTest::addColumn<QString>("gauges");

        QTest::newRow("leading run") << QList<int> { 5, 5, 4, 2, 5 } << "large,large,small";
        QTest::newRow("first below four") << QList<int> { 3, 5, 5 } << QString();
        QTest::newRow("only small") << QList<int> { 4 } << "small";
        QTest::newRow("none") << QList<int> {} << QString();
    }

    // Gauges for the leading run of priority 5 and 4 sensors, a row for every sensor; an empty list hides the table.
    void gaugesAndRows()
    {
        QFETCH(QList<int>, priorities);
        QFETCH(QString, gauges);

        DeviceChannelsAndValuesWidget tab;
        tab.setDeviceData(m_account, device(2001, 3), sensors(priorities), false);
        QCOMPARE(gaugeKinds(tab), gauges);
        QCOMPARE(tab.gaugeContainer()->isVisibleTo(&tab), !gauges.isEmpty());
        QCOMPARE(tab.sensorsTable()->model()->rowCount(), priorities.size());
        QCOMPARE(tab.sensorsTable()->isVisibleTo(&tab), !priorities.isEmpty());
        QCOMPARE(tab.tableHeader()->isVisibleTo(&tab), !priorities.isEmpty());
    }

    // Every listed sensor is stored under the device with its fractional last value, and its row carries its id.
    void sensorsAreStored()
    {
        DeviceChannelsAndValuesWidget tab;
        tab.setDeviceData(m_account, device(2002, 3), sensors({ 5, 3 }, 6000, true), false);
        RAMObjectDataStorage *storage = RAMObjectDataStorage::instance();
        for (int objId : { 6000, 6001 }) {
            const StorageId id = storage->storageId(objId, Vrax::SensorType, accountIdentifier(m_account));
            QVERIFY(id.isValid());
            const Sensor stored = storage->sensor(id);
            QCOMPARE(stored.lastValueRaw(), 12.75);
            QCOMPARE(stored.lastValue(), QStringLiteral("12.75 ms"));
            QCOMPARE(stored.parentId(), 2002);
            QCOMPARE(stored.name(), QStringLiteral("Sensor %1").arg(objId));
        }
        QAbstractItemModel *model = tab.sensorsTable()->model();
        QStringList names;
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex index = model->index(row, 0);
            QVERIFY(index.data(ObjectRoles::StorageIdRole).value<StorageId>().isValid());
            names << index.data().toString();
        }
        names.sort();
        QCOMPARE(names, QStringList({ "Sensor 6000", "Sensor 6001" }));
    }

    void statusBox_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("color");

        QTest::newRow("up") << 3 << "black";
        QTest::newRow("warning") << 4 << "black";
        QTest::newRow("down") << 5 << "white";
        QTest::newRow("paused") << 7 << "white";
        QTest::newRow("down partial") << 13 << "white";
    }

    // All sixteen labels of the box carry the text colour that stands on the status colour.
    void statusBox()
    {
        QFETCH(int, status);
        QFETCH(QString, color);

        DeviceChannelsAndValuesWidget tab;
        tab.setDeviceData(m_account, device(2003, status), {}, false);
        const QList<QLabel *> labels = tab.statusBox()->findChildren<QLabel *>();
        QCOMPARE(labels.size(), 16);
        for (QLabel *label : labels)
            QCOMPARE(label->property("color").toString(), color);
    }

    void statusBoxIsPainted_data()
    {
        ThemedGallery::addThemeColumn();
        QTest::addColumn<int>("status");
        for (bool dark : { false, true }) {
            ThemedGallery::themedRow(dark, "up, %s") << 3;
            ThemedGallery::themedRow(dark, "warning, %s") << 4;
            ThemedGallery::themedRow(dark, "down, %s") << 5;
            ThemedGallery::themedRow(dark, "paused, %s") << 7;
        }
    }

    // Under the application's style sheet, as in the window: the box is filled with the status colour (the page's
    // own background for up), so that the white texts of a bad state never stand on a light page.
    void statusBoxIsPainted()
    {
        QFETCH(bool, dark);
        QFETCH(int, status);
        ThemedGallery::Run theme(dark);
        QWidget page;
        auto *tab = new DeviceChannelsAndValuesWidget(&page);
        (new QVBoxLayout(&page))->addWidget(tab);
        tab->setDeviceData(m_account, device(2004, status), {}, false);
        page.resize(1000, 600);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // The whole window, as the screen shows it: a grab of the box alone paints its fill regardless.
        const QImage picture = page.grab().toImage();
        keepThemedPicture(picture, QStringLiteral("device-status-box-%1").arg(status), dark);
        const QColor inside = picture.pixelColor(tab->statusBox()->mapTo(&page, QPoint(4, 4)));
        const QColor expected = status == 3 ? page.palette().color(QPalette::Window) : statusColor(status);
        QCOMPARE(inside.name(), expected.name());
        // The texts stand out from the fill: black on the light warning colour and white on the dark ones in either
        // theme; on the page's own background, the theme's text colour of any label of the page.
        auto *plain = new QLabel(&page);
        plain->ensurePolished();
        const QColor expectedText = status == 3 ? plain->palette().color(plain->foregroundRole())
            : status == 4                       ? QColor(Qt::black)
                                                : QColor(Qt::white);
        for (QLabel *label : tab->statusBox()->findChildren<QLabel *>())
            QCOMPARE(label->palette().color(label->foregroundRole()).name(), expectedText.name());
        // A device that comes up again gives the page its background back.
        tab->setDeviceData(m_account, device(2004, 3), {}, false);
        QCOMPARE(page.grab().toImage().pixelColor(tab->statusBox()->mapTo(&page, QPoint(4, 4))).name(),
            page.palette().color(QPalette::Window).name());
    }

    void longTexts_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");

        const QString exact(72, QLatin1Char('m'));
        QTest::newRow("72 characters") << exact << exact;
        QTest::newRow("73 characters") << exact + "x" << exact + "...";
        QTest::newRow("markup") << "<b>x</b>&amp;"
                                << "<b>x</b>&amp;";
    }

    // Server texts are cut after 72 characters and shown as plain text.
    void longTexts()
    {
        QFETCH(QString, message);
        QFETCH(QString, shown);

        DeviceChannelsAndValuesWidget tab;
        tab.setDeviceData(m_account, device(2004, 3, message), {}, false);
        auto *label = tab.findChild<QLabel *>("lastValueValueLabel");
        QCOMPARE(label->text(), shown);
        QCOMPARE(label->textFormat(), Qt::PlainText);
    }

    // The dependency link leads to the resolved object; a later device without dependency clears the target and
    // asks nothing.
    void dependencyLink()
    {
        m_server.setFault(dependencyPath, VraxSim::Fault::replacedBody(R"({"sensordata":{"parentdeviceid":"3070"}})"));
        DeviceChannelsAndValuesWidget tab;
        QSignalSpy navigated(&tab, &DeviceChannelsAndValuesWidget::navigateTo);
        tab.setDeviceData(m_account, device(2005, 3, QString(), 3071), {}, false);
        QTRY_COMPARE(tab.dependencyHelper()->parentDeviceId(), 3070);
        emit tab.dependencyLabel()->clicked();
        QCOMPARE(navigated.size(), 1);
        std::unique_ptr<BaseNavigationParameters> parameters(
            navigated.first().at(1).value<BaseNavigationParameters *>());
        auto *devices = static_cast<DevicesNavigationParameters *>(parameters.get());
        QCOMPARE(devices->objId(), 3071);
        QCOMPARE(devices->fallbackObjId(), 3070);

        m_server.clearRequests();
        tab.setDeviceData(m_account, device(2006, 3), {}, false);
        emit tab.dependencyLabel()->clicked();
        QCOMPARE(navigated.size(), 1);
        QTest::qWait(100);
        QVERIFY(m_server.requests(dependencyPath).isEmpty());
    }

    // A double click on any cell opens that row's sensor with the device as fallback.
    void doubleClickNavigates()
    {
        DeviceChannelsAndValuesWidget tab;
        QSignalSpy navigated(&tab, &DeviceChannelsAndValuesWidget::navigateTo);
        tab.setDeviceData(m_account, device(2007, 3), sensors({ 3 }, 7000), false);
        emit tab.sensorsTable()->doubleClicked(tab.sensorsTable()->model()->index(0, 3));
        QCOMPARE(navigated.size(), 1);
        std::unique_ptr<BaseNavigationParameters> parameters(
            navigated.first().at(1).value<BaseNavigationParameters *>());
        auto *devices = static_cast<DevicesNavigationParameters *>(parameters.get());
        QCOMPARE(devices->objId(), 7000);
        QCOMPARE(devices->fallbackObjId(), 2007);
        QCOMPARE(devices->accountSqlId(), m_account->sqlId());
    }

    void columnsShareTheTableWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("narrow pane") << 360;
        QTest::newRow("wide pane") << 1400;
    }

    // The sensors table's columns share its width and the table scrolls only down: in a pane narrower than their
    // texts the widest give way, and a message cut short shows whole as the cell's tool tip; with room enough every
    // column is as wide as its texts.
    void columnsShareTheTableWidth()
    {
        QFETCH(int, width);
        const QString message = QStringLiteral("Connection timed out while waiting for the reply of the device");
        QWidget pane;
        auto *tab = new DeviceChannelsAndValuesWidget(&pane);
        (new QVBoxLayout(&pane))->addWidget(tab);
        pane.resize(width, 700);
        pane.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pane));
        tab->setDeviceData(m_account, device(2009, 3), sensors({ 3, 3 }, 9000, false, message), false);
        VraxTableView *table = tab->sensorsTable();
        QTRY_VERIFY(table->isVisible());
        const QHeaderView *header = table->horizontalHeader();
        QTRY_VERIFY_WITH_TIMEOUT(header->length() <= table->viewport()->width(), TestWaits::bound);
        QCOMPARE(table->horizontalScrollBar()->maximum(), 0);
        const QAbstractItemView *view = table;
        const auto cutColumns = [header, view] {
            QStringList cut;
            for (int column = 0; column < header->count(); ++column) {
                if (header->sectionSize(column) < view->sizeHintForColumn(column))
                    cut << header->model()->headerData(column, Qt::Horizontal).toString();
            }
            return cut.join(QLatin1Char(','));
        };
        const int messageColumn = header->count() - 1;
        const QString messageTitle = header->model()->headerData(messageColumn, Qt::Horizontal).toString();
        if (width > 1000) {
            QTRY_COMPARE_WITH_TIMEOUT(cutColumns(), QString(), TestWaits::bound);
            return;
        }
        QTRY_VERIFY_WITH_TIMEOUT(cutColumns().contains(messageTitle), TestWaits::bound);
        const QModelIndex cell = table->model()->index(0, messageColumn);
        const QPoint inside = table->visualRect(cell).center();
        QHelpEvent hover(QEvent::ToolTip, inside, table->viewport()->mapToGlobal(inside));
        QApplication::sendEvent(table->viewport(), &hover);
        QTRY_VERIFY(QToolTip::isVisible());
        QVERIFY2(QToolTip::text().contains(message), qPrintable(QToolTip::text()));
        QToolTip::hideText();
    }

    // An automatic refresh keeps the current row; a user reload clears the selection.
    void refreshKeepsSelection()
    {
        DeviceChannelsAndValuesWidget tab;
        tab.setDeviceData(m_account, device(2008, 3), sensors({ 3, 3, 3 }, 8000), false);
        VraxTableView *table = tab.sensorsTable();
        table->selectRow(1);
        const QString selected = table->currentIndex().siblingAtColumn(0).data().toString();
        tab.setDeviceData(m_account, device(2008, 3), sensors({ 3, 3, 3 }, 8000), true);
        QCOMPARE(table->currentIndex().siblingAtColumn(0).data().toString(), selected);
        QCOMPARE(table->selectionModel()->selectedRows().size(), 1);
        tab.setDeviceData(m_account, device(2008, 3), sensors({ 3, 3, 3 }, 8000), false);
        QVERIFY(table->selectionModel()->selectedRows().isEmpty());
    }

    // A refresh of the same sensors at the same sizes keeps the gauges, and the keyboard on its gauge; a gauge of
    // another size, or the device shown again, makes new ones. The refresh stores the sensors either way.
    void refreshKeepsTheGaugesOfTheSameSensors()
    {
        DeviceChannelsAndValuesWidget tab;
        tab.setDeviceData(m_account, device(2009, 3), sensors({ 5, 4, 3 }, 9000), false);
        tab.show();
        QVERIFY(QTest::qWaitForWindowActive(&tab));
        const QList<GaugeWidget *> first = gaugesOf(tab);
        QCOMPARE(first.size(), 2);
        first.at(1)->setFocus();
        ChannelList refreshed = sensors({ 5, 4, 3 }, 9000);
        refreshed.at(1)->setMessage(QStringLiteral("Timeout"));
        tab.setDeviceData(m_account, device(2009, 3), refreshed, true);
        QCOMPARE(gaugesOf(tab), first);
        QCOMPARE(QApplication::focusWidget(), first.at(1));
        QCOMPARE(first.at(1)->sensor()->message(), QStringLiteral("Timeout"));

        tab.setDeviceData(m_account, device(2009, 3), sensors({ 5, 5, 3 }, 9000), true);
        QCOMPARE(gaugeKinds(tab), QStringLiteral("large,large"));
        QVERIFY(gaugesOf(tab).at(1) != first.at(1));
        const QList<GaugeWidget *> second = gaugesOf(tab);
        tab.setDeviceData(m_account, device(2009, 3), sensors({ 5, 5, 3 }, 9000), false);
        QVERIFY(gaugesOf(tab).at(0) != second.at(0));
    }

    // Graph images go to their label with the number a click reports; clicks report 2, 3, 4 for any button.
    void graphs()
    {
        DeviceChannelsAndValuesWidget tab;
        QSignalSpy clicked(&tab, &DeviceChannelsAndValuesWidget::graphClicked);
        tab.hideGraphs();
        QPixmap image(10, 10);
        tab.showGraph(2, image);
        tab.showGraph(4, image);
        auto *thirty = tab.findChild<QLabel *>("thirtyDayGraphLabel");
        QVERIFY(thirty->isVisibleTo(&tab));
        QCOMPARE(thirty->property("graphid").toInt(), 3);
        QVERIFY(!tab.findChild<QLabel *>("twoDayGraphLabel")->isVisibleTo(&tab));
        QVERIFY(!tab.findChild<QLabel *>("yearGraphLabel")->isVisibleTo(&tab));
        emit tab.graphWidget(1)->clicked(Qt::LeftButton);
        emit tab.graphWidget(2)->clicked(Qt::RightButton);
        emit tab.graphWidget(3)->clicked(Qt::MiddleButton);
        QCOMPARE(clicked.size(), 3);
        QCOMPARE((QList<int> { clicked.at(0).at(0).toInt(), clicked.at(1).at(0).toInt(), clicked.at(2).at(0).toInt() }),
            (QList<int> { 2, 3, 4 }));
    }

private:
    StorageId device(int objId, int status, const QString &message = QString(), int dependencyId = -1)
    {
        PGDObject record;
        record.setObjId(objId);
        record.setType(Vrax::DeviceType);
        record.setName(QStringLiteral("Device %1").arg(objId));
        record.setStatusRaw(status);
        record.setMessage(message);
        record.setDependencyId(dependencyId);
        record.setFixed(true);
        return RAMObjectDataStorage::instance()->updateItem(record, accountIdentifier(m_account));
    }

    SimulatedServer m_server;
    Account *m_account = nullptr;
};

VRAX_APPLICATION_TEST_MAIN(tst_DeviceChannelsAndValuesWidget)
#include "tst_devicechannelsandvalueswidget.moc"
