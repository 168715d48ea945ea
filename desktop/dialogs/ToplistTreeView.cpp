/*
 * Loads the index of stored periods through a task on its own thread and shows it as a two-level
 * tree, dates on top and their time slots below. The index arrives once in indexLoaded, which
 * keeps the entries, fills the model and asks for the current period. A click on a slot is turned
 * back into a period number by looking up the displayed texts in the kept entries, so tree and
 * entries must come from the same index.
 */
#include "ToplistTreeView.h"

#include "desktop/core/CentralInformationManager.h"
#include "desktop/storage/Account.h"
#include "desktop/widgets/ContextMenu.h"

#include <QMenu>
#include <QStandardItemModel>
#include <QTreeView>
#include <QVBoxLayout>

ToplistTreeView::ToplistTreeView(Account *account, int objId, int subId, QWidget *parent)
    : QWidget(parent)
    , m_objId(objId)
    , m_subId(subId)
{
    setObjectName(QStringLiteral("ToplistTreeView"));
    resize(237, 631);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setContentsMargins(0, 0, 0, 0);
    m_treeView = new QTreeView(this);
    m_treeView->setObjectName(QStringLiteral("treeView"));
    m_treeView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_treeView->setProperty("showDropIndicator", false);
    layout->addWidget(m_treeView);
    m_model = new QStandardItemModel(this);

    m_treeView->setHeaderHidden(true);
    m_treeView->setContextMenuPolicy(Qt::CustomContextMenu);
    m_treeView->setAttribute(Qt::WA_MacShowFocusRect, false);
    connect(m_treeView, &QWidget::customContextMenuRequested, this, &ToplistTreeView::customContextMenuRequested);
    connect(m_treeView, &QAbstractItemView::clicked, this, &ToplistTreeView::treeViewItemClicked);
    connect(m_treeView, &QAbstractItemView::activated, this, &ToplistTreeView::treeViewItemClicked);

    // The signals are connected before the task starts, so a quick result is not missed. Without
    // an account the task gets an empty pointer.
    auto *task = new ToplistDataTask(
        account ? CentralInformationManager::instance()->sharedAccount(account->sqlId()) : QSharedPointer<Account>(),
        objId, subId, 0);
    connect(task, &ToplistDataTask::successOld, this, &ToplistTreeView::indexLoaded);
    connect(task, &ToplistDataTask::failed, this, [] { qDebug() << "task failed with data"; });
    task->startOnOwnThread();
}

ToplistTreeView::~ToplistTreeView() = default;

void ToplistTreeView::indexLoaded(const TopnumberEntriesOld &entries, const AllTimeEntries &dates)
{
    m_entries = entries;
    // Dates keep the order of the reply, and the slots under a date keep the order of the entries.
    for (const QString &date : dates) {
        auto *dateItem = new QStandardItem(date);
        for (const auto &entry : std::as_const(m_entries)) {
            if (entry->date == date)
                dateItem->appendRow(new QStandardItem(entry->timeRange));
        }
        m_model->appendRow(dateItem);
    }
    // Setting a model gives the view a new selection model, so expanding and selecting come after
    // it. With no dates both indexes are invalid and nothing is expanded or selected.
    m_treeView->setModel(m_model);
    const QModelIndex firstDate = m_model->index(0, 0);
    m_treeView->expand(firstDate);
    m_treeView->setCurrentIndex(m_model->index(0, 0, firstDate));
    // Selecting from code emits neither clicked nor activated, so the first request is made here.
    emit requestTopnumber(QString());
}

void ToplistTreeView::treeViewItemClicked(const QModelIndex &index)
{
    if (m_model->hasChildren(index)) {
        m_treeView->setExpanded(index, !m_treeView->isExpanded(index));
        return;
    }
    const QString time = index.data().toString();
    const QString date = index.parent().data().toString();
    // The items carry no number, only text: a slot is found by its own text and that of its parent
    // date. If two entries share both, the first one wins. The number is stored before the signal,
    // so a receiver can already read it from topnumber().
    for (const auto &entry : std::as_const(m_entries)) {
        if (entry->timeRange == time && entry->date == date) {
            m_topnumber = QString::number(entry->topnumber);
            emit requestTopnumber(m_topnumber);
            return;
        }
    }
}

void ToplistTreeView::customContextMenuRequested(const QPoint &pos)
{
    if (!m_treeView->indexAt(pos).isValid())
        return;
    auto *menu = new ContextMenu(this);
    menu->addAction(tr("Expand All"), m_treeView, &QTreeView::expandAll);
    menu->addAction(tr("Collapse All"), m_treeView, &QTreeView::collapseAll);
    // The position is relative to the viewport, not to the tree view with its frame.
    menu->popup(m_treeView->viewport()->mapToGlobal(pos));
}

#include "moc_ToplistTreeView.cpp"
