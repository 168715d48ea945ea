#include "desktop/admin/MultiServerSettingsWidget.h"
#include "desktop/dialogs/TicketActionDialog.h"
#include "desktop/model/AbstractObjectHierarchyStorage.h"
#include "desktop/model/HierarchyStorageRegistry.h"
#include "desktop/model/RAMObjectDataStorage.h"
#include "desktop/pages/DeviceChannelsAndValuesWidget.h"
#include "desktop/pages/DeviceWidget.h"
#include "desktop/pages/DeviceWidgetHelper.h"
#include "desktop/pages/LogsListWidget.h"
#include "desktop/pages/SysInfoItemWidget.h"
#include "desktop/pages/SysInfoWidget.h"
#include "desktop/records/AccountIdentifier.h"
#include "desktop/storage/Account.h"
#include "desktop/storage/VraxTypes.h"
#include "desktop/viewkit/VraxTableView.h"
#include "desktop/widgets/PriorityWidget.h"
#include "desktop/widgets/controls/ClickableLabel.h"
#include "support/ApplicationTestMain.h"
#include "support/InterfaceLanguage.h"
#include "support/LoadedRows.h"
#include "support/MessageBoxAnswerer.h"
#include "support/RequestFixture.h"
#include "support/ScaledApplicationFont.h"
#include "support/SidePaneFit.h"
#include "support/SimulatedServer.h"
#include "support/ThemedGallery.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTabBar>
#include <QToolButton>

namespace {

enum Rights { ReadOnly, Acknowledger, ReadWrite, Administrator };
const QString statusPath = QStringLiteral("/api/objectstatus.json");

// What the header and menu offer, as one comparable line.
QString controls(DeviceWidget &page)
{
    auto visible = [&page](const char *name) { return page.findChild<QWidget *>(name)->isVisibleTo(&page); };
    QStringList shown;
    for (const char *name : { "pauseButton", "resumeButton", "checkNowButton" }) {
        if (visible(name))
            shown << QString::fromLatin1(name).remove(QLatin1String("Button"));
    }
    auto *stars = page.findChild<PriorityWidget *>("priorityStarsWidget");
    if (stars->isEditable())
        shown << QStringLiteral("stars");
    auto *favorite = page.findChild<QPushButton *>("favoriteButton");
    if (favorite->isEnabled())
        shown << QStringLiteral("favorite");
    if (!stars->toolTip().isEmpty() && !favorite->toolTip().isEmpty())
        shown << QStringLiteral("tips");
    for (QAction *action : page.overflowMenu()->actions()) {
        if (action->isVisible() && !action->isSeparator())
            shown << action->text();
    }
    QStringList tabs;
    for (int i = 0; i < page.tabBar()->count(); ++i)
        tabs << page.tabBar()->tabText(i);
    return shown.join(QLatin1Char(',')) + QLatin1String(" | ") + tabs.join(QLatin1Char(','));
}

} // namespace

