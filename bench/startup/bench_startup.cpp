// The start of the client, from the first line of main to its server window on screen and to the first rows of its
// device tree, beside a minimal Qt Widgets program (a main window with a tree view of 100 rows) measured the same way
// in the same run: the first start (no local database yet, the account handed over in a connection-parameter file)
// and warm starts (the database and its key in place). Each start runs in a process of its own, against a simulated
// server in that process, whose own start is left out of the figures. Every start also counts the key derivations
// of the local database and the tree requests the server saw. The key derivation is also timed alone, beside
// OpenSSL's own PBKDF2 of the same key. Last, the starts as a user sees them: the client's own program and the
// minimal program built as a program of its own, each timed by this process from its command to its window mapped
// on the X display, the client's first window (its splash) and its server window both.
//
// Usage: bench_startup [warm starts, default 5]. Needs a credential store (the test command's session has one).

#include "MinimalWindow.h"
#include "WindowMapWatcher.h"
#include "desktop/app/VraxDesktopRunner.h"
#include "desktop/model/AbstractObjectHierarchyStorage.h"
#include "desktop/model/HierarchyStorageRegistry.h"
#include "desktop/storage/CipherRawKeys.h"
#include "shared/AppSettings.h"
#include "shared/BaseWindowManager.h"
#include "shared/Paths.h"
#include "shared/VraxDesktopApplication.h"
#include "support/ReservedPort.h"
#include "support/SimulatedServer.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <limits>
#include <openssl/evp.h>

namespace {

// What one start reports on its standard output, one "name value" a line.
struct Start
{
    double windowMs = -1;
    double treeMs = -1;
    int derivations = -1;
    int treeRequests = -1;
};

bool shownOnScreen(QWidget *window)
{
    return window && window->isVisible() && window->windowHandle() && window->windowHandle()->isExposed();
}

// Calls done once when the condition holds, checking every millisecond.
void whenTrue(QObject *context, const std::function<bool()> &condition, const std::function<void()> &done)
{
    auto *check = new QTimer(context);
    // Not 0: a timer due at every turn would keep the GUI thread of the start it measures busy.
    check->setInterval(1);
    QObject::connect(check, &QTimer::timeout, context, [check, condition, done] {
        if (!condition())
            return;
        check->stop();
        check->deleteLater();
        done();
    });
    check->start();
}

int minimalProgram(int argc, char *argv[], const QElapsedTimer &sinceMain)
{
    QApplication app(argc, argv);
    const auto window = showMinimalWindow();
    QTextStream out(stdout);
    whenTrue(
        &app, [&window] { return shownOnScreen(window.get()); },
        [&] {
            out << "window " << sinceMain.nsecsElapsed() / 1e6 << "\ntree " << sinceMain.nsecsElapsed() / 1e6 << "\n";
            out.flush();
            app.quit();
        });
    return app.exec();
}

QString statusOf(const SimulatedServer &server)
{
    QNetworkAccessManager network;
    QNetworkReply *reply = network.get(QNetworkRequest(QUrl(server.url()
        + QStringLiteral("/api/getstatus.htm?id=0&username=%1&passhash=%2").arg(server.user(), server.passhash()))));
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    const QString status = QString::fromUtf8(reply->readAll());
    reply->deleteLater();
    return status;
}

void writeConnectionParameters(const SimulatedServer &server)
{
    QDir().mkpath(dataFolderPath());
    QFile file(QDir(dataFolderPath()).filePath(QStringLiteral("ConnectionParameters.txt")));
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(QJsonDocument(
        QJsonObject { { QStringLiteral("url"), server.url() }, { QStringLiteral("username"), server.user() },
            { QStringLiteral("passhash"), server.passhash() }, { QStringLiteral("globalStatus"), statusOf(server) } })
                   .toJson());
}

int treeRequests(const SimulatedServer &server)
{
    const QList<VraxSim::HttpRequest> requests = server.requests(QStringLiteral("/api/table.json"));
    return int(std::count_if(requests.begin(), requests.end(),
        [](const VraxSim::HttpRequest &request) { return request.item(QStringLiteral("content")) == "sensorxref"; }));
}

bool treeFilled()
{
    const AbstractObjectHierarchyStorage *devices
        = HierarchyStorageRegistry::storage(HierarchyStorageRegistry::deviceStorageScope(), 1);
    return devices && devices->childCount(devices->rootId()) > 0;
}

// One start of the client in this process; the simulated server's start and the hand-over file are not counted.
int clientStart(int argc, char *argv[], QElapsedTimer &sinceMain, bool first, quint16 port)
{
    VraxDesktopApplication application(argc, argv, QStringLiteral(VRAX_VERSION));
    QElapsedTimer setUp;
    setUp.start();
    SimulatedServer server;
    if (!server.start(port))
        return 1;
    AppSettings().setValue(QStringLiteral("enableAutoUpdate"), false);
    if (first)
        writeConnectionParameters(server);
    const qint64 setUpNs = setUp.nsecsElapsed();
    const auto elapsedMs = [&] { return (sinceMain.nsecsElapsed() - setUpNs) / 1e6; };

    QTextStream out(stdout);
    QTimer::singleShot(0, &application, [&] {
        whenTrue(
            &application,
            [] {
                BaseWindowManager *manager = VraxDesktopApplication::instance()->windowManager();
                return manager && !manager->serverWindows().isEmpty()
                    && shownOnScreen(manager->serverWindows().first());
            },
            [&] { out << "window " << elapsedMs() << "\n"; });
        whenTrue(&application, treeFilled, [&] {
            out << "tree " << elapsedMs() << "\n";
            // What else the start asks of the server comes within a few seconds of the tree.
            QTimer::singleShot(3000, &application, [&] {
                out << "derivations " << CipherRawKeys::derivations() << "\ntreeRequests " << treeRequests(server)
                    << "\n";
                out.flush();
                QCoreApplication::exit(0);
            });
        });
    });
    {
        VraxDesktopRunner runner(nullptr);
    }
    return 0;
}

// A start in a process of its own, told what to start through its environment: the client's start-up reads the
// command line as its own.
Start runStart(const QString &mode, QProcessEnvironment environment)
{
    environment.insert(QStringLiteral("VRAX_BENCH_START"), mode);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QCoreApplication::applicationFilePath(), {});
    process.waitForFinished(120000);
    Start start;
    for (const QByteArray &line : process.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        if (parts.size() != 2)
            continue;
        if (parts.at(0) == "window")
            start.windowMs = parts.at(1).toDouble();
        else if (parts.at(0) == "tree")
            start.treeMs = parts.at(1).toDouble();
        else if (parts.at(0) == "derivations")
            start.derivations = parts.at(1).toInt();
        else if (parts.at(0) == "treeRequests")
            start.treeRequests = parts.at(1).toInt();
    }
    return start;
}

