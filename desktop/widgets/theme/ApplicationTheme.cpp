/*
 * Switches the application between its themes: applyTheme() swaps the registered web-page style,
 * then sets the palette, the dark-mode flag and the style sheet, in that order. A static pointer
 * in registerThemeResource() remembers between calls which resource tree is registered.
 * installFontSubstitutes() does not depend on the theme and only adds fallbacks for font families
 * that are not installed.
 */
#include "ApplicationTheme.h"

#include "StyleSheetBuilder.h"
#include "desktop/widgets/FocusFrame.h"
#include "shared/VraxDesktopApplication.h"

#include <QApplication>
#include <QDebug>
#include <QFont>
#include <QFontDatabase>
#include <QPalette>
#include <QResource>
#include <QStyle>

namespace ApplicationThemeInternal {

// Roles that are not set here keep their value from the default QPalette.
QPalette darkPalette()
{
    QPalette palette;
    const QColor window(0x1D, 0x20, 0x2B);
    const QColor base(0x25, 0x29, 0x37);
    const QColor text(0xE5, 0xE6, 0xE9);
    const QColor disabledText(0x78, 0x7B, 0x87);
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::AlternateBase, window);
    palette.setColor(QPalette::ToolTipBase, QColor(0x31, 0x34, 0x3F));
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::PlaceholderText, disabledText);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Button, QColor(0x3F, 0x41, 0x4B));
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::BrightText, Qt::white);
    palette.setColor(QPalette::Light, QColor(0x54, 0x56, 0x5F));
    palette.setColor(QPalette::Midlight, QColor(0x3F, 0x41, 0x4B));
    palette.setColor(QPalette::Mid, QColor(0x31, 0x34, 0x3F));
    palette.setColor(QPalette::Dark, QColor(0x15, 0x17, 0x1F));
    palette.setColor(QPalette::Shadow, Qt::black);
    palette.setColor(QPalette::Highlight, QColor(0x0F, 0x67, 0xFF));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, QColor(0x74, 0xAB, 0xFF));
    palette.setColor(QPalette::LinkVisited, QColor(0xA4, 0x8C, 0xFF));
    // setColor() without a group writes all groups, so the disabled colours have to come after the
    // general ones.
    for (const auto role : { QPalette::WindowText, QPalette::Text, QPalette::ButtonText })
        palette.setColor(QPalette::Disabled, role, disabledText);
    return palette;
}

} // namespace ApplicationThemeInternal

void applyApplicationStyleSheet(QApplication *application, bool dark)
{
    application->setStyleSheet(StyleSheetBuilder::buildStyleSheet(dark));
    // The sheet gives the frame its colour; the frame marks every control that shows no focus of its own.
    FocusFrame::install();
}

void applyColorScheme(QApplication *application, bool dark)
{
    // The light theme goes back to the style's own palette, which also removes the dark colours
    // after a switch.
    application->setPalette(dark ? ApplicationThemeInternal::darkPalette() : application->style()->standardPalette());
}

void installFontSubstitutes()
{
    const struct
    {
        const char *family;
        const char *substitute;
    } substitutes[] = {
        { "Segoe UI", "Roboto" },
        { "Segoe UI Regular", "Roboto" },
        { "Segoe UI Light", "Roboto Light" },
        { "Roboto Regular", "Roboto" },
        { "Roboto Medium", "Roboto" },
    };
    // The font database needs the application object, so this function must run after that has
    // been created.
    const QStringList installed = QFontDatabase::families();
    for (const auto &entry : substitutes) {
        const QString family = QLatin1String(entry.family);
        // An installed family gets no entry and is drawn with its own face.
        if (!installed.contains(family))
            QFont::insertSubstitution(family, QLatin1String(entry.substitute));
    }
}

void applyTheme(bool dark)
{
    registerThemeResource(dark);
    // The application object has to exist before a theme is applied.
    VraxDesktopApplication *application = VraxDesktopApplication::instance();
    applyColorScheme(application, dark);
    // Set before the sheet, so that a widget which reads the flag while it is being restyled sees
    // the new theme.
    application->setDarkModeActive(dark);
    applyApplicationStyleSheet(application, dark);
}

void registerThemeResource(bool dark)
{
    const QString name = dark ? QStringLiteral("udc_win_dark") : QStringLiteral("udc_win_light");
    // This only locates the embedded tree; its files appear at the resource root once
    // registerResource() has accepted the data.
    const QResource resource(QStringLiteral(":/udc_resources/") + name);
    // One theme at a time: the tree of the other theme holds a file of the same name.
    static const uchar *registered = nullptr;
    // Unregistering takes the same data pointer that was registered, which is why it is kept; on
    // the first call there is none.
    if (registered)
        QResource::unregisterResource(registered);
    // Cleared before the new attempt, so that after a failed load the next call does not
    // unregister the old data a second time.
    registered = nullptr;
    if (resource.isValid() && QResource::registerResource(resource.data()))
        registered = resource.data();
    else
        qDebug() << "Could not load " << name;
}
