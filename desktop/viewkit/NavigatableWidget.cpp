#include "NavigatableWidget.h"

NavigatableWidget::NavigatableWidget(QWidget *parent)
    : QWidget(parent)
{ }

BaseNavigationParameters *NavigatableWidget::activeParameters()
{
    return nullptr;
}

void NavigatableWidget::navigate(BaseNavigationParameters *parameters)
{
    Q_UNUSED(parameters)
}

#include "moc_NavigatableWidget.cpp"
