#pragma once

#include "desktop/api/BaseRequest.h"
#include "desktop/core/CentralInformationManager.h"
#include "desktop/storage/Account.h"
#include "support/SimulatedServer.h"
#include "support/TestWaits.h"

#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QtTest>
#include <functional>
#include <memory>
#include <optional>

// What the request tests share: an account of the simulated server's administrator, request makers for data
// tables and the check of the items the server decoded from a request.
namespace RequestFixture {

using Maker = std::function<BaseRequest *(QNetworkAccessManager *, Account *)>;
// Expected items of a request: a name listed several times expects that many values, in that order.
using Items = QList<QPair<QString, QString>>;

inline std::unique_ptr<Account> account(const SimulatedServer &server)
{
    auto account = std::make_unique<Account>();
    account->setServer(server.url());
    account->setUsername(server.user());
    account->setPasshash(server.passhash());
    account->setValidity(true, VraxError::None);
    return account;
}

// An account of one of the simulated server's users, registered under the database id by which syncs, views and
// windows look it up; the registry owns it.
inline Account *registeredAccount(const SimulatedServer &server, int sqlId, const QString &user = QString(),
                                  const QString &serverGuid = QString())
{
    const QString name = user.isEmpty() ? server.user() : user;
    auto *account = new Account;
    account->setSqlId(sqlId);
    account->setName(QStringLiteral("Simulated %1").arg(name));
    account->setServer(server.url());
    account->setUsername(name);
    account->setPasshash(server.passhash(name));
    account->setServerGuid(serverGuid);
    account->setVersion(QStringLiteral("26.3.128.1300"));
    account->setValidity(true, VraxError::None);
    CentralInformationManager::instance()->addOrUpdateAccount(account);
    return account;
}

// The values the server read for each expected name, against the expected ones; QCOMPARE fails the test.
inline void compareItems(const VraxSim::HttpRequest &sent, const Items &expected)
{
    QStringList names;
    for (const auto &item : expected) {
        if (!names.contains(item.first))
            names.append(item.first);
    }
    for (const QString &name : std::as_const(names)) {
        QStringList values;
        for (const auto &item : expected) {
            if (item.first == name)
                values.append(item.second);
        }
        const QStringList actual = sent.allItems(name);
        QVERIFY2(actual == values,
            qPrintable(QStringLiteral("%1: %2 instead of %3")
                           .arg(name, actual.join(QLatin1Char('|')), values.join(QLatin1Char('|')))));
    }
}

// The one request the server received on the path: its method, the expected items and no item of the absent
// names.
inline void compareOnlyRequest(SimulatedServer &server, const QString &path, const QByteArray &method,
    const Items &expected, const QStringList &absent = QStringList())
{
    const QList<VraxSim::HttpRequest> sent = server.requests(path);
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent.first().method, method);
    compareItems(sent.first(), expected);
    for (const QString &name : absent)
        QVERIFY2(!sent.first().hasItem(name), qPrintable(name));
}

// The requests the server received on the path, one per expected list of items, in the order they were sent.
inline void compareRequests(
    SimulatedServer &server, const QString &path, const QByteArray &method, const QList<Items> &expected)
{
    const QList<VraxSim::HttpRequest> sent = server.requests(path);
    QCOMPARE(sent.size(), expected.size());
    for (int i = 0; i < sent.size(); ++i) {
        QCOMPARE(sent.at(i).method, method);
        compareItems(sent.at(i), expected.at(i));
    }
}

// Waits for the first of the request's result or error signal; true when the result came.
inline bool waitFor(QSignalSpy &result, QSignalSpy &failure)
{
    static_cast<void>(
        QTest::qWaitFor([&result, &failure] { return !result.isEmpty() || !failure.isEmpty(); }, TestWaits::bound));
    return !result.isEmpty();
}

// Makes the request, sends it and waits for its result signal, given by its signature such as
// "jsonReceived(QJsonObject)": the arguments of the result, or nothing when the request failed or stayed silent.
// Results the request hands over (records, items) belong to the caller.
inline std::optional<QVariantList> resultOf(
    QNetworkAccessManager &manager, Account *owner, const Maker &make, const QByteArray &signal)
{
    std::unique_ptr<BaseRequest> request(make(&manager, owner));
    QSignalSpy received(request.get(), QByteArray("2" + signal).constData());
    QSignalSpy failed(request.get(), &BaseRequest::error);
    request->go();
    if (!waitFor(received, failed))
        return std::nullopt;
    return received.first();
}

// Sends the request while the server has the fault on the path; the request must fail with the code.
inline void compareFailure(SimulatedServer &server, QNetworkAccessManager &manager, const QString &path,
    const VraxSim::Fault &fault, const Maker &make, int code)
{
    server.setFault(path, fault);
    auto owner = account(server);
    std::unique_ptr<BaseRequest> request(make(&manager, owner.get()));
    QSignalSpy failed(request.get(), &BaseRequest::error);
    request->go();
    QVERIFY(failed.wait(TestWaits::bound));
    QCOMPARE(failed.first().at(0).toInt(), code);
}

} // namespace RequestFixture

Q_DECLARE_METATYPE(RequestFixture::Maker)
Q_DECLARE_METATYPE(RequestFixture::Items)
Q_DECLARE_METATYPE(VraxSim::Fault)
