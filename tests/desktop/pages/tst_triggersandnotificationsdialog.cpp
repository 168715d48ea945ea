// The trigger window around the object page's trigger tab, against the simulated server.
#include "desktop/core/CentralInformationManager.h"
#include "desktop/pages/TriggersAndNotifications.h"
#include "desktop/pages/TriggersAndNotificationsDialog.h"
#include "desktop/storage/Account.h"
#include "desktop/viewkit/DevicesNavigationParameters.h"
#include "support/ApplicationTestMain.h"
#include "support/SimulatedAccount.h"
#include "support/SimulatedServer.h"
#include "support/ThemedGallery.h"

#include <QAction>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

namespace {
constexpr int accountId = 21;
const QString triggersPath = QStringLiteral("/api/triggers.json");
} // namespace

// The server and the two ids live for the whole run, while the account is registered before and
// removed after each test. Tests that load the dialog first wait for the request to triggersPath,
// then for its effect on the menu, the button or the picture.
class tst_TriggersAndNotificationsDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void menuOffersTheSupportedKinds_data();
    void menuOffersTheSupportedKinds();
    void choosingAKindStartsATrigger();
    void navigationAndCloseLeaveTheDialog();
    void screens_data();
    void screens();

private:
    // Looks the account up on every call, because each test registers a new one and a stored
    // pointer would outlive its object.
    Account *account() const { return CentralInformationManager::instance()->account(accountId); }
    static QStringList visibleEntries(const TriggersAndNotificationsDialog &dialog);
    SimulatedServer m_server;
    int m_device = -1;
    int m_parent = -1;
};

void tst_TriggersAndNotificationsDialog::initTestCase()
{
    ThemedGallery::useDesktopStyle();
    QVERIFY(m_server.start());
    // Takes the first device that has a parent. A node's parent field is a position in the node
    // list and not an id, hence the second lookup. Without such a device both ids are -1 and the
    // check below stops the run.
    const auto ids = m_server.simulation().withState([](VraxSim::DataSet &data, auto &, auto &) {
        for (const VraxSim::Node &node : data.nodes()) {
            if (node.kind == VraxSim::NodeKind::Device && node.parent >= 0)
                return qMakePair(node.id, data.nodes().at(node.parent).id);
        }
        return qMakePair(-1, -1);
    });
    m_device = ids.first;
    m_parent = ids.second;
    QVERIFY(m_device > 0);
}

void tst_TriggersAndNotificationsDialog::init()
{
    m_server.clearFaults();
    m_server.clearRequests();
    registerSimulatedAccount(accountId, m_server);
}

