/*
 * Builds the page around two tables that must keep the same columns: the account rows and a
 * one-row table of totals. The upper table's header is the master, and its resizes, moves and
 * hidden columns are repeated on the totals' hidden header. Cell changes in the model lead to a
 * fresh sum of their column, row changes to new table heights, and a change of the viewport's
 * width to a new sharing of the columns' widths. An export runs with the accounts' signals
 * disconnected, and its toast comes back over the event bus. The constructor's order matters,
 * because restored header state has to be in place before the header's signals are connected.
 */
#include "desktop/dashboard/SensorsReportWidget.h"

#include "desktop/core/EventBus.h"
#include "desktop/platform/LocalFileOpener.h"
#include "desktop/viewkit/CutCellToolTipDelegate.h"
#include "desktop/viewkit/FileSaveToast.h"
#include "desktop/widgets/CustomHeaderView.h"
#include "desktop/widgets/PlainMessageBox.h"
#include "desktop/widgets/TableActionWidget.h"
#include "desktop/widgets/TableExport.h"
#include "desktop/widgets/UiHelpers.h"
#include "desktop/widgets/controls/AppMessageContainerWidget.h"
#include "desktop/widgets/controls/AppMessageWidget.h"
#include "desktop/widgets/controls/CustomToolButton.h"
#include "desktop/widgets/theme/ThemeMode.h"
#include "shared/AppSettings.h"

#include <QCursor>
#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMenu>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTableView>
#include <QVBoxLayout>

namespace {

const QString statisticsSettingsGroup = QStringLiteral("sensorsreportdata");
const QString statisticsSaveFolderKey = QStringLiteral("saveDestPath");
const QString statisticsHeaderStateKey = QStringLiteral("headerState");

// The tables show all their rows and the area scrolls the page down: the keyboard's current cell stays in sight as
// the arrow keys move it, as it would in a table that scrolls itself.
void followCurrentCell(QScrollArea *area, QTableView *table)
{
    // The selection model exists only once the table has its model, and setModel() replaces it, so
    // this must run after the table's setup. With the area as context the connection ends when the
    // area is destroyed.
    QObject::connect(
        table->selectionModel(), &QItemSelectionModel::currentChanged, area, [area, table](const QModelIndex &current) {
            // visualRect() is invalid when there is no current cell, for instance after it was
            // cleared; the page then stays where it is.
            const QRect cell = table->visualRect(current);
            if (!cell.isValid())
                return;
            // Margins from the centre that reach the cell's last line as well.
            const QPoint centre = table->viewport()->mapTo(area->widget(), cell.center());
            // A cell 24 high that starts at 0 has its centre at 11 and its last line at 23, which
            // is 12 further down; 24 / 2 + 1 gives 13 and so covers it.
            area->ensureVisible(centre.x(), centre.y(), cell.width() / 2 + 1, cell.height() / 2 + 1);
        });
}

// Both tables show all their rows: the page's scroll area scrolls down. Where even the columns' titles need more
// than the page's width, the columns scroll sideways inside the tables, so that the page itself never does. A cell
// keeps its text on one line, cut at its end where the column is narrower.
void setReadOnlyTableLook(QTableView *table)
{
    table->setWordWrap(false);
    // A view does not own its delegate; the table as parent is what deletes it.
    table->setItemDelegate(new CutCellToolTipDelegate(false, table));
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setDropIndicatorShown(false);
    table->setDragDropOverwriteMode(false);
    // Without a selection the view still has a current cell that the arrow keys move, and
    // followCurrentCell() relies on just that.
    table->setSelectionMode(QAbstractItemView::NoSelection);
    // Tab goes into the table and on out of it; the arrow keys move from cell to cell.
    table->setTabKeyNavigation(false);
    table->setCornerButtonEnabled(false);
    // With both bars off, resizing a column never changes the viewport's size, so fitColumns()
    // does not set itself off again. scrollTablesTogether() later turns the horizontal bar of the
    // totals on again.
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    QHeaderView *rows = table->verticalHeader();
    rows->hide();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setMinimumSectionSize(rows->defaultSectionSize());
}

} // namespace

