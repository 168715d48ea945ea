/*
 * Builds a dialog of three pages (form, assignee search, spinner) and sends one ticket request per
 * queued id. Callers fill the queue after construction, and start, which runs a moment later,
 * settles the assignee from what they set. Saving switches to the spinner, and
 * processNextQueueItem then takes one id at a time, each success starting the next. An empty queue
 * closes the dialog; a failure brings the form back with the remaining ids still queued. The
 * assignee buttons and the search page both write m_assignedId, which every request reads.
 */
#include "TicketActionDialog.h"

#include "desktop/api/GetUserGroupRequest.h"
#include "desktop/api/SetTicketActionRequest.h"
#include "desktop/api/UserGroup.h"
#include "desktop/api/VraxClient.h"
#include "desktop/core/CentralInformationManager.h"
#include "desktop/storage/Account.h"
#include "desktop/viewkit/VraxListView.h"
#include "desktop/widgets/PlainMessageBox.h"
#include "desktop/widgets/PriorityWidget.h"
#include "desktop/widgets/UiHelpers.h"
#include "shared/SpinnerWidget.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSortFilterProxyModel>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The kind stored here is the row's, "parent" or "child", and not the user-or-group kind of an
// entry, which has a role of its own.
QStandardItem *userGroupComboItem(const QString &text, const QString &kind)
{
    auto *item = new QStandardItem(text);
    item->setData(kind, userGroupRowRole);
    return item;
}

// The values are indexes into m_stack, so they must match the order in which buildForm adds the
// pages.
enum Page { TicketPage = 0, UserPage = 1, SpinnerPage = 2 };

QToolButton *assigneeButton(const QString &text, const char *name, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setText(text);
    button->setCheckable(true);
    // Auto-exclusive buttons with the same parent act as one group, so checking one assignee
    // button unchecks the other three.
    button->setAutoExclusive(true);
    button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    return button;
}

QString idList(const QList<int> &ids)
{
    QStringList texts;
    for (int id : ids)
        texts.append(QString::number(id));
    return texts.join(QStringLiteral(", "));
}

} // namespace

void appendUserGroupSection(const QString &title, const QList<UserGroup *> &entries, QStandardItemModel *model)
{
    QStandardItem *header = userGroupComboItem(title, QStringLiteral("parent"));
    header->setFlags(header->flags() & ~(Qt::ItemIsEnabled | Qt::ItemIsSelectable));
    QFont bold = header->font();
    bold.setBold(true);
    header->setFont(bold);
    model->appendRow(header);
    for (const UserGroup *entry : entries) {
        QStandardItem *item = userGroupComboItem(entry->name() + QStringLiteral("    "), QStringLiteral("child"));
        // assignCurrentUser reads the id back from this role, so the two must stay the same.
        item->setData(entry->id(), Qt::UserRole);
        item->setData(entry->kind(), userGroupKindRole);
        model->appendRow(item);
    }
}

