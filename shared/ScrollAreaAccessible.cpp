#include "ScrollAreaAccessible.h"

#include <QAbstractScrollArea>
#include <QScrollBar>

namespace {

// Answers at the class names Qt answers with its own scroll-area interface, and only there: an item view, a text
// edit or another scroll area with an interface of its own is answered by that one, at its own class's name.
QAccessibleInterface *scrollAreaFactory(const QString &className, QObject *object)
{
    if (className != QLatin1String("QScrollArea") && className != QLatin1String("QAbstractScrollArea"))
        return nullptr;
    auto *area = qobject_cast<QAbstractScrollArea *>(object);
    return area ? new ScrollAreaAccessible(area) : nullptr;
}

void appendShownBarContainer(QWidgetList &children, QScrollBar *bar)
{
    if (bar && bar->isVisible() && bar->parentWidget())
        children.append(bar->parentWidget());
}

} // namespace

ScrollAreaAccessible::ScrollAreaAccessible(QAbstractScrollArea *area)
    : QAccessibleWidget(area, QAccessible::Client)
{ }

void ScrollAreaAccessible::install()
{
    QAccessible::installFactory(scrollAreaFactory);
}

bool ScrollAreaAccessible::isValid() const
{
    return QAccessibleWidget::isValid() && area() && area()->viewport();
}

int ScrollAreaAccessible::childCount() const
{
    return children().size();
}

QAccessibleInterface *ScrollAreaAccessible::child(int index) const
{
    const QWidgetList shown = children();
    return index >= 0 && index < shown.size() ? QAccessible::queryAccessibleInterface(shown.at(index)) : nullptr;
}

int ScrollAreaAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    return child ? children().indexOf(qobject_cast<QWidget *>(child->object())) : -1;
}

QAccessibleInterface *ScrollAreaAccessible::childAt(int x, int y) const
{
    if (!area()->isVisible())
        return nullptr;
    for (QWidget *shown : children()) {
        if (QRect(shown->mapToGlobal(QPoint(0, 0)), shown->size()).contains(x, y))
            return QAccessible::queryAccessibleInterface(shown);
    }
    return nullptr;
}

QAbstractScrollArea *ScrollAreaAccessible::area() const
{
    return static_cast<QAbstractScrollArea *>(object());
}

QWidgetList ScrollAreaAccessible::children() const
{
    QWidgetList shown;
    if (QWidget *viewport = area()->viewport())
        shown.append(viewport);
    appendShownBarContainer(shown, area()->horizontalScrollBar());
    appendShownBarContainer(shown, area()->verticalScrollBar());
    QWidget *corner = area()->cornerWidget();
    if (corner && corner->isVisible())
        shown.append(corner);
    return shown;
}
