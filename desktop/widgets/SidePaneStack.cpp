#include "SidePaneStack.h"

SidePaneStack::SidePaneStack(QWidget *parent)
    : QStackedWidget(parent)
{
    // The splitter beside reads the least width anew for every page shown.
    connect(this, &QStackedWidget::currentChanged, this, [this] { updateGeometry(); });
}

QSize SidePaneStack::minimumSizeHint() const
{
    QSize least = QStackedWidget::minimumSizeHint();
    const QWidget *empty = widget(0);
    if (!empty)
        return least;
    // The empty page's own least width lets its hint wrap; a page of what was chosen keeps at least the width the
    // hint prefers.
    const int width = currentWidget() == empty ? qMax(empty->minimumWidth(), empty->minimumSizeHint().width())
                                               : qMax(least.width() - 2 * frameWidth(), empty->sizeHint().width());
    least.setWidth(width + 2 * frameWidth());
    return least;
}

#include "moc_SidePaneStack.cpp"
