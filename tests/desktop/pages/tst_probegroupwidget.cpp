#include "desktop/charts/SunburstView.h"
#include "desktop/dialogs/TicketActionDialog.h"
#include "desktop/model/AbstractObjectHierarchyStorage.h"
#include "desktop/model/HierarchyStorageRegistry.h"
#include "desktop/model/RAMObjectDataStorage.h"
#include "desktop/pages/AlarmTableWidget.h"
#include "desktop/pages/CommentsWidget.h"
#include "desktop/pages/GraphsWidget.h"
#include "desktop/pages/LogsListWidget.h"
#include "desktop/pages/ProbeGroupWidget.h"
#include "desktop/pages/SunburstAndValuesWidget.h"
#include "desktop/records/AccountIdentifier.h"
#include "desktop/storage/Account.h"
#include "desktop/storage/VraxTypes.h"
#include "desktop/viewkit/DevicesNavigationParameters.h"
#include "desktop/widgets/PriorityWidget.h"
#include "desktop/widgets/controls/ClickableLabel.h"
#include "support/ApplicationTestMain.h"
#include "support/InterfaceLanguage.h"
#include "support/MessageBoxAnswerer.h"
#include "support/RequestFixture.h"
#include "support/SidePaneFit.h"
#include "support/SimulatedServer.h"
#include "support/ThemedGallery.h"
#include "support/UrlRecorder.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabBar>
#include <QToolButton>

namespace {

const QString statusPath = QStringLiteral("/api/objectstatus.json");

enum Rights { ReadOnly, Acknowledger, ReadWrite, Administrator };

// What the header and menu offer, as one comparable line.
QString controls(ProbeGroupWidget &page)
{
    auto visible = [&page](const char *name) { return page.findChild<QWidget *>(name)->isVisibleTo(&page); };
    QStringList shown;
    for (const char *name : { "pauseButton", "resumeButton", "checkNowButton", "setupCoreButton" }) {
        if (visible(name))
            shown << QString::fromLatin1(name).remove(QLatin1String("Button"));
    }
    if (page.findChild<PriorityWidget *>("priorityStarsWidget")->isEditable() && visible("priorityStarsWidget"))
        shown << QStringLiteral("stars");
    for (QAction *action : page.overflowMenu()->actions()) {
        if (action->isVisible() && !action->isSeparator() && !action->menu())
            shown << action->text();
    }
    QStringList tabs;
    for (int i = 0; i < page.tabBar()->count(); ++i)
        tabs << page.tabBar()->tabText(i);
    return shown.join(QLatin1Char(',')) + QLatin1String(" | ") + tabs.join(QLatin1Char(','));
}

} // namespace

