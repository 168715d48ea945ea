#include "desktop/pages/MultiSelectDetailsWidget.h"

#include "desktop/core/CentralInformationManager.h"
#include "desktop/dialogs/StatusActions.h"
#include "desktop/model/ObjectRoles.h"
#include "desktop/model/PGDObject.h"
#include "desktop/model/RAMObjectDataStorage.h"
#include "desktop/model/Sensor.h"
#include "desktop/model/VraxTypes.h"
#include "desktop/pages/AccountIdentifier.h"
#include "desktop/pages/MultiGraphWidget.h"
#include "desktop/pages/MultiselectTableWidget.h"
#include "desktop/storage/Account.h"
#include "desktop/widgets/ClickableWidget.h"
#include "desktop/widgets/controls/BulkActionsWidget.h"
#include "desktop/widgets/controls/ComboBoxListView.h"
#include "shared/VraxDesktopApplication.h"

#include <QComboBox>
#include <QDebug>
#include <QGridLayout>
#include <QHash>
#include <QLabel>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

namespace {

constexpr int mostGraphs = 5;

} // namespace

MultiSelectDetailsWidget::MultiSelectDetailsWidget(QWidget *parent)
    : QWidget(parent)
    , m_dataStorage(RAMObjectDataStorage::instance())
{
    setupForm();
    m_tabBar->addTab(tr("Overview"));
    m_tabBar->addTab(tr("Graphs"));
    m_graphSelectionComboBox->addItems({ tr("Live"), tr("2 days"), tr("30 days"), tr("365 days") });
    connect(m_bulkActionWidget, &BulkActionsWidget::statusActionTriggered, this,
        &MultiSelectDetailsWidget::bulkStatusActionTriggered);
    connect(m_tabBar, &QTabBar::currentChanged, this, &MultiSelectDetailsWidget::tabChanged);
    connect(
        m_graphSelectionComboBox, &QComboBox::currentIndexChanged, this, &MultiSelectDetailsWidget::graphIndexChanged);
}

MultiSelectDetailsWidget::~MultiSelectDetailsWidget() = default;

void MultiSelectDetailsWidget::setupForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("MultiSelectDetailsWidget"));
    resize(406, 307);
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_5"));
    outer->setSpacing(0);
    outer->setContentsMargins(8, 5, 0, 0);
    auto *grid = new QGridLayout;
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setContentsMargins(-1, -1, 5, -1);
    grid->setColumnStretch(1, 1);
    grid->addItem(new QSpacerItem(10, 15, QSizePolicy::Minimum, QSizePolicy::Expanding), 0, 0);
    m_tabBar = new QTabBar(this);
    m_tabBar->setObjectName(QStringLiteral("tabBar"));
    grid->addWidget(m_tabBar, 1, 0);
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::MinimumExpanding, QSizePolicy::Minimum), 1, 1);
    m_bulkActionWidget = new BulkActionsWidget(this);
    m_bulkActionWidget->setObjectName(QStringLiteral("bulkActionWidget"));
    grid->addWidget(m_bulkActionWidget, 0, 2, 2, 1);
    outer->addLayout(grid);
    auto *line = new QFrame(this);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    outer->addWidget(line);
    m_stackedWidget = new QStackedWidget(this);
    m_stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    outer->addWidget(m_stackedWidget, 1);

    auto *overviewPage = new QWidget(m_stackedWidget);
    overviewPage->setObjectName(QStringLiteral("overviewPage"));
    auto *overviewLayout = new QVBoxLayout(overviewPage);
    overviewLayout->setObjectName(QStringLiteral("verticalLayout"));
    overviewLayout->setContentsMargins(0, 0, 0, 0);
    m_table = new MultiselectTableWidget(overviewPage);
    m_table->setObjectName(QStringLiteral("multiselectTableWidget"));
    overviewLayout->addWidget(m_table);
    m_stackedWidget->addWidget(overviewPage);

    auto *graphsPage = new QWidget(m_stackedWidget);
    graphsPage->setObjectName(QStringLiteral("graphsPage"));
    auto *graphsLayout = new QVBoxLayout(graphsPage);
    graphsLayout->setObjectName(QStringLiteral("verticalLayout_6"));
    graphsLayout->setSpacing(0);
    graphsLayout->setContentsMargins(0, 8, 0, 0);
    auto *scrollArea = new QScrollArea(graphsPage);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    scrollArea->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    scrollArea->setFrameShape(QFrame::NoFrame);
    scrollArea->setFrameShadow(QFrame::Plain);
    scrollArea->setWidgetResizable(true);
    scrollArea->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto *contents = new QWidget;
    contents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    m_scrollAreaLayout = new QVBoxLayout(contents);
    m_scrollAreaLayout->setObjectName(QStringLiteral("scrollAreaLayout"));
    m_scrollAreaLayout->setSpacing(4);
    m_scrollAreaLayout->setContentsMargins(0, 0, 9, 0);
    m_scrollAreaLayout->setAlignment(Qt::AlignTop);
    auto *header = new QHBoxLayout;
    header->setObjectName(QStringLiteral("horizontalLayout"));
    header->setSpacing(2);
    m_showingLabel = new QLabel(tr("Showing"), contents);
    m_showingLabel->setObjectName(QStringLiteral("label"));
    header->addWidget(m_showingLabel);
    m_graphSelectionComboBox = new QComboBox(contents);
    m_graphSelectionComboBox->setObjectName(QStringLiteral("graphSelectionComboBox"));
    m_graphSelectionComboBox->setView(new ComboBoxListView(m_graphSelectionComboBox));
    header->addWidget(m_graphSelectionComboBox);
    auto *graphsWord = new QLabel(tr("graphs"), contents);
    graphsWord->setObjectName(QStringLiteral("label_2"));
    header->addWidget(graphsWord);
    header->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_scrollAreaLayout->addLayout(header);
    scrollArea->setWidget(contents);
    graphsLayout->addWidget(scrollArea);
    m_stackedWidget->addWidget(graphsPage);
}

