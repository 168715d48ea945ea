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
    void theMessageSaysWhereTheOldFileIsAndThatTheSetsAreEmpty()
    {
        QVERIFY(LocalDatabaseFixture::openFresh());
        const QByteArray damaged("no database, only text");
        QFile::remove(PolyvaneSetsDatabase::oldPath());
        TestFiles::write(PolyvaneSetsDatabase::path(), damaged);

        MessageBoxAnswerer answerer;
        runStartUp();

        QCOMPARE(answerer.shown().size(), 1);
        const MessageBoxAnswerer::Shown box = answerer.shown().constFirst();
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.title, QStringLiteral("Error"));
        QVERIFY2(box.text.startsWith(QLatin1String("Unknown database error")), qPrintable(box.text));
        QVERIFY2(box.text.contains(QDir::toNativeSeparators(PolyvaneSetsDatabase::oldPath())), qPrintable(box.text));
        QVERIFY2(box.text.contains(QLatin1String("empty Polyvane sets")), qPrintable(box.text));
        QCOMPARE(TestFiles::read(PolyvaneSetsDatabase::oldPath()), damaged);
    }
};

VRAX_APPLICATION_TEST_MAIN(TestRunnerDamagedSets)
#include "tst_runner_damagedsets.moc"
