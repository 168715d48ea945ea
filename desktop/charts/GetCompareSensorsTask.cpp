/*
 * Turns a map from account to sensor ids into rows of a list model, with one asynchronous request
 * per registered account. start sends the requests, and each reply or error ends in countAnswer,
 * which emits finished when the answers reach the number of accounts. Rows are appended as replies
 * arrive, so the order of accounts in the model follows the network and not the map.
 */
#include "GetCompareSensorsTask.h"

#include "desktop/api/GetSensorsRequest.h"
#include "desktop/api/VraxClient.h"
#include "desktop/core/CentralInformationManager.h"
#include "desktop/model/ObjectRoles.h"
#include "desktop/records/Sensor.h"
#include "desktop/storage/Account.h"

#include <QJsonArray>
#include <QStandardItemModel>

namespace {

constexpr int sensorObjectType = 7;

} // namespace

GetCompareSensorsTask::GetCompareSensorsTask(QStandardItemModel *model, QMap<int, QList<int>> sensors)
    : m_sensors(std::move(sensors))
    , m_model(model)
    , m_registry(CentralInformationManager::instance())
{
    m_model->clear();
}

GetCompareSensorsTask::~GetCompareSensorsTask() = default;

QString GetCompareSensorsTask::objectIdFilter(const QList<int> &ids)
{
    QStringList numbers;
    for (int id : ids)
        numbers.append(QString::number(id));
    return QStringLiteral("&filter_objid=[%1]").arg(numbers.join(QLatin1Char(',')));
}

void GetCompareSensorsTask::start()
{
    // finished can be emitted before start returns, here or when none of the accounts is
    // registered any more, so receivers must be connected beforehand.
    if (m_sensors.isEmpty()) {
        emit modelUpdate(m_model);
        emit finished();
        return;
    }
    // Set before the loop, since an unregistered account is counted inside it: with three
    // accounts, one of them gone, that one brings the count to one of three and the two requests
    // supply the rest.
    m_expected = int(m_sensors.size());
    for (auto it = m_sensors.cbegin(); it != m_sensors.cend(); ++it) {
        const int sqlId = it.key();
        Account *account = m_registry->account(sqlId);
        // An account gone from the registry has nothing to say: it counts as answered, or the load never ends.
        if (!account) {
            countAnswer();
            continue;
        }
        auto *request = new GetSensorsRequest(VraxClient::instance(), account, Vrax::SensorsRequestTypes(),
            GetSensorsRequest::Downtime, Qt::AscendingOrder, objectIdFilter(it.value()), this);
        connect(request, &AbstractRequest::jsonReceived, this, [this, request, sqlId](const QJsonObject &root) {
            // Deferred, because the request is still emitting the signal that runs this lambda.
            request->deleteLater();
            processSensors(sqlId, root);
        });
        connect(request, &BaseRequest::error, this, [this, request, sqlId] {
            request->deleteLater();
            processSensorErrors(sqlId);
        });
        request->go();
    }
}

void GetCompareSensorsTask::processSensors(int sqlId, const QJsonObject &rootObject)
{
    // Looked up again, as the account may have been removed while the request was under way; the
    // path then starts with an empty name.
    const Account *account = m_registry->account(sqlId);
    const QString accountName = account ? account->displayName() : QString();
    const QJsonArray rows = rootObject.value(QLatin1String("sensors")).toArray();
    for (const QJsonValue &row : rows) {
        Sensor sensor(row.toObject());
        sensor.setAccountSqlId(sqlId);
        auto *item = new QStandardItem(sensor.name());
        item->setData(sensorObjectType, ObjectRoles::ObjectTypeRole);
        item->setData(sensor.objId(), ObjectRoles::ObjIdRole);
        item->setData(QVariant::fromValue(sensor), ObjectRoles::ObjectRole);
        item->setData(sqlId, ObjectRoles::SqlIdRole);
        item->setData(QStringList({ accountName, sensor.probeName(), sensor.groupName(), sensor.deviceName() })
                          .join(QStringLiteral(" > ")),
            ObjectRoles::PathRole);
        // The model takes ownership of the item.
        m_model->appendRow(item);
    }
    countAnswer();
}

void GetCompareSensorsTask::processSensorErrors(int sqlId)
{
    emit networkError(sqlId);
    countAnswer();
}

void GetCompareSensorsTask::countAnswer()
{
    if (++m_answered == m_expected)
        emit finished();
}

#include "moc_GetCompareSensorsTask.cpp"
