#pragma once

#include <QStringList>

class QQuickWindow;
class QWidget;

// What a user of a window cannot reach or read: the checks a tour of the client makes at each stop. Each function
// returns one line per fault found, naming the control, so that a failure tells where to look.
namespace ScreenFit {

// Buttons, tabs, fields and combo boxes, and the labels, gauges and pictures that draw themselves, shown in the window
// that lie outside its visible area (cut by the edge of their pane), or inside it only when a page is scrolled
// sideways; pages that scroll sideways at all. Scrolling down is fine, and so are tables,
// which scroll inside themselves, unless they cut their columns beside an empty pane of a splitter that holds more
// than a third of it (a pane that only says what to choose is empty). Also the window itself when it reaches beyond its
// screen's available area.
QStringList unreachableControls(QWidget *window);
// The same for the controls of a QML window: buttons, text fields and combo boxes.
QStringList unreachableControls(QQuickWindow *window);

// Controls of a QML window that another control, a text or a framed box covers, in part or whole: a page laid out
// for more room than it has spreads its items over one another. Items that lie in one another (a button's own text)
// do not count, and only the parts that clipping and flicking leave seen.
QStringList overlappingItems(QQuickWindow *window);

// Columns of the shown tables and trees that the user cannot see: outside the list's viewport, or shown narrower
// than a section may be made, in a list that cannot scroll sideways to them.
QStringList hiddenColumns(QWidget *window);

// Opens the list of every shown combo box of the window in turn: each row the open list shows must be shown whole.
QStringList cutComboLists(QWidget *window);

// Labels, texts and tool tips that show markup ("<b>", "<i>", "&amp;", "&lt;") as text.
QStringList literalMarkup(QWidget *window);
QStringList literalMarkup(QQuickWindow *window);

// Texts shown cut although there is room for them: column titles of tables and trees whose list could widen the
// column without scrolling sideways, labels narrower than their single line of text, and elided QML texts whose item
// is narrower than the room it could take in its parent. Also column titles cut for want of room whose whole title
// no tool tip of their section shows.
QStringList cutTexts(QWidget *window);
QStringList cutTexts(QQuickWindow *window);

// Every check above, for a window of widgets with the QML windows it holds, or for a QML window.
QStringList allFaults(QWidget *window);
QStringList allFaults(QQuickWindow *window);

} // namespace ScreenFit
