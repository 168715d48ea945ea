#pragma once

#include <QObject>
#include <QStringList>

class AppSettings;
class QAction;
class QActionGroup;
class QMenu;
class QToolButton;

// The sort menu of a sensor list: one checkable entry per sort item, the first of them "No Sorting", the chosen
// one marked with its direction. Choosing the checked entry again turns the direction round; another entry sorts
// ascending. The sort button's tool tip says what the list is sorted by.
class SensorSortMenu : public QObject
{
    Q_OBJECT
public:
    // The entries in the order of their items; the menu belongs to the button's window through parent.
    SensorSortMenu(const QStringList &texts, bool initiallyAscending, QToolButton *button, QWidget *parent);

    // Takes the stored item and directions from the open settings group, or makes defaultItem current with the
    // initial directions when none are stored; a stored item that names no entry counts as none stored.
    void restore(AppSettings &settings, int defaultItem);
    // Stores the checked item and both directions in the open settings group.
    void save(AppSettings &settings) const;

    QMenu *menu() const { return m_menu; }
    int currentItem() const { return m_currentItem; }
    bool ascending() const { return m_ascending; }
    // The table's own direction, kept with the list's for the next start.
    bool tableAscending() const { return m_tableAscending; }
    void setTableAscending(bool ascending) { m_tableAscending = ascending; }

    static constexpr int NoSorting = 0;

signals:
    // The user chose an entry; item and direction are set already.
    void sortChosen();

private:
    void actionTriggered(QAction *action);
    void makeCurrent(QAction *action);
    void updateToolTip(QAction *action);
    void updateIcon(QAction *action);

    QMenu *m_menu = nullptr;
    QActionGroup *m_group = nullptr;
    QAction *m_currentAction = nullptr;
    QToolButton *m_button = nullptr;
    int m_currentItem = 0;
    bool m_ascending;
    bool m_tableAscending = false;
    QString m_ascendingIcon;
    QString m_descendingIcon;
    QString m_checkedIcon;
};
