/*
 * Wraps the priority control in a container with a layout; setDefaultWidget() hands the parentless
 * container, and with it the control, to the action.
 */
#include "PriorityActionWidget.h"

#include "desktop/widgets/PriorityWidget.h"

#include <QHBoxLayout>

PriorityActionWidget::PriorityActionWidget(QObject *parent)
    : QWidgetAction(parent)
{
    auto *container = new QWidget;
    auto *layout = new QHBoxLayout(container);
    m_priorityWidget = new PriorityWidget(container);
    layout->addWidget(m_priorityWidget);
    setDefaultWidget(container);
}

#include "moc_PriorityActionWidget.cpp"
