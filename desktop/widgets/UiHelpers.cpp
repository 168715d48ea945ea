/*
 * Supplies free functions for the widgets: text and links, tool tips, icons, header sections,
 * accessibility and the order of Tab stops. They keep no state of their own beyond what they
 * attach to the objects given to them, such as connections, a marking property or the Tab chain.
 * The functions for Tab stops collect the focusable widgets in layout order, put the control
 * before them in front and link the list pair by pair.
 */
#include "UiHelpers.h"

#include "ComboBoxAccessible.h"
#include "DisclosureButtonAccessible.h"
#include "NavigationEntryAccessible.h"
#include "PlainMessageBox.h"
#include "desktop/platform/ExpandedStateSignal.h"
#include "shared/CredentialMask.h"
#include "shared/Translation.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QApplication>
#include <QBitArray>
#include <QComboBox>
#include <QDataStream>
#include <QDebug>
#include <QDesktopServices>
#include <QDomDocument>
#include <QFile>
#include <QHeaderView>
#include <QLayout>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTextDocument>
#include <QTimer>
#include <QWidget>
#include <QWidgetAction>
#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>
#include <utility>

namespace UiHelpersInternal {

// The words are merely marked for translation here; objectLinkMailUrl() translates them in the
// same context. Other types give null, which has to be checked before translating.
const char *objectKindWord(int objectType)
{
    switch (objectType) {
    case 4:
        return QT_TRANSLATE_NOOP("QObject", "Probe");
    case 5:
        return QT_TRANSLATE_NOOP("QObject", "Group");
    case 6:
        return QT_TRANSLATE_NOOP("QObject", "Device");
    case 7:
        return QT_TRANSLATE_NOOP("QObject", "Sensor");
    default:
        return nullptr;
    }
}

// Descends through the whole tree, so paths inside groups are reached too. The element is a handle
// on shared data: passed by value, it still changes the caller's document.
void fillPaths(QDomElement element, const QString &colour)
{
    // An outline drawn with a stroke keeps its open inside: only what is painted takes the colour.
    if (element.tagName() == QLatin1String("path")) {
        // A missing fill reads as an empty string, which differs from "none", so such a path gets
        // the colour as well. A missing stroke, in contrast, stays missing.
        if (element.attribute(QStringLiteral("fill")) != QLatin1String("none"))
            element.setAttribute(QStringLiteral("fill"), colour);
        const QString stroke = element.attribute(QStringLiteral("stroke"));
        if (!stroke.isEmpty() && stroke != QLatin1String("none"))
            element.setAttribute(QStringLiteral("stroke"), colour);
    }
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        fillPaths(child, colour);
}

// A label wraps only where a line may break: a long run without blanks (an address, a path) gets a zero-width
// break opportunity after each of its separators.
QString breakableText(const QString &text)
{
    static const QRegularExpression longRun(QStringLiteral("\\S{40,}"));
    static const QRegularExpression separator(QStringLiteral("([/?&=.:_-])"));
    const QString breakAfter = QStringLiteral("\\1") + QChar(0x200B);
    QString result;
    // The end of the last long run copied. Text between the runs is taken over unchanged, and so
    // is the rest after the last one; without a long run that is the whole text.
    qsizetype position = 0;
    QRegularExpressionMatchIterator runs = longRun.globalMatch(text);
    while (runs.hasNext()) {
        const QRegularExpressionMatch run = runs.next();
        result += text.mid(position, run.capturedStart() - position);
        result += run.captured().replace(separator, breakAfter);
        position = run.capturedEnd();
    }
    return result + text.mid(position);
}

} // namespace UiHelpersInternal

QDateTime oleDateToDateTime(double days, const QTimeZone &timeZone)
{
    // The day number is read as UTC, and the zone merely decides how the moment is expressed:
    // 25569.5 gives 43200000 ms, noon UTC on 1 January 1970. Rounding matters because a fraction
    // of a day in a double seldom falls exactly on a millisecond.
    const qint64 msecs = std::llround((days - 25569.0) * 86400.0 * 1000.0);
    return QDateTime::fromMSecsSinceEpoch(msecs, timeZone);
}

