#include "GetSensorsRequest.h"

#include "desktop/api/UrlFactory.h"
#include "desktop/storage/Account.h"

namespace GetSensorsRequestInternal {
const QString alarmColumns
    = QStringLiteral("objid,name,message,status,probe,group,device,downtimesince,priority=textraw");

QString withColumnFirst(QString columns, const QString &column)
{
    if (columns.contains(column)) {
        const QString withComma = column + QLatin1Char(',');
        if (columns.contains(withComma))
            columns.remove(withComma);
        else
            columns.remove(column);
    }
    return column + QLatin1Char(',') + columns;
}
} // namespace GetSensorsRequestInternal

QString GetSensorsRequest::sensorColumns()
{
    return QStringLiteral(
        "sensor,probegroupdevice=treejson,objid,parentid,name,probe,group,device,status,message,priority=textraw,"
        "favorite=textraw,interval,type,lastcheck,lastup,lastdown,lastvalue,uptime,downtime,uptimetime,downtimetime,"
        "downtimesince");
}

GetSensorsRequest::GetSensorsRequest(QNetworkAccessManager *manager, Account *account,
    Vrax::SensorsRequestTypes requestTypes, SortBy sortKey, Qt::SortOrder order, int objectId, QObject *parent)
    : PagedTableRequest(manager, account, parent)
    , m_requestTypes(requestTypes)
    , m_objectId(objectId)
    , m_sortText(sortText(sortKey, order))
{ }

GetSensorsRequest::GetSensorsRequest(QNetworkAccessManager *manager, Account *account,
    Vrax::SensorsRequestTypes requestTypes, SortBy sortKey, Qt::SortOrder order, const QString &extraColumn,
    int objectId, QObject *parent)
    : GetSensorsRequest(manager, account, requestTypes, sortKey, order, objectId, parent)
{
    m_extraColumn = extraColumn;
}

GetSensorsRequest::GetSensorsRequest(QNetworkAccessManager *manager, Account *account,
    Vrax::SensorsRequestTypes requestTypes, SortBy sortKey, Qt::SortOrder order, const QString &filterCommand,
    QObject *parent)
    : GetSensorsRequest(manager, account, requestTypes, sortKey, order, -1, parent)
{
    m_filterCommand = filterCommand;
}

GetSensorsRequest::GetSensorsRequest(
    QNetworkAccessManager *manager, Account *account, int requestTypes, int objectId, QObject *parent)
    : GetSensorsRequest(manager, account, Vrax::SensorsRequestTypes(requestTypes), ProbeGroupDevice, Qt::AscendingOrder,
        objectId, parent)
{ }

QString GetSensorsRequest::sortText(SortBy sortKey, Qt::SortOrder order)
{
    if (sortKey == LastValue)
        return order == Qt::AscendingOrder ? QStringLiteral("lastvalue") : QStringLiteral("-lastvalue");
    return toString(sortKey, order);
}

void GetSensorsRequest::go(int start, const QString &count)
{
    using Type = Vrax::SensorsRequestType;
    QString content = QStringLiteral("sensors");
    QString columns = sensorColumns();
    QString extra;
    if (!m_extraColumn.isEmpty())
        columns = GetSensorsRequestInternal::withColumnFirst(columns, m_extraColumn);

    if (!m_requestTypes && !m_filterCommand.isNull()) {
        extra = m_filterCommand;
    } else if (m_requestTypes.testFlag(Type::TopList)) {
        extra = m_filterCommand;
        columns = m_sortText + QLatin1Char(',') + columns;
        if (columns.startsWith(QLatin1Char('-')))
            columns.remove(0, 1);
    } else if (!m_requestTypes.testFlag(Type::All) && !m_requestTypes.testFlag(Type::LibraryObjects)) {
        extra = UrlFactory::statusFilterQuery(m_requestTypes);
        if (m_requestTypes.testFlag(Type::Alarms)) {
            columns = GetSensorsRequestInternal::alarmColumns;
            m_sortText = QStringLiteral("-downtimesince");
        }
    }
    if (m_requestTypes.testFlag(Type::LibraryObjects))
        content = QStringLiteral("libobjects");

    QNetworkRequest request = createNetworkRequest();
    request.setUrl(UrlFactory::tableUrl(
        account(), m_objectId, content, columns, extra, m_sortText, QString::number(start), count));
    getWithRootKey(request, content);
}

// A raw last value the server could not write as a number stays no number: repaired to 0 it would sort among the
// real zeros.
bool GetSensorsRequest::fixJson()
{
    static const QByteArray broken = QByteArrayLiteral("\"lastvalue_raw\":INF");
    const bool marked = replyBuffer().contains(broken);
    if (marked)
        replyBuffer().replace(broken, QByteArrayLiteral("\"lastvalue_raw\":null"));
    return BaseRequest::fixJson() || marked;
}

#include "moc_GetSensorsRequest.cpp"
