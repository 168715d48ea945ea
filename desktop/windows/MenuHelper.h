#pragma once

#include <QObject>

class Account;
class QAction;
class QMenu;
class QMenuBar;
class WindowManager;

// Builds the menu bar of a server window and keeps its Servers and Window menus current.
class MenuHelper : public QObject
{
    Q_OBJECT
public:
    // accountId is the window's account, or -1 for a window of all servers.
    MenuHelper(QMenuBar *menuBar, int accountId, QObject *parent);

    // Entries with data -2 stand for the all-servers window.
    static constexpr int polyvaneEntry = -2;

signals:
    void configViewerTriggered();
    void probeTransferTriggered();
    void templateTransferTriggered();

public slots:
    void settingsTriggered();
    void importExportTriggered();
    void coreSetupTriggered();
    void quitTriggered();
    void accountMenuItemTriggered();
    void updateWindowMenu();
    void showingWindowMenu();
    void manualSearchTriggered();
    void documentationTriggered();
    void checkForUpdateTriggered();
    void releaseNotesTriggered();
    void aboutTriggered();
    void contactSupportTriggered();
    void quickTipsTriggered();
    void accountsChanged();

private:
    QMenu *addMenu(const QString &title);
    void openFirstMenu();
    static void clearMenu(QMenu *menu);
    // An entry whose window or dialog is not part of this build: listed, but disabled.
    // An entry that opens a window of the window manager; disabled without one.
    QAction *addWindowEntry(QMenu *menu, const QString &text, void (WindowManager::*open)());
    QAction *addUnavailable(QMenu *menu, const QString &text);
    QAction *windowEntry(const QString &text, const QVariant &data, bool checkable);
    void windowEntryTriggered();
    Account *currentAccount() const;
    void openServerPage(const QString &path) const;

    QMenuBar *m_menuBar;
    int m_accountId;
    WindowManager *m_windowManager;
    QMenu *m_fileMenu = nullptr;
    QMenu *m_serversMenu = nullptr;
    QMenu *m_windowMenu = nullptr;
    QMenu *m_extrasMenu = nullptr;
    QMenu *m_helpMenu = nullptr;
    QAction *m_closeAllGraphs = nullptr;
    QAction *m_probeTransfer = nullptr;
    QAction *m_configViewer = nullptr;
    QAction *m_templateTransfer = nullptr;
};
