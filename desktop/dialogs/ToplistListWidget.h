#pragma once

#include "desktop/dialogs/ToplistFlowModel.h"

#include <QFutureWatcher>
#include <QJsonArray>
#include <QWidget>

class QTableView;
class TextSizeCachingDelegate;
class ToplistSortFilterProxyModel;

// The flow table of a toplist period: one row per flow, one column per flow attribute, largest flow first.
class ToplistListWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ToplistListWidget(QWidget *parent = nullptr);

    void setEntries(const QJsonArray &topdata);
    // Selects the first row, in displayed order, that holds both names.
    void selectFlow(const QString &source, const QString &destination);
    void saveSettings();

    static QString formatSize(quint64 bytes);
    QTableView *table() const { return m_table; }
    // The rows of a large period are made on a worker, and painted once their columns are fitted; the columns are
    // measured a slice of rows per pass of the event loop and fitted together: measuring all of a large period's
    // texts at once would hold the window. Whether the last entries are in the table and their columns all fitted.
    bool columnsFitted() const { return !m_rowsPending && m_nextColumn < 0; }

    static constexpr int bytesRole = Qt::UserRole + 5;
    // A period of up to this many flows is shown at once, a larger one once a worker has made its rows.
    static constexpr int EntriesShownAtOnce = 500;
    static constexpr int RowsMeasuredPerPass = 250;

private:
    void rowsReady();
    void showRows(ToplistFlowModel::Rows rows);
    void queueFit();
    void fitNextColumn();
    bool measureNextRows();

    QTableView *m_table = nullptr;
    ToplistFlowModel *m_model = nullptr;
    ToplistSortFilterProxyModel *m_proxy = nullptr;
    TextSizeCachingDelegate *m_delegate = nullptr;
    // Made by a worker; the watcher follows the newest entries only.
    QFutureWatcher<ToplistFlowModel::Rows> *m_rowsWatcher = nullptr;
    bool m_rowsPending = false;
    // The next column to fit, -1 once all are, and the widths measured so far, set together at the end.
    int m_nextColumn = -1;
    int m_measuredRows = 0;
    QList<QPair<int, int>> m_fittedWidths;
    bool m_fitQueued = false;
};
