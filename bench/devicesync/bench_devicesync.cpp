// Device sync of simulated servers into the storages, as the application runs it: one thread per account with its
// storages and sync, the device tree's model on the GUI thread following the storage signals. Each simulated server is
// a program of its own, so that every figure belongs to the client alone: the CPU time (user and system) of a full load
// (tree plus the sensors of every device), of the first refresh after it and of the later ones (1% of the states
// changed each time), each as a ratio to parsing the same reply bytes with QJsonDocument in the same run and to a
// walk of them with simdjson's on-demand parser (every member visited, every text made a QString), with the
// fresh pages each of them faulted in and what one such fault costs on this machine (on a virtual machine many times
// what it costs on the bare one, while the parse of the baseline meets a heap that is warm already); the peak resident
// memory per sensor of the load, and the steady one once the refreshes are done too; and the longest stall of the GUI
// thread during the load and during the refresh. Nothing returns free memory to the system before the steady figure
// is taken, as nothing does in the client: the refreshes meet the heap as the client would.
//
// Usage: bench_devicesync [sensors per server, default 100000] [servers, default 1]. Peak memory is per process:
// measure the ten-server case (bench_devicesync 10000 10) in a run of its own. "bench_devicesync idle [sensors]"
// measures instead what the polls of a client left open cost, the tree alone loaded.

#include "bench/BenchMemory.h"
#include "bench/BenchStall.h"
#include "bench/BenchTiming.h"
#include "bench/SimulatedServerProcess.h"
#include "bench/devicesync/SimdJsonRepliesWalk.h"
#include "desktop/core/CentralInformationManager.h"
#include "desktop/model/DeviceSync.h"
#include "desktop/model/RAMObjectDataStorage.h"
#include "desktop/model/RAMObjectHierarchyStorage.h"
#include "desktop/platform/WorkerThreadPriority.h"
#include "desktop/storage/Account.h"
#include "desktop/storage/TrustManager.h"
#include "desktop/views/DevicesModel.h"
#include "shared/BaseUpdateThread.h"
#include "shared/platform/HeapArenas.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <QTimer>
#include <malloc.h>
#include <memory>
#include <optional>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace {

struct Server
{
    std::unique_ptr<SimulatedServerProcess> process;
    RAMObjectHierarchyStorage *devices = nullptr;
    RAMObjectHierarchyStorage *favorites = nullptr;
    DeviceSync *sync = nullptr;
    QThread thread;
    int completions = 0;
    // The addresses of the JSON replies the sync received, to parse the same bytes again alone.
    QMutex urlsLock;
    QList<QUrl> jsonUrls;
};

// Stalls are seen to within this; finer ticks would add CPU time of their own to the client's figure.
constexpr int StallTickMs = 4;
constexpr int SteadyRefreshes = 5;

// Blocks in the event loop between checks: a loop that polls would add its own CPU time to the client's.
void waitFor(const std::function<bool()> &done)
{
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    check.start(20);
    if (!done())
        loop.exec();
}

// Lets the work that a sync defers past its completion (recounts, the models' queued slots) run within the
// measurement.
void settle()
{
    QEventLoop loop;
    QTimer::singleShot(300, &loop, &QEventLoop::quit);
    loop.exec();
}

void recordJsonReplies(Server *server)
{
    auto *network = server->sync->findChild<QNetworkAccessManager *>();
    QObject::connect(network, &QNetworkAccessManager::finished, network, [server](QNetworkReply *reply) {
        if (!reply->header(QNetworkRequest::ContentTypeHeader).toString().contains(QLatin1String("json")))
            return;
        QMutexLocker locker(&server->urlsLock);
        server->jsonUrls.append(reply->url());
    });
}

// The replies of one phase, fetched again and kept on disk, so that holding them adds nothing to the client's
// memory figures.
struct ReplySet
{
    QStringList files;
    qint64 bytes = 0;

    QList<QByteArray> read() const
    {
        QList<QByteArray> replies;
        for (const QString &name : files) {
            QFile file(name);
            QByteArray reply = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
            // simdjson reads a little past the last byte.
            reply.reserve(reply.size() + qsizetype(simdjson::SIMDJSON_PADDING));
            replies.append(reply);
        }
        return replies;
    }
};

