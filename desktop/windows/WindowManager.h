#pragma once

#include "shared/BaseWindowManager.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QSize>
#include <QUuid>
#include <functional>

class Account;
class FirstRunWindow;
class MultiServerSettingsResultsWindow;
class PolyvaneWindow;
class QuickTipsDialog;
class TestUIComponentsDialog;
class QQuickView;
class QWindow;
class SingleServerWindow;

// Owns and routes every top-level window of the client: one single-server window per account and the graph
// windows of objects. Remembers which windows were open so that the next start reopens them.
class WindowManager : public BaseWindowManager
{
    Q_OBJECT
public:
    // Builds the graph window of one object; the start-up sets the graph window of the pages. The arguments are handed
    // on unchanged.
    using ObjectWindowFactory
        = std::function<QWidget *(Account *account, int objectId, const QVariantMap &arguments, QWidget *parent)>;
    static void setObjectWindowFactory(const ObjectWindowFactory &factory);

    WindowManager();
    ~WindowManager() override;

    void showAppMessage(int kind) override;
    void hideAppMessage(int kind) override;
    void showWindows() override;
    // Builds the first server window the start restores while the start still waits for the local database, which
    // its account comes from; the window is shown with its account by showWindows, or dropped there if not needed.
    void prepareServerWindow();
    void restoreWindows() override;
    void openServerWindow(int sqlId) override;
    void openServerWindowBehind(int sqlId) override;
    bool openObject(const QString &serverGuid, int objId, int objectType) override;
    void openObjectInTree(const QString &serverGuid, int objId, int selectId) override;
    bool openPolyvaneWindow() override;
    void closeServerWindow(int sqlId) override;
    void notifyWindowChange() override;
    void saveOpenWindows() override;
    void quitAll(int code) override;
    // displayArguments: "liveInterval", "objectText", "secondText", "status", "graphIndex", "flagA", "flagB" and
    // "parent" (a QWidget pointer).
    void openObjectWindow(int sqlId, int objId, const QVariantMap &displayArguments) override;
    void openSettingsDialog(int page) override;
    bool hasServerWindow(int sqlId) override;
    QList<QWidget *> serverWindows() override;
    QWidget *polyvaneWindow() override;
    void navigateServerWindow(int sqlId, int destination, BaseNavigationParameters *parameters) override;
    void navigateServerWindow(
        const QString &serverGuid, int destination, BaseNavigationParameters *parameters) override;
    void openSensorsOfType(const QString &serverGuid, int type) override;

    // The open settings dialog, or null.
    QWidget *settingsDialog() const;
    void activateObjectWindow(const QString &key);
    void closeAllObjectWindows();
    QMap<QString, QWidget *> objectWindows() const;
    bool isServerWindowActive(int sqlId) const;
    // Brings a window to the front on a screen where it can be seen; false when access is refused.
    bool bringToFront(QWidget *window);
    // Shows a window on a screen where it can be seen, behind the others and without taking the keyboard from the
    // window the user works in; false when access is refused.
    bool showBehind(QWidget *window);

    // The window of a start without any account; created once, in the light theme, and only hidden when closed.
    void openFirstRunWindow();
    FirstRunWindow *firstRunWindow() const;

    // The single-sign-on status dialog; "restartRequired" is updated on every call. Always false.
    bool showSsoStatusDialog(bool restartRequired);
    // At most one quick tips dialog: all opens the list of every tip, otherwise the tips not seen yet, and nothing
    // when every tip was seen. Asking for all while the new tips are shown switches that same dialog.
    void showQuickTips(bool all);
    QuickTipsDialog *quickTipsDialog() const;
    TestUIComponentsDialog *testUIComponentsDialog() const { return m_testUIComponentsDialog; }
    // Developer windows, each open at most once.
    void openExampleWizard();
    // Export and import of accounts, sets and dashboard tiles; open to every user, so no sign-on check.
    void openConfigShareDialog();
    // The probe-transfer wizard, one window at a time.
    void openProbeTransfer();
    void openTemplateTransfer();
    void openTestQmlComponents();
    void openTestUIComponents();
    void openTestSso();
    // What the client holds about each account; opened from the developer entries of the menu.
    void openAccountDebug();
    // Which servers answer on the second API; no menu entry leads here, and quitting leaves it open.
    void openTestApiV2();
    // The file-transfer test window, a new one each time; closing it ends the run in the transfer log.
    void openAssetTransferTest();

public slots:
    // selectedFilesList: a list of maps, each with "localFilePath" and an optional "displayFileName". A new viewer
    // window opens when asked to or when none is open; otherwise the open ones come to the front. A slot: the probe
    // wizard's QML reaches it by its signature.
    void activateConfigViewerWindow(const QVariant &selectedFilesList, bool blockingWindow, bool forceNewInstance);

public:
    QList<QWidget *> configViewerWindows() const;

