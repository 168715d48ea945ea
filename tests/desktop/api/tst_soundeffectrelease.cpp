/*
 * Checks that isAudioOutputPresent() tells outputs from other devices by their ID and that
 * stopSoundEffectIfPlaying() does nothing to an effect at rest. The expected answers come from
 * QMediaDevices at run time, so they fit whatever devices the machine has.
 */
#include "desktop/api/SoundEffectRelease.h"
#include "support/TestEnvironment.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QtTest>

class TestSoundEffectRelease : public QObject
{
    Q_OBJECT
private slots:
    void nullDeviceIsNeverPresent();
    void everySystemOutputIsPresent();
    void silentEffectIsLeftAlone();
};

void TestSoundEffectRelease::nullDeviceIsNeverPresent()
{
    QVERIFY(!isAudioOutputPresent(QAudioDevice()));
}

void TestSoundEffectRelease::everySystemOutputIsPresent()
{
    const QList<QAudioDevice> outputs = QMediaDevices::audioOutputs();
    // With no outputs this loop checks nothing, and the inputs below must all be reported absent.
    for (const QAudioDevice &output : outputs)
        QVERIFY(isAudioOutputPresent(output));
    // An input is no output, even where the system has one under another id.
    for (const QAudioDevice &input : QMediaDevices::audioInputs()) {
        const bool sharesAnId = std::any_of(outputs.cbegin(), outputs.cend(),
            [&input](const QAudioDevice &output) { return output.id() == input.id(); });
        QCOMPARE(isAudioOutputPresent(input), sharesAnId);
    }
}

void TestSoundEffectRelease::silentEffectIsLeftAlone()
{
    QSoundEffect effect;
    // Attached before the call, so that even a brief change of state would be counted.
    QSignalSpy playing(&effect, &QSoundEffect::playingChanged);
    stopSoundEffectIfPlaying(&effect);
    QVERIFY(!effect.isPlaying());
    QVERIFY(playing.isEmpty());
}

VRAX_TEST_MAIN(TestSoundEffectRelease)
#include "tst_soundeffectrelease.moc"
