#include "desktop/widgets/theme/StyleSheetBuilder.h"
#include "support/Contrast.h"
#include "support/TestEnvironment.h"
#include "support/ThemedGallery.h"

#include <QIcon>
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

// A colour the sheet names plainly: no transparency, gradient or image.
bool isPlainColour(const QString &value)
{
    const QColor colour = QColor::fromString(value);
    return colour.isValid() && colour.alpha() == 255;
}

// The colour most of an icon's opaque pixels have: the colour its lines are drawn in.
QColor iconColour(const QString &path)
{
    const QImage icon = QIcon(path).pixmap(48, 48).toImage();
    QHash<QRgb, int> counts;
    QRgb found = 0;
    for (int y = 0; y < icon.height(); ++y) {
        for (int x = 0; x < icon.width(); ++x) {
            const QRgb pixel = icon.pixel(x, y);
            if (qAlpha(pixel) == 255 && ++counts[pixel] > counts.value(found))
                found = pixel;
        }
    }
    return counts.isEmpty() ? QColor() : QColor::fromRgb(found);
}

} // namespace

// The themes' text on its background, as the application sheet pairs them, stays readable: at least 4.5:1 as the
// web accessibility guidelines ask for normal text, in both themes. Disabled controls are left out, as there.
class TestThemeContrast : public QObject
{
    Q_OBJECT
private slots:
    void textOnItsBackground_data() { ThemedGallery::addThemeRows(); }

    void textOnItsBackground()
    {
        QFETCH(bool, dark);
        const QMap<QString, Colours> selectors = coloursBySelector(StyleSheetBuilder::buildStyleSheet(dark));
        QStringList unreadable;
        int checked = 0;
        for (auto it = selectors.cbegin(); it != selectors.cend(); ++it) {
            const Colours &colours = it.value();
            if (it.key().contains(QLatin1String(":disabled")) || !isPlainColour(colours.text)
                || !isPlainColour(colours.background))
                continue;
            ++checked;
            const double ratio
                = Contrast::ratio(QColor::fromString(colours.text), QColor::fromString(colours.background));
            if (ratio < 4.5)
                unreadable << QStringLiteral("%1: %2 on %3 (%4:1)")
                                  .arg(it.key(), colours.text, colours.background)
                                  .arg(ratio, 0, 'f', 2);
        }
        QVERIFY(checked > 20);
        QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(QLatin1Char('\n'))));
    }

    void iconOnItsBackground_data()
    {
        ThemedGallery::addThemeColumn();
        QTest::addColumn<QString>("selector");
        QTest::addColumn<QString>("icon");
        const QString addRemove = QStringLiteral("QPushButton[buttontype=\"addremovesettings\"]");
        for (const bool dark : { false, true }) {
            for (const char *state : { ":hover", ":pressed" }) {
                for (const char *icon : { "settings_add_icon", "remove_icon" }) {
                    ThemedGallery::themedRow(dark, "%s %s %s", icon, state)
                        << addRemove + QLatin1String(state) << QString::fromLatin1(icon);
                }
            }
        }
    }

    // An icon keeps the contrast of graphics (3:1) against the background the sheet gives its button.
    void iconOnItsBackground()
    {
        QFETCH(bool, dark);
        QFETCH(QString, selector);
        QFETCH(QString, icon);
        const QColor background = QColor::fromString(
            coloursBySelector(StyleSheetBuilder::buildStyleSheet(dark)).value(selector).background);
        const QColor lines = iconColour(StyleSheetBuilder::themeVariables(dark).value(icon).toString());
        QVERIFY(background.isValid() && lines.isValid());
        QVERIFY2(Contrast::ratio(lines, background) >= 3.0, qPrintable(lines.name() + " on " + background.name()));
    }

    void disabledPrimaryButtonStandsApart_data() { textOnItsBackground_data(); }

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
