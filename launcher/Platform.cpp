#include "Platform.h"

Platform::Platform(const QString &version)
    : m_version(version)
{ }

Platform::~Platform() = default;

QString Platform::reporterPath() const
{
    return m_reporterPath;
}

void Platform::setReporterPath(const QString &path)
{
    m_reporterPath = path;
}

QString Platform::version() const
{
    return m_version;
}
