#pragma once

#include <QCoreApplication>
#include <QWidget>
#include <memory>

class Account;
class QHBoxLayout;
class QItemSelection;
class QModelIndex;
class QPushButton;
class AccountListModel;
class QVBoxLayout;
class VraxListView;
struct ScopedConnection;

// The widget tree of the accounts page: the add and remove buttons above the list of accounts.
class SettingsAccountWidgetForm
{
    Q_DECLARE_TR_FUNCTIONS(SettingsAccountWidget)
public:
    void setupUi(QWidget *page);
    void retranslateUi(QWidget *page);

    QVBoxLayout *verticalLayout;
    QHBoxLayout *horizontalLayout;
    QPushButton *addButton;
    QPushButton *removeButton;
    VraxListView *listView;
};

// The accounts page of the settings dialog: lists the stored accounts and adds, edits and deletes them. Deleting
// also takes the account's key off its server and forgets its host's trusted certificate once no account uses it.
class SettingsAccountWidget : public QWidget
{
    Q_OBJECT
public:
    explicit SettingsAccountWidget(QWidget *parent = nullptr);
    ~SettingsAccountWidget() override;

private:
    void addAccount();
    void editAccount(const QModelIndex &index);
    void removeAccount();
    // Asks before the account goes, naming it; true for Yes.
    bool confirmRemoval(const Account *account);
    void updateRemoveButton(const QItemSelection &selected);
    int sqlIdOfRow(int row) const;
    void makeFirstAccountCurrent();
    static void removeCertificateIfUnused(const QUrl &server);

    SettingsAccountWidgetForm *ui;
    std::unique_ptr<ScopedConnection> m_connection;
    AccountListModel *m_model = nullptr;
};
