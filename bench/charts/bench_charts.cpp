// What the GUI thread pays for the two largest charts: building and painting the chord diagram of a flow toplist of
// 1,700 entries (the call that hands the diagram its data, the time to the whole picture and the longest stall of
// the GUI thread on the way, which the diagram's layout on a worker and its making and painting a slice at a time
// keep short), and fitting the sunburst of a group of 5,000 devices (the call, the time to its whole rings and the
// longest stall on the way, which making its arcs a slice at a time keeps short, and a fit painted in one go, and the
// longest single paint of it). Each is printed as the longest of several runs, as a ratio to parsing the same reply
// with QJsonDocument in the same run, the least any screen of that reply costs.

#include "bench/BenchStall.h"
#include "bench/BenchTiming.h"
#include "desktop/charts/ChordDiagramView.h"
#include "desktop/charts/SunburstView.h"
#include "support/DeviceTreeFixture.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMouseEvent>
#include <QTextStream>

namespace {

constexpr int flowEntries = 1700;
constexpr int devices = 5000;
constexpr int runs = 5;

QByteArray toplistReply()
{
    QJsonArray entries;
    for (int i = 0; i < flowEntries; ++i) {
        entries.append(QJsonObject { { "position", i + 1 }, { "Size", double(2000000 - i * 1000) },
            { "SourceIP", QStringLiteral("10.0.%1.%2").arg(i % 40).arg(i / 40) },
            { "DestinationIP", QStringLiteral("10.0.%1.%2").arg((i * 7) % 40).arg(i % 13) }, { "Protocol", "TCP" } });
    }
    entries.append(QJsonObject { { "position", "Other" }, { "Size", 5000000.0 }, { "SourceIP", "" },
        { "DestinationIP", "" }, { "Protocol", "" } });
    const QJsonObject root { { "data", QJsonObject { { "topdata", entries } } } };
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

QByteArray treeReply()
{
    QJsonArray rows;
    for (int i = 0; i < devices; ++i) {
        rows.append(QJsonObject { { "objid", 10000 + i }, { "name", QStringLiteral("device-%1").arg(i) },
            { "basetype", "device" }, { "parentid", 100 + i / 50 }, { "upsens", 4 }, { "downsens", i % 17 == 0 } });
    }
    return QJsonDocument(QJsonObject { { "devices", rows } }).toJson(QJsonDocument::Compact);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTextStream out(stdout);

    const QByteArray toplist = toplistReply();
    QJsonObject parsed;
    const qint64 toplistParseNs = bestOf(runs, [&] { parsed = QJsonDocument::fromJson(toplist).object(); });
    ChordDiagramView chord;
    chord.resize(900, 900);
    chord.setZoomEnabled(true);
    chord.show();
    const qint64 chordNs = longestOf(runs, [&] { chord.setData(parsed, 1200, false, true, "bench", 1, 1); });
    // From the data to the whole picture on screen, with the longest stall of the GUI thread on the way.
    qint64 stallNs = 0;
    qint64 stallWorkNs = 0;
    const qint64 chordPaintNs = longestOf(runs, [&] {
        GuiStallWatch stalls;
        stalls.start();
        chord.setData(parsed, 1200, false, true, "bench", 1, 1);
        runEventLoopUntil([&chord] { return chord.isPictureFinished(); });
        stalls.stop();
        stallNs = std::max(stallNs, stalls.longestGapNs());
        stallWorkNs = std::max(stallWorkNs, stalls.longestWorkNs());
    });
    // A move of the mouse over the painted diagram: the view and the scene look for the item under the pointer.
    const QPoint inside = chord.viewport()->rect().center();
    const qint64 hoverNs = longestOf(runs, [&] {
        QMouseEvent move(QEvent::MouseMove, QPointF(inside), chord.viewport()->mapToGlobal(QPointF(inside)),
            Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(chord.viewport(), &move);
    });
    out << "chord diagram of " << flowEntries << " flows (" << chord.chordItems().size() << " chords), parse "
        << toplistParseNs / 1000 << " us\n";
    out << "  longest call handing over the data " << chordNs / 1000 << " us, ratio "
        << ratioText(chordNs, toplistParseNs) << "\n";
    out << "  longest time to the whole picture " << chordPaintNs / 1000 << " us, ratio "
        << ratioText(chordPaintNs, toplistParseNs) << "\n";
    out << "  longest GUI-thread stall on the way " << stallNs / 1000 << " us (its own work " << stallWorkNs / 1000
        << " us), ratio to one frame (16 ms) " << QString::number(double(stallNs) / 16e6, 'f', 2) << "\n";
    out << "  longest mouse move over it " << hoverNs / 1000 << " us, ratio " << ratioText(hoverNs, toplistParseNs)
        << "\n";

    const QByteArray tree = treeReply();
    const qint64 treeParseNs = bestOf(runs, [&] { parsed = QJsonDocument::fromJson(tree).object(); });
    DeviceTreeFixture fixture(77, QStringLiteral("benchSunburst"));
    const HierarchyId top = fixture.addObject(fixture.root(), 5, 10, QStringLiteral("Everything"));
    QList<HierarchyId> groups;
    for (int g = 0; g < devices / 50; ++g)
        groups.append(fixture.addObject(top, 5, 100 + g, QStringLiteral("group-%1").arg(g)));
    const QJsonArray rows = parsed.value(QLatin1String("devices")).toArray();
    for (int i = 0; i < rows.size(); ++i) {
        const QJsonObject row = rows.at(i).toObject();
        fixture.addObject(
            groups.at(i / 50), 6, row.value("objid").toInt(), row.value("name").toString(), false, true, row);
    }
    SunburstView sunburst;
    sunburst.resize(1200, 800);
    const auto wholeFit = [&] {
        sunburst.fitInView(fixture.storage(), top, 350);
        runEventLoopUntil([&sunburst] { return sunburst.isFitFinished(); });
    };
    const qint64 sunburstCallNs = longestOf(runs, [&] { sunburst.fitInView(fixture.storage(), top, 350); });
    // From the call to the whole rings, and on for the rings of the fit before to be freed, with the longest stall
    // of the GUI thread on the way.
    qint64 fitStallNs = 0;
    qint64 fitStallWorkNs = 0;
    const qint64 sunburstNs = longestOf(runs, [&] {
        GuiStallWatch stalls;
        stalls.start();
        wholeFit();
        QElapsedTimer freeing;
        freeing.start();
        runEventLoopUntil([&freeing] { return freeing.elapsed() > 300; });
        stalls.stop();
        fitStallNs = std::max(fitStallNs, stalls.longestGapNs());
        fitStallWorkNs = std::max(fitStallWorkNs, stalls.longestWorkNs());
    });
    // The first paint of the whole rings alone: the GUI thread's longest stretch once they are there.
    qint64 firstPaintNs = 0;
    const qint64 sunburstPaintNs = longestOf(runs, [&] {
        wholeFit();
        QElapsedTimer paint;
        paint.start();
        sunburst.grab();
        firstPaintNs = std::max(firstPaintNs, paint.nsecsElapsed());
    });
    out << "sunburst of " << devices << " devices, parse " << treeParseNs / 1000 << " us\n";
    out << "  longest call handing over the tree " << sunburstCallNs / 1000 << " us, ratio "
        << ratioText(sunburstCallNs, treeParseNs) << "\n";
    out << "  longest time to the whole rings, with 300 ms to free the rings before " << sunburstNs / 1000
        << " us, ratio " << ratioText(sunburstNs, treeParseNs) << "\n";
    out << "  longest GUI-thread stall on the way " << fitStallNs / 1000 << " us (its own work "
        << fitStallWorkNs / 1000 << " us), ratio to one frame (16 ms) "
        << QString::number(double(fitStallNs) / 16e6, 'f', 2) << "\n";
    out << "  longest whole fit and first paint in one go " << sunburstPaintNs / 1000 << " us, ratio "
        << ratioText(sunburstPaintNs, treeParseNs) << "\n";
    out << "  longest single paint of the whole rings " << firstPaintNs / 1000 << " us, ratio "
        << ratioText(firstPaintNs, treeParseNs) << ", ratio to one frame (16 ms) "
        << QString::number(double(firstPaintNs) / 16e6, 'f', 2) << "\n";
    return 0;
}