// The device page against the simulated server: controls by rights (also after a read-only account's device), the
// escaped header and its breadcrumb, a load reaching the overview, and Scan Now.
class tst_DeviceWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.start());
        m_accounts[ReadOnly] = RequestFixture::registeredAccount(m_server, 151, "readonly", "{dw-readonly}");
        m_accounts[ReadOnly]->setReadOnly(true);
        m_accounts[Acknowledger] = RequestFixture::registeredAccount(m_server, 152, "acknowledger", "{dw-ack}");
        m_accounts[Acknowledger]->setReadOnlyAcknowledge(true);
        m_accounts[ReadWrite] = RequestFixture::registeredAccount(m_server, 153, "operator", "{dw-operator}");
        m_accounts[Administrator] = RequestFixture::registeredAccount(m_server, 154, QString(), "{dw-admin}");
        m_accounts[Administrator]->setIsAdmin(true);
        // The administrator's second API (the settings editor's) must reach this server, never whatever else
        // listens on the loopback's fixed port of that API.
        const QString bothApis = m_server.listenApiV2(true);
        QVERIFY(!bothApis.isEmpty());
        m_accounts[Administrator]->setServer(m_server.urlAt(bothApis));
        m_device = m_server.firstNode(VraxSim::NodeKind::Device).id;
        // Each account's device sync stores the server's record of the device when its first load is in, over any
        // record a test stored meanwhile: the tests store theirs once every first load is through.
        for (int rights : { ReadOnly, Acknowledger, ReadWrite, Administrator })
            QVERIFY(storedBySync(rights).isValid());
    }

    void init()
    {
        m_server.clearFaults();
        m_server.clearRequests();
        m_answerer.clear();
    }

    void controlsByRights_data()
    {
        QTest::addColumn<int>("rights");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("expected");

        const QString tabs
            = QStringLiteral("Overview,Graphs,Alarms,System Information,Log,Settings,Notification Triggers,Comments");
        QTest::newRow("read-only") << int(ReadOnly) << 3 << "Share | " + tabs;
        QTest::newRow("acknowledger") << int(Acknowledger) << 3 << "Share | " + tabs;
        QTest::newRow("read-write") << int(ReadWrite) << 3
                                    << "pause,checkNow,stars,favorite,Add Sensor...,Add Ticket...,Share | " + tabs;
        QTest::newRow("administrator running") << int(
            Administrator) << 3 << "pause,checkNow,stars,favorite,tips,Add Sensor...,Share | " + tabs + ",History";
        QTest::newRow("administrator paused")
            << int(Administrator) << PausedByUser
            << "resume,checkNow,stars,favorite,tips,Add Sensor...,Share | " + tabs + ",History";
        QTest::newRow("administrator unusual") << int(
            Administrator) << 10 << "pause,checkNow,stars,favorite,tips,Add Sensor...,Share | " + tabs + ",History";
    }

    // Every row runs on a page that showed a read-only account's device first, so that controls come back, and ends
    // with a read-only device again, so that they go.
    void controlsByRights()
    {
        QFETCH(int, rights);
        QFETCH(int, status);
        QFETCH(QString, expected);

        m_server.setFault(statusPath, VraxSim::Fault::replacedBody("{}"));
        // The accounts' device syncs store the server's own record of the device whenever they refresh, over the
        // one stored here: the server's device must be in the same state.
        setPausedOnServer(status == PausedByUser);
        const auto resumed = qScopeGuard([this] { setPausedOnServer(false); });
        DeviceWidget page;
        page.setDevice(m_accounts[ReadOnly], store(ReadOnly, status));
        page.setDevice(m_accounts[rights], store(rights, status));
        QCOMPARE(controls(page), expected);
        page.setDevice(m_accounts[ReadOnly], store(ReadOnly, status));
        QCOMPARE(controls(page),
            QStringLiteral(
                "Share | Overview,Graphs,Alarms,System Information,Log,Settings,Notification Triggers,Comments"));
    }

    // "Add Ticket..." opens the ticket window for the shown device, as a child of the page.
    void addTicketOpensTheTicketWindow()
    {
        m_server.setFault(statusPath, VraxSim::Fault::replacedBody("{}"));
        DeviceWidget page;
        page.setDevice(m_accounts[ReadWrite], store(ReadWrite, 3));
        QAction *addTicket = nullptr;
        for (QAction *action : page.overflowMenu()->actions()) {
            if (action->text() == QLatin1String("Add Ticket..."))
                addTicket = action;
        }
        QVERIFY(addTicket);
        addTicket->trigger();
        auto *dialog = page.findChild<TicketActionDialog *>();
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        dialog->close();
    }

    void header_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("nameText");
        QTest::addColumn<QString>("crumbs");

        const QString longName(73, QLatin1Char('n'));
        QTest::newRow("markup, deeper") << "<b>x</b>&amp;"
                                        << "<i>Group</i>"
                                        << "<b>Device</b> &lt;b&gt;x&lt;/b&gt;&amp;amp;"
                                        << "<i>Probe</i>:40,>,<i>Group</i>:41";
        QTest::newRow("under its probe") << "Plain"
                                         << "<i>Probe</i>"
                                         << "<b>Device</b> Plain"
                                         << "<i>Probe</i>:41";
        QTest::newRow("long names") << longName << longName << "<b>Device</b> " + longName.left(72) + "..."
                                    << "<i>Probe</i>:40,>," + longName.left(72) + "...:41";
    }

    // The device name is escaped in the rich-text header; the breadcrumb is plain text and leads to probe and group.
    void header()
    {
        QFETCH(QString, name);
        QFETCH(QString, group);
        QFETCH(QString, nameText);
        QFETCH(QString, crumbs);

        // The status reply keeps the stored record as it is.
        m_server.setFault(statusPath, VraxSim::Fault::replacedBody("{}"));
        const PGDObject original = RAMObjectDataStorage::instance()->pgdObject(store(Administrator, 3));
        PGDObject record = original;
        record.setName(name);
        record.setShortName(name.size() > 72 ? name.left(72) + QLatin1String("...") : QString());
        record.setGroupName(group);
        const StorageId id
            = RAMObjectDataStorage::instance()->updateItem(record, accountIdentifier(m_accounts[Administrator]));
        DeviceWidget page;
        QSignalSpy clicked(&page, &DeviceWidget::breadcrumbClicked);
        page.setDevice(m_accounts[Administrator], id);
        auto *nameLabel = page.findChild<QLabel *>("nameLabel");
        QTRY_COMPARE(nameLabel->text(), nameText);
        QCOMPARE(nameLabel->toolTip().isEmpty(), name.size() <= 72);
        QStringList shown;
        for (const char *labelName : { "probeLabel", "groupLabelSpacer", "groupLabel" }) {
            auto *label = page.findChild<QLabel *>(labelName);
            QCOMPARE(label->textFormat(), Qt::PlainText);
            if (!label->isVisibleTo(&page))
                continue;
            QString text = label->text();
            if (auto *link = qobject_cast<ClickableLabel *>(label)) {
                emit link->clicked();
                text += QLatin1Char(':') + QString::number(clicked.takeLast().at(0).toInt());
            }
            shown << text;
        }
        QCOMPARE(shown.join(QLatin1Char(',')), crumbs);
        RAMObjectDataStorage::instance()->updateItem(original, accountIdentifier(m_accounts[Administrator]));
    }

    // A load of the simulated device fills the overview and replaces the spinner by the chosen tab.
    void loadFillsOverview()
    {
        DeviceWidget page;
        page.show();
        const StorageId id = storedBySync(Administrator);
        QVERIFY(id.isValid());
        page.setDevice(m_accounts[Administrator], id);
        QTRY_COMPARE_WITH_TIMEOUT(page.currentTabWidget(), page.overviewWidget(), TestWaits::bound);
        QTRY_VERIFY(hasLoadedRows(page.overviewWidget()->sensorsTable()->model()));
        QTRY_VERIFY(page.findChild<QLabel *>("nameLabel")->text().startsWith("<b>Device</b> "));
        QVERIFY(page.showTab(DeviceWidget::LogTab));
        QVERIFY(qobject_cast<LogsListWidget *>(page.currentTabWidget()));
        // A user reload ends on the tab that was chosen.
        page.refresh(false);
        QTRY_VERIFY(qobject_cast<LogsListWidget *>(page.currentTabWidget()));
        QTRY_VERIFY(page.findChildren<DeviceWidgetHelper *>().isEmpty());
    }

    // A change notice that comes while a load runs starts no second load; the change reaches the header when the
    // load ends. The comment's reply is held back so that the change comes after the device was read.
    void changeDuringALoadReachesTheHeaderWithoutAnotherLoad()
    {
        const StorageId id = storedBySync(Administrator);
        QVERIFY(id.isValid());
        const PGDObject original = RAMObjectDataStorage::instance()->pgdObject(id);
        const QString commentPath = QStringLiteral("/api/getobjectproperty.htm");
        m_server.setFault(commentPath, VraxSim::Fault::delay(3000));
        DeviceWidget page;
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        page.setDevice(m_accounts[Administrator], id);
        QTRY_VERIFY(!m_server.requests(commentPath).isEmpty());
        PGDObject changed = RAMObjectDataStorage::instance()->pgdObject(id);
        changed.setPriority(original.priority() == 5 ? 1 : 5);
        RAMObjectDataStorage::instance()->updateItem(changed, accountIdentifier(m_accounts[Administrator]));
        const auto restore = qScopeGuard([&original, this] {
            RAMObjectDataStorage::instance()->updateItem(original, accountIdentifier(m_accounts[Administrator]));
        });
        QVERIFY(!page.findChildren<DeviceWidgetHelper *>().isEmpty());
        auto *stars = page.findChild<PriorityWidget *>("priorityStarsWidget");
        QTRY_COMPARE_WITH_TIMEOUT(stars->priority(), changed.priority(), TestWaits::bound);
        QTRY_VERIFY(page.findChildren<DeviceWidgetHelper *>().isEmpty());
        QCOMPARE(m_server.requests(statusPath).size(), 1);
        QCOMPARE(m_server.requests(commentPath).size(), 1);
    }

    // A change notice after the load has ended, as a poll's reload of the tree brings one for a device renamed or
    // reprioritised since: a load asked after that poll was sent shows the poll's news, and the page shows the change
    // as stored without asking the server again; a load older than the poll is read again.
    void changeAfterALoad_data()
    {
        QTest::addColumn<bool>("loadAfterThePoll");
        QTest::addColumn<int>("statusAsked");
        QTest::newRow("load asked after the poll was sent") << true << 0;
        QTest::newRow("load asked before the poll was sent") << false << 1;
    }

    void changeAfterALoad()
    {
        QFETCH(bool, loadAfterThePoll);
        QFETCH(int, statusAsked);
        Account *account = m_accounts[Administrator];
        const StorageId id = storedBySync(Administrator);
        QVERIFY(id.isValid());
        const PGDObject original = RAMObjectDataStorage::instance()->pgdObject(id);
        // A poll sent and answered; the later tests see none answered, as the account had before.
        const auto answerPoll = [account] {
            account->countStatusPoll();
            account->setAppliedStatusPoll(account->statusPolls());
        };
        const auto noPoll = qScopeGuard([account] { account->setAppliedStatusPoll(0); });
        if (loadAfterThePoll)
            answerPoll();
        DeviceWidget page;
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        page.setDevice(account, id);
        const auto loaded = [&page] { return page.findChildren<DeviceWidgetHelper *>().isEmpty(); };
        QTRY_VERIFY_WITH_TIMEOUT(!m_server.requests(statusPath).isEmpty() && loaded(), TestWaits::bound);
        if (!loadAfterThePoll)
            answerPoll();
        m_server.clearRequests();
        PGDObject changed = original;
        changed.setPriority(original.priority() == 5 ? 1 : 5);
        RAMObjectDataStorage::instance()->updateItem(changed, accountIdentifier(account));
        const auto restore = qScopeGuard([&original, account] {
            RAMObjectDataStorage::instance()->updateItem(original, accountIdentifier(account));
        });
        auto *stars = page.findChild<PriorityWidget *>("priorityStarsWidget");
        QTRY_VERIFY_WITH_TIMEOUT(stars->priority() == changed.priority() && loaded(), TestWaits::bound);
        QCOMPARE(m_server.requests(statusPath).size(), statusAsked);
    }

    // The System Information tab asks the property once and its six categories; an automatic refresh of the page
    // reloads the categories in place without asking the property again.
    void sysInfoTabFollowsTheRefreshes()
    {
        DeviceWidget page;
        // A page that is not shown waits with its refreshes until it is.
        page.show();
        page.setDevice(m_accounts[Administrator], storedBySync(Administrator));
        QTRY_COMPARE_WITH_TIMEOUT(page.currentTabWidget(), page.overviewWidget(), TestWaits::bound);
        m_server.clearRequests();
        QVERIFY(page.showTab(DeviceWidget::SysInfoTab));
        auto *sysInfo = qobject_cast<SysInfoWidget *>(page.currentTabWidget());
        QVERIFY(sysInfo);
        const QString statePath = QStringLiteral("/api/sysinfo.json");
        auto propertyAsked = [this] {
            int asked = 0;
            for (const VraxSim::HttpRequest &request : m_server.requests(QStringLiteral("/api/getobjectproperty.htm")))
                asked += request.item(QStringLiteral("name")) == QLatin1String("sysinfo");
            return asked;
        };
        QTRY_COMPARE(m_server.requests(statePath).size(), 6);
        QCOMPARE(propertyAsked(), 1);
        QTRY_VERIFY(sysInfo->categories().at(SysInfoItemWidget::System)->model()->rowCount() > 0);
        page.refresh(true);
        QTRY_COMPARE(m_server.requests(statePath).size(), 12);
        QCOMPARE(page.currentTabWidget(), sysInfo);
        QTest::qWait(200);
        QCOMPARE(propertyAsked(), 1);
    }

    // The Settings tab of an account logged in to APIv2 is the schema-driven editor, over the shown device.
    void settingsTabOfApiV2Account()
    {
        Account *account = m_accounts[Administrator];
        useApiV2(account);
        DeviceWidget page;
        page.setDevice(account, storedBySync(Administrator));
        QTRY_COMPARE_WITH_TIMEOUT(page.currentTabWidget(), page.overviewWidget(), TestWaits::bound);
        QVERIFY(page.showTab(DeviceWidget::SettingsTab));
        auto *editor = qobject_cast<MultiServerSettingsWidget *>(page.currentTabWidget());
        QVERIFY(editor);
        QVERIFY(!editor->sessionId().isNull());
        account->setAPIv2Enabled(false);
    }

    // In a pane narrower than its nine tabs, the header's buttons and the tab row stay on the page: the tab row
    // scrolls in its strip rather than the page scrolling sideways.
    void headerFitsANarrowPane()
    {
        DeviceWidget page;
        page.resize(760, 700);
        page.show();
        page.setDevice(m_accounts[Administrator], storedBySync(Administrator));
        QTRY_COMPARE_WITH_TIMEOUT(page.currentTabWidget(), page.overviewWidget(), TestWaits::bound);
        QCOMPARE(page.tabBar()->count(), 9);
        for (const char *name : { "pauseButton", "checkNowButton", "overflowButton", "tabStrip" }) {
            const auto *control = page.findChild<QWidget *>(QLatin1String(name));
            QVERIFY(control && control->isVisible());
            QVERIFY2(page.rect().contains(QRect(control->mapTo(&page, QPoint(0, 0)), control->size())), name);
        }
    }

    void tabsFitTheNarrowestPane_data()
    {
        SidePaneFit::addTabRows({ { "overview", DeviceWidget::OverviewTab }, { "graphs", DeviceWidget::GraphsTab },
            { "system information", DeviceWidget::SysInfoTab }, { "settings", DeviceWidget::SettingsTab },
            { "notification triggers", DeviceWidget::TriggersTab } });
    }

    // A device's page in the narrowest side pane, in either language: the overview's sensors table, the Graphs tab's
    // buttons, the System Information categories, the sections of the settings editor and the boxes of the triggers
    // give way to its width, and nothing needs the page or the table scrolled sideways.
    void tabsFitTheNarrowestPane()
    {
        QFETCH(QString, language);
        QFETCH(int, tab);
        const StorageId id = storedBySync(Administrator);
        QVERIFY(id.isValid());
        Account *account = m_accounts[Administrator];
        // The Settings tab of a server that speaks APIv2 is its settings editor, as a current server shows it.
        if (tab == DeviceWidget::SettingsTab)
            useApiV2(account);
        const auto classicApi = qScopeGuard([account] { account->setAPIv2Enabled(false); });
        QCOMPARE(SidePaneFit::unreachableOnTab<DeviceWidget>(
                     language, tab, [account, id](DeviceWidget &page) { page.setDevice(account, id); }),
            QString());
    }

    // With the fonts of a 150 % font setting, the System Information tab asks for more height than the pane has: the
    // page scrolls, and its header keeps the height of its rows rather than cutting the name row with its buttons.
    void headerStaysWholeAtLargeFonts()
    {
        const ScaledApplicationFont larger(1.5);
        DeviceWidget page;
        page.resize(760, 400);
        page.show();
        page.setDevice(m_accounts[Administrator], storedBySync(Administrator));
        QTRY_COMPARE_WITH_TIMEOUT(page.currentTabWidget(), page.overviewWidget(), TestWaits::bound);
        QVERIFY(page.showTab(DeviceWidget::SysInfoTab));
        auto *sysInfo = qobject_cast<SysInfoWidget *>(page.currentTabWidget());
        QVERIFY(sysInfo);
        QTRY_VERIFY(sysInfo->categories().at(SysInfoItemWidget::System)->model()->rowCount() > 0);
        // The rows are laid out.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const auto *header = page.findChild<QWidget *>(QStringLiteral("detailsHeaderWidget"));
        QVERIFY(header);
        for (const char *name : { "nameLabel", "favoriteButton", "priorityStarsWidget", "overflowButton" }) {
            const auto *control = header->findChild<QWidget *>(QLatin1String(name));
            QVERIFY2(control, name);
            QVERIFY2(header->rect().contains(control->geometry()), name);
        }
    }

    void scanNow_data()
    {
        QTest::addColumn<bool>("fails");
        QTest::newRow("accepted") << false;
        QTest::newRow("refused") << true;
    }

    // Scan Now asks the server for the shown device; success reloads, a refusal is reported.
    void scanNow()
    {
        QFETCH(bool, fails);
        if (fails)
            m_server.setFault(QStringLiteral("/api/scannow.htm"), VraxSim::Fault::httpStatus(500));
        DeviceWidget page;
        page.setDevice(m_accounts[ReadWrite], store(ReadWrite, 3));
        QTRY_COMPARE(m_server.requests(statusPath).size(), 1);
        page.findChild<QToolButton *>("checkNowButton")->click();
        QTRY_COMPARE(m_server.requests(QStringLiteral("/api/scannow.htm")).size(), 1);
        QCOMPARE(m_server.requests(QStringLiteral("/api/scannow.htm")).first().item("id"), QString::number(m_device));
        if (fails) {
            QTRY_COMPARE(m_answerer.shown().size(), 1);
            QCOMPARE(m_answerer.shown().first().icon, QMessageBox::Warning);
        } else {
            QTRY_COMPARE(m_server.requests(statusPath).size(), 2);
            QVERIFY(m_answerer.shown().isEmpty());
        }
        QTRY_VERIFY(page.findChildren<BaseRequest *>(QString(), Qt::FindDirectChildrenOnly).isEmpty());
        m_accounts[ReadWrite]->setValidity(true, VraxError::None);
    }

    void gallery_data() { ThemedGallery::addThemeRows(); }

    // The page of the simulated device in both themes, saved beside the test program for a look.
    void gallery()
    {
        QFETCH(bool, dark);
        ThemedGallery::useDesktopStyle();
        ThemedGallery::Run run(dark);
        DeviceWidget page;
        page.resize(1300, 900);
        const StorageId id = storedBySync(Administrator);
        QVERIFY(id.isValid());
        page.setDevice(m_accounts[Administrator], id);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QTRY_COMPARE_WITH_TIMEOUT(page.currentTabWidget(), page.overviewWidget(), TestWaits::bound);
        QTest::qWait(2000);
        ThemedGallery::lingerIfAsked();
        QVERIFY(ThemedGallery::saveBesideBinary(page.grab().toImage(), QStringLiteral("page-device"), dark));
        QVERIFY2(run.parseWarnings().isEmpty(), qPrintable(run.parseWarnings().join('\n')));
    }

