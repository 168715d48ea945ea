/*
 * Shows a device: a strip of facts, gauges for its high-priority sensors, a table of its sensors,
 * recommended sensors and graph tiles. setDeviceData is the entry point; it reads the device from
 * the shared storage, then passes the channels to setChannels, which takes ownership, hands the
 * leading ones to gauges and fills the table with them all. On the way the sensors are written
 * back to the storage. m_sqlId and m_shownObjId have to be set before that, because storing and
 * navigation use them. Clicks and menu requests leave as signals for the host.
 */
#include "desktop/pages/DeviceChannelsAndValuesWidget.h"

#include "desktop/charts/ChartLegend.h"
#include "desktop/charts/GaugeWidget.h"
#include "desktop/core/CentralInformationManager.h"
#include "desktop/model/ObjectRoles.h"
#include "desktop/model/PolyvaneTableProxyModel.h"
#include "desktop/model/RAMObjectDataStorage.h"
#include "desktop/pages/DependencyHelper.h"
#include "desktop/pages/ObjectPageHelpers.h"
#include "desktop/pages/RecommendedSensorsWidget.h"
#include "desktop/records/AccountIdentifier.h"
#include "desktop/records/PGDObject.h"
#include "desktop/storage/Account.h"
#include "desktop/storage/VraxTypes.h"
#include "desktop/viewkit/CutCellToolTipDelegate.h"
#include "desktop/viewkit/DevicesNavigationParameters.h"
#include "desktop/viewkit/StatusTreeViewDelegate.h"
#include "desktop/viewkit/TicketListViewDelegate.h"
#include "desktop/viewkit/VraxTableView.h"
#include "desktop/widgets/ClickableWidget.h"
#include "desktop/widgets/DeviceViewGaugeLayout.h"
#include "desktop/widgets/FittedColumns.h"
#include "desktop/widgets/FlowLayout.h"
#include "desktop/widgets/SideColumnLayout.h"
#include "desktop/widgets/StatusPresentation.h"
#include "desktop/widgets/TableActionWidget.h"
#include "desktop/widgets/controls/ClickableLabel.h"
#include "shared/AppSettings.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QStandardItemModel>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// Column kinds of the sensors table, in column order.
enum SensorColumn { NameColumn = 4, StatusColumn = 5, LastValueColumn = 7, PriorityColumn = 8, MessageColumn = 9 };
constexpr int everyStatus = 1020;
constexpr int longestLabelText = 72;

const QString tableSettingsGroup = QStringLiteral("deviceSensorsTable");
const QString tableHeaderStateKey = QStringLiteral("tableHeaderState");

// Sort column and order of every device overview, kept for the life of the process only.
struct DeviceTableSort
{
    int column = -1;
    Qt::SortOrder order = Qt::DescendingOrder;
};
// A static local shared by all these widgets: the sort order saved by one device page is taken up
// by the next. Column -1 means that no column has been saved yet, and loadTableSettings then sorts
// by status.
DeviceTableSort &deviceTableSort()
{
    static DeviceTableSort sort;
    return sort;
}

QLabel *statusBoxLabel(QWidget *parent, const char *name, bool bold)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    // Texts in the box come from the server: they are shown as they are.
    label->setTextFormat(Qt::PlainText);
    QFont font = label->font();
    font.setBold(bold);
    label->setFont(font);
    if (bold) {
        label->setProperty("texttype", QStringLiteral("text-bold"));
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    }
    return label;
}

} // namespace