// The probe and group page against the simulated server: controls by rights and kind (also after another account's
// object), the escaped header, Scan Now, and the restart with its bounded poll.
class tst_ProbeGroupWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.start());
        m_accounts[ReadOnly] = RequestFixture::registeredAccount(m_server, 121, "readonly", "{pg-readonly}");
        m_accounts[ReadOnly]->setReadOnly(true);
        m_accounts[Acknowledger] = RequestFixture::registeredAccount(m_server, 122, "acknowledger", "{pg-ack}");
        m_accounts[Acknowledger]->setReadOnlyAcknowledge(true);
        m_accounts[ReadWrite] = RequestFixture::registeredAccount(m_server, 123, "operator", "{pg-operator}");
        m_accounts[Administrator] = RequestFixture::registeredAccount(m_server, 124, QString(), "{pg-admin}");
        m_accounts[Administrator]->setIsAdmin(true);
        m_probe = m_server.firstNode(VraxSim::NodeKind::Probe).id;
        m_group = m_server.firstNode(VraxSim::NodeKind::Group).id;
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
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("expected");

        const QString allTabs
            = QStringLiteral("Overview,Graphs,Alarms,Log,Settings,Notification Triggers,Comments,History");
        const QString noHistory = QStringLiteral("Overview,Graphs,Alarms,Log,Settings,Notification Triggers,Comments");
        QTest::newRow("read-only group") << int(ReadOnly) << int(Vrax::GroupType) << 3 << " | " + noHistory;
        QTest::newRow("acknowledger probe") << int(Acknowledger) << int(Vrax::ProbeType) << 3 << " | " + noHistory;
        QTest::newRow("read-write group")
            << int(ReadWrite) << int(Vrax::GroupType) << 3
            << "pause,checkNow,stars,Add Group...,Add Auto-Discovery Group...,Add Device...,Add Ticket... | "
                + noHistory;
        QTest::newRow("administrator running probe")
            << int(Administrator) << int(Vrax::ProbeType) << 3
            << "pause,checkNow,stars,Add Group...,Add Auto-Discovery Group...,Add Device...,Restart Vrax Probe "
               "Service... | "
                + allTabs;
        QTest::newRow("administrator paused group")
            << int(Administrator) << int(Vrax::GroupType) << 7
            << "resume,checkNow,stars,Add Group...,Add Auto-Discovery Group...,Add Device... | " + allTabs;
        QTest::newRow("administrator root")
            << int(Administrator) << -1 << 3 << "pause,checkNow,setupCore,Restart Vrax Core Server... | " + allTabs;
        QTest::newRow("read-only root") << int(ReadOnly) << -1 << 3 << " | " + noHistory;
    }

    // Every row runs on a page that showed a read-only account's object first, so that controls come back.
    void controlsByRights()
    {
        QFETCH(int, rights);
        QFETCH(int, kind);
        QFETCH(int, status);
        QFETCH(QString, expected);

        ProbeGroupWidget page;
        page.setInit(m_accounts[ReadOnly], store(ReadOnly, Vrax::GroupType, m_group, 3), false);
        page.setInit(m_accounts[rights],
            store(rights, kind,
                kind < 0                      ? 0
                    : kind == Vrax::ProbeType ? m_probe
                                              : m_group,
                status),
            false);
        QCOMPARE(controls(page), expected);
        page.setInit(m_accounts[ReadOnly], store(ReadOnly, Vrax::GroupType, m_group, 3), false);
        QCOMPARE(
            controls(page), QStringLiteral(" | Overview,Graphs,Alarms,Log,Settings,Notification Triggers,Comments"));
    }

    // "Add Ticket..." opens the ticket window for the shown object, as a child of the page.
    void addTicketOpensTheTicketWindow()
    {
        ProbeGroupWidget page;
        page.setInit(m_accounts[ReadWrite], store(ReadWrite, Vrax::GroupType, m_group, 3), false);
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
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("breadcrumb");

        const QString markup = QStringLiteral("<b>x</b>&amp;");
        QTest::newRow("group") << int(Vrax::GroupType) << markup << "<b>Group</b> &lt;b&gt;x&lt;/b&gt;&amp;amp;"
                               << "<i>Probe</i>";
        QTest::newRow("probe") << int(Vrax::ProbeType) << markup << "<b>Probe</b> &lt;b&gt;x&lt;/b&gt;&amp;amp;"
                               << QString();
        QTest::newRow("root") << -1 << markup
                              << "<b>Vrax Server</b> &lt;b&gt;x&lt;/b&gt;&amp;amp; (&lt;i&gt;26&lt;/i&gt;)"
                              << QString();
        const QString longName(73, QLatin1Char('n'));
        QTest::newRow("long name") << int(Vrax::GroupType) << longName << "<b>Group</b> " + longName.left(72) + "..."
                                   << "<i>Probe</i>";
    }

    // The server's names and version are escaped in the rich-text header; the breadcrumb is plain text.
    void header()
    {
        QFETCH(int, kind);
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QFETCH(QString, breadcrumb);

        Account *account = m_accounts[Administrator];
        const QString version = account->version();
        account->setVersion(QStringLiteral("<i>26</i>"));
        const int objId = kind < 0 ? 0 : kind == Vrax::ProbeType ? m_probe : m_group;
        QJsonObject reply { { "objid", objId }, { "name", name } };
        m_server.setFault(
            statusPath, VraxSim::Fault::replacedBody(QJsonDocument(reply).toJson(QJsonDocument::Compact)));
        // As the device sync stores a record of a long name: with its short form.
        const StorageId id = store(Administrator, kind, objId, 3);
        PGDObject record = RAMObjectDataStorage::instance()->pgdObject(id);
        record.setName(name);
        record.setShortName(name.size() > 72 ? name.left(72) + QLatin1String("...") : QString());
        RAMObjectDataStorage::instance()->updateItem(record, accountIdentifier(account));
        ProbeGroupWidget page;
        page.setInit(account, id, false);
        auto *label = page.findChild<QLabel *>("nameLabel");
        QTRY_COMPARE(label->text(), expected);
        QCOMPARE(page.findChild<QLabel *>("probeLabel")->text(), breadcrumb);
        QCOMPARE(page.findChild<QLabel *>("probeLabel")->textFormat(), Qt::PlainText);
        QCOMPARE(label->toolTip().isEmpty(), name.size() <= 72);
        account->setVersion(version);
    }

    // The page opens on its first tab, the Overview; Log and History share their widget; another tab replaces it
    // after the event loop has run.
    void tabsAreMadeWhenShown()
    {
        ProbeGroupWidget page;
        page.setInit(m_accounts[Administrator], store(Administrator, Vrax::GroupType, m_group, 3), false);
        QCOMPARE(page.currentTabWidget(), page.overviewWidget());
        QVERIFY(page.showTab(ProbeGroupWidget::AlarmsTab));
        QVERIFY(qobject_cast<AlarmTableWidget *>(page.currentTabWidget()));
        QVERIFY(page.showTab(ProbeGroupWidget::LogTab));
        QPointer<QWidget> logs = page.currentTabWidget();
        QVERIFY(qobject_cast<LogsListWidget *>(logs));
        QVERIFY(page.showTab(ProbeGroupWidget::HistoryTab));
        QCOMPARE(page.currentTabWidget(), logs.data());
        QVERIFY(page.showTab(ProbeGroupWidget::CommentsTab));
        QVERIFY(page.currentTabWidget() != logs.data());
        QTRY_VERIFY(!logs);
    }

    void scanNow_data()
    {
        QTest::addColumn<bool>("fails");
        QTest::newRow("accepted") << false;
        QTest::newRow("refused") << true;
    }

    // Scan Now asks the server for the shown object; a refusal is reported, not swallowed.
    void scanNow()
    {
        QFETCH(bool, fails);
        if (fails)
            m_server.setFault(QStringLiteral("/api/scannow.htm"), VraxSim::Fault::httpStatus(500));
        ProbeGroupWidget page;
        QSignalSpy clicked(&page, &ProbeGroupWidget::itemClicked);
        page.setInit(m_accounts[ReadWrite], store(ReadWrite, Vrax::GroupType, m_group, 3), false);
        page.findChild<QToolButton *>("checkNowButton")->click();
        QTRY_COMPARE(m_server.requests(QStringLiteral("/api/scannow.htm")).size(), 1);
        QCOMPARE(m_server.requests(QStringLiteral("/api/scannow.htm")).first().item("id"), QString::number(m_group));
        if (fails) {
            QTRY_COMPARE(m_answerer.shown().size(), 1);
            QCOMPARE(clicked.size(), 0);
        } else {
            QTRY_COMPARE(clicked.size(), 1);
            QVERIFY(m_answerer.shown().isEmpty());
        }
        QTRY_VERIFY(page.findChildren<BaseRequest *>(QString(), Qt::FindDirectChildrenOnly).isEmpty());
        m_accounts[ReadWrite]->setValidity(true, VraxError::None);
    }

    // After a confirmed restart the page polls the probe until it reports disconnected.
    void restartPollsUntilDisconnected()
    {
        ProbeGroupWidget page;
        page.setRestartPollInterval(100);
        page.setInit(m_accounts[Administrator], store(Administrator, Vrax::ProbeType, m_probe, 3), false);
        QTRY_COMPARE(m_server.requests(statusPath).size(), 1);
        m_server.setFault(statusPath, VraxSim::Fault::replacedBody(R"({"condition":"Connected"})"));
        m_answerer.answerNext(QMessageBox::Yes);
        page.restartAction()->trigger();
        QTRY_COMPARE(m_server.requests(QStringLiteral("/api/restartprobes.htm")).size(), 1);
        QTRY_VERIFY(m_server.requests(statusPath).size() >= 4);
        for (const VraxSim::HttpRequest &sent : m_server.requests(statusPath))
            QCOMPARE(sent.item("id"), QString::number(m_probe));
        m_server.setFault(statusPath, VraxSim::Fault::replacedBody(R"({"condition":"Disconnected"})"));
        QTest::qWait(600);
        const int polls = int(m_server.requests(statusPath).size());
        QTest::qWait(500);
        QCOMPARE(m_server.requests(statusPath).size(), polls);
        QVERIFY(page.restartAction()->isEnabled());
        QCOMPARE(m_answerer.shown().size(), 1);
    }

    // The poll gives up after its bound and says so.
    void restartPollIsBounded()
    {
        ProbeGroupWidget page;
        page.setRestartPollInterval(5);
        page.setInit(m_accounts[Administrator], store(Administrator, Vrax::ProbeType, m_probe, 3), false);
        QTRY_COMPARE(m_server.requests(statusPath).size(), 1);
        m_server.setFault(statusPath, VraxSim::Fault::replacedBody(R"({"condition":"Connected"})"));
        m_answerer.answerNext(QMessageBox::Yes);
        page.restartAction()->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(m_answerer.shown().size(), 2, TestWaits::bound);
        QCOMPARE(m_server.requests(statusPath).size(), 1 + ProbeGroupWidget::restartPollSteps);
        QCOMPARE(m_answerer.shown().last().icon, QMessageBox::Warning);
    }

    // Showing another object ends the poll of the restarted probe.
    void restartPollStopsOnAnotherObject()
    {
        ProbeGroupWidget page;
        page.setRestartPollInterval(300);
        page.setInit(m_accounts[Administrator], store(Administrator, Vrax::ProbeType, m_probe, 3), false);
        QTRY_COMPARE(m_server.requests(statusPath).size(), 1);
        m_server.setFault(statusPath, VraxSim::Fault::replacedBody(R"({"condition":"Connected"})"));
        m_answerer.answerNext(QMessageBox::Yes);
        page.restartAction()->trigger();
        QTRY_COMPARE(m_server.requests(statusPath).size(), 2);
        page.setInit(m_accounts[Administrator], store(Administrator, Vrax::GroupType, m_group, 3), false);
        QTRY_COMPARE(m_server.requests(statusPath).size(), 3);
        QTest::qWait(800);
        const QList<VraxSim::HttpRequest> sent = m_server.requests(statusPath);
        QCOMPARE(sent.size(), 3);
        QCOMPARE(sent.last().item("id"), QString::number(m_group));
    }

    // The user clicks a probe and at once a group: the probe's replies come last and must not land on the group,
    // neither in its stored details nor in its Comments tab.
    void lateRepliesStayWithTheirObject()
    {
        m_server.simulation().withState([&](VraxSim::DataSet &set, auto &, auto &) {
            set.setComments(m_probe, QStringLiteral("probe comment"), QStringLiteral("test"));
            set.setComments(m_group, QStringLiteral("group comment"), QStringLiteral("test"));
        });
        Account *account = m_accounts[Administrator];
        const QString groupName = m_server.firstNode(VraxSim::NodeKind::Group).name;
        ProbeGroupWidget page;
        page.setInit(account, store(Administrator, Vrax::GroupType, m_group, 3), false);
        QVERIFY(page.showTab(ProbeGroupWidget::CommentsTab));
        QTRY_VERIFY_WITH_TIMEOUT(page.findChildren<BaseRequest *>().isEmpty(), 30000);
        m_server.clearRequests();

        // Only the probe's requests, the next ones, are answered late.
        VraxSim::Fault late = VraxSim::Fault::delay(1500);
        late.times = 1;
        m_server.setFault(statusPath, late);
        m_server.setFault(QStringLiteral("/api/getobjectproperty.htm"), late);
        page.setInit(account, store(Administrator, Vrax::ProbeType, m_probe, 3), false);
        const StorageId group = store(Administrator, Vrax::GroupType, m_group, 3);
        page.setInit(account, group, false);
        QTRY_VERIFY_WITH_TIMEOUT(!m_server.requests(statusPath).isEmpty(), 30000);
        // Every reply has come, or its request was given up.
        QTRY_VERIFY_WITH_TIMEOUT(page.findChildren<BaseRequest *>().isEmpty(), 30000);

        QCOMPARE(RAMObjectDataStorage::instance()->pgdObject(group).name(), groupName);
        auto *comments = qobject_cast<CommentsWidget *>(page.currentTabWidget());
        QVERIFY(comments);
        QCOMPARE(comments->findChild<QPlainTextEdit *>()->toPlainText(), QStringLiteral("group comment"));
    }

    // A refused restart gives the entry back and says why; No sends nothing.
    void restartRefusedOrDeclined()
    {
        ProbeGroupWidget page;
        page.setInit(m_accounts[Administrator], store(Administrator, -1, 0, 3), false);
        m_answerer.answerNext(QMessageBox::No);
        page.restartAction()->trigger();
        QTest::qWait(200);
        QVERIFY(m_server.requests(QStringLiteral("/api/restartserver.htm")).isEmpty());
        QVERIFY(page.restartAction()->isEnabled());

        m_server.setFault(QStringLiteral("/api/restartserver.htm"), VraxSim::Fault::httpStatus(500));
        m_answerer.answerNext(QMessageBox::Yes);
        page.restartAction()->trigger();
        QTRY_COMPARE(m_answerer.shown().size(), 3);
        QCOMPARE(m_answerer.shown().last().icon, QMessageBox::Warning);
        QVERIFY(page.restartAction()->isEnabled());
        QVERIFY(m_accounts[Administrator]->isValid());
    }

    // Setup and the web page open only as web addresses of the account's server.
    void setupOpensTheServersPage()
    {
        UrlRecorder browser;
        browser.handle(QStringLiteral("http"));
        ProbeGroupWidget page;
        page.setInit(m_accounts[Administrator], store(Administrator, -1, 0, 3), false);
        page.findChild<QToolButton *>("setupCoreButton")->click();
        QCOMPARE(browser.urls, QList<QUrl>({ QUrl(m_server.url() + "/setup.htm?tabid=1") }));
    }

    // The Overview shows the object's facts, its sunburst and three graph images; an automatic refresh asks the
    // graphs anew but the legend only once. The Graphs tab shows the three graph rows of an object.
    void overviewAndGraphsTabs()
    {
        Account *account = m_accounts[Administrator];
        const StorageId id = storedBySync(Administrator, m_probe, Vrax::ProbeType);
        QVERIFY(id.isValid());
        ProbeGroupWidget page;
        // The overview asks for its legend once it is shown.
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        page.setInit(account, id, false);
        QCOMPARE(page.currentTabWidget(), page.overviewWidget());
        auto *idLabel = page.overviewWidget()->findChild<QLabel *>("idLabel");
        QTRY_COMPARE(idLabel->text(), QString::number(m_probe));
        QTRY_COMPARE(graphIds(m_probe), (QStringList { "1", "2", "3" }));
        QTRY_COMPARE(m_server.requests(QStringLiteral("/api/chartlegend.json")).size(), 1);
        QVERIFY(page.overviewWidget()->sunburstView()->root());
        page.setInit(account, id, true);
        QTRY_COMPARE(graphIds(m_probe).size(), 6);
        QTest::qWait(200);
        QCOMPARE(m_server.requests(QStringLiteral("/api/chartlegend.json")).size(), 1);
        m_server.clearRequests();
        QVERIFY(page.showTab(ProbeGroupWidget::GraphsTab));
        auto *graphs = qobject_cast<GraphsWidget *>(page.currentTabWidget());
        QVERIFY(graphs);
        QCOMPARE(graphs->graphs().size(), 3);
        QVERIFY(page.showTab(ProbeGroupWidget::OverviewTab));
        QCOMPARE(page.currentTabWidget(), page.overviewWidget());
    }

    // A probe's page in a pane narrower than 800 pixels, as beside the tree of a 1366x768 screen: its header buttons
    // and its tab row stay on the page, which never scrolls sideways.
    void fitsANarrowPane()
    {
        const StorageId id = storedBySync(Administrator, m_probe, Vrax::ProbeType);
        QVERIFY(id.isValid());
        ProbeGroupWidget page;
        page.resize(700, 700);
        page.show();
        page.setInit(m_accounts[Administrator], id, false);
        QTRY_COMPARE(page.overviewWidget()->findChild<QLabel *>("idLabel")->text(), QString::number(m_probe));
        for (const char *name : { "checkNowButton", "overflowButton", "tabBar" }) {
            const auto *control = page.findChild<QWidget *>(QLatin1String(name));
            QVERIFY(control && control->isVisible());
            QVERIFY2(page.rect().contains(QRect(control->mapTo(&page, QPoint(0, 0)), control->size())), name);
        }
    }

    // The page is filled before it is shown, as a view fills the page it is about to show: the overview takes the
    // width of the pane once it shows there, not the width it was built with, and the page never scrolls sideways.
    void overviewFilledWhileHiddenFitsItsPane()
    {
        const StorageId id = storedBySync(Administrator, m_group, Vrax::GroupType);
        QVERIFY(id.isValid());
        ProbeGroupWidget page;
        page.resize(510, 700);
        page.setInit(m_accounts[Administrator], id, false);
        QTRY_VERIFY(page.overviewWidget()->sunburstView()->root());
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        auto *area = page.findChild<QScrollArea *>(QStringLiteral("scrollArea"));
        QVERIFY(area);
        QTRY_VERIFY(page.overviewWidget()->width() < 510);
        QCOMPARE(area->horizontalScrollBar()->maximum(), 0);
    }

    void tabsFitTheNarrowestPane_data()
    {
        SidePaneFit::addTabRows({ { "overview", ProbeGroupWidget::OverviewTab },
            { "graphs", ProbeGroupWidget::GraphsTab }, { "notification triggers", ProbeGroupWidget::TriggersTab } });
    }

    // A group's page in the narrowest side pane, in either language: the overview's sunburst and graph column, the
    // Graphs tab's buttons and the boxes of the triggers give way to its width, and nothing needs the page scrolled
    // sideways.
    void tabsFitTheNarrowestPane()
    {
        QFETCH(QString, language);
        QFETCH(int, tab);
        const StorageId id = storedBySync(Administrator, m_group, Vrax::GroupType);
        QVERIFY(id.isValid());
        Account *account = m_accounts[Administrator];
        QCOMPARE(SidePaneFit::unreachableOnTab<ProbeGroupWidget>(
                     language, tab, [account, id](ProbeGroupWidget &page) { page.setInit(account, id, false); }),
            QString());
    }

    void overviewFacts_data()
    {
        QTest::addColumn<int>("objId");
        QTest::addColumn<QString>("dependency");
        QTest::addColumn<bool>("unapproved");
        QTest::addColumn<int>("disconnected");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("shownDependency");
        QTest::addColumn<int>("graphs");
        const QString seventyTwo(72, QLatin1Char('d'));
        QTest::newRow("root: no dependency") << 0 << "Parent" << false << 0 << "OK"
                                             << "" << 3;
        QTest::newRow("72 characters whole") << 1 << seventyTwo << false << 0 << "OK" << seventyTwo << 3;
        QTest::newRow("73 characters cut") << 1 << seventyTwo + "e" << false << 0 << "OK" << seventyTwo + "..." << 3;
        QTest::newRow("unapproved probe: no graphs") << 1 << "<b>Parent</b>" << true << 0 << "OK (not approved)"
                                                     << "<b>Parent</b>" << 0;
        QTest::newRow("disconnected") << 1 << "Parent" << false << 1 << "OK"
                                      << "Parent" << 3;
    }

    // The facts are the server's texts as plain text; the dependency is cut after 72 characters and hidden for
    // the root; an unapproved probe gets no graphs; a disconnected object's status is styled as such.
    void overviewFacts()
    {
        QFETCH(int, objId);
        QFETCH(QString, dependency);
        QFETCH(bool, unapproved);
        QFETCH(int, disconnected);
        QFETCH(QString, status);
        QFETCH(QString, shownDependency);
        QFETCH(int, graphs);
        PGDObject record;
        record.setObjId(objId);
        record.setType(Vrax::ProbeType);
        record.setName(QStringLiteral("Probe"));
        record.setMessage(QStringLiteral("OK"));
        record.setDependency(dependency);
        record.setUnapproved(unapproved);
        record.setDisconnected(disconnected);
        record.setTotalSensors(12);
        Account *account = m_accounts[Administrator];
        const StorageId id = RAMObjectDataStorage::instance()->updateItem(record, accountIdentifier(account));
        SunburstAndValuesWidget overview;
        overview.updateHeader(account, id, false);
        auto text = [&overview](const char *name) { return overview.findChild<QLabel *>(name)->text(); };
        QCOMPARE(text("statusLabel"), status);
        QCOMPARE(overview.findChild<QLabel *>("statusLabel")->property("texttype").toString(),
            QLatin1String(disconnected ? "disconnected" : "text-bold"));
        QCOMPARE(overview.dependencyLabel()->isVisibleTo(&overview), objId > 0);
        QCOMPARE(overview.dependencyLabel()->textFormat(), Qt::PlainText);
        if (objId > 0)
            QCOMPARE(text("dependencyLabel"), shownDependency);
        QCOMPARE(text("sensorsCountLabel"), QStringLiteral("12"));
        QCOMPARE(text("idLabel"), QString::number(objId));
        if (graphs > 0) {
            QTRY_COMPARE(graphIds(objId).size(), graphs);
        } else {
            // A picture asked for by mistake would be on its way by now.
            QTest::qWait(300);
            QCOMPARE(graphIds(objId).size(), 0);
        }
    }

    // A click on the dependency opens it in the devices view once the lookup has answered, with its device as
    // fallback; a ring segment opens its object with no fallback.
    void overviewNavigation()
    {
        const int sensor = m_server.firstNode(VraxSim::NodeKind::Sensor).id;
        PGDObject record;
        record.setObjId(m_group);
        record.setType(Vrax::GroupType);
        record.setDependency(QStringLiteral("Ping"));
        record.setDependencyId(sensor);
        Account *account = m_accounts[Administrator];
        const StorageId id = RAMObjectDataStorage::instance()->updateItem(record, accountIdentifier(account));
        SunburstAndValuesWidget overview;
        QSignalSpy navigated(&overview, &SunburstAndValuesWidget::navigateTo);
        overview.updateHeader(account, id, false);
        QTRY_COMPARE(m_server.requests(QStringLiteral("/api/getsensordetails.json")).size(), 1);
        QTRY_VERIFY(overview.findChildren<BaseRequest *>().isEmpty());
        emit overview.dependencyLabel()->clicked();
        emit overview.sunburstView()->itemClicked(m_group);
        QCOMPARE(navigated.size(), 2);
        QList<std::pair<int, int>> targets;
        for (const QList<QVariant> &signal : std::as_const(navigated)) {
            QCOMPARE(signal.at(0).value<Navigator::Destination>(), Navigator::Devices);
            std::unique_ptr<BaseNavigationParameters> owned(signal.at(1).value<BaseNavigationParameters *>());
            auto *devices = dynamic_cast<DevicesNavigationParameters *>(owned.get());
            QVERIFY(devices);
            targets.append({ devices->objId(), devices->fallbackObjId() });
        }
        const int device = m_server.parentId(m_server.firstNode(VraxSim::NodeKind::Sensor));
        QCOMPARE(targets.at(0), std::make_pair(sensor, device));
        QCOMPARE(targets.at(1), std::make_pair(m_group, 0));
    }

    void gallery_data()
    {
        ThemedGallery::addThemeColumn();
        QTest::addColumn<int>("kind");
        for (const bool dark : { false, true }) {
            ThemedGallery::themedRow(dark, "probe, %s") << int(Vrax::ProbeType);
            ThemedGallery::themedRow(dark, "group, %s") << int(Vrax::GroupType);
            ThemedGallery::themedRow(dark, "root, %s") << -1;
        }
    }

    // The pages of the three kinds in both themes, saved beside the test program for a look.
    void gallery()
    {
        QFETCH(bool, dark);
        QFETCH(int, kind);
        ThemedGallery::useDesktopStyle();
        ThemedGallery::Run run(dark);
        ProbeGroupWidget page;
        page.resize(1100, 700);
        const int objId = kind < 0 ? 0 : kind == Vrax::ProbeType ? m_probe : m_group;
        // The object of the account's device tree, so that the overview draws its sunburst.
        const StorageId id = storedBySync(Administrator, objId, kind < 0 ? int(Vrax::GroupType) : kind);
        QVERIFY(id.isValid());
        page.setInit(m_accounts[Administrator], id, false);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QTRY_VERIFY(page.overviewWidget()->sunburstView()->root());
        QTest::qWait(2000);
        ThemedGallery::lingerIfAsked();
        const QString name = kind < 0 ? QStringLiteral("root") : kind == Vrax::ProbeType ? "probe" : "group";
        QVERIFY(ThemedGallery::saveBesideBinary(page.grab().toImage(), "page-" + name, dark));
        QVERIFY2(run.parseWarnings().isEmpty(), qPrintable(run.parseWarnings().join('\n')));
    }

