/*
 * Keeps the sort item and direction of a sensor list and shows them on the menu entries and the
 * button. restore() makes the first entry current, after which a click runs through
 * actionTriggered() and makeCurrent() and ends in sortChosen(). The direction has to be set before
 * makeCurrent(), because the tool tip and the icon are built from it.
 */
#include "SensorSortMenu.h"

#include "desktop/views/MainViewParts.h"
#include "shared/AppSettings.h"

#include <QActionGroup>
#include <QMenu>
#include <QToolButton>

namespace SensorSortMenuInternal {

const QString menuSortByKey = QStringLiteral("sortBy");
const QString menuSortAscendingKey = QStringLiteral("sortAscending");
const QString menuSortTableAscendingKey = QStringLiteral("sortTableAscending");

} // namespace SensorSortMenuInternal

SensorSortMenu::SensorSortMenu(const QStringList &texts, bool initiallyAscending, QToolButton *button, QWidget *parent)
    : QObject(parent)
    , m_button(button)
    , m_ascending(initiallyAscending)
{
    m_menu = new QMenu(parent);
    m_menu->setObjectName(QStringLiteral("sortMenu"));
    m_group = new QActionGroup(this);
    m_group->setExclusive(true);
    for (int item = 0; item < texts.size(); ++item) {
        QAction *action = m_menu->addAction(texts.at(item));
        action->setCheckable(true);
        // The entry's data is its position, so a stored number can serve both as an index into the
        // menu's actions and as the item.
        action->setData(item);
        m_group->addAction(action);
    }
    const MainViewParts::SortIcons icons = MainViewParts::sortIcons();
    m_ascendingIcon = icons.ascending;
    m_descendingIcon = icons.descending;
    m_checkedIcon = icons.checked;
    m_button->setMenu(m_menu);
    connect(m_menu, &QMenu::triggered, this, &SensorSortMenu::actionTriggered);
}

void SensorSortMenu::restore(AppSettings &settings, int defaultItem)
{
    using namespace SensorSortMenuInternal;
    const QList<QAction *> actions = m_menu->actions();
    // defaultItem has to name an entry, since current is used below without a null test when
    // nothing valid is stored.
    QAction *current = actions.value(defaultItem);
    if (settings.contains(menuSortByKey) && settings.contains(menuSortAscendingKey)) {
        const int stored = settings.value(menuSortByKey, defaultItem).toInt();
        // With six entries a stored 6 or -1 fails here, and the stored directions are then left
        // unread along with it.
        if (stored >= 0 && stored < actions.size()) {
            current = actions.at(stored);
            m_ascending = settings.value(menuSortAscendingKey, false).toBool();
            m_tableAscending = settings.value(menuSortTableAscendingKey, false).toBool();
        }
    }
    // No sortChosen() is sent from here; the caller applies the restored sort itself.
    m_currentItem = current->data().toInt();
    makeCurrent(current);
}

void SensorSortMenu::save(AppSettings &settings) const
{
    using namespace SensorSortMenuInternal;
    // Before restore() or a click no entry is checked, and the stored values stay untouched.
    const QAction *checked = m_group->checkedAction();
    if (!checked)
        return;
    settings.setValue(menuSortByKey, checked->data().toInt());
    settings.setValue(menuSortAscendingKey, m_ascending);
    settings.setValue(menuSortTableAscendingKey, m_tableAscending);
}

void SensorSortMenu::actionTriggered(QAction *action)
{
    const int item = action->data().toInt();
    // Choosing item 1 while it sorts ascending turns it to descending; choosing item 2 next starts
    // ascending again.
    if (item == m_currentItem) {
        m_ascending = !m_ascending;
    } else {
        m_ascending = true;
        // The mark is an icon, which the exclusive group does not manage, so the entry left behind
        // has to lose it here.
        if (m_currentAction)
            m_currentAction->setIcon(QIcon());
    }
    m_currentItem = item;
    makeCurrent(action);
    emit sortChosen();
}

void SensorSortMenu::makeCurrent(QAction *action)
{
    updateToolTip(action);
    action->setChecked(true);
    updateIcon(action);
    m_currentAction = action;
}

void SensorSortMenu::updateToolTip(QAction *action)
{
    // Without sorting there is no direction to name, so the entry's text stands alone.
    if (action->data().toInt() == NoSorting) {
        m_button->setToolTip(action->text());
        return;
    }
    m_button->setToolTip(
        tr("Sorted by %1 (%2 order)").arg(action->text(), m_ascending ? tr("ascending") : tr("descending")));
}

void SensorSortMenu::updateIcon(QAction *action)
{
    if (action->data().toInt() == NoSorting)
        action->setIcon(QIcon(m_checkedIcon));
    else
        action->setIcon(QIcon(m_ascending ? m_ascendingIcon : m_descendingIcon));
}

#include "moc_SensorSortMenu.cpp"