DeviceChannelsAndValuesWidget::DeviceChannelsAndValuesWidget(QWidget *parent)
    : QWidget(parent)
    , m_storage(RAMObjectDataStorage::instance())
{
    // The connections below need the widgets made by these two calls, and setupTable needs the
    // table and the action widget from setupForm.
    setupForm();
    setupTable();
    connect(m_graphWidgets.at(0), &ClickableWidget::clicked, this, [this] { emit graphClicked(2); });
    connect(m_graphWidgets.at(1), &ClickableWidget::clicked, this, [this] { emit graphClicked(3); });
    connect(m_graphWidgets.at(2), &ClickableWidget::clicked, this, [this] { emit graphClicked(4); });
    connect(m_recommendedSensors, &RecommendedSensorsWidget::addedRecommendedSensors, this,
        &DeviceChannelsAndValuesWidget::addedRecommendedSensor);
    m_dependencyHelper = new DependencyHelper(this);
    // Until the helper has its answer the parent device id is -1, and a click does nothing; the
    // same holds for a device without a dependency.
    connect(m_dependencyValueLabel, &ClickableLabel::clicked, this, [this] {
        if (m_dependencyHelper->objId() >= 0 && m_dependencyHelper->parentDeviceId() >= 0)
            emitNavigation(m_dependencyHelper->objId(), m_dependencyHelper->parentDeviceId());
    });
}

DeviceChannelsAndValuesWidget::~DeviceChannelsAndValuesWidget()
{
    // Runs while the header still exists, as child widgets are deleted only after this body.
    // Channels held by gauges are not freed here but by the gauges.
    saveTableSettings();
    deleteOwnedEntries();
}

