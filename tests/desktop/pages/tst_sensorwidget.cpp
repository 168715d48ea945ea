#include "desktop/charts/GaugeWidget.h"
#include "desktop/core/EventBus.h"
#include "desktop/model/RAMObjectDataStorage.h"
#include "desktop/pages/HistoricdataWidget.h"
#include "desktop/pages/LogsListWidget.h"
#include "desktop/pages/SensorChannelsAndValuesWidget.h"
#include "desktop/pages/SensorWidget.h"
#include "desktop/records/AccountIdentifier.h"
#include "desktop/storage/Account.h"
#include "desktop/storage/VraxTypes.h"
#include "desktop/widgets/ElidedTitleLabel.h"
#include "desktop/widgets/PriorityWidget.h"
#include "desktop/widgets/controls/ClickableLabel.h"
#include "shared/AppSettings.h"
#include "shared/SpinnerWidget.h"
#include "support/ApplicationTestMain.h"
#include "support/InterfaceLanguage.h"
#include "support/MessageBoxAnswerer.h"
#include "support/RequestFixture.h"
#include "support/ScaledApplicationFont.h"
#include "support/ShownText.h"
#include "support/SidePaneFit.h"
#include "support/SimulatedServer.h"
#include "support/ThemedGallery.h"

#include <QAccessible>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTableView>
#include <QTextDocument>
#include <QToolButton>
#include <QToolTip>
#include <QUrlQuery>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>

namespace {

enum Rights { ReadOnly, Acknowledger, ReadWrite, Administrator };
const QString tablePath = QStringLiteral("/api/table.json");
// An id the simulated server does not know: its loads fail and leave the header as the record set it.
constexpr int unknownSensor = 987654;

// What the header and the More menu offer, as one comparable line.
QString controls(SensorWidget &page)
{
    QStringList shown;
    for (const char *name : { "resumeButton", "pauseButton", "acknowledgeButton", "checkNowButton" }) {
        if (page.findChild<QWidget *>(name)->isVisibleTo(&page))
            shown << QString::fromLatin1(name).remove(QLatin1String("Button"));
    }
    if (page.findChild<PriorityWidget *>("priorityStarsWidget")->isEditable())
        shown << QStringLiteral("stars");
    if (page.findChild<QPushButton *>("favoriteButton")->isEnabled())
        shown << QStringLiteral("favorite");
    for (QAction *action : page.moreMenu()->actions()) {
        if (action->isVisible() && !action->menu())
            shown << action->text();
    }
    return shown.join(QLatin1Char(','));
}

QString tabs(SensorWidget &page)
{
    QStringList texts;
    for (int index = 0; index < page.tabBar()->count(); ++index)
        texts << page.tabBar()->tabText(index);
    return texts.join(QLatin1Char(','));
}

Sensor record(int objId, int status, const QString &message = QStringLiteral("OK"))
{
    Sensor sensor;
    sensor.setObjId(objId);
    sensor.setName(QStringLiteral("Ping"));
    sensor.setStatusRaw(status);
    sensor.setMessage(message);
    return sensor;
}

} // namespace

