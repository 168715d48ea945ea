/*
 * Free functions that the object pages build on: makers for header buttons, fact strips, graph
 * tiles and sensor tables, the layout that sets a table beside its graphs, and small questions
 * about an account. The widgets made here get a parent or go into a layout at once, so callers
 * hold pointers without owning them. pageColumns has a lasting effect: it connects the table's
 * header to the layout, which is laid out again when the columns come to need another width. The
 * poll functions accept a null account, which lets ObjectPage call them before one is bound.
 */
#include "desktop/pages/ObjectPageHelpers.h"

#include "desktop/dialogs/TicketActionDialog.h"
#include "desktop/model/ObjectRoles.h"
#include "desktop/pages/LogsListWidget.h"
#include "desktop/storage/Account.h"
#include "desktop/viewkit/DevicesNavigationParameters.h"
#include "desktop/viewkit/VraxTableView.h"
#include "desktop/widgets/ClickableWidget.h"
#include "desktop/widgets/FittedColumns.h"
#include "desktop/widgets/FittedPictureLabel.h"
#include "desktop/widgets/FlowLayout.h"
#include "desktop/widgets/SideColumnLayout.h"
#include "desktop/widgets/TableActionWidget.h"
#include "desktop/widgets/ToolButton.h"
#include "desktop/widgets/UiHelpers.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDebug>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <iterator>
#include <memory>

QToolButton *pageHeaderButton(QWidget *parent, const char *name, const QString &icon)
{
    auto *button = new ToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setIcon(QIcon(icon));
    button->setIconSize(QSize(16, 16));
    // A button that is given a menu opens it on a plain click, without a delay; one without a menu
    // emits clicked as usual.
    button->setPopupMode(QToolButton::InstantPopup);
    return button;
}

void openServerWebAddress(const QString &address)
{
    // The address is checked first because the desktop would hand another scheme to whatever
    // program is registered for it. User name, password and query are left out of the log, as they
    // may carry login data.
    const QUrl url(address);
    if (isWebAddress(url))
        QDesktopServices::openUrl(url);
    else
        qWarning() << "Not a web address:" << url.toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery);
}

void loadObjectLogs(LogsListWidget *logs, Account *account, int objId, bool history)
{
    // Object, account and mode must be set before loadInitialPage asks for rows by them. The
    // history is shown without a date range: history true gives setDateRangeVisible(false).
    logs->setObjectId(objId);
    logs->load(account, history);
    logs->setDateRangeVisible(!history);
    logs->loadInitialPage();
}

void fitPageTabs(QTabBar *tabs)
{
    // The vertical policy is read back and set again, so the horizontal one alone changes. Titles
    // are not shortened either; where they need more room than there is, the strip around the bar
    // scrolls.
    tabs->setSizePolicy(QSizePolicy::Preferred, tabs->sizePolicy().verticalPolicy());
    tabs->setElideMode(Qt::ElideNone);
}

QPushButton *pageFavoriteButton(QWidget *parent, int height)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QStringLiteral("favoriteButton"));
    button->setAccessibleName(QCoreApplication::translate("ObjectPage", "Set a favorite"));
    button->setFlat(true);
    button->setCheckable(true);
    button->setFixedSize(14, height);
    button->setIconSize(QSize(14, 14));
    QIcon flag;
    // QIcon would derive a greyed picture for a disabled button that has none of its own. With the
    // same files in both modes, a flag that may not be changed still shows clearly whether it is
    // set.
    for (QIcon::Mode mode : { QIcon::Normal, QIcon::Disabled }) {
        flag.addFile(QStringLiteral(":/svg/flag_on"), QSize(), mode, QIcon::On);
        flag.addFile(QStringLiteral(":/svg/flag_off"), QSize(), mode, QIcon::Off);
    }
    button->setIcon(flag);
    return button;
}

void setElidedHeaderText(QLabel *label, const QString &text)
{
    constexpr int longestHeaderText = 72;
    // A text of 72 characters is shown whole; one of 100 becomes its first 72 and three dots, with
    // all 100 in the tooltip.
    if (text.size() <= longestHeaderText) {
        label->setText(text);
        // The label is used for one object after another, so a tooltip left from a longer text
        // must be cleared.
        label->setToolTip(QString());
        return;
    }
    label->setText(QStringLiteral("%1...").arg(text.left(longestHeaderText)));
    label->setToolTip(plainToolTip(text));
}