void DeviceChannelsAndValuesWidget::setupForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("DeviceChannelsAndValuesWidget"));
    resize(1095, 503);
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_2"));
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(8);

    m_statusBox = new QWidget(this);
    m_statusBox->setObjectName(QStringLiteral("borderedContainerStatusColor"));
    FlowLayout *strip = pageFactStrip(m_statusBox);
    strip->setObjectName(QStringLiteral("gridLayout_2"));
    // The position in this list is the key to m_headerLabels and m_valueLabels, and showFacts
    // fills in its texts in the same order. A new entry has to go into this list and both lists
    // there, and the fixed positions used below (0, 1, 3 and 4) have to follow.
    const QList<std::pair<const char *, const char *>> names { { "lastValueLabel", "lastValueValueLabel" },
        { "sensorsCountLabel", "sensorsCountValueLabel" }, { "dnsLabel", "dnsValueLabel" },
        { "dependencyLabel", "dependencyValueLabel" }, { "defaultIntervalLabel", "intervalValueLabel" },
        { "lastAutoDiscoveryLabel", "lastAutodiscoValueLabel" },
        { "lastRecommendationLabel", "lastRecommendationValueLabel" }, { "idHeaderLabel", "idLabel" } };
    for (int index = 0; index < names.size(); ++index) {
        auto *header = statusBoxLabel(m_statusBox, names.at(index).first, false);
        QLabel *value = nullptr;
        // The dependency value is the one that can be clicked, so it is a ClickableLabel set up by
        // hand in the style of statusBoxLabel, but without selectable text.
        if (index == 3) {
            m_dependencyValueLabel = new ClickableLabel(m_statusBox);
            m_dependencyValueLabel->setObjectName(QLatin1String(names.at(index).second));
            m_dependencyValueLabel->setTextFormat(Qt::PlainText);
            QFont font = m_dependencyValueLabel->font();
            font.setBold(true);
            m_dependencyValueLabel->setFont(font);
            m_dependencyValueLabel->setProperty("texttype", QStringLiteral("text-bold"));
            m_dependencyValueLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            value = m_dependencyValueLabel;
        } else {
            value = statusBoxLabel(m_statusBox, names.at(index).second, true);
        }
        if (index == 4)
            value->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
        addPageFact(strip, header, value);
        m_headerLabels.append(header);
        m_valueLabels.append(value);
    }
    // The status message can be long, so it wraps at 300 pixels instead of widening the strip.
    m_valueLabels.at(0)->setMaximumWidth(300);
    m_valueLabels.at(0)->setWordWrap(true);
    m_headerLabels.at(1)->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    outer->addWidget(m_statusBox);

    auto *left = new QVBoxLayout;
    left->setObjectName(QStringLiteral("verticalLayout"));
    left->setSpacing(8);
    left->setContentsMargins(0, 0, 8, 0);
    m_gaugeContainer = new QWidget(this);
    m_gaugeContainer->setObjectName(QStringLiteral("gaugeContainer"));
    // The layout attaches itself to the container given as parent; setChannels, addGauge and
    // clearGauges reach it through layout().
    new DeviceViewGaugeLayout(0, 8, m_gaugeContainer);
    m_gaugeContainer->hide();
    left->addWidget(m_gaugeContainer);
    auto *tableColumn = new QVBoxLayout;
    tableColumn->setObjectName(QStringLiteral("verticalLayout_3"));
    tableColumn->setSpacing(0);
    m_headerWidget = new QWidget(this);
    m_headerWidget->setObjectName(QStringLiteral("headerWidget"));
    auto *headerLayout = new QHBoxLayout(m_headerWidget);
    headerLayout->setObjectName(QStringLiteral("headerLayout"));
    headerLayout->setContentsMargins(8, 2, 10, 2);
    auto *title = new QLabel(tr("Sensors"), m_headerWidget);
    title->setObjectName(QStringLiteral("label"));
    headerLayout->addWidget(title);
    headerLayout->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_tableActionWidget = new TableActionWidget(m_headerWidget);
    m_tableActionWidget->setObjectName(QStringLiteral("tableActionWidget"));
    headerLayout->addWidget(m_tableActionWidget);
    m_headerWidget->hide();
    tableColumn->addWidget(m_headerWidget);
    m_sensorsTable = new VraxTableView(this);
    m_sensorsTable->setObjectName(QStringLiteral("sensorsTable"));
    m_sensorsTable->setAccessibleName(tr("Sensors"));
    tableColumn->addWidget(m_sensorsTable);
    left->addLayout(tableColumn);
    auto *recommended = new QHBoxLayout;
    recommended->setObjectName(QStringLiteral("horizontalLayout"));
    m_recommendedSensors = new RecommendedSensorsWidget(this);
    m_recommendedSensors->setObjectName(QStringLiteral("recommendedSensors"));
    recommended->addWidget(m_recommendedSensors);
    left->addLayout(recommended);

    auto *graphs = new QVBoxLayout;
    graphs->setObjectName(QStringLiteral("graphsLayout"));
    graphs->setSpacing(8);
    graphs->setContentsMargins(0, 0, 0, 0);
    const QList<std::pair<const char *, const char *>> graphNames { { "twoDayWidget", "twoDayGraphLabel" },
        { "thirtyDayWidget", "thirtyDayGraphLabel" }, { "yearWidget", "yearGraphLabel" } };
    for (const auto &names : graphNames) {
        QLabel *label = nullptr;
        ClickableWidget *widget = pageGraphTile(this, names.first, names.second, &label);
        graphs->addWidget(widget);
        m_graphWidgets.append(widget);
        m_graphLabels.append(label);
    }
    m_chartLegend = new ChartLegend(this);
    m_chartLegend->setObjectName(QStringLiteral("chartlegendWidget"));
    graphs->addWidget(m_chartLegend);
    graphs->addSpacerItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    SideColumnLayout *columns = pageColumns(left, graphs, m_sensorsTable);
    columns->setObjectName(QStringLiteral("horizontalLayout_2"));
    outer->addLayout(columns);
}

