#include "ConfigSelectionDialog.h"

#include "desktop/core/CentralInformationManager.h"
#include "desktop/storage/Account.h"
#include "desktop/widgets/UiHelpers.h"
#include "desktop/widgets/controls/CustomComboBox.h"
#include "desktop/widgets/controls/CustomLabel.h"
#include "desktop/widgets/controls/CustomRadioButton.h"
#include "desktop/widgets/controls/CustomToolButton.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace VraxConfigViewer {

namespace {

constexpr int accountIdRole = Qt::UserRole + 1;
// The box paints its texts as rich text: the row shows the escaped name, and the name itself is kept beside it.
constexpr int accountNameRole = Qt::UserRole + 2;

// The dialog's face, or the system's where Roboto is not installed.
QFont selectionDialogFont(int pointSize, bool bold = false)
{
    QFont font;
    font.setFamilies({ QStringLiteral("Roboto"), QFontDatabase::systemFont(QFontDatabase::GeneralFont).family() });
    font.setPointSize(pointSize);
    font.setBold(bold);
    return font;
}

template<typename Widget> Widget *namedWidget(QWidget *parent, const char *objectName, int pointSize)
{
    auto *widget = new Widget(parent);
    widget->setObjectName(QString::fromLatin1(objectName));
    widget->setFont(selectionDialogFont(pointSize));
    return widget;
}

} // namespace