// The sensor page against the simulated server: header controls by status, rights and pause code, names and
// breadcrumb, the tab set, the load modes and a failed load that keeps the page.
class tst_SensorWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.start());
        m_accounts[ReadOnly] = RequestFixture::registeredAccount(m_server, 171, "readonly", "{sw-readonly}");
        m_accounts[ReadOnly]->setReadOnly(true);
        m_accounts[Acknowledger] = RequestFixture::registeredAccount(m_server, 172, "acknowledger", "{sw-ack}");
        m_accounts[Acknowledger]->setReadOnlyAcknowledge(true);
        m_accounts[ReadWrite] = RequestFixture::registeredAccount(m_server, 173, "operator", "{sw-operator}");
        m_accounts[Administrator] = RequestFixture::registeredAccount(m_server, 174, QString(), "{sw-admin}");
        m_accounts[Administrator]->setIsAdmin(true);
        // An administrator whose sensors no other test stores: its changes go to the server directly.
        m_unstoredAdmin = RequestFixture::registeredAccount(m_server, 175, QString(), "{sw-unstored}");
        m_unstoredAdmin->setIsAdmin(true);
        m_sensor = m_server.firstNode(VraxSim::NodeKind::Sensor).id;
        QVERIFY(m_sensor > 0);
    }

    void init()
    {
        m_server.clearFaults();
        m_server.clearRequests();
    }

    void controlsByStatusAndRights_data()
    {
        QTest::addColumn<int>("rights");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("expected");
        const QString up = QStringLiteral("OK");
        QTest::newRow("admin up") << int(Administrator) << int(Vrax::RawStatusUp) << up
                                  << "pause,checkNow,stars,favorite";
        QTest::newRow("admin up, pause code") << int(Administrator) << int(Vrax::RawStatusUp) << "Paused (PE034)"
                                              << "resume,checkNow,stars,favorite";
        QTest::newRow("admin pause code, other case") << int(Administrator) << int(Vrax::RawStatusUp) << "pe034"
                                                      << "pause,checkNow,stars,favorite";
        QTest::newRow("admin paused") << int(Administrator) << int(Vrax::RawStatusPausedByUser) << up
                                      << "resume,checkNow,stars,favorite";
        QTest::newRow("admin down") << int(Administrator) << int(Vrax::RawStatusDown) << up
                                    << "pause,acknowledge,checkNow,stars,favorite";
        QTest::newRow("admin partial down") << int(Administrator) << int(Vrax::RawStatusDownPartial) << up
                                            << "pause,acknowledge,checkNow,stars,favorite";
        QTest::newRow("operator acknowledged")
            << int(ReadWrite) << int(Vrax::RawStatusDownAcknowledged) << up << "pause,acknowledge,checkNow";
        QTest::newRow("operator warning") << int(ReadWrite) << int(Vrax::RawStatusWarning) << up << "pause,checkNow";
        QTest::newRow("read-only acknowledged")
            << int(ReadOnly) << int(Vrax::RawStatusDownAcknowledged) << up << QString();
        QTest::newRow("acknowledger acknowledged")
            << int(Acknowledger) << int(Vrax::RawStatusDownAcknowledged) << up << "acknowledge";
        QTest::newRow("acknowledger up") << int(Acknowledger) << int(Vrax::RawStatusUp) << up << QString();
    }

    // Each row after a read-only account's sensor on the same page: nothing stays hidden that the rights allow.
    void controlsByStatusAndRights()
    {
        QFETCH(int, rights);
        QFETCH(int, status);
        QFETCH(QString, message);
        QFETCH(QString, expected);
        SensorWidget page;
        page.setSensor(m_accounts[ReadOnly], record(unknownSensor, Vrax::RawStatusDown));
        QCOMPARE(controls(page), QString());
        page.setSensor(m_accounts[rights], record(unknownSensor + 1, status, message));
        QCOMPARE(controls(page), expected);
    }

    void flowSensorsOfferAToplist_data()
    {
        QTest::addColumn<QString>("typeRaw");
        QTest::addColumn<bool>("offered");
        QTest::newRow("netflow9custom") << "netflow9custom" << true;
        QTest::newRow("sflowheader") << "sflowheader" << true;
        QTest::newRow("case differs") << "Netflow9custom" << false;
        QTest::newRow("ping") << "ping" << false;
    }

    void flowSensorsOfferAToplist()
    {
        QFETCH(QString, typeRaw);
        QFETCH(bool, offered);
        SensorWidget page;
        Sensor sensor = record(unknownSensor, Vrax::RawStatusUp);
        sensor.setTypeRaw(typeRaw);
        page.setSensor(m_accounts[Administrator], sensor);
        QCOMPARE(controls(page).contains(QLatin1String("Add Toplist")), offered);
    }

    void header_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shownName");
        QTest::addColumn<QString>("tooltip");
        const QString of72 = QString(71, QLatin1Char('a')) + QLatin1Char('<');
        const QString of73 = of72 + QLatin1Char('z');
        QTest::newRow("markup") << "<i>Ping</i>"
                                << "<b>Sensor</b> &lt;i&gt;Ping&lt;/i&gt;" << QString();
        QTest::newRow("72 characters") << of72 << "<b>Sensor</b> " + of72.toHtmlEscaped() << QString();
        QTest::newRow("73 characters") << of73 << "<b>Sensor</b> " + of72.toHtmlEscaped() + "..." << of73;
        QTest::newRow("73 characters of markup")
            << "<b>" + of73 << "<b>Sensor</b> " + QString("<b>" + of72).left(72).toHtmlEscaped() + "..."
            << "<b>" + of73;
    }

    void header()
    {
        QFETCH(QString, name);
        QFETCH(QString, shownName);
        QFETCH(QString, tooltip);
        SensorWidget page;
        Sensor sensor = record(unknownSensor, Vrax::RawStatusWarning, QStringLiteral("<a href=\"x\">late</a>"));
        sensor.setName(name);
        page.setSensor(m_accounts[Administrator], sensor);
        auto *nameLabel = page.findChild<QLabel *>("nameLabel");
        QCOMPARE(nameLabel->text(), shownName);
        // The tool tip as it shows: rich text where it looks like markup, else the text as it stands.
        QTextDocument shownTip;
        if (Qt::mightBeRichText(nameLabel->toolTip()))
            shownTip.setHtml(nameLabel->toolTip());
        else
            shownTip.setPlainText(nameLabel->toolTip());
        QCOMPARE(shownTip.toPlainText(), tooltip);
        QAccessibleInterface *icon = QAccessible::queryAccessibleInterface(page.findChild<QLabel *>("statusIconLabel"));
        QCOMPARE(icon->text(QAccessible::Name), QStringLiteral("Warning"));
        QCOMPARE(page.findChild<QLabel *>("messageLabel")->text(),
            QStringLiteral("<font color=black>&lt;a href=&quot;x&quot;&gt;late&lt;/a&gt;</font>"));
        sensor.setStatusRaw(Vrax::RawStatusDown);
        page.setSensor(m_accounts[Administrator], sensor);
        QCOMPARE(page.findChild<QLabel *>("lastMessageLabel")->text(),
            QStringLiteral("<font color=white>Last Message</font>"));
    }

    // The first Tab stop of a page, its scroll area, is read by the page's title, not as an unnamed pane.
    void firstTabStopIsNamedByThePage()
    {
        SensorWidget page;
        Sensor sensor = record(unknownSensor, Vrax::RawStatusUp, QString());
        sensor.setName(QStringLiteral("Ping"));
        page.setSensor(m_accounts[Administrator], sensor);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QWidget *stop = page.nextInFocusChain();
        while (stop != &page && !(stop->isVisible() && stop->isEnabled() && (stop->focusPolicy() & Qt::TabFocus)))
            stop = stop->nextInFocusChain();
        QVERIFY(stop != &page);
        QCOMPARE(QAccessible::queryAccessibleInterface(stop)->text(QAccessible::Name), QStringLiteral("Sensor Ping"));
    }

    void breadcrumb_data()
    {
        QTest::addColumn<QList<int>>("path");
        QTest::addColumn<QString>("groupName");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QList<int>>("targets");
        QTest::newRow("four ids") << QList<int> { 0, 40, 41, 42, 43 } << "Group"
                                  << "probe,probeSpacer,group,groupSpacer,device" << QList<int> { 40, 41, 42 };
        QTest::newRow("group named as probe") << QList<int> { 0, 40, 42, 43 } << "<i>Probe</i>"
                                              << "probe,probeSpacer,device" << QList<int> { 40, 40, 42 };
        QTest::newRow("three ids") << QList<int> { 0, 42, 43 } << "Group"
                                   << "device" << QList<int> { -1, -1, 42 };
        QTest::newRow("two ids") << QList<int> { 0, 43 } << "Group" << QString() << QList<int> { -1, -1, -1 };
    }

    // The crumbs shown, their names as text, and the ids and kinds their clicks report.
    void breadcrumb()
    {
        QFETCH(QList<int>, path);
        QFETCH(QString, groupName);
        QFETCH(QString, shown);
        QFETCH(QList<int>, targets);
        SensorWidget page;
        Sensor sensor = record(unknownSensor, Vrax::RawStatusUp);
        sensor.setPathIds(path);
        sensor.setProbeName(QStringLiteral("<i>Probe</i>"));
        sensor.setGroupName(groupName);
        // A long name, whose tool tip shows it whole and as the server wrote it.
        const QString deviceName
            = QStringLiteral("<img src=file:///etc/hostname> R&D ") + QString(80, QLatin1Char('d'));
        sensor.setDeviceName(deviceName);
        page.setSensor(m_accounts[Administrator], sensor);
        QStringList visible;
        for (const char *name : { "probeLabel", "probeLabelSpacer", "groupLabel", "groupLabelSpacer", "deviceLabel" }) {
            auto *label = page.findChild<QLabel *>(name);
            QCOMPARE(label->textFormat(), Qt::PlainText);
            if (label->isVisibleTo(&page))
                visible << QString::fromLatin1(name).remove(QLatin1String("Label"));
        }
        QCOMPARE(visible.join(QLatin1Char(',')), shown);
        auto *device = page.findChild<ClickableLabel *>("deviceLabel");
        if (device->isVisibleTo(&page)) {
            QCOMPARE(device->text(), deviceName.left(72) + QStringLiteral("..."));
            QCOMPARE(shownText(device->toolTip()), deviceName);
        }
        QSignalSpy clicks(&page, &SensorWidget::breadcrumbClicked);
        const char *crumbs[] = { "probeLabel", "groupLabel", "deviceLabel" };
        const Vrax::TreeObjectType kinds[] = { Vrax::ProbeType, Vrax::GroupType, Vrax::DeviceType };
        for (int index = 0; index < 3; ++index) {
            emit page.findChild<ClickableLabel *>(crumbs[index])->clicked();
            QCOMPARE(clicks.last().at(0).toInt(), targets.at(index));
            QCOMPARE(clicks.last().at(1).toInt(), m_accounts[Administrator]->sqlId());
            QCOMPARE(clicks.last().at(2).value<Vrax::TreeObjectType>(), kinds[index]);
        }
    }

    void tabSets_data()
    {
        QTest::addColumn<QString>("typeRaw");
        QTest::addColumn<int>("rights");
        QTest::addColumn<QString>("expected");
        const QString base = QStringLiteral("Historic Data,Log,Settings,Notification Triggers,Comments");
        QTest::newRow("syslog, admin") << "udpsyslog" << int(Administrator)
                                       << "Overview,Graphs,Messages," + base + ",History";
        QTest::newRow("trap, operator") << "udptrap" << int(ReadWrite) << "Overview,Graphs,Messages," + base;
        QTest::newRow("ping, admin") << "ping" << int(Administrator) << "Overview,Graphs," + base + ",History";
        QTest::newRow("ping, acknowledger") << "ping" << int(Acknowledger) << "Overview,Graphs," + base;
    }

    // Each set after a receiver of an administrator, then a plain sensor of an administrator again.
    void tabSets()
    {
        QFETCH(QString, typeRaw);
        QFETCH(int, rights);
        QFETCH(QString, expected);
        SensorWidget page;
        Sensor receiver = record(unknownSensor, Vrax::RawStatusUp);
        receiver.readJson({ { "objid", unknownSensor }, { "type_raw", "udpsyslog" } });
        page.setSensor(m_accounts[Administrator], receiver);
        Sensor sensor = record(unknownSensor + 1, Vrax::RawStatusUp);
        sensor.readJson({ { "objid", unknownSensor + 1 }, { "type_raw", typeRaw } });
        page.setSensor(m_accounts[rights], sensor);
        QCOMPARE(tabs(page), expected);
        QVERIFY(page.showTab(SensorWidget::LogTab));
        QVERIFY(qobject_cast<LogsListWidget *>(page.currentTabWidget()));
        // Historic Data follows Messages when the sensor receives them: tab 3, else tab 2.
        page.tabBar()->setCurrentIndex(typeRaw.startsWith(QLatin1String("udp")) ? 3 : 2);
        auto *historic = qobject_cast<HistoricdataWidget *>(page.currentTabWidget());
        QVERIFY(historic);
        QCOMPARE(
            QUrlQuery(historic->exportUrl()).queryItemValue(QStringLiteral("id")), QString::number(unknownSensor + 1));
        Sensor plain = record(unknownSensor + 2, Vrax::RawStatusUp);
        page.setSensor(m_accounts[Administrator], plain);
        QCOMPARE(tabs(page),
            QStringLiteral("Overview,Graphs,Historic Data,Log,Settings,Notification Triggers,Comments,History"));
    }

    // The Log and History tabs share one list: the columns arranged on the Log tab are stored before the list turns
    // to the history, so that the Log tab shows them again.
    // In a narrow pane the tab row is cut at its right end. It moves only when the user scrolls it: a click on the
    // cut tab opens that tab where it stands, a refresh of the page leaves the row as the user scrolled it.
    void tabRowMovesOnlyWhenScrolled()
    {
        SensorWidget page;
        page.setSensor(m_accounts[Administrator], record(unknownSensor, Vrax::RawStatusUp));
        page.resize(380, 600);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QTabBar *tabs = page.tabBar();
        const auto places = [&page, tabs] {
            QList<int> lefts;
            for (int index = 0; index < tabs->count(); ++index)
                lefts << tabs->mapTo(&page, tabs->tabRect(index).topLeft()).x();
            return lefts;
        };
        // The row's visible end: where its arrows start (the strip's, or the tab bar's own).
        QWidget *row = page.findChild<QWidget *>(QStringLiteral("tabStrip"));
        int end = tabs->mapTo(&page, QPoint(tabs->width(), 0)).x();
        for (const QToolButton *arrow : (row ? row : tabs)->findChildren<QToolButton *>()) {
            if (arrow->isVisible())
                end = std::min(end, arrow->mapTo(&page, QPoint(0, 0)).x());
        }
        const QList<int> before = places();
        int cut = -1;
        for (int index = 0; index < tabs->count() && cut < 0; ++index) {
            if (before.at(index) + tabs->tabRect(index).width() > end && before.at(index) + 10 < end)
                cut = index;
        }
        QVERIFY2(cut > 0, qPrintable(QStringLiteral("no tab cut at %1").arg(end)));
        const QPoint inCut
            = tabs->mapFrom(&page, QPoint(before.at(cut) + 5, tabs->mapTo(&page, QPoint(0, tabs->height() / 2)).y()));
        QTest::mouseClick(tabs, Qt::LeftButton, {}, inCut);
        QTRY_COMPARE(tabs->currentIndex(), cut);
        QCOMPARE(places(), before);

        auto *right = page.findChild<QToolButton *>(QStringLiteral("scrollRightButton"));
        QVERIFY(right);
        QVERIFY(right->isVisible());
        QTest::mouseClick(right, Qt::LeftButton);
        const QList<int> scrolled = places();
        QVERIFY(scrolled.first() < before.first());
        // The sensor's data come again, with a comment: the Comments tab gains its icon.
        Sensor commented = record(unknownSensor, Vrax::RawStatusUp);
        commented.setComments(QStringLiteral("checked"));
        page.setSensor(m_accounts[Administrator], commented);
        QCoreApplication::processEvents();
        QCOMPARE(places(), scrolled);
    }

    void logColumnsSurviveTheHistoryTab()
    {
        AppSettings().remove(QStringLiteral("loglistwidget"));
        SensorWidget page;
        page.setSensor(m_accounts[Administrator], record(unknownSensor, Vrax::RawStatusUp));
        QVERIFY(page.showTab(SensorWidget::LogTab));
        auto *logs = qobject_cast<LogsListWidget *>(page.currentTabWidget());
        QVERIFY(logs);
        logs->findChild<QTableView *>()->setColumnWidth(0, 321);
        QVERIFY(page.showTab(SensorWidget::HistoryTab));
        QCOMPARE(page.currentTabWidget(), logs);
        AppSettings settings;
        QVERIFY(settings.contains(QStringLiteral("loglistwidget/SensorWidget_log/tableHeaderState")));
        QTableView columns;
        auto *header = new QHeaderView(Qt::Horizontal);
        columns.setHorizontalHeader(header);
        QStandardItemModel model(0, 6);
        columns.setModel(&model);
        QVERIFY(header->restoreState(
            settings.value(QStringLiteral("loglistwidget/SensorWidget_log/tableHeaderState")).toByteArray()));
        QCOMPARE(header->sectionSize(0), 321);
    }

    // The same stored sensor selected again loads nothing; another account's refresh is ignored.
    void sameKeyLoadsOnce()
    {
        const StorageId id = storedSensor(Vrax::RawStatusUp);
        SensorWidget page;
        // A page that is not shown waits with its refreshes until it is.
        page.show();
        page.setStorageId(m_accounts[Administrator], id);
        QTRY_COMPARE(page.currentTabWidget(), page.overviewWidget());
        QVERIFY(detailRequests() >= 1);
        QTest::qWait(500);
        m_server.clearRequests();
        page.setStorageId(m_accounts[Administrator], id);
        emit EventBus::instance()->refresh(m_accounts[ReadOnly]->sqlId(), true);
        QTest::qWait(300);
        QCOMPARE(detailRequests(), 0);
        emit EventBus::instance()->refresh(m_accounts[Administrator]->sqlId(), true);
        QTRY_COMPARE(detailRequests(), 1);
    }

    void userLoadsReportANewStatus_data()
    {
        QTest::addColumn<bool>("automatic");
        QTest::newRow("user") << false;
        QTest::newRow("automatic") << true;
    }

    // A user load bringing another status moves the sensor between the status counts; an automatic one does not.
    void userLoadsReportANewStatus()
    {
        QFETCH(bool, automatic);
        SensorWidget page;
        page.setStorageId(m_accounts[Administrator], storedSensor(Vrax::RawStatusUp));
        QTRY_COMPARE(page.sensor().name().isEmpty(), false);
        QTRY_COMPARE(page.currentTabWidget(), page.overviewWidget());
        const int before = page.sensor().statusRaw();
        QSignalSpy transit(&page, &SensorWidget::transitStatus);
        QSignalSpy changed(&page, &SensorWidget::changedStatus);
        setServerStatus(before == Vrax::RawStatusDown ? Vrax::RawStatusWarning : Vrax::RawStatusDown);
        page.reload(automatic);
        QTRY_VERIFY(page.sensor().statusRaw() != before);
        QCOMPARE(transit.size(), automatic ? 0 : 1);
        QCOMPARE(changed.size(), automatic ? 0 : 1);
        if (!automatic) {
            QCOMPARE(transit.first().at(0).value<Vrax::RawStatus>(), Vrax::RawStatus(before));
            QCOMPARE(changed.first().at(0).value<Sensor>().statusRaw(), page.sensor().statusRaw());
        }
        setServerStatus(Vrax::RawStatusUp);
    }

    // Details answered 500: the page keeps its sensor and says so, the spinner goes, nothing moves between the
    // status counts; the next reload asks again and clears the notice.
    void failedLoadKeepsThePage()
    {
        SensorWidget page;
        page.setStorageId(m_accounts[Administrator], storedSensor(Vrax::RawStatusUp));
        QTRY_COMPARE(page.currentTabWidget(), page.overviewWidget());
        const Sensor good = page.sensor();
        QVERIFY(!good.name().isEmpty());
        QSignalSpy transit(&page, &SensorWidget::transitStatus);
        m_server.setFault(tablePath, VraxSim::Fault::httpStatus(500));
        page.reload(false);
        QVERIFY(qobject_cast<SpinnerWidget *>(page.currentTabWidget()));
        QTRY_VERIFY(page.loadErrorLabel()->isVisibleTo(&page));
        QCOMPARE(page.currentTabWidget(), page.overviewWidget());
        QCOMPARE(page.sensor().objId(), good.objId());
        QCOMPARE(page.sensor().name(), good.name());
        QCOMPARE(page.sensor().statusRaw(), good.statusRaw());
        QCOMPARE(transit.size(), 0);
        QCOMPARE(page.loadErrorLabel()->textFormat(), Qt::PlainText);

        m_server.clearFaults();
        m_server.clearRequests();
        page.reload(true);
        QTRY_VERIFY(!page.loadErrorLabel()->isVisibleTo(&page));
        QCOMPARE(detailRequests(), 1);
    }

    void scanNow_data()
    {
        QTest::addColumn<int>("rights");
        QTest::addColumn<bool>("refused");
        QTest::newRow("accepted") << int(Administrator) << false;
        QTest::newRow("refused") << int(Administrator) << true;
        QTest::newRow("read-only") << int(ReadOnly) << false;
    }

    // Accepted: an automatic load follows. Refused: the box says so. Read-only: nothing is sent.
    void scanNow()
    {
        QFETCH(int, rights);
        QFETCH(bool, refused);
        const QString scanPath = QStringLiteral("/api/scannow.htm");
        if (refused)
            m_server.setFault(scanPath, VraxSim::Fault::httpStatus(500));
        MessageBoxAnswerer answerer;
        SensorWidget page;
        page.setStorageId(m_accounts[rights], storedSensor(Vrax::RawStatusUp, rights));
        QTRY_COMPARE(page.currentTabWidget(), page.overviewWidget());
        m_server.clearRequests();
        page.findChild<QToolButton *>("checkNowButton")->click();
        if (rights == ReadOnly) {
            QTest::qWait(300);
            QVERIFY(m_server.requests(scanPath).isEmpty());
            return;
        }
        QTRY_COMPARE(m_server.requests(scanPath).size(), 1);
        QCOMPARE(m_server.requests(scanPath).first().item("id"), QString::number(m_sensor));
        if (refused) {
            QTRY_COMPARE(answerer.shown().size(), 1);
            QCOMPARE(answerer.shown().first().icon, QMessageBox::Warning);
        } else {
            QTRY_COMPARE(detailRequests(), 1);
            QVERIFY(answerer.shown().isEmpty());
        }
    }

    // A sensor outside the storage changes its flag through the server; a refusal is reported and the flag and
    // the stars show the stored values again.
    void refusedFavoriteAndPriorityRestore()
    {
        MessageBoxAnswerer answerer;
        SensorWidget page;
        Sensor sensor = record(m_sensor, Vrax::RawStatusUp);
        sensor.setPriority(3);
        page.setSensor(m_unstoredAdmin, sensor);
        QVERIFY(!page.storageId().isValid());
        QTRY_COMPARE(page.currentTabWidget(), page.overviewWidget());
        m_server.setFault(QStringLiteral("/api/fave.htm"), VraxSim::Fault::httpStatus(500));
        m_server.setFault(QStringLiteral("/api/setpriority.htm"), VraxSim::Fault::httpStatus(500));
        auto *flag = page.findChild<QPushButton *>("favoriteButton");
        const bool stored = page.sensor().favorite();
        flag->click();
        QCOMPARE(flag->isChecked(), !stored);
        QTRY_COMPARE(answerer.shown().size(), 1);
        QCOMPARE(flag->isChecked(), stored);
        auto *stars = page.findChild<PriorityWidget *>("priorityStarsWidget");
        stars->setPriority(5);
        emit stars->priorityChanged(5);
        QTRY_COMPARE(answerer.shown().size(), 2);
        QCOMPARE(stars->priority(), page.sensor().priority());
    }

    void pageFitsASidePane_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("language");
        QTest::addColumn<qreal>("fonts");
        // The side pane beside the logs and the favourites of a 1024 px window, the sensor pane beside the sensors
        // table of a 1366 px one, and the object pane beside the devices tree of a 1024 px and a 1366 px window; with
        // the fonts of 96, 120 and 144 dpi.
        for (const int width : { 300, 420, 480, 560 }) {
            for (const char *language : { "en", "de" }) {
                for (const qreal fonts : { 1.0, 1.25, 1.5 }) {
                    QTest::addRow("%d px, %s, %d %%", width, language, int(fonts * 100))
                        << width << QString::fromLatin1(language) << fonts;
                }
            }
        }
    }

    // A sensor page in a side pane narrower than its header lays itself out for that width: the buttons go below the
    // name where they do not fit beside it, a name longer than the pane is elided, read out whole and shown whole as
    // the title's tool tip, and nothing of the overview or the Log tab lies outside the pane or needs the page
    // scrolled sideways.
    void pageFitsASidePane()
    {
        QFETCH(int, width);
        QFETCH(QString, language);
        QFETCH(qreal, fonts);
        const InterfaceLanguage shown(language);
        QVERIFY(shown.shows(language));
        const ScaledApplicationFont larger(fonts);
        ThemedGallery::useDesktopStyle();
        ThemedGallery::Run theme(false);
        const QString name = QStringLiteral("Bandwidth of the uplink interface in the second rack");
        const QString serverName = renameSensor(name);
        const auto restore = qScopeGuard([this, serverName] { renameSensor(serverName); });
        SensorWidget page;
        ElidedTitleLabel *title = showInPane(page, width, name);
        QVERIFY(title);
        auto *header = page.findChild<QWidget *>("detailsHeaderWidget");
        auto *area = page.findChild<QScrollArea *>("scrollArea");
        QVERIFY(header && area);
        QTRY_VERIFY2(header->minimumSizeHint().width() <= area->viewport()->width(),
            qPrintable(
                QStringLiteral("%1 of %2 px").arg(header->minimumSizeHint().width()).arg(area->viewport()->width())));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        for (const char *control : { "statusIconLabel", "nameLabel", "favoriteButton", "priorityStarsWidget",
                 "pauseButton", "checkNowButton", "overflowButton", "tabStrip" }) {
            const auto *shownControl = page.findChild<QWidget *>(QLatin1String(control));
            QVERIFY2(shownControl && shownControl->isVisible(), control);
            const QRect rect(shownControl->mapTo(area->viewport(), QPoint(0, 0)), shownControl->size());
            QVERIFY2(rect.right() < area->viewport()->width(),
                qPrintable(QStringLiteral("%1 reaches to x %2 of %3")
                               .arg(control)
                               .arg(rect.right())
                               .arg(area->viewport()->width())));
        }

        QCOMPARE(QAccessible::queryAccessibleInterface(title)->text(QAccessible::Name).simplified(),
            QStringLiteral("%1 %2").arg(QCoreApplication::translate("SensorWidget", "Sensor"), name));
        QHelpEvent hover(QEvent::ToolTip, title->rect().center(), title->mapToGlobal(title->rect().center()));
        QApplication::sendEvent(title, &hover);
        QTRY_VERIFY(QToolTip::isVisible());
        QVERIFY2(QToolTip::text().contains(name), qPrintable(QToolTip::text()));
        QToolTip::hideText();

        // The rest of the page, on its overview and its Log tab.
        QTRY_VERIFY_WITH_TIMEOUT(!page.overviewWidget()->gauges().isEmpty(), TestWaits::bound);
        QCOMPARE(SidePaneFit::unreachable(page), QString());
        // The page is as tall as what it shows at its width, and the header, the tab row, its line and the overview
        // follow one another at the layouts' spacing: a page taller than its rows spreads the surplus as empty bands
        // between them.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const QWidget *contents = area->widget();
        const int needed = qMax(area->viewport()->height(), contents->heightForWidth(contents->width()));
        QVERIFY2(contents->height() <= needed,
            qPrintable(QStringLiteral("%1 px tall for %2 px").arg(contents->height()).arg(needed)));
        const QStringList gaps = gapsAboveTheOverview(page);
        QVERIFY2(gaps.isEmpty(), qPrintable(gaps.join('\n')));
        QVERIFY(page.showTab(SensorWidget::LogTab));
        auto *logs = qobject_cast<LogsListWidget *>(page.currentTabWidget());
        QVERIFY(logs);
        auto *entries = logs->findChild<QTableView *>(QStringLiteral("tableView"));
        QVERIFY(entries);
        // The tab is measured once it has asked for its entries.
        QTRY_VERIFY(entries->isVisible() && logRequests() > 0);
        QCOMPARE(SidePaneFit::unreachable(page), QString());
    }

    void tabsFitTheNarrowestPane_data()
    {
        SidePaneFit::addTabRows(
            { { "graphs", SensorWidget::GraphsTab }, { "historic data", SensorWidget::HistoricDataTab },
                { "notification triggers", SensorWidget::TriggersTab } });
    }

    // A sensor's page in the narrowest side pane, in either language: the Graphs tab's buttons, the rows of the
    // Historic Data form and the boxes of the triggers give way to its width, and nothing needs the page scrolled
    // sideways.
    void tabsFitTheNarrowestPane()
    {
        QFETCH(QString, language);
        QFETCH(int, tab);
        const StorageId id = storedSensor(Vrax::RawStatusUp);
        Account *account = m_accounts[Administrator];
        QCOMPARE(SidePaneFit::unreachableOnTab<SensorWidget>(
                     language, tab, [account, id](SensorWidget &page) { page.setStorageId(account, id); }),
            QString());
    }

    // In a pane with room for the whole name but not for the buttons beside it, the buttons go onto the line below
    // and the name shows whole.
    void nameStaysWholeAboveTheButtons()
    {
        const QString name = m_server.simulation().withState(
            [this](VraxSim::DataSet &data, auto &, auto &) { return data.node(m_sensor)->name; });
        SensorWidget page;
        ElidedTitleLabel *title = showInPane(page, 400, name);
        QVERIFY(title);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QVERIFY2(!title->isElided(), qPrintable(QStringLiteral("%1 px").arg(title->width())));
        const auto *scanNow = page.findChild<QWidget *>("checkNowButton");
        QVERIFY(scanNow->mapTo(&page, QPoint(0, 0)).y() > title->mapTo(&page, QPoint(0, title->height() / 2)).y());
    }

    void gallery_data() { ThemedGallery::addThemeRows(); }

    // The page of a simulated sensor in both themes, saved beside the test program for a look.
    void gallery()
    {
        QFETCH(bool, dark);
        ThemedGallery::useDesktopStyle();
        ThemedGallery::Run run(dark);
        SensorWidget page;
        page.resize(1300, 900);
        page.setStorageId(m_accounts[Administrator], storedSensor(Vrax::RawStatusUp));
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QTRY_COMPARE_WITH_TIMEOUT(page.currentTabWidget(), page.overviewWidget(), TestWaits::bound);
        QTRY_VERIFY(!page.overviewWidget()->gauges().isEmpty());
        QTest::qWait(2000);
        ThemedGallery::lingerIfAsked();
        QVERIFY(ThemedGallery::saveBesideBinary(page.grab().toImage(), QStringLiteral("page-sensor"), dark));
        QVERIFY(page.showTab(SensorWidget::HistoricDataTab));
        QTest::qWait(1000);
        QVERIFY(ThemedGallery::saveBesideBinary(page.grab().toImage(), QStringLiteral("page-sensor-historic"), dark));
        QVERIFY2(run.parseWarnings().isEmpty(), qPrintable(run.parseWarnings().join('\n')));
    }

