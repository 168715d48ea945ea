#pragma once

#include "desktop/model/HierarchyId.h"
#include "desktop/views/BaseView.h"

#include <QPersistentModelIndex>
#include <QStringList>

class AbstractObjectDataStorage;
class AppSettings;
class AbstractObjectHierarchyStorage;
class ClassicTreeSwitcherWidget;
class DeviceSync;
class DevicesModel;
class DeviceWidget;
class ProbeGroupWidget;
class MultiSelectDetailsWidget;
class SensorWidget;
class QItemSelection;
class QItemSelectionModel;
class QKeyEvent;
class QLabel;
class QStackedWidget;
class SinglePixelSplitter;

// The device tree of one server: probes, groups, devices and sensors, which the user browses, rearranges by drag
// and drop or cut, copy and paste, and clones. Remembers per server what was expanded and selected, and takes
// part in the window's back-and-forward navigation.
class DevicesView : public BaseView
{
    Q_OBJECT
public:
    // What the view still has to select once the tree has loaded it, and how far restoring the tree has come. An
    // object id of 0 or below never counts as pending. Unless notified, the selection is the view's own and not a
    // click: the view shows the object's page itself.
    struct PendingSelection
    {
        int objId = -1;
        int fallbackObjId = -1;
        int loadStage = 0;
        bool notified = true;

        void set(int id, int fallback, bool notify = true)
        {
            objId = id;
            fallbackObjId = fallback > 0 ? fallback : -1;
            notified = notify;
        }
        void clear() { objId = -1; }
        bool hasObjId() const { return objId > 0; }
        bool hasFallback() const { return fallbackObjId > 0; }
    };

    DevicesView(Account *account, EventBus *eventBus, BaseNavigationParameters *parameters, QWidget *parent = nullptr);
    ~DevicesView() override;

    BaseNavigationParameters *activeParameters() override;
    void navigate(BaseNavigationParameters *parameters) override;
    void saveSettings() override;
    QString title(bool translated) const override;
    void refresh(bool automatic) override;

    QItemSelectionModel *selectionModel() const override;
    // The object ids whose rows were expanded when this server's tree was last saved, with the root group and the
    // first probe always among them.
    QStringList storedOpenedNodes() const;
    int currentObjId() const { return m_currentObjId; }
    bool isBusy() const { return m_busy; }

signals:
    void triggerMove(const HierarchyIdList &idList, const HierarchyId &newParentId, int position);
    void triggerClone(const HierarchyIdList &idList, const HierarchyId &newParentId, const QStringList &newNames);
    void triggerCloneOne(const HierarchyId &id, const HierarchyId &newParentId, const QString &name,
        const QString &host, const QString &serviceUrl);

public slots:
    void nodeClicked(const QModelIndex &index);
    void selectionChanged(const QItemSelection &selected, const QItemSelection &deselected);
    void moveTo(const HierarchyIdList &idList, const HierarchyId &newParentId, int position);
    void cloneTo(const HierarchyIdList &idList, const HierarchyId &newParentId);
    void clipboardChanged(const QString &title, const QString &summary, bool valid, QKeyEvent *event);
    void invalidAction(Qt::DropAction action);
    void breadcrumbClicked(int objId);
    void customContextMenuRequested(const QPoint &pos);
    void deleteKeyPressed();
    void deleteNodes(const VraxObjectList &objects) override;

private slots:
    void removeSpinner();
    void refreshDetails();
    void accountReachabilityChanged();

private:
    struct CloneSource
    {
        HierarchyId id;
        QString name;
    };

    void setupForm();
    void wireTree(Account *account);
    void setDelegate();
    void readSettings(Account *account);
    void restoreClassicHeader(const AppSettings &settings);
    void continueLoading();
    // The stored rows open as soon as the tree holds them and something to show in them: a refresh can end before
    // the tree of a server that is back has come, and a row without children cannot be opened.
    void openStoredNodes();
    void openFilledNodes();
    void queueOpeningFilledNodes();
    // The object ids of the rows open in the tree, as the settings keep them.
    QStringList openedNodes() const;
    void storeOpenedNodes() const;
    void selectPending();
    bool processEventsAndSurvive();
    void expandTo(const QModelIndex &index);
    void showDetails(const QModelIndex &index);
    void showMessage(const QString &argument, const QString &text);
    // The page of a probe, a group or the root beside the tree, made when first needed.
    void showProbeGroupPage(const StorageId &id, bool automatic);
    void showDevicePage(const StorageId &id);
    void showSensorPage(const StorageId &id);
    void showMultiSelection(const QItemSelection &deselected);
    // The menu of the sensors a page's table row stands for (the rows carry whole sensor records).
    void setBusy(bool on);
    bool askToChange(const QString &title, const QString &text) const;
    QList<CloneSource> knownCloneSources(const HierarchyIdList &idList) const;
    // One object with a known record: the clone dialog asks for the clone's name (and a device's host and service
    // URL). False when the user cancelled.
    bool cloneOne(const HierarchyId &id, const HierarchyId &newParentId);
    int selectedRowCount() const;

    PendingSelection m_pendingSelection;
    int m_currentObjId = -1;
    bool m_selectingFromParameters = false;
    bool m_busy = false;
    // While the server cannot be reached the sync empties the tree; the rows open before stay stored for its return.
    bool m_treeLost = false;
    // Stored rows still to be opened (object ids, and the account's row), until their rows come or the tree is lost.
    QList<int> m_opensWhenFilled;
    bool m_opensAccountRow = false;
    bool m_openingQueued = false;
    QPersistentModelIndex m_currentIndex;
    // The row whose details were shown last.
    QPersistentModelIndex m_shownIndex;

    SinglePixelSplitter *m_splitter = nullptr;
    ClassicTreeSwitcherWidget *m_treeViewWrapper = nullptr;
    QStackedWidget *m_stackedWidget = nullptr;
    QWidget *m_emptyPage = nullptr;
    QLabel *m_emptyPageLabel = nullptr;
    ProbeGroupWidget *m_probeGroupPage = nullptr;
    DeviceWidget *m_devicePage = nullptr;
    SensorWidget *m_sensorPage = nullptr;
    MultiSelectDetailsWidget *m_multiSelectPane = nullptr;

    DevicesModel *m_model = nullptr;
    AbstractObjectDataStorage *m_dataStorage = nullptr;
    AbstractObjectHierarchyStorage *m_hierarchyStorage = nullptr;
    DeviceSync *m_deviceSync = nullptr;
};
