#include "desktop/widgets/StatusPresentation.h"

#include "desktop/model/VraxTypes.h"

#include <QCoreApplication>
#include <cmath>

QString statusText(int rawStatus)
{
    if (isPausedStatus(rawStatus))
        return QCoreApplication::translate("QApplication", "Paused");
    switch (rawStatus) {
    case Vrax::RawStatusUp:
        return QCoreApplication::translate("QApplication", "Up");
    case Vrax::RawStatusWarning:
        return QCoreApplication::translate("QApplication", "Warning");
    case Vrax::RawStatusDown:
        return QCoreApplication::translate("QApplication", "Down");
    case Vrax::RawStatusUnusual:
        return QCoreApplication::translate("QApplication", "Unusual");
    case Vrax::RawStatusDownAcknowledged:
        return QCoreApplication::translate("QApplication", "Down (Acknowledged)");
    case Vrax::RawStatusDownPartial:
        return QCoreApplication::translate("QApplication", "Down (Partial)");
    default:
        return QCoreApplication::translate("QApplication", "Unknown");
    }
}

QDateTime oleDateToDateTime(double days, const QTimeZone &zone)
{
    constexpr double unixEpochDays = 25569.0;
    constexpr double msecsPerDay = 86400.0 * 1000.0;
    const qint64 msecs = static_cast<qint64>(std::round((days - unixEpochDays) * msecsPerDay));
    return QDateTime::fromMSecsSinceEpoch(msecs, zone);
}
