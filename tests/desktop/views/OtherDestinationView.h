#pragma once

#include "desktop/windows/NavigatableWidget.h"

// A bare view of another destination, for tests that navigate away from a view and back.
class OtherDestinationView : public NavigatableWidget
{
    Q_OBJECT
public:
    OtherDestinationView(Navigator::Destination destination, QWidget *parent)
        : NavigatableWidget(parent)
    {
        m_destination = destination;
    }
    void saveSettings() override { }
    QString title(bool) const override { return QString(); }
    void refresh(bool) override { }
};