QString serverDateTimeText(
    const QDateTime &moment, const QTimeZone &zone, const std::function<QString(const QDateTime &)> &format)
{
    // Without a valid zone the moment is shown in local time, with no mark.
    if (!zone.isValid())
        return format(moment.toLocalTime());
    const QDateTime shown = moment.toTimeZone(zone);
    // The offsets are compared at the moment shown, not in general: two zones that change their
    // clocks on different days can agree for most of the year and get the abbreviation just in
    // between.
    if (shown.offsetFromUtc() == moment.toLocalTime().offsetFromUtc())
        return format(shown);
    return format(shown) + QLatin1Char(' ') + zone.abbreviation(shown);
}

QString serverDateTimeText(const QDateTime &moment, const QTimeZone &zone, QLocale::FormatType format)
{
    return serverDateTimeText(moment, zone,
        [format](const QDateTime &shown) -> QString { return Translation::instance()->formatDateTime(shown, format); });
}

bool isWebAddress(const QUrl &url)
{
    // An address typed without its scheme parses as a bare path, with neither scheme nor host, and
    // is refused.
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty()
        && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

QString objectWebPageUrl(int objectType, const QString &serverBaseUrl, int objectId)
{
    const char *pattern = nullptr;
    switch (objectType) {
    case 4:
        pattern = "%1/probenode.htm?id=%2";
        break;
    case 5:
        pattern = "%1/group.htm?id=%2";
        break;
    case 6:
        pattern = "%1/device.htm?id=%2";
        break;
    case 7:
        pattern = "%1/sensor.htm?id=%2";
        break;
    default:
        // Types without a page give an empty string.
        return QString();
    }
    return QString::fromLatin1(pattern).arg(serverBaseUrl).arg(objectId);
}

QUrl objectLinkMailUrl(int objectType, const QString &serverBaseUrl, int objectId, const QString &objectName)
{
    const char *kind = UiHelpersInternal::objectKindWord(objectType);
    const QString kindWord = kind ? QCoreApplication::translate("QObject", kind) : QString();
    const QString subject = QCoreApplication::translate("QObject", "Link to \"%1 | %2\"").arg(objectName, kindWord);
    const QString body = QCoreApplication::translate("QObject", "Please look at %1")
                             .arg(objectWebPageUrl(objectType, serverBaseUrl, objectId));
    // Percent-encoding keeps an "&" or "=" in an object name from ending the subject early. The
    // two-argument arg() fills both places in one pass, so the percent signs of the encoded
    // subject are not read as place markers.
    return QUrl(QStringLiteral("mailto:?subject=%1&body=%2")
                    .arg(QString::fromLatin1(QUrl::toPercentEncoding(subject)),
                        QString::fromLatin1(QUrl::toPercentEncoding(body))),
        QUrl::StrictMode);
}

bool openInBrowser(const QUrl &url)
{
    if (QDesktopServices::openUrl(url))
        return true;
    // toDisplayString() leaves a password in the address out of the log and of the message.
    qWarning() << "No web browser opened" << url.toDisplayString();
    execPlainMessageBox(QMessageBox::Warning, QCoreApplication::translate("QObject", "Error"),
        QCoreApplication::translate("QObject", "No web browser was found to open %1.").arg(url.toDisplayString()),
        QApplication::activeWindow());
    return false;
}

void shareObjectLinkByMail(int objectType, const QString &serverBaseUrl, int objectId, const QString &objectName)
{
    if (QDesktopServices::openUrl(objectLinkMailUrl(objectType, serverBaseUrl, objectId, objectName)))
        return;
    QMessageBox::critical(nullptr, QCoreApplication::translate("QObject", "Error"),
        QCoreApplication::translate("QObject",
            "Sorry, but you can't send an email right now. Please install and configure a default mail client in "
            "your operating system settings and try again."),
        QMessageBox::Ok);
}

// Puts the control into the menu as an entry of its own, and tells assistive software about the
// focus when the highlighted entry changes.
void holdInDropDown(QMenu *dropDown, QWidget *control, const QString &entryName)
{
    auto *entry = new QWidgetAction(dropDown);
    entry->setText(entryName);
    entry->setDefaultWidget(control);
    dropDown->addAction(entry);
    QObject::connect(dropDown, &QMenu::hovered, dropDown, [dropDown] {
        // Waits for the event loop to come round, so that the focus is read after the menu has
        // finished with the change of entry.
        QTimer::singleShot(0, dropDown, [dropDown] {
            QWidget *focused = QApplication::focusWidget();
            // Nothing is announced when no assistive software listens or when the focus lies
            // outside this menu.
            if (!QAccessible::isActive() || !focused || !dropDown->isAncestorOf(focused))
                return;
            QAccessibleEvent event(focused, QAccessible::Focus);
            QAccessible::updateAccessibility(&event);
        });
    });
}

void setControlAction(QWidget *control, const QString &action)
{
    control->setToolTip(action);
    control->setAccessibleName(action);
}

void setFieldHint(QLineEdit *field, const QString &hint)
{
    // The placeholder vanishes as soon as something is typed; the accessible name goes on naming
    // the field.
    field->setPlaceholderText(hint);
    field->setAccessibleName(hint);
}

namespace {

// Qt keeps one interface per object: the first one given stays, a later one would only be lost.
template<typename Interface, typename Control> void registerInterfaceOnce(Control *control)
{
    // The mark sits on the control itself and so goes away with it. It is shared by the interface
    // types: a control registered as a navigation entry does not become a disclosure button later.
    static const char registered[] = "vraxOwnAccessible";
    if (control->property(registered).toBool())
        return;
    control->setProperty(registered, true);
    QAccessible::registerAccessibleInterface(new Interface(control));
}

} // namespace

void setComboBoxName(QComboBox *comboBox, const QString &name)
{
    ComboBoxAccessible::install();
    comboBox->setAccessibleName(name);
}

void removeAllRows(QStandardItemModel *model)
{
    // Unlike QStandardItemModel::clear(), this keeps the columns and their header titles.
    model->removeRows(0, model->rowCount());
}

// Scrolls to the current row after a move if it was in view before. The connections go to the
// model the view has at the time of the call, so the model must be set first.
void keepMovedCurrentInView(QAbstractItemView *view)
{
    // Shared by both handlers, which outlive this call: the first notes the visibility before the
    // move, the second uses it afterwards.
    auto wasInView = std::make_shared<bool>(false);
    QAbstractItemModel *model = view->model();
    QObject::connect(model, &QAbstractItemModel::rowsAboutToBeMoved, view, [view, wasInView] {
        const QModelIndex current = view->currentIndex();
        *wasInView = current.isValid() && view->viewport()->rect().intersects(view->visualRect(current));
    });
    QObject::connect(model, &QAbstractItemModel::rowsMoved, view, [view, wasInView] {
        // Reading the flag also resets it, so each noted move scrolls once at most.
        if (!std::exchange(*wasInView, false))
            return;
        // Rows that the same change inserts above the place come after the move.
        QMetaObject::invokeMethod(
            view, [view] { view->scrollTo(view->currentIndex()); }, Qt::QueuedConnection);
    });
}

void setNavigationEntry(QAbstractButton *button)
{
    registerInterfaceOnce<NavigationEntryAccessible>(button);
    // A clicked entry takes the keyboard too, as an entry of a list does: the keys go on from the page shown, not from
    // the entry the keyboard had been on before the click.
    button->setFocusPolicy(Qt::StrongFocus);
}

void setDisclosureButton(QAbstractButton *button)
{
    // The handler below asks for the button's interface, so the registration comes first.
    registerInterfaceOnce<DisclosureButtonAccessible>(button);
    QObject::connect(button, &QAbstractButton::toggled, button, [button] {
        if (QAccessible::isActive())
            signalExpandedState(QAccessible::queryAccessibleInterface(button));
    });
}

void passFocusToContents(QAbstractScrollArea *area)
{
    // The area itself is no longer a stop for Tab or a click; the widgets inside keep their own
    // focus policies.
    area->setFocusPolicy(Qt::NoFocus);
}

void focusFromShortcut(QWidget *control)
{
    // Qt remembers setFocus() on a hidden widget and would hand it the focus once it appears, long
    // after the key was pressed.
    if (control->isVisible())
        control->setFocus(Qt::ShortcutFocusReason);
}

void showActionFailure(QWidget *parent, const QString &title, const QString &text, const QString &reason)
{
    // Not modal in a loop of its own: callers report from a request's signal, and a nested loop would delete the
    // request under its own feet.
    const QString shown = UiHelpersInternal::breakableText(maskCredentials(reason));
    // The reason is masked before the break opportunities go in, since the inserted characters
    // would change the text that the mask searches. An empty reason adds no line.
    auto *box = new QMessageBox(QMessageBox::Warning, title, reason.isEmpty() ? text : text + QLatin1Char('\n') + shown,
        QMessageBox::Ok, parent);
    // open() returns at once and no pointer to the box is kept, so the box has to delete itself
    // when closed.
    box->setAttribute(Qt::WA_DeleteOnClose);
    // Keeps angle brackets in a server's or system's message from being taken for markup.
    box->setTextFormat(Qt::PlainText);
    box->open();
}

QIcon colorizedSvgIcon(const QString &svgFilePath, const QString &colour)
{
    QFile file(svgFilePath);
    if (!file.open(QIODevice::ReadOnly))
        return QIcon();
    QDomDocument document;
    document.setContent(file.readAll());
    UiHelpersInternal::fillPaths(document.documentElement(), colour);

    QSvgRenderer renderer(document.toByteArray(1));
    QPixmap pixmap(renderer.defaultSize());
    // Content that does not parse as SVG leaves the renderer without a size, which makes the
    // pixmap null and the icon empty, as for a file that cannot be opened.
    if (pixmap.isNull())
        return QIcon();
    // A new pixmap has undefined content, which would show through around the paths.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    // The painter has to let go of the pixmap before the icon takes it.
    painter.end();
    return QIcon(pixmap);
}

QString formatCompactNumber(int value)
{
    // Widened first: the absolute value of the least int does not fit into an int.
    const qint64 magnitude = qAbs(qint64(value));
    const QString k = QCoreApplication::translate("QObject", "k");
    if (magnitude < 1000)
        return QString::number(value);
    // Rounds to one decimal: 1234 gives 12 tenths and "1.2k" with a decimal point of the locale,
    // 2000 gives "2k" since the 'g' format drops the zero.
    if (magnitude < 100000)
        return QLocale().toString(std::round(value / 100.0) / 10.0, 'g', 6) + k;
    // From here on there are whole thousands alone: 123456 becomes "123k".
    if (magnitude < 1000000)
        return QString::number(qint64(std::round(value / 1000.0))) + k;
    return value > 0 ? QCoreApplication::translate("QObject", ">1M") : QCoreApplication::translate("QObject", "< -1M");
}

QString markupToRichText(const QString &text)
{
    // Escaping comes first, as it would otherwise turn the inserted tags into visible text. Markup
    // already in the text is therefore shown literally, and just the bracketed tags below take
    // effect.
    QString richText = text.toHtmlEscaped();
    static const std::pair<const char *, const char *> tags[] = {
        { "[br]", "<br/>" },
        { "[b]", "<b>" },
        { "[/b]", "</b>" },
        { "[i]", "<i>" },
        { "[/i]", "</i>" },
        { "[u]", "<u>" },
        { "[/u]", "</u>" },
    };
    // Each tag is replaced by itself, without looking for its partner, and in lower case alone.
    for (const auto &tag : tags)
        richText.replace(QLatin1String(tag.first), QLatin1String(tag.second));
    return richText;
}

QString plainTextOfHtml(const QString &html)
{
    QTextDocument document;
    document.setHtml(html);
    // Images leave an object replacement character in the plain text, which would show as a stray
    // box.
    return document.toPlainText().remove(QChar::ObjectReplacementCharacter);
}

QString plainToolTip(const QString &text)
{
    // A tool tip guesses whether its text is rich. Text that looks so is converted into markup
    // that displays it as written; other text passes unchanged.
    return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal) : text;
}

