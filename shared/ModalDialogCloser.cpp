#include "ModalDialogCloser.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>

ModalDialogCloser::ModalDialogCloser(QObject *parent)
    : QObject(parent)
{
    qApp->installEventFilter(this);
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (window->isVisible())
            closeIfModal(window);
    }
}

bool ModalDialogCloser::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show)
        closeIfModal(watched);
    return false;
}

void ModalDialogCloser::closeIfModal(QObject *window)
{
    auto *dialog = qobject_cast<QDialog *>(window);
    if (!dialog || !dialog->isWindow() || dialog->windowModality() == Qt::NonModal)
        return;
    qDebug() << "Closing the dialog" << dialog->windowTitle() << "unanswered";
    // Queued: a dialog that is shown from its exec() enters its loop only after the show, and a loop that is not
    // running yet cannot be ended.
    QMetaObject::invokeMethod(dialog, &QDialog::reject, Qt::QueuedConnection);
}
