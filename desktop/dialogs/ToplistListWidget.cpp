#include "ToplistListWidget.h"

#include "desktop/dialogs/ToplistFlowModel.h"
#include "desktop/model/ToplistSortFilterProxyModel.h"
#include "desktop/widgets/TextSizeCachingDelegate.h"
#include "shared/AppSettings.h"

#include <QApplication>
#include <QHeaderView>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <QtConcurrent>
#include <algorithm>
#include <cmath>

namespace {

const QString toplistSettingsGroup = QStringLiteral("toplistWidget");
const QString toplistHeaderKey = QStringLiteral("toplistWidgetHeader");
const QString toplistGeometryKey = QStringLiteral("toplistGeometry");

} // namespace

ToplistListWidget::ToplistListWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ToplistListWidget"));
    resize(400, 300);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setContentsMargins(0, 0, 0, 0);
    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("toplistList"));
    m_table->setFrameShape(QFrame::NoFrame);
    m_table->setFrameShadow(QFrame::Plain);
    m_table->setLineWidth(0);
    m_table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setTabKeyNavigation(true);
    m_table->setProperty("showDropIndicator", false);
    m_table->setDragEnabled(false);
    m_table->setDragDropMode(QAbstractItemView::NoDragDrop);
    m_table->setDefaultDropAction(Qt::IgnoreAction);
    m_table->setSelectionMode(QAbstractItemView::ContiguousSelection);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_table->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_table->setShowGrid(true);
    m_table->setSortingEnabled(true);
    m_table->setWordWrap(true);
    m_table->setCornerButtonEnabled(false);
    m_table->horizontalHeader()->setSortIndicatorShown(true);
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setHighlightSections(false);
    m_table->verticalHeader()->setStretchLastSection(false);
    layout->addWidget(m_table);

    m_table->hide();
    m_table->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_table->verticalHeader()->setDefaultSectionSize(int(18 * qApp->devicePixelRatio()));
    m_table->horizontalHeader()->setCascadingSectionResizes(true);
    m_model = new ToplistFlowModel(this);
    m_proxy = new ToplistSortFilterProxyModel(this);
    m_proxy->setSourceModel(m_model);
    m_table->setModel(m_proxy);
    m_delegate = new TextSizeCachingDelegate(m_table);
    m_table->setItemDelegate(m_delegate);
    m_table->horizontalHeader()->setSectionsMovable(true);
    m_rowsWatcher = new QFutureWatcher<ToplistFlowModel::Rows>(this);
    connect(m_rowsWatcher, &QFutureWatcherBase::finished, this, &ToplistListWidget::rowsReady);

    AppSettings settings;
    settings.beginGroup(toplistSettingsGroup);
    if (settings.contains(toplistHeaderKey))
        m_table->horizontalHeader()->restoreState(settings.value(toplistHeaderKey).toByteArray());
    settings.endGroup();
}

void ToplistListWidget::setEntries(const QJsonArray &topdata)
{
    // The old rows go at once, also while the new ones are made, and before the sort indicator moves: sorting them
    // first would be wasted.
    std::vector<ToplistFlowModel::Flow> oldRows = m_model->takeFlows();
    QHeaderView *header = m_table->horizontalHeader();
    header->setSortIndicator(0, Qt::AscendingOrder);
    header->setSectionResizeMode(QHeaderView::Interactive);
    m_table->sortByColumn(ToplistFlowModel::ColumnCount - 1, Qt::DescendingOrder);
    // The rows come in the order of that sort: the proxy keeps them as they come, and sorts again only when a
    // header is clicked, starting from the order shown, as it would from its own.
    m_proxy->sort(-1);
    m_delegate->clear();
    m_nextColumn = -1;
    m_measuredRows = 0;
    m_fittedWidths.clear();
    m_table->viewport()->setUpdatesEnabled(true);
    if (topdata.size() <= EntriesShownAtOnce) {
        m_rowsPending = false;
        showRows(ToplistFlowModel::rowsOf(topdata));
        return;
    }
    m_rowsPending = true;
    // The worker frees the old rows too.
    m_rowsWatcher->setFuture(
        QtConcurrent::run([topdata, oldRows = std::move(oldRows)] { return ToplistFlowModel::rowsOf(topdata); }));
}

void ToplistListWidget::rowsReady()
{
    // The watcher follows the newest future only; rows of entries replaced meanwhile are not the ones wanted.
    if (!m_rowsPending || !m_rowsWatcher->isFinished())
        return;
    m_rowsPending = false;
    // The cells are painted once their columns are fitted: painting them while the columns are measured would make
    // passes of both.
    m_table->viewport()->setUpdatesEnabled(false);
    showRows(m_rowsWatcher->future().takeResult());
}

