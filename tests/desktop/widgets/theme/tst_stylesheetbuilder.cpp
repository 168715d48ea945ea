/*
 * Checks the theme values and the style sheets built from them, for the light and the dark theme.
 * The first tests look at the variables from themeVariables(), the next at the text from
 * buildStyleSheet(), and the last two hand that text to Qt, once to draw a button and once to
 * catch parser warnings. Those two change state of the whole application, the style sheet and the
 * message handler, and put it back before they check results, because a failed check returns from
 * the slot at once.
 */
#include "desktop/widgets/theme/StyleSheetBuilder.h"
#include "support/ThemedGallery.h"
#include "tests/support/TestEnvironment.h"

#include <QRegularExpression>
#include <QtTest>
#include <QtWidgets>

// Slots that take their rows from ThemedGallery::addThemeRows() fetch a bool named "dark", so that
// helper has to supply a column of this name and type.
class TestStyleSheetBuilder : public QObject
{
    Q_OBJECT

private slots:
    void themeFilesHaveTheirKeys_data();
    void themeFilesHaveTheirKeys();
    void themeValues_data();
    void themeValues();
    void pathValuesNameExistingImages_data();
    void pathValuesNameExistingImages();
    void sheetRendersCompletely_data();
    void sheetRendersCompletely();
    void darkSectionOnlyInDarkSheet();
    void imageExtensionFollowsTheme();
    void hoveredToolButton_data();
    void hoveredToolButton();
    void qtParsesBothSheets_data();
    void qtParsesBothSheets();
};

namespace {

// Global because a Qt message handler is a plain function pointer and cannot carry a list of its
// own.
QStringList messages;

// While this handler is installed, messages are collected and not printed.
void collectMessages(QtMsgType, const QMessageLogContext &, const QString &message)
{
    messages << message;
}

} // namespace

void TestStyleSheetBuilder::themeFilesHaveTheirKeys_data()
{
    ThemedGallery::addThemeRows();
}

void TestStyleSheetBuilder::themeFilesHaveTheirKeys()
{
    QFETCH(bool, dark);
    const QVariantHash variables = StyleSheetBuilder::themeVariables(dark);
    // The theme's keys plus "darkmode".
    QCOMPARE(variables.size(), (dark ? 188 : 189) + 1);
    QCOMPARE(variables.value(QStringLiteral("darkmode")), QVariant(dark));
    // The next three checks explain the two sizes: the dark theme lacks two keys of the light one
    // and has one of its own, 189 - 2 + 1 = 188. A key added to a theme file needs its count
    // changed above.
    QCOMPARE(variables.contains(QStringLiteral("navigation_hover_settings")), !dark);
    QCOMPARE(variables.contains(QStringLiteral("dialog_scrollarea")), !dark);
    QCOMPARE(variables.contains(QStringLiteral("secondary_divider")), dark);
    QVERIFY(variables.contains(QStringLiteral("calendar_weekend_text")));
    QVERIFY(variables.contains(QStringLiteral("settings_remove_icon")));
}

void TestStyleSheetBuilder::themeValues_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");

    QTest::newRow("light background") << false << "primary_background"
                                      << "white";
    QTest::newRow("dark background") << true << "primary_background"
                                     << "#242423";
    // The expected value has no semicolon, so a declaration that writes its own after the tag ends
    // with exactly one.
    QTest::newRow("semicolon cut") << true << "line_edit_border"
                                   << "grey";
    QTest::newRow("second semicolon cut") << true << "secondary_divider"
                                          << "#cccccc";
    QTest::newRow("empty extension") << false << "darkmode_css_extension"
                                     << "";
    QTest::newRow("dark extension") << true << "darkmode_css_extension"
                                    << "-dark";
    // Lookups in a QVariantHash respect case, so the key has to keep its spelling from the theme.
    QTest::newRow("mixed-case key") << true << "accentedButtonTextColor"
                                    << "#C0D5FA";
    QTest::newRow("dark svg twin") << true << "action_pause_icon"
                                   << ":/actionicons/resources/graphics/action_pause_dark.svg";
    QTest::newRow("dark download") << true << "download_icon"
                                   << ":/svg/download_dark";
}

