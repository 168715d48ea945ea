#include "TemplatesSelectionModel.h"

#include "desktop/widgets/UiHelpers.h"

#include <QLocale>
#include <algorithm>

TemplatesSelectionModel::TemplatesSelectionModel(QObject *parent)
    : QAbstractTableModel(parent)
{ }

int TemplatesSelectionModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_templates.size());
}

int TemplatesSelectionModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant TemplatesSelectionModel::headerData(int section, Qt::Orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    switch (section) {
    case NameColumn:
        return tr("Select all");
    case SizeColumn:
        return tr("Size");
    case LastModifiedColumn:
        return tr("Last modified");
    default:
        qWarning() << "undefined TemplatesSelectionModel column";
        return QString();
    }
}

QVariant TemplatesSelectionModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_templates.size())
        return {};
    const TemplateItem &item = m_templates.at(index.row());
    if (role == Qt::CheckStateRole)
        return item.checked ? Qt::Checked : Qt::Unchecked;
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case NameColumn:
        return item.name;
    case SizeColumn:
        return QLocale::system().formattedDataSize(item.size, 0, QLocale::DataSizeTraditionalFormat);
    case LastModifiedColumn:
        return serverDateTimeText(item.lastModified, item.lastModified.timeZone(), QLocale::ShortFormat);
    default:
        return {};
    }
}

bool TemplatesSelectionModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::CheckStateRole || !index.isValid() || index.row() >= m_templates.size()
        || index.column() != NameColumn)
        return false;
    bool read = false;
    const int state = value.toInt(&read);
    // A partial mark has no meaning for one template; it unmarks, as does a value that is no state at all.
    m_templates[index.row()].checked = read && state == Qt::Checked;
    if (!read)
        return false;
    // Every column shows the row's mark; a view that is not told keeps the old one.
    emit dataChanged(index.siblingAtColumn(NameColumn), index.siblingAtColumn(ColumnCount - 1), { Qt::CheckStateRole });
    emit headerCheckStateChanged();
    emit selectionChanged();
    return true;
}

QHash<int, QByteArray> TemplatesSelectionModel::roleNames() const
{
    return { { Qt::DisplayRole, "display" }, { Qt::CheckStateRole, "checkState" } };
}

void TemplatesSelectionModel::setHeaderCheckState(Qt::CheckState state)
{
    for (TemplateItem &item : m_templates)
        item.checked = state == Qt::Checked;
    if (!m_templates.isEmpty())
        emit dataChanged(index(0, 0), index(int(m_templates.size()) - 1, ColumnCount - 1));
    // The header's box is bound to this property: it follows only a notified change.
    emit headerCheckStateChanged();
    emit selectionChanged();
}

Qt::CheckState TemplatesSelectionModel::headerCheckState() const
{
    const auto marked = std::count_if(
        m_templates.cbegin(), m_templates.cend(), [](const TemplateItem &item) { return item.checked; });
    if (marked == 0)
        return Qt::Unchecked;
    return marked == m_templates.size() ? Qt::Checked : Qt::PartiallyChecked;
}

bool TemplatesSelectionModel::hasValidSelection() const
{
    return std::any_of(m_templates.cbegin(), m_templates.cend(), [](const TemplateItem &item) { return item.checked; });
}

void TemplatesSelectionModel::setTemplates(QList<TemplateItem> items)
{
    beginResetModel();
    m_templates = std::move(items);
    std::sort(m_templates.begin(), m_templates.end(), [](const TemplateItem &left, const TemplateItem &right) {
        return QString::compare(left.name, right.name, Qt::CaseInsensitive) < 0;
    });
    endResetModel();
    emit headerCheckStateChanged();
    emit selectionChanged();
}

QStringList TemplatesSelectionModel::checkedTemplateNames() const
{
    QStringList names;
    for (const TemplateItem &item : m_templates) {
        if (item.checked)
            names << item.name;
    }
    return names;
}

#include "moc_TemplatesSelectionModel.cpp"
