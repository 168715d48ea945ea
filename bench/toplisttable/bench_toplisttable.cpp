// What the GUI thread pays when a toplist period of 10,000 flows arrives: filling, sorting and sizing the flow
// table, printed as the longest of several runs and as a ratio to parsing the same reply with QJsonDocument in the
// same run.

#include "bench/BenchTiming.h"
#include "desktop/dialogs/ToplistListWidget.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

namespace {

constexpr int flowEntries = 10000;
constexpr int runs = 3;

QByteArray toplistReply()
{
    QJsonArray entries;
    for (int i = 0; i < flowEntries; ++i) {
        entries.append(QJsonObject { { "position", QString::number(i + 1) }, { "Size", double(900000000 - i * 997) },
            { "SourceIP", QStringLiteral("10.0.%1.%2").arg(i % 200).arg(i / 200) }, { "SourcePort", 1024 + i % 5000 },
            { "DestinationIP", QStringLiteral("10.1.%1.%2").arg((i * 7) % 200).arg(i % 13) },
            { "DestinationPort", 443 }, { "Protocol", "TCP" } });
    }
    const QJsonObject root { { "period", "bench" }, { "data", QJsonObject { { "topdata", entries } } } };
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTextStream out(stdout);
    const QByteArray reply = toplistReply();
    QJsonObject parsed;
    const qint64 parseNs = bestOf(runs, [&] { parsed = QJsonDocument::fromJson(reply).object(); });
    const QJsonArray topdata = parsed.value(QLatin1String("data")).toObject().value(QLatin1String("topdata")).toArray();
    ToplistListWidget table;
    table.resize(1200, 700);
    table.show();
    const qint64 fillNs = longestOf(runs, [&] { table.setEntries(topdata); });
    out << "flow table of " << flowEntries << " flows, parse " << parseNs / 1000 << " us\n";
    out << "  longest fill " << fillNs / 1000 << " us, ratio " << ratioText(fillNs, parseNs) << "\n";
    return 0;
}
