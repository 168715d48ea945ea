#include "DeviceToolEditDialog.h"

#include "desktop/dialogs/QuickTipsDialog.h"
#include "desktop/tools/DeviceTool.h"
#include "desktop/widgets/UiHelpers.h"
#include "desktop/widgets/controls/ComboBoxListView.h"
#include "desktop/widgets/controls/CustomKeySequenceEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace DeviceToolEditDialogInternal {
// The label of a field, which a screen reader reads as the field's name. A field that edits in a line of its own
// inside (an editable list, a key sequence) has that line named by the label's words too, as the reader reads the
// line and not the field around it.
QLabel *label(const QString &name, const QString &text, QWidget *parent, QWidget *field = nullptr)
{
    auto *created = new QLabel(text, parent);
    created->setObjectName(name);
    if (!field)
        return created;
    created->setBuddy(field);
    if (auto *line = field->findChild<QLineEdit *>())
        line->setAccessibleName(QString(text).remove(QLatin1Char(':')).trimmed());
    return created;
}
} // namespace DeviceToolEditDialogInternal

DeviceToolEditDialog::DeviceToolEditDialog(DeviceTool *tool, QWidget *parent)
    : QDialog(parent)
    , m_tool(tool)
{
    buildForm();
    setWindowTitle(m_tool->id() < 1 ? tr("Add Device Tool") : tr("Edit Device Tool"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    const QMap<QString, QString> &interpreters = DeviceTool::interpreters();
    for (auto it = interpreters.cbegin(); it != interpreters.cend(); ++it)
        m_interpreterComboBox->addItem(it.value(), it.key());
    connect(m_interpreterComboBox, &QComboBox::currentTextChanged, this, &DeviceToolEditDialog::interpreterChanged);
    loadDeviceTool();
    interpreterChanged();
    adjustToToolVersion();
    connect(m_nameLineEdit, &QLineEdit::textChanged, this,
        [this](const QString &name) { saveButton()->setEnabled(!name.isEmpty()); });
    connect(m_buttonBox, &QDialogButtonBox::accepted, this, [this] {
        accept();
        saveDeviceTool();
        saveButton()->setEnabled(false);
    });
    connect(m_buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_searchFileButton, &QPushButton::clicked, this, &DeviceToolEditDialog::browse);
    connect(m_quickTipButton, &QPushButton::clicked, this, &DeviceToolEditDialog::showShortcutsTip);
}

DeviceToolEditDialog::~DeviceToolEditDialog() = default;

void DeviceToolEditDialog::buildForm()
{
    using DeviceToolEditDialogInternal::label;
    setObjectName(QStringLiteral("DeviceToolEditDialog"));
    resize(626, 349);
    setWindowModality(Qt::ApplicationModal);
    setSizeGripEnabled(true);
    auto *layout = new QVBoxLayout(this);
    auto *form = new QGridLayout;
    m_nameLineEdit = new QLineEdit(this);
    m_nameLineEdit->setObjectName(QStringLiteral("nameLineEdit"));
    m_commandLineEdit = new QLineEdit(this);
    m_commandLineEdit->setObjectName(QStringLiteral("commandLineEdit"));
    m_searchFileButton = new QPushButton(tr("Browse"), this);
    m_searchFileButton->setObjectName(QStringLiteral("searchFileButton"));
    m_parametersLineEdit = new QLineEdit(this);
    m_parametersLineEdit->setObjectName(QStringLiteral("parametersLineEdit"));
    m_interpreterComboBox = new QComboBox(this);
    m_interpreterComboBox->setObjectName(QStringLiteral("interpreterComboBox"));
    m_interpreterComboBox->setEditable(true);
    m_interpreterComboBox->setView(new ComboBoxListView(m_interpreterComboBox));
    m_shortcutKeySequenceEdit = new CustomKeySequenceEdit(this);
    m_shortcutKeySequenceEdit->setObjectName(QStringLiteral("shortcutKeySequenceEdit"));
    m_shortcutKeySequenceEdit->setToolTip(tr("Available keys for shortcuts are F6 to F12."));
    m_quickTipButton
        = new QPushButton(QIcon(QStringLiteral(":/images/resources/graphics/info_icon.png")), QString(), this);
    m_quickTipButton->setObjectName(QStringLiteral("quickTipButton"));
    setControlAction(m_quickTipButton, tr("Go to Quick Tip"));
    m_parametersLabel = label(QStringLiteral("parametersLabel"), tr("Parameters:"), this, m_parametersLineEdit);
    m_shortcutLabel = label(QStringLiteral("shortcutLabel"), tr("Shortcut:"), this, m_shortcutKeySequenceEdit);
    form->addWidget(label(QStringLiteral("nameLabel"), tr("Name:"), this, m_nameLineEdit), 0, 0);
    form->addWidget(m_nameLineEdit, 0, 1, 1, 2);
    form->addWidget(label(QStringLiteral("commandLabel"), tr("Command:"), this, m_commandLineEdit), 1, 0);
    form->addWidget(m_commandLineEdit, 1, 1);
    form->addWidget(m_searchFileButton, 1, 2);
    form->addWidget(m_parametersLabel, 2, 0);
    form->addWidget(m_parametersLineEdit, 2, 1, 1, 2);
    form->addWidget(label(QStringLiteral("interpreterLabel"), tr("Interpreter:"), this, m_interpreterComboBox), 3, 0);
    form->addWidget(m_interpreterComboBox, 3, 1, 1, 2);
    form->addWidget(m_shortcutLabel, 4, 0);
    form->addWidget(m_shortcutKeySequenceEdit, 4, 1);
    form->addWidget(m_quickTipButton, 4, 2);
    layout->addLayout(form);
    m_closeInterpreterCheckBox = new QCheckBox(tr("Close interpreter when finished"), this);
    m_closeInterpreterCheckBox->setObjectName(QStringLiteral("closeInterpreterCheckBox"));
    layout->addWidget(m_closeInterpreterCheckBox);
    layout->addWidget(label(QStringLiteral("placeholdersLabel"), tr("Available placeholders for parameters:"), this));
    auto *legend = new QGridLayout;
    const char *const rows[][4] = {
        { "groupsLabel", QT_TR_NOOP("Groups:"), "placeholderGroupsLabel", "%id, %name" },
        { "devicesLabel", QT_TR_NOOP("Devices:"), "placeholderDevicesLabel", "%id, %name, %host" },
        { "sensorsLabel", QT_TR_NOOP("Sensors:"), "placeholderSensorsLabel",
            "%id, %name, %host, %message, %value, %type" },
    };
    for (int row = 0; row < 3; ++row) {
        legend->addWidget(label(QLatin1String(rows[row][0]), tr(rows[row][1]), this), row, 0);
        legend->addWidget(label(QLatin1String(rows[row][2]), QLatin1String(rows[row][3]), this), row, 1);
    }
    legend->setColumnStretch(1, 1);
    layout->addLayout(legend);
    layout->addWidget(
        label(QStringLiteral("availableKeysLabel"), tr("Available keys for shortcuts are F6 to F12."), this));
    m_buttonBox = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    m_buttonBox->setObjectName(QStringLiteral("buttonBox"));
    layout->addWidget(m_buttonBox);
}

QPushButton *DeviceToolEditDialog::saveButton() const
{
    return m_buttonBox->button(QDialogButtonBox::Save);
}

void DeviceToolEditDialog::loadDeviceTool()
{
    m_nameLineEdit->setText(m_tool->name());
    m_commandLineEdit->setText(m_tool->command());
    const QString interpreter = m_tool->interpreter();
    if (!DeviceTool::interpreters().contains(interpreter))
        m_interpreterComboBox->addItem(DeviceTool::interpreters().value(interpreter), interpreter);
    m_interpreterComboBox->setCurrentIndex(
        m_interpreterComboBox->findData(interpreter, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive));
    m_closeInterpreterCheckBox->setChecked(m_tool->closeWhenFinished());
    m_parametersLineEdit->setText(m_tool->parameters());
    m_shortcutKeySequenceEdit->setKeySequence(QKeySequence::fromString(m_tool->shortcut(), QKeySequence::PortableText));
}

void DeviceToolEditDialog::adjustToToolVersion()
{
    const bool legacy = m_tool->deviceToolVersion() == DeviceTool::LegacyVersion;
    for (QWidget *widget : std::initializer_list<QWidget *> {
             m_parametersLabel, m_parametersLineEdit, m_searchFileButton, m_shortcutLabel, m_shortcutKeySequenceEdit })
        widget->setVisible(!legacy);
    // Current tools take their program only through Browse; a legacy tool's whole line is typed.
    m_commandLineEdit->setReadOnly(!legacy);
}

void DeviceToolEditDialog::interpreterChanged()
{
    const QString interpreter = m_interpreterComboBox->currentData().toString();
    const bool closes = interpreter == QLatin1String("cmd.exe") || interpreter == QLatin1String("powershell.exe");
    if (!closes)
        m_closeInterpreterCheckBox->setChecked(false);
    m_closeInterpreterCheckBox->setEnabled(closes);
}

int DeviceToolEditDialog::exec()
{
    saveButton()->setEnabled(!m_nameLineEdit->text().isEmpty());
    return QDialog::exec();
}

void DeviceToolEditDialog::saveDeviceTool()
{
    m_tool->setName(m_nameLineEdit->text());
    m_tool->setCommand(m_commandLineEdit->text());
    m_tool->setParameters(m_parametersLineEdit->text());
    m_tool->setInterpreter(m_interpreterComboBox->currentData().toString());
    m_tool->setShortcut(m_shortcutKeySequenceEdit->keySequence().toString(QKeySequence::PortableText));
    m_tool->setCloseWhenFinished(m_closeInterpreterCheckBox->isChecked());
}

void DeviceToolEditDialog::browse()
{
    const QString file = QFileDialog::getOpenFileName(this, tr("Open File"));
    if (!file.isEmpty())
        m_commandLineEdit->setText(file);
}

void DeviceToolEditDialog::showShortcutsTip()
{
    constexpr int shortcutsTip = 1;
    QPointer<QuickTipsDialog> tips = new QuickTipsDialog;
    tips->setWindowState(tips->windowState() & ~Qt::WindowMinimized);
    tips->activateWindow();
    tips->browseAll();
    tips->showPage(shortcutsTip);
    tips->exec();
    // Closing by the title bar frees the tips on its own; Escape only hides them.
    if (tips)
        tips->deleteLater();
}

#include "moc_DeviceToolEditDialog.cpp"
