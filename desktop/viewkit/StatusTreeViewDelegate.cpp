/*
 * Draws and measures rows whose look depends on the object type number in the model. paint() and
 * sizeHint() both switch on that number and hand over to a function per row kind, so a layout
 * change in one needs the matching change in the other. The row painters work relative to the
 * row's top left corner, because paint() moves the painter first. Icons come from a cache filled
 * on first use, and the count squares come from one shared status painter whose padding follows
 * the small view setting.
 */
#include "StatusTreeViewDelegate.h"

#include "desktop/core/CentralInformationManager.h"
#include "desktop/model/LibraryNode.h"
#include "desktop/model/ObjectRoles.h"
#include "desktop/records/PGDObject.h"
#include "desktop/records/Sensor.h"
#include "desktop/storage/Account.h"
#include "desktop/widgets/DeviceIcons.h"
#include "desktop/widgets/StatusPresentation.h"
#include "desktop/widgets/UiHelpers.h"
#include "desktop/widgets/theme/StyleSheetBuilder.h"
#include "desktop/widgets/theme/ThemeMode.h"
#include "desktop/widgets/theme/ThemeResources.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace {

// Equals the iconSize of the normal view; the small view uses the same cached pixmaps.
constexpr int PixmapSide = 14;

// The raw status values this code refers to by name. pixmapForStatus() also maps 6, 8, 9, 11 and
// 12, which have no name here.
enum RawStatus : int {
    Unknown = 1,
    Up = 3,
    Warning = 4,
    Down = 5,
    Paused = 7,
    Unusual = 10,
    DownAcknowledged = 13,
    DownPartial = 14,
};

QPixmap iconPixmap(const QString &path)
{
    return QIcon(themedIconPath(path)).pixmap(PixmapSide, PixmapSide, QIcon::Normal, QIcon::Off);
}

// Works for any record with these getters, here PGDObject and LibraryNode. The order must match
// countStatusOrder() entry by entry, since counts and statuses are paired by index: position 0 is
// Down in both, position 7 Unknown.
template<typename Record> QList<int> countsInRowOrder(const Record &r)
{
    return { r.downSensors(), r.partialDownSensors(), r.downAckSensors(), r.warningSensors(), r.upSensors(),
        r.pausedSensors(), r.unusualSensors(), r.unknownSensors() };
}

// The order of the count squares from left to right. Unknown has to stay last, as library rows
// stop one entry early to leave it out.
const QList<int> &countStatusOrder()
{
    static const QList<int> order { Down, DownPartial, DownAcknowledged, Warning, Up, Paused, Unusual, Unknown };
    return order;
}

// Downtime wins over everything else. Without it, Down and DownAcknowledged show the message, as
// does any status when statusDisplayFlag is set. DownPartial without the flag therefore shows the
// last value.
QString sensorThirdLine(const Sensor &sensor, bool showDowntime, bool statusDisplayFlag)
{
    if (showDowntime)
        return sensor.downtime();
    const int status = sensor.statusRaw();
    if (status == Down || status == DownAcknowledged || statusDisplayFlag)
        return sensor.message();
    return sensor.lastValue();
}

QString shownObjectName(const PGDObject &object)
{
    return object.shortName().isEmpty() ? object.name() : object.shortName();
}

} // namespace

// m_darkMode has to be initialised before m_pathColor, which reads it; the header declares them in
// that order. In dark mode the path colour stays invalid, which paintSensorRow() takes as a sign
// to keep the current pen.
StatusTreeViewDelegate::StatusTreeViewDelegate(bool fullRowWidth, QObject *parent)
    : BaseDelegate(parent)
    , m_fullRowWidth(fullRowWidth)
    , m_darkMode(darkModeActive())
    , m_pathColor(m_darkMode ? QColor() : StyleSheetBuilder::themeColor(false, QStringLiteral("text_alt")))
{
    initThemeResources();
    // The distance from a row's centre up to the top of its count squares, used by
    // paintObjectRow(). The integer division comes first: a square 17 high gives 8 - 1.0 = 7.0.
    m_countOffset = countSquareSize(1).height() / 2 - 1.0;
}