private:
    // The graph ids of the object's graph images the server was asked for, in order.
    // The graphs asked for the object, sorted: the images are requested side by side and reach the server in any
    // order.
    QStringList graphIds(int objId) const
    {
        QStringList ids;
        for (const VraxSim::HttpRequest &request : m_server.requests(QStringLiteral("/chart.png"))) {
            if (request.item(QStringLiteral("id")) == QString::number(objId))
                ids << request.item(QStringLiteral("graphid"));
        }
        ids.sort();
        return ids;
    }

    // The object as the account's device sync stored it, once it is in the tree too.
    StorageId storedBySync(int rights, int objId, int kind)
    {
        const int sqlId = m_accounts[rights]->sqlId();
        AbstractObjectHierarchyStorage *tree
            = HierarchyStorageRegistry::storage(HierarchyStorageRegistry::deviceStorageScope(), sqlId);
        const AccountKey key = accountIdentifier(m_accounts[rights]);
        StorageId id;
        const bool stored = QTest::qWaitFor(
            [&] {
                id = RAMObjectDataStorage::instance()->storageId(objId, Vrax::TreeObjectType(kind), key);
                return id.isValid() && tree->hierarchyId(id).isValid();
            },
            TestWaits::bound);
        return stored ? id : StorageId();
    }

    // A record as the device sync stores it, under the key of the account.
    StorageId store(int rights, int kind, int objId, int status)
    {
        PGDObject record;
        record.setObjId(objId);
        record.setType(kind < 0 ? Vrax::GroupType : Vrax::TreeObjectType(kind));
        record.setName(QStringLiteral("Object %1").arg(objId));
        record.setProbeName(QStringLiteral("<i>Probe</i>"));
        record.setParentId(kind == Vrax::ProbeType ? 0 : 1);
        record.setPriority(3);
        record.setStatusRaw(status);
        return RAMObjectDataStorage::instance()->updateItem(record, accountIdentifier(m_accounts[rights]));
    }

    SimulatedServer m_server;
    Account *m_accounts[4] = {};
    int m_probe = 0;
    int m_group = 0;
    MessageBoxAnswerer m_answerer;
};

VRAX_APPLICATION_TEST_MAIN(tst_ProbeGroupWidget)
#include "tst_probegroupwidget.moc"
