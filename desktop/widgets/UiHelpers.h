#pragma once

#include "VersionCompare.h"

#include <QDateTime>
#include <QIcon>
#include <QList>
#include <QLocale>
#include <QRect>
#include <QString>
#include <QTimeZone>
#include <QUrl>
#include <functional>

class QAbstractButton;
class QAbstractItemView;
class QAbstractScrollArea;
class QComboBox;
class QHeaderView;
class QLayout;
class QLineEdit;
class QMenu;
class QStandardItemModel;
class QWidget;

// Helpers that many screens share. All but shareObjectLinkByMail, colorizedSvgIcon and clearLayout are pure and
// may be called from any thread.

// A server date number (days since 1899-12-30, the time of day as fraction) as a moment in that time zone.
QDateTime oleDateToDateTime(double days, const QTimeZone &timeZone);

// A server's moment as every screen shows it: at the clock of the server user's zone (the machine's when the zone is
// not known), followed by that zone's name when the machine's clock reads otherwise at that moment. The texts the
// server formats itself read in that zone too, so one event never shows two clock times. `format` writes the date
// and time fields as they stand.
QString serverDateTimeText(
    const QDateTime &moment, const QTimeZone &zone, const std::function<QString(const QDateTime &)> &format);
// The same with the interface's date-time format of that type.
QString serverDateTimeText(const QDateTime &moment, const QTimeZone &zone, QLocale::FormatType format);

// The server's web page of a probe (4), group (5), device (6) or sensor (7); empty for any other object type.
QString objectWebPageUrl(int objectType, const QString &serverBaseUrl, int objectId);

// Whether an address from a server may go to the browser: http or https with a host, nothing else.
bool isWebAddress(const QUrl &url);

// The "mailto:" address that shares a link to an object, with subject and body percent-encoded so that characters
// of an object name such as "&" or "#" cannot add or cut fields.
QUrl objectLinkMailUrl(int objectType, const QString &serverBaseUrl, int objectId, const QString &objectName);

// Opens the address in the user's web browser; tells the user when none was found, and is false then.
bool openInBrowser(const QUrl &url);

// Opens the user's mail program with a link to the object; tells the user when there is none.
void shareObjectLinkByMail(int objectType, const QString &serverBaseUrl, int objectId, const QString &objectName);

// The SVG file with every path filled in the colour, as an icon; an empty icon when the file cannot be read.
QIcon colorizedSvgIcon(const QString &svgFilePath, const QString &colour);

// A count in at most five characters: "999", "1.2k", "123k", ">1M".
QString formatCompactNumber(int value);

// The servers' bracket mark-up ([b], [i], [u], [br]) as rich text. The rest of the text is HTML-escaped first, so
// server text can never bring in mark-up of its own.
QString markupToRichText(const QString &text);

// The text of a server's HTML, as the user reads it. A picture in it stands for nothing (not for the object
// character a rich-text document puts in its place) and is never loaded.
QString plainTextOfHtml(const QString &html);

// Server text as a tool tip, shown as typed. Qt renders a tool tip as rich text whenever it looks like markup (an
// image tag would load a picture from the local disk): such text is escaped, any other is left as it is.
QString plainToolTip(const QString &text);

// Text from a server or the user on a button, a tab, a menu entry or a group-box title, shown as typed: there Qt takes
// a "&" for the mark of a keyboard shortcut, hides it and underlines the letter after it.
QString withoutShortcutMarks(const QString &text);

// Server text as a tool tip that wraps long lines: rich text, with the text escaped so that it stays text.
QString wrappingToolTip(const QString &text);

// What an icon-only control does: its tool tip, and the name a screen reader reads for it (it reads no tool tip as a
// name).
void setControlAction(QWidget *control, const QString &action);

// Puts the control into the drop-down as its entry, named for a screen reader when a name is given. Opened again, a
// drop-down makes its entry current and tells a reader of it after the control has taken the keyboard; the reader
// then followed the entry and heard nothing typed or moved in the control until the drop-down closed. The control
// with the keyboard is told once more, after the entry.
void holdInDropDown(QMenu *dropDown, QWidget *control, const QString &entryName = QString());

// The hint of a field without a label: its placeholder, and the name a screen reader reads for it.
void setFieldHint(QLineEdit *field, const QString &hint);

