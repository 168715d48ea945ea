/*
 * Runs GetUserEmailRequest against a simulated server and checks both the query it sends and the
 * signal it ends with. One server serves the whole class, and its faults and recorded requests are
 * wiped before each test function or data row. Each test builds an account pointing at that
 * server, starts the request and waits on a signal spy.
 */
#include "desktop/api/GetUserEmailRequest.h"
#include "desktop/storage/Account.h"
#include "support/SimulatedServer.h"
#include "support/TestEnvironment.h"

#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QtTest>

using VraxSim::Fault;

class TestUserEmailRequest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(m_server.start()); }
    void init()
    {
        // A fault set by one row would otherwise still hold for the next, and requests().first()
        // could return an earlier test's request.
        m_server.clearFaults();
        m_server.clearRequests();
    }
    void findsTheAddressOfTheAccountsUser();
    void failures_data();
    void failures();

private:
    std::unique_ptr<Account> account(int userId) const
    {
        auto account = std::make_unique<Account>();
        account->setServer(m_server.url());
        account->setUsername(m_server.user());
        account->setPasshash(m_server.passhash());
        account->setUserId(userId);
        return account;
    }
    int userId(const QString &name)
    {
        // The id is read from the simulation's own state, so the test doesn't depend on a fixed
        // number.
        return m_server.simulation().withState(
            [&name](auto &, auto &accounts, auto &) { return accounts.byName(name)->id; });
    }

    SimulatedServer m_server;
    QNetworkAccessManager m_manager;
};

void TestUserEmailRequest::findsTheAddressOfTheAccountsUser()
{
    const int id = userId(QStringLiteral("operator"));
    // Declared before the request, which gets only the raw pointer, so the account is destroyed
    // after it.
    auto owner = account(id);
    GetUserEmailRequest request(&m_manager, owner.get());
    QSignalSpy found(&request, &GetUserEmailRequest::emailFound);
    request.go();
    QVERIFY(found.wait(TestWaits::bound));
    QCOMPARE(found.first().at(0).toString(), QStringLiteral("operator@example.com"));

    const VraxSim::HttpRequest sent = m_server.requests(QStringLiteral("/api/table.json")).first();
    QCOMPARE(sent.item(QStringLiteral("content")), QStringLiteral("users"));
    QCOMPARE(sent.item(QStringLiteral("columns")), QStringLiteral("name,email,objid"));
    QCOMPARE(sent.item(QStringLiteral("filter_objid")), QString::number(id));
    QCOMPARE(sent.item(QStringLiteral("count")), QStringLiteral("*"));
    // The user is selected by filter_objid alone; an id item must not be sent as well.
    QVERIFY(!sent.hasItem(QStringLiteral("id")));
    QCOMPARE(sent.item(QStringLiteral("passhash")), m_server.passhash());
}

void TestUserEmailRequest::failures_data()
{
    QTest::addColumn<int>("userId");
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("message");
    // An unknown id needs no fault: the server's ordinary answer must already end in InvalidJson
    // with this exact text.
    QTest::newRow("no such user") << 99999 << int(Fault::None) << QStringLiteral("Invalid JSON");
    // The empty message means that only the error code is compared for this row.
    QTest::newRow("no JSON") << 0 << int(Fault::MalformedJson) << QString();
}

void TestUserEmailRequest::failures()
{
    QFETCH(int, userId);
    QFETCH(int, fault);
    QFETCH(QString, message);
    if (fault != Fault::None)
        m_server.setFault(QStringLiteral("/api/table.json"), Fault::of(Fault::Kind(fault)));
    auto owner = account(userId);
    GetUserEmailRequest request(&m_manager, owner.get());
    QSignalSpy found(&request, &GetUserEmailRequest::emailFound);
    QSignalSpy failed(&request, &GetUserEmailRequest::error);
    request.go();
    QVERIFY(failed.wait(TestWaits::bound));
    // A failure must emit error alone, without an address before it.
    QVERIFY(found.isEmpty());
    QCOMPARE(failed.first().at(0).value<VraxError::ErrorCode>(), VraxError::InvalidJson);
    if (!message.isEmpty())
        QCOMPARE(failed.first().at(1).toString(), message);
}

VRAX_TEST_MAIN(TestUserEmailRequest)
#include "tst_useremailrequest.moc"
