/*
 * Runs the single-sign-on page as a small state machine on top of the shared connection manager.
 * The constructor picks one of three stacked pages, and only the form page is wired to the test
 * and save steps. A test copies the fields into the manager's connection and starts a complete
 * flow; the result comes back later through signals. What a success means then depends on
 * m_currentFlow and m_testPassed, so a save can run as test, login and restart page in turn.
 */
#include "SettingsSsoWidget.h"

#include "desktop/api/SSOConnectionManager.h"
#include "desktop/api/SSOWebDialogHelper.h"
#include "desktop/api/SettingsSsoWidgetForm.h"
#include "desktop/widgets/KeyboardLinks.h"
#include "desktop/widgets/controls/ClickableLabel.h"
#include "desktop/widgets/controls/ControlsResources.h"
#include "desktop/widgets/controls/CustomCheckBox.h"
#include "desktop/widgets/controls/CustomLineEdit.h"
#include "desktop/widgets/controls/CustomToolButton.h"
#include "desktop/widgets/controls/InfoCard.h"
#include "desktop/widgets/controls/NotificationInlineWidget.h"
#include "shared/VraxDesktopApplication.h"

#include <QDesktopServices>
#include <QGridLayout>
#include <QLabel>
#include <QStackedWidget>

namespace SettingsSsoWidgetInternal {
const char *const linkStyle = "color:#74ABFF;font-weight:bold;";
const char *const documentationLink = "https://docs.vraxcloud.com/manuals/vrax_polyvane_and_desktop_manual.pdf";
const char *const badgeStyle = "background:#0FC100; font-size:12px; color:white; border-radius:10px;";

// Without an application object the answer is false, so the light variant is used.
bool darkMode()
{
    const VraxDesktopApplication *application = VraxDesktopApplication::instance();
    return application && application->darkModeActive();
}

// Sets a dynamic property, which Qt style sheets can select on, so one call gives a group of
// widgets the same text style.
void setTextType(std::initializer_list<QWidget *> widgets, const char *type)
{
    for (QWidget *widget : widgets)
        widget->setProperty("texttype", QLatin1String(type));
}

// QLabel emits linkActivated only while it does not open external links itself, so that is turned
// off and the handler opens the address. The label is also the context object, so the connection
// ends with it.
void openLinks(QLabel *label)
{
    label->setTextFormat(Qt::RichText);
    label->setOpenExternalLinks(false);
    KeyboardLinks::enable(label);
    QObject::connect(
        label, &QLabel::linkActivated, label, [](const QString &link) { QDesktopServices::openUrl(QUrl(link)); });
}
} // namespace SettingsSsoWidgetInternal

// The page's images live in the static desktop library; nothing else makes the linker keep their initialiser.
static void initSsoResources()
{
    // The initialiser of a local static runs once, so later pages skip the registration.
    // Q_INIT_RESOURCE cannot be used inside a namespace, which is why the function stands outside
    // the one above.
    static const bool registered = [] {
        Q_INIT_RESOURCE(sso);
        return true;
    }();
    Q_UNUSED(registered)
}

// Shared by all instances and kept in memory only: a page opened again still asks for the restart,
// while a new process starts with false.
bool SettingsSsoWidget::s_restartPending = false;

