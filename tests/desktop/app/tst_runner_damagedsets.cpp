/*
 * Puts plain text in place of the Polyvane sets file, runs the start-up and checks the one message
 * box and the files left on disk. Both data rows go through the same steps and differ in whether a
 * file already lies under .old, which moves the expected name on to .old2. The file has to be
 * damaged after the fresh database is opened and before runStartUp().
 */
#include "RunnerStart.h"
#include "desktop/model/PolyvaneSetsDatabase.h"
#include "support/ApplicationTestMain.h"
#include "support/MessageBoxAnswerer.h"
#include "support/TestFiles.h"
#include "tests/desktop/storage/LocalDatabaseFixture.h"

#include <QDir>
#include <QFile>
#include <QtTest>

// A Polyvane sets file that cannot be used is kept aside and replaced at start; the user learns both.
class TestRunnerDamagedSets : public QObject
{
    Q_OBJECT
private slots:
    void theMessageSaysWhereTheOldFileIsAndThatTheSetsAreEmpty_data()
    {
        QTest::addColumn<bool>("keptBefore");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("first damaged file") << false << QStringLiteral(".old");
        // A file kept at an earlier start may still hold sets the user wants back.
        QTest::newRow("a damaged file kept before") << true << QStringLiteral(".old2");
    }

    void theMessageSaysWhereTheOldFileIsAndThatTheSetsAreEmpty()
    {
        QFETCH(bool, keptBefore);
        QFETCH(QString, suffix);
        QVERIFY(LocalDatabaseFixture::openFresh());
        const QString path = PolyvaneSetsDatabase::path();
        // Names left by an earlier row or run would shift the suffix: with .old and .old2 both
        // taken, the second row could not end at .old2.
        for (const char *old : { ".old", ".old2", ".old3" })
            QFile::remove(path + QLatin1String(old));
        const QByteArray earlier("the first damaged file");
        if (keptBefore)
            TestFiles::write(path + QStringLiteral(".old"), earlier);
        const QByteArray damaged("no database, only text");
        TestFiles::write(path, damaged);

        // Constructed before the start-up, so that it is there for the boxes shown during it.
        MessageBoxAnswerer answerer;
        runStartUp();

        const QString kept = path + suffix;
        QCOMPARE(PolyvaneSetsDatabase::keptPath(), kept);
        QCOMPARE(answerer.shown().size(), 1);
        const MessageBoxAnswerer::Shown box = answerer.shown().constFirst();
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.title, QStringLiteral("Error"));
        QVERIFY2(box.text.startsWith(QLatin1String("Unknown database error")), qPrintable(box.text));
        // The comma pins the end of the name: a text naming only the .old2 file contains the .old
        // path too, but not that path followed by a comma.
        QVERIFY2(box.text.contains(QDir::toNativeSeparators(kept) + QLatin1Char(',')), qPrintable(box.text));
        QVERIFY2(box.text.contains(QLatin1String("empty Polyvane sets")), qPrintable(box.text));
        QCOMPARE(TestFiles::read(kept), damaged);
        // The file kept first must still hold its own bytes, not those of the second.
        if (keptBefore)
            QCOMPARE(TestFiles::read(path + QStringLiteral(".old")), earlier);
    }
};

VRAX_APPLICATION_TEST_MAIN(TestRunnerDamagedSets)
#include "tst_runner_damagedsets.moc"
