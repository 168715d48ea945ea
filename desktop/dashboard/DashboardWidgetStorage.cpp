/*
 * Keeps the dashboard's tiles in memory and in the settings. On construction, older settings
 * layouts are converted first, then the saved array is loaded into m_widgets. Adding, replacing
 * and removing change the list under the lock, release it, save and then emit a signal. Moves and
 * donut toggles only set m_unsaved, which is written with the next automatic refresh, by any other
 * save or in the destructor. The add tile can be neither replaced, removed nor moved, and new
 * tiles are inserted before it.
 */
#include "desktop/dashboard/DashboardWidgetStorage.h"

#include "desktop/core/CentralInformationManager.h"
#include "desktop/core/EventBus.h"
#include "desktop/dashboard/BasicWidgetData.h"
#include "desktop/dashboard/DonutWidgetData.h"
#include "desktop/dashboard/ListWidgetData.h"
#include "desktop/dashboard/SensorChannelWidgetData.h"
#include "desktop/dashboard/WidgetSettingsKeys.h"
#include "desktop/model/HierarchyStorageRegistry.h"
#include "shared/AppSettings.h"

#include <QDebug>
#include <QRegularExpression>

namespace {
DashboardWidgetStorage *g_dashboardWidgetStorage = nullptr;

// A donut that was given no states shows them all.
QList<int> allRawStatuses()
{
    QList<int> statuses;
    for (int status = 0; status <= 14; ++status)
        statuses.append(status);
    return statuses;
}

// Compares the whole title and its case: "meow" matches, "Meow" does not.
bool isKittenTitle(const QString &title)
{
    return title == QLatin1String("kitten") || title == QLatin1String("meow") || title == QLatin1String("miau");
}
} // namespace

DashboardWidgetStorage::DashboardWidgetStorage()
    : m_manager(CentralInformationManager::instance())
{
    // The order matters: the conversion writes the old tiles into the array that restoreSettings()
    // reads next.
    cleanAndTransformSettings();
    restoreSettings();
    connect(EventBus::instance(), &EventBus::refresh, this, &DashboardWidgetStorage::storeUnsavedChanges,
        Qt::QueuedConnection);
}

DashboardWidgetStorage::~DashboardWidgetStorage()
{
    // Has to happen before the list is cleared, or pending moves and toggles would be lost and an
    // empty array saved.
    if (m_unsaved)
        saveSettings();
    lockForWrite();
    m_widgets.clear();
    unlockWrite();
    if (g_dashboardWidgetStorage == this)
        g_dashboardWidgetStorage = nullptr;
}

DashboardWidgetStorage *DashboardWidgetStorage::instance()
{
    if (!g_dashboardWidgetStorage) {
        g_dashboardWidgetStorage = new DashboardWidgetStorage;
        // Registered only when an instance is created, so the shutdown release runs for a storage
        // that was really used.
        HierarchyStorageRegistry::releaseAtShutdown(&DashboardWidgetStorage::releaseInstance);
    }
    return g_dashboardWidgetStorage;
}

void DashboardWidgetStorage::releaseInstance()
{
    delete g_dashboardWidgetStorage;
    g_dashboardWidgetStorage = nullptr;
}

int DashboardWidgetStorage::count() const
{
    lockForRead();
    const int result = int(m_widgets.size());
    unlockRead();
    return result;
}

// The shared pointer is copied under the lock, so the tile stays alive for the caller even if it
// is removed right afterwards. An index out of range gives a null pointer, which callers have to
// check.
QSharedPointer<BaseWidgetData> DashboardWidgetStorage::widgetData(int index) const
{
    lockForRead();
    const QSharedPointer<BaseWidgetData> result = m_widgets.value(index);
    unlockRead();
    return result;
}

QString DashboardWidgetStorage::widgetTitle(int index) const
{
    const QSharedPointer<BaseWidgetData> data = widgetData(index);
    return data ? data->title() : QString();
}

// A bad index gives 0 instead of an error.
int DashboardWidgetStorage::widgetType(int index) const
{
    const QSharedPointer<BaseWidgetData> data = widgetData(index);
    return data ? data->widgetType() : 0;
}

// The caller must already hold the lock, as this reads m_widgets without taking it.
bool DashboardWidgetStorage::isChangeableLocked(int index) const
{
    return index >= 0 && index < m_widgets.size()
        && m_widgets.at(index)->widgetType() != int(PolyvaneGlobals::WidgetType::AddWidget);
}