SettingsSsoWidget::SettingsSsoWidget(QWidget *parent)
    : QWidget(parent)
    , m_form(new SettingsSsoWidgetForm)
    , m_manager(SSOConnectionManager::instance())
    , m_webDialogHelper(nullptr)
{
    using namespace SettingsSsoWidgetInternal;
    // Resources are registered before setupUi(), which already loads pixmaps and icons by their
    // resource paths.
    initControlsResources();
    initSsoResources();
    m_form->setupUi(this);
    setWindowTitle(QString());

    setTextType({ m_form->lblSsoHeadline, m_form->lblSuccessHeadline }, "customHeadline");
    setTextType({ m_form->lblClientId, m_form->lblAuthorizationUrl, m_form->lblTokenEndpoint, m_form->lblPort,
                    m_form->lblCallbackPath },
        "customDescriptionLabel");
    setTextType({ m_form->statusLabel, m_form->lblAcknowledge, m_form->lblManualLink, m_form->lblSaveRefreshToken },
        "customLabel");
    setTextType({ m_form->cbSaveRefreshToken, m_form->cbAcknowledge }, "customCheckBox");
    m_form->btnSave->setButtonType(CustomToolButton::primaryButton);
    m_form->btnRestart->setButtonType(CustomToolButton::primaryButton);
    m_form->btnTestFlow->setButtonType(CustomToolButton::secondaryButton);
    // Connected here and not in a page's setup, because the restart page can be shown without
    // either setup method having run.
    connect(m_form->btnRestart, &QAbstractButton::clicked, this, &SettingsSsoWidget::triggerRestart);
    // The box shows the manager's errors, the identity provider's own texts among them: text, never markup.
    m_form->infoBoxWidget->setTextFormat(Qt::PlainText);
    // Starts with the box hidden and its spacer at 0, not at the 8 pixels setupUi() gave it.
    showInfoBox(false, NotificationInlineWidget::None, QString());

    m_webDialogHelper = new SSOWebDialogHelper(this);
    // The helper is the context object, so the manager, reached through instance(), stops calling
    // the lambda once the helper is gone with this page.
    connect(m_manager, &SSOConnectionManager::openConnectionPage, m_webDialogHelper,
        [this](const QUrl &url) { m_webDialogHelper->showAuthDialog(url, true); });
    connect(
        m_manager, &SSOConnectionManager::callbackReceieved, m_webDialogHelper, &SSOWebDialogHelper::closeAuthDialog);

    // A due restart is tested first, so it wins even if the manager already enforces
    // authorization. The indexes follow the order in which setupUi() adds the pages: 0 form, 1
    // restart, 2 status.
    if (s_restartPending) {
        m_form->stackedWidget->setCurrentIndex(1);
    } else if (m_manager->authorizationEnforced()) {
        setupStatusPage();
        m_form->stackedWidget->setCurrentIndex(2);
    } else {
        setupFormPage();
        m_form->stackedWidget->setCurrentIndex(0);
    }
}

SettingsSsoWidget::~SettingsSsoWidget()
{
    // Deletes only the form object here; the widgets are freed by their Qt parents, which are
    // destroyed after this body.
    delete m_form;
}

void SettingsSsoWidget::setupStatusPage()
{
    using namespace SettingsSsoWidgetInternal;
    m_form->statusInfoCard->updateStateColor(InfoCard::Green);
    // The layout and its labels are created without a parent. Qt hands a layout's widgets to the
    // widget on which the layout is installed.
    auto *content = new QHBoxLayout;
    content->setContentsMargins(40, 40, 40, 40);
    content->addStretch();
    auto *texts = new QVBoxLayout;
    texts->setSpacing(4);
    auto *header = new QLabel(tr("SSO"));
    header->setProperty("texttype", QStringLiteral("text-infoheader"));
    texts->addWidget(header);
    auto *badge = new QLabel(tr("Activated"));
    badge->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    badge->setMinimumSize(80, 22);
    badge->setAlignment(Qt::AlignCenter);
    badge->setStyleSheet(QLatin1String(badgeStyle));
    texts->addWidget(badge);
    content->addLayout(texts);
    m_form->statusInfoCard->setContentLayout(content);
    openLinks(m_form->statusLabel);
    // Style and address are arguments, so translators see only the markers. The two-argument arg()
    // fills both in one pass.
    m_form->statusLabel->setText(tr("If you need help please check the <a style='%1' href='%2'>documentation</a>.")
                                     .arg(QLatin1String(linkStyle), QLatin1String(documentationLink)));
}