private:
    StorageId storedSensor(int status, int rights = Administrator)
    {
        Sensor sensor = record(m_sensor, status);
        sensor.setAccountSqlId(m_accounts[rights]->sqlId());
        return RAMObjectDataStorage::instance()->updateItem(sensor, accountIdentifier(m_accounts[rights]));
    }

    // Shows the stored sensor's page in a pane of that width; its title once it names the sensor so, else null.
    ElidedTitleLabel *showInPane(SensorWidget &page, int width, const QString &name)
    {
        page.resize(width, 700);
        page.setStorageId(m_accounts[Administrator], storedSensor(Vrax::RawStatusUp));
        page.show();
        auto *title = page.findChild<ElidedTitleLabel *>("nameLabel");
        const bool named = QTest::qWaitForWindowExposed(&page) && title
            && QTest::qWaitFor([title, &name] { return title->text().contains(name); }, TestWaits::bound);
        return named ? title : nullptr;
    }

    // The empty bands between the header, the tab row, its line and the overview's first content that are taller
    // than the spacing and the margins of the layouts that hold them.
    static QStringList gapsAboveTheOverview(SensorWidget &page)
    {
        const auto *column = page.findChild<QVBoxLayout *>(QStringLiteral("sensorInfoLayout"));
        const auto *central = page.findChild<QVBoxLayout *>(QStringLiteral("centralLayout"));
        const QWidget *steps[] = { page.findChild<QWidget *>(QStringLiteral("detailsHeaderWidget")),
            page.findChild<QWidget *>(QStringLiteral("tabStrip")), page.findChild<QWidget *>(QStringLiteral("line")),
            page.overviewWidget()->findChild<QWidget *>(QStringLiteral("borderedContainer")) };
        if (!column || !central || std::find(std::begin(steps), std::end(steps), nullptr) != std::end(steps))
            return { QStringLiteral("a part of the page is missing") };
        const int allowed = column->spacing() + central->contentsMargins().top();
        QStringList gaps;
        for (int index = 1; index < int(std::size(steps)); ++index) {
            const int bottom = steps[index - 1]->mapTo(&page, QPoint(0, steps[index - 1]->height())).y();
            const int gap = steps[index]->mapTo(&page, QPoint(0, 0)).y() - bottom;
            if (gap > allowed) {
                gaps.append(QStringLiteral("%1 px above %2 (at most %3)")
                                .arg(gap)
                                .arg(steps[index]->objectName())
                                .arg(allowed));
            }
        }
        return gaps;
    }

    // Gives the sensor another name on the server; returns the one it had.
    QString renameSensor(const QString &name)
    {
        return m_server.simulation().withState([this, name](VraxSim::DataSet &data, auto &, auto &) {
            return std::exchange(data.node(m_sensor)->name, name);
        });
    }

    int logRequests() const
    {
        int count = 0;
        for (const VraxSim::HttpRequest &request : m_server.requests(tablePath))
            count += request.item(QStringLiteral("content")) == QLatin1String("messages");
        return count;
    }

    int detailRequests() const
    {
        int count = 0;
        for (const VraxSim::HttpRequest &request : m_server.requests(tablePath))
            // The device syncs read the tree with the same content, for other ids.
            count += request.item(QStringLiteral("content")) == QLatin1String("sensorxref")
                && request.item(QStringLiteral("id")) == QString::number(m_sensor);
        return count;
    }

    void setServerStatus(int status)
    {
        m_server.simulation().withState([this, status](VraxSim::DataSet &data, auto &, auto &) {
            data.setSensorStatus(m_sensor, status, QStringLiteral("set by the test"));
        });
    }

    SimulatedServer m_server;
    Account *m_accounts[4] = {};
    Account *m_unstoredAdmin = nullptr;
    int m_sensor = -1;
};

VRAX_APPLICATION_TEST_MAIN(tst_SensorWidget)
#include "tst_sensorwidget.moc"
