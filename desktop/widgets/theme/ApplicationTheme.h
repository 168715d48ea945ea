#pragma once

class QApplication;

// Sets the application style sheet of the light or the dark theme on the application.
void applyApplicationStyleSheet(QApplication *application, bool dark);

// Gives the application the palette of the theme, so that what the style sheet leaves to the style (window
// backgrounds, scroll bars, tool tips) follows the theme too. Qt 6.4 has no colour-scheme hint to set instead.
void applyColorScheme(QApplication *application, bool dark);
