#include "PriorityWidget.h"

#include "PriorityAccessible.h"
#include "ToolkitResources.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

PriorityWidget::PriorityWidget(QWidget *parent)
    : QWidget(parent)
{
    PriorityAccessible::install();
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(tr("Priority"));
    loadStarPixmaps();
}

void PriorityWidget::loadStarPixmaps()
{
    initToolkitResources();
    const QString size = m_smallStars ? QStringLiteral("_small") : QString();
    const bool highDensity = qApp && qApp->devicePixelRatio() > 1;
    const QString variant = highDensity ? QStringLiteral("@2x") : QString();
    m_emptyStar = QPixmap(QStringLiteral(":/images/star_empty%1%2").arg(size, variant));
    m_fullStar = QPixmap(QStringLiteral(":/images/star_full%1%2").arg(size, variant));
    m_starSize = highDensity ? m_emptyStar.width() / 2 : m_emptyStar.width();
    updateGeometry();
    update();
}

void PriorityWidget::setPriority(int priority)
{
    if (priority == m_priority)
        return;
    m_priority = priority;
    update();
    QAccessibleValueChangeEvent event(this, priority);
    QAccessible::updateAccessibility(&event);
}

void PriorityWidget::setEditable(bool editable)
{
    m_editable = editable;
    setMouseTracking(editable);
    setFocusPolicy(editable ? Qt::StrongFocus : Qt::NoFocus);
}

void PriorityWidget::choose(int priority)
{
    if (!m_editable)
        return;
    const int chosen = qBound(LowestPriority, priority, HighestPriority);
    if (chosen == m_priority)
        return;
    setPriority(chosen);
    emit priorityChanged(chosen);
}

void PriorityWidget::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Down:
        choose(m_priority - 1);
        break;
    case Qt::Key_Right:
    case Qt::Key_Up:
        choose(m_priority + 1);
        break;
    case Qt::Key_Home:
        choose(LowestPriority);
        break;
    case Qt::Key_End:
        choose(HighestPriority);
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
}

void PriorityWidget::useSmallStars()
{
    m_smallStars = true;
    loadStarPixmaps();
}

QSize PriorityWidget::sizeHint() const
{
    return { 5 * m_starSize, m_starSize };
}

int PriorityWidget::starAt(const QPoint &point) const
{
    if (!m_editable)
        return -1;
    const QRect band(0, rect().center().y() - m_starSize / 2, 5 * m_starSize, m_starSize);
    // The band's edges count as inside.
    if (point.x() < band.left() || point.x() > band.left() + band.width() || point.y() < band.top()
        || point.y() > band.top() + band.height())
        return -1;
    return qMin(5, point.x() / m_starSize + 1);
}

int PriorityWidget::shownPriority() const
{
    return m_hoverPriority != -1 ? m_hoverPriority : m_priority;
}

void PriorityWidget::mouseMoveEvent(QMouseEvent *event)
{
    m_hoverPriority = starAt(event->position().toPoint());
    update();
}

void PriorityWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_editable)
        return;
    const int star = starAt(event->position().toPoint());
    if (star > 0) {
        setPriority(star);
        emit priorityChanged(star);
    }
}

void PriorityWidget::leaveEvent(QEvent *)
{
    m_hoverPriority = -1;
    update();
}

void PriorityWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    int shown = shownPriority();
    const int y = rect().center().y() - m_starSize / 2;
    for (int x = 0; x < 5 * m_starSize; x += m_starSize, --shown)
        painter.drawPixmap(QRect(x, y, m_starSize, m_starSize), shown > 0 && isEnabled() ? m_fullStar : m_emptyStar);
}

#include "moc_PriorityWidget.cpp"
