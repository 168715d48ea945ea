#include "ApplicationTheme.h"

#include "StyleSheetBuilder.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>

namespace ApplicationThemeInternal {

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
    for (const auto role : { QPalette::WindowText, QPalette::Text, QPalette::ButtonText })
        palette.setColor(QPalette::Disabled, role, disabledText);
    return palette;
}

} // namespace ApplicationThemeInternal

void applyApplicationStyleSheet(QApplication *application, bool dark)
{
    application->setStyleSheet(StyleSheetBuilder::buildStyleSheet(dark));
}

void applyColorScheme(QApplication *application, bool dark)
{
    application->setPalette(dark ? ApplicationThemeInternal::darkPalette() : application->style()->standardPalette());
}
