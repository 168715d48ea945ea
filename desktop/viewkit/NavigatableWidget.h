#pragma once

#include "desktop/viewkit/Navigator.h"

#include <QWidget>

// The base of every main view: what the navigator and the window ask of a view, and the signals by which a view
// reports or requests navigation.
class NavigatableWidget : public QWidget
{
    Q_OBJECT
public:
    explicit NavigatableWidget(QWidget *parent = nullptr);

    // A new parameters object that describes what the view shows now; the caller takes it.
    virtual BaseNavigationParameters *activeParameters();
    // Re-aims the existing view (same destination, other parameters).
    virtual void navigate(BaseNavigationParameters *parameters);
    virtual void saveSettings() = 0;
    virtual QString title(bool translated) const = 0;
    virtual void refresh(bool automatic) = 0;

    Navigator::Destination destination() const { return m_destination; }

signals:
    void internalNavigation(Navigator::Destination destination);
    // What the view shows replaces the navigator's current place, without a history entry. Shared: the parameters go
    // with the last holder, also when nobody receives them.
    void overrideActiveParameters(Navigator::Destination destination, const NavigationParametersPointer &parameters);
    void navigateTo(Navigator::Destination destination, BaseNavigationParameters *parameters);

protected:
    // Tells the navigator that its current place is what the view shows now (activeParameters).
    void overrideWithActiveParameters();

    Navigator::Destination m_destination = Navigator::None;
};
