/*
 * Checks that registering a theme changes what one fixed resource path delivers, and that each
 * bundled font loads under the family and style it is asked for by. The theme test reads the style
 * sheet again after every registration, while the font test hands each resource to Qt's font
 * database and queries what it made of it.
 */
#include "desktop/widgets/theme/ApplicationTheme.h"
#include "support/ApplicationTestMain.h"

#include <QFile>
#include <QFontDatabase>
#include <QtTest>

// The resources the start-up loads besides the style sheets: the style of the servers' web pages per theme and the
// Roboto faces.
class TestThemeResources : public QObject
{
    Q_OBJECT
private slots:
    void webPageStyleFollowsTheTheme()
    {
        // Each theme comes up twice, so switching back counts too: the third round must read
        // "light theme" again after the dark resource was registered in the second.
        for (const bool dark : { false, true, false, true }) {
            registerThemeResource(dark);
            QFile style(QStringLiteral(":/udc_win.css"));
            QVERIFY(style.open(QIODevice::ReadOnly));
            const QByteArray text = style.readAll();
            QVERIFY2(text.contains(dark ? "dark theme" : "light theme"), text.left(80).constData());
        }
    }

    void robotoFacesShipInTheResources_data()
    {
        QTest::addColumn<QString>("resource");
        QTest::addColumn<QString>("style");
        QTest::newRow("regular") << ":/Roboto"
                                 << "Regular";
        QTest::newRow("medium") << ":/RobotoMedium"
                                << "Medium";
        QTest::newRow("bold") << ":/RobotoBold"
                              << "Bold";
        QTest::newRow("light") << ":/RobotoLight"
                               << "Light";
    }

    void robotoFacesShipInTheResources()
    {
        QFETCH(QString, resource);
        QFETCH(QString, style);
        const int id = QFontDatabase::addApplicationFont(resource);
        // addApplicationFont() answers -1 for a font it can't load, so the id is checked before
        // the families are asked for.
        QVERIFY(id >= 0);
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        QVERIFY2(!families.isEmpty() && families.first().startsWith(QLatin1String("Roboto")),
            qPrintable(families.join(QLatin1Char(','))));
        // A face may be listed as a style of "Roboto" or under a family of its own, so finding
        // "Medium" under either name is enough.
        QVERIFY2(QFontDatabase::styles(QStringLiteral("Roboto")).contains(style)
                || QFontDatabase::styles(families.first()).contains(style),
            qPrintable(QFontDatabase::styles(families.first()).join(QLatin1Char(','))));
    }
};

VRAX_APPLICATION_TEST_MAIN(TestThemeResources)
#include "tst_themeresources.moc"
