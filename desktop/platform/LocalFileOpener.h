#pragma once

#include <QString>

// Shows a local file or folder with the desktop's own program for it ("xdg-open": for a folder, the file manager).
// The path is handed over as the one argument of the program, absolute and with no shell between, so that no name
// can become an option or a command.
class LocalFileOpener
{
public:
    static QString program();
    // False, with the reason in error, when the program is missing or could not be started.
    static bool open(const QString &path, QString *error);
};