QList<QUrl> takeReplyUrls(std::vector<std::unique_ptr<Server>> &all)
{
    QList<QUrl> urls;
    for (auto &server : all) {
        QMutexLocker locker(&server->urlsLock);
        urls += std::exchange(server->jsonUrls, {});
    }
    return urls;
}

// Fetches again what the client fetched, in a process of its own: buffers of the benchmark's would stay in this
// process's heap and show in the client's memory figures.
ReplySet takeRepliesAgain(std::vector<std::unique_ptr<Server>> &all, const QTemporaryDir &dir, const QString &phase)
{
    const QList<QUrl> urls = takeReplyUrls(all);
    const QString prefix = dir.filePath(phase);
    QProcess fetcher;
    fetcher.setProcessChannelMode(QProcess::ForwardedChannels);
    fetcher.start(QCoreApplication::applicationFilePath(), { QStringLiteral("--fetch-to"), prefix });
    for (const QUrl &url : urls)
        fetcher.write(url.toEncoded() + '\n');
    fetcher.closeWriteChannel();
    fetcher.waitForFinished(-1);
    ReplySet set;
    for (int i = 0; i < urls.size(); ++i) {
        const QFileInfo file(prefix + QString::number(i));
        if (file.exists()) {
            set.files.append(file.filePath());
            set.bytes += file.size();
        }
    }
    return set;
}

// The fetcher: the addresses come one a line on the standard input, each body goes to the prefix and its number.
int fetchTo(const QString &prefix)
{
    QFile input;
    if (!input.open(stdin, QIODevice::ReadOnly))
        return 1;
    for (int i = 0; !input.atEnd(); ++i) {
        const QUrl url = QUrl::fromEncoded(input.readLine().trimmed());
        QSaveFile file(prefix + QString::number(i));
        const QByteArray reply = SimulatedServerProcess::fetch(url);
        if (!file.open(QIODevice::WriteOnly) || file.write(reply) != reply.size() || !file.commit())
            return 1;
    }
    return 0;
}

// What a phase cost the client: its CPU time and the pages it faulted in.
struct ClientCost
{
    qint64 cpuNs = 0;
    qint64 faults = 0;

    static ClientCost now() { return { processCpuNs(), processMinorFaults() }; }
    ClientCost since(const ClientCost &start) const { return { cpuNs - start.cpuNs, faults - start.faults }; }
    bool operator<(const ClientCost &other) const { return cpuNs < other.cpuNs; }
};

// The floors: Qt's parser building the whole document, and simdjson's on-demand parser walking it, with its generic
// kernel and with the one for processors with AVX2.
enum class Parser { QJsonDocument, SimdJson, SimdJsonHaswell };

// Whether simdjson finds AVX2 on this processor.
bool haswellKernelRuns()
{
    const simdjson::implementation *haswell = simdjson::get_available_implementations()["haswell"];
    return haswell && haswell->supported_by_runtime_system();
}

// False in refused when simdjson refused a reply: its floor would then be too low.
ClientCost parseCost(const QList<QByteArray> &replies, Parser parser, bool *refused)
{
    const ClientCost start = ClientCost::now();
    if (parser == Parser::QJsonDocument) {
        for (const QByteArray &reply : replies) {
            const QJsonDocument document = QJsonDocument::fromJson(reply);
            Q_UNUSED(document)
        }
        return ClientCost::now().since(start);
    }
    const bool walked = parser == Parser::SimdJson ? walkReplies(replies) : walkRepliesWithHaswellKernel(replies);
    *refused = !walked || *refused;
    return ClientCost::now().since(start);
}

// The heap a phase of the client starts from, and its floor with it. A parse into a heap that still holds the pages
// the parse before it freed faults none of them in and takes half the CPU or less of one into a heap given back to
// the system, as the full load's is.
enum class StartingHeap { Trimmed, AsLeft };

struct ReplySetToParse
{
    QList<QByteArray> replies;
    StartingHeap heap;
};

// The least cost of parsing each set of replies with one parser alone, the sets taken in turn so that both meet the
// machine in the same state: a single parse of a large reply varies several times over with the load.
QList<ClientCost> parseFloors(const QList<ReplySetToParse> &sets, Parser parser, bool *refused)
{
    QList<ClientCost> floors(sets.size(), ClientCost { std::numeric_limits<qint64>::max(), 0 });
    for (int run = 0; run < 5; ++run) {
        for (int i = 0; i < sets.size(); ++i) {
            if (sets.at(i).heap == StartingHeap::Trimmed)
                malloc_trim(0);
            floors[i] = std::min(floors[i], parseCost(sets.at(i).replies, parser, refused));
        }
    }
    return floors;
}

