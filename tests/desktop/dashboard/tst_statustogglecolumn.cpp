#include "desktop/dashboard/PolyvaneQmlResources.h"
#include "desktop/dashboard/StatusToggleListModel.h"
#include "desktop/widgets/theme/ThemeResources.h"
#include "shared/VraxDesktopApplication.h"
#include "support/ApplicationTestMain.h"
#include "support/TestWaits.h"
#include "support/ThemedGallery.h"

#include <QAccessible>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <algorithm>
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

// The items of that name in the item's tree.
QList<QQuickItem *> itemsNamed(QQuickItem *item, const QString &name)
{
    QList<QQuickItem *> found;
    if (item->objectName() == name)
        found << item;
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children)
        found << itemsNamed(child, name);
    return found;
}

QList<QQuickItem *> toggleIcons(QQuickItem *item)
{
    return itemsNamed(item, QStringLiteral("toggleIcon"));
}

// The toggles from the top down, as the rows of their model.
QList<QQuickItem *> toggles(QQuickItem *item)
{
    QList<QQuickItem *> found = itemsNamed(item, QStringLiteral("stateToggle"));
    std::sort(found.begin(), found.end(), [](QQuickItem *a, QQuickItem *b) { return a->y() < b->y(); });
    return found;
}

// A toggle column over the model, shown in the view.
std::unique_ptr<QObject> showColumn(QQuickView &view, StatusToggleListModel *model)
{
    view.engine()->addImportPath(QStringLiteral("qrc:/imports"));
    QQmlComponent component(view.engine());
    component.setData(hostSource, QUrl(QStringLiteral("qrc:/polyvane/dashboard/ToggleHost.qml")));
    std::unique_ptr<QObject> host(
        component.createWithInitialProperties({ { QStringLiteral("toggles"), QVariant::fromValue(model) } }));
    if (!host) {
        qWarning().noquote() << component.errorString();
        return host;
    }
    auto *root = qobject_cast<QQuickItem *>(host.get());
    root->setParentItem(view.contentItem());
    view.resize(int(root->width()), int(root->height()));
    view.show();
    return host;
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
        const std::unique_ptr<QObject> host = showColumn(view, &toggles);
        QVERIFY(host);
        auto *root = qobject_cast<QQuickItem *>(host.get());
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

    // Tab goes from toggle to toggle, past the states that count no sensor; a screen reader reads each as a check
    // box named by its count and state, checked while it is on; Space switches the focused toggle by the
    // legend's rule as a click does (a twin model touched alike says how), and a click still switches it.
    void togglesAnswerTheKeyboard()
    {
        StatusStore counts;
        for (const int status : { 3, 4, 10, 12, 13, 14, 1 })
            counts.counterOf(status) = 10 + status;
        StatusToggleListModel model({});
        model.setStatusCounts(counts);
        StatusToggleListModel twin({});
        twin.setStatusCounts(counts);
        QQuickView view;
        const std::unique_ptr<QObject> host = showColumn(view, &model);
        QVERIFY(host);
        view.requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(&view));
        QList<QQuickItem *> shown;
        QTRY_COMPARE_WITH_TIMEOUT(
            (shown = toggles(qobject_cast<QQuickItem *>(host.get()))).size(), model.rowCount(), TestWaits::bound);
        QList<int> counted;
        for (int row = 0; row < model.rowCount(); ++row) {
            if (model.index(row).data(StatusToggleListModel::SensorCountRole).toInt() > 0)
                counted << row;
        }
        QVERIFY(counted.size() > 1 && counted.size() < model.rowCount());
        const auto onStates = [](const StatusToggleListModel &toggles) {
            QList<bool> on;
            for (int row = 0; row < toggles.rowCount(); ++row)
                on << toggles.index(row).data(StatusToggleListModel::ToggledOnRole).toBool();
            return on;
        };

        for (const int row : std::as_const(counted)) {
            QTest::keyClick(&view, Qt::Key_Tab);
            QTRY_VERIFY2(shown.at(row)->hasActiveFocus(), qPrintable(QString::number(row)));
            const QModelIndex index = model.index(row);
            QAccessibleInterface *node = QAccessible::queryAccessibleInterface(shown.at(row));
            QVERIFY(node);
            QCOMPARE(node->role(), QAccessible::CheckBox);
            QCOMPARE(node->text(QAccessible::Name),
                QStringLiteral("%1 %2")
                    .arg(index.data(StatusToggleListModel::SensorCountRole).toInt())
                    .arg(index.data(Qt::DisplayRole).toString()));
            QVERIFY(node->state().checkable);
            QCOMPARE(bool(node->state().checked), index.data(StatusToggleListModel::ToggledOnRole).toBool());
            twin.setData(twin.index(row), true, StatusToggleListModel::ToggledOnRole);
            QTest::keyClick(&view, Qt::Key_Space);
            QTRY_COMPARE(onStates(model), onStates(twin));
            QTRY_COMPARE(bool(node->state().checked), index.data(StatusToggleListModel::ToggledOnRole).toBool());
        }
        QTest::keyClick(&view, Qt::Key_Tab);
        QTRY_VERIFY(shown.at(counted.first())->hasActiveFocus());

        QQuickItem *clicked = shown.at(counted.last());
        twin.setData(twin.index(counted.last()), true, StatusToggleListModel::ToggledOnRole);
        QTest::mouseClick(&view, Qt::LeftButton, {},
            clicked->mapToScene(QPointF(clicked->width() / 2, clicked->height() / 2)).toPoint());
        QTRY_COMPARE(onStates(model), onStates(twin));
    }
};

VRAX_APPLICATION_TEST_MAIN(tst_StatusToggleColumn)
#include "tst_statustogglecolumn.moc"
