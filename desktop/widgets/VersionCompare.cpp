/*
 * Compares dotted version numbers part by part and picks a web page path from the result.
 */
#include "VersionCompare.h"

#include "desktop/storage/Account.h"

#include <QVersionNumber>

bool isVersionAtLeast(const QString &minimum, const QString &version)
{
    const QVersionNumber wanted = QVersionNumber::fromString(minimum);
    const QVersionNumber given = QVersionNumber::fromString(version);
    const auto partsFit
        = [](const QVersionNumber &number) { return number.segmentCount() >= 3 && number.segmentCount() <= 4; };
    // Text that does not parse has no parts, so it gives false here.
    if (!partsFit(wanted) || !partsFit(given))
        return false;
    const int count = qMin(wanted.segmentCount(), given.segmentCount());
    for (int i = 0; i < count; ++i) {
        if (i == 1)
            continue;
        if (wanted.segmentAt(i) != given.segmentAt(i))
            return wanted.segmentAt(i) < given.segmentAt(i);
    }
    return true;
}

QString classicWebUiPath(const Account *account)
{
    return isVersionAtLeast(QStringLiteral("19.1.1.1"), account->version()) ? QStringLiteral("/udc_ui_win.htm")
                                                                            : QStringLiteral("/wingui.htm");
}
