#include "VraxDesktopApplication.h"

#include "AppSettings.h"
#include "BasePendingTask.h"
#include "BaseTrayManager.h"
#include "BaseUpdateThread.h"
#include "BaseWindowManager.h"
#include "ContextMenuKey.h"
#include "DebugLog.h"
#include "FieldCaretPrimer.h"
#include "KeyboardMenuFocus.h"
#include "ModalDialogCloser.h"
#include "ScrollAreaAccessible.h"
#include "StackedWidgetAccessible.h"
#include "platform/TerminationSignals.h"
#include "platform/UserIdentity.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDebug>
#include <QDrag>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QSharedMemory>
#include <QStandardPaths>
#include <QSysInfo>
#include <QThread>
#include <QTimer>

namespace VraxDesktopApplicationInternal {
constexpr int maintenanceIntervalMs = 24 * 60 * 60 * 1000;
constexpr int runningInstanceWaitMs = 10000;
// A running instance listens already; only a local socket has to answer, so this is a generous bound.
constexpr int runningInstanceProbeMs = 1000;
const QString restartingKey = QStringLiteral("restarting");
// How often an exit that waits for the dialogs' own event loops to end looks again.
constexpr int unwindPollMs = 20;
} // namespace VraxDesktopApplicationInternal

VraxDesktopApplication::VraxDesktopApplication(int &argc, char **argv, const QString &version)
    : QApplication(argc, argv)
    , m_version(version)
{
    setApplicationDisplayName(QStringLiteral("Vrax Desktop"));
    // Qt's per-application folders end in this name; no organisation name is set.
    setApplicationName(QStringLiteral("Bremwick"));
    setApplicationVersion(version);
    connect(this, &QCoreApplication::aboutToQuit, this, &VraxDesktopApplication::saveOpenWindows);
    // The tray is a child of this object, which would delete it only after the application has taken down what its
    // widgets need on their way out. Not every end of the event loop removes it first (the tray menu's own Quit, the
    // end after a refused single sign-on); the event loop deletes it as it ends.
    connect(this, &QCoreApplication::aboutToQuit, this, &VraxDesktopApplication::removeTrayManager);
    installEventFilter(new ContextMenuKey(this));
    installEventFilter(new FieldCaretPrimer(this));
    installEventFilter(new KeyboardMenuFocus(this));
    ScrollAreaAccessible::install();
    StackedWidgetAccessible::install();
}

void VraxDesktopApplication::startLogging()
{
    startDebugLog();
    qInfo().noquote() << QStringLiteral("OS: %1 (%2 %3)")
                             .arg(QSysInfo::prettyProductName(), QSysInfo::kernelType(), QSysInfo::kernelVersion());
    qInfo().noquote() << QStringLiteral("Architecture: ") + QSysInfo::currentCpuArchitecture();
    qInfo().noquote() << QStringLiteral("Vrax Desktop version: ") + applicationVersion();
}

VraxDesktopApplication::~VraxDesktopApplication()
{
    delete m_sharedMemory;
    delete m_localSocket;
    delete m_localServer;
    qDeleteAll(m_waitingTasks);
}

VraxDesktopApplication *VraxDesktopApplication::instance()
{
    QCoreApplication *application = QCoreApplication::instance();
    if (!application || !application->inherits("VraxDesktopApplication"))
        return nullptr;
    return static_cast<VraxDesktopApplication *>(application);
}

void VraxDesktopApplication::setWindowManager(BaseWindowManager *windowManager)
{
    m_windowManager = windowManager;
}

BaseWindowManager *VraxDesktopApplication::windowManager() const
{
    return m_windowManager;
}

void VraxDesktopApplication::showWindows()
{
    // Once the client ends, a window opened anew (a closing settings dialog's tray page asks for one) would save
    // its empty state over what the closed windows saved.
    if (m_windowManager && !m_exitRequested)
        m_windowManager->showWindows();
}

