#include "InstallRemoteProbeDialog.h"

#include "desktop/api/GetLogsRequest.h"
#include "desktop/api/GetProbestateRequest.h"
#include "desktop/api/GetRemoteprobeInstall.h"
#include "desktop/api/VraxClient.h"
#include "desktop/core/CentralInformationManager.h"
#include "desktop/storage/Account.h"
#include "shared/SpinnerWidget.h"

#include <QColor>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

enum Page { StartPage = 0, SpinnerPage = 1, ApprovePage = 2 };

// Object id 40 is the probe device of the local probe: a probe cannot go there.
constexpr int probeDeviceId = 40;
constexpr int newProbeStatus = 610;
constexpr int pollSeconds = 60;
const QString remoteProbeManual = QStringLiteral("https://docs.bremwick.com/vrax/manual/remote-probe-setup.htm");

QLabel *probeLabel(const char *name, const char *textType, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    if (textType)
        label->setProperty("texttype", QLatin1String(textType));
    return label;
}

} // namespace

InstallRemoteProbeDialog::InstallRemoteProbeDialog(QWidget *parent)
    : QDialog(parent)
    , m_clock([] { return QDateTime::currentDateTime(); })
{
    setObjectName(QStringLiteral("InstallRemoteProbeDialog"));
    resize(612, 287);
    setWindowModality(Qt::ApplicationModal);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Install Remote Probe"));
    auto *layout = new QVBoxLayout(this);
    m_stack = new QStackedWidget(this);
    m_stack->setObjectName(QStringLiteral("stackedWidget"));

    auto *startPage = new QWidget;
    startPage->setObjectName(QStringLiteral("startPage"));
    auto *startLayout = new QVBoxLayout(startPage);
    m_titleLabel = probeLabel("titleLabel", "text-header", startPage);
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_detailsLabel = probeLabel("detailsLabel", "text-subheader", startPage);
    m_detailsLabel->setOpenExternalLinks(true);
    startLayout->addWidget(m_titleLabel);
    startLayout->addWidget(m_detailsLabel);
    startLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    m_stack->addWidget(startPage);

    auto *spinnerPage = new QWidget;
    spinnerPage->setObjectName(QStringLiteral("spinnerPage"));
    auto *spinnerLayout = new QVBoxLayout(spinnerPage);
    spinnerLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    m_infoLabel = probeLabel("infoLabel", nullptr, spinnerPage);
    m_infoLabel->setAlignment(Qt::AlignCenter);
    m_spinner = new SpinnerWidget(spinnerPage, true);
    m_spinner->setObjectName(QStringLiteral("spinnerWidget"));
    spinnerLayout->addWidget(m_infoLabel);
    spinnerLayout->addWidget(m_spinner, 0, Qt::AlignHCenter);
    spinnerLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    m_stack->addWidget(spinnerPage);

    auto *approvePage = new QWidget;
    approvePage->setObjectName(QStringLiteral("approveProbePage"));
    auto *approveLayout = new QVBoxLayout(approvePage);
    m_info3Label = probeLabel("info3Label", "text-header", approvePage);
    m_info3Label->setMinimumHeight(50);
    approveLayout->addWidget(m_info3Label);
    auto *grid = new QGridLayout;
    grid->setObjectName(QStringLiteral("gridLayout_2"));
    const struct
    {
        const char *label;
        QString text;
        const char *button;
        QString buttonText;
        APIv1::NewProbeAction action;
    } answers[] = {
        { "allow1Label", tr("You can approve the new remote probe and run an auto-discovery."), "allow1Button",
            tr("Approve"), APIv1::AllowAndDiscover },
        { "allow2Label", tr("You can also approve the new remote probe and add sensors manually."), "allow2Button",
            tr("Approve"), APIv1::Allow },
        { "denyLabel", tr("Deny the new remote probe if you do not need it anymore."), "denyButton", tr("Deny"),
            APIv1::Deny },
    };
    int row = 0;
    for (const auto &answer : answers) {
        QLabel *label = probeLabel(answer.label, nullptr, approvePage);
        label->setText(answer.text);
        auto *button = new QPushButton(answer.buttonText, approvePage);
        button->setObjectName(QLatin1String(answer.button));
        button->setMinimumWidth(75);
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        const APIv1::NewProbeAction action = answer.action;
        connect(button, &QPushButton::clicked, this, [this, action] { doChangeProbeState(action); });
        grid->addWidget(label, row, 0);
        grid->addWidget(button, row, 1);
        ++row;
    }
    approveLayout->addLayout(grid);
    m_stack->addWidget(approvePage);
    layout->addWidget(m_stack);

    m_buttons = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    m_buttons->setObjectName(QStringLiteral("buttonBox"));
    m_installButton = m_buttons->button(QDialogButtonBox::Save);
    m_installButton->setText(tr("Install Remote Probe"));
    m_installButton->hide();
    m_cancelButton = m_buttons->button(QDialogButtonBox::Cancel);
    layout->addWidget(m_buttons);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::close);
}