QString ratio(double work, double baseline)
{
    return QString::number(work / std::max(baseline, 0.001), 'f', 2);
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? -1 : values.at(values.size() / 2);
}

// The key derivation alone, the longest step of a start: the client's against OpenSSL's own PBKDF2 of the same
// password and salt, the better of three each.
double printDerivation(QTextStream &out)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("salted.db"));
    QFile file(path);
    const QByteArray salt("a salt of 16 byt");
    if (!file.open(QIODevice::WriteOnly) || file.write(salt + QByteArray(64, 'x')) < 0)
        return -1;
    file.close();
    const QByteArray password("a password of the 32 characters.");
    qint64 client = std::numeric_limits<qint64>::max();
    qint64 openssl = client;
    for (int i = 0; i < 3; ++i) {
        QElapsedTimer timer;
        timer.start();
        // Another password each time: a key known already is not derived again.
        CipherRawKeys::connectionKey(path, QString::fromLatin1(password) + QString::number(i));
        client = std::min(client, timer.nsecsElapsed());
        unsigned char key[32];
        timer.restart();
        PKCS5_PBKDF2_HMAC(password.constData(), int(password.size()),
            reinterpret_cast<const unsigned char *>(salt.constData()), int(salt.size()), 256000, EVP_sha512(),
            int(sizeof key), key);
        openssl = std::min(openssl, timer.nsecsElapsed());
    }
    out << "key derivation of the local database: " << client / 1e6 << " ms = " << ratio(client, openssl)
        << " x OpenSSL's PBKDF2 of the same key (" << openssl / 1e6 << " ms), on a worker beside the start\n";
    return client / 1e6;
}

// One program's start seen from outside: the times to its first window mapped and to its first window whose title
// holds the text (the same when no text is given), then the program is ended as a session's logout ends it.
struct MappedStart
{
    double firstMs = -1;
    double titledMs = -1;
};

MappedStart mappedStart(
    WindowMapWatcher &watcher, const QString &program, const QProcessEnvironment &environment, const QString &title)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer sinceCommand;
    sinceCommand.start();
    process.start(program, {});
    MappedStart start;
    if (process.waitForStarted(10000)) {
        start.firstMs = watcher.waitForMap(process.processId(), sinceCommand, 60000, QString()).value_or(-1);
        start.titledMs = title.isEmpty()
            ? start.firstMs
            : watcher.waitForMap(process.processId(), sinceCommand, 60000, title).value_or(-1);
    }
    process.terminate();
    if (!process.waitForFinished(30000))
        process.kill();
    process.waitForFinished(10000);
    return start;
}

