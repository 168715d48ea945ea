// Usage: bench_configviewer [megabytes]. Writes a configuration file of that size (100 MB by default), opens it in
// a pane as the viewer does, and prints each measurement as a ratio against its baseline from the same run.
#include "bench/BenchMemory.h"
#include "bench/BenchStall.h"
#include "bench/BenchTiming.h"
#include "desktop/admin/ConfigSearchThread.h"
#include "desktop/admin/FileReader.h"
#include "desktop/admin/RuntimeConfigStorage.h"
#include "desktop/admin/TreeView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <cstdio>
#include <pugixml.hpp>

namespace {

using namespace VraxConfigViewer;

// Writes device records until the size reaches the target, so the file ends up larger than asked
// by at most part of one record and the closing tags. Returns an empty path when the file cannot
// be opened.
QString writeConfiguration(const QString &folder, qint64 megabytes)
{
    const QString path = folder + QStringLiteral("/large.dat");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root version=\"1\">\n<basenode id=\"-1000\"><nodes>\n");
    const qint64 target = megabytes * 1024 * 1024;
    for (qint64 n = 0; file.size() < target; ++n) {
        const QByteArray id = QByteArray::number(n);
        file.write("  <basenode id=\"" + id + "\" kind=\"device\">\n    <data>\n      <name>Device " + id
            + " &amp; sensors</name>\n      <host>10.0." + QByteArray::number(n % 250) + "."
            + QByteArray::number(n % 200) + "</host>\n      <interval>60</interval>\n      <comments>Installed by "
            + "the network team, rack " + QByteArray::number(n % 40) + "</comments>\n    </data>\n  </basenode>\n");
    }
    file.write("</nodes></basenode>\n</root>\n");
    return path;
}

// Walks the tree with a list of pending ids instead of recursion, starting from the children of id
// 0. An id is the node's address in RuntimeConfigStorage, hence the cast; the pointers are good
// only while that storage lives.
QList<const RuntimeConfigStorage::InternalData *> allNodes(const AbstractConfigStorage &storage)
{
    QList<const RuntimeConfigStorage::InternalData *> nodes;
    QList<Storage::Id> pending = storage.children(0);
    while (!pending.isEmpty()) {
        const Storage::Id id = pending.takeLast();
        nodes.append(reinterpret_cast<const RuntimeConfigStorage::InternalData *>(id));
        pending.append(storage.children(id));
    }
    return nodes;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    // An argument that is no number gives 0, and the file then holds only its opening and closing
    // lines.
    const qint64 megabytes = argc > 1 ? QByteArray(argv[1]).toLongLong() : 100;
    QTemporaryDir folder;
    const QString path = writeConfiguration(folder.path(), megabytes);
    const qint64 fileSize = QFileInfo(path).size();

    QSplitter splitter;
    auto *pane = new TreeView(&splitter, &splitter);
    splitter.resize(800, 600);
    splitter.show();
    // Handles the events of showing the window now, to keep them out of the measurements below.
    QApplication::processEvents();

    // Must be created on the GUI thread, because it opens the scheduler statistics of the thread
    // that constructs it.
    GuiStallWatch stalls;

    const qint64 rssBefore = residentMemoryKb();
    resetPeakMemory();
    QElapsedTimer toFilled;
    toFilled.start();
    auto *storage = new RuntimeConfigStorage(pane);
    FileReader reader(path, 1, storage);
    bool read = false;
    // With the pane as context the lambda runs on the GUI thread, not in the reader's thread, so
    // the pane is filled there and the plain bool needs no lock. Connected before the start so
    // that the end of a quick read is not missed.
    QObject::connect(&reader, &QThread::finished, pane, [&] {
        pane->setStorage(storage);
        read = true;
    });
    stalls.start();
    reader.start();
    while (!read)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // Paints at once instead of queueing an update, so the time to a filled pane includes its
    // first picture.
    pane->findChild<QTreeView *>()->viewport()->repaint();
    const qint64 filledNs = toFilled.nsecsElapsed();
    QApplication::processEvents();
    stalls.stop();
    // Read before the node list and the bare parse below, whose own memory would otherwise raise
    // the peak.
    const qint64 peakKb = peakMemoryKb();

    const QList<const RuntimeConfigStorage::InternalData *> nodes = allNodes(*storage);
    const qint64 parseNs = bestOf(1, [&] {
        pugi::xml_document document;
        document.load_file(path.toUtf8().constData());
    });

    const QRegularExpression manyHits(QStringLiteral("Device \\d+|10\\.0\\."));
    qint64 hits = 0;
    const qint64 searchNs = bestOf(3, [&] {
        hits = ConfigSearchThread::search(
            reinterpret_cast<const RuntimeConfigStorage::InternalData *>(storage->children(0).first())->parentNode,
            manyHits, [] {
                return false;
            }).size();
    });
    // Set to zero in each run, or three runs would add up to triple the hits.
    qint64 plainHits = 0;
    const qint64 plainNs = bestOf(3, [&] {
        plainHits = 0;
        for (const RuntimeConfigStorage::InternalData *node : nodes)
            plainHits += manyHits.match(node->text).hasMatch() ? 1 : 0;
    });

    const double peakBytes = double(peakKb - rssBefore) * 1024;
    std::printf("file: %.1f MB, %lld nodes\n", double(fileSize) / (1024 * 1024), qlonglong(nodes.size()));
    std::printf("time to a filled pane: %.2f s = %.2f x a bare parse (%.2f s)\n", filledNs / 1e9,
        double(filledNs) / double(parseNs), parseNs / 1e9);
    std::printf("peak memory while filling: %.0f bytes per node (goal 400: %.2f x), %.2f x the file size\n",
        peakBytes / double(nodes.size()), peakBytes / double(nodes.size()) / 400.0, peakBytes / double(fileSize));
    std::printf("search with %lld hits: %.3f s = %.2f x one plain pass of the expression (%.3f s, %lld hits)\n",
        qlonglong(hits), searchNs / 1e9, double(searchNs) / double(plainNs), plainNs / 1e9, qlonglong(plainHits));
    // A gap of 24 ms prints as 1.50 x a frame.
    std::printf("longest GUI-thread stall while filling: %.1f ms = %.2f x a 16 ms frame; longest GUI-thread work "
                "between two ticks: %.1f ms = %.2f x a frame\n",
        stalls.longestGapNs() / 1e6, stalls.longestGapNs() / 16e6, stalls.longestWorkNs() / 1e6,
        stalls.longestWorkNs() / 16e6);
    return 0;
}