void SettingsSsoWidget::setupFormPage()
{
    using namespace SettingsSsoWidgetInternal;
    // Each edit of a field runs the check again; the new text that the signal carries is dropped,
    // as the slot reads all fields itself.
    for (CustomLineEdit *line : { m_form->lineAuthorizationUrl, m_form->lineTokenEndpoint, m_form->lineCallbackPath,
             m_form->lineClientId, m_form->linePort })
        connect(line, &QLineEdit::textChanged, this, &SettingsSsoWidget::validateInputs);
    connect(m_form->cbAcknowledge, &QCheckBox::stateChanged, this, &SettingsSsoWidget::validateInputs);
    connect(m_form->btnTestFlow, &QAbstractButton::clicked, this, &SettingsSsoWidget::triggerTestFlow);
    connect(m_form->btnSave, &QAbstractButton::clicked, this, &SettingsSsoWidget::triggerSaveFlow);
    connect(m_manager, &SSOConnectionManager::testFailure, this, &SettingsSsoWidget::ssoError);
    connect(m_manager, &SSOConnectionManager::errorChanged, this, &SettingsSsoWidget::managerErrorChanged);
    connect(m_manager, &SSOConnectionManager::testSuccess, this, &SettingsSsoWidget::ssoSuccess);
    // The signal reports a change in either direction; only a change to active counts as a
    // success. This is how the login at the end of a save reaches ssoSuccess().
    connect(m_manager, &SSOConnectionManager::SSOActiveChanged, this, [this] {
        if (m_manager->ssoActive())
            ssoSuccess();
    });

    const bool dark = darkMode();
    // setupUi() has already set the light image, so only the dark case needs a change.
    if (dark)
        m_form->lblSuccessImage->setPixmap(QPixmap(QStringLiteral(":/common/image_success_large_dark")));
    m_form->lblAcknowledge->setTextFormat(Qt::RichText);
    m_form->lblAcknowledge->setText(
        tr("<font style='font-weight:bold; color:%1;'>*</font> I understand that the use of SSO encrypts my database "
           "and that <font style='font-weight:bold;'>I cannot undo this action</font>.")
            .arg(dark ? QStringLiteral("#FF4D7A") : QStringLiteral("#E3063D")));
    m_form->lblAcknowledge->setUnderlineOnHover(false);
    // The label acts as the check box's caption. Toggling the box emits stateChanged, so
    // validateInputs() runs as if the box itself had been clicked.
    connect(m_form->lblAcknowledge, &ClickableLabel::clicked, m_form->cbAcknowledge, &QAbstractButton::toggle);
    m_form->lblSaveRefreshToken->setUnderlineOnHover(false);
    connect(
        m_form->lblSaveRefreshToken, &ClickableLabel::clicked, m_form->cbSaveRefreshToken, &QAbstractButton::toggle);
    openLinks(m_form->lblManualLink);
    m_form->lblManualLink->setText(
        tr("This option can pose a security risk. For more details, see section Single sign-on in the <a style='%1' "
           "href='%2'>Vrax Polyvane and Vrax app for Desktop Manual</a>.")
            .arg(QLatin1String(linkStyle), QLatin1String(documentationLink)));
}

