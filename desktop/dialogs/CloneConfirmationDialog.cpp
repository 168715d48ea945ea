/*
 * Builds a form for the clone's name and, for a device, its host and service URL, and keeps the
 * Clone button enabled only while the required fields hold text. For a device with an account, a
 * ServiceUrlHelper looks up the source's URL and its reply arrives later through
 * serviceUrlArrived(). Callers set the proposed name and the target before showing the dialog and
 * read the fields back after acceptance.
 */
#include "CloneConfirmationDialog.h"

#include "desktop/dialogs/ServiceUrlHelper.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

CloneConfirmationDialog::CloneConfirmationDialog(Account *account, int objId, bool isDevice, QWidget *parent)
    : QDialog(parent)
    , m_isDevice(isDevice)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("CloneConfirmationDialog"));
    resize(404, 139);
    auto *verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(4);
    verticalLayout->setContentsMargins(8, 8, 8, 6);
    m_cloningIntoLabel = new QLabel(this);
    m_cloningIntoLabel->setObjectName(QStringLiteral("cloningIntoLabel"));
    // Shows a target name that contains markup characters literally instead of rendering it as
    // rich text.
    m_cloningIntoLabel->setTextFormat(Qt::PlainText);
    verticalLayout->addWidget(m_cloningIntoLabel);
    auto *formLayout = new QFormLayout;
    formLayout->setObjectName(QStringLiteral("formLayout"));
    formLayout->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    formLayout->setFormAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignVCenter);
    formLayout->setHorizontalSpacing(4);
    formLayout->setVerticalSpacing(4);
    m_nameLineEdit = new QLineEdit(this);
    m_nameLineEdit->setObjectName(QStringLiteral("nameLineEdit"));
    m_nameLineEdit->setPlaceholderText(tr("Required"));
    m_hostLineEdit = new QLineEdit(this);
    m_hostLineEdit->setObjectName(QStringLiteral("hostLineEdit"));
    m_hostLineEdit->setPlaceholderText(tr("Required"));
    m_serviceUrlLineEdit = new QLineEdit(this);
    m_serviceUrlLineEdit->setObjectName(QStringLiteral("serviceUrlLineEdit"));
    auto *nameLabel = new QLabel(tr("Name"), this);
    auto *hostLabel = new QLabel(tr("IP or DNS Name"), this);
    auto *serviceUrlLabel = new QLabel(tr("Service URL"), this);
    formLayout->addRow(nameLabel, m_nameLineEdit);
    formLayout->addRow(hostLabel, m_hostLineEdit);
    formLayout->addRow(serviceUrlLabel, m_serviceUrlLineEdit);
    verticalLayout->addLayout(formLayout);
    m_buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    m_buttonBox->setObjectName(QStringLiteral("buttonBox"));
    verticalLayout->addWidget(m_buttonBox);
    connect(m_buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);

    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    m_buttonBox->button(QDialogButtonBox::Ok)->setText(tr("Clone"));
    // The fields exist for every kind of object and are merely hidden for non-devices, so host()
    // and serviceUrl() can be called regardless. The casts give labels and line edits the one
    // element type the list needs.
    for (QWidget *widget : { static_cast<QWidget *>(hostLabel), static_cast<QWidget *>(m_hostLineEdit),
             static_cast<QWidget *>(serviceUrlLabel), static_cast<QWidget *>(m_serviceUrlLineEdit) })
        widget->setVisible(isDevice);
    // textChanged also fires for setText(), so a name set through setName() is checked like a
    // typed one.
    connect(m_nameLineEdit, &QLineEdit::textChanged, this, &CloneConfirmationDialog::verify);
    if (isDevice) {
        connect(m_hostLineEdit, &QLineEdit::textChanged, this, &CloneConfirmationDialog::verify);
        connect(m_serviceUrlLineEdit, &QLineEdit::textChanged, this, &CloneConfirmationDialog::verify);
        // textEdited fires for user input but not for setText(), so filling in the looked-up URL
        // does not count as an edit.
        connect(m_serviceUrlLineEdit, &QLineEdit::textEdited, this, [this] { m_serviceUrlEdited = true; });
    }
    if (isDevice && account) {
        auto *serviceUrl = new ServiceUrlHelper(account, objId, this);
        connect(serviceUrl, &ServiceUrlHelper::finished, this, &CloneConfirmationDialog::serviceUrlArrived);
    }
    // Checked at once: an empty proposed name must not leave Clone enabled.
    verify();
}

// The argument is ignored and the fields are read directly, which lets one slot serve several line
// edits and the plain call in the constructor. A service URL may stay empty. Spaces count as text,
// as nothing is trimmed.
void CloneConfirmationDialog::verify(const QString &lineEditText)
{
    Q_UNUSED(lineEditText)
    const bool complete = !m_nameLineEdit->text().isEmpty() && (!m_isDevice || !m_hostLineEdit->text().isEmpty());
    m_buttonBox->button(QDialogButtonBox::Ok)->setEnabled(complete);
}

// The edited flag is never cleared, so a user who typed something and deleted it again keeps the
// empty field.
void CloneConfirmationDialog::serviceUrlArrived(const QUrl &url)
{
    if (!m_serviceUrlEdited)
        m_serviceUrlLineEdit->setText(url.toString());
}

void CloneConfirmationDialog::setName(const QString &name)
{
    m_nameLineEdit->setText(name);
}

void CloneConfirmationDialog::setTargetName(const QString &name)
{
    // A name of exactly 72 characters is shown whole; one of 73 is cut to its first 72 and
    // followed by dots.
    constexpr int shownCharacters = 72;
    m_cloningIntoLabel->setText(name.size() > shownCharacters ? tr("Cloning into %1...").arg(name.left(shownCharacters))
                                                              : tr("Cloning into %1").arg(name));
}

QString CloneConfirmationDialog::name() const
{
    return m_nameLineEdit->text();
}

QString CloneConfirmationDialog::host() const
{
    return m_hostLineEdit->text();
}

// Returned as typed, without a check that it forms a valid URL.
QString CloneConfirmationDialog::serviceUrl() const
{
    return m_serviceUrlLineEdit->text();
}

#include "moc_CloneConfirmationDialog.cpp"