// Every hundredth sensor of the server's tree, starting at the offset-th: the ones a refresh will find changed.
QStringList everyHundredthSensor(Server &server, int offset)
{
    QStringList ids;
    int seen = 0;
    RAMObjectDataStorage *data = RAMObjectDataStorage::instance();
    const std::function<void(const HierarchyId &)> walk = [&](const HierarchyId &id) {
        for (const HierarchyId &child : server.devices->children(id)) {
            const StorageId key = server.devices->data(child).storageId();
            if (key.type() == Vrax::SensorType) {
                if (seen++ % 100 == offset)
                    ids.append(QString::number(data->sensor(key).objId()));
            } else {
                walk(child);
            }
        }
    };
    walk(server.devices->rootId());
    return ids;
}

HierarchyIdList devicesOf(Server &server)
{
    HierarchyIdList devices;
    const std::function<void(const HierarchyId &)> collect = [&](const HierarchyId &id) {
        for (const HierarchyId &child : server.devices->children(id)) {
            if (server.devices->data(child).storageId().type() == Vrax::DeviceType)
                devices.append(child);
            else
                collect(child);
        }
    };
    collect(server.devices->rootId());
    return devices;
}

// Many HTTP servers refuse longer addresses.
constexpr int LongestAcceptedUrl = 8192;

int longestUrl(const QList<QUrl> &urls)
{
    int longest = 0;
    for (const QUrl &url : urls)
        longest = std::max(longest, int(url.toEncoded().size()));
    return longest;
}

int sensorsStored(Server &server)
{
    int sensors = 0;
    for (const HierarchyId &device : devicesOf(server))
        sensors += server.devices->childCount(device);
    return sensors;
}

// Every sync has reported the count of completions and the model has applied every change announced before them.
void waitForCompletions(std::vector<std::unique_ptr<Server>> &all, int count, DevicesModel &model)
{
    waitFor([&] { return std::all_of(all.begin(), all.end(), [count](auto &s) { return s->completions >= count; }); });
    bool applied = false;
    model.whenApplied(&model, [&applied] { applied = true; });
    waitFor([&applied] { return applied; });
    settle();
}

// One percent of the sensors change their state through the server's own interface, another percent for each
// offset; the number changed.
int changeOnePercent(std::vector<std::unique_ptr<Server>> &all, int offset)
{
    int changed = 0;
    for (auto &server : all) {
        const QStringList ids = everyHundredthSensor(*server, offset);
        changed += ids.size();
        server->process->get(QStringLiteral("/api/simulate.htm"), { { QStringLiteral("id"), ids.join(',') } });
    }
    return changed;
}

// The client's cost of one refresh of every server.
ClientCost refreshCost(std::vector<std::unique_ptr<Server>> &all, int completions, DevicesModel &model)
{
    const ClientCost start = ClientCost::now();
    for (auto &server : all)
        QMetaObject::invokeMethod(server->sync, &DeviceSync::reloadDevices, Qt::QueuedConnection);
    waitForCompletions(all, completions, model);
    return ClientCost::now().since(start);
}

