#pragma once

#include <QAbstractTableModel>
#include <QJsonArray>
#include <QStringList>
#include <vector>

// The rows of a toplist's flow table, handed to the views in one reset: tens of thousands of flows would otherwise
// cost one item per cell and one insertion notice per row. The rows are made from the reply alone, so that a large
// reply's are made off the GUI thread.
class ToplistFlowModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    static constexpr int ColumnCount = 21;

    struct Flow
    {
        // Not a number for an entry without a byte count.
        double bytes = 0;
        // A key the entry lacks leaves its cell without text.
        bool present[ColumnCount] = {};
        QString texts[ColumnCount];
    };

    // A reply's flows, largest first as the table first shows them, and the columns whose key the last entry
    // carries (empty for no entries).
    struct Rows
    {
        std::vector<Flow> flows;
        QList<bool> shown;
    };

    explicit ToplistFlowModel(QObject *parent = nullptr);

    // Touches nothing but the reply: safe on any thread.
    static Rows rowsOf(const QJsonArray &topdata);
    // Replaces every row.
    void setRows(Rows rows);
    // Empties the table and hands its rows to the caller: freeing a large period's rows holds the thread that does.
    std::vector<Flow> takeFlows();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    static Flow flowOf(const QJsonObject &entry);

    std::vector<Flow> m_flows;
    QStringList m_titles;
};