// Takes ownership of the donut. Each donut has to pass through here before it enters the list,
// otherwise its toggles would never set m_unsaved.
QSharedPointer<BaseWidgetData> DashboardWidgetStorage::createDonut(DonutWidgetData *donut)
{
    // Toggles are saved with the next automatic refresh, not at every click.
    connect(
        donut, &DonutWidgetData::visibleStatusesChanged, this, [this] { m_unsaved = true; }, Qt::QueuedConnection);
    return QSharedPointer<BaseWidgetData>(donut);
}

void DashboardWidgetStorage::addStatusCountWidget(const QString &widgetName, int widgetType,
    const QVariant &sqlIdsOfSets, const QVariant &sqlIdsOfAccounts, const QVariant &enabledStatuses)
{
    if (widgetType == int(PolyvaneGlobals::WidgetType::Donut)
        || widgetType == int(PolyvaneGlobals::WidgetType::Kitten)) {
        // An invalid variant means that no states were chosen, which gives all of 0 to 14; a valid
        // one is taken as it is.
        const QList<int> statuses
            = enabledStatuses.isValid() ? StatusCountWidgetData::sqlIdsFromVariant(enabledStatuses) : allRawStatuses();
        insertWidget(createDonut(new DonutWidgetData(widgetName, sqlIdsOfSets, sqlIdsOfAccounts, statuses)));
    } else if (widgetType == int(PolyvaneGlobals::WidgetType::List)) {
        insertWidget(QSharedPointer<BaseWidgetData>(new ListWidgetData(widgetName, sqlIdsOfSets, sqlIdsOfAccounts)));
    } else {
        qWarning() << "Cannot add StatusCountWidget: type unknown!";
    }
}

void DashboardWidgetStorage::updateStatusCountWidget(int index, const QString &widgetName, int widgetType,
    const QVariant &sqlIdsOfSets, const QVariant &sqlIdsOfAccounts)
{
    if (widgetType == int(PolyvaneGlobals::WidgetType::Donut)) {
        // An edited donut keeps the states the user had toggled on.
        const auto current = widgetData(index).dynamicCast<DonutWidgetData>();
        // Stays in force when the tile at this index is not a donut, for example when a list is
        // turned into one. The old states have to be read before replaceWidget() drops the old
        // tile.
        QList<int> statuses = allRawStatuses();
        if (current)
            statuses = StatusCountWidgetData::sqlIdsFromVariant(current->visibleStatuses());
        replaceWidget(index, createDonut(new DonutWidgetData(widgetName, sqlIdsOfSets, sqlIdsOfAccounts, statuses)));
    } else if (widgetType == int(PolyvaneGlobals::WidgetType::List)) {
        replaceWidget(
            index, QSharedPointer<BaseWidgetData>(new ListWidgetData(widgetName, sqlIdsOfSets, sqlIdsOfAccounts)));
    } else {
        qWarning() << "Cannot add StatusCountWidget: type unknown!";
    }
}

void DashboardWidgetStorage::addSensorChannelWidget(
    const QString &widgetName, int accountSqlId, int sensorObjId, const QVariant &channelIds)
{
    // A variant that cannot be converted to a list gives a tile without channels.
    insertWidget(QSharedPointer<BaseWidgetData>(
        new SensorChannelWidgetData(widgetName, accountSqlId, sensorObjId, channelIds.toList())));
}

void DashboardWidgetStorage::updateSensorChannelWidget(
    int index, const QString &widgetName, int accountSqlId, int sensorObjId, const QVariant &channelIds)
{
    replaceWidget(index,
        QSharedPointer<BaseWidgetData>(
            new SensorChannelWidgetData(widgetName, accountSqlId, sensorObjId, channelIds.toList())));
}

// Accepts the add tile only; other kinds are ignored without a warning.
void DashboardWidgetStorage::addBasicWidget(const QString &widgetName, int widgetType)
{
    if (widgetType == int(PolyvaneGlobals::WidgetType::AddWidget))
        insertWidget(QSharedPointer<BaseWidgetData>(new BasicWidgetData(widgetType, widgetName)));
}

// Places the tile before a trailing add tile: with three tiles, the last being the add tile, the
// new one gets index 2 and the add tile moves to 3. Without an add tile it goes to the end.
void DashboardWidgetStorage::insertWidget(const QSharedPointer<BaseWidgetData> &data)
{
    lockForWrite();
    int position = int(m_widgets.size());
    if (!m_widgets.isEmpty() && m_widgets.last()->widgetType() == int(PolyvaneGlobals::WidgetType::AddWidget))
        --position;
    m_widgets.insert(position, data);
    unlockWrite();
    // The lock is released by now because saveSettings() takes it itself, and so do the getters
    // that receivers of the signal call.
    saveSettings();
    emit itemAdded(position);
}

