/*
 * Puts the historic data form into a scrolling, application-modal window that deletes itself when
 * closed. showFor turns the account id into an account, creates the dialog on the heap and returns
 * at once; the constructor builds the window and then loads the form with the object.
 */
#include "desktop/pages/HistoricDataDialog.h"

#include "desktop/core/CentralInformationManager.h"
#include "desktop/pages/HistoricdataWidget.h"
#include "desktop/widgets/UiHelpers.h"

#include <QDialogButtonBox>
#include <QScrollArea>
#include <QVBoxLayout>

HistoricDataDialog::HistoricDataDialog(Account *account, int objId, const QString &objectName, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("HistoricDataDialog"));
    setWindowModality(Qt::ApplicationModal);
    setModal(true);
    setSizeGripEnabled(true);
    setWindowTitle(tr("Historic data"));
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    auto *scrollArea = new QScrollArea(this);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    scrollArea->setFrameShape(QFrame::NoFrame);
    // Lets the contents follow the width of the window; otherwise they would keep their own size
    // and the form could not wrap its rows.
    scrollArea->setWidgetResizable(true);
    scrollArea->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    passFocusToContents(scrollArea);
    // Needs no parent here, since setWidget below takes ownership.
    auto *contents = new QWidget;
    contents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    auto *contentsLayout = new QVBoxLayout(contents);
    contentsLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    m_form = new HistoricdataWidget(contents);
    m_form->setObjectName(QStringLiteral("widget"));
    contentsLayout->addWidget(m_form);
    // The contents need their layout before this call, or the scroll area would not show them
    // properly.
    scrollArea->setWidget(contents);
    layout->addWidget(scrollArea);
    // Ok only closes the window; an export is started by the form's own button.
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, Qt::Horizontal, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    resize(900, 600);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // Closing or accepting deletes the dialog, so it has to be created with new and no pointer to
    // it may be used afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    m_form->load(account, objId);
    m_form->setObjectDisplayName(objectName);
}

void HistoricDataDialog::showFor(int accountSqlId, const QString &objectName, int objId, QWidget *parent)
{
    Account *account = CentralInformationManager::instance()->account(accountSqlId);
    if (!account)
        return;
    auto *dialog = new HistoricDataDialog(account, objId, objectName, parent);
    // QDialog::open would make it modal to the parent's window only.
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->show();
}

#include "moc_HistoricDataDialog.cpp"