QString withoutShortcutMarks(const QString &text)
{
    // "R&D" becomes "R&&D", which a button or menu shows as "R&D"; a single "&" would vanish and
    // make the D a shortcut.
    return QString(text).replace(QLatin1Char('&'), QLatin1String("&&"));
}

QString wrappingToolTip(const QString &text)
{
    // Qt breaks the lines of rich tool tips but not of plain ones. The element makes the text
    // rich, and escaping keeps its content literal.
    return QStringLiteral("<div>%1</div>").arg(text.toHtmlEscaped());
}

// Empties the layout but keeps it for new items. The widgets are deleted at once, so this must not
// run from a signal of one of them.
void clearLayout(QLayout *layout)
{
    if (!layout)
        return;
    while (QLayoutItem *item = layout->takeAt(0)) {
        // A nested layout is its own item: deleting it deletes the item.
        if (QLayout *childLayout = item->layout()) {
            clearLayout(childLayout);
            delete childLayout;
            continue;
        }
        // A spacer has no widget, and deleting null does nothing.
        delete item->widget();
        delete item;
    }
}

bool restoreHeaderStateIfFits(QHeaderView *header, const QByteArray &state)
{
    // The state starts with a marker, a version and the fields of the header up to its section count, written with
    // the serialisation of Qt 5.0 whatever Qt writes it.
    QDataStream in(state);
    // The fields carry no names in the stream, so they must be read in exactly the order and types
    // below to arrive at the section count.
    in.setVersion(QDataStream::Qt_5_0);
    int marker = 0;
    int version = 0;
    int orientation = 0;
    int sortOrder = 0;
    int sortSection = 0;
    bool sortShown = false;
    QList<int> visualIndices;
    QList<int> logicalIndices;
    QBitArray hidden;
    QHash<int, int> hiddenSizes;
    int length = 0;
    int sections = -1;
    in >> marker >> version >> orientation >> sortOrder >> sortSection >> sortShown >> visualIndices >> logicalIndices
        >> hidden >> hiddenSizes >> length >> sections;
    // A short or empty state fails the stream's status. A state of a header with another number of
    // sections is refused before restoreState() can touch the header.
    if (in.status() != QDataStream::Ok || marker != 0xff || sections != header->count())
        return false;
    return header->restoreState(state);
}

