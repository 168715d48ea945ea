#pragma once

#include "desktop/dialogs/TrayAccountItem.h"

// How the tray manager drives the notification-area icon: counts, blinking, balloons, the menu's refresh entry and
// the account items the popup lists.
class TrayIconManagerInterface
{
public:
    // The balloon kinds of showMessage.
    enum MessageType {
        NoMessage = 0,
        ErrorMessage = 1,
        WarningMessage = 2,
        NewVersionMessage = 3,
        AllClearMessage = 4
    };

    virtual void createTrayIcon() = 0;
    virtual void showMessage(int type, const QString &text) = 0;
    virtual void setStatusCounts(
        int downCount, int newDownCount, int warningCount, int newWarningCount, bool connectionError)
        = 0;
    virtual void updateBlinking() = 0;
    virtual void setBlinkSettings(bool onDown, bool onWarning) = 0;
    virtual void setCheckNowEnabled(bool enabled) = 0;
    virtual void setAccountItems(const TrayAccountItems &items) = 0;
    virtual void removeAccountItem(int sqlId) = 0;
    virtual void rebuildMenu() = 0;
    virtual void showNewVersionMessage(const QString &version) = 0;
    virtual ~TrayIconManagerInterface() = default;
    virtual void refreshUpdatedAgo() = 0;
};
