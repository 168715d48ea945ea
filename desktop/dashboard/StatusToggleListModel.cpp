#include "desktop/dashboard/StatusToggleListModel.h"

#include "desktop/storage/VraxTypes.h"
#include "desktop/widgets/StatusPresentation.h"
#include "desktop/widgets/UiHelpers.h"

namespace StatusToggleListInternal {
// The legend's order, with the counter of the status store each row shows.
struct LegendEntry
{
    int status;
    int StatusStore::*counter;
};

const LegendEntry legend[] = {
    { Vrax::RawStatusDown, &StatusStore::down },
    { Vrax::RawStatusDownPartial, &StatusStore::downPartial },
    { Vrax::RawStatusDownAcknowledged, &StatusStore::downAcknowledged },
    { Vrax::RawStatusWarning, &StatusStore::warning },
    { Vrax::RawStatusUnusual, &StatusStore::unusual },
    { Vrax::RawStatusUp, &StatusStore::up },
    { Vrax::RawStatusPaused, &StatusStore::paused },
    { Vrax::RawStatusUnknown, &StatusStore::unknown },
};

bool isEnabled(int status, const QList<int> &enabledStatuses)
{
    if (status == Vrax::RawStatusPaused)
        return std::any_of(enabledStatuses.cbegin(), enabledStatuses.cend(), isPausedStatus);
    return enabledStatuses.contains(status);
}
} // namespace StatusToggleListInternal

StatusToggleListModel::StatusToggleListModel(const QList<int> &enabledStatuses, QObject *parent)
    : QAbstractListModel(parent)
{
    using namespace StatusToggleListInternal;
    for (const LegendEntry &entry : legend)
        m_rows.append({ entry.status, isEnabled(entry.status, enabledStatuses), 0 });
    connect(this, &QAbstractItemModel::rowsInserted, this, &StatusToggleListModel::rowCountChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &StatusToggleListModel::rowCountChanged);
}

int StatusToggleListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant StatusToggleListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_rows.size())
        return {};
    const Row &row = m_rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return statusText(row.status);
    case Qt::DecorationRole:
        return QString(QStringLiteral("qrc") + smallRoundStatusIconPath(row.status));
    case ColorRole:
        return statusColor(row.status);
    case SensorCountRole:
        return row.count;
    case TruncatedSensorCountRole:
        return formatCompactNumber(row.count);
    case StatusValueRole:
        return QVariant::fromValue(Vrax::RawStatus(row.status));
    case ToggledOnRole:
        return row.toggledOn;
    default:
        return {};
    }
}

bool StatusToggleListModel::setData(const QModelIndex &index, const QVariant &, int role)
{
    if (role != ToggledOnRole || !index.isValid() || index.row() < 0 || index.row() >= m_rows.size()
        || m_rows.at(index.row()).count <= 0)
        return false;
    const int touched = index.row();
    int shown = 0;
    int shownOn = 0;
    for (const Row &row : std::as_const(m_rows)) {
        if (row.count > 0) {
            ++shown;
            shownOn += row.toggledOn ? 1 : 0;
        }
    }
    const bool onlyTouchedOn = shownOn == 1 && m_rows.at(touched).toggledOn;
    if (shownOn == shown || onlyTouchedOn) {
        // All shown: show the touched class alone. The touched class alone: show all again.
        const bool others = onlyTouchedOn && shownOn != shown;
        for (int row = 0; row < m_rows.size(); ++row) {
            if (row != touched && m_rows.at(row).count > 0)
                setToggle(row, others);
        }
        return true;
    }
    setToggle(touched, !m_rows.at(touched).toggledOn);
    return true;
}

QHash<int, QByteArray> StatusToggleListModel::roleNames() const
{
    return { { Qt::DisplayRole, "status" }, { Qt::DecorationRole, "icon" }, { ColorRole, "color" },
        { SensorCountRole, "sensorCount" }, { TruncatedSensorCountRole, "truncatedSensorCount" },
        { StatusValueRole, "statusValue" }, { ToggledOnRole, "toggledOn" } };
}

QString StatusToggleListModel::widestCountString() const
{
    QString widest;
    for (const Row &row : m_rows) {
        const QString text = formatCompactNumber(row.count);
        if (text.size() > widest.size())
            widest = text;
    }
    return widest;
}

void StatusToggleListModel::setStatusCounts(const StatusStore &counts)
{
    using namespace StatusToggleListInternal;
    for (int row = 0; row < m_rows.size(); ++row) {
        m_rows[row].count = counts.*legend[row].counter;
        emit dataChanged(index(row), index(row), { SensorCountRole, TruncatedSensorCountRole, ToggledOnRole });
    }
    emit widestCountStringChanged();
}

StatusStore StatusToggleListModel::statusCounts() const
{
    using namespace StatusToggleListInternal;
    StatusStore counts;
    for (int row = 0; row < m_rows.size(); ++row)
        counts.*legend[row].counter = m_rows.at(row).count;
    return counts;
}

void StatusToggleListModel::setToggle(int row, bool on)
{
    if (m_rows.at(row).toggledOn == on)
        return;
    m_rows[row].toggledOn = on;
    emit dataChanged(index(row), index(row), { ToggledOnRole });
}

#include "moc_StatusToggleListModel.cpp"
