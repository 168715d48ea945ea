/*
 * Sends ticket and feedback write requests to a simulated server, then checks the form fields that
 * arrived and, for some ticket actions, the data that changed. Data functions supply request
 * factories, actions or field lists; the test functions build a request from a row and send() runs
 * it to its outcome. The ticket and object ids are picked once in initTestCase() and built into
 * later rows, so they must be valid before any data function runs. Recorded requests and faults
 * are cleared before each row, so that a row sees its own traffic alone.
 */
#include "desktop/api/SetNewTicketRequest.h"
#include "desktop/api/SetSendFeedback.h"
#include "desktop/api/SetTicketActionRequest.h"
#include "desktop/api/SetTicketPriorityRequest.h"
#include "desktop/storage/Account.h"
#include "support/SimulatedServer.h"
#include "support/TestEnvironment.h"

#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QtTest>
#include <functional>

using VraxSim::QueryItems;
using TicketFactory = std::function<WriteRequest *(QNetworkAccessManager *, Account *)>;

namespace {
// Drops the login items and keeps the rest in their order, so that a form can be compared with a
// fixed list.
QueryItems withoutCredentials(const QueryItems &items)
{
    QueryItems kept;
    for (const auto &item : items) {
        if (item.first != QLatin1String("username") && item.first != QLatin1String("passhash"))
            kept.append(item);
    }
    return kept;
}

// These values go to SetTicketActionRequest as plain ints, so their order is part of the test: New
// is 1 and Close is 6. Moving an entry would make a row run another action.
enum TicketAction { Invalid, New, Edit, Assign, Resolve, Reopen, Close };
} // namespace

class TestTicketRequests : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void ticketCalls_data();
    void ticketCalls();
    void ticketActionsChangeTheServer_data();
    void ticketActionsChangeTheServer();
    void feedbackForm_data();
    void feedbackForm();
    void feedbackReplies_data();
    void feedbackReplies();

private:
    std::unique_ptr<Account> account() const;
    void send(WriteRequest *request, bool expectSuccess);

    SimulatedServer m_server;
    QNetworkAccessManager m_manager;
    // Both ids stay -1 until initTestCase() finds real ones, and its last check rejects anything
    // not above zero.
    int m_ticket = -1;
    int m_object = -1;
};

void TestTicketRequests::initTestCase()
{
    QVERIFY(m_server.start());
    m_ticket = m_server.simulation().withState([](VraxSim::DataSet &data, auto &, auto &) {
        for (const VraxSim::Ticket &ticket : data.tickets()) {
            if (ticket.status == 1)
                return ticket.id;
        }
        return -1;
    });
    m_object = m_server.simulation().withState(
        [](VraxSim::DataSet &data, auto &, auto &) { return data.nodes().value(3).id; });
    QVERIFY(m_ticket > 0 && m_object > 0);
}

void TestTicketRequests::init()
{
    m_server.clearFaults();
    m_server.clearRequests();
}

std::unique_ptr<Account> TestTicketRequests::account() const
{
    auto account = std::make_unique<Account>();
    account->setServer(m_server.url());
    account->setUsername(m_server.user());
    account->setPasshash(m_server.passhash());
    return account;
}

// Starts the request and waits for whichever outcome comes first, so a failure ends the wait early
// instead of using up the bound. Both counters are then compared: with expectSuccess true they
// must be 1 and 0, so a request that has signalled both outcomes fails either way.
void TestTicketRequests::send(WriteRequest *request, bool expectSuccess)
{
    // The spies must exist before go(), or a signal emitted within that call would be missed.
    QSignalSpy succeeded(request, &BaseRequest::success);
    QSignalSpy failed(request, &BaseRequest::error);
    request->go();
    QVERIFY(QTest::qWaitFor([&] { return succeeded.size() + failed.size() > 0; }, TestWaits::bound));
    QCOMPARE(succeeded.size(), expectSuccess ? 1 : 0);
    QCOMPARE(failed.size(), expectSuccess ? 0 : 1);
}

