#include "VraxDesktopRunner.h"

#include <QApplication>
#include <QSplashScreen>

VraxDesktopRunner::VraxDesktopRunner(QSplashScreen *splash)
    : m_splash(splash)
{
    start();
}

VraxDesktopRunner::~VraxDesktopRunner() = default;

void VraxDesktopRunner::start()
{
    if (m_splash)
        m_splash->close();
    exec();
}

void VraxDesktopRunner::exec()
{
    QApplication::exec();
}
