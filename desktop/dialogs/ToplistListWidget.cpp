#include "ToplistListWidget.h"

#include "desktop/model/ToplistSortFilterProxyModel.h"
#include "shared/AppSettings.h"

#include <QApplication>
#include <QHeaderView>
#include <QJsonObject>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>
#include <cmath>

namespace {

const QString toplistSettingsGroup = QStringLiteral("toplistWidget");
const QString toplistHeaderKey = QStringLiteral("toplistWidgetHeader");
const QString toplistGeometryKey = QStringLiteral("toplistGeometry");

struct FlowColumn
{
    const char *title;
    const char *key;
};

const FlowColumn flowColumns[] = { { QT_TRANSLATE_NOOP("ToplistListWidget", "Pos."), "position" },
    { QT_TRANSLATE_NOOP("ToplistListWidget", "Source IP"), "SourceIP" },
    { QT_TRANSLATE_NOOP("ToplistListWidget", "Source Port"), "SourcePort" },
    { QT_TRANSLATE_NOOP("ToplistListWidget", "Destination IP"), "DestinationIP" },
    { QT_TRANSLATE_NOOP("ToplistListWidget", "Destination Port"), "DestinationPort" },
    { QT_TRANSLATE_NOOP("ToplistListWidget", "Source MAC"), "SourceMAC" },
    { QT_TRANSLATE_NOOP("ToplistListWidget", "Destination MAC"), "DestinationMAC" },
    { QT_TRANSLATE_NOOP("ToplistListWidget", "Source ASI"), "SourceASI" },
    { QT_TRANSLATE_NOOP("ToplistListWidget", "Destination ASI"), "DestinationASI" },
    { QT_TRANSLATE_NOOP("ToplistListWidget", "Protocol"), "Protocol" },
    { QT_TRANSLATE_NOOP("ToplistListWidget", "Ether Type"), "EtherType" },
    { QT_TRANSLATE_NOOP("ToplistListWidget", "IPv4 ToS"), "ToS" },
    { QT_TRANSLATE_NOOP("ToplistListWidget", "Channel"), "Channel" },
    { QT_TRANSLATE_NOOP("ToplistListWidget", "IP"), "IP" }, { QT_TRANSLATE_NOOP("ToplistListWidget", "Port"), "Port" },
    { QT_TRANSLATE_NOOP("ToplistListWidget", "MAC"), "MAC" },
    { QT_TRANSLATE_NOOP("ToplistListWidget", "IEEE 802.1Q VLAN Priority Code Point"), "VlanPCP" },
    { QT_TRANSLATE_NOOP("ToplistListWidget", "IEEE 802.1Q VLAN Identifier"), "VlanID" },
    { QT_TRANSLATE_NOOP("ToplistListWidget", "IPv6 Traffic Class"), "TrafficClass" },
    { QT_TRANSLATE_NOOP("ToplistListWidget", "IPv6 Flow Label"), "FlowLabel" },
    { QT_TRANSLATE_NOOP("ToplistListWidget", "Bytes"), "Size" } };

constexpr int flowColumnCount = int(sizeof(flowColumns) / sizeof(flowColumns[0]));

QString cellText(const QString &key, const QJsonValue &value)
{
    if (value.isString()) {
        bool isNumber = false;
        const int position = value.toString().toInt(&isNumber);
        return key == QLatin1String("position") && isNumber ? QString::number(position) : value.toString();
    }
    return QString::number(value.toDouble(), 'g', 6);
}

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
    m_model = new QStandardItemModel(0, flowColumnCount, this);
    m_proxy = new ToplistSortFilterProxyModel(this);
    m_proxy->setSourceModel(m_model);
    m_table->setModel(m_proxy);
    m_table->horizontalHeader()->setSectionsMovable(true);
    QStringList titles;
    for (const FlowColumn &column : flowColumns)
        titles.append(tr(column.title));
    m_model->setHorizontalHeaderLabels(titles);

    AppSettings settings;
    settings.beginGroup(toplistSettingsGroup);
    if (settings.contains(toplistHeaderKey))
        m_table->horizontalHeader()->restoreState(settings.value(toplistHeaderKey).toByteArray());
    settings.endGroup();
}

void ToplistListWidget::setEntries(const QJsonArray &topdata)
{
    m_table->horizontalHeader()->setSortIndicator(0, Qt::AscendingOrder);
    // Filled as a whole and sorted once: a sorting proxy would otherwise place every row as it comes, and the header
    // would measure every column after each row.
    m_proxy->setDynamicSortFilter(false);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    m_model->removeRows(0, m_model->rowCount());
    for (const QJsonValue &value : topdata) {
        const QJsonObject entry = value.toObject();
        QList<QStandardItem *> row;
        row.reserve(flowColumnCount);
        for (int column = 0; column < flowColumnCount; ++column)
            row.append(createItem(QLatin1String(flowColumns[column].key), entry, column));
        m_model->appendRow(row);
    }
    m_table->show();
    m_table->resizeColumnsToContents();
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->sortByColumn(flowColumnCount - 1, Qt::DescendingOrder);
    m_proxy->setDynamicSortFilter(true);
    m_table->scrollToTop();
}

QStandardItem *ToplistListWidget::createItem(const QString &key, const QJsonObject &entry, int column)
{
    if (!entry.contains(key)) {
        m_table->setColumnHidden(column, true);
        return new QStandardItem;
    }
    m_table->setColumnHidden(column, false);
    const QJsonValue value = entry.value(key);
    if (key != QLatin1String("Size"))
        return new QStandardItem(cellText(key, value));
    const double bytes = value.toDouble();
    auto *item = new QStandardItem(formatSize(quint64(bytes)));
    item->setData(bytes, bytesRole);
    return item;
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
