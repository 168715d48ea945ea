#pragma once

#include "desktop/core/StatusStore.h"

#include <QObject>
#include <QStringList>
#include <QVariantList>

// The rows of a list tile: sources (server accounts or Polyvane sets) answered by index, each with a name, a
// connection state (0, or the error that keeps it from being reached) and eight counters.
class WidgetDataSource : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual QStringList sourceNames() const = 0;
    virtual QList<int> sourceStates() const = 0;
    // All counters 0 for an index outside the sources.
    virtual StatusStore statusCounts(int index) const = 0;
    virtual QVariantList sourceIds() const = 0;
    virtual int count() const = 0;
    // Whether a server behind the sources is a cluster, the only kind that reports partial downs.
    virtual bool hasPartialDownSupport() const = 0;

signals:
    void sourceNameChanged(int index);
    void sourceStateChanged(int index);
    void statusCountsChanged(int index);
    void sourceIdsChanged();
};
