// What a toplist period of 10,000 flows costs when it arrives: the time until the flow table shows its rows, made on
// a worker and sorted, and until its columns are fitted, which are measured one per pass of the event loop, with the
// longest stall of the GUI thread on the way. Printed as the longest of several runs and as a ratio to parsing the same
// reply with QJsonDocument in the same run, the stall also as a ratio to one 16 ms frame.

#include "bench/BenchStall.h"
#include "bench/BenchTiming.h"
#include "desktop/dialogs/ToplistListWidget.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTableView>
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
    const QAbstractItemModel *rows = table.table()->model();
    const qint64 fillNs = longestOf(runs, [&] {
        table.setEntries(topdata);
        runEventLoopUntil([rows] { return rows->rowCount() == flowEntries; });
    });
    qint64 stallNs = 0;
    qint64 stallWorkNs = 0;
    const qint64 fittedNs = longestOf(runs, [&] {
        GuiStallWatch stalls;
        stalls.start();
        table.setEntries(topdata);
        runEventLoopUntil([&table] { return table.columnsFitted(); });
        // The fitted table's paint is still due.
        QCoreApplication::processEvents();
        stalls.stop();
        stallNs = std::max(stallNs, stalls.longestGapNs());
        stallWorkNs = std::max(stallWorkNs, stalls.longestWorkNs());
    });
    // A paint of the filled table's cells, as scrolling by a page costs it: the least that showing new rows costs.
    const qint64 paintNs = bestOf(runs, [&table] { table.table()->viewport()->repaint(); });
    out << "flow table of " << flowEntries << " flows, parse " << parseNs / 1000 << " us\n";
    out << "  longest fill " << fillNs / 1000 << " us, ratio " << ratioText(fillNs, parseNs) << "\n";
    out << "  longest time to the fitted columns " << fittedNs / 1000 << " us, ratio " << ratioText(fittedNs, parseNs)
        << "\n";
    out << "  longest GUI-thread stall on the way " << stallNs / 1000 << " us (its own work " << stallWorkNs / 1000
        << " us), ratio to one frame (16 ms) " << QString::number(double(stallNs) / 16e6, 'f', 2) << "\n";
    out << "  one paint of the filled table's cells " << paintNs / 1000 << " us, the longest stall's ratio to it "
        << ratioText(stallNs, paintNs) << "\n";
    return 0;
}
