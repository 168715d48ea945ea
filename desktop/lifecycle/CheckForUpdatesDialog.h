#pragma once

#include "UpdateManifestDialog.h"

// Extras › Check for Update: asks the update service now and tells whether a newer version is offered, with its
// release notes. New versions are installed outside the client on this platform.
class CheckForUpdatesDialog : public UpdateManifestDialog
{
    Q_OBJECT
public:
    explicit CheckForUpdatesDialog(QWidget *parent = nullptr);

protected:
    void decisionReached(const UpdateInfo &info) override;
};
