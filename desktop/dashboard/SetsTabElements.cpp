/*
 * Keeps one set under edit, m_activeSet, beside the table of stored sets and the sensor search.
 * Choosing a row clones the stored set, edits touch only the clone, and saving hands it to the
 * storage while a second copy waits in m_pendingSaves. The storage's reports come back queued: a
 * success drops the waiting copy, a failure makes it the active set again. Each replacement of the
 * active set goes through activate(), which also replaces the table over it. Operations that can
 * change the modified or valid state mostly take changeValues() first and pass it to emitChanges()
 * at the end.
 */
#include "desktop/dashboard/SetsTabElements.h"

#include "desktop/api/BaseRequest.h"
#include "desktop/api/VraxClient.h"
#include "desktop/dashboard/AllSetsTableModel.h"
#include "desktop/dashboard/PolyvaneSetSensorTableModel.h"
#include "desktop/dashboard/SensorSetTableModel.h"
#include "desktop/dashboard/SortedTableModel.h"
#include "desktop/model/PolyvaneSet.h"
#include "desktop/model/PolyvaneSetStorage.h"
#include "desktop/model/Searcher.h"

namespace {
// Set by instance() and cleared by the destructor, so it does not dangle after the QML engine has
// deleted the object.
SetsTabElements *g_setsTabElements = nullptr;
} // namespace

SetsTabElements::SetsTabElements()
    : m_storage(PolyvaneSetStorage::instance())
{
    m_allSetsModel = new AllSetsTableModel(this);
    m_activeSet = new PolyvaneSet(this);
    // This covers the first table only; activate() makes and connects each later one.
    m_activeSetModel = new SensorSetTableModel(m_activeSet, this);
    connect(
        m_activeSetModel, &SensorSetTableModel::rowAsksForDeletion, this, &SetsTabElements::deleteFromSetSensorAtRow);

    m_searcher = new Search::Searcher(this);
    m_searcher->init(VraxClient::instance());
    m_searcher->setObjectTypes(BaseRequest::ObjectType::Sensor);
    // Every account from the start, not only after the first change of the accounts.
    m_searcher->setAccounts(CentralInformationManager::instance()->sqlIds());
    // Results are collected in the plain table, and the page sees them through the sorting proxy.
    m_searchResults = new PolyvaneSetSensorTableModel(this);
    m_searchResultsModel = new SortedTableModel(this);
    m_searchResultsModel->setSourceModel(m_searchResults);
    connect(m_searcher, &Search::Searcher::runningChanged, this, &SetsTabElements::appendSearchResults);
    connect(m_searcher, &Search::Searcher::resultsCleared, this, &SetsTabElements::clearSearchResults);

    // Queued, so the storage's slot does not run inside the emit: saveActiveSet() can replace its
    // active set before the handed one is touched.
    connect(this, &SetsTabElements::saveSet, m_storage, &PolyvaneSetStorage::writeSet, Qt::QueuedConnection);
    connect(this, &SetsTabElements::removeSet, m_storage, &PolyvaneSetStorage::removeSet, Qt::QueuedConnection);
    // New and changed sets report to the same slot, which tells them apart by the pending entries.
    connect(m_storage, &PolyvaneSetStorage::addedSet, this, &SetsTabElements::setWritten, Qt::QueuedConnection);
    connect(m_storage, &PolyvaneSetStorage::updatedSet, this, &SetsTabElements::setWritten, Qt::QueuedConnection);
    connect(m_storage, &PolyvaneSetStorage::addSetFailed, this, &SetsTabElements::addFailed, Qt::QueuedConnection);
    connect(
        m_storage, &PolyvaneSetStorage::updateSetFailed, this, &SetsTabElements::updateFailed, Qt::QueuedConnection);
    connect(CentralInformationManager::instance(), &CentralInformationManager::accountsChanged, this,
        &SetsTabElements::updateAccount, Qt::QueuedConnection);
}

