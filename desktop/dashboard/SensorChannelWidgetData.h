/*
 * Offers one tile's sensor, account and channel rows to QML as properties. The account, sensor and
 * channel ids have no setters and are constant for the object's life, while the other values are
 * read through on demand and announced by signals. Both constructors end in setUp(), which creates
 * the list model that the sensor getters depend on.
 */
#pragma once

#include "desktop/core/CentralInformationManager.h"
#include "desktop/dashboard/BaseWidgetData.h"

#include <QVariant>

class QAbstractItemModel;
class SensorChannelWidgetListModel;

// The data of a sensor-channel tile: one sensor of one server with the values of the chosen channels.
class SensorChannelWidgetData : public BaseWidgetData
{
    Q_OBJECT
    Q_PROPERTY(
        QAbstractItemModel *sensorChannelListModel READ sensorChannelListModel NOTIFY sensorChannelListModelChanged)
    Q_PROPERTY(QVariant sensorState READ sensorState NOTIFY sensorStateChanged)
    Q_PROPERTY(QVariant sensorName READ sensorName NOTIFY sensorNameChanged)
    Q_PROPERTY(QVariant sensorStateIcon READ sensorStateIcon NOTIFY sensorStateChanged)
    Q_PROPERTY(QVariant accountErrorState READ accountErrorState NOTIFY accountErrorStateChanged)
    Q_PROPERTY(QVariant accountName READ accountName NOTIFY accountNameChanged)
    Q_PROPERTY(QVariant accountSqlId READ accountSqlId CONSTANT)
    Q_PROPERTY(QVariant sensorObjId READ sensorObjId CONSTANT)
    Q_PROPERTY(QVariant channelIds READ channelIds CONSTANT)

public:
    explicit SensorChannelWidgetData(const QVariantMap &settings);
    SensorChannelWidgetData(const QString &title, int accountSqlId, int sensorObjId, const QVariantList &channelIds);

    // Extends the base settings with the three ids, so that the map can be handed to the settings
    // constructor to get an equal tile.
    QVariantMap toSettingsMap() const override;
    QAbstractItemModel *sensorChannelListModel() const;
    QVariant sensorState() const;
    QVariant sensorName() const;
    QVariant sensorStateIcon() const;
    // The account's error; "broken server" when the account is gone.
    QVariant accountErrorState() const;
    // Invalid when the account is gone.
    QVariant accountName() const;
    QVariant accountSqlId() const { return m_accountSqlId; }
    QVariant sensorObjId() const { return m_sensorObjId; }
    QVariant channelIds() const;
    // The typed list for C++ callers; channelIds() wraps the same ids in a variant for QML.
    QList<int> channelIdList() const { return m_channelIds; }

signals:
    void sensorChannelListModelChanged(QAbstractItemModel *model);
    void sensorStateChanged(int state);
    void sensorNameChanged(const QString &name);
    // Carries no value: listeners read the property again, which looks the account up afresh.
    void accountErrorStateChanged();
    void accountNameChanged();

private slots:
    void accountsChanged(CentralInformationManager::UpdateType updateType, int id);

private:
    // Must run once per object, after the three id members have their final values.
    void setUp();

    int m_accountSqlId = 0;
    int m_sensorObjId = 0;
    QList<int> m_channelIds;
    // Owned through the QObject parent. It is set before a constructor returns, so the getters use
    // it without a null check.
    SensorChannelWidgetListModel *m_listModel = nullptr;
};
