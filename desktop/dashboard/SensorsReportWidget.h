#pragma once

#include "desktop/dashboard/SensorsReportModel.h"
#include "desktop/widgets/controls/AppMessageType.h"

#include <QStandardItemModel>
#include <QWidget>
#include <functional>

class AppMessageContainerWidget;
class CustomToolButton;
class EventBus;
class QStandardItem;
class QTableView;
class TableActionWidget;

// The Statistics page of the Polyvane window: the sensor counts of every server account above a line of totals,
// with sortable, movable and hideable columns kept across runs, and an export of both as a semicolon-separated
// file. The columns share the page's width: the widest texts are cut first, never below a column's title, and a cut
// cell shows its whole text as a tooltip.
class SensorsReportWidget : public QWidget
{
    Q_OBJECT
public:
    // Asks for the file to write: (parent, caption, proposed path); empty when the user cancelled.
    using SaveFileNameChooser = std::function<QString(QWidget *, const QString &, const QString &)>;

    explicit SensorsReportWidget(QWidget *parent = nullptr);
    ~SensorsReportWidget() override;

    void loadAccounts();

    SensorsReportModel *model() { return &m_model; }
    QStandardItemModel *totalsModel() { return &m_totalsModel; }
    QTableView *statisticsTable() const { return m_statisticsTable; }
    QTableView *totalsTable() const { return m_totalsTable; }
    CustomToolButton *downloadButton() const { return m_downloadButton; }
    TableActionWidget *columnMenuButton() const { return m_columnMenuButton; }
    AppMessageContainerWidget *messageContainer() const { return m_messageContainer; }
    QString saveFolder() const { return m_saveFolder; }
    void setSaveFileNameChooser(SaveFileNameChooser chooser) { m_chooseSaveFileName = std::move(chooser); }

signals:
    void enqueUpdateForId(int sqlId);
    void enqueUpdateForIds(const QList<int> &sqlIds);

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void onDownloadButtonClicked();
    void onSaveReport();
    void onUpdated();
    void onHorizontalSectionClicked(int logicalIndex);
    void onHorizontalSectionResized(int logicalIndex, int oldSize, int newSize);
    void onHorizontalSectionMoved(int logicalIndex, int oldVisualIndex, int newVisualIndex);
    void onItemChanged(QStandardItem *item);
    void onRowsInserted(const QModelIndex &parent, int first, int last);
    void onRowsRemoved(const QModelIndex &parent, int first, int last);
    void showToast(const QString &title, const QString &message, const QString &buttonText,
        const QString &dismissButtonText, const QString &filePath, int objId, Vrax::AppMessageType toastType);

private:
    QWidget *createTopRow();
    void setupStatisticsTable(QWidget *parent);
    void setupTotalsTable(QWidget *parent);
    void restoreSettings();
    void saveSettings();
    void alignTotals();
    void scrollTablesTogether();
    void updateTableHeights();
    void rememberWantedWidths();
    void fitColumns();
    void updateTotal(int column);
    void updateLatestTime();
    bool writeReport(const QString &path);

    SensorsReportModel m_model;
    QStandardItemModel m_totalsModel;
    QString m_saveFolder;
    QTableView *m_statisticsTable = nullptr;
    QTableView *m_totalsTable = nullptr;
    bool m_userSorted = false;
    bool m_headerRestored = false;
    // The width each column would have with room enough: its texts' or the user's; the columns share the page's
    // width from these, so that a wider page gives back what a narrower one took.
    QList<int> m_wantedWidths;
    bool m_fitting = false;
    EventBus *m_eventBus;
    AppMessageContainerWidget *m_messageContainer = nullptr;
    CustomToolButton *m_downloadButton = nullptr;
    TableActionWidget *m_columnMenuButton = nullptr;
    SaveFileNameChooser m_chooseSaveFileName;
};
