#include "SoundEffectRelease.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>

bool isAudioOutputPresent(const QAudioDevice &device)
{
    if (device.isNull())
        return false;
    const QList<QAudioDevice> outputs = QMediaDevices::audioOutputs();
    return std::any_of(
        outputs.cbegin(), outputs.cend(), [&device](const QAudioDevice &output) { return output.id() == device.id(); });
}

void stopSoundEffectIfPlaying(QSoundEffect *effect)
{
    if (isAudioOutputPresent(effect->audioDevice()) && effect->isPlaying())
        effect->stop();
}