QPixmap pageGraphPixmap(const QByteArray &data)
{
    // Data that is no picture leaves the pixmap null, and it is returned that way.
    QPixmap image;
    image.loadFromData(data);
    // The picture's pixels are taken as screen pixels. At a ratio of 2 a graph 600 pixels wide
    // takes up 300 units of the layout and stays sharp.
    image.setDevicePixelRatio(qApp->devicePixelRatio());
    return image;
}

FlowLayout *pageFactStrip(QWidget *strip)
{
    return new FlowLayout(strip, 8, 16, 8);
}

void addPageFact(FlowLayout *strip, QLabel *caption, QLabel *value)
{
    // Caption and value share one widget, so the flow breaks between facts and not between a
    // caption and its value. The strip must already be set on a widget, which becomes the parent.
    auto *fact = new QWidget(strip->parentWidget());
    auto *layout = new QVBoxLayout(fact);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(caption);
    // A long value (a date in words) wraps in a pane narrower than it.
    value->setWordWrap(true);
    layout->addWidget(value);
    // Takes up spare height below the value, so that the two labels stay together.
    layout->addStretch();
    strip->addWidget(fact);
    strip->setAlignment(fact, Qt::AlignTop);
}

namespace {

// The last section that the header shows: the one a stretched last section fills the row with.
int lastShownSection(const QHeaderView *header)
{
    // Goes by the order on screen, since columns can be moved, but returns the logical index that
    // the header's other methods take. With all sections hidden the result is -1, which matches no
    // column.
    for (int visual = header->count() - 1; visual >= 0; --visual) {
        if (!header->isSectionHidden(header->logicalIndex(visual)))
            return header->logicalIndex(visual);
    }
    return -1;
}

// The width in which the table shows each of its columns as wide as it is set, a stretched one as wide as its title;
// columns that share the table's width as wide as their texts.
int wholeColumnsWidth(const QTableView *table)
{
    // isHidden() is true for a table hidden on purpose, not for one whose page has yet to be
    // shown; the latter is still measured.
    if (table->isHidden())
        return 0;
    if (const FittedColumns *fitted = FittedColumns::of(table))
        return fitted->neededWidth();
    const QHeaderView *header = table->horizontalHeader();
    const int last = header->stretchLastSection() ? lastShownSection(header) : -1;
    int width = 2 * table->frameWidth() + (table->verticalHeader()->isHidden() ? 0 : table->verticalHeader()->width());
    for (int logical = 0; logical < header->count(); ++logical) {
        if (header->isSectionHidden(logical))
            continue;
        const bool stretched = logical == last || header->sectionResizeMode(logical) == QHeaderView::Stretch;
        // A stretched section's present width says nothing about its need. With columns of 100 and
        // 80 and a last one stretched to 400 whose title needs 60, the sum is 240 and not 580,
        // frame and row header aside.
        width += stretched ? header->sectionSizeHint(logical) : header->sectionSize(logical);
    }
    return width;
}

} // namespace

SideColumnLayout *pageColumns(QLayout *main, QLayout *graphs, QTableView *table)
{
    auto *columns = new SideColumnLayout(main, graphs, 8);
    // The layout may ask for the width after the table is gone; the guarded pointer then gives a
    // need of 0.
    const QPointer<QTableView> watched(table);
    const QMargins margins = main->contentsMargins();
    const auto needed
        = [watched, margins] { return watched ? wholeColumnsWidth(watched) + margins.left() + margins.right() : 0; };
    columns->setMainWidthBeside(needed);
    // A column the user widens, or one that grows with its texts, may leave the graphs no room beside the table. The
    // stretched sections follow the table's width on every resize: only a change of the width needed counts.
    auto known = std::make_shared<int>(needed());
    // Both connections below hold a copy of this function, and the shared number lets them compare
    // with the same last width. A window made wider stretches the last column but leaves the need
    // at, say, 240, so the layout is not invalidated; without that test each new layout could
    // resize the column and ask for another.
    const auto recheck = [columns, needed, known] {
        if (needed() != *known) {
            *known = needed();
            columns->invalidate();
        }
    };
    // The layout is the context object, so both connections end with it.
    QObject::connect(table->horizontalHeader(), &QHeaderView::sectionResized, columns, recheck);
    QObject::connect(table->horizontalHeader(), &QHeaderView::sectionCountChanged, columns, recheck);
    return columns;
}

