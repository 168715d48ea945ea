/*
 * Keeps one login dialog at a time on the shared profile: showing a new one first closes the old.
 * Only the server-side kind has its error and token signals passed on.
 */
#include "SSOWebDialogHelper.h"

#include "desktop/api/SSOWebEngineProfile.h"
#include "desktop/api/SsoWebPopupDialog.h"

#include <QWebEnginePage>

SSOWebDialogHelper::SSOWebDialogHelper(QObject *parent)
    : QObject(parent)
{ }

SSOWebDialogHelper::~SSOWebDialogHelper()
{
    closeAuthDialog();
}

WebPopupDialog *SSOWebDialogHelper::dialog() const
{
    return m_dialog;
}

void SSOWebDialogHelper::showAuthDialog(const QUrl &url, bool clientSideSso)
{
    closeAuthDialog();
    if (clientSideSso) {
        m_dialog = new WebPopupDialog(SSOWebEngineProfile::instance());
    } else {
        auto *dialog = new SsoWebPopupDialog(SSOWebEngineProfile::instance());
        dialog->setUrl(url);
        connect(dialog, &SsoWebPopupDialog::error, this, &SSOWebDialogHelper::error);
        connect(dialog, &SsoWebPopupDialog::success, this, &SSOWebDialogHelper::tokenReceived);
        m_dialog = dialog;
    }
    m_dialog->setWindowModality(Qt::ApplicationModal);
    // A dismissal by the user also ends in closeAuthDialog, so m_dialog does not keep pointing at
    // a rejected dialog.
    connect(m_dialog, &QDialog::rejected, this, &SSOWebDialogHelper::closeAuthDialog);
    m_dialog->resize(800, 800);
    m_dialog->page()->load(url);
    m_dialog->raise();
    m_dialog->show();
}

void SSOWebDialogHelper::showAuthDialogFromQml(const QVariant &url, bool clientSideSso)
{
    showAuthDialog(QUrl(url.toString()), clientSideSso);
}

void SSOWebDialogHelper::closeAuthDialog()
{
    if (!m_dialog)
        return;
    WebPopupDialog *dialog = m_dialog;
    // Cleared before close(), since closing a visible QDialog emits rejected, which calls this
    // method again; that nested call then finds null and returns.
    m_dialog = nullptr;
    dialog->close();
}

#include "moc_SSOWebDialogHelper.cpp"
