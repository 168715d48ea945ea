/*
 * Switches the content area between main views and keeps the history behind them. A request runs
 * through navigateTo, which skips a repeat of the current place, pushes the place being left and
 * has createView either re-aim the current view or build another from its registered factory.
 * goBack feeds createView from the stack without pushing. m_destination and m_activeParameters
 * describe the current place and are what pushHistory stores, so they must still hold the old
 * place when it runs.
 */
#include "Navigator.h"

#include "NavigatableWidget.h"
#include "desktop/core/CentralInformationManager.h"

#include <QHash>
#include <QLayout>

namespace {

QHash<int, Navigator::ViewFactory> &viewFactories()
{
    // Built on first use, so factories can be registered during static initialisation; every
    // navigator shares this one table.
    static QHash<int, Navigator::ViewFactory> factories;
    return factories;
}

} // namespace

void Navigator::registerViewFactory(Destination destination, const ViewFactory &factory)
{
    viewFactories().insert(destination, factory);
}

void Navigator::unregisterViewFactory(Destination destination)
{
    viewFactories().remove(destination);
}

bool Navigator::hasViewFactory(Destination destination)
{
    return viewFactories().contains(destination);
}

Navigator::Navigator(int accountSqlId, EventBus *eventBus, QLayout *contentLayout, QObject *parent)
    : QObject(parent)
    , m_accountSqlId(accountSqlId)
    , m_eventBus(eventBus)
    , m_contentLayout(contentLayout)
{ }

Navigator::~Navigator() = default;

void Navigator::saveViewSettings()
{
    if (m_currentView)
        m_currentView->saveSettings();
}

NavigatableWidget *Navigator::currentView() const
{
    return m_currentView;
}

bool Navigator::sameParameters(const NavigationParametersPointer &active, const BaseNavigationParameters *other)
{
    // The active side asks, because isEqual need not be symmetric; absent parameters on either
    // side count as different, so such a request is carried out.
    return active && other && active->isEqual(other);
}

void Navigator::navigateTo(Navigator::Destination destination, BaseNavigationParameters *parameters)
{
    // Taking the parameters here releases them when they are not kept, whatever path is taken below.
    const NavigationParametersPointer requested(parameters);
    if (destination == m_destination && sameParameters(m_activeParameters, parameters))
        return;
    const bool recreate = destination != m_destination;
    pushHistory();
    createView(destination, requested, recreate);
}

void Navigator::goBack()
{
    if (m_backStack.isEmpty())
        return;
    const Entry entry = m_backStack.takeLast();
    if (m_backStack.isEmpty())
        emit backstackEmpty();
    if (entry.destination != m_destination) {
        createView(entry.destination, entry.parameters, true);
        return;
    }
    if (sameParameters(m_activeParameters, entry.parameters.data()))
        return;
    m_activeParameters.reset();
    createView(entry.destination, entry.parameters, false);
}

void Navigator::viewHasNavigatedInternally(Navigator::Destination destination)
{
    auto *view = qobject_cast<NavigatableWidget *>(sender());
    const NavigationParametersPointer parameters(view ? view->activeParameters() : nullptr);
    // The view has already moved on, while m_activeParameters still holds the old place for the
    // history.
    setActiveDestination(destination, parameters, true);
}

void Navigator::viewWantsToOverrideActiveDestination(
    Navigator::Destination destination, const NavigationParametersPointer &parameters)
{
    setActiveDestination(destination, parameters, false);
}

void Navigator::pushHistory()
{
    // Nothing has been shown yet, so the first navigation leaves no entry.
    if (m_destination == None)
        return;
    for (const Entry &entry : qAsConst(m_backStack)) {
        // The pointers are compared, not the contents: only the very same object, or null on both
        // sides, counts as already stored.
        if (entry.destination == m_destination && entry.parameters == m_activeParameters)
            return;
    }
    m_backStack.append({ m_destination, m_activeParameters });
    if (m_backStack.size() == 1)
        emit backstackNoLongerEmpty();
    if (m_backStack.size() > maximumBackStackSize)
        m_backStack.removeFirst();
}

void Navigator::setActiveDestination(Destination destination, const NavigationParametersPointer &parameters, bool push)
{
    if (push)
        pushHistory();
    m_destination = destination;
    m_activeParameters = parameters;
}

void Navigator::createView(Destination destination, const NavigationParametersPointer &parameters, bool recreate)
{
    m_destination = destination;
    if (!recreate) {
        if (m_currentView)
            m_currentView->navigate(parameters.data());
        // Set after navigate(), so the request stands even if the view reported other parameters
        // meanwhile.
        m_activeParameters = parameters;
        return;
    }
    NavigatableWidget *view = buildView(destination, parameters.data());
    // Asked of the new view rather than taken from the request, so later requests are compared
    // with what the view reports.
    if (view)
        m_activeParameters = NavigationParametersPointer(view->activeParameters());
    if (m_currentView) {
        NavigatableWidget *old = m_currentView;
        old->saveSettings();
        m_contentLayout->removeWidget(old);
        // Deletion is deferred because the navigation may come from a signal of this very view,
        // whose code is still running.
        old->deleteLater();
        m_currentView = nullptr;
    }
    attachView(view);
}

NavigatableWidget *Navigator::buildView(Destination destination, BaseNavigationParameters *parameters) const
{
    Account *account = CentralInformationManager::instance()->account(m_accountSqlId);
    const ViewFactory factory = viewFactories().value(destination);
    // An unregistered destination yields an empty factory, which must not be called.
    if (!account || !factory)
        return nullptr;
    return factory(account, m_eventBus, parameters, qobject_cast<QWidget *>(parent()));
}

void Navigator::attachView(NavigatableWidget *view)
{
    m_currentView = view;
    if (!view)
        return;
    m_contentLayout->addWidget(view);
    connect(view, &NavigatableWidget::internalNavigation, this, &Navigator::viewHasNavigatedInternally);
    connect(view, &NavigatableWidget::overrideActiveParameters, this, &Navigator::viewWantsToOverrideActiveDestination);
    connect(view, &NavigatableWidget::navigateTo, this, &Navigator::navigateTo);
    // Emitted last, when the view is in the layout and connected, so a receiver can navigate at
    // once.
    emit viewCreated(m_destination, view);
}

#include "moc_Navigator.cpp"
