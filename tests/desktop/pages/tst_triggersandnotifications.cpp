/*
 * Drives the notification-triggers tab through its child widgets, found by object name, and checks
 * both what it shows and what reaches a simulated server. The server, the account and one device
 * with its parent are set up once and shared. Requests and faults are cleared before each test,
 * but changes to the simulated data stay, so the tests that count two triggers per list run before
 * those that rewrite the triggers. Loading is asynchronous: tests call show and load, then wait
 * with the QTRY macros until lists or buttons appear.
 */
#include "desktop/pages/ObjectTriggerWidget.h"
#include "desktop/pages/TriggersAndNotifications.h"
#include "desktop/storage/Account.h"
#include "desktop/viewkit/LibrariesNavigationParameters.h"
#include "desktop/widgets/WrapedPushButton.h"
#include "support/ApplicationTestMain.h"
#include "support/KeptPicture.h"
#include "support/MessageBoxAnswerer.h"
#include "support/RequestFixture.h"
#include "support/ScreenFit.h"
#include "support/ShownText.h"
#include "support/SimulatedServer.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QStackedWidget>

namespace {

constexpr int accountId = 81;

// Looks the editors up again on each call, so a QTRY macro around it sees editors that arrive or
// go while it waits. Just the direct children of the named list count, and the list must exist in
// the tab because the lookup result is used at once.
QList<ObjectTriggerWidget *> editorsIn(const TriggersAndNotifications &tab, const char *list)
{
    return tab.findChild<QWidget *>(QLatin1String(list))
        ->findChildren<ObjectTriggerWidget *>(QString(), Qt::FindDirectChildrenOnly);
}

// isVisible is true only if the widget and its ancestors are shown, so a test has to call show on
// the tab before it asks for any part of it.
bool shown(const TriggersAndNotifications &tab, const char *name)
{
    return tab.findChild<QWidget *>(QLatin1String(name))->isVisible();
}

} // namespace

