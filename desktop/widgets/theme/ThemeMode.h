#pragma once

#include <QIcon>
#include <QString>

// The application's dark-mode flag as the widgets read it when they are built, to pick dark icons and colours.
// Without the application object (tools, some tests) the light theme holds.
bool darkModeActive();

// The theme the user chose: the setting "darkMode", light when it is absent. A system dark mode is not read.
bool darkModeSetting();

// The icon file for the active theme: the dark theme's variant (the name with "_dark" appended, before the file name's
// extension where it has one) where one exists.
QString themedIconPath(const QString &path);

// The icon of that file for the active theme, for rows of lists and trees (the application's style shows it untinted
// on a selected row).
QIcon themedIcon(const QString &path);
