#include "RunnerStart.h"
#include "desktop/storage/VraxCryptKeyResolver.h"
#include "desktop/storage/VraxDesktopDatabase.h"
#include "shared/Paths.h"
#include "support/ApplicationTestMain.h"
#include "support/MessageBoxAnswerer.h"
#include "support/SecretStore.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

namespace {
const QString service = QString::fromLatin1(VraxCryptKeyResolver::serviceName);
const QString entry = QString::fromLatin1(VraxCryptKeyResolver::entryKey);
} // namespace

// A database of an earlier start whose key is gone from the credential store (a new keyring, say): the start-up
// says so, not that the file is corrupt, and changes nothing until the user chooses a new database.
class TestRunnerMissingKey : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { SecretStore::clear(service, entry); }
    void cleanupTestCase() { SecretStore::clear(service, entry); }

    void theMissingKeyIsNamedAndTheFileKeptUntilTheUserChooses()
    {
        // The path alone: a database object would resolve the key before the file is there.
        const QString path = databasePath();
        const QByteArray earlier = QByteArray("pages written under a key that is gone ").repeated(100);
        TestFiles::write(path, earlier);
        const QString old = path + QStringLiteral(".old");
        const QByteArray setAsideBefore("a database set aside at an earlier time");
        TestFiles::write(old, setAsideBefore);

        // Quit: nothing changes, so the key can still be brought back.
        MessageBoxAnswerer answerer;
        answerer.answerNext(QMessageBox::Close);
        runStartUp();
        QCOMPARE(answerer.shown().size(), 1);
        const MessageBoxAnswerer::Shown box = answerer.shown().constFirst();
        QCOMPARE(box.title, QStringLiteral("Database Key Missing"));
        QVERIFY2(box.text.contains(QLatin1String("not in the system's credential store")), qPrintable(box.text));
        QVERIFY2(box.text.contains(QDir::toNativeSeparators(path + QStringLiteral(".old2"))), qPrintable(box.text));
        QVERIFY2(!box.text.contains(QLatin1String("corrupt")), qPrintable(box.text));
        QCOMPARE(box.textFormat, Qt::PlainText);
        QCOMPARE(TestFiles::read(path), earlier);
        QCOMPARE(TestFiles::read(old), setAsideBefore);
        QVERIFY(SecretStore::lookup(service, entry).isNull());

        // A new database: the old file is kept beside it, and the new one has a key of its own in the store.
        answerer.clear();
        answerer.answerNext(QMessageBox::Reset);
        runStartUp();
        QCOMPARE(answerer.shown().size(), 1);
        QCOMPARE(TestFiles::read(path + QStringLiteral(".old2")), earlier);
        QCOMPARE(TestFiles::read(old), setAsideBefore);
        const QString key = SecretStore::lookup(service, entry);
        QCOMPARE(key.size(), 32);
        QCOMPARE(VraxCryptKeyResolver::instance().key(), key);
        QVERIFY(VraxDesktopDatabase().open());
        QVERIFY(TestFiles::read(path) != earlier);
    }
};

VRAX_APPLICATION_TEST_MAIN(TestRunnerMissingKey)
#include "tst_runner_missingkey.moc"
