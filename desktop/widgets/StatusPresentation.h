#pragma once

#include <QColor>
#include <QList>
#include <QPair>
#include <QPixmap>
#include <QString>

// How the servers' raw status codes are named, coloured and drawn on every screen. The text, colour and path
// functions may be called from any thread; the paths name the active theme's icons, whose edges stand out from its
// rows. statusIconPixmap renders and is for the GUI thread.
QString statusText(int rawStatus);
// Sensor counts as a screen reader reads them, in the order given, leaving out states without sensors:
// "2 Down, 10 Up". Each pair is a raw status and its count.
QString statusCountsText(const QList<QPair<int, int>> &counts);
// What a screen reader reads of a sensor after its name: its state first, as the icon shows it to a sighted user,
// then its last value and message: "Down, 313.8 ms, Connection timed out".
QString statusSpokenText(int rawStatus, const QString &lastValue, const QString &message);
QColor statusColor(int rawStatus);
QString statusIconPath(int rawStatus);
QString roundStatusIconPath(int rawStatus);
// The round icon drawn for 12 px: scaled down to that size, the drawing above smooths its edge into the row, where
// this one keeps every edge pixel whole.
QString smallRoundStatusIconPath(int rawStatus);

// The square status icon at that size, rendered once per icon and size and then served from QPixmapCache.
QPixmap statusIconPixmap(int rawStatus, unsigned int width, unsigned int height);
