/*
 * Builds the welcome window around an account form and a tray checkbox. When the form reports a
 * loaded account, accountLoaded() tries to save and register it. Success is passed on as
 * accountAdded() with the state of the checkbox; failure goes back to the form as an error, and
 * the window stays open for another try.
 */
#include "FirstRunWindow.h"

#include "desktop/core/CentralInformationManager.h"
#include "desktop/dialogs/AccountEditDialog.h"
#include "desktop/dialogs/AccountSettingsWidget.h"
#include "desktop/storage/Account.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace {
QLabel *textLabel(const QString &text, const char *textType, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    // Plain text keeps Qt from guessing that a string is rich text.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    // Style sheets can select labels by this dynamic property.
    label->setProperty("texttype", QLatin1String(textType));
    return label;
}
} // namespace

FirstRunWindow::FirstRunWindow(QWidget *parent)
    : BaseDesktopWindow(parent)
{
    setObjectName(QStringLiteral("FirstRunWindow"));
    setWindowTitle(QStringLiteral("Vrax Desktop"));
    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(40, 32, 40, 32);
    layout->setSpacing(16);
    layout->addWidget(textLabel(tr("Welcome to Vrax Desktop"), "header", central));
    layout->addWidget(textLabel(tr("Add the Vrax server you want to watch and log in to it."), "title", central));

    // The form keeps the colours of the light theme on a card of its own; the window around it is the brand blue.
    auto *card = new QWidget(central);
    card->setObjectName(QStringLiteral("firstRunCard"));
    card->setAttribute(Qt::WA_StyledBackground, true);
    // The selector names this one widget, so the white background is not inherited by the form's
    // own controls.
    card->setStyleSheet(QStringLiteral("QWidget#firstRunCard { background-color: white; }"));
    auto *cardLayout = new QVBoxLayout(card);
    cardLayout->setContentsMargins(16, 16, 16, 16);
    m_accountForm = new AccountSettingsWidget(card);
    m_accountForm->setAccount(nullptr);
    cardLayout->addWidget(m_accountForm);
    layout->addWidget(card);

    m_showTray = new QCheckBox(tr("Show the tray icon"), central);
    m_showTray->setObjectName(QStringLiteral("showTray"));
    // White, to be readable on the window's blue.
    m_showTray->setStyleSheet(QStringLiteral("QCheckBox { color: white; }"));
    layout->addWidget(m_showTray);
    layout->addStretch(1);
    setCentralWidget(central);
    resize(720, 640);

    connect(m_accountForm, &AccountSettingsWidget::accountLoaded, this, &FirstRunWindow::accountLoaded);
}

// On failure this window disposes of the account. It does so with deleteLater() because the slot
// runs inside the form's own signal, and the object has to last until that has returned.
void FirstRunWindow::accountLoaded(Account *account)
{
    if (!CentralInformationManager::instance()->saveAndRegister(account)) {
        account->deleteLater();
        emit m_accountForm->accountError(AccountEditDialog::accountNotSavedText());
        return;
    }
    // The checkbox is read only now, so a change made while the login was running still counts.
    emit accountAdded(m_showTray->isChecked());
}

void FirstRunWindow::closeEvent(QCloseEvent *event)
{
    // Accepted without deleting the window: it is hidden, and the window manager keeps it.
    emit windowClosing();
    BaseDesktopWindow::closeEvent(event);
}

#include "moc_FirstRunWindow.cpp"
