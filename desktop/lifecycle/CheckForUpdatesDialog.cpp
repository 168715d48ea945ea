/*
 * Turns the result of an update check into the dialog's text: any decision but UpdateAvailable
 * reads as up to date, otherwise both versions and the notes are shown.
 */
#include "CheckForUpdatesDialog.h"

#include <QCoreApplication>

CheckForUpdatesDialog::CheckForUpdatesDialog(QWidget *parent)
    : UpdateManifestDialog(tr("Checking for updates..."), parent)
{ }

void CheckForUpdatesDialog::decisionReached(const UpdateInfo &info)
{
    setWindowTitle(tr("Check for Update"));
    if (info.decision != UpdateInfo::UpdateAvailable) {
        setStatus(tr("Vrax Desktop %1 is up to date.").arg(QCoreApplication::applicationVersion()));
        return;
    }
    // Both values go in at once, so a percent sign in the offered version is not taken for a
    // placeholder.
    setStatus(tr("Vrax Desktop %1 is available. You are using version %2.")
                  .arg(info.version, QCoreApplication::applicationVersion()));
    showNotes(info.releaseNotes);
}

#include "moc_CheckForUpdatesDialog.cpp"
