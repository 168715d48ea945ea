#include "desktop/widgets/ColoredBlurEffect.h"
#include "desktop/widgets/DeviceIcons.h"
#include "desktop/widgets/IconCache.h"
#include "desktop/widgets/InactiveBluredDialog.h"
#include "desktop/widgets/InactiveBluredWindow.h"
#include "desktop/widgets/StatusPresentation.h"
#include "desktop/widgets/theme/ApplicationTheme.h"
#include "desktop/widgets/theme/DesktopStyleProxy.h"
#include "desktop/widgets/theme/ThemeMode.h"
#include "shared/AppSettings.h"
#include "tests/support/ApplicationTestMain.h"
#include "tests/support/Contrast.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/ThemedGallery.h"

#include <QtTest>
#include <QtWidgets>
#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <new>

class TestThemeWidgets : public QObject
{
    Q_OBJECT

private slots:
    void branchFill_data();
    void branchFill();
    void menuSelectionWraps();
    void dialogButtonsCarryNoPictures();
    void themeArrows();
    void blurFollowsModalBlocking();
    void blurredWindowsBuildOnUsedMemory();
    void blurTintsAndWidens();
    void commentIconKeepsFirstTheme();
    void themeSettingChoosesDark();
    void windowsFontsFallBackToRoboto_data();
    void windowsFontsFallBackToRoboto();
    void deviceIconNames_data();
    void deviceIconNames();
    void deviceIconPixmapsBySize();
    void objectTypeIcons();
    void objectTypeIconsStandOutFromTheRows_data();
    void objectTypeIconsStandOutFromTheRows();
    void drawnIconsStandOutFromTheRows_data();
    void drawnIconsStandOutFromTheRows();
    void libraryIconsKeepTheirColour_data();
    void libraryIconsKeepTheirColour();
    void statusIconEdgesStandOutFromTheRows_data();
    void statusIconEdgesStandOutFromTheRows();
    void selectedRowsShowIconsAsDrawn_data();
    void selectedRowsShowIconsAsDrawn();
};

namespace {

QImage renderBranch(QStyle::State state)
{
    DesktopStyleProxy style(QStyleFactory::create(QStringLiteral("Fusion")));
    QImage image(20, 20, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QStyleOption option;
    option.rect = image.rect();
    option.state = state;
    option.palette.setColor(QPalette::Highlight, QColor(10, 20, 200));
    QPainter painter(&image);
    style.drawPrimitive(QStyle::PE_IndicatorBranch, &option, &painter);
    return image;
}

QImage solidImage(QColor colour)
{
    QImage image(64, 64, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

} // namespace

void TestThemeWidgets::branchFill_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("hovered") << int(QStyle::State_MouseOver | QStyle::State_Enabled) << QColor(243, 242, 242);
    QTest::newRow("selected and hovered")
        << int(QStyle::State_MouseOver | QStyle::State_Selected) << QColor(10, 20, 200);
    QTest::newRow("selected") << int(QStyle::State_Selected) << QColor(10, 20, 200);
    QTest::newRow("plain") << int(QStyle::State_Enabled) << QColor(Qt::transparent);
}

void TestThemeWidgets::branchFill()
{
    QFETCH(int, state);
    QFETCH(QColor, colour);
    const QImage image = renderBranch(QStyle::State(state));
    QCOMPARE(image.pixelColor(1, 1), colour);
}

void TestThemeWidgets::menuSelectionWraps()
{
    DesktopStyleProxy style(QStyleFactory::create(QStringLiteral("Fusion")));
    QCOMPARE(style.styleHint(QStyle::SH_Menu_SelectionWrap), 1);
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    QCOMPARE(style.styleHint(QStyle::SH_ToolTip_WakeUpDelay), fusion->styleHint(QStyle::SH_ToolTip_WakeUpDelay));

    QMenu menu;
    menu.setStyle(&style);
    QAction *first = menu.addAction(QStringLiteral("First"));
    menu.addAction(QStringLiteral("Second"));
    QAction *last = menu.addAction(QStringLiteral("Last"));
    menu.popup(QPoint(0, 0));
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    menu.setActiveAction(last);
    QTest::keyClick(&menu, Qt::Key_Down);
    QCOMPARE(menu.activeAction(), first);
    menu.close();
}

// Whatever the desktop's theme asks for, OK, Cancel and their kin show their text alone: a dialog that turns its
// Cancel button into an OK button at the end must not show OK beside a cross.
void TestThemeWidgets::dialogButtonsCarryNoPictures()
{
    // A desktop whose theme puts pictures on dialog buttons.
    class PicturesOnButtons : public QProxyStyle
    {
    public:
        using QProxyStyle::QProxyStyle;
        int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
            QStyleHintReturn *returned) const override
        {
            if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
                return 1;
            return QProxyStyle::styleHint(hint, option, widget, returned);
        }
    };
    QApplication::setStyle(
        new DesktopStyleProxy(new PicturesOnButtons(QStyleFactory::create(QStringLiteral("Fusion")))));
    const QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Yes
        | QDialogButtonBox::No | QDialogButtonBox::Save | QDialogButtonBox::Close | QDialogButtonBox::Apply);
    const QList<QAbstractButton *> buttons = box.buttons();
    QCOMPARE(buttons.size(), 7);
    for (QAbstractButton *button : buttons)
        QVERIFY2(button->icon().isNull(), qPrintable(button->text()));
}