void DeviceChannelsAndValuesWidget::setupTable()
{
    m_sensorsTable->setFrameShape(QFrame::NoFrame);
    // Columns the user widens past the pane are reached by scrolling the table sideways.
    m_sensorsTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_sensorsTable->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    m_sensorsTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_sensorsTable->setDropIndicatorShown(false);
    m_sensorsTable->setSelectionMode(QAbstractItemView::SingleSelection);
    m_sensorsTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_sensorsTable->setSortingEnabled(true);
    m_sensorsTable->setWordWrap(false);
    m_sensorsTable->setCornerButtonEnabled(false);
    m_sensorsTable->horizontalHeader()->setHighlightSections(false);
    m_sensorsTable->horizontalHeader()->setSortIndicatorShown(true);
    m_sensorsTable->horizontalHeader()->setStretchLastSection(true);
    m_sensorsTable->verticalHeader()->setVisible(false);
    m_sensorsTable->verticalHeader()->setHighlightSections(false);
    m_sensorsTable->setMaximumHeight(800);
    // Stays hidden, like its header widget, until fillSensorsTable has filled in rows.
    m_sensorsTable->hide();
    m_sensorsTable->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_sensorsTable->setContextMenuPolicy(Qt::CustomContextMenu);

    // The titles, the columns given to the proxy and the items appended per row in
    // fillSensorsTable share one order: sensor, status, last value, priority, message.
    const QStringList titles { tr("Sensor"), tr("Status"), tr("Last Value"), tr("Priority"), tr("Message") };
    m_model = new QStandardItemModel(this);
    m_model->setHorizontalHeaderLabels(titles);
    m_proxy = new PolyvaneTableProxyModel(true, this);
    m_proxy->setColumns({ NameColumn, StatusColumn, LastValueColumn, PriorityColumn, MessageColumn });
    m_proxy->setStatusFilter(Vrax::SensorsRequestTypes(everyStatus));
    m_proxy->setSourceModel(m_model);
    m_sensorsTable->setModel(m_proxy);
    // The columns share the pane's width, cutting their texts where it is narrower than they are; a cut text is
    // shown whole in the cell's tool tip (the names' delegate shows every name).
    // Where even the titles do not fit (a narrow window beside a list), the names and states keep their texts: they
    // tell the rows apart.
    auto *fitted = new FittedColumns(m_sensorsTable);
    fitted->setServedFirst({ m_proxy->columnIndex(NameColumn), m_proxy->columnIndex(StatusColumn) });
    // The fallback for columns without a delegate of their own; the ones set below for the name
    // and the priority column take precedence. The view does not own its delegates, so this widget
    // is their parent.
    m_sensorsTable->setItemDelegate(new CutCellToolTipDelegate(false, this));
    auto *nameDelegate = new StatusTreeViewDelegate(false, this);
    nameDelegate->setPaintBackground(true);
    nameDelegate->setShowParentPath(false);
    nameDelegate->setHideSeparator(true);
    nameDelegate->setSingleLine(true);
    m_sensorsTable->setItemDelegateForColumn(0, nameDelegate);
    m_sortColumn = m_proxy->columnIndex(StatusColumn);
    m_sensorsTable->setItemDelegateForColumn(m_proxy->columnIndex(PriorityColumn), new TicketListViewDelegate(this));

    connect(m_sensorsTable, &QWidget::customContextMenuRequested, this,
        &DeviceChannelsAndValuesWidget::customContextMenuRequested);
    m_tableActionWidget->setHeaderView(m_sensorsTable->horizontalHeader(), titles, true);
    connect(m_tableActionWidget, &TableActionWidget::sortIndicatorChanged, this,
        &DeviceChannelsAndValuesWidget::sortIndicatorChanged);
    connect(m_sensorsTable, &QAbstractItemView::doubleClicked, this,
        &DeviceChannelsAndValuesWidget::tableViewItemDoubleClicked);
}

ClickableWidget *DeviceChannelsAndValuesWidget::graphWidget(int graphId) const
{
    return graphId >= 1 && graphId <= 3 ? m_graphWidgets.at(graphId - 1) : nullptr;
}

