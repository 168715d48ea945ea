// libFuzzer entry for the readers of server replies: the record readers and the table marshallers get whatever
// JSON (or not-quite JSON) the fuzzer makes up, as a broken or hostile server could send it. They must never crash,
// read out of bounds or leak; the sanitizer reports any of that.
#include "desktop/core/CentralInformationManager.h"
#include "desktop/model/Channel.h"
#include "desktop/model/DatasetItem.h"
#include "desktop/model/DatasetJsonMarshaller.h"
#include "desktop/model/InfiniteLoadItem.h"
#include "desktop/model/LibraryNode.h"
#include "desktop/model/LogEntry.h"
#include "desktop/model/LogsJsonMarshaller.h"
#include "desktop/model/NotificationsData.h"
#include "desktop/model/PGDObject.h"
#include "desktop/model/Sensor.h"
#include "desktop/model/SensorsJsonMarshaller.h"
#include "desktop/model/Ticket.h"
#include "desktop/model/TicketHistoryItem.h"
#include "desktop/model/TicketsJsonMarshaller.h"
#include "desktop/model/UdpMessage.h"
#include "desktop/model/UdpMessagesJsonMarshaller.h"
#include "desktop/storage/Account.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <cstdint>
#include <memory>

namespace {

constexpr int accountId = 1;
Account *fuzzAccount = nullptr;

void readRecords(const QJsonObject &row)
{
    const QTimeZone zone = fuzzAccount->timeZone();
    Sensor sensor(row);
    PGDObject object(row, true);
    object.readDetailsJson(row);
    Ticket ticket(row);
    LogEntry entry(row, zone);
    LibraryNode node(row);
    DatasetItem item(row, 0, zone);
    TicketHistoryItem history(row, zone);
    UdpMessage trap(row, 0, zone);
    UdpMessage syslog(row, 1, zone);
    NotificationsData trigger(row, QStringLiteral("state"), false);
    std::unique_ptr<Channel> channel(Channel::fromJson(row));
}

void marshal(BaseJsonMarshaller &marshaller, const QJsonObject &root)
{
    marshaller.columnCount(root);
    InfiniteLoadItem *page = marshaller.marshal(root);
    if (page) {
        page->deleteChildren();
        delete page;
    }
}

void marshalPages(const QJsonObject &root)
{
    SensorsJsonMarshaller sensors(12, accountId, nullptr, QStringLiteral("sensors"));
    marshal(sensors, root);
    DatasetJsonMarshaller dataset(6, accountId);
    marshal(dataset, root);
    LogsJsonMarshaller logs(fuzzAccount);
    marshal(logs, root);
    TicketsJsonMarshaller tickets;
    marshal(tickets, root);
    UdpMessagesJsonMarshaller traps(fuzzAccount, 0);
    marshal(traps, root);
    UdpMessagesJsonMarshaller syslogs(fuzzAccount, 1);
    marshal(syslogs, root);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QApplication(*argc, *argv);
    fuzzAccount = new Account;
    fuzzAccount->setSqlId(accountId);
    fuzzAccount->setTimeZone(QStringLiteral("UTC+02:00"));
    CentralInformationManager::instance()->addOrUpdateAccount(fuzzAccount);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QJsonDocument document
        = QJsonDocument::fromJson(QByteArray::fromRawData(reinterpret_cast<const char *>(data), int(size)));
    const QJsonObject root = document.object();
    readRecords(root);
    // Rows sit in arrays under the content's name; every array of the root is read as rows.
    for (const QJsonValue &member : root) {
        for (const QJsonValue &row : member.toArray())
            readRecords(row.toObject());
    }
    for (const QJsonValue &row : document.array())
        readRecords(row.toObject());
    marshalPages(root);
    return 0;
}
