/*
 * Keeps three sound players pointed at the system's default audio output. Construction sets up the
 * players, and each later change in the list of outputs runs initSoundDevice() again. play() also
 * asks for the default output itself, so it does not depend on that signal having arrived.
 */
#include "TraySounds.h"

#include "desktop/api/SoundEffectRelease.h"

#include <QAudioDevice>
#include <QDebug>

TraySounds::TraySounds(const QString &owner, QObject *parent)
    : QObject(parent)
    , m_owner(owner)
{
    // A loop count of 0 plays the sound once, as 1 does.
    for (QSoundEffect &effect : m_effects)
        effect.setLoopCount(0);
    initSoundDevice();
    connect(
        &m_mediaDevices, &QMediaDevices::audioOutputsChanged, this, &TraySounds::initSoundDevice, Qt::QueuedConnection);
}

TraySounds::~TraySounds() = default;

void TraySounds::setSource(Kind kind, const QUrl &source)
{
    m_effects[kind].setSource(source);
}

QUrl TraySounds::source(Kind kind) const
{
    return m_effects[kind].source();
}

bool TraySounds::hasOutput() const
{
    return !QMediaDevices::defaultAudioOutput().isNull();
}

// A source that is still loading or failed to load is not Ready and gives false.
bool TraySounds::canPlay(Kind kind) const
{
    const QSoundEffect &effect = m_effects[kind];
    return effect.status() == QSoundEffect::Ready && !effect.isPlaying();
}

// Makes no check itself, so canPlay() is for the caller to ask first.
void TraySounds::play(Kind kind)
{
    m_effects[kind].setAudioDevice(QMediaDevices::defaultAudioOutput());
    m_effects[kind].play();
}

void TraySounds::initSoundDevice()
{
    for (QSoundEffect &effect : m_effects)
        stopSoundEffectIfPlaying(&effect);
    const QAudioDevice output = QMediaDevices::defaultAudioOutput();
    if (output.isNull()) {
        qDebug().noquote() << m_owner
                + QStringLiteral(
                    "::initSoundDevice called with no default audio output available - will not play sounds");
        return;
    }
    for (QSoundEffect &effect : m_effects)
        effect.setAudioDevice(output);
}

#include "moc_TraySounds.cpp"
