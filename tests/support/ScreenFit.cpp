#include "support/ScreenFit.h"

#include "support/ShownText.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QQuickItem>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabBar>
#include <QTableView>
#include <QToolButton>
#include <QToolTip>
#include <QTreeView>
#include <QWindow>
#include <QtMath>

namespace ScreenFit {
namespace {

const QStringList markup { QStringLiteral("<b>"), QStringLiteral("<i>"), QStringLiteral("&amp;"),
    QStringLiteral("&lt;") };

QString rectText(const QRect &rect)
{
    return QStringLiteral("x %1..%2, y %3..%4").arg(rect.left()).arg(rect.right()).arg(rect.top()).arg(rect.bottom());
}

QString describe(const QObject *object, const QString &text = QString())
{
    QString name = QString::fromLatin1(object->metaObject()->className());
    if (!object->objectName().isEmpty())
        name += QLatin1Char(' ') + object->objectName();
    if (!text.isEmpty())
        name += QStringLiteral(" \"%1\"").arg(text);
    return name;
}

QString controlText(const QWidget *widget)
{
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text().isEmpty() ? button->toolTip() : button->text();
    if (const auto *combo = qobject_cast<const QComboBox *>(widget))
        return combo->currentText();
    return QString();
}

QRect rectIn(const QWidget *widget, const QWidget *window)
{
    return QRect(widget->mapTo(window, QPoint(0, 0)), widget->size());
}

bool insideItemView(const QWidget *widget, const QWidget *window)
{
    for (const QWidget *up = widget->parentWidget(); up && up != window; up = up->parentWidget()) {
        if (qobject_cast<const QAbstractItemView *>(up))
            return true;
    }
    return false;
}

// The viewport of a scroll area lets its contents go further down, not sideways.
bool isScrollViewport(const QWidget *widget)
{
    const auto *area = qobject_cast<const QAbstractScrollArea *>(widget->parentWidget());
    return area && area->viewport() == widget;
}

// Why an area of the window, drawn by the widget (or one of its children), cannot be seen; empty when it can.
QString whyHidden(QRect area, const QWidget *first, const QWidget *window)
{
    for (const QWidget *up = first; up; up = up->parentWidget()) {
        const QRect clip = up == window ? window->rect() : rectIn(up, window);
        if (area.left() < clip.left() || area.right() > clip.right()) {
            return isScrollViewport(up) ? QStringLiteral("only seen when %1 is scrolled sideways").arg(describe(up))
                                        : QStringLiteral("outside %1 (%2)").arg(describe(up), rectText(clip));
        }
        if (isScrollViewport(up)) {
            // What lies further down is reached by scrolling; the viewport itself must then be seen.
            area = QRect(area.left(), clip.top(), area.width(), clip.height());
        } else if (area.top() < clip.top() || area.bottom() > clip.bottom()) {
            return QStringLiteral("outside %1 (%2)").arg(describe(up), rectText(clip));
        }
        if (up == window)
            break;
    }
    return QString();
}

// A widget that draws what it shows itself: a label, or one without shown children (a gauge, a chart, a picture).
// Scroll bars, splitter handles and the focus frame are part of what holds them.
bool drawsItsOwn(const QWidget *widget)
{
    if (qobject_cast<const QLabel *>(widget))
        return true;
    if (qobject_cast<const QScrollBar *>(widget) || qobject_cast<const QSplitterHandle *>(widget)
        || widget->objectName() == QLatin1String("focusFrame") || isScrollViewport(widget)
        || qobject_cast<const QAbstractScrollArea *>(widget->parentWidget()))
        return false;
    const QList<QWidget *> children = widget->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    return std::none_of(children.cbegin(), children.cend(), [](const QWidget *child) { return child->isVisible(); });
}

bool isControl(const QWidget *widget)
{
    return qobject_cast<const QAbstractButton *>(widget) || qobject_cast<const QLineEdit *>(widget)
        || qobject_cast<const QAbstractSpinBox *>(widget) || qobject_cast<const QComboBox *>(widget)
        || qobject_cast<const QTabBar *>(widget);
}

// Whether anything is drawn on the widget: an arrow the style paints in its background's colour is not seen.
bool drawsSomething(QWidget *widget)
{
    const QImage picture = widget->grab().toImage();
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixel(x, y) != picture.pixel(0, 0))
                return true;
        }
    }
    return false;
}

