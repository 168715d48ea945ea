#include "desktop/pages/ChannelsListWidget.h"

#include "desktop/pages/ChannellistSortProxyModel.h"
#include "desktop/records/Channel.h"
#include "desktop/viewkit/VraxTableView.h"
#include "desktop/widgets/FittedColumns.h"
#include "desktop/widgets/theme/ThemeMode.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QStandardItemModel>

namespace {

constexpr int channelColumns = 5;
// The summary row of a sensor's channel table: it has no values of its own to show.
constexpr int channelWithoutValues = -4;
// The column of the channel's id, between its name and its values.
constexpr int idColumn = 1;

int scaledPixels(int pixels)
{
    return int(pixels * qApp->devicePixelRatio());
}

} // namespace

ChannelsListWidget::ChannelsListWidget(QWidget *parent)
    : QWidget(parent)
{
    setupForm();
    m_model = new QStandardItemModel(0, channelColumns, this);
    m_model->setHorizontalHeaderLabels({ tr("Channel"), tr("ID"), tr("Last Value"), tr("Minimum"), tr("Maximum") });
    m_proxy = new ChannellistSortProxyModel(this);
    m_proxy->setSourceModel(m_model);
    m_table->setModel(m_proxy);
    // Named by its first column, as a screen reader announces the table when the keyboard reaches it.
    m_table->setAccessibleName(tr("Channel"));
    m_table->hide();
    m_table->verticalHeader()->setDefaultSectionSize(scaledPixels(18));
    m_table->verticalHeader()->setMinimumSectionSize(scaledPixels(18));
    QHeaderView *header = m_table->horizontalHeader();
    header->setMinimumHeight(scaledPixels(24));
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setCascadingSectionResizes(true);
    // The columns share the pane's width: the names keep their texts first, as they tell the channels apart, and the
    // values share what is left, cut at their end where the pane is narrow (beside a list, in a longer language).
    header->setStretchLastSection(true);
    (new FittedColumns(m_table))->setServedFirst({ 0 });
    m_table->setSortingEnabled(true);
    header->setSortIndicator(0, Qt::AscendingOrder);

    connect(header, &QHeaderView::sortIndicatorChanged, this, &ChannelsListWidget::sortList);
    connect(m_table, &QAbstractItemView::doubleClicked, this, &ChannelsListWidget::editChannel);
    connect(m_showHidden, &QCheckBox::stateChanged, this, &ChannelsListWidget::refreshList);
}

ChannelsListWidget::~ChannelsListWidget()
{
    deleteOwnedChannels();
}

void ChannelsListWidget::setupForm()
{
    setObjectName(QStringLiteral("ChannelsListWidget"));
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    auto *row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->addStretch();
    m_showHidden = new QCheckBox(tr("Show hidden channels"), this);
    m_showHidden->setObjectName(QStringLiteral("showHiddenCheckBox"));
    row->addWidget(m_showHidden);
    grid->addLayout(row, 0, 0);

    m_table = new VraxTableView(this);
    m_table->setObjectName(QStringLiteral("channelsList"));
    m_table->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_table->setFrameShape(QFrame::NoFrame);
    m_table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setShowGrid(false);
    m_table->setWordWrap(false);
    m_table->setCornerButtonEnabled(false);
    m_table->horizontalHeader()->setSortIndicatorShown(true);
    m_table->verticalHeader()->hide();
    grid->addWidget(m_table, 1, 0);
}

void ChannelsListWidget::deleteOwnedChannels()
{
    for (const OwnedChannel &channel : std::as_const(m_channels)) {
        if (channel.first)
            delete channel.second;
    }
    m_channels.clear();
}

void ChannelsListWidget::setChannels(const QList<OwnedChannel> &channels, int objId, bool automatic)
{
    deleteOwnedChannels();
    m_channels = channels;
    refreshList();
    const bool anyHidden = std::any_of(
        m_channels.cbegin(), m_channels.cend(), [](const OwnedChannel &channel) { return channel.second->isHidden(); });
    m_showHidden->setVisible(anyHidden);
    // The choice to see hidden channels belongs to one sensor: opening another one clears it.
    if (!automatic && m_showHidden->isChecked() && (!m_hasObject || objId != m_lastObjectId))
        m_showHidden->setChecked(false);
    m_lastObjectId = objId;
    m_hasObject = true;
}

void ChannelsListWidget::refreshList()
{
    m_hiddenShown = m_showHidden->isChecked();
    QList<const Channel *> shown;
    for (const OwnedChannel &entry : std::as_const(m_channels)) {
        if (!entry.second->isHidden() || m_hiddenShown)
            shown.append(entry.second);
    }
    // A refresh of the same channels changes the rows' texts only: the keyboard's place in the table and a
    // reader's cells stay, as they would not through new rows.
    if (!updateRows(shown)) {
        m_model->removeRows(0, m_model->rowCount());
        for (const Channel *channel : std::as_const(shown)) {
            QList<QStandardItem *> row;
            for (int column = 0; column < channelColumns; ++column)
                row.append(new QStandardItem);
            m_model->appendRow(row);
            fillRow(m_model->rowCount() - 1, *channel);
        }
    }
    m_table->setVisible(m_model->rowCount() > 0);
    sortList(m_sortColumn, m_sortOrder);
}

bool ChannelsListWidget::updateRows(const QList<const Channel *> &shown)
{
    if (m_model->rowCount() != shown.size())
        return false;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (m_model->item(row, idColumn)->text() != QString::number(shown.at(row)->id()))
            return false;
    }
    for (int row = 0; row < m_model->rowCount(); ++row)
        fillRow(row, *shown.at(row));
    return true;
}

void ChannelsListWidget::fillRow(int row, const Channel &channel)
{
    const bool withValues = channel.id() != channelWithoutValues;
    const QStringList texts { channel.name(), QString::number(channel.id()),
        withValues ? channel.lastValue() : QString(), withValues ? channel.allTimeMinimum() : QString(),
        withValues ? channel.allTimeMaximum() : QString() };
    const QBrush tint
        = channel.isHidden() ? QBrush(darkModeActive() ? QColor(37, 41, 55) : QColor(241, 241, 243)) : QBrush();
    for (int column = 0; column < channelColumns; ++column) {
        QStandardItem *item = m_model->item(row, column);
        if (item->text() != texts.at(column))
            item->setText(texts.at(column));
        if (item->background() != tint)
            item->setBackground(tint);
    }
}

void ChannelsListWidget::sortList(int sortCol, Qt::SortOrder sortOrder)
{
    m_sortColumn = sortCol;
    m_sortOrder = sortOrder;
    m_proxy->sort(sortCol, sortOrder);
}

void ChannelsListWidget::editChannel(const QModelIndex &index)
{
    if (index.isValid())
        emit triggeredEditChannel(index.siblingAtColumn(1).data().toInt());
}

#include "moc_ChannelsListWidget.cpp"