void InstallRemoteProbeDialog::setClock(std::function<QDateTime()> clock)
{
    m_clock = std::move(clock);
}

void InstallRemoteProbeDialog::setPollInterval(int milliseconds)
{
    m_pollInterval = milliseconds;
}

void InstallRemoteProbeDialog::showConfirmation(int accountId, int deviceId, const QString &name, const QString &host)
{
    m_accountId = accountId;
    m_deviceId = deviceId;
    m_deviceName = name;
    m_deviceHost = host;
    m_titleLabel->setText(tr("Install Remote Probe on \"%2\"").arg(name));
    if (!host.isEmpty() && deviceId != probeDeviceId) {
        const QString link
            = QStringLiteral("<a href=\"%1\" style=\"color: %2;\">%3</a>")
                  .arg(remoteProbeManual, QColor(0x00, 0x9c, 0xd6).name(), tr("Remote Probe Setup via Device Tools"));
        m_detailsLabel->setTextFormat(Qt::RichText);
        m_detailsLabel->setText(tr("You are about to install a remote probe on \"%2\".").arg(name.toHtmlEscaped())
            + QStringLiteral("<br><br>") + tr("For more information, see the Vrax Manual: %1").arg(link));
        m_installButton->show();
    } else {
        m_detailsLabel->setTextFormat(Qt::PlainText);
        m_detailsLabel->setText(tr("You cannot install a remote probe on a probe device."));
    }
    connect(m_installButton, &QPushButton::clicked, this, &InstallRemoteProbeDialog::okClicked);
}

void InstallRemoteProbeDialog::setLoading(bool loading)
{
    m_stack->setCurrentIndex(loading ? SpinnerPage : StartPage);
    m_buttons->setVisible(!loading);
    m_spinner->setVisible(loading);
    if (loading)
        m_spinner->start();
    else
        m_spinner->stop();
}

void InstallRemoteProbeDialog::okClicked()
{
    Account *account = CentralInformationManager::instance()->account(m_accountId);
    if (!account)
        return;
    m_buttons->removeButton(m_installButton);
    m_installButton->hide();
    m_installButton->deleteLater();
    setLoading(true);
    m_infoLabel->setText(tr("%1 is trying to install a remote probe on <b>%2</b><br>%3")
                             .arg(QGuiApplication::applicationDisplayName().toHtmlEscaped(),
                                 m_deviceName.toHtmlEscaped(), tr("The installation will take a few seconds.")));
    auto *request = new GetRemoteprobeInstall(VraxClient::instance(), account, m_deviceId, this);
    request->setTimeout(100);
    connect(request, &GetRemoteprobeInstall::messageReceived, this, [this, request](const QString &message) {
        request->deleteLater();
        installMessage(message);
    });
    connect(request, &BaseRequest::error, this, [this, request](VraxError::ErrorCode, const QString &message) {
        request->deleteLater();
        showFailure(message);
    });
    m_startTime = m_clock();
    waitforProbeInstallation();
    request->go();
}