void TestThemeWidgets::themeArrows()
{
    DesktopStyleProxy style(QStyleFactory::create(QStringLiteral("Fusion")));
    for (const auto arrow : { QStyle::SP_ArrowRight, QStyle::SP_ArrowLeft }) {
        const QIcon icon = style.standardIcon(arrow);
        QCOMPARE(icon.availableSizes(), (QList<QSize> { QSize(16, 16), QSize(32, 32) }));
        QVERIFY(!icon.pixmap(16, 16).isNull());
    }
    // The arrows point their own way: on the middle row, where the point is, the left one's ink lies further left.
    const auto firstInkColumn = [&style](QStyle::StandardPixmap arrow) {
        const QImage image = style.standardIcon(arrow).pixmap(16, 16).toImage();
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, image.height() / 2)) > 128)
                return x;
        }
        return image.width();
    };
    QVERIFY(firstInkColumn(QStyle::SP_ArrowLeft) + 2 < firstInkColumn(QStyle::SP_ArrowRight));
    QVERIFY(style.standardIcon(QStyle::SP_ArrowUp).cacheKey() != style.standardIcon(QStyle::SP_ArrowRight).cacheKey());
}

void TestThemeWidgets::blurFollowsModalBlocking()
{
    InactiveBluredWindow window;
    window.resize(200, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *effect = qobject_cast<ColoredBlurEffect *>(window.graphicsEffect());
    QVERIFY(effect);
    QVERIFY(!effect->isEnabled());

    InactiveBluredDialog dialog;
    auto *dialogEffect = qobject_cast<ColoredBlurEffect *>(dialog.graphicsEffect());
    QVERIFY(dialogEffect);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    QMessageBox box(QMessageBox::Information, QStringLiteral("Modal"), QStringLiteral("Blocks"));
    box.setWindowModality(Qt::ApplicationModal);
    box.show();
    QTRY_VERIFY(effect->isEnabled());
    QTRY_VERIFY(dialogEffect->isEnabled());
    box.close();
    QTRY_VERIFY(!effect->isEnabled());
    QTRY_VERIFY(!dialogEffect->isEnabled());
}

namespace {

// Builds the window in memory that still holds other bytes, as a reused heap block does: a member read before the
// constructor sets it crashes here instead of reading a lucky zero. Answers whether the window was built whole.
template<typename Window> bool buildsOnUsedMemory()
{
    void *memory = ::operator new(sizeof(Window));
    std::memset(memory, 0xa5, sizeof(Window));
    auto *window = new (memory) Window;
    const auto *effect = qobject_cast<ColoredBlurEffect *>(window->graphicsEffect());
    const bool whole = effect && !effect->isEnabled();
    window->~Window();
    ::operator delete(memory);
    return whole;
}

} // namespace

void TestThemeWidgets::blurredWindowsBuildOnUsedMemory()
{
    QVERIFY(buildsOnUsedMemory<InactiveBluredWindow>());
    QVERIFY(buildsOnUsedMemory<InactiveBluredDialog>());
}

void TestThemeWidgets::blurTintsAndWidens()
{
    ColoredBlurEffect effect;
    QCOMPARE(effect.tintColor(), QColor(3, 27, 69, 190));
    QCOMPARE(effect.blurRadius(), 4.0);
    QCOMPARE(effect.boundingRectFor(QRectF(0, 0, 10, 10)), QRectF(-11, -11, 32, 32));

    // A white widget drawn through the effect comes out tinted dark blue.
    QWidget widget;
    widget.setAutoFillBackground(true);
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, Qt::white);
    widget.setPalette(palette);
    widget.resize(60, 60);
    auto *blur = new ColoredBlurEffect(&widget);
    widget.setGraphicsEffect(blur);
    const QImage blurred = widget.grab().toImage();
    const QColor centre = blurred.pixelColor(30, 30);
    QVERIFY2(centre.blue() > centre.red() + 20, qPrintable(centre.name()));
    QVERIFY2(centre.lightness() < 140, qPrintable(centre.name()));

    blur->setEnabled(false);
    QCOMPARE(widget.grab().toImage().pixelColor(30, 30), QColor(Qt::white));
}

