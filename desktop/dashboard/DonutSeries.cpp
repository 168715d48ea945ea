/*
 * Builds one slice per state in the constructor and afterwards changes only slice values and
 * labels. An accepted write through either setter ends in updateSlices, which works out the whole
 * ring from the stored counts and visible states, so the two may be written in either order.
 * Slices and incoming counts are matched to states by their position in donutStatusOrder, so
 * slices must not be added, removed or reordered later.
 */
#include "desktop/dashboard/DonutSeries.h"

#include "desktop/storage/GlobalConstants.h"
#include "desktop/widgets/StatusPresentation.h"
#include "shared/VraxDesktopApplication.h"

#include <QBrush>
#include <QDebug>
#include <QImage>
#include <QPieSlice>
#include <QTransform>

namespace DonutSeriesInternal {
constexpr int partialDownStatus = 14;
constexpr int borderWidth = 6;
constexpr qreal labelArmLength = 0.08;
// A visible state never shrinks below this share of the ring.
constexpr qreal smallestShare = 0.03;

QBrush partialDownBrush()
{
    QBrush brush(QImage(QStringLiteral(":/polyvane/graphics/brush_partialdown.svg")));
    brush.setTransform(QTransform().rotate(25, Qt::ZAxis));
    return brush;
}
} // namespace DonutSeriesInternal

DonutSeries::DonutSeries(QObject *parent)
    : QPieSeries(parent)
{
    // The theme is read once, before the slices take their colours from it; without an application
    // object the light colours apply.
    const VraxDesktopApplication *application = VraxDesktopApplication::instance();
    m_dark = application && application->darkModeActive();
    for (int rawStatus : donutStatusOrder)
        appendSlice(rawStatus);
}

void DonutSeries::appendSlice(int rawStatus)
{
    // The value 1 gives all states equal shares until the first update, when a visible state's
    // label also changes from its text to its count.
    auto *slice = new QPieSlice(statusText(rawStatus), 1);
    if (rawStatus == DonutSeriesInternal::partialDownStatus)
        slice->setBrush(DonutSeriesInternal::partialDownBrush());
    else
        slice->setColor(statusColor(rawStatus));
    slice->setBorderWidth(DonutSeriesInternal::borderWidth);
    slice->setBorderColor(m_dark ? QColor(0x252937) : QColor(Qt::white));
    slice->setLabelColor(m_dark ? QColor(Qt::white) : QColor(Qt::black));
    slice->setLabelArmLengthFactor(DonutSeriesInternal::labelArmLength);
    QFont font = slice->labelFont();
    font.setBold(true);
    slice->setLabelFont(font);
    // The signal's bool says whether the pointer is over the slice, so the label shows just for
    // that time.
    connect(slice, &QPieSlice::hovered, slice, &QPieSlice::setLabelVisible);
    append(slice);
    m_visibleStatuses.append(Vrax::RawStatus(rawStatus));
}

QVariant DonutSeries::statusCounts() const
{
    return m_counts.counts(donutStatusOrder);
}

void DonutSeries::setStatusCounts(const QVariant &counts)
{
    const QVariantList list = counts.toList();
    // A list of another length cannot be matched to the states by position, so the old counts
    // stay.
    if (list.size() != donutStatusOrder.size()) {
        qWarning() << "Invalid amount of statuses given to DonutSeries!";
        return;
    }
    for (int position = 0; position < list.size(); ++position)
        m_counts.counterOf(donutStatusOrder.at(position)) = list.at(position).toInt();
    updateSlices();
}

QVariant DonutSeries::visibleStatuses() const
{
    QVariantList statuses;
    for (Vrax::RawStatus status : m_visibleStatuses)
        statuses.append(int(status));
    return statuses;
}

void DonutSeries::setVisibleStatuses(const QVariant &statuses)
{
    m_visibleStatuses.clear();
    for (const QVariant &status : statuses.toList())
        m_visibleStatuses.append(Vrax::RawStatus(status.toInt()));
    updateSlices();
}

void DonutSeries::updateSlices()
{
    const QList<QPieSlice *> ring = slices();
    QList<QPieSlice *> shown;
    for (int position = 0; position < ring.size(); ++position) {
        const int rawStatus = donutStatusOrder.at(position);
        QPieSlice *slice = ring.at(position);
        if (!m_visibleStatuses.contains(Vrax::RawStatus(rawStatus))) {
            // A hidden state keeps its slice at 0, so that the ring's positions still agree with
            // donutStatusOrder.
            slice->setValue(0);
            continue;
        }
        const int count = m_counts.count(rawStatus);
        slice->setValue(count);
        slice->setLabel(QString::number(count));
        shown.append(slice);
    }
    // Taken once before the loop, because raising a slice also raises sum(). With counts 1 and 99
    // the threshold is 3: the first slice is drawn as 3, while its label, set above, still reads
    // 1.
    const qreal threshold = sum() * DonutSeriesInternal::smallestShare;
    for (QPieSlice *slice : qAsConst(shown)) {
        if (slice->value() > 0 && slice->value() < threshold)
            slice->setValue(threshold);
    }
}

#include "moc_DonutSeries.cpp"
