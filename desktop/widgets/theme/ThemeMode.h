#pragma once

// The application's dark-mode flag: false until the start-up sets it from the user's theme, false again while the
// first-run window is open. Widgets read it when they are built, to pick dark icons and colours.
bool darkModeActive();
void setDarkModeActive(bool dark);

// The theme the user chose: the setting "darkMode", light when it is absent. A system dark mode is not read.
bool darkModeSetting();
