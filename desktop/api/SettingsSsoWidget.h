#pragma once

#include <QWidget>

class SSOConnectionManager;
class SSOWebDialogHelper;
class SettingsSsoWidgetForm;

// The single-sign-on page of the settings dialog: the identity provider's endpoints are entered, tested with a
// complete login and saved, which logs in for real and asks for a restart. Once single sign-on is enforced the page
// only shows that it is active.
class SettingsSsoWidget : public QWidget
{
    Q_OBJECT
public:
    explicit SettingsSsoWidget(QWidget *parent = nullptr);
    ~SettingsSsoWidget() override;

private slots:
    void validateInputs();
    void triggerTestFlow();
    void triggerSaveFlow();
    void ssoSuccess();
    void ssoError();
    void triggerRestart();

private:
    enum Flow { NoFlow = 0, TestFlow = 1, SaveFlow = 2 };

    void setupStatusPage();
    void setupFormPage();
    void showInfoBox(bool visible, int type, const QString &text);
    void managerErrorChanged();

    SettingsSsoWidgetForm *m_form;
    SSOConnectionManager *m_manager;
    SSOWebDialogHelper *m_webDialogHelper;
    bool m_testPassed = false;
    int m_currentFlow = NoFlow;
    // A save finished with single sign-on active earlier in this process; the restart is still due.
    static bool s_restartPending;
};