void DashboardWidgetStorage::replaceWidget(int index, const QSharedPointer<BaseWidgetData> &data)
{
    // A bad index or the add tile changes nothing and announces nothing: the model would show a change that
    // did not happen.
    lockForWrite();
    const bool changeable = isChangeableLocked(index);
    if (changeable)
        m_widgets[index] = data;
    unlockWrite();
    if (!changeable)
        return;
    saveSettings();
    emit itemUpdated(index);
}

void DashboardWidgetStorage::removeWidget(int index)
{
    lockForWrite();
    const bool changeable = isChangeableLocked(index);
    // Holds the tile until the function returns, so that it is not destroyed under the lock and
    // still exists while receivers of itemRemoved handle its removal.
    QSharedPointer<BaseWidgetData> removed;
    if (changeable)
        removed = m_widgets.takeAt(index);
    unlockWrite();
    if (!changeable)
        return;
    saveSettings();
    emit itemRemoved(index);
}

// Returns whether the order changed; equal, invalid or add tile positions give false. Emits
// nothing, as the model brackets this call with its own move notification. The tile ends up at
// index "to": moving 0 to 2 turns A, B, C into B, C, A.
bool DashboardWidgetStorage::moveWidget(int from, int to)
{
    lockForWrite();
    const bool moves = from != to && isChangeableLocked(from) && isChangeableLocked(to);
    if (moves) {
        m_widgets.move(from, to);
        m_unsaved = true;
    }
    unlockWrite();
    return moves;
}

void DashboardWidgetStorage::clearWidgets()
{
    lockForWrite();
    // Keeps the old tiles alive until the end of the function, past the unlock and the signal
    // below.
    const WidgetList old = std::exchange(m_widgets, {});
    unlockWrite();
    // No itemRemoved is emitted for the cleared tiles; the itemAdded that this call causes is what
    // makes the model reset.
    addBasicWidget(QString(), int(PolyvaneGlobals::WidgetType::AddWidget));
    saveSettings();
}

// Writes pending moves and toggles, but only on an automatic refresh; one started otherwise leaves
// them pending.
void DashboardWidgetStorage::storeUnsavedChanges(int sqlId, bool automatic)
{
    Q_UNUSED(sqlId)
    if (automatic && m_unsaved)
        saveSettings();
}

void DashboardWidgetStorage::saveSettings()
{
    lockForRead();
    // Copies only the shared pointers, so the lock is not held while the settings are written.
    const WidgetList widgets = m_widgets;
    unlockRead();
    writeSettings(widgets);
    m_unsaved = false;
}

void DashboardWidgetStorage::writeSettings(const WidgetList &widgets)
{
    AppSettings settings;
    settings.beginGroup(WidgetSettingsKeys::group);
    // Without this, a list that shrank from five tiles to three would leave the entries of the
    // fourth and fifth in the settings.
    settings.remove(WidgetSettingsKeys::array);
    settings.beginWriteArray(WidgetSettingsKeys::array, int(widgets.size()));
    for (int i = 0; i < widgets.size(); ++i) {
        settings.setArrayIndex(i);
        settings.setValue(WidgetSettingsKeys::tile, widgets.at(i)->toSettingsMap());
    }
    settings.endArray();
    settings.endGroup();
    settings.sync();
}

// Rebuilds the tiles in their saved order. A tile of unknown kind is skipped with a warning, and
// since saving replaces the whole array, the next save drops it from the settings as well.
void DashboardWidgetStorage::restoreSettings()
{
    WidgetList restored;
    for (const QVariantMap &map : savedTileMaps()) {
        const int type = map.value(WidgetSettingsKeys::widgetType).toInt();
        switch (PolyvaneGlobals::WidgetType(type)) {
        case PolyvaneGlobals::WidgetType::Donut:
            restored.append(createDonut(new DonutWidgetData(map)));
            break;
        case PolyvaneGlobals::WidgetType::List:
            restored.append(QSharedPointer<BaseWidgetData>(new ListWidgetData(map)));
            break;
        case PolyvaneGlobals::WidgetType::SensorChannel:
            restored.append(QSharedPointer<BaseWidgetData>(new SensorChannelWidgetData(map)));
            break;
        case PolyvaneGlobals::WidgetType::AddWidget:
            restored.append(QSharedPointer<BaseWidgetData>(new BasicWidgetData(map)));
            break;
        default:
            qWarning() << "Cannot restore settings of DashboardWidget type:" << PolyvaneGlobals::WidgetType(type);
        }
    }
    // The list is built aside and put in place in one step. No signal is needed, since this runs
    // in the constructor, before anyone can connect.
    lockForWrite();
    m_widgets = restored;
    unlockWrite();
}

