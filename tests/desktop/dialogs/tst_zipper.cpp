// The in-memory zip writer, read back by independent tools: python3's zipfile and unzip's own test.
#include "desktop/dialogs/Zipper.h"
#include "support/TestEnvironment.h"
#include "support/ZipContents.h"

#include <QDateTime>
#include <QProcess>
#include <QTemporaryFile>
#include <QtTest>

class tst_Zipper : public QObject
{
    Q_OBJECT

private slots:
    void entriesComeBackInOrderDeflated();
    void unzipFindsNoFault();
    void finishWithoutEntriesAndTwice();
    void entriesAfterFinishMakeASecondArchive();
    void dosTimeRoundsSecondsDown_data();
    void dosTimeRoundsSecondsDown();
};

void tst_Zipper::entriesComeBackInOrderDeflated()
{
    const QByteArray big = QByteArray("screenshot-bytes ").repeated(5000);
    Zipper zipper;
    QVERIFY(zipper.addFile(QStringLiteral("vraxdesktop-screenshot-0.png"), big));
    QVERIFY(zipper.addFile(QStringLiteral("debuglog"), QByteArray()));
    QVERIFY(zipper.addFile(QStringLiteral("debuglog-rotated"), QByteArray("line 1\nline 2\n")));
    const QDateTime before = QDateTime::currentDateTime();
    const QByteArray archive = zipper.finish();
    QVERIFY(archive.size() < big.size() / 10);
    const QJsonArray entries = zipContents(archive);
    QCOMPARE(entries.size(), 3);
    const QStringList names { "vraxdesktop-screenshot-0.png", "debuglog", "debuglog-rotated" };
    const QList<int> sizes { int(big.size()), 0, 14 };
    for (int i = 0; i < 3; ++i) {
        const QJsonArray entry = entries.at(i).toArray();
        QCOMPARE(entry.at(0).toString(), names.at(i));
        QCOMPARE(entry.at(1).toInt(), 8);
        QCOMPARE(entry.at(2).toInt(), sizes.at(i));
        const QJsonArray time = entry.at(3).toArray();
        QCOMPARE(time.at(5).toInt() % 2, 0);
        const QDateTime stamped(QDate(time.at(0).toInt(), time.at(1).toInt(), time.at(2).toInt()),
            QTime(time.at(3).toInt(), time.at(4).toInt(), time.at(5).toInt()));
        QVERIFY(qAbs(stamped.secsTo(before)) <= 3);
    }
    QCOMPARE(entries.at(2).toArray().at(4).toString(), QStringLiteral("line 1\nline 2\n"));
    QCOMPARE(entries.at(0).toArray().at(4).toString().toLatin1(), big);
}

void tst_Zipper::unzipFindsNoFault()
{
    Zipper zipper;
    QVERIFY(zipper.addFile(QStringLiteral("a.txt"), QByteArray("alpha")));
    QVERIFY(zipper.addFile(QStringLiteral("b.txt"), QByteArray("beta")));
    QTemporaryFile file;
    QVERIFY(file.open());
    file.write(zipper.finish());
    file.close();
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), { QStringLiteral("-t"), file.fileName() });
    QVERIFY(unzip.waitForFinished(TestWaits::bound));
    const QString report = QString::fromLocal8Bit(unzip.readAllStandardOutput());
    QCOMPARE(unzip.exitCode(), 0);
    QVERIFY2(report.contains(QStringLiteral("No errors detected")), qPrintable(report));
}

void tst_Zipper::finishWithoutEntriesAndTwice()
{
    Zipper zipper;
    QVERIFY(zipper.finish().isEmpty());
    QVERIFY(zipper.addFile(QStringLiteral("x"), QByteArray("y")));
    QVERIFY(!zipper.finish().isEmpty());
    QVERIFY(zipper.finish().isEmpty());
}

void tst_Zipper::entriesAfterFinishMakeASecondArchive()
{
    Zipper zipper;
    QVERIFY(zipper.addFile(QStringLiteral("first"), QByteArray("1")));
    const QByteArray first = zipper.finish();
    QVERIFY(zipper.addFile(QStringLiteral("second"), QByteArray("2")));
    const QByteArray second = zipper.finish();
    const QJsonArray firstEntries = zipContents(first);
    const QJsonArray secondEntries = zipContents(second);
    QCOMPARE(firstEntries.size(), 1);
    QCOMPARE(secondEntries.size(), 1);
    QCOMPARE(firstEntries.at(0).toArray().at(0).toString(), QStringLiteral("first"));
    QCOMPARE(secondEntries.at(0).toArray().at(0).toString(), QStringLiteral("second"));
}

void tst_Zipper::dosTimeRoundsSecondsDown_data()
{
    QTest::addColumn<QDateTime>("time");
    QTest::addColumn<quint32>("dos");
    QTest::newRow("odd second") << QDateTime(QDate(2026, 12, 14), QTime(17, 30, 59))
                                << quint32((46u << 25) | (12u << 21) | (14u << 16) | (17u << 11) | (30u << 5) | 29u);
    QTest::newRow("even second") << QDateTime(QDate(2026, 12, 14), QTime(17, 30, 58))
                                 << quint32((46u << 25) | (12u << 21) | (14u << 16) | (17u << 11) | (30u << 5) | 29u);
    QTest::newRow("1980") << QDateTime(QDate(1980, 1, 1), QTime(0, 0, 0)) << quint32((1u << 21) | (1u << 16));
    QTest::newRow("before 1980") << QDateTime(QDate(1979, 12, 31), QTime(23, 59, 59)) << quint32(0);
}

void tst_Zipper::dosTimeRoundsSecondsDown()
{
    QFETCH(QDateTime, time);
    QFETCH(quint32, dos);
    QCOMPARE(Zipper::dosDateTime(time), dos);
}

VRAX_TEST_MAIN(tst_Zipper)
#include "tst_zipper.moc"
