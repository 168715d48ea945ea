/*
 * Turns a JSON reply with a table of sensors into a flat page of cells. marshal reads each element
 * of the array under the content key into a Sensor and passes it to appendRow, which adds that
 * row's cells to the page root from left to right. The column count fixed at construction decides
 * which cells a row has.
 */
#include "desktop/model/SensorsJsonMarshaller.h"

#include "desktop/model/InfiniteLoadItem.h"
#include "desktop/model/ObjectRoles.h"
#include "desktop/records/Sensor.h"
#include "desktop/widgets/StatusPresentation.h"

#include <QJsonArray>

namespace SensorsJsonMarshallerInternal {

// A probe and a group of the same name appear once: Local, Local, Router gives "Local > Router",
// but Local, Office, Router gives "Local > Office > Router".
QString sensorPath(const Sensor &sensor)
{
    const QString separator = QStringLiteral(" > ");
    if (sensor.probeName() == sensor.groupName())
        return sensor.groupName() + separator + sensor.deviceName();
    return sensor.probeName() + separator + sensor.groupName() + separator + sensor.deviceName();
}

// Joins the sensor's id with values that change between replies, so that a new status or last
// value gives a different text.
QString fingerprintOf(const Sensor &sensor)
{
    const QChar colon = QLatin1Char(':');
    return QString::number(sensor.objId()) + colon + sensor.name() + colon + QString::number(sensor.statusRaw()) + colon
        + sensor.message() + colon + sensor.lastValue() + colon + QString::number(sensor.priority()) + colon
        + QString::number(sensor.downtimeSinceRaw());
}

} // namespace SensorsJsonMarshallerInternal

SensorsJsonMarshaller::SensorsJsonMarshaller(int columns, int accountSqlId, QObject *parent, const QString &contentKey)
    : BaseJsonMarshaller(parent)
    , m_columns(columns)
    , m_accountSqlId(accountSqlId)
    , m_contentKey(contentKey)
{ }

void SensorsJsonMarshaller::setContentKey(const QString &key)
{
    m_contentKey = key;
}

int SensorsJsonMarshaller::columnCount(const QJsonObject &)
{
    return m_columns;
}

InfiniteLoadItem *SensorsJsonMarshaller::marshal(const QJsonObject &rootObj)
{
    const QJsonArray rows = rootObj.value(m_contentKey).toArray();
    // An empty or missing array makes the total 0, whatever treesize says.
    const int total = rows.isEmpty() ? 0 : rootObj.value(QLatin1String("treesize")).toInt();
    InfiniteLoadItem *pageRoot = newPageRoot(total, int(rows.size()), m_columns);
    for (const QJsonValue &row : rows) {
        Sensor sensor;
        sensor.setAccountSqlId(m_accountSqlId);
        sensor.readJson(row.toObject());
        appendRow(pageRoot, sensor);
    }
    return pageRoot;
}

// Every row gets exactly columnCount cells, whatever column count the view asked for, so that the cell of row r
// and column c always sits at r * columnCount + c.
void SensorsJsonMarshaller::appendRow(InfiniteLoadItem *pageRoot, const Sensor &sensor) const
{
    using namespace SensorsJsonMarshallerInternal;
    const QString fingerprint = fingerprintOf(sensor);
    const QString path = sensorPath(sensor);

    InfiniteLoadItem *first = appendCell(pageRoot, fingerprint);
    first->roleData.reserve(7);
    first->setText(sensor.name());
    first->setKey(QString::number(sensor.objId()));
    first->setData(int(Vrax::SensorType), ObjectRoles::ObjectTypeRole);
    first->setData(QVariant::fromValue(sensor), ObjectRoles::ObjectRole);
    first->setData(sensor.objId(), ObjectRoles::ObjIdRole);
    first->setData(sensor.parentId(), ObjectRoles::SecondaryId);
    first->setData(path, ObjectRoles::PathRole);

    // Cells still owed after the name cell. Each attempt lowers it, even below zero, and adds a
    // cell only if it was positive.
    int cellsLeft = m_columns - 1;
    const auto addText = [&](const QString &text) {
        if (cellsLeft-- > 0)
            appendCell(pageRoot, fingerprint)->setText(text);
    };
    if (m_columns == 6) {
        addText(sensor.deviceName());
    } else if (m_columns == 7) {
        addText(path);
        addText(statusText(sensor.statusRaw()));
    }
    // With 5 columns these four follow the name; 6 put the device before them, 7 the path and
    // status text. A count of 3 ends after the last value.
    if (m_columns > 1) {
        addText(sensor.downtimeSince());
        addText(sensor.lastValue());
        // Stored as a number under the role that holds the whole Sensor in the first cell, so
        // readers must tell the two apart by column.
        if (cellsLeft-- > 0)
            appendCell(pageRoot, fingerprint)->setData(sensor.priority(), ObjectRoles::ObjectRole);
        addText(sensor.message());
    }
    // Counts beyond the known layouts end in blank cells: 9 columns leave 4 to add here.
    while (cellsLeft-- > 0)
        appendCell(pageRoot, fingerprint);
}

#include "moc_SensorsJsonMarshaller.cpp"
