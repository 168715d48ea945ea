/*
 * Presents the widget storage's tiles to item views without keeping a copy: rows and data objects
 * are read from the storage at each request. The constructor either initializes at once or waits
 * for the sets' signal, and until m_ready is set the model reports no rows. The storage's add,
 * update and remove signals reset the whole model, while move() announces the row move itself,
 * because moveWidget() emits no signal.
 */
#include "desktop/dashboard/DashboardWidgetModel.h"

#include "desktop/core/CentralInformationManager.h"
#include "desktop/dashboard/BaseWidgetData.h"
#include "desktop/dashboard/DashboardWidgetStorage.h"
#include "desktop/dashboard/StatusCountWidgetData.h"
#include "desktop/model/PolyvaneSet.h"
#include "desktop/model/PolyvaneSetStorage.h"
#include "shared/AppSettings.h"

#include <QDebug>

namespace {
// Whether the first start's example tiles were offered; they never come back once the user removed them.
const QString ExamplesOfferedKey = QStringLiteral("dashboardExamplesAdded");
const QString SettingsGroup = QStringLiteral("multiCore");
// The example tiles' titles are stored untranslated, so that they show in the language the client runs in, also
// after a change of language.
enum ExampleTitle { ListWithServers, DonutWithServers, ChannelWithCoreHealth, ListWithSets, DonutWithSets };
// Indexed by ExampleTitle, so both must keep the same order. These texts are also what gets saved
// as the title: after a change of wording here, shownTitle() no longer recognizes tiles saved with
// the old one.
const char *const exampleTitles[] = { QT_TRANSLATE_NOOP("DashboardWidgetModel", "Example List Widget with Servers"),
    QT_TRANSLATE_NOOP("DashboardWidgetModel", "Example Donut Widget with Servers"),
    QT_TRANSLATE_NOOP("DashboardWidgetModel", "Example Channel Widget with Core Health"),
    QT_TRANSLATE_NOOP("DashboardWidgetModel", "Example List Widget with Sets"),
    QT_TRANSLATE_NOOP("DashboardWidgetModel", "Example Donut Widget with Sets") };
QString exampleTitle(ExampleTitle title)
{
    return QString::fromLatin1(exampleTitles[title]);
}
} // namespace

DashboardWidgetModel::DashboardWidgetModel(QObject *parent)
    : QAbstractListModel(parent)
    , m_storage(DashboardWidgetStorage::instance())
{
    PolyvaneSetStorage *sets = PolyvaneSetStorage::instance();
    // Connected before the flag is read: the sets load on their own thread and may finish in between.
    connect(sets, &PolyvaneSetStorage::initialized, this, &DashboardWidgetModel::setsStorageInitialized,
        Qt::QueuedConnection);
    if (sets->isInitialized()) {
        disconnect(sets, &PolyvaneSetStorage::initialized, this, &DashboardWidgetModel::setsStorageInitialized);
        initialize(false);
    }
}

void DashboardWidgetModel::setsStorageInitialized()
{
    disconnect(PolyvaneSetStorage::instance(), &PolyvaneSetStorage::initialized, this,
        &DashboardWidgetModel::setsStorageInitialized);
    // A queued call that was already posted still arrives after a disconnect, so m_ready keeps the
    // setup from running twice.
    if (!m_ready)
        initialize(true);
}

void DashboardWidgetModel::connectStorage()
{
    connect(m_storage, &DashboardWidgetStorage::itemAdded, this, &DashboardWidgetModel::dataChanged);
    connect(m_storage, &DashboardWidgetStorage::itemUpdated, this, &DashboardWidgetModel::dataChanged);
    connect(m_storage, &DashboardWidgetStorage::itemRemoved, this, &DashboardWidgetModel::dataChanged);
}

void DashboardWidgetModel::initialize(bool deferred)
{
    // In the deferred case views may already be attached, so one reset spans the whole setup and
    // the storage is connected only after it; otherwise each tile added below would start a reset
    // inside this one. From the constructor no view can be attached yet.
    if (deferred)
        beginResetModel();
    else
        connectStorage();
    AppSettings settings;
    settings.beginGroup(SettingsGroup);
    if (!settings.value(ExamplesOfferedKey, false).toBool()) {
        // Checked before the add tile is inserted below, which would make the count 1. The flag is
        // set even if tiles existed, so that emptying the dashboard later does not bring the
        // examples.
        if (m_storage->count() == 0)
            addExampleWidgets();
        settings.setValue(ExamplesOfferedKey, true);
    }
    settings.endGroup();
    bool hasAddTile = false;
    for (int i = 0; i < m_storage->count(); ++i)
        hasAddTile = hasAddTile || m_storage->widgetType(i) == int(PolyvaneGlobals::WidgetType::AddWidget);
    if (!hasAddTile)
        m_storage->addBasicWidget(QString(), int(PolyvaneGlobals::WidgetType::AddWidget));
    // Must precede endResetModel(): views ask for the rows again then, and rowCount() gives 0
    // while this is false.
    m_ready = true;
    if (deferred) {
        endResetModel();
        connectStorage();
    }
    // If the sets were loaded already, this is emitted inside the constructor, before a caller can
    // connect; isReady() covers that case.
    emit gotReady();
}

