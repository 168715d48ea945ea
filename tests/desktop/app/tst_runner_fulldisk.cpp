/*
 * Runs the start-up on a small mounted disk that has no room left and checks that the failed
 * import of an account is reported in one box. The order matters: mount, open both databases,
 * write the parameters file, and only then fill the disk, as each earlier step needs space. The
 * box must name the parameters file, which must still hold the same bytes afterwards.
 */
#include "RunnerStart.h"
#include "desktop/core/ConnectionParameterImport.h"
#include "desktop/model/PolyvaneSetsDatabase.h"
#include "shared/Paths.h"
#include "support/ApplicationTestMain.h"
#include "support/MessageBoxAnswerer.h"
#include "support/PrivateMounts.h"
#include "support/TestFiles.h"
#include "tests/desktop/storage/LocalDatabaseFixture.h"

#include <QDir>
#include <QScopeGuard>
#include <QtTest>

// An account handed over while the data folder is full: the start-up tells the user, and the file stays.
class TestRunnerFullDisk : public QObject
{
    Q_OBJECT
private slots:
    void anAccountThatCannotBeSavedIsReported()
    {
        const QString folder = appDataFolderPath();
        // The result is an error text, and empty means that the mount worked.
        const QString mounted = PrivateMounts::mountSmallDisk(folder, 2 * 1024 * 1024);
        QVERIFY2(mounted.isEmpty(), qPrintable(mounted));
        // Runs on every way out, including the early return of a failed check, so the mount does
        // not outlive the test.
        const auto unmount = qScopeGuard([&] { PrivateMounts::unmount(folder); });
        QVERIFY(LocalDatabaseFixture::openFresh());
        // Opened while there is still room, as the test expects a single box, the one about the
        // account.
        QVERIFY(PolyvaneSetsDatabase().isValid());
        const QByteArray parameters = R"({"url":"https://vrax.example:8443","username":"jane","passhash":"1"})";
        TestFiles::write(connectionParametersPath(), parameters);
        QVERIFY(PrivateMounts::fill(folder));

        MessageBoxAnswerer answerer;
        runStartUp();

        QCOMPARE(answerer.shown().size(), 1);
        const MessageBoxAnswerer::Shown box = answerer.shown().constFirst();
        QCOMPARE(box.title, QStringLiteral("Account Not Imported"));
        const QString said = QStringLiteral("The server account handed over in %1 could not be saved in the local "
                                            "database, for example because the disk is full or the data folder "
                                            "cannot be written.\n\n")
                                 .arg(connectionParametersPath());
        QVERIFY2(box.text.startsWith(said), qPrintable(box.text));
        // The file is the only copy of the account once the import has failed.
        QCOMPARE(TestFiles::read(connectionParametersPath()), parameters);
    }
};

VRAX_APPLICATION_TEST_MAIN(TestRunnerFullDisk)
#include "tst_runner_fulldisk.moc"
