#pragma once

#include <QSize>
#include <QStackedWidget>

class QWidget;

// The stack of pages beside a list or tree, its first page the empty one that says what to choose. While that page
// shows, the stack asks only for the room of its hint, which wraps, so that the list beside can take the room; a page
// of what was chosen gets what it needs and at least the width of the hint on its lines as it prefers them, the width
// the pages are laid out for.
class SidePaneStack : public QStackedWidget
{
    Q_OBJECT
public:
    explicit SidePaneStack(QWidget *parent = nullptr);

    QSize minimumSizeHint() const override;
};