// Looks the stored text up among the untranslated example titles; a title the user typed with
// exactly the same text is translated too.
QString DashboardWidgetModel::shownTitle(const QString &stored)
{
    for (const char *example : exampleTitles) {
        if (stored == QLatin1String(example))
            return tr(example);
    }
    return stored;
}

void DashboardWidgetModel::addExampleWidgets()
{
    const QList<int> accountIds = CentralInformationManager::instance()->sqlIds();
    QList<int> setIds;
    for (const PolyvaneSet *set : PolyvaneSetStorage::instance()->sets())
        setIds.append(set->sqlId());
    const QVariant accounts = StatusCountWidgetData::toVariantList(accountIds);
    const QVariant sets = StatusCountWidgetData::toVariantList(setIds);
    const int list = int(PolyvaneGlobals::WidgetType::List);
    const int donut = int(PolyvaneGlobals::WidgetType::Donut);
    m_storage->addStatusCountWidget(exampleTitle(ListWithServers), list, QVariant(), accounts);
    m_storage->addStatusCountWidget(exampleTitle(DonutWithServers), donut, QVariant(), accounts);
    // Without a server there is no sensor to show.
    if (!accountIds.isEmpty()) {
        // The account with the lowest id is taken: with ids 7 and 3 the tile shows account 3.
        m_storage->addSensorChannelWidget(exampleTitle(ChannelWithCoreHealth),
            *std::min_element(accountIds.cbegin(), accountIds.cend()), 1002, QVariantList { 0, 1, 2, 3, 4 });
    }
    m_storage->addStatusCountWidget(exampleTitle(ListWithSets), list, sets, QVariant());
    m_storage->addStatusCountWidget(exampleTitle(DonutWithSets), donut, sets, QVariant());
}

int DashboardWidgetModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    return m_ready ? m_storage->count() : 0;
}

QVariant DashboardWidgetModel::data(const QModelIndex &index, int role) const
{
    if (!m_ready || index.row() < 0 || index.row() >= rowCount())
        return {};
    if (role == TypeRole)
        return m_storage->widgetType(index.row());
    // The raw pointer does not keep the tile alive; the storage's shared pointer does.
    if (role == DataObjectRole)
        return QVariant::fromValue<QObject *>(m_storage->widgetData(index.row()).data());
    return {};
}

QHash<int, QByteArray> DashboardWidgetModel::roleNames() const
{
    return { { TypeRole, "type" }, { DataObjectRole, "dataObject" } };
}

// Both rows must be valid and neither may be the add tile, which keeps its place. These checks
// come first because beginMoveRows() must not announce a move that cannot happen.
void DashboardWidgetModel::move(int sourceRow, int targetRow)
{
    const int rows = rowCount();
    const int addTile = int(PolyvaneGlobals::WidgetType::AddWidget);
    if (!m_ready || sourceRow == targetRow || sourceRow < 0 || targetRow < 0 || sourceRow >= rows || targetRow >= rows
        || m_storage->widgetType(sourceRow) == addTile || m_storage->widgetType(targetRow) == addTile)
        return;
    // Qt wants the row before which the tile lands, counted before the move: from 1 to 3 passes 4,
    // from 3 to 1 passes 1.
    beginMoveRows(
        QModelIndex(), sourceRow, sourceRow, QModelIndex(), targetRow > sourceRow ? targetRow + 1 : targetRow);
    const bool moved = m_storage->moveWidget(sourceRow, targetRow);
    if (!moved)
        qWarning() << "Moving widget failed!";
    endMoveRows();
    // The views have already been told of a move that did not take place; the reset makes them
    // read the real order again.
    if (!moved) {
        beginResetModel();
        endResetModel();
    }
}

// Hides the base class's signal of the same name, so connectStorage() connects to this slot. The
// index is not used, since every change resets all rows.
void DashboardWidgetModel::dataChanged(int index)
{
    Q_UNUSED(index)
    beginResetModel();
    endResetModel();
}

#include "moc_DashboardWidgetModel.cpp"
