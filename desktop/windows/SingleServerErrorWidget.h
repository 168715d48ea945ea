#pragma once

#include "desktop/storage/VraxError.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

class Account;
class QDialogButtonBox;
class QLabel;
class QPushButton;
class SpinnerWidget;

// The page a server window shows instead of its views while the account's server cannot be used: what went wrong,
// the one button that helps, and retries by itself where waiting helps.
class SingleServerErrorWidget : public QWidget
{
    Q_OBJECT
public:
    explicit SingleServerErrorWidget(QWidget *parent = nullptr);

    // Fills the page for the account's current error code.
    void setAccount(Account *account);
    // Automatic retrying is on again.
    void resetRetryState();

    // The delays of the scheduled retries, in milliseconds.
    static constexpr int connectionRetryMs = 60000;
    static constexpr int startingRetryMs = 5000;

public slots:
    void retryClicked(bool checked);

signals:
    void retryLastRequest();

private:
    void setupForm();
    void scheduleRetry(int delayMs);
    // The retry that the account's error code asks for, if any.
    void scheduleRetryFor(VraxError::ErrorCode code);
    void goToAccountSettings();
    void stopRetrying();

    QPointer<Account> m_account;
    int m_retryState = 0;
    // One retry is pending at a time, however often the page is filled or a retry fails.
    QTimer m_retryTimer;
    QLabel *m_errorIcon = nullptr;
    SpinnerWidget *m_spinner = nullptr;
    QLabel *m_errorTitle = nullptr;
    QLabel *m_errorMessage = nullptr;
    QLabel *m_retryTitle = nullptr;
    QDialogButtonBox *m_buttonBox = nullptr;
    QPushButton *m_okButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
    QPushButton *m_retryButton = nullptr;
};