void TestThemeWidgets::commentIconKeepsFirstTheme()
{
    VraxDesktopApplication *application = VraxDesktopApplication::instance();
    application->setDarkModeActive(false);
    const QIcon light = IconCache::icon(IconCache::CommentAvailable);
    QVERIFY(!light.isNull());
    QCOMPARE(light.pixmap(32, 32).size(), QSize(32, 32));
    application->setDarkModeActive(true);
    QVERIFY(darkModeActive());
    const QIcon later = IconCache::icon(IconCache::CommentAvailable);
    application->setDarkModeActive(false);
    QCOMPARE(later.pixmap(16, 16).toImage(), light.pixmap(16, 16).toImage());
    QVERIFY(later.pixmap(16, 16).toImage()
        != QIcon(QStringLiteral(":/images/comment_available_dark")).pixmap(16, 16).toImage());
    QVERIFY(IconCache::icon(IconCache::Icon(7)).isNull());
}

void TestThemeWidgets::themeSettingChoosesDark()
{
    QVERIFY(!darkModeSetting());
    AppSettings().setValue(QStringLiteral("darkMode"), true);
    QVERIFY(darkModeSetting());
    AppSettings().setValue(QStringLiteral("darkMode"), false);
    QVERIFY(!darkModeSetting());
}

void TestThemeWidgets::windowsFontsFallBackToRoboto_data()
{
    QTest::addColumn<QString>("family");
    for (const char *family : { "Segoe UI", "Segoe UI Regular", "Segoe UI Light", "Roboto Regular", "Roboto Medium" })
        QTest::newRow(family) << QString::fromLatin1(family);
}

void TestThemeWidgets::windowsFontsFallBackToRoboto()
{
    QFETCH(QString, family);
    if (!QFontDatabase::families().contains(QStringLiteral("Roboto")))
        QSKIP("Roboto (fonts-roboto) is not installed");
    installFontSubstitutes();
    QVERIFY2(QFontInfo(QFont(family)).family().startsWith(QLatin1String("Roboto")),
        qPrintable(QFontInfo(QFont(family)).family()));
}

void TestThemeWidgets::deviceIconNames_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("plain") << "vrax.example.com"
                           << "server.png"
                           << "vrax.example.com_server.png";
    QTest::newRow("svg suffix removed") << "vrax.example.com"
                                        << "server.png?svg"
                                        << "vrax.example.com_server";
    QTest::newRow("address encoded") << "https://10.0.0.1:8443/x"
                                     << "a.png"
                                     << "https%3A%2F%2F10.0.0.1%3A8443%2Fx_a.png";
    QTest::newRow("unreserved kept") << "a-b.c_d~e"
                                     << "i"
                                     << "a-b.c_d~e_i";
}

void TestThemeWidgets::deviceIconNames()
{
    QFETCH(QString, server);
    QFETCH(QString, icon);
    QFETCH(QString, fileName);
    const QString cacheDir = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    QCOMPARE(deviceIconCachePath(server, icon), cacheDir + QLatin1Char('/') + fileName);
    QVERIFY(!isDeviceIconCached(server, icon));
}

