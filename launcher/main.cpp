// vraxdesktop: prepares Qt, keeps one instance per user and program file, shows the splash screen and hands over
// to the desktop library's run until the application quits.
#include "CrashHandler.h"
#include "Platform.h"
#include "WindowIconReader.h"
#include "shared/AppSettings.h"
#include "shared/CommandLine.h"
#include "shared/OpenGlDriverPreload.h"
#include "shared/Paths.h"
#include "shared/QmlCompileCache.h"
#include "shared/SharedOpenGlContext.h"
#include "shared/StartupWorker.h"
#include "shared/VraxDesktopApplication.h"
#include "shared/platform/HeapArenas.h"
#include "shared/platform/UserIdentity.h"

#include <QDebug>
#include <QDir>
#include <QFontDatabase>
#include <QIcon>
#include <QLibrary>
#include <QMessageBox>
#include <QSettings>
#include <QSplashScreen>
#include <QSslSocket>
#include <QSurfaceFormat>
#include <memory>

namespace LauncherMain {

const QLatin1String desktopLibraryFileName("libdesktop.so");
const QLatin1String keysLibraryFileName("libdesktopkeys.so");
const QLatin1String supportAddress("support@bremwick.com");

using VersionFunction = const char *(*)();
using RunFunction = void (*)(void *);
using StartFunction = void (*)();
using AwaitFunction = void (*)();

// The windows wait for the local database, and the database for its key derivation, which takes longer than loading
// the desktop library: the key's own small library, which the desktop library links, loads first and starts the read
// of the key from the credential store and the derivation, on workers; the desktop library finds them under way.
// Without that library beside the program the desktop library starts them itself, later. Returns the wait for the
// read's hand-over of the derivation, if there is one.
AwaitFunction startDatabaseKey()
{
    QLibrary keys(QCoreApplication::applicationDirPath() + QLatin1Char('/') + keysLibraryFileName);
    const auto start = reinterpret_cast<StartFunction>(keys.resolve("startDatabaseKey"));
    const auto awaitHandOver = reinterpret_cast<AwaitFunction>(keys.resolve("awaitDatabaseKeyHandOver"));
    if (!start || !awaitHandOver) {
        qDebug() << "The database key is read once the desktop library is loaded:" << keys.errorString();
        return nullptr;
    }
    start();
    return awaitHandOver;
}

void chooseOpenGl(const QString &implementation)
{
    if (implementation == QLatin1String("desktop"))
        QCoreApplication::setAttribute(Qt::AA_UseDesktopOpenGL);
    else if (implementation == QLatin1String("software"))
        QCoreApplication::setAttribute(Qt::AA_UseSoftwareOpenGL);
}

// The web engine's sandbox cannot run as root, and the engine then ends the whole process as it makes its first page:
// run as root (a container, the administrator of a fresh system), the client shows its pages without that sandbox.
// Before the application object, whose library reads the engine's environment once. True when it was switched off.
bool letTheWebEngineRunAsRoot()
{
    if (!UserIdentity::isSuperUser() || qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        return false;
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    return true;
}

// The server's forms for adding and editing objects are web pages. On Linux the web engine tells a screen reader
// nothing of a page unless this variable is set, and a reader heard only the dialog's own buttons; set, the engine
// still builds a page's accessibility only while a reader is running. Before the application object, with a single
// thread, as the sandbox choice. A choice of the user's environment stays.
void letScreenReadersReadWebPages()
{
    const char *choice = "QTWEBENGINE_ENABLE_LINUX_ACCESSIBILITY";
    if (!qEnvironmentVariableIsSet(choice))
        qputenv(choice, "1");
}

void logOpenGlChoice(const QString &implementation)
{
    if (QCoreApplication::testAttribute(Qt::AA_UseDesktopOpenGL))
        qInfo() << "Using desktop OpenGL";
    if (QCoreApplication::testAttribute(Qt::AA_UseOpenGLES))
        qInfo() << "Using ANGLE";
    if (QCoreApplication::testAttribute(Qt::AA_UseSoftwareOpenGL))
        qInfo() << "Using software OpenGL";
    // ANGLE translates OpenGL to Direct3D; there is nothing to translate to here.
    if (implementation == QLatin1String("angle"))
        qInfo() << "ANGLE is not available on this platform; Qt chooses the OpenGL implementation";
}

void showErrorBox(const QString &libraryError)
{
    const QString text = QCoreApplication::translate("main", "%1\nPlease contact %2").arg(libraryError, supportAddress);
    // Without a display nobody could answer the box, and the start would hang instead of ending.
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        qCritical() << "Start-up failed:" << text;
        return;
    }
    QMessageBox::critical(nullptr, QCoreApplication::translate("main", "Error"), text, QMessageBox::Ok);
}

int loadAndRun(QLibrary &library, QSplashScreen &splash, OpenGlDriverPreload &driverPreload, StartupWorker &warmUp,
    WindowIconReader &windowIcon, std::unique_ptr<Platform> &crashHandler)
{
    const bool loaded = library.load();
    windowIcon.install();
    if (!loaded) {
        qWarning() << "Can not load library! isLoaded:" << library.isLoaded() << "Error:" << library.errorString();
        showErrorBox(library.errorString());
        return 1;
    }
    const auto version = reinterpret_cast<VersionFunction>(library.resolve("version"));
    if (!version) {
        showErrorBox(library.errorString());
        return 1;
    }
    const QString versionText = QString::fromLatin1(version());
    qInfo().noquote() << QStringLiteral("Library loaded, version: ") + versionText;
    const auto run = reinterpret_cast<RunFunction>(library.resolve("run"));
    if (!run) {
        qDebug() << "Could not launch";
        showErrorBox(library.errorString());
        return 1;
    }
    crashHandler.reset(setupCrashHandler(versionText));
    // The first window's form begins with SVG icons, whose engine is a plug-in loaded with the first of them: it is
    // loaded here, with the launcher's own loads, not behind the loads ahead.
    QIcon(QStringLiteral(":/appicons/appicon.svg"));
    // The launcher's own loads are done, and the library's first steps load nothing before its first window's
    // OpenGL context: the loads ahead hold the loader's lock while the GUI thread needs it least.
    driverPreload.start();
    // The library's run may end the process at any time, which takes down the Qt objects the warm-up fills; it is
    // long over by now.
    warmUp.wait();
    run(&splash);
    return 0;
}

} // namespace LauncherMain

