#pragma once

#include <QMediaDevices>
#include <QObject>
#include <QSoundEffect>
#include <QUrl>

// The tray's three alert sounds on the default audio output. Each plays once per play, and only when it is loaded
// and not already playing.
class TraySounds : public QObject
{
    Q_OBJECT
public:
    enum Kind { Down = 0, Warning = 1, AllOk = 2 };

    // owner names the user of the sounds in the log line about a missing output.
    explicit TraySounds(const QString &owner = QStringLiteral("TrayManager"), QObject *parent = nullptr);
    ~TraySounds() override;

    // An empty URL silences the kind.
    virtual void setSource(Kind kind, const QUrl &source);
    QUrl source(Kind kind) const;
    // Asks for the default output anew on every call: outputs come and go.
    virtual bool hasOutput() const;
    virtual bool canPlay(Kind kind) const;
    virtual void play(Kind kind);

public slots:
    // Moves the players to the current default output.
    void initSoundDevice();

private:
    QString m_owner;
    QSoundEffect m_effects[3];
    QMediaDevices m_mediaDevices;
};
