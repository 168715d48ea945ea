/*
 * Lists time texts in a read-only view that fills the widget. The owner puts in one set of texts
 * with setTimes and may mark one with selectTime; clicks come back as the clicked text, so callers
 * never handle model indexes.
 */
#include "ToplistListView.h"

#include "desktop/viewkit/VraxListView.h"
#include "desktop/widgets/UiHelpers.h"

#include <QStandardItemModel>
#include <QVBoxLayout>

ToplistListView::ToplistListView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ToplistListView"));
    resize(186, 407);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_model = new QStandardItemModel(this);
    m_listView = new VraxListView(this);
    m_listView->setObjectName(QStringLiteral("listView"));
    m_listView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_listView->setProperty("showDropIndicator", false);
    m_listView->setDefaultDropAction(Qt::IgnoreAction);
    m_listView->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_listView->setModel(m_model);
    layout->addWidget(m_listView);
    connect(m_listView, &QAbstractItemView::clicked, this, &ToplistListView::listViewItemClicked);
}

// Replaces the whole list and keeps the given order; duplicates are not removed.
void ToplistListView::setTimes(const QStringList &times)
{
    removeAllRows(m_model);
    for (const QString &time : times)
        m_model->appendRow(new QStandardItem(time));
}

// Takes the first exact match and leaves the current row alone if there is none. Setting the index
// in code does not emit clicked, so timeClicked stays silent.
void ToplistListView::selectTime(const QString &time)
{
    const QModelIndexList hits = m_model->match(m_model->index(0, 0), Qt::DisplayRole, time, 1, Qt::MatchExactly);
    if (!hits.isEmpty())
        m_listView->setCurrentIndex(hits.first());
}

QString ToplistListView::currentTime() const
{
    return m_listView->currentIndex().data().toString();
}

// Reads the texts back from the model in row order.
QStringList ToplistListView::times() const
{
    QStringList texts;
    for (int row = 0; row < m_model->rowCount(); ++row)
        texts.append(m_model->index(row, 0).data().toString());
    return texts;
}

void ToplistListView::listViewItemClicked(const QModelIndex &index)
{
    emit timeClicked(index.data().toString());
}

#include "moc_ToplistListView.cpp"