void DeviceChannelsAndValuesWidget::setDeviceData(
    Account *account, const StorageId &deviceId, const ChannelList &channels, bool automatic)
{
    // Set first: storedSensor, storeSensor and emitNavigation work with this id. Without an
    // account it is -1.
    m_sqlId = account ? account->sqlId() : -1;
    m_deviceId = deviceId;
    const PGDObject device = m_storage->pgdObject(deviceId);
    showFacts(device);
    // A device without dependency must not keep the link target of the device shown before it.
    m_dependencyHelper->load(account, device.dependencyId());
    // On a switch from one device to another the table layout is saved first, so that setChannels
    // below can restore it for the new device. The first device shown and a refresh of the same
    // one save nothing here.
    if (m_shownObjId > 0 && m_shownObjId != device.objId())
        saveTableSettings();
    // Must precede setChannels, which uses the id as the sensors' parent, as the fallback for
    // gauge clicks and for the legend.
    m_shownObjId = device.objId();
    setChannels(account, channels, automatic);
    m_recommendedSensors->load(account, deviceId, device.fixed());
}

void DeviceChannelsAndValuesWidget::updateFacts()
{
    showFacts(m_storage->pgdObject(m_deviceId));
}

void DeviceChannelsAndValuesWidget::showFacts(const PGDObject &device)
{
    const int status = device.statusRaw();
    showStatusBox(status);
    // Labels are marked white from status 5 up. Together with showStatusBox, 3 gives the plain box
    // with the theme's text colour, 4 a coloured box with black text and 5 a coloured box with
    // labels marked white.
    const bool white = status >= 5;
    const int totalSensors = device.sensorCounts().total();
    const QStringList headers { tr("Status"), tr("Sensors"), tr("DNS/IP"), tr("Dependency"), tr("Default Interval"),
        tr("Last Auto-Discovery"), tr("Last Recommendation"), tr("ID") };
    const QStringList values { device.message(), QString::number(totalSensors), device.host(), device.dependency(),
        device.interval(), device.lastAutoDiscovery(), device.lastRecommendation(), QString::number(device.objId()) };
    for (int index = 0; index < headers.size(); ++index) {
        setLabelText(m_headerLabels.at(index), headers.at(index), white);
        setLabelText(m_valueLabels.at(index), values.at(index), white);
    }
}

void DeviceChannelsAndValuesWidget::showStatusBox(int status)
{
    // Under the application's style sheet a palette fill is not painted: the box's own rule paints it. An up device
    // keeps the page's background and the theme's text colour, which is light in the dark theme; on a status colour
    // the labels take the colour they ask for, black on the light warning colour in either theme.
    m_statusBox->setAttribute(Qt::WA_StyledBackground, true);
    m_statusBox->setStyleSheet(status <= 3 ? QString()
                                           : QStringLiteral("#borderedContainerStatusColor { background-color: %1; }"
                                                            " QLabel[color=\"black\"] { color: black; }")
                                                 .arg(statusColor(status).name()));
}

void DeviceChannelsAndValuesWidget::setLabelText(QLabel *label, const QString &text, bool whiteText)
{
    label->setProperty("color", whiteText ? QStringLiteral("white") : QStringLiteral("black"));
    // Cut by length, not by width: 72 characters stay whole, 73 become the first 72 and three
    // dots, 75 in all.
    label->setText(text.size() <= longestLabelText ? text : QStringLiteral("%1...").arg(text.left(longestLabelText)));
    // A style sheet rule that selects by the color property is matched again only when the widget
    // is polished anew; without these two calls the label could keep the colours of the previous
    // status.
    label->style()->unpolish(label);
    label->style()->polish(label);
}

// An entry whose channel went to a gauge has owned set to false, and the gauge deletes the
// channel; deleting it here too would free it twice.
void DeviceChannelsAndValuesWidget::deleteOwnedEntries()
{
    for (const Entry &entry : qAsConst(m_entries)) {
        if (entry.owned)
            delete entry.channel;
    }
    m_entries.clear();
}