// Converts two older layouts, a single tile stored directly in the group and one entry per account
// under the account's id, into donuts in the array. Entries of accounts that are gone are deleted.
void DashboardWidgetStorage::cleanAndTransformSettings()
{
    WidgetList collected;
    const QList<int> accounts = m_manager->sqlIds();
    AppSettings settings;
    settings.beginGroup(WidgetSettingsKeys::group);
    // A snapshot taken before the removals below. Keys inside the array include their path, so
    // neither the number pattern nor the tile key matches them.
    const QStringList keys = settings.allKeys();
    static const QRegularExpression decimal(QStringLiteral("^-?\\d+$"));
    for (const QString &key : keys) {
        // With accounts 3 and 7, key "12" is removed here, while "7" stays and becomes a donut
        // below.
        if (decimal.match(key).hasMatch() && !accounts.contains(key.toInt())) {
            settings.remove(key);
            qDebug() << "removed settings for widget of not existant account id" << key.toInt();
        }
    }
    if (keys.contains(WidgetSettingsKeys::tile)) {
        auto *donut = new DonutWidgetData(settings.value(WidgetSettingsKeys::tile).toMap());
        donut->setTitle(tr("Status Donuts"));
        collected.append(createDonut(donut));
        qDebug() << "transformed and removed settings for existant Polyvane widget";
        settings.remove(WidgetSettingsKeys::tile);
    }
    for (int sqlId : accounts) {
        const QString key = QString::number(sqlId);
        if (!keys.contains(key))
            continue;
        collected.append(createDonut(new DonutWidgetData(tr("Status Donuts"), QVariant(), QVariantList { sqlId }, {})));
        // Removed once converted, so that the next start does not convert it again.
        settings.remove(key);
    }
    settings.endGroup();
    // writeSettings() replaces the whole array, so calling it with nothing collected would erase
    // the saved tiles.
    if (!collected.isEmpty())
        writeSettings(collected);
}

QMap<PolyvaneGlobals::WidgetType, int> DashboardWidgetStorage::getStatistics()
{
    // The saved tiles, not the list: unsaved changes do not count.
    QMap<PolyvaneGlobals::WidgetType, int> counts;
    for (const QVariantMap &map : savedTileMaps()) {
        const int type = map.value(WidgetSettingsKeys::widgetType).toInt();
        const QString title = map.value(WidgetSettingsKeys::widgetTitle).toString();
        // A donut with a kitten title counts as Kitten instead of Donut: donuts titled "meow" and
        // "Servers" give one of each. A kind without saved tiles has no entry in the map.
        if (type == int(PolyvaneGlobals::WidgetType::Donut))
            ++counts[isKittenTitle(title) ? PolyvaneGlobals::WidgetType::Kitten : PolyvaneGlobals::WidgetType::Donut];
        else if (type == int(PolyvaneGlobals::WidgetType::List))
            ++counts[PolyvaneGlobals::WidgetType::List];
        else if (type == int(PolyvaneGlobals::WidgetType::SensorChannel))
            ++counts[PolyvaneGlobals::WidgetType::SensorChannel];
        else
            qWarning() << "Invalid DashboardWidget Type" << type;
    }
    return counts;
}

// Reads the saved array in order, for restoring as well as for the statistics. Without an array
// the result is empty; an entry without a tile value gives an empty map, whose type then reads as
// 0.
QList<QVariantMap> DashboardWidgetStorage::savedTileMaps()
{
    QList<QVariantMap> maps;
    AppSettings settings;
    settings.beginGroup(WidgetSettingsKeys::group);
    const int size = settings.beginReadArray(WidgetSettingsKeys::array);
    for (int i = 0; i < size; ++i) {
        settings.setArrayIndex(i);
        maps.append(settings.value(WidgetSettingsKeys::tile).toMap());
    }
    settings.endArray();
    settings.endGroup();
    return maps;
}

#include "moc_DashboardWidgetStorage.cpp"
