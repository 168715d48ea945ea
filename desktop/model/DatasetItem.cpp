/*
 * Reads one JSON row into the texts and raw numbers of a table entry, which has no setters
 * afterwards.
 */
#include "desktop/model/DatasetItem.h"

#include "desktop/records/JsonRead.h"
#include "desktop/widgets/UiHelpers.h"

DatasetItem::DatasetItem(const QJsonObject &row, int index, const QTimeZone &timeZone, QObject *parent)
    : QObject(parent)
    , m_index(index)
    , m_timeZone(timeZone)
{
    // Must follow the initialisers, because readJson converts the time with m_timeZone.
    readJson(row);
}

// QObject itself can't be copied, so the base starts fresh: the copy takes the values but neither
// parent nor connections.
DatasetItem::DatasetItem(const DatasetItem &other)
    : QObject()
    , m_value(other.m_value)
    , m_valueRaw(other.m_valueRaw)
    , m_dateTimeRaw(other.m_dateTimeRaw)
    , m_dateTimeText(other.m_dateTimeText)
    , m_index(other.m_index)
    , m_timeZone(other.m_timeZone)
{ }

void DatasetItem::readJson(const QJsonObject &row)
{
    using namespace JsonRead;
    m_value = text(row, QLatin1String("value"));
    m_valueRaw = real(row, QLatin1String("value_raw"));
    m_dateTimeText = text(row, QLatin1String("datetime"));
    m_dateTimeRaw = real(row, QLatin1String("datetime_raw"));
    // A numeric raw time replaces the text sent with the row by one formatted for m_timeZone. If
    // it is missing or not a number, the sent text stays.
    if (row.value(QLatin1String("datetime_raw")).isDouble()) {
        m_dateTimeText
            = serverDateTimeText(oleDateToDateTime(m_dateTimeRaw, m_timeZone), m_timeZone, QLocale::ShortFormat);
    }
}

#include "moc_DatasetItem.cpp"
