#pragma once

#include <QDateTime>
#include <QDialog>
#include <functional>

class QJsonObject;
class QLabel;
class QPushButton;
class QStackedWidget;
class QDialogButtonBox;
class SpinnerWidget;

namespace APIv1 {
// The answers to a new probe that has not been approved yet.
enum NewProbeAction { AllowAndDiscover = 0, Allow = 1, Deny = 2 };
} // namespace APIv1

// Installs a remote probe on a device, waits for the new probe to report to the server, and approves or denies it.
// Deletes itself when closed; accepted once the server confirmed the answer.
class InstallRemoteProbeDialog : public QDialog
{
    Q_OBJECT
public:
    explicit InstallRemoteProbeDialog(QWidget *parent = nullptr);

    void showConfirmation(int accountId, int deviceId, const QString &name, const QString &host);
    void setLoading(bool loading);
    // The clock the polling measures its 60 seconds by; the current local time unless a test sets another.
    void setClock(std::function<QDateTime()> clock);
    // The pause between a poll reply without the new probe and the next poll.
    void setPollInterval(int milliseconds);
    int newProbeId() const { return m_newProbeId; }

    // The object id of the new probe among the log messages, newest first; -1 when none is.
    static int findNewProbe(const QJsonObject &reply, const QString &host);

public slots:
    void okClicked();
    void waitforProbeInstallation();
    void doChangeProbeState(APIv1::NewProbeAction state);

private:
    void pollReplied(const QJsonObject &reply);
    void installMessage(const QString &message);
    void showFailure(const QString &message);

    int m_accountId = -1;
    int m_deviceId = -1;
    QString m_deviceName;
    QString m_deviceHost;
    QDateTime m_startTime;
    int m_newProbeId = -1;
    int m_pollInterval = 7000;
    std::function<QDateTime()> m_clock;

    QStackedWidget *m_stack = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_detailsLabel = nullptr;
    QLabel *m_infoLabel = nullptr;
    QLabel *m_info3Label = nullptr;
    SpinnerWidget *m_spinner = nullptr;
    QDialogButtonBox *m_buttons = nullptr;
    QPushButton *m_installButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
};
