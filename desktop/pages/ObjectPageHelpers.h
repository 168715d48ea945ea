#pragma once

#include <QString>

class Account;
class BaseNavigationParameters;
class LogsListWidget;
class QBoxLayout;
class QByteArray;
class QModelIndex;
class QLabel;
class QPixmap;
class QPushButton;
class QTabBar;
class QTableView;
class ClickableWidget;
class FlowLayout;
class QLayout;
class SideColumnLayout;
class QToolButton;
class QWidget;
class TableActionWidget;
class VraxTableView;

// Pieces the object pages share.
QToolButton *pageHeaderButton(QWidget *parent, const char *name, const QString &icon);
// Addresses built on the account's server address open only when they are web addresses.
void openServerWebAddress(const QString &address);
// Loads the Log tab, or the History tab when history is set; the widget serves both.
void loadObjectLogs(LogsListWidget *logs, Account *account, int objId, bool history);
// The flat, checkable flag of the page header that marks a favourite.
QPushButton *pageFavoriteButton(QWidget *parent, int height);
// A page's tab row never makes the page wider than its pane: the tabs keep their whole titles in a row that scrolls
// when the pane is narrower.
void fitPageTabs(QTabBar *tabs);
// Names longer than a header holds are cut after 72 characters, with the whole name as tooltip.
void setElidedHeaderText(QLabel *label, const QString &text);
// The strip of facts at the top of an overview: each fact is its caption above its value, and the facts wrap into
// further lines instead of widening the page.
FlowLayout *pageFactStrip(QWidget *strip);
void addPageFact(FlowLayout *strip, QLabel *caption, QLabel *value);
// The overview's columns: the graph tiles stand right of the main column, or below it in a pane too narrow for the
// main column's table to show every column beside them.
SideColumnLayout *pageColumns(QLayout *main, QLayout *graphs, QTableView *table);
// A clickable graph tile of an overview, holding the label its image goes into.
ClickableWidget *pageGraphTile(QWidget *parent, const char *tileName, const char *labelName, QLabel **label);
// A graph image from the server, at the screen's scale.
QPixmap pageGraphPixmap(const QByteArray &data);
// "Add Ticket..." is for users who may write, and for administrators only when they take part in tickets.
bool offersAddTicket(const Account &account);
// A new ticket about one object, in a window of its own over the page.
void openNewTicket(const Account &account, int objId, QWidget *page);
// The bar over a table of sensors: a spacer and the column menu button at its right end.
TableActionWidget *addTableActionBar(QWidget *owner, QBoxLayout *layout, int spacerWidth);
// What the tables of sensors sorted by the server share: no frame, no editing, whole rows, no grid, header sorts.
void setupSensorTable(VraxTableView *table);
// Selects the sensor of a table row in the devices view (its parent when the sensor is gone).
BaseNavigationParameters *sensorRowNavigation(int accountSqlId, const QModelIndex &index);
// The account's count of status polls sent; -1 without an account.
int sentStatusPolls(const Account *account);

// The period a graph of that number (0 to 3) shows: "Live", "2 days", "30 days", "365 days".
QString graphPeriodName(int graphId);
// Whether what was asked for at that count of the account's polls sent shows what its last applied poll announced: it
// was asked for after that poll was sent.
bool askedSinceAppliedPoll(const Account *account, int askedAtPoll);
