#pragma once

#include <QColor>
#include <QString>
#include <QVariantHash>

// Renders the application style sheet from its two templates with the variables of the light or the dark theme.
class StyleSheetBuilder
{
public:
    static QVariantHash themeVariables(bool dark);
    // The colour the theme gives that variable (e.g. "text_alt"); invalid where the theme names none.
    static QColor themeColor(bool dark, const QString &variable);
    static QString buildStyleSheet(bool dark);
};
