/*
 * Backs one dashboard tile by tying a stored choice of account, sensor and channels to live data.
 * Sensor state, name and channel rows come from a list model made in setUp(), whose signals are
 * passed on, while the account's name and error are looked up in CentralInformationManager at each
 * read. The ids are fixed at construction, and toSettingsMap() writes them back under the keys
 * that the settings constructor reads.
 */
#include "desktop/dashboard/SensorChannelWidgetData.h"

#include "desktop/dashboard/PolyvaneGlobals.h"
#include "desktop/dashboard/SensorChannelWidgetListModel.h"
#include "desktop/dashboard/StatusCountWidgetData.h"
#include "desktop/dashboard/WidgetSettingsKeys.h"
#include "desktop/storage/Account.h"
#include "desktop/storage/VraxError.h"
#include "desktop/widgets/StatusPresentation.h"

SensorChannelWidgetData::SensorChannelWidgetData(const QVariantMap &settings)
    : BaseWidgetData(settings)
    , m_accountSqlId(settings.value(WidgetSettingsKeys::sensorChannelAccount).toInt())
    , m_sensorObjId(settings.value(WidgetSettingsKeys::sensorChannelSensor).toInt())
    , m_channelIds(WidgetSettingsKeys::idsFromMap(settings.value(WidgetSettingsKeys::sensorChannelIds)))
{
    setUp();
}

SensorChannelWidgetData::SensorChannelWidgetData(
    const QString &title, int accountSqlId, int sensorObjId, const QVariantList &channelIds)
    : BaseWidgetData(int(PolyvaneGlobals::WidgetType::SensorChannel), title)
    , m_accountSqlId(accountSqlId)
    , m_sensorObjId(sensorObjId)
{
    // The ids must be complete before setUp() runs, because the list model copies them into a
    // constant key. A value that is no number becomes 0, so "7" and "abc" give 7 and 0.
    for (const QVariant &id : channelIds)
        m_channelIds.append(id.toInt());
    setUp();
}

void SensorChannelWidgetData::setUp()
{
    // Parented to this object, so the model goes with the tile, and its destructor then takes the
    // key out of the shared store.
    m_listModel = new SensorChannelWidgetListModel(m_accountSqlId, m_sensorObjId, m_channelIds, this);
    connect(m_listModel, &SensorChannelWidgetListModel::sensorStateChanged, this,
        &SensorChannelWidgetData::sensorStateChanged);
    connect(m_listModel, &SensorChannelWidgetListModel::sensorNameChanged, this,
        &SensorChannelWidgetData::sensorNameChanged);
    CentralInformationManager *manager = CentralInformationManager::instance();
    connect(manager, &CentralInformationManager::accountsChanged, this, &SensorChannelWidgetData::accountsChanged);
    // A saved tile can name an account that is no longer there, so the lookup may give null.
    if (Account *account = manager->account(m_accountSqlId))
        connect(account, &Account::validityChanged, this, &SensorChannelWidgetData::accountErrorStateChanged);
}

QVariantMap SensorChannelWidgetData::toSettingsMap() const
{
    QVariantMap map = baseSettingsMap();
    map.insert(WidgetSettingsKeys::sensorChannelAccount, m_accountSqlId);
    map.insert(WidgetSettingsKeys::sensorChannelSensor, m_sensorObjId);
    map.insert(WidgetSettingsKeys::sensorChannelIds, WidgetSettingsKeys::mapFromIds(m_channelIds));
    return map;
}

QAbstractItemModel *SensorChannelWidgetData::sensorChannelListModel() const
{
    return m_listModel;
}

QVariant SensorChannelWidgetData::sensorState() const
{
    return m_listModel->sensorState();
}

QVariant SensorChannelWidgetData::sensorName() const
{
    return m_listModel->sensorName();
}

QVariant SensorChannelWidgetData::sensorStateIcon() const
{
    // Derived from the state alone, which is why the property shares the state's change signal.
    // Without sensor data the state is 0 and takes the same path.
    return QString(QStringLiteral("qrc") + roundStatusIconPath(m_listModel->sensorState()));
}

QVariant SensorChannelWidgetData::accountErrorState() const
{
    // The shared pointer keeps the account alive while its error is read, even if the manager
    // drops it meanwhile.
    const QSharedPointer<Account> account = CentralInformationManager::instance()->sharedAccount(m_accountSqlId);
    return account ? int(account->errorCode()) : int(VraxError::BrokenServer);
}

QVariant SensorChannelWidgetData::accountName() const
{
    const QSharedPointer<Account> account = CentralInformationManager::instance()->sharedAccount(m_accountSqlId);
    return account ? QVariant(account->displayName()) : QVariant();
}

QVariant SensorChannelWidgetData::channelIds() const
{
    return StatusCountWidgetData::toVariantList(m_channelIds);
}

void SensorChannelWidgetData::accountsChanged(CentralInformationManager::UpdateType updateType, int id)
{
    Q_UNUSED(updateType)
    if (id != m_accountSqlId)
        return;
    // Additions, updates and removals are treated alike: the getters look the account up again, so
    // after a removal they give BrokenServer and an invalid name.
    emit accountNameChanged();
    emit accountErrorStateChanged();
}

#include "moc_SensorChannelWidgetData.cpp"
