#pragma once

#include "JsonWriter.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariant>

namespace VraxSim {

// One column of a table request: its name and the representation asked for with "=textraw" or "=treejson".
struct TableColumn
{
    enum Representation { Plain, TextRaw, TreeJson, Other };
    QString name;
    Representation representation = Plain;
    int id = -1; // the source's own id of the column; -1 when the source has no such column
    // The member names as written into the reply, formed once per request.
    QByteArray key;
    QByteArray rawKey;
};

// The rows of one table content, as the table endpoint reads, filters, sorts and writes them. A column "x" is
// written as the member "x" (its display text) and "x_raw" (its raw value) where it has one; "=textraw" puts the
// raw value under "x" as well, "=treejson" writes the structure behind the column.
class TableSource
{
public:
    virtual ~TableSource() = default;
    virtual int rowCount() const = 0;
    virtual int columnId(const QString &name) const = 0;
    virtual void write(JsonWriter &writer, int row, const TableColumn &column) const = 0;
    // The raw value of a column for sorting and filtering: a number (double) or a text.
    virtual QVariant key(int row, int columnId) const = 0;
};

// A small table held as JSON objects, one per row, with "x" and "x_raw" members per column.
class ObjectRowsSource : public TableSource
{
public:
    explicit ObjectRowsSource(const QList<QJsonObject> &rows);

    int rowCount() const override { return m_rows.size(); }
    int columnId(const QString &name) const override;
    void write(JsonWriter &writer, int row, const TableColumn &column) const override;
    QVariant key(int row, int columnId) const override;

private:
    QList<QJsonObject> m_rows;
    QStringList m_columns;
};

void writeJsonValue(JsonWriter &writer, const QJsonValue &value);

} // namespace VraxSim