// Takes over every channel in the list. The old entries go first; the old gauges keep their own
// channels until they are cleared or handed new ones below.
void DeviceChannelsAndValuesWidget::setChannels(Account *account, const ChannelList &channels, bool automatic)
{
    deleteOwnedEntries();
    for (Channel *channel : channels)
        m_entries.append({ true, channel });
    if (!automatic)
        m_chartLegend->clear();
    if (account)
        m_chartLegend->requestLegendWhenShown(account, m_shownObjId, true, automatic, false);
    QList<QPair<Channel *, bool>> gaugeChannels;
    // Relies on the list being ordered by falling priority and stops at the first below 4:
    // priorities 5, 4, 4, 3, 3 give three gauges, the first of them large. Index i in
    // gaugeChannels is therefore also index i in m_entries, which the loop further down depends
    // on.
    for (const Entry &entry : std::as_const(m_entries)) {
        const int priority = entry.channel->priority();
        if (priority < 4)
            break;
        gaugeChannels.append({ entry.channel, priority == 5 });
    }
    // An automatic refresh first offers the new channels to the existing gauges; only when that is
    // refused, or on any other load, are the gauges removed and built anew.
    const bool kept
        = automatic && GaugeWidget::handOver(GaugeWidget::inLayout(m_gaugeContainer->layout()), gaugeChannels);
    if (!kept)
        clearGauges();
    // Runs for kept gauges as well: either way the channel now belongs to a gauge, so the entry
    // gives up ownership and only goes on using the pointer for the table.
    for (qsizetype i = 0; i < gaugeChannels.size(); ++i) {
        Entry &entry = m_entries[i];
        entry.owned = false;
        // Starts from the stored record, so that fields the channel does not carry survive the
        // update.
        Sensor record = storedSensor(entry.channel->id());
        const StorageId sensorId = storeSensor(record, entry.channel);
        if (!kept)
            addGauge(entry.channel, gaugeChannels.at(i).second, sensorId);
    }
    // clearGauges has hidden the container, so it has to be shown again once gauges were added.
    if (m_gaugeContainer->layout()->count() > 0)
        m_gaugeContainer->show();
    if (m_entries.isEmpty()) {
        m_sensorsTable->hide();
        m_headerWidget->hide();
        return;
    }
    // An automatic refresh leaves column widths and sorting as the user has them at the moment.
    if (!automatic) {
        loadTableSettings();
        // Comes after restoreState, which may bring back the sort indicator saved with the header:
        // the order kept for the process wins.
        m_sensorsTable->sortByColumn(m_sortColumn, m_sortOrder);
    }
    fillSensorsTable(automatic);
}

void DeviceChannelsAndValuesWidget::addGauge(Channel *channel, bool large, const StorageId &sensorId)
{
    auto *gauge = new GaugeWidget(large, m_gaugeContainer);
    gauge->setSensor(channel);
    m_gaugeContainer->layout()->addWidget(gauge);
    gauge->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(gauge, &GaugeWidget::customContextMenuRequested, this,
        [this, gauge, sensorId](const QPoint &pos) { emit triggeredSensorMenu(sensorId, gauge->mapToGlobal(pos)); });
    connect(
        gauge, &GaugeWidget::clickedGauge, this, [this](int channelId) { emitNavigation(channelId, m_shownObjId); });
}

