/*
 * Gives a sensor view its shared body: one worker whose storage feeds a list model and a table
 * model, and a stack that shows one of the two pages beside a side pane. The steps depend on one
 * another: setupModels needs the worker, the pages and the header buttons to exist, and
 * restoreLayout needs the models and the splitter. changeView sets the current model and selection
 * model, which are null until restoreLayout calls it for the first time. A selection made on
 * either page reaches the side pane through selectionChanged, which passes on the current
 * selection model.
 */
#include "AbstractSensorView.h"

#include "desktop/model/RAMObjectDataStorage.h"
#include "desktop/model/RAMObjectHierarchyStorage.h"
#include "desktop/pages/MultiSelectDetailsWidget.h"
#include "desktop/pages/SensorWidget.h"
#include "desktop/storage/Account.h"
#include "desktop/viewkit/StatusTreeViewDelegate.h"
#include "desktop/viewkit/VraxListView.h"
#include "desktop/viewkit/VraxTableView.h"
#include "desktop/views/SensorListModel.h"
#include "desktop/views/SensorSidePane.h"
#include "desktop/views/SensorSortMenu.h"
#include "desktop/views/SensorTableModel.h"
#include "desktop/widgets/SinglePixelSplitter.h"
#include "desktop/widgets/TableActionWidget.h"
#include "desktop/widgets/ToolButton.h"
#include "desktop/widgets/UiHelpers.h"
#include "shared/AppSettings.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace AbstractSensorViewInternal {

// The keys are relative: the caller opens its own settings group first, so each derived view keeps
// its own layout under the same three names.
const QString sensorViewShowTableKey = QStringLiteral("showTable");
const QString sensorViewTableHeaderStateKey = QStringLiteral("tableHeaderState");
const QString sensorViewSplitterKey = QStringLiteral("splitter");

} // namespace AbstractSensorViewInternal

AbstractSensorView::AbstractSensorView(Account *account, EventBus *eventBus, QWidget *parent)
    : BaseView(account->sqlId(), eventBus, parent)
{ }

AbstractSensorView::~AbstractSensorView()
{
    // A view that lets go of its model still asks it (a table hands the new model to its headers first, and their
    // new geometry asks the old model whether it can fetch more), and the models' rows read the storage that the
    // worker's thread frees as it stops: the views let go first. The models themselves go only after that thread has
    // stopped, or been let go.
    m_listView->setModel(nullptr);
    m_tableView->setModel(nullptr);
    MainViewParts::stopWorker(m_worker, ThreadStopTimeoutMs);
    // setupModels gives the models no parent, so they are deleted by hand, and their place after
    // stopWorker is kept.
    delete m_listModel;
    delete m_tableModel;
}

void AbstractSensorView::createWorker(Account *account, const QString &storageKey, const QString &threadName)
{
    m_worker = MainViewParts::createWorker(account, storageKey, threadName, this);
}

QStackedWidget *AbstractSensorView::createPages(QWidget *parent)
{
    m_stackedWidgetView = new QStackedWidget(parent);
    m_stackedWidgetView->setObjectName(QStringLiteral("stackedWidgetView"));
    const MainViewParts::Pages pages = MainViewParts::addPages(m_stackedWidgetView);
    m_listPage = pages.listPage;
    m_listView = pages.listView;
    m_tablePage = pages.tablePage;
    m_tableView = pages.tableView;
    // A screen reader names the list or table by the view it shows, as the focus enters it.
    m_listView->setAccessibleName(title(true));
    m_tableView->setAccessibleName(title(true));
    // Both pages share one handler, so the lambda captures the view that asked. Qt emits this
    // signal only for a widget whose context menu policy is CustomContextMenu.
    for (QAbstractItemView *view :
        { static_cast<QAbstractItemView *>(m_listView), static_cast<QAbstractItemView *>(m_tableView) }) {
        connect(view, &QWidget::customContextMenuRequested, this,
            [this, view](const QPoint &pos) { showContextMenu(view, pos); });
    }
    return m_stackedWidgetView;
}

void AbstractSensorView::showContextMenu(QAbstractItemView *view, const QPoint &pos)
{
    // The list acts on its current row, the table on the first selected one.
    QModelIndex index = view->currentIndex();
    if (view == m_tableView) {
        const QModelIndexList selected
            = view->selectionModel() ? view->selectionModel()->selectedIndexes() : QModelIndexList();
        // With nothing selected the table passes an invalid index, even if a current cell is left
        // over from an earlier click.
        index = selected.isEmpty() ? QModelIndex() : selected.first();
    }
    popupContextMenu(view, pos, index, false);
}

void AbstractSensorView::addHeaderButtons(QWidget *header, QHBoxLayout *layout)
{
    m_sortButton = new ToolButton(header);
    m_sortButton->setObjectName(QStringLiteral("sortButton"));
    m_sortButton->setIcon(QIcon(MainViewParts::sortButtonIcon()));
    // The button has no click action of its own: a press opens its menu at once.
    m_sortButton->setPopupMode(QToolButton::InstantPopup);
    m_sortButton->setAccessibleName(tr("Sort"));
    layout->addWidget(m_sortButton);
    // Icon and tooltip are left out here because they depend on the page shown; updateViewButton
    // sets them on each changeView.
    m_viewButton = new ToolButton(header);
    m_viewButton->setObjectName(QStringLiteral("viewButton"));
    layout->addWidget(m_viewButton);
    m_tableActionWidget = new TableActionWidget(header);
    m_tableActionWidget->setObjectName(QStringLiteral("tableActionWidget"));
    layout->addWidget(m_tableActionWidget);
}

