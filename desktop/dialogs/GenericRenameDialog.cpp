/*
 * Builds a small dialog that shows the current name above a line edit already filled with it. Ok
 * emits the edited text through stringForRename and closes the dialog, while Cancel closes it
 * without a signal. The dialog renames nothing itself, so a caller has to connect to the signal
 * before the user can confirm.
 */
#include "GenericRenameDialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

GenericRenameDialog::GenericRenameDialog(const QString &name, QWidget *parent)
    : QDialog(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("GenericRenameDialog"));
    resize(395, 119);
    setWindowTitle(tr("Rename"));
    auto *verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(10);
    verticalLayout->setContentsMargins(9, 9, 9, 9);
    auto *horizontalLayout = new QHBoxLayout;
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    auto *actionLabel = new QLabel(tr("Rename"), this);
    actionLabel->setObjectName(QStringLiteral("actionLabel"));
    QFont bold = actionLabel->font();
    bold.setBold(true);
    actionLabel->setFont(bold);
    actionLabel->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignTop);
    // The current name may come from a server: shown as it is, never as markup.
    m_renameLabel = new QLabel(this);
    m_renameLabel->setObjectName(QStringLiteral("renameLabel"));
    m_renameLabel->setTextFormat(Qt::PlainText);
    m_renameLabel->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignTop);
    m_renameLabel->setWordWrap(true);
    horizontalLayout->addWidget(actionLabel);
    horizontalLayout->addWidget(m_renameLabel);
    // Index 1 is the name label: it takes all the spare width, so a long name wraps as late as
    // possible.
    horizontalLayout->setStretch(1, 1);
    verticalLayout->addLayout(horizontalLayout);
    // This spacer and its twin below the line edit share the spare height, which keeps the edit
    // centred between them.
    verticalLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    m_renameLineEdit = new QLineEdit(this);
    m_renameLineEdit->setObjectName(QStringLiteral("renameLineEdit"));
    verticalLayout->addWidget(m_renameLineEdit);
    verticalLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    m_buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_buttonBox->setObjectName(QStringLiteral("buttonBox"));
    verticalLayout->addWidget(m_buttonBox);

    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // The widgets handed out by renameLineEdit() and buttonBox() are freed together with the
    // dialog, so those pointers must not outlive it.
    setAttribute(Qt::WA_DeleteOnClose);
    m_renameLabel->setText(name);
    m_renameLineEdit->setText(name);
    connect(m_buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The text is passed on as typed, so an empty or unchanged name is reported as well and the
    // receiver has to deal with it. The signal precedes accept(), because accepting closes the
    // dialog and so leads to its deletion.
    connect(m_buttonBox, &QDialogButtonBox::accepted, this, [this] {
        emit stringForRename(m_renameLineEdit->text());
        accept();
    });
}

#include "moc_GenericRenameDialog.cpp"
