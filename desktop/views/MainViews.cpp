/*
 * Connects the navigator's destinations to the view classes built for them. Registering creates no
 * view: the lambdas run only when a view is asked for, and the parent passed in then becomes an
 * argument of the new view.
 */
#include "MainViews.h"

#include "desktop/storage/Account.h"
#include "desktop/viewkit/Navigator.h"
#include "desktop/views/AlarmsView.h"
#include "desktop/views/DevicesView.h"
#include "desktop/views/FavDevicesView.h"
#include "desktop/views/LibrariesView.h"
#include "desktop/views/LogsView.h"
#include "desktop/views/MapsView.h"
#include "desktop/views/ReportsView.h"
#include "desktop/views/SensorsView.h"
#include "desktop/views/TicketsView.h"
#include "desktop/views/ToolsView.h"

namespace {

// Fits views whose constructor takes account, event bus, parameters and parent in this order. A
// view with another constructor does not compile here and needs a lambda of its own, as the tools
// view has.
template<typename View> void registerView(Navigator::Destination destination)
{
    Navigator::registerViewFactory(
        destination, [](Account *account, EventBus *eventBus, BaseNavigationParameters *parameters, QWidget *parent) {
            return new View(account, eventBus, parameters, parent);
        });
}

} // namespace

void registerMainViews()
{
    registerView<DevicesView>(Navigator::Devices);
    registerView<MapsView>(Navigator::Maps);
    registerView<ReportsView>(Navigator::Reports);
    registerView<LogsView>(Navigator::Logs);
    registerView<FavDevicesView>(Navigator::FavoriteDevices);
    registerView<LibrariesView>(Navigator::Libraries);
    registerView<AlarmsView>(Navigator::Alarms);
    registerView<SensorsView>(Navigator::Sensors);
    registerView<TicketsView>(Navigator::Tickets);
    // The tools view talks to no server: it needs only the account's id.
    Navigator::registerViewFactory(
        Navigator::Tools, [](Account *account, EventBus *, BaseNavigationParameters *parameters, QWidget *parent) {
            // Without an account the view gets the id -1.
            return new ToolsView(parameters, account ? account->sqlId() : -1, parent);
        });
}
