#pragma once

#include "desktop/dialogs/TicketActionDialog.h"
#include "desktop/records/Ticket.h"
#include "desktop/views/BaseView.h"

#include <QItemSelection>
#include <optional>

class Account;
class ContextMenu;
class InfiniteLoadItemModel;
class QComboBox;
class QLabel;
class QStackedWidget;
class QStandardItemModel;
class QToolButton;
class SinglePixelSplitter;
class TableActionWidget;
class TicketNavigationParameters;
class TicketWidget;
class UserGroup;
class VraxTableView;

// The tickets of one server in a paged table, filtered by status, ticket type and assignee and sorted by one
// column, beside the page of the selected ticket.
class TicketsView : public BaseView
{
    Q_OBJECT
public:
    // The assignee entry that filters nothing.
    static constexpr int AnyoneId = -1;

    TicketsView(Account *account, EventBus *eventBus, BaseNavigationParameters *parameters, QWidget *parent = nullptr);
    ~TicketsView() override;

    BaseNavigationParameters *activeParameters() override;
    void navigate(BaseNavigationParameters *parameters) override;
    void saveSettings() override;
    QString title(bool translated) const override;
    void refresh(bool automatic) override;

private slots:
    void statusComboChanged(int index);
    void typeComboChanged(int index);
    void userComboChanged(int index);
    void initialPageLoaded();
    void sortIndicatorChanged(int logicalIndex, Qt::SortOrder order);
    void selectionChanged(const QItemSelection &selected, const QItemSelection &deselected);
    void createTicketDialog(Ticket *ticket, TicketActionDialog::ActionType type);
    void customContextMenuRequested(const QPoint &pos);

private:
    void setupForm();
    QWidget *createHeader(QWidget *parent);
    void fillFilterCombos();
    void applyParameters(const TicketNavigationParameters &parameters, Account *account);
    void reloadTickets();
    void loadSettings(Account *account);
    void restoreFilterCombos();
    void restoreUserCombo();
    void loadUserGroups();
    void fillUserCombo(const QList<UserGroup *> &users, const QList<UserGroup *> &groups);
    void selectTicketById(int id);
    void showTicketAt(const QModelIndex &index);
    void showPendingTicket();
    void clearTicketPage();
    void clearSelectionSilently();
    void openTicketsDialog(const QList<int> &ids, TicketActionDialog::ActionType type);
    // The entries for the one ticket of the row, or for the open and the other tickets of the selected rows; none
    // for a row without a ticket.
    ContextMenu *createTicketMenu(const QModelIndex &index);
    ContextMenu *createMultiTicketMenu();
    static QString sortKeyForColumn(int column);
    // The assignee a parameters' user id stands for: -1 the account's own user, 0 "Anyone".
    int userIdOf(int parametersUserId) const;
    int ownUserId() const;

    int m_selectedTicketId = -1;
    int m_pendingTicketId = -1;
    int m_userId = -1;
    int m_sortColumn = 0;
    bool m_isGroup = false;
    QStringList m_columnTitles;
    QString m_sortBy = QStringLiteral("datetime");
    QString m_userName;
    Qt::SortOrder m_sortOrder = Qt::DescendingOrder;
    // A copy of the ticket handed over in the parameters, shown without a table row.
    std::optional<Ticket> m_pendingTicket;
    int m_type = 0;
    int m_status = 0;
    InfiniteLoadItemModel *m_model = nullptr;

    SinglePixelSplitter *m_splitter = nullptr;
    QComboBox *m_statusComboBox = nullptr;
    QComboBox *m_typeComboBox = nullptr;
    QComboBox *m_userComboBox = nullptr;
    QStandardItemModel *m_userModel = nullptr;
    QLabel *m_summaryLabel = nullptr;
    QToolButton *m_addTicketButton = nullptr;
    TableActionWidget *m_tableActionWidget = nullptr;
    VraxTableView *m_tableView = nullptr;
    QStackedWidget *m_stackedWidget = nullptr;
    TicketWidget *m_ticketWidget = nullptr;
};
