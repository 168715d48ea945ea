/*
 * Builds an exclusive group of checkable buttons and turns a newly checked one into a
 * navigationChanged signal. A click and setDestination both end in a button's toggled signal, so
 * navigationClicked is where a choice is worked out; setDestination differs in blocking this
 * widget's own signals. The event filter sees the buttons' events before the buttons do: it notes
 * where the pointer was released and handles Up and Down. m_releasedOn, m_filterOpenPending and
 * m_foldPending carry state between these handlers and decide when the filter box opens and folds.
 */
#include "NavigationWidget.h"

#include "desktop/views/NavigationResources.h"
#include "desktop/views/ToolButtonProxyStyle.h"
#include "desktop/widgets/UiHelpers.h"
#include "desktop/widgets/controls/BadgedToolButton.h"
#include "desktop/widgets/theme/ThemeMode.h"
#include "shared/VraxDesktopApplication.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QPropertyAnimation>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int compactHeightLimit = 700;
constexpr int filterBoxHeight = 78;
constexpr int filterAnimationMs = 200;

QString navigationIcon(const char *name)
{
    return QStringLiteral(":/nav/resources/graphics/%1.png").arg(QLatin1String(name));
}

} // namespace

// The order matters: setupForm checks Devices and clearSelection unchecks it before the toggled
// signals are connected, so building the column announces no destination. The icons must be
// registered before setupForm loads them.
NavigationWidget::NavigationWidget(QWidget *parent)
    : QFrame(parent)
{
    initNavigationResources();
    setupForm();
    clearSelection();
    m_compactLayout = false;
    m_filterOpenPending = false;
    for (QAbstractButton *button : m_buttonGroup->buttons()) {
        connect(button, &QAbstractButton::toggled, this, &NavigationWidget::navigationClicked);
        button->installEventFilter(this);
    }
    // Neither has been laid out yet, so this is the toolkit's width of a new child; the texts are elided to it.
    setFixedWidth(qMin(m_allDevicesButton->width(), m_devicesFilterWidget->width()));
    for (QAbstractButton *button : m_buttonGroup->buttons()) {
        // The cast holds because addButton is what fills the group, and it takes QToolButtons.
        auto *toolButton = static_cast<QToolButton *>(button);
        toolButton->setStyle(new ToolButtonProxyStyle(toolButton));
    }
    enableBuiltDestinations();
}

NavigationWidget::~NavigationWidget() = default;