TicketActionDialog::TicketActionDialog(int accountId, ActionType action, QWidget *parent)
    : QDialog(parent)
    , m_accountId(accountId)
    , m_action(action)
{
    // This has to come first, because the lines below work on the widgets it creates.
    buildForm();
    m_stack->setCurrentIndex(TicketPage);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setAttribute(Qt::WA_DeleteOnClose);
    showControlsFor(action);
    resize(700, 500);
    m_userModel = new QStandardItemModel(this);
    m_proxy = new QSortFilterProxyModel(this);
    m_proxy->setFilterCaseSensitivity(Qt::CaseInsensitive);
    m_users->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_priority->setPriority(3);
    m_assign->setText(tr("Assign"));
    // pageChanged is not connected yet, so the buttons of the first page are set by hand here.
    m_assign->hide();
    m_backButton->hide();
    m_save->setEnabled(false);

    // Save follows the subject: it goes off when the field is emptied and on with the first
    // character. updateTitle can also switch it, depending on the number of queued ids.
    connect(
        m_subject, &QLineEdit::textChanged, this, [this](const QString &text) { m_save->setEnabled(!text.isEmpty()); });
    connect(m_me, &QToolButton::clicked, this, [this] {
        if (const Account *own = account())
            chooseAssignee(m_me, own->userId());
    });
    connect(m_admins, &QToolButton::clicked, this, [this] { chooseAssignee(m_admins, administratorsGroup); });
    connect(m_sysAdmin, &QToolButton::clicked, this, [this] { chooseAssignee(m_sysAdmin, systemAdministrator); });
    connect(m_other, &QToolButton::clicked, this, &TicketActionDialog::loadUsers);
    // The wildcard pattern has to match the whole name, so the stars turn it into a substring
    // search: "adm" becomes "*adm*" and finds "Administrators". A star or question mark typed by
    // the user works as a wildcard too. The expression carries the case option itself, as it
    // replaces the filter set before. Section headers are filtered like any other row.
    connect(m_search, &QLineEdit::textChanged, this, [this](const QString &text) {
        m_proxy->setFilterRegularExpression(
            QRegularExpression(QRegularExpression::wildcardToRegularExpression(QStringLiteral("*%1*").arg(text)),
                QRegularExpression::CaseInsensitiveOption));
    });
    connect(m_users, &QAbstractItemView::pressed, this,
        [this](const QModelIndex &index) { m_assign->setEnabled(index.isValid()); });
    // A double click takes the same path as the Assign button, so assignCurrentUser stays the one
    // place that reads the list.
    connect(m_users, &QAbstractItemView::doubleClicked, this, [this] { emit m_assign->clicked(); });
    connect(m_assign, &QPushButton::clicked, this, &TicketActionDialog::assignCurrentUser);
    connect(m_backButton, &QPushButton::clicked, this, [this] { m_stack->setCurrentIndex(TicketPage); });
    connect(m_stack, &QStackedWidget::currentChanged, this, &TicketActionDialog::pageChanged);
    connect(m_save, &QPushButton::clicked, this, &TicketActionDialog::saveClicked);
    connect(m_buttons->button(QDialogButtonBox::Cancel), &QPushButton::clicked, this, &QDialog::close);
    // The delay gives the caller time to call setTicket, whose values start depends on. As the
    // timer is tied to this dialog, it does not fire once the dialog is destroyed.
    QTimer::singleShot(200, this, &TicketActionDialog::start);
}

TicketActionDialog::~TicketActionDialog() = default;

void TicketActionDialog::buildForm()
{
    setObjectName(QStringLiteral("NewTicket"));
    setWindowModality(Qt::ApplicationModal);
    setProperty("animated", true);
    // The window stays transparent until start sets the opacity to 1, so the form is not seen
    // before its assignee is settled.
    setWindowOpacity(0);
    setWindowTitle(QCoreApplication::translate("NewTicket", "New Ticket"));
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_4"));
    auto *column = new QVBoxLayout;
    column->setObjectName(QStringLiteral("verticalLayout_2"));
    column->setSpacing(9);
    m_stack = new QStackedWidget(this);
    m_stack->setObjectName(QStringLiteral("stackedWidget"));
    // Pages are added in the order of the Page enum: ticket, user, spinner.
    m_stack->addWidget(buildTicketPage());
    m_stack->addWidget(buildUserPage());
    auto *spinnerPage = new QWidget;
    spinnerPage->setObjectName(QStringLiteral("spinnerPage"));
    auto *spinnerLayout = new QVBoxLayout(spinnerPage);
    spinnerLayout->setObjectName(QStringLiteral("verticalLayout_6"));
    m_spinner = new SpinnerWidget(spinnerPage, true);
    m_spinner->setObjectName(QStringLiteral("loadingSpinner"));
    spinnerLayout->addWidget(m_spinner, 0, Qt::AlignCenter);
    m_stack->addWidget(spinnerPage);
    column->addWidget(m_stack);
    auto *buttonRow = new QHBoxLayout;
    buttonRow->setObjectName(QStringLiteral("horizontalLayout"));
    m_backButton = new QPushButton(QCoreApplication::translate("NewTicket", "Back"), this);
    m_backButton->setObjectName(QStringLiteral("backButton"));
    m_buttons = new QDialogButtonBox(QDialogButtonBox::Cancel | QDialogButtonBox::Save | QDialogButtonBox::Yes, this);
    m_buttons->setObjectName(QStringLiteral("buttonBox"));
    m_save = m_buttons->button(QDialogButtonBox::Save);
    // The box's standard Yes button serves as Assign. The constructor gives it its text, and
    // pageChanged shows it on the user page only.
    m_assign = m_buttons->button(QDialogButtonBox::Yes);
    // The box hands the focus on to its first button, which is hidden on the ticket page: Tab would stop at the
    // message field before it. Cancel shows on every page with buttons.
    m_buttons->setFocusProxy(m_buttons->button(QDialogButtonBox::Cancel));
    buttonRow->addWidget(m_backButton);
    buttonRow->addWidget(m_buttons);
    column->addLayout(buttonRow);
    outer->addLayout(column);
}

