#pragma once

#include <QObject>

class QEvent;
class QKeyEvent;
class QQuickWidget;

// Lets the keyboard leave a page drawn by QML. The scene keeps the keys it gets and cycles through its own stops, so
// without this the keyboard never gets back to the window's other controls: after the scene's last stop Tab moves
// on to the next control of the window, before its first stop Shift+Tab to the previous one; Ctrl+Tab and
// Ctrl+Shift+Tab leave from any stop, and so does Escape when the page has nothing open to close with it. Tab and
// Shift+Tab into the page land on its first and last stop, whichever stop the page was left from.
class QuickPageTabOut : public QObject
{
    Q_OBJECT
public:
    explicit QuickPageTabOut(QQuickWidget *page);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void enterAtStop(Qt::FocusReason reason);
    bool leaveUnlessTaken(const QKeyEvent &key);
    bool leavesThePage(bool forward) const;
    void focusNeighbour(bool forward) const;

    QQuickWidget *m_page;
    // Set while Escape is handed to the page itself.
    bool m_offering = false;
};
