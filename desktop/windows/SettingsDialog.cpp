/*
 * Builds the modal settings dialog from one table with a row for each page. setupUi turns each row
 * into a side button and a stacked page under the same index, and that index is also the value of
 * SettingsDialog::Page. The constructor connects the buttons once the form exists. From then on a
 * user's click and selectPage take the same path: the button is checked, its toggled signal
 * switches the stack, and the stack is named after the button.
 */
#include "SettingsDialog.h"

#include "desktop/api/SettingsSsoWidget.h"
#include "desktop/dialogs/SettingsAccountWidget.h"
#include "desktop/dialogs/SettingsCertificateWidget.h"
#include "desktop/dialogs/SettingsTrayWidget.h"
#include "desktop/dialogs/SettingsUpdatesWidget.h"
#include "desktop/tools/SettingsDeviceToolsWidget.h"
#include "desktop/widgets/UiHelpers.h"
#include "desktop/widgets/controls/StandardMultiShadowEffect.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace SettingsDialogInternal {
struct PageEntry
{
    const char *button;
    const char *text;
    const char *icon;
    const char *page;
};

// The rows must keep the order of SettingsDialog::Page, because setupUi passes the row number to
// createPage: row 4 makes ssoButton and, as Sso is 4, a SettingsSsoWidget. QT_TRANSLATE_NOOP only
// marks the texts for translation; retranslateUi looks them up in the same SettingsDialog context.
const PageEntry pageEntries[SettingsDialogForm::PageCount] = {
    { "accountsButton", QT_TRANSLATE_NOOP("SettingsDialog", "Accounts"), ":/settingsdialog/account_dark",
        "accountSettingsPage" },
    { "certificatesButton", QT_TRANSLATE_NOOP("SettingsDialog", "Certificates"), ":/settingsdialog/certificates_dark",
        "certificatePage" },
    { "uiButton", QT_TRANSLATE_NOOP("SettingsDialog", "User Interface"), ":/settingsdialog/updates_dark",
        "updatesPage" },
    { "trayButton", QT_TRANSLATE_NOOP("SettingsDialog", "Notifications"), ":/settingsdialog/notifications_dark",
        "trayPage" },
    { "ssoButton", QT_TRANSLATE_NOOP("SettingsDialog", "SSO"), ":/settingsdialog/sso", "ssoPage" },
    { "deviceToolsButton", QT_TRANSLATE_NOOP("SettingsDialog", "Device Tools"), ":/settingsdialog/tools_dark",
        "devicetoolsPage" },
};

// The page has no parent yet; the stack takes ownership when setupUi adds it.
QWidget *createPage(int index)
{
    switch (index) {
    case SettingsDialog::Accounts:
        return new SettingsAccountWidget;
    case SettingsDialog::Certificates:
        return new SettingsCertificateWidget;
    case SettingsDialog::UserInterface:
        return new SettingsUpdatesWidget;
    case SettingsDialog::Notifications:
        return new SettingsTrayWidget;
    case SettingsDialog::Sso:
        return new SettingsSsoWidget;
    case SettingsDialog::DeviceTools:
        return new SettingsDeviceToolsWidget;
    default:
        return nullptr;
    }
}
} // namespace SettingsDialogInternal

// The images live in the static desktop library; nothing else makes the linker keep their initialiser.
static void initSettingsDialogResources()
{
    // The static initialiser runs once per process, however many dialogs are opened.
    // Q_INIT_RESOURCE cannot be used inside a namespace, so this function stays outside
    // SettingsDialogInternal.
    static const bool registered = [] {
        Q_INIT_RESOURCE(settings_dialog);
        return true;
    }();
    Q_UNUSED(registered)
}

