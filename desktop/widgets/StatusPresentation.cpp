/*
 * Maps a raw status code to its name, colour and icon through one table, statusLook, so that
 * texts, colours and icons cannot disagree about a code. The path functions differ only in the
 * prefix and extension they put around the icon name. statusIconPixmap builds on statusIconPath
 * and keeps the rendered result in the shared pixmap cache.
 */
#include "StatusPresentation.h"

#include "desktop/widgets/theme/ThemeMode.h"
#include "desktop/widgets/theme/ThemeResources.h"

#include <QCoreApplication>
#include <QIcon>
#include <QPixmapCache>
#include <QStringList>

namespace StatusPresentationInternal {

struct StatusLook
{
    // The untranslated source text; statusText translates it at each call, in the same
    // "QApplication" context it is marked with.
    const char *text;
    QRgb colour;
    const char *iconName;
};

// Several codes can share a look: 7, 8, 9, 11 and 12 are all "Paused". Code 14 has the colour of 5
// but its own text and icon, and a code without a case, such as 1, is "Unknown".
StatusLook statusLook(int rawStatus)
{
    switch (rawStatus) {
    case 3:
        return { QT_TRANSLATE_NOOP("QApplication", "Up"), 0xB8C419, "up" };
    case 4:
        return { QT_TRANSLATE_NOOP("QApplication", "Warning"), 0xF5C500, "warning" };
    case 5:
        return { QT_TRANSLATE_NOOP("QApplication", "Down"), 0xE30613, "down" };
    case 7:
    case 8:
    case 9:
    case 11:
    case 12:
        return { QT_TRANSLATE_NOOP("QApplication", "Paused"), 0x477EC0, "paused" };
    case 10:
        return { QT_TRANSLATE_NOOP("QApplication", "Unusual"), 0xF59C00, "unusual" };
    case 13:
        return { QT_TRANSLATE_NOOP("QApplication", "Down (Acknowledged)"), 0xE67278, "downack" };
    case 14:
        return { QT_TRANSLATE_NOOP("QApplication", "Down (Partial)"), 0xE30613, "partdown" };
    default:
        return { QT_TRANSLATE_NOOP("QApplication", "Unknown"), 0x878787, "unknown" };
    }
}

// For status 13, the prefix ":/smallstatus/round" and ".png" give
// ":/smallstatus/rounddownack.png", which themedIconPath then resolves.
QString themedStatusIconPath(const char *prefix, int rawStatus, const char *extension)
{
    return themedIconPath(
        QLatin1String(prefix) + QLatin1String(statusLook(rawStatus).iconName) + QLatin1String(extension));
}

} // namespace StatusPresentationInternal

QString statusText(int rawStatus)
{
    return QCoreApplication::translate("QApplication", StatusPresentationInternal::statusLook(rawStatus).text);
}

QString statusCountsText(const QList<QPair<int, int>> &counts)
{
    QStringList parts;
    for (const auto &[status, count] : counts) {
        if (count)
            parts.append(QString::number(count) + QLatin1Char(' ') + statusText(status));
    }
    return parts.join(QStringLiteral(", "));
}

QString statusSpokenText(int rawStatus, const QString &lastValue, const QString &message)
{
    QStringList parts { statusText(rawStatus), lastValue, message };
    // An empty string equals a null one here, so missing parts leave no stray comma behind.
    parts.removeAll(QString());
    return parts.join(QStringLiteral(", "));
}

QColor statusColor(int rawStatus)
{
    // QColor ignores the alpha bits of a QRgb, so the table's colours are opaque although they
    // have none set.
    return QColor(StatusPresentationInternal::statusLook(rawStatus).colour);
}

QString statusIconPath(int rawStatus)
{
    return StatusPresentationInternal::themedStatusIconPath(":/svg/", rawStatus, "");
}

QString roundStatusIconPath(int rawStatus)
{
    return StatusPresentationInternal::themedStatusIconPath(":/svg/round", rawStatus, "");
}

QString smallRoundStatusIconPath(int rawStatus)
{
    return StatusPresentationInternal::themedStatusIconPath(":/smallstatus/round", rawStatus, ".png");
}

QPixmap statusIconPixmap(int rawStatus, unsigned int width, unsigned int height)
{
    initThemeResources();
    const QString path = statusIconPath(rawStatus);
    // Path and both sides are in the key, so another icon or size never gets this pixmap. The
    // cache may drop entries at its limit; the icon is then simply rendered again.
    const QString key = QStringLiteral("%1-%2-%3").arg(path).arg(width).arg(height);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    pixmap = QIcon(path).pixmap(QSize(int(width), int(height)), QIcon::Normal, QIcon::Off);
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}
