// libFuzzer entry for the readers of server replies: the record readers and the table marshallers get whatever
// JSON (or not-quite JSON) the fuzzer makes up, as a broken or hostile server could send it. They must never crash,
// read out of bounds or leak; the sanitizer reports any of that.
#include "desktop/api/JsonTableReader.h"
#include "desktop/core/CentralInformationManager.h"
#include "desktop/model/DatasetItem.h"
#include "desktop/model/DatasetJsonMarshaller.h"
#include "desktop/model/InfiniteLoadItem.h"
#include "desktop/model/LibraryNode.h"
#include "desktop/model/LogEntry.h"
#include "desktop/model/LogsJsonMarshaller.h"
#include "desktop/model/SensorRowReader.h"
#include "desktop/model/SensorsJsonMarshaller.h"
#include "desktop/model/TicketsJsonMarshaller.h"
#include "desktop/model/UdpMessage.h"
#include "desktop/model/UdpMessagesJsonMarshaller.h"
#include "desktop/records/Channel.h"
#include "desktop/records/JsonRead.h"
#include "desktop/records/JsonRowScanner.h"
#include "desktop/records/NotificationsData.h"
#include "desktop/records/PGDObject.h"
#include "desktop/records/Sensor.h"
#include "desktop/records/SharedTexts.h"
#include "desktop/records/SpanText.h"
#include "desktop/records/Ticket.h"
#include "desktop/records/TicketHistoryItem.h"
#include "desktop/storage/Account.h"

#include <QApplication>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <cstdint>
#include <cstdlib>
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
    TicketsJsonMarshaller tickets(accountId);
    marshal(tickets, root);
    UdpMessagesJsonMarshaller traps(fuzzAccount, 0);
    marshal(traps, root);
    UdpMessagesJsonMarshaller syslogs(fuzzAccount, 1);
    marshal(syslogs, root);
}

// The table read in batches must never take what the whole document read refuses, nor give other rows or other
// members: any difference aborts, which libFuzzer reports with the input.
// The table read as the reply comes, in pieces of a few bytes, gives what the whole read gives, or nothing.
void compareTableRead(const QByteArray &reply, const QJsonDocument &document, bool parsed)
{
    const QString key = QStringLiteral("sensors");
    const qsizetype piece = 5;
    JsonTableReader reader(key, 3);
    QByteArray held;
    QJsonArray rows;
    JsonTableReader::State state = JsonTableReader::State::Reading;
    for (qsizetype at = 0; state == JsonTableReader::State::Reading; at += piece) {
        held.append(reply.mid(at, piece));
        state = reader.walk(held, at + piece >= reply.size());
        for (qsizetype i = 0; i < reader.batchCount(); ++i) {
            QJsonArray batch;
            if (!JsonTableReader::readBatch(reader.batchBytes(held, i), &batch))
                return;
            // Each row's own bytes, as the reader gives them apart, hold that row alone.
            const QList<QByteArrayView> each = reader.batchRows(held, i);
            if (each.size() != batch.size())
                std::abort();
            for (qsizetype row = 0; row < each.size(); ++row) {
                if (QJsonDocument::fromJson("[" + each.at(row).toByteArray() + "]").array()
                    != QJsonArray { batch.at(row) })
                    std::abort();
            }
            for (const QJsonValue &row : std::as_const(batch))
                rows.append(row);
        }
        if (reader.batchCount() > 0)
            held.remove(0, reader.release());
    }
    if (state != JsonTableReader::State::Done)
        return;
    QJsonObject rest = document.object();
    const QJsonArray wholeRows = rest.value(key).toArray();
    rest.insert(key, QJsonArray());
    if (!parsed || !document.object().value(key).isArray() || rows != wholeRows || reader.root() != rest)
        std::abort();
}

// Equal texts of the records read through one SharedTexts are one text.
void checkSharedTexts(const QList<Sensor> &sensors)
{
    QHash<QString, const QChar *> seen;
    const auto check = [&seen](const QString &text) {
        if (text.isEmpty())
            return;
        const auto found = seen.constFind(text);
        if (found == seen.cend())
            seen.insert(text, text.constData());
        else if (*found != text.constData())
            std::abort();
    };
    for (const Sensor &sensor : sensors) {
        for (const QString &text : { sensor.message(), sensor.name(), sensor.status(), sensor.probeName(),
                 sensor.groupName(), sensor.deviceName(), sensor.comments(), sensor.lastValue(), sensor.interval(),
                 sensor.typeName(), sensor.uptime(), sensor.downtime(), sensor.downtimeSince(), sensor.typeRaw(),
                 sensor.lastCheck(), sensor.lastUp(), sensor.lastDown() })
            check(text);
    }
}

// The sensors read straight from a batch's bytes must be those the parser's rows give, and never come from bytes the
// parser refuses: the input is taken as the bytes of one batch of rows.
void compareSensorRead(const QByteArray &rows)
{
    SharedTexts texts;
    const std::optional<SensorRowReader::Batch> direct = SensorRowReader::read(rows, 0, accountId, texts);
    if (!direct)
        return;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson("[[" + rows + "]]", &error);
    if (error.error != QJsonParseError::NoError)
        std::abort();
    qsizetype skipped = 0;
    const QJsonArray storable = JsonRead::storableRows(document.array().first().toArray(), skipped);
    const QList<Sensor> expected = Sensor::listOfRows(storable, accountId);
    if (direct->skipped != skipped || direct->sensors != expected)
        std::abort();
    for (const Sensor &sensor : direct->sensors) {
        if (sensor.accountSqlId() != accountId)
            std::abort();
    }
    checkSharedTexts(direct->sensors);
}

// The tree's records read straight from a batch's bytes must be those the parser's rows give, and never come from
// bytes the parser refuses.
void compareTreeRead(const QByteArray &rows)
{
    JsonRowScanner row(rows);
    QList<PGDObject> direct;
    while (row.next()) {
        direct.append(PGDObject());
        direct.last().readJson(row, true);
    }
    if (row.declined())
        return;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson("[[" + rows + "]]", &error);
    const QJsonArray parsed = document.array().first().toArray();
    if (error.error != QJsonParseError::NoError || parsed.size() != direct.size())
        std::abort();
    for (qsizetype i = 0; i < direct.size(); ++i) {
        if (direct.at(i) != PGDObject(parsed.at(i).toObject(), true))
            std::abort();
    }
}

// The hand reading of span elements must give what the regular expression gives: for the input as text, and as
// bytes where the reading of bytes decides it.
void compareSpanRead(const QByteArray &bytes)
{
    const QString text = QString::fromUtf8(bytes);
    const std::optional<QString> expected = SpanText::byExpression(text);
    if (SpanText::of(text) != expected)
        std::abort();
    const SpanText::Found found = SpanText::find(QByteArrayView(bytes));
    if (found.shape != SpanText::Shape::Uncertain && SpanText::joined(text, found) != expected)
        std::abort();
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
    const QByteArray reply = QByteArray::fromRawData(reinterpret_cast<const char *>(data), int(size));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(reply, &error);
    compareTableRead(reply, document, error.error == QJsonParseError::NoError);
    compareSensorRead(reply);
    compareTreeRead(reply);
    compareSpanRead(reply);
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