// The client's program from the build's bin/ folder and the minimal one beside this benchmark, on the display of
// the run, against the simulated server of the account the warm starts made; the key derivation's share is set
// beside what is left of the start.
bool printMappedStarts(QTextStream &out, QProcessEnvironment environment, quint16 port, int starts, double derivationMs)
{
    WindowMapWatcher watcher;
    if (!watcher.isConnected()) {
        out << "no X display: the starts seen from outside are left out\n";
        return true;
    }
    SimulatedServer server;
    if (!server.start(port))
        return false;
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.remove(QStringLiteral("VRAX_BENCH_START"));
    const QString folder = QCoreApplication::applicationDirPath();
    const QString client = folder + QStringLiteral("/../bin/vraxdesktop");
    const QString minimalProgram = folder + QStringLiteral("/bench_minimalwindow");
    QList<double> minimal;
    QList<double> splash;
    QList<double> window;
    for (int i = 0; i < starts; ++i) {
        minimal.append(mappedStart(watcher, minimalProgram, environment, QString()).firstMs);
        // The server window is named after its account's server.
        const MappedStart start = mappedStart(watcher, client, environment, QStringLiteral("127.0.0.1"));
        splash.append(start.firstMs);
        window.append(start.titledMs);
    }
    const double minimalMs = median(minimal);
    const double splashMs = median(splash);
    const double windowMs = median(window);
    out << "start-up seen from outside, from the command to the window mapped on the display, medians of " << starts
        << " warm starts each\n";
    out << "  minimal Qt Widgets program, a program of its own: " << minimalMs << " ms\n";
    out << "  client: first window (splash) " << splashMs << " ms = " << ratio(splashMs, minimalMs)
        << " x the minimal program; server window " << windowMs << " ms = " << ratio(windowMs, minimalMs)
        << " x the minimal program\n";
    out << "  where the server window's time goes: the key derivation " << derivationMs << " ms ("
        << ratio(100 * derivationMs, windowMs) << " % of it, on a worker beside the start), the rest "
        << windowMs - derivationMs << " ms = " << ratio(windowMs - derivationMs, minimalMs)
        << " x the minimal program\n";
    return minimalMs > 0 && windowMs > 0;
}

int run(int warmStarts)
{
    QTextStream out(stdout);
    const double derivationMs = printDerivation(out);
    const QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("share")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    const ReservedPort port;
    environment.insert(QStringLiteral("VRAX_BENCH_PORT"), QString::number(port.port()));

    QList<double> minimal;
    for (int i = 0; i < warmStarts; ++i)
        minimal.append(runStart(QStringLiteral("minimal"), environment).windowMs);
    const Start first = runStart(QStringLiteral("first"), environment);
    QList<Start> warm;
    for (int i = 0; i < warmStarts; ++i)
        warm.append(runStart(QStringLiteral("warm"), environment));

    QList<double> warmWindow;
    QList<double> warmTree;
    for (const Start &start : std::as_const(warm)) {
        warmWindow.append(start.windowMs);
        warmTree.append(start.treeMs);
    }
    const double minimalMs = median(minimal);
    const double windowMs = median(warmWindow);
    const double treeMs = median(warmTree);
    out << "start-up from main to the server window on screen, medians of " << warmStarts << " starts each\n";
    out << "  minimal Qt Widgets program (main window, tree view of 100 rows): " << minimalMs << " ms\n";
    out << "  warm start: window " << windowMs << " ms = " << ratio(windowMs, minimalMs)
        << " x the minimal program; tree filled " << treeMs - windowMs << " ms after the window; "
        << warm.constFirst().derivations << " key derivation(s) of the local database, "
        << warm.constFirst().treeRequests << " tree request(s)\n";
    out << "  first start: window " << first.windowMs << " ms = " << ratio(first.windowMs, windowMs)
        << " x the warm start; tree filled " << first.treeMs - first.windowMs << " ms after the window; "
        << first.derivations << " key derivation(s) of the local database, " << first.treeRequests
        << " tree request(s)\n";
    out.flush();
    const bool allStarted = first.treeMs >= 0
        && std::all_of(warm.begin(), warm.end(), [](const Start &start) { return start.treeMs >= 0; });
    if (!allStarted)
        out << "a start did not reach its filled tree\n";
    const bool allMapped = printMappedStarts(out, environment, port.port(), warmStarts, derivationMs);
    if (!allMapped)
        out << "a start seen from outside mapped no window\n";
    out.flush();
    return allStarted && allMapped ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QElapsedTimer sinceMain;
    sinceMain.start();
    const QByteArray mode = qgetenv("VRAX_BENCH_START");
    if (mode == "minimal")
        return minimalProgram(argc, argv, sinceMain);
    if (mode == "first" || mode == "warm")
        return clientStart(
            argc, argv, sinceMain, mode == "first", quint16(qEnvironmentVariableIntValue("VRAX_BENCH_PORT")));
    QCoreApplication app(argc, argv);
    return run(argc > 1 ? std::max(1, atoi(argv[1])) : 5);
}
