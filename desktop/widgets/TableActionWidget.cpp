/*
 * Ties a table header to a menu of check boxes, one per column title. setHeaderView connects the
 * two and may be called again for another header, since every connection it makes is recorded and
 * dropped first. Opening the menu creates the boxes if needed and sets them from the header;
 * clicking a box changes the header and then reports the change. The header is held by a guarded
 * pointer, so the slots check that it still exists.
 */
#include "TableActionWidget.h"

#include "IconMenuButtonForm.h"
#include "desktop/widgets/controls/CustomCheckBox.h"
#include "desktop/widgets/controls/CustomToolButton.h"
#include "desktop/widgets/theme/ThemeMode.h"
#include "desktop/widgets/theme/ThemeResources.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QMenu>
#include <QVBoxLayout>
#include <QWidgetAction>

TableActionWidget::TableActionWidget(QWidget *parent)
    : QWidget(parent)
{
    setupUi();
    m_oldStyle = true;
    m_button->setButtonType(CustomToolButton::defaultOldStyle);
}

TableActionWidget::~TableActionWidget()
{
    // The header may outlive the widget.
    disconnectAll();
}

void TableActionWidget::setupUi()
{
    m_button = setupIconMenuButtonForm(this, QStringLiteral("TableActionWidget"), QStringLiteral("tableFilterButton"),
        QStringLiteral(":/actionicons/resources/graphics/action_table_filter.svg"));
    m_button->setAccessibleName(tr("Columns"));
}

// Choose the type before setHeaderView: the menu takes its style from m_oldStyle when it is
// created, and the boxes take theirs when the menu first opens.
void TableActionWidget::setButtonType(int type)
{
    if (type == CustomToolButton::defaultOldStyle) {
        m_oldStyle = true;
    } else {
        m_button->setCursor(Qt::PointingHandCursor);
        m_oldStyle = false;
    }
    m_button->setButtonType(type);
}

void TableActionWidget::disconnectAll()
{
    for (const QMetaObject::Connection &connection : qAsConst(m_connections))
        disconnect(connection);
    m_connections.clear();
}

// The titles must be in the order of the header's logical sections, because box i is later matched
// with section i. Moving sections on screen does no harm, as it leaves logical indexes unchanged.
void TableActionWidget::setHeaderView(QHeaderView *header, const QStringList &titles, bool sortable)
{
    disconnectAll();
    m_header = header;
    m_titles = titles;
    // This policy makes the header emit customContextMenuRequested, which opens the same menu at
    // the pointer.
    header->setContextMenuPolicy(Qt::CustomContextMenu);
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setSectionsMovable(true);

    // A menu of an earlier header goes now, not when the widget does.
    if (m_menu)
        m_menu->deleteLater();
    m_menu = new QMenu(this);
    if (!m_oldStyle)
        m_menu->setProperty("menuType", QStringLiteral("newStyle"));
    m_connections.append(connect(
        header, &QWidget::customContextMenuRequested, this, &TableActionWidget::headerViewContextMenuRequested));
    if (sortable) {
        header->setSortIndicatorShown(true);
        m_connections.append(
            connect(header, &QHeaderView::sortIndicatorChanged, this, &TableActionWidget::sortIndicatorChanged));
    }
    m_connections.append(
        connect(header, &QHeaderView::sectionResized, this, &TableActionWidget::headerViewSectionResized));
    m_button->setMenu(m_menu);
    m_connections.append(connect(m_menu, &QMenu::aboutToShow, this, &TableActionWidget::filterTableButtonClicked));
}

void TableActionWidget::setSortIndicator(int logicalIndex, Qt::SortOrder order)
{
    // A header that shows no sort indicator is left alone. Otherwise the header makes the change,
    // and its own signal is passed on if setHeaderView was told it is sortable.
    if (m_header && m_header->isSortIndicatorShown())
        m_header->setSortIndicator(logicalIndex, order);
}

void TableActionWidget::headerViewContextMenuRequested(const QPoint &pos)
{
    if (m_header && m_menu)
        m_menu->popup(m_header->mapToGlobal(pos));
}

// The menu's boxes are made as it first opens: a page of many tables (a large library's overview) made them by the
// thousand, and told a screen reader of each box's text and state as it was made.
void TableActionWidget::addColumnBoxes()
{
    if (!m_menu->actions().isEmpty())
        return;
    for (const QString &title : qAsConst(m_titles)) {
        QCheckBox *box = m_oldStyle ? new QCheckBox(m_menu) : new CustomCheckBox(m_menu);
        if (!m_oldStyle)
            box->setProperty("texttype", QStringLiteral("customCheckBox"));
        box->setText(title);
        auto *action = new QWidgetAction(m_menu);
        action->setDefaultWidget(box);
        box->setChecked(true);
        m_menu->addAction(action);
        // clicked is emitted for the user's clicks but not for setChecked, so setting the boxes
        // from the header does not hide or show columns in turn.
        connect(box, &QCheckBox::clicked, this, &TableActionWidget::filterCheckBoxTriggered);
    }
}

// Runs before each opening, so columns hidden or shown by other code since the last time are
// reflected in the boxes.
void TableActionWidget::filterTableButtonClicked()
{
    if (!m_header || !m_menu)
        return;
    addColumnBoxes();
    const QList<QCheckBox *> boxes = m_menu->findChildren<QCheckBox *>();
    // True when one column is left: with 5 titles and 4 hidden sections, 5 == 4 + 1. That column's
    // box is then disabled so that it cannot be cleared.
    const bool lastVisible = m_titles.size() == m_header->hiddenSectionCount() + 1;
    for (int i = 0; i < boxes.size(); ++i) {
        QCheckBox *box = boxes.at(i);
        if (m_header->isSectionHidden(i)) {
            box->setChecked(false);
        } else {
            box->setChecked(true);
            box->setEnabled(!lastVisible);
        }
    }
}

void TableActionWidget::filterCheckBoxTriggered(bool checked)
{
    auto *sender = qobject_cast<QCheckBox *>(QObject::sender());
    if (!sender || !m_header || !m_menu)
        return;
    // The box is traced to its column by its text, and indexOf returns the first match, so the
    // titles must differ from one another.
    const int logicalIndex = m_titles.indexOf(sender->text());
    m_header->setSectionHidden(logicalIndex, !checked);
    const QList<QCheckBox *> boxes = m_menu->findChildren<QCheckBox *>();
    QCheckBox *lastChecked = nullptr;
    int checkedCount = 0;
    for (QCheckBox *box : boxes) {
        if (box->isChecked()) {
            ++checkedCount;
            lastChecked = box;
        }
    }
    // Keeps the rule while the menu stays open. With two boxes checked, clearing one disables the
    // other; checking one again makes two and enables them all.
    if (checkedCount == 1) {
        lastChecked->setEnabled(false);
    } else {
        for (QCheckBox *box : boxes)
            box->setEnabled(true);
    }
    // Sent last, so that a receiver finds the header and the boxes already up to date.
    emit headerSectionHiddenChanged(logicalIndex, !checked);
}

QString requiredFieldMarkerColor()
{
    return darkModeActive() ? QStringLiteral("#FF4D7A") : QStringLiteral("#E3063D");
}

#include "moc_TableActionWidget.cpp"
