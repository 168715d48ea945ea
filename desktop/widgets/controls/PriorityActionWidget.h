#pragma once

#include <QWidgetAction>

class PriorityWidget;

// A menu entry that holds the five-star priority control, so that a priority can be set right inside a menu.
class PriorityActionWidget : public QWidgetAction
{
    Q_OBJECT
public:
    explicit PriorityActionWidget(QObject *parent = nullptr);

    PriorityWidget *priorityWidget() const { return m_priorityWidget; }

private:
    PriorityWidget *m_priorityWidget;
};
