#pragma once

#include "desktop/core/CentralInformationManager.h"

#include <QObject>

class AddDialogSensorTableModel;
class QAbstractItemModel;
class QJSEngine;
class QQmlEngine;
class SortedTableModel;

namespace Search {
class Searcher;
}

// The sensor search of the add-widget dialog's sensor-channel page: a search over every server and the table of
// found sensors, of which the user chooses one.
class SensorChannelWidgetTabElements : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QAbstractItemModel *searchResultsModel READ searchResultsModel CONSTANT)
    Q_PROPERTY(QObject *searcher READ searcher CONSTANT)

public:
    SensorChannelWidgetTabElements();
    ~SensorChannelWidgetTabElements() override;

    // The QML singleton's provider, also used by the channel half of the page: one object per process, made on
    // the first call; a call after its engine deleted it makes a new one.
    static QObject *instance(QQmlEngine * = nullptr, QJSEngine * = nullptr);

    QAbstractItemModel *searchResultsModel() const;
    QObject *searcher() const;
    AddDialogSensorTableModel *sensorTableModel() const { return m_sensorTable; }

public slots:
    void refreshSearchResults();
    void clearSearchResults();

private slots:
    void updateAccount(CentralInformationManager::UpdateType updateType, int id);

private:
    AddDialogSensorTableModel *m_sensorTable = nullptr;
    SortedTableModel *m_sortedTable = nullptr;
    Search::Searcher *m_searcher = nullptr;
};