SetsTabElements::~SetsTabElements()
{
    // Only the shared object clears the pointer; another instance going away leaves it alone.
    if (g_setsTabElements == this)
        g_setsTabElements = nullptr;
}

QObject *SetsTabElements::instance(QQmlEngine *, QJSEngine *)
{
    if (!g_setsTabElements)
        g_setsTabElements = new SetsTabElements;
    return g_setsTabElements;
}

QAbstractItemModel *SetsTabElements::allSetsModel() const
{
    return m_allSetsModel;
}

QString SetsTabElements::activeSetTitle() const
{
    return m_activeSet->title();
}

void SetsTabElements::setActiveSetTitle(const QString &title)
{
    // Writing the same title back, as a bound text field may do, ends here without a signal.
    if (title == m_activeSet->title())
        return;
    const ChangeValues before = changeValues();
    m_activeSet->setTitle(title);
    emit activeSetTitleChanged(title);
    emitChanges(before);
}

QAbstractItemModel *SetsTabElements::activeSetModel() const
{
    return m_activeSetModel;
}

bool SetsTabElements::activeSetModified() const
{
    // A selected row means a stored set to compare with. Without one the set is new and counts as
    // modified once it has an item or a title, so a blank new set does not.
    if (m_selectedSetRow >= 0 && m_selectedSetRow < m_allSetsModel->rowCount()) {
        bool found = false;
        bool equal = false;
        // The comparison runs inside the visitor, so the stored set's pointer is not kept beyond
        // the call. found stays false when the storage passes null.
        m_storage->visitSet(sqlIdAt(m_selectedSetRow), [&](PolyvaneSet *stored) {
            found = stored;
            equal = stored && m_activeSet->equals(*stored);
        });
        if (!found) {
            qWarning() << "Failed to get active set from Storage!";
            return false;
        }
        return !equal;
    }
    return m_activeSet->itemCount() > 0 || !m_activeSet->title().isEmpty();
}

bool SetsTabElements::activeSetValid() const
{
    // A title is not required, since saveActiveSet() fills in a missing one.
    return m_activeSet->itemCount() > 0;
}

QAbstractItemModel *SetsTabElements::searchResultsModel() const
{
    return m_searchResultsModel;
}

QObject *SetsTabElements::searcher() const
{
    return m_searcher;
}

void SetsTabElements::setSelectedSetRow(int row)
{
    const int previous = m_selectedSetRow;
    const ChangeValues before = changeValues();
    // Deleted later, not at once: the current table still refers to this set until activate() has
    // replaced it and the page has been told.
    m_activeSet->deleteLater();
    loadActiveSet(row);
    if (row != previous)
        emit selectedSetRowChanged(m_selectedSetRow);
    emitChanges(before);
}

void SetsTabElements::setAddedSensors(bool added)
{
    if (added == m_addedSensors)
        return;
    m_addedSensors = added;
    emit addedSensorsChanged(added);
}

void SetsTabElements::addSelectedFromSearchToSet()
{
    const ChangeValues before = changeValues();
    // Taken from the table behind the proxy, so the sorting shown on the page plays no part.
    const QList<Sensor> checked = m_searchResults->checkedSensors();
    m_activeSet->addSensors(checked);
    if (!checked.isEmpty())
        setAddedSensors(true);
    emitChanges(before);
}

void SetsTabElements::saveActiveSet()
{
    // Done before the copy is made, so that the copy has the title by which setWritten()
    // recognises a new set.
    if (m_activeSet->title().isEmpty())
        m_activeSet->setTitle(tr("New Set"));
    const ChangeValues before = changeValues();
    // Remembered now because loadActiveSet(-1) resets the row. A new set has row -1 already, so
    // its save changes no selection and needs no signal.
    const bool editedStored = m_selectedSetRow >= 0;
    // The copy must be made before the handover, after which the original belongs to the storage.
    // It is stored with the set's id, or -1 for a set that has none yet.
    PolyvaneSet *copy = m_activeSet->clone();
    copy->setParent(this);
    m_pendingSaves.append({ m_activeSet->sqlId(), copy });
    // From here the storage owns the set and releases it after writing.
    PolyvaneSet *handed = m_activeSet;
    // Without this, the destructor of this object would delete the set as its child as well. Qt
    // also refuses to move an object with a parent to another thread.
    handed->setParent(nullptr);
    emit saveSet(handed);
    // Also makes m_activeSet stop pointing at the set that was just given away.
    loadActiveSet(-1);
    if (editedStored)
        emit selectedSetRowChanged(-1);
    emitChanges(before);
}