void TestThemeWidgets::deviceIconPixmapsBySize()
{
    const QString server = QStringLiteral("srv.example");
    const QString icon = QStringLiteral("router.png?svg");
    // While the file is missing, the generic device icon at the asked size, every time.
    const QImage generic = objectTypeIcon(6, 24, 24).toImage();
    QCOMPARE(deviceIconPixmap(server, icon, 24, 24).toImage(), generic);

    const QString path = deviceIconCachePath(server, icon);
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QVERIFY(solidImage(Qt::red).save(path, "PNG"));
    QVERIFY(isDeviceIconCached(server, icon));
    QVERIFY(!isDeviceIconCached(QStringLiteral("other.example"), icon));

    const QPixmap small = deviceIconPixmap(server, icon, 16, 16);
    const QPixmap large = deviceIconPixmap(server, icon, 32, 32);
    QCOMPARE(small.size(), QSize(16, 16));
    QCOMPARE(large.size(), QSize(32, 32));
    QCOMPARE(large.toImage().pixelColor(20, 20), QColor(Qt::red));
    // Served from the pixmap cache afterwards, even once the file is gone.
    QVERIFY(QFile::remove(path));
    QCOMPARE(deviceIconPixmap(server, icon, 16, 16).cacheKey(), small.cacheKey());
}

void TestThemeWidgets::objectTypeIcons()
{
    const auto image = [](const QString &path) { return QIcon(path).pixmap(20, 20).toImage(); };
    QCOMPARE(objectTypeIcon(4, 20, 20).toImage(), image(QStringLiteral(":/svg/probe")));
    QCOMPARE(objectTypeIcon(6, 20, 20).toImage(), image(QStringLiteral(":/svg/generic_device")));
    QCOMPARE(objectTypeIcon(5, 20, 20).toImage(), image(QStringLiteral(":/svg/group")));
    QCOMPARE(objectTypeIcon(7, 20, 20).toImage(), image(QStringLiteral(":/svg/group")));
    QCOMPARE(probeIcon(true, 20, 20).toImage(), image(QStringLiteral(":/svg/probeoffline")));
    QCOMPARE(probeIcon(false, 20, 20).toImage(), image(QStringLiteral(":/svg/probe")));
    QVERIFY(probeIcon(true, 20, 20).toImage() != probeIcon(false, 20, 20).toImage());
    // Drawn once per size and handed out again, as a tree asks for one per row.
    QCOMPARE(objectTypeIcon(6, 20, 20).cacheKey(), objectTypeIcon(6, 20, 20).cacheKey());
    QCOMPARE(objectTypeIcon(6, 40, 40).size(), QSize(40, 40));
}

namespace {

// A tree's or list's row, plain, under the pointer, selected and with the focus: the theme's colours for them.
const char *const rowColours[] = { "primary_background", "navigation_hover", "active_selection", "focus_color" };


// A picture of the icon the active theme's helpers give, built with that theme active.
template<typename Build> QImage builtInTheme(bool dark, Build build)
{
    VraxDesktopApplication::instance()->setDarkModeActive(dark);
    const QImage image = build().toImage();
    VraxDesktopApplication::instance()->setDarkModeActive(false);
    return image;
}

// The data rows of an icon test, the icon picked by a number in that column: every icon (by name, with its number)
// on every row of both themes.
void addIconOnRowRows(const char *column, const QList<QPair<const char *, int>> &icons)
{
    ThemedGallery::addThemeColumn();
    QTest::addColumn<int>(column);
    QTest::addColumn<QString>("row");
    for (const bool dark : { false, true }) {
        for (const char *row : rowColours) {
            for (const auto &[name, number] : icons)
                ThemedGallery::themedRow(dark, "%s %s on %s", name, row) << number << QString::fromLatin1(row);
        }
    }
}

// The pixels of the icon that stand out from the row by the contrast asked of text (4.5:1), drawn on it.
int pixelsStandingOutOnRow(const QImage &icon, const QColor &row)
{
    QImage picture(icon.size(), QImage::Format_RGB32);
    picture.fill(row);
    QPainter(&picture).drawImage(0, 0, icon);
    return Contrast::pixelsStandingOut(picture, picture.rect(), row, 4.5);
}

// Icons drawn from their files only, as the views load them.
const char *const drawnIcons[] = { ":/svg/probeoffline", ":/libraries/libraryobject", ":/libraries/libraryobjectgroup",
    ":/libraries/libraryobjectsensor", ":/libraries/libraryobjectsensors" };

// The colour most of the icon's opaque pixels have: its fill.
QColor fillColour(const QImage &icon)
{
    const QImage picture = icon.convertToFormat(QImage::Format_ARGB32);
    QHash<QRgb, int> counts;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (qAlpha(picture.pixel(x, y)) == 255)
                ++counts[picture.pixel(x, y)];
        }
    }
    const auto most = std::max_element(counts.cbegin(), counts.cend());
    return most == counts.cend() ? QColor() : QColor::fromRgb(most.key());
}

