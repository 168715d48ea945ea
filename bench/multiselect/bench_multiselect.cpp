// What a refresh of the devices view costs the multi-selection pane: updateSelection with 5,000 selected sensor
// rows, printed as a ratio to the same work for 500 rows in the same run. A pane that grows linearly with the
// selection prints about 10; a quadratic one about 100.

#include "bench/BenchTiming.h"
#include "desktop/model/ObjectRoles.h"
#include "desktop/pages/MultiSelectDetailsWidget.h"
#include "desktop/records/Sensor.h"
#include "desktop/storage/VraxTypes.h"

#include <QApplication>
#include <QStandardItemModel>
#include <QTextStream>

namespace {

constexpr int runs = 3;

QModelIndexList selectedRows(QStandardItemModel &model, int count)
{
    model.clear();
    QModelIndexList rows;
    for (int row = 0; row < count; ++row) {
        Sensor sensor;
        sensor.setObjId(5000 + row);
        sensor.setName(QStringLiteral("sensor-%1").arg(row));
        sensor.setAccountSqlId(1);
        auto *item = new QStandardItem(sensor.name());
        item->setData(int(Vrax::SensorType), ObjectRoles::ObjectTypeRole);
        item->setData(QVariant::fromValue(sensor), ObjectRoles::ObjectRole);
        item->setData(sensor.objId(), ObjectRoles::ObjIdRole);
        item->setData(1, ObjectRoles::SqlIdRole);
        model.appendRow(item);
        rows.append(item->index());
    }
    return rows;
}

qint64 refreshOf(int count)
{
    QStandardItemModel model;
    const QModelIndexList rows = selectedRows(model, count);
    MultiSelectDetailsWidget pane;
    pane.updateSelection(rows);
    return bestOf(runs, [&] { pane.updateSelection(rows); });
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("VraxBench"));
    QTextStream out(stdout);
    const qint64 small = refreshOf(500);
    const qint64 large = refreshOf(5000);
    out << "updateSelection, 500 rows: " << small / 1000000.0 << " ms\n";
    out << "updateSelection, 5000 rows: " << large / 1000000.0 << " ms, ratio " << ratioText(large, small)
        << " to 500 rows\n";
    return 0;
}