void VraxDesktopApplication::restoreWindows()
{
    if (m_windowManager)
        m_windowManager->restoreWindows();
}

void VraxDesktopApplication::saveOpenWindows()
{
    if (m_windowManager)
        m_windowManager->saveOpenWindows();
}

void VraxDesktopApplication::openServerWindow(int sqlId)
{
    if (m_windowManager)
        m_windowManager->openServerWindow(sqlId);
}

void VraxDesktopApplication::openServerWindowBehind(int sqlId)
{
    if (m_windowManager)
        m_windowManager->openServerWindowBehind(sqlId);
}

void VraxDesktopApplication::closeServerWindow(int sqlId)
{
    if (m_windowManager)
        m_windowManager->closeServerWindow(sqlId);
}

bool VraxDesktopApplication::hasServerWindow(int sqlId)
{
    return m_windowManager && m_windowManager->hasServerWindow(sqlId);
}

bool VraxDesktopApplication::openObject(const QString &serverGuid, int objId, int objectType)
{
    return m_windowManager && m_windowManager->openObject(serverGuid, objId, objectType);
}

void VraxDesktopApplication::openObjectInTree(const QString &serverGuid, int objId, int selectId)
{
    if (m_windowManager)
        m_windowManager->openObjectInTree(serverGuid, objId, selectId);
}

void VraxDesktopApplication::openSensorsOfType(const QString &serverGuid, int type)
{
    if (m_windowManager)
        m_windowManager->openSensorsOfType(serverGuid, type);
}

void VraxDesktopApplication::openServerWindowAt(int sqlId, int destination, BaseNavigationParameters *parameters)
{
    if (!m_windowManager)
        return;
    if (m_windowManager->hasServerWindow(sqlId))
        m_windowManager->closeServerWindow(sqlId);
    m_windowManager->openServerWindow(sqlId);
    m_windowManager->navigateServerWindow(sqlId, destination, parameters);
}

void VraxDesktopApplication::activatePolyvaneWindow()
{
    if (m_windowManager)
        m_windowManager->openPolyvaneWindow();
}

void VraxDesktopApplication::setTrayManager(BaseTrayManager *trayManager)
{
    if (m_trayManager)
        return;
    m_trayManager = trayManager;
    setQuitOnLastWindowClosed(false);
}

void VraxDesktopApplication::removeTrayManager()
{
    if (!m_trayManager)
        return;
    m_trayManager->deleteLater();
    m_trayManager = nullptr;
    setQuitOnLastWindowClosed(true);
}

bool VraxDesktopApplication::hasTrayManager() const
{
    return m_trayManager;
}

void VraxDesktopApplication::reloadTraySettings()
{
    if (m_trayManager)
        m_trayManager->loadSettings();
}

void VraxDesktopApplication::setUpdateThread(BaseUpdateThread *updateThread)
{
    m_updateThread = updateThread;
}

void VraxDesktopApplication::startUpdateThread()
{
    qDebug() << "Starting update thread";
    if (!m_updateThread)
        return;
    BaseUpdateThread *thread = m_updateThread;
    auto *timer = new QTimer;
    timer->setInterval(BaseUpdateThread::pollIntervalMs);
    timer->moveToThread(thread);
    // The timer counts in the update thread; every tick runs on the GUI thread.
    connect(timer, &QTimer::timeout, this, [thread] { thread->tick(); });
    connect(thread, &QThread::started, timer, qOverload<>(&QTimer::start));
    connect(thread, &QThread::started, this, [thread] { thread->tick(); });
    connect(this, &QCoreApplication::aboutToQuit, thread, &QThread::quit);
    connect(thread, &QThread::finished, timer, &QObject::deleteLater);
    thread->start(QThread::InheritPriority);
}

void VraxDesktopApplication::refreshAllAccounts()
{
    // Windows may ask before the status polls run, or in a process that has none.
    if (m_updateThread)
        m_updateThread->update(false);
}

