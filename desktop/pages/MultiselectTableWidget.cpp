#include "desktop/pages/MultiselectTableWidget.h"

#include "desktop/core/CentralInformationManager.h"
#include "desktop/core/EventBus.h"
#include "desktop/model/MultiselectSortFilterProxyModel.h"
#include "desktop/model/ObjectRoles.h"
#include "desktop/records/PGDObject.h"
#include "desktop/records/Sensor.h"
#include "desktop/storage/Account.h"
#include "desktop/storage/VraxTypes.h"
#include "desktop/viewkit/FileSaveToast.h"
#include "desktop/viewkit/VraxTableView.h"
#include "desktop/widgets/PlainMessageBox.h"
#include "desktop/widgets/StatusPresentation.h"
#include "desktop/widgets/TableActionWidget.h"
#include "desktop/widgets/TableExport.h"
#include "desktop/widgets/UiHelpers.h"
#include "desktop/widgets/controls/AppMessageContainerWidget.h"
#include "desktop/widgets/controls/AppMessageWidget.h"
#include "desktop/widgets/theme/ThemeMode.h"
#include "shared/AppSettings.h"

#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMessageBox>
#include <QPointer>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// The roles every cell carries: the object, its sort value and its account.
constexpr int rowObjIdRole = Qt::UserRole + 5;
constexpr int rowSortRole = ObjectRoles::RawValue;
constexpr int rowAccountRole = ObjectRoles::SqlIdRole;
// The rows a refresh adds at once: enough for the visible part of the table, which never shows empty in between.
constexpr int firstRows = 30;
// The work one pass of the event loop does on pending rows: a fifth of a frame, so that the refresh itself, input and
// painting fit in the same frame.
constexpr qint64 sliceBudgetNs = 3000000;
// The rows of a discarded model deleted between two looks at the clock.
constexpr int discardedRowsAtOnce = 64;

// A cell keeps its text, its sort value and its row's key itself: a refresh builds the cells of thousands of rows,
// and the item's own list of values costs allocations for every role set.
class TableCell : public QStandardItem
{
public:
    TableCell(const QString &text, const QVariant &sortValue, const QPair<int, int> &key)
        : m_text(text)
        , m_sortValue(sortValue)
        , m_key(key)
    { }

    QVariant data(int role) const override
    {
        switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            return m_text;
        case rowSortRole:
            return m_sortValue;
        case rowObjIdRole:
            return m_key.second;
        case rowAccountRole:
            return m_key.first;
        default:
            return QStandardItem::data(role);
        }
    }

    // The account's database id and the object id of the row.
    QPair<int, int> key() const { return m_key; }

private:
    QString m_text;
    QVariant m_sortValue;
    QPair<int, int> m_key;
};

struct RowCells
{
    QStringList texts;
    QList<QVariant> sortValues;
};

// The sort compares the numbers of two cells first and their texts otherwise: a text that reads as a number sorts
// as that number, read once here rather than at every comparison; any other text leaves its sort value empty.
QVariant textSortValue(const QString &text)
{
    // Most cells are names and messages, which are no numbers.
    if (!MultiselectSortFilterProxyModel::mayBeNumber(text))
        return QVariant();
    bool number = false;
    const double value = text.toDouble(&number);
    return number ? QVariant(value) : QVariant();
}

QString serverText(int accountSqlId)
{
    Account *account = CentralInformationManager::instance()->account(accountSqlId);
    return account ? QStringLiteral("%1 (%2)").arg(account->displayName(), account->username()) : QString();
}

QString kindText(int type)
{
    switch (type) {
    case Vrax::ProbeType:
        return MultiselectTableWidget::tr("Probe");
    case Vrax::GroupType:
        return MultiselectTableWidget::tr("Group");
    case Vrax::DeviceType:
        return MultiselectTableWidget::tr("Device");
    default:
        return QString();
    }
}

RowCells objectCells(const PGDObject &object)
{
    const QString total = QString::number(object.sensorCounts().total());
    RowCells cells;
    cells.texts = QStringList { kindText(object.type()),
        QStringLiteral("%1 (%2)").arg(object.name()).arg(object.objId()), statusText(object.statusRaw()),
        object.message().toHtmlEscaped(), serverText(object.accountSqlId()), object.host(), object.probeName(),
        object.groupName(), object.deviceName(), total, QString(), QString(), QString(), QString(), QString() };
    for (const QString &text : std::as_const(cells.texts))
        cells.sortValues.append(textSortValue(text));
    return cells;
}

