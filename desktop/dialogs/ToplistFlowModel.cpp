/*
 * Turns a reply's JSON entries into table rows and serves them to the views. rowsOf does the
 * costly part without a model instance: flowOf makes the texts of each entry, then the flows are
 * ordered by bytes. setRows and takeFlows swap whole sets of rows within a model reset, and data
 * only looks up what was prepared. The flowColumns table ties it together, its order being the
 * column numbering used throughout.
 */
#include "desktop/dialogs/ToplistFlowModel.h"

#include "desktop/dialogs/ToplistListWidget.h"

#include <QJsonObject>
#include <QtNumeric>
#include <algorithm>
#include <numeric>
#include <utility>

namespace {

// The title is translated when a model is constructed; the key is the name of the value in a JSON
// entry.
struct FlowColumn
{
    const char *title;
    const char *key;
};

// The position in this list is the column number in the model, in Flow and in Rows::shown, so a
// new entry shifts those behind it. Bytes has to remain last.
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

// Ties the list to the array sizes in Flow: adding a column without raising ColumnCount fails to
// compile.
static_assert(sizeof(flowColumns) / sizeof(flowColumns[0]) == ToplistFlowModel::ColumnCount);

// Index 20 of 21; ToplistListWidget sorts by the same last column.
constexpr int bytesColumn = ToplistFlowModel::ColumnCount - 1;

// A position sent as the string "007" becomes "7", while other strings are kept unchanged, so a
// port "0080" keeps its zeros. Values that are not strings are read as doubles: 443 gives "443"
// and null gives "0".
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

// The titles use the translation context of ToplistListWidget, the one they are marked with above.
ToplistFlowModel::ToplistFlowModel(QObject *parent)
    : QAbstractTableModel(parent)
{
    for (const FlowColumn &column : flowColumns)
        m_titles.append(ToplistListWidget::tr(column.title));
}

// Prepares one entry's cells so that painting needs no JSON lookup or formatting.
ToplistFlowModel::Flow ToplistFlowModel::flowOf(const QJsonObject &entry)
{
    Flow flow;
    // Stays not a number only if the byte key is missing, which keeps such a flow apart from one
    // with 0 bytes.
    flow.bytes = qQNaN();
    for (int column = 0; column < ColumnCount; ++column) {
        const QLatin1String key(flowColumns[column].key);
        const auto found = entry.constFind(key);
        if (found == entry.constEnd())
            continue;
        flow.present[column] = true;
        if (column != bytesColumn) {
            flow.texts[column] = cellText(key, *found);
            continue;
        }
        // The raw number is kept for sorting, the text for display: 1280 is shown as "1.2500
        // KByte".
        flow.bytes = found->toDouble();
        flow.texts[column] = ToplistListWidget::formatSize(quint64(flow.bytes));
    }
    return flow;
}

// Works in three steps: convert the entries, sort their indexes, then move the flows into that
// order.
ToplistFlowModel::Rows ToplistFlowModel::rowsOf(const QJsonArray &topdata)
{
    std::vector<Flow> flows;
    flows.reserve(size_t(topdata.size()));
    for (const QJsonValue &value : topdata)
        flows.push_back(flowOf(value.toObject()));
    // The order the table's sort by bytes gives, which the table then keeps without sorting them again: largest
    // first, flows without a byte count last, equal ones as they came.
    std::vector<size_t> order(flows.size());
    std::iota(order.begin(), order.end(), size_t(0));
    // Indexes are sorted because a Flow with its 21 strings is costly to swap. Byte counts of 100,
    // none, 300 and 100 give the order 2, 0, 3, 1. Two flows without a count compare as equal, as
    // a strict ordering requires.
    std::stable_sort(order.begin(), order.end(), [&flows](size_t left, size_t right) {
        const double leftBytes = flows[left].bytes;
        const double rightBytes = flows[right].bytes;
        return qIsNaN(rightBytes) ? !qIsNaN(leftBytes) : leftBytes > rightBytes;
    });
    Rows rows;
    rows.flows.reserve(flows.size());
    // Each index occurs once in the order, so no flow is read after it was moved away.
    for (const size_t index : order)
        rows.flows.push_back(std::move(flows[index]));
    if (!topdata.isEmpty()) {
        // This is the last entry as received, not the last after sorting.
        const QJsonObject last = topdata.last().toObject();
        for (const FlowColumn &column : flowColumns)
            rows.shown.append(last.contains(QLatin1String(column.key)));
    }
    return rows;
}

// Only the flows are kept; the caller has to take the shown columns from the rows beforehand.
void ToplistFlowModel::setRows(Rows rows)
{
    beginResetModel();
    m_flows = std::move(rows.flows);
    endResetModel();
}

// An already empty table returns early and spares the views a reset.
std::vector<ToplistFlowModel::Flow> ToplistFlowModel::takeFlows()
{
    if (m_flows.empty())
        return {};
    beginResetModel();
    std::vector<Flow> flows = std::move(m_flows);
    // The row count has to be 0 before endResetModel, when the views read the model again.
    m_flows.clear();
    endResetModel();
    return flows;
}

// A valid parent is a cell, and cells have no children in a flat table.
int ToplistFlowModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_flows.size());
}

int ToplistFlowModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

// bytesRole gives the sortable number of the bytes column, or nothing if the entry had none. A
// cell whose key was missing returns an invalid value, not an empty text.
QVariant ToplistFlowModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= int(m_flows.size()))
        return {};
    const Flow &flow = m_flows[size_t(index.row())];
    const int column = index.column();
    if (role == ToplistListWidget::bytesRole && column == bytesColumn)
        return qIsNaN(flow.bytes) ? QVariant() : QVariant(flow.bytes);
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    return flow.present[column] ? QVariant(flow.texts[column]) : QVariant();
}

QVariant ToplistFlowModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && section >= 0 && section < ColumnCount
        && (role == Qt::DisplayRole || role == Qt::EditRole))
        return m_titles.at(section);
    // Row headers and other roles get the base class's answer.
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