bool isStretchedSection(const QHeaderView *header, int logical)
{
    // The last section is the one that stands last on screen, which differs from the logical order
    // once columns have been moved.
    return header->sectionResizeMode(logical) == QHeaderView::Stretch
        || (header->stretchLastSection() && header->visualIndex(logical) == header->count() - 1);
}

// Sections grow but do not shrink, so a width the user has dragged larger stays. Hidden sections
// and those whose width follows from their resize mode are skipped without calling needed().
void widenSections(QHeaderView *header, const std::function<int(int logical)> &needed)
{
    for (int logical = 0; logical < header->count(); ++logical) {
        if (header->isSectionHidden(logical) || isStretchedSection(header, logical)
            || header->sectionResizeMode(logical) != QHeaderView::Interactive)
            continue;
        const int width = needed(logical);
        if (width > header->sectionSize(logical))
            header->resizeSection(logical, width);
    }
}

void widenSectionsToTitles(QHeaderView *header)
{
    widenSections(header, [header](int logical) { return header->sectionSizeHint(logical); });
}

// Finds one cap for all columns. Wishes of 50, 200 and 300 in a room of 400, with no least widths,
// give a cap of 175 and widths of 50, 175 and 175.
QList<int> sharedWidths(const QList<int> &wanted, const QList<int> &least, int room)
{
    const auto capped = [&](int cap) {
        QList<int> widths;
        for (int i = 0; i < wanted.size(); ++i)
            widths << qMax(least.value(i), qMin(wanted.at(i), cap));
        return widths;
    };
    // A larger cap never makes the sum smaller, which is what allows the search by halves.
    const auto fits = [&](int cap) {
        const QList<int> widths = capped(cap);
        return std::accumulate(widths.cbegin(), widths.cend(), 0) <= room;
    };
    // The largest common width at which the columns fit.
    int low = 0;
    // A cap above the largest wish would change nothing.
    int high = wanted.isEmpty() ? 0 : *std::max_element(wanted.cbegin(), wanted.cend());
    while (low < high) {
        // Rounded up so that the search ends: between 3 and 4 the middle is 4, while 3 would leave
        // low where it was and repeat forever.
        const int middle = (low + high + 1) / 2;
        if (fits(middle))
            low = middle;
        else
            high = middle - 1;
    }
    // If no cap fits, low is still 0 and the columns get their least widths.
    return capped(low);
}

