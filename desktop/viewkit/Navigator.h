#pragma once

#include "desktop/viewkit/BaseNavigationParameters.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>

class Account;
class EventBus;
class NavigatableWidget;
class QLayout;
class QWidget;

// The view switcher of a server window: builds the main view of a destination into the window's content layout,
// throws the previous one away and keeps a back stack of what the user looked at.
class Navigator : public QObject
{
    Q_OBJECT
public:
    enum Destination : int {
        None = 0,
        Devices = 1,
        FavoriteDevices = 2,
        Libraries = 3,
        Sensors = 4,
        Alarms = 5,
        Maps = 6,
        Reports = 7,
        Logs = 8,
        Tickets = 9,
        Tools = 11,
        PolyvaneDashboardPage = 12,
        PolyvaneDetailsPage = 13,
        PolyvaneStatisticsPage = 14,
        PolyvaneSetsPage = 15,
        PolyvaneDevicesPage = 16,
    };
    Q_ENUM(Destination)

    // Builds the view of one destination for an account; the view's parent is the window.
    using ViewFactory = std::function<NavigatableWidget *(
        Account *account, EventBus *eventBus, BaseNavigationParameters *parameters, QWidget *parent)>;
    // The main views register how they are built; a destination without a factory shows no view.
    static void registerViewFactory(Destination destination, const ViewFactory &factory);
    static void unregisterViewFactory(Destination destination);
    // Whether the destination has a view to show; what is not built yet is offered nowhere.
    static bool hasViewFactory(Destination destination);

    static constexpr int maximumBackStackSize = 30;

    Navigator(int accountSqlId, EventBus *eventBus, QLayout *contentLayout, QObject *parent);
    ~Navigator() override;

    void saveViewSettings();
    NavigatableWidget *currentView() const;
    Destination currentDestination() const { return m_destination; }
    BaseNavigationParameters *activeParameters() const { return m_activeParameters.data(); }
    int backStackSize() const { return m_backStack.size(); }

public slots:
    void navigateTo(Navigator::Destination destination, BaseNavigationParameters *parameters);
    void goBack();
    void viewHasNavigatedInternally(Navigator::Destination destination);
    void viewWantsToOverrideActiveDestination(
        Navigator::Destination destination, const NavigationParametersPointer &parameters);

signals:
    void viewCreated(Navigator::Destination destination, NavigatableWidget *view);
    void backstackNoLongerEmpty();
    void backstackEmpty();

private:
    struct Entry
    {
        Destination destination;
        NavigationParametersPointer parameters;
    };

    void pushHistory();
    void setActiveDestination(Destination destination, const NavigationParametersPointer &parameters, bool push);
    void createView(Destination destination, const NavigationParametersPointer &parameters, bool recreate);
    NavigatableWidget *buildView(Destination destination, BaseNavigationParameters *parameters) const;
    void attachView(NavigatableWidget *view);
    static bool sameParameters(const NavigationParametersPointer &active, const BaseNavigationParameters *other);

    int m_accountSqlId;
    EventBus *m_eventBus;
    QLayout *m_contentLayout;
    Destination m_destination = None;
    NavigationParametersPointer m_activeParameters;
    QList<Entry> m_backStack;
    QPointer<NavigatableWidget> m_currentView;
};
