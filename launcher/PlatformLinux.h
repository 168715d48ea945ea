#pragma once

#include "Platform.h"

// Catches crashes with signal handlers: the dump is a plain text of our own under a fresh identifier,
// "<dump folder>/<identifier>.dmp", and the reporter gets the version and that path.
class PlatformLinux : public Platform
{
public:
    using Platform::Platform;
    ~PlatformLinux() override;

    void install(const QString &dumpFolder) override;

    // The dump file a crash from now on writes; empty before install.
    QString dumpFile() const;

private:
    QString m_dumpFile;
};