// The arrows of the bar itself, or of the strip the bar scrolls in.
const QWidget *arrowsHolder(const QTabBar *bar)
{
    for (const QWidget *up = bar->parentWidget(); up; up = up->parentWidget()) {
        if (up->inherits("ScrollingTabStrip"))
            return up;
    }
    return bar;
}

bool tabBarScrolls(const QTabBar *bar)
{
    for (QToolButton *arrow : arrowsHolder(bar)->findChildren<QToolButton *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (arrow->isVisible() && !arrow->rect().isEmpty() && drawsSomething(arrow))
            return true;
    }
    return false;
}

// A tab outside the part of its bar that shows is reached with the arrows, when there are any; a tab inside it must
// be seen.
void checkTabs(const QTabBar *bar, const QWidget *window, QStringList &faults)
{
    const bool scrolls = tabBarScrolls(bar);
    const QRect shown = bar->visibleRegion().boundingRect();
    for (int i = 0; i < bar->count(); ++i) {
        if (!bar->isTabVisible(i))
            continue;
        const QRect tab = bar->tabRect(i);
        if (!shown.contains(tab) && scrolls)
            continue;
        const QString why = whyHidden(tab.translated(bar->mapTo(window, QPoint(0, 0))), bar, window);
        if (!why.isEmpty())
            faults << QStringLiteral("tab \"%1\" of %2: %3").arg(bar->tabText(i), describe(bar), why);
    }
}

void checkScreen(const QWindow *window, QStringList &faults)
{
    if (!window->screen())
        return;
    // At a fractional scale both areas are rounded from the screen's pixels on their own: they may differ by one.
    const qreal scale = window->devicePixelRatio();
    const int rounding = qFloor(scale) == scale ? 0 : 1;
    const QRect available = window->screen()->availableGeometry();
    const QRect frame = window->frameGeometry();
    if (!available.adjusted(-rounding, -rounding, rounding, rounding).contains(frame)) {
        faults << QStringLiteral("window \"%1\" (%2) beyond the screen's available area (%3)")
                      .arg(window->title(), rectText(frame), rectText(available));
    }
}

QString shownMarkup(const QString &shown)
{
    for (const QString &tag : markup) {
        if (shown.contains(tag))
            return tag;
    }
    return QString();
}

void checkText(const QObject *owner, const QString &kind, const QString &shown, QStringList &faults)
{
    const QString tag = shownMarkup(shown);
    if (!tag.isEmpty())
        faults << QStringLiteral("%1 of %2 shows \"%3\": %4").arg(kind, describe(owner), tag, shown.left(120));
}