StatusTreeViewDelegate::~StatusTreeViewDelegate() = default;

// Fills the cache on the first call and returns the same set from then on. The member is mutable
// because the const paint functions end up here, and it is assigned only once the set is complete.
const StatusTreeViewDelegate::RowPixmaps &StatusTreeViewDelegate::rowPixmaps() const
{
    if (m_rowPixmaps)
        return *m_rowPixmaps;
    auto pixmaps = std::make_unique<RowPixmaps>();
    for (int status : countStatusOrder())
        pixmaps->status.insert(status, statusIconPixmap(status, PixmapSide, PixmapSide));
    // The keys are values of LibraryNode::iconType(). paintLibraryRow() falls back to entry 1 for
    // a key that is not listed, so that entry must stay.
    pixmaps->library.insert(0, iconPixmap(QStringLiteral(":/libraries/libraryobject")));
    pixmaps->library.insert(3, iconPixmap(QStringLiteral(":/libraries/libraryobjectsensors")));
    pixmaps->library.insert(2, iconPixmap(QStringLiteral(":/libraries/libraryobjectsensor")));
    pixmaps->library.insert(1, iconPixmap(QStringLiteral(":/libraries/libraryobjectgroup")));
    pixmaps->probeOffline = iconPixmap(QStringLiteral(":/svg/probeoffline"));
    m_rowPixmaps = std::move(pixmaps);
    return *m_rowPixmaps;
}

// Changes the icon size and the padding of the count squares together. Both enter the size hints
// as well as the painting, so rows measured before the call no longer fit those painted after it.
void StatusTreeViewDelegate::setSmallView(bool small)
{
    m_smallView = small;
    iconSize = small ? 10 : 14;
    m_statusPainter.setWidePadding(!small);
}

void StatusTreeViewDelegate::setStatusFilter(const QList<int> &statuses)
{
    m_statusFilter = statuses;
}

// With a filter of 5 and 4, status 3 is filtered out and 5 is not.
bool StatusTreeViewDelegate::filteredOut(int status) const
{
    return !m_statusFilter.isEmpty() && !m_statusFilter.contains(status);
}

// A count of zero takes no room, in line with paintCounts(), which skips it.
QSize StatusTreeViewDelegate::countSquareSize(int count) const
{
    if (count == 0)
        return QSize(0, 0);
    return m_statusPainter.squareGeometry(QString::number(count)).outer.size();
}

// Several raw values share a picture: 8, 9, 11 and 12 take the Paused one, 6 the Unknown one. Any
// other value without a pixmap, such as 0, also ends up with Unknown.
QPixmap StatusTreeViewDelegate::pixmapForStatus(int rawStatus) const
{
    const QHash<int, QPixmap> &pixmaps = rowPixmaps().status;
    switch (rawStatus) {
    case 8:
    case 9:
    case 11:
    case 12:
        return pixmaps.value(Paused);
    case 6:
        return pixmaps.value(Unknown);
    default:
        return pixmaps.value(rawStatus, pixmaps.value(Unknown));
    }
}

