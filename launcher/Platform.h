#pragma once

#include <QString>

// The crash handler as the launcher holds it: what it hands to the crash reporter, independent of how the
// platform catches a crash. Deleting the object removes the handler from the process.
class Platform
{
public:
    explicit Platform(const QString &version);
    virtual ~Platform();
    Platform(const Platform &) = delete;
    Platform &operator=(const Platform &) = delete;

    // Starts catching crashes; dumps go into dumpFolder.
    virtual void install(const QString &dumpFolder) = 0;

    QString reporterPath() const;
    void setReporterPath(const QString &path);
    QString version() const;

private:
    QString m_reporterPath;
    QString m_version;
};
