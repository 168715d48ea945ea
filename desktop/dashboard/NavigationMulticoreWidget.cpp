/*
 * Builds a column of checkable buttons and turns their toggling into navigation signals. A
 * button's place in m_destinationButtons is its destination counted from firstPolyvaneDestination,
 * so the mapping is plain arithmetic in both directions. An exclusive group keeps one button
 * checked while the user clicks. Changes made by the window go through methods that block the
 * pane's signals, so they are not reported back as a choice. The More button stands outside the
 * group and opens a menu.
 */
#include "desktop/dashboard/NavigationMulticoreWidget.h"

#include "desktop/views/NavigationResources.h"
#include "desktop/widgets/ToolButton.h"
#include "desktop/widgets/UiHelpers.h"
#include "desktop/widgets/controls/BadgedToolButton.h"

#include <QButtonGroup>
#include <QMenu>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The destination of the first button; with Dashboard at 12, index 2 stands for 14.
constexpr int firstPolyvaneDestination = Navigator::PolyvaneDashboardPage;

QString polyvaneNavigationIcon(const char *name)
{
    return QStringLiteral(":/nav/resources/graphics/%1.svg").arg(QLatin1String(name));
}

} // namespace

NavigationMulticoreWidget::NavigationMulticoreWidget(QWidget *parent)
    : QFrame(parent)
{
    initNavigationResources();
    setupForm();
    for (QToolButton *button : qAsConst(m_destinationButtons)) {
        button->setCursor(Qt::PointingHandCursor);
        // The toggled signal also reports a check made in code, not just a click, which is why
        // setCurrentDestination needs its signal blocker.
        connect(button, &QToolButton::toggled, this, &NavigationMulticoreWidget::navigationClicked);
    }
    m_moreButton->setCursor(Qt::PointingHandCursor);
    createMoreMenu();
    connect(m_moreButton, &QToolButton::clicked, this, &NavigationMulticoreWidget::showMoreMenu);
}

NavigationMulticoreWidget::~NavigationMulticoreWidget() = default;

void NavigationMulticoreWidget::setupForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("NavigationMulticoreWidget"));
    resize(78, 285);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    m_verticalLayout = new QVBoxLayout(this);
    m_verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    m_verticalLayout->setSpacing(0);
    m_verticalLayout->setContentsMargins(0, 0, 0, 0);
    m_buttonGroup = new QButtonGroup(this);
    m_buttonGroup->setObjectName(QStringLiteral("buttonGroup"));
    m_buttonGroup->setExclusive(true);

    // The order of these calls is the order of the destinations: a button added in between shifts
    // the meaning of those after it.
    addButton(new QToolButton(this), QStringLiteral("dashBoardButton"), tr("Dashboard"),
        polyvaneNavigationIcon("icon_monitor_dashboard"));
    addButton(
        new QToolButton(this), QStringLiteral("detailsButton"), tr("Details"), polyvaneNavigationIcon("icon_details"));
    addButton(new QToolButton(this), QStringLiteral("serversStatisticsButton"), tr("Statistics"),
        polyvaneNavigationIcon("icon_reports"));
    addButton(
        new QToolButton(this), QStringLiteral("polyvaneSetsButton"), tr("Sets"), polyvaneNavigationIcon("icon_sets"));
    QToolButton *overview = addButton(new BadgedToolButton(this), QStringLiteral("polyvaneOverviewButton"),
        tr("Overview"), polyvaneNavigationIcon("icon_overview"));
    // The style sheet sizes the other buttons' texts by this property; the badged button draws its own.
    overview->setProperty("texttype", QVariant());
    // This check comes before the constructor connects the toggled signals, so it announces
    // nothing.
    m_destinationButtons.first()->setChecked(true);
    m_verticalLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    // Enter opens the menu too, as on the other buttons of the client.
    m_moreButton = new ToolButton(this);
    m_moreButton->setObjectName(QStringLiteral("polyvaneMoreButton"));
    m_moreButton->setIcon(QIcon(polyvaneNavigationIcon("icon_more")));
    m_moreButton->setAccessibleName(tr("More"));
    m_moreButton->setIconSize(QSize(32, 32));
    m_moreButton->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_moreButton->setPopupMode(QToolButton::InstantPopup);
    m_moreButton->setProperty("texttype", QString());
    m_verticalLayout->addWidget(m_moreButton);
    setWindowTitle(QString());
}

QToolButton *NavigationMulticoreWidget::addButton(
    QToolButton *button, const QString &name, const QString &text, const QString &icon)
{
    button->setObjectName(name);
    button->setText(text);
    button->setIcon(QIcon(icon));
    button->setIconSize(QSize(32, 32));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    button->setCheckable(true);
    setNavigationEntry(button);
    button->setProperty("texttype", QString());
    m_buttonGroup->addButton(button);
    m_verticalLayout->addWidget(button);
    m_destinationButtons.append(button);
    return button;
}

void NavigationMulticoreWidget::createMoreMenu()
{
    // The button owns the menu but does not have it set as its own, so a click reaches
    // showMoreMenu, which chooses the position.
    m_moreMenu = new QMenu(m_moreButton);
    m_moreMenu->setProperty("menuType", QStringLiteral("polyvaneControls"));
    m_moreMenu->addAction(tr("Configuration Import && Export"), this, &NavigationMulticoreWidget::configShareRequested);
}

void NavigationMulticoreWidget::showMoreMenu()
{
    m_moreMenu->exec(m_moreButton->mapToGlobal(QPoint(m_moreButton->width() + 3, 0)));
}

QToolButton *NavigationMulticoreWidget::button(Navigator::Destination destination) const
{
    // An index outside the list gives null: 14 - 12 = 2 finds the third button, 20 - 12 = 8 finds
    // none.
    return m_destinationButtons.value(destination - firstPolyvaneDestination);
}

// A switch of views toggles two buttons, the old one off and the new one on; only the one going on
// is announced.
void NavigationMulticoreWidget::navigationClicked(bool checked)
{
    if (!checked)
        return;
    // Without a signal behind the call sender() is null, the index is -1 and nothing is emitted.
    const int index = m_destinationButtons.indexOf(qobject_cast<QToolButton *>(sender()));
    if (index >= 0)
        emit navigationChanged(Navigator::Destination(firstPolyvaneDestination + index));
}

void NavigationMulticoreWidget::setCurrentDestination(Navigator::Destination destination)
{
    // Blocks the pane's own signals, not those of the buttons: navigationClicked still runs, but
    // its signal reaches nobody.
    const QSignalBlocker blocker(this);
    QToolButton *target = button(destination);
    (target ? target : m_destinationButtons.first())->setChecked(true);
}

void NavigationMulticoreWidget::clearSelection()
{
    const QSignalBlocker blocker(this);
    // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted for the
    // loop. Afterwards no button is checked, and a click on the view shown last toggles its button
    // again and is announced.
    m_buttonGroup->setExclusive(false);
    for (QToolButton *button : qAsConst(m_destinationButtons))
        button->setChecked(false);
    m_buttonGroup->setExclusive(true);
}

void NavigationMulticoreWidget::setDestinationEnabled(Navigator::Destination destination, bool enabled)
{
    if (QToolButton *target = button(destination))
        target->setEnabled(enabled);
}

#include "moc_NavigationMulticoreWidget.cpp"
