/*
 * Shows a message in a window's container and routes its confirmation button to the matching
 * action of the server window. The message kind steers both halves: first whether it is shown and
 * with which values, then which action and close button the created widget gets.
 */
#include "AbstractServerWindow.h"

#include "desktop/widgets/controls/AppMessageContainerWidget.h"
#include "desktop/widgets/controls/AppMessageWidget.h"

AbstractServerWindow::~AbstractServerWindow() = default;

void AbstractServerWindow::showToast(AbstractServerWindow *window, const QString &title, const QString &message,
    const QString &buttonText, const QString &dismissButtonText, int objId, Vrax::AppMessageType kind,
    AppMessageContainerWidget *container)
{
    Q_UNUSED(objId)
    // Notices that a file was saved belong to the screen that saved it.
    if (kind == Vrax::CompareTableFileSaved || kind == Vrax::StatisticsFileSaved || kind == Vrax::DeviceToolsFileSaved)
        return;
    bool normal = true;
    // In milliseconds: 10000 is ten seconds and 5000000 about 83 minutes. Kinds the switch does
    // not name pass 0.
    int autoHideMs = 0;
    switch (kind) {
    case Vrax::ClipboardRefused:
    case Vrax::InvalidAction:
    case Vrax::RequestsTimedOut:
        normal = false;
        autoHideMs = 10000;
        break;
    case Vrax::Information:
        autoHideMs = 5000;
        break;
    case Vrax::InstallationNotice:
        autoHideMs = 5000000;
        break;
    default:
        break;
    }
    AppMessageWidget *widget
        = container->showMessage(kind, title, message, buttonText, dismissButtonText, normal ? 1 : 0, autoHideMs);
    // Without a widget there is no button to wire.
    if (!widget)
        return;
    switch (kind) {
    case Vrax::NewVersion:
        // The lambda holds the bare window pointer and the connection lasts as long as the widget,
        // so the window must outlive the message.
        QObject::connect(
            widget, &AppMessageWidget::confirmationClicked, widget, [window] { window->newVersionClicked(); });
        widget->setCloseButtonVisible(true);
        break;
    case Vrax::ClipboardCopied:
        QObject::connect(
            widget, &AppMessageWidget::confirmationClicked, widget, [window] { window->clearClipboard(); });
        widget->setCloseButtonVisible(false);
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
    // Other kinds get no action here and keep the close button as the container set it up.
    default:
        break;
    }
}
