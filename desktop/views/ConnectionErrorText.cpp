/*
 * Maps a connection error code to a translated sentence. The form that also takes the server's
 * answer calls the first one and adds the answer only where the code has no sentence of its own.
 */
#include "desktop/views/ConnectionErrorText.h"

#include "desktop/storage/VraxError.h"

#include <QObject>

QString connectionErrorText(int errorCode)
{
    switch (errorCode) {
    case VraxError::None:
        // No error gives an empty text, which differs from the general words, so the other form
        // returns it empty even when an answer is passed.
        return {};
    case VraxError::InvalidPassword:
        return QObject::tr("Login failed.");
    case VraxError::InvalidHostname:
        return QObject::tr("Invalid hostname.");
    case VraxError::CouldNotConnect:
        return QObject::tr("Connection refused.");
    case VraxError::InvalidOperation:
        return QObject::tr("Invalid operation.");
    case VraxError::Starting:
        return QObject::tr("The Vrax server is unavailable. Vrax Desktop will keep trying to connect.");
    case VraxError::SSL:
        return QObject::tr("SSL error.");
    default:
        return QObject::tr("An unknown error occurred.");
    }
}

QString connectionErrorText(int errorCode, const QString &answer)
{
    const QString text = connectionErrorText(errorCode);
    // A code outside the enumeration always gets the general words: a code that gets them too has none of its own.
    if (answer.isEmpty() || text != connectionErrorText(-1))
        return text;
    // Code -1 with the answer "Timeout" gives "An unknown error occurred. (Timeout)". Both places
    // are filled in one pass, so a "%1" inside the answer stays as it is.
    return QStringLiteral("%1 (%2)").arg(text, answer);
}