void AbstractSensorView::addSplitter(QVBoxLayout *layout, QWidget *listPane)
{
    m_splitter = MainViewParts::plainSplitter(this);
    m_splitter->addWidget(listPane);
    m_sidePane = new SensorSidePane(accountSqlId(), QStringLiteral("sensorWidget"), true, m_splitter);
    m_splitter->addWidget(m_sidePane);
    layout->addWidget(m_splitter);
    connectSensorPage(m_sidePane->sensorPage());
    connect(m_sidePane->multiSelectPage(), &MultiSelectDetailsWidget::showToast, this, &BaseView::showToast);
}

void AbstractSensorView::selectionChanged(const QItemSelection &selected, const QItemSelection &deselected)
{
    // The changed ranges alone do not tell what is selected now, so the side pane gets the whole
    // selection model, with the deselected part beside it.
    Q_UNUSED(selected)
    m_sidePane->followSelection(m_currentSelectionModel, deselected);
}

void AbstractSensorView::setupModels(Account *account, const QStringList &sortTexts, bool initiallyAscending)
{
    AbstractObjectDataStorage *data = RAMObjectDataStorage::instance();
    // The list and table models get the same storage and sync, so both pages show the same rows in
    // the server's order.
    m_listModel = new SensorListModel(data, m_worker.storage, m_worker.sync, account);
    m_listDelegate = new StatusTreeViewDelegate(true, this);
    m_tableDelegate = new StatusTreeViewDelegate(false, this);
    MainViewParts::configureDelegates(m_listDelegate, m_tableDelegate);
    m_listView->setItemDelegate(m_listDelegate);
    m_listView->setModel(m_listModel);

    // The titles stand in column order. AlarmsView's sort keys per column follow the same order,
    // so a column moved here has to move there too.
    m_columnTitles = { tr("Sensor"), tr("Probe > Group > Device"), tr("Status"), tr("Down for"), tr("Last Value"),
        tr("Priority"), tr("Last Message") };
    m_tableModel = new SensorTableModel(data, m_worker.storage, m_worker.sync, account);
    MainViewParts::installTableModel(m_tableView, m_tableModel, m_tableDelegate, m_columnTitles, m_tableActionWidget);
    m_tableIcon = MainViewParts::tableIcon();
    m_listIcon = MainViewParts::listIcon();
    m_sortMenu = new SensorSortMenu(sortTexts, initiallyAscending, m_sortButton, this);
    for (QAbstractItemView *view :
        { static_cast<QAbstractItemView *>(m_listView), static_cast<QAbstractItemView *>(m_tableView) }) {
        // Setting a model on a view gives it a new selection model, so these connections can only
        // be made once both models are installed; replacing a model later would lose them.
        connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &AbstractSensorView::selectionChanged);
        keepMovedCurrentInView(view);
    }
}

bool AbstractSensorView::tableShown() const
{
    // The stack itself holds the state; there is no separate flag that could disagree with it.
    return m_stackedWidgetView->currentWidget() == m_tablePage;
}

void AbstractSensorView::changeView(bool table)
{
    if (table) {
        // The current model and selection model are switched before the other page's selection is
        // cleared. Clearing emits selectionChanged, and the side pane must then be handed the
        // selection of the page being shown, not of the one being left.
        m_currentModel = m_tableModel;
        m_currentSelectionModel = m_tableView->selectionModel();
        m_listView->clearSelection();
        m_stackedWidgetView->setCurrentWidget(m_tablePage);
    } else {
        m_currentModel = m_listModel;
        m_currentSelectionModel = m_listView->selectionModel();
        m_tableView->clearSelection();
        m_stackedWidgetView->setCurrentWidget(m_listPage);
    }
    // The sort menu serves the list only, as the table sorts by its header; the header menu is of
    // use only to the table.
    m_tableActionWidget->setVisible(table);
    m_sortButton->setVisible(!table);
    updateViewButton();
}

void AbstractSensorView::updateViewButton()
{
    const bool table = tableShown();
    // The button shows where a click leads, not the present page: the table offers the list icon
    // and the list the table icon.
    m_viewButton->setIcon(table ? m_listIcon : m_tableIcon);
    setControlAction(m_viewButton, table ? tr("View in a list") : tr("View in a table"));
}

void AbstractSensorView::restoreLayout(AppSettings &settings, int defaultSortItem)
{
    using namespace AbstractSensorViewInternal;
    m_splitter->restoreOrFitList(settings.value(sensorViewSplitterKey).toByteArray());
    const bool showTable = settings.value(sensorViewShowTableKey, false).toBool();
    const QByteArray headerState = settings.value(sensorViewTableHeaderStateKey).toByteArray();
    // Without a stored state the header keeps the columns as installTableModel set them up.
    if (!headerState.isEmpty())
        m_tableView->horizontalHeader()->restoreState(headerState);
    m_sortMenu->restore(settings, defaultSortItem);
    // Switched last: while m_currentModel is still null, AlarmsView::sortIndicatorChanged ignores
    // the sort signal that a restored header can emit.
    changeView(showTable);
}

void AbstractSensorView::saveLayout(AppSettings &settings) const
{
    using namespace AbstractSensorViewInternal;
    // Writes under the keys restoreLayout reads, so a key changed in one has to change in the
    // other.
    settings.setValue(sensorViewSplitterKey, m_splitter->saveState());
    settings.setValue(sensorViewShowTableKey, tableShown());
    settings.setValue(sensorViewTableHeaderStateKey, m_tableView->horizontalHeader()->saveState());
    m_sortMenu->save(settings);
}

#include "moc_AbstractSensorView.cpp"
