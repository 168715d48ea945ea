// The dependent objects list of the delete dialog filling from the server's tree reply of many objects (every
// tenth device depending on one of the objects to delete), as a ratio to parsing the same reply bytes.
//
// Usage: bench_dependencies [objects, default 100000]

#include "../BenchTiming.h"
#include "desktop/dialogs/DependenciesWidget.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTableView>
#include <cstdio>

namespace {

QByteArray treeReply(int objects, int master)
{
    QJsonArray rows;
    for (int objId = 1; objId <= objects; ++objId) {
        const bool group = objId % 50 == 0;
        rows.append(QJsonObject { { "objid", objId }, { "basetype", group ? "group" : "device" },
            { "name", QStringLiteral("Object %1").arg(objId) }, { "probe", "Probe" }, { "group", "Group" },
            { "dependency", QJsonObject { { "objid", objId % 10 == 0 ? master : objId - 1 } } } });
    }
    return QJsonDocument(QJsonObject { { "treesize", objects }, { "sensorxref", rows } })
        .toJson(QJsonDocument::Compact);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int objects = argc > 1 ? std::max(1000, QByteArray(argv[1]).toInt()) : 100000;
    constexpr int master = 7;
    const QByteArray reply = treeReply(objects, master);

    const qint64 parse = bestOf(5, [&] { QJsonDocument::fromJson(reply); });
    int rows = 0;
    const qint64 fill = bestOf(5, [&] {
        DependenciesWidget widget(nullptr, master);
        widget.fillTable(QJsonDocument::fromJson(reply).object().value(QLatin1String("sensorxref")).toArray());
        rows = widget.tableView()->model()->rowCount();
    });
    std::printf(
        "objects in the reply                %9d (%d bytes; %d dependent rows)\n", objects, int(reply.size()), rows);
    std::printf("parse the reply (baseline)          %9.2f ms\n", parse / 1e6);
    std::printf(
        "parse and fill the list             %9.2f ms  ratio %s\n", fill / 1e6, qPrintable(ratioText(fill, parse)));
    return 0;
}
