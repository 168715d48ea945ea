#include "desktop/dialogs/TraySounds.h"
#include "support/EndsWithParent.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

// The alert sounds reach a real audio output: a private sound server with one null output, whose monitor is
// recorded while the tray plays. The decisions of when to play are the tray manager's test; this one shows that a
// played sound is heard.
class TestTraySoundsOutput : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void aPlayedAlertIsHeardOnTheOutput_data();
    void aPlayedAlertIsHeardOnTheOutput();

private:
    QString tone(double seconds, int frequency);
    static int loudestSample(const QByteArray &raw);

    QTemporaryDir m_dir;
    QProcess m_soundServer;
};

void TestTraySoundsOutput::initTestCase()
{
    QVERIFY(m_dir.isValid());
    const QString socket = m_dir.filePath(QStringLiteral("native"));
    qputenv("XDG_RUNTIME_DIR", m_dir.path().toLocal8Bit());
    qputenv("PULSE_SERVER", QByteArray("unix:") + socket.toLocal8Bit());
    m_soundServer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    endWithParent(m_soundServer);
    m_soundServer.start(QStringLiteral("pulseaudio"),
        { QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
            QStringLiteral("--use-pid-file=no"), QStringLiteral("--log-level=error"), QStringLiteral("-L"),
            QStringLiteral("module-null-sink sink_name=vraxnull"), QStringLiteral("-L"),
            QStringLiteral("module-native-protocol-unix socket=%1 auth-anonymous=1").arg(socket) });
    QVERIFY2(m_soundServer.waitForStarted(), "pulseaudio is missing: scripts/setup.sh installs it");
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(socket), TestWaits::bound);
}

void TestTraySoundsOutput::cleanupTestCase()
{
    m_soundServer.terminate();
    m_soundServer.waitForFinished();
}

QString TestTraySoundsOutput::tone(double seconds, int frequency)
{
    const QString path = m_dir.filePath(QStringLiteral("tone%1.wav").arg(frequency));
    const int sox = QProcess::execute(QStringLiteral("sox"),
        { QStringLiteral("-n"), QStringLiteral("-r"), QStringLiteral("44100"), QStringLiteral("-c"),
            QStringLiteral("1"), QStringLiteral("-b"), QStringLiteral("16"), path, QStringLiteral("synth"),
            QString::number(seconds), QStringLiteral("sine"), QString::number(frequency) });
    return sox == 0 ? path : QString();
}

int TestTraySoundsOutput::loudestSample(const QByteArray &raw)
{
    int loudest = 0;
    for (qsizetype i = 0; i + 1 < raw.size(); i += 2)
        loudest = qMax(loudest, qAbs(int(qFromLittleEndian<qint16>(raw.constData() + i))));
    return loudest;
}

void TestTraySoundsOutput::aPlayedAlertIsHeardOnTheOutput_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("down") << int(TraySounds::Down);
    QTest::newRow("warning") << int(TraySounds::Warning);
    QTest::newRow("all ok") << int(TraySounds::AllOk);
}

void TestTraySoundsOutput::aPlayedAlertIsHeardOnTheOutput()
{
    QFETCH(int, kind);
    const QString wav = tone(0.6, 660 + 220 * kind);
    QVERIFY(!wav.isEmpty());
    TraySounds sounds;
    sounds.initSoundDevice();
    QVERIFY(sounds.hasOutput());
    sounds.setSource(TraySounds::Kind(kind), QUrl::fromLocalFile(wav));
    QTRY_VERIFY_WITH_TIMEOUT(sounds.canPlay(TraySounds::Kind(kind)), TestWaits::bound);

    QProcess recorder;
    recorder.start(QStringLiteral("parec"),
        { QStringLiteral("--device=vraxnull.monitor"), QStringLiteral("--raw"), QStringLiteral("--format=s16le"),
            QStringLiteral("--channels=1"), QStringLiteral("--rate=8000") });
    QVERIFY(recorder.waitForStarted());
    QByteArray recorded;
    connect(&recorder, &QProcess::readyReadStandardOutput, this,
        [&recorded, &recorder] { recorded += recorder.readAllStandardOutput(); });
    // Silence first: the recording has begun before the sound is played.
    QTRY_VERIFY_WITH_TIMEOUT(recorded.size() > 800, TestWaits::bound);
    QCOMPARE(loudestSample(recorded), 0);
    sounds.play(TraySounds::Kind(kind));
    QTRY_VERIFY_WITH_TIMEOUT(loudestSample(recorded) > 4000, TestWaits::bound);
    recorder.terminate();
    QVERIFY(recorder.waitForFinished());
}

VRAX_TEST_MAIN(TestTraySoundsOutput)
#include "tst_traysoundsoutput.moc"
