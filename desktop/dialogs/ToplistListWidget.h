#pragma once

#include <QJsonArray>
#include <QWidget>

class QTableView;
class TextSizeCachingDelegate;
class ToplistFlowModel;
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
    // The columns are measured one per pass of the event loop and then fitted together: measuring all of a large
    // period's texts at once would hold the window. Whether the last entries' columns are all fitted.
    bool columnsFitted() const { return m_nextColumn < 0; }

    static constexpr int bytesRole = Qt::UserRole + 5;

private:
    void queueFit();
    void fitNextColumn();

    QTableView *m_table = nullptr;
    ToplistFlowModel *m_model = nullptr;
    ToplistSortFilterProxyModel *m_proxy = nullptr;
    TextSizeCachingDelegate *m_delegate = nullptr;
    // The next column to fit, -1 once all are, and the widths measured so far, set together at the end.
    int m_nextColumn = -1;
    QList<QPair<int, int>> m_fittedWidths;
    bool m_fitQueued = false;
};
