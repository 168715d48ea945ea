#include "desktop/dialogs/ToplistFlowModel.h"

#include "desktop/dialogs/ToplistListWidget.h"

#include <QJsonObject>
#include <QtNumeric>
#include <utility>

namespace {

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

static_assert(sizeof(flowColumns) / sizeof(flowColumns[0]) == ToplistFlowModel::ColumnCount);

constexpr int bytesColumn = ToplistFlowModel::ColumnCount - 1;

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

ToplistFlowModel::ToplistFlowModel(QObject *parent)
    : QAbstractTableModel(parent)
{
    for (const FlowColumn &column : flowColumns)
        m_titles.append(ToplistListWidget::tr(column.title));
}

void ToplistFlowModel::makeFlow(Flow &flow, const QJsonObject &entry)
{
    for (int column = 0; column < ColumnCount; ++column) {
        const QLatin1String key(flowColumns[column].key);
        const auto found = entry.constFind(key);
        if (found == entry.constEnd())
            continue;
        flow.present[column] = true;
        flow.texts[column]
            = column == bytesColumn ? ToplistListWidget::formatSize(quint64(found->toDouble())) : cellText(key, *found);
    }
    flow.made = true;
}

const ToplistFlowModel::Flow &ToplistFlowModel::flowAt(int row) const
{
    Flow &flow = m_flows[size_t(row)];
    if (!flow.made)
        makeFlow(flow, m_entries.at(row).toObject());
    return flow;
}

QList<bool> ToplistFlowModel::setEntries(const QJsonArray &topdata)
{
    std::vector<double> bytes;
    bytes.reserve(size_t(topdata.size()));
    for (const QJsonValue &value : topdata) {
        const QJsonValue size = value.toObject().value(QLatin1String(flowColumns[bytesColumn].key));
        bytes.push_back(size.isUndefined() ? qQNaN() : size.toDouble());
    }
    QList<bool> shown;
    if (!topdata.isEmpty()) {
        const QJsonObject last = topdata.last().toObject();
        for (const FlowColumn &column : flowColumns)
            shown.append(last.contains(QLatin1String(column.key)));
    }
    beginResetModel();
    m_entries = topdata;
    m_bytes = std::move(bytes);
    m_flows = std::vector<Flow>(m_bytes.size());
    endResetModel();
    return shown;
}

void ToplistFlowModel::clear()
{
    if (m_bytes.empty())
        return;
    beginResetModel();
    m_entries = {};
    m_bytes.clear();
    m_flows.clear();
    endResetModel();
}

int ToplistFlowModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_bytes.size());
}

int ToplistFlowModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ToplistFlowModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= int(m_bytes.size()))
        return {};
    const int column = index.column();
    const bool text = role == Qt::DisplayRole || role == Qt::EditRole;
    const bool bytes = role == ToplistListWidget::bytesRole && column == bytesColumn;
    if (bytes) {
        const double count = m_bytes[size_t(index.row())];
        return qIsNaN(count) ? QVariant() : QVariant(count);
    }
    if (!text)
        return {};
    const Flow &flow = flowAt(index.row());
    return flow.present[column] ? QVariant(flow.texts[column]) : QVariant();
}

QVariant ToplistFlowModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && section >= 0 && section < ColumnCount
        && (role == Qt::DisplayRole || role == Qt::EditRole))
        return m_titles.at(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags ToplistFlowModel::flags(const QModelIndex &index) const
{
    Q_UNUSED(index)
    // As the table's cells have always been: selectable, enabled and, were there an edit trigger, editable.
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable | Qt::ItemIsDragEnabled
        | Qt::ItemIsDropEnabled;
}

#include "moc_ToplistFlowModel.cpp"
