/*
 * Chooses what the side pane shows for the selection of a sensor list. followSelection() counts
 * the selected rows: one goes on to showSensorAt(), several fill the multi-selection page,
 * anything else raises the empty page. showSensorId() and showNothing() set the page without a
 * selection. These methods share m_shownSensorId, where -1 means that no sensor is shown. The
 * account is looked up by its id at each use and checked for null, so the pane holds no pointer to
 * it.
 */
#include "SensorSidePane.h"

#include "desktop/core/CentralInformationManager.h"
#include "desktop/model/ObjectRoles.h"
#include "desktop/pages/MultiSelectDetailsWidget.h"
#include "desktop/pages/SensorWidget.h"
#include "desktop/records/Sensor.h"
#include "desktop/views/MainViewParts.h"

#include <QItemSelectionModel>
#include <QLabel>

SensorSidePane::SensorSidePane(
    int accountSqlId, const QString &sensorPageName, bool withMultiSelection, QWidget *parent)
    : SidePaneStack(parent)
    , m_accountSqlId(accountSqlId)
{
    setObjectName(QStringLiteral("stackedWidget"));
    m_emptyPage = new QWidget(this);
    m_emptyPage->setObjectName(QStringLiteral("emptyPage"));
    // Pages are added in the order of the Page enum, so that their positions are 0, 1 and 2; the
    // optional page comes last and leaves no gap when it is absent.
    addWidget(m_emptyPage);
    m_sensorPage = new SensorWidget(this);
    m_sensorPage->setObjectName(sensorPageName);
    m_sensorPage->setAutoFillBackground(true);
    addWidget(m_sensorPage);
    if (withMultiSelection) {
        m_multiSelectPage = new MultiSelectDetailsWidget(this);
        m_multiSelectPage->setObjectName(QStringLiteral("multiSelectPage"));
        m_multiSelectPage->setWindowId(accountSqlId);
        addWidget(m_multiSelectPage);
    }
    setCurrentWidget(m_emptyPage);
}

void SensorSidePane::setEmptyHint(const QString &text)
{
    // The label is made with the first hint; later calls only replace its text.
    if (!m_emptyHint)
        m_emptyHint = MainViewParts::addEmptyPageLabel(m_emptyPage);
    m_emptyHint->setText(text);
}

Account *SensorSidePane::account() const
{
    return CentralInformationManager::instance()->account(m_accountSqlId);
}

void SensorSidePane::followSelection(QItemSelectionModel *selection, const QItemSelection &deselected)
{
    if (!selection)
        return;
    const QModelIndexList rows = selection->selectedRows();
    if (m_multiSelectPage) {
        // Done before the rows are counted: when three selected rows shrink to one, the two that
        // left must go from the pane although another page is raised.
        for (const QModelIndex &index : deselected.indexes())
            m_multiSelectPage->removeObject(
                index.data(ObjectRoles::ObjIdRole).toInt(), index.data(ObjectRoles::SqlIdRole).toInt());
    }
    if (rows.size() == 1) {
        showSensorAt(selection, rows.first());
        return;
    }
    m_shownSensorId = -1;
    if (rows.isEmpty() || !m_multiSelectPage) {
        setCurrentWidget(m_emptyPage);
        return;
    }
    for (const QModelIndex &index : selection->selectedIndexes()) {
        if (index.data(ObjectRoles::ObjectTypeRole).toInt() == Vrax::SensorType)
            m_multiSelectPage->addSensor(index.data(ObjectRoles::ObjectRole).value<Sensor>());
    }
    setCurrentWidget(m_multiSelectPage);
}

void SensorSidePane::showSensorAt(QItemSelectionModel *selection, const QModelIndex &index)
{
    Account *account = this->account();
    if (!account)
        return;
    if (!selection->isSelected(index) || selection->selectedRows().size() != 1) {
        showNothing();
        return;
    }
    const QVariant record = index.data(ObjectRoles::ObjectRole);
    // A row without a sensor record leaves the page and the remembered id as they are.
    if (!record.canConvert<Sensor>())
        return;
    const Sensor sensor = record.value<Sensor>();
    // The test for an id above 0 keeps a forgotten sensor (-1) from counting as the same one;
    // after forgetShownSensor() the page is raised and set in full.
    if (m_reloadsSameSensor && m_shownSensorId > 0 && m_shownSensorId == sensor.objId()) {
        m_sensorPage->reload(true);
        return;
    }
    m_shownSensorId = sensor.objId();
    setCurrentWidget(m_sensorPage);
    m_sensorPage->setSensor(account, sensor);
}

void SensorSidePane::showSensorId(int objId, const QString &name)
{
    m_shownSensorId = objId;
    setCurrentWidget(m_sensorPage);
    Account *account = this->account();
    if (!account)
        return;
    Sensor sensor;
    sensor.setAccountSqlId(m_accountSqlId);
    sensor.setObjId(objId);
    sensor.setName(name);
    // No row is at hand to give a status, so the page starts with the unknown one.
    sensor.setStatusRaw(Vrax::RawStatusUnknown);
    m_sensorPage->setSensor(account, sensor);
}

void SensorSidePane::showNothing()
{
    m_shownSensorId = -1;
    setCurrentWidget(m_emptyPage);
    if (Account *account = this->account())
        m_sensorPage->setSensor(account, Sensor());
}

#include "moc_SensorSidePane.cpp"