void VraxDesktopApplication::refreshAccount(int sqlId)
{
    if (m_updateThread)
        m_updateThread->update(sqlId, false);
}

void VraxDesktopApplication::pollAccount(int sqlId)
{
    if (m_updateThread)
        m_updateThread->update(sqlId, true);
}

bool VraxDesktopApplication::addPendingTask(BasePendingTask *task, int delayMs)
{
    auto *timer = new QTimer(this);
    timer->setSingleShot(true);
    m_waitingTasks.insert(timer, task);
    connect(timer, &QTimer::timeout, this, &VraxDesktopApplication::pendingTaskTimeout);
    timer->start(delayMs);
    return true;
}

bool VraxDesktopApplication::hasPendingTask(const QString &name) const
{
    for (const BasePendingTask *task : m_waitingTasks) {
        if (task->objectName() == name)
            return true;
    }
    return false;
}

void VraxDesktopApplication::pendingTaskTimeout()
{
    auto *timer = qobject_cast<QTimer *>(sender());
    if (!timer)
        return;
    BasePendingTask *task = m_waitingTasks.take(timer);
    // The timer has served its one shot either way.
    timer->deleteLater();
    if (!task)
        return;
    auto *thread = new QThread;
    task->moveToThread(thread);
    connect(thread, &QThread::started, task, &BasePendingTask::start);
    connect(task, &BasePendingTask::finished, task, &QObject::deleteLater);
    connect(task, &BasePendingTask::finished, thread, &QThread::quit);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start(QThread::InheritPriority);
}

void VraxDesktopApplication::startMaintenanceTimer()
{
    auto *timer = new QTimer(this);
    timer->setInterval(VraxDesktopApplicationInternal::maintenanceIntervalMs);
    timer->setTimerType(Qt::VeryCoarseTimer);
    connect(timer, &QTimer::timeout, this, &VraxDesktopApplication::maintenanceTick);
    timer->start();
    emit maintenanceTick();
}

void VraxDesktopApplication::setDarkModeActive(bool active)
{
    m_darkModeActive = active;
    emit darkModeActiveChanged();
}

bool VraxDesktopApplication::darkModeActive() const
{
    return m_darkModeActive;
}

void VraxDesktopApplication::enableClassicTree()
{
    m_classicTree = true;
}

bool VraxDesktopApplication::classicTreeEnabled() const
{
    return m_classicTree;
}

void VraxDesktopApplication::newVersionAvailable(const QString &version, const QString &releaseNotes)
{
    qDebug() << "New version available:" << version << "with release note:" << releaseNotes;
    if (m_windowManager)
        m_windowManager->showAppMessage(1);
    if (!m_trayManager)
        return;
    AppSettings settings;
    const QString notifiedKey = QStringLiteral("update_notifications/notified");
    if (settings.value(notifiedKey, QString()).toString() == version)
        return;
    settings.setValue(notifiedKey, version);
    settings.sync();
    m_trayManager->notifyNewVersion(version);
}

void VraxDesktopApplication::computeInstanceKey()
{
    QString user = UserIdentity::userName();
    if (user.isEmpty())
        user = QStandardPaths::standardLocations(QStandardPaths::HomeLocation).join(QString());
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(applicationName().toUtf8());
    hash.addData(organizationName().toUtf8());
    hash.addData(applicationFilePath().toLower().toUtf8());
    hash.addData(user.toUtf8());
    m_instanceKey = QString::fromLatin1(hash.result().toBase64()).replace(QLatin1Char('/'), QLatin1Char('_'));
}

QString VraxDesktopApplication::instanceKey() const
{
    return m_instanceKey;
}