RowCells sensorCells(const Sensor &sensor)
{
    const QString message = sensor.lastValue().size() >= 2 ? sensor.lastValue() : sensor.message().toHtmlEscaped();
    RowCells cells;
    cells.texts = QStringList { MultiselectTableWidget::tr("Sensor") + QStringLiteral(": ") + sensor.typeName(),
        QStringLiteral("%1 (%2)").arg(sensor.name()).arg(sensor.objId()), statusText(sensor.statusRaw()), message,
        serverText(sensor.accountSqlId()), QString(), sensor.probeName(), sensor.groupName(),
        QStringLiteral("%1 (%2)").arg(sensor.deviceName()).arg(sensor.deviceId()), QString(), sensor.lastCheck(),
        sensor.lastUp(), sensor.lastDown(), sensor.interval(),
        QStringLiteral("%1 (%2)").arg(sensor.uptime(), sensor.downtime()) };
    for (int column = 0; column < 10; ++column)
        cells.sortValues.append(textSortValue(cells.texts.at(column)));
    cells.sortValues << sensor.lastCheckRaw() << sensor.lastUpRaw() << sensor.lastDownRaw() << sensor.intervalRaw()
                     << sensor.uptimeRaw();
    return cells;
}

const VraxObject &objectOf(const MultiselectTableWidget::Record &record)
{
    return std::visit([](const VraxObject &object) -> const VraxObject & { return object; }, record);
}

// A row's key: its account's database id and its object id.
QPair<int, int> keyOf(const MultiselectTableWidget::Record &record)
{
    const VraxObject &object = objectOf(record);
    return { object.accountSqlId(), object.objId() };
}

} // namespace

MultiselectTableWidget::MultiselectTableWidget(QWidget *parent)
    : QWidget(parent)
    , m_chooseSaveFileName([](QWidget *parent, const QString &caption, const QString &proposed) {
        return QFileDialog::getSaveFileName(parent, caption, proposed);
    })
{
    setupForm();
    m_pendingTimer = new QTimer(this);
    m_pendingTimer->setInterval(0);
    connect(m_pendingTimer, &QTimer::timeout, this, &MultiselectTableWidget::applyPendingSlice);
    setupTable(false);
    restoreHeaderState();
    m_messageContainer = new AppMessageContainerWidget(this);
    m_messageContainer->hide();
    connect(EventBus::instance(), &EventBus::showToast, this, &MultiselectTableWidget::showToast);
    m_tableView->setSelectionMode(QAbstractItemView::NoSelection);
    m_tableView->setFocusPolicy(Qt::NoFocus);
}

MultiselectTableWidget::~MultiselectTableWidget()
{
    saveHeaderState();
}

void MultiselectTableWidget::setupForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("MultiselectTableWidget"));
    resize(400, 300);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *header = new QWidget(this);
    header->setObjectName(QStringLiteral("headerWidget"));
    auto *headerLayout = new QHBoxLayout(header);
    headerLayout->setObjectName(QStringLiteral("headerLayout"));
    headerLayout->setContentsMargins(8, 2, 10, 2);
    headerLayout->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_exportButton = new QToolButton(header);
    m_exportButton->setObjectName(QStringLiteral("exportButton"));
    setControlAction(m_exportButton, tr("Export as CSV file"));
    m_exportButton->setIcon(colorizedSvgIcon(QStringLiteral(":/svg/download_light"),
        darkModeActive() ? QStringLiteral("#f1f1f3") : QStringLiteral("#252937")));
    m_exportButton->hide();
    headerLayout->addWidget(m_exportButton);
    m_tableActionWidget = new TableActionWidget(header);
    m_tableActionWidget->setObjectName(QStringLiteral("tableActionWidget"));
    headerLayout->addWidget(m_tableActionWidget);
    layout->addWidget(header);
    m_tableView = new VraxTableView(this);
    m_tableView->setObjectName(QStringLiteral("multiselectTableView"));
    // Named as the tab it shows on.
    m_tableView->setAccessibleName(tr("Overview"));
    m_tableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tableView->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_tableView->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_tableView->horizontalHeader()->setStretchLastSection(true);
    m_tableView->verticalHeader()->setVisible(false);
    layout->addWidget(m_tableView);
    connect(m_exportButton, &QToolButton::clicked, this, &MultiselectTableWidget::exportButtonClicked);
    connect(m_tableActionWidget, &TableActionWidget::sortIndicatorChanged, this,
        &MultiselectTableWidget::sortIndicatorChanged);
}

