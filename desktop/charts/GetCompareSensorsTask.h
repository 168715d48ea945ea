#pragma once

#include "desktop/storage/VraxError.h"

#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QObject>

class CentralInformationManager;
class QStandardItemModel;

// Fills the compare list with one row per compared sensor: one sensor-table request per account, all at once,
// and finished once every account has answered (a failure and an account no longer registered count as answers).
// Lives and works on the GUI thread.
class GetCompareSensorsTask : public QObject
{
    Q_OBJECT
public:
    // Empties the model at once.
    GetCompareSensorsTask(QStandardItemModel *model, QMap<int, QList<int>> sensors);
    ~GetCompareSensorsTask() override;

    // Runs once.
    void start();

    // The filter of one account's request: "&filter_objid=[12,345]".
    static QString objectIdFilter(const QList<int> &ids);

signals:
    void modelUpdate(QStandardItemModel *model);
    void networkError(int sqlId);
    void finished();

private:
    void processSensors(int sqlId, const QJsonObject &rootObject);
    void processSensorErrors(int sqlId);
    void countAnswer();

    QMap<int, QList<int>> m_sensors;
    int m_expected = 0;
    int m_answered = 0;
    QStandardItemModel *m_model;
    CentralInformationManager *m_registry;
};