int main(int argc, char *argv[])
{
    using namespace LauncherMain;
    HeapArenas::limit();
    QCoreApplication::setOrganizationDomain(QStringLiteral("bremwick.com"));
    QCoreApplication::setApplicationName(QStringLiteral("VraxDesktop"));
    qputenv("QT_OPENGL_BUGLIST", ":/buglist");
    QmlCompileCache::switchOff();
    const bool webEngineUnsandboxed = letTheWebEngineRunAsRoot();
    letScreenReadersReadWebPages();
    // Always the native store, also in portable mode, and read before the application object exists, as Qt
    // requires for the OpenGL attributes.
    auto plainSettings = std::make_unique<QSettings>(QStringLiteral("Bremwick"), QStringLiteral("VraxDesktop"));
    const QString openGl = plainSettings->value(QStringLiteral("openGLimplementation"), QString()).toString();
    chooseOpenGl(openGl);

    auto application = std::make_unique<VraxDesktopApplication>(argc, argv, QStringLiteral(VRAX_VERSION));
    QApplication::setEffectEnabled(Qt::UI_AnimateCombo, false);

    if (!application->isFirstInstance()) {
        qInfo() << "Another instance is running; asking it to show its windows";
        application->notifyRunningInstance();
        application.reset();
        return 0;
    }
    application->startLogging();
    application->exitOnTerminationSignals();
    const bool background = processArguments(QCoreApplication::arguments());
    QDir().mkpath(appDataFolderPath());
    QDir().mkpath(cacheFolderPath());
    migrateDataFolder();
    // The first window waits for the local database, and the database for the key's derivation, the longest step of
    // the start: it begins as soon as the command line asked for a start (and not for the version) and the data
    // folder is where it belongs (without the database file there, the read would take a missing key for a new
    // database's and store a new one), ahead of the splash screen, which its small library's load delays by less
    // than it would wait for the splash.
    const AwaitFunction awaitKeyHandOver = startDatabaseKey();

    auto settings = std::make_unique<AppSettings>();
    if (settings->value(QStringLiteral("forceAlphaBufferSize"), false).toBool()) {
        QSurfaceFormat format;
        format.setAlphaBufferSize(8);
        QSurfaceFormat::setDefaultFormat(format);
    }
    application->startLocalServer();

    auto splashPixmap
        = std::make_unique<QPixmap>(QIcon(QStringLiteral(":/resources/graphics/splashscreen_bg.png")).pixmap(400, 400));
    auto splash = std::make_unique<QSplashScreen>(*splashPixmap);
    if (!settings->value(QStringLiteral("restartSilently"), false).toBool() && !background) {
        qDebug() << "Showing the splash screen";
        splash->show();
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    auto windowIcon = std::make_unique<WindowIconReader>();
    windowIcon->start();
    // Two first uses on the GUI thread's way to the first window are taken ahead on a worker, while the key's read
    // and the library's load run; Qt's TLS backends and font database may be set up from any thread, and nothing
    // asks for either before the library. The first certificate of the accounts read with the local database loaded
    // the TLS backend and set up OpenSSL after the database's key had come; the first font asked for read the
    // system's font configuration and listed its fonts as the library installs its own.
    auto warmUp = std::make_unique<StartupWorker>();
    // The fonts first: the TLS backend is a plug-in, whose load waits for the library's.
    warmUp->start([] {
        QFontDatabase::families();
        QSslSocket::supportsSsl();
    });

    logOpenGlChoice(openGl);
    if (webEngineUnsandboxed)
        qInfo() << "Running as root: the web engine shows its pages without its sandbox";
    qInfo().noquote() << QStringLiteral("Vrax Desktop launcher version ") + QStringLiteral(VRAX_VERSION)
            + QStringLiteral(" starting up");

    // The web pages of the desktop library share one OpenGL context with the web engine, which the engine would
    // make for itself only before the application object exists; made with the application object, it would hold
    // up the first window. It is reserved before the library (and the engine with it) loads,
    // and made on the driver's worker or on first use.
    SharedOpenGlContext::reserve();
    if (awaitKeyHandOver)
        awaitKeyHandOver();
    auto library = std::make_unique<QLibrary>(findLibrary(desktopLibraryFileName, true));
    library->setLoadHints(QLibrary::ResolveAllSymbolsHint);
    qDebug() << "Try loading library" << library->fileName();

    std::unique_ptr<Platform> crashHandler;
    auto driverPreload = std::make_unique<OpenGlDriverPreload>();
    const int exitCode = loadAndRun(*library, *splash, *driverPreload, *warmUp, *windowIcon, crashHandler);

    crashHandler.reset();
    driverPreload.reset();
    warmUp.reset();
    windowIcon.reset();
    library.reset();
    splash.reset();
    splashPixmap.reset();
    settings.reset();
    application.reset();
    plainSettings.reset();
    return exitCode;
}