void NavigationWidget::setupForm()
{
    setObjectName(QStringLiteral("NavigationWidget"));
    resize(78, 567);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    setFrameShape(QFrame::NoFrame);
    // The full column of large buttons would hold every server window at least that tall; a short window shows the
    // compact layout instead, and what does not fit is cut at the bottom.
    setMinimumHeight(1);
    m_verticalLayout = new QVBoxLayout(this);
    m_verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    m_verticalLayout->setSpacing(0);
    m_verticalLayout->setContentsMargins(0, 0, 0, 0);
    m_buttonGroup = new QButtonGroup(this);
    m_buttonGroup->setObjectName(QStringLiteral("buttonGroup"));
    m_buttonGroup->setExclusive(true);

    m_devicesButton = addButton(new QToolButton(this), QStringLiteral("devicesButton"), tr("Devices"),
        navigationIcon("device_icon_off"), m_verticalLayout);
    m_devicesFilterWidget = new QWidget(this);
    m_devicesFilterWidget->setObjectName(QStringLiteral("devicesFilterWidget"));
    m_devicesFilterWidget->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    m_devicesFilterWidget->setMouseTracking(false);
    m_devicesFilterWidget->setFocusPolicy(Qt::NoFocus);
    auto *filterLayout = new QVBoxLayout(m_devicesFilterWidget);
    filterLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    filterLayout->setSpacing(0);
    filterLayout->setContentsMargins(0, 6, 0, 6);
    m_allDevicesButton = addButton(new QToolButton(m_devicesFilterWidget), QStringLiteral("allDevicesButton"),
        tr("All Objects"), navigationIcon("dummy"), filterLayout);
    m_favDevicesButton = addButton(new QToolButton(m_devicesFilterWidget), QStringLiteral("favDevicesButton"),
        tr("Favorites"), navigationIcon("dummy"), filterLayout);
    m_verticalLayout->addWidget(m_devicesFilterWidget);
    // The filter entries show text alone: the icon size of zero leaves no room for the icon
    // addButton gave them. They are not in m_mainButtons, so the compact layout does not change
    // them.
    for (QToolButton *button : { m_allDevicesButton, m_favDevicesButton }) {
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setIconSize(QSize(0, 0));
    }
    for (QToolButton *button : { m_devicesButton, m_allDevicesButton, m_favDevicesButton })
        button->setProperty("texttype", QString());

    m_librariesButton = addButton(new QToolButton(this), QStringLiteral("librariesButton"), tr("Libraries"),
        navigationIcon("libraries_icon_off"), m_verticalLayout);
    m_sensorsButton = addButton(new QToolButton(this), QStringLiteral("sensorsButton"), tr("Sensors"),
        navigationIcon("sensors_icon_off"), m_verticalLayout);
    m_alarmsButton = addButton(new QToolButton(this), QStringLiteral("alarmsButton"), tr("Alarms"),
        navigationIcon("alarms_icon_off"), m_verticalLayout);
    m_mapsButton = addButton(new QToolButton(this), QStringLiteral("mapsButton"), tr("Maps"),
        navigationIcon("maps_icon_off"), m_verticalLayout);
    m_reportsButton = addButton(new QToolButton(this), QStringLiteral("reportsButton"), tr("Reports"),
        navigationIcon("messages_icon_off"), m_verticalLayout);
    m_logsButton = addButton(new QToolButton(this), QStringLiteral("logsButton"), tr("Logs"),
        navigationIcon("logs_icon_off"), m_verticalLayout);
    // addButton returns the pointer it was given, so casting back to the derived type is valid.
    m_ticketsButton = static_cast<BadgedToolButton *>(addButton(new BadgedToolButton(this),
        QStringLiteral("ticketsButton"), tr("Tickets"), navigationIcon("tickets_icon_off"), m_verticalLayout));
    m_toolsButton = addButton(new QToolButton(this), QStringLiteral("toolsButton"), tr("Tools"),
        navigationIcon("tools_icon off"), m_verticalLayout);
    m_verticalLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    // These are the buttons whose icon size and style setCompactLayout switches. The large style
    // set here matches m_compactLayout being false at the start.
    m_mainButtons = { m_devicesButton, m_librariesButton, m_sensorsButton, m_alarmsButton, m_mapsButton,
        m_reportsButton, m_logsButton, m_ticketsButton, m_toolsButton };
    for (QToolButton *button : qAsConst(m_mainButtons)) {
        button->setIconSize(QSize(32, 32));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    }
    m_devicesButton->setChecked(true);
}

// The group keeps its buttons in the order they were added, and stepToEntry walks that order.
// Buttons must therefore be added from top to bottom, the filter entries between Devices and
// Libraries, or the arrow keys would jump about the column.
QToolButton *NavigationWidget::addButton(
    QToolButton *button, const QString &name, const QString &text, const QString &icon, QVBoxLayout *layout)
{
    button->setObjectName(name);
    button->setText(text);
    button->setIcon(themedIcon(icon));
    button->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    button->setCheckable(true);
    setNavigationEntry(button);
    m_buttonGroup->addButton(button);
    layout->addWidget(button);
    return button;
}

void NavigationWidget::clearSelection()
{
    const QSignalBlocker blocker(this);
    // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted for the
    // loop and restored after it.
    m_buttonGroup->setExclusive(false);
    for (QAbstractButton *button : m_buttonGroup->buttons())
        button->setChecked(false);
    m_buttonGroup->setExclusive(true);
}

// Runs once, from the constructor: a view factory registered later does not enable its button.
// Tickets is the exception, since showDestination asks again.
void NavigationWidget::enableBuiltDestinations()
{
    const auto built = [](Navigator::Destination destination) { return Navigator::hasViewFactory(destination); };
    m_devicesButton->setEnabled(built(Navigator::Devices));
    m_allDevicesButton->setEnabled(built(Navigator::Devices));
    m_favDevicesButton->setEnabled(built(Navigator::FavoriteDevices));
    for (QToolButton *button : { m_librariesButton, m_sensorsButton, m_alarmsButton, m_mapsButton, m_reportsButton,
             m_logsButton, static_cast<QToolButton *>(m_ticketsButton), m_toolsButton })
        button->setEnabled(built(destinationOf(button)));
}

// Devices, and a destination without a button of its own, give the Devices button. destinationOf
// goes the other way by comparing against this method's results, so a new destination needs a case
// here and an entry in its array.
QToolButton *NavigationWidget::button(Navigator::Destination destination) const
{
    switch (destination) {
    case Navigator::FavoriteDevices:
        return m_favDevicesButton;
    case Navigator::Libraries:
        return m_librariesButton;
    case Navigator::Sensors:
        return m_sensorsButton;
    case Navigator::Alarms:
        return m_alarmsButton;
    case Navigator::Maps:
        return m_mapsButton;
    case Navigator::Reports:
        return m_reportsButton;
    case Navigator::Logs:
        return m_logsButton;
    case Navigator::Tickets:
        return m_ticketsButton;
    case Navigator::Tools:
        return m_toolsButton;
    default:
        return m_devicesButton;
    }
}

