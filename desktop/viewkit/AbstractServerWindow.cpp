/*
 * Connects the application-wide event bus to a server window: toasts become messages in its
 * container, and their buttons call back into the window's virtual methods. followEventBus makes
 * the connections, and showWindowMessage picks status, hiding time and button action by message
 * type. The helpers are static and take the window as a parameter, so different kinds of window
 * can share them.
 */
#include "AbstractServerWindow.h"

#include "desktop/core/EventBus.h"
#include "desktop/widgets/controls/AppMessageContainerWidget.h"
#include "desktop/widgets/controls/AppMessageWidget.h"

#include <QDockWidget>
#include <QMainWindow>

// Defined here, out of line, as the class's only virtual method that is not pure.
AbstractServerWindow::~AbstractServerWindow() = default;

void AbstractServerWindow::showWindowMessage(AbstractServerWindow *window, const QString &title, const QString &message,
    const QString &confirmationText, const QString &dismissText, int type, AppMessageContainerWidget *container)
{
    // Notices that a file was saved belong to the screen that saved it.
    if (type == Vrax::CompareTableFileSaved || type == Vrax::StatisticsFileSaved || type == Vrax::DeviceToolsFileSaved)
        return;
    // These values stand for every type the switch does not name, including those that only get a
    // button action further down.
    int status = 1;
    int autoHideMs = -1;
    switch (type) {
    case Vrax::ClipboardRefused:
    case Vrax::InvalidAction:
    case Vrax::RequestsTimedOut:
        status = 0;
        autoHideMs = 10000;
        break;
    case Vrax::Information:
        autoHideMs = 5000;
        break;
    case Vrax::InstallationNotice:
        // 5000000 ms is about 83 minutes, so this notice in practice stays until it is closed.
        autoHideMs = 5000000;
        break;
    default:
        break;
    }
    AppMessageWidget *widget = container->showMessage(
        Vrax::AppMessageType(type), title, message, confirmationText, dismissText, status, autoHideMs);
    // The container may return no widget; then there is nothing to wire.
    if (!widget)
        return;
    switch (type) {
    case Vrax::NewVersion:
        // The message widget is the context, so the connection ends with it. The window is
        // captured as a bare pointer and must outlive the message.
        QObject::connect(
            widget, &AppMessageWidget::confirmationClicked, widget, [window] { window->newVersionClicked(); });
        widget->setCloseButtonVisible(true);
        break;
    case Vrax::ClipboardCopied:
        widget->setCloseButtonVisible(false);
        QObject::connect(
            widget, &AppMessageWidget::confirmationClicked, widget, [window] { window->clearClipboard(); });
        break;
    case Vrax::BackgroundTasks:
    case Vrax::BackgroundTasksUpdate:
        QObject::connect(
            widget, &AppMessageWidget::confirmationClicked, widget, [window] { window->showSystemStatus(); });
        widget->setCloseButtonVisible(true);
        break;
    case Vrax::InstallationNotice:
        widget->setCloseButtonVisible(true);
        break;
    default:
        break;
    }
}

void AbstractServerWindow::followEventBus(
    QObject *context, AbstractServerWindow *window, AppMessageContainerWidget *container)
{
    EventBus *bus = EventBus::instance();
    // The connection ends when context is destroyed, so window and container must live at least as
    // long as context does. The file path and object id are not used here.
    QObject::connect(bus, &EventBus::showToast, context,
        [window, container](const QString &title, const QString &message, const QString &buttonText,
            const QString &dismissButtonText, const QString &, int, Vrax::AppMessageType kind) {
            showWindowMessage(window, title, message, buttonText, dismissButtonText, kind, container);
        });
    // The request reaches every window that follows the bus, and each clears its own clipboard.
    QObject::connect(bus, &EventBus::clearClipboardRequested, context, [window] { window->clearClipboard(); });
}

QDockWidget *AbstractServerWindow::addPlainDock(
    QMainWindow *window, const QString &name, QWidget *content, Qt::DockWidgetArea area)
{
    auto *dock = new QDockWidget(window);
    // QMainWindow's saveState and restoreState tell docks apart by object name, so it should be
    // unique within the window.
    dock->setObjectName(name);
    dock->setSizePolicy(content->sizePolicy());
    dock->setFeatures(QDockWidget::NoDockWidgetFeatures);
    dock->setAllowedAreas(area);
    dock->setWidget(content);
    // No title bar: the dock only places its content.
    dock->setTitleBarWidget(new QWidget(dock));
    window->addDockWidget(area, dock);
    return dock;
}
