#pragma once

#include "desktop/model/StorageId.h"

#include <QAbstractItemModel>
#include <QList>
#include <QMetaObject>

class AbstractObjectDataStorage;

// The outcome of a multi-server settings session for one object.
struct MultiServerSettingsActionResult
{
    int objectType = 0;
    StorageId storageId;
    QString message;
    bool success = false;
};

// The results of a session, a row per object: server, object name (as the storage holds it now), result and
// message.
class MultiServerSettingsActionResultsModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    explicit MultiServerSettingsActionResultsModel(QObject *parent = nullptr);

    void setResults(const QList<MultiServerSettingsActionResult> &results);

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    void objectsRenamed(const StorageIdList &ids);
    QVariant objectName(const MultiServerSettingsActionResult &result) const;

    QList<MultiServerSettingsActionResult> results;
    AbstractObjectDataStorage *storage;
    QMetaObject::Connection m_renames;
};
