#pragma once

#include <QWidget>

class CustomToolButton;
class QAction;
class QMenu;

// An icon button whose menu chooses the sort column, or no sorting; choosing the current column again flips the
// order. The current entry carries the order's icon and the button's tool tip names the sort.
class SortActionWidget : public QWidget
{
    Q_OBJECT
public:
    explicit SortActionWidget(QWidget *parent = nullptr);

    void buildMenu(const QStringList &titles, int noSortingIndex);

    CustomToolButton *button() const { return m_button; }
    QMenu *menu() const { return m_menu; }
    QAction *currentAction() const { return m_currentAction; }
    Qt::SortOrder order() const { return m_order; }

public slots:
    void setSortIndicator(int logicalIndex, Qt::SortOrder order);
    void menuItemClicked(QAction *action);

signals:
    void sortIndicatorChanged(int logicalIndex, Qt::SortOrder order);

private:
    void setupUi();

    CustomToolButton *m_button = nullptr;
    QMenu *m_menu = nullptr;
    int m_noSortingIndex = -1;
    Qt::SortOrder m_order = Qt::AscendingOrder;
    QAction *m_currentAction = nullptr;
};