void ToplistListWidget::showRows(ToplistFlowModel::Rows rows)
{
    const QList<bool> shown = rows.shown;
    m_model->setRows(std::move(rows));
    for (int column = 0; column < shown.size(); ++column)
        m_table->setColumnHidden(column, !shown.at(column));
    m_table->show();
    m_table->scrollToTop();
    // The rows just shown are a pass's work already.
    m_nextColumn = 0;
    queueFit();
}

// One pass at a time, also when new entries restart the columns while a pass is due.
void ToplistListWidget::queueFit()
{
    if (m_fitQueued)
        return;
    m_fitQueued = true;
    QTimer::singleShot(0, this, [this] {
        m_fitQueued = false;
        fitNextColumn();
    });
}

// Each column's distinct texts are measured once, into the delegate's cache: the header's later passes over the
// fitted columns find them there.
void ToplistListWidget::fitNextColumn()
{
    if (m_nextColumn < 0)
        return;
    while (m_nextColumn < ToplistFlowModel::ColumnCount && m_table->isColumnHidden(m_nextColumn))
        ++m_nextColumn;
    QHeaderView *header = m_table->horizontalHeader();
    if (m_nextColumn < ToplistFlowModel::ColumnCount) {
        // Measured only, as the table measures it for a fit (the item view's public entry to the table's
        // measure): a column resized per pass would lay out and paint the table anew in every pass.
        const QAbstractItemView *view = m_table;
        if (measureNextRows()) {
            m_fittedWidths.append({ m_nextColumn,
                std::max(view->sizeHintForColumn(m_nextColumn), header->sectionSizeHint(m_nextColumn)) });
            ++m_nextColumn;
        }
        queueFit();
        return;
    }
    for (const auto &[column, width] : qAsConst(m_fittedWidths))
        header->resizeSection(column, width);
    m_fittedWidths.clear();
    m_nextColumn = -1;
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setStretchLastSection(true);
    m_table->viewport()->setUpdatesEnabled(true);
}

// A large column is measured a slice of rows per pass, the rows the table's fit measures first: the fit then finds
// their texts in the delegate's cache. True once the column is up for its fit.
bool ToplistListWidget::measureNextRows()
{
    QHeaderView *header = m_table->horizontalHeader();
    const int fitRows = header->resizeContentsPrecision();
    m_measuredRows += RowsMeasuredPerPass;
    if (fitRows > 0 && m_measuredRows < std::min(fitRows, m_model->rowCount())) {
        const QAbstractItemView *view = m_table;
        header->setResizeContentsPrecision(m_measuredRows);
        view->sizeHintForColumn(m_nextColumn);
        header->setResizeContentsPrecision(fitRows);
        return false;
    }
    m_measuredRows = 0;
    return true;
}

QString ToplistListWidget::formatSize(quint64 bytes)
{
    static const char *const units[] = { "Byte", "KByte", "MByte", "GByte", "TByte", "PByte" };
    quint64 count = bytes;
    quint64 remainder = 0;
    int steps = 0;
    while (count >= 1024 && steps < 5) {
        remainder = count % 1024;
        count /= 1024;
        ++steps;
    }
    const double value = double(count) + double(remainder) / 1024.0;
    const double rounded = std::floor(value + 0.5);
    const QString unit = QLatin1String(units[steps]);
    if (value < 10 && value - rounded > 0)
        return QString::number(value, 'f', 4) + QLatin1Char(' ') + unit;
    return QString::number(quint64(rounded)) + QLatin1Char(' ') + unit;
}

void ToplistListWidget::selectFlow(const QString &source, const QString &destination)
{
    QAbstractItemModel *model = m_table->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        int matches = 0;
        for (int column = 0; column < model->columnCount(); ++column) {
            const QModelIndex cell = model->index(row, column);
            const QString text = cell.data().toString();
            if (text != source && text != destination)
                continue;
            if (++matches == 2) {
                m_table->scrollTo(cell);
                m_table->selectRow(row);
                return;
            }
        }
    }
}

void ToplistListWidget::saveSettings()
{
    AppSettings settings;
    settings.beginGroup(toplistSettingsGroup);
    settings.setValue(toplistGeometryKey, saveGeometry());
    settings.setValue(toplistHeaderKey, m_table->horizontalHeader()->saveState());
    settings.endGroup();
    settings.sync();
}

#include "moc_ToplistListWidget.cpp"
