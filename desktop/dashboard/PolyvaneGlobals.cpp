/*
 * Gives QML its view of PolyvaneSingleton and registers the types and singletons of the Polyvane
 * pages. Getters and change signals are passed straight on, so no theme or model state is kept
 * here. Each of the three subclasses has one process-wide object, made by its provider on first
 * use and remembered in a file-level pointer. Its destructor clears that pointer, which lets the
 * next import make a new object.
 */
#include "desktop/dashboard/PolyvaneGlobals.h"

#include "desktop/dashboard/AllSetsTableModel.h"
#include "desktop/dashboard/ChannelTabElements.h"
#include "desktop/dashboard/DonutSeries.h"
#include "desktop/dashboard/PolyvaneSingleton.h"
#include "desktop/dashboard/SensorChannelWidgetTabElements.h"
#include "desktop/dashboard/ServerListModel.h"
#include "desktop/dashboard/SetsTabElements.h"
#include "desktop/storage/GlobalConstants.h"
#include "desktop/widgets/StatusPresentation.h"

#include <QQmlEngine>
#include <QTextDocumentFragment>

namespace {
// These three pointers only remember the objects; the QML engine that received an object from its
// provider deletes it.
DashboardGlobals *g_dashboardGlobals = nullptr;
DetailsGlobals *g_detailsGlobals = nullptr;
SetsGlobals *g_setsGlobals = nullptr;

// Takes the pointer by reference, so the object made on the first call is stored for the next one.
// A second engine that asks while the object lives gets the same object.
template<typename Globals> QObject *provide(Globals *&stored)
{
    if (!stored)
        stored = new Globals;
    return stored;
}

// Clears the pointer only if it still names the dying object, so the end of another object of the
// class leaves the remembered one in place.
template<typename Globals> void forget(Globals *&stored, Globals *object)
{
    if (stored == object)
        stored = nullptr;
}
} // namespace

PolyvaneGlobals::PolyvaneGlobals()
    : m_singleton(PolyvaneSingleton::instance())
{
    // Signal to signal: QML reads a property again only on its NOTIFY signal, so without these
    // bindings would keep the old theme or model.
    connect(m_singleton, &PolyvaneSingleton::darkThemeInUseChanged, this, &PolyvaneGlobals::darkThemeInUseChanged);
    connect(m_singleton, &PolyvaneSingleton::polyvaneSensorTreeModelChanged, this,
        &PolyvaneGlobals::polyvaneSensorTreeModelChanged);
    connect(m_singleton, &PolyvaneSingleton::dashboardWidgetModelChanged, this,
        &PolyvaneGlobals::dashboardWidgetModelChanged);
}

bool PolyvaneGlobals::darkThemeInUse() const
{
    return m_singleton->darkThemeInUse();
}

QAbstractItemModel *PolyvaneGlobals::polyvaneSensorsTreeModel() const
{
    return m_singleton->polyvaneSensorsTreeModel();
}

QAbstractItemModel *PolyvaneGlobals::dashboardWidgetModel() const
{
    return m_singleton->dashboardWidgetModel();
}

QString PolyvaneGlobals::statusCountsText(const QVariantList &counts, const QVariantList &statuses) const
{
    QList<QPair<int, int>> shown;
    for (int i = 0; i < counts.size(); ++i) {
        // Counts 2 and 10 with statuses 5 and 3 give the pairs (5, 2) and (3, 10). If a given
        // status list is shorter than the counts, the rest pair with 0.
        const int status = statuses.isEmpty() ? donutStatusOrder.value(i) : statuses.value(i).toInt();
        shown.append({ status, counts.at(i).toInt() });
    }
    // The leading colons reach the free function; the bare name would find this method instead.
    return ::statusCountsText(shown);
}

QString PolyvaneGlobals::statusName(int rawStatus) const
{
    return statusText(rawStatus);
}

QString PolyvaneGlobals::plainText(const QString &styled) const
{
    // Parsing as HTML also turns entities back into their characters, which cutting out the tags
    // alone would not do.
    return QTextDocumentFragment::fromHtml(styled).toPlainText();
}

void PolyvaneGlobals::registerQmlTypes()
{
    // Once per process, whichever of the start-up and the first Polyvane page comes first.
    static const bool registered = [] {
        qmlRegisterType<DonutSeries>("donutseries", 1, 0, "DonutSeries");
        qmlRegisterType<ServerListModel>("serverlistmodel", 1, 0, "ServerListModel");
        qmlRegisterType<AllSetsTableModel>("allsetstablemodel", 1, 0, "AllSetsTableModel");
        return true;
    }();
    Q_UNUSED(registered)
}

void PolyvaneGlobals::registerQmlSingletons()
{
    // The lambda runs while the static is initialised, so only on the first call; the language
    // makes a concurrent call wait for it to end.
    static const bool registered = [] {
        qmlRegisterSingletonType<DashboardGlobals>(
            "dashboardglobals", 1, 0, "DashboardGlobals", &DashboardGlobals::provider);
        qmlRegisterSingletonType<DetailsGlobals>("detailsglobals", 1, 0, "DetailsGlobals", &DetailsGlobals::provider);
        qmlRegisterSingletonType<SetsGlobals>("setsglobals", 1, 0, "SetsGlobals", &SetsGlobals::provider);
        qmlRegisterSingletonType<SetsTabElements>(
            "setstabelements", 1, 0, "SetsTabElements", &SetsTabElements::instance);
        // The channel half of the add-widget dialog's page reaches the sensor half through its provider.
        qmlRegisterSingletonType<SensorChannelWidgetTabElements>("sensorchannelwidgettabelements", 1, 0,
            "SensorChannelWidgetTabElements", &SensorChannelWidgetTabElements::instance);
        qmlRegisterSingletonType<ChannelTabElements>(
            "channeltabelements", 1, 0, "ChannelTabElements", &ChannelTabElements::instance);
        return true;
    }();
    Q_UNUSED(registered)
}

DashboardGlobals::~DashboardGlobals()
{
    forget(g_dashboardGlobals, this);
}

QObject *DashboardGlobals::provider(QQmlEngine *, QJSEngine *)
{
    return provide(g_dashboardGlobals);
}

DetailsGlobals::~DetailsGlobals()
{
    forget(g_detailsGlobals, this);
}

QObject *DetailsGlobals::provider(QQmlEngine *, QJSEngine *)
{
    return provide(g_detailsGlobals);
}

SetsGlobals::~SetsGlobals()
{
    forget(g_setsGlobals, this);
}

QObject *SetsGlobals::provider(QQmlEngine *, QJSEngine *)
{
    return provide(g_setsGlobals);
}

#include "moc_PolyvaneGlobals.cpp"
