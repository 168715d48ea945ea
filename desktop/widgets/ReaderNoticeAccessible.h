#pragma once

#include <QAccessibleWidget>

// A notice reaches a screen reader as a desktop's own notifications do: beside the application's windows, not inside
// the window it shows in. Told from inside a dialog, a reader spoke the dialog's name and every longer text of the
// dialog before each notice.
class ReaderNoticeAccessible : public QAccessibleWidget
{
public:
    explicit ReaderNoticeAccessible(QWidget *notice);

    QAccessibleInterface *parent() const override;
};
