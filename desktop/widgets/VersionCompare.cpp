#include "VersionCompare.h"

#include "desktop/storage/Account.h"

QString classicWebUiPath(const Account *account)
{
    return isVersionAtLeast(QStringLiteral("19.1.1.1"), account->version()) ? QStringLiteral("/udc_ui_win.htm")
                                                                            : QStringLiteral("/wingui.htm");
}
