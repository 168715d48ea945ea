/*
 * Subclasses that turn calls into readable text lines or counters instead of opening windows,
 * showing notices or updating anything. The window manager appends each command's name and
 * arguments to one shared list, so a test can compare the order across different methods, and it
 * keeps a set of open server windows from which it answers queries. Two optional hooks let a test
 * act in the middle of a call. The tray and update thread keep separate lists of their own.
 */
#pragma once

#include "shared/BaseTrayManager.h"
#include "shared/BaseUpdateThread.h"
#include "shared/BaseWindowManager.h"

#include <QSet>
#include <QStringList>
#include <QThread>
#include <QVariantMap>
#include <functional>

// Stand-ins for the window manager, the tray and the update thread that record every call they receive, in order, for
// tests of code that drives them through the application object.
class RecordingWindowManager : public BaseWindowManager
{
public:
    QStringList calls;
    // Ids of the server windows counted as open; opening one twice keeps a single id here but
    // leaves two lines in calls.
    QSet<int> openWindows;
    // One entry per openObjectWindow call, in call order, because the line in calls holds only the
    // two ids.
    QList<QVariantMap> objectWindowArguments;

    void showAppMessage(int kind) override { calls << QStringLiteral("showAppMessage %1").arg(kind); }
    void hideAppMessage(int kind) override { calls << QStringLiteral("hideAppMessage %1").arg(kind); }
    void showWindows() override { calls << QStringLiteral("showWindows"); }
    void restoreWindows() override { calls << QStringLiteral("restoreWindows"); }
    void openServerWindow(int sqlId) override
    {
        openWindows.insert(sqlId);
        calls << QStringLiteral("openServerWindow %1").arg(sqlId);
    }
    void openServerWindowBehind(int sqlId) override
    {
        openWindows.insert(sqlId);
        calls << QStringLiteral("openServerWindowBehind %1").arg(sqlId);
    }
    // Reports success whatever the arguments, so the caller takes its path for an object that was
    // opened.
    bool openObject(const QString &guid, int objId, int type) override
    {
        calls << QStringLiteral("openObject %1 %2 %3").arg(guid).arg(objId).arg(type);
        return true;
    }
    void openObjectInTree(const QString &guid, int objId, int selectId) override
    {
        calls << QStringLiteral("openObjectInTree %1 %2 %3").arg(guid).arg(objId).arg(selectId);
    }
    bool openPolyvaneWindow() override
    {
        calls << QStringLiteral("openPolyvaneWindow");
        return true;
    }
    void closeServerWindow(int sqlId) override
    {
        openWindows.remove(sqlId);
        calls << QStringLiteral("closeServerWindow %1").arg(sqlId);
    }
    void notifyWindowChange() override { }
    void saveOpenWindows() override { calls << QStringLiteral("saveOpenWindows"); }
    // Runs when the windows are told to close, to see the application's state at that moment.
    std::function<void()> onQuitAll;
    // The line is added before the hook runs, so onQuitAll already finds it in calls; the check is
    // needed because calling an empty std::function throws.
    void quitAll(int code) override
    {
        calls << QStringLiteral("quitAll %1").arg(code);
        if (onQuitAll)
            onQuitAll();
    }
    void openObjectWindow(int sqlId, int objId, const QVariantMap &arguments) override
    {
        calls << QStringLiteral("openObjectWindow %1 %2").arg(sqlId).arg(objId);
        objectWindowArguments << arguments;
    }
    void openSettingsDialog(int page) override { calls << QStringLiteral("openSettingsDialog %1").arg(page); }
    bool hasServerWindow(int sqlId) override { return openWindows.contains(sqlId); }
    // Stays empty even while openWindows holds ids, since no widgets exist behind them.
    QList<QWidget *> serverWindows() override { return {}; }
    QWidget *polyvaneWindow() override { return nullptr; }
    // Does not run takeNavigation; only the overload by GUID does.
    void navigateServerWindow(int sqlId, int destination, BaseNavigationParameters *) override
    {
        calls << QStringLiteral("navigateServerWindow %1 %2").arg(sqlId).arg(destination);
    }
    // Receives the parameters of every navigation by server GUID, and with them their ownership, when set.
    std::function<void(BaseNavigationParameters *)> takeNavigation;
    void navigateServerWindow(const QString &serverGuid, int destination, BaseNavigationParameters *parameters) override
    {
        calls << QStringLiteral("navigateServerWindow %1 %2").arg(serverGuid).arg(destination);
        if (takeNavigation)
            takeNavigation(parameters);
    }
    void openSensorsOfType(const QString &guid, int type) override
    {
        calls << QStringLiteral("openSensorsOfType %1 %2").arg(guid).arg(type);
    }
};

class RecordingTrayManager : public BaseTrayManager
{
public:
    using BaseTrayManager::BaseTrayManager;
    QStringList notified;
    int loads = 0;
    void loadSettings() override { ++loads; }
    void notifyNewVersion(const QString &version) override { notified << version; }
};

class RecordingUpdateThread : public BaseUpdateThread
{
public:
    using BaseUpdateThread::BaseUpdateThread;
    // The thread each tick ran in, so a test can tell a tick in the worker from one in its own
    // thread.
    QList<QThread *> tickThreads;
    QStringList updates;
    // Only calls quit() and does not wait here for the thread to finish.
    void stop() override { quit(); }
    void tick() override { tickThreads << QThread::currentThread(); }
    // The flag is written as a number: update(true) gives "all 1", and update(7, false) below
    // gives "7 0".
    void update(bool automatic) override { updates << QStringLiteral("all %1").arg(automatic); }
    void update(int sqlId, bool automatic) override { updates << QStringLiteral("%1 %2").arg(sqlId).arg(automatic); }
};
