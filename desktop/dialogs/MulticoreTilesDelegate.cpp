/*
 * Draws one server tile in three lines of equal height and answers tooltips over its alarm badges.
 * The model's roles supply the data: an error flag, or down and warning counts that are both zero,
 * leads to a single coloured badge, while other tiles get a row of badges with numbers. Painting
 * and tooltips take the badge rectangles from the same layout method, so the mouse hits what was
 * drawn. The theme colours sit in a member that is refreshed when the application switches its
 * dark mode.
 */
#include "MulticoreTilesDelegate.h"

#include "desktop/dialogs/MulticoreMenuWidget.h"
#include "desktop/storage/VraxTypes.h"
#include "desktop/widgets/StatusPresentation.h"
#include "desktop/widgets/UiHelpers.h"
#include "shared/VraxDesktopApplication.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace MulticoreTilesDelegateInternal {
// One sort of badge: the role its count is read from, whether its text gets the "New" prefix, and
// the raw status that chooses both icon and fill colour.
struct BadgeKind
{
    int role;
    bool isNew;
    int icon;
};

// The position in this array is the badge kind that m_badgeOrder and Badge::kind refer to, so
// moving an entry also changes the order of the badges on the tile.
const BadgeKind badgeKinds[4] = {
    { MulticoreMenuWidget::DownRole, false, Vrax::RawStatusDown },
    { MulticoreMenuWidget::NewDownRole, true, Vrax::RawStatusDown },
    { MulticoreMenuWidget::WarningRole, false, Vrax::RawStatusWarning },
    { MulticoreMenuWidget::NewWarningRole, true, Vrax::RawStatusWarning },
};

// Reads the count through its string form; a role that is missing or holds no whole number gives
// 0, which hides its badge.
int count(const QModelIndex &index, int role)
{
    return index.data(role).toString().toInt();
}
} // namespace MulticoreTilesDelegateInternal

MulticoreTilesDelegate::MulticoreTilesDelegate(QObject *parent)
    : BaseDelegate(parent)
    , m_downColor(statusColor(Vrax::RawStatusDown))
    , m_warningColor(statusColor(Vrax::RawStatusWarning))
    , m_upColor(statusColor(Vrax::RawStatusUp))
    , m_boldFont(labelFont)
{
    m_boldFont.setBold(true);
    updateThemeColors();
    // With the delegate as the context of the connection, the lambda no longer runs once the
    // delegate is gone.
    if (VraxDesktopApplication *application = VraxDesktopApplication::instance())
        connect(application, &VraxDesktopApplication::darkModeActiveChanged, this, [this] { updateThemeColors(); });
}

void MulticoreTilesDelegate::updateThemeColors()
{
    const VraxDesktopApplication *application = VraxDesktopApplication::instance();
    // Without an application object the colours are those of the theme that is not dark.
    m_colors = TrayPopupColors::forTheme(application && application->darkModeActive());
}

bool MulticoreTilesDelegate::singleBadge(const QModelIndex &index)
{
    using MulticoreTilesDelegateInternal::count;
    return index.data(MulticoreMenuWidget::ErrorRole).toBool()
        || (count(index, MulticoreMenuWidget::DownRole) == 0 && count(index, MulticoreMenuWidget::WarningRole) == 0);
}

QString MulticoreTilesDelegate::ticketText(const QModelIndex &index)
{
    // The error outranks the ticket count, so numbers still in the model are not shown for a
    // server that cannot be reached.
    if (index.data(MulticoreMenuWidget::ErrorRole).toBool())
        return tr("Error: Could not connect to server.");
    const QString tickets = index.data(MulticoreMenuWidget::TicketsRole).toString();
    if (tickets == QLatin1String("0"))
        return tr("Currently no open tickets");
    return tr("%n open ticket(s)", "", tickets.toInt(nullptr, 10));
}

QList<MulticoreTilesDelegate::Badge> MulticoreTilesDelegate::badges(
    const QRect &itemRect, const QModelIndex &index) const
{
    using namespace MulticoreTilesDelegateInternal;
    QList<Badge> result;
    if (singleBadge(index))
        return result;
    const QFontMetrics normal(labelFont);
    int x = 0;
    for (int kind : m_badgeOrder) {
        // badgeKinds has four entries, so the order values 4 and 5 are passed over before they
        // could index past its end. The remaining 1, 0, 3, 2 put new down alarms first, then down,
        // new warnings and warnings.
        if (kind < 0 || kind > 3)
            continue;
        const int value = count(index, badgeKinds[kind].role);
        if (value == 0)
            continue;
        const QString compact = formatCompactNumber(value);
        const QString text = badgeKinds[kind].isNew ? tr("New %1").arg(compact) : compact;
        // Room for the icon (14), the paddings (4 + 2) and 3 spare pixels beside the text: a text
        // 20 wide gives 43, and the next badge starts 43 + 10 = 53 pixels further right.
        const int width = normal.horizontalAdvance(text) + m_iconSize + 2 * m_padding + m_padding + 3;
        result.append({ kind, value, text,
            QRect(itemRect.left() + m_margin + m_padding + x, itemRect.top() + m_lineHeight, width, m_badgeHeight) });
        x += width + 2 * m_margin;
    }
    return result;
}