// QML items: the same rule, with flickables in the part of scroll areas.
QRectF sceneRect(const QQuickItem *item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

bool shownItem(const QQuickItem *item)
{
    for (const QQuickItem *up = item; up; up = up->parentItem()) {
        if (!up->isVisible() || up->opacity() <= 0)
            return false;
    }
    return item->width() > 0 && item->height() > 0;
}

bool isItemControl(const QQuickItem *item)
{
    return item->inherits("QQuickAbstractButton") || item->inherits("QQuickTextInput")
        || item->inherits("QQuickComboBox");
}

// Whether the band of the window is seen through the clip: wholly, or once something was flicked into it, in part.
bool seenThrough(QRectF &band, const QRectF &clip, bool flicked)
{
    if (band.left() < clip.left() || band.right() > clip.right())
        return false;
    if (!flicked)
        return band.top() >= clip.top() && band.bottom() <= clip.bottom();
    const qreal top = qMax(band.top(), clip.top());
    const qreal bottom = qMin(band.bottom(), clip.bottom());
    band = QRectF(band.left(), top, band.width(), bottom - top);
    return bottom > top;
}

QString whyItemHidden(const QQuickItem *item, const QRectF &windowArea)
{
    QRectF area = sceneRect(item).adjusted(0.5, 0.5, -0.5, -0.5);
    bool flicked = false;
    for (const QQuickItem *up = item->parentItem(); up; up = up->parentItem()) {
        const bool flickable = up->inherits("QQuickFlickable");
        if (!flickable && !up->clip())
            continue;
        const QRectF clip = sceneRect(up);
        // What lies further down is reached by flicking: from there on the flickable needs to be seen in part only
        // (a list's header may cover its top, an outer frame its end).
        if (flickable && !flicked) {
            flicked = true;
            area = QRectF(area.left(), clip.top(), area.width(), clip.height());
        }
        if (!seenThrough(area, clip, flicked))
            return QStringLiteral("outside %1 (%2)").arg(describe(up), rectText(clip.toRect()));
    }
    if (!seenThrough(area, windowArea, flicked))
        return QStringLiteral("outside the window (%1)").arg(rectText(windowArea.toRect()));
    return QString();
}

QString itemText(const QQuickItem *item)
{
    return item->property("text").toString();
}

// The items under the root that are shown, the root included, parents before their children.
QList<const QQuickItem *> shownItems(const QQuickItem *root)
{
    QList<const QQuickItem *> shown;
    QList<const QQuickItem *> pending { root };
    while (!pending.isEmpty()) {
        const QQuickItem *item = pending.takeFirst();
        if (!shownItem(item))
            continue;
        shown << item;
        for (const QQuickItem *child : item->childItems())
            pending.append(child);
    }
    return shown;
}

void checkItems(const QQuickItem *root, const QRectF &windowArea, const QString &where, QStringList &faults)
{
    for (const QQuickItem *item : shownItems(root)) {
        if (!isItemControl(item))
            continue;
        const QString why = whyItemHidden(item, windowArea);
        if (!why.isEmpty())
            faults << QStringLiteral("%1%2 at %3: %4")
                          .arg(where, describe(item, itemText(item)), rectText(sceneRect(item).toRect()), why);
    }
}

// The part of the item that the window shows: cut by every clipping item and flickable above it.
QRectF seenRect(const QQuickItem *item)
{
    QRectF area = sceneRect(item);
    for (const QQuickItem *up = item->parentItem(); up; up = up->parentItem()) {
        if (up->clip() || up->inherits("QQuickFlickable"))
            area &= sceneRect(up);
    }
    return area;
}

bool isFramedBox(const QQuickItem *item)
{
    if (!item->inherits("QQuickRectangle"))
        return false;
    const auto *border = item->property("border").value<QObject *>();
    return border && border->property("width").toReal() > 0 && border->property("color").value<QColor>().alpha() > 0;
}

// What a control may not share its place with: another control, a text with something to read, a framed box.
bool takesItsPlace(const QQuickItem *item)
{
    if (item->inherits("QQuickText") || item->inherits("QQuickTextEdit"))
        return !itemText(item).isEmpty();
    return isItemControl(item) || isFramedBox(item);
}

// Qt Quick's text formats: PlainText 0, RichText 1, AutoText 2, MarkdownText 3, StyledText 4.
QString shownItemText(const QQuickItem *item)
{
    const QString text = itemText(item);
    const int format = item->property("textFormat").toInt();
    if (format == 0 || (format == 2 && !Qt::mightBeRichText(text)))
        return text;
    return shownText(text, Qt::RichText);
}

void checkItemTexts(const QQuickItem *root, QStringList &faults)
{
    for (const QQuickItem *item : shownItems(root)) {
        if (item->inherits("QQuickText"))
            checkText(item, QStringLiteral("text"), shownItemText(item), faults);
    }
}

QList<QQuickWindow *> quickWindowsOf(QWidget *window)
{
    QList<QQuickWindow *> found;
    for (QQuickWindow *quick : window->findChildren<QQuickWindow *>()) {
        if (quick->isVisible())
            found << quick;
    }
    return found;
}

// Runs the check on the items of every shown QML widget and QML window of the window.
template<typename Check> void checkQuickRoots(QWidget *window, Check check, QStringList &faults)
{
    for (QQuickWidget *quick : window->findChildren<QQuickWidget *>()) {
        if (quick->isVisible() && quick->rootObject())
            check(quick->rootObject(), faults);
    }
    for (QQuickWindow *quick : quickWindowsOf(window))
        check(quick->contentItem(), faults);
}

// Whether a pane shows nothing: every shown widget in it is a plain container or an empty label.
bool showsNothing(const QWidget *pane)
{
    const auto container = [](const QWidget *widget) {
        const QMetaObject *kind = widget->metaObject();
        // The hint of an empty pane says what to choose; it shows nothing of its own.
        if (const auto *label = qobject_cast<const QLabel *>(widget))
            return (label->text().isEmpty() && label->pixmap().isNull())
                || label->objectName() == QLatin1String("emptyPageLabel");
        return kind == &QWidget::staticMetaObject || kind == &QStackedWidget::staticMetaObject
            || kind == &QFrame::staticMetaObject || qobject_cast<const QStackedWidget *>(widget);
    };
    if (!container(pane))
        return false;
    const QList<QWidget *> inside = pane->findChildren<QWidget *>();
    return std::all_of(inside.cbegin(), inside.cend(),
        [&container](const QWidget *widget) { return !widget->isVisible() || container(widget); });
}

// A section titled by an icon alone has no title to cut; its size hint holds a sort mark's room as well.
bool untitled(const QHeaderView *header, int logical)
{
    return header->model()->headerData(logical, header->orientation()).toString().isEmpty();
}

// How many pixels of a list's columns are not seen: scrolled out of sight, or cut off texts or titles of its columns.
int columnShortfall(const QAbstractItemView *list)
{
    int shortfall = list->horizontalScrollBar()->maximum();
    const auto *table = qobject_cast<const QTableView *>(list);
    const auto *tree = qobject_cast<const QTreeView *>(list);
    const QHeaderView *header = table ? table->horizontalHeader() : tree ? tree->header() : nullptr;
    if (!header || !header->isVisible())
        return shortfall;
    for (int column = 0; column < header->count(); ++column) {
        if (header->isSectionHidden(column))
            continue;
        const int title = untitled(header, column) ? 0 : header->sectionSizeHint(column);
        shortfall += qMax(0, qMax(list->sizeHintForColumn(column), title) - header->sectionSize(column));
    }
    return shortfall;
}

void checkListsBesideEmptyPanes(QWidget *window, QStringList &faults)
{
    for (const QSplitter *splitter : window->findChildren<QSplitter *>()) {
        if (!splitter->isVisible() || splitter->orientation() != Qt::Horizontal || splitter->count() != 2)
            continue;
        for (int index = 0; index < 2; ++index) {
            const QWidget *other = splitter->widget(1 - index);
            // The other pane could give room: it shows nothing and holds more than the third kept for a page.
            if (!other->isVisible() || !showsNothing(other) || other->width() <= splitter->width() / 3 + 8)
                continue;
            for (const QAbstractItemView *list : splitter->widget(index)->findChildren<QAbstractItemView *>()) {
                if (!list->isVisible() || qobject_cast<const QHeaderView *>(list))
                    continue;
                if (const int shortfall = columnShortfall(list)) {
                    faults << QStringLiteral("%1 cuts %2 px of its columns beside the empty %3 (%4 of %5 px)")
                                  .arg(describe(list))
                                  .arg(shortfall)
                                  .arg(describe(other))
                                  .arg(other->width())
                                  .arg(splitter->width());
                }
            }
        }
    }
}

bool stretchedSection(const QHeaderView *header, int logical)
{
    return header->sectionResizeMode(logical) == QHeaderView::Stretch
        || (header->stretchLastSection() && header->visualIndex(logical) == header->count() - 1);
}

// Pixels the list could give a cut column without scrolling sideways: the width of its viewport that no section
// takes, and what stretched sections hold beyond their own title and texts.
int spareWidth(const QAbstractItemView *list, const QHeaderView *header)
{
    int spare = list->viewport()->width() - header->length();
    for (int logical = 0; logical < header->count(); ++logical) {
        if (!header->isSectionHidden(logical) && stretchedSection(header, logical)) {
            const int own = qMax(header->sectionSizeHint(logical), list->sizeHintForColumn(logical));
            spare += qMax(0, header->sectionSize(logical) - own);
        }
    }
    return spare;
}

// A tool tip that goes by QToolTip::hideText stays for a moment: a tip shown for the next section would take its
// place unseen.
void closeToolTips()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->inherits("QTipLabel"))
            window->close();
    }
}

