#pragma once

#include "UpdateInfo.h"

#include <QDialog>

class QLabel;
class ReleaseNotesWidget;

// What the update dialogs share: one manual check of the update service, a status line and the release notes of
// the manifest as plain text (the notes come from outside and are never read as markup). No download is offered.
class UpdateManifestDialog : public QDialog
{
    Q_OBJECT
public:
    QString statusText() const;
    QString notesText() const;

protected:
    UpdateManifestDialog(const QString &title, QWidget *parent);

    void setStatus(const QString &text);
    void showNotes(const QString &notes);
    virtual void decisionReached(const UpdateInfo &info) = 0;
    virtual void checkFailed(const QString &message);

private:
    QLabel *m_status = nullptr;
    ReleaseNotesWidget *m_notes = nullptr;
};
