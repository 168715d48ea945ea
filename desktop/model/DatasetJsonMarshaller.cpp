/*
 * Turns a reply's "values" array into cells appended to one page root, row after row. Each row's
 * cells share a key, and short rows are padded so that later cells keep their column. The account
 * is looked up anew on each call and serves only for its time zone.
 */
#include "desktop/model/DatasetJsonMarshaller.h"

#include "desktop/core/CentralInformationManager.h"
#include "desktop/model/DatasetItem.h"
#include "desktop/model/InfiniteLoadItem.h"
#include "desktop/model/ObjectRoles.h"
#include "desktop/storage/Account.h"

#include <QJsonArray>

namespace DatasetJsonMarshallerInternal {

QString valueText(const QJsonValue &value)
{
    // Six significant digits: 0.12345678 becomes "0.123457", and 1234567 becomes "1.23457e+06".
    if (value.isDouble())
        return QString::number(value.toDouble(), 'g', 6);
    // toString() gives an empty text for null, booleans and other non-strings.
    return value.toString();
}

bool isValueColumn(const QString &key)
{
    return key.startsWith(QLatin1String("value")) && key != QLatin1String("value_raw");
}

} // namespace DatasetJsonMarshallerInternal

DatasetJsonMarshaller::DatasetJsonMarshaller(int columns, int accountSqlId, QObject *parent)
    : BaseJsonMarshaller(parent)
    , m_columns(columns)
    , m_accountSqlId(accountSqlId)
{ }

InfiniteLoadItem *DatasetJsonMarshaller::marshal(const QJsonObject &rootObj)
{
    using namespace DatasetJsonMarshallerInternal;
    const Account *account = CentralInformationManager::instance()->account(m_accountSqlId);
    const QTimeZone zone = account ? account->timeZone() : QTimeZone();
    const QJsonArray rows = rootObj.value(QLatin1String("values")).toArray();
    // A page without rows reports a total of 0, whatever "treesize" says.
    const int total = rows.isEmpty() ? 0 : rootObj.value(QLatin1String("treesize")).toInt();
    InfiniteLoadItem *pageRoot = newPageRoot(total, int(rows.size()), m_columns);

    for (int i = 0; i < rows.size(); ++i) {
        const QJsonObject row = rows.at(i).toObject();
        const DatasetItem item(row, i, zone);
        // The row index keeps keys apart when two rows carry the same raw time.
        const QString key = QStringLiteral("%1:%2").arg(i).arg(QVariant(item.dateTimeRaw()).toString());

        InfiniteLoadItem *first = appendCell(pageRoot, key);
        first->setKey(key);
        if (row.contains(QLatin1String("datetime")))
            first->setText(item.dateTimeText());
        first->setData(QVariant::fromValue(item), ObjectRoles::ObjectRole);
        first->setData(i, ObjectRoles::ObjIdRole);

        // Time and coverage take two columns: with 5 columns, 3 are left for values. qMax keeps
        // this from going negative for a single column.
        const int valueCells = qMax(m_columns - 2, 0);
        int added = 0;
        for (auto it = row.constBegin(); it != row.constEnd() && added < valueCells; ++it) {
            if (!isValueColumn(it.key()))
                continue;
            appendCell(pageRoot, key)->setText(valueText(it.value()));
            ++added;
        }
        // A row with 2 of 3 values gets one blank cell here; without it, coverage would slip into
        // a value column.
        for (; added < valueCells; ++added)
            appendCell(pageRoot, key)->setText(QString());
        if (m_columns > 1) {
            appendCell(pageRoot, key)
                ->setText(row.contains(QLatin1String("coverage")) ? row.value(QLatin1String("coverage")).toString()
                                                                  : QString());
        }
    }
    return pageRoot;
}

#include "moc_DatasetJsonMarshaller.cpp"
