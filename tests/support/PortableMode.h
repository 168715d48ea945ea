#pragma once

#include <QCoreApplication>
#include <QFile>

// Switches portable mode on for its lifetime by putting "portable.dat" beside the running test program. Tests that
// use it get a program folder of their own (vrax_add_test's OWN_FOLDER), so tests running in parallel never see it.
class PortableMode
{
public:
    PortableMode()
    {
        QFile marker(path());
        marker.open(QIODevice::WriteOnly);
    }
    ~PortableMode() { QFile::remove(path()); }
    PortableMode(const PortableMode &) = delete;
    PortableMode &operator=(const PortableMode &) = delete;

    static QString path() { return QCoreApplication::applicationDirPath() + QLatin1String("/portable.dat"); }
};