void MultiselectTableWidget::setupTable(bool compareForm)
{
    m_tableView->setComparisonPlaceholder(compareForm);
    m_columnTitles = QStringList { tr("Type"), tr("Name (ID)"), tr("Status"), tr("Message"), tr("Server"), tr("DNS/IP"),
        tr("Probe"), tr("Group"), tr("Device"), tr("# Sensors"), tr("Last Scan"), tr("Last Up"), tr("Last Down"),
        tr("Interval"), tr("Uptime (Downtime)") };
    auto *oldModel = m_itemModel;
    auto *oldProxy = m_sortProxy;
    m_itemModel = newItemModel();
    m_sortProxy = new MultiselectSortFilterProxyModel(this);
    m_sortProxy->setSourceModel(m_itemModel);
    m_tableView->setModel(m_sortProxy);
    m_tableActionWidget->setHeaderView(m_tableView->horizontalHeader(), m_columnTitles, true);
    delete oldProxy;
    delete oldModel;
    m_rowKeys.clear();
    m_pendingRecords.clear();
}

QStandardItemModel *MultiselectTableWidget::newItemModel()
{
    auto *model = new QStandardItemModel(this);
    model->setHorizontalHeaderLabels(m_columnTitles);
    return model;
}

void MultiselectTableWidget::setExportVisible(bool visible)
{
    m_exportButton->setVisible(visible);
}

void MultiselectTableWidget::setWindowId(int windowId)
{
    m_windowId = windowId;
}

void MultiselectTableWidget::addObject(const PGDObject &object)
{
    addRecord(object);
}

void MultiselectTableWidget::addSensor(const Sensor &sensor)
{
    addRecord(sensor);
}

// One object as the user selects it: its row comes at once, or behind the rows a refresh is still adding, in the
// order the two were asked for.
void MultiselectTableWidget::addRecord(const Record &record)
{
    if (!m_pendingRecords.empty())
        m_pendingRecords.push_back(record);
    else if (claimKey(record))
        appendRow(record);
}

void MultiselectTableWidget::addRecords(QList<Record> records)
{
    for (Record &record : records)
        m_pendingRecords.push_back(std::move(record));
    for (int row = 0; row < firstRows && !m_pendingRecords.empty(); ++row)
        appendNextPending();
    schedulePending();
}

bool MultiselectTableWidget::rowsPending() const
{
    return !m_pendingRecords.empty() || !m_discardedModels.isEmpty();
}

// A listed object keeps its row as it was: false when the record's key has a row already.
bool MultiselectTableWidget::claimKey(const Record &record)
{
    const QPair<int, int> key = keyOf(record);
    if (m_rowKeys.contains(key))
        return false;
    m_rowKeys.insert(key);
    return true;
}

void MultiselectTableWidget::appendRow(const Record &record)
{
    const QPair<int, int> key = keyOf(record);
    const auto *sensor = std::get_if<Sensor>(&record);
    const RowCells cells = sensor ? sensorCells(*sensor) : objectCells(std::get<PGDObject>(record));
    QList<QStandardItem *> row;
    row.reserve(cells.texts.size());
    for (int column = 0; column < cells.texts.size(); ++column)
        row.append(new TableCell(cells.texts.at(column), cells.sortValues.at(column), key));
    m_itemModel->appendRow(row);
    if (!m_rowsAdded) {
        m_rowsAdded = true;
        restoreHeaderState();
    }
}

void MultiselectTableWidget::appendNextPending()
{
    const Record record = std::move(m_pendingRecords.front());
    m_pendingRecords.pop_front();
    if (claimKey(record))
        appendRow(record);
}

void MultiselectTableWidget::schedulePending()
{
    if (rowsPending() && !m_pendingTimer->isActive())
        m_pendingTimer->start();
}

// Rows to add go first, as they are what the user waits for; the cells of discarded rows are deleted afterwards.
void MultiselectTableWidget::applyPendingSlice()
{
    QElapsedTimer spent;
    spent.start();
    while (!m_pendingRecords.empty() && spent.nsecsElapsed() < sliceBudgetNs)
        appendNextPending();
    while (!m_discardedModels.isEmpty() && spent.nsecsElapsed() < sliceBudgetNs)
        discardSomeRows();
    if (!rowsPending())
        m_pendingTimer->stop();
}

// Every row leaves at once by a fresh model taking the place of the old one, which is emptied between passes of the
// event loop: deleting the cells of thousands of rows in one go would hold the window for longer than a frame.
void MultiselectTableWidget::discardRows()
{
    m_discardedModels.append(m_itemModel);
    m_itemModel = newItemModel();
    m_sortProxy->setSourceModel(m_itemModel);
    schedulePending();
}

void MultiselectTableWidget::discardSomeRows()
{
    QStandardItemModel *model = m_discardedModels.last();
    const int count = std::min(model->rowCount(), discardedRowsAtOnce);
    model->removeRows(model->rowCount() - count, count);
    if (model->rowCount() > 0)
        return;
    m_discardedModels.removeLast();
    delete model;
}

void MultiselectTableWidget::removeObject(int objId, int accountSqlId)
{
    removeObjects({ QPair<int, int>(accountSqlId, objId) });
}

