#pragma once

#include "desktop/core/CentralInformationManager.h"

#include <QList>
#include <QObject>

class AllSetsTableModel;
class PolyvaneSet;
class PolyvaneSetSensorTableModel;
class PolyvaneSetStorage;
class QAbstractItemModel;
class QJSEngine;
class QQmlEngine;
class SensorSetTableModel;
class SortedTableModel;

namespace Search {
class Searcher;
}

// The model side of the sets page: the set being edited (a copy of a stored set, or a new one), the tables the
// page shows and a sensor search over every server. Saves and removals go to the set storage's thread queued; a
// saved copy is kept until the storage reports the write, so that a failed save hands the edits back to the page.
class SetsTabElements : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QAbstractItemModel *allSetsModel READ allSetsModel CONSTANT)
    Q_PROPERTY(QString activeSetTitle READ activeSetTitle WRITE setActiveSetTitle NOTIFY activeSetTitleChanged)
    Q_PROPERTY(QAbstractItemModel *activeSetModel READ activeSetModel NOTIFY activeSetModelChanged)
    Q_PROPERTY(bool activeSetModified READ activeSetModified NOTIFY activeSetModifiedChanged)
    Q_PROPERTY(bool activeSetValid READ activeSetValid NOTIFY activeSetValidChanged)
    Q_PROPERTY(QAbstractItemModel *searchResultsModel READ searchResultsModel CONSTANT)
    Q_PROPERTY(QObject *searcher READ searcher CONSTANT)
    Q_PROPERTY(int selectedSetRow READ selectedSetRow WRITE setSelectedSetRow NOTIFY selectedSetRowChanged)
    Q_PROPERTY(bool addedSensors READ addedSensors WRITE setAddedSensors NOTIFY addedSensorsChanged)

public:
    SetsTabElements();
    ~SetsTabElements() override;

    // The QML singleton's provider: one object per process, made on the first call; a call after its engine
    // deleted it makes a new one.
    static QObject *instance(QQmlEngine *, QJSEngine *);

    QAbstractItemModel *allSetsModel() const;
    QString activeSetTitle() const;
    // The title as stored, escaped; the page unescapes it for its field.
    void setActiveSetTitle(const QString &title);
    QAbstractItemModel *activeSetModel() const;
    bool activeSetModified() const;
    bool activeSetValid() const;
    QAbstractItemModel *searchResultsModel() const;
    QObject *searcher() const;
    int selectedSetRow() const { return m_selectedSetRow; }
    // Writing the current row again reloads the stored set and so discards the edits.
    void setSelectedSetRow(int row);
    bool addedSensors() const { return m_addedSensors; }
    void setAddedSensors(bool added);

public slots:
    void addSelectedFromSearchToSet();
    void saveActiveSet();
    void deleteSet(int row);
    void appendSearchResults(bool running);
    void clearSearchResults();

signals:
    void activeSetTitleChanged(const QString &title);
    void activeSetModelChanged(QAbstractItemModel *model);
    void activeSetModifiedChanged(bool modified);
    void activeSetValidChanged(bool valid);
    void selectedSetRowChanged(int row);
    void saveSet(PolyvaneSet *set);
    void removeSet(int sqlId);
    void addedSensorsChanged(bool added);
    // A save the storage could not write; its edits are the active set again.
    void saveFailed(const QString &message);

private slots:
    void deleteFromSetSensorAtRow(int row);
    void updateAccount(CentralInformationManager::UpdateType updateType, int id);
    void setWritten(int sqlId);
    void addFailed();
    void updateFailed(int sqlId);

private:
    struct ChangeValues
    {
        bool modified;
        bool valid;
    };
    // A copy of a set handed to the storage, kept until the storage reports the write.
    struct PendingSave
    {
        int sqlId;
        PolyvaneSet *copy;
    };

    ChangeValues changeValues() const;
    void emitChanges(const ChangeValues &before);
    int sqlIdAt(int row) const;
    int rowOfSqlId(int sqlId) const;
    void loadActiveSet(int row);
    // Makes the set the edited one and gives the page a new table over it.
    void activate(PolyvaneSet *set, int row);
    void restoreFailedSave(int index);

    PolyvaneSetStorage *const m_storage;
    PolyvaneSet *m_activeSet = nullptr;
    AllSetsTableModel *m_allSetsModel = nullptr;
    SensorSetTableModel *m_activeSetModel = nullptr;
    PolyvaneSetSensorTableModel *m_searchResults = nullptr;
    SortedTableModel *m_searchResultsModel = nullptr;
    Search::Searcher *m_searcher = nullptr;
    int m_selectedSetRow = -1;
    bool m_addedSensors = false;
    QList<PendingSave> m_pendingSaves;
};
