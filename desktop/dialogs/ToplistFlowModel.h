#pragma once

#include <QAbstractTableModel>
#include <QJsonArray>
#include <QStringList>
#include <vector>

// The rows of a toplist's flow table, handed to the views in one reset: tens of thousands of flows would otherwise
// cost one item per cell and one insertion notice per row. Only the byte counts, which the table sorts by, are read
// up front; a row's texts are made the first time one of its cells is asked for.
class ToplistFlowModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    static constexpr int ColumnCount = 21;

    explicit ToplistFlowModel(QObject *parent = nullptr);

    // Replaces every row; the columns whose key the last entry carries are given back (empty for no entries).
    QList<bool> setEntries(const QJsonArray &topdata);
    void clear();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    struct Flow
    {
        bool made = false;
        // A key the entry lacks leaves its cell without text.
        bool present[ColumnCount] = {};
        QString texts[ColumnCount];
    };

    static void makeFlow(Flow &flow, const QJsonObject &entry);
    const Flow &flowAt(int row) const;

    QJsonArray m_entries;
    // Not a number for an entry without a byte count.
    std::vector<double> m_bytes;
    mutable std::vector<Flow> m_flows;
    QStringList m_titles;
};
