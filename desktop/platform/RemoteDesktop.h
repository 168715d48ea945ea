#pragma once

#include <QString>

// Starts the user's remote-desktop client for a host: the program of the setting "remoteDesktopProgram" (by default
// "xfreerdp", which takes the same "/v:host" form), with that one argument and no shell between, so a host name
// can never become a command.
class RemoteDesktop
{
public:
    static QString program();
    // The one argument given to the program.
    static QString argument(const QString &host);
    // False, with the reason in error, when the program is missing or could not be started.
    static bool start(const QString &host, QString *error);
};
