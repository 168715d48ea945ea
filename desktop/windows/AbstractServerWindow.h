#pragma once

#include "desktop/widgets/controls/AppMessageType.h"

#include <QObject>
#include <QString>

class AppMessageContainerWidget;

// What the in-window messages ask of a server window, whichever kind of window shows them.
class AbstractServerWindow
{
public:
    virtual ~AbstractServerWindow();

    virtual void newVersionClicked() = 0;
    // Empties the window's tree clipboard and removes the clipboard message.
    virtual void clearClipboard() = 0;
    virtual void showSystemStatus() = 0;

    // Shows one message in the window's container and wires its button to the window.
    static void showToast(AbstractServerWindow *window, const QString &title, const QString &message,
        const QString &buttonText, const QString &dismissButtonText, int objId, Vrax::AppMessageType kind,
        AppMessageContainerWidget *container);
};

Q_DECLARE_INTERFACE(AbstractServerWindow, "AbstractServerWindow")
