/*
 * Holds a list of values, each paired with a tick, and reports changes to item views as well as to
 * listeners of the display text. Later changes to ticks end in emitSelectionChanged(), which
 * refreshes the views before it sends out the new text, while replacing the values resets the
 * model. Names, text and images come from virtual methods. saveState() has to run before
 * restoreLastState(), which puts the saved ticks back by value.
 */
#include "AbstractMultiSelectComboBoxModel.h"

#include <QDebug>

AbstractMultiSelectComboBoxModel::AbstractMultiSelectComboBoxModel(QObject *parent)
    : QAbstractListModel(parent)
{ }

int AbstractMultiSelectComboBoxModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : mDataAndSelection.size();
}

QVariant AbstractMultiSelectComboBoxModel::data(const QModelIndex &index, int role) const
{
    // Turns away an index that is invalid, out of range or has a parent, so at() below stays
    // within the list.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const auto &entry = mDataAndSelection.at(index.row());
    switch (role) {
    case DataNameRole:
        return dataName(entry.first);
    case DataValueRole:
        return entry.first;
    case DataImageRole:
        return dataImage(entry.first);
    case SelectedRole:
        return entry.second;
    default:
        return {};
    }
}

QHash<int, QByteArray> AbstractMultiSelectComboBoxModel::roleNames() const
{
    return { { DataNameRole, "dataName" }, { DataValueRole, "dataValue" }, { DataImageRole, "dataImage" },
        { SelectedRole, "selected" } };
}

// Entries start ticked, or unticked under reverse null selection, where no tick already stands for
// everything. The saved state is left alone.
void AbstractMultiSelectComboBoxModel::setDataPoints(const QVariantList &dataPoints)
{
    beginResetModel();
    mDataAndSelection.clear();
    for (const QVariant &dataPoint : dataPoints)
        mDataAndSelection.append({ dataPoint, !mReverseNullSelection });
    endResetModel();
}

QVariantList AbstractMultiSelectComboBoxModel::dataPoints() const
{
    QVariantList result;
    for (const auto &entry : mDataAndSelection)
        result.append(entry.first);
    return result;
}

QVariantList AbstractMultiSelectComboBoxModel::selectedDataPoints() const
{
    QVariantList result;
    for (const auto &entry : mDataAndSelection) {
        if (entry.second)
            result.append(entry.first);
    }
    // With A and B both unticked this returns A and B under reverse null selection, and an empty
    // list otherwise.
    if (result.isEmpty() && mReverseNullSelection)
        return dataPoints();
    return result;
}

void AbstractMultiSelectComboBoxModel::emitSelectionChanged()
{
    // An empty list has no first and last index to report, but its display text is still sent out.
    if (!mDataAndSelection.isEmpty())
        emit dataChanged(index(0), index(mDataAndSelection.size() - 1), { SelectedRole });
    emit selectionChanged(getSelectedDisplayString());
}

void AbstractMultiSelectComboBoxModel::setSelectedDataPoints(const QVariantList &dataPoints)
{
    // Values missing from dataPoints lose their tick, and values the model does not hold are
    // ignored.
    for (auto &entry : mDataAndSelection)
        entry.second = dataPoints.contains(entry.first);
    emitSelectionChanged();
}

// Changes the first equal entry and notifies even when the tick already had that value; an unknown
// value is only logged.
void AbstractMultiSelectComboBoxModel::setDataPointAsSelected(const QVariant &dataPoint, bool selected)
{
    for (auto &entry : mDataAndSelection) {
        if (entry.first == dataPoint) {
            entry.second = selected;
            emitSelectionChanged();
            return;
        }
    }
    qDebug() << "MultiSelectComboBoxModel::setDataPointAsSelected called with dataPoint not available in "
                "mDataAndSelection: "
             << dataPoint;
}

// Goes through the single setter, so three entries emit selectionChanged three times.
void AbstractMultiSelectComboBoxModel::setAllDataPointsAsSelected()
{
    for (const QVariant &dataPoint : dataPoints())
        setDataPointAsSelected(dataPoint, true);
}

void AbstractMultiSelectComboBoxModel::setAllDataPointsAsDeselected()
{
    for (const QVariant &dataPoint : dataPoints())
        setDataPointAsSelected(dataPoint, false);
}

void AbstractMultiSelectComboBoxModel::saveState()
{
    mSavedState = mDataAndSelection;
}

void AbstractMultiSelectComboBoxModel::restoreLastState()
{
    if (mSavedState.isEmpty()) {
        qDebug() << "AbstractMultiSelectComboBoxModel::restoreLastState called with empty mSavedState - did you "
                    "forget to call saveState() before?";
        return;
    }
    // Matching by value rather than by row leaves entries added since the save unticked and skips
    // those that are gone.
    QVariantList selected;
    for (const auto &entry : qAsConst(mSavedState)) {
        if (entry.second)
            selected.append(entry.first);
    }
    setSelectedDataPoints(selected);
}

QString AbstractMultiSelectComboBoxModel::getSelectedDisplayString() const
{
    return buildSelectedDisplayString(mDataAndSelection);
}

QList<QPixmap> AbstractMultiSelectComboBoxModel::getDisplayImages(bool onlySelected) const
{
    return buildDisplayImages(mDataAndSelection, onlySelected);
}

bool AbstractMultiSelectComboBoxModel::getReverseNullSelection() const
{
    return mReverseNullSelection;
}

void AbstractMultiSelectComboBoxModel::setReverseNullSelection(bool reverse)
{
    if (reverse == mReverseNullSelection)
        return;
    mReverseNullSelection = reverse;
    emit reverseNullSelectionChanged(reverse);
    // Turning the rule on clears the ticks, so everything counts as selected; turning it off
    // leaves the ticks as they are.
    if (reverse)
        setAllDataPointsAsDeselected();
}

QPixmap AbstractMultiSelectComboBoxModel::dataImage(const QVariant &) const
{
    return {};
}

QList<QPixmap> AbstractMultiSelectComboBoxModel::buildDisplayImages(const Entries &, bool) const
{
    return {};
}

#include "moc_AbstractMultiSelectComboBoxModel.cpp"