// The hint of a message field (a QTextEdit or QPlainTextEdit) without a label: its placeholder, and the name a screen
// reader reads for it. Tab goes on to the next control rather than typing a tab character, which a message has no
// use for: without it, the keyboard could never leave the field.
template<typename MessageField> void setMessageHint(MessageField *field, const QString &hint)
{
    field->setPlaceholderText(hint);
    field->setAccessibleName(hint);
    field->setTabChangesFocus(true);
}

// The name a screen reader reads for a combo box that has no label beside it; without it, it would read the current
// value as the name.
void setComboBoxName(QComboBox *comboBox, const QString &name);

// A checkable button of a navigation column, read by a screen reader as a tab rather than as a check box, which a
// click gives the keyboard.
void setNavigationEntry(QAbstractButton *button);

// A checkable button that opens and closes a section, read by a screen reader as a button that is expanded or
// collapsed rather than as a check box. A reader hears it open and close.
void setDisclosureButton(QAbstractButton *button);

// A scroll area whose contents take the focus themselves (and scroll into view with it): the area is no Tab stop of its
// own, where a screen reader would find nothing to name.
void passFocusToContents(QAbstractScrollArea *area);

// Gives the keyboard to the control a shortcut names, when that control is shown. Qt tells a screen reader of a focus
// given to a hidden control while the keys typed go on to the control that has the focus.
void focusFromShortcut(QWidget *control);

// Tells the user that an action failed, the reason (server text) shown as plain text with its credentials hidden.
void showActionFailure(QWidget *parent, const QString &title, const QString &text, const QString &reason);

// Empties a list's model and keeps its column. QStandardItemModel::clear() leaves no column, and Qt's accessible list
// divides by the model's columns when a screen reader asks for a child it counted before: the client died on it.
void removeAllRows(QStandardItemModel *model);

// A row its model moves takes the keyboard's place along, but the view keeps its scroll position: a place in view
// before the move is brought into view again once the model's change is through (End on a list whose next page
// lists the reached row again lower left it out of sight). The view's model is the one set now.
void keepMovedCurrentInView(QAbstractItemView *view);

// Restores a saved header state only when it holds as many sections as the header has now: a state saved for
// another column layout would hide or size the wrong columns. Tells whether it restored.
bool restoreHeaderStateIfFits(QHeaderView *header, const QByteArray &state);

// Whether the section takes the width left over by the others instead of a width of its own.
bool isStretchedSection(const QHeaderView *header, int logical);

// Sections the user may size (not hidden, not stretched) that are narrower than the width asked for a section get that
// width; none is narrowed.
void widenSections(QHeaderView *header, const std::function<int(int logical)> &needed);

// Sections narrower than their title get the title's width, so that no title is cut at a default width that suits
// English: translated titles are often longer. A header state restored afterwards wins.
void widenSectionsToTitles(QHeaderView *header);

// Widths for columns that want `wanted` and need at least `least` (index by index) in a room of that width: the
// widest give way first, down to a common width, so that each keeps what it needs and as much of what it wants as
// the room allows. Where even their needs do not fit, each gets what it needs.
QList<int> sharedWidths(const QList<int> &wanted, const QList<int> &least, int room);

// Where a main window opens when it has no place of its own yet: most of the screen's free area, at least the
// window's own size where the area allows it, and centred in the area, so that it neither hides at an edge nor
// reaches beyond the screen.
QRect firstWindowGeometry(const QRect &available, const QSize &ownSize);

// Takes every item out of the layout, deleting nested layouts, widgets and the items themselves.
void clearLayout(QLayout *layout);

// Moves the keyboard to the next (or previous) control of the container's own Tab order, round from its last control
// to its first; true when the container holds the focus. A container in a drop-down menu walks its own controls so:
// the menu takes Tab for its entries, of which the container is a single one.
bool focusNextControlWithin(QWidget *container, bool next);

// Puts the Tab order of the page's controls back into the order of its layout, from its first item to its last.
// Controls added after the page was built (rows that load later) join the window's Tab order at its end, behind the
// controls shown below them and the window's own buttons.
void orderTabStopsByLayout(QWidget *page);

// The same for the page's layout items from that one on, which go after the stops of the items before them: a page
// that adds items to a long list orders those alone.
void orderTabStopsOfLaterItems(QWidget *page, int firstItem);