void DeviceChannelsAndValuesWidget::clearGauges()
{
    m_gaugeContainer->hide();
    QLayout *layout = m_gaugeContainer->layout();
    // takeAt hands over the layout item, but deleting it leaves its widget alone, so the two are
    // freed separately. The widget is hidden at once because deleteLater waits for the event loop.
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (QWidget *widget = item->widget()) {
            // The gauge owns its channel record; it goes with the gauge.
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
}

void DeviceChannelsAndValuesWidget::fillSensorsTable(bool automatic)
{
    QItemSelectionModel *selection = m_sensorsTable->selectionModel();
    // Listeners to the selection hear nothing of the rows being emptied and refilled, only of the
    // final setCurrentIndex below.
    selection->blockSignals(true);
    const QPersistentModelIndex current
        = automatic ? QPersistentModelIndex(selection->currentIndex()) : QPersistentModelIndex();
    // Only the row number is kept, since removing the rows makes the persistent index invalid. The
    // current row is thus restored by position, not by sensor: with row 3 current and 2 rows in
    // the new list, nothing is selected afterwards.
    const int currentRow = current.isValid() ? current.row() : -1;
    m_proxy->holdSorting();
    m_model->removeRows(0, m_model->rowCount());
    for (const Entry &entry : qAsConst(m_entries)) {
        Sensor record = storedSensor(entry.channel->id());
        const StorageId sensorId = storeSensor(record, entry.channel);
        // The ids for menus, double clicks and navigation sit on the name item alone, so code that
        // reads them goes to column 0 first.
        auto *name = new QStandardItem(record.name());
        name->setData(int(Vrax::SensorType), ObjectRoles::ObjectTypeRole);
        name->setData(QVariant::fromValue(record), ObjectRoles::ObjectRole);
        name->setData(record.objId(), ObjectRoles::ObjIdRole);
        name->setData(record.parentId(), ObjectRoles::SecondaryId);
        name->setData(record.statusRaw(), ObjectRoles::StatusRole);
        name->setData(QVariant::fromValue(sensorId), ObjectRoles::StorageIdRole);
        auto *status = new QStandardItem(statusText(record.statusRaw()));
        status->setData(record.statusRaw(), ObjectRoles::StatusRole);
        auto *lastValue = new QStandardItem(record.lastValue());
        auto *priority = new QStandardItem;
        priority->setData(record.priority(), ObjectRoles::ObjectRole);
        auto *message = new QStandardItem(entry.channel->message());
        m_model->appendRow({ name, status, lastValue, priority, message });
    }
    m_proxy->resumeSorting();
    selection->blockSignals(false);
    // Looked up after resumeSorting, so that the number counts the proxy's rows as they are
    // finally shown.
    const QModelIndex restore
        = currentRow >= 0 && currentRow < m_proxy->rowCount() ? m_proxy->index(currentRow, 0) : QModelIndex();
    selection->setCurrentIndex(restore, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // isHidden is asked rather than isVisible: on a page that is itself not shown, the table is
    // not visible and yet not hidden.
    if (m_sensorsTable->isHidden()) {
        m_headerWidget->show();
        m_sensorsTable->show();
    }
}

// Gives an empty record when the account is gone or the sensor is not yet in the storage; for a
// new sensor storeSensor then fills in what the channel knows.
Sensor DeviceChannelsAndValuesWidget::storedSensor(int objId) const
{
    Account *account = CentralInformationManager::instance()->account(m_sqlId);
    if (!account)
        return Sensor();
    const StorageId id = m_storage->storageId(objId, Vrax::SensorType, accountIdentifier(account));
    return id.isValid() ? m_storage->sensor(id) : Sensor();
}

// Writes the channel's values over record and then record into the storage. Without an account or
// an entry it returns a default id before changing anything.
StorageId DeviceChannelsAndValuesWidget::storeSensor(Sensor &record, const Channel *entry) const
{
    Account *account = CentralInformationManager::instance()->account(m_sqlId);
    if (!account || !entry)
        return StorageId();
    record.setAccountSqlId(m_sqlId);
    record.setName(entry->name());
    record.setObjId(entry->id());
    record.setStatusRaw(entry->status());
    record.setPriority(entry->priority());
    record.setParentId(m_shownObjId);
    record.setLastValue(entry->lastValue());
    // The raw value keeps its fraction: other views sort and compare by it.
    record.setLastValueRaw(entry->lastValueRaw());
    return m_storage->updateItem(record, accountIdentifier(account));
}

void DeviceChannelsAndValuesWidget::loadTableSettings()
{
    // Layout changes made since the last load would be lost by the restore, so they are saved
    // first, unless setDeviceData has just done so on a change of device.
    if (!m_settingsSaved)
        saveTableSettings();
    AppSettings settings;
    settings.beginGroup(tableSettingsGroup);
    // With nothing stored the array is empty, and restoreState leaves the header as it is.
    m_sensorsTable->horizontalHeader()->restoreState(settings.value(tableHeaderStateKey).toByteArray());
    settings.endGroup();
    const DeviceTableSort &sort = deviceTableSort();
    m_sortColumn = sort.column >= 0 ? sort.column : m_proxy->columnIndex(StatusColumn);
    m_sortOrder = sort.order;
    m_settingsSaved = false;
}

// The header's state, such as the column widths, goes to the settings and outlives the program.
// The sort column and order also go to deviceTableSort, which lasts only as long as the process.
void DeviceChannelsAndValuesWidget::saveTableSettings()
{
    AppSettings settings;
    settings.beginGroup(tableSettingsGroup);
    settings.setValue(tableHeaderStateKey, m_sensorsTable->horizontalHeader()->saveState());
    settings.endGroup();
    settings.sync();
    deviceTableSort() = { m_sortColumn, m_sortOrder };
    m_settingsSaved = true;
}

void DeviceChannelsAndValuesWidget::sortIndicatorChanged(int logicalIndex, Qt::SortOrder order)
{
    m_sortColumn = logicalIndex;
    m_sortOrder = order;
}

// With whole rows selected the result is some cell of the selected row; the caller goes on to
// column 0 itself.
QModelIndex DeviceChannelsAndValuesWidget::contextMenuIndex() const
{
    if (m_sensorsTable->model()->columnCount() < 2)
        return m_sensorsTable->currentIndex();
    const QModelIndexList selected = m_sensorsTable->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? QModelIndex() : selected.first();
}

// pos only places the menu; the sensor comes from the selected row.
void DeviceChannelsAndValuesWidget::customContextMenuRequested(const QPoint &pos)
{
    const QModelIndex index = contextMenuIndex();
    if (!index.isValid())
        return;
    emit triggeredSensorMenu(index.siblingAtColumn(0).data(ObjectRoles::StorageIdRole).value<StorageId>(),
        m_sensorsTable->viewport()->mapToGlobal(pos));
}

void DeviceChannelsAndValuesWidget::tableViewItemDoubleClicked(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    const QModelIndex first = index.siblingAtColumn(0);
    emitNavigation(first.data(ObjectRoles::ObjIdRole).toInt(), first.data(ObjectRoles::SecondaryId).toInt());
}

// The fallback id is the object's parent device: m_shownObjId for a gauge, the stored parent for a
// table row, the helper's answer for the dependency.
void DeviceChannelsAndValuesWidget::emitNavigation(int objId, int fallbackObjId)
{
    emit navigateTo(
        Navigator::Devices, DevicesNavigationParameters::create()->setObject(m_sqlId, objId, fallbackObjId));
}

// Ids run from 1 to 3 here, but the graphid property and graphClicked count from 2: id 1 fills the
// first label and marks it 2, and a click on its tile emits graphClicked(2).
void DeviceChannelsAndValuesWidget::showGraph(int graphId, const QPixmap &image)
{
    if (graphId < 1 || graphId > 3)
        return;
    QLabel *label = m_graphLabels.at(graphId - 1);
    label->setProperty("graphid", graphId + 1);
    label->setProperty("type", QStringLiteral("graph"));
    label->setPixmap(image);
    label->show();
}

void DeviceChannelsAndValuesWidget::hideGraphs()
{
    for (QLabel *label : qAsConst(m_graphLabels))
        label->hide();
}

#include "moc_DeviceChannelsAndValuesWidget.cpp"