private:
    static constexpr int PausedByUser = 7;

    // The account signed in through APIv2 with a key the server knows, kept afterwards: the settings editor's session
    // outlives the page and sends its later requests with the account's key of that moment; a refused one would mark
    // the account invalid, and the later tests' pages of this account would never load.
    void useApiV2(Account *account)
    {
        account->setAPIv2Enabled(true);
        const QString secret = m_server.simulation().withState([this](auto &, VraxSim::Accounts &accounts, auto &) {
            return accounts
                .createKey(*accounts.byName(m_server.user()), QStringLiteral("client"), QStringLiteral("FULL"))
                .key;
        });
        account->setApiKey({ 0, QStringLiteral("key-1"), secret });
    }

    void setPausedOnServer(bool paused)
    {
        m_server.simulation().withState([this, paused](VraxSim::DataSet &data, auto &, auto &) {
            const QString user = QStringLiteral("tester");
            QVERIFY(paused ? data.pause(m_device, QStringLiteral("window"), 0, user) : data.resume(m_device, user));
        });
    }

    // A record as the device sync stores it, under the key of the account.
    StorageId store(int rights, int status)
    {
        PGDObject record;
        record.setObjId(m_device);
        record.setType(Vrax::DeviceType);
        record.setName(QStringLiteral("Device %1").arg(m_device));
        record.setProbeName(QStringLiteral("<i>Probe</i>"));
        record.setGroupName(QStringLiteral("<i>Group</i>"));
        record.setProbeId(40);
        record.setParentId(41);
        record.setPathIds({ 40, 41, m_device });
        record.setPriority(3);
        record.setStatusRaw(status);
        return RAMObjectDataStorage::instance()->updateItem(record, accountIdentifier(m_accounts[rights]));
    }

    // The device as the account's own device sync stored it from the simulated server.
    StorageId storedBySync(int rights)
    {
        const int sqlId = m_accounts[rights]->sqlId();
        AbstractObjectHierarchyStorage *tree
            = HierarchyStorageRegistry::storage(HierarchyStorageRegistry::deviceStorageScope(), sqlId);
        const AccountKey key = accountIdentifier(m_accounts[rights]);
        StorageId id;
        const bool stored = QTest::qWaitFor(
            [&] {
                id = RAMObjectDataStorage::instance()->storageId(m_device, Vrax::DeviceType, key);
                return id.isValid() && tree->hierarchyId(id).isValid();
            },
            TestWaits::bound);
        // A test that goes on with no id fails on its first check of the page.
        return stored ? id : StorageId();
    }

    SimulatedServer m_server;
    Account *m_accounts[4] = {};
    int m_device = 0;
    MessageBoxAnswerer m_answerer;
};

VRAX_APPLICATION_TEST_MAIN(tst_DeviceWidget)
#include "tst_devicewidget.moc"
