#include "desktop/widgets/theme/StyleSheetBuilder.h"
#include "support/Contrast.h"
#include "support/TestEnvironment.h"
#include "support/ThemedGallery.h"

#include <QRegularExpression>
#include <QtTest>

namespace {

struct Colours
{
    QString text;
    QString background;
};

// Every selector of the sheet with the text and background colour its rules leave it with, later rules winning.
QMap<QString, Colours> coloursBySelector(QString sheet)
{
    sheet.remove(QRegularExpression(QStringLiteral("/\\*.*?\\*/"), QRegularExpression::DotMatchesEverythingOption));
    static const QRegularExpression rule(QStringLiteral("([^{}]+)\\{([^{}]*)\\}"));
    static const QRegularExpression text(QStringLiteral("(?<![-\\w])color:\\s*([^;]+);"));
    static const QRegularExpression background(QStringLiteral("(?<![-\\w])background(?:-color)?:\\s*([^;]+);"));
    QMap<QString, Colours> found;
    for (auto it = rule.globalMatch(sheet); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const QRegularExpressionMatch textMatch = text.match(match.captured(2));
        const QRegularExpressionMatch backgroundMatch = background.match(match.captured(2));
        for (const QString &selector : match.captured(1).split(QLatin1Char(','))) {
            Colours &colours = found[selector.simplified()];
            if (textMatch.hasMatch())
                colours.text = textMatch.captured(1).trimmed();
            if (backgroundMatch.hasMatch())
                colours.background = backgroundMatch.captured(1).trimmed();
        }
    }
    return found;
}

} // namespace

// The themes' colours, as the application sheet pairs them, in both themes.
class TestThemeContrast : public QObject
{
    Q_OBJECT
private slots:
    void disabledPrimaryButtonStandsApart_data() { ThemedGallery::addThemeRows(); }

    // A switched-off main button must not pass for a live one: its background is clearly lighter or darker.
    void disabledPrimaryButtonStandsApart()
    {
        QFETCH(bool, dark);
        const QMap<QString, Colours> selectors = coloursBySelector(StyleSheetBuilder::buildStyleSheet(dark));
        const QString button = QStringLiteral("CustomToolButton[buttonType=\"primaryButton\"]");
        const QColor enabled = QColor::fromString(selectors.value(button).background);
        const QColor disabled = QColor::fromString(selectors.value(button + QStringLiteral(":disabled")).background);
        QVERIFY(enabled.isValid() && disabled.isValid());
        QVERIFY2(Contrast::ratio(enabled, disabled) >= 1.8, qPrintable(enabled.name() + " / " + disabled.name()));
    }
};

VRAX_TEST_MAIN(TestThemeContrast)
#include "tst_themecontrast.moc"
