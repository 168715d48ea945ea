/*
 * Drives a real tickets view against a simulated server and checks two sides of it: the requests
 * that reach the server's log and what the widgets then show. A test builds its view, waits until
 * the log holds the expected number of ticket list requests, acts through a combo box, header,
 * menu or navigation parameters, and then compares the newest request with the filter that action
 * stands for. The server and the account are created once and shared, so the log, faults and saved
 * filter are cleared before each test. Requests arrive asynchronously, which is why a wait on the
 * log or the model comes before the checks that depend on an answer.
 */
#include "ViewTestSupport.h"
#include "desktop/core/EventBus.h"
#include "desktop/dialogs/TicketActionDialog.h"
#include "desktop/model/ObjectRoles.h"
#include "desktop/pages/TicketWidget.h"
#include "desktop/records/Ticket.h"
#include "desktop/storage/Account.h"
#include "desktop/storage/LocalDatabaseFixture.h"
#include "desktop/viewkit/DevicesNavigationParameters.h"
#include "desktop/viewkit/Navigator.h"
#include "desktop/viewkit/TicketNavigationParameters.h"
#include "desktop/views/MainViews.h"
#include "desktop/views/NavigationWidget.h"
#include "desktop/views/SensorsView.h"
#include "desktop/views/TicketsView.h"
#include "desktop/widgets/controls/BadgedToolButton.h"
#include "desktop/widgets/controls/ClickableLabel.h"
#include "desktop/windows/SingleServerWindow.h"
#include "shared/AppSettings.h"
#include "support/ApplicationTestMain.h"
#include "support/InterfaceLanguage.h"
#include "support/RequestFixture.h"
#include "support/ScaledApplicationFont.h"
#include "support/SimulatedServer.h"
#include "support/StatusRoundTrip.h"
#include "support/ThemedGallery.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

namespace {

// The account is registered under this id and the main window of the pane test is opened with the
// same id, so the two have to agree.
constexpr int accountId = 62;
constexpr int ownUserId = 100;
// The settings test compares with the literal "200", so a change here has to be made there as
// well.
constexpr int adminGroupId = 200;
// The ticket list and the ticket page's history share this endpoint; the "content" item tells them
// apart.
const QString tablePath = QStringLiteral("/api/table.json");
const QString usersPath = QStringLiteral("/api/userlist.json");

QComboBox *combo(QWidget &view, const QString &name)
{
    return view.findChild<QComboBox *>(name);
}

QTableView *table(QWidget &view)
{
    return view.findChild<QTableView *>(QStringLiteral("tableView"));
}

// Chooses the entry as the user does: the box's current index changes.
void choose(QComboBox *box, const QString &text)
{
    // A prefix match is needed because the assignee entries carry trailing blanks: "Me" finds "Me
    // ". The first match wins, so the text passed in must be long enough to be unambiguous within
    // its box.
    const int index = box->findText(text, Qt::MatchStartsWith);
    // A failed check returns from this helper only. The calling test is recorded as failed but
    // runs on to its next statement.
    QVERIFY2(index >= 0, qPrintable(text));
    box->setCurrentIndex(index);
}

// Counts the rows that carry a ticket object. A table that is still loading has one row with the
// text "Loading...", so rowCount() would be 1 there while this gives 0; waiting for a value above
// 0 therefore waits for real tickets.
int ticketRows(QAbstractItemModel *model)
{
    int rows = 0;
    for (int row = 0; row < model->rowCount(); ++row)
        rows += model->index(row, 0).data(ObjectRoles::ObjectRole).value<Ticket *>() ? 1 : 0;
    return rows;
}

// Asks the view for its current parameters and reads the ticket id from them; -1 means that no
// ticket is active. The caller of activeParameters() owns the result, hence the unique_ptr. The
// cast is unchecked and relies on a tickets view handing out ticket parameters.
int activeTicketId(TicketsView &view)
{
    const std::unique_ptr<BaseNavigationParameters> active(view.activeParameters());
    return static_cast<TicketNavigationParameters *>(active.get())->ticketId();
}

// Null for a row without a ticket, such as the loading row. The pointer belongs to the table's
// data, so it should be read at once and not kept over a reload.
const Ticket *ticketAt(QTableView *table, int row)
{
    return table->model()->index(row, 0).data(ObjectRoles::ObjectRole).value<Ticket *>();
}

// Rows whose tickets are in the given states, one letter each: "o" open, "r" resolved, "c" closed. Every row is
// taken once; an empty list when the loaded rows hold too few of a state.
QList<int> rowsInStates(QTableView *table, const QString &states)
{
    // The position of a letter is the ticket's status number: 1 is "o", 2 is "r", 3 is "c". The
    // blank fills position 0, so no state letter matches it. A status outside 0 to 3 would be an
    // invalid index.
    static const QString letters = QStringLiteral(" orc");
    QList<int> rows;
    // Each letter takes the first matching row that is still unused, so the result follows the
    // letters and not the table. With the statuses 1, 1, 3 in rows 0 to 2, "oco" gives row 0, then
    // row 2, then row 1.
    for (const QChar state : states) {
        for (int row = 0; row < table->model()->rowCount(); ++row) {
            const Ticket *ticket = ticketAt(table, row);
            if (ticket && !rows.contains(row) && letters.at(ticket->status()) == state) {
                rows.append(row);
                break;
            }
        }
    }
    // A letter without a match adds nothing, so a shorter list reveals it. Returning an empty list
    // instead of a partial one lets callers wait with a plain isEmpty() check while rows are still
    // loading.
    return rows.size() == states.size() ? rows : QList<int>();
}

// Right-clicks the row as the user does; the menu that opened, or null.
QMenu *contextMenuOn(TicketsView &view, int row)
{
    QTableView *tickets = table(view);
    const QModelIndex index = tickets->model()->index(row, 1);
    // The row is scrolled into view first, so that the centre of its rectangle is a point inside
    // the visible part of the table.
    tickets->scrollTo(index);
    // Only the signal is sent, without a mouse press. The selection therefore stays as the test
    // made it, and a row that was not selected before is still not selected when the menu is asked
    // for.
    emit tickets->customContextMenuRequested(tickets->visualRect(index).center());
    const QList<QMenu *> menus = view.findChildren<QMenu *>(QString(), Qt::FindDirectChildrenOnly);
    // The newest child comes last. A menu from an earlier call that still exists would be returned
    // here too, so a test that expects no menu must first wait until the previous one is gone.
    return menus.isEmpty() ? nullptr : menus.last();
}

// Every ticket of every state and assignee, on one page.
NavigationParametersPointer everyTicket()
{
    // The user has to be named, since parameters that name none mean the own user. Status 0 sends
    // no status filter. The page size of 100 matters to rowsInStates(), which sees only loaded
    // rows, and it comes back as the request's "count".
    return NavigationParametersPointer(TicketNavigationParameters::create()
                                           ->setStatus(0)
                                           ->setUser(0, QStringLiteral("Anyone"), false)
                                           ->setPageSize(100));
}

int separatorCount(QMenu *menu)
{
    return int(std::count_if(
        menu->actions().cbegin(), menu->actions().cend(), [](const QAction *action) { return action->isSeparator(); }));
}

} // namespace