QRect firstWindowGeometry(const QRect &available, const QSize &ownSize)
{
    // A sixth of the area stays free around the window, room for its frame and a glimpse of what lies behind it.
    const QSize most = available.size() * 5 / 6;
    // The window's own size may exceed the five sixths, but not the area: in 1200 x 900, an own
    // size of 1100 x 600 gives 1100 x 750.
    QRect geometry(QPoint(), most.expandedTo(ownSize).boundedTo(available.size()));
    // The area need not start at the origin, for instance on a second screen.
    geometry.moveCenter(available.center());
    return geometry;
}

namespace {

// The widgets of the layout's items in their order, those of nested layouts in their place.
QList<QWidget *> layoutWidgets(QLayout *layout)
{
    QList<QWidget *> widgets;
    // Spacers have neither widget nor layout and are passed over.
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (item->widget())
            widgets << item->widget();
        else if (item->layout())
            widgets << layoutWidgets(item->layout());
    }
    return widgets;
}

// The widget and its descendants that may take the focus, in the window's Tab order.
QList<QWidget *> focusableInChain(QWidget *widget)
{
    QList<QWidget *> focusable;
    // The chain is a ring through the whole window, and descendants may stand anywhere in it, so
    // the walk goes once round until it is back at the start.
    QWidget *at = widget;
    do {
        if (at->focusPolicy() != Qt::NoFocus && (at == widget || widget->isAncestorOf(at)))
            focusable << at;
        at = at->nextInFocusChain();
    } while (at != widget);
    return focusable;
}

