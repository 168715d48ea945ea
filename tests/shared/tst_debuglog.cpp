/*
 * Logs through Qt's message functions and reads the log file back to check line format, masking,
 * writes from several threads and rotation. The tests share one log, started once in initTestCase,
 * and QtTest runs them in the order of their declaration. The check that the start emptied the log
 * counts every line, so it has to stay first; later tests look at the last line, filter the lines
 * or empty the file themselves.
 */
#include "shared/DebugLog.h"
#include "shared/Paths.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QRegularExpression>
#include <QThread>
#include <QtTest>

namespace {
// Opens the file anew on each call, so it returns what has reached the file by then. A file that
// cannot be opened gives an empty list, just like an empty one.
QStringList logLines(const QString &path = debugLogPath())
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Replaces the whole content, as WriteOnly truncates. A failed QVERIFY leaves only this helper:
// the failure is recorded, but the calling test goes on.
void writeLog(const QByteArray &content)
{
    QFile file(debugLogPath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// The group captures the time without the space after it, for lineFormat to parse.
const QString timestampPattern = QStringLiteral("^(\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3}) ");
} // namespace

class TestDebugLog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QCoreApplication::setApplicationName(QStringLiteral("Bremwick"));
        QVERIFY(QDir().mkpath(dataFolderPath()));
        // Has to be in the file before the log starts, or the first test could not tell an emptied
        // log from a new one.
        writeLog("a line of the previous run\n");
        startDebugLog();
    }

    // Puts Qt's default message handler back for whatever is logged after the last test.
    void cleanupTestCase() { qInstallMessageHandler(nullptr); }

    void theStartEmptiesTheLogOfThePreviousRun()
    {
        qInfo() << "first";
        QCOMPARE(logLines().size(), 1);
        QVERIFY(logLines().constFirst().endsWith(QLatin1String("INFO: first")));
    }

