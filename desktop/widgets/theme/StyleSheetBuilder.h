#pragma once

#include <QString>
#include <QVariantHash>

// Renders the application style sheet from its two templates with the variables of the light or the dark theme.
class StyleSheetBuilder
{
public:
    static QVariantHash themeVariables(bool dark);
    static QString buildStyleSheet(bool dark);
};
