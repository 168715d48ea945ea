#include "VraxDesktopRunner.h"

#include "desktop/api/SSOConnectionManager.h"
#include "desktop/api/VraxClient.h"
#include "desktop/app/TypeRegistration.h"
#include "desktop/core/CentralInformationManager.h"
#include "desktop/core/ConnectionParameterImport.h"
#include "desktop/core/EventBus.h"
#include "desktop/core/LocalDatabaseKeying.h"
#include "desktop/core/StartupNotices.h"
#include "desktop/dashboard/PolyvaneSingleton.h"
#include "desktop/dialogs/TrayManager.h"
#include "desktop/lifecycle/MaintenanceHelper.h"
#include "desktop/model/HierarchyStorageRegistry.h"
#include "desktop/model/PolyvaneSetStorage.h"
#include "desktop/model/PolyvaneSetsDatabase.h"
#include "desktop/model/RAMObjectDataStorage.h"
#include "desktop/model/SensorChannelListStorage.h"
#include "desktop/model/SyncRegistry.h"
#include "desktop/model/UpdateThread.h"
#include "desktop/pages/GraphDialog.h"
#include "desktop/storage/DatabaseKeyStart.h"
#include "desktop/storage/GlobalConstants.h"
#include "desktop/storage/TrustManager.h"
#include "desktop/storage/VraxCryptKeyResolver.h"
#include "desktop/storage/VraxDesktopDatabase.h"
#include "desktop/tools/DeviceToolModel.h"
#include "desktop/views/MainViews.h"
#include "desktop/widgets/ComboBoxAccessible.h"
#include "desktop/widgets/HeaderTitleTips.h"
#include "desktop/widgets/WindowScreenFit.h"
#include "desktop/widgets/theme/ApplicationTheme.h"
#include "desktop/widgets/theme/DesktopStyleProxy.h"
#include "desktop/widgets/theme/ThemeMode.h"
#include "desktop/windows/WindowManager.h"
#include "shared/AppSettings.h"
#include "shared/BaseWindowManager.h"
#include "shared/CommandLine.h"
#include "shared/Paths.h"
#include "shared/Translation.h"
#include "shared/VraxDesktopApplication.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QPushButton>
#include <QSplashScreen>
#include <QSqlDatabase>
#include <QStyleFactory>
#include <QSystemTrayIcon>
#include <QTemporaryFile>
#include <QTimer>

namespace VraxDesktopRunnerInternal {
void showCriticalError(const QString &title, const QString &text)
{
    QMessageBox::critical(nullptr, title, text, QMessageBox::Ok);
}

// A database that cannot be opened for want of its key is not damaged: the user is told what is missing, and the
// file stays as it is.
void showDatabaseError(const QString &title, const QString &text)
{
    const VraxCryptKeyResolver &keys = VraxCryptKeyResolver::instance();
    if (keys.failed())
        showCriticalError(QObject::tr("Credential Store Unavailable"), keys.errorString());
    else
        showCriticalError(title, text);
}
bool canWriteInto(const QString &folder)
{
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral("write-probe-XXXXXX")));
    return probe.open();
}

// The database's key is gone from the credential store: the file is likely intact, only unreadable. The user
// decides between bringing the key back (quit, nothing changes) and a new database, with the old file kept.
bool askForNewDatabase(const QString &path, const QString &old)
{
    QMessageBox box(QMessageBox::Critical, QObject::tr("Database Key Missing"),
        QObject::tr("The key of the local database %1 is not in the system's credential store, so the database "
                    "cannot be opened. The file itself is left as it is.\n\nIf the key can be brought back to the "
                    "credential store (for example from a backup of the keyring), quit now and start again "
                    "afterwards. Otherwise the client can set the file aside as %2 and start with a new, empty "
                    "local database; the server accounts must then be added again.")
            .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(old)),
        QMessageBox::Reset | QMessageBox::Close);
    box.button(QMessageBox::Reset)->setText(QObject::tr("Start with a New Database"));
    box.button(QMessageBox::Close)->setText(QObject::tr("Quit"));
    box.setDefaultButton(QMessageBox::Close);
    box.setEscapeButton(QMessageBox::Close);
    box.setTextFormat(Qt::PlainText);
    return box.exec() == QMessageBox::Reset;
}
} // namespace VraxDesktopRunnerInternal

VraxDesktopRunner::VraxDesktopRunner(QSplashScreen *splash)
    : m_splash(splash)
{
    startDatabaseKey();
    registerApplicationTypes();
    start();
}