void TestStyleSheetBuilder::themeValues()
{
    QFETCH(bool, dark);
    QFETCH(QString, key);
    QFETCH(QString, value);
    const QVariant actual = StyleSheetBuilder::themeVariables(dark).value(key);
    // A missing key must be caught here: its invalid QVariant converts to an empty string and
    // would pass as the "empty extension" value.
    QVERIFY2(actual.isValid(), qPrintable(key));
    QCOMPARE(actual.toString(), value);
}

void TestStyleSheetBuilder::pathValuesNameExistingImages_data()
{
    ThemedGallery::addThemeRows();
}

void TestStyleSheetBuilder::pathValuesNameExistingImages()
{
    QFETCH(bool, dark);
    const QVariantHash variables = StyleSheetBuilder::themeVariables(dark);
    for (auto it = variables.cbegin(); it != variables.cend(); ++it) {
        const QString value = it.value().toString();
        if (value.startsWith(QLatin1String(":/")))
            QVERIFY2(!QImage(value).isNull(), qPrintable(it.key() + QLatin1String(" = ") + value));
    }
}

void TestStyleSheetBuilder::sheetRendersCompletely_data()
{
    ThemedGallery::addThemeRows();
}

void TestStyleSheetBuilder::sheetRendersCompletely()
{
    QFETCH(bool, dark);
    const QString sheet = StyleSheetBuilder::buildStyleSheet(dark);
    QVERIFY(sheet.size() > 30000);
    QVERIFY(!sheet.contains(QLatin1String("{{")));
    // This also rules out two closing braces side by side in the style sheet's own text, so nested
    // blocks there need something between them.
    QVERIFY(!sheet.contains(QLatin1String("}}")));
    // The second template follows the first.
    QVERIFY(sheet.contains(QLatin1String("QTabBar {")));
    // Rendering stops at a template error, so a sheet cut short would probably not end with a
    // closing brace.
    QVERIFY(sheet.trimmed().endsWith(QLatin1Char('}')));

    // Every image the sheet names is in the resources.
    const QRegularExpression url(QStringLiteral("url\\(([^)]*)\\)"));
    auto matches = url.globalMatch(sheet);
    int images = 0;
    while (matches.hasNext()) {
        const QString path = matches.next().captured(1);
        QVERIFY2(!QImage(path).isNull(), qPrintable(path));
        ++images;
    }
    // Without a minimum the loop would also pass when the expression matched nothing.
    QVERIFY2(images > 80, qPrintable(QString::number(images)));
}

void TestStyleSheetBuilder::darkSectionOnlyInDarkSheet()
{
    const QString light = StyleSheetBuilder::buildStyleSheet(false);
    const QString dark = StyleSheetBuilder::buildStyleSheet(true);
    for (const QString &darkOnly : { QStringLiteral("QScrollBar"), QStringLiteral("QProgressBar { color: white; }"),
             QStringLiteral("QRadioButton { color: #DCDDDD; }") }) {
        QVERIFY2(!light.contains(darkOnly), qPrintable(darkOnly));
        QVERIFY2(dark.contains(darkOnly), qPrintable(darkOnly));
    }
    // The word occurs in tag names such as darkmode_css_extension, so finding it in a sheet would
    // mean that template syntax got through.
    QVERIFY(!light.contains(QLatin1String("darkmode")));
    QVERIFY(!dark.contains(QLatin1String("darkmode")));
    // Keys the dark theme lacks leave empty declarations.
    QVERIFY(dark.contains(QLatin1String("QToolButton:hover:!checked { background-color: ; }")));
    QVERIFY(light.contains(QLatin1String("QToolButton:hover:!checked { background-color: #e1e1e1; }")));
    QVERIFY(dark.contains(QLatin1String("border: 1px solid grey;")));
}

