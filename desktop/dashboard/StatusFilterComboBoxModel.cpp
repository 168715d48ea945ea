/*
 * Fills a multi-select box with eight status groups and their sensor counts. The base class stores
 * a group's number as its data point; groupStatuses() turns that number into raw statuses for the
 * texts, the icons and the resulting filter, and m_counts holds the count shown beside it.
 */
#include "StatusFilterComboBoxModel.h"

#include "desktop/widgets/StatusPresentation.h"
#include "desktop/widgets/UiHelpers.h"

StatusFilterComboBoxModel::StatusFilterComboBoxModel(QObject *parent)
    : AbstractMultiSelectComboBoxModel(parent)
{
    setReverseNullSelection(true);
    // Must come before the loop: it creates the keys 0 to 7 that become the data points.
    fillCounts(StatusStore());
    QVariantList groups;
    for (const int group : m_counts.keys())
        groups.append(group);
    setDataPoints(groups);
}

QList<Vrax::RawStatus> StatusFilterComboBoxModel::groupStatuses(int group)
{
    using namespace Vrax;
    // No list here is empty, which the calls of constFirst() rely on. The first status also lends
    // its text and icon to the whole group, so the order within group 3 matters.
    switch (group) {
    case 0:
        return { RawStatusDown };
    case 1:
        return { RawStatusDownAcknowledged };
    case 2:
        return { RawStatusDownPartial };
    case 3:
        return { RawStatusPausedByUser, RawStatusPausedByDependency, RawStatusPausedBySchedule,
            RawStatusPausedByLicense, RawStatusPaused };
    case 4:
        return { RawStatusUnusual };
    case 5:
        return { RawStatusUp };
    case 6:
        return { RawStatusWarning };
    default:
        return { RawStatusUnknown };
    }
}

void StatusFilterComboBoxModel::fillCounts(const StatusStore &counts)
{
    // The keys must match the cases of groupStatuses(); 7 is its default case.
    m_counts = { { 0, counts.down }, { 1, counts.downAcknowledged }, { 2, counts.downPartial }, { 3, counts.paused },
        { 4, counts.unusual }, { 5, counts.up }, { 6, counts.warning }, { 7, counts.unknown } };
}

void StatusFilterComboBoxModel::updateCounts(const StatusStore &counts)
{
    fillCounts(counts);
    // Without rows there is no valid index to report. The data points stay the same, and the icons
    // do not depend on the counts, so only the text is announced.
    if (rowCount() > 0)
        emit dataChanged(index(0), index(rowCount() - 1), { Qt::DisplayRole });
}

QList<Vrax::RawStatus> StatusFilterComboBoxModel::selectedStatuses() const
{
    QList<Vrax::RawStatus> result;
    // Groups 0 and 3 together give six statuses, one for down and five for paused.
    for (const QVariant &group : selectedDataPoints())
        result.append(groupStatuses(group.toInt()));
    return result;
}

QString StatusFilterComboBoxModel::dataName(const QVariant &dataPoint) const
{
    const int group = dataPoint.toInt();
    return QStringLiteral("%1 (%2)").arg(
        statusText(groupStatuses(group).constFirst()), formatCompactNumber(m_counts.value(group, 0)));
}

QString StatusFilterComboBoxModel::buildSelectedDisplayString(const Entries &entries) const
{
    // The hint appears only while nothing is selected; one selected entry is enough to leave the
    // text empty.
    for (const auto &entry : entries) {
        if (entry.second)
            return QString();
    }
    return tr("Filter by status");
}

QPixmap StatusFilterComboBoxModel::dataImage(const QVariant &dataPoint) const
{
    return statusIconPixmap(groupStatuses(dataPoint.toInt()).constFirst(), 20, 20);
}

QList<QPixmap> StatusFilterComboBoxModel::buildDisplayImages(const Entries &entries, bool onlySelected) const
{
    QList<QPixmap> images;
    for (const auto &entry : entries) {
        // With onlySelected false, unselected groups get their icon too.
        if (entry.second || !onlySelected)
            images.append(statusIconPixmap(groupStatuses(entry.first.toInt()).constFirst(), 24, 24));
    }
    return images;
}

#include "moc_StatusFilterComboBoxModel.cpp"
