#pragma once

// The application's dark-mode flag as the widgets read it when they are built, to pick dark icons and colours.
// Without the application object (tools, some tests) the light theme holds.
bool darkModeActive();

// The theme the user chose: the setting "darkMode", light when it is absent. A system dark mode is not read.
bool darkModeSetting();
