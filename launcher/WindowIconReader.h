#pragma once

#include "shared/StartupWorker.h"

#include <QImage>
#include <QList>

// The application's window icon, whose images (seven sizes of it) take a few milliseconds to decode: they are
// decoded on a worker while the GUI thread loads the desktop library, and the icon is installed before the first
// window that shows it (the library's first window or its error box) is made.
class WindowIconReader
{
public:
    // Starts decoding the images.
    void start();
    // Waits for the images and makes them the application's window icon.
    void install();

private:
    StartupWorker m_worker;
    QList<QImage> m_images;
};
