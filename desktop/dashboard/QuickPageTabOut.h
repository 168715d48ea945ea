#pragma once

#include <QObject>

class QEvent;
class QQuickWidget;

// Lets Tab and Shift+Tab leave a page drawn by QML. The scene keeps the keys it gets and cycles through its own
// stops, so without this the keyboard never gets back to the window's other controls: after the scene's last stop
// Tab moves on to the next control of the window, before its first stop Shift+Tab to the previous one.
class QuickPageTabOut : public QObject
{
    Q_OBJECT
public:
    explicit QuickPageTabOut(QQuickWidget *page);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool leavesThePage(bool forward) const;
    void focusNeighbour(bool forward) const;

    QQuickWidget *m_page;
};
