#include "FeedbackDialog.h"

#include "desktop/core/CentralInformationManager.h"
#include "desktop/dialogs/ProductLinks.h"
#include "desktop/dialogs/SendFeedbackHelper.h"
#include "desktop/dialogs/SuggestionWidget.h"
#include "desktop/dialogs/TicketIdValidator.h"
#include "desktop/dialogs/Zipper.h"
#include "desktop/storage/Account.h"
#include "desktop/storage/VraxDesktopDatabase.h"
#include "desktop/widgets/PlainMessageBox.h"
#include "desktop/widgets/UiHelpers.h"
#include "desktop/widgets/controls/ComboBoxListView.h"
#include "shared/AppSettings.h"
#include "shared/BaseWindowManager.h"
#include "shared/Paths.h"
#include "shared/SpinnerWidget.h"
#include "shared/VraxDesktopApplication.h"

#include <QBuffer>
#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

const char *const ticketIdHint = QT_TRANSLATE_NOOP("FeedbackDialog",
    "Ticket IDs start with BRW and are followed by 6 or 7 digits, for example: "
    "BRW1234567");

QGroupBox *feedbackGroup(const QString &title, const char *name, QWidget *parent)
{
    auto *group = new QGroupBox(title, parent);
    group->setObjectName(QLatin1String(name));
    auto *layout = new QVBoxLayout(group);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(4);
    return group;
}

QRadioButton *groupedRadio(const QString &text, const char *name, QGroupBox *group, QButtonGroup *buttons)
{
    auto *radio = new QRadioButton(text, group);
    radio->setObjectName(QLatin1String(name));
    group->layout()->addWidget(radio);
    buttons->addButton(radio);
    return radio;
}

QByteArray fileContent(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

FeedbackDialog::FeedbackDialog(Account *account, QWidget *parent)
    : QDialog(parent)
{
    buildForm();
    fillAccounts(account);
    m_suggestions = new SuggestionWidget(m_email, this);
    const QString lastEmail = AppSettings().lastUsedContactEmail();
    if (!lastEmail.isEmpty())
        m_email->setText(lastEmail);
    for (int index = 0; index < moods().size(); ++index)
        m_mood->addItem(tr(moods().at(index).toUtf8().constData()), index);
    m_mood->setCurrentIndex(0);

    m_ticketId->setEnabled(false);
    showTicketIdHint();
    auto *validator = new TicketIdValidator(this);
    connect(validator, &TicketIdValidator::invalid, this, &FeedbackDialog::showTicketIdError);
    connect(validator, &TicketIdValidator::valid, this, &FeedbackDialog::showTicketIdHint);
    m_ticketId->setValidator(validator);
    connect(m_ticketIdGroup, &QButtonGroup::buttonToggled, this, [this](QAbstractButton *button, bool checked) {
        m_ticketId->setEnabled(button == m_hasTicketId && checked);
        updateSendButton(false);
    });

    m_sender = new SendFeedbackHelper(currentAccount(), this);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &FeedbackDialog::sendFeedback);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    connect(m_sender, &SendFeedbackHelper::success, this, &FeedbackDialog::sent);
    connect(m_sender, &SendFeedbackHelper::failed, this, &FeedbackDialog::sendFailed);
    connect(m_accounts, &QComboBox::currentIndexChanged, this, [this] { m_sender->setAccount(currentAccount()); });
    connect(m_email, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (text.size() > 2)
            m_suggestions->updateSuggestions(SuggestionWidget::MatchingEmails);
        updateSendButton(false);
    });
    connect(m_text, &QPlainTextEdit::textChanged, this, [this] { updateSendButton(false); });
    m_email->setFocus();
    restoreStoredFeedback();
    updateSendButton(false);
    fitFormWidth();
}

FeedbackDialog::~FeedbackDialog() = default;

// At large fonts the form's longest choice can be wider than the dialog's 800 pixels: the dialog then takes the width
// the form needs, as far as its screen has room, rather than scrolling sideways.
void FeedbackDialog::fitFormWidth()
{
    ensurePolished();
    const QMargins margins = layout()->contentsMargins();
    const int needed = m_scrollArea->widget()->minimumSizeHint().width()
        + m_scrollArea->verticalScrollBar()->sizeHint().width() + margins.left() + margins.right();
    if (needed > width())
        resize(qMin(needed, screen()->availableGeometry().width()), height());
}

