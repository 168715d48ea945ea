#include "GetSearchAllRequest.h"

#include "desktop/api/GetNodeDetailsRequest.h"
#include "desktop/api/UrlFactory.h"
#include "desktop/api/VraxClient.h"
#include "desktop/storage/Account.h"
#include "desktop/widgets/StatusPresentation.h"
#include "desktop/widgets/UiHelpers.h"

#include <QIcon>
#include <QJsonArray>
#include <QTreeWidgetItem>
#include <algorithm>

namespace GetSearchAllRequestInternal {
struct SectionOf
{
    BaseRequest::ObjectType kind;
    const char *member;
    int section; // -1 for the kinds handed on as records
};

const SectionOf sections[] = {
    { BaseRequest::ObjectType::Probe, "probenodes", GetSearchAllRequest::Probes },
    { BaseRequest::ObjectType::Group, "groups", GetSearchAllRequest::Groups },
    { BaseRequest::ObjectType::Device, "devices", GetSearchAllRequest::Devices },
    { BaseRequest::ObjectType::Sensor, "sensors", -1 },
    { BaseRequest::ObjectType::Map, "maps", GetSearchAllRequest::Maps },
    { BaseRequest::ObjectType::Library, "libraries", GetSearchAllRequest::Libraries },
    { BaseRequest::ObjectType::Report, "reports", GetSearchAllRequest::Reports },
    { BaseRequest::ObjectType::Ticket, "tickets", -1 },
};

} // namespace GetSearchAllRequestInternal

QString GetSearchAllRequest::sectionIconPath(int section)
{
    switch (section) {
    case GetSearchAllRequest::Probes:
        return QStringLiteral(":/svg/probe");
    case GetSearchAllRequest::Groups:
        return QStringLiteral(":/svg/group");
    case GetSearchAllRequest::Devices:
        return QStringLiteral(":/svg/generic_device");
    case GetSearchAllRequest::Reports:
        return QStringLiteral(":/svg/report_item_icon");
    case GetSearchAllRequest::Maps:
        return QStringLiteral(":/svg/map_item_icon");
    default:
        return QStringLiteral(":/libraries/libraryobject");
    }
}

GetSearchAllRequest::GetSearchAllRequest(QNetworkAccessManager *manager, Account *account, const QString &searchText,
    BaseRequest::ObjectTypes kinds, QObject *parent)
    : PagedTableRequest(manager, account, parent)
    , m_searchText(searchText)
    , m_kinds(kinds ? kinds : ObjectTypes(ObjectType::All))
{ }

void GetSearchAllRequest::setSearchById(bool byId)
{
    m_byId = byId;
}

QString GetSearchAllRequest::elideMiddle(const QString &text, int n)
{
    if (n >= text.size())
        return text;
    return text.left(n / 2) + QLatin1String("...") + text.right(n / 2);
}

void GetSearchAllRequest::go(int start, const QString &count)
{
    if (m_byId) {
        searchById();
        return;
    }
    QNetworkRequest request = createNetworkRequest();
    request.setUrl(UrlFactory::searchAllUrl(account(), m_searchText, start, count));
    get(request);
}

void GetSearchAllRequest::successReply(QNetworkReply *reply)
{
    const std::optional<QJsonDocument> document = parseJsonReply(reply, "GetSearchAllRequest::successReply");
    if (!document)
        return;
    const QJsonObject root = document->object();
    for (const auto &entry : GetSearchAllRequestInternal::sections) {
        if (m_kinds.testFlag(entry.kind))
            readSection(root.value(QLatin1String(entry.member)).toObject(), entry.kind);
    }
    emit completedSearch(m_matchCount == 0);
}