void TestStyleSheetBuilder::imageExtensionFollowsTheme()
{
    const QString light = StyleSheetBuilder::buildStyleSheet(false);
    const QString dark = StyleSheetBuilder::buildStyleSheet(true);
    QVERIFY(light.contains(QLatin1String("url(:/theme/button_plus)")));
    // The closing parenthesis limits the match to the end of an image path; "-dark" elsewhere in
    // the sheet does not matter.
    QVERIFY(!light.contains(QLatin1String("-dark)")));
    QVERIFY(dark.contains(QLatin1String("url(:/theme/button_plus-dark)")));
    QVERIFY(dark.contains(QLatin1String("url(:/theme/windows/windows-down-arrow-dark)")));
    // The indeterminate windows check box has one image for both themes.
    QVERIFY(dark.contains(QLatin1String("url(:/theme/windows/windows-checkbox-indeterminate)")));
}

void TestStyleSheetBuilder::hoveredToolButton_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("light: the settings hover") << false << QColor(0xe1, 0xe1, 0xe1);
    // The dark theme has no settings hover: the empty declaration drops out and the navigation hover stays.
    QTest::newRow("dark: the navigation hover") << true << QColor(0x46, 0x4a, 0x60);
}

void TestStyleSheetBuilder::hoveredToolButton()
{
    QFETCH(bool, dark);
    QFETCH(QColor, colour);
    // The sheet is set before the button exists, so that polishing picks up its rules.
    qApp->setStyleSheet(StyleSheetBuilder::buildStyleSheet(dark));
    QToolButton button;
    button.setText(QStringLiteral("x"));
    button.resize(40, 30);
    // The button is not shown, so it has to be polished by hand before it is drawn.
    button.ensurePolished();
    QStyleOptionToolButton option;
    option.initFrom(&button);
    option.text = button.text();
    // The hover state is set in the option, which makes the result independent of the real mouse
    // pointer. The button is not checkable, so rules with :!checked apply as well.
    option.state |= QStyle::State_MouseOver | QStyle::State_Raised;
    option.subControls = QStyle::SC_ToolButton;
    option.toolButtonStyle = Qt::ToolButtonTextOnly;
    QImage image(button.size(), QImage::Format_ARGB32);
    // A new QImage has undefined contents. Magenta is neither of the expected colours, so a
    // background that was not painted fails the comparison.
    image.fill(Qt::magenta);
    QPainter painter(&image);
    button.style()->drawComplexControl(QStyle::CC_ToolButton, &option, &painter, &button);
    painter.end();
    qApp->setStyleSheet(QString());
    // Pixel (3, 3) lies near the corner of the 40 by 30 button, inside a thin border and away from
    // the centred text, so it shows the background.
    QCOMPARE(image.pixelColor(3, 3), colour);
}

void TestStyleSheetBuilder::qtParsesBothSheets_data()
{
    ThemedGallery::addThemeRows();
}

void TestStyleSheetBuilder::qtParsesBothSheets()
{
    QFETCH(bool, dark);
    // The list keeps its contents between rows, so warnings from the first theme would otherwise
    // count against the second.
    messages.clear();
    // The handler goes in before the sheet is set, because Qt may report parse errors as early as
    // that call.
    const QtMessageHandler previous = qInstallMessageHandler(collectMessages);
    qApp->setStyleSheet(StyleSheetBuilder::buildStyleSheet(dark));
    {
        // The inner block destroys the window, and with it the widgets its layout has given it as
        // children, before the style sheet is reset.
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(new QPushButton(QStringLiteral("Button")));
        layout->addWidget(new QLineEdit);
        layout->addWidget(new QComboBox);
        layout->addWidget(new QTreeView);
        window.show();
        // Handling the pending events lets the shown widgets be polished and painted with the
        // sheet while messages are still collected.
        QCoreApplication::processEvents();
    }
    qApp->setStyleSheet(QString());
    qInstallMessageHandler(previous);
    // Just the parser's warnings fail the test; other messages are tolerated but appear in the
    // failure text.
    QVERIFY2(messages.filter(QStringLiteral("Could not parse")).isEmpty(), qPrintable(messages.join('\n')));
}

VRAX_TEST_MAIN(TestStyleSheetBuilder)
#include "tst_stylesheetbuilder.moc"
