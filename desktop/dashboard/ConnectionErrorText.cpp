/*
 * Turns a VraxError code into a translated sentence for the user: no error gives an empty string,
 * a code without its own case a general text.
 */
#include "desktop/dashboard/ConnectionErrorText.h"

#include "desktop/api/VraxError.h"

#include <QCoreApplication>

QString connectionErrorText(int errorCode)
{
    // A free function has no tr() of its own, so the translation context is named here.
    const auto tr = [](const char *text) { return QCoreApplication::translate("ConnectionErrorText", text); };
    switch (errorCode) {
    case VraxError::None:
        return {};
    case VraxError::InvalidPassword:
        return tr("Login failed.");
    case VraxError::InvalidHostname:
        return tr("Invalid hostname.");
    case VraxError::CouldNotConnect:
        return tr("Connection refused.");
    case VraxError::InvalidOperation:
        return tr("Invalid operation.");
    case VraxError::Starting:
        return tr("The Vrax server is unavailable. Vrax Desktop will keep trying to connect.");
    case VraxError::SSL:
        return tr("SSL error.");
    default:
        return tr("An unknown error occurred.");
    }
}
