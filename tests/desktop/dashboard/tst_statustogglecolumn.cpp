#include "desktop/dashboard/PolyvaneQmlResources.h"
#include "desktop/dashboard/StatusToggleListModel.h"
#include "desktop/widgets/theme/ThemeResources.h"
#include "shared/VraxDesktopApplication.h"
#include "support/ApplicationTestMain.h"
#include "support/TestWaits.h"
#include "support/ThemedGallery.h"

#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <cmath>
#include <memory>

namespace {

// The toggle column of a donut tile, between two pixels as a tile's width may place it.
const char hostSource[] = "import QtQuick\n"
                          "Rectangle {\n"
                          "    property alias toggles: column.model\n"
                          "    width: 120; height: 280; color: \"#ffffff\"\n"
                          "    StatusToggleColumn { id: column; x: 20.25; y: 10.25; height: 260 }\n"
                          "}\n";

// The icons of the toggles in the item's tree.
QList<QQuickItem *> toggleIcons(QQuickItem *item)
{
    QList<QQuickItem *> icons;
    if (item->objectName() == QLatin1String("toggleIcon"))
        icons << item;
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children)
        icons << toggleIcons(child);
    return icons;
}

bool sameWithin(const QImage &one, const QImage &other, int tolerance)
{
    if (one.size() != other.size())
        return false;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            const QRgb a = one.pixel(x, y);
            const QRgb b = other.pixel(x, y);
            if (qAbs(qRed(a) - qRed(b)) > tolerance || qAbs(qGreen(a) - qGreen(b)) > tolerance
                || qAbs(qBlue(a) - qBlue(b)) > tolerance)
                return false;
        }
    }
    return true;
}

// Whether the screen shows the icon as its file has it, over the background, at one of the whole pixels next to
// that place.
bool drawnWhole(const QImage &screen, QPointF at, const QImage &icon, const QColor &background)
{
    QImage expected(icon.size(), QImage::Format_RGB32);
    expected.fill(background);
    QPainter(&expected).drawImage(0, 0, icon);
    for (const int x : { int(std::floor(at.x())), int(std::ceil(at.x())) }) {
        for (const int y : { int(std::floor(at.y())), int(std::ceil(at.y())) }) {
            const QImage shown = screen.copy(QRect(QPoint(x, y), icon.size())).convertToFormat(QImage::Format_RGB32);
            if (sameWithin(shown, expected, 2))
                return true;
        }
    }
    return false;
}

} // namespace

class tst_StatusToggleColumn : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        initPolyvaneQmlResources();
        initThemeResources();
    }

    void iconsAreDrawnWhole_data() { ThemedGallery::addThemeRows(); }

    // The toggles' icons are drawn for their 12 px with whole edge pixels; where the column stands between two
    // pixels, they are shown pixel for pixel all the same, as smoothing would blend their edges into the tile again.
    void iconsAreDrawnWhole()
    {
        QFETCH(bool, dark);
        VraxDesktopApplication::instance()->setDarkModeActive(dark);
        StatusToggleListModel toggles({});
        StatusStore counts;
        for (const int status : { 3, 4, 5, 10, 12, 13, 14, 1 })
            counts.counterOf(status) = status;
        toggles.setStatusCounts(counts);
        QQuickView view;
        view.engine()->addImportPath(QStringLiteral("qrc:/imports"));
        QQmlComponent component(view.engine());
        component.setData(hostSource, QUrl(QStringLiteral("qrc:/polyvane/dashboard/ToggleHost.qml")));
        const std::unique_ptr<QObject> host(
            component.createWithInitialProperties({ { QStringLiteral("toggles"), QVariant::fromValue(&toggles) } }));
        QVERIFY2(host, qPrintable(component.errorString()));
        auto *root = qobject_cast<QQuickItem *>(host.get());
        root->setParentItem(view.contentItem());
        view.resize(int(root->width()), int(root->height()));
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QList<QQuickItem *> icons;
        QTRY_COMPARE_WITH_TIMEOUT((icons = toggleIcons(root)).size(), 8, TestWaits::bound);
        for (QQuickItem *icon : qAsConst(icons)) {
            const QImage file(QLatin1Char(':') + icon->property("source").toUrl().path());
            QVERIFY(!file.isNull());
            QCOMPARE(file.size(), QSize(12, 12));
            QTRY_VERIFY_WITH_TIMEOUT(
                drawnWhole(view.grabWindow(), icon->mapToScene(QPointF()), file, Qt::white), TestWaits::bound);
        }
        VraxDesktopApplication::instance()->setDarkModeActive(false);
    }
};

VRAX_APPLICATION_TEST_MAIN(tst_StatusToggleColumn)
#include "tst_statustogglecolumn.moc"