// The notification-triggers tab against the simulated server: the three lists, filtering by supported classes,
// adding, and the inheritance choice.
class tst_TriggersAndNotifications : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.start());
        m_account = RequestFixture::registeredAccount(m_server, accountId);
        // The parent is looked up along with the device because load needs both ids: the device
        // for its own triggers and the parent for the inheritable ones.
        const VraxSim::Node device = m_server.firstNode(VraxSim::NodeKind::Device);
        m_deviceId = device.id;
        m_parentId = m_server.parentId(device);
        QVERIFY(m_deviceId > 0);
    }

    void init()
    {
        // The account is shared by the whole run, so it is made writable again here before each
        // test.
        m_account->setReadOnly(false);
        // A delay or an error status set by one test would otherwise still answer the requests of
        // the next.
        m_server.clearFaults();
        // Tests compare absolute request counts, for example exactly one to /editsettings, so the
        // record has to start empty.
        m_server.clearRequests();
    }

    void showsOwnInheritableAndLibraryTriggers()
    {
        TriggersAndNotifications tab;
        tab.show();
        tab.load(m_account, m_deviceId, m_parentId, false);
        // The three lists are waited for separately, since load returns before the answers have
        // been turned into editors.
        QTRY_COMPARE(editorsIn(tab, "objectTriggersWidget").size(), 2);
        QTRY_COMPARE(editorsIn(tab, "inheritedTriggersWidget").size(), 2);
        QTRY_COMPARE(editorsIn(tab, "libraryTriggerWidget").size(), 2);
        for (ObjectTriggerWidget *editor : editorsIn(tab, "objectTriggersWidget"))
            QVERIFY(!editor->isReadOnly());
        // Inherited triggers get read-only editors, in contrast to the object's own ones checked
        // just before.
        for (ObjectTriggerWidget *editor : editorsIn(tab, "inheritedTriggersWidget"))
            QVERIFY(editor->isReadOnly());
        for (const char *button :
            { "addStateTrigger", "addSpeedTrigger", "addVolumeTrigger", "addThresholdTrigger", "addChangeTrigger" })
            QVERIFY2(shown(tab, button), button);
        // With an ordinary device the inheritance choice can be used; rootAndLibraryObjects covers
        // the objects where it is hidden or disabled.
        QVERIFY(tab.findChild<QRadioButton *>(QStringLiteral("inheritAll"))->isEnabled());
        QVERIFY(!shown(tab, "notriggers1"));
        // A fixed size keeps the picture's dimensions independent of the size the layout would
        // pick.
        tab.resize(900, 1200);
        keepPicture(tab.grab().toImage(), QStringLiteral("notification-triggers"));

        // The object a trigger comes from is a link to it.
        QSignalSpy navigation(&tab, &TriggersAndNotifications::navigateTo);
        auto *library = editorsIn(tab, "libraryTriggerWidget").first();
        // Invokes clicked by name through the meta-object, because QLabel itself declares no such
        // member.
        QMetaObject::invokeMethod(library->findChild<QLabel *>(QStringLiteral("inheritedFrom")), "clicked");
        // Compared without waiting, so the tab has to emit navigateTo before the invocation
        // returns.
        QCOMPARE(navigation.size(), 1);
        // The parameters handed on are the receiver's: here the test's.
        const NavigationParametersPointer handed(navigation.first().at(1).value<BaseNavigationParameters *>());
        QVERIFY(dynamic_cast<const LibrariesNavigationParameters *>(handed.data()));
        QCOMPARE(navigation.first().first().value<Navigator::Destination>(), Navigator::Libraries);
    }

    void stateReadsAsTheServerMeantIt_data()
    {
        QTest::addColumn<QByteArray>("state");
        QTest::addColumn<QString>("shown");
        // The server writes its form: a state named with angle brackets comes escaped, and reads as it is named.
        QTest::newRow("named with markup") << QByteArray("&lt;b&gt;S&lt;/b&gt;") << "<b>S</b>";
        // Markup of the form itself is the form's, read as such: only its text is shown, never as markup of ours.
        QTest::newRow("in the form's markup") << QByteArray("<b>S</b>") << "S";
        // An image tag adds no text of its own, so the sentence must read S with nothing in the
        // picture's place.
        QTest::newRow("a picture in the form's markup") << QByteArray("<img src='/x.png'>S") << "S";
    }

    // The state named in the own and the inherited triggers' sentences, read as the user reads it: the label's
    // text laid out in its own format.
    void stateReadsAsTheServerMeantIt()
    {
        QFETCH(QByteArray, state);
        QFETCH(QString, shown);
        // Replaces the state Down in the answer with the row's bytes, so just the triggers that
        // name this state change. For the first row the sentence becomes "When sensor state is
        // <b>S</b> for at least 60 seconds".
        const VraxSim::Fault rewrite
            = VraxSim::Fault::rewrittenBody("\"nodest\":\"Down\"", "\"nodest\":\"" + state + "\"");
        // Both paths get the same rewrite because the sentences of the own and of the inherited
        // list are checked.
        m_server.setFault(QStringLiteral("/api/triggers.json"), rewrite);
        m_server.setFault(QStringLiteral("/api/table.json"), rewrite);
        TriggersAndNotifications tab;
        tab.show();
        tab.load(m_account, m_deviceId, m_parentId, false);
        // Both lists must be complete before any sentence is read; a missing editor would
        // otherwise look like a wrong text.
        QTRY_COMPARE(editorsIn(tab, "objectTriggersWidget").size(), 2);
        QTRY_COMPARE(editorsIn(tab, "inheritedTriggersWidget").size(), 2);
        const QString expected = QStringLiteral("When sensor state is %1 for at least 60 seconds").arg(shown);
        for (const char *list : { "objectTriggersWidget", "inheritedTriggersWidget" }) {
            QStringList sentences;
            for (ObjectTriggerWidget *editor : editorsIn(tab, list)) {
                const auto *first = editor->findChild<QLabel *>(QStringLiteral("notiLabel1"));
                sentences << shownDocument(first)->toPlainText();
            }
            // Of the two editors in a list exactly one has the rewritten state, so one sentence
            // must contain the expected text. The inner parentheses are needed: list and the colon
            // literal are both character pointers, which cannot be added. On failure the message
            // prints every sentence of the list.
            QVERIFY2(sentences.filter(expected).size() == 1, qPrintable(list + (": " + sentences.join(" | "))));
        }
    }

    // On a laptop screen the page beside the device tree is about 600 px wide: the tab fits a narrower pane without
    // scrolling sideways, its long choices and its add buttons wrapping into further lines.
    void fitsANarrowPane()
    {
        QScrollArea pane;
        // Lets the tab take the width of the pane instead of its own preferred width; without this
        // the text would have no reason to wrap.
        pane.setWidgetResizable(true);
        auto *tab = new TriggersAndNotifications;
        // The scroll area takes ownership of the tab, which is why the tab is created on the heap
        // and not deleted here.
        pane.setWidget(tab);
        pane.resize(480, 500);
        pane.show();
        tab->load(m_account, m_deviceId, m_parentId, false);
        // Waits for the library editors and the last add button, so that the fit is measured with
        // the content in place.
        QTRY_COMPARE(editorsIn(*tab, "libraryTriggerWidget").size(), 2);
        QTRY_VERIFY(shown(*tab, "addChangeTrigger"));
        // Retried because the layout can still be settling after the last widget has appeared.
        QTRY_COMPARE(ScreenFit::unreachableControls(&pane), QStringList());
        auto *inherit = tab->findChild<QRadioButton *>(QStringLiteral("inheritAll"));
        // A choice that is taller than its minimum size hint is the sign that its text has wrapped
        // instead of being cut off.
        QVERIFY(inherit->height() > inherit->minimumSizeHint().height());
    }

    void unsupportedClassesAreLeftOut()
    {
        m_server.simulation().withState([this](VraxSim::DataSet &data, auto &, auto &) {
            // The device accepts just the state class while the parent's single trigger is of
            // class speed, so the server has an inheritable trigger but the tab has none to show.
            data.setSupportedTriggerClasses(m_deviceId, { QStringLiteral("state") });
            data.setTriggers(m_parentId, { { 1, QStringLiteral("speed"), QString() } });
        });
        TriggersAndNotifications tab;
        tab.show();
        tab.load(m_account, m_deviceId, m_parentId, false);
        // The state button appears once the supported classes have been read, so the later check
        // on the speed button is not made too early.
        QTRY_VERIFY(shown(tab, "addStateTrigger"));
        // The inherited and the library list each take one request for the table.
        QTRY_COMPARE(m_server.requests(QStringLiteral("/api/table.json")).size(), 2);
        // A recorded request does not mean that its answer has been shown. The checks below are
        // about things that stay away, which cannot be waited for, hence a fixed pause.
        QTest::qWait(300);
        QVERIFY(!shown(tab, "addSpeedTrigger"));
        QVERIFY(editorsIn(tab, "inheritedTriggersWidget").isEmpty());
        // Every inheritable trigger was filtered out: neither an editor nor the "none" text.
        QVERIFY(!shown(tab, "notriggers2"));
        // The data set outlives this test, so all five classes are supported again;
        // addCancelAndAddSave needs the change class for its button. The parent is left with a
        // single state trigger.
        m_server.simulation().withState([this](VraxSim::DataSet &data, auto &, auto &) {
            data.setSupportedTriggerClasses(m_deviceId,
                { QStringLiteral("state"), QStringLiteral("threshold"), QStringLiteral("change"),
                    QStringLiteral("speed"), QStringLiteral("volume") });
            data.setTriggers(m_parentId, { { 1, QStringLiteral("state"), QString() } });
        });
    }

    void addCancelAndAddSave()
    {
        // Starts from no own triggers, so that every count below, 0 or 1, speaks of the trigger
        // added here.
        m_server.simulation().withState(
            [this](VraxSim::DataSet &data, auto &, auto &) { data.setTriggers(m_deviceId, {}); });
        TriggersAndNotifications tab;
        tab.show();
        tab.load(m_account, m_deviceId, m_parentId, false);
        QTRY_VERIFY(shown(tab, "notriggers1"));
        auto *add = tab.findChild<WrapedPushButton *>(QStringLiteral("addChangeTrigger"));
        QTRY_VERIFY(add->isVisible());

        add->click();
        QTRY_COMPARE(editorsIn(tab, "objectTriggersWidget").size(), 1);
        ObjectTriggerWidget *editor = editorsIn(tab, "objectTriggersWidget").first();
        // Page 1 of the stack is the form of a trigger being edited; page 0, checked at the end of
        // this test, is that of a saved one.
        QCOMPARE(editor->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"))->currentIndex(), 1);
        // The add button stays disabled while a new trigger is open, so a second one cannot be
        // started before the first is saved or cancelled.
        QVERIFY(!add->isEnabled());
        editor->findChild<QPushButton *>(QStringLiteral("cancelTrigger"))->click();
        // The button and the "none" text must switch back within the click itself. The editor's
        // removal may come later and is waited for.
        QVERIFY(add->isEnabled());
        QVERIFY(shown(tab, "notriggers1"));
        QTRY_VERIFY(editorsIn(tab, "objectTriggersWidget").isEmpty());
        // Cancelling a new trigger must not send anything to the server.
        QVERIFY(m_server.requests(QStringLiteral("/editsettings")).isEmpty());

        add->click();
        QTRY_COMPARE(editorsIn(tab, "objectTriggersWidget").size(), 1);
        // Fetched again, because the pointer from the first round belongs to the cancelled editor.
        editor = editorsIn(tab, "objectTriggersWidget").first();
        // The pointer turns null when the unsaved editor is deleted. Waiting for that first
        // matters: the list already holds one editor, so waiting for a count of 1 alone would be
        // satisfied by the old one.
        QPointer<ObjectTriggerWidget> newEditor(editor);
        editor->findChild<QPushButton *>(QStringLiteral("saveTrigger"))->click();
        QTRY_VERIFY(!newEditor);
        // The saved trigger comes back once, as a regular editor.
        QTRY_COMPARE(editorsIn(tab, "objectTriggersWidget").size(), 1);
        ObjectTriggerWidget *saved = editorsIn(tab, "objectTriggersWidget").first();
        QCOMPARE(saved->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"))->currentIndex(), 0);
        QVERIFY(saved->findChild<QLabel *>(QStringLiteral("notiLabel1"))->text().startsWith("When sensor changes"));
        QVERIFY(add->isEnabled());
    }

    void inheritanceWaitsForTheServer_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("inherit");

        // A status of 0 stands for a request that succeeds; any other value is the HTTP status the
        // server answers with.
        QTest::newRow("inherit") << 0 << true;
        QTest::newRow("own only") << 0 << false;
        QTest::newRow("refused") << 500 << true;
    }

    void inheritanceWaitsForTheServer()
    {
        QFETCH(int, status);
        QFETCH(bool, inherit);

        // Has to exist before the click, since it handles and records the message box that the
        // refused row raises.
        MessageBoxAnswerer answerer;
        // Holds the answer back, so that the state between the click and the answer can be
        // observed.
        m_server.setFault(QStringLiteral("/editsettings"), VraxSim::Fault::delay(300));
        if (status)
            m_server.setFault(QStringLiteral("/editsettings"), VraxSim::Fault::httpStatus(status));
        TriggersAndNotifications tab;
        tab.show();
        tab.load(m_account, m_deviceId, m_parentId, false);
        // Starts from the opposite choice, so that the click below really changes the selection.
        tab.setInheritChecked(!inherit);
        QSignalSpy updates(&tab, &TriggersAndNotifications::updateInheritance);
        auto *choice
            = tab.findChild<QRadioButton *>(inherit ? QStringLiteral("inheritAll") : QStringLiteral("inheritNone"));
        auto *other
            = tab.findChild<QRadioButton *>(inherit ? QStringLiteral("inheritNone") : QStringLiteral("inheritAll"));
        choice->click();
        // Right after the click the choice is locked and nothing has been announced yet;
        // updateInheritance has to wait for the server's answer.
        QVERIFY(!choice->isEnabled());
        QVERIFY(updates.isEmpty());
        QTRY_COMPARE(m_server.requests(QStringLiteral("/editsettings")).size(), 1);
        RequestFixture::compareItems(m_server.requests(QStringLiteral("/editsettings")).first(),
            { { QStringLiteral("id"), QString::number(m_deviceId) },
                { QStringLiteral("inherittriggers_"), inherit ? QStringLiteral("1") : QStringLiteral("0") } });
        // The choice being enabled again marks the answer as handled, so the results can be read
        // from here on.
        QTRY_VERIFY(choice->isEnabled());
        if (status) {
            QTRY_COMPARE(answerer.shown().size(), 1);
            QVERIFY(updates.isEmpty());
            // A refusal puts the earlier selection back: in the row that asks for inheriting,
            // inheritNone is checked again.
            QVERIFY(other->isChecked());
        } else {
            QCOMPARE(updates.size(), 1);
            QCOMPARE(updates.first().first().toBool(), inherit);
            QVERIFY(choice->isChecked());
        }
    }

    void failedLoadSaysSo()
    {
        m_server.setFault(QStringLiteral("/api/triggers.json"), VraxSim::Fault::httpStatus(500));
        TriggersAndNotifications tab;
        tab.show();
        tab.load(m_account, m_deviceId, m_parentId, false);
        QTRY_VERIFY(shown(tab, "loadError"));
        QVERIFY(tab.findChild<QLabel *>(QStringLiteral("loadError"))
                    ->text()
                    .startsWith(QStringLiteral("The notification triggers could not be loaded")));
        // A failed load must not pass for an object without triggers, so the "none" text stays
        // hidden.
        QVERIFY(!shown(tab, "notriggers1"));
    }

    void rootAndLibraryObjects()
    {
        TriggersAndNotifications root;
        root.show();
        // An object with id 0 has no parent to inherit from. Both choices are hidden directly
        // after load, so this follows from the arguments and not from an answer.
        root.load(m_account, 0, 0, false);
        QVERIFY(!shown(root, "inheritAll"));
        QVERIFY(!shown(root, "inheritNone"));

        TriggersAndNotifications library;
        library.show();
        // For a library object the last argument is true and the object is passed as its own
        // parent. The inherited and library parts are hidden and the choice is disabled, but own
        // triggers can still be added.
        library.load(m_account, m_deviceId, m_deviceId, true);
        QVERIFY(!shown(library, "widget"));
        QVERIFY(!shown(library, "libraryTriggersGroupBox"));
        QVERIFY(!library.findChild<QRadioButton *>(QStringLiteral("inheritAll"))->isEnabled());
        QTRY_VERIFY(shown(library, "addStateTrigger"));
    }

private:
    SimulatedServer m_server;
    Account *m_account = nullptr;
    // Both ids stay -1 until initTestCase has found the device.
    int m_deviceId = -1;
    int m_parentId = -1;
};

VRAX_APPLICATION_TEST_MAIN(tst_TriggersAndNotifications)
#include "tst_triggersandnotifications.moc"
