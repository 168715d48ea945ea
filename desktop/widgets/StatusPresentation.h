#pragma once

#include <QDateTime>
#include <QString>
#include <QTimeZone>

// The translated name of a raw status code.
QString statusText(int rawStatus);

// A server day count (days since 1899-12-30 00:00 UTC, fractions for the time of day) as a moment in the given zone.
QDateTime oleDateToDateTime(double days, const QTimeZone &zone);
