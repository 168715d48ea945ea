#include "VersionCompare.h"

#include <QVersionNumber>

bool isVersionAtLeast(const QString &minimum, const QString &version)
{
    const QVersionNumber wanted = QVersionNumber::fromString(minimum);
    const QVersionNumber given = QVersionNumber::fromString(version);
    const auto partsFit
        = [](const QVersionNumber &number) { return number.segmentCount() >= 3 && number.segmentCount() <= 4; };
    if (!partsFit(wanted) || !partsFit(given))
        return false;
    // Every part counts, the second as well: "26.1.130" is older than "26.2.120".
    const int count = qMin(wanted.segmentCount(), given.segmentCount());
    for (int i = 0; i < count; ++i) {
        if (wanted.segmentAt(i) != given.segmentAt(i))
            return wanted.segmentAt(i) < given.segmentAt(i);
    }
    return true;
}
