#pragma once

#include <QPointer>
#include <QStringList>
#include <QWidget>

class Account;
class GetValueTableHeaderRequest;
class InfiniteLoadItemModel;
class QLabel;
class QTableView;

// The historic values behind one graph of one object: a date-time column, one column per channel and the
// coverage, fetched page by page and sorted by the server. Channels hidden in the graph legend hide their columns.
class ValueTableWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ValueTableWidget(QWidget *parent = nullptr);
    ~ValueTableWidget() override;

    // Asks for the column header; the columns and rows are replaced once it arrives.
    void load(Account *account, int objId, int graphId);
    // Comma-separated channel ids; the all-hidden token hides every channel and disables the table.
    void setHiddenChannels(const QString &hiddenChannels, bool resort);
    bool isSortedByChannel(int channelId) const;
    void reload(bool silent);
    void setPageSize(int rows);
    int pageSize() const;

    static QString allHiddenToken();
    QString sortBy() const { return m_sortBy; }
    QTableView *tableView() const { return m_tableView; }
    QLabel *noDataLabel() const { return m_nodataLabel; }

public slots:
    void columnsChanged();

private slots:
    void initialPageLoaded();

private:
    static QString noChannelsText();
    void setupForm();
    void headerReceived(const QList<std::pair<int, QString>> &channels);
    void headerEmpty();
    void headerFailed(const QString &message);
    void dropHeaderRequest();
    void loadData();
    void sortIndicatorChanged(int column, Qt::SortOrder order);

    InfiniteLoadItemModel *m_model = nullptr;
    QPointer<GetValueTableHeaderRequest> m_headerRequest;
    // Counts the loads, so that a retry planned for an earlier load does nothing.
    int m_loadNumber = 0;
    int m_objId = -1;
    int m_graphId = -1;
    int m_columnCount = 0;
    bool m_autoSizePending = true;
    int m_accountSqlId = -1;
    QString m_sortBy = QStringLiteral("-datetime");
    QStringList m_hiddenChannels;

    QLabel *m_nodataLabel = nullptr;
    QTableView *m_tableView = nullptr;
};
