#include "desktop/records/TicketHistoryItem.h"

#include "desktop/records/JsonRead.h"
#include "desktop/widgets/UiHelpers.h"

TicketHistoryItem::TicketHistoryItem(const QJsonObject &row, const QTimeZone &timeZone, QObject *parent)
    : QObject(parent)
    , m_timeZone(timeZone)
{
    readJson(row);
}

TicketHistoryItem::TicketHistoryItem(const TicketHistoryItem &other)
    : QObject()
    , m_action(other.m_action)
    , m_text(other.m_text)
    , m_content(other.m_content)
    , m_modifiedBy(other.m_modifiedBy)
    , m_dateTime(other.m_dateTime)
    , m_timeZone(other.m_timeZone)
{ }

void TicketHistoryItem::readJson(const QJsonObject &row)
{
    using namespace JsonRead;
    m_action = number(row, QLatin1String("actions_raw"));
    m_content = JsonRead::text(row, QLatin1String("content"));
    m_modifiedBy = JsonRead::text(row, QLatin1String("modifiedby"));
    m_dateTime = oleDateToDateTime(real(row, QLatin1String("datetime_raw")), m_timeZone);

    // The name comes from the server and the line is shown as rich text: escape it.
    const QString modifier = m_modifiedBy.toHtmlEscaped();
    switch (m_action) {
    case 0:
        m_text = tr("Opened by <b>%1</b>").arg(modifier);
        break;
    case 1:
        m_text = tr("Assigned by <b>%1</b>").arg(modifier);
        break;
    case 2:
        m_text = tr("Edited by <b>%1</b>").arg(modifier);
        break;
    case 3:
        m_text = tr("Resolved by <b>%1</b>").arg(modifier);
        break;
    case 4:
        m_text = tr("Closed by <b>%1</b>").arg(modifier);
        break;
    case 5:
        m_text = tr("Reopened by <b>%1</b>").arg(modifier);
        break;
    default:
        m_text.clear();
    }
}

#include "moc_TicketHistoryItem.cpp"