// Whether pointing at the section shows its whole title in a tool tip, as the user reads it.
bool offersWholeTitle(QHeaderView *header, int logical, const QString &title)
{
    closeToolTips();
    const QPoint at(header->sectionViewportPosition(logical) + header->sectionSize(logical) / 2, header->height() / 2);
    QHelpEvent pointed(QEvent::ToolTip, at, header->viewport()->mapToGlobal(at));
    QCoreApplication::sendEvent(header->viewport(), &pointed);
    const bool offered = QToolTip::isVisible() && shownText(QToolTip::text()) == title;
    closeToolTips();
    return offered;
}

void checkColumnTitles(QHeaderView *header, QStringList &faults)
{
    const auto *list = qobject_cast<const QAbstractItemView *>(header->parentWidget());
    if (!list || header->orientation() != Qt::Horizontal || !header->isVisible())
        return;
    const int spare = spareWidth(list, header);
    for (int logical = 0; logical < header->count(); ++logical) {
        const int missing = header->sectionSizeHint(logical) - header->sectionSize(logical);
        if (header->isSectionHidden(logical) || untitled(header, logical) || missing <= 0)
            continue;
        const QString title = header->model()->headerData(logical, Qt::Horizontal).toString();
        if (missing <= spare) {
            faults << QStringLiteral("title \"%1\" of %2 cut by %3 px beside %4 px to spare")
                          .arg(title, describe(list))
                          .arg(missing)
                          .arg(spare);
        } else if (!offersWholeTitle(header, logical, title)) {
            // Without the room to show it, the title must still be read somewhere.
            faults << QStringLiteral("title \"%1\" of %2 cut by %3 px, and no tool tip shows it whole")
                          .arg(title, describe(list))
                          .arg(missing);
        }
    }
}

