#pragma once

#include <QList>
#include <QObject>
#include <QVariantMap>

class BaseNavigationParameters;
class QWidget;

// The window manager as the base library reaches it: the launcher's copy of the base library needs nothing of
// the desktop library, which derives the concrete window manager. Called on the GUI thread only.
class BaseWindowManager : public QObject
{
    Q_OBJECT
public:
    BaseWindowManager()
        : QObject(nullptr)
    { }

    // Kind 1 is the notice that a new version is available; the window manager owns the other kinds.
    virtual void showAppMessage(int kind) = 0;
    virtual void hideAppMessage(int kind) = 0;
    // Brings the open windows to the front, or opens the first window.
    virtual void showWindows() = 0;
    virtual void restoreWindows() = 0;
    virtual void openServerWindow(int sqlId) = 0;
    // Opens the server window, or shows it when hidden, behind the windows the user works in: for a window the user
    // did not ask for.
    virtual void openServerWindowBehind(int sqlId) = 0;
    virtual bool openObject(const QString &serverGuid, int objId, int objectType) = 0;
    virtual void openObjectInTree(const QString &serverGuid, int objId, int selectId) = 0;
    virtual bool openPolyvaneWindow() = 0;
    virtual void closeServerWindow(int sqlId) = 0;
    virtual void notifyWindowChange() = 0;
    virtual void saveOpenWindows() = 0;
    // Saves the open windows, stops quitting on the last closed window and closes every window.
    virtual void quitAll(int code) = 0;
    // Opens, or activates when open, the graph window of one object of an account; the window manager gives
    // meaning to the display arguments.
    virtual void openObjectWindow(int sqlId, int objId, const QVariantMap &displayArguments) = 0;
    virtual void openSettingsDialog(int page) = 0;
    virtual bool hasServerWindow(int sqlId) = 0;
    virtual QList<QWidget *> serverWindows() = 0;
    virtual QWidget *polyvaneWindow() = 0;
    virtual void navigateServerWindow(int sqlId, int destination, BaseNavigationParameters *parameters) = 0;
    virtual void navigateServerWindow(const QString &serverGuid, int destination, BaseNavigationParameters *parameters)
        = 0;
    virtual void openSensorsOfType(const QString &serverGuid, int type) = 0;

signals:
    void settingsDialogClosed();
};