void TestTicketRequests::ticketCalls_data()
{
    QTest::addColumn<TicketFactory>("factory");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QueryItems>("items");
    const int ticket = m_ticket;
    const int object = m_object;
    const QString id = QString::number(ticket);
    // Each row stores a factory, not a request, because the network manager and account are
    // supplied by the test function. All kinds get the same 100, priority 2 and subject; the
    // expected lists show which of them each kind puts in its form.
    auto action = [ticket, object](int kind, const QString &content) {
        return TicketFactory([=](auto *m, auto *a) -> WriteRequest * {
            return new SetTicketActionRequest(
                m, a, nullptr, kind, kind == New ? object : ticket, 100, 2, QStringLiteral("Disk & fan #2"), content);
        });
    };
    // New takes the object's id where the other kinds take a ticket's. It has to arrive as
    // objectid, while id holds the word "new".
    QTest::newRow("new") << action(New, "please check") << "/api/addticket.htm"
                         << QueryItems { { "id", "new" }, { "objectid", QString::number(object) }, { "priority", "2" },
                                { "subject", "Disk & fan #2" }, { "assigned", "100" }, { "content", "please check" } };
    // Empty content has to leave the item out of the form, not send it empty.
    QTest::newRow("edit without content")
        << action(Edit, "") << "/api/editticket.htm"
        << QueryItems { { "id", id }, { "priority", "2" }, { "subject", "Disk & fan #2" }, { "assigned", "100" } };
    QTest::newRow("assign") << action(Assign, "yours") << "/api/assignticket.htm"
                            << QueryItems { { "id", id }, { "assigned", "100" }, { "content", "yours" } };
    QTest::newRow("resolve") << action(Resolve, "fixed") << "/api/resolveticket.htm"
                             << QueryItems { { "id", id }, { "content", "fixed" } };
    QTest::newRow("reopen") << action(Reopen, "please check") << "/api/addticket.htm"
                            << QueryItems { { "id", id }, { "assigned", "100" }, { "content", "please check" } };
    QTest::newRow("close without comment")
        << action(Close, "") << "/api/closeticket.htm" << QueryItems { { "id", id } };
    // Sent raw, "&" would start a new item, "+" would read as a space and "%" would begin an
    // escape. The parsed form has to give the text back unchanged.
    QTest::newRow("comment with form delimiters") << action(Close, "a+b=c&d 100% #x") << "/api/closeticket.htm"
                                                  << QueryItems { { "id", id }, { "content", "a+b=c&d 100% #x" } };
    QTest::newRow("new ticket request") << TicketFactory([object](auto *m, auto *a) -> WriteRequest * {
        return new SetNewTicketRequest(m, a, nullptr, object, 100, 4, QStringLiteral("Check UPS"), QString());
    }) << "/api/addticket.htm"
                                        << QueryItems { { "id", "new" }, { "subject", "Check UPS" },
                                               { "priority", "4" }, { "assigned", "100" },
                                               { "objectid", QString::number(object) } };
    QTest::newRow("ticket priority") << TicketFactory([ticket](auto *m, auto *a) -> WriteRequest * {
        return new SetTicketPriorityRequest(m, a, ticket, 4);
    }) << "/api/setticketpriority.htm"
                                     << QueryItems { { "id", id }, { "priority", "4" } };
}

