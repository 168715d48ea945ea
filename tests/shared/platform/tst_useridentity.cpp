/*
 * Checks that UserIdentity::userName() gives the effective user's name as the id program prints
 * it, once the newline that ends its output is trimmed off.
 */
#include "shared/platform/UserIdentity.h"
#include "support/TestEnvironment.h"

#include <QProcess>
#include <QtTest>

class TestUserIdentity : public QObject
{
    Q_OBJECT
private slots:
    void matchesTheSystemsAnswer()
    {
        QProcess id;
        id.start(QStringLiteral("id"), { QStringLiteral("-un") });
        QVERIFY(id.waitForFinished(TestWaits::bound));
        QCOMPARE(UserIdentity::userName(), QString::fromLocal8Bit(id.readAllStandardOutput()).trimmed());
    }
};

VRAX_TEST_MAIN(TestUserIdentity)
#include "tst_useridentity.moc"
