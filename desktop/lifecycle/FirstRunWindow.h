#pragma once

#include "desktop/lifecycle/BaseDesktopWindow.h"

class Account;
class AccountSettingsWidget;
class QCheckBox;

// The window of a start without any account: the user enters the first server, proves the login against it and
// chooses whether the client keeps a tray icon. Closing it only hides it.
class FirstRunWindow : public BaseDesktopWindow
{
    Q_OBJECT
public:
    explicit FirstRunWindow(QWidget *parent = nullptr);

    AccountSettingsWidget *accountForm() const { return m_accountForm; }

signals:
    // The first account is stored and registered; showTray is the user's choice for the tray icon.
    void accountAdded(bool showTray);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void accountLoaded(Account *account);

    AccountSettingsWidget *m_accountForm = nullptr;
    QCheckBox *m_showTray = nullptr;
};