void InstallRemoteProbeDialog::waitforProbeInstallation()
{
    if (!m_startTime.isValid() || m_stack->currentIndex() != SpinnerPage)
        return;
    const QDateTime now = m_clock();
    if (m_startTime.addSecs(pollSeconds) < now) {
        // No new probe within the minute: the user must not be left with a spinner that never ends.
        showFailure(tr("No new remote probe reported to the server within %1 seconds.").arg(pollSeconds));
        return;
    }
    Account *account = CentralInformationManager::instance()->account(m_accountId);
    if (!account)
        return;
    const QString format = QStringLiteral("yyyy-MM-dd-hh-mm-ss");
    const QString filter = QStringLiteral("&filter_dstart=%1&filter_dend=%2&filter_type_raw=probenode")
                               .arg(m_startTime.toString(format), now.toString(format));
    auto *request
        = new GetLogsRequest(VraxClient::instance(), account, -1, false, filter, QStringLiteral("-datetime"), this);
    connect(request, &AbstractRequest::jsonReceived, this, [this, request](const QJsonObject &reply) {
        request->deleteLater();
        pollReplied(reply);
    });
    connect(request, &BaseRequest::error, this, [this, request](VraxError::ErrorCode, const QString &message) {
        request->deleteLater();
        showFailure(message);
    });
    request->go();
}

int InstallRemoteProbeDialog::findNewProbe(const QJsonObject &reply, const QString &host)
{
    const QJsonArray messages = reply.value(QStringLiteral("messages")).toArray();
    for (const QJsonValue &value : messages) {
        const QJsonObject entry = value.toObject();
        const int objId = entry.value(QStringLiteral("objid")).toInt(0);
        const int status = entry.value(QStringLiteral("status_raw")).toInt(0);
        if (objId > probeDeviceId && status > newProbeStatus
            && entry.value(QStringLiteral("name")).toString().contains(host, Qt::CaseSensitive))
            return objId;
    }
    return -1;
}

void InstallRemoteProbeDialog::pollReplied(const QJsonObject &reply)
{
    if (m_stack->currentIndex() != SpinnerPage)
        return;
    const int found = findNewProbe(reply, m_deviceHost);
    if (found < 0) {
        QTimer::singleShot(m_pollInterval, this, &InstallRemoteProbeDialog::waitforProbeInstallation);
        return;
    }
    m_newProbeId = found;
    setLoading(false);
    m_stack->setCurrentIndex(ApprovePage);
    m_info3Label->setText(tr("A new remote probe is trying to connect to your Vrax server."));
}

void InstallRemoteProbeDialog::installMessage(const QString &message)
{
    if (m_stack->currentIndex() == ApprovePage)
        return;
    m_startTime = QDateTime();
    setLoading(false);
    // The server's text is shown as it came, never as markup.
    m_detailsLabel->setTextFormat(Qt::PlainText);
    m_detailsLabel->setText(QStringLiteral("%1\n\n\n%2")
                                .arg(message,
                                    tr("Note that you need to enter Windows credentials in the settings of the parent "
                                       "device or group. The user "
                                       "account must have administrative rights on the target machine.")));
    m_cancelButton->setText(tr("OK"));
    m_cancelButton->setDefault(true);
}

void InstallRemoteProbeDialog::showFailure(const QString &message)
{
    if (m_stack->currentIndex() != SpinnerPage)
        return;
    m_startTime = QDateTime();
    setLoading(false);
    m_detailsLabel->setTextFormat(Qt::PlainText);
    m_detailsLabel->setText(tr("The remote probe could not be installed.") + QLatin1Char('\n') + message);
    m_cancelButton->setText(tr("OK"));
    m_cancelButton->setDefault(true);
}

void InstallRemoteProbeDialog::doChangeProbeState(APIv1::NewProbeAction state)
{
    Account *account = CentralInformationManager::instance()->account(m_accountId);
    if (!account)
        return;
    // A child of the dialog: a reply that comes after the dialog was closed has nobody to tell.
    auto *request = new GetProbestateRequest(VraxClient::instance(), account, m_newProbeId, int(state), this);
    connect(request, &GetProbestateRequest::success, this, [this, request](bool) {
        request->deleteLater();
        accept();
    });
    connect(request, &BaseRequest::error, request, &QObject::deleteLater);
    request->go();
}

#include "moc_InstallRemoteProbeDialog.cpp"
