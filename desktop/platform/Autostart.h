#pragma once

#include <QString>

// The per-user entry that starts the client in the background when the user logs in: an XDG autostart entry
// ("Vrax_Desktop.desktop" in the user's autostart folder) whose Exec line is the command.
class Autostart
{
public:
    // The entry of the current user, or one at the given path (tests).
    Autostart();
    explicit Autostart(const QString &entryPath);

    static QString defaultEntryPath();
    // The running program, quoted, with the hidden background option: what the entry starts.
    static QString backgroundCommand();

    QString entryPath() const { return m_entryPath; }
    bool exists() const;
    // The Exec line of the entry; empty when there is none or the entry is missing.
    QString command() const;
    // Writes the entry with the command; false when it could not be written.
    bool setCommand(const QString &command);
    bool remove();

private:
    QString m_entryPath;
};
