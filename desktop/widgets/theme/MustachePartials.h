#pragma once

#include "MustacheRenderer.h"

#include <QHash>

namespace Mustache {

// Partials from a fixed table of name to template text.
class PartialMap : public PartialResolver
{
public:
    explicit PartialMap(const QHash<QString, QString> &partials);
    QString partial(const QString &name) override;

private:
    QHash<QString, QString> m_partials;
};

// Partials from "<name>.mustache" files of a folder, each read once; a missing file is looked for again next time.
class PartialFileLoader : public PartialResolver
{
public:
    explicit PartialFileLoader(const QString &basePath);
    QString partial(const QString &name) override;

private:
    QString m_basePath;
    QHash<QString, QString> m_cache;
};

} // namespace Mustache