QWidget *TicketActionDialog::buildTicketPage()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("setTicketData"));
    auto *layout = new QVBoxLayout(page);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setContentsMargins(0, 0, 0, 0);
    auto *grid = new QGridLayout;
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setHorizontalSpacing(5);
    grid->setVerticalSpacing(8);
    m_subject = new QLineEdit(page);
    m_subject->setObjectName(QStringLiteral("ticketSubject"));
    setFieldHint(m_subject, QCoreApplication::translate("NewTicket", "Subject"));
    // The grid has five columns: the subject takes four and the priority the fifth. In the button
    // row below, the last button spans two columns to fill the same width.
    grid->addWidget(m_subject, 0, 0, 1, 4);
    m_priority = new PriorityWidget(page);
    m_priority->setObjectName(QStringLiteral("prioWidget"));
    grid->addWidget(m_priority, 0, 4);
    m_assignedLabel = new QLabel(QCoreApplication::translate("NewTicket", "Assigned to"), page);
    m_assignedLabel->setObjectName(QStringLiteral("assignedtoLabel"));
    m_assignedLabel->setProperty("texttype", QStringLiteral("text-subheader"));
    // Plain text, because the label later shows user and group names, and markup characters in
    // them must appear as typed.
    m_assignedLabel->setTextFormat(Qt::PlainText);
    grid->addWidget(m_assignedLabel, 1, 0, 1, 5);
    m_me = assigneeButton(QCoreApplication::translate("NewTicket", "Me"), "assignedMe", page);
    m_me->setIconSize(QSize(16, 17));
    m_me->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_me->setAutoRaise(false);
    m_me->setAutoRepeat(false);
    m_admins = assigneeButton(
        QCoreApplication::translate("NewTicket", "Vrax Administrators Group"), "assignedGroupAdmins", page);
    // This is just the state until start runs, which checks the button that fits m_assignedId.
    m_admins->setChecked(true);
    m_sysAdmin = assigneeButton(
        QCoreApplication::translate("NewTicket", "Vrax System Administrator User"), "assignedSysAdmin", page);
    m_other
        = assigneeButton(QCoreApplication::translate("NewTicket", "Other User or User Group"), "assignedOther", page);
    grid->addWidget(m_me, 2, 0);
    grid->addWidget(m_admins, 2, 1);
    grid->addWidget(m_sysAdmin, 2, 2);
    grid->addWidget(m_other, 2, 3, 1, 2);
    layout->addLayout(grid);
    m_message = new QTextEdit(page);
    m_message->setObjectName(QStringLiteral("ticketMessage"));
    setMessageHint(m_message, QCoreApplication::translate("NewTicket", "Optional Message"));
    // Pasted formatting is dropped on entry, which matches the request, as it sends the message as
    // plain text.
    m_message->setAcceptRichText(false);
    layout->addWidget(m_message);
    return page;
}

QWidget *TicketActionDialog::buildUserPage()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("setOtherUser"));
    auto *layout = new QVBoxLayout(page);
    layout->setObjectName(QStringLiteral("verticalLayout_3"));
    layout->setContentsMargins(0, 0, 0, 0);
    m_search = new QLineEdit(page);
    m_search->setObjectName(QStringLiteral("searchEdit"));
    m_search->setPlaceholderText(QCoreApplication::translate("NewTicket", "Search for User or User Group"));
    layout->addWidget(m_search);
    // The list has no model until usersFound sets one, so it is empty while the first request is
    // running.
    m_users = new VraxListView(page);
    m_users->setObjectName(QStringLiteral("usersList"));
    m_users->setFocusPolicy(Qt::ClickFocus);
    m_users->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_users->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(m_users);
    return page;
}

// The message field is not touched here, so it shows for every action. Assign and Reopen add the
// assignee row to it, while Resolve and Close show the message alone.
void TicketActionDialog::showControlsFor(ActionType action)
{
    const bool subject = action == Invalid || action == New || action == Edit;
    const bool assignee = subject || action == Assign || action == Reopen;
    m_subject->setVisible(subject);
    m_priority->setVisible(subject);
    for (QWidget *widget : { static_cast<QWidget *>(m_assignedLabel), static_cast<QWidget *>(m_me),
             static_cast<QWidget *>(m_admins), static_cast<QWidget *>(m_sysAdmin), static_cast<QWidget *>(m_other) })
        widget->setVisible(assignee);
}

