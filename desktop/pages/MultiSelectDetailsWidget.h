#pragma once

#include "desktop/dialogs/BaseActionDialog.h"
#include "desktop/model/StorageId.h"

#include <QHash>
#include <QList>
#include <QModelIndexList>
#include <QSet>
#include <QWidget>

class BulkActionsWidget;
class MultiGraphWidget;
class MultiselectTableWidget;
class PGDObject;
class QComboBox;
class QLabel;
class QStackedWidget;
class QTabBar;
class QVBoxLayout;
class RAMObjectDataStorage;
class Sensor;
class VraxObject;

// The pane a view shows instead of an object page while several objects are selected: their comparison table, the
// graphs of the first five with one range for all, and pause, resume and scan for all of them at once.
class MultiSelectDetailsWidget : public QWidget
{
    Q_OBJECT

public:
    explicit MultiSelectDetailsWidget(QWidget *parent = nullptr);
    ~MultiSelectDetailsWidget() override;

    void addObject(const PGDObject &object);
    void addSensor(const Sensor &sensor);
    void removeObject(int objId, int accountSqlId);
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
    void addGraph(const VraxObject &object, int interval);
    void removeGraph(int objId, int accountSqlId);
    void updateGraphsHeader();
    void updateTabs();
    void tabChanged(int index);

    QList<ObjectKey> m_objectKeys;
    // The same keys for looking up: a refresh of thousands of selected rows must not compare each with all.
    QSet<ObjectKey> m_listedKeys;
    // Listed objects per account: the bulk bar's rights are those of the accounts, not of every object.
    QHash<int, int> m_keysPerAccount;
    QList<GraphEntry> m_graphs;
    RAMObjectDataStorage *m_dataStorage;
    bool m_compareMode = false;

    QTabBar *m_tabBar = nullptr;
    BulkActionsWidget *m_bulkActionWidget = nullptr;
    QStackedWidget *m_stackedWidget = nullptr;
    MultiselectTableWidget *m_table = nullptr;
    QVBoxLayout *m_scrollAreaLayout = nullptr;
    QLabel *m_showingLabel = nullptr;
    QComboBox *m_graphSelectionComboBox = nullptr;
};
