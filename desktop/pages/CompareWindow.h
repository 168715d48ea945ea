#pragma once

#include "desktop/core/CentralInformationManager.h"

#include <QList>
#include <QMainWindow>
#include <QMap>
#include <QPersistentModelIndex>
#include <QPointer>

class CustomToolButton;
class GetCompareSensorsTask;
class MultiSelectDetailsWidget;
class QItemSelection;
class QStandardItemModel;
class SinglePixelSplitter;
class VraxListView;

// The one Compare Sensors window: sensors gathered from any number of servers in a list, the selected ones side by
// side in the comparison table. The list is loaded anew whenever the set of compared sensors changes.
class CompareWindow : public QMainWindow
{
    Q_OBJECT

public:
    static CompareWindow *instance();
    // The window while it is open, else null; asking does not make the window.
    static CompareWindow *openInstance() { return s_instance && s_instance->m_open ? s_instance : nullptr; }
    ~CompareWindow() override;

    void addSensors(int accountSqlId, QList<int> objIds);
    void showAndRaise();
    bool isOpen() const { return m_open; }

    QMap<int, QList<int>> comparedSensors() const { return m_compared; }
    VraxListView *listView() const { return m_listView; }
    MultiSelectDetailsWidget *details() const { return m_details; }
    CustomToolButton *refreshButton() const { return m_refreshButton; }

public slots:
    void refresh();
    void stopSpinner();
    void selectionChanged(const QItemSelection &selected, const QItemSelection &deselected);
    void removeSensors();
    void onAccountsChanged(CentralInformationManager::UpdateType updateType, int sqlId);

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    explicit CompareWindow(QWidget *parent = nullptr);
    void setupForm();
    void reload();
    void updateRefreshIcon();
    void showContextMenu(const QPoint &pos);
    void goToSensor(const QPersistentModelIndex &index);
    void setupShortcuts();
    void saveSettings();
    void restoreSettings();
    void notifyWindowChange();

    static CompareWindow *s_instance;
    bool m_open = false;
    QMap<int, QList<int>> m_compared;
    QStandardItemModel *m_model = nullptr;
    CentralInformationManager *m_registry;
    QPointer<GetCompareSensorsTask> m_loader;

    CustomToolButton *m_refreshButton = nullptr;
    SinglePixelSplitter *m_splitter = nullptr;
    VraxListView *m_listView = nullptr;
    MultiSelectDetailsWidget *m_details = nullptr;
};
