/*
 * Decides the order of two cells in steps, each used only if both cells qualify for it, so a mixed
 * pair falls through to the next. The role of the raw value is fixed at construction, and dynamic
 * sorting keeps the order up to date when source data changes.
 */
#include "MultiselectSortFilterProxyModel.h"

#include "desktop/model/ObjectRoles.h"

#include <QStringView>
#include <algorithm>

MultiselectSortFilterProxyModel::MultiselectSortFilterProxyModel(QObject *parent)
    : MultiselectSortFilterProxyModel(ObjectRoles::RawValue, parent)
{ }

MultiselectSortFilterProxyModel::MultiselectSortFilterProxyModel(int rawValueRole, QObject *parent)
    : QSortFilterProxyModel(parent)
    , m_rawValueRole(rawValueRole)
{
    setDynamicSortFilter(true);
}

bool MultiselectSortFilterProxyModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    bool leftIsNumber = false;
    bool rightIsNumber = false;
    const double leftRaw = left.data(m_rawValueRole).toDouble(&leftIsNumber);
    const double rightRaw = right.data(m_rawValueRole).toDouble(&rightIsNumber);
    if (leftIsNumber && rightIsNumber)
        return leftRaw < rightRaw;
    const QVariant leftData = left.data();
    const QVariant rightData = right.data();
    const QString leftText = leftData.toString();
    const QString rightText = rightData.toString();
    if (mayBeNumber(leftText) && mayBeNumber(rightText)) {
        const int leftNumber = leftData.toInt();
        const int rightNumber = rightData.toInt();
        // toInt also gives 0 on failure, so a zero on either side leaves the choice to the texts.
        // "9" comes before "10" here, while as texts "10" would come first.
        if (leftNumber != 0 && rightNumber != 0)
            return leftNumber < rightNumber;
    }
    return leftText < rightText;
}

bool MultiselectSortFilterProxyModel::mayBeNumber(const QString &text)
{
    // "  42" passes, and so does "n/a", since n may begin "nan"; the conversion then decides.
    // Empty or blank text fails.
    const auto first = std::find_if_not(text.cbegin(), text.cend(), [](QChar c) { return c.isSpace(); });
    return first != text.cend() && (first->isDigit() || QStringView(u"+-.iInN").contains(*first));
}

bool MultiselectSortFilterProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    Q_UNUSED(sourceRow)
    Q_UNUSED(sourceParent)
    return true;
}

#include "moc_MultiselectSortFilterProxyModel.cpp"
