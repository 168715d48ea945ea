/*
 * Couples a tree view over a filtered model with a stack of pages, and keeps for its accounts the
 * ids, guarded pointers, hierarchy storages, device syncs and context menu helpers that the tree
 * works with. Accounts come and go through onAccountsChanged, the selection arrives through
 * selectionChanged, and requests to move, clone or refresh leave as signals, so whoever creates
 * the widget connects those to what carries them out. Objects are named in these requests by ids,
 * not by rows. Two waits span several events: restoring the saved tree, and a jump to an object
 * that is not loaded yet.
 */
#pragma once

#include "desktop/core/CentralInformationManager.h"
#include "desktop/model/HierarchyId.h"
#include "desktop/model/StorageId.h"
#include "desktop/records/PGDObject.h"
#include "desktop/storage/VraxTypes.h"
#include "desktop/viewkit/Navigator.h"
#include "desktop/widgets/controls/AppMessageType.h"

#include <QHash>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QVariantMap>
#include <QWidget>

// Names are enough here, as the header uses these classes only through pointers, references and a
// QPointer; code that calls into them includes their headers itself.
class AbstractObjectHierarchyStorage;
class Account;
class BaseNavigationParameters;
class ContextMenuHelper;
class DeviceSync;
class DeviceTool;
class DeviceToolShortcutController;
class DeviceWidget;
class DevicesModel;
class EventBus;
class FilterDevicesModel;
class MultiSelectDetailsWidget;
class ProbeGroupWidget;
class QItemSelection;
class QKeyEvent;
class QLabel;
class QMenu;
class QStackedWidget;
class RAMObjectDataStorage;
class SensorWidget;
class SinglePixelSplitter;
class StatusTreeViewDelegate;
class TreeViewToolBar;
class VraxTreeView;

// The devices page of the all-servers window: the object trees of every server account side by side in one tree,
// beside the page of what is selected. Every action on objects stays within one server: the tree mixes servers,
// the servers do not.
class PolyvaneDevicesView : public QWidget
{
    Q_OBJECT
public:
    explicit PolyvaneDevicesView(QWidget *parent = nullptr);
    ~PolyvaneDevicesView() override;

    QString title(bool translated) const;

    // The accessors down to splitter() hand out the page's own working parts, so a change made
    // through one of them changes the page.
    VraxTreeView *treeView() const { return m_treeView; }
    TreeViewToolBar *toolBar() const { return m_toolBar; }
    DevicesModel *model() const { return m_model; }
    FilterDevicesModel *proxy() const { return m_proxy; }
    QStackedWidget *stackedWidget() const { return m_stackedWidget; }
    SinglePixelSplitter *splitter() const { return m_splitter; }
    // A copy: accounts that are added or removed later do not show in a list fetched before.
    QList<int> accountIds() const { return m_accountIds; }
    // The tree row whose page is shown; invalid while the empty page or the several-objects pane is shown.
    QPersistentModelIndex currentIndex() const { return m_currentIndex; }
    // Whether the saved tree state of some account is still being restored (the wait cursor is shown meanwhile).
    bool isRestoring() const { return m_waitCursor; }
    // Whether a jump waits for its object to be loaded.
    bool hasPendingJump() const { return bool(m_pendingJump); }

signals:
    void triggerRefresh(bool added);
    void triggerMove(const HierarchyIdList &idList, const HierarchyId &newParentId, int position);
    // Two signals share this name: this one takes several objects with a list of names, the next a
    // single object with its name, host and service URL. A connect by member pointer has to pick
    // one with qOverload, since the bare name is ambiguous.
    void triggerClone(const HierarchyIdList &idList, const HierarchyId &newParentId, const QStringList &newNames);
    void triggerClone(const HierarchyId &id, const HierarchyId &newParentId, const QString &newName,
        const QString &newHost, const QString &newServiceUrl);
    void navigateTo(Navigator::Destination destination, BaseNavigationParameters *parameters);

public slots:
    void selectionChanged(const QItemSelection &selected, const QItemSelection &deselected);
    // Takes the same pair of arguments as the signal navigateTo, so the two can be connected
    // directly.
    void navigateToDestination(Navigator::Destination destination, BaseNavigationParameters *parameters);
    // The map has text keys, so an account is identified here by a string and not by the int the
    // other methods take.
    void forceSelection(const QVariantMap &selectedNodesByAccount);
    void onAccountsChanged(CentralInformationManager::UpdateType updateType, int sqlId);
    void removeSpinner();
    void refresh(int accountSqlId, bool automatic);

