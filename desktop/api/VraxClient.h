#pragma once

#include <QNetworkAccessManager>

// The application-wide network access manager of the GUI thread. Threads of their own (status tasks, sync workers)
// create private instances, parented to themselves.
class VraxClient : public QNetworkAccessManager
{
    Q_OBJECT
public:
    explicit VraxClient(QObject *parent = nullptr);

    // Created on first use with the application object as parent; GUI thread only, no lock.
    static VraxClient *instance();
    // Deletes the shared instance at shut-down, at the latest while the application object is destroyed; a later
    // instance() makes a new one.
    static void release();
};