// Qt Test runs the slots in the order of their declaration, and a slot named like a test with
// "_data" added supplies that test's rows. A new test belongs above the last one, which changes
// the language for whatever follows it.
class TestTicketsView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(LocalDatabaseFixture::openFresh());
        m_server = std::make_unique<SimulatedServer>(SimulatedServer::defaultOptions(2500));
        QVERIFY(m_server->start());
        // The account outlives the single tests. A test that makes it read-only has to restore it,
        // or the menu tests after it would find no menu.
        m_account = RequestFixture::registeredAccount(*m_server, accountId, QString(), QStringLiteral("{tickets}"));
        // The own user's id is what a view without parameters sends as "filter_user", so the
        // default filter can be compared with a known number.
        m_account->setUserId(ownUserId);
    }

    // Runs before every test and every data row. A saved filter would change the first request of
    // the next view, a fault left on the user list would delay or fail its start, and old log
    // entries would spoil the request counts, which start from zero.
    void init()
    {
        AppSettings settings;
        settings.remove(QStringLiteral("tickets"));
        settings.sync();
        m_server->clearFaults();
        m_server->clearRequests();
    }

    void firstStartAsksForTheUsersThenTheOwnOpenTickets()
    {
        TicketsView view(m_account, EventBus::instance(), nullptr);
        view.show();
        // One ticket list request in the log means that the view has finished its start as far as
        // asking goes. The answer may still be on its way, so row checks need a wait of their own.
        QTRY_COMPARE(listRequests().size(), 1);
        // The assignee list comes first; the tickets follow it.
        const QList<VraxSim::HttpRequest> all = m_server->requests();
        QCOMPARE(all.first().path, usersPath);
        RequestFixture::compareItems(lastRequest(),
            { { "content", "tickets" }, { "filter_status", "1" }, { "filter_user", QString::number(ownUserId) },
                { "sortby", "-datetime" }, { "count", "20" } });
        // The type "Tickets" covers every type and is expressed by leaving the item out, not by
        // sending a zero.
        QVERIFY(!lastRequest().hasItem(QStringLiteral("filter_type")));
        QCOMPARE(combo(view, QStringLiteral("statusComboBox"))->currentText(), QStringLiteral("Open"));
        QCOMPARE(combo(view, QStringLiteral("typeComboBox"))->currentText(), QStringLiteral("Tickets"));
        QCOMPARE(combo(view, QStringLiteral("userComboBox"))->currentText(), QStringLiteral("Me    "));
        // Groups, then the own user, "Anyone" and the users with access; nobody without access.
        QStringList entries;
        // The blanks at the end of the entries are trimmed here, so the expected names below can
        // be written plainly.
        for (int row = 0; row < combo(view, QStringLiteral("userComboBox"))->count(); ++row)
            entries.append(combo(view, QStringLiteral("userComboBox"))->itemText(row).trimmed());
        QCOMPARE(entries.mid(0, 5), QStringList({ "User Groups", "Administrators", "Users", "Me", "Anyone" }));
        QVERIFY(!entries.contains(QStringLiteral("Guests")));
        // A screen reader reads an entry's description after it: the rows' kinds for the popup are none ("Anyone
        // child." was heard).
        for (int row = 0; row < combo(view, QStringLiteral("userComboBox"))->count(); ++row)
            QVERIFY(combo(view, QStringLiteral("userComboBox"))->itemData(row, Qt::AccessibleDescriptionRole).isNull());
        QTRY_VERIFY(ticketRows(table(view)->model()) > 0);
        // The bound is the number of tickets, not of rows, so a row without a ticket at the end is
        // not read. This relies on the ticket rows standing first; otherwise the pointer below
        // could be null.
        for (int row = 0; row < ticketRows(table(view)->model()); ++row) {
            const Ticket *ticket = table(view)->model()->index(row, 0).data(ObjectRoles::ObjectRole).value<Ticket *>();
            QCOMPARE(ticket->status(), 1);
        }
    }

    // A row names the box, the entry to choose, the items the next request must have and the items
    // it must not have. "Resolved" in the status box, for example, must give filter_status=2.
    // Choices that remove a filter list nothing under "items" and are checked through "absent"
    // alone.
    void filtersAndSortAskTheServer_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<RequestFixture::Items>("items");
        QTest::addColumn<QStringList>("absent");
        QTest::newRow("all states") << "statusComboBox"
                                    << "All" << RequestFixture::Items {} << QStringList { "filter_status" };
        QTest::newRow("resolved") << "statusComboBox"
                                  << "Resolved" << RequestFixture::Items { { "filter_status", "2" } } << QStringList {};
        QTest::newRow("user tickets") << "typeComboBox"
                                      << "User Tickets" << RequestFixture::Items { { "filter_type", "3" } }
                                      << QStringList {};
        QTest::newRow("todo tickets") << "typeComboBox"
                                      << "ToDo Tickets" << RequestFixture::Items { { "filter_type", "1" } }
                                      << QStringList {};
        QTest::newRow("anyone") << "userComboBox"
                                << "Anyone" << RequestFixture::Items {}
                                << QStringList { "filter_user", "filter_group" };
        // A group and a user exclude each other: choosing one must also take the other's item out
        // of the request. The own user is the filter at the start, so this row shows filter_user
        // disappearing.
        QTest::newRow("a group") << "userComboBox"
                                 << "Administrators"
                                 << RequestFixture::Items { { "filter_group", QString::number(adminGroupId) } }
                                 << QStringList { "filter_user" };
        QTest::newRow("another user") << "userComboBox"
                                      << "operator" << RequestFixture::Items { { "filter_user", "101" } }
                                      << QStringList { "filter_group" };
    }

    void filtersAndSortAskTheServer()
    {
        QFETCH(QString, box);
        QFETCH(QString, entry);
        QFETCH(RequestFixture::Items, items);
        QFETCH(QStringList, absent);
        TicketsView view(m_account, EventBus::instance(), nullptr);
        view.show();
        QTRY_COMPARE(listRequests().size(), 1);
        // The spy starts after the first load, so it counts only what the choice itself records.
        QSignalSpy recorded(&view, &NavigatableWidget::internalNavigation);
        choose(combo(view, box), entry);
        QTRY_COMPARE(listRequests().size(), 2);
        RequestFixture::compareItems(lastRequest(), items);
        for (const QString &name : absent)
            QVERIFY2(!lastRequest().hasItem(name), qPrintable(name));
        QCOMPARE(recorded.size(), 1);
        // The entry that is current already asks for nothing and records nothing.
        choose(combo(view, box), entry);
        // A missing request cannot be waited for directly. The status round trip comes first, so
        // that an unwanted list request has had its time to show up in the log before the count is
        // compared.
        QVERIFY(statusAnsweredAfterwards(*m_server));
        QCOMPARE(listRequests().size(), 2);
        QCOMPARE(recorded.size(), 1);
    }

    void sortFollowsTheHeader()
    {
        TicketsView view(m_account, EventBus::instance(), nullptr);
        view.show();
        QTRY_COMPARE(listRequests().size(), 1);
        QHeaderView *header = table(view)->horizontalHeader();
        // Setting the indicator stands for a click on the header: the view reacts to the
        // indicator's change by asking again with the new order.
        header->setSortIndicator(1, Qt::DescendingOrder);
        QTRY_COMPARE(lastRequest().item(QStringLiteral("sortby")), QStringLiteral("-parentid"));
        // The first column runs the other way round: a descending indicator gives "datetime"
        // without the minus, while the same indicator on column 1 gives "-parentid". The date
        // order at the start is "-datetime", so this step does change the request.
        header->setSortIndicator(0, Qt::DescendingOrder);
        QTRY_COMPARE(lastRequest().item(QStringLiteral("sortby")), QStringLiteral("datetime"));
        const qsizetype requests = listRequests().size();
        // The subject cannot be sorted: the indicator goes back and nothing is asked.
        header->setSortIndicator(5, Qt::AscendingOrder);
        // Checked without waiting, because the indicator has to be back at column 0, descending,
        // by the time setSortIndicator() returns.
        QCOMPARE(header->sortIndicatorSection(), 0);
        QCOMPARE(header->sortIndicatorOrder(), Qt::DescendingOrder);
        QVERIFY(statusAnsweredAfterwards(*m_server));
        QCOMPARE(listRequests().size(), requests);
    }

    void anyoneComesBackAsAnyone()
    {
        // Declared outside the block so that the parameters outlive the view that made them; the
        // second view is built from them once the first is gone.
        std::unique_ptr<BaseNavigationParameters> recorded;
        {
            TicketsView view(m_account, EventBus::instance(), nullptr);
            view.show();
            QTRY_COMPARE(listRequests().size(), 1);
            choose(combo(view, QStringLiteral("userComboBox")), QStringLiteral("Anyone"));
            // The choice's request reaches the log before the log is cleared for the next view's.
            QTRY_COMPARE(listRequests().size(), 2);
            recorded.reset(view.activeParameters());
        }
        m_server->clearRequests();
        TicketsView view(m_account, EventBus::instance(), recorded.get());
        view.show();
        QTRY_COMPARE(listRequests().size(), 1);
        QCOMPARE(combo(view, QStringLiteral("userComboBox"))->currentText(), QStringLiteral("Anyone    "));
        QVERIFY(!lastRequest().hasItem(QStringLiteral("filter_user")));
        // Parameters made from scratch still mean the own user.
        NavigationParametersPointer fresh(TicketNavigationParameters::create()->setStatus(1));
        view.navigate(fresh.data());
        QTRY_COMPARE(listRequests().size(), 2);
        QCOMPARE(lastRequest().item(QStringLiteral("filter_user")), QString::number(ownUserId));
        QCOMPARE(combo(view, QStringLiteral("userComboBox"))->currentText(), QStringLiteral("Me    "));
        QCOMPARE(combo(view, QStringLiteral("statusComboBox"))->currentText(), QStringLiteral("Open"));
    }

    void navigateReselectsTheBoxesAndIgnoresEmptyPageSizes()
    {
        TicketsView view(m_account, EventBus::instance(), nullptr);
        view.show();
        QTRY_COMPARE(listRequests().size(), 1);
        // The page size equals the 20 of the first request, so only status and type differ from
        // the start. The steps below then add up as 2 requests here, 3 after the page size of 40,
        // and still 3 after the page size of 0.
        NavigationParametersPointer closed(
            TicketNavigationParameters::create()->setStatus(3)->setType(2)->setPageSize(20));
        view.navigate(closed.data());
        QTRY_COMPARE(listRequests().size(), 2);
        QCOMPARE(combo(view, QStringLiteral("statusComboBox"))->currentText(), QStringLiteral("Closed"));
        QCOMPARE(combo(view, QStringLiteral("typeComboBox"))->currentText(), QStringLiteral("Notification Tickets"));
        RequestFixture::compareItems(lastRequest(), { { "filter_status", "3" }, { "filter_type", "2" } });
        // Only a page size changes: one request; a page size of none changes nothing.
        NavigationParametersPointer larger(
            TicketNavigationParameters::create()->setStatus(3)->setType(2)->setPageSize(40));
        view.navigate(larger.data());
        QTRY_COMPARE(listRequests().size(), 3);
        QCOMPARE(lastRequest().item(QStringLiteral("count")), QStringLiteral("40"));
        NavigationParametersPointer none(
            TicketNavigationParameters::create()->setStatus(3)->setType(2)->setPageSize(0));
        view.navigate(none.data());
        QVERIFY(statusAnsweredAfterwards(*m_server));
        QCOMPARE(listRequests().size(), 3);
    }

    void searchResultShowsItsTicket()
    {
        // The ticket is resolved, so the usual filter for open tickets would leave it out. That is
        // why the request checked below must carry no status.
        Ticket found(
            QJsonObject { { "parentid_raw", 4 }, { "status_raw", 2 }, { "message_raw", "Renew certificate" } });
        NavigationParametersPointer fromSearch(TicketNavigationParameters::create()->setTicket(4, found));
        TicketsView view(m_account, EventBus::instance(), fromSearch.data());
        view.show();
        QTRY_COMPARE(listRequests().size(), 1);
        // The own tickets of every state and type, and the found ticket without a selected row.
        QVERIFY(!lastRequest().hasItem(QStringLiteral("filter_status")));
        QVERIFY(!lastRequest().hasItem(QStringLiteral("filter_type")));
        QCOMPARE(lastRequest().item(QStringLiteral("filter_user")), QString::number(ownUserId));
        QTRY_VERIFY(ticketRows(table(view)->model()) > 0);
        // Checked after the rows have arrived: loading the list must not replace the found ticket
        // or select a row in its place.
        QTRY_COMPARE(activeTicketId(view), 4);
        QVERIFY(table(view)->selectionModel()->selectedRows().isEmpty());

        // A row the user picks replaces the handed-over ticket, which the view dropped for good.
        table(view)->selectRow(0);
        // The id is read from the model and not assumed, so the check holds whichever ticket the
        // server lists first.
        const int picked = table(view)->model()->index(0, 0).data(ObjectRoles::ObjIdRole).toInt();
        QCOMPARE(activeTicketId(view), picked);
        // Another search result for the view that is shown: shown at once, nothing asked.
        const qsizetype requests = listRequests().size();
        Ticket other(QJsonObject { { "parentid_raw", 5 }, { "status_raw", 1 } });
        NavigationParametersPointer again(TicketNavigationParameters::create()->setTicket(5, other));
        // The checks that follow do not wait, so navigate() has to show the other ticket before it
        // returns. The row selected a moment ago must be cleared too, or the table and the ticket
        // page would disagree.
        view.navigate(again.data());
        QCOMPARE(activeTicketId(view), 5);
        QVERIFY(table(view)->selectionModel()->selectedRows().isEmpty());
        QVERIFY(statusAnsweredAfterwards(*m_server));
        QCOMPARE(listRequests().size(), requests);
        // Back to the rows: the ticket of the parameters is let go without harm.
        NavigationParametersPointer rows(TicketNavigationParameters::create()->setTicketId(-1));
        view.navigate(rows.data());
        QCOMPARE(activeTicketId(view), -1);
    }

    // One selected row shows its ticket's page; an action opens the ticket dialog of that ticket; the related
    // object leads to the devices view; several rows, or none, show the empty page.
    void selectedTicketOpensItsPage()
    {
        TicketsView view(m_account, EventBus::instance(), nullptr);
        view.show();
        // Two tickets are needed, since the last step adds the second row to the selection.
        QTRY_VERIFY(ticketRows(table(view)->model()) > 1);
        auto *stack = view.findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
        auto *page = view.findChild<TicketWidget *>(QStringLiteral("ticketWidget"));
        QVERIFY(page);
        QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("page"));
        table(view)->selectRow(0);
        const auto *ticket = table(view)->model()->index(0, 0).data(ObjectRoles::ObjectRole).value<Ticket *>();
        QCOMPARE(stack->currentWidget(), page);
        QCOMPARE(page->findChild<QLabel *>(QStringLiteral("idLabel"))->text(), QString::number(ticket->parentId()));
        // The history is loaded by a request of its own after the page appears, so it needs a
        // wait, unlike the id label above.
        QTRY_VERIFY(!page->historyWidgets().isEmpty());
        page->button(TicketActionDialog::Edit)->click();
        auto *dialog = view.findChild<TicketActionDialog *>();
        QVERIFY(dialog);
        // Deleting the dialog directly ends it at once, so the steps that follow work on the view
        // without an open dialog.
        delete dialog;
        QSignalSpy navigated(&view, &NavigatableWidget::navigateTo);
        emit page->objectLabel()->clicked();
        QCOMPARE(navigated.size(), 1);
        // The signal carries a raw pointer as its second argument, and the test, as the receiver,
        // takes ownership of it.
        std::unique_ptr<BaseNavigationParameters> parameters(
            navigated.first().at(1).value<BaseNavigationParameters *>());
        auto *devices = dynamic_cast<DevicesNavigationParameters *>(parameters.get());
        QVERIFY(devices);
        QCOMPARE(devices->objId(), ticket->objId());
        // Both ids travel with the navigation: the object the ticket is about, and the ticket's
        // own parentId() as the fallback.
        QCOMPARE(devices->fallbackObjId(), ticket->parentId());
        // Select without Clear keeps row 0 selected, so two rows are selected afterwards and the
        // page of a single ticket no longer applies.
        table(view)->selectionModel()->select(
            table(view)->model()->index(1, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("page"));
    }

    void failedUserListStillOffersTheOwnEntries()
    {
        // The fault has to be set before the view is built, because the user list is the first
        // thing the view asks for. The tickets must still be requested when it fails, with the own
        // user as filter; init() lifts the fault for the next test.
        m_server->setFault(usersPath, VraxSim::Fault::httpStatus(500));
        TicketsView view(m_account, EventBus::instance(), nullptr);
        view.show();
        QTRY_COMPARE(listRequests().size(), 1);
        QCOMPARE(lastRequest().item(QStringLiteral("filter_user")), QString::number(ownUserId));
        QComboBox *users = combo(view, QStringLiteral("userComboBox"));
        QCOMPARE(users->currentText(), QStringLiteral("Me    "));
        QVERIFY(users->findText(QStringLiteral("Anyone    ")) >= 0);
    }

    // The minute's status poll can come while the view still waits for the user list its first request needs: its
    // silent reload has nothing to reload, and the tickets still come once the user list is there, not only with
    // the next poll.
    void pollBeforeTheUserListLeavesTheTicketsToLoad()
    {
        // The delay keeps the user list back for a second, which leaves room to send the status
        // update while the view is still waiting for it.
        m_server->setFault(usersPath, VraxSim::Fault::delay(1000));
        TicketsView view(m_account, EventBus::instance(), nullptr);
        view.show();
        // The spy proves that the account's status update has reached the event bus as a refresh.
        // Without it, the empty log below could simply mean that the poll had not been passed on
        // yet.
        QSignalSpy polled(EventBus::instance(), &EventBus::refresh);
        emit m_account->statusUpdated(true);
        QTRY_COMPARE(polled.size(), 1);
        QVERIFY(listRequests().isEmpty());
        // Meanwhile the table is not blank: it says that it is loading.
        QAbstractItemModel *rows = table(view)->model();
        QCOMPARE(rows->rowCount(), 1);
        QCOMPARE(rows->index(0, 0).data().toString(), QStringLiteral("Loading..."));
        QTRY_VERIFY_WITH_TIMEOUT(ticketRows(table(view)->model()) > 0, TestWaits::bound);
        // Exactly one: the refresh that came too early must neither replace the first load nor add
        // a second one to it.
        QCOMPARE(listRequests().size(), 1);
    }

    void settingsComeBackWithoutAsking()
    {
        {
            TicketsView view(m_account, EventBus::instance(), nullptr);
            view.show();
            QTRY_COMPARE(listRequests().size(), 1);
            // Two boxes are changed so that both kinds of filter are saved: a plain number for the
            // type, and for the assignee an id together with the flag that it is a group.
            choose(combo(view, QStringLiteral("typeComboBox")), QStringLiteral("Notification Tickets"));
            choose(combo(view, QStringLiteral("userComboBox")), QStringLiteral("Administrators"));
            view.saveSettings();
        }
        AppSettings settings;
        settings.beginGroup(QStringLiteral("tickets"));
        for (const char *key : { "splitter", "filterUserid", "filterIsGroup", "filterStatus", "filterType",
                 "filterUsername", "sortColumn", "sortOrder", "tableHeaderState" })
            QVERIFY2(settings.contains(QLatin1String(key)), key);
        QCOMPARE(settings.value(QStringLiteral("filterType")).toInt(), 2);
        // The id alone would not say whether 200 is a user or a group, so this flag decides
        // between filter_group and filter_user when the view comes back.
        QCOMPARE(settings.value(QStringLiteral("filterIsGroup")).toBool(), true);
        settings.endGroup();

        m_server->clearRequests();
        TicketsView view(m_account, EventBus::instance(), nullptr);
        // The spy is attached before show(), so it would also catch a navigation recorded during
        // the first load. Restoring a filter is not a step the user made and must not be recorded
        // as one.
        QSignalSpy recorded(&view, &NavigatableWidget::internalNavigation);
        // Checked before show(): the type is restored by the constructor. The assignee is checked
        // only after the first request.
        QCOMPARE(combo(view, QStringLiteral("typeComboBox"))->currentText(), QStringLiteral("Notification Tickets"));
        view.show();
        QTRY_COMPARE(listRequests().size(), 1);
        RequestFixture::compareItems(lastRequest(), { { "filter_type", "2" }, { "filter_group", "200" } });
        QCOMPARE(combo(view, QStringLiteral("userComboBox"))->currentText(), QStringLiteral("Administrators    "));
        QCOMPARE(recorded.size(), 0);
    }

    void paneOpensTheTicketsAndCountsThem()
    {
        // The views are registered before the window exists, so that its navigator can find them
        // when a pane button is clicked.
        registerMainViews();
        SingleServerWindow window(accountId, Navigator::None, nullptr);
        window.show();
        NavigationWidget *pane = window.navigationWidget();
        for (auto destination : { Navigator::Sensors, Navigator::Tickets })
            QVERIFY(pane->button(destination)->isEnabled());
        pane->button(Navigator::Tickets)->click();
        auto *view = qobject_cast<TicketsView *>(window.navigator()->currentView());
        QVERIFY(view);
        QVERIFY(pane->button(Navigator::Tickets)->isChecked());
        QTRY_VERIFY(ticketRows(table(*view)->model()) > 0);
        // The badge has an upper limit: 150 tickets are shown as ">99".
        m_account->setTicketCount(150);
        auto *badge = dynamic_cast<BadgedToolButton *>(pane->button(Navigator::Tickets));
        QCOMPARE(badge->badgeText(), QStringLiteral(">99"));
        // Back to the sensors and back again: the tickets view comes back with its filter.
        choose(combo(*view, QStringLiteral("statusComboBox")), QStringLiteral("Resolved"));
        pane->button(Navigator::Sensors)->click();
        QVERIFY(qobject_cast<SensorsView *>(window.navigator()->currentView()));
        window.navigator()->goBack();
        // The view is fetched and checked again instead of using the earlier pointer, because the
        // navigator may have replaced the widget in the meantime. What has to survive the detour
        // is the filter, not the object.
        view = qobject_cast<TicketsView *>(window.navigator()->currentView());
        QVERIFY(view);
        QCOMPARE(combo(*view, QStringLiteral("statusComboBox"))->currentText(), QStringLiteral("Resolved"));
        QVERIFY(pane->button(Navigator::Tickets)->isChecked());
    }

    // The selected rows are named by their tickets' states ("o" open, "r" resolved, "c" closed); the chosen entry
    // opens the ticket dialog for its tickets, and closing that dialog refreshes the list silently.
    void tableMenuActsOnTheSelectedTickets_data()
    {
        QTest::addColumn<QString>("states");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<int>("separators");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("dialogTitle");
        QTest::addColumn<bool>("onOpenTickets");
        QTest::newRow("one open") << "o" << QStringList { "Edit...", "Assign...", "Resolve...", "Close..." } << 0
                                  << "Resolve..."
                                  << "Resolve Ticket" << true;
        QTest::newRow("one resolved") << "r" << QStringList { "Reopen..." } << 0 << "Reopen..."
                                      << "Re-open Ticket" << false;
        QTest::newRow("one closed") << "c" << QStringList { "Reopen..." } << 0 << "Reopen..."
                                    << "Re-open Ticket" << false;
        QTest::newRow("two open, one closed")
            << "oco"
            << QStringList { "Edit 2 Ticket(s)...", "Assign 2 Ticket(s)...", "Resolve 2 Ticket(s)...",
                   "Close 2 Ticket(s)...", "Reopen 1 Ticket(s)..." }
            << 1 << "Close 2 Ticket(s)..."
            << "Close 2 Ticket(s)" << true;
        QTest::newRow("closed and resolved")
            << "cr" << QStringList { "Reopen 2 Ticket(s)..." } << 0 << "Reopen 2 Ticket(s)..."
            << "Re-open 2 Ticket(s)" << false;
    }

    void tableMenuActsOnTheSelectedTickets()
    {
        QFETCH(QString, states);
        QFETCH(QStringList, entries);
        QFETCH(int, separators);
        QFETCH(QString, chosen);
        QFETCH(QString, dialogTitle);
        QFETCH(bool, onOpenTickets);

        // The temporary pointer ends with this declaration, so the view must take what it needs
        // from the parameters in its constructor.
        TicketsView view(m_account, EventBus::instance(), everyTicket().data());
        view.resize(1200, 800);
        view.show();
        // Waiting for any ticket would not be enough: the loaded rows must hold every state the
        // test row asks for.
        QTRY_VERIFY(!rowsInStates(table(view), states).isEmpty());
        const QList<int> rows = rowsInStates(table(view), states);
        QList<int> expectedIds;
        for (const int row : rows) {
            table(view)->selectionModel()->select(
                table(view)->model()->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
            const Ticket *ticket = ticketAt(table(view), row);
            // The entries either act on open tickets or reopen the others. For "oco" with "Close",
            // the two open ids are expected and the closed one is left out; with onOpenTickets
            // false, both resolved and closed tickets are taken.
            if ((ticket->status() == 1) == onOpenTickets)
                expectedIds.append(ticket->parentId());
        }
        QMenu *menu = contextMenuOn(view, rows.first());
        QVERIFY(menu);
        QCOMPARE(ViewTestSupport::actionTexts(menu), entries);
        QCOMPARE(separatorCount(menu), separators);

        ViewTestSupport::trigger(menu, chosen);
        auto *dialog = view.findChild<TicketActionDialog *>();
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->windowTitle(), dialogTitle);
        // The order counts as well: the ids are expected in the order in which the rows were
        // selected above.
        QCOMPARE(dialog->queue(), expectedIds);
        // Counted just before closing, so that only a request caused by the close satisfies the
        // wait.
        const qsizetype listed = listRequests().size();
        dialog->close();
        QTRY_VERIFY(listRequests().size() > listed);
        // The rows loaded so far are asked for again, with the same filters: nothing is reset.
        QCOMPARE(lastRequest().item(QStringLiteral("count")), QStringLiteral("100"));
        QVERIFY(!lastRequest().hasItem(QStringLiteral("filter_status")));
    }

    void tableMenuNeedsASelectedRowAndWriteAccess()
    {
        TicketsView view(m_account, EventBus::instance(), everyTicket().data());
        view.resize(1200, 800);
        view.show();
        // Two open tickets are used so that both rows would allow the same actions; the selection
        // is then the only difference between them.
        QTRY_VERIFY(!rowsInStates(table(view), QStringLiteral("oo")).isEmpty());
        const QList<int> rows = rowsInStates(table(view), QStringLiteral("oo"));
        table(view)->selectRow(rows.first());
        QVERIFY(!contextMenuOn(view, rows.last()));
        QPointer<QMenu> menu = contextMenuOn(view, rows.first());
        QVERIFY(menu);
        menu->hide();
        // The hidden menu is deleted a little later. The test waits for that, because
        // contextMenuOn() would otherwise find this old menu and the last check would fail for the
        // wrong reason.
        QTRY_VERIFY(!menu);
        m_account->setReadOnly(true);
        // The guard also runs when a QVERIFY leaves the test early, so the shared account becomes
        // writable again in either case.
        const auto writable = qScopeGuard([this] { m_account->setReadOnly(false); });
        QVERIFY(!contextMenuOn(view, rows.first()));
    }

    // Also for an account that may only read: the new ticket is the user's own, about no object of the server.
    void addButtonOpensANewTicketAboutNoObject_data()
    {
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("writable") << false;
        QTest::newRow("read-only") << true;
    }

    void addButtonOpensANewTicketAboutNoObject()
    {
        QFETCH(bool, readOnly);
        m_account->setReadOnly(readOnly);
        const auto writable = qScopeGuard([this] { m_account->setReadOnly(false); });
        TicketsView view(m_account, EventBus::instance(), nullptr);
        view.show();
        QTRY_COMPARE(listRequests().size(), 1);
        auto *button = view.findChild<QToolButton *>(QStringLiteral("addTicketButton"));
        QVERIFY(button->isVisible());
        QCOMPARE(button->toolTip(), QStringLiteral("Add a ticket"));
        button->click();
        // The dialog is a window without a parent, so it is looked up among the shown windows and
        // not among the view's children as in the menu test. The QPointer turns null once the
        // dialog deletes itself.
        QPointer<TicketActionDialog> dialog = ViewTestSupport::shownWindow<TicketActionDialog>();
        QVERIFY(dialog);
        QVERIFY(!dialog->parent());
        QCOMPARE(dialog->windowTitle(), QStringLiteral("New Ticket"));
        // The single id 0 stands for a ticket that does not exist yet.
        QCOMPARE(dialog->queue(), QList<int> { 0 });
        dialog->close();
        QTRY_VERIFY(!dialog);
        // Closing the unused dialog must not reload the list, unlike closing one opened from the
        // table's menu. The log has to come to rest before the count can show that.
        m_server->waitForQuietLog();
        QCOMPARE(listRequests().size(), 1);
    }

    // With the fonts of a 150 % font setting, in German, the bold section titles of the assignee list are wider than
    // the entries the box measures itself by: its open list still shows every row whole. Last: the client keeps a
    // catalogue from then on, whose English texts the menus of the tests above do not expect.
    void assigneeListShowsItsTitlesWholeAtLargeFonts()
    {
        // Language, theme and font are set up before the view, so it is built with them; being
        // declared first, they are also destroyed after it.
        const InterfaceLanguage german(QStringLiteral("de"));
        QVERIFY(german.isInstalled());
        ThemedGallery::Run theme(false);
        const ScaledApplicationFont larger(1.5);
        TicketsView view(m_account, EventBus::instance(), nullptr);
        view.show();
        QTRY_COMPARE(listRequests().size(), 1);
        QComboBox *users = combo(view, QStringLiteral("userComboBox"));
        users->showPopup();
        // Declared after the view, so the popup is closed while the view and its combo box still
        // exist, even when a check below fails.
        const auto hide = qScopeGuard([users] { users->hidePopup(); });
        QAbstractItemView *list = users->view();
        QTRY_VERIFY(list->isVisible());
        const QRect viewport = list->viewport()->rect();
        for (int row = 0; row < users->count(); ++row) {
            const QRect shown = list->visualRect(users->model()->index(row, 0));
            // Rows scrolled out of sight are skipped, but a row that shows at all must fit
            // completely. In a viewport 200 wide, a title 240 wide intersects it without being
            // contained, and the test fails with that title's text.
            if (!shown.isEmpty() && viewport.intersects(shown))
                QVERIFY2(viewport.contains(shown), qPrintable(users->itemText(row)));
        }
    }

    // Ends the server as part of the test run and does not leave it to the destruction of the test
    // object.
    void cleanupTestCase() { m_server.reset(); }

