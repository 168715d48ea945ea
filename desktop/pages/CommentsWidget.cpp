/*
 * Shows an object's comment for editing and passes the edited text on in one of two ways. load and
 * updateCommentText fill the editor through showComment and then bind the Save button, the first
 * to save, which sends a request to the server, the second to handOver, which only emits the text.
 * m_acceptedConnection holds the current binding, so whichever of the two ran last decides what
 * Save does.
 */
#include "CommentsWidget.h"

#include "desktop/api/SetCommentsRequest.h"
#include "desktop/core/CentralInformationManager.h"
#include "desktop/storage/Account.h"
#include "desktop/widgets/UiHelpers.h"

#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

CommentsWidget::CommentsWidget(QWidget *parent)
    : QWidget(parent)
{
    setupForm();
    // Changes of the text enable Save, including the one showComment makes by filling the editor.
    connect(m_editor, &QPlainTextEdit::textChanged, this,
        [this] { m_buttonBox->button(QDialogButtonBox::Save)->setEnabled(true); });
}

void CommentsWidget::setupForm()
{
    setObjectName(QStringLiteral("CommentsWidget"));
    resize(400, 301);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    m_editor = new QPlainTextEdit(this);
    m_editor->setObjectName(QStringLiteral("plainTextEdit"));
    m_editor->setFrameShape(QFrame::Box);
    m_editor->setFrameShadow(QFrame::Plain);
    m_editor->setPlaceholderText(tr("No comments have been entered."));
    m_editor->setAccessibleName(tr("Comments"));
    layout->addWidget(m_editor);
    m_buttonBox = new QDialogButtonBox(QDialogButtonBox::Save, this);
    m_buttonBox->setObjectName(QStringLiteral("buttonBox"));
    layout->addWidget(m_buttonBox);
}

void CommentsWidget::load(Account *account, QNetworkAccessManager *manager, int objId, const QString &comment)
{
    // The id is kept rather than the pointer, and save looks the account up again; without an
    // account the id is -1 and the comment is shown read-only.
    m_accountSqlId = account ? account->sqlId() : -1;
    m_manager = manager;
    m_objId = objId;
    showComment(comment, !account || account->readOnly());
    // One binding however often the tab is loaded: one click sends one request.
    disconnect(m_acceptedConnection);
    m_acceptedConnection = connect(m_buttonBox, &QDialogButtonBox::accepted, this, &CommentsWidget::save);
}

void CommentsWidget::updateCommentText(const QString &comment, bool readOnly)
{
    showComment(comment, readOnly);
    disconnect(m_acceptedConnection);
    m_acceptedConnection = connect(m_buttonBox, &QDialogButtonBox::accepted, this, &CommentsWidget::handOver);
}

void CommentsWidget::showComment(const QString &comment, bool readOnly)
{
    m_editor->setPlainText(comment);
    m_editor->setEnabled(!readOnly);
    m_buttonBox->button(QDialogButtonBox::Save)->setVisible(!readOnly);
    // Must come after setPlainText, whose textChanged signal may just have enabled the button;
    // Save then stays off until the user edits.
    m_buttonBox->button(QDialogButtonBox::Save)->setEnabled(false);
}

void CommentsWidget::handOver()
{
    emit commentUpdated(m_editor->toPlainText());
}

void CommentsWidget::save()
{
    Account *account = CentralInformationManager::instance()->account(m_accountSqlId);
    // An account removed since load, or a manager already destroyed, ends the save before a
    // request is made.
    if (!account || !m_manager)
        return;
    const QString comment = m_editor->toPlainText();
    // The request belongs to the tab's host and frees itself once answered, so that a switch away from the tab
    // neither cuts the save short nor leaves the request behind.
    auto *request = new SetCommentsRequest(m_manager, account, m_objId, comment, parent());
    connect(request, &BaseRequest::success, request, &QObject::deleteLater);
    connect(request, &BaseRequest::error, request, &QObject::deleteLater);
    // The signal carries the text that was sent, even if the user has typed on since; with this
    // widget as context, nothing is called once it is gone.
    connect(request, &BaseRequest::success, this, [this, comment] { emit commentUpdated(comment); });
    // The user's text stays in the editor, so that the save can be tried again.
    connect(request, &BaseRequest::error, this, [this](VraxError::ErrorCode, const QString &message) {
        showActionFailure(this, tr("Comments"), tr("The comment could not be saved."), message);
    });
    request->go();
}

#include "moc_CommentsWidget.cpp"
