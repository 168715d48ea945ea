/*
 * Asks the server for the details of one object and keeps the parent device id from the reply,
 * with at most one request counting at a time.
 */
#include "desktop/pages/DependencyHelper.h"

#include "desktop/api/GetNodeDetailsRequest.h"
#include "desktop/api/VraxClient.h"

#include <QJsonObject>

DependencyHelper::DependencyHelper(QObject *parent)
    : QObject(parent)
{ }

void DependencyHelper::load(Account *account, int objId)
{
    if (m_request) {
        // Cut off first, so that the abort cannot report to this object.
        m_request->disconnect(this);
        m_request->abort();
        m_request->deleteLater();
    }
    m_request = nullptr;
    m_objId = objId;
    m_parentDeviceId = -1;
    // Without a dependency object there is nothing to ask, and no earlier target may remain.
    if (objId < 0)
        return;
    m_request = new GetNodeDetailsRequest(VraxClient::instance(), account, objId, this);
    connect(m_request, &AbstractRequest::jsonReceived, this, &DependencyHelper::detailsReceived);
    connect(m_request, &BaseRequest::error, m_request, &QObject::deleteLater);
    m_request->go();
}

void DependencyHelper::detailsReceived(const QJsonObject &root)
{
    m_request->deleteLater();
    m_request = nullptr;
    const QJsonObject data = root.value(QLatin1String("sensordata")).toObject();
    // Read by way of a string, so that the number 2041 and the text "2041" both give 2041.
    m_parentDeviceId = data.value(QLatin1String("parentdeviceid")).toVariant().toString().toInt();
}

#include "moc_DependencyHelper.cpp"
