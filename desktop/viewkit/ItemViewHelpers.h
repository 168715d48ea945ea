#pragma once

#include <QItemSelectionModel>
#include <QModelIndex>
#include <optional>

class QAbstractItemDelegate;
class QAbstractItemView;
class QColor;
class QEvent;
class QKeyEvent;
class QMouseEvent;
class QRect;
class QWidget;

// Behaviour that the client's list, table and tree views share: the colour hand-over to delegates, the empty
// placeholder and the keyboard and mouse rules under which cursor keys move only the current index.
namespace ItemViewHelpers {

// Delegates that declare both colour properties get the view's colours; the style sheet reaches the views, not
// their delegates.
void handOverColors(QAbstractItemDelegate *delegate, const QColor &focus, const QColor &hover);
// The style sheet sets the views' colours when it polishes them, which is usually after the delegate was set: views
// hand the colours over again on these events.
bool isPolishEvent(const QEvent *event);

// True when the view has a model with at least one row under its root index.
bool hasRows(const QAbstractItemView *view);
// Whether the view's model holds a row of its own: a lone "Loading..." row only stands for rows still to come, and
// a header that lets the user sort it would show a sort that no row follows yet.
bool hasObjectRows(const QAbstractItemView *view);

// The grey "No items" (or another) text centred in rect.
void paintPlaceholder(QWidget *viewport, const QRect &rect, const QString &text);

// Tells a screen reader which item of the view is the current one.
void announceCurrent(QAbstractItemView *view);
// The same, for a view that has just taken the focus: Qt tells a screen reader of the focused view itself only after
// the focus-in handlers, which would cover an announcement made in them, and of an item made current before the
// focus came it tells nothing. The announcement comes once the event has been handled, while the view keeps the focus.
void announceCurrentAfterFocusIn(QAbstractItemView *view);

// Makes next the current index. With Shift on Up or Down the selection grows, and shrinks again when the user turns
// back: the index just left is deselected when next was already selected.
void moveCurrent(QAbstractItemView *view, const QModelIndex &next, int key, Qt::KeyboardModifiers modifiers,
    QItemSelectionModel::SelectionFlags extra);

// The cursor movement (a QAbstractItemView::CursorAction value) a key asks for: Up, Down, Page Up and Page Down,
// and Left and Right where the view moves by them itself.
std::optional<int> cursorMoveForKey(int key, bool leftAndRight);

// Space, Return, Enter and Select select the current index alone and activate it; the event stays unaccepted so
// the parent sees the key too. False for other keys or without a current index.
bool selectAndActivate(QAbstractItemView *view, QKeyEvent *event, QItemSelectionModel::SelectionFlags extra);
bool isActivationKey(int key);

// A right click makes the clicked index current and keeps the selection.
void makeCurrentOnRightClick(QAbstractItemView *view, QMouseEvent *event, QItemSelectionModel::SelectionFlags extra);

} // namespace ItemViewHelpers