// The opaque pixels of the icon in a colour of that hue (within 10 degrees), not in a shade close to white or grey.
int pixelsOfHue(const QImage &icon, int hue)
{
    const QImage picture = icon.convertToFormat(QImage::Format_ARGB32);
    int count = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QColor colour = QColor::fromRgba(picture.pixel(x, y));
            const int apart = qAbs(colour.hsvHue() - hue);
            count += colour.alpha() == 255 && colour.hsvSaturationF() >= 0.3 && qMin(apart, 360 - apart) <= 10;
        }
    }
    return count;
}

} // namespace

void TestThemeWidgets::objectTypeIconsStandOutFromTheRows_data()
{
    addIconOnRowRows("objectType", { { "probe", 4 }, { "group", 5 }, { "device", 6 } });
}

// The kinds' icons keep the contrast asked of text (4.5:1) against the rows of both themes in every state.
void TestThemeWidgets::objectTypeIconsStandOutFromTheRows()
{
    QFETCH(bool, dark);
    QFETCH(int, objectType);
    QFETCH(QString, row);
    const QImage icon = builtInTheme(dark, [&] { return objectTypeIcon(objectType, 16, 16); });
    const QColor background = ThemedGallery::themeColour(dark, row);
    QVERIFY(background.isValid());
    const int standingOut = pixelsStandingOutOnRow(icon, background);
    QVERIFY2(standingOut >= 40, qPrintable(QStringLiteral("%1 pixels on %2").arg(standingOut).arg(background.name())));
}

void TestThemeWidgets::drawnIconsStandOutFromTheRows_data()
{
    addIconOnRowRows("icon",
        { { "offline probe", 0 }, { "library", 1 }, { "library group", 2 }, { "library sensor", 3 },
            { "library sensors", 4 } });
}

// The offline probe's and the library nodes' icons keep the contrast asked of text (4.5:1) against the rows in every
// state, measured at 16 px as the kinds' icons are.
void TestThemeWidgets::drawnIconsStandOutFromTheRows()
{
    QFETCH(bool, dark);
    QFETCH(int, icon);
    QFETCH(QString, row);
    const QString path = QLatin1String(drawnIcons[icon]);
    const QImage image = builtInTheme(dark, [&] { return QIcon(themedIconPath(path)).pixmap(16, 16); });
    const QColor background = ThemedGallery::themeColour(dark, row);
    QVERIFY(background.isValid());
    const int standingOut = pixelsStandingOutOnRow(image, background);
    QVERIFY2(standingOut >= 40, qPrintable(QStringLiteral("%1 pixels on %2").arg(standingOut).arg(background.name())));
}

void TestThemeWidgets::libraryIconsKeepTheirColour_data()
{
    QTest::addColumn<int>("icon");
    QTest::newRow("library") << 1;
    QTest::newRow("library group") << 2;
    QTest::newRow("library sensor") << 3;
    QTest::newRow("library sensors") << 4;
}

// The library nodes' colours tell their kinds apart in both themes: much of the dark theme's icon keeps the light
// one's hue in a colour to speak of, where a shade light enough to stand out from the dark rows by itself would be all
// but white.
void TestThemeWidgets::libraryIconsKeepTheirColour()
{
    QFETCH(int, icon);
    const QString path = QLatin1String(drawnIcons[icon]);
    const auto picture = [&](bool dark) {
        return builtInTheme(dark, [&] { return QIcon(themedIconPath(path)).pixmap(16, 16); });
    };
    const int hue = fillColour(picture(false)).hsvHue();
    const int coloured = pixelsOfHue(picture(true), hue);
    QVERIFY2(coloured >= 30, qPrintable(QStringLiteral("%1 pixels of hue %2").arg(coloured).arg(hue)));
}

void TestThemeWidgets::statusIconEdgesStandOutFromTheRows_data()
{
    addIconOnRowRows("status",
        { { "up", 3 }, { "warning", 4 }, { "down", 5 }, { "paused", 7 }, { "unusual", 10 }, { "down acknowledged", 13 },
            { "down partial", 14 }, { "unknown", 0 } });
}

