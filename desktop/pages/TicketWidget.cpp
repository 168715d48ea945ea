/*
 * Shows one ticket from a private copy and turns clicks on the page into signals or server
 * requests. The constructor builds the widgets once; after that setTicket stores the account id
 * and the copy, and refresh writes the ticket into the widgets and starts the history request.
 * Replies arrive later through signals, so the handlers look at the optional ticket again instead
 * of relying on what was there when the request left. The account is looked up by its id for each
 * request, and without an account no request is sent. The list of action buttons, filled during
 * setup, decides which actions can be seen for a status.
 */
#include "desktop/pages/TicketWidget.h"

#include "desktop/api/GetTicketHistoryRequest.h"
#include "desktop/api/SetTicketPriorityRequest.h"
#include "desktop/api/VraxClient.h"
#include "desktop/core/CentralInformationManager.h"
#include "desktop/pages/TicketHistoryItemWidget.h"
#include "desktop/records/TicketHistoryItem.h"
#include "desktop/widgets/FlowLayout.h"
#include "desktop/widgets/PlainMessageBox.h"
#include "desktop/widgets/PriorityWidget.h"
#include "desktop/widgets/RowBreakLayout.h"
#include "desktop/widgets/UiHelpers.h"
#include "desktop/widgets/controls/ClickableLabel.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QSvgWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The texttype property is what the style sheet can select on, so a label gets its look from the
// textType passed here and not from a font set in code. The name and the type are read as Latin-1,
// so pass plain ASCII literals.
QLabel *ticketPageLabel(QWidget *parent, const char *name, const char *textType, const QString &text = QString())
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setProperty("texttype", QLatin1String(textType));
    return label;
}

// The fixed size keeps the icon's room in the line even while no picture is loaded, so the texts
// beside it do not shift when refresh loads one or clears it.
QSvgWidget *ticketPageIcon(QWidget *parent, const char *name)
{
    auto *icon = new QSvgWidget(parent);
    icon->setObjectName(QLatin1String(name));
    icon->setFixedSize(16, 16);
    icon->setBaseSize(16, 16);
    return icon;
}

} // namespace

// setupForm has to come first: it creates the widgets connected here and fills m_buttons, over
// which the loop runs. The buttons start hidden because the actions allowed depend on a ticket's
// status, which refresh learns later.
TicketWidget::TicketWidget(QWidget *parent)
    : QWidget(parent)
{
    setupForm();
    for (const auto &entry : std::as_const(m_buttons)) {
        entry.second->hide();
        // The type is copied into a local so that the lambda captures the value; the loop's entry
        // is a reference that is gone by the time of a click.
        const TicketActionDialog::ActionType type = entry.first;
        // The signal carries a pointer into the page's own copy. It holds until the next setTicket
        // with null empties the optional, and a setTicket with another ticket overwrites the
        // object behind it, so a receiver that works on later needs its own copy.
        connect(entry.second, &QToolButton::clicked, this, [this, type] {
            if (m_ticket)
                emit triggeredAction(&*m_ticket, type);
        });
    }
    // Without a ticket a click does nothing. The second argument is the number that the id label
    // shows and that the history and priority requests send.
    connect(m_objectLabel, &ClickableLabel::clicked, this, [this] {
        if (m_ticket)
            emit clickedRelated(m_ticket->objId(), m_ticket->parentId());
    });
    connect(m_priorityWidget, &PriorityWidget::priorityChanged, this, &TicketWidget::changePriority);
}

TicketWidget::~TicketWidget() = default;