// The CPU time of the first touch of one fresh page, the least of a few blocks of the process's own.
qint64 pageFaultNs()
{
    constexpr size_t Bytes = size_t(64) << 20;
    const size_t page = size_t(sysconf(_SC_PAGESIZE));
    qint64 least = std::numeric_limits<qint64>::max();
    for (int run = 0; run < 3; ++run) {
        void *block = mmap(nullptr, Bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (block == MAP_FAILED)
            return 0;
        const qint64 start = processCpuNs();
        for (size_t offset = 0; offset < Bytes; offset += page)
            static_cast<volatile char *>(block)[offset] = 1;
        least = std::min(least, (processCpuNs() - start) / qint64(Bytes / page));
        munmap(block, Bytes);
    }
    return least;
}

QString perSensor(qint64 kilobytes, double sensors)
{
    return QString::number(kilobytes * 1024.0 / sensors, 'f', 0);
}

struct Floors
{
    ClientCost qt;
    ClientCost simdjson;
    // Only where the processor has AVX2.
    std::optional<ClientCost> simdjsonHaswell;
};

template<typename WithoutFaults>
QString haswellFloorText(const ClientCost &cost, const Floors &floors, WithoutFaults withoutFaults)
{
    if (!floors.simdjsonHaswell)
        return QStringLiteral("; no simdjson kernel for processors with AVX2 on this one");
    const ClientCost &floor = *floors.simdjsonHaswell;
    return QStringLiteral("; %1 x the same walk with simdjson's kernel for processors with AVX2 (%2 ms, %3 pages "
                          "faulted in), without first touches %4 x")
        .arg(ratioText(cost.cpuNs, floor.cpuNs))
        .arg(floor.cpuNs / 1e6, 0, 'f', 0)
        .arg(floor.faults)
        .arg(ratioText(withoutFaults(cost), withoutFaults(floor)));
}

// The floor's first touches still vary with what the allocator kept of the parses before, so the ratio is given
// without them too: the work itself, on both sides.
QString cpuLine(const ClientCost &cost, const Floors &floors, qint64 bytes, qint64 faultNs)
{
    const ClientCost &floor = floors.qt;
    const auto withoutFaults = [faultNs](const ClientCost &phase) { return phase.cpuNs - phase.faults * faultNs; };
    return QStringLiteral("client CPU %1 ms = %2 x parsing the same %3 MB of replies with QJsonDocument (%4 ms, %5 "
                          "pages faulted in); %6 pages faulted in, about %7 ms of it; without first touches on either "
                          "side %8 x; %9 x a simdjson walk of them (every member visited, every text made a QString: "
                          "%10 ms, %11 pages faulted in), without first touches %12 x")
               .arg(cost.cpuNs / 1e6, 0, 'f', 0)
               .arg(ratioText(cost.cpuNs, floor.cpuNs))
               .arg(bytes / 1e6, 0, 'f', 1)
               .arg(floor.cpuNs / 1e6, 0, 'f', 0)
               .arg(floor.faults)
               .arg(cost.faults)
               .arg((cost.cpuNs - withoutFaults(cost)) / 1e6, 0, 'f', 0)
               .arg(ratioText(withoutFaults(cost), withoutFaults(floor)))
               .arg(ratioText(cost.cpuNs, floors.simdjson.cpuNs))
               .arg(floors.simdjson.cpuNs / 1e6, 0, 'f', 0)
               .arg(floors.simdjson.faults)
               .arg(ratioText(withoutFaults(cost), withoutFaults(floors.simdjson)))
        % haswellFloorText(cost, floors, withoutFaults);
}

QString stallLine(const GuiStallWatch &watch)
{
    const qint64 gap = watch.longestGapNs();
    const qint64 work = watch.longestGapWorkNs();
    const qint64 queued = watch.longestGapQueuedNs();
    return QStringLiteral("%1 ms (own CPU %2 ms, waiting for a core %3 ms, asleep %4 ms; longest own CPU between two "
                          "ticks %5 ms)")
        .arg(gap / 1e6, 0, 'f', 1)
        .arg(work / 1e6, 0, 'f', 1)
        .arg(queued / 1e6, 0, 'f', 1)
        .arg(std::max<qint64>(0, gap - work - queued) / 1e6, 0, 'f', 1)
        .arg(watch.longestWorkNs() / 1e6, 0, 'f', 1);
}

// The simulated servers, each in a process of its own, and an account with its storages and sync on a thread of its
// own for each, the model following every storage.
bool setUpServers(
    std::vector<std::unique_ptr<Server>> &all, int servers, int sensorsPerServer, DevicesModel &model, QTextStream &out)
{
    for (int i = 0; i < servers; ++i) {
        auto server = std::make_unique<Server>();
        server->process = std::make_unique<SimulatedServerProcess>(sensorsPerServer, quint32(i + 1));
        server->process->launch();
        all.push_back(std::move(server));
    }
    for (auto &server : all) {
        if (!server->process->waitUntilListening()) {
            out << "the simulated server did not start\n";
            return false;
        }
    }
    for (int i = 0; i < servers; ++i) {
        Server *server = all.at(size_t(i)).get();
        const int sqlId = 100 + i;
        auto *account = new Account;
        account->setSqlId(sqlId);
        account->setServer(server->process->url());
        account->setUsername(server->process->user());
        account->setPasshash(server->process->passhash());
        account->setServerGuid(QStringLiteral("{bench-%1}").arg(i));
        account->setVersion(QStringLiteral("26.3.128.1300"));
        account->setValidity(true, VraxError::None);
        CentralInformationManager::instance()->addOrUpdateAccount(account);
        server->devices = new RAMObjectHierarchyStorage(QStringLiteral("deviceStorage"), sqlId);
        server->favorites = new RAMObjectHierarchyStorage(QStringLiteral("favDeviceStorage"), sqlId);
        server->sync = new DeviceSync(sqlId, server->devices, server->favorites);
        QObject::connect(
            server->sync, &DeviceSync::refreshComplete, &model, [server] { ++server->completions; },
            Qt::QueuedConnection);
        model.addAccount(server->devices, server->sync, account);
        for (QObject *object : { static_cast<QObject *>(server->devices), static_cast<QObject *>(server->favorites),
                 static_cast<QObject *>(server->sync) })
            object->moveToThread(&server->thread);
        WorkerThreadPriority::start(&server->thread);
    }
    settle();
    return true;
}

void tearDown(std::vector<std::unique_ptr<Server>> &all)
{
    for (auto &server : all) {
        server->thread.quit();
        server->thread.wait();
        delete server->sync;
        delete server->devices;
        delete server->favorites;
    }
}

constexpr int IdlePolls = 5;

// The id of the n-th sensor of the server's table, asked of the server: the client holds no sensors of a tree alone.
int anySensor(Server &server, int n)
{
    const QJsonArray rows = QJsonDocument::fromJson(
        server.process->get(QStringLiteral("/api/table.json"),
            { { QStringLiteral("content"), QStringLiteral("sensors") },
                { QStringLiteral("columns"), QStringLiteral("objid") }, { QStringLiteral("start"), QString::number(n) },
                { QStringLiteral("count"), QStringLiteral("1") } }))
                                .object()
                                .value(QLatin1String("sensors"))
                                .toArray();
    return rows.first().toObject().value(QLatin1String("objid")).toInt();
}

// A client left open on a large server: the tree alone loaded (no device opened), and every poll of the account's
// status reloads the tree. The CPU of a poll of a quiet server, against one where a sensor changed since the poll
// before (so that the tree's counts differ), and what one poll a minute costs as a share of a core.
bool runIdle(int sensorsPerServer, QTextStream &out)
{
    std::vector<std::unique_ptr<Server>> all;
    DevicesModel model(RAMObjectDataStorage::instance());
    if (!setUpServers(all, 1, sensorsPerServer, model, out))
        return false;
    QMetaObject::invokeMethod(all.front()->sync, &DeviceSync::init, Qt::QueuedConnection);
    waitForCompletions(all, 1, model);
    QList<ClientCost> quiet;
    QList<ClientCost> changed;
    int completions = 1;
    for (int i = 1; i <= IdlePolls; ++i) {
        quiet.append(refreshCost(all, ++completions, model));
        all.front()->process->get(QStringLiteral("/api/simulate.htm"),
            { { QStringLiteral("id"), QString::number(anySensor(*all.front(), i)) } });
        changed.append(refreshCost(all, ++completions, model));
    }
    std::sort(quiet.begin(), quiet.end());
    std::sort(changed.begin(), changed.end());
    const qint64 quietNs = quiet.at(IdlePolls / 2).cpuNs;
    const qint64 changedNs = changed.at(IdlePolls / 2).cpuNs;
    const auto shareOfCore = [](qint64 ns) {
        return QString::number(100.0 * double(ns) / (double(BaseUpdateThread::pollIntervalMs) * 1e6), 'f', 3);
    };
    out << "1 server x " << sensorsPerServer << " sensors, the tree alone loaded, polled once a minute (median of "
        << IdlePolls << " polls each):\n";
    out << "  a poll of a quiet server: client CPU " << QString::number(quietNs / 1e6, 'f', 1)
        << " ms = " << ratioText(quietNs, changedNs) << " x a poll after a sensor changed ("
        << QString::number(changedNs / 1e6, 'f', 1) << " ms); idle, one poll a minute takes " << shareOfCore(quietNs)
        << " % of a core (" << shareOfCore(changedNs) << " % when the tree changes every minute)\n";
    out.flush();
    tearDown(all);
    return true;
}

bool run(int servers, int sensorsPerServer, QTextStream &out)
{
    const QTemporaryDir replyDir;
    std::vector<std::unique_ptr<Server>> all;
    // The device trees' model mirrors every storage, as the windows' trees do, and counts the sensors whose shown
    // data a refresh announces.
    RAMObjectDataStorage *data = RAMObjectDataStorage::instance();
    DevicesModel model(data);
    if (!setUpServers(all, servers, sensorsPerServer, model, out))
        return false;
    int sensorsShownChanged = 0;
    QObject::connect(
        data, &AbstractObjectDataStorage::displayPropertiesUpdated, &model,
        [&](const StorageIdList &ids) {
            sensorsShownChanged += int(std::count_if(
                ids.begin(), ids.end(), [](const StorageId &id) { return id.type() == Vrax::SensorType; }));
        },
        Qt::QueuedConnection);

    GuiStallWatch loadStalls(StallTickMs);
    GuiLatencyProbe loadLatency;
    malloc_trim(0);
    const qint64 memoryBefore = residentMemoryKb();
    const qint64 heapBeforeKb = qint64(mallinfo2().uordblks / 1024);
    resetPeakMemory();
    loadStalls.start();
    loadLatency.start();
    QElapsedTimer wall;
    wall.start();
    const ClientCost loadStart = ClientCost::now();
    for (auto &server : all) {
        QMetaObject::invokeMethod(server->sync, &DeviceSync::init, Qt::QueuedConnection);
        Server *raw = server.get();
        QMetaObject::invokeMethod(
            server->sync, [raw] { recordJsonReplies(raw); }, Qt::QueuedConnection);
    }
    waitForCompletions(all, 1, model);
    // The devices are collected on the sync's own thread, so that the walk does not count as a GUI-thread stall.
    for (auto &server : all) {
        Server *raw = server.get();
        QMetaObject::invokeMethod(
            raw->sync, [raw] { raw->sync->loadChildren(devicesOf(*raw)); }, Qt::QueuedConnection);
    }
    waitForCompletions(all, 2, model);
    const ClientCost loadCost = ClientCost::now().since(loadStart);
    const qint64 loadWall = wall.elapsed();
    loadStalls.stop();
    loadLatency.stop();
    const qint64 peakKb = peakMemoryKb() - memoryBefore;
    // A load that failed would leave figures of a tree without its sensors.
    for (auto &server : all) {
        const int stored = sensorsStored(*server);
        if (stored != sensorsPerServer) {
            out << "the load stored " << stored << " of the " << sensorsPerServer << " sensors of a server\n";
            return false;
        }
    }
    int longest = 0;
    for (auto &server : all) {
        QMutexLocker locker(&server->urlsLock);
        longest = std::max(longest, longestUrl(server->jsonUrls));
    }
    const ReplySet loadReplies = takeRepliesAgain(all, replyDir, QStringLiteral("load"));

    const int changed = changeOnePercent(all, 0);
    sensorsShownChanged = 0;
    GuiStallWatch refreshStalls(StallTickMs);
    GuiLatencyProbe refreshLatency;
    refreshStalls.start();
    refreshLatency.start();
    wall.restart();
    const ClientCost firstRefreshCost = refreshCost(all, 3, model);
    const qint64 refreshWall = wall.elapsed();
    refreshStalls.stop();
    refreshLatency.stop();
    const int announced = sensorsShownChanged;
    for (auto &server : all) {
        QMutexLocker locker(&server->urlsLock);
        longest = std::max(longest, longestUrl(server->jsonUrls));
    }
    const ReplySet refreshReplies = takeRepliesAgain(all, replyDir, QStringLiteral("refresh"));

    // The first refresh meets the heap as the load left it; the refreshes of a client that runs all day reuse what
    // the ones before them freed. Their CPU is the median of several, each with another percent of the sensors
    // changed.
    QList<ClientCost> steadyCosts;
    for (int i = 1; i <= SteadyRefreshes; ++i) {
        changeOnePercent(all, i);
        steadyCosts.append(refreshCost(all, 3 + i, model));
        takeReplyUrls(all);
    }
    std::sort(steadyCosts.begin(), steadyCosts.end());
    malloc_trim(0);
    const qint64 steadyKb = residentMemoryKb() - memoryBefore;
    // What the allocator hands out, beside what stays resident: tells the records' own size from the free gaps
    // left between them.
    const qint64 heapInUseKb = qint64(mallinfo2().uordblks / 1024) - heapBeforeKb;
    // The load starts from a trimmed heap, the refreshes from the one the load left.
    const QList<ReplySetToParse> sets
        = { { loadReplies.read(), StartingHeap::Trimmed }, { refreshReplies.read(), StartingHeap::AsLeft } };
    bool refused = false;
    const QList<ClientCost> qtFloors = parseFloors(sets, Parser::QJsonDocument, &refused);
    const QList<ClientCost> simdjsonFloors = parseFloors(sets, Parser::SimdJson, &refused);
    const QList<ClientCost> haswellFloors
        = haswellKernelRuns() ? parseFloors(sets, Parser::SimdJsonHaswell, &refused) : QList<ClientCost>();
    const auto haswellFloor = [&haswellFloors](int set) {
        return haswellFloors.isEmpty() ? std::nullopt : std::optional(haswellFloors.at(set));
    };
    if (refused) {
        out << "simdjson refused a reply the client read\n";
        return false;
    }
    const Floors loadFloors { qtFloors.at(0), simdjsonFloors.at(0), haswellFloor(0) };
    const Floors refreshFloors { qtFloors.at(1), simdjsonFloors.at(1), haswellFloor(1) };
    const qint64 faultNs = pageFaultNs();

    const double sensors = double(servers) * sensorsPerServer;
    out << servers << " server(s) x " << sensorsPerServer
        << " sensors, each simulated server in a process of its own: figures of the client alone\n";
    out << "  a page faulted in costs " << QString::number(faultNs / 1e3, 'f', 1)
        << " us of CPU on this machine (first touch of fresh memory)\n";
    out << "  full load (" << loadWall << " ms wall): " << cpuLine(loadCost, loadFloors, loadReplies.bytes, faultNs)
        << "\n";
    out << "  refresh with " << changed << " sensors changed (" << refreshWall
        << " ms wall): " << cpuLine(firstRefreshCost, refreshFloors, refreshReplies.bytes, faultNs) << "; " << announced
        << " sensors announced as changed\n";
    out << "  later refreshes, each with 1% changed (median of " << SteadyRefreshes
        << "): " << cpuLine(steadyCosts.at(SteadyRefreshes / 2), refreshFloors, refreshReplies.bytes, faultNs) << "\n";
    out << "  resident memory per sensor: peak of the load " << perSensor(peakKb, sensors)
        << " bytes, steady after the load and the refreshes " << perSensor(steadyKb, sensors)
        << " bytes (reply buffers released, free pages returned), of it " << perSensor(heapInUseKb, sensors)
        << " bytes of the heap in use\n";
    out << "  longest GUI-thread stall (budget 16 ms): load " << stallLine(loadStalls) << "; refresh "
        << stallLine(refreshStalls) << "\n";
    out << "  longest address asked for: " << longest << " bytes (many HTTP servers refuse more than "
        << LongestAcceptedUrl << ")\n";
    out << "  longest wait of an event posted to the GUI thread, as input waits: load "
        << loadLatency.longestWaitNs() / 1e6 << " ms, refresh " << refreshLatency.longestWaitNs() / 1e6 << " ms\n";
    out.flush();
    tearDown(all);
    return longest < LongestAcceptedUrl;
}

} // namespace

int main(int argc, char *argv[])
{
    // The heaps as the client has them.
    HeapArenas::limit();
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    // As the client's start does, on the GUI thread, before any sync thread's first request asks it.
    TrustManager::instance()->load();
    QTextStream out(stdout);
    const QStringList args = app.arguments();
    if (args.size() > 2 && args.at(1) == QLatin1String("--fetch-to"))
        return fetchTo(args.at(2));
    if (args.size() > 1 && args.at(1) == QLatin1String("idle"))
        return runIdle(args.size() > 2 ? args.at(2).toInt() : 100000, out) ? 0 : 1;
    const int sensors = args.size() > 1 ? args.at(1).toInt() : 100000;
    const int servers = args.size() > 2 ? args.at(2).toInt() : 1;
    return run(servers, sensors, out) ? 0 : 1;
}
