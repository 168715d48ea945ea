#pragma once

#include <QAccessibleWidget>

class QAbstractScrollArea;

// What a screen reader sees of a plain scroll area: its viewport, its visible scroll bars and its corner widget, as
// Qt offers them. Qt's own interface for scroll areas reads the child at any index it is asked for; a reader asks
// by an index it counted a moment before, and a scroll bar hidden in between made that a read past the end of the
// list of children, which ended the client. This one answers such an index with no child.
class ScrollAreaAccessible : public QAccessibleWidget
{
public:
    explicit ScrollAreaAccessible(QAbstractScrollArea *area);

    // Makes Qt ask this class before its own for every plain scroll area; called once the application object is
    // made, whose own factories Qt asks after those installed later.
    static void install();

    bool isValid() const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;

private:
    QAbstractScrollArea *area() const;
    QWidgetList children() const;
};
