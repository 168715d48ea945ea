// The ticket dialog against the simulated server: what each action sends, who the ticket goes to, the queue that
// runs one request after the other and stops on a failure, and the search in the user list.
#include "desktop/core/CentralInformationManager.h"
#include "desktop/dialogs/TicketActionDialog.h"
#include "desktop/storage/Account.h"
#include "desktop/viewkit/VraxListView.h"
#include "desktop/views/ContextMenuHelper.h"
#include "desktop/widgets/PriorityWidget.h"
#include "support/ApplicationTestMain.h"
#include "support/MessageBoxAnswerer.h"
#include "support/SimulatedAccount.h"
#include "support/SimulatedServer.h"
#include "support/ThemedGallery.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>
#include <QtTest>

namespace {
constexpr int accountId = 7;
const QString sysAdminText = QStringLiteral("Vrax System Administrator User");
} // namespace

// Each test makes its own dialog on the one simulated server. The dialogs delete themselves, so
// the tests hold them in a QPointer, where null means that the dialog is done and gone.
class tst_TicketActionDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void actionsSendTheirFields_data();
    void actionsSendTheirFields();
    void newTicketNeedsASubjectAndGoesToTheAdministrator();
    void editKeepsTheTicketsAssignee();
    void severalTicketsGoOneAfterTheOther();
    void failureStopsTheQueueAndGivesTheButtonsBack();
    void userListSearchAndPick();
    void contextMenuOpensANewTicket();
    void screens_data();
    void screens();

private:
    template<typename T> static T *child(QWidget *dialog, const char *name)
    {
        // Gives null when no child has that name and type, and the callers use the result
        // unchecked, so a renamed widget in the dialog crashes the test instead of failing a
        // comparison.
        return dialog->findChild<T *>(QLatin1String(name));
    }
    static QPushButton *button(QWidget *dialog, QDialogButtonBox::StandardButton which)
    {
        return child<QDialogButtonBox>(dialog, "buttonBox")->button(which);
    }
    QList<int> openTickets(int count);
    // The fields of the index-th request to the path, counted from 0 in the order the server
    // logged them since init() last cleared the log.
    QList<QPair<QString, QString>> formOf(const QString &path, int index = 0) const;

    SimulatedServer m_server;
    // Id of a node in the simulated data, set once in initTestCase(); the new-ticket tests use it
    // as the object of the ticket.
    int m_object = -1;
};

void tst_TicketActionDialog::initTestCase()
{
    ThemedGallery::useDesktopStyle();
    QVERIFY(m_server.start());
    m_object = m_server.simulation().withState(
        [](VraxSim::DataSet &data, auto &, auto &) { return data.nodes().value(3).id; });
    QVERIFY(m_object > 0);
}

void tst_TicketActionDialog::init()
{
    // The server lives through all tests, so a delay set by one test would slow the next, and old
    // requests would shift the indexes that formOf() counts from.
    m_server.clearFaults();
    m_server.clearRequests();
    // The user id 4711 is what makes an assignee "Me": the tests that expect "Assigned to Me"
    // depend on this number.
    registerSimulatedAccount(accountId, m_server)->setUserId(4711);
}

void tst_TicketActionDialog::cleanup()
{
    CentralInformationManager::instance()->removeAccount(accountId);
    // A closed dialog is only marked for deletion. Sending the pending deletions here keeps it
    // from living on into the next test, where contextMenuOpensANewTicket() would find it among
    // the top-level widgets.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QList<int> tst_TicketActionDialog::openTickets(int count)
{
    return m_server.simulation().withState([count](VraxSim::DataSet &data, auto &, auto &) {
        QList<int> ids;
        for (const VraxSim::Ticket &ticket : data.tickets()) {
            // Status 1 is what counts as open here. With fewer such tickets than asked for, the
            // list is shorter, so callers that need an exact number compare its size first.
            if (ticket.status == 1 && ids.size() < count)
                ids.append(ticket.id);
        }
        return ids;
    });
}

QList<QPair<QString, QString>> tst_TicketActionDialog::formOf(const QString &path, int index) const
{
    // A request that was never sent gives an empty form, so the caller's comparison fails rather
    // than the index running out of range.
    return m_server.requests(path).value(index).form;
}

void tst_TicketActionDialog::actionsSendTheirFields_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QStringList>("fields");
    // The fields are listed in the order they must be sent. An empty message, as in the "close"
    // row, leaves no "content" field, and the messages "a&b" and "100%" hold characters that have
    // a meaning of their own in form data. Reopen goes to addticket.htm, the path a new ticket
    // uses too, but with the id of the existing ticket.
    QTest::newRow("edit") << int(TicketActionDialog::Edit) << QString() << "/api/editticket.htm"
                          << QStringList { "id", "priority", "subject", "assigned" };
    QTest::newRow("assign") << int(TicketActionDialog::Assign) << QStringLiteral("yours") << "/api/assignticket.htm"
                            << QStringList { "id", "assigned", "content" };
    QTest::newRow("resolve") << int(TicketActionDialog::Resolve) << QStringLiteral("a&b") << "/api/resolveticket.htm"
                             << QStringList { "id", "content" };
    QTest::newRow("reopen") << int(TicketActionDialog::Reopen) << QStringLiteral("100%") << "/api/addticket.htm"
                            << QStringList { "id", "assigned", "content" };
    QTest::newRow("close") << int(TicketActionDialog::Close) << QString() << "/api/closeticket.htm"
                           << QStringList { "id" };
}