void tst_TriggersAndNotificationsDialog::cleanup()
{
    CentralInformationManager::instance()->removeAccount(accountId);
    // Runs the deletions requested through deleteLater now, so that nothing of this test's account
    // is left when the next one registers its own under the same id.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Returns the texts in the order of the dialog's actions, so comparing the lists checks the menu
// order too.
QStringList tst_TriggersAndNotificationsDialog::visibleEntries(const TriggersAndNotificationsDialog &dialog)
{
    QStringList texts;
    for (const QAction *action : dialog.addTriggerActions()) {
        if (action->isVisible())
            texts.append(action->text());
    }
    return texts;
}

void tst_TriggersAndNotificationsDialog::menuOffersTheSupportedKinds_data()
{
    QTest::addColumn<QByteArray>("supported");
    QTest::addColumn<QStringList>("entries");
    const QStringList all { "Add State Trigger", "Add Speed Trigger", "Add Volume Trigger", "Add Threshold Trigger",
        "Add Change Trigger" };
    // The server names change before state, yet the menu keeps its own order with the state entry
    // first.
    QTest::newRow("state and change") << QByteArray(R"(["change","state"])")
                                      << QStringList { "Add State Trigger", "Add Change Trigger" };
    // An empty list of supported classes means no restriction, so all five entries stay.
    QTest::newRow("empty list") << QByteArray("[]") << all;
}

void tst_TriggersAndNotificationsDialog::menuOffersTheSupportedKinds()
{
    QFETCH(QByteArray, supported);
    QFETCH(QStringList, entries);
    m_server.setFault(
        triggersPath, VraxSim::Fault::replacedBody(R"({"data":[],"readonly":false,"supported":)" + supported + "}"));
    TriggersAndNotificationsDialog dialog;
    // Before anything is loaded the menu offers all five kinds; the answer can then narrow them.
    QCOMPARE(visibleEntries(dialog).size(), 5);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Edit Notifications"));
    dialog.loadTriggers(account(), m_device, m_parent, false);
    dialog.show();
    // The request is waited for first because in the "empty list" row the expected entries equal
    // the initial ones, and the comparison alone would pass before anything was loaded.
    QTRY_VERIFY(!m_server.requests(triggersPath).isEmpty());
    QTRY_COMPARE(visibleEntries(dialog), entries);
}

void tst_TriggersAndNotificationsDialog::choosingAKindStartsATrigger()
{
    TriggersAndNotificationsDialog dialog;
    dialog.loadTriggers(account(), m_device, m_parent, false);
    dialog.show();
    auto *add = dialog.findChild<QPushButton *>(QStringLiteral("addTriggerButton"));
    QVERIFY(add->menu());
    QTRY_VERIFY(!m_server.requests(triggersPath).isEmpty());
    // The button becomes usable after loading, so the action is not triggered before that.
    QTRY_VERIFY(add->isEnabled());
    // The last action is the one for change triggers, which the class item of the request confirms
    // below.
    QAction *change = dialog.addTriggerActions().last();
    QVERIFY(change->isVisible());
    change->trigger();
    QTRY_COMPARE(m_server.requests(QStringLiteral("/api/newtrigger.json")).size(), 1);
    QCOMPARE(m_server.requests(QStringLiteral("/api/newtrigger.json")).first().item(QStringLiteral("class")),
        QStringLiteral("change"));
    // As in the tab itself, no further trigger can be started while the new one is open.
    QTRY_VERIFY(!add->isEnabled());
}

void tst_TriggersAndNotificationsDialog::navigationAndCloseLeaveTheDialog()
{
    TriggersAndNotificationsDialog dialog;
    QSignalSpy navigated(&dialog, &TriggersAndNotificationsDialog::navigateTo);
    QSignalSpy rejected(&dialog, &QDialog::rejected);
    auto *parameters = DevicesNavigationParameters::create()->setObject(accountId, 2345, 2345);
    // Emits the tab's own signal in place of a click on a link; the dialog has to pass it on
    // before emit returns.
    emit dialog.findChild<TriggersAndNotifications *>()->navigateTo(Navigator::Devices, parameters);
    QCOMPARE(navigated.size(), 1);
    // Compares the pointers: the dialog hands on the same object and not a copy.
    QCOMPARE(navigated.first().at(1).value<BaseNavigationParameters *>(), parameters);
    // No receiver is connected that would take the parameters over, so the test deletes them
    // itself.
    delete parameters;
    dialog.show();
    dialog.findChild<QPushButton *>(QStringLiteral("closeButton"))->click();
    // The close button ends the dialog through rejected, which is what a caller can listen for.
    QCOMPARE(rejected.size(), 1);
    QVERIFY(!dialog.isVisible());
}

void tst_TriggersAndNotificationsDialog::screens_data()
{
    ThemedGallery::addThemeRows();
}

void tst_TriggersAndNotificationsDialog::screens()
{
    QFETCH(bool, dark);
    // Created before the dialog, so that the dialog is built in the row's theme.
    ThemedGallery::Run theme(dark);
    TriggersAndNotificationsDialog dialog;
    dialog.loadTriggers(account(), m_device, m_parent, false);
    dialog.show();
    QTRY_VERIFY(!m_server.requests(triggersPath).isEmpty());
    // The request has been seen but its answer may not be drawn yet, so the picture is taken after
    // a pause.
    QTest::qWait(300);
    QVERIFY(ThemedGallery::saveBesideBinary(dialog.grab().toImage(), QStringLiteral("triggers"), dark));
    ThemedGallery::lingerIfAsked();
    // A picture alone would not reveal parse warnings, so the run must also have collected none.
    QCOMPARE(theme.parseWarnings(), QStringList());
}

VRAX_APPLICATION_TEST_MAIN(tst_TriggersAndNotificationsDialog)
#include "tst_triggersandnotificationsdialog.moc"
