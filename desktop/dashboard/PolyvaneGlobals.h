#pragma once

#include <QObject>
#include <QVariantList>

class PolyvaneSingleton;
class QAbstractItemModel;
class QJSEngine;
class QQmlEngine;

// What the Polyvane pages' QML reads from the window: the theme and the shared models, forwarded from the one
// PolyvaneSingleton, and the kinds of dashboard tiles, whose values are saved with each tile and whose key names are
// written to share files.
class PolyvaneGlobals : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool darkThemeInUse READ darkThemeInUse NOTIFY darkThemeInUseChanged)
    Q_PROPERTY(QAbstractItemModel *polyvaneSensorsTreeModel READ polyvaneSensorsTreeModel NOTIFY
            polyvaneSensorTreeModelChanged)
    Q_PROPERTY(QAbstractItemModel *dashboardWidgetModel READ dashboardWidgetModel NOTIFY dashboardWidgetModelChanged)

public:
    enum class WidgetType {
        DEPRECATED_DO_NOT_USE = 0,
        Donut = 1,
        List = 2,
        Table = 3,
        Kitten = 4,
        SensorChannel = 5,
        AddWidget = 6,
        NUM_OF_WIDGET_TYPES = 7,
    };
    Q_ENUM(WidgetType)

    PolyvaneGlobals();

    bool darkThemeInUse() const;
    QAbstractItemModel *polyvaneSensorsTreeModel() const;
    QAbstractItemModel *dashboardWidgetModel() const;
    // What a tile's counts read to a screen reader: "2 Down, 10 Up". The statuses name the counts in their order;
    // without them the counts are in the donut's order.
    Q_INVOKABLE QString statusCountsText(const QVariantList &counts, const QVariantList &statuses = {}) const;
    // The name of a raw status, as the rest of the client names it.
    Q_INVOKABLE QString statusName(int rawStatus) const;
    // A page's styled text as a screen reader reads it: its words without the markup.
    Q_INVOKABLE QString plainText(const QString &styled) const;

    // Register the QML types of the Polyvane pages (the donut series, the server list and the set table models) and
    // their QML singletons; later calls of either do nothing. The start-up registers each at its place among the
    // application's QML types; a page shown without that start-up calls both.
    static void registerQmlTypes();
    static void registerQmlSingletons();

signals:
    void darkThemeInUseChanged(bool inUse);
    void polyvaneSensorTreeModelChanged(QAbstractItemModel *model);
    void dashboardWidgetModelChanged(QAbstractItemModel *model);

private:
    PolyvaneSingleton *const m_singleton;
};

// The QML singletons of the dashboard, the details list and the sets page: one process-wide object each, owned by
// the engine that imported it; a later import after that engine is gone gets a new one.
class DashboardGlobals : public PolyvaneGlobals
{
    Q_OBJECT
public:
    ~DashboardGlobals() override;
    static QObject *provider(QQmlEngine *, QJSEngine *);
};

class DetailsGlobals : public PolyvaneGlobals
{
    Q_OBJECT
public:
    ~DetailsGlobals() override;
    static QObject *provider(QQmlEngine *, QJSEngine *);
};

class SetsGlobals : public PolyvaneGlobals
{
    Q_OBJECT
public:
    ~SetsGlobals() override;
    static QObject *provider(QQmlEngine *, QJSEngine *);
};
