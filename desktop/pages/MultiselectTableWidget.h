#pragma once

#include "desktop/records/PGDObject.h"
#include "desktop/records/Sensor.h"
#include "desktop/widgets/controls/AppMessageType.h"

#include <QList>
#include <QPair>
#include <QSet>
#include <QStringList>
#include <QWidget>
#include <deque>
#include <functional>
#include <variant>

class AppMessageContainerWidget;
class MultiselectSortFilterProxyModel;
class QStandardItem;
class QStandardItemModel;
class QTimer;
class QToolButton;
class TableActionWidget;
class VraxTableView;

// The comparison table of several selected objects: a row per probe, group, device or sensor, sortable on every
// column (sensor times by their raw values), with its header kept per window and, in the compare window, an export
// to a semicolon-separated file.
class MultiselectTableWidget : public QWidget
{
    Q_OBJECT

public:
    using SaveFileNameChooser = std::function<QString(QWidget *, const QString &, const QString &)>;
    // The record a row shows: a sensor, or a probe, group or device.
    using Record = std::variant<Sensor, PGDObject>;

    explicit MultiselectTableWidget(QWidget *parent = nullptr);
    ~MultiselectTableWidget() override;

    void setupTable(bool compareForm);
    void setExportVisible(bool visible);
    void setWindowId(int windowId);
    void addObject(const PGDObject &object);
    void addSensor(const Sensor &sensor);
    void addRecord(const Record &record);
    // The rows of the records not listed yet, behind the listed ones: the first few at once, the rest between passes
    // of the event loop, so that thousands never hold the window for longer than a frame.
    void addRecords(QList<Record> records);
    // Whether rows are still to be added or taken away between passes of the event loop.
    bool rowsPending() const;
    void removeObject(int objId, int accountSqlId);
    // The rows of these objects, each named by its account and object id, removed in one pass.
    void removeObjects(const QSet<QPair<int, int>> &keys);
    void clear();

    VraxTableView *tableView() const { return m_tableView; }
    QToolButton *exportButton() const { return m_exportButton; }
    AppMessageContainerWidget *messages() const { return m_messageContainer; }
    void setSaveFileNameChooser(SaveFileNameChooser chooser) { m_chooseSaveFileName = std::move(chooser); }

public slots:
    void sortIndicatorChanged(int logicalIndex, Qt::SortOrder order);
    void exportButtonClicked();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void setupForm();
    QStandardItemModel *newItemModel();
    bool claimKey(const Record &record);
    void appendRow(const Record &record);
    void appendNextPending();
    void discardRows();
    void discardSomeRows();
    void schedulePending();
    void applyPendingSlice();
    QString settingsGroup() const;
    void restoreHeaderState();
    void saveHeaderState();
    void showToast(const QString &title, const QString &message, const QString &buttonText,
        const QString &dismissButtonText, const QString &filePath, int objId, Vrax::AppMessageType toastType);

    int m_windowId = -1;
    bool m_rowsAdded = false;
    bool m_exporting = false;
    QSet<QPair<int, int>> m_rowKeys;
    // Records still to be added, in order; each gets its row when no earlier one took its key.
    std::deque<Record> m_pendingRecords;
    // Models whose rows left the table all at once, emptied a slice at a time.
    QList<QStandardItemModel *> m_discardedModels;
    QTimer *m_pendingTimer = nullptr;
    QStringList m_columnTitles;
    QString m_lastExportFolder;
    QByteArray m_headerState;
    SaveFileNameChooser m_chooseSaveFileName;

    QStandardItemModel *m_itemModel = nullptr;
    MultiselectSortFilterProxyModel *m_sortProxy = nullptr;
    QToolButton *m_exportButton = nullptr;
    TableActionWidget *m_tableActionWidget = nullptr;
    VraxTableView *m_tableView = nullptr;
    AppMessageContainerWidget *m_messageContainer = nullptr;
};
