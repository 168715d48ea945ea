#pragma once

#include <QWidget>

class QScrollArea;
class QTabBar;
class QToolButton;

// A row of tabs wider than its room that moves only when the user scrolls it: with its arrows, or with the keys that
// choose another tab. A click on a tab at an edge, a tab that changes its icon or text, or a new tab leave the row
// where it is. The tab bar itself never scrolls: it stands at its full width in a viewport of this widget's width.
class ScrollingTabStrip : public QWidget
{
    Q_OBJECT
public:
    // Takes the tab bar in; it becomes a child of the strip.
    explicit ScrollingTabStrip(QTabBar *tabs, QWidget *parent = nullptr);
    ~ScrollingTabStrip() override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // How far the row is scrolled, in pixels from its start.
    int scrolled() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // To the start of the next tab that is cut at that side (-1 left, 1 right).
    void scrollTowards(int side);
    void showCurrentTab();
    void fitTabs();
    void updateArrows();
    void updateArrowStates();

    QTabBar *m_tabs;
    QScrollArea *m_area;
    QToolButton *m_left;
    QToolButton *m_right;
};