// A label of one line that its layout made narrower than its text.
void checkLabel(const QLabel *label, QStringList &faults)
{
    if (label->wordWrap() || label->text().isEmpty() || !label->pixmap().isNull())
        return;
    const int missing = label->minimumSizeHint().width() - label->width();
    if (missing > 0) {
        faults << QStringLiteral("%1 cut by %2 px (%3 of %4 px)")
                      .arg(describe(label, shownText(label->text(), label->textFormat()).left(80)))
                      .arg(missing)
                      .arg(label->width())
                      .arg(label->minimumSizeHint().width());
    }
}

// An elided QML text that its parent has the room for.
void checkItemElision(const QQuickItem *item, QStringList &faults)
{
    if (!item->inherits("QQuickText") || !item->property("truncated").toBool() || !item->parentItem())
        return;
    // The room reaches to the parent's right edge or to the first shown item beside the text, whichever is nearer.
    qreal room = item->parentItem()->width() - item->x();
    for (const QQuickItem *sibling : item->parentItem()->childItems()) {
        if (sibling != item && shownItem(sibling) && sibling->x() >= item->x() + item->width() - 1)
            room = qMin(room, sibling->x() - item->x());
    }
    if (item->implicitWidth() <= room) {
        faults << QStringLiteral("%1 elided at %2 px beside %3 px of room")
                      .arg(describe(item, itemText(item).left(80)))
                      .arg(item->width())
                      .arg(room);
    }
}

