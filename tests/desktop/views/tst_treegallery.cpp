// The modern and the classic device tree side by side, with a few hundred objects, under the light and the dark
// style sheet. Each run saves "tree-gallery-light.png" and "tree-gallery-dark.png" beside the test binary;
// VRAX_GALLERY_SECONDS keeps the window open for a screenshot.
#include "desktop/model/ObjectRoles.h"
#include "desktop/records/PGDObject.h"
#include "desktop/records/Sensor.h"
#include "desktop/viewkit/StatusTreeViewDelegate.h"
#include "desktop/views/ClassicTreeView.h"
#include "desktop/views/VraxTreeView.h"
#include "support/ApplicationTestMain.h"
#include "support/ThemedGallery.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QtTest>

namespace TreeGalleryTest {

// Packs one probe, group or device into an item: display text, type number, record and sensor flag
// each go under their own role. The item is returned without an owner; appending it to a parent or
// to the model hands it over.
QStandardItem *objectRow(const QString &name, int type, const PGDObject &record, bool hasSensors)
{
    auto *item = new QStandardItem(name);
    item->setData(type, ObjectRoles::ObjectTypeRole);
    item->setData(QVariant::fromValue(record), ObjectRoles::ObjectRole);
    item->setData(hasSensors, ObjectRoles::HasSensorsRole);
    return item;
}

// Puts a Sensor under the same role that objectRow fills with a PGDObject, so the type number, 7
// here and 4 to 6 there, tells which record to expect.
QStandardItem *sensorRow(const QString &name, int status, const QString &value)
{
    Sensor sensor;
    sensor.setName(name);
    sensor.setStatusRaw(status);
    sensor.setLastValue(value);
    sensor.setMessage(QStringLiteral("Connection refused"));
    auto *item = new QStandardItem(name);
    item->setData(7, ObjectRoles::ObjectTypeRole);
    item->setData(QVariant::fromValue(sensor), ObjectRoles::ObjectRole);
    return item;
}

// Up, down, warning and paused land at positions 0, 1, 4 and 6 of the eight counts; the others
// stay zero.
PGDObject counted(const QString &name, int up, int down, int warning, int paused)
{
    PGDObject record;
    record.setName(name);
    record.setSensorCounts({ up, down, 0, 0, warning, 0, paused, 0 });
    return record;
}

// Two probes, four groups each, six devices per group and eight sensors per device.
void fill(QStandardItemModel &model)
{
    static const QStringList sensorNames { "Ping", "HTTP", "CPU Load", "Memory", "Disk Free", "Uptime", "SNMP Traffic",
        "DNS" };
    // Both lists hold eight entries. The index (s + d) % 8 shifts the statuses by one per device,
    // so neighbouring devices differ: device 0 starts with 3, 3, 4 and device 1 with 3, 4, 3.
    static const QList<int> statuses { 3, 3, 4, 3, 5, 3, 7, 14 };
    for (int p = 0; p < 2; ++p) {
        QStandardItem *probe = objectRow(
            QStringLiteral("Probe %1").arg(p + 1), 4, counted(QStringLiteral("Probe"), 120, 8, 8, 8), false);
        for (int g = 0; g < 4; ++g) {
            const QString groupName = QStringList { "Servers", "Network", "Storage", "Branch office" }.at(g);
            // The figures are set by hand: four groups of 30, 2, 2 and 2 add up to the probe's
            // 120, 8, 8 and 8.
            QStandardItem *group = objectRow(groupName, 5, counted(groupName, 30, 2, 2, 2), false);
            for (int d = 0; d < 6; ++d) {
                const QString deviceName = QStringLiteral("%1-%2%3").arg(groupName.left(3).toLower()).arg(p).arg(d);
                QStandardItem *device
                    = objectRow(deviceName, 6, counted(deviceName, 5, d % 3 == 0 ? 1 : 0, 1, 1), true);
                for (int s = 0; s < sensorNames.size(); ++s)
                    device->appendRow(sensorRow(sensorNames.at(s), statuses.at((s + d) % statuses.size()),
                        QStringLiteral("%1 %").arg((s * 7 + d * 3) % 100)));
                group->appendRow(device);
            }
            probe->appendRow(group);
        }
        // The probe joins the model last, with its whole subtree in place, so the model reports
        // one inserted row per probe instead of one per object.
        model.appendRow(probe);
    }
}

} // namespace TreeGalleryTest

class TestTreeGallery : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { ThemedGallery::useDesktopStyle(); }

    void gallery_data() { ThemedGallery::addThemeRows(); }
    void gallery()
    {
        QFETCH(bool, dark);
        ThemedGallery::Run run(dark);
        QStandardItemModel model;
        TreeGalleryTest::fill(model);
        // Declared after the model and therefore destroyed before it, together with both views,
        // which become its children through the layout.
        QWidget window;
        auto *layout = new QHBoxLayout(&window);
        auto *modern = new VraxTreeView;
        modern->setModel(&model);
        // A view does not own its delegate, so each delegate gets its view as parent and is
        // deleted with it.
        modern->setItemDelegate(new StatusTreeViewDelegate(false, modern));
        auto *classic = new ClassicTreeView;
        classic->setModel(&model);
        classic->setHeaderHidden(true);
        classic->setItemDelegate(new StatusTreeViewDelegate(false, classic));
        layout->addWidget(modern, 3);
        layout->addWidget(classic, 2);
        window.resize(1400, 800);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, TestWaits::bound));

        const QModelIndex probe = model.index(0, 0);
        const QModelIndex servers = model.index(0, 0, probe);
        // Opens the first probe, its first two groups and the first two devices of Servers. The
        // tile check at the end needs the first device open.
        modern->expandIndexes(
            { probe, servers, model.index(0, 0, servers), model.index(1, 0, servers), model.index(1, 0, probe) });
        modern->selectionModel()->select(model.index(2, 0, servers), QItemSelectionModel::Select);
        modern->setCurrentIndex(model.index(3, 0, servers));
        classic->expandRecursively(probe);
        classic->selectionModel()->select(model.index(2, 0, servers), QItemSelectionModel::Select);
        QTest::qWait(50);
        ThemedGallery::lingerIfAsked();

        // Grabbing paints the window once more, so it comes before the collecting stops and the
        // warnings are read.
        const QImage picture = window.grab().toImage();
        run.stopCollecting();
        QVERIFY(ThemedGallery::saveBesideBinary(picture, QStringLiteral("tree-gallery"), dark));
        QVERIFY2(run.parseWarnings().isEmpty(), qPrintable(run.parseWarnings().join('\n')));
        // The sensors of the first device lie as tiles beside each other.
        const QRect first = modern->visualRect(model.index(0, 0, model.index(0, 0, servers)));
        const QRect second = modern->visualRect(model.index(1, 0, model.index(0, 0, servers)));
        QCOMPARE(first.top(), second.top());
        // QRect::right() is the last pixel column inside the tile, so a larger left edge rules out
        // any overlap.
        QVERIFY(second.left() > first.right());
    }
};

VRAX_APPLICATION_TEST_MAIN(TestTreeGallery)
#include "tst_treegallery.moc"
