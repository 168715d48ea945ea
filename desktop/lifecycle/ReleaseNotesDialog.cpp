/*
 * Shows the release notes of the offered version whatever the decision was, so they appear also
 * when that version is not newer; notes of white space alone count as missing.
 */
#include "ReleaseNotesDialog.h"

ReleaseNotesDialog::ReleaseNotesDialog(QWidget *parent)
    : UpdateManifestDialog(QStringLiteral("Vrax Desktop Release Notes"), parent)
{ }

void ReleaseNotesDialog::decisionReached(const UpdateInfo &info)
{
    if (info.releaseNotes.trimmed().isEmpty()) {
        setStatus(tr("The update service has no release notes for Vrax Desktop %1.").arg(info.version));
        return;
    }
    setStatus(tr("Release notes of Vrax Desktop %1").arg(info.version));
    showNotes(info.releaseNotes);
}

#include "moc_ReleaseNotesDialog.cpp"
