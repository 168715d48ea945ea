/*
 * Builds the comment icon for the theme active at the first request and hands out copies from one
 * cache shared by the whole process. Any other value gets a null icon and leaves the cache
 * untouched.
 */
#include "IconCache.h"

#include "desktop/widgets/theme/ThemeMode.h"
#include "desktop/widgets/theme/ThemeResources.h"

#include <QCache>

namespace IconCacheInternal {

QCache<IconCache::Icon, QIcon> &icons()
{
    static QCache<IconCache::Icon, QIcon> cache(100);
    return cache;
}

} // namespace IconCacheInternal

IconCache::IconCache(QObject *parent)
    : QObject(parent)
{ }

QIcon IconCache::icon(Icon icon)
{
    auto &cache = IconCacheInternal::icons();
    if (const QIcon *cached = cache.object(icon))
        return *cached;
    if (icon != CommentAvailable)
        return QIcon();

    initThemeResources();
    const QString name = darkModeActive() ? QStringLiteral(":/images/comment_available_dark")
                                          : QStringLiteral(":/images/comment_available");
    auto *built = new QIcon;
    built->addFile(name, QSize(16, 16), QIcon::Normal, QIcon::Off);
    built->addFile(name + QLatin1String("@2x"), QSize(32, 32), QIcon::Normal, QIcon::Off);
    // The cache owns the icon from here. Its cost of 1 fits the limit of 100, so insert() does not
    // delete it at once and it can still be copied below.
    cache.insert(icon, built, 1);
    return *built;
}

#include "moc_IconCache.cpp"
