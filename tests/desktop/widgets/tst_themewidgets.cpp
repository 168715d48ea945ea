#include "desktop/widgets/ColoredBlurEffect.h"
#include "desktop/widgets/DeviceIcons.h"
#include "desktop/widgets/IconCache.h"
#include "desktop/widgets/InactiveBluredDialog.h"
#include "desktop/widgets/InactiveBluredWindow.h"
#include "desktop/widgets/theme/ApplicationTheme.h"
#include "desktop/widgets/theme/DesktopStyleProxy.h"
#include "desktop/widgets/theme/StyleSheetBuilder.h"
#include "desktop/widgets/theme/ThemeMode.h"
#include "shared/AppSettings.h"
#include "tests/support/ApplicationTestMain.h"
#include "tests/support/Contrast.h"
#include "tests/support/TestEnvironment.h"

#include <QtTest>
#include <QtWidgets>
#include <cstring>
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
    void objectTypeIconsStandOutFromDarkRows_data();
    void objectTypeIconsStandOutFromDarkRows();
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
    QCOMPARE(style.styleHint(QStyle::SH_ToolTip_WakeUpDelay),
        QStyleFactory::create(QStringLiteral("Fusion"))->styleHint(QStyle::SH_ToolTip_WakeUpDelay));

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
}

void TestThemeWidgets::objectTypeIconsStandOutFromDarkRows_data()
{
    QTest::addColumn<int>("objectType");
    QTest::addColumn<QString>("row");
    const QList<QPair<const char *, int>> kinds { { "probe", 4 }, { "group", 5 }, { "device", 6 } };
    // A tree's or list's row, plain, under the pointer, selected and with the focus.
    for (const char *row : { "primary_background", "navigation_hover", "active_selection", "focus_color" }) {
        for (const auto &[name, objectType] : kinds)
            QTest::addRow("%s on %s", name, row) << objectType << QString::fromLatin1(row);
    }
}

// The kinds' icons keep the contrast asked of text (4.5:1) against the dark theme's rows in every state.
void TestThemeWidgets::objectTypeIconsStandOutFromDarkRows()
{
    QFETCH(int, objectType);
    QFETCH(QString, row);
    VraxDesktopApplication::instance()->setDarkModeActive(true);
    const QPixmap icon = objectTypeIcon(objectType, 16, 16);
    VraxDesktopApplication::instance()->setDarkModeActive(false);
    const QColor background = QColor::fromString(StyleSheetBuilder::themeVariables(true).value(row).toString());
    QVERIFY(background.isValid());
    QImage picture(icon.size(), QImage::Format_RGB32);
    picture.fill(background);
    QPainter(&picture).drawPixmap(0, 0, icon);
    const int standingOut = Contrast::pixelsStandingOut(picture, picture.rect(), background, 4.5);
    QVERIFY2(standingOut >= 40, qPrintable(QStringLiteral("%1 pixels on %2").arg(standingOut).arg(background.name())));
}

// The comment icon follows the application object's dark-mode flag, so this test runs with that object.
VRAX_APPLICATION_TEST_MAIN(TestThemeWidgets)
#include "tst_themewidgets.moc"