    void lineFormat_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("tag");
        QTest::newRow("debug") << int(QtDebugMsg) << "DEBUG: ";
        QTest::newRow("info") << int(QtInfoMsg) << "INFO: ";
        QTest::newRow("warning") << int(QtWarningMsg) << "WARNING: ";
        QTest::newRow("critical") << int(QtCriticalMsg) << "CRITICAL: ";
    }

    void lineFormat()
    {
        QFETCH(int, type);
        QFETCH(QString, tag);
        // A millisecond of slack on either side, as the log's stamp is no finer than that.
        const QDateTime before = QDateTime::currentDateTime().addMSecs(-1);
        // The printf-style calls add neither quotes nor spaces, so the line can be matched up to
        // its closing "x".
        QMessageLogger logger;
        switch (QtMsgType(type)) {
        case QtDebugMsg:
            logger.debug("x");
            break;
        case QtInfoMsg:
            logger.info("x");
            break;
        case QtWarningMsg:
            logger.warning("x");
            break;
        default:
            logger.critical("x");
        }
        const QDateTime after = QDateTime::currentDateTime().addMSecs(1);
        const QString line = logLines().constLast();
        const QRegularExpressionMatch match
            = QRegularExpression(timestampPattern + QRegularExpression::escape(tag) + "x$").match(line);
        QVERIFY2(match.hasMatch(), qPrintable(line));
        // The parsed time counts as local time, like the two it is compared with.
        const QDateTime written = QDateTime::fromString(match.captured(1), QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz"));
        QVERIFY(written >= before && written <= after);
    }

    void stringValuesAreQuoted()
    {
        // QDebug quotes a QString but not a plain literal, and puts spaces between the items;
        // noquote() drops the quotes.
        qInfo() << "Library" << QStringLiteral("desktop.dll") << "found in" << QStringLiteral("./");
        QVERIFY(logLines().constLast().endsWith(QLatin1String(" INFO: Library \"desktop.dll\" found in \"./\"")));
        qInfo().noquote() << QStringLiteral("Vrax Desktop version: ") + QStringLiteral("26.3.0");
        QVERIFY(logLines().constLast().endsWith(QLatin1String(" INFO: Vrax Desktop version: 26.3.0")));
    }

    // Whoever logs a URL or a form, the file never holds the secret itself.
    void secretsAreMaskedInTheFile()
    {
        // Starts from an empty log, so that the search below sees only this test's lines.
        writeLog("");
        qDebug() << "GET https://host/api/table.json?username=ann&passhash=12345678&x=1";
        qWarning() << "form: password=s3cr3t!&apitoken=ABCDEF";
        qInfo() << "header Authorization: Bearer eyJ.abc.def";
        const QString text = logLines().join(QLatin1Char('\n'));
        for (const char *secret : { "12345678", "s3cr3t!", "ABCDEF", "eyJ.abc.def" })
            QVERIFY2(!text.contains(QLatin1String(secret)), secret);
        // Missing secrets would also be the result of logging nothing: this asks for the line
        // itself, its other items intact.
        QVERIFY(text.contains(QLatin1String("username=ann&passhash=***&x=1")));
    }

    void linesOfThreadsDoNotMix()
    {
        const int lines = 300;
        QList<QThread *> threads;
        for (int t = 0; t < 4; ++t) {
            // The thread number is captured by value, because the loop changes it while the
            // threads run.
            threads << QThread::create([t] {
                for (int i = 0; i < lines; ++i)
                    qDebug().noquote() << QStringLiteral("thread %1 line %2 ").arg(t).arg(i)
                            + QString(200, QLatin1Char('x'));
            });
            threads.last()->start();
        }
        for (QThread *thread : std::as_const(threads)) {
            // A QThread must have finished before it is deleted, and all lines must be written
            // before they are read.
            QVERIFY(thread->wait(TestWaits::bound));
            delete thread;
        }
        const QRegularExpression pattern(timestampPattern + "DEBUG: thread \\d line \\d+ x{200}$");
        int threadLines = 0;
        for (const QString &line : logLines()) {
            // Lines of the earlier tests are still in the log and do not count.
            if (!line.contains(QLatin1String(" thread ")))
                continue;
            ++threadLines;
            QVERIFY2(pattern.match(line).hasMatch(), qPrintable(line));
        }
        // 4 threads of 300 lines make 1200; a lost line shows here even when the others are whole.
        QCOMPARE(threadLines, 4 * lines);
    }

    void twoRotationsKeepOneGeneration()
    {
        qInfo() << "before the first rotation";
        rotateDebugLog();
        qInfo() << "between the rotations";
        // Read before the second rotation moves it away: "Log rotated" and "between the
        // rotations". The line from before the first rotation must be in neither file at the end.
        const QStringList beforeSecond = logLines();
        rotateDebugLog();
        QStringList rotated = logLines(rotatedDebugLogPath());
        // The rotated log ends with the announcement of the rotation that produced it.
        QVERIFY(rotated.takeLast().endsWith(QLatin1String("INFO: Rotating log")));
        QCOMPARE(rotated, beforeSecond);
        QVERIFY(logLines().constFirst().endsWith(QLatin1String("INFO: Log rotated")));
        QCOMPARE(logLines().size(), 1);
    }

    void rotationGoesOnWhenTheOldGenerationStays()
    {
        // The previous test leaves a file here, and mkpath cannot make a folder where a file
        // stands.
        QFile::remove(rotatedDebugLogPath());
        // A folder in place of the rotated log can be neither removed nor overwritten.
        QVERIFY(QDir().mkpath(rotatedDebugLogPath() + "/blocker"));
        qInfo() << "kept";
        rotateDebugLog();
        QVERIFY(QFileInfo(rotatedDebugLogPath()).isDir());
        const QStringList lines = logLines();
        QCOMPARE(lines.size(), 1);
        QVERIFY(lines.constFirst().endsWith(QLatin1String("INFO: Log rotated")));
        // Left in place, the folder would block the rotated log's path for later runs.
        QVERIFY(QDir(rotatedDebugLogPath()).removeRecursively());
    }
};

VRAX_TEST_MAIN(TestDebugLog)
#include "tst_debuglog.moc"