// The widget and its descendants that may take the focus: those in its layout in the layout's order, those of a
// widget without a layout (a compound control, a scroll area) in the window's Tab order.
QList<QWidget *> focusableIn(QWidget *widget)
{
    if (!widget->layout())
        return focusableInChain(widget);
    QList<QWidget *> focusable;
    // The widget itself comes before its parts.
    if (widget->focusPolicy() != Qt::NoFocus)
        focusable << widget;
    for (QWidget *part : layoutWidgets(widget->layout()))
        focusable << focusableIn(part);
    return focusable;
}

// The control Tab reaches just before the page: the page's controls follow it; null when none does.
QWidget *focusableBefore(QWidget *page)
{
    // Controls of the page are skipped on the way back, as they can stand in front of it in the
    // chain.
    for (QWidget *at = page->previousInFocusChain(); at != page; at = at->previousInFocusChain()) {
        if (at->focusPolicy() != Qt::NoFocus && !page->isAncestorOf(at))
            return at;
    }
    return nullptr;
}

void chainTabStops(const QList<QWidget *> &stops)
{
    // setTabOrder() moves the second widget behind the first, so working from front to back leaves
    // the stops in the order of the list. Fewer than two stops change nothing.
    for (int i = 1; i < stops.size(); ++i)
        QWidget::setTabOrder(stops.at(i - 1), stops.at(i));
}

} // namespace

bool focusNextControlWithin(QWidget *container, bool next)
{
    QWidget *current = QApplication::focusWidget();
    // False means that the focus was not inside and nothing moved. The container itself does not
    // count as inside.
    if (!current || !container->isAncestorOf(current))
        return false;
    const auto takesTab = [container](const QWidget *widget) {
        // A widget with a focus proxy would pass the focus on to another widget, so it is no stop
        // itself.
        return container->isAncestorOf(widget) && widget->isVisibleTo(container) && widget->isEnabled()
            && (widget->focusPolicy() & Qt::TabFocus) && !widget->focusProxy();
    };
    QWidget *candidate = current;
    // The ring leads past the widgets outside and back in, so after the container's last control
    // comes its first. If no other control qualifies, the walk ends at the current one, which
    // keeps the focus.
    do
        candidate = next ? candidate->nextInFocusChain() : candidate->previousInFocusChain();
    while (candidate != current && !takesTab(candidate));
    candidate->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void orderTabStopsByLayout(QWidget *page)
{
    if (!page->layout())
        return;
    QList<QWidget *> stops;
    // Anchors the page in the window's chain: its first control then follows the one before the
    // page.
    if (QWidget *before = focusableBefore(page))
        stops << before;
    stops << focusableIn(page);
    chainTabStops(stops);
}

// Sets the order for widgets added later and leaves the earlier ones as they are. The page must
// have a layout. firstItem counts the widgets of the flattened layout, without spacers and with
// those of nested layouts, and must not exceed their number.
void orderTabStopsOfLaterItems(QWidget *page, int firstItem)
{
    const QList<QWidget *> parts = layoutWidgets(page->layout());
    QList<QWidget *> stops;
    // Searches backwards for the nearest earlier widget with a focusable control; its last control
    // becomes the anchor for the new ones.
    for (int i = firstItem - 1; i >= 0 && stops.isEmpty(); --i) {
        const QList<QWidget *> earlier = focusableIn(parts.at(i));
        if (!earlier.isEmpty())
            stops << earlier.constLast();
    }
    // Without an earlier control on the page, the one before the page is the anchor.
    if (stops.isEmpty()) {
        if (QWidget *before = focusableBefore(page))
            stops << before;
    }
    for (int i = firstItem; i < parts.size(); ++i)
        stops << focusableIn(parts.at(i));
    chainTabStops(stops);
}
