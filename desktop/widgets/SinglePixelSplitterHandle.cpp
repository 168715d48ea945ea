#include "SinglePixelSplitterHandle.h"

#include "desktop/widgets/theme/ThemeMode.h"

#include <QPaintEvent>
#include <QPainter>

SinglePixelSplitterHandle::SinglePixelSplitterHandle(Qt::Orientation orientation, QSplitter *parent)
    : QSplitterHandle(orientation, parent)
    , m_lineColor(darkModeActive() ? QColor(128, 128, 128) : QColor(214, 215, 216))
{
    setMask(QRegion(contentsRect()));
    setAttribute(Qt::WA_MouseNoMask, true);
}

QSize SinglePixelSplitterHandle::sizeHint() const
{
    return { 1, 1 };
}

void SinglePixelSplitterHandle::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), m_lineColor);
}

void SinglePixelSplitterHandle::resizeEvent(QResizeEvent *event)
{
    // The splitter places the handle over its margins, 4 pixels into each pane; only the line between is painted.
    // The margins are our own: the base handle's narrower ones would fight them, resize event after resize event.
    QWidget::resizeEvent(event);
    if (orientation() == Qt::Horizontal)
        setContentsMargins(4, 0, 4, 0);
    else
        setContentsMargins(0, 4, 0, 4);
    setMask(QRegion(contentsRect()));
}
