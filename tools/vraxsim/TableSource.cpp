/*
 * Serves a small in-memory table whose cells are JSON members: a display value "x" and an optional
 * raw value "x_raw". The constructor collects the column names, columnId() turns a name into an
 * index of that list, and key() takes the index back to read a cell. write() goes by the column's
 * name instead and never uses the index.
 */
#include "TableSource.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace VraxSim {

void writeJsonValue(JsonWriter &writer, const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Bool:
        writer.value(value.toBool());
        break;
    case QJsonValue::Double:
        writer.value(value.toDouble());
        break;
    case QJsonValue::String:
        writer.value(value.toString());
        break;
    case QJsonValue::Array:
        writer.rawValue(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
        break;
    case QJsonValue::Object:
        writer.rawValue(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
        break;
    // Null and undefined both end here, so a key that is already written still gets a value.
    default:
        writer.null();
    }
}

ObjectRowsSource::ObjectRowsSource(const QList<QJsonObject> &rows)
    : m_rows(rows)
{
    for (const QJsonObject &row : rows) {
        for (auto it = row.begin(); it != row.end(); ++it) {
            QString name = it.key();
            // "status" and "status_raw" give the one column "status"; a column that has only its
            // raw member is found too.
            if (name.endsWith(QLatin1String("_raw")))
                name.chop(4);
            if (!m_columns.contains(name))
                m_columns.append(name);
        }
    }
}

int ObjectRowsSource::columnId(const QString &name) const
{
    return m_columns.indexOf(name);
}

void ObjectRowsSource::write(JsonWriter &writer, int row, const TableColumn &column) const
{
    const QJsonObject &object = m_rows.at(row);
    const QString rawName = column.name + QLatin1String("_raw");
    const QJsonValue display = object.value(column.name);
    const QJsonValue raw = object.value(rawName);
    // A column kept as a JSON object (the toplist index's periods) comes as that object beside its raw number.
    if (column.representation == TableColumn::TreeJson && display.isObject()) {
        writer.key(column.name);
        writeJsonValue(writer, display);
        if (!raw.isUndefined()) {
            writer.key(rawName);
            writeJsonValue(writer, raw);
        }
        return;
    }
    // These two always write the member: without a raw value the display value stands in, and with
    // neither it becomes null. A plain column that the row lacks is left out instead.
    if (column.representation == TableColumn::TextRaw || column.representation == TableColumn::TreeJson) {
        writer.key(column.name);
        writeJsonValue(writer, raw.isUndefined() ? display : raw);
    } else if (!display.isUndefined()) {
        writer.key(column.name);
        writeJsonValue(writer, display);
    }
    if (!raw.isUndefined() && column.representation != TableColumn::TreeJson) {
        writer.key(rawName);
        writeJsonValue(writer, raw);
    }
}

QVariant ObjectRowsSource::key(int row, int columnId) const
{
    // Only the -1 of an unknown column is caught here; row must lie below rowCount().
    if (columnId < 0)
        return QVariant();
    const QJsonObject &object = m_rows.at(row);
    const QString &name = m_columns.at(columnId);
    const QJsonValue raw = object.value(name + QLatin1String("_raw"));
    return (raw.isUndefined() ? object.value(name) : raw).toVariant();
}

} // namespace VraxSim
