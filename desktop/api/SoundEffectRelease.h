#pragma once

class QAudioDevice;
class QSoundEffect;

// Whether an audio output is still among the system's outputs; a null device never is.
bool isAudioOutputPresent(const QAudioDevice &device);
// Stops an effect that is playing on an output that still exists, before it is moved to another output; an effect
// on an unplugged output, or one that is silent, is left alone.
void stopSoundEffectIfPlaying(QSoundEffect *effect);