// Runs once, from the constructor. The inner rows are layouts without a widget of their own when
// they are filled, so their labels and icons are given the header as parent directly; addLayout
// attaches the rows afterwards.
void TicketWidget::setupForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("TicketWidget"));
    resize(1266, 581);
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_3"));
    outer->setSpacing(4);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *scrollArea = new QScrollArea(this);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    scrollArea->setFrameShape(QFrame::NoFrame);
    scrollArea->setFrameShadow(QFrame::Plain);
    scrollArea->setAutoFillBackground(true);
    scrollArea->setWidgetResizable(true);
    // Created without a parent because setWidget at the end hands it to the scroll area, which
    // then owns it. Its layout has to be in place before that call, or the contents would not
    // show.
    auto *contents = new QWidget;
    contents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    auto *contentsLayout = new QVBoxLayout(contents);
    contentsLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    contentsLayout->setSpacing(0);
    contentsLayout->setContentsMargins(8, 16, 8, 8);

    auto *header = new QWidget(contents);
    header->setObjectName(QStringLiteral("detailsHeaderWidget"));
    header->setMinimumSize(0, 0);
    auto *headerLayout = new QVBoxLayout(header);
    headerLayout->setObjectName(QStringLiteral("verticalLayout"));
    headerLayout->setSpacing(0);
    headerLayout->setContentsMargins(8, 8, 8, 8);
    auto *first = new QHBoxLayout;
    first->setObjectName(QStringLiteral("horizontalLayout"));
    first->setSpacing(4);
    first->setContentsMargins(0, 0, 0, 0);
    m_typeIcon = ticketPageIcon(header, "ticketTypeIconWidget");
    first->addWidget(m_typeIcon, 0, Qt::AlignLeft | Qt::AlignVCenter);
    m_idLabel = ticketPageLabel(header, "idLabel", "text-header");
    m_idLabel->setAlignment(Qt::AlignCenter);
    m_idLabel->setIndent(2);
    m_idLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    first->addWidget(m_idLabel);
    first->addWidget(ticketPageLabel(header, "dashLabel", "text-header", QStringLiteral("-")));
    m_messageLabel = ticketPageLabel(header, "messageLabel", "text-header");
    m_messageLabel->setMinimumSize(0, 0);
    m_messageLabel->setMargin(0);
    // The ticket's message is the server's text: shown as it is, never as markup or a live link.
    m_messageLabel->setTextFormat(Qt::PlainText);
    m_messageLabel->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // A long message wraps instead of pushing the action buttons out of a narrow pane; it takes the room the line
    // has, so that a short one stays on one line.
    m_messageLabel->setWordWrap(true);
    first->addWidget(m_messageLabel, 1);
    m_priorityWidget = new PriorityWidget(header);
    m_priorityWidget->setObjectName(QStringLiteral("priorityWidget"));
    first->addWidget(m_priorityWidget, 0, Qt::AlignLeft | Qt::AlignVCenter);
    first->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto *actions = new QWidget(header);
    actions->setObjectName(QStringLiteral("actionButtons"));
    auto *actionsLayout = new QHBoxLayout(actions);
    actionsLayout->setSpacing(4);
    actionsLayout->setContentsMargins(0, 0, 0, 0);
    // One row for each action button, in the order they appear. QT_TR_NOOP only marks the tool tip
    // for translation; tr turns it into the user's language in the loop below. The last field asks
    // for a 16 by 16 icon, while false keeps the style's own icon size.
    const struct
    {
        TicketActionDialog::ActionType type;
        const char *name;
        const char *icon;
        const char *toolTip;
        bool iconSize;
    } buttons[] = { { TicketActionDialog::Edit, "editButton", "edit", QT_TR_NOOP("Edit"), false },
        { TicketActionDialog::Assign, "assignButton", "assign", QT_TR_NOOP("Assign"), false },
        { TicketActionDialog::Resolve, "resolveButton", "resolve", QT_TR_NOOP("Resolve"), true },
        { TicketActionDialog::Close, "closeButton", "close", QT_TR_NOOP("Close"), false },
        { TicketActionDialog::Reopen, "reopenButton", "reopen", QT_TR_NOOP("Reopen"), true } };
    for (const auto &button : buttons) {
        auto *tool = new QToolButton(header);
        tool->setObjectName(QLatin1String(button.name));
        tool->setIcon(QIcon(QStringLiteral(":/tickets/ticket_action_%1").arg(QLatin1String(button.icon))));
        if (button.iconSize)
            tool->setIconSize(QSize(16, 16));
        setControlAction(tool, tr(button.toolTip));
        // Adding the button to this layout moves it from the header to the actions widget, so the
        // whole group can go to another line as one piece.
        actionsLayout->addWidget(tool);
        // This list is the link between an action type and its button: the constructor connects
        // from it, refresh shows and hides through it, and button() searches it. A new action
        // needs a row in the table above and, if it belongs to open tickets, an entry in
        // openActions in refresh.
        m_buttons.append({ button.type, tool });
    }
    // The action buttons close the title line, or go onto a line of their own where the pane is too narrow for both.
    auto *headLine = new RowBreakLayout(4);
    headLine->addLayout(first);
    headLine->addWidget(actions);
    headerLayout->addLayout(headLine);

    // The state line flows onto further lines where the pane is too narrow for it (longer words of a translation).
    auto *second = new FlowLayout(0, 4, 2);
    second->setObjectName(QStringLiteral("horizontalLayout_2"));
    m_stateIcon = ticketPageIcon(header, "stateSvgWidget");
    second->addWidget(m_stateIcon);
    m_stateLabel = ticketPageLabel(header, "stateLabel", "text-subheader");
    second->addWidget(m_stateLabel);
    m_typeLabel = ticketPageLabel(header, "ticketTypeLabel", "text-subheader2");
    second->addWidget(m_typeLabel);
    second->addWidget(ticketPageLabel(header, "label_2", "text-subheader", tr("assigned to")));
    m_assignedToLabel = ticketPageLabel(header, "assignedToLabel", "text-subheader2");
    m_assignedToLabel->setTextFormat(Qt::PlainText);
    second->addWidget(m_assignedToLabel);
    second->addWidget(ticketPageLabel(header, "label", "text-subheader", tr("related to")));
    m_objectLabel = new ClickableLabel(header);
    m_objectLabel->setObjectName(QStringLiteral("objectLabel"));
    m_objectLabel->setProperty("texttype", QStringLiteral("text-subheader2"));
    m_objectLabel->setTextFormat(Qt::PlainText);
    second->addWidget(m_objectLabel);
    headerLayout->addLayout(second);
    contentsLayout->addWidget(header);

    m_historyLayout = new QVBoxLayout;
    m_historyLayout->setObjectName(QStringLiteral("historyLayout"));
    m_historyLayout->setSpacing(8);
    // Minus one leaves a margin to Qt's default; only the gap of 16 above the history is set.
    m_historyLayout->setContentsMargins(-1, 16, -1, -1);
    contentsLayout->addLayout(m_historyLayout);
    // The expanding spacer takes the height left over, so a short history stays at the top. It
    // belongs to the outer layout, not to the history layout, and so survives the clearing in
    // showHistory.
    contentsLayout->addSpacerItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    scrollArea->setWidget(contents);
    outer->addWidget(scrollArea);
}

