#pragma once

#include "UpdateManifestDialog.h"

// Help › Vrax Desktop Release Notes: the release notes of the version the update service offers.
class ReleaseNotesDialog : public UpdateManifestDialog
{
    Q_OBJECT
public:
    explicit ReleaseNotesDialog(QWidget *parent = nullptr);

protected:
    void decisionReached(const UpdateInfo &info) override;
};
