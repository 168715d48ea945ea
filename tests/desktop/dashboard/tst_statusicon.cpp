#include "desktop/dashboard/PolyvaneQmlResources.h"
#include "desktop/widgets/StatusPresentation.h"
#include "desktop/widgets/theme/ThemeResources.h"
#include "support/TestEnvironment.h"
#include "support/TestWaits.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QtTest>
#include <memory>

namespace {

// A status icon of a list tile's strip, as the tile places it.
const char hostSource[] = "import QtQuick\n"
                          "Rectangle {\n"
                          "    property alias icon: icon\n"
                          "    width: 40; height: 40; color: \"#ffffff\"\n"
                          "    StatusIcon { id: icon; x: 10; y: 10 }\n"
                          "}\n";

} // namespace

// Run on a screen of 2 device pixels per pixel (see the CMake entry).
class tst_StatusIcon : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        initPolyvaneQmlResources();
        initThemeResources();
    }

    void iconIsRenderedForTheDevicePixels_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("down") << 5;
        QTest::newRow("up") << 3;
        QTest::newRow("unknown") << 1;
    }

    // The round icon of a list tile is rendered at twice its 14 pixels, not rendered at 14 and scaled up.
    void iconIsRenderedForTheDevicePixels()
    {
        QFETCH(int, status);
        QQuickView view;
        QCOMPARE(view.devicePixelRatio(), 2.0);
        QQmlComponent component(view.engine());
        component.setData(hostSource, QUrl(QStringLiteral("qrc:/polyvane/dashboard/IconHost.qml")));
        const std::unique_ptr<QObject> host(component.create());
        QVERIFY2(host, qPrintable(component.errorString()));
        auto *root = qobject_cast<QQuickItem *>(host.get());
        root->setParentItem(view.contentItem());
        auto *icon = host->property("icon").value<QQuickItem *>();
        QVERIFY(icon);
        icon->setProperty("source", QUrl(QStringLiteral("qrc") + roundStatusIconPath(status)));
        view.resize(40, 40);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // 1: the image is ready.
        QTRY_COMPARE_WITH_TIMEOUT(icon->property("status").toInt(), 1, TestWaits::bound);
        QCOMPARE(icon->width(), 14.0);
        QCOMPARE(icon->height(), 14.0);
        // The image's own size, in its pixels: two for every pixel the icon covers.
        QCOMPARE(icon->implicitWidth(), 28.0);
        QCOMPARE(icon->implicitHeight(), 28.0);
    }
};

VRAX_TEST_MAIN(tst_StatusIcon)
#include "tst_statusicon.moc"