    static QString objectWindowKey(int sqlId, int objectId, int graphIndex);
    // Where a new graph window goes: offset from the active window by the number of visible windows, kept inside
    // the screen's available area.
    static QPoint objectWindowPosition(const QWidget *window, const QWidget *activeWindow);

signals:
    void triggeredWindowChange();
    void ssoDialogClosed();

public slots:
    void singleServerWindowClosing();
    void polyvaneWindowClosing();
    // The first account was added in the first-run window: the choice of the tray icon is stored, the tray comes
    // when chosen and the window of the new account opens.
    void accountAdded(bool showTray);

protected:
    // The close of a QML window: its closing signal carries a type Qt keeps private.
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    // Shows the results of a finished multi-server settings session, which acknowledges them.
    void displaySettingsResult(const QUuid &settingsSessionId);
    void wizardWindowExited();
    void probeTransferExited();
    void configShareDialogExited();
    void templateTransferExited();
    void testQmlComponentsDialogExited();
    void ssoStatusDialogExited();
    void onCloseSSODialog(bool restart);
    void onCloseSSODialog();
    void onSSODialogClosing();
    void testSSODialogExited();
    void accountDebugDialogExited();
    void testAPIv2DialogExited();

private:
    struct QmlWindow
    {
        const char *source;
        QSize size;
        QSize minimum;
        QSize maximum;
        QString title;
        Qt::WindowFlags flags;
        // The flags replace the view's own instead of being added to them.
        bool replaceFlags;
        Qt::WindowModality modality;
    };

    // Refused while single sign-on is enforced and not active; the status dialog then opens, after every window
    // was closed when asked to.
    bool checkSsoAccess(bool closeWindowsWhenRefused = false);
    // Shows the view of the member again, or creates, stores and shows it; the new view only, else null.
    QQuickView *showQmlWindow(QPointer<QQuickView> &member, const QmlWindow &window, void (WindowManager::*exited)());
    static void closeQmlWindow(QPointer<QQuickView> &member);
    void registerServerWindow(SingleServerWindow *window);
    SingleServerWindow *serverWindow(int sqlId) const;
    SingleServerWindow *serverWindow(const QString &serverGuid) const;
    // Null, and the failure reported, when no account has that id: a window never opens for nothing.
    SingleServerWindow *createServerWindow(
        int sqlId, int destination, BaseNavigationParameters *parameters, bool inFront = true);
    static void keepOnScreen(QWidget *window);
    void showFullWindow();
    // The accounts whose server windows were open when the client last ended, in their order.
    static QVariantList storedServerWindows();
    void restoreSingleServerWindows();
    void showStartupTips();
    void ensureSingleServerWindowVisible();
    void closeServerWindow(SingleServerWindow *window);

    QList<SingleServerWindow *> m_serverWindows;
    QPointer<SingleServerWindow> m_preparedServerWindow;
    bool m_restoring = false;
    bool m_quitting = false;
    QMap<QString, QPointer<QWidget>> m_objectWindows;
    QPointer<PolyvaneWindow> m_polyvaneWindow;
    bool m_polyvaneWindowOpen = false;
    // Forgotten when the dialog is destroyed.
    QPointer<QWidget> m_settingsDialog;
    QPointer<QQuickView> m_exampleWizardView;
    QPointer<QQuickView> m_probeTransferView;
    QPointer<QQuickView> m_configShareView;
    QPointer<QQuickView> m_templateTransferView;
    QPointer<QQuickView> m_testQmlComponentsView;
    QPointer<QQuickView> m_ssoStatusView;
    QPointer<QQuickView> m_testSsoView;
    QPointer<QQuickView> m_accountDebugView;
    QPointer<QQuickView> m_testApiV2View;
    QPointer<FirstRunWindow> m_firstRunWindow;
    QPointer<MultiServerSettingsResultsWindow> m_settingsResultsWindow;
    QuickTipsDialog *m_quickTipsDialog = nullptr;
    TestUIComponentsDialog *m_testUIComponentsDialog = nullptr;
    QHash<QObject *, void (WindowManager::*)()> m_qmlWindowExits;
    QList<QWidget *> m_configViewerWindows;
};