bool VraxDesktopApplication::isFirstInstance()
{
    if (m_instanceKey.isEmpty())
        computeInstanceKey();
    if (!m_sharedMemory)
        m_sharedMemory = new QSharedMemory(m_instanceKey);
    {
        AppSettings settings;
        if (settings.value(VraxDesktopApplicationInternal::restartingKey, false).toBool()) {
            settings.setValue(VraxDesktopApplicationInternal::restartingKey, false);
            settings.sync();
            return true;
        }
    }
    // Every running instance listens on the key, also one started by a restart, which holds no segment; the
    // connection is at the same time the request to show its windows.
    if (connectToRunningInstance(VraxDesktopApplicationInternal::runningInstanceProbeMs))
        return false;
    if (!createInstanceSegment() && heldInstanceAnswers())
        return false;
    // No other client runs: a settings lock without an owner is one that a client left as it ended in the middle of
    // a write, and every write would wait until the lock counts as stale.
    AppSettings::removeOwnerlessLock();
    return true;
}

bool VraxDesktopApplication::heldInstanceAnswers()
{
    // Another process holds the segment; give it the time a start may take to begin listening.
    QDeadlineTimer deadline(VraxDesktopApplicationInternal::runningInstanceWaitMs);
    while (!deadline.hasExpired()) {
        if (connectToRunningInstance(VraxDesktopApplicationInternal::runningInstanceProbeMs))
            return true;
        QThread::msleep(100);
    }
    qWarning() << "The single-instance segment is held, but no instance answers; starting as the only instance";
    return false;
}

bool VraxDesktopApplication::createInstanceSegment()
{
    if (m_sharedMemory->create(1))
        return true;
    if (m_sharedMemory->error() == QSharedMemory::AlreadyExists) {
        // Nobody answered, so the segment is an orphan of a process that crashed or ended early (the segment
        // outlives it). Detaching the last attachment releases it; a process still attached keeps it.
        if (m_sharedMemory->attach())
            m_sharedMemory->detach();
        if (m_sharedMemory->create(1))
            return true;
        if (m_sharedMemory->error() == QSharedMemory::AlreadyExists)
            return false;
    }
    // Without a segment the start still must not end silently: nobody else runs.
    qWarning() << "Could not create the single-instance segment:" << m_sharedMemory->errorString();
    return true;
}

bool VraxDesktopApplication::connectToRunningInstance(int timeoutMs)
{
    if (!m_localSocket)
        m_localSocket = new QLocalSocket;
    if (m_localSocket->state() == QLocalSocket::ConnectedState)
        return true;
    if (m_localSocket->state() == QLocalSocket::UnconnectedState
        || m_localSocket->state() == QLocalSocket::ClosingState)
        m_localSocket->connectToServer(m_instanceKey, QIODevice::ReadWrite);
    if (m_localSocket->state() == QLocalSocket::ConnectingState)
        m_localSocket->waitForConnected(timeoutMs);
    return m_localSocket->state() == QLocalSocket::ConnectedState;
}

void VraxDesktopApplication::notifyRunningInstance()
{
    // The connection itself is the message: the running instance shows its windows.
    if (!connectToRunningInstance(VraxDesktopApplicationInternal::runningInstanceWaitMs))
        return;
    m_localSocket->close();
    m_localSocket->deleteLater();
    m_localSocket = nullptr;
}

void VraxDesktopApplication::startLocalServer()
{
    // A process that crashed may have left its socket file behind.
    QLocalServer::removeServer(m_instanceKey);
    m_localServer = new QLocalServer;
    m_localServer->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_localServer->listen(m_instanceKey))
        qWarning() << "Could not listen for later starts:" << m_localServer->errorString();
    qDebug().noquote() << QStringLiteral("Listening on ") + m_instanceKey;
    connect(m_localServer, &QLocalServer::newConnection, this, &VraxDesktopApplication::localConnectionEstablished);
}

void VraxDesktopApplication::localConnectionEstablished()
{
    if (QLocalSocket *connection = m_localServer->nextPendingConnection())
        connection->deleteLater();
    qDebug() << "Another start asked to show the windows";
    if (!m_startupFinished) {
        m_showWindowsRequested = true;
        return;
    }
    showWindows();
}