// Both tables get their models first, then the stored header state, then the list of wanted
// widths, and only then are the header's signals connected. The first onUpdated() comes after
// that, so that the sizes it sets are mirrored to the totals and recorded as wanted.
SensorsReportWidget::SensorsReportWidget(QWidget *parent)
    : QWidget(parent)
    , m_model(CentralInformationManager::instance())
    , m_eventBus(EventBus::instance())
    , m_chooseSaveFileName([](QWidget *owner, const QString &caption, const QString &proposed) {
        // This is the default chooser; setSaveFileNameChooser() replaces it, and onSaveReport()
        // takes an empty result as a cancelled export.
        return QFileDialog::getSaveFileName(owner, caption, proposed);
    })
{
    connect(&m_model, &SensorsReportModel::enqueUpdateForId, this, &SensorsReportWidget::enqueUpdateForId);
    connect(&m_model, &SensorsReportModel::enqueUpdateForIds, this, &SensorsReportWidget::enqueUpdateForIds);
    connect(&m_model, &SensorsReportModel::updated, this, &SensorsReportWidget::onUpdated);

    auto *pageLayout = new QVBoxLayout(this);
    pageLayout->setSpacing(0);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    // The button is made before createTopRow(), which only moves it into the row.
    m_columnMenuButton = new TableActionWidget(this);
    m_columnMenuButton->setButtonType(CustomToolButton::ghostButton);
    // The window shows the stack over its whole content; a page of its own shows it over itself.
    m_messageContainer = new AppMessageContainerWidget(parentWidget() ? parentWidget() : this);
    m_messageContainer->hide();
    connect(m_eventBus, &EventBus::showToast, this, &SensorsReportWidget::showToast);
    pageLayout->addWidget(createTopRow());

    auto *scrollArea = new QScrollArea(this);
    scrollArea->setWidgetResizable(true);
    scrollArea->setFrameShape(QFrame::NoFrame);
    // The tables are the page's stops.
    passFocusToContents(scrollArea);
    auto *content = new QWidget(scrollArea);
    content->setAutoFillBackground(true);
    // QScrollArea::setWidget() turns on background filling for its widget, so the fill itself is
    // made transparent to let the page's own background through.
    QPalette transparent = content->palette();
    transparent.setColor(QPalette::Window, Qt::transparent);
    content->setPalette(transparent);
    auto *contentLayout = new QVBoxLayout(content);
    contentLayout->setSpacing(0);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    scrollArea->setWidget(content);
    pageLayout->addWidget(scrollArea);

    setupStatisticsTable(content);
    setupTotalsTable(content);
    // No header signal is connected yet, so restoring does not run the resize and move slots;
    // restoreSettings() gives the totals the same state directly.
    restoreSettings();
    // The list needs one entry per column before the resize signal is connected:
    // onHorizontalSectionResized() ignores indexes beyond its end, and with an empty list no
    // wanted width would ever be recorded.
    rememberWantedWidths();
    contentLayout->addWidget(m_statisticsTable);
    contentLayout->addWidget(m_totalsTable);
    contentLayout->addStretch();
    followCurrentCell(scrollArea, m_statisticsTable);
    followCurrentCell(scrollArea, m_totalsTable);

    QHeaderView *header = m_statisticsTable->horizontalHeader();
    connect(header, &QHeaderView::sectionClicked, this, &SensorsReportWidget::onHorizontalSectionClicked);
    connect(header, &QHeaderView::sectionResized, this, &SensorsReportWidget::onHorizontalSectionResized);
    connect(header, &QHeaderView::sectionMoved, this, &SensorsReportWidget::onHorizontalSectionMoved);
    connect(&m_model, &QAbstractItemModel::rowsInserted, this, &SensorsReportWidget::onRowsInserted);
    connect(&m_model, &QAbstractItemModel::rowsRemoved, this, &SensorsReportWidget::onRowsRemoved);
    connect(&m_model, &QStandardItemModel::itemChanged, this, &SensorsReportWidget::onItemChanged);
    // The titles fit from the start, before the first counts come.
    onUpdated();

    alignTotals();
    scrollTablesTogether();
    updateTableHeights();
    QStringList titles;
    // Titles are gathered by logical index, which stays the same when the user moves columns.
    for (int column = 0; column < m_model.columnCount(); ++column)
        titles << m_model.headerData(column, Qt::Horizontal).toString();
    m_columnMenuButton->setHeaderView(header, titles, true);
    // A hidden column leaves the totals too, so that every line of an export has the header's columns.
    connect(
        m_columnMenuButton, &TableActionWidget::headerSectionHiddenChanged, this, [this](int logicalIndex, bool hide) {
            m_totalsTable->setColumnHidden(logicalIndex, hide);
            fitColumns();
        });
    // The viewport is watched rather than the table because its width is the one that fitColumns()
    // shares out.
    m_statisticsTable->viewport()->installEventFilter(this);
    adjustSize();
}

