/*
 * Checks how the machine and user identifiers are built from three injected sources and a fallback
 * folder. A source that answers with an empty string stands for a value the system lacks; the
 * identity then takes the value from a file in the folder. Digests of a fixed text pin the format,
 * and a last test runs on the real system, where just the shape can be checked.
 */
#include "shared/SystemIdentity.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

class TestSystemIdentity : public QObject
{
    Q_OBJECT
private slots:
    void digestsOfAKnownText();
    void idsOfSystemValues_data();
    void idsOfSystemValues();
    void missingMachineIdComesFromAFileThatStays();
    void missingUserIdComesFromAFileThatStays();
    void emptyFallbackFileGivesInvalid();
    void realSystemGivesWellFormedIds();

private:
    // The lambdas capture copies of the strings, so the returned object does not depend on the
    // arguments' lifetime.
    static SystemIdentity withSources(
        const QString &machine, const QString &user, const QString &name, const QString &folder)
    {
        return SystemIdentity(
            { [machine] { return machine; }, [user] { return user; }, [name] { return name; } }, folder);
    }
};

void TestSystemIdentity::digestsOfAKnownText()
{
    QCOMPARE(
        SystemIdentity::machineDigest(QStringLiteral("abc")), QStringLiteral("VGMT4NSH-A2AWVOR6-EVYXQUGC-NSONBWE5"));
    QCOMPARE(SystemIdentity::userDigest(QStringLiteral("abc")), QStringLiteral("VHA6ECN5"));
}

void TestSystemIdentity::idsOfSystemValues_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("withName");
    QTest::addColumn<QString>("userId");
    QTest::newRow("without name") << "alice" << false << "USERID-VHA6ECN5";
    QTest::newRow("with name") << "alice" << true << "USERID-alice (VHA6ECN5)";
    // An empty name still leaves its place, hence the space right after the dash.
    QTest::newRow("name not found") << "" << true << "USERID- (VHA6ECN5)";
}

void TestSystemIdentity::idsOfSystemValues()
{
    QFETCH(QString, name);
    QFETCH(bool, withName);
    QFETCH(QString, userId);
    QTemporaryDir folder;
    const SystemIdentity identity = withSources(QStringLiteral("abc"), QStringLiteral("abc"), name, folder.path());
    QCOMPARE(identity.systemId(), QStringLiteral("SYSTEMID-VGMT4NSH-A2AWVOR6-EVYXQUGC-NSONBWE5"));
    // 9 characters of prefix, four groups of 8 and 3 dashes: 9 + 32 + 3 = 44.
    QCOMPARE(identity.systemId().size(), 44);
    QCOMPARE(identity.userId(withName), userId);
    // The system's own values never fall back to files.
    QVERIFY(QDir(folder.path()).entryList(QDir::Files).isEmpty());
}

void TestSystemIdentity::missingMachineIdComesFromAFileThatStays()
{
    QTemporaryDir folder;
    const QString first = withSources(QString(), QStringLiteral("u"), QString(), folder.path()).systemId();
    QFile file(folder.filePath(QStringLiteral("system.id")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString stored = QString::fromUtf8(file.readAll());
    QVERIFY(!QUuid::fromString(stored).isNull());
    // 36 characters are a UUID without braces; the digest is taken over this text exactly as
    // stored.
    QCOMPARE(stored.size(), 36);
    QCOMPARE(first, QStringLiteral("SYSTEMID-") + SystemIdentity::machineDigest(stored));
    // A new object on the same folder must read the file back instead of making another
    // identifier.
    QCOMPARE(withSources(QString(), QString(), QString(), folder.path()).systemId(), first);
}

void TestSystemIdentity::missingUserIdComesFromAFileThatStays()
{
    QTemporaryDir folder;
    const QString first
        = withSources(QStringLiteral("m"), QString(), QStringLiteral("bob"), folder.path()).userId(false);
    // 7 characters of prefix and one group of 8.
    QCOMPARE(first.size(), 15);
    QVERIFY(QFile::exists(folder.filePath(QStringLiteral("user.id"))));
    // Fallback files are made per missing value: the machine source answered, so no file appears
    // for it.
    QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("system.id"))));
    QCOMPARE(withSources(QStringLiteral("m"), QString(), QString(), folder.path()).userId(false), first);
}

// A file that exists but holds nothing is not filled in afresh. Both identifiers turn into a fixed
// INVALID text, and the user's then carries no name part even when one is asked for.
void TestSystemIdentity::emptyFallbackFileGivesInvalid()
{
    QTemporaryDir folder;
    for (const char *name : { "system.id", "user.id" }) {
        QFile file(folder.filePath(QLatin1String(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const SystemIdentity identity = withSources(QString(), QString(), QString(), folder.path());
    QCOMPARE(identity.systemId(), QStringLiteral("SYSTEMID-INVALID"));
    QCOMPARE(identity.userId(true), QStringLiteral("USERID-INVALID"));
}

void TestSystemIdentity::realSystemGivesWellFormedIds()
{
    const SystemIdentity identity;
    QVERIFY(QRegularExpression(QStringLiteral("^SYSTEMID-([A-Z2-7]{8}-){3}[A-Z2-7]{8}$"))
                .match(identity.systemId())
                .hasMatch());
    // The name may be empty or hold spaces, so the pattern leaves it open and fixes the rest.
    QVERIFY(
        QRegularExpression(QStringLiteral("^USERID-.* \\([A-Z2-7]{8}\\)$")).match(identity.userId(true)).hasMatch());
}

VRAX_TEST_MAIN(TestSystemIdentity)
#include "tst_systemidentity.moc"