ConfigSelectionDialog::ConfigSelectionDialog(QWidget *parent)
    : QDialog(parent)
{
    setupUi();
    move(parent->geometry().center() - rect().center());

    m_btnServerSelection->setText(tr("Server"));
    m_btnFileSelection->setText(tr("Local system"));
    setWindowTitle(QStringLiteral("%1").arg(tr("Configuration Viewer")));
    m_btnBrowse->setText(tr("Browse"));
    m_btnBrowse->setButtonType(CustomToolButton::secondaryButton);
    m_btnSubmit->setText(tr("Load configuration"));
    m_btnSubmit->setButtonType(CustomToolButton::primaryButton);
    m_labelSelection->setText(tr("Select a configuration file from a server or your local system:"));
    m_labelInfoText->setText(
        tr("<p>Thank you for showing interest in this feature of Vrax Desktop! Please note that access to and "
           "functionality of this feature are subject to change in the future.</p><p>To load configuration files "
           "from a server, Vrax 22.x.75 or higher is required. You can load earlier configuration files from your "
           "local system.</p>"));
    m_labelFileSelection->setEnabled(false);
    m_btnBrowse->setEnabled(false);
    for (QWidget *label : { m_labelFileSelection, m_labelInfoText, m_labelSelection })
        label->setProperty("texttype", QStringLiteral("customLabel"));
    for (QWidget *button : { m_btnFileSelection, m_btnServerSelection })
        button->setProperty("texttype", QStringLiteral("customRadioButton"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    fillServerList();

    connect(m_btnFileSelection, &QAbstractButton::clicked, this, &ConfigSelectionDialog::modeChanged);
    connect(m_btnServerSelection, &QAbstractButton::clicked, this, &ConfigSelectionDialog::modeChanged);
    connect(m_btnBrowse, &QAbstractButton::clicked, this, &ConfigSelectionDialog::browse);
    connect(
        m_comboBoxServerSelection, &QComboBox::currentIndexChanged, this, &ConfigSelectionDialog::updateSubmitButton);
    connect(m_btnSubmit, &QAbstractButton::clicked, this, &ConfigSelectionDialog::submit);
    updateSubmitButton();
}

ConfigSelectionDialog::~ConfigSelectionDialog() = default;

void ConfigSelectionDialog::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("ConfigSelectionDialog"));
    resize(440, 580);
    auto *verticalLayout2 = new QVBoxLayout(this);
    verticalLayout2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout2->setSpacing(0);
    verticalLayout2->setContentsMargins(0, 0, 0, 0);
    auto *selectionWidget = new QWidget(this);
    selectionWidget->setObjectName(QStringLiteral("selectionWidget"));
    verticalLayout2->addWidget(selectionWidget);
    auto *verticalLayout = new QVBoxLayout(selectionWidget);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(20);
    verticalLayout->setContentsMargins(20, 20, 20, 20);

    m_labelSelection = namedWidget<CustomLabel>(selectionWidget, "labelSelection", 11);
    m_labelSelection->setFont(selectionDialogFont(11, true));
    m_labelSelection->setTextFormat(Qt::PlainText);
    m_labelSelection->setWordWrap(true);
    m_labelSelection->setMargin(0);
    verticalLayout->addWidget(m_labelSelection);

    auto *serverSelectionWidget = new QWidget(selectionWidget);
    serverSelectionWidget->setObjectName(QStringLiteral("serverSelectionWidget"));
    auto *horizontalLayout = new QHBoxLayout(serverSelectionWidget);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    auto *methodSelectionLayout = new QVBoxLayout();
    methodSelectionLayout->setObjectName(QStringLiteral("methodSelectionLayout"));
    methodSelectionLayout->setSpacing(10);
    m_btnServerSelection = namedWidget<CustomRadioButton>(serverSelectionWidget, "btnServerSelection", 14);
    m_btnServerSelection->setChecked(true);
    m_comboBoxServerSelection = namedWidget<CustomComboBox>(serverSelectionWidget, "comboBoxServerSelection", 12);
    m_serverModel = new QStandardItemModel(m_comboBoxServerSelection);
    setComboBoxName(m_comboBoxServerSelection, tr("Server"));
    m_comboBoxServerSelection->setModel(m_serverModel);
    m_btnFileSelection = namedWidget<CustomRadioButton>(serverSelectionWidget, "btnFileSelection", 14);
    auto *fileBrowserLayout = new QHBoxLayout();
    fileBrowserLayout->setObjectName(QStringLiteral("fileBrowserLayout"));
    m_labelFileSelection = namedWidget<CustomLabel>(serverSelectionWidget, "labelFileSelection", 9);
    // Shows a path of the local system, which is no mark-up.
    m_labelFileSelection->setTextFormat(Qt::PlainText);
    m_labelFileSelection->setWordWrap(true);
    m_labelFileSelection->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_btnBrowse = namedWidget<CustomToolButton>(serverSelectionWidget, "btnBrowse", 12);
    fileBrowserLayout->addWidget(m_labelFileSelection);
    fileBrowserLayout->addWidget(m_btnBrowse);
    methodSelectionLayout->addWidget(m_btnServerSelection);
    methodSelectionLayout->addWidget(m_comboBoxServerSelection);
    methodSelectionLayout->addWidget(m_btnFileSelection);
    methodSelectionLayout->addLayout(fileBrowserLayout);
    horizontalLayout->addLayout(methodSelectionLayout);
    verticalLayout->addWidget(serverSelectionWidget);

    auto *submitLayout = new QHBoxLayout();
    submitLayout->setObjectName(QStringLiteral("submitLayout"));
    submitLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_btnSubmit = namedWidget<CustomToolButton>(selectionWidget, "btnSubmit", 12);
    m_btnSubmit->setSizePolicy(QSizePolicy::Fixed, m_btnSubmit->sizePolicy().verticalPolicy());
    m_btnSubmit->setToolButtonStyle(Qt::ToolButtonTextOnly);
    submitLayout->addWidget(m_btnSubmit);
    verticalLayout->addLayout(submitLayout);

    m_labelInfoText = namedWidget<CustomLabel>(selectionWidget, "labelInfoText", 11);
    m_labelInfoText->setFrameShape(QFrame::NoFrame);
    m_labelInfoText->setTextFormat(Qt::RichText);
    m_labelInfoText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_labelInfoText->setWordWrap(true);
    verticalLayout->addWidget(m_labelInfoText);
    verticalLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    m_labelFileSelection->setText(tr("Select file from local system"));
}

