#pragma once

#include "desktop/model/InfiniteLoadItem.h"
#include "desktop/storage/VraxError.h"

#include <QAbstractItemModel>
#include <QJsonObject>
#include <QPointer>

class AbstractRequest;
class BaseJsonMarshaller;

// A flat table of one server table, loaded page by page as the view scrolls, with a "Loading..." row while a
// page is on its way, and a silent reload that merges the server's current rows into the rows held.
class InfiniteLoadItemModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    InfiniteLoadItemModel(BaseJsonMarshaller *marshaller, int columns, QObject *parent = nullptr);
    ~InfiniteLoadItemModel() override;

    // Takes the request over; a replaced request is deleted later.
    void setRequest(AbstractRequest *request);
    void reload(bool silent);
    // Empties the table and shows its "Loading..." row while the view waits for what its first request needs; the
    // request set later loads as usual.
    void showWaiting();
    bool setHorizontalHeaderLabels(const QStringList &labels);
    int pageSize() const { return m_pageSize; }
    void setPageSize(int pageSize) { m_pageSize = pageSize; }
    void setToolTipColumn(int column) { m_toolTipColumn = column; }
    void setInfiniteLoading(bool infiniteLoading) { m_infiniteLoading = infiniteLoading; }
    void setContentKey(const QString &key);
    bool removeRow(int row, const QModelIndex &parent = QModelIndex());

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &index) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    bool hasChildren(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool setHeaderData(
        int section, Qt::Orientation orientation, const QVariant &value, int role = Qt::EditRole) override;
    void fetchMore(const QModelIndex &parent) override;
    bool canFetchMore(const QModelIndex &parent) const override;

signals:
    void silentlyReloaded();
    void pageLoaded();
    void noItemsloaded();
    void columnCountChanged();

public slots:
    void silentReloadJsonReceived(const QJsonObject &rootObj);
    void fetchMoreReceived(const QJsonObject &rootObj);

private slots:
    void requestFailed(VraxError::ErrorCode code, const QString &message);

private:
    enum class Pending { None, Page, SilentReload };

    InfiniteLoadItem *itemFromIndex(const QModelIndex &index) const;
    bool isLoadingRow(int row) const;
    void appendLoadingRow();
    void startSilentReload();
    void stopListening();
    void watchFailures();
    // Drops every row whose key a later row repeats, so the last instance stays.
    void removeDuplicates(InfiniteLoadItem *item, bool isRoot);
    static void deleteRowCells(InfiniteLoadItem *item, int row);
    void removeRowsNotIn(const InfiniteLoadItem &newRoot);
    void insertRowsNotIn(const InfiniteLoadItem &newRoot);
    void moveRowsToMatchNewRoot(const InfiniteLoadItem &newRoot);
    void updateChangedItems(const InfiniteLoadItem &newRoot);
    QString rowKey(const InfiniteLoadItem &item, int row) const;
    // The rows of item whose key no row of other has, in ascending order.
    QList<int> rowsNotIn(const InfiniteLoadItem &item, const InfiniteLoadItem &other) const;

    InfiniteLoadItem mRoot;
    QPointer<AbstractRequest> m_request;
    QPointer<BaseJsonMarshaller> m_marshaller;
    bool m_infiniteLoading = true;
    bool m_busy = false;
    bool m_resetting = false;
    Pending m_pending = Pending::None;
    int m_pageSize = 20;
    int m_toolTipColumn = -1;
    QList<InfiniteLoadItem *> m_headerItems;
};
