/*
 * Fills the button's menu with one entry per sort column and keeps track of the current entry and
 * its order. buildMenu has to come first, since setSortIndicator does nothing without a menu. A
 * click runs through menuItemClicked, which settles the order, then setSortIndicator, which
 * updates icons and tool tip, and ends in sortIndicatorChanged. setSortIndicator emits nothing
 * itself, so a caller can mirror a sort made elsewhere without an echo.
 */
#include "SortActionWidget.h"

#include "IconMenuButtonForm.h"
#include "SortActionWidgetItem.h"
#include "ToolkitResources.h"
#include "desktop/widgets/controls/CustomToolButton.h"
#include "desktop/widgets/theme/ThemeMode.h"
#include "desktop/widgets/theme/ThemeResources.h"

#include <QMenu>
#include <QVBoxLayout>

SortActionWidget::SortActionWidget(QWidget *parent)
    : QWidget(parent)
{
    setupUi();
}

void SortActionWidget::setupUi()
{
    initToolkitResources();
    m_button = setupIconMenuButtonForm(this, QStringLiteral("SortActionWidget"), QStringLiteral("sortActionButton"),
        QStringLiteral(":/actionicons/resources/graphics/action_sort.svg"));
    m_button->setAccessibleName(tr("Sort"));
}

void SortActionWidget::buildMenu(const QStringList &titles, int noSortingIndex)
{
    m_noSortingIndex = noSortingIndex;
    m_order = Qt::AscendingOrder;
    // The old entries are deleted with their menu, so no pointer to one of them may be kept.
    m_currentAction = nullptr;
    m_button->setButtonType(CustomToolButton::ghostButton);
    m_button->setIcon(QIcon(darkModeActive() ? QStringLiteral(":/actionicons/resources/graphics/action_sort_dark.svg")
                                             : QStringLiteral(":/actionicons/resources/graphics/action_sort.svg")));
    // A menu of an earlier call goes now, not when the widget does.
    if (m_menu)
        m_menu->deleteLater();
    m_menu = new QMenu(this);
    m_menu->setProperty("menuType", QStringLiteral("newStyle"));
    for (int i = 0; i < titles.size(); ++i) {
        auto *item = new SortActionWidgetItem(m_menu);
        item->setText(i == noSortingIndex ? tr("No Sorting") : titles.at(i));
        // The entry's place in titles travels with it; menuItemClicked reads it back as the
        // logical index.
        item->setData(i);
        m_menu->addAction(item);
    }
    m_button->setMenu(m_menu);
    setSortIndicator(noSortingIndex, Qt::AscendingOrder);
    connect(m_menu, &QMenu::triggered, this, &SortActionWidget::menuItemClicked);
}

void SortActionWidget::setSortIndicator(int logicalIndex, Qt::SortOrder order)
{
    if (!m_menu)
        return;
    const QList<QAction *> actions = m_menu->actions();
    // An index outside the menu, such as a noSortingIndex of -1, leaves the icons, current entry
    // and order as they were.
    if (logicalIndex < 0 || logicalIndex >= actions.size())
        return;
    for (QAction *action : actions)
        action->setIcon(QIcon());
    m_currentAction = actions.at(logicalIndex);
    m_order = order;
    QString icon;
    if (logicalIndex == m_noSortingIndex) {
        m_button->setToolTip(m_currentAction->text());
        icon = darkModeActive() ? QStringLiteral(":/components/combobox_selected_item-dark")
                                : QStringLiteral(":/components/combobox_selected_item");
    } else {
        const bool descending = order == Qt::DescendingOrder;
        m_button->setToolTip(tr("Sorted by %1 (%2 order)")
                                 .arg(m_currentAction->text(), descending ? tr("descending") : tr("ascending")));
        icon = descending ? QStringLiteral(":/components/sort_arrow_down_active")
                          : QStringLiteral(":/components/sort_arrow_up_active");
    }
    m_currentAction->setIcon(QIcon(icon));
}

void SortActionWidget::menuItemClicked(QAction *action)
{
    // Only a repeated choice flips the order; another entry takes over the one in force. With
    // column 2 ascending, a second click on it gives descending, and a click on column 0 then
    // sorts that descending too.
    if (action == m_currentAction)
        m_order = m_order == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    const int position = action->data().toInt();
    setSortIndicator(position, m_order);
    emit sortIndicatorChanged(position, m_order);
}

#include "moc_SortActionWidget.cpp"
