#pragma once

#include "support/EndsWithParent.h"
#include "support/TestWaits.h"

#include <QByteArray>
#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

// A sound output for tests on machines without one: a PulseAudio daemon of the test's own with one null sink, in a
// private runtime folder that is removed with it. start() points this process at it (PULSE_SERVER), so it must run
// before anything asks for the audio devices; what reaches the sink is recorded with parec.
class PulseNullSink
{
public:
    ~PulseNullSink()
    {
        stopRecording();
        if (m_daemon.state() != QProcess::NotRunning) {
            m_daemon.terminate();
            if (!m_daemon.waitForFinished(5000)) {
                m_daemon.kill();
                m_daemon.waitForFinished(5000);
            }
        }
    }

    bool start()
    {
        if (!m_folder.isValid())
            return false;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("PULSE_RUNTIME_PATH"), m_folder.path());
        environment.insert(QStringLiteral("PULSE_STATE_PATH"), m_folder.path());
        environment.insert(QStringLiteral("HOME"), m_folder.path());
        // Off the session bus: the daemon would claim one name there, which a second test's daemon then cannot.
        environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        m_daemon.setProcessEnvironment(environment);
        m_daemon.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        endWithParent(m_daemon);
        m_daemon.start(QStringLiteral("pulseaudio"),
            { QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                QStringLiteral("--disable-shm=yes"), QStringLiteral("--use-pid-file=no"),
                QStringLiteral("--log-level=error"), QStringLiteral("-L"),
                QStringLiteral("module-native-protocol-unix socket=%1 auth-anonymous=1").arg(socket()),
                QStringLiteral("-L"), QStringLiteral("module-null-sink sink_name=%1").arg(sinkName()) });
        if (!m_daemon.waitForStarted(5000)
            || !QTest::qWaitFor([this] { return QFileInfo::exists(socket()); }, TestWaits::bound))
            return false;
        qputenv("PULSE_SERVER", "unix:" + socket().toLocal8Bit());
        return true;
    }

    static QString sinkName() { return QStringLiteral("vraxtest"); }

    // Records what the sink plays from now on: 16-bit mono samples at 22,050 Hz.
    bool startRecording()
    {
        m_recording.clear();
        m_recorder.start(QStringLiteral("parec"),
            { QStringLiteral("-d"), sinkName() + QStringLiteral(".monitor"), QStringLiteral("--raw"),
                QStringLiteral("--format=s16le"), QStringLiteral("--rate=22050"), QStringLiteral("--channels=1") });
        return m_recorder.waitForStarted(5000);
    }

    // The recording so far, while the recorder goes on.
    const QByteArray &recording()
    {
        if (m_recorder.isOpen())
            m_recording += m_recorder.readAllStandardOutput();
        return m_recording;
    }

    // The recording so far; the recorder stops.
    QByteArray stopRecording()
    {
        if (m_recorder.state() != QProcess::NotRunning) {
            m_recorder.terminate();
            m_recorder.waitForFinished(5000);
        }
        recording();
        return std::exchange(m_recording, {});
    }

    static constexpr qsizetype bytesPerSecond = 2 * 22050;

    // The loudest sample of a recording, 0 to 32768.
    static int peak(const QByteArray &recording)
    {
        int loudest = 0;
        for (qsizetype at = 0; at + 1 < recording.size(); at += 2) {
            qint16 sample = 0;
            std::memcpy(&sample, recording.constData() + at, sizeof sample);
            loudest = std::max(loudest, std::abs(int(sample)));
        }
        return loudest;
    }

private:
    QString socket() const { return m_folder.filePath(QStringLiteral("native")); }

    QTemporaryDir m_folder { QDir::tempPath() + QStringLiteral("/vrax-pulse-XXXXXX") };
    QProcess m_daemon;
    QProcess m_recorder;
    QByteArray m_recording;
};
