#pragma once

#include <QString>

// Balloons reach the desktop's notification service when a StatusNotifierItem host runs, and that service reads
// the body as markup; the balloons Qt draws itself (XEmbed tray) show plain text.
bool trayBalloonsReadMarkup();
// The text as the balloon must be given so that it shows as written.
QString trayBalloonText(const QString &text);