void checkItemElisions(const QQuickItem *root, QStringList &faults)
{
    for (const QQuickItem *item : shownItems(root))
        checkItemElision(item, faults);
}

} // namespace

QStringList unreachableControls(QWidget *window)
{
    QStringList faults;
    if (window->windowHandle())
        checkScreen(window->windowHandle(), faults);
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (!widget->isVisible() || widget->window() != window || insideItemView(widget, window))
            continue;
        // A strip of tabs scrolls sideways by design: its arrows reach what it hides, as its tabs are checked.
        const auto *scrolling = qobject_cast<QScrollArea *>(widget);
        if (scrolling && !(scrolling->parentWidget() && scrolling->parentWidget()->inherits("ScrollingTabStrip"))) {
            if (scrolling->horizontalScrollBar()->maximum() > 0)
                faults << QStringLiteral("%1 scrolls sideways by %2 px")
                              .arg(describe(scrolling))
                              .arg(scrolling->horizontalScrollBar()->maximum());
        }
        if (!(isControl(widget) || drawsItsOwn(widget)) || widget->rect().isEmpty())
            continue;
        // A tab bar in a strip is wider than the strip by design: what counts is that each tab can be reached.
        const auto *stripped = qobject_cast<QTabBar *>(widget);
        if (stripped && arrowsHolder(stripped) != stripped) {
            checkTabs(stripped, window, faults);
            continue;
        }
        const QRect area = rectIn(widget, window);
        const QString why = whyHidden(area, widget->parentWidget(), window);
        if (!why.isEmpty())
            faults << QStringLiteral("%1 at %2: %3").arg(describe(widget, controlText(widget)), rectText(area), why);
        else if (const auto *bar = qobject_cast<QTabBar *>(widget))
            checkTabs(bar, window, faults);
    }
    for (QQuickWidget *quick : window->findChildren<QQuickWidget *>()) {
        if (quick->isVisible() && quick->rootObject()) {
            const QRect area = rectIn(quick, window);
            // Items are checked against the part of the window the widget shows.
            const QRect seen = whyHidden(area, quick->parentWidget(), window).isEmpty() ? area : QRect();
            QStringList items;
            checkItems(quick->rootObject(), QRectF(QPointF(0, 0), QSizeF(seen.size())), describe(quick) + ": ", items);
            faults << items;
        }
    }
    checkListsBesideEmptyPanes(window, faults);
    for (QQuickWindow *quick : quickWindowsOf(window))
        faults << unreachableControls(quick);
    return faults;
}

QStringList unreachableControls(QQuickWindow *window)
{
    QStringList faults;
    checkScreen(window, faults);
    checkItems(window->contentItem(), QRectF(QPointF(0, 0), QSizeF(window->size())), QString(), faults);
    return faults;
}

QStringList overlappingItems(QQuickWindow *window)
{
    QStringList faults;
    const QList<const QQuickItem *> shown = shownItems(window->contentItem());
    for (const QQuickItem *control : shown) {
        if (!isItemControl(control))
            continue;
        const QRectF seen = seenRect(control);
        for (const QQuickItem *other : shown) {
            // Two controls are named once, by the first of them in the list.
            const bool namedBefore = isItemControl(other) && shown.indexOf(other) < shown.indexOf(control);
            if (other == control || namedBefore || control->isAncestorOf(other) || other->isAncestorOf(control)
                || !takesItsPlace(other))
                continue;
            const QRectF common = seen & seenRect(other);
            if (common.width() >= 1 && common.height() >= 1) {
                faults << QStringLiteral("%1 at %2 overlaps %3 at %4")
                              .arg(describe(control, itemText(control)), rectText(sceneRect(control).toRect()),
                                  describe(other, itemText(other).left(60)), rectText(sceneRect(other).toRect()));
            }
        }
    }
    return faults;
}

