#include "desktop/api/FileTransferLog.h"
#include "shared/Paths.h"
#include "support/TestEnvironment.h"

#include <QSignalSpy>
#include <QtConcurrent>
#include <QtTest>

// The transfer log: one time-stamped, tagged line per message, in the file and in the message signal.
class TestFileTransferLog : public QObject
{
    Q_OBJECT
private slots:
    void lines_data();
    void lines();
    void wholeLinesFromManyThreads();
    void textStaysAsGivenButSecretsAreMasked();
    void runEndsWithClosingLine();
    void rotatesAtSizeLimit();

private:
    static QStringList fileLines();
};

QStringList TestFileTransferLog::fileLines()
{
    QFile file(dataTransferLogPath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void TestFileTransferLog::lines_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("tag");
    QTest::newRow("debug") << 0 << " DEBG: ";
    QTest::newRow("info") << 1 << " INFO: ";
    QTest::newRow("warning") << 2 << " WARN: ";
    QTest::newRow("error") << 3 << " ERRR: ";
    QTest::newRow("fatal") << 4 << " FATL: ";
    QTest::newRow("unknown") << 9 << " UNKN: ";
}

void TestFileTransferLog::lines()
{
    QFETCH(int, level);
    QFETCH(QString, tag);
    QSignalSpy shown(FileTransfer::Log::instance(), &FileTransfer::Log::message);
    const QString text = QStringLiteral("Sending %1\nto the server").arg(level);
    FileTransfer::Log::write(text, level);
    QCOMPARE(shown.size(), 1);
    const QString line = shown.first().at(0).toString();
    const QRegularExpression shape(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d:\\d{3}")
        + QRegularExpression::escape(tag + text) + QLatin1Char('$'));
    QVERIFY2(shape.match(line).hasMatch(), qPrintable(line));
    QVERIFY(QFile(dataTransferLogPath()).exists());
    QFile file(dataTransferLogPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().endsWith(QByteArray(line.toUtf8() + '\n')));
}

void TestFileTransferLog::wholeLinesFromManyThreads()
{
    const int before = fileLines().size();
    QList<int> numbers(400);
    std::iota(numbers.begin(), numbers.end(), 0);
    QtConcurrent::blockingMap(numbers, [](int n) {
        FileTransfer::Log::write(QStringLiteral("transfer %1 %2").arg(n).arg(QString(200, QLatin1Char('x'))), 1);
    });
    const QStringList lines = fileLines().mid(before);
    QCOMPARE(lines.size(), numbers.size());
    for (const QString &line : lines)
        QVERIFY2(line.endsWith(QString(200, QLatin1Char('x'))) && line.count(QLatin1String(" INFO: ")) == 1,
            qPrintable(line));
}

void TestFileTransferLog::textStaysAsGivenButSecretsAreMasked()
{
    QSignalSpy shown(FileTransfer::Log::instance(), &FileTransfer::Log::message);
    FileTransfer::Log::write(QStringLiteral("%1 %2 /login?token=0a1b2c3d&filename=a.dat"), 2);
    const QString expected = QStringLiteral(" WARN: %1 %2 /login?token=***&filename=a.dat");
    QVERIFY2(shown.first().at(0).toString().endsWith(expected), qPrintable(shown.first().at(0).toString()));
    QVERIFY(fileLines().last().endsWith(expected));
}

void TestFileTransferLog::runEndsWithClosingLine()
{
    FileTransfer::Log *log = FileTransfer::Log::instance();
    FileTransfer::Log::write(QStringLiteral("Logging started for AssetTransfer TestWindow."), 1);
    FileTransfer::Log::finishRun();
    FileTransfer::Log::write(QStringLiteral("next run"), 1);
    QFile file(dataTransferLogPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    QVERIFY(content.contains(" INFO: Logging finished for DataTransfer.\n\n"));
    QVERIFY(content.endsWith(" INFO: next run\n"));
    // The object other threads write to stays the same.
    QCOMPARE(FileTransfer::Log::instance(), log);
}

void TestFileTransferLog::rotatesAtSizeLimit()
{
    QFile::remove(rotatedDataTransferLogPath());
    const QString big(1024 * 1024, QLatin1Char('r'));
    while (QFileInfo(dataTransferLogPath()).size() < FileTransfer::Log::rotationSize)
        FileTransfer::Log::write(big, 0);
    FileTransfer::Log::write(QStringLiteral("after rotation"), 1);
    QVERIFY(QFileInfo(rotatedDataTransferLogPath()).size() >= FileTransfer::Log::rotationSize);
    QCOMPARE(fileLines().size(), 1);
    QVERIFY(fileLines().first().endsWith(QStringLiteral(" INFO: after rotation")));
}

VRAX_TEST_MAIN(TestFileTransferLog)
#include "tst_filetransferlog.moc"