// The account is looked up anew on each call and can be null, so every caller has to check the
// result before using it.
Account *TicketActionDialog::account() const
{
    return CentralInformationManager::instance()->account(m_accountId);
}

// Unlike addTickets, this does not refresh the title or the state of Save.
void TicketActionDialog::addObject(int objectId)
{
    m_queue.append(objectId);
}

void TicketActionDialog::setTicket(
    int ticketId, int priority, int assignedId, const QString &subject, const QString &message)
{
    // The one ticket replaces whatever was queued before, whereas addTickets appends.
    m_queue = { ticketId };
    m_assignedId = assignedId;
    // This makes start keep the given assignee instead of choosing the system administrator.
    m_assigneeGiven = true;
    // A subject that is not empty also enables Save, through the textChanged connection.
    m_subject->setText(subject);
    m_message->setPlainText(message);
    m_priority->setPriority(priority);
    updateTitle();
}

void TicketActionDialog::addTickets(const QList<int> &ids)
{
    m_queue.append(ids);
    updateTitle();
}

// The title depends on the action and the queue length, so this must run after the queue has
// changed. With Close, one id gives "Close Ticket", and three ids give the counted form.
void TicketActionDialog::updateTitle()
{
    const int n = int(m_queue.size());
    switch (m_action) {
    case Edit:
        setWindowTitle(tr("Edit Ticket"));
        break;
    case Assign:
        setWindowTitle(n == 1 ? tr("Assign Ticket") : tr("Assign %n Ticket(s)", "", n));
        break;
    case Resolve:
        setWindowTitle(n == 1 ? tr("Resolve Ticket") : tr("Resolve %n Ticket(s)", "", n));
        break;
    case Reopen:
        setWindowTitle(n == 1 ? tr("Re-open Ticket") : tr("Re-open %n Ticket(s)", "", n));
        break;
    case Close:
        setWindowTitle(n == 1 ? tr("Close Ticket") : tr("Close %n Ticket(s)", "", n));
        break;
    case New:
    case Invalid:
        setWindowTitle(tr("New Ticket"));
        m_save->setText(tr("Add new ticket"));
        m_save->setEnabled(false);
        break;
    }
    // With two or more ids Save no longer waits for a subject. This comes after the switch, so it
    // also overrides the disabling in the New case.
    if (n >= 2)
        m_save->setEnabled(true);
}

void TicketActionDialog::start()
{
    setWindowOpacity(1);
    // A new ticket goes to the system administrator unless the user picks another; a ticket being changed keeps
    // the assignee it has.
    if (!m_assigneeGiven) {
        // A real click runs the connected handler, so the checked button, the label and
        // m_assignedId change together.
        m_sysAdmin->click();
        return;
    }
    // The account can be gone by now; the check for "Me" is then skipped and the remaining cases
    // still work.
    const Account *own = account();
    if (m_assignedId == systemAdministrator)
        chooseAssignee(m_sysAdmin, m_assignedId);
    else if (m_assignedId == administratorsGroup)
        chooseAssignee(m_admins, m_assignedId);
    else if (own && m_assignedId == own->userId())
        chooseAssignee(m_me, m_assignedId);
    else
        m_other->setChecked(true);
}

void TicketActionDialog::chooseAssignee(QToolButton *button, int id)
{
    m_assignedId = id;
    button->setChecked(true);
    // The label takes its name from the button, so "Me" gives "Assigned to Me".
    m_assignedLabel->setText(tr("Assigned to %1").arg(button->text()));
}

void TicketActionDialog::loadUsers()
{
    Account *own = account();
    if (!own)
        return;
    // The page is shown before the answer arrives. Assign stays disabled until a row is pressed,
    // so an earlier choice cannot be confirmed by accident.
    m_stack->setCurrentIndex(UserPage);
    m_assign->setEnabled(false);
    // value(0) yields 0 for an empty queue instead of failing, so the list can also be asked for
    // before an id is queued.
    auto *request = new GetUserGroupRequest(VraxClient::instance(), own, m_queue.value(0), this);
    connect(request, &GetUserGroupRequest::userGroupsFound, this,
        [this, request](const QList<UserGroup *> &users, const QList<UserGroup *> &groups) {
            // The request is still emitting its signal here, so it is deleted later rather than at
            // once. The error connection below does the same for the other outcome.
            request->deleteLater();
            usersFound(users, groups);
        });
    connect(request, &BaseRequest::error, request, &QObject::deleteLater);
    request->go();
}