void MultiSelectDetailsWidget::addObject(const PGDObject &object)
{
    m_table->addObject(object);
    if (!m_compareMode)
        // Probes, groups and devices carry no scanning interval; their graph window gets the usual minute.
        addGraph(object, 60);
}

void MultiSelectDetailsWidget::addSensor(const Sensor &sensor)
{
    m_table->addSensor(sensor);
    if (!m_compareMode)
        addGraph(sensor, sensor.intervalRaw());
}

void MultiSelectDetailsWidget::addGraph(const VraxObject &object, int interval)
{
    const ObjectKey key { object.accountSqlId(), object.objId(), int(object.type()) };
    if (m_listedKeys.contains(key))
        return;
    m_objectKeys.append(key);
    m_listedKeys.insert(key);
    ++m_keysPerAccount[key.accountSqlId];
    updateTabs();
    if (m_graphs.size() >= mostGraphs)
        return;
    auto *graph = new MultiGraphWidget(key.accountSqlId, key.objId, m_graphSelectionComboBox->currentIndex(),
        object.pathText(true, false), object.name(), key.type == Vrax::SensorType, interval, this);
    graph->setCopyMenuEnabled(true);
    graph->hide();
    m_graphs.append({ key.accountSqlId, key.objId, graph });
    m_scrollAreaLayout->addWidget(graph);
    graph->show();
    graph->reload(false, true);
    updateGraphsHeader();
}

void MultiSelectDetailsWidget::removeObject(int objId, int accountSqlId)
{
    m_table->removeObject(objId, accountSqlId);
    removeGraph(objId, accountSqlId);
}

void MultiSelectDetailsWidget::removeGraph(int objId, int accountSqlId)
{
    for (int index = 0; index < m_objectKeys.size(); ++index) {
        if (m_objectKeys.at(index).accountSqlId == accountSqlId && m_objectKeys.at(index).objId == objId) {
            m_listedKeys.remove(m_objectKeys.at(index));
            if (--m_keysPerAccount[accountSqlId] <= 0)
                m_keysPerAccount.remove(accountSqlId);
            m_objectKeys.removeAt(index);
            break;
        }
    }
    for (int index = 0; index < m_graphs.size(); ++index) {
        const GraphEntry &entry = m_graphs.at(index);
        if (entry.accountSqlId == accountSqlId && entry.objId == objId) {
            m_scrollAreaLayout->removeWidget(entry.graph);
            entry.graph->deleteLater();
            m_graphs.removeAt(index);
            break;
        }
    }
    updateTabs();
    updateGraphsHeader();
}

void MultiSelectDetailsWidget::updateGraphsHeader()
{
    m_showingLabel->setText(m_graphs.size() < mostGraphs ? tr("Showing") : tr("Showing only 5"));
}

QString MultiSelectDetailsWidget::graphsHeader() const
{
    return m_showingLabel->text();
}

// The settings tabs of the multi-edit are not part of this pane: only the bulk bar follows the selection.
void MultiSelectDetailsWidget::updateTabs()
{
    if (m_objectKeys.isEmpty())
        return;
    bool readOnly = false;
    for (auto it = m_keysPerAccount.cbegin(); it != m_keysPerAccount.cend(); ++it) {
        Account *account = CentralInformationManager::instance()->account(it.key());
        readOnly = readOnly || !account || account->readOnly();
    }
    m_bulkActionWidget->update(int(m_objectKeys.size()), readOnly);
}