void SetsTabElements::deleteSet(int row)
{
    const int sqlId = sqlIdAt(row);
    // A blank new set takes the place of the deleted one. It has neither items nor title, so both
    // states are known to be false and are announced without a comparison.
    if (row == m_selectedSetRow) {
        m_activeSet->deleteLater();
        loadActiveSet(-1);
        emit selectedSetRowChanged(-1);
        emit activeSetModifiedChanged(false);
        emit activeSetValidChanged(false);
    } else if (m_selectedSetRow >= 0 && row < m_selectedSetRow) {
        // The row above the edited set is about to go.
        --m_selectedSetRow;
        // With row 5 being edited, deleting row 2 moves the selection to 4, while the edited set
        // and its table stay as they are.
        emit selectedSetRowChanged(m_selectedSetRow);
    }
    emit removeSet(sqlId);
}

void SetsTabElements::appendSearchResults(bool running)
{
    // runningChanged also fires when a search starts; results are taken over only once it has
    // stopped and found sensors.
    if (running || m_searcher->matchCount(BaseRequest::ObjectType::Sensor, true) == 0)
        return;
    m_searchResults->appendSensors(m_searcher->sensorResults());
}

void SetsTabElements::clearSearchResults()
{
    m_searchResults->clear();
}

void SetsTabElements::deleteFromSetSensorAtRow(int row)
{
    const ChangeValues before = changeValues();
    // By the row's key: the cached record of a sensor may be gone, and with it its account and id.
    m_activeSet->removeItem(m_activeSetModel->idAt(row));
    emitChanges(before);
}

void SetsTabElements::updateAccount(CentralInformationManager::UpdateType updateType, int id)
{
    if (updateType == CentralInformationManager::Removed) {
        for (const StorageId &item : m_activeSet->itemsOfAccount(id))
            m_activeSet->removeItem(item);
    }
    // Done for each kind of account change, so the search follows added accounts as well as
    // removed ones.
    m_searcher->setAccounts(CentralInformationManager::instance()->sqlIds());
}

void SetsTabElements::setWritten(int sqlId)
{
    // A new set is matched by its title: other writers (the example set, an import) add sets too.
    int index = -1;
    // First by id, which finds the save of a set that was stored before. -1 is left out because it
    // marks new sets, of which several can be pending.
    for (int i = 0; i < m_pendingSaves.size() && index < 0; ++i) {
        const PendingSave &pending = m_pendingSaves.at(i);
        if (pending.sqlId == sqlId && sqlId != -1)
            index = i;
    }
    // A new set was queued with -1 but is reported under the id it was given. If { -1, "Web" } is
    // pending and 12 is reported, no entry has id 12, so the title of stored set 12 is read and
    // "Web" finds the entry.
    if (index < 0) {
        QString title;
        m_storage->visitSet(sqlId, [&title](PolyvaneSet *stored) {
            if (stored)
                title = stored->title();
        });
        for (int i = 0; i < m_pendingSaves.size() && index < 0; ++i) {
            const PendingSave &pending = m_pendingSaves.at(i);
            if (pending.sqlId == -1 && pending.copy->title() == title)
                index = i;
        }
    }
    // No match means that the write came from elsewhere, and nothing is pending for it.
    if (index >= 0)
        m_pendingSaves.takeAt(index).copy->deleteLater();
}

void SetsTabElements::addFailed()
{
    // The signal names no set. Saves are appended in the order they are made, so the first entry
    // with -1 is the oldest new set.
    for (int i = 0; i < m_pendingSaves.size(); ++i) {
        if (m_pendingSaves.at(i).sqlId == -1) {
            restoreFailedSave(i);
            return;
        }
    }
}

