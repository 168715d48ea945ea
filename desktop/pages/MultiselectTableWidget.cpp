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
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMessageBox>
#include <QPointer>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// The roles every cell carries: the object, its sort value and its account.
constexpr int rowObjIdRole = Qt::UserRole + 5;
constexpr int rowSortRole = ObjectRoles::RawValue;
constexpr int rowAccountRole = ObjectRoles::SqlIdRole;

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

} // namespace

MultiselectTableWidget::MultiselectTableWidget(QWidget *parent)
    : QWidget(parent)
    , m_chooseSaveFileName([](QWidget *parent, const QString &caption, const QString &proposed) {
        return QFileDialog::getSaveFileName(parent, caption, proposed);
    })
{
    setupForm();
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
    m_itemModel = new QStandardItemModel(this);
    m_sortProxy = new MultiselectSortFilterProxyModel(this);
    m_sortProxy->setSourceModel(m_itemModel);
    m_tableView->setModel(m_sortProxy);
    m_itemModel->setHorizontalHeaderLabels(m_columnTitles);
    m_tableActionWidget->setHeaderView(m_tableView->horizontalHeader(), m_columnTitles, true);
    delete oldProxy;
    delete oldModel;
    m_rowKeys.clear();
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
    const QString total = QString::number(object.sensorCounts().total());
    const QStringList texts { kindText(object.type()), QStringLiteral("%1 (%2)").arg(object.name()).arg(object.objId()),
        statusText(object.statusRaw()), object.message().toHtmlEscaped(), serverText(object.accountSqlId()),
        object.host(), object.probeName(), object.groupName(), object.deviceName(), total, QString(), QString(),
        QString(), QString(), QString() };
    QList<QVariant> sortValues;
    for (const QString &text : texts)
        sortValues.append(text);
    addRow(object.accountSqlId(), object.objId(), texts, sortValues);
}

void MultiselectTableWidget::addSensor(const Sensor &sensor)
{
    const QString message = sensor.lastValue().size() >= 2 ? sensor.lastValue() : sensor.message().toHtmlEscaped();
    const QStringList texts { tr("Sensor") + QStringLiteral(": ") + sensor.typeName(),
        QStringLiteral("%1 (%2)").arg(sensor.name()).arg(sensor.objId()), statusText(sensor.statusRaw()), message,
        serverText(sensor.accountSqlId()), QString(), sensor.probeName(), sensor.groupName(),
        QStringLiteral("%1 (%2)").arg(sensor.deviceName()).arg(sensor.deviceId()), QString(), sensor.lastCheck(),
        sensor.lastUp(), sensor.lastDown(), sensor.interval(),
        QStringLiteral("%1 (%2)").arg(sensor.uptime(), sensor.downtime()) };
    QList<QVariant> sortValues;
    for (int column = 0; column < 10; ++column)
        sortValues.append(texts.at(column));
    sortValues << sensor.lastCheckRaw() << sensor.lastUpRaw() << sensor.lastDownRaw() << sensor.intervalRaw()
               << sensor.uptimeRaw();
    addRow(sensor.accountSqlId(), sensor.objId(), texts, sortValues);
}

void MultiselectTableWidget::addRow(
    int accountSqlId, int objId, const QStringList &texts, const QList<QVariant> &sortValues)
{
    const QPair<int, int> key(accountSqlId, objId);
    if (m_rowKeys.contains(key))
        return;
    m_rowKeys.insert(key);
    QList<QStandardItem *> row;
    for (int column = 0; column < texts.size(); ++column) {
        auto *item = new QStandardItem(texts.at(column));
        item->setData(objId, rowObjIdRole);
        item->setData(sortValues.at(column), rowSortRole);
        item->setData(accountSqlId, rowAccountRole);
        row.append(item);
    }
    m_itemModel->appendRow(row);
    if (!m_rowsAdded) {
        m_rowsAdded = true;
        restoreHeaderState();
    }
}

void MultiselectTableWidget::removeObject(int objId, int accountSqlId)
{
    removeObjects({ QPair<int, int>(accountSqlId, objId) });
}

// From the last row up, each run of neighbouring rows to remove goes at once: a refresh that replaces a selection of
// thousands removes them in a few steps, not one search and one shift of the rows below per object.
void MultiselectTableWidget::removeObjects(const QSet<QPair<int, int>> &keys)
{
    for (const QPair<int, int> &key : keys)
        m_rowKeys.remove(key);
    const auto listed = [this, &keys](int row) {
        const QStandardItem *first = m_itemModel->item(row);
        return keys.contains(QPair<int, int>(first->data(rowAccountRole).toInt(), first->data(rowObjIdRole).toInt()));
    };
    int runEnd = m_itemModel->rowCount();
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
    m_itemModel->removeRows(0, m_itemModel->rowCount());
    m_rowKeys.clear();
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