void MultiSelectDetailsWidget::graphIndexChanged(int index)
{
    m_graphSelectionComboBox->clearFocus();
    m_graphSelectionComboBox->setEnabled(false);
    for (const GraphEntry &entry : qAsConst(m_graphs)) {
        entry.graph->setGraphId(index);
        entry.graph->reload(false, true);
    }
    m_graphSelectionComboBox->setEnabled(true);
}

void MultiSelectDetailsWidget::setWindowId(int windowId)
{
    m_table->setWindowId(windowId);
}

void MultiSelectDetailsWidget::updateSelection(const QModelIndexList &selectedRows)
{
    for (const QModelIndex &row : selectedRows)
        removeObject(row.data(ObjectRoles::ObjIdRole).toInt(), row.data(ObjectRoles::SqlIdRole).toInt());
    for (const QModelIndex &row : selectedRows)
        addRow(row);
}

void MultiSelectDetailsWidget::addRow(const QModelIndex &row)
{
    // The row's account decides, also for records stored before their account was known.
    const int sqlId = row.data(ObjectRoles::SqlIdRole).toInt();
    const int type = row.data(ObjectRoles::ObjectTypeRole).toInt();
    if (type == Vrax::SensorType) {
        Sensor sensor = row.data(ObjectRoles::ObjectRole).value<Sensor>();
        sensor.setAccountSqlId(sqlId);
        addSensor(sensor);
    } else if (type == Vrax::ProbeType || type == Vrax::GroupType || type == Vrax::DeviceType) {
        PGDObject object = row.data(ObjectRoles::ObjectRole).value<PGDObject>();
        object.setAccountSqlId(sqlId);
        addObject(object);
    }
}

void MultiSelectDetailsWidget::clear()
{
    m_table->clear();
    m_objectKeys.clear();
    m_listedKeys.clear();
    m_keysPerAccount.clear();
    for (const GraphEntry &entry : qAsConst(m_graphs)) {
        m_scrollAreaLayout->removeWidget(entry.graph);
        entry.graph->deleteLater();
    }
    m_graphs.clear();
}

void MultiSelectDetailsWidget::setCompareMode(bool compareMode)
{
    m_compareMode = compareMode;
    m_table->setupTable(compareMode);
    m_table->setExportVisible(compareMode);
    m_bulkActionWidget->setVisible(!compareMode);
}

void MultiSelectDetailsWidget::removeGraphsTab()
{
    m_tabBar->removeTab(1);
}

void MultiSelectDetailsWidget::tabChanged(int index)
{
    if (index < 0 || index > 1)
        return;
    m_stackedWidget->setCurrentIndex(index);
    m_bulkActionWidget->setVisible(index == 0 && !m_compareMode);
}

QList<int> MultiSelectDetailsWidget::objectIds() const
{
    QList<int> ids;
    for (const ObjectKey &key : m_objectKeys)
        ids.append(key.objId);
    return ids;
}

QList<MultiGraphWidget *> MultiSelectDetailsWidget::graphs() const
{
    QList<MultiGraphWidget *> shown;
    for (const GraphEntry &entry : m_graphs)
        shown.append(entry.graph);
    return shown;
}

StorageIdList MultiSelectDetailsWidget::selectedStorageIds() const
{
    QHash<int, AccountKey> keys;
    StorageIdList ids;
    for (const ObjectKey &key : m_objectKeys) {
        if (!keys.contains(key.accountSqlId)) {
            Account *account = CentralInformationManager::instance()->account(key.accountSqlId);
            if (!account) {
                qCritical() << "Account not found for BulkAction!";
                continue;
            }
            keys.insert(key.accountSqlId, accountIdentifier(account));
        }
        const StorageId id = m_dataStorage->storageId(key.objId, key.type, keys.value(key.accountSqlId));
        if (id.isValid())
            ids.append(id);
        else
            qCritical() << "StorageId not found for BulkAction!";
    }
    return ids;
}

void MultiSelectDetailsWidget::bulkStatusActionTriggered(BaseActionDialog::ActionType type, int optionalValue)
{
    const StorageIdList ids = selectedStorageIds();
    if (ids.isEmpty()) {
        qDebug() << "MultiSelectDetailsWidget::bulkStatusActionTriggered"
                 << "No elements found!";
        return;
    }
    auto *dialog = new StatusActions(type, optionalValue, ids);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &BaseActionDialog::actionFinished, this,
        [] { VraxDesktopApplication::instance()->refreshAllAccounts(); });
    dialog->show();
}

void MultiSelectDetailsWidget::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    paintStyledBackground(this);
}

#include "moc_MultiSelectDetailsWidget.cpp"
