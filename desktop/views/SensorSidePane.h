#pragma once

#include "desktop/widgets/SidePaneStack.h"

#include <QItemSelection>

class Account;
class MultiSelectDetailsWidget;
class QItemSelectionModel;
class QLabel;
class SensorWidget;

// The right-hand side of a view that lists sensors: an empty page, the page of the one selected sensor and, where
// the view offers it, the pane for several selected sensors. It follows the list's selection and remembers the
// sensor it shows, which the view's back stack records.
class SensorSidePane : public SidePaneStack
{
    Q_OBJECT
public:
    enum Page { EmptyPage = 0, SensorPage = 1, MultiSelectPage = 2 };

    // Without a multi-selection pane only the first two pages exist. The sensor page is named sensorPageName.
    SensorSidePane(int accountSqlId, const QString &sensorPageName, bool withMultiSelection, QWidget *parent);

    SensorWidget *sensorPage() const { return m_sensorPage; }
    MultiSelectDetailsWidget *multiSelectPage() const { return m_multiSelectPage; }
    QWidget *emptyPage() const { return m_emptyPage; }
    int shownSensorId() const { return m_shownSensorId; }
    void forgetShownSensor() { m_shownSensorId = -1; }
    // What the empty page tells the user to choose in the list.
    void setEmptyHint(const QString &text);
    // A list whose rows follow the server re-reads the page of the sensor that is selected again.
    void setReloadsSameSensor(bool reload) { m_reloadsSameSensor = reload; }

    // One selected row shows its sensor, several the pane (sensor rows only), none the empty page; rows that left
    // the selection leave the pane.
    void followSelection(QItemSelectionModel *selection, const QItemSelection &deselected);
    // The index's sensor when it is the one selected row; otherwise the empty page.
    void showSensorAt(QItemSelectionModel *selection, const QModelIndex &index);
    // A sensor known by its id alone, such as one a navigation names before its row is listed.
    void showSensorId(int objId, const QString &name = QString());
    // The empty page, with the sensor page let go of its sensor.
    void showNothing();

private:
    Account *account() const;

    int m_accountSqlId;
    int m_shownSensorId = -1;
    bool m_reloadsSameSensor = false;
    QWidget *m_emptyPage = nullptr;
    QLabel *m_emptyHint = nullptr;
    SensorWidget *m_sensorPage = nullptr;
    MultiSelectDetailsWidget *m_multiSelectPage = nullptr;
};
