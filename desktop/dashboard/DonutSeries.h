#pragma once

#include "desktop/core/StatusStore.h"
#include "desktop/storage/VraxTypes.h"

#include <QList>
#include <QPieSeries>
#include <QVariant>

class QAbstractAxis;

// The ring of a donut tile: one slice per state of the donut order, in the state's colour, each showing its count.
// QML writes the counts and the states to show; a small share is raised so that it stays visible.
class DonutSeries : public QPieSeries
{
    Q_OBJECT
    Q_PROPERTY(QVariant statusCounts READ statusCounts WRITE setStatusCounts NOTIFY statusCountsChanged)
    Q_PROPERTY(QVariant visibleStatuses READ visibleStatuses WRITE setVisibleStatuses NOTIFY visibleStatusesChanged)

public:
    explicit DonutSeries(QObject *parent = nullptr);

    QVariant statusCounts() const;
    void setStatusCounts(const QVariant &counts);
    QVariant visibleStatuses() const;
    void setVisibleStatuses(const QVariant &statuses);

signals:
    void statusCountsChanged(const QVariant &counts);
    void visibleStatusesChanged(const QVariant &statuses);
    // The chart view connects to these on every series it holds; a ring has no axes and never emits them.
    void axisXChanged(QAbstractAxis *axis);
    void axisXTopChanged(QAbstractAxis *axis);
    void axisYChanged(QAbstractAxis *axis);
    void axisYRightChanged(QAbstractAxis *axis);

private:
    void appendSlice(int rawStatus);
    void updateSlices();

    QList<Vrax::RawStatus> m_visibleStatuses;
    StatusStore m_counts;
    bool m_dark = false;
};
