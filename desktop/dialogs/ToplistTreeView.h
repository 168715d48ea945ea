#pragma once

#include "desktop/model/ToplistDataTask.h"

#include <QWidget>

class Account;
class QModelIndex;
class QStandardItemModel;
class QTreeView;

// Picks a stored period of a flow toplist from a tree of dates and time slots, for servers that report the index in
// the older format.
class ToplistTreeView : public QWidget
{
    Q_OBJECT
public:
    ToplistTreeView(Account *account, int objId, int subId, QWidget *parent = nullptr);
    ~ToplistTreeView() override;

    QString topnumber() const { return m_topnumber; }
    QTreeView *treeView() const { return m_treeView; }

public slots:
    void customContextMenuRequested(const QPoint &pos);
    void treeViewItemClicked(const QModelIndex &index);

signals:
    // The period to show; empty for the current one.
    void requestTopnumber(const QString &topnumber);

private:
    void indexLoaded(const TopnumberEntriesOld &entries, const AllTimeEntries &dates);

    int m_objId;
    int m_subId;
    QString m_topnumber;
    TopnumberEntriesOld m_entries;
    QStandardItemModel *m_model = nullptr;
    QTreeView *m_treeView = nullptr;
};
