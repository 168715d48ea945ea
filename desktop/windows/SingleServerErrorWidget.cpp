/*
 * Shows why an account's server cannot be used and tries to reach it again. setAccount turns the
 * account's error code into texts, at most one button and, for some codes, a timed retry. The
 * timer and the Retry button both lead to retryClicked, which sends a status request: success
 * emits retryLastRequest, and a failure may schedule the next try through scheduleRetryFor.
 * m_retryState links these steps: while it is negative, a refused connection schedules no further
 * retry.
 */
#include "SingleServerErrorWidget.h"

#include "desktop/api/CertificateQuestion.h"
#include "desktop/api/GetStatusRequest.h"
#include "desktop/api/VraxClient.h"
#include "desktop/dialogs/ProductLinks.h"
#include "desktop/storage/Account.h"
#include "shared/BaseWindowManager.h"
#include "shared/SpinnerWidget.h"
#include "shared/VraxDesktopApplication.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace {

// Takes the largest ratio of all screens, and at least 1, so the icon suits whichever screen the
// window is moved to. With screens of 1.0 and 1.5 the result is 1.5 and the @2x picture is used.
qreal highestDevicePixelRatio()
{
    qreal ratio = 1;
    for (const QScreen *screen : QGuiApplication::screens())
        ratio = qMax(ratio, screen->devicePixelRatio());
    return ratio;
}

// Puts a centred, wrapping label across columns 2 and 3; columns 0 and 1 are left to the error
// icon and the spinner.
QLabel *addLabel(QGridLayout *grid, QWidget *parent, const QString &name, const QString &textType, int row)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setProperty("texttype", textType);
    grid->addWidget(label, row, 2, 1, 2);
    return label;
}

} // namespace

SingleServerErrorWidget::SingleServerErrorWidget(QWidget *parent)
    : QWidget(parent)
{
    setupForm();
    m_retryTitle->setText(tr("We'll keep trying to connect every minute."));
    m_errorIcon->setPixmap(
        QPixmap(highestDevicePixelRatio() > 1 ? QStringLiteral(":/images/resources/graphics/error-icon@2x.png")
                                              : QStringLiteral(":/images/resources/graphics/error-icon.png")));
    // The argument tells who asks, not whether the button is checked: false for the user, true for
    // a retry that starts by itself.
    connect(m_retryButton, &QPushButton::clicked, this, [this] { retryClicked(false); });
    connect(m_okButton, &QPushButton::clicked, this, &SingleServerErrorWidget::goToAccountSettings);
    connect(m_cancelButton, &QPushButton::clicked, this, &SingleServerErrorWidget::stopRetrying);
    // Fires once per start, so every further retry has to be scheduled by the outcome of the one
    // before.
    m_retryTimer.setSingleShot(true);
    connect(&m_retryTimer, &QTimer::timeout, this, [this] { retryClicked(true); });
}

void SingleServerErrorWidget::setupForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("SingleServerErrorWidget"));
    resize(428, 140);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    auto *layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *grid = new QGridLayout;
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setHorizontalSpacing(20);
    grid->setVerticalSpacing(8);
    grid->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(grid);

    m_errorIcon = new QLabel(this);
    m_errorIcon->setObjectName(QStringLiteral("errorIconLabel"));
    m_errorIcon->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    grid->addWidget(m_errorIcon, 0, 0, 2, 1);
    m_spinner = new SpinnerWidget(this, true);
    m_spinner->setObjectName(QStringLiteral("spinnerLabel"));
    m_spinner->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    m_spinner->hide();
    grid->addWidget(m_spinner, 0, 1, 2, 1);
    m_errorTitle = addLabel(grid, this, QStringLiteral("errorTitle"), QStringLiteral("text-header2"), 0);
    m_errorMessage = addLabel(grid, this, QStringLiteral("errorMessage"), QStringLiteral("text-header"), 1);
    m_retryTitle = addLabel(grid, this, QStringLiteral("retryTitle"), QStringLiteral("text-subheader-light"), 2);
    m_buttonBox = new QDialogButtonBox(this);
    m_buttonBox->setObjectName(QStringLiteral("buttonBox"));
    m_buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Retry);
    m_buttonBox->setCenterButtons(true);
    grid->addWidget(m_buttonBox, 3, 2, 1, 2);
    m_okButton = m_buttonBox->button(QDialogButtonBox::Ok);
    m_cancelButton = m_buttonBox->button(QDialogButtonBox::Cancel);
    m_retryButton = m_buttonBox->button(QDialogButtonBox::Retry);
}

