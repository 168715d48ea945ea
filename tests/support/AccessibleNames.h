#pragma once

#include <QStringList>

class QAccessibleInterface;
class QObject;

// What a screen reader announces for the controls of a window: the tree of accessible interfaces from the window
// down, as an assistive technology walks it through child() and childCount().
namespace AccessibleNames {

// The interactive controls of a window (buttons, check and radio boxes, combo boxes, fields, spin boxes, sliders,
// tabs, menu entries and links), the stacks of pages and the views, that are not invisible, and among them those a
// screen reader has no name for, one line each naming the control. Disabled controls count: a screen reader reads them
// too, dimmed. A combo box is named only by its label (a buddy label's relation) or by a name other than its current
// value, since on Linux its name is its current value whatever its accessible name says. A Qt Quick control without a
// name of its own counts as named by its text, as it is once a screen reader has turned accessibility on.
struct Census
{
    int controls = 0;
    QStringList unnamed;
    // Controls their parent does not count among its children: a screen reader takes such a control for one that is
    // gone and says nothing as the focus comes to it.
    QStringList detached;
};

Census census(QObject *window);

// The first accessible item below this one, depth first, with that name; null when there is none.
QAccessibleInterface *findNamed(QAccessibleInterface *parent, const QString &name);

} // namespace AccessibleNames
