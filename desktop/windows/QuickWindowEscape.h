#pragma once

#include <QObject>

class QEvent;
class QWindow;

// Closes a window drawn by QML with Escape, as a dialog of widgets closes. The scene gets the key first: what it has
// open (a popup, a list) closes with it, and only an Escape the scene leaves unused closes the window.
class QuickWindowEscape : public QObject
{
    Q_OBJECT
public:
    explicit QuickWindowEscape(QWindow *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWindow *m_window;
    // Set while Escape is handed to the scene itself.
    bool m_offering = false;
};
