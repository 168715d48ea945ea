/*
 * Builds the window of an update dialog and starts the check in its constructor. The UpdateManager
 * is a child of the dialog and reports back through signals: a decision goes to the subclass's
 * decisionReached, an error to checkFailed, which writes it to the status line. The notes widget
 * stays hidden until showNotes gets text to show.
 */
#include "UpdateManifestDialog.h"

#include "UpdateManager.h"
#include "desktop/widgets/ReleaseNotesWidget.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QTextEdit>
#include <QVBoxLayout>

UpdateManifestDialog::UpdateManifestDialog(const QString &title, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(title);
    auto *layout = new QVBoxLayout(this);
    m_status = new QLabel(tr("Checking for updates..."), this);
    m_status->setObjectName(QStringLiteral("statusLabel"));
    // The label also shows error messages, and Qt's default format would render any that look like
    // markup.
    m_status->setTextFormat(Qt::PlainText);
    m_status->setWordWrap(true);
    layout->addWidget(m_status);
    m_notes = new ReleaseNotesWidget(this);
    m_notes->setVisible(false);
    layout->addWidget(m_notes, 1);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(520, 200);

    auto *manager = new UpdateManager(this);
    connect(manager, &UpdateManager::decisionReached, this, &UpdateManifestDialog::decisionReached);
    connect(manager, &UpdateManager::error, this, &UpdateManifestDialog::checkFailed);
    manager->start(true, false);
}

QString UpdateManifestDialog::statusText() const
{
    return m_status->text();
}

// Asks isHidden rather than isVisible, because a child of a dialog not yet on screen is not
// visible even when its notes are set.
QString UpdateManifestDialog::notesText() const
{
    return m_notes->isHidden() ? QString() : m_notes->textEdit()->toPlainText();
}

void UpdateManifestDialog::setStatus(const QString &text)
{
    m_status->setText(text);
}

// Blank notes change nothing, so the widget keeps its state. Otherwise the height grows to at
// least 420: a dialog 200 high becomes 420, one of 600 stays as it is.
void UpdateManifestDialog::showNotes(const QString &notes)
{
    if (notes.trimmed().isEmpty())
        return;
    m_notes->textEdit()->setPlainText(notes);
    m_notes->setVisible(true);
    resize(width(), qMax(height(), 420));
}

void UpdateManifestDialog::checkFailed(const QString &message)
{
    setStatus(tr("The update service could not be reached: %1").arg(message));
}

#include "moc_UpdateManifestDialog.cpp"