VraxDesktopRunner::~VraxDesktopRunner()
{
    qDebug() << "Shutting down";
    deleteWindowManager();
    stopUpdateThread();
    // The syncs run on the storages' threads, so they stop first.
    const bool syncsStopped = SyncRegistry::shutdown();
    HierarchyStorageRegistry::shutdown(syncsStopped);
    // The Polyvane window that published its models is gone with the window manager.
    PolyvaneSingleton::destroyInstance();
    EventBus::release();
    VraxClient::release();
    closeDatabaseConnections();
}

void VraxDesktopRunner::start()
{
    // Before any window: a combo box keeps the accessible interface it was first read through.
    ComboBoxAccessible::install();
    WindowScreenFit::install();
    HeaderTitleTips::install();
    setLoggingRules();
    installTranslations();
    warnOfReadOnlyDataFolder();
    createWindowManager();
    loadTrustedCertificates();
    installStyle();
    installFonts();
    setApplicationFont();
    applySettings();
    setupStyleSheets();
    if (!createMissingDatabase())
        return;
    m_gated = ssoGateEnforced();
    m_background = processArguments(QCoreApplication::arguments());
    // The key derivation on its worker takes longer than everything before the database; the window is built
    // meanwhile, so that only its account is left to show once the database is open.
    if (!m_gated && !startsHidden())
        static_cast<WindowManager *>(VraxDesktopApplication::instance()->windowManager())->prepareServerWindow();
    if (!m_gated && !initDb())
        return;
    EventBus::instance();
    RAMObjectDataStorage::instance();
    PolyvaneSetStorage::instance();
    SensorChannelListStorage::instance();
    checkPolyvaneSetsDatabase();
    if (!m_gated)
        importAccount();
    startUpdateThread();
    if (m_gated)
        showSsoGate();
    else
        showMainWindow();

    VraxDesktopApplication *application = VraxDesktopApplication::instance();
    application->finishStartup();
    MaintenanceHelper maintenance;
    connect(application, &VraxDesktopApplication::maintenanceTick, &maintenance, &MaintenanceHelper::tick);
    application->startMaintenanceTimer();
    exec();
}

void VraxDesktopRunner::warnOfReadOnlyDataFolder()
{
    // Nothing the client saves would last, not even its debug log, and nothing else would say so.
    const QString folder = appDataFolderPath();
    if (VraxDesktopRunnerInternal::canWriteInto(folder))
        return;
    qCritical() << "The data folder cannot be written:" << folder;
    QMessageBox::warning(nullptr, QObject::tr("Data Folder Read-Only"),
        QObject::tr("The data folder %1 cannot be written to. The client runs, but it cannot save anything there: "
                    "no new or changed account, no trusted certificate, no Polyvane set and no debug log is kept, "
                    "and changes made now are lost when the client ends.\n\nMake the folder writable for your user "
                    "(or free its disk), then start the client again.")
            .arg(QDir::toNativeSeparators(folder)));
}

void VraxDesktopRunner::setLoggingRules()
{
    // Certificate problems are reported to the user by the trust dialog; Qt's own lines about them are noise.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.network.ssl.warning=false\n"
                                                    "qt.network.ssl.critical=false\nqt.network.ssl.fatal=false\n"));
}

void VraxDesktopRunner::installTranslations()
{
    Translation::instance()->loadAppTranslation(QStringLiteral("desktop"));
    Translation::instance()->installQtTranslations(VraxDesktopApplication::instance());
}

void VraxDesktopRunner::createWindowManager()
{
    // Every window opens through the window manager, from before the first window until shut-down; the windows
    // build their main views through the navigator.
    registerMainViews();
    WindowManager::setObjectWindowFactory(&GraphDialog::fromArguments);
    VraxDesktopApplication::instance()->setWindowManager(new WindowManager);
}

void VraxDesktopRunner::loadTrustedCertificates()
{
    TrustManager::instance()->load();
}

void VraxDesktopRunner::installStyle()
{
    QApplication::setStyle(new DesktopStyleProxy(QStyleFactory::create(QStringLiteral("Fusion"))));
}

void VraxDesktopRunner::startDatabaseKey()
{
    // The database's key derivation is the longest step of a start, also of the first one that makes the file, and
    // the windows wait for the database: the read of its password from the credential store, and the derivation
    // after it, start first, on workers, while the steps that need no database go on. The launcher started them
    // already, before it loaded this library, unless it found no key library beside it.
    DatabaseKeyStart::start();
}

