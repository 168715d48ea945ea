#pragma once

#include "desktop/widgets/controls/AppMessageType.h"

#include <QObject>
#include <QSharedPointer>
#include <QString>

class AppMessageContainerWidget;
class Clipboard;
class QDockWidget;
class QMainWindow;
class QWidget;

// What the in-window messages and the trees ask of a server window, whichever kind of window shows them.
class AbstractServerWindow
{
public:
    virtual ~AbstractServerWindow();

    virtual void newVersionClicked() = 0;
    // The window's tree clipboard, shared by the trees of its views so that a row cut in one pastes in another.
    virtual QSharedPointer<Clipboard> clipboard() const = 0;
    // Empties the window's tree clipboard and removes the clipboard message.
    virtual void clearClipboard() = 0;
    virtual void showSystemStatus() = 0;

    // Shows one message in the window's container and wires its button to the window.
    static void showWindowMessage(AbstractServerWindow *window, const QString &title, const QString &message,
        const QString &confirmationText, const QString &dismissText, int type, AppMessageContainerWidget *container);
    // Shows the event bus's messages in the window's container and clears the window's clipboard when asked to;
    // the window is the connections' context.
    static void followEventBus(QObject *context, AbstractServerWindow *window, AppMessageContainerWidget *container);
    // A dock without title bar or features that only places its content at one edge of the window.
    static QDockWidget *addPlainDock(
        QMainWindow *window, const QString &name, QWidget *content, Qt::DockWidgetArea area);
};

Q_DECLARE_INTERFACE(AbstractServerWindow, "AbstractServerWindow")