void TicketActionDialog::usersFound(const QList<UserGroup *> &users, const QList<UserGroup *> &groups)
{
    const Account *own = account();
    // The page can be opened more than once; without this, each answer would be added below the
    // previous one.
    removeAllRows(m_userModel);
    appendUserGroupSection(tr("User Groups"), groups, m_userModel);
    QList<UserGroup *> withMe = users;
    // The entry for the own user goes first in its section. It is a child of the dialog and is
    // freed with it, so each load adds one more until then.
    if (own)
        withMe.prepend(new UserGroup(tr("Me"), own->userId(), UserGroup::User, this));
    appendUserGroupSection(tr("Users"), withMe, m_userModel);
    m_proxy->setSourceModel(m_userModel);
    m_users->setModel(m_proxy);
}

void TicketActionDialog::assignCurrentUser()
{
    const QModelIndex current = m_users->currentIndex();
    if (!current.isValid())
        return;
    // The index belongs to the proxy, which passes the roles through from the source model, so no
    // mapping is needed.
    m_assignedId = current.data(Qt::UserRole).toInt();
    // Trimming removes the four spaces that appendUserGroupSection puts after each name.
    m_assignedLabel->setText(tr("Assigned to %1").arg(current.data(Qt::DisplayRole).toString().trimmed()));
    m_stack->setCurrentIndex(TicketPage);
}

void TicketActionDialog::pageChanged(int page)
{
    // On the spinner page all three conditions are false, so none of these buttons shows. Cancel
    // is not handled here; saveClicked hides it with the whole box.
    m_backButton->setVisible(page == UserPage);
    m_save->setVisible(page == TicketPage);
    m_assign->setVisible(page == UserPage);
}

void TicketActionDialog::saveClicked()
{
    m_stack->setCurrentIndex(SpinnerPage);
    // With the box hidden, the user can neither save twice nor cancel by button while requests
    // run. requestFailed shows it again.
    m_buttons->hide();
    m_backButton->hide();
    m_spinner->start();
    processNextQueueItem();
}

void TicketActionDialog::processNextQueueItem()
{
    // This is the normal end after the last success. Saving with nothing queued also ends here,
    // without a request.
    if (m_queue.isEmpty()) {
        close();
        return;
    }
    Account *own = account();
    // Without the account no further request can be built, so the remaining ids are dropped and
    // the dialog closes without a message.
    if (!own) {
        m_queue.clear();
        close();
        return;
    }
    // The id leaves the queue before its request is sent, so requestFailed has to put it back.
    const int id = m_queue.takeFirst();
    // The form is read again for each request, but it is out of reach behind the spinner, so all
    // ids of a run get the same values.
    auto *request = new SetTicketActionRequest(VraxClient::instance(), own, this, m_action, id, m_assignedId,
        m_priority->priority(), m_subject->text(), m_message->toPlainText());
    connect(request, &BaseRequest::success, request, &QObject::deleteLater);
    // The next id is taken only in the success handler of the current one, which keeps the
    // requests strictly in sequence. The finished request may still be alive then, as its deletion
    // is deferred.
    connect(request, &BaseRequest::success, this, [this, id] {
        m_done.append(id);
        processNextQueueItem();
    });
    connect(request, &BaseRequest::error, this, [this, request, id](VraxError::ErrorCode, const QString &message) {
        request->deleteLater();
        requestFailed(id, message);
    });
    request->go();
}

// With 5, 6 and 7 queued and 6 failing, 5 is in m_done and the queue is 6, 7 again. The message
// then names 6 as failed and 5 as done. m_done is not cleared, so after a retry it also lists the
// ids of earlier runs.
void TicketActionDialog::requestFailed(int id, const QString &message)
{
    // The queue stops at the failed id; it and the ones after it stay queued, so Save tries them again.
    m_queue.prepend(id);
    m_spinner->stop();
    // Changing the page runs pageChanged, which makes Save visible again; showing the box alone
    // would not do that.
    m_stack->setCurrentIndex(TicketPage);
    m_buttons->show();
    m_save->setEnabled(true);
    QString text = tr("The ticket action failed for %1: %2").arg(id).arg(message);
    text += QLatin1Char('\n')
        + (m_done.isEmpty() ? tr("Nothing was changed.") : tr("Already done: %1").arg(idList(m_done)));
    // The message comes last, so the form is already usable again behind it.
    execPlainMessageBox(QMessageBox::Warning, windowTitle(), text, this);
}

#include "moc_TicketActionDialog.cpp"
