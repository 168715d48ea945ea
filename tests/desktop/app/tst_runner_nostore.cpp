/*
 * Builds and destroys a VraxDesktopRunner where no credential store answers, once without a
 * database file and once with one, then checks the message box and the file. The box must name the
 * missing store and must not speak of corruption. The file's state before the start decides the
 * last check: still absent, or still the same bytes.
 */
#include "desktop/app/VraxDesktopRunner.h"
#include "desktop/storage/VraxDesktopDatabase.h"
#include "support/ApplicationTestMain.h"
#include "support/MessageBoxAnswerer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

// A start without any credential store: the user learns that the store is missing and what to start, not that the
// database failed, and the database file is neither created nor touched.
class TestRunnerNoStore : public QObject
{
    Q_OBJECT
private slots:
    void theMissingStoreIsNamed_data()
    {
        QTest::addColumn<QByteArray>("existing");
        // An empty array stands for no file at all, not for a file of zero length.
        QTest::newRow("first start") << QByteArray();
        QTest::newRow("database of an earlier start") << QByteArray("encrypted pages of an earlier start");
    }

    void theMissingStoreIsNamed()
    {
        QFETCH(QByteArray, existing);
        const QString path = VraxDesktopDatabase().databasePath();
        QFile::remove(path);
        // QFile does not create missing folders, so the second row could not write its file
        // without this.
        QDir().mkpath(QFileInfo(path).absolutePath());
        if (!existing.isEmpty()) {
            // The file closes at the end of this block, so its bytes are written out before the
            // runner is built.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(existing);
        }

        MessageBoxAnswerer answerer;
        {
            // The runner is gone again before the checks, so they cover its destruction as well as
            // its construction.
            VraxDesktopRunner runner(nullptr);
        }

        QCOMPARE(answerer.shown().size(), 1);
        const MessageBoxAnswerer::Shown box = answerer.shown().constFirst();
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.title, QStringLiteral("Credential Store Unavailable"));
        QVERIFY2(box.text.contains(QLatin1String("credential store")), qPrintable(box.text));
        QVERIFY2(box.text.contains(QLatin1String("Secret Service")), qPrintable(box.text));
        QVERIFY2(!box.text.contains(QLatin1String("corrupt")), qPrintable(box.text));
        if (existing.isEmpty()) {
            QVERIFY(!QFileInfo::exists(path));
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), existing);
        }
    }
};

VRAX_APPLICATION_TEST_MAIN(TestRunnerNoStore)
#include "tst_runner_nostore.moc"