void SettingsDialogForm::setupUi(QDialog *dialog)
{
    using namespace SettingsDialogInternal;
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("SettingsDialog"));
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->resize(814, 600);
    dialog->setStyleSheet(QString());
    dialog->setSizeGripEnabled(true);
    dialog->setModal(true);

    horizontalLayout = new QHBoxLayout(dialog);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);

    sidebarWidget = new QWidget(dialog);
    sidebarWidget->setObjectName(QStringLiteral("sidebarWidget"));
    sidebarWidget->setMinimumWidth(100);
    verticalLayout = new QVBoxLayout(sidebarWidget);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 1, 0);

    stackedWidget = new QStackedWidget(dialog);
    stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    stackedWidget->setFrameShadow(QFrame::Plain);

    // A button group is exclusive by default: checking one button unchecks the one before, so one
    // page at a time counts as selected.
    buttonGroup = new QButtonGroup(dialog);
    buttonGroup->setObjectName(QStringLiteral("buttonGroup"));
    for (int i = 0; i < PageCount; ++i) {
        auto *button = new QToolButton(sidebarWidget);
        button->setObjectName(QLatin1String(pageEntries[i].button));
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        button->setMinimumSize(100, 85);
        button->setIcon(QIcon(QLatin1String(pageEntries[i].icon)));
        button->setIconSize(QSize(30, 30));
        button->setCheckable(true);
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        // Each entry chooses a page: read as a tab, selected while its page shows, not as a check box.
        setNavigationEntry(button);
        buttonGroup->addButton(button);
        verticalLayout->addWidget(button);
        buttons[i] = button;

        QWidget *page = createPage(i);
        if (!page) {
            // A page that is not part of this build keeps its place, so the other pages keep their indexes; its
            // button stays hidden.
            page = new QWidget;
            button->hide();
        }
        page->setObjectName(QLatin1String(pageEntries[i].page));
        // What a page says of itself is read with its tab.
        button->setAccessibleDescription(page->accessibleDescription());
        stackedWidget->addWidget(page);
    }
    // No toggled handler is connected yet, so this only marks the button; the page is chosen by
    // setCurrentIndex at the end.
    buttons[0]->setChecked(true);
    buttons[0]->setPopupMode(QToolButton::InstantPopup);
    verticalLayout->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));

    horizontalLayout->addWidget(sidebarWidget);
    horizontalLayout->addWidget(stackedWidget);

    // Must come after the loop: it writes to every button and reads the stack's current index,
    // which is -1 while the stack is empty.
    retranslateUi(dialog);
    stackedWidget->setCurrentIndex(0);
}

void SettingsDialogForm::retranslateUi(QDialog *dialog)
{
    dialog->setWindowTitle(tr("Settings"));
    for (int i = 0; i < PageCount; ++i)
        buttons[i]->setText(tr(SettingsDialogInternal::pageEntries[i].text));
    nameShownPage();
}

void SettingsDialogForm::nameShownPage()
{
    // A screen reader names the stack of pages as the focus enters a page: by the page's own name, not as an unnamed
    // pane.
    stackedWidget->setAccessibleName(buttons[stackedWidget->currentIndex()]->text());
}

SettingsDialog::SettingsDialog(QWidget *parent)
    : InactiveBluredDialog(parent)
    , ui(new SettingsDialogForm)
{
    // Comes before setupUi, which makes the button icons from these resources.
    initSettingsDialogResources();
    setWindowFlags(Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Closing deletes the dialog, so it must live on the heap and a caller must not use its
    // pointer afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    ui->setupUi(this);
    // Replaces the title that retranslateUi has set within setupUi, so it has to follow that call.
    setWindowTitle(tr("Vrax Desktop Settings"));
    ui->sidebarWidget->setGraphicsEffect(new StandardMultiShadowEffect(1, ui->sidebarWidget));
    for (int i = 0; i < SettingsDialogForm::PageCount; ++i) {
        // A change of page toggles two buttons. Going from Accounts to SSO, button 0 reports false
        // and is ignored, while button 4 reports true and shows page 4.
        connect(ui->buttons[i], &QToolButton::toggled, this, [this, i](bool checked) {
            if (!checked)
                return;
            ui->stackedWidget->setCurrentIndex(i);
            ui->nameShownPage();
        });
    }
}

SettingsDialog::~SettingsDialog()
{
    // Frees only the struct of pointers; the widgets belong to the dialog and go with it as its
    // children.
    delete ui;
}

void SettingsDialog::selectPage(int page)
{
    // isVisibleTo asks whether the button itself was hidden. isVisible would be false for every
    // button until the dialog is on screen, and a page could not be chosen before showing it.
    if (page < 0 || page >= SettingsDialogForm::PageCount || !ui->buttons[page]->isVisibleTo(ui->sidebarWidget))
        return;
    ui->buttons[page]->click();
}

#include "moc_SettingsDialog.cpp"