SensorsReportWidget::~SensorsReportWidget()
{
    // The child widgets are deleted later, by the base class destructor, so the header can still
    // be read here.
    saveSettings();
}

void SensorsReportWidget::loadAccounts()
{
    m_model.loadAccounts();
}

// Needs m_columnMenuButton to exist already. The stretch comes first in the layout and pushes both
// buttons to the row's far end.
QWidget *SensorsReportWidget::createTopRow()
{
    auto *row = new QWidget(this);
    auto *layout = new QHBoxLayout(row);
    layout->setSpacing(8);
    layout->setContentsMargins(8, 8, 8, 8);
    m_downloadButton = new CustomToolButton(row);
    m_downloadButton->setObjectName(QStringLiteral("downloadButton"));
    m_downloadButton->setButtonType(CustomToolButton::ghostButton);
    setControlAction(m_downloadButton, tr("Download..."));
    m_downloadButton->setIcon(colorizedSvgIcon(QStringLiteral(":/svg/download_light"),
        darkModeActive() ? QStringLiteral("#f1f1f3") : QStringLiteral("#252937")));
    connect(m_downloadButton, &QAbstractButton::clicked, this, &SensorsReportWidget::onSaveReport);
    layout->addStretch();
    layout->addWidget(m_downloadButton);
    m_columnMenuButton->setParent(row);
    layout->addWidget(m_columnMenuButton);
    return row;
}

// Sorting is enabled before the custom header is set; the table hands that setting on to a header
// it receives later.
void SensorsReportWidget::setupStatisticsTable(QWidget *parent)
{
    m_statisticsTable = new QTableView(parent);
    m_statisticsTable->setObjectName(QStringLiteral("SensorsReportTable"));
    m_statisticsTable->setSortingEnabled(true);
    auto *header = new CustomHeaderView(Qt::Horizontal, m_statisticsTable);
    header->setSectionsMovable(true);
    header->setSectionResizeMode(QHeaderView::Interactive);
    // Thirteen columns share the window: their titles wrap rather than widen the table past it.
    header->setTitlesWrap(true);
    // A drag cannot make a column narrower than this.
    header->setMinimumSectionSize(48);
    m_statisticsTable->setHorizontalHeader(header);
    setReadOnlyTableLook(m_statisticsTable);
    m_statisticsTable->setAccessibleName(tr("Statistics"));
    m_statisticsTable->setModel(&m_model);
}

// The totals have as many columns as the account model, so a logical index means the same column
// in both tables. Their header is hidden but still holds the sizes, order and hidden state that
// the slots below mirror to it.
void SensorsReportWidget::setupTotalsTable(QWidget *parent)
{
    m_totalsTable = new QTableView(parent);
    m_totalsTable->setObjectName(QStringLiteral("sumView"));
    m_totalsTable->setSortingEnabled(false);
    setReadOnlyTableLook(m_totalsTable);
    m_totalsTable->setAccessibleName(tr("Total Sensors"));
    m_totalsTable->horizontalHeader()->hide();
    m_totalsTable->horizontalHeader()->setHighlightSections(false);
    m_totalsTable->verticalHeader()->setHighlightSections(false);
    // The row and columns have to exist before the label is written, since index(0, 0) of an empty
    // model is invalid and setData() would refuse it.
    m_totalsModel.setRowCount(1);
    m_totalsModel.setColumnCount(m_model.columnCount());
    m_totalsModel.setData(m_totalsModel.index(0, 0), tr("Total Sensors"), Qt::EditRole);
    m_totalsTable->setModel(&m_totalsModel);
}

