#include "DesignSystemConstantsViewController.h"

#include "shared/VraxDesktopApplication.h"

DesignSystemConstantsViewController::DesignSystemConstantsViewController(QObject *parent)
    : QObject(parent)
{
    if (VraxDesktopApplication *application = VraxDesktopApplication::instance())
        connect(application, &VraxDesktopApplication::darkModeActiveChanged, this,
            &DesignSystemConstantsViewController::darkModeChanged);
}

bool DesignSystemConstantsViewController::darkMode() const
{
    const VraxDesktopApplication *application = VraxDesktopApplication::instance();
    return application && application->darkModeActive();
}

#include "moc_DesignSystemConstantsViewController.cpp"