const QStringList &FeedbackDialog::moods()
{
    static const QStringList names { QT_TRANSLATE_NOOP("FeedbackDialog", "OK"),
        QT_TRANSLATE_NOOP("FeedbackDialog", "Excited"), QT_TRANSLATE_NOOP("FeedbackDialog", "Confused"),
        QT_TRANSLATE_NOOP("FeedbackDialog", "Worried"), QT_TRANSLATE_NOOP("FeedbackDialog", "Upset"),
        QT_TRANSLATE_NOOP("FeedbackDialog", "Panicked"), QT_TRANSLATE_NOOP("FeedbackDialog", "Angry") };
    return names;
}

void FeedbackDialog::buildForm()
{
    setObjectName(QStringLiteral("FeedbackDialog"));
    setWindowModality(Qt::ApplicationModal);
    resize(800, 925);
    setMinimumSize(500, 500);
    setWindowTitle(tr("Send Feedback | Contact Support"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto *verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    QMargins margins = verticalLayout->contentsMargins();
    margins.setTop(20);
    verticalLayout->setContentsMargins(margins);

    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setObjectName(QStringLiteral("scrollArea"));
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    m_scrollArea->setWidgetResizable(true);
    passFocusToContents(m_scrollArea);
    auto *contents = new QWidget;
    contents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    contents->setGeometry(0, 0, 764, 775);
    auto *contentsLayout = new QVBoxLayout(contents);
    contentsLayout->setObjectName(QStringLiteral("verticalLayout_8"));
    contentsLayout->setContentsMargins(0, 0, 0, 0);
    m_stack = new QStackedWidget(contents);
    m_stack->setObjectName(QStringLiteral("stackedWidget"));
    m_stack->addWidget(buildFeedbackPage());
    auto *spinnerPage = new QWidget;
    spinnerPage->setObjectName(QStringLiteral("spinnerPage"));
    auto *spinnerLayout = new QVBoxLayout(spinnerPage);
    spinnerLayout->setObjectName(QStringLiteral("verticalLayout_4"));
    spinnerLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    m_spinner = new SpinnerWidget(spinnerPage, true);
    m_spinner->setObjectName(QStringLiteral("loadingSpinner"));
    spinnerLayout->addWidget(m_spinner, 0, Qt::AlignHCenter);
    spinnerLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    m_stack->addWidget(spinnerPage);
    contentsLayout->addWidget(m_stack);
    m_scrollArea->setWidget(contents);
    verticalLayout->addWidget(m_scrollArea, 1);

    m_cloudInfo = new QLabel(this);
    m_cloudInfo->setObjectName(QStringLiteral("vraxCloudInfo"));
    m_cloudInfo->setAlignment(Qt::AlignCenter);
    m_cloudInfo->setWordWrap(true);
    m_cloudInfo->setText(tr("Vrax securely transmits your feedback or support question to Bremwick via the Vrax "
                            "Cloud. Make sure that your Vrax server can reach this URL:")
        + QStringLiteral("<br>") + ProductLinks::feedbackCloudAddress().toHtmlEscaped());
    m_cloudInfo->hide();
    verticalLayout->addWidget(m_cloudInfo);
    verticalLayout->addItem(new QSpacerItem(20, 12, QSizePolicy::Minimum, QSizePolicy::Fixed));
    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_buttons->setObjectName(QStringLiteral("buttonBox"));
    m_buttons->button(QDialogButtonBox::Ok)->setText(tr("Send"));
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(false);
    verticalLayout->addWidget(m_buttons);
}

QWidget *FeedbackDialog::buildFeedbackPage()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("feedbackPage"));
    auto *layout = new QVBoxLayout(page);
    layout->setObjectName(QStringLiteral("verticalLayout_2"));
    layout->setContentsMargins(4, 4, 4, 4);
    m_accounts = new QComboBox(page);
    m_accounts->setObjectName(QStringLiteral("comBoxAccount"));
    m_accounts->setView(new ComboBoxListView(m_accounts));
    setComboBoxName(m_accounts, tr("Server"));
    layout->addWidget(m_accounts);
    layout->addItem(new QSpacerItem(20, 9, QSizePolicy::Minimum, QSizePolicy::Fixed));
    m_email = new QLineEdit(page);
    m_email->setObjectName(QStringLiteral("emailEdit"));
    setFieldHint(m_email, tr("Please enter your email address, otherwise we can't reply"));
    layout->addWidget(m_email);
    layout->addItem(new QSpacerItem(20, 9, QSizePolicy::Minimum, QSizePolicy::Fixed));
    auto *moodRow = new QHBoxLayout;
    moodRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    auto *moodLabel = new QLabel(tr("Emotional State"), page);
    moodLabel->setObjectName(QStringLiteral("emotionalLabel"));
    moodLabel->setProperty("texttype", QStringLiteral("text-subheader"));
    m_mood = new QComboBox(page);
    m_mood->setObjectName(QStringLiteral("emotionalState"));
    m_mood->setEditable(false);
    m_mood->setView(new ComboBoxListView(m_mood));
    moodRow->addWidget(moodLabel);
    moodLabel->setBuddy(m_mood);
    moodRow->addWidget(m_mood);
    layout->addLayout(moodRow);
    m_text = new QPlainTextEdit(page);
    m_text->setObjectName(QStringLiteral("feedbackText"));
    setMessageHint(m_text, tr("Ask your question or give us your feedback"));
    layout->addWidget(m_text, 1);

    QGroupBox *screenshots = feedbackGroup(tr("Screenshot"), "groupBox", page);
    auto *screenshotButtons = new QButtonGroup(this);
    screenshotButtons->setObjectName(QStringLiteral("screenshotButtonGroup"));
    m_attachScreenshots = groupedRadio(tr("Attach screenshots of all open Vrax Desktop windows"),
        "attachScreenshotsRadioButton", screenshots, screenshotButtons);
    m_noScreenshots
        = groupedRadio(tr("Do not attach any screenshots"), "noScreenshotsRadioButton", screenshots, screenshotButtons);
    m_attachScreenshots->setChecked(true);
    layout->addWidget(screenshots);

    QGroupBox *bundle = feedbackGroup(tr("Support Bundle"), "groupBox_2", page);
    auto *bundleButtons = new QButtonGroup(this);
    bundleButtons->setObjectName(QStringLiteral("supportBundleButtonGroup"));
    m_bundle
        = groupedRadio(tr("Attach a support bundle with log files"), "supportBundleRadioButton", bundle, bundleButtons);
    m_bundleWithConfig = groupedRadio(tr("Attach a support bundle with log files and Vrax configuration file"),
        "supportBundleWithConfigRadioButton", bundle, bundleButtons);
    m_noBundle = groupedRadio(tr("Do not attach a support bundle"), "noSupportBundle", bundle, bundleButtons);
    m_bundle->setChecked(true);
    layout->addWidget(bundle);

    QGroupBox *ticket = feedbackGroup(tr("Ticket ID"), "groupBox_3", page);
    auto *question = new QLabel(tr("Do you already have a ticket ID?"), ticket);
    question->setObjectName(QStringLiteral("label"));
    ticket->layout()->addWidget(question);
    m_ticketIdGroup = new QButtonGroup(this);
    m_ticketIdGroup->setObjectName(QStringLiteral("ticketIdButtonGroup"));
    m_noTicketId
        = groupedRadio(tr("I do not, this is a new support request"), "noTicketIdRadioButton", ticket, m_ticketIdGroup);
    m_hasTicketId = groupedRadio(tr("I do, and the ticket ID is"), "hasTicketIdRadioButton", ticket, m_ticketIdGroup);
    m_noTicketId->setChecked(true);
    auto *ticketRow = new QHBoxLayout;
    ticketRow->setObjectName(QStringLiteral("horizontalLayout"));
    ticketRow->setSpacing(4);
    m_ticketId = new QLineEdit(ticket);
    m_ticketId->setObjectName(QStringLiteral("ticketIdLineEdit"));
    ticketRow->addWidget(m_ticketId);
    ticketRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    static_cast<QVBoxLayout *>(ticket->layout())->addLayout(ticketRow);
    m_ticketIdError = new QLabel(ticket);
    m_ticketIdError->setObjectName(QStringLiteral("ticketIdError"));
    m_ticketIdError->setWordWrap(true);
    ticket->layout()->addWidget(m_ticketIdError);
    layout->addWidget(ticket);

    QGroupBox *gdpr = feedbackGroup(tr("Sending Sensitive Data"), "groupBox_4", page);
    auto *gdprLabel = new QLabel(gdpr);
    gdprLabel->setObjectName(QStringLiteral("gdprLabel"));
    gdprLabel->setWordWrap(true);
    gdprLabel->setProperty("texttype", QStringLiteral("gdprlabel"));
    gdprLabel->setText(tr(
        "Bremwick safeguards data that you send to our organization in the same manner in which we protect our own "
        "similar confidential information and in accordance with the GDPR. However, Bremwick cannot guarantee that "
        "your data will be handled in compliance with all regulatory standards that are applicable to such data. "
        "Accordingly, do not send any data that is subject to government regulations that prescribe special handling "
        "requirements to Bremwick. If your data file contains this type of regulated information, contact us before "
        "sending it so that we can discuss masking, obfuscation, or other possible methods to convert your data set "
        "to a format that Bremwick can manage."));
    gdpr->layout()->addWidget(gdprLabel);
    layout->addWidget(gdpr);
    return page;
}

