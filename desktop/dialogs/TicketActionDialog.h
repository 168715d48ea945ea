#pragma once

#include "desktop/storage/VraxError.h"

#include <QDialog>
#include <QList>

class Account;
class PriorityWidget;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSortFilterProxyModel;
class QStackedWidget;
class QStandardItemModel;
class QTextEdit;
class QToolButton;
class SpinnerWidget;
class UserGroup;
class VraxListView;

// The role of an assignee entry that holds its kind (UserGroup::User or UserGroup::Group).
constexpr int userGroupKindRole = Qt::UserRole + 1;
// The role of an assignee list's row that tells its popup how to draw it: "parent" for a section's header, "child"
// for an entry under it. Not the accessible description, which a screen reader reads after each entry.
constexpr int userGroupRowRole = Qt::UserRole + 2;
// Appends a section to an assignee list: a bold header that cannot be chosen, then one entry per user or group
// with its id and kind. The four trailing spaces of each name leave room for the entries' indent in the popup.
void appendUserGroupSection(const QString &title, const QList<UserGroup *> &entries, QStandardItemModel *model);

// Opens a ticket about objects, or edits, assigns, resolves, re-opens or closes tickets: one request per queued id,
// strictly one after another. Deletes itself when closed.
class TicketActionDialog : public QDialog
{
    Q_OBJECT
public:
    enum ActionType { Invalid = 0, New = 1, Edit = 2, Assign = 3, Resolve = 4, Reopen = 5, Close = 6 };
    Q_ENUM(ActionType)

    // The server's built-in assignees.
    static constexpr int systemAdministrator = 100;
    static constexpr int administratorsGroup = 200;

    TicketActionDialog(int accountId, ActionType action, QWidget *parent = nullptr);
    ~TicketActionDialog() override;

    void addObject(int objectId);
    void setTicket(int ticketId, int priority, int assignedId, const QString &subject, const QString &message);
    void addTickets(const QList<int> &ids);

    int assignedId() const { return m_assignedId; }
    QList<int> queue() const { return m_queue; }

public slots:
    void saveClicked();
    void processNextQueueItem();

private:
    void buildForm();
    QWidget *buildTicketPage();
    QWidget *buildUserPage();
    void showControlsFor(ActionType action);
    void updateTitle();
    void start();
    void chooseAssignee(QToolButton *button, int id);
    void loadUsers();
    void usersFound(const QList<UserGroup *> &users, const QList<UserGroup *> &groups);
    void assignCurrentUser();
    void pageChanged(int page);
    void requestFailed(int id, const QString &message);
    Account *account() const;

    int m_accountId;
    ActionType m_action;
    QList<int> m_queue;
    QList<int> m_done;
    int m_assignedId = systemAdministrator;
    // An assignee given with the ticket stays unless the user picks another.
    bool m_assigneeGiven = false;
    QStandardItemModel *m_userModel = nullptr;
    QSortFilterProxyModel *m_proxy = nullptr;

    QStackedWidget *m_stack = nullptr;
    QLineEdit *m_subject = nullptr;
    PriorityWidget *m_priority = nullptr;
    QLabel *m_assignedLabel = nullptr;
    QToolButton *m_me = nullptr;
    QToolButton *m_admins = nullptr;
    QToolButton *m_sysAdmin = nullptr;
    QToolButton *m_other = nullptr;
    QTextEdit *m_message = nullptr;
    QLineEdit *m_search = nullptr;
    VraxListView *m_users = nullptr;
    SpinnerWidget *m_spinner = nullptr;
    QPushButton *m_backButton = nullptr;
    QDialogButtonBox *m_buttons = nullptr;
    QPushButton *m_save = nullptr;
    QPushButton *m_assign = nullptr;
};
