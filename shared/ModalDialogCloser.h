#pragma once

#include <QObject>

class QEvent;

// Ends the nested event loops of the modal dialogs and message boxes open now and of those that open later, as their
// Cancel or Escape would. A dialog's own loop would otherwise hold the client until somebody answers, which nobody
// does while the session ends. The application owns it from the moment the client is asked to end.
class ModalDialogCloser : public QObject
{
    Q_OBJECT
public:
    explicit ModalDialogCloser(QObject *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static void closeIfModal(QObject *window);
};