// With a null account the buttons are hidden and the texts stay as they are; a retry that is still
// pending then finds no account and does nothing.
void SingleServerErrorWidget::setAccount(Account *account)
{
    m_account = account;
    m_retryButton->hide();
    m_okButton->hide();
    m_cancelButton->hide();
    if (!account)
        return;

    const VraxError::ErrorCode code = account->errorCode();
    const QString server = account->server();
    // The return type is spelled out: a deduced one would be a string builder that refers to the temporary of
    // arg(), which is gone before the builder makes the text.
    const auto onServer
        = [&server](const QString &text) -> QString { return server + QStringLiteral(": %1").arg(text); };
    QString title;
    QString message;
    // Retry is the default; a case picks another button, or null where the user has nothing to
    // press.
    QPushButton *button = m_retryButton;
    switch (code) {
    case VraxError::InvalidPassword:
        title = tr("The login with the account %1 has failed.").arg(account->name());
        message = tr("Please check account settings.");
        m_okButton->setText(tr("Go to Account"));
        button = m_okButton;
        break;
    case VraxError::InvalidHostname:
        title = onServer(tr("Invalid hostname."));
        message = tr("Please check domain name or URL in the connection settings dialog.");
        break;
    case VraxError::CouldNotConnect:
        // A time-out or a connection closed mid-reply is told apart from a refusal.
        title = onServer(account->errorReason().isEmpty() ? tr("Connection refused.") : account->errorReason());
        message = tr("Please check if your Vrax Server service is running correctly.");
        // While timed retries are on, the page offers Cancel to end them. After stopRetrying the
        // state is -1 and the default Retry button stays.
        if (m_retryState >= 0)
            button = m_cancelButton;
        break;
    case VraxError::InvalidOperation:
        title = onServer(tr("Invalid operation."));
        break;
    case VraxError::Starting:
        title = server;
        message = tr("The Vrax server is unavailable. Vrax Desktop will keep trying to connect.");
        button = nullptr;
        // Forgets an earlier Cancel: if the starting server next refuses the connection, that
        // counts as a case for timed retries again.
        m_retryState = 0;
        break;
    case VraxError::SSL:
        title = onServer(tr("SSL error"));
        message = CertificateQuestion::notTrustedText();
        break;
    case VraxError::BrokenServer:
        title = onServer(tr("Invalid Response."));
        message = tr("Vrax Desktop cannot process the data it received from the Vrax server.");
        button = nullptr;
        break;
    default:
        title = tr("An unknown error occurred.");
        message = tr("Please contact %1.").arg(ProductLinks::supportAddress());
        break;
    }
    scheduleRetryFor(code);
    m_errorTitle->setText(title);
    m_errorMessage->setText(message);
    if (button)
        button->show();
    const bool starting = code == VraxError::Starting;
    m_errorIcon->setVisible(!starting);
    m_spinner->setVisible(starting);
    if (starting)
        m_spinner->start();
    else
        m_spinner->stop();
    // The promise to keep trying goes with the Cancel button, so it shows only for a refused
    // connection with timed retries on.
    m_retryTitle->setVisible(button == m_cancelButton);
}

// Allows timed retries again after stopRetrying. It starts no timer; the next refused connection
// does.
void SingleServerErrorWidget::resetRetryState()
{
    m_retryState = 0;
}

// The page is filled again whenever the account's error changes, which the failures of several requests may do in
// a row: a retry already pending that comes as soon stays the one retry.
void SingleServerErrorWidget::scheduleRetry(int delayMs)
{
    // With 20 s left, a request for 60 s changes nothing; with 60 s left, a request for 5 s
    // restarts the timer at 5 s. Repeated failures therefore cannot keep pushing the retry back.
    if (m_retryTimer.isActive() && m_retryTimer.remainingTime() <= delayMs)
        return;
    m_retryTimer.start(delayMs);
}

// A starting server is retried whatever m_retryState says, a refused connection only while the
// state is not negative. Other codes start no timer.
void SingleServerErrorWidget::scheduleRetryFor(VraxError::ErrorCode code)
{
    if (code == VraxError::Starting)
        scheduleRetry(startingRetryMs);
    else if (code == VraxError::CouldNotConnect && m_retryState >= 0)
        scheduleRetry(connectionRetryMs);
}

void SingleServerErrorWidget::retryClicked(bool checked)
{
    if (!m_account)
        return;
    if (!checked) {
        m_errorMessage->setText(tr("Trying to connect..."));
        // The user tries again: a certificate refused before is asked about again.
        CertificateQuestion::askAgain(CertificateQuestion::hostOf(m_account->server()));
    }
    // The request is a child of the page, so it does not outlive it. Both handlers run inside the
    // request's own signal, hence deleteLater instead of delete.
    auto *request = new GetStatusRequest(VraxClient::instance(), m_account, this);
    connect(request, &GetStatusRequest::statusReceived, this, [this, request] {
        request->deleteLater();
        emit retryLastRequest();
    });
    // A failure that leaves the account's error as it was fills the page no more: the page keeps trying by itself.
    connect(request, &BaseRequest::error, this, [this, request] {
        request->deleteLater();
        // The account is read when the failure arrives, not when the request was sent, as
        // setAccount may have cleared or replaced it in between.
        if (m_account && !m_account->isValid())
            scheduleRetryFor(m_account->errorCode());
    });
    request->go();
}

void SingleServerErrorWidget::goToAccountSettings()
{
    BaseWindowManager *windowManager = VraxDesktopApplication::instance()->windowManager();
    if (!windowManager)
        return;
    // The connection removes itself after the first close; otherwise each visit to the settings
    // would add one more retry to every later close. It is made before the dialog opens, so even a
    // close within openSettingsDialog is noticed.
    connect(
        windowManager, &BaseWindowManager::settingsDialogClosed, this, [this] { retryClicked(true); },
        Qt::SingleShotConnection);
    windowManager->openSettingsDialog(0);
}

void SingleServerErrorWidget::stopRetrying()
{
    // Keeps scheduleRetryFor from starting the timer after a refused connection. The buttons are
    // swapped by hand to match what setAccount shows in this state, leaving the user a manual
    // retry.
    m_retryState = -1;
    m_retryButton->show();
    m_cancelButton->hide();
    m_retryTitle->hide();
}

#include "moc_SingleServerErrorWidget.cpp"