void tst_TicketActionDialog::actionsSendTheirFields()
{
    QFETCH(int, action);
    QFETCH(QString, message);
    QFETCH(QString, path);
    QFETCH(QStringList, fields);
    const int ticket = openTickets(1).value(0);
    QPointer<TicketActionDialog> dialog
        = new TicketActionDialog(accountId, TicketActionDialog::ActionType(action), nullptr);
    // Priority 4, assignee 200 and the subject are the values looked for in the form below; the
    // plus signs in "C++ disk" would arrive as spaces if they were sent unescaped.
    dialog->setTicket(ticket, 4, 200, QStringLiteral("C++ disk"), QString());
    dialog->show();
    // Waits until the window is fully opaque before the test works with its widgets.
    QTRY_COMPARE(dialog->windowOpacity(), 1.0);
    QVERIFY(button(dialog, QDialogButtonBox::Save)->isEnabled());
    child<QTextEdit>(dialog, "ticketMessage")->setPlainText(message);
    const bool subjectShown = action == TicketActionDialog::Edit;
    QCOMPARE(child<QLineEdit>(dialog, "ticketSubject")->isVisible(), subjectShown);
    button(dialog, QDialogButtonBox::Save)->click();
    // The dialog goes only after its request has succeeded, so from here on the server's log is
    // complete.
    QTRY_VERIFY(dialog.isNull());
    const auto form = formOf(path);
    QStringList names;
    for (const auto &item : form)
        names.append(item.first);
    // Comparing whole lists makes a missing, an additional or a reordered field fail. The loop
    // below checks values only for fields that are there, so it needs this check before it.
    QCOMPARE(names, fields);
    QCOMPARE(form.value(0).second, QString::number(ticket));
    for (const auto &item : form) {
        if (item.first == QLatin1String("assigned"))
            QCOMPARE(item.second, QStringLiteral("200"));
        if (item.first == QLatin1String("content"))
            QCOMPARE(item.second, message);
        if (item.first == QLatin1String("subject"))
            QCOMPARE(item.second, QStringLiteral("C++ disk"));
        if (item.first == QLatin1String("priority"))
            QCOMPARE(item.second, QStringLiteral("4"));
    }
}

void tst_TicketActionDialog::newTicketNeedsASubjectAndGoesToTheAdministrator()
{
    QPointer<TicketActionDialog> dialog = new TicketActionDialog(accountId, TicketActionDialog::New, nullptr);
    dialog->addObject(m_object);
    dialog->show();
    QCOMPARE(dialog->windowTitle(), QStringLiteral("New Ticket"));
    // Without a subject Save stays disabled, even though the object is already set; typing one
    // below enables it.
    QVERIFY(!button(dialog, QDialogButtonBox::Save)->isEnabled());
    // The name is not there at once, so the label is polled, whereas the title can be compared
    // directly.
    QTRY_COMPARE(child<QLabel>(dialog, "assignedtoLabel")->text(), QStringLiteral("Assigned to ") + sysAdminText);
    QCOMPARE(dialog->assignedId(), TicketActionDialog::systemAdministrator);
    QTest::keyClicks(child<QLineEdit>(dialog, "ticketSubject"), QStringLiteral("Fan #2 & disk"));
    QVERIFY(button(dialog, QDialogButtonBox::Save)->isEnabled());
    button(dialog, QDialogButtonBox::Save)->click();
    QTRY_VERIFY(dialog.isNull());
    const auto form = formOf(QStringLiteral("/api/addticket.htm"));
    // Nothing but the subject was entered, so this also pins the defaults: priority 3, the
    // administrator sent as 100, and no "content" field for an empty message. The "&" and "#" in
    // the subject must arrive as typed.
    QCOMPARE(form,
        (QList<QPair<QString, QString>> { { "id", "new" }, { "objectid", QString::number(m_object) },
            { "priority", "3" }, { "subject", "Fan #2 & disk" }, { "assigned", "100" } }));
}

