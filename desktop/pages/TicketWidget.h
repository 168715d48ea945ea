#pragma once

#include "desktop/dialogs/TicketActionDialog.h"
#include "desktop/records/Ticket.h"

#include <QPointer>
#include <QWidget>
#include <optional>

class ClickableLabel;
class GetTicketHistoryRequest;
class PriorityWidget;
class QLabel;
class QSvgWidget;
class QToolButton;
class QVBoxLayout;
class TicketHistoryItem;
class TicketHistoryItemWidget;

// The page of one ticket: its type, number, message, priority and the actions its status allows, its state,
// assignee and related object, and its history, newest first. Only the priority is changed here; the other
// actions go to the owner.
class TicketWidget : public QWidget
{
    Q_OBJECT
public:
    explicit TicketWidget(QWidget *parent = nullptr);
    ~TicketWidget() override;

    // Shows a copy of the ticket and loads its history; a null ticket leaves the page as it is.
    void setTicket(int accountSqlId, const Ticket *ticket);

    QList<TicketHistoryItemWidget *> historyWidgets() const;
    PriorityWidget *priorityWidget() const { return m_priorityWidget; }
    ClickableLabel *objectLabel() const { return m_objectLabel; }
    QToolButton *button(TicketActionDialog::ActionType type) const;

signals:
    void triggeredAction(Ticket *ticket, TicketActionDialog::ActionType type);
    void changedPriority(bool silentReload);
    void clickedRelated(int objId, int parentId);

private:
    void setupForm();
    void refresh();
    void loadHistory();
    void showHistory(const QList<TicketHistoryItem *> &items);
    void changePriority(int priority);

    int m_accountSqlId = -1;
    std::optional<Ticket> m_ticket;
    QPointer<GetTicketHistoryRequest> m_historyRequest;

    QSvgWidget *m_typeIcon = nullptr;
    QLabel *m_idLabel = nullptr;
    QLabel *m_messageLabel = nullptr;
    PriorityWidget *m_priorityWidget = nullptr;
    QList<QPair<TicketActionDialog::ActionType, QToolButton *>> m_buttons;
    QSvgWidget *m_stateIcon = nullptr;
    QLabel *m_stateLabel = nullptr;
    QLabel *m_typeLabel = nullptr;
    QLabel *m_assignedToLabel = nullptr;
    ClickableLabel *m_objectLabel = nullptr;
    QVBoxLayout *m_historyLayout = nullptr;
};
