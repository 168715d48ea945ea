/*
 * Supplies partial texts by name, either from a table handed over at construction or from files
 * read on first request and then served from a cache.
 */
#include "MustachePartials.h"

#include <QFile>

namespace Mustache {

PartialMap::PartialMap(const QHash<QString, QString> &partials)
    : m_partials(partials)
{ }

QString PartialMap::partial(const QString &name)
{
    return m_partials.value(name);
}

PartialFileLoader::PartialFileLoader(const QString &basePath)
    : m_basePath(basePath)
{ }

QString PartialFileLoader::partial(const QString &name)
{
    if (!m_cache.contains(name)) {
        QFile file(m_basePath + QLatin1Char('/') + name + QLatin1String(".mustache"));
        if (file.open(QIODevice::ReadOnly | QIODevice::Text))
            m_cache.insert(name, QString::fromUtf8(file.readAll()));
    }
    // A file that could not be opened gives a null string here, so its partial adds no text.
    return m_cache.value(name);
}

} // namespace Mustache