void MulticoreTilesDelegate::paint(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    using namespace MulticoreTilesDelegateInternal;
    const QRect r = option.rect;
    // In a tile 300 wide the name gets 200 pixels from x = 5 and the user name starts at x = 210,
    // so the two never overlap.
    const int third = r.width() / 3;
    const QFontMetrics normal(labelFont);
    const QFontMetrics bold(m_boldFont);
    const QString name
        = bold.elidedText(index.data(MulticoreMenuWidget::NameRole).toString(), Qt::ElideMiddle, 2 * third);
    const QString user = normal.elidedText(
        index.data(MulticoreMenuWidget::UserNameRole).toString(), Qt::ElideMiddle, third - m_margin);
    const bool error = index.data(MulticoreMenuWidget::ErrorRole).toBool();

    painter->save();
    if (option.showDecorationSelected && (option.state & QStyle::State_Selected)
        && (option.state & QStyle::State_Active))
        painter->fillRect(r, m_colors.hoverBackground);
    if (option.state & QStyle::State_MouseOver)
        painter->fillRect(r, m_colors.hoverBackground);

    painter->setPen(m_colors.text);
    painter->setFont(m_boldFont);
    painter->drawText(QRect(r.left() + m_margin, r.top(), 2 * third, m_lineHeight), name, QTextOption());
    painter->setFont(labelFont);
    painter->drawText(
        QRect(r.left() + 2 * third + 2 * m_margin, r.top(), third - 2 * m_margin, m_lineHeight), user, QTextOption());

    if (singleBadge(index)) {
        const QRect badge(r.left() + m_margin, r.top() + m_lineHeight, m_iconSize + 2 * m_padding, m_badgeHeight);
        painter->fillRect(badge, error ? m_downColor : m_upColor);
        // The 3 pixels centre the 14-pixel icon in the 20-pixel badge.
        painter->drawPixmap(QRect(r.left() + m_margin + m_padding, r.top() + m_lineHeight + 3, m_iconSize, m_iconSize),
            statusIconPixmap(error ? Vrax::RawStatusDown : Vrax::RawStatusUp, m_iconSize, m_iconSize));
    } else {
        for (const Badge &badge : badges(r, index)) {
            painter->fillRect(
                badge.rect, badgeKinds[badge.kind].icon == Vrax::RawStatusDown ? m_downColor : m_warningColor);
            painter->drawPixmap(QRect(badge.rect.left(), badge.rect.top() + 3, m_iconSize, m_iconSize),
                statusIconPixmap(badgeKinds[badge.kind].icon, m_iconSize, m_iconSize));
            painter->setPen(m_badgeTextColor);
            painter->drawText(QRect(badge.rect.left() - m_padding + m_iconSize + 3 * m_padding, badge.rect.top(),
                                  normal.horizontalAdvance(badge.text) + 3, m_badgeHeight),
                Qt::AlignVCenter, badge.text);
        }
    }

    // The badge loop leaves the pen in the badge text colour, so the text colour is set again.
    painter->setPen(m_colors.text);
    painter->drawText(QRect(r.left() + m_margin, r.top() + 2 * m_lineHeight, r.width(), m_lineHeight),
        ticketText(index), QTextOption());
    painter->setPen(m_colors.separator);
    painter->drawLine(r.bottomLeft(), r.bottomRight());
    if (option.state & QStyle::State_HasFocus)
        paintKeyboardMark(painter, r, m_colors.text);
    painter->restore();
}

QSize MulticoreTilesDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    return { option.rect.width(), 3 * m_lineHeight };
}

bool MulticoreTilesDelegate::helpEvent(
    QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option, const QModelIndex &index)
{
    if (event->type() != QEvent::ToolTip)
        return QAbstractItemDelegate::helpEvent(event, view, option, index);
    // The list is empty for a tile with a single badge, which therefore has no tooltip.
    for (const Badge &badge : badges(option.rect, index)) {
        if (badge.rect.contains(event->pos())) {
            QToolTip::showText(event->globalPos(), QString::number(badge.count), nullptr, QRect());
            return true;
        }
    }
    QToolTip::hideText();
    event->ignore();
    return true;
}

#include "moc_MulticoreTilesDelegate.cpp"
