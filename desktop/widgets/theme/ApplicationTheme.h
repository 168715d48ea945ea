#pragma once

class QApplication;

// Gives the whole application the light or the dark theme: style sheet, palette, the servers' page style and the
// flag the widgets read for their icons.
void applyTheme(bool dark);

// Registers the style of the servers' web pages for the theme at the resource root, as "udc_win.css"; each theme's
// style is a compiled resource tree of its own inside the application's resources.
void registerThemeResource(bool dark);

// Sets the application style sheet of the light or the dark theme on the application.
void applyApplicationStyleSheet(QApplication *application, bool dark);

// Gives the application the palette of the theme, so that what the style sheet leaves to the style (window
// backgrounds, scroll bars, tool tips) follows the theme too. Qt 6.4 has no colour-scheme hint to set instead.
void applyColorScheme(QApplication *application, bool dark);

// The style sheet names the Windows fonts "Segoe UI" (with its "Light" and "Regular" faces) and the face names
// "Roboto Regular" and "Roboto Medium". Where they are not installed they are drawn with Roboto (Debian package
// fonts-roboto), metrically close to Segoe UI, so the sheet's sizes keep their proportions.
void installFontSubstitutes();