void SensorsReportWidget::restoreSettings()
{
    AppSettings settings;
    settings.beginGroup(statisticsSettingsGroup);
    m_saveFolder
        = settings.value(statisticsSaveFolderKey, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
              .toString();
    const QByteArray headerState = settings.value(statisticsHeaderStateKey).toByteArray();
    settings.endGroup();
    // Nothing is stored yet: both headers keep their defaults and m_headerRestored stays false, so
    // onUpdated() goes on sizing the columns to their texts.
    if (headerState.isEmpty())
        return;
    // The flag is set only if the header accepted the state; a state it rejects leaves automatic
    // sizing on.
    m_headerRestored = m_statisticsTable->horizontalHeader()->restoreState(headerState);
    m_totalsTable->horizontalHeader()->restoreState(headerState);
}

void SensorsReportWidget::saveSettings()
{
    AppSettings settings;
    settings.beginGroup(statisticsSettingsGroup);
    settings.setValue(statisticsSaveFolderKey, m_saveFolder);
    // One header's state is enough, as the totals' header follows it and is restored from the same
    // bytes.
    settings.setValue(statisticsHeaderStateKey, m_statisticsTable->horizontalHeader()->saveState());
    settings.endGroup();
    settings.sync();
}

// The totals live in a plain item model that knows nothing of the columns' alignment, so it is
// stored once per cell under its own role, where later sums do not overwrite it.
void SensorsReportWidget::alignTotals()
{
    for (int column = 0; column < m_totalsModel.columnCount(); ++column) {
        m_totalsModel.setData(
            m_totalsModel.index(0, column), int(SensorsReportModel::columnAlignment(column)), Qt::TextAlignmentRole);
    }
}

// One scroll bar, below the totals, moves the columns of both tables.
void SensorsReportWidget::scrollTablesTogether()
{
    m_totalsTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QScrollBar *rows = m_statisticsTable->horizontalScrollBar();
    QScrollBar *totals = m_totalsTable->horizontalScrollBar();
    // The two connections form a circle that ends by itself: a scroll bar emits valueChanged only
    // when its value really changes, so the echo of a move stops at the bar that began it.
    connect(totals, &QScrollBar::valueChanged, rows, &QScrollBar::setValue);
    connect(rows, &QScrollBar::valueChanged, totals, &QScrollBar::setValue);
    // The bar appears and vanishes with its range, and the totals' table needs more or less height
    // accordingly.
    connect(totals, &QScrollBar::rangeChanged, this, &SensorsReportWidget::updateTableHeights);
}

// Gives each table exactly the height of its content, since neither scrolls vertically. For
// example, a 40 high header, three rows of 24 and a frame of 1 make 40 + 72 + 2 = 114; the totals
// with one such row and a visible bar of 14 make 0 + 24 + 2 + 14 = 40.
void SensorsReportWidget::updateTableHeights()
{
    for (QTableView *table : { m_statisticsTable, m_totalsTable }) {
        // A hidden header takes no room; before the first layout its geometry is not yet its own.
        const QHeaderView *header = table->horizontalHeader();
        const int headerHeight = header->isHidden() ? 0 : header->sizeHint().height();
        const QScrollBar *sideways = table->horizontalScrollBar();
        // The upper table's bar is switched off though its range may be above zero, so the policy
        // is asked as well, or room would be kept for a bar that is not shown.
        const bool scrolls = table->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff && sideways->maximum() > 0;
        // The frame is drawn inside the table's height: without it the last row would lose its bottom line.
        const int height = headerHeight + table->verticalHeader()->length() + 2 * table->frameWidth()
            + (scrolls ? sideways->sizeHint().height() : 0);
        if (table->height() != height)
            table->setFixedHeight(height);
    }
}

void SensorsReportWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_messageContainer->updatePosition();
}

bool SensorsReportWidget::eventFilter(QObject *watched, QEvent *event)
{
    // The event is only observed: it goes on to the viewport whatever fitColumns() did.
    if (watched == m_statisticsTable->viewport() && event->type() == QEvent::Resize)
        fitColumns();
    return QWidget::eventFilter(watched, event);
}

