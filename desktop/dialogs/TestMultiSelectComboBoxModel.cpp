/*
 * Feeds a combo box with account ids as data points, looks up each name when asked, and gives each
 * id a random count.
 */
#include "TestMultiSelectComboBoxModel.h"

#include "desktop/core/CentralInformationManager.h"
#include "desktop/storage/Account.h"

#include <QRandomGenerator>

TestMultiSelectComboBoxModel::TestMultiSelectComboBoxModel(QObject *parent)
    : AbstractMultiSelectComboBoxModel(parent)
{ }

void TestMultiSelectComboBoxModel::setAccountIds(const QList<int> &ids)
{
    m_counts.clear();
    QVariantList points;
    for (const int id : ids) {
        // The count is 0 to 14 and is drawn again on every call.
        m_counts.insert(id, QRandomGenerator::global()->bounded(15));
        points.append(id);
    }
    setDataPoints(points);
}

QString TestMultiSelectComboBoxModel::dataName(const QVariant &dataPoint) const
{
    const Account *account = CentralInformationManager::instance()->account(dataPoint.toInt());
    return account ? account->displayName() : QString();
}

QString TestMultiSelectComboBoxModel::buildSelectedDisplayString(const Entries &entries) const
{
    // One ticked entry is enough for an empty text; an empty list of entries gets the long one.
    for (const auto &entry : entries) {
        if (entry.second)
            return QString();
    }
    return QStringLiteral("Filter by Server Very long name to test text elision here");
}

#include "moc_TestMultiSelectComboBoxModel.cpp"
