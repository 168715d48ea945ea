#pragma once

#include "desktop/dialogs/BaseActionDialog.h"
#include "desktop/model/StorageId.h"
#include "desktop/pages/MultiselectTableWidget.h"
#include "desktop/widgets/controls/AppMessageType.h"

#include <QHash>
#include <QList>
#include <QModelIndexList>
#include <QPair>
#include <QSet>
#include <QWidget>

class BulkActionsWidget;
class MultiGraphWidget;
class MultiServerSettingsWidget;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QStackedWidget;
class QTabBar;
class QVBoxLayout;
class QWebEngineView;
class RAMObjectDataStorage;
class SpinnerWidget;
class VraxObject;
class WebFocusWrapper;
class WebPage;

// The pane a view shows instead of an object page while several objects are selected: their comparison table, the
// graphs of the first five with one range for all, pause, resume and scan for all of them at once, and the editing
// of their settings together: in the server's own form on one server, in the multi-server editor for devices.
class MultiSelectDetailsWidget : public QWidget
{
    Q_OBJECT

public:
    // What a tab shows, kept as its data: the compare form has no Graphs tab, so indexes differ.
    enum Tab { OverviewTab = 0, GraphsTab = 1, SettingsTab = 2, ChannelSettingsTab = 3 };
    Q_ENUM(Tab)

    explicit MultiSelectDetailsWidget(QWidget *parent = nullptr);
    ~MultiSelectDetailsWidget() override;

    void addObject(const PGDObject &object);
    void addSensor(const Sensor &sensor);
    void removeObject(int objId, int accountSqlId);
    // The objects, each named by its account and object id, removed in one pass.
    void removeObjects(const QSet<QPair<int, int>> &keys);
    void setWindowId(int windowId);
    // The view's selected rows after its data was refreshed: every row is read again.
    void updateSelection(const QModelIndexList &selectedRows);
    // One selected row of a view: its sensor, probe, group or device (other rows are skipped).
    void addRow(const QModelIndex &row);
    void clear();
    // The compare window's form: the table only, without graphs and bulk actions.
    void setCompareMode(bool compareMode);
    void removeGraphsTab();

    QList<int> objectIds() const;
    StorageIdList selectedStorageIds() const;
    QTabBar *tabBar() const { return m_tabBar; }
    MultiselectTableWidget *table() const { return m_table; }
    BulkActionsWidget *bulkActions() const { return m_bulkActionWidget; }
    QComboBox *graphRange() const { return m_graphSelectionComboBox; }
    QList<MultiGraphWidget *> graphs() const;
    QString graphsHeader() const;
    QStackedWidget *pages() const { return m_stackedWidget; }
    // Switches to the tab that shows this; false when the selection does not offer it.
    bool showTab(Tab tab);
    // Whether the listed objects can be edited together; tells the user why not.
    bool checkMultiEditValidity();
    bool allOnOneServer() const;
    bool allAccountsUseAPIv2() const;
    // The settings form and the multi-server editor, made when first needed.
    QWebEngineView *webView() const { return m_webView; }
    WebPage *webPage() const { return m_webPage; }
    QDialogButtonBox *buttonBox() const { return m_buttonBox; }
    MultiServerSettingsWidget *multiServerSettings() const { return m_multiSettings; }

signals:
    void showToast(Vrax::AppMessageType toastType, const QString &title, const QString &message,
        const QString &buttonText, const QString &dismissButtonText, int objId);

public slots:
    void graphIndexChanged(int index);
    void bulkStatusActionTriggered(BaseActionDialog::ActionType type, int optionalValue);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    struct ObjectKey
    {
        int accountSqlId;
        int objId;
        int type;
        bool operator==(const ObjectKey &other) const
        {
            return accountSqlId == other.accountSqlId && objId == other.objId && type == other.type;
        }
        friend size_t qHash(const ObjectKey &key, size_t seed = 0)
        {
            return qHashMulti(seed, key.accountSqlId, key.objId, key.type);
        }
    };
    struct GraphEntry
    {
        int accountSqlId;
        int objId;
        MultiGraphWidget *graph;
    };

    void setupForm();
    void addRecord(const MultiselectTableWidget::Record &record);
    bool listRecord(const MultiselectTableWidget::Record &record);
    bool listObject(const VraxObject &object, int interval);
    void addGraph(const VraxObject &object, int interval);
    void removeGraphs(const QSet<QPair<int, int>> &keys);
    void updateGraphsHeader();
    void updateTabs();
    void setTabPresent(Tab tab, const QString &text, bool present);
    void keepTabsWhole();
    void keepBulkActionsPlace(bool keep);
    int tabIndexOf(Tab tab) const;
    void tabChanged(int index);
    void returnToLastTab();
    void leaveSettingsTab();
    bool settingsTabShown() const;
    void ensureSettingsPages();
    void loadMultiSettings();
    void loadChannelSettings();
    void loadForm(const QUrl &url);
    void setLoading(bool on);
    void showInvalidAction(const QString &message);
    void settingsPageLoaded(bool ok);
    void saveSettings();

    QList<ObjectKey> m_objectKeys;
    // The same keys for looking up: a refresh of thousands of selected rows must not compare each with all.
    QSet<ObjectKey> m_listedKeys;
    // Listed objects per account: the bulk bar's rights are those of the accounts, not of every object.
    QHash<int, int> m_keysPerAccount;
    // Listed probes, groups and devices: channel settings are for sensors only.
    int m_otherThanSensors = 0;
    QList<GraphEntry> m_graphs;
    RAMObjectDataStorage *m_dataStorage;
    bool m_compareMode = false;
    bool m_saving = false;
    bool m_saveAllowed = true;
    int m_lastTabIndex = 0;

    QTabBar *m_tabBar = nullptr;
    BulkActionsWidget *m_bulkActionWidget = nullptr;
    QStackedWidget *m_stackedWidget = nullptr;
    MultiselectTableWidget *m_table = nullptr;
    QVBoxLayout *m_scrollAreaLayout = nullptr;
    QLabel *m_showingLabel = nullptr;
    QComboBox *m_graphSelectionComboBox = nullptr;
    WebFocusWrapper *m_webFocusWrapper = nullptr;
    QWebEngineView *m_webView = nullptr;
    WebPage *m_webPage = nullptr;
    SpinnerWidget *m_loadingSpinner = nullptr;
    QDialogButtonBox *m_buttonBox = nullptr;
    MultiServerSettingsWidget *m_multiSettings = nullptr;
};
