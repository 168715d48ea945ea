/*
 * Copies cells together with the cells below them, and keeps each cell's role values in a short
 * list that is searched from the front, with at most one entry a role as long as setData does the
 * writing.
 */
#include "desktop/model/InfiniteLoadItem.h"

InfiniteLoadItem::InfiniteLoadItem(const InfiniteLoadItem &other)
{
    *this = other;
}

InfiniteLoadItem &InfiniteLoadItem::operator=(const InfiniteLoadItem &other)
{
    if (this == &other)
        return *this;
    total = other.total;
    rowCount = other.rowCount;
    columnCount = other.columnCount;
    totalKnown = other.totalKnown;
    loading = other.loading;
    text = other.text;
    key = other.key;
    fingerprint = other.fingerprint;
    roleData = other.roleData;

    // Cells present on both sides are assigned in place, so pointers to them stay valid. Going
    // from 3 cells to 5 overwrites three and adds two copies; going from 5 to 3 deletes the last
    // two.
    const qsizetype shared = qMin(children.size(), other.children.size());
    for (qsizetype i = 0; i < shared; ++i)
        *children[i] = *other.children.at(i);
    for (qsizetype i = shared; i < other.children.size(); ++i)
        children.append(new InfiniteLoadItem(*other.children.at(i)));
    while (children.size() > other.children.size())
        delete children.takeLast();
    return *this;
}

void InfiniteLoadItem::setData(const QVariant &value, int role)
{
    if (role == Qt::EditRole)
        role = Qt::DisplayRole;
    for (qsizetype i = 0; i < roleData.size(); ++i) {
        QPair<int, QVariant> &pair = roleData[i];
        if (pair.first != role)
            continue;
        // The types are compared too, because QVariant can call values of different types equal,
        // such as int 1 and double 1.0.
        if (!value.isValid())
            roleData.removeAt(i);
        else if (pair.second.metaType() != value.metaType() || pair.second != value)
            pair.second = value;
        return;
    }
    if (value.isValid())
        roleData.append({ role, value });
}

QVariant InfiniteLoadItem::data(int role) const
{
    for (const QPair<int, QVariant> &pair : roleData) {
        if (pair.first == role)
            return pair.second;
    }
    return {};
}

void InfiniteLoadItem::setText(const QString &itemText)
{
    text = itemText;
    setData(itemText, Qt::DisplayRole);
}

int InfiniteLoadItem::cellIndex(int row, int column) const
{
    if (row < 0 || column < 0 || row >= rowCount || column >= columnCount)
        return -1;
    // With 3 columns, row 2 and column 1 give 2 * 3 + 1 = 7.
    return row * columnCount + column;
}

void InfiniteLoadItem::deleteChildren()
{
    qDeleteAll(children);
    children.clear();
}
