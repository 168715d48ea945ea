#include "desktop/records/VraxObject.h"

#include "desktop/core/CentralInformationManager.h"
#include "desktop/storage/Account.h"

#include <cmath>

namespace VraxObjectInternal {
// A value the server could not give as a number is the same as another such value: an object holding one would
// otherwise read as changed with every refresh.
bool sameValue(double left, double right)
{
    return left == right || (std::isnan(left) && std::isnan(right));
}
} // namespace VraxObjectInternal

bool VraxObject::baseFieldsEqual(const VraxObject &other) const
{
    return m_accountSqlId == other.m_accountSqlId && m_objId == other.m_objId && m_parentId == other.m_parentId
        && m_priority == other.m_priority && m_probeId == other.m_probeId && m_intervalRaw == other.m_intervalRaw
        && m_totalSensors == other.m_totalSensors && m_type == other.m_type && m_name == other.m_name
        && m_message == other.m_message && m_probeName == other.m_probeName && m_groupName == other.m_groupName
        && m_deviceName == other.m_deviceName && m_lastValue == other.m_lastValue
        && VraxObjectInternal::sameValue(m_lastValueRaw, other.m_lastValueRaw) && m_statusRaw == other.m_statusRaw
        && m_favorite == other.m_favorite;
}

QStringList VraxObject::pathList(bool withAccount, bool probeOnly) const
{
    QStringList path;
    if (withAccount) {
        if (const Account *account = CentralInformationManager::instance()->account(m_accountSqlId))
            path.append(account->displayName());
    }
    if (m_objId == 0 || m_objId == -1 || m_parentId == 0 || m_parentId == -1)
        return path;
    if (probeOnly || (m_groupName == m_name && m_deviceName.isEmpty())) {
        path.append(m_probeName);
        return path;
    }
    constexpr int rootGroupId = 1025;
    if (m_objId != rootGroupId) {
        path.append(m_probeName);
        if (!m_groupName.isEmpty() && m_groupName != m_probeName)
            path.append(m_groupName);
    }
    if (!m_deviceName.isEmpty())
        path.append(m_deviceName);
    return path;
}

QString VraxObject::pathText(bool withAccount, bool probeOnly) const
{
    const QString separator = QStringLiteral(" > ");
    const QString text = pathList(withAccount, probeOnly).join(separator);
    return text.isEmpty() ? text : text + separator;
}