private:
    // The requests for the ticket list; the ticket page asks the same endpoint for the shown ticket's history.
    QList<VraxSim::HttpRequest> listRequests() const
    {
        // Built anew from the log on each call, so it can be used inside the QTRY macros, which
        // evaluate their expression repeatedly.
        QList<VraxSim::HttpRequest> list;
        for (const VraxSim::HttpRequest &request : m_server->requests(tablePath)) {
            if (request.item(QStringLiteral("content")) == QLatin1String("tickets"))
                list << request;
        }
        return list;
    }

    VraxSim::HttpRequest lastRequest() const
    {
        const QList<VraxSim::HttpRequest> requests = listRequests();
        // Gives an empty request when nothing was asked yet, so a waiting comparison may call it
        // early. A check that an item is absent says little about such a request; it needs a wait
        // for the request count first.
        return requests.isEmpty() ? VraxSim::HttpRequest() : requests.constLast();
    }

    // Created in initTestCase() and destroyed in cleanupTestCase(), so it is there for every test
    // in between.
    std::unique_ptr<SimulatedServer> m_server;
    // Set in initTestCase() and not deleted by this class.
    Account *m_account = nullptr;
};

// The test class is declared in this source file, so the moc output for it has to be included
// after it.
VRAX_APPLICATION_TEST_MAIN(TestTicketsView)
#include "tst_ticketsview.moc"