// From the last row up, each run of neighbouring rows to remove goes at once: a refresh that replaces a selection of
// thousands removes them in a few steps, not one search and one shift of the rows below per object. Rows still
// waiting to be added go too, so that the newest refresh or removal always wins.
void MultiselectTableWidget::removeObjects(const QSet<QPair<int, int>> &keys)
{
    for (const QPair<int, int> &key : keys)
        m_rowKeys.remove(key);
    m_pendingRecords.erase(std::remove_if(m_pendingRecords.begin(), m_pendingRecords.end(),
                               [&keys](const Record &record) { return keys.contains(keyOf(record)); }),
        m_pendingRecords.end());
    const auto listed = [this, &keys](int row) {
        return keys.contains(static_cast<const TableCell *>(m_itemModel->item(row))->key());
    };
    int runEnd = m_itemModel->rowCount();
    int firstKept = 0;
    while (firstKept < runEnd && listed(firstKept))
        ++firstKept;
    // A refresh replaces every row: they leave together.
    if (runEnd > 0 && firstKept == runEnd) {
        discardRows();
        return;
    }
    for (int row = runEnd - 1; row >= -1; --row) {
        if (row >= 0 && listed(row))
            continue;
        if (runEnd > row + 1)
            m_itemModel->removeRows(row + 1, runEnd - row - 1);
        runEnd = row;
    }
}

void MultiselectTableWidget::clear()
{
    m_pendingRecords.clear();
    m_rowKeys.clear();
    if (m_itemModel->rowCount() > 0)
        discardRows();
}

void MultiselectTableWidget::sortIndicatorChanged(int logicalIndex, Qt::SortOrder order)
{
    m_tableView->sortByColumn(logicalIndex, order);
}

QString MultiselectTableWidget::settingsGroup() const
{
    return m_windowId < 0 ? QStringLiteral("compare-window")
                          : QStringLiteral("single-server-window-%1").arg(m_windowId);
}

void MultiselectTableWidget::restoreHeaderState()
{
    AppSettings settings;
    settings.beginGroup(settingsGroup());
    m_headerState = settings.value(QStringLiteral("tableHeaderState")).toByteArray();
    m_tableView->horizontalHeader()->restoreState(m_headerState);
    m_lastExportFolder = settings
                             .value(QStringLiteral("saveDestPath"),
                                 QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                             .toString();
    settings.endGroup();
}

void MultiselectTableWidget::saveHeaderState()
{
    m_headerState = m_tableView->horizontalHeader()->saveState();
    AppSettings settings;
    settings.beginGroup(settingsGroup());
    if (m_rowsAdded)
        settings.setValue(QStringLiteral("tableHeaderState"), m_headerState);
    settings.setValue(QStringLiteral("saveDestPath"), m_lastExportFolder);
    settings.endGroup();
    settings.sync();
}

void MultiselectTableWidget::exportButtonClicked()
{
    const QString proposed
        = QStringLiteral("%1/Compare Sensors_%2.%3")
              .arg(m_lastExportFolder, QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-hh-mm-00")),
                  QStringLiteral("csv"));
    const QString path = m_chooseSaveFileName(this, tr("Save Sensor Comparison"), proposed);
    if (path.isEmpty())
        return;
    m_lastExportFolder = QFileInfo(path).path();
    // A file that could not be written is reported as such, never as saved.
    if (!exportTableViewToFile(path, m_tableView, false, true)) {
        execPlainMessageBox(QMessageBox::Warning, tr("Save Sensor Comparison"),
            tr("The file %1 could not be written.").arg(QDir::toNativeSeparators(path)), this);
        return;
    }
    m_exporting = true;
    new FileSaveToast(path, Vrax::CompareTableFileSaved, this);
    m_exporting = false;
}

// The notice of the file this table wrote: the same one the window announces, shown over the table too.
void MultiselectTableWidget::showToast(const QString &title, const QString &message, const QString &buttonText,
    const QString &dismissButtonText, const QString &filePath, int, Vrax::AppMessageType toastType)
{
    if (!m_exporting || toastType != Vrax::CompareTableFileSaved)
        return;
    m_messageContainer->show();
    AppMessageWidget *widget
        = m_messageContainer->showMessage(toastType, title, message, buttonText, dismissButtonText, 1, 0);
    if (!widget)
        return;
    const QPointer<AppMessageContainerWidget> messages(m_messageContainer);
    connect(widget, &AppMessageWidget::confirmationClicked, widget, [messages, filePath, toastType] {
        QDesktopServices::openUrl(QUrl::fromLocalFile(filePath));
        if (messages)
            messages->hideMessage(toastType);
    });
}

void MultiselectTableWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_messageContainer->updatePosition();
}

#include "moc_MultiselectTableWidget.cpp"