QStringList hiddenColumns(QWidget *window)
{
    QStringList faults;
    for (const QAbstractItemView *list : window->findChildren<QAbstractItemView *>()) {
        const auto *table = qobject_cast<const QTableView *>(list);
        const auto *tree = qobject_cast<const QTreeView *>(list);
        const QHeaderView *header = table ? table->horizontalHeader() : tree ? tree->header() : nullptr;
        const QScrollBar *sideways = list->horizontalScrollBar();
        if (!header || !list->isVisible() || (sideways->isVisible() && sideways->maximum() > 0))
            continue;
        const int shown = list->viewport()->width();
        for (int logical = 0; logical < header->count(); ++logical) {
            if (header->isSectionHidden(logical))
                continue;
            const int left = header->sectionViewportPosition(logical);
            const int seen = qMin(left + header->sectionSize(logical), shown) - qMax(left, 0);
            if (seen < qMin(header->sectionSize(logical), header->minimumSectionSize())) {
                faults << QStringLiteral("column \"%1\" of %2: %3 of its %4 px seen, in %5 px without scrolling")
                              .arg(header->model()->headerData(logical, Qt::Horizontal).toString(), describe(list))
                              .arg(qMax(seen, 0))
                              .arg(header->sectionSize(logical))
                              .arg(shown);
            }
        }
    }
    return faults;
}

QStringList cutComboLists(QWidget *window)
{
    QStringList faults;
    for (QComboBox *combo : window->findChildren<QComboBox *>()) {
        if (!combo->isVisible() || !combo->isEnabled() || combo->count() == 0 || insideItemView(combo, window))
            continue;
        combo->showPopup();
        QAbstractItemView *list = combo->view();
        if (list->isVisible()) {
            const QRect viewport = list->viewport()->rect();
            for (int row = 0; row < combo->count(); ++row) {
                const QRect shown
                    = list->visualRect(combo->model()->index(row, combo->modelColumn(), combo->rootModelIndex()));
                if (shown.isEmpty() || !viewport.intersects(shown))
                    continue;
                if (!viewport.contains(shown)) {
                    faults << QStringLiteral("%1: row \"%2\" cut in its open list (row %3, list %4)")
                                  .arg(describe(combo), combo->itemText(row), rectText(shown), rectText(viewport));
                    break;
                }
            }
        }
        combo->hidePopup();
    }
    return faults;
}

QStringList literalMarkup(QWidget *window)
{
    QStringList faults;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (!widget->isVisible())
            continue;
        if (const auto *label = qobject_cast<QLabel *>(widget))
            checkText(label, QStringLiteral("text"), shownText(label->text(), label->textFormat()), faults);
        if (!widget->toolTip().isEmpty())
            checkText(widget, QStringLiteral("tool tip"), shownText(widget->toolTip()), faults);
    }
    checkQuickRoots(window, checkItemTexts, faults);
    return faults;
}

QStringList literalMarkup(QQuickWindow *window)
{
    QStringList faults;
    checkItemTexts(window->contentItem(), faults);
    return faults;
}

QStringList cutTexts(QWidget *window)
{
    QStringList faults;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (!widget->isVisible() || widget->window() != window)
            continue;
        if (auto *header = qobject_cast<QHeaderView *>(widget))
            checkColumnTitles(header, faults);
        else if (const auto *label = qobject_cast<const QLabel *>(widget); label && !insideItemView(label, window))
            checkLabel(label, faults);
    }
    checkQuickRoots(window, checkItemElisions, faults);
    return faults;
}

QStringList cutTexts(QQuickWindow *window)
{
    QStringList faults;
    checkItemElisions(window->contentItem(), faults);
    return faults;
}

QStringList allFaults(QWidget *window)
{
    return unreachableControls(window) + cutComboLists(window) + literalMarkup(window) + cutTexts(window);
}

QStringList allFaults(QQuickWindow *window)
{
    return unreachableControls(window) + literalMarkup(window) + cutTexts(window);
}

} // namespace ScreenFit