void VraxDesktopApplication::finishStartup()
{
    m_startupFinished = true;
    if (m_exitRequested) {
        exitApplication();
        return;
    }
    if (!m_showWindowsRequested)
        return;
    m_showWindowsRequested = false;
    showWindows();
}

void VraxDesktopApplication::exitApplication()
{
    m_exitRequested = true;
    // The exit deletes the windows, and a window deleted under its dialog's own loop takes the dialog with it while
    // the dialog's caller still holds it (a message box on the stack is freed twice). A termination signal comes at
    // any moment, and a tray's menu reaches its Quit past a window's question: the questions close unanswered first,
    // and the client ends once their loops are through.
    if (inNestedEventLoop()) {
        closeQuestions();
        QTimer::singleShot(
            VraxDesktopApplicationInternal::unwindPollMs, this, &VraxDesktopApplication::exitApplication);
        return;
    }
    removeTrayManager();
    if (m_windowManager)
        m_windowManager->quitAll(0);
    QMetaObject::invokeMethod(this, &QCoreApplication::quit, Qt::QueuedConnection);
}

void VraxDesktopApplication::exitOnTerminationSignals()
{
    auto *termination = new TerminationSignals(this);
    if (!termination->install()) {
        qWarning() << "Could not handle the signals that end the client; they end it at once";
        delete termination;
        return;
    }
    connect(termination, &TerminationSignals::received, this, &VraxDesktopApplication::exitOnSignal);
}

void VraxDesktopApplication::exitOnSignal(int signalNumber)
{
    if (m_exitRequested)
        return;
    qInfo() << "Ending on signal" << signalNumber;
    if (m_startupFinished) {
        exitApplication();
        return;
    }
    m_exitRequested = true;
    // The start-up's own event loops (the credential store's read, a message box) are no place to end in; the
    // start-up ends the client as soon as it is through. A message it shows would hold it there until somebody
    // answers, so every message of the start-up, open or still to come, goes unanswered.
    closeQuestions();
}

bool VraxDesktopApplication::inNestedEventLoop()
{
    return QThread::currentThread()->loopLevel() > 1;
}

void VraxDesktopApplication::closeQuestions()
{
    if (!m_questionCloser)
        m_questionCloser = new ModalDialogCloser(this);
    // A menu run by its own exec() holds the loop as a dialog does, and nobody is there to close it either.
    if (QWidget *popup = activePopupWidget())
        popup->close();
    // A drag runs the window system's loop until the mouse is let go. The offscreen platform's drags end at once
    // and have nothing to cancel.
    if (platformName() != QLatin1String("offscreen"))
        QDrag::cancel();
}

void VraxDesktopApplication::restart(bool silent)
{
    qInfo() << "Restarting (silent:" << silent << ")";
    if (m_localServer)
        m_localServer->close();
    AppSettings settings;
    if (silent)
        settings.setValue(QStringLiteral("restartSilently"), true);
    settings.setValue(VraxDesktopApplicationInternal::restartingKey, true);
    settings.sync();
    // The client ends as its Exit ends it, with the same state written.
    exitApplication();
    // The program itself, started directly: a file URL would go to the desktop's file opener instead. Its
    // standard channels must not be the ones of whoever started this process, which may be gone soon (a closed
    // pipe would end the new process at its first message).
    QProcess successor;
    successor.setProgram(applicationFilePath());
    successor.setStandardInputFile(QProcess::nullDevice());
    successor.setStandardOutputFile(QProcess::nullDevice());
    successor.setStandardErrorFile(QProcess::nullDevice());
    if (!successor.startDetached()) {
        qWarning() << "Could not start" << applicationFilePath();
        // Nobody will take the restart over; the next start must test for a running instance as usual.
        settings.setValue(VraxDesktopApplicationInternal::restartingKey, false);
        settings.sync();
    }
    // Behind the Exit's quit: a window that vetoes the quit must not keep this process beside its successor.
    QMetaObject::invokeMethod(
        this, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

#include "moc_VraxDesktopApplication.cpp"