void FeedbackDialog::fillAccounts(Account *account)
{
    auto *model = new FeedbackDialogComboBoxModel(m_accounts);
    int selected = 0;
    for (const Account *listed : CentralInformationManager::instance()->accounts()) {
        auto *item = new QStandardItem(listed->displayName());
        item->setData(listed->sqlId(), Qt::UserRole);
        if (account && listed->sqlId() == account->sqlId())
            selected = model->rowCount();
        model->appendRow(item);
    }
    m_accounts->setModel(model);
    m_accounts->setCurrentIndex(model->rowCount() > 0 ? selected : -1);
}

Account *FeedbackDialog::currentAccount() const
{
    if (m_accounts->currentIndex() < 0)
        return nullptr;
    return CentralInformationManager::instance()->account(m_accounts->currentData(Qt::UserRole).toInt());
}

void FeedbackDialog::updateSendButton(bool forced)
{
    const QString email = m_email->text();
    // An address needs an at sign after its first character; what follows is the server's to check.
    const bool emailOk = email.indexOf(QLatin1Char('@')) > 0 && email.size() > 4;
    const bool textOk = m_text->toPlainText().size() > 5;
    const bool ticketOk = !m_hasTicketId->isChecked() || m_ticketId->text().size() > 8;
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(!forced && emailOk && textOk && ticketOk && !m_sending);
}