void SensorsReportWidget::rememberWantedWidths()
{
    const QHeaderView *header = m_statisticsTable->horizontalHeader();
    m_wantedWidths.clear();
    for (int logical = 0; logical < header->count(); ++logical)
        m_wantedWidths << header->sectionSize(logical);
}

// Shares the viewport's width among the visible columns, starting from the wanted widths and not
// from the current ones. A column that wants 200 and was cut to 120 still has 200 on record, and
// so can grow back when the page gets wider.
void SensorsReportWidget::fitColumns()
{
    QHeaderView *header = m_statisticsTable->horizontalHeader();
    QList<int> shown;
    QList<int> wanted;
    QList<int> titles;
    for (int logical = 0; logical < header->count(); ++logical) {
        if (header->isSectionHidden(logical))
            continue;
        shown << logical;
        // The current size stands in for a column that has no recorded width.
        wanted << m_wantedWidths.value(logical, header->sectionSize(logical));
        titles << header->sectionSizeHint(logical);
    }
    const QList<int> widths = sharedWidths(wanted, titles, m_statisticsTable->viewport()->width());
    // resizeSection() emits sectionResized at once, while this flag is up, so the slot mirrors the
    // size to the totals but does not record it as wanted. The flag falls back by itself when the
    // function returns.
    const QScopedValueRollback<bool> fitting(m_fitting, true);
    for (int i = 0; i < shown.size(); ++i)
        header->resizeSection(shown.at(i), widths.at(i));
}

void SensorsReportWidget::onDownloadButtonClicked()
{
    QMenu menu(this);
    connect(
        menu.addAction(tr("Save Report As .csv File")), &QAction::triggered, this, &SensorsReportWidget::onSaveReport);
    menu.exec(QCursor::pos());
}

void SensorsReportWidget::onSaveReport()
{
    // The file dialog runs an event loop, so account signals would otherwise keep changing rows
    // while it is open and the totals could differ from the lines written above them. No path
    // returns early, so the accounts are always connected again at the end.
    m_model.setAccountsConnected(false);
    // The three values are filled in by a single arg() call, so a percent sign in the folder's
    // name is not taken for a placeholder. The seconds are a literal 00: at 14:05:37 the name ends
    // in 14-05-00.csv.
    const QString proposed
        = QStringLiteral("%1/Sensors Statistics_%2.%3")
              .arg(m_saveFolder, QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-hh-mm-00")),
                  QStringLiteral("csv"));
    const QString path = m_chooseSaveFileName(this, tr("Save Sensors Statistics"), proposed);
    if (!path.isEmpty()) {
        // The folder is kept from the moment a path is chosen, whether or not the write succeeds,
        // and is stored with the settings when the page is destroyed.
        m_saveFolder = QFileInfo(path).path();
        // Only a file that was written is announced as saved.
        if (writeReport(path)) {
            FileSaveToast toast(path, Vrax::StatisticsFileSaved, this);
        } else {
            execPlainMessageBox(QMessageBox::Warning, tr("Save Sensors Statistics"),
                tr("The file %1 could not be written.").arg(QDir::toNativeSeparators(path)), this);
        }
    }
    m_model.setAccountsConnected(true);
}

// The accounts go first and the totals after them to the same path. If the first export fails the
// second is not tried, and the result is true only when both succeeded.
bool SensorsReportWidget::writeReport(const QString &path)
{
    return exportTableViewToFile(path, m_statisticsTable, false, true)
        && exportTableViewToFile(path, m_totalsTable, false, false);
}

void SensorsReportWidget::onUpdated()
{
    // Once the user has clicked a header, or a stored layout was restored, new counts no longer
    // change the widths.
    if (m_userSorted || m_headerRestored)
        return;
    // The sizes set here and by widenSections() arrive in onHorizontalSectionResized() with
    // m_fitting false, so they become the wanted widths that fitColumns() then shares out.
    m_statisticsTable->resizeColumnsToContents();
    // The totals' first cell names the line: its column is wide enough for it too.
    const QAbstractItemView *totals = m_totalsTable;
    widenSections(
        m_statisticsTable->horizontalHeader(), [totals](int logical) { return totals->sizeHintForColumn(logical); });
    fitColumns();
}

void SensorsReportWidget::onHorizontalSectionClicked(int)
{
    m_userSorted = true;
}

