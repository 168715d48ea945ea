/*
 * Reads the application's theme once, at construction, and is light without an application; later
 * changes come through setDarkTheme alone.
 */
#include "TestQMLWindowViewController.h"

#include "shared/VraxDesktopApplication.h"

TestQMLWindowViewController::TestQMLWindowViewController(QObject *parent)
    : QObject(parent)
    , m_darkTheme(VraxDesktopApplication::instance() && VraxDesktopApplication::instance()->darkModeActive())
{ }

void TestQMLWindowViewController::setDarkTheme(bool dark)
{
    // Without this check, setting the same value would signal a change.
    if (dark == m_darkTheme)
        return;
    m_darkTheme = dark;
    emit darkThemeChanged();
}

#include "moc_TestQMLWindowViewController.cpp"