void StatusTreeViewDelegate::paint(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const int type = index.data(ObjectRoles::ObjectTypeRole).toInt();
    if (type == 1) {
        paintLoading(painter, option, index);
        return;
    }
    // Type 0, which is also what an index without this role yields, and values above 10 are left
    // to the standard delegate.
    if (type < 1 || type > 10) {
        painter->save();
        QStyledItemDelegate::paint(painter, option, index);
        painter->restore();
        return;
    }
    QRect row = option.rect;
    // In a tree the item rectangle starts after the indentation; this makes the row span the
    // painter's viewport instead. setLeft() keeps the right edge, so the width has to be set after
    // it.
    if (m_fullRowWidth) {
        row.setLeft(painter->viewport().left());
        row.setWidth(painter->viewport().width());
    }
    // Filled before the translation below, since row is still in the view's coordinates.
    if (m_paintBackground)
        fillBackground(painter, option, row);

    painter->save();
    // From here on (0, 0) is the row's top left corner, and the row painters need just its width
    // and height.
    painter->translate(row.topLeft());
    const QVariant record = index.data(ObjectRoles::ObjectRole);
    const QString text = index.data(Qt::DisplayRole).toString();
    const int w = row.width();
    const int h = row.height();
    switch (type) {
    case 2:
    case 3:
        paintActionRow(painter, option, text, w, h);
        break;
    case 7:
        paintSensorRow(painter, option, index, w, h);
        break;
    case 8:
        paintAccountRow(painter, text, w, h);
        break;
    // A node made up from the display text goes through the normal library layout. sizeHint()
    // builds the same node, so size and painting agree.
    case 9: {
        LibraryNode node;
        node.setName(text);
        paintLibraryRow(painter, option, node, w, h);
        break;
    }
    case 10:
        paintLibraryRow(painter, option, record.value<LibraryNode>(), w, h);
        break;
    // Types 4, 5 and 6 arrive here.
    default:
        paintObjectRow(painter, option, record.value<PGDObject>(), type, w, h);
        break;
    }
    painter->restore();
}

// Selection comes before focus and focus before hover, so a row that is all three gets the
// highlight. An invalid focus or hover colour is passed over, and the next state gets its turn.
QBrush StatusTreeViewDelegate::rowBrush(const QStyleOptionViewItem &option) const
{
    if (option.state & QStyle::State_Selected)
        return option.palette.highlight();
    if ((option.state & QStyle::State_HasFocus) && focusColor.isValid())
        return focusColor;
    if ((option.state & QStyle::State_MouseOver) && hoverColor.isValid())
        return hoverColor;
    return Qt::NoBrush;
}

void StatusTreeViewDelegate::fillBackground(
    QPainter *painter, const QStyleOptionViewItem &option, const QRect &row) const
{
    const QBrush brush = rowBrush(option);
    if (brush.style() == Qt::NoBrush)
        return;
    painter->save();
    // Without a pen drawRect() fills exactly the row; an outline would reach one pixel further to
    // the right and down.
    painter->setPen(Qt::NoPen);
    painter->setBrush(brush);
    painter->drawRect(row);
    painter->restore();
}

