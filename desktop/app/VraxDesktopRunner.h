#pragma once

#include <QObject>
#include <QPointer>

class QSplashScreen;
class UpdateThread;

// Brings the application up, runs the event loop and takes the application down again, all within its lifetime.
// The start-up is one sequence of small named steps whose order matters: the credential store's naming before
// the database, the database before the accounts, the accounts before the polls and windows.
class VraxDesktopRunner : public QObject
{
    Q_OBJECT
public:
    explicit VraxDesktopRunner(QSplashScreen *splash);
    ~VraxDesktopRunner() override;

    // How long the shut-down waits for each worker thread before it leaves the thread behind.
    static constexpr int threadStopTimeoutMs = 10000;

private:
    void startDatabaseKey();
    void start();
    void setLoggingRules();
    void installTranslations();
    void warnOfReadOnlyDataFolder();
    void createWindowManager();
    void loadTrustedCertificates();
    void installStyle();
    bool createMissingDatabase();
    bool initDb();
    bool replaceDatabaseWithoutKey();
    bool isTrayWanted() const;
    void createTrayManager();
    void checkPolyvaneSetsDatabase();
    void installFonts();
    void importAccount();
    void startUpdateThread();
    void setApplicationFont();
    void applySettings();
    void setupStyleSheets();
    bool startsHidden() const;
    void showMainWindow();
    // Single sign-on, when enforced, comes before the database: the accounts open only after a valid login.
    bool ssoGateEnforced() const;
    void showSsoGate();
    void onSsoDialogClosed();
    void exec();

    void deleteWindowManager();
    void stopUpdateThread();
    void closeDatabaseConnections();

    QSplashScreen *m_splash = nullptr;
    QPointer<UpdateThread> m_updateThread;
    bool m_gated = false;
    // Started with the command line's background option.
    bool m_background = false;
};
