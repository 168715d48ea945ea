#pragma once

#include <QAccessibleWidget>

class QStackedWidget;

// What a screen reader sees of a stack of pages. A reader announces the stack as the focus enters it; Qt offers every
// stack as a layered pane, so that the user heard "layered pane" before the control itself wherever a dialog keeps its
// pages in a stack, with no word of what the pane is. A stack named for what it shows (the settings' pages, the tips)
// stays a layered pane, read by that name; an unnamed one, there only to lay out its pages, is offered as a plain
// container, which readers pass over in silence.
class StackedWidgetAccessible : public QAccessibleWidget
{
public:
    explicit StackedWidgetAccessible(QStackedWidget *stack);

    // Makes Qt ask this class before its own for every stack; called once the application object is made, whose own
    // factories Qt asks after those installed later.
    static void install();

    QAccessible::Role role() const override;
};