void tst_TicketActionDialog::editKeepsTheTicketsAssignee()
{
    const int ticket = openTickets(1).value(0);
    QPointer<TicketActionDialog> dialog = new TicketActionDialog(accountId, TicketActionDialog::Edit, nullptr);
    // The assignee is the account's own user id from init(), so the dialog has to show the ticket
    // as assigned to "Me" and must not fall back to the administrator, the default for a new
    // ticket.
    dialog->setTicket(ticket, 2, 4711, QStringLiteral("Subject"), QString());
    dialog->show();
    QTRY_COMPARE(dialog->windowOpacity(), 1.0);
    QCOMPARE(dialog->assignedId(), 4711);
    QVERIFY(child<QToolButton>(dialog, "assignedMe")->isChecked());
    QCOMPARE(child<QLabel>(dialog, "assignedtoLabel")->text(), QStringLiteral("Assigned to Me"));
    dialog->close();
}

void tst_TicketActionDialog::severalTicketsGoOneAfterTheOther()
{
    const QList<int> tickets = openTickets(3);
    QCOMPARE(tickets.size(), 3);
    // Each answer comes late: a second request sent before the first answer would show in the order of the log.
    m_server.setFault(QStringLiteral("/api/assignticket.htm"), VraxSim::Fault::delay(150));
    QPointer<TicketActionDialog> dialog = new TicketActionDialog(accountId, TicketActionDialog::Assign, nullptr);
    dialog->addTickets(tickets);
    dialog->show();
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Assign 3 Ticket(s)"));
    QVERIFY(button(dialog, QDialogButtonBox::Save)->isEnabled());
    QVERIFY(!child<QLineEdit>(dialog, "ticketSubject")->isVisible());
    QTRY_COMPARE(dialog->windowOpacity(), 1.0);
    button(dialog, QDialogButtonBox::Save)->click();
    QTRY_COMPARE(m_server.requests(QStringLiteral("/api/assignticket.htm")).size(), 1);
    // The first answer takes 150 ms, so after 60 ms it is still on its way. A dialog that sent all
    // three requests at once would show more than one in the log by now.
    QTest::qWait(60);
    QCOMPARE(m_server.requests(QStringLiteral("/api/assignticket.htm")).size(), 1);
    // Three delayed answers in a row take at least 450 ms, and the dialog goes only after the last
    // of them.
    QTRY_VERIFY_WITH_TIMEOUT(dialog.isNull(), TestWaits::bound);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(formOf(QStringLiteral("/api/assignticket.htm"), i).value(0).second, QString::number(tickets.at(i)));
}

