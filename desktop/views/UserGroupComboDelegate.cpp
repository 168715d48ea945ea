/*
 * Draws and sizes combo box entries by a kind read from the index. paint and sizeHint both ask
 * entryKind, so the thin separator row and the line across it always agree. Other entries go to
 * QStyledItemDelegate, some with an adjusted copy of the option.
 */
#include "desktop/views/UserGroupComboDelegate.h"

#include "desktop/dialogs/TicketActionDialog.h"

#include <QPainter>

namespace {

// Qt's combo box marks its separators in the accessible description; the assignee lists mark their rows apart.
QString entryKind(const QModelIndex &index)
{
    const QString separator = index.data(Qt::AccessibleDescriptionRole).toString();
    return separator == QLatin1String("separator") ? separator : index.data(userGroupRowRole).toString();
}

} // namespace

UserGroupComboDelegate::UserGroupComboDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{ }

void UserGroupComboDelegate::paint(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QString kind = entryKind(index);
    if (kind == QLatin1String("separator")) {
        QStyledItemDelegate::paint(painter, option, index);
        // A row 5 high from top 10 has its bottom at 14, so the line lies at 12.
        const int y = (option.rect.top() + option.rect.bottom()) / 2;
        painter->save();
        painter->setPen(option.palette.color(QPalette::Active, QPalette::Dark));
        painter->drawLine(option.rect.left(), y, option.rect.right(), y);
        painter->restore();
        return;
    }
    QStyleOptionViewItem entry(option);
    if (kind == QLatin1String("parent")) {
        // Changes the drawing only; the model's flags still decide whether the header can be
        // picked.
        entry.state |= QStyle::State_Enabled;
    } else if (kind == QLatin1String("child")) {
        entry.rect.setLeft(entry.rect.left() + option.fontMetrics.horizontalAdvance(QStringLiteral("    ")));
        // The indent narrows the entry, so without this a long name could lose its end to an
        // ellipsis.
        entry.textElideMode = Qt::ElideNone;
    }
    QStyledItemDelegate::paint(painter, entry, index);
}

QSize UserGroupComboDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (entryKind(index) == QLatin1String("separator"))
        return { 5, 5 };
    return QStyledItemDelegate::sizeHint(option, index);
}
