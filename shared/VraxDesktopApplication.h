#pragma once

#include <QApplication>
#include <QMap>

class BaseNavigationParameters;
class BasePendingTask;
class BaseTrayManager;
class BaseUpdateThread;
class BaseWindowManager;
class ModalDialogCloser;
class QLocalServer;
class QLocalSocket;
class QSharedMemory;
class QTimer;

// The one application object of the process. The launcher constructs it; the desktop library reaches the same
// object through instance() and runs its own compiled copy of these members on it. Both copies are built from this
// one source, so the class adds no virtual functions and keeps one layout.
class VraxDesktopApplication : public QApplication
{
    Q_OBJECT
public:
    VraxDesktopApplication(int &argc, char **argv, const QString &version);
    ~VraxDesktopApplication() override;

    // Empties the log of the previous run and writes every later message into it. Only the first instance does
    // this: the log belongs to the instance that runs, and a second start must leave it alone.
    void startLogging();

    // The application object when it is one of this class, else null (tests and tools run on a plain
    // QApplication). Checked by class name, not by qobject_cast: the launcher's and the library's copies of the
    // class have meta-objects of their own, so a cast from the library would fail.
    static VraxDesktopApplication *instance();

    void setWindowManager(BaseWindowManager *windowManager);
    BaseWindowManager *windowManager() const;
    void showWindows();
    void restoreWindows();
    void saveOpenWindows();
    // Start-up has opened the database and shown the first windows. A later start's request to show the windows
    // that came before waits until then: start-up reads the database key in a nested event loop, where nothing may
    // open the database.
    void finishStartup();
    void openServerWindow(int sqlId);
    void openServerWindowBehind(int sqlId);
    void closeServerWindow(int sqlId);
    bool hasServerWindow(int sqlId);
    bool openObject(const QString &serverGuid, int objId, int objectType);
    void openObjectInTree(const QString &serverGuid, int objId, int selectId);
    void openSensorsOfType(const QString &serverGuid, int type);
    // Opens the account's window afresh (closing an open one) and navigates it.
    void openServerWindowAt(int sqlId, int destination, BaseNavigationParameters *parameters);

    // While a tray manager is set, closing the last window does not quit the application.
    void setTrayManager(BaseTrayManager *trayManager);
    void removeTrayManager();
    bool hasTrayManager() const;
    void reloadTraySettings();

    void setUpdateThread(BaseUpdateThread *updateThread);
    // Starts the status polls: one at once, then one every minute.
    void startUpdateThread();
    // A refresh the user asked for: every sync reads its data again.
    void refreshAllAccounts();
    void refreshAccount(int sqlId);
    // A poll the program asks for itself, as the minute's timer does: what is fresh enough for the timer's poll is
    // fresh enough for it.
    void pollAccount(int sqlId);

    // Runs the task once, on a thread of its own, after delayMs.
    bool addPendingTask(BasePendingTask *task, int delayMs);
    bool hasPendingTask(const QString &name) const;

    // Emits maintenanceTick now and then every 24 hours.
    void startMaintenanceTimer();
    void setDarkModeActive(bool active);
    bool darkModeActive() const;
    void enableClassicTree();
    bool classicTreeEnabled() const;

    // Exit, as the menu's and the tray's entry do it: the windows' state is saved, the tray icon goes (it would keep
    // the process running) and the event loop ends. Asked while a dialog or menu runs its own event loop, it closes
    // them unanswered and ends the client once they are gone.
    void exitApplication();
    // SIGTERM, SIGINT and SIGHUP end the client as its Exit does, with its settings and state written; one that comes
    // during start-up closes the start-up's messages unanswered and ends the client once the start-up is through.
    void exitOnTerminationSignals();

    // Single instance and restart.
    void computeInstanceKey();
    QString instanceKey() const;
    // A start that finds no other client running also removes what only a client that ended abruptly left behind.
    bool isFirstInstance();
    void notifyRunningInstance();
    void startLocalServer();
    void restart(bool silent);

signals:
    // lastWindowClosed is QGuiApplication's own signal; declaring it again would hide it behind one nobody emits.
    void maintenanceTick();
    void darkModeActiveChanged();

public slots:
    void newVersionAvailable(const QString &version, const QString &releaseNotes);
    void localConnectionEstablished();
    void pendingTaskTimeout();
    void activatePolyvaneWindow();

private:
    void exitOnSignal(int signalNumber);
    // Whether an event loop runs inside the application's own, as a dialog's exec() runs one.
    static bool inNestedEventLoop();
    // Every dialog, open or still to come, closes unanswered, and the menu open closes.
    void closeQuestions();
    bool connectToRunningInstance(int timeoutMs);
    // Whether an instance that holds the single-instance segment begins to answer within the time a start takes.
    bool heldInstanceAnswers();
    // False only while another process holds the segment.
    bool createInstanceSegment();

    BaseTrayManager *m_trayManager = nullptr;
    QString m_version;
    BaseUpdateThread *m_updateThread = nullptr;
    BaseWindowManager *m_windowManager = nullptr;
    QMap<QTimer *, BasePendingTask *> m_waitingTasks;
    QString m_instanceKey;
    QSharedMemory *m_sharedMemory = nullptr;
    QLocalServer *m_localServer = nullptr;
    QLocalSocket *m_localSocket = nullptr;
    bool m_darkModeActive = false;
    bool m_classicTree = false;
    bool m_startupFinished = false;
    bool m_showWindowsRequested = false;
    bool m_exitRequested = false;
    ModalDialogCloser *m_questionCloser = nullptr;
};