// A status icon's colour is its meaning and stays; its edge keeps 4.5:1 against the row all around, square and
// round, so the shape reads on rows of both themes whatever the colour.
void TestThemeWidgets::statusIconEdgesStandOutFromTheRows()
{
    QFETCH(bool, dark);
    QFETCH(int, status);
    QFETCH(QString, row);
    const QColor background = ThemedGallery::themeColour(dark, row);
    QVERIFY(background.isValid());
    // The square icons at the sizes the rows draw them (device tree, sensor lists, search results); the round ones
    // in the form drawn for the status toggles' 12 px and its twin for screens of twice the density, at the
    // dashboard tiles' 14 px, where their curve covers the fewest whole pixels at the edge, and at 24 px.
    QList<QImage> shapes;
    for (const int side : { 12, 14, 16 })
        shapes << builtInTheme(dark, [&] { return statusIconPixmap(status, side, side); });
    const std::function<QPixmap()> roundIcons[] = {
        [&] { return QIcon(smallRoundStatusIconPath(status)).pixmap(12, 12); },
        [&] {
            // Measured pixel by pixel, not at the half size its name asks.
            QPixmap twin(smallRoundStatusIconPath(status).replace(QLatin1String(".png"), QLatin1String("@2x.png")));
            twin.setDevicePixelRatio(1);
            return twin;
        },
        [&] { return QIcon(roundStatusIconPath(status)).pixmap(14, 14); },
        [&] { return QIcon(roundStatusIconPath(status)).pixmap(24, 24); },
    };
    for (const auto &draw : roundIcons)
        shapes << builtInTheme(dark, draw);
    for (const QImage &shape : qAsConst(shapes)) {
        const int gaps = Contrast::edgeGaps(shape, background, 4.5);
        QVERIFY2(gaps == 0,
            qPrintable(QStringLiteral("%1 lines at %2 px on %3").arg(gaps).arg(shape.width()).arg(background.name())));
    }
    // The fill keeps the status colour, off the glyph and inside the edge.
    const QImage large = builtInTheme(dark, [&] { return statusIconPixmap(status, 48, 48); });
    QCOMPARE(large.pixelColor(24, 8).name(), statusColor(status).name());
}

void TestThemeWidgets::selectedRowsShowIconsAsDrawn_data()
{
    ThemedGallery::addThemedNameRows("icon", { "device", "probe", "down", "warning" });
}

// A view with the standard delegate draws a selected row's icon as it is: Qt's tint of selected icons (the
// highlight colour laid over them) would undo the contrast the icons are drawn for. Object icons come as pixmaps,
// status icons as icons of their files, as the models give them.
void TestThemeWidgets::selectedRowsShowIconsAsDrawn()
{
    QFETCH(bool, dark);
    QFETCH(QString, icon);
    ThemedGallery::useDesktopStyle();
    ThemedGallery::Run theme(dark);
    const int status = icon == QLatin1String("down") ? 5 : 4;
    const QIcon shown = icon == QLatin1String("device") ? QIcon(objectTypeIcon(6, 16, 16))
        : icon == QLatin1String("probe")                ? QIcon(objectTypeIcon(4, 16, 16))
                                                        : QIcon(statusIconPath(status));
    const QImage drawn = shown.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
    QSet<QRgb> ownColours;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            // White marks inside the icons could match the row's text.
            if (qAlpha(drawn.pixel(x, y)) == 255 && drawn.pixel(x, y) != 0xFFFFFFFFu)
                ownColours.insert(drawn.pixel(x, y));
        }
    }
    QVERIFY(!ownColours.isEmpty());

    QTreeWidget view;
    view.setIconSize(QSize(16, 16));
    view.resize(300, 120);
    auto *item = new QTreeWidgetItem(&view, { QStringLiteral("row") });
    item->setIcon(0, shown);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const QRect row = view.visualItemRect(item);
    const QColor plain = Contrast::mostFrequentColour(view.viewport()->grab().toImage().copy(row));
    item->setSelected(true);
    QTRY_VERIFY(Contrast::mostFrequentColour(view.viewport()->grab().toImage().copy(row)) != plain);
    const QImage picture = view.viewport()->grab().toImage().copy(row);
    int ownPixels = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            ownPixels += ownColours.contains(picture.pixel(x, y) | 0xFF000000u);
    }
    QVERIFY2(ownPixels >= 20, qPrintable(QStringLiteral("%1 pixels in the icon's own colours").arg(ownPixels)));
}

// The comment icon follows the application object's dark-mode flag, so this test runs with that object.
VRAX_APPLICATION_TEST_MAIN(TestThemeWidgets)
#include "tst_themewidgets.moc"
