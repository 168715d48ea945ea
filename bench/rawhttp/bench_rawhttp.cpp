// Usage: bench_rawhttp [megabytes, default 64]. The raw HTTP tool fetches a body of that size from a server on
// loopback, once announced with its length and once chunked. Prints the peak memory growth of the process while
// the tool runs, as a share of the body's size: the tool reads only what it shows, so the share stays near zero
// however large the body is.
#include "bench/BenchMemory.h"
#include "desktop/tools/RawHTTPWidget.h"
#include "support/SimulatedServer.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <cstdio>

namespace {

// The peak growth in kilobytes while the tool fetches the body, or -1 when the tool never ended.
qint64 peakGrowthOfFetch(SimulatedServer &server, qint64 bytes, qint64 announcedLength)
{
    server.setFault(QStringLiteral("/big"), VraxSim::Fault::streamedBody(bytes, announcedLength));
    RawHTTPWidget tool;
    tool.findChild<QLineEdit *>(QStringLiteral("subWebsiteLabel"))->setText(QStringLiteral("big"));
    QSignalSpy stopped(&tool, &RawHTTPWidget::emitStopped);
    const qint64 before = residentMemoryKb();
    resetPeakMemory();
    tool.rawHTTPCommand(QStringLiteral("http://127.0.0.1:%1").arg(server.port()));
    if (!stopped.wait(120000))
        return -1;
    return peakMemoryKb() - before;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const qint64 megabytes = argc > 1 ? QByteArray(argv[1]).toLongLong() : 64;
    SimulatedServer server;
    if (megabytes < 1 || !server.start()) {
        std::fprintf(stderr, "bench_rawhttp: no body size or no server\n");
        return 1;
    }
    const qint64 bytes = megabytes * 1024 * 1024;
    const struct
    {
        const char *name;
        qint64 announcedLength;
    } cases[] = { { "with its length", bytes }, { "chunked", -1 } };
    for (const auto &body : cases) {
        const qint64 growthKb = peakGrowthOfFetch(server, bytes, body.announcedLength);
        if (growthKb < 0) {
            std::fprintf(stderr, "bench_rawhttp: the tool did not end for the body %s\n", body.name);
            return 1;
        }
        std::printf("rawhttp: body of %lld MB %s: peak growth %lld KB, %.4f of the body's size\n", megabytes, body.name,
            growthKb, double(growthKb) * 1024.0 / double(bytes));
    }
    return 0;
}
