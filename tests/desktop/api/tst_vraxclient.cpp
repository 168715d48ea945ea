/*
 * Checks the life of the shared VraxClient and the mapping from a status number to a request flag.
 * A hand-written entry point replaces the usual test main, because it must also watch what happens
 * to the client while the application object is being destroyed.
 */
#include "desktop/api/SensorsRequestType.h"
#include "desktop/api/VraxClient.h"
#include "support/TestEnvironment.h"

#include <QtTest>

class TestVraxClient : public QObject
{
    Q_OBJECT
private slots:
    void instanceIsSharedUntilReleased();
    void statusSelectsItsFlag_data();
    void statusSelectsItsFlag();
};

void TestVraxClient::instanceIsSharedUntilReleased()
{
    VraxClient *first = VraxClient::instance();
    QCOMPARE(VraxClient::instance(), first);
    QCOMPARE(first->parent(), QCoreApplication::instance());

    // QPointer turns null once the object is deleted, so the check below proves that release()
    // deletes at once rather than later from an event loop.
    QPointer<VraxClient> released = first;
    VraxClient::release();
    QVERIFY(released.isNull());
    VraxClient::release(); // nothing left to delete

    // Not compared with the first pointer, since a new object may get the same address.
    VraxClient *second = VraxClient::instance();
    QVERIFY(second);
    QCOMPARE(VraxClient::instance(), second);
    VraxClient::release();
}

void TestVraxClient::statusSelectsItsFlag_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("flag");
    const struct
    {
        int status;
        // Several statuses share a flag (7, 8, 9, 11 and 12 all give 128), and numbers outside the
        // list's run, such as 99 and -1, give 0.
        int flag;
    } table[] = { { 0, 0 }, { 1, 512 }, { 2, 0 }, { 3, 64 }, { 4, 32 }, { 5, 4 }, { 6, 0 }, { 7, 128 }, { 8, 128 },
        { 9, 128 }, { 10, 256 }, { 11, 128 }, { 12, 128 }, { 13, 8 }, { 14, 16 }, { 15, 0 }, { 99, 0 }, { -1, 0 } };
    for (const auto &row : table)
        QTest::addRow("%d", row.status) << row.status << row.flag;
}

void TestVraxClient::statusSelectsItsFlag()
{
    QFETCH(int, status);
    QFETCH(int, flag);
    QCOMPARE(Vrax::toSensorsRequestType(status), flag);
}

// Besides the test functions: the shared instance that nobody released goes while the application object still
// exists (the client's own shut-down releases it; tests and early exits do not).
VRAX_TEST_ENTRY
{
    testEnvironment();
    int status = 0;
    bool deletedWhileApplicationExisted = false;
    {
        QCoreApplication application(argc, argv);
        TestVraxClient test;
        status = QTest::qExec(&test, argc, argv);
        QObject::connect(VraxClient::instance(), &QObject::destroyed, [&deletedWhileApplicationExisted] {
            // Being a child of the application isn't enough: instance() is already null when
            // QObject's destructor deletes the children, so the flag would stay false.
            deletedWhileApplicationExisted = QCoreApplication::instance() != nullptr;
        });
    }
    if (!deletedWhileApplicationExisted) {
        fprintf(stderr, "FAIL!  : the shared network access manager outlived the application object\n");
        // Overrides the result of qExec, so the run fails even if every test function passed.
        return 1;
    }
    return status;
}
#include "tst_vraxclient.moc"
