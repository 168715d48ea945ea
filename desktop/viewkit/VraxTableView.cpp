/*
 * Applies the shared ItemViewHelpers rules to a table, passing Rows so that selection works on
 * whole rows. Model signals drive the header: a reset, insertion or removal leads to
 * updateHorizontalHeader, which touches the header only when its state changes. Colours go to the
 * delegates on polish, and to the table's main delegate also when it is set.
 */
#include "VraxTableView.h"

#include "ItemViewHelpers.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

VraxTableView::VraxTableView(QWidget *parent)
    : QTableView(parent)
{
    // Tab goes into the table and on out of it; the arrow keys move within it. Tab from cell to cell went through
    // every cell of every row loaded before it left.
    setTabKeyNavigation(false);
}

void VraxTableView::setItemDelegate(QAbstractItemDelegate *delegate)
{
    QTableView::setItemDelegate(delegate);
    ItemViewHelpers::handOverColors(delegate, m_focusColor, m_hoverColor);
}

void VraxTableView::setModel(QAbstractItemModel *newModel)
{
    if (newModel) {
        // Only the three connections made here are dropped, not those of QTableView. Without this,
        // setting the same model twice would run the header update twice for each signal.
        for (const QMetaObject::Connection &connection : std::as_const(m_modelConnections))
            disconnect(connection);
        m_modelConnections = {
            connect(newModel, &QAbstractItemModel::modelReset, this, &VraxTableView::updateHorizontalHeader),
            connect(newModel, &QAbstractItemModel::rowsRemoved, this, &VraxTableView::updateHorizontalHeader),
            connect(newModel, &QAbstractItemModel::rowsInserted, this, &VraxTableView::updateHorizontalHeader),
        };
    }
    QTableView::setModel(newModel);
}

void VraxTableView::updateHorizontalHeader()
{
    QHeaderView *header = horizontalHeader();
    const Qt::Alignment leftCentred = Qt::AlignLeft | Qt::AlignVCenter;
    if (header->defaultAlignment() != leftCentred)
        header->setDefaultAlignment(leftCentred);
    // m_headerState starts as HeaderUnknown, which equals neither result, so the first call sets
    // the header whatever it finds. Later calls with the same result, such as further rows
    // inserted into a filled table, stop at the comparison.
    const HeaderState state = ItemViewHelpers::hasObjectRows(this) ? HeaderEnabled : HeaderDisabled;
    if (state == m_headerState)
        return;
    m_headerState = state;
    header->setEnabled(state == HeaderEnabled);
}

bool VraxTableView::event(QEvent *event)
{
    const bool result = QTableView::event(event);
    // A column without a delegate of its own yields null, so handOverColors is called with null
    // too. A column delegate set after this event gets its colours only at the next polish.
    if (ItemViewHelpers::isPolishEvent(event)) {
        ItemViewHelpers::handOverColors(itemDelegate(), m_focusColor, m_hoverColor);
        // Column delegates paint their own selection and hover too.
        for (int column = 0; model() && column < model()->columnCount(); ++column)
            ItemViewHelpers::handOverColors(itemDelegateForColumn(column), m_focusColor, m_hoverColor);
    }
    return result;
}

void VraxTableView::mousePressEvent(QMouseEvent *event)
{
    // Returning here keeps the right click from the base class, whose press handling would apply
    // its own selection change.
    if (event->button() == Qt::RightButton) {
        ItemViewHelpers::makeCurrentOnRightClick(this, event, QItemSelectionModel::Rows);
        return;
    }
    QAbstractItemView::mousePressEvent(event);
}

void VraxTableView::keyPressEvent(QKeyEvent *event)
{
    if (event == QKeySequence::SelectAll) {
        selectAll();
        return;
    }
    const std::optional<int> move = ItemViewHelpers::cursorMoveForKey(event->key(), true);
    if (!move) {
        if (!ItemViewHelpers::selectAndActivate(this, event, QItemSelectionModel::Rows))
            QAbstractItemView::keyPressEvent(event);
        return;
    }
    ItemViewHelpers::moveCurrent(this, moveCursor(CursorAction(*move), event->modifiers()), event->key(),
        event->modifiers(), QItemSelectionModel::Rows);
}

void VraxTableView::paintEvent(QPaintEvent *event)
{
    // The base paints first even without rows, so the placeholder text lies on top of the empty
    // table.
    QTableView::paintEvent(event);
    if (ItemViewHelpers::hasRows(this))
        return;
    ItemViewHelpers::paintPlaceholder(viewport(), rect(),
        m_comparisonPlaceholder ? tr("Select sensors on the left for a detailed comparison.") : tr("No items"));
}

#include "moc_VraxTableView.cpp"