// Returns null for a type that has no row in the button table, so a caller has to check. The
// button found may be hidden for the current status.
QToolButton *TicketWidget::button(TicketActionDialog::ActionType type) const
{
    for (const auto &entry : m_buttons) {
        if (entry.first == type)
            return entry.second;
    }
    return nullptr;
}

void TicketWidget::setTicket(int accountSqlId, const Ticket *ticket)
{
    // The account id is stored before anything else because refresh ends in loadHistory, which
    // looks the account up by it.
    m_accountSqlId = accountSqlId;
    // A copy: the view's model may replace its rows while the page shows the ticket.
    if (!ticket) {
        // With the copy gone, the click handlers and changePriority do nothing, although the
        // widgets still show the earlier texts.
        m_ticket.reset();
        return;
    }
    m_ticket = *ticket;
    refresh();
}

// Dereferences the optional without a check, so it may run only while a ticket is set; setTicket
// calls it right after storing the copy.
void TicketWidget::refresh()
{
    const Ticket &ticket = *m_ticket;
    m_messageLabel->setText(ticket.message());
    m_idLabel->setText(QString::number(ticket.parentId()));
    m_priorityWidget->setPriority(ticket.priority());
    // A negative object id means there is nothing to open, so the name is shown as plain,
    // unclickable text.
    m_objectLabel->setClickable(ticket.objId() >= 0);
    m_objectLabel->setText(ticket.name());
    m_assignedToLabel->setText(ticket.user());

    static const QList<TicketActionDialog::ActionType> openActions { TicketActionDialog::Edit,
        TicketActionDialog::Assign, TicketActionDialog::Resolve, TicketActionDialog::Close };
    const int status = ticket.status();
    if (status >= 1 && status <= 3) {
        // The comparison shows the open actions for status 1 and the rest otherwise. For status 1,
        // Edit gives true == true and appears, while Reopen gives false == true and is hidden. For
        // status 2 or 3, Edit gives true == false and is hidden, and Reopen gives false == false
        // and appears.
        for (const auto &entry : std::as_const(m_buttons))
            entry.second->setVisible(openActions.contains(entry.first) == (status == 1));
        // Both tables start at status 1, hence the minus one: status 2 picks index 1, the resolved
        // icon and text. The range check above keeps the index between 0 and 2.
        const char *icons[] = { "ticket_open", "ticket_resolved", "ticket_closed" };
        const char *texts[] = { QT_TR_NOOP("Open"), QT_TR_NOOP("Resolved"), QT_TR_NOOP("Closed") };
        m_stateIcon->load(QStringLiteral(":/tickets/%1").arg(QLatin1String(icons[status - 1])));
        m_stateLabel->setText(tr(texts[status - 1]));
    } else {
        m_stateIcon->load(QString());
    }

    const int type = ticket.ticketType();
    const char *typeIcons[] = { "ticket_todo_ticket", "ticket_notification_ticket", "ticket_user_ticket" };
    const char *typeTexts[]
        = { QT_TR_NOOP("ToDo Ticket"), QT_TR_NOOP("Notification Ticket"), QT_TR_NOOP("User Ticket") };
    // Guards the two tables above, which are indexed from type 1. Type 3 reads index 2; type 0 or
    // 4 reads nothing and gets an empty text and no picture.
    const bool knownType = type >= 1 && type <= 3;
    m_typeLabel->setText(knownType ? tr(typeTexts[type - 1]) : QString());
    m_typeIcon->load(knownType ? QStringLiteral(":/tickets/%1").arg(QLatin1String(typeIcons[type - 1])) : QString());
    loadHistory();
}

