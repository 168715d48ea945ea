/*
 * Makes the data folder read-only after both databases have been opened in it, runs the start-up
 * and checks that exactly one warning names the folder and the remedy.
 */
#include "RunnerStart.h"
#include "desktop/model/PolyvaneSetsDatabase.h"
#include "shared/Paths.h"
#include "support/ApplicationTestMain.h"
#include "support/MessageBoxAnswerer.h"
#include "support/PrivateMounts.h"
#include "tests/desktop/storage/LocalDatabaseFixture.h"

#include <QDir>
#include <QtTest>

// A data folder that cannot be written: the client starts as usual, and says once that nothing it saves will last.
class TestRunnerReadOnly : public QObject
{
    Q_OBJECT
private slots:
    void aReadOnlyDataFolderIsReportedOnce()
    {
        QVERIFY(LocalDatabaseFixture::openFresh());
        // Both databases are opened while the folder can still be written; the start-up then meets
        // existing files and not a first start.
        QVERIFY(PolyvaneSetsDatabase().isValid());
        const QString readOnly = PrivateMounts::makeReadOnly(appDataFolderPath());
        // As with the other mount helpers, an empty text means success.
        QVERIFY2(readOnly.isEmpty(), qPrintable(readOnly));

        MessageBoxAnswerer answerer;
        runStartUp();

        QCOMPARE(answerer.shown().size(), 1);
        const MessageBoxAnswerer::Shown box = answerer.shown().constFirst();
        // A warning and not a critical error, since the client goes on.
        QCOMPARE(box.icon, QMessageBox::Warning);
        QCOMPARE(box.title, QStringLiteral("Data Folder Read-Only"));
        QVERIFY2(box.text.contains(QDir::toNativeSeparators(appDataFolderPath())), qPrintable(box.text));
        QVERIFY2(box.text.contains(QLatin1String("Make the folder writable")), qPrintable(box.text));
    }
};

VRAX_APPLICATION_TEST_MAIN(TestRunnerReadOnly)
#include "tst_runner_readonly.moc"
