#include "ScrollingTabStrip.h"

#include "UiHelpers.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>

ScrollingTabStrip::ScrollingTabStrip(QTabBar *tabs, QWidget *parent)
    : QWidget(parent)
    , m_tabs(tabs)
    , m_area(new QScrollArea(this))
    , m_left(new QToolButton(this))
    , m_right(new QToolButton(this))
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_tabs->setUsesScrollButtons(false);
    m_tabs->setExpanding(false);
    m_area->setObjectName(QStringLiteral("tabStripArea"));
    m_area->setFrameShape(QFrame::NoFrame);
    m_area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_area->setFocusPolicy(Qt::NoFocus);
    m_area->setWidgetResizable(false);
    m_area->setWidget(m_tabs);
    m_area->viewport()->setAutoFillBackground(false);
    m_area->viewport()->installEventFilter(this);
    m_tabs->installEventFilter(this);
    const auto arrow = [this](QToolButton *button, const char *name, Qt::ArrowType type, const QString &action) {
        button->setObjectName(QLatin1String(name));
        button->setArrowType(type);
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);
        setControlAction(button, action);
    };
    arrow(m_left, "scrollLeftButton", Qt::LeftArrow, tr("Scroll Left"));
    arrow(m_right, "scrollRightButton", Qt::RightArrow, tr("Scroll Right"));
    connect(m_left, &QToolButton::clicked, this, [this] { scrollTowards(-1); });
    connect(m_right, &QToolButton::clicked, this, [this] { scrollTowards(1); });
    connect(m_area->horizontalScrollBar(), &QScrollBar::valueChanged, this, &ScrollingTabStrip::updateArrowStates);
    connect(m_area->horizontalScrollBar(), &QScrollBar::rangeChanged, this, &ScrollingTabStrip::updateArrowStates);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_area, 1);
    layout->addWidget(m_left);
    layout->addWidget(m_right);
    fitTabs();
}

// The children go after this body: their last events must not reach a strip that is half gone.
ScrollingTabStrip::~ScrollingTabStrip()
{
    m_tabs->removeEventFilter(this);
    m_area->viewport()->removeEventFilter(this);
}

QSize ScrollingTabStrip::sizeHint() const
{
    return m_tabs->sizeHint();
}

QSize ScrollingTabStrip::minimumSizeHint() const
{
    const QSize tabs = m_tabs->sizeHint();
    return { m_left->sizeHint().width() + m_right->sizeHint().width(), tabs.height() };
}

int ScrollingTabStrip::scrolled() const
{
    return m_area->horizontalScrollBar()->value();
}

bool ScrollingTabStrip::eventFilter(QObject *watched, QEvent *event)
{
    // A tab bar whose tabs changed asks its parent, the viewport, for a new layout.
    if (watched == m_area->viewport() && event->type() == QEvent::LayoutRequest)
        fitTabs();
    // Choosing a tab with the keys shows it: that move is the user's.
    if (watched == m_tabs && event->type() == QEvent::KeyPress)
        QTimer::singleShot(0, this, &ScrollingTabStrip::showCurrentTab);
    return QWidget::eventFilter(watched, event);
}

void ScrollingTabStrip::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    updateArrows();
}

// Tabs added while the strip was hidden asked nobody for room.
void ScrollingTabStrip::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    fitTabs();
}

void ScrollingTabStrip::scrollTowards(int side)
{
    const int left = scrolled();
    const int right = left + m_area->viewport()->width();
    int target = left;
    for (int index = 0; index < m_tabs->count(); ++index) {
        const QRect tab = m_tabs->tabRect(index);
        if (side < 0 && tab.left() < left)
            target = tab.left();
        if (side > 0 && tab.right() >= right) {
            target = left + (tab.right() + 1 - right);
            break;
        }
    }
    m_area->horizontalScrollBar()->setValue(target);
}

void ScrollingTabStrip::showCurrentTab()
{
    const QRect tab = m_tabs->tabRect(m_tabs->currentIndex());
    if (tab.isValid())
        m_area->ensureVisible(tab.center().x(), tab.center().y(), tab.width() / 2 + 1, 0);
}

void ScrollingTabStrip::fitTabs()
{
    const QSize size = m_tabs->sizeHint();
    if (m_tabs->size() != size)
        m_tabs->resize(size);
    m_area->setFixedHeight(size.height());
    updateGeometry();
    updateArrows();
}

// The arrows show when the tabs are wider than the whole strip. Measured against the strip, not against the area's
// viewport (which the arrows themselves narrow), they are shown or hidden only once the strip has its new size: shown
// from inside the strip's own layout pass, as the area's range changed, they kept the empty places that pass had
// given them while hidden.
void ScrollingTabStrip::updateArrows()
{
    const bool cut = m_tabs->width() > width();
    m_left->setVisible(cut);
    m_right->setVisible(cut);
    updateArrowStates();
}

void ScrollingTabStrip::updateArrowStates()
{
    QScrollBar *bar = m_area->horizontalScrollBar();
    m_left->setEnabled(bar->value() > bar->minimum());
    m_right->setEnabled(bar->value() < bar->maximum());
}

#include "moc_ScrollingTabStrip.cpp"