// Puts a status bar with the icon at the left edge and beside it a block of text lines centred in
// the row's height. The pen is changed step by step, so the order of the drawing calls matters.
void StatusTreeViewDelegate::paintSensorRow(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index, int w, int h) const
{
    const Sensor sensor = index.data(ObjectRoles::ObjectRole).value<Sensor>();
    const QString name = index.data(Qt::DisplayRole).toString();
    const QString path = index.data(ObjectRoles::PathRole).toString();
    const QString third = sensorThirdLine(sensor, m_showDowntime, m_statusDisplayFlag);
    const int status = sensor.statusRaw();
    const bool selected = option.state & QStyle::State_Selected;
    const int S = iconSize;
    const QRectF R(0, 0, w, h);

    const QLineF underline(R.left(), R.bottom() - 1, R.right(), R.bottom() - 1);
    const QRectF square(R.left() + 1, R.center().y() - (S / 2), S, S);
    // The icon starts at x = 1 and the bar is one pixel wider than it: with S = 14 the bar covers
    // 0 to 15 and the icon 1 to 15, so both end at the same edge.
    const QRectF bar(R.left(), R.top(), square.width() + 1, R.height());

    // An empty line still takes 2 pixels, but a path that is switched off takes none. With
    // fontHeight 12 and smallFontHeight 10, three filled lines make 14 + 14 + 12 = 40.
    const qreal pathHeight = !m_showParentPath ? 0 : (path.isEmpty() ? 2 : fontHeight + 2);
    const qreal nameHeight = name.isEmpty() ? 2 : fontHeight + 2;
    const qreal thirdHeight = third.isEmpty() ? 2 : smallFontHeight + 2;
    QRectF block(
        square.right() + margin, 0, R.width() - square.width() - margin, pathHeight + nameHeight + thirdHeight);
    // moveCenter() centres the block vertically but also shifts it sideways, so the left edge is
    // put back beside the icon afterwards.
    block.moveCenter(R.center());
    block.moveLeft(square.right() + margin);

    if (selected)
        painter->setPen(option.palette.color(QPalette::HighlightedText));

    const QFontMetrics labelMetrics(labelFont);
    const QRectF pathRect(block.left(), block.top(), block.width(), pathHeight);
    if (m_showParentPath) {
        painter->save();
        painter->setFont(labelFont);
        // The secondary text colour keeps 4.5:1 on a bare row only: on a focused, hovered or selected row the path
        // is written in the row's own text colour.
        if (m_pathColor.isValid() && rowBrush(option).style() == Qt::NoBrush)
            painter->setPen(m_pathColor);
        painter->drawText(
            pathRect, Qt::AlignVCenter, labelMetrics.elidedText(path, Qt::ElideRight, int(pathRect.width())));
        painter->restore();
    }

    QRectF nameRect(block.left(), pathRect.bottom(), block.width(), nameHeight);
    // A block taller than the row starts above it; the name is then moved down to the top edge if
    // it would begin outside.
    if (nameRect.top() < 0)
        nameRect.moveTop(0);
    if (m_singleLine)
        nameRect.moveCenter(QPointF(nameRect.center().x(), block.center().y()));
    else
        painter->setFont(labelFont);
    painter->drawText(nameRect, Qt::AlignVCenter, labelMetrics.elidedText(name, Qt::ElideRight, int(nameRect.width())));

    // Small and single line rows have no third line, and threeLineSize() leaves it out under the
    // same condition. A line that would stick out at the bottom is pushed up, even if it then
    // overlaps the name.
    if (!m_smallView && !m_singleLine) {
        QRectF thirdRect(nameRect.left(), nameRect.bottom(), nameRect.width(), nameRect.height());
        if (thirdRect.bottom() > R.bottom())
            thirdRect.moveBottom(R.bottom());
        painter->setFont(smallFont);
        painter->drawText(thirdRect, Qt::AlignVCenter,
            QFontMetrics(smallFont).elidedText(third, Qt::ElideRight, int(thirdRect.width())));
    }

    painter->setPen(Qt::NoPen);
    painter->fillRect(bar, statusColor(status));
    QPen statusPen(statusColor(status));
    statusPen.setCapStyle(Qt::SquareCap);
    painter->setPen(statusPen);
    // The empty source rectangle stands for the whole pixmap, which is scaled into the square.
    painter->drawPixmap(square, pixmapForStatus(status), QRectF());
    // Uses the status colour that is still set as the pen, so it has to come before the frame's
    // pen.
    if ((status == Warning || status == Down) && m_framedRows)
        painter->drawLine(underline);

    // Frame and separator exclude each other: m_hideSeparator has no effect on framed rows.
    if (m_framedRows) {
        painter->setBrush(Qt::NoBrush);
        painter->setPen(m_darkMode ? QColor(0x34, 0x36, 0x37) : QColor(0xef, 0xee, 0xee));
        painter->drawRect(R);
    } else if (!m_hideSeparator) {
        QPen separator(
            m_darkMode ? QColor(0xcc, 0xcc, 0xcc) : QColor(0xf5, 0xf5, 0xf5), 1, Qt::SolidLine, Qt::SquareCap);
        painter->setPen(separator);
        painter->setBrush(Qt::NoBrush);
        // Centred half a pixel above the bottom, the 1 pixel pen covers the row's last pixel line:
        // for a height of 40 it runs from 39 to 40.
        painter->drawLine(QPointF(R.left(), R.bottom() - 0.5), QPointF(R.right(), R.bottom() - 0.5));
    }
}

QPixmap StatusTreeViewDelegate::objectIcon(const PGDObject &object, int type) const
{
    const int S = iconSize;
    if (type == 4)
        return object.disconnected() == 1 ? rowPixmaps().probeOffline : objectTypeIcon(4, S, S);
    if (type == 5)
        return objectTypeIcon(5, S, S);
    QString server;
    // The lookup can yield null; the server name then stays empty and the icon is requested
    // without it.
    if (const Account *account = CentralInformationManager::instance()->account(object.accountSqlId()))
        server = account->server();
    return deviceIconPixmap(server, object.icon(), S, S);
}