bool VraxDesktopRunner::createMissingDatabase()
{
    VraxDesktopDatabase database;
    if (QFile::exists(database.databasePath()))
        return true;
    qDebug() << "Creating the local database" << database.databasePath();
    if (database.open())
        return true;
    qCritical() << "Error while initially create vraxdesktop database!";
    VraxDesktopRunnerInternal::showDatabaseError(QObject::tr("Database Creation Failed"),
        QObject::tr("It was not possible to create the new database file %1!").arg(database.databasePath()));
    return false;
}

bool VraxDesktopRunner::replaceDatabaseWithoutKey()
{
    VraxCryptKeyResolver &keys = VraxCryptKeyResolver::instance();
    const QString path = VraxDesktopDatabase().databasePath();
    const QString old = freeKeptName(path);
    if (!VraxDesktopRunnerInternal::askForNewDatabase(path, old))
        return false;
    if (!QFile::rename(path, old)) {
        qCritical() << "The database without key could not be set aside as" << old;
        VraxDesktopRunnerInternal::showCriticalError(QObject::tr("Database Key Missing"),
            QObject::tr("The local database could not be set aside as %1; it is left as it is.")
                .arg(QDir::toNativeSeparators(old)));
        return false;
    }
    qInfo() << "The database without key was set aside as" << old;
    if (keys.createKey())
        return true;
    VraxDesktopRunnerInternal::showCriticalError(QObject::tr("Credential Store Unavailable"), keys.errorString());
    return false;
}

bool VraxDesktopRunner::initDb()
{
    VraxDesktopDatabase database;
    if (VraxCryptKeyResolver::instance().keyMissing() && !replaceDatabaseWithoutKey())
        return false;
    encryptPlainDatabase(database);
    if (!database.open()) {
        qCritical() << "Error while initialize vraxdesktop database!";
        VraxDesktopRunnerInternal::showDatabaseError(QObject::tr("Database Initialization Failed"),
            QObject::tr("It seems that your database located in %1 is corrupt!").arg(database.databasePath()));
        return false;
    }
    qDebug() << "VraxDesktopRunner::initDb found" << database.accountCount() << "accounts";
    CentralInformationManager::instance()->loadAccounts();
    DeviceToolModel::install(CentralInformationManager::instance());
    createTrayManager();
    return true;
}

bool VraxDesktopRunner::isTrayWanted() const
{
    const SSOConnectionManager *sso = SSOConnectionManager::instance();
    if (sso->authorizationEnforced() && !sso->ssoActive())
        return false;
    return AppSettings().value(showTrayKey, false).toBool() && QSystemTrayIcon::isSystemTrayAvailable();
}

void VraxDesktopRunner::createTrayManager()
{
    // Without an account the tray would have nothing to show; the first account's restart brings it.
    VraxDesktopApplication *application = VraxDesktopApplication::instance();
    if (CentralInformationManager::instance()->sqlIds().isEmpty() || !isTrayWanted() || application->hasTrayManager())
        return;
    application->setTrayManager(new TrayManager(application));
}

bool VraxDesktopRunner::ssoGateEnforced() const
{
    return SSOConnectionManager::instance()->authorizationEnforced();
}

void VraxDesktopRunner::showSsoGate()
{
    auto *windowManager = static_cast<WindowManager *>(VraxDesktopApplication::instance()->windowManager());
    connect(windowManager, &WindowManager::ssoDialogClosed, this, &VraxDesktopRunner::onSsoDialogClosed,
        Qt::UniqueConnection);
    if (SSOConnectionManager::instance()->ssoActive()) {
        // Inside the event loop, which a database that cannot be opened must be able to end.
        QTimer::singleShot(0, this, &VraxDesktopRunner::onSsoDialogClosed);
        return;
    }
    // With the login missing, the window manager opens no window but its single-sign-on status dialog, which
    // reports back with ssoDialogClosed once the user has logged in.
    windowManager->showWindows();
}

void VraxDesktopRunner::onSsoDialogClosed()
{
    // The login only unlocks the database; its key stays the random one of the credential store, since the
    // login's subject is no secret. The dialog closes this way again after a lost login was renewed: the
    // accounts are then reloaded in place.
    if (!initDb()) {
        QCoreApplication::exit(1);
        return;
    }
    importAccount();
    showMainWindow();
}