void ConfigSelectionDialog::fillServerList()
{
    int firstEnabled = -1;
    for (const Account *account : CentralInformationManager::instance()->accounts()) {
        if (!account)
            continue;
        auto *item = new QStandardItem(account->displayName().toHtmlEscaped());
        item->setData(account->sqlId(), accountIdRole);
        item->setData(account->displayName(), accountNameRole);
        if (!account->isAdmin()) {
            item->setEnabled(false);
            item->setToolTip(tr("You have no administrator access rights to this Vrax server."));
        } else if (!account->isValid()) {
            item->setEnabled(false);
            item->setToolTip(tr("The Vrax server is not accessible."));
        } else if (firstEnabled < 0) {
            firstEnabled = m_serverModel->rowCount();
        }
        m_serverModel->appendRow(item);
    }
    if (firstEnabled >= 0)
        m_comboBoxServerSelection->setCurrentIndex(firstEnabled);
}

QString ConfigSelectionDialog::selectedFile() const
{
    return m_selectedFile;
}

QString ConfigSelectionDialog::selectedServerName() const
{
    return m_selectedServerName;
}

int ConfigSelectionDialog::selectedServerId() const
{
    return m_selectedServerId;
}

void ConfigSelectionDialog::setServerSelectionAvailable(bool available)
{
    m_btnServerSelection->setEnabled(available);
    if (!available)
        m_btnFileSelection->setChecked(true);
    modeChanged();
}

bool ConfigSelectionDialog::isValidConfigFile(const QString &path)
{
    return !path.isEmpty() && QFileInfo(path).suffix() == QLatin1String("dat");
}

bool ConfigSelectionDialog::serverMode() const
{
    return m_btnServerSelection->isChecked();
}

bool ConfigSelectionDialog::currentServerEnabled() const
{
    const QStandardItem *item = m_serverModel->item(m_comboBoxServerSelection->currentIndex());
    return item && item->isEnabled();
}

void ConfigSelectionDialog::modeChanged()
{
    if (!m_btnServerSelection->isChecked() && !m_btnFileSelection->isChecked())
        m_btnServerSelection->setChecked(true);
    const bool server = serverMode();
    m_btnBrowse->setEnabled(!server);
    m_labelFileSelection->setEnabled(!server);
    m_comboBoxServerSelection->setEnabled(server);
    updateSubmitButton();
}

void ConfigSelectionDialog::updateSubmitButton()
{
    m_btnSubmit->setEnabled(serverMode() ? currentServerEnabled() : isValidConfigFile(m_browsedPath));
}

QString ConfigSelectionDialog::askForFile()
{
    return QFileDialog::getOpenFileName(this, tr("Select Files - Vrax Configuration Viewer"), QString(),
        tr("Vrax Configuration Files (*.dat);;All Files (*)"));
}

void ConfigSelectionDialog::browse()
{
    const QString path = askForFile();
    if (path.isEmpty())
        return;
    m_browsedPath = path;
    if (isValidConfigFile(path))
        m_labelFileSelection->setText(path);
    updateSubmitButton();
}

void ConfigSelectionDialog::submit()
{
    if (m_btnFileSelection->isChecked() && isValidConfigFile(m_browsedPath)) {
        m_selectedFile = m_browsedPath;
        emit triggeredSubmitWithFileButton();
    } else if (serverMode() && currentServerEnabled()) {
        m_selectedServerName = m_comboBoxServerSelection->currentData(accountNameRole).toString();
        m_selectedServerId = m_comboBoxServerSelection->currentData(accountIdRole).toInt();
        emit triggeredSubmitWithFileFromServerButton();
    }
}

} // namespace VraxConfigViewer

#include "moc_ConfigSelectionDialog.cpp"
