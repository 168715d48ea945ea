/*
 * Gives views defaults that report no parameters and ignore re-aiming, and a way to report their
 * current state.
 */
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

void NavigatableWidget::overrideWithActiveParameters()
{
    // The destination sent is None unless the derived view has set m_destination.
    emit overrideActiveParameters(m_destination, NavigationParametersPointer(activeParameters()));
}

#include "moc_NavigatableWidget.cpp"