// Two buttons stand for Devices, so they are tested first; the loop then looks for the others
// through button(). An object that is none of the buttons gives None.
Navigator::Destination NavigationWidget::destinationOf(const QObject *button) const
{
    if (button == m_devicesButton || button == m_allDevicesButton)
        return Navigator::Devices;
    const Navigator::Destination destinations[]
        = { Navigator::FavoriteDevices, Navigator::Libraries, Navigator::Sensors, Navigator::Alarms, Navigator::Maps,
              Navigator::Reports, Navigator::Logs, Navigator::Tickets, Navigator::Tools };
    for (Navigator::Destination destination : destinations) {
        if (button == this->button(destination))
            return destination;
    }
    return Navigator::None;
}

// Runs for each toggled signal of the group. Choosing Maps while Libraries is checked calls it
// twice: first with false for Libraries, which returns before m_releasedOn is used up, then with
// true for Maps, which folds the filter box and emits Maps.
void NavigationWidget::navigationClicked(bool checked)
{
    // The button that an exclusive choice unchecks reports first: only the chosen one counts.
    if (!checked)
        return;
    const QObject *source = sender();
    // The event filter stored the button on release, before the button toggled itself. A choice
    // made by key or by setDestination finds no match here and so folds the box at once. The mark
    // is cleared so that it counts for one choice.
    const bool chosenByPointer = source == m_releasedOn;
    m_releasedOn = nullptr;
    if (source == m_devicesButton) {
        // All Objects is the Devices destination; its own run below announces it, once.
        m_allDevicesButton->setChecked(true);
        if (m_filterOpenPending)
            openFilterBox();
        return;
    }
    // The other filter entry tells whether the box is open: if it is not visible, the box has to
    // be unfolded for the entry just chosen.
    if (source == m_favDevicesButton)
        m_filterOpenPending = !m_allDevicesButton->isVisible();
    else if (source == m_allDevicesButton)
        m_filterOpenPending = !m_favDevicesButton->isVisible();
    const Navigator::Destination destination = destinationOf(source);
    if (destination != Navigator::Devices && destination != Navigator::FavoriteDevices) {
        foldFilterBox(chosenByPointer);
        m_filterOpenPending = false;
    } else {
        // Coming back to Devices or Favorites before the pointer has left the column cancels the
        // fold that was still waiting.
        m_foldPending = false;
    }
    if (m_filterOpenPending)
        openFilterBox();
    if (destination != Navigator::None)
        emit navigationChanged(destination);
}

// Animates the geometry directly, past the layout, from height 0 to filterBoxHeight. The flag is
// cleared first, so that the Devices run of navigationClicked does not open the box a second time
// after the nested All Objects run has done so.
void NavigationWidget::openFilterBox()
{
    m_filterOpenPending = false;
    m_devicesFilterWidget->show();
    m_devicesFilterWidget->resize(m_devicesFilterWidget->width(), 0);
    // A child of the box it unfolds, so that a look at the window finds it while it runs; it disposes of itself when
    // done, and goes with the box when the pane is deleted meanwhile.
    auto *animation = new QPropertyAnimation(m_devicesFilterWidget, "geometry", m_devicesFilterWidget);
    const QPoint topLeft = m_devicesFilterWidget->geometry().topLeft();
    animation->setStartValue(QRect(topLeft, QSize(width(), 0)));
    animation->setEndValue(QRect(topLeft, QSize(width(), filterBoxHeight)));
    animation->setDuration(filterAnimationMs);
    connect(animation, &QAbstractAnimation::finished, this, [this, animation] {
        animation->deleteLater();
        // One pixel more makes the layout place the opened box and the buttons below it anew.
        resize(width(), height() + 1);
    });
    animation->start();
}

// A postponed fold is finished by leaveEvent. If the pointer made the choice but is no longer over
// the column, no leave event would follow, so the box is hidden at once.
void NavigationWidget::foldFilterBox(bool chosenByPointer)
{
    m_foldPending = chosenByPointer && underMouse();
    if (!m_foldPending)
        m_devicesFilterWidget->hide();
}

// Installed on the buttons of the group, which is why watched can be cast to a button. The release
// is only recorded, not consumed, so the button still receives it and toggles. A key press is
// consumed when stepToEntry found an entry to go to.
bool NavigationWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease)
        m_releasedOn = watched;
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if ((key == Qt::Key_Up || key == Qt::Key_Down)
            && stepToEntry(static_cast<QAbstractButton *>(watched), key == Qt::Key_Down))
            return true;
    }
    return QFrame::eventFilter(watched, event);
}

