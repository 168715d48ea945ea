/*
 * Renders two templates in turn against one set of variables read from the chosen theme's INI file
 * and joins the results into one style sheet. Single colours are looked up in the same variables,
 * so they match what the templates see.
 */
#include "StyleSheetBuilder.h"

#include "MustacheQtVariantContext.h"
#include "ThemeResources.h"

#include <QFile>
#include <QSettings>

namespace StyleSheetBuilderInternal {

QString readTemplate(const QString &path)
{
    QFile file(path);
    // An unreadable template counts as empty, and its part of the sheet is simply absent.
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

} // namespace StyleSheetBuilderInternal

QVariantHash StyleSheetBuilder::themeVariables(bool dark)
{
    // Must come before the file is opened, as the theme files are compiled-in resources.
    initThemeResources();
    const QSettings theme(
        dark ? QStringLiteral(":/css/dark_theme") : QStringLiteral(":/css/light_theme"), QSettings::IniFormat);
    QVariantHash variables;
    // Stored as a bool so that templates can use it as a section; a theme key of the same name
    // would replace it below.
    variables.insert(QStringLiteral("darkmode"), dark);
    const QStringList keys = theme.allKeys();
    for (const QString &key : keys)
        variables.insert(key, theme.value(key).toString());
    return variables;
}

QColor StyleSheetBuilder::themeColor(bool dark, const QString &variable)
{
    return QColor::fromString(themeVariables(dark).value(variable).toString());
}

QString StyleSheetBuilder::buildStyleSheet(bool dark)
{
    Mustache::QtVariantContext context(themeVariables(dark));
    Mustache::Renderer renderer;
    QString styleSheet
        = renderer.render(StyleSheetBuilderInternal::readTemplate(QStringLiteral(":/css/base")), &context);
    styleSheet += renderer.render(StyleSheetBuilderInternal::readTemplate(QStringLiteral(":/css/windows")), &context);
    return styleSheet;
}