void tst_TicketActionDialog::failureStopsTheQueueAndGivesTheButtonsBack()
{
    QList<int> tickets = openTickets(2);
    QCOMPARE(tickets.size(), 2);
    // The unknown id goes in the middle, so the queue has one ticket that succeeds, one that fails
    // and one that must not be tried.
    tickets.insert(1, 999999);
    // Has to exist before the click, so that it is in place when the failure brings up its message
    // box; it also keeps the text that is compared below.
    MessageBoxAnswerer answerer;
    QPointer<TicketActionDialog> dialog = new TicketActionDialog(accountId, TicketActionDialog::Close, nullptr);
    dialog->addTickets(tickets);
    dialog->show();
    button(dialog, QDialogButtonBox::Save)->click();
    QTRY_COMPARE(answerer.shown().size(), 1);
    const QString text = answerer.shown().first().text;
    QVERIFY2(text.contains(QStringLiteral("999999")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Already done: %1").arg(tickets.first())), qPrintable(text));
    QVERIFY(dialog);
    QVERIFY(child<QDialogButtonBox>(dialog, "buttonBox")->isVisible());
    QVERIFY(button(dialog, QDialogButtonBox::Save)->isEnabled());
    // The finished ticket has left the queue but the failed one has not: of [a, 999999, b] the
    // part [999999, b] remains, and another Save would begin with the failed ticket. The two
    // logged requests show that b was never sent.
    QCOMPARE(dialog->queue(), tickets.mid(1));
    QCOMPARE(m_server.requests(QStringLiteral("/api/closeticket.htm")).size(), 2);
    dialog->close();
}

void tst_TicketActionDialog::userListSearchAndPick()
{
    QPointer<TicketActionDialog> dialog = new TicketActionDialog(accountId, TicketActionDialog::New, nullptr);
    dialog->addObject(m_object);
    dialog->show();
    QTRY_COMPARE(dialog->windowOpacity(), 1.0);
    child<QToolButton>(dialog, "assignedOther")->click();
    auto *list = child<VraxListView>(dialog, "usersList");
    QTRY_VERIFY(list->model() && list->model()->rowCount() > 2);
    // The button for taking over a user stays disabled until a row has been picked.
    QVERIFY(!button(dialog, QDialogButtonBox::Yes)->isEnabled());
    QCOMPARE(button(dialog, QDialogButtonBox::Yes)->text(), QStringLiteral("Assign"));
    QCOMPARE(list->model()->index(0, 0).data().toString(), QStringLiteral("User Groups"));
    // Typed in capitals and with a trailing space, the search still finds "Me" and leaves it as
    // the only row; the "User Groups" heading goes as well.
    QTest::keyClicks(child<QLineEdit>(dialog, "searchEdit"), QStringLiteral("ME "));
    QCOMPARE(list->model()->rowCount(), 1);
    const QModelIndex me = list->model()->index(0, 0);
    QCOMPARE(me.data().toString().trimmed(), QStringLiteral("Me"));
    list->setCurrentIndex(me);
    // Setting the current index does not emit pressed(), so the test emits it as a mouse press on
    // the row would.
    emit list->pressed(me);
    QVERIFY(button(dialog, QDialogButtonBox::Yes)->isEnabled());
    button(dialog, QDialogButtonBox::Yes)->click();
    QCOMPARE(dialog->assignedId(), 4711);
    QCOMPARE(child<QLabel>(dialog, "assignedtoLabel")->text(), QStringLiteral("Assigned to Me"));
    // Taking the user leads back to the ticket page, where Save is visible and the back button is
    // not.
    QVERIFY(button(dialog, QDialogButtonBox::Save)->isVisible());
    QVERIFY(!child<QPushButton>(dialog, "backButton")->isVisible());
    dialog->close();
}

void tst_TicketActionDialog::contextMenuOpensANewTicket()
{
    ContextMenuHelper helper(accountId, nullptr, nullptr);
    helper.openNewTicketDialog(m_object);
    TicketActionDialog *dialog = nullptr;
    // The helper hands back no pointer, so the dialog is looked up among the application's
    // windows. The last match wins, which is only right while no dialog of an earlier test is
    // left.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *found = qobject_cast<TicketActionDialog *>(widget))
            dialog = found;
    }
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    // For a new ticket the queue holds the object's id, not a ticket id.
    QCOMPARE(dialog->queue(), QList<int> { m_object });
    // Nobody else holds this dialog, so closing it must also delete it.
    QVERIFY(dialog->testAttribute(Qt::WA_DeleteOnClose));
    dialog->close();
}

void tst_TicketActionDialog::screens_data()
{
    ThemedGallery::addThemeRows();
}

void tst_TicketActionDialog::screens()
{
    QFETCH(bool, dark);
    // Stays in scope to the end of the test, since both pictures need the theme and the warnings
    // are read from it last.
    ThemedGallery::Run theme(dark);
    QPointer<TicketActionDialog> dialog = new TicketActionDialog(accountId, TicketActionDialog::New, nullptr);
    dialog->addObject(m_object);
    dialog->show();
    QTRY_COMPARE(dialog->windowOpacity(), 1.0);
    child<QLineEdit>(dialog, "ticketSubject")->setText(QStringLiteral("Disk almost full"));
    QVERIFY(ThemedGallery::saveBesideBinary(dialog->grab().toImage(), QStringLiteral("ticket-new"), dark));
    child<QToolButton>(dialog, "assignedOther")->click();
    // The user list gets its model only some time after the click; the short wait that follows
    // lets the view settle before it is grabbed.
    QTRY_VERIFY(child<VraxListView>(dialog, "usersList")->model());
    QTest::qWait(50);
    QVERIFY(ThemedGallery::saveBesideBinary(dialog->grab().toImage(), QStringLiteral("ticket-users"), dark));
    ThemedGallery::lingerIfAsked();
    dialog->close();
    QCOMPARE(theme.parseWarnings(), QStringList());
}

VRAX_APPLICATION_TEST_MAIN(tst_TicketActionDialog)
#include "tst_ticketactiondialog.moc"
