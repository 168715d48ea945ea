#pragma once

#include <QString>

class Account;
class LogsListWidget;
class QToolButton;
class QWidget;

// Pieces the object pages share.
QToolButton *pageHeaderButton(QWidget *parent, const char *name, const QString &icon);
// Addresses built on the account's server address open only when they are web addresses.
void openServerWebAddress(const QString &address);
// Loads the Log tab, or the History tab when history is set; the widget serves both.
void loadObjectLogs(LogsListWidget *logs, Account *account, int objId, bool history);
// "Add Ticket..." is for users who may write, and for administrators only when they take part in tickets.
bool offersAddTicket(const Account &account);
// A new ticket about one object, in a window of its own over the page.
void openNewTicket(const Account &account, int objId, QWidget *page);
