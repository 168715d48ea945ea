#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

// One cell of a paged table, or the root that holds the cells of a page or of a whole table row by row.
// Destroying an item leaves its children alone: the holder of a root deletes the cells (see deleteChildren).
class InfiniteLoadItem
{
public:
    InfiniteLoadItem() = default;
    InfiniteLoadItem(const InfiniteLoadItem &other);
    InfiniteLoadItem &operator=(const InfiniteLoadItem &other);
    ~InfiniteLoadItem() = default;

    // Edit role values are stored as display role values; an invalid value removes the role.
    void setData(const QVariant &value, int role);
    QVariant data(int role) const;
    void clearData() { roleData.clear(); }

    void setText(const QString &itemText);
    void setKey(const QString &rowKey) { key = rowKey; }

    // The position of a cell in children, -1 outside the rows and columns held.
    int cellIndex(int row, int column) const;
    // Deletes every cell and empties the list.
    void deleteChildren();

    QList<InfiniteLoadItem *> children;
    int total = 0;
    int rowCount = 0;
    int columnCount = 1;
    bool totalKnown = false;
    bool loading = false;
    QString text;
    QString key;
    QString fingerprint;
    QList<QPair<int, QVariant>> roleData;
};
