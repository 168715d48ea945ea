#include "desktop/pages/ObjectPageHelpers.h"

#include "desktop/dialogs/TicketActionDialog.h"
#include "desktop/pages/LogsListWidget.h"
#include "desktop/widgets/UiHelpers.h"

#include <QDebug>
#include <QDesktopServices>
#include <QIcon>
#include <QToolButton>
#include <QUrl>

QToolButton *pageHeaderButton(QWidget *parent, const char *name, const QString &icon)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setIcon(QIcon(icon));
    button->setIconSize(QSize(16, 16));
    button->setPopupMode(QToolButton::InstantPopup);
    return button;
}

void openServerWebAddress(const QString &address)
{
    const QUrl url(address);
    if (isWebAddress(url))
        QDesktopServices::openUrl(url);
    else
        qWarning() << "Not a web address:" << url.toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery);
}

void loadObjectLogs(LogsListWidget *logs, Account *account, int objId, bool history)
{
    logs->setObjectId(objId);
    logs->load(account, history);
    logs->setDateRangeVisible(!history);
    logs->loadInitialPage();
}

bool offersAddTicket(const Account &account)
{
    return !account.readOnly() && !account.readOnlyAcknowledge() && (!account.isAdmin() || account.isTicketUser());
}

void openNewTicket(const Account &account, int objId, QWidget *page)
{
    auto *dialog = new TicketActionDialog(account.sqlId(), TicketActionDialog::New, page);
    dialog->addObject(objId);
    dialog->show();
}