void GetSearchAllRequest::readSection(const QJsonObject &section, ObjectType kind)
{
    const int treeSize = section.value(QLatin1String("treesize")).toInt();
    if (kind == ObjectType::Ticket) {
        const QJsonArray rows = section.value(QLatin1String("tickets")).toArray();
        m_matchCount += int(rows.size());
        QList<Ticket *> tickets;
        for (const QJsonValue &row : rows)
            tickets.append(new Ticket(row.toObject()));
        std::stable_sort(tickets.begin(), tickets.end(),
            [](const Ticket *a, const Ticket *b) { return a->dateTime() > b->dateTime(); });
        if (!tickets.isEmpty())
            emit receivedSearchTickets(tickets, treeSize);
        return;
    }
    const QJsonArray rows = section.value(QLatin1String("multiobj")).toArray();
    m_matchCount += int(rows.size());
    if (rows.isEmpty())
        return;
    if (kind == ObjectType::Sensor) {
        QList<Sensor> sensors;
        for (const QJsonValue &row : rows)
            sensors.append(Sensor(row.toObject()));
        emit receivedSearchSensors(sensors, treeSize);
        return;
    }
    const auto entry = std::find_if(std::begin(GetSearchAllRequestInternal::sections),
        std::end(GetSearchAllRequestInternal::sections), [kind](const auto &e) { return e.kind == kind; });
    QList<QTreeWidgetItem *> items;
    for (const QJsonValue &row : rows)
        items.append(rowItem(row.toObject(), entry->section));
    emit receivedSearchOther(items, entry->section, treeSize);
}

QTreeWidgetItem *GetSearchAllRequest::rowItem(const QJsonObject &row, int section) const
{
    auto *item = new QTreeWidgetItem(0);
    const QString name = row.value(QLatin1String("name")).toString();
    const QString probe = row.value(QLatin1String("probe")).toString();
    const QString group = row.value(QLatin1String("group")).toString();
    item->setText(0, elideMiddle(name, 40));
    item->setData(0, SectionRole, section);
    item->setData(1, ObjectIdRole, row.value(QLatin1String("objid")).toInt());
    if (section == Groups) {
        item->setText(1, probe);
    } else if (section == Devices) {
        item->setText(1, elideMiddle(probe, 30));
        item->setText(2, elideMiddle(group, 40));
        QString tip = QStringLiteral("%1\n\n%2 %3").arg(name, tr("Probe"), probe);
        if (group != probe)
            tip += QLatin1Char('\n') + tr("Group") + QLatin1Char(' ') + group;
        item->setToolTip(0, plainToolTip(tip));
    }
    return item;
}

void GetSearchAllRequest::searchById()
{
    auto *details = new GetNodeDetailsRequest(VraxClient::instance(), account(), m_searchText.toInt(), this);
    connect(details, &AbstractRequest::jsonReceived, this, [this, details](const QJsonObject &root) {
        details->deleteLater();
        idFound(root);
    });
    // A failed look-up fails the search: swallowed, it would leave the search without an end.
    connect(details, &BaseRequest::error, this, [this, details](VraxError::ErrorCode code, const QString &message) {
        details->deleteLater();
        emit error(code, message);
    });
    details->go();
}

void GetSearchAllRequest::idFound(const QJsonObject &root)
{
    const QJsonObject data = root.value(QLatin1String("sensordata")).toObject();
    const QString type = data.value(QLatin1String("sensortype")).toString();
    if (type == QLatin1String("(Object not found)")) {
        m_matchCount = 0;
        m_byId = false;
        emit completedSearch(true);
        return;
    }
    const int section = type == QLatin1String("device") ? Devices
        : type == QLatin1String("probenode")            ? Probes
        : type == QLatin1String("group")                ? Groups
                                                        : Other;
    auto *item = new QTreeWidgetItem(0);
    item->setText(0, elideMiddle(data.value(QLatin1String("name")).toString(), 40));
    item->setData(0, SectionRole, Devices);
    item->setData(2, ObjectIdRole, data.value(QLatin1String("parentdeviceid")).toString().toInt());
    item->setData(1, ObjectIdRole, m_searchText.toInt());
    if (section == Other)
        item->setIcon(0, QIcon(statusIconPath(data.value(QLatin1String("statusid")).toString().toInt())));
    // Only the new item is handed over: the receiver owns and may delete the items of earlier look-ups.
    m_matchCount += 1;
    emit receivedSearchOther({ item }, section, 1);
    emit completedSearch(m_matchCount == 0);
    m_byId = false;
}

#include "moc_GetSearchAllRequest.cpp"
