/*
 * Ties one server account to one main window and gives other code access to the window's parts. A
 * window may start without an account, with id -1 and no navigator; openAccount(), which the
 * second constructor also calls, supplies them. Account signals and calls through
 * AbstractServerWindow arrive at the slots, which pass them on to the child widgets held below.
 * Qt's parent tree owns those widgets, while the clipboard is shared with whoever asks for it.
 */
#pragma once

#include "desktop/api/SensorsRequestType.h"
#include "desktop/viewkit/AbstractServerWindow.h"
#include "desktop/viewkit/Navigator.h"

#include <QMainWindow>
#include <QSharedPointer>

class Account;
class AppMessageContainerWidget;
class Clipboard;
class EventBus;
class MenuHelper;
class NavigatableWidget;
class NavigationWidget;
class QDockWidget;
class QStackedWidget;
class QVBoxLayout;
class SingleServerErrorWidget;
class StatusBar;

// The main window of one server account: status bar and menu bar around either the current main view or the
// server error page, in-window messages, and the account's geometry, dock state and last view.
class SingleServerWindow : public QMainWindow, public AbstractServerWindow
{
    Q_OBJECT
    Q_INTERFACES(AbstractServerWindow)
public:
    // A window of no account yet: its form, built while the start still waits for the local database.
    explicit SingleServerWindow(QWidget *parent = nullptr);
    SingleServerWindow(int accountSqlId, Navigator::Destination destination, BaseNavigationParameters *parameters,
        QWidget *parent = nullptr);
    ~SingleServerWindow() override;

    int sqlId() const { return m_accountSqlId; }
    QString serverGuid() const;
    // Takes the parameters over in either case; without a navigator they are released.
    void navigateTo(Navigator::Destination destination, BaseNavigationParameters *parameters);
    void showAppMessage(int kind);
    void hideAppMessage(int kind);
    QSharedPointer<Clipboard> clipboard() const override { return m_clipboard; }

    // Null until openAccount() has found its account, and it stays null if the account is not
    // registered.
    Navigator *navigator() const { return m_navigator; }
    StatusBar *statusBar() const { return m_statusBar; }
    NavigationWidget *navigationWidget() const { return m_navigationWidget; }
    SingleServerErrorWidget *errorWidget() const { return m_errorWidget; }
    AppMessageContainerWidget *messageContainer() const { return m_messageContainer; }
    bool showsErrorPage() const;
    QMenu *createPopupMenu() override;
    // Shows the account in a window made without one; once.
    void openAccount(int accountSqlId, Navigator::Destination destination, BaseNavigationParameters *parameters);

signals:
    // Emitted from closeEvent() after the settings have been saved.
    void windowClosing();

public slots:
    void accountValidityChanged();
    void ticketCountUpdated(int ticketCount);
    void aboutToQuit();
    void backgroundTasksVraxUpdated();
    void navigateSensorsByType(Vrax::SensorsRequestType type);
    void newVersionClicked() override;
    void clearClipboard() override;
    void showSystemStatus() override;

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void setupForm();
    void createShortcuts();
    void connectAccount(Account *account);
    void restoreSettings();
    void saveSettings();
    void saveAll();
    void statusUpdated();
    void viewCreated(Navigator::Destination destination, NavigatableWidget *view);
    void askToTrustCertificate(Account *account);
    void showErrorPage(bool show);
    void retryLastRequest();
    QString settingsGroup() const;

    int m_accountSqlId;
    EventBus *m_eventBus = nullptr;
    // Page 0 holds the views, page 1 the error widget.
    QStackedWidget *m_centralWidget = nullptr;
    // Lies in page 0 and is handed to the navigator for its views.
    QVBoxLayout *m_contentLayout = nullptr;
    SingleServerErrorWidget *m_errorWidget = nullptr;
    QDockWidget *m_navigationDock = nullptr;
    NavigationWidget *m_navigationWidget = nullptr;
    QDockWidget *m_statusDock = nullptr;
    StatusBar *m_statusBar = nullptr;
    AppMessageContainerWidget *m_messageContainer = nullptr;
    MenuHelper *m_menuHelper = nullptr;
    Navigator *m_navigator = nullptr;
    QSharedPointer<Clipboard> m_clipboard;
    // Set once the window has saved itself on closing, so that the end of the application does not
    // save again.
    bool m_closing = false;
    // The view to open when no destination is given; the stored one replaces it if restoreLastView
    // is on.
    int m_lastView = Navigator::Devices;
};