void StatusTreeViewDelegate::paintObjectRow(
    QPainter *painter, const QStyleOptionViewItem &option, const PGDObject &object, int type, int w, int h) const
{
    const int S = iconSize;
    const QRect inner = QRect(0, 0, w, h).adjusted(margin, 0, -margin, 0);
    const QRect iconRect(inner.left(), inner.center().y() - S / 2, S, S);
    const QString name = shownObjectName(object);
    painter->setFont(labelFont);
    if (option.state & QStyle::State_Selected)
        painter->setPen(option.palette.color(QPalette::HighlightedText));
    else if (type == 4 && object.disconnected() == 1)
        painter->setPen(Qt::red);
    const QList<StatusCount> counts = objectCounts(object);
    // The name gives way to the counts, down to a few letters: the counts are what the row is read for, and a pane
    // narrower than the row would otherwise scroll sideways.
    const QFontMetrics metrics(labelFont);
    // The 6 pixels between icon and name recur in objectSize(), which has to add up the same
    // parts.
    const int nameLeft = iconRect.right() + 6;
    // What the counts leave over, but no less than the shortest name. With a right edge of 200,
    // nameLeft 30, margin 5 and counts 60 wide, the name gets 105; with counts 150 wide 15 remain,
    // and shortestNameWidth() takes over if it is larger.
    const int nameSpace = std::max(shortestNameWidth(), inner.right() - nameLeft - margin - countsWidth(counts));
    const QString shown = metrics.elidedText(name, Qt::ElideRight, nameSpace);
    // As wide as the shortened text, not as the space available, so the counts follow right behind
    // the name.
    const QRect nameRect(nameLeft, inner.top(), metrics.horizontalAdvance(shown), inner.height());
    painter->drawText(nameRect, Qt::AlignVCenter, shown);
    paintCounts(painter, nameRect.right() + margin, int(inner.center().y() - m_countOffset), counts, true);
    painter->drawPixmap(iconRect, objectIcon(object, type));
}

// Advances x by what paintSquare() returns plus the spacing, and returns the x where a further
// square would go. Skipped entries leave no gap. Library rows pass false for filtered and so show
// their counts whatever the status filter says.
int StatusTreeViewDelegate::paintCounts(
    QPainter *painter, int x, int y, const QList<StatusCount> &counts, bool filtered) const
{
    for (const StatusCount &entry : counts) {
        if ((filtered && filteredOut(entry.status)) || entry.count == 0)
            continue;
        x += m_statusPainter.paintSquare(painter, x, y, QString::number(entry.count), entry.status) + itemSpacing;
    }
    return x;
}

void StatusTreeViewDelegate::paintLibraryRow(
    QPainter *painter, const QStyleOptionViewItem &option, const LibraryNode &node, int w, int h) const
{
    const int S = iconSize;
    const QRect inner = QRect(0, 0, w, h).adjusted(margin, margin, -margin, -margin);
    const QRect iconRect(inner.left(), inner.center().y() - S / 2, S, S);
    const QHash<int, QPixmap> &libraryPixmaps = rowPixmaps().library;
    painter->drawPixmap(iconRect, libraryPixmaps.value(node.iconType(), libraryPixmaps.value(1)));
    painter->setFont(labelFont);
    // Unlike in object rows the name is not shortened; librarySize() asks for its full width.
    const QRect nameRect(
        iconRect.right() + margin, inner.top(), QFontMetrics(labelFont).horizontalAdvance(node.name()), inner.height());
    if (option.state & QStyle::State_Selected)
        painter->setPen(option.palette.color(QPalette::HighlightedText));
    painter->drawText(nameRect, Qt::AlignVCenter, node.name());

    QList<StatusCount> counts;
    const QList<int> values = countsInRowOrder(node);
    // Stops before the last entry, Unknown, so at most seven squares appear. librarySize() stops
    // at the same place.
    for (int i = 0; i < countStatusOrder().size() - 1; ++i)
        counts.append({ countStatusOrder().at(i), values.at(i) });
    paintCounts(
        painter, nameRect.right() + margin, inner.center().y() - countSquareSize(1).height() / 2, counts, false);
}

