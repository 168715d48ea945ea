#pragma once

#include <QMetaType>
#include <QString>

// What an update check decided.
struct UpdateInfo
{
    enum Decision { NoUpdate = 0, UpdateAvailable = 1 };

    int decision = NoUpdate;
    QString version;
    QString releaseNotes;
};

Q_DECLARE_METATYPE(UpdateInfo)