    void customContextMenuRequested(const QPoint &pos);
    void showAlarmsTableContextMenu(
        const QPoint &pos, const QModelIndex &indexAtPos, const QModelIndexList &selectedIndexList);
    void showWebDialog(int modalViewType, int objId, int accountSqlId);
    void moveTo(const HierarchyIdList &idList, const HierarchyId &newParentId, int position);
    void cloneTo(const HierarchyIdList &idList, const HierarchyId &newParentId);
    void clipboardChanged(const QString &title, const QString &summary, bool valid, QKeyEvent *event);
    void invalidAction(Qt::DropAction action);
    void deleteKeyPressed();
    void deleteObjectsFinished(const VraxObjectList &objects);
    void deviceToolTriggered(const DeviceTool *tool);
    void showNotificationsDialog(const PGDObject &pgdObj);
    void showHistoricdataDialog(int accountId, const QString &objectName, int objId);
    // The defaults serve direct calls only: a connect by member pointer ignores them, so a signal
    // connected that way has to bring all six arguments.
    void showToast(Vrax::AppMessageType toastType, const QString &title, const QString &message,
        const QString &buttonText = QString(), const QString &dismissButtonText = QString(), int objectId = -1);

private:
    void setupForm();
    void wireForm();
    void wirePages();
    void addAccount(int sqlId);
    void removeAccount(int sqlId);
    void updateStatusCounts();
    void applyStatusFilter(const QList<Vrax::RawStatus> &statuses);

    void showDetails(const QModelIndex &index, bool automatic);
    void showMessage(const QString &argument, const QString &text);
    void showPage(QWidget *page);
    void showMultiSelection();
    void selectObject(int accountSqlId, int objId, int fallbackObjId);
    void selectLater(const QModelIndex &proxyIndex);
    void expandTo(const QModelIndex &proxyIndex);
    void setTreeLoading(bool on);
    // Needs the account beside the object id: the tree holds the objects of several servers, so an
    // object id alone need not be unique in it. The result is a plain index, good until the model
    // next changes; keep it as a QPersistentModelIndex if it must last longer.
    QModelIndex proxyIndexOf(int objId, int accountSqlId) const;
    QModelIndex accountRow(int sqlId) const;

    // Saved tree state.
    void collectRestoreAccounts();
    void dropRestoreAccount(int sqlId);
    void accountLoaded(int sqlId);
    void restoreExpandedNodes(int sqlId);
    void finishRestore();
    void restoreFocussedNodes();
    void endWaitCursor();
    void saveTreeState();
    // Gives its result through the list reference, so calls for several rows can gather in one
    // list.
    void collectExpanded(const QModelIndex &proxyIndex, QVariantList &objIds) const;

    // Object actions.
    QMenu *objectMenu(const QModelIndex &index, bool flag);
    QMenu *multiSelectionMenu(const QModelIndexList &indexes, bool flag);
    QMenu *sensorMenu(const StorageId &storageId, bool flag);
    ContextMenuHelper *helperOf(int accountSqlId) const;
    bool selectionOnOneServer() const;
    bool oneStorage(const HierarchyIdList &idList, const HierarchyId &newParentId) const;
    void deleteObjects(const StorageIdList &storageIds);
    void showMessageBox(const QString &text);
    bool askQuestion(const QString &title, const QString &text) const;
    void setBusy(bool on);
    // The record behind a storage id, read as its kind demands; an empty record for other kinds.
    VraxObject recordOf(const StorageId &storageId) const;

    // This pointer and the next have no initialiser, so the constructor must set them before
    // anything reads them; the other pointer members start as nullptr.
    EventBus *m_eventBus;
    RAMObjectDataStorage *m_dataStorage;
    DevicesModel *m_model = nullptr;
    FilterDevicesModel *m_proxy = nullptr;
    StatusTreeViewDelegate *m_delegate = nullptr;
    DeviceToolShortcutController *m_shortcutController = nullptr;
    // Keyed by account id. QHash::value gives nullptr for an account without a helper, whereas
    // operator[] would insert an empty entry.
    QHash<int, ContextMenuHelper *> m_contextMenuHelpers;
    QList<int> m_accountIds;
    // A QPointer turns null when its account is deleted, so an entry can outlive its account and
    // is tested before use.
    QList<QPointer<Account>> m_accounts;
    // Plain pointers, unlike m_accounts: nothing clears an entry when its storage is destroyed, so
    // the entry has to leave the list first. The same holds for m_deviceSyncs.
    QList<AbstractObjectHierarchyStorage *> m_hierarchyStorages;
    QList<DeviceSync *> m_deviceSyncs;
    QPersistentModelIndex m_currentIndex;
    // Persistent indexes follow their rows through inserts and moves, but turn invalid when the
    // row is removed or the model is reset, so entries are checked when they are finally used. The
    // same holds for m_pendingExpansions.
    QList<QPersistentModelIndex> m_rememberedSelection;
    QList<QPersistentModelIndex> m_pendingExpansions;
    QList<int> m_restoreAccounts;
    bool m_dragAndDrop = true;
    bool m_waitCursor = false;
    // The one jump that waits for its object; a newer jump replaces it.
    QMetaObject::Connection m_pendingJump;
    quint64 m_jumpSerial = 0;

    SinglePixelSplitter *m_splitter = nullptr;
    QWidget *m_treeViewArea = nullptr;
    TreeViewToolBar *m_toolBar = nullptr;
    VraxTreeView *m_treeView = nullptr;
    QStackedWidget *m_stackedWidget = nullptr;
    QWidget *m_emptyPage = nullptr;
    QLabel *m_emptyPageLabel = nullptr;
    ProbeGroupWidget *m_probeGroupPage = nullptr;
    DeviceWidget *m_devicePage = nullptr;
    SensorWidget *m_sensorPage = nullptr;
    MultiSelectDetailsWidget *m_multiSelectPage = nullptr;
};