// label hands back the picture label inside the tile and must not be null. The label belongs to
// the tile, and the tile to parent.
ClickableWidget *pageGraphTile(QWidget *parent, const char *tileName, const char *labelName, QLabel **label)
{
    auto *tile = new ClickableWidget(parent);
    tile->setObjectName(QLatin1String(tileName));
    // The tile keeps the width of its graph, or shrinks it with the graph in a narrower pane.
    tile->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    tile->setProperty("type", QStringLiteral("graph"));
    auto *layout = new QVBoxLayout(tile);
    layout->setContentsMargins(0, 0, 0, 0);
    *label = new FittedPictureLabel(tile);
    (*label)->setObjectName(QLatin1String(labelName));
    (*label)->setMargin(4);
    layout->addWidget(*label);
    return tile;
}

bool offersAddTicket(const Account &account)
{
    // Accounts that may only read or acknowledge are refused first. Of the rest, an administrator
    // must also be a ticket user, while others need no further right.
    return !account.readOnly() && !account.readOnlyAcknowledge() && (!account.isAdmin() || account.isTicketUser());
}

void openNewTicket(const Account &account, int objId, QWidget *page)
{
    auto *dialog = new TicketActionDialog(account.sqlId(), TicketActionDialog::New, page);
    dialog->addObject(objId);
    dialog->show();
}

TableActionWidget *addTableActionBar(QWidget *owner, QBoxLayout *layout, int spacerWidth)
{
    auto *header = new QWidget(owner);
    header->setObjectName(QStringLiteral("headerWidget"));
    auto *headerLayout = new QHBoxLayout(header);
    headerLayout->setObjectName(QStringLiteral("headerLayout"));
    headerLayout->setContentsMargins(8, 2, 10, 2);
    // The spacer takes all free width and so pushes the actions to the right end; spacerWidth is
    // the width it asks for.
    headerLayout->addSpacerItem(new QSpacerItem(spacerWidth, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto *actions = new TableActionWidget(header);
    actions->setObjectName(QStringLiteral("tableActionWidget"));
    headerLayout->addWidget(actions);
    layout->addWidget(header);
    return actions;
}

void setupSensorTable(VraxTableView *table)
{
    table->setFrameShape(QFrame::NoFrame);
    table->setFrameShadow(QFrame::Plain);
    table->setLineWidth(0);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContentsOnFirstShow);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setDropIndicatorShown(false);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setShowGrid(false);
    table->setSortingEnabled(true);
    table->setWordWrap(false);
    table->setAttribute(Qt::WA_MacShowFocusRect, false);
    table->horizontalHeader()->setHighlightSections(false);
    // This is the stretched section that wholeColumnsWidth counts by its title alone.
    table->horizontalHeader()->setStretchLastSection(true);
    table->verticalHeader()->hide();
}

BaseNavigationParameters *sensorRowNavigation(int accountSqlId, const QModelIndex &index)
{
    // The ids are read from the first column, whichever cell of the row was chosen. An invalid
    // index has no data and gives ids of 0.
    const QModelIndex row = index.siblingAtColumn(0);
    return DevicesNavigationParameters::create()->setObject(
        accountSqlId, row.data(ObjectRoles::ObjIdRole).toInt(), row.data(ObjectRoles::SecondaryId).toInt());
}

QString graphPeriodName(int graphId)
{
    // The texts are only marked here and translated at each call, so they follow the language in
    // use then. The place in the array is the graph id.
    static const char *const periods[]
        = { QT_TRANSLATE_NOOP("ObjectPage", "Live"), QT_TRANSLATE_NOOP("ObjectPage", "2 days"),
              QT_TRANSLATE_NOOP("ObjectPage", "30 days"), QT_TRANSLATE_NOOP("ObjectPage", "365 days") };
    // Ids 0 to 3 have a name; -1 or 4 gives an empty string instead of reading outside the array.
    return graphId >= 0 && graphId < int(std::size(periods))
        ? QCoreApplication::translate("ObjectPage", periods[graphId])
        : QString();
}

int sentStatusPolls(const Account *account)
{
    // The -1 is also what ObjectPage starts its noted counts with, so "no account" and "not asked
    // yet" look the same.
    return account ? account->statusPolls() : -1;
}

bool askedSinceAppliedPoll(const Account *account, int askedAtPoll)
{
    // Without an account nothing counts as covered, so a caller that skips refreshes on true goes
    // on.
    return account && account->askedSinceAppliedPoll(askedAtPoll);
}
