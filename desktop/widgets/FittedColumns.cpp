#include "FittedColumns.h"

#include "ColumnWidths.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QEvent>
#include <QHeaderView>
#include <QScopedValueRollback>
#include <QTimer>

FittedColumns::FittedColumns(QAbstractItemView *list, Mode mode)
    : QObject(list)
    , m_list(list)
    , m_header(ColumnWidths::columnHeader(list))
    , m_headerViewport(m_header->viewport())
    , m_mode(mode)
    , m_keepWhileTheyFit(mode == Mode::WhenTheyOverflow)
{
    list->installEventFilter(this);
    list->viewport()->installEventFilter(this);
    m_headerViewport->installEventFilter(this);
    connect(m_header, &QHeaderView::sectionResized, this, &FittedColumns::sectionResized);
    connect(m_header, &QHeaderView::sectionCountChanged, this, &FittedColumns::fitLater);
    const QAbstractItemModel *model = list->model();
    connect(model, &QAbstractItemModel::rowsInserted, this, &FittedColumns::fitLater);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &FittedColumns::fitLater);
    connect(model, &QAbstractItemModel::modelReset, this, &FittedColumns::fitLater);
    connect(model, &QAbstractItemModel::layoutChanged, this, &FittedColumns::fitLater);
    connect(model, &QAbstractItemModel::dataChanged, this, &FittedColumns::fitLater);
}

void FittedColumns::setServedFirst(const QList<int> &columns)
{
    m_servedFirst = columns;
    fitLater();
}

int FittedColumns::neededWidth() const
{
    return ColumnWidths::sectionsWidth(m_list, m_header) + ColumnWidths::chromeWidth(m_list);
}

const FittedColumns *FittedColumns::of(const QAbstractItemView *list)
{
    return list->findChild<FittedColumns *>(QString(), Qt::FindDirectChildrenOnly);
}

bool FittedColumns::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    // A drag of a column's edge happens between the press and the release of the button on the header.
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
        if (watched == m_headerViewport)
            m_pressed = event->type() == QEvent::MouseButtonPress;
        break;
    case QEvent::Resize:
    case QEvent::Show:
        if (watched != m_headerViewport)
            fitLater();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

// Once the rows that come in one by one are all in, and the layouts have given the list its width.
void FittedColumns::fitLater()
{
    if (m_pending || m_leftToUser)
        return;
    m_pending = true;
    QTimer::singleShot(0, this, [this] {
        m_pending = false;
        fit();
    });
}

void FittedColumns::fit()
{
    if (m_leftToUser || !m_list->isVisible())
        return;
    const int room = m_list->viewport()->width();
    if (m_keepWhileTheyFit) {
        if (m_header->length() <= room)
            return;
        m_keepWhileTheyFit = false;
    }
    // Where even the titles do not fit, a sideways scroll shows them whole rather than cut.
    if (m_mode == Mode::WhenTheyOverflow && ColumnWidths::titlesWidth(m_header) > room)
        return;
    const QScopedValueRollback<bool> fitting(m_fitting, true);
    ColumnWidths::fitColumns(m_list, m_header, room, m_servedFirst);
}

// A section the user drags ends the fit; one that the header hides, shows or stretches itself is fitted anew.
void FittedColumns::sectionResized()
{
    if (m_fitting)
        return;
    if (m_pressed)
        m_leftToUser = true;
    else
        fitLater();
}

#include "moc_FittedColumns.cpp"
