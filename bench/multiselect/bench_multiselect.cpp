// What a refresh of the devices view costs the multi-selection pane: updateSelection with 5,000 selected sensor
// rows until every row is in the table, printed as a ratio to the same work for 500 rows in the same run. A pane
// that grows linearly with the selection prints about 10; a quadratic one about 100. The longest stretch the GUI
// thread spent on it at a time is printed against one 16 ms frame: below 1, the window kept up on the way.

#include "bench/BenchStall.h"
#include "bench/BenchTiming.h"
#include "desktop/model/ObjectRoles.h"
#include "desktop/pages/MultiSelectDetailsWidget.h"
#include "desktop/pages/MultiselectTableWidget.h"
#include "desktop/records/Sensor.h"
#include "desktop/storage/VraxTypes.h"

#include <QApplication>
#include <QStandardItemModel>
#include <QTextStream>

namespace {

constexpr int runs = 3;
constexpr qint64 frameNs = 16000000;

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

struct Refresh
{
    qint64 doneNs = 0;
    qint64 longestStallNs = 0;
    qint64 longestStallWorkNs = 0;
};

// The best time from the call to the last row in the table, and the longest stall of the GUI thread of all runs.
Refresh refreshOf(int count)
{
    QStandardItemModel model;
    const QModelIndexList rows = selectedRows(model, count);
    MultiSelectDetailsWidget pane;
    const auto settled = [&pane] { return !pane.table()->rowsPending(); };
    pane.updateSelection(rows);
    runEventLoopUntil(settled);
    Refresh refresh;
    refresh.doneNs = bestOf(runs, [&] {
        GuiStallWatch stalls;
        stalls.start();
        pane.updateSelection(rows);
        runEventLoopUntil(settled);
        stalls.stop();
        if (stalls.longestGapNs() > refresh.longestStallNs) {
            refresh.longestStallNs = stalls.longestGapNs();
            refresh.longestStallWorkNs = stalls.longestGapWorkNs();
        }
    });
    return refresh;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("VraxBench"));
    QTextStream out(stdout);
    const Refresh small = refreshOf(500);
    const Refresh large = refreshOf(5000);
    out << "updateSelection, 500 rows: " << small.doneNs / 1000000.0 << " ms\n";
    out << "updateSelection, 5000 rows: " << large.doneNs / 1000000.0 << " ms, ratio "
        << ratioText(large.doneNs, small.doneNs) << " to 500 rows\n";
    out << "  longest GUI-thread stall, 5000 rows: " << large.longestStallNs / 1000000.0 << " ms (its own work "
        << large.longestStallWorkNs / 1000000.0 << " ms), ratio to one frame (16 ms) "
        << ratioText(large.longestStallNs, frameNs) << "\n";
    return 0;
}
