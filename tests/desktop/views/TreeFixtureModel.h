#pragma once

#include "desktop/model/ObjectRoles.h"

#include <QMimeData>
#include <QStandardItemModel>

// A small object tree with the roles the tree views read, and drop and clipboard answers the tests control. Each
// drop the model is asked to carry out is recorded.
class TreeFixtureModel : public QStandardItemModel
{
public:
    struct Drop
    {
        Qt::DropAction action;
        int row;
        QPersistentModelIndex parent;
    };

    using QStandardItemModel::QStandardItemModel;

    // A row with an object type (4 probe, 5 group, 6 device, 7 sensor); devices with sensors tile their children.
    static QStandardItem *object(const QString &name, int type, bool hasSensors = false)
    {
        auto *item = new QStandardItem(name);
        item->setData(type, ObjectRoles::ObjectTypeRole);
        item->setData(hasSensors, ObjectRoles::HasSensorsRole);
        item->setDropEnabled(true);
        return item;
    }

    // A device with count sensor children.
    static QStandardItem *device(const QString &name, int sensors)
    {
        QStandardItem *item = object(name, 6, sensors > 0);
        for (int i = 0; i < sensors; ++i)
            item->appendRow(object(QStringLiteral("%1 sensor %2").arg(name).arg(i), 7));
        return item;
    }

    QStringList mimeTypes() const override { return { QStringLiteral("application/vnd.bremwick.desktop.devicetree") }; }

    QMimeData *mimeData(const QModelIndexList &indexes) const override
    {
        auto *data = new QMimeData;
        QStringList names;
        for (const QModelIndex &index : indexes)
            names << index.data().toString();
        data->setText(names.join(QLatin1Char('\n')));
        data->setData(mimeTypes().first(), names.join(QLatin1Char(',')).toUtf8());
        data->setData(
            QStringLiteral("application/vnd.bremwick.desktop.devicetree.toast.title"), "Clone & Move Clipboard");
        data->setData(QStringLiteral("application/vnd.bremwick.desktop.devicetree.toast.summary"),
            QStringLiteral("%1 objects are ready to be cloned or moved.").arg(indexes.size()).toUtf8());
        data->setData(QStringLiteral("application/vnd.bremwick.desktop.devicetree.toast.valid"), "1");
        return data;
    }

    bool canDropMimeData(const QMimeData *data, Qt::DropAction action, int, int, const QModelIndex &) const override
    {
        ++canDropAsked;
        return acceptDrops && data && data->hasFormat(mimeTypes().first())
            && (action == Qt::MoveAction || action == Qt::CopyAction);
    }

    bool dropMimeData(const QMimeData *, Qt::DropAction action, int row, int, const QModelIndex &parent) override
    {
        drops.append({ action, row, parent });
        return true;
    }

    Qt::DropActions supportedDropActions() const override { return Qt::MoveAction | Qt::CopyAction; }

    bool acceptDrops = true;
    mutable int canDropAsked = 0;
    QList<Drop> drops;
};