void TestTicketRequests::ticketCalls()
{
    QFETCH(TicketFactory, factory);
    QFETCH(QString, path);
    QFETCH(QueryItems, items);
    auto owner = account();
    std::unique_ptr<WriteRequest> request(factory(&m_manager, owner.get()));
    send(request.get(), true);
    const QList<VraxSim::HttpRequest> sent = m_server.requests(path);
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent.first().method, QByteArray("POST"));
    QCOMPARE(sent.first().header("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
    // No expected list holds a passhash and the form must equal that list, so the value found here
    // travels outside the form.
    QCOMPARE(sent.first().item(QStringLiteral("passhash")), m_server.passhash());
    QCOMPARE(sent.first().form, items);
}

void TestTicketRequests::ticketActionsChangeTheServer_data()
{
    using Check = std::function<bool(VraxSim::DataSet &, int ticket)>;
    QTest::addColumn<int>("action");
    QTest::addColumn<Check>("changed");
    QTest::newRow("resolve") << int(Resolve) << Check([](auto &d, int t) { return d.ticket(t)->status == 2; });
    QTest::newRow("close") << int(Close) << Check([](auto &d, int t) { return d.ticket(t)->status == 3; });
    QTest::newRow("edit") << int(Edit) << Check([](auto &d, int t) {
        return d.ticket(t)->subject == QLatin1String("Disk & fan") && d.ticket(t)->priority == 5;
    });
    // The id of a created ticket isn't known beforehand, so this check ignores its argument and
    // reads the last ticket.
    QTest::newRow("new") << int(
        New) << Check([](auto &d, int) { return d.tickets().last().subject == QLatin1String("Disk & fan"); });
}

void TestTicketRequests::ticketActionsChangeTheServer()
{
    using Check = std::function<bool(VraxSim::DataSet &, int ticket)>;
    QFETCH(int, action);
    QFETCH(Check, changed);
    // A server of its own keeps these changes away from m_server, whose tickets the other tests
    // use. The ids in m_ticket and m_object were read from m_server, so this relies on a fresh
    // simulation holding the same ones.
    SimulatedServer server;
    QVERIFY(server.start());
    Account owner;
    owner.setServer(server.url());
    owner.setUsername(server.user());
    owner.setPasshash(server.passhash());
    auto check = [&] {
        return server.simulation().withState([&](auto &data, auto &, auto &) { return changed(data, m_ticket); });
    };
    // Proves that the state isn't there already, else the check after send() would pass without
    // the request having done anything.
    QVERIFY(!check());
    SetTicketActionRequest request(&m_manager, &owner, nullptr, action, action == New ? m_object : m_ticket, 100, 5,
        QStringLiteral("Disk & fan"), QStringLiteral("done"));
    send(&request, true);
    QVERIFY(check());
}

void TestTicketRequests::feedbackForm_data()
{
    QTest::addColumn<QString>("ticket");
    QTest::addColumn<QByteArray>("attachment");
    QTest::addColumn<QueryItems>("items");
    // VRAX_VERSION has to be a string literal, as it's joined to its neighbours at compile time.
    // The 24.1.0 must match the version feedbackForm() sets on the account.
    const QString about = QStringLiteral("Vrax Desktop " VRAX_VERSION " (Vrax version 24.1.0):");
    QTest::newRow("plain") << QString() << QByteArray()
                           << QueryItems { { "what", "2" }, { "comment", "Nice & fast + 100%" },
                                  { "aboutother", about }, { "email", "a+b@example.com" }, { "bundletopic", "Clients" },
                                  { "emotionalstate", "happy" }, { "includescreenshot", "0" } };
    // Bytes whose Base64 form holds "+", "/" and "=".
    const QByteArray zip = QByteArray::fromHex("fbff3e");
    QTest::newRow("ticket and attachment")
        << "T-123" << zip
        << QueryItems { { "what", "2" }, { "comment", "Nice & fast + 100%" }, { "aboutother", about },
               { "email", "a+b@example.com" }, { "ticket", "T-123" }, { "bundletopic", "Clients" },
               { "emotionalstate", "happy" },
               { "screenshotdata", "data:application/zip;base64," + QString::fromLatin1(zip.toBase64()) },
               { "includescreenshot", "1" } };
}

void TestTicketRequests::feedbackForm()
{
    QFETCH(QString, ticket);
    QFETCH(QByteArray, attachment);
    QFETCH(QueryItems, items);
    auto owner = account();
    owner->setVersion(QStringLiteral("24.1.0"));
    SetSendFeedback request(&m_manager, owner.get(), QStringLiteral("a+b@example.com"),
        QStringLiteral("Nice & fast + 100%"), QStringLiteral("happy"), ticket, attachment, 2);
    send(&request, true);
    const VraxSim::HttpRequest call = m_server.requests(QStringLiteral("/supportbundle_send.htm")).first();
    QCOMPARE(call.method, QByteArray("POST"));
    // None of the expected forms lists desktop, so it has to be found outside the form.
    QCOMPARE(call.item(QStringLiteral("desktop")), QStringLiteral("1"));
    QCOMPARE(withoutCredentials(call.form), items);
}

void TestTicketRequests::feedbackReplies_data()
{
    QTest::addColumn<QByteArray>("body"); // empty: the server's own answer
    QTest::addColumn<bool>("busy");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("accepted") << QByteArray() << false << true;
    QTest::newRow("plain OK") << QByteArray("OK") << false << true;
    QTest::newRow("busy server") << QByteArray() << true << false;
    QTest::newRow("bundle error in a page")
        << QByteArray("<html><p>Error creating support bundle: disk full</p></html>") << false << false;
    QTest::newRow("no size chosen") << QByteArray("Support bundle size not selected") << false << false;
}

void TestTicketRequests::feedbackReplies()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, busy);
    QFETCH(bool, accepted);
    // Without a fault the simulated server writes the answer itself, and then the busy flag
    // decides the outcome.
    if (!body.isEmpty())
        m_server.setFault(QStringLiteral("/supportbundle_send.htm"), VraxSim::Fault::cannedBody(body));
    m_server.simulation().withState([busy](auto &, auto &, VraxSim::ServerSettings &settings) {
        settings.supportBundleBusy = busy;
        return 0;
    });
    auto owner = account();
    SetSendFeedback request(&m_manager, owner.get(), QString(), QStringLiteral("hi"), QString(), QString(), {}, 0);
    // send() has spies of its own that end with it, so this one is needed to read the error's code
    // and text afterwards.
    QSignalSpy failed(&request, &BaseRequest::error);
    send(&request, accepted);
    // A busy server and both error bodies have to end in the same code and message.
    if (!accepted) {
        QCOMPARE(failed.first().at(0).toInt(), int(VraxError::Unknown));
        QCOMPARE(failed.first().at(1).toString(), QStringLiteral("Support bundle busy, empty or damaged"));
    }
    // init() clears faults and requests but not settings, so a busy flag would stay set for later
    // tests.
    m_server.simulation().withState([](auto &, auto &, VraxSim::ServerSettings &settings) {
        settings.supportBundleBusy = false;
        return 0;
    });
}

VRAX_TEST_MAIN(TestTicketRequests)
#include "tst_ticketrequests.moc"