void FeedbackDialog::showTicketIdHint()
{
    m_ticketIdError->setStyleSheet(QStringLiteral("QLabel { color: grey;  }"));
    m_ticketIdError->setText(tr(ticketIdHint));
    m_ticketIdError->setEnabled(false);
    updateSendButton(false);
}

void FeedbackDialog::showTicketIdError()
{
    m_ticketIdError->setStyleSheet(QStringLiteral("QLabel { color: red;  }"));
    m_ticketIdError->setText(tr("That doesn't appear to be a valid ticket ID.") + QLatin1Char(' ') + tr(ticketIdHint));
    m_ticketIdError->setEnabled(true);
    updateSendButton(true);
}

void FeedbackDialog::restoreStoredFeedback()
{
    if (!m_sender->hasStoredFeedback())
        return;
    m_email->setText(m_sender->storedEmail());
    // A mood stored under another name than the seven is sent as the plain "OK".
    const int mood = int(moods().indexOf(m_sender->storedMood()));
    m_mood->setCurrentIndex(qMax(0, mood));
    m_text->setPlainText(m_sender->storedText());
    switch (m_sender->storedBundleType()) {
    case 2:
        m_bundle->setChecked(true);
        break;
    case 3:
        m_bundleWithConfig->setChecked(true);
        break;
    default:
        m_noBundle->setChecked(true);
    }
    m_sender->removeStoredFeedback();
}