void VraxDesktopRunner::checkPolyvaneSetsDatabase()
{
    // Opening checks the file and replaces one that cannot be used; the user learns that the sets are gone, and
    // where the old file is.
    PolyvaneSetsDatabase sets;
    if (PolyvaneSetsDatabase::wasIntact())
        return;
    const QString old = PolyvaneSetsDatabase::keptPath();
    const QString outcome = !old.isEmpty() && QFileInfo::exists(old)
        ? QObject::tr("The Polyvane sets file could not be used. It is kept as %1, and the client starts with empty "
                      "Polyvane sets.")
              .arg(QDir::toNativeSeparators(old))
        : QObject::tr("The Polyvane sets file could not be opened; the client starts without Polyvane sets.");
    VraxDesktopRunnerInternal::showCriticalError(
        QObject::tr("Error"), QObject::tr("Unknown database error") + QStringLiteral("\n\n") + outcome);
}

void VraxDesktopRunner::installFonts()
{
    // Roboto ships in the resources. The Windows icon font is not free to ship: the icons are images of our own.
    for (const char *font : { ":/Roboto", ":/RobotoMedium", ":/RobotoBold", ":/RobotoLight" })
        QFontDatabase::addApplicationFont(QLatin1String(font));
    installFontSubstitutes();
}

void VraxDesktopRunner::importAccount()
{
    // An account handed over at start is registered at once, so this start already polls and shows it.
    // The tray made with the database saw no account yet on a first start: it comes with the handed-over one.
    const ConnectionParameterImportResult imported = importConnectionParameters(TrustManager::instance());
    if (imported.created) {
        CentralInformationManager::instance()->loadAccounts();
        createTrayManager();
    }
    if (imported.failed)
        VraxDesktopRunnerInternal::showCriticalError(QObject::tr("Account Not Imported"),
            QObject::tr("The server account handed over in %1 could not be saved in the local database, %2.\n\nThe "
                        "file stays in place, and the client imports the account at its next start. Free some space "
                        "or make the folder writable, then start the client again.")
                .arg(connectionParametersPath(), VraxDesktopDatabase::saveFailureCauses()));
}

void VraxDesktopRunner::startUpdateThread()
{
    VraxDesktopApplication *application = VraxDesktopApplication::instance();
    m_updateThread = new UpdateThread(application);
    application->setUpdateThread(m_updateThread);
    application->startUpdateThread();
}

void VraxDesktopRunner::setApplicationFont()
{
    QApplication::setFont(QApplication::font("QMenu"));
}

void VraxDesktopRunner::applySettings()
{
    AppSettings settings;
    settings.migrateLegacyTraySettings();
    if (settings.classicTree())
        VraxDesktopApplication::instance()->enableClassicTree();
}

void VraxDesktopRunner::setupStyleSheets()
{
    qDebug() << "Setting up Application Stylesheets";
    applyTheme(darkModeSetting());
}

bool VraxDesktopRunner::startsHidden() const
{
    return m_background || AppSettings().value(QStringLiteral("restartSilently"), false).toBool();
}

void VraxDesktopRunner::showMainWindow()
{
    const bool hidden = startsHidden();
    AppSettings settings;
    if (settings.value(QStringLiteral("restartSilently"), false).toBool()) {
        settings.setValue(QStringLiteral("restartSilently"), false);
        settings.sync();
    }
    BaseWindowManager *windowManager = VraxDesktopApplication::instance()->windowManager();
    if (!hidden && windowManager) {
        windowManager->showWindows();
        if (m_splash)
            m_splash->finish(QApplication::activeWindow());
    }
    StartupNotices notices;
    notices.recordStartedVersion(QStringLiteral(VRAX_VERSION));
    notices.showDeprecatedWindowsNotice();
}

void VraxDesktopRunner::exec()
{
    const int code = QApplication::exec();
    qDebug() << "The event loop ended with" << code;
}

void VraxDesktopRunner::deleteWindowManager()
{
    VraxDesktopApplication *application = VraxDesktopApplication::instance();
    BaseWindowManager *windowManager = application->windowManager();
    application->setWindowManager(nullptr);
    delete windowManager;
}

void VraxDesktopRunner::stopUpdateThread()
{
    if (!m_updateThread)
        return;
    stopThread(m_updateThread, threadStopTimeoutMs);
    const int left = m_updateThread->stopTasks(threadStopTimeoutMs);
    if (left > 0)
        qCritical() << left << "status polls did not stop before the shut-down";
}

void VraxDesktopRunner::closeDatabaseConnections()
{
    const QStringList names = QSqlDatabase::connectionNames();
    for (const QString &name : names)
        QSqlDatabase::database(name, false).close();
}

#include "moc_VraxDesktopRunner.cpp"