void SetsTabElements::updateFailed(int sqlId)
{
    for (int i = 0; i < m_pendingSaves.size(); ++i) {
        if (m_pendingSaves.at(i).sqlId == sqlId) {
            restoreFailedSave(i);
            return;
        }
    }
}

void SetsTabElements::restoreFailedSave(int index)
{
    // Taking the entry off the list makes the copy ours alone: it becomes the active set, and
    // saving it again adds a new entry.
    PolyvaneSet *copy = m_pendingSaves.takeAt(index).copy;
    const int previous = m_selectedSetRow;
    const ChangeValues before = changeValues();
    int row = -1;
    if (copy->sqlId() != -1) {
        // The row is looked up again by id, since rows may have shifted since the save.
        row = rowOfSqlId(copy->sqlId());
        // Its stored set is gone: a new save stores the edits as a new set.
        if (row < 0)
            copy->setSqlId(-1);
    }
    m_activeSet->deleteLater();
    activate(copy, row);
    if (m_selectedSetRow != previous)
        emit selectedSetRowChanged(m_selectedSetRow);
    emitChanges(before);
    emit saveFailed(tr("The Polyvane Set could not be saved. Your changes are shown again: save them again or "
                       "discard them."));
}

SetsTabElements::ChangeValues SetsTabElements::changeValues() const
{
    // Both values are computed afresh, and the first depends on the selected row, so take them
    // before the set or the row changes.
    return { activeSetModified(), activeSetValid() };
}

void SetsTabElements::emitChanges(const ChangeValues &before)
{
    // Call this when the change is complete; a state that ends as it began sends no signal.
    const ChangeValues after = changeValues();
    if (after.modified != before.modified)
        emit activeSetModifiedChanged(after.modified);
    if (after.valid != before.valid)
        emit activeSetValidChanged(after.valid);
}

int SetsTabElements::sqlIdAt(int row) const
{
    // Rows shift when sets come and go, so whatever outlasts the current call is kept by this id
    // and not by row.
    return m_allSetsModel->data(m_allSetsModel->index(row, 0), AllSetsTableModel::SqlIdRole).toInt();
}

int SetsTabElements::rowOfSqlId(int sqlId) const
{
    for (int row = 0; row < m_allSetsModel->rowCount(); ++row) {
        if (sqlIdAt(row) == sqlId)
            return row;
    }
    return -1;
}

void SetsTabElements::loadActiveSet(int row)
{
    PolyvaneSet *loaded = nullptr;
    // A row outside the table, such as -1, or a set the storage cannot clone ends in a blank new
    // set with row -1.
    if (row >= 0 && row < m_allSetsModel->rowCount())
        loaded = m_storage->cloneSet(sqlIdAt(row));
    if (loaded) {
        activate(loaded, row);
        return;
    }
    activate(new PolyvaneSet(this), -1);
}

void SetsTabElements::activate(PolyvaneSet *set, int row)
{
    // Takes ownership of the new set only. The caller first disposes of the old one, by
    // deleteLater() or by handing it to the storage, and afterwards announces a changed row.
    set->setParent(this);
    m_activeSet = set;
    m_selectedSetRow = row;
    // True for a stored set even if it is empty, and for a restored new set that has items; false
    // for a blank one.
    setAddedSensors(row != -1 || set->itemCount() > 0);
    // The page may still be bound to the old table until activeSetModelChanged reaches it, so the
    // table is deleted later.
    m_activeSetModel->deleteLater();
    m_activeSetModel = new SensorSetTableModel(m_activeSet, this);
    connect(
        m_activeSetModel, &SensorSetTableModel::rowAsksForDeletion, this, &SetsTabElements::deleteFromSetSensorAtRow);
    emit activeSetModelChanged(m_activeSetModel);
    emit activeSetTitleChanged(m_activeSet->title());
}

#include "moc_SetsTabElements.cpp"