void TicketWidget::loadHistory()
{
    Account *account = CentralInformationManager::instance()->account(m_accountSqlId);
    if (!account || !m_ticket)
        return;
    // Only the newest request's reply may fill the history: an earlier ticket's entries never replace it. Aborted, the
    // earlier request makes no entries that nobody would take.
    if (m_historyRequest) {
        // Disconnecting comes before the abort so that no signal the abort may raise reaches this
        // page's handlers. Those handlers also delete the request, so once they are cut off it has
        // to be deleted here.
        m_historyRequest->disconnect(this);
        m_historyRequest->abort();
        m_historyRequest->deleteLater();
    }
    auto *request = new GetTicketHistoryRequest(VraxClient::instance(), account, m_ticket->parentId(), this);
    // A QPointer, so it turns null by itself once a finished request has been deleted, and the
    // check above does not touch a dead object.
    m_historyRequest = request;
    connect(request, &GetTicketHistoryRequest::ticketHistoryReceived, this,
        [this, request](const QList<TicketHistoryItem *> &items) {
            request->deleteLater();
            showHistory(items);
        });
    connect(request, &BaseRequest::error, this, [request](VraxError::ErrorCode, const QString &message) {
        request->deleteLater();
        qWarning() << "The ticket history could not be loaded:" << message;
    });
    request->go();
}

// Takes over the records in the list and deletes them at the end, so the caller must not use them
// afterwards. An empty list just clears the history.
void TicketWidget::showHistory(const QList<TicketHistoryItem *> &items)
{
    // takeAt hands over the layout item but not its widget, so both are released here. Taking
    // index 0 until null comes back empties the layout whatever its length.
    while (QLayoutItem *item = m_historyLayout->takeAt(0)) {
        if (QWidget *widget = item->widget())
            widget->deleteLater();
        delete item;
    }
    for (TicketHistoryItem *item : items) {
        auto *entry = new TicketHistoryItemWidget(this);
        entry->setItem(item);
        m_historyLayout->addWidget(entry);
    }
    // The entries copied their texts; the records would otherwise pile up with every ticket shown.
    qDeleteAll(items);
}

// Walks the layout instead of the child widgets, because entries removed by showHistory stay alive
// as children until the event loop deletes them. The result is in the order shown.
QList<TicketHistoryItemWidget *> TicketWidget::historyWidgets() const
{
    QList<TicketHistoryItemWidget *> shown;
    for (int index = 0; index < m_historyLayout->count(); ++index) {
        if (auto *entry = qobject_cast<TicketHistoryItemWidget *>(m_historyLayout->itemAt(index)->widget()))
            shown.append(entry);
    }
    return shown;
}

// Sends the new priority but leaves m_ticket as it was. That is why a failed request can put the
// old value back from the copy, and why success is passed on as a signal to the owner.
void TicketWidget::changePriority(int priority)
{
    Account *account = CentralInformationManager::instance()->account(m_accountSqlId);
    if (!account || !m_ticket)
        return;
    auto *request = new SetTicketPriorityRequest(VraxClient::instance(), account, m_ticket->parentId(), priority, this);
    connect(request, &BaseRequest::success, this, [this, request] {
        request->deleteLater();
        emit changedPriority(true);
    });
    // A refused change is reported and the stars show the ticket's priority again.
    connect(request, &BaseRequest::error, this, [this, request](VraxError::ErrorCode, const QString &message) {
        request->deleteLater();
        if (m_ticket)
            m_priorityWidget->setPriority(m_ticket->priority());
        // The message box opens from the event loop, after this handler has returned to the
        // request that called it. With the page as context, the call is dropped if the page is
        // destroyed first.
        QTimer::singleShot(0, this, [this, message] {
            execPlainMessageBox(QMessageBox::Warning, tr("Priority"),
                tr("The priority of the ticket could not be changed: %1").arg(message), this);
        });
    });
    request->go();
}

#include "moc_TicketWidget.cpp"