// Up and Down go to the entry above or below, choosing it as the toolkit's arrow keys do in a group of buttons, but
// among the entries shown: the toolkit took the folded Devices filter's entries, still where they were, for
// neighbours, and Down from Libraries went back to All Objects. Past the column's end the key goes on as before.
bool NavigationWidget::stepToEntry(QAbstractButton *from, bool down)
{
    const QList<QAbstractButton *> entries = m_buttonGroup->buttons();
    const int step = down ? 1 : -1;
    // Hidden and disabled entries are passed over. With the box folded, Up from Libraries at index
    // 3 skips Favorites at 2 and All Objects at 1 and lands on Devices at 0.
    for (qsizetype at = entries.indexOf(from) + step; at >= 0 && at < entries.size(); at += step) {
        QAbstractButton *entry = entries.at(at);
        if (!entry->isVisible() || !entry->isEnabled())
            continue;
        // The keyboard moves first: choosing the entry may fold the filter it leaves, and the toolkit would hand the
        // focus of a folded entry to some other control on the way, which a screen reader then announced.
        entry->setFocus(down ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        // The choice moves along only if the entry left was the checked one; otherwise just the
        // focus moves. click() takes the usual way through navigationClicked.
        if (from->isChecked())
            entry->click();
        return true;
    }
    return false;
}

void NavigationWidget::leaveEvent(QEvent *event)
{
    QFrame::leaveEvent(event);
    if (m_foldPending) {
        m_foldPending = false;
        m_devicesFilterWidget->hide();
    }
}

// Blocking this widget's signals holds back navigationChanged but not the buttons' toggled
// signals, so navigationClicked still runs and opens or folds the box. Devices ends with All
// Objects checked, as after a click. A button that is already checked does not toggle, so a
// waiting fold stays as it is.
void NavigationWidget::setDestination(Navigator::Destination destination)
{
    const QSignalBlocker blocker(this);
    button(destination)->setChecked(true);
}

void NavigationWidget::hideDestination(Navigator::Destination destination)
{
    // isHidden() tells whether the button itself was hidden, whether or not the window is on
    // screen yet; isVisible() would be false for each button before the window is first shown.
    if (destination != Navigator::Tickets || m_ticketsButton->isHidden())
        return;
    m_ticketsButton->hide();
    m_ticketsButton->setEnabled(false);
}

void NavigationWidget::showDestination(Navigator::Destination destination)
{
    if (destination != Navigator::Tickets || !m_ticketsButton->isHidden())
        return;
    m_ticketsButton->show();
    // Shown again, the button is enabled only if a Tickets view can be built, the same rule as at
    // construction.
    m_ticketsButton->setEnabled(Navigator::hasViewFactory(Navigator::Tickets));
}

// A count below 1 removes the badge. 99 is shown as it is, 100 and more as ">99", which keeps the
// text short enough for the badge.
void NavigationWidget::setTicketCount(int count)
{
    if (count < 1) {
        m_ticketsButton->setBadgeVisible(false);
        return;
    }
    m_ticketsButton->setBadgeText(count > 99 ? QStringLiteral(">99") : QString::number(count));
    m_ticketsButton->setBadgeShape(BadgedToolButton::Ellipse);
    // The count stays black on both themes; the dark fill is light enough to carry it against the outline.
    if (VraxDesktopApplication::instance()->darkModeActive())
        m_ticketsButton->setBadgeColors(QColor(190, 200, 222), QColor(105, 118, 147), Qt::black);
    else
        m_ticketsButton->setBadgeColors(QColor(218, 212, 171), QColor(122, 117, 64), Qt::black);
    m_ticketsButton->setBadgeFontSize(9);
    m_ticketsButton->setBadgeVisible(true);
}

void NavigationWidget::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    // A height of 700 is compact, 701 is not. The buttons are touched only when the answer
    // changes, not on each step of a resize.
    const bool compact = height() <= compactHeightLimit;
    if (compact != m_compactLayout)
        setCompactLayout(compact);
}

void NavigationWidget::setCompactLayout(bool compact)
{
    m_compactLayout = compact;
    for (QToolButton *button : qAsConst(m_mainButtons)) {
        button->setIconSize(compact ? QSize(16, 16) : QSize(32, 32));
        button->setToolButtonStyle(compact ? Qt::ToolButtonTextBesideIcon : Qt::ToolButtonTextUnderIcon);
    }
}

#include "moc_NavigationWidget.cpp"