void SettingsSsoWidget::showInfoBox(bool visible, int type, const QString &text)
{
    m_form->infoBoxWidget->setVisible(visible);
    const int size = visible ? 8 : 0;
    // A spacer that is already in a layout takes its new size only after the layout is
    // invalidated, hence the call below. Without it the gap of a hidden box could remain.
    m_form->infoBoxSpacer->changeSize(size, size, QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_form->inputLinesGridLayout->invalidate();
    m_form->infoBoxWidget->setType(type);
    m_form->infoBoxWidget->setText(text);
}

// Relies on sender(), so it is meant to be run by a signal. A direct call has no sender and would
// count as an edit.
void SettingsSsoWidget::validateInputs()
{
    // Any edit invalidates an earlier test; ticking the acknowledgement does not.
    if (sender() != m_form->cbAcknowledge)
        m_testPassed = false;
    // With no flow set, a result that still arrives from an earlier run is ignored by
    // ssoSuccess().
    m_currentFlow = NoFlow;
    bool portOk = false;
    const uint port = m_form->linePort->text().toUInt(&portOk, 10);
    const bool complete = !m_form->lineAuthorizationUrl->text().isEmpty()
        && !m_form->lineTokenEndpoint->text().isEmpty() && !m_form->lineCallbackPath->text().isEmpty()
        && !m_form->lineClientId->text().isEmpty() && !m_form->linePort->text().isEmpty();
    // Text such as "80a" or "-1" fails the conversion; "1023" converts but is refused, and "1024"
    // is accepted.
    const bool mayTest = complete && portOk && port >= 1024;
    m_form->btnTestFlow->setEnabled(mayTest);
    // Save needs the acknowledgement but no earlier test, since triggerSaveFlow() runs a missing
    // test itself.
    m_form->btnSave->setEnabled(mayTest && m_form->cbAcknowledge->isChecked());
}

void SettingsSsoWidget::triggerTestFlow()
{
    m_testPassed = false;
    showInfoBox(false, NotificationInlineWidget::None, QString());
    // The manager must hold the current field values before testCompleteFlow() starts, as that
    // call takes no arguments.
    m_manager->setSaveRefreshToken(m_form->cbSaveRefreshToken->isChecked());
    SSOConnection *connection = m_manager->selectedConnection();
    connection->setAuthorizationUrl(m_form->lineAuthorizationUrl->text());
    connection->setTokenUrl(m_form->lineTokenEndpoint->text());
    connection->setCallbackUrl(m_form->lineCallbackPath->text());
    connection->setClientIdentifier(m_form->lineClientId->text());
    connection->setPort(m_form->linePort->text().toInt());
    // A flow already set is kept: when triggerSaveFlow() calls this, SaveFlow has to survive so
    // that the test's success leads on to the login.
    if (m_currentFlow == NoFlow)
        m_currentFlow = TestFlow;
    m_manager->testCompleteFlow();
}

void SettingsSsoWidget::triggerSaveFlow()
{
    m_currentFlow = SaveFlow;
    // An untested save only starts the test and returns. ssoSuccess() calls this method again once
    // the test has passed, and then the login starts.
    if (!m_testPassed) {
        triggerTestFlow();
        return;
    }
    // The database key stays the random secret of the credential store: single sign-on gates the opening of the
    // database at start, so nothing is re-keyed here and no plain copy of the database is ever written.
    m_manager->startLoginFlow();
}

// Handles the success of a test as well as of a login. For an untested save the first call sets
// m_testPassed and starts the login; a later call, with single sign-on active, shows the restart
// page. With NoFlow nothing happens.
void SettingsSsoWidget::ssoSuccess()
{
    switch (m_currentFlow) {
    case TestFlow:
        m_testPassed = true;
        showInfoBox(
            true, NotificationInlineWidget::Success, tr("The application successfully connected to the SSO provider."));
        break;
    case SaveFlow:
        // The flag is set before the call, otherwise triggerSaveFlow() would start another test
        // instead of the login.
        if (!m_testPassed) {
            m_testPassed = true;
            triggerSaveFlow();
        } else if (m_manager->ssoActive()) {
            s_restartPending = true;
            m_form->stackedWidget->setCurrentIndex(1);
        }
        break;
    default:
        break;
    }
}

// Forgets the flow and the test, so a late success is ignored and the next save begins with a test
// again.
void SettingsSsoWidget::ssoError()
{
    m_currentFlow = NoFlow;
    m_testPassed = false;
}

void SettingsSsoWidget::managerErrorChanged()
{
    const QString error = m_manager->error();
    // A cleared error only hides the box; the running flow goes on.
    if (error.isEmpty()) {
        showInfoBox(false, NotificationInlineWidget::None, QString());
        return;
    }
    showInfoBox(true, NotificationInlineWidget::Error, error);
    ssoError();
}

void SettingsSsoWidget::triggerRestart()
{
    VraxDesktopApplication::instance()->restart(false);
}

#include "moc_SettingsSsoWidget.cpp"