void StatusTreeViewDelegate::paintAccountRow(QPainter *painter, const QString &text, int w, int h) const
{
    const QRect inner = QRect(0, 0, w, h).adjusted(margin, margin, -margin, -margin);
    painter->setFont(labelFont);
    painter->drawText(QRect(inner.left(), inner.top(), QFontMetrics(labelFont).horizontalAdvance(text), inner.height()),
        Qt::AlignVCenter, text);
}

void StatusTreeViewDelegate::paintActionRow(
    QPainter *painter, const QStyleOptionViewItem &option, const QString &text, int w, int h) const
{
    const QRect box = QRect(0, 0, w, h).adjusted(1, 1, -1, -1);
    const QColor fill(m_darkMode ? QStringLiteral("#333333") : QStringLiteral("#cccccc"));
    painter->save();
    painter->setBrush(fill);
    if (option.state & QStyle::State_MouseOver) {
        painter->setPen(QPen(QColor(m_darkMode ? QStringLiteral("#7F7F7F") : QStringLiteral("#7a7a7a")), 2,
            Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter->drawRect(box);
    } else {
        painter->fillRect(box, fill);
    }
    painter->restore();
    painter->save();
    // restore() has brought back the pen from before the box was drawn, so the hover border's
    // width does not carry over; just the colour is replaced for the text.
    QPen pen = painter->pen();
    pen.setColor(m_darkMode ? Qt::white : Qt::black);
    painter->setPen(pen);
    painter->drawText(box, Qt::AlignHCenter | Qt::AlignVCenter, text);
    painter->restore();
}

// The widest line decides the width, and the lines shown add up to the height, which is at least
// the icon's. A path without text adds no height. With fontHeight 12, smallFontHeight 10, margin 5
// and a path, the height is 12 + 12 + 10 + 10 = 44.
QSize StatusTreeViewDelegate::threeLineSize(const ThreeLines &lines) const
{
    const QFontMetrics labelMetrics(labelFont);
    const int pathWidth = m_showParentPath ? labelMetrics.horizontalAdvance(lines.path) : 0;
    const int pathHeight = pathWidth > 0 ? fontHeight : 0;
    const int nameWidth = labelMetrics.horizontalAdvance(lines.name);
    const bool noThird = m_smallView || m_singleLine;
    const int thirdWidth = noThird ? 0 : QFontMetrics(smallFont).horizontalAdvance(lines.third);
    const int thirdHeight = noThird ? 0 : smallFontHeight;
    const int width = qMax(qMax(nameWidth, thirdWidth), pathWidth) + iconSize + 2 * margin;
    const int spacing = m_showParentPath ? 2 * margin : margin;
    return QSize(width, qMax(iconSize, fontHeight + pathHeight + thirdHeight + spacing));
}

// Zero counts stay in the list; paintCounts() and countsWidth() skip them.
QList<StatusTreeViewDelegate::StatusCount> StatusTreeViewDelegate::objectCounts(const PGDObject &object) const
{
    QList<StatusCount> counts;
    const QList<int> values = countsInRowOrder(object);
    for (int i = 0; i < countStatusOrder().size(); ++i)
        counts.append({ countStatusOrder().at(i), values.at(i) });
    return counts;
}

// The squares paintCounts draws and the spaces between them.
int StatusTreeViewDelegate::countsWidth(const QList<StatusCount> &counts) const
{
    int width = 0;
    for (const StatusCount &entry : counts) {
        // The spacing is added only once a square came before: three squares 16 wide with a
        // spacing of 2 give 52.
        if (!filteredOut(entry.status) && entry.count != 0)
            width += (width > 0 ? itemSpacing : 0) + countSquareSize(entry.count).width();
    }
    return width;
}

// Painting and measuring share this limit; with different ones, a row at its measured width would
// have no room for its counts.
int StatusTreeViewDelegate::shortestNameWidth() const
{
    return QFontMetrics(labelFont).averageCharWidth() * 4;
}

// The row at its narrowest, its name cut short: how wide the view must be before it scrolls sideways.
QSize StatusTreeViewDelegate::objectSize(const PGDObject &object) const
{
    const QList<StatusCount> counts = objectCounts(object);
    // A name narrower than the limit counts with its real width, so short names reserve no spare
    // room.
    const int nameWidth
        = std::min(QFontMetrics(labelFont).horizontalAdvance(shownObjectName(object)), shortestNameWidth());
    int height = fontHeight;
    for (const StatusCount &entry : counts) {
        if (!filteredOut(entry.status))
            height = qMax(height, countSquareSize(entry.count).height());
    }
    // As paintObjectRow lays the row out: the icon, the name, the counts.
    return QSize(margin + iconSize + 6 + nameWidth + margin + countsWidth(counts) + margin, height + margin);
}

QSize StatusTreeViewDelegate::librarySize(const LibraryNode &node) const
{
    int width = QFontMetrics(labelFont).horizontalAdvance(node.name()) + margin + iconSize;
    int height = qMax(fontHeight, iconSize);
    const QList<int> values = countsInRowOrder(node);
    for (int i = 0; i < countStatusOrder().size() - 1; ++i) {
        const QSize square = countSquareSize(values.at(i));
        // The margin is added for a zero count too, although its square has no width, so seven
        // margins are reserved in any case.
        width += square.width() + margin;
        height = qMax(height, square.height());
    }
    return QSize(width, height + 2 * margin);
}

QSize StatusTreeViewDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const int type = index.data(ObjectRoles::ObjectTypeRole).toInt();
    const QString text = index.data(Qt::DisplayRole).toString();
    switch (type) {
    case 1:
        // A list whose rows are all of one size takes the size of a row it asks, which on a first load is the
        // loading row: as tall as a sensor row with its path, or the rows grew once the sensors came.
        return m_showParentPath ? threeLineSize({ QString(), QStringLiteral("W"), QStringLiteral("W") })
                                : QSize(40, 40);
    // The letter W stands in for the path and the third line. threeLineSize() counts the path's
    // height only when its text has a width, so with paths shown an action row gets as high as a
    // sensor row with one.
    case 2:
    case 3:
        return threeLineSize({ text, QStringLiteral("W"), QStringLiteral("W") });
    case 4:
    case 5:
    case 6:
        return objectSize(index.data(ObjectRoles::ObjectRole).value<PGDObject>());
    case 7: {
        const Sensor sensor = index.data(ObjectRoles::ObjectRole).value<Sensor>();
        // A sensor outside the filter reports the invalid size -1 by -1 instead of a measured one.
        if (filteredOut(sensor.statusRaw()))
            return QSize();
        return threeLineSize({ sensor.name(), index.data(ObjectRoles::PathRole).toString(),
            sensorThirdLine(sensor, false, m_statusDisplayFlag) });
    }
    case 8:
        return QSize(QFontMetrics(labelFont).horizontalAdvance(text) + margin, fontHeight + 2 * margin);
    case 9: {
        LibraryNode node;
        node.setName(text);
        return librarySize(node);
    }
    case 10:
        return librarySize(index.data(ObjectRoles::ObjectRole).value<LibraryNode>());
    default:
        return QStyledItemDelegate::sizeHint(option, index);
    }
}

bool StatusTreeViewDelegate::helpEvent(
    QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &, const QModelIndex &index)
{
    // False reports the event as unhandled: for null, for help events other than tooltips and,
    // below, for rows without text.
    if (!event || event->type() != QEvent::ToolTip)
        return false;
    const QString text = index.data(Qt::DisplayRole).toString();
    if (text.isEmpty())
        return false;
    // The empty rectangle ties the tip to no area of the view, and -1 leaves the display time to
    // Qt.
    QToolTip::showText(event->globalPos(), plainToolTip(text), view, QRect(), -1);
    return true;
}

#include "moc_StatusTreeViewDelegate.cpp"