QList<QByteArray> FeedbackDialog::grabScreenshots()
{
    QList<QWidget *> windows;
    if (BaseWindowManager *manager = VraxDesktopApplication::instance()->windowManager()) {
        windows = manager->serverWindows();
        if (QWidget *polyvane = manager->polyvaneWindow())
            windows.append(polyvane);
    }
    QList<QByteArray> pictures;
    for (QWidget *window : qAsConst(windows)) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        window->grab(window->rect()).save(&buffer, "PNG");
        pictures.append(bytes);
    }
    return pictures;
}

QByteArray FeedbackDialog::attachments(const QList<QByteArray> &screenshots)
{
    Zipper zipper;
    bool complete = true;
    for (int index = 0; index < screenshots.size(); ++index)
        complete &= zipper.addFile(QStringLiteral("vraxdesktop-screenshot-%1.png").arg(index), screenshots.at(index));
    complete &= zipper.addFile(QStringLiteral("debuglog"), fileContent(debugLogPath()));
    if (QFile::exists(rotatedDebugLogPath()))
        complete &= zipper.addFile(QStringLiteral("debuglog-rotated"), fileContent(rotatedDebugLogPath()));
    if (!complete)
        qWarning() << "Some attachments of the feedback could not be zipped";
    const QByteArray archive = zipper.finish();
    qDebug() << "Zipped bytes are " << archive.size();
    return archive;
}

void FeedbackDialog::sendFeedback()
{
    const QString email = m_email->text();
    VraxDesktopDatabase().saveSearchTerm(email);
    AppSettings().setLastUsedContactEmail(email);
    m_sending = true;
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(false);
    const QByteArray archive = attachments(m_attachScreenshots->isChecked() ? grabScreenshots() : QList<QByteArray>());
    showBusy(true);
    const int bundleType = m_bundle->isChecked() ? 2 : m_bundleWithConfig->isChecked() ? 3 : 0;
    const QString ticketId = m_hasTicketId->isChecked() ? m_ticketId->text() : QString();
    const QString mood = moods().value(m_mood->currentIndex(), moods().constFirst());
    m_sender->send(email, m_text->toPlainText(), mood, ticketId, archive, false, bundleType);
}

void FeedbackDialog::showBusy(bool busy)
{
    if (busy)
        m_spinner->start();
    else
        m_spinner->stop();
    m_stack->setCurrentIndex(busy ? 1 : 0);
    m_cloudInfo->setVisible(busy);
}

void FeedbackDialog::sent()
{
    m_sending = false;
    execPlainMessageBox(
        QMessageBox::Information, tr("Send Feedback"), tr("Your feedback has been submitted successfully."), this);
    close();
    deleteLater();
}

void FeedbackDialog::sendFailed(VraxError::ErrorCode code, const QString &message)
{
    Q_UNUSED(code)
    qDebug() << QStringLiteral("Error while sending feedback: %1").arg(message);
    m_sending = false;
    showBusy(false);
    // The user must know the message did not go; it is only kept when the sender could store it.
    QString text = tr("Your feedback could not be sent.");
    if (!message.isEmpty())
        text += QLatin1Char('\n') + message;
    if (m_sender->lastFailureStored())
        text += QLatin1Char('\n') + tr("It has been kept and will be sent again in 5 minutes.");
    execPlainMessageBox(QMessageBox::Warning, tr("Send Feedback"), text, this);
    close();
    deleteLater();
}

void FeedbackDialog::done(int result)
{
    QDialog::done(result);
    // While a send runs the dialog stays alive hidden, so that its answer is still shown; afterwards it goes.
    if (!m_sending)
        deleteLater();
}

void FeedbackDialog::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    QMargins margins = m_buttons->contentsMargins();
    margins.setRight(m_scrollArea->verticalScrollBar()->isVisible() ? 0 : 4);
    m_buttons->setContentsMargins(margins);
}

#include "moc_FeedbackDialog.cpp"
