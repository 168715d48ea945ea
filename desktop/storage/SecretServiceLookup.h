#pragma once

#include "DesktopKeysExport.h"

#include <QDeadlineTimer>
#include <QString>
#include <optional>

// The desktop's Secret Service, asked on the session bus for an entry the credential-store library wrote as text:
// three calls on the bus connection the process has, where the library loads libsecret and GLib's bus stack, opens
// a bus connection of its own and agrees on an encrypted session by a Diffie-Hellman exchange first, which takes
// the larger part of a start's read. The secret comes unencrypted over the local bus; any program of the user can
// ask the unlocked store for it in the same way.
class DESKTOPKEYS_EXPORT SecretServiceLookup
{
public:
    // The text of the unlocked entry the library would find first for the service and key; nothing when it finds
    // none that way (no Secret Service running, no such entry, a locked or binary one, any error or no answer
    // before the deadline), and the library, whose answer and whose texts of its errors count, is asked instead.
    static std::optional<QString> unlockedText(const QString &service, const QString &key, QDeadlineTimer deadline);
};