void SensorsReportWidget::onHorizontalSectionResized(int logicalIndex, int, int newSize)
{
    m_totalsTable->horizontalHeader()->resizeSection(logicalIndex, newSize);
    // Sizes to the texts and the user's own drags are what the column wants; the share of the page is not.
    if (!m_fitting && logicalIndex < m_wantedWidths.size())
        m_wantedWidths[logicalIndex] = newSize;
}

void SensorsReportWidget::onHorizontalSectionMoved(int, int oldVisualIndex, int newVisualIndex)
{
    // The same move gives the same order only because both headers had the same order before it,
    // so no move may bypass this slot.
    m_totalsTable->horizontalHeader()->moveSection(oldVisualIndex, newVisualIndex);
}

void SensorsReportWidget::onItemChanged(QStandardItem *item)
{
    updateTotal(item->column());
}

// Recomputes the column from all rows instead of adding a difference, so it gives the right sum
// after a change as well as after a removal. Columns before the sensor counts have no sum, apart
// from the time, which shows the latest one.
void SensorsReportWidget::updateTotal(int column)
{
    if (column == SensorsReportModel::ColumnDateTime) {
        updateLatestTime();
        return;
    }
    if (column < SensorsReportModel::ColumnSensorTotal)
        return;
    int sum = 0;
    for (int row = 0; row < m_model.rowCount(); ++row) {
        bool isNumber = false;
        const int value = m_model.index(row, column).data(Qt::DisplayRole).toInt(&isNumber);
        // Cells that hold no number are left out: 12, an empty cell and 5 give 17. With no rows
        // the total is 0.
        if (isNumber)
            sum += value;
    }
    m_totalsModel.setData(m_totalsModel.index(0, column), sum, Qt::EditRole);
}

// Times are compared as moments and not as text: 10:00+02:00 is 08:00 UTC and so loses to 09:00Z.
// The result is written in UTC, or as an empty text when no row has a readable time.
void SensorsReportWidget::updateLatestTime()
{
    QDateTime latest;
    for (int row = 0; row < m_model.rowCount(); ++row) {
        const QDateTime time = QDateTime::fromString(
            m_model.index(row, SensorsReportModel::ColumnDateTime).data(Qt::DisplayRole).toString(), Qt::ISODate);
        if (time.isValid() && (!latest.isValid() || time > latest))
            latest = time;
    }
    m_totalsModel.setData(m_totalsModel.index(0, SensorsReportModel::ColumnDateTime),
        latest.isValid() ? latest.toUTC().toString(Qt::ISODate) : QString(), Qt::EditRole);
}

// Only the height is adjusted here; the sums are recomputed by onItemChanged() as cells change.
void SensorsReportWidget::onRowsInserted(const QModelIndex &, int, int)
{
    updateTableHeights();
}

// The signal comes after the row has left the model, so summing the remaining rows is enough.
void SensorsReportWidget::onRowsRemoved(const QModelIndex &, int, int)
{
    // The totals lose what the removed account added to them.
    for (int column = SensorsReportModel::ColumnDateTime; column < m_model.columnCount(); ++column)
        updateTotal(column);
    updateTableHeights();
}

void SensorsReportWidget::showToast(const QString &title, const QString &message, const QString &buttonText,
    const QString &dismissButtonText, const QString &filePath, int, Vrax::AppMessageType toastType)
{
    // The event bus carries toasts of other kinds too, and this page shows only its own.
    if (toastType != Vrax::StatisticsFileSaved)
        return;
    AppMessageWidget *widget
        = m_messageContainer->showMessage(toastType, title, message, buttonText, dismissButtonText, 1, 0);
    if (!widget)
        return;
    // The notice closes the way its own close button closes it: the stack knows it by its id, not by its kind.
    connect(widget, &AppMessageWidget::confirmationClicked, widget, [widget, filePath](const QString &id) {
        QString error;
        if (!LocalFileOpener::open(filePath, &error))
            qWarning() << "SensorsReportWidget: the folder could not be opened:" << error;
        // The notice is closed even if the file could not be opened; the failure is only logged.
        emit widget->closeRequested(id);
    });
    widget->show();
}

#include "moc_SensorsReportWidget.cpp"
