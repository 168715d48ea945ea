#include "SettingsAccountWidget.h"

#include "desktop/api/APIv2Helper.h"
#include "desktop/core/CentralInformationManager.h"
#include "desktop/dialogs/AccountEditDialog.h"
#include "desktop/dialogs/AccountListModel.h"
#include "desktop/dialogs/SettingsAccountDelegate.h"
#include "desktop/dialogs/SettingsPageButtons.h"
#include "desktop/storage/Account.h"
#include "desktop/storage/ScopedConnection.h"
#include "desktop/storage/TrustManager.h"
#include "desktop/storage/VraxDesktopDatabase.h"
#include "desktop/viewkit/FirstColumnProxyModel.h"
#include "desktop/viewkit/VraxListView.h"
#include "desktop/widgets/PlainMessageBox.h"
#include "desktop/widgets/UiHelpers.h"
#include "shared/VraxDesktopApplication.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QMessageBox>
#include <QPushButton>
#include <QSqlError>
#include <QUrl>
#include <QVBoxLayout>

void SettingsAccountWidgetForm::setupUi(QWidget *page)
{
    if (page->objectName().isEmpty())
        page->setObjectName(QStringLiteral("SettingsAccountWidget"));
    page->resize(400, 300);
    verticalLayout = new QVBoxLayout(page);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    horizontalLayout = new QHBoxLayout;
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(1);
    horizontalLayout->addItem(new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Minimum));
    addButton
        = createAddRemoveButton(page, "addButton", QStringLiteral(":/settings/resources/graphics/settings_add.png"));
    removeButton = createAddRemoveButton(
        page, "removeButton", QStringLiteral(":/settings/resources/graphics/settings_remove.png"));
    for (QPushButton *button : { addButton, removeButton })
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    horizontalLayout->addWidget(addButton);
    horizontalLayout->addWidget(removeButton);
    verticalLayout->addLayout(horizontalLayout);

    listView = new VraxListView(page);
    listView->setObjectName(QStringLiteral("listView"));
    listView->setFrameShape(QFrame::Box);
    listView->setFrameShadow(QFrame::Plain);
    listView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    listView->setProperty("showDropIndicator", false);
    listView->setSelectionBehavior(QAbstractItemView::SelectRows);
    listView->setBatchSize(99);
    verticalLayout->addWidget(listView);
    retranslateUi(page);
}

void SettingsAccountWidgetForm::retranslateUi(QWidget *page)
{
    page->setWindowTitle(QString());
    listView->setAccessibleName(QCoreApplication::translate("SettingsDialog", "Accounts"));
    setControlAction(addButton, tr("Add an account"));
    addButton->setText(QString());
    setControlAction(removeButton, tr("Remove an account"));
    removeButton->setText(QString());
}

SettingsAccountWidget::SettingsAccountWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new SettingsAccountWidgetForm)
{
    ui->setupUi(this);
    m_connection = VraxDesktopDatabase().createConnection(QStringLiteral("SettingsAccountWidget"));
    m_model = new AccountListModel(this, m_connection->database());
    // One item per account for a screen reader; the delegate still reads the row's other fields from the table.
    ui->listView->setModel(new FirstColumnProxyModel(m_model, m_model));
    ui->listView->setAttribute(Qt::WA_MacShowFocusRect, false);
    ui->listView->setItemDelegate(new SettingsAccountDelegate(this));
    m_model->select();
    makeFirstAccountCurrent();
    ui->removeButton->setEnabled(false);

    connect(ui->addButton, &QPushButton::clicked, this, &SettingsAccountWidget::addAccount);
    connect(ui->listView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
        &SettingsAccountWidget::updateRemoveButton);
    connect(ui->removeButton, &QPushButton::clicked, this, &SettingsAccountWidget::removeAccount);
    connect(ui->listView, &QAbstractItemView::doubleClicked, this, &SettingsAccountWidget::editAccount);
    connect(m_model, &QAbstractItemModel::modelReset, this, &SettingsAccountWidget::makeFirstAccountCurrent);
}

void SettingsAccountWidget::makeFirstAccountCurrent()
{
    // The Tab key then lands on an account a screen reader names, and nothing is selected for removal by it.
    QAbstractItemModel *rows = ui->listView->model();
    if (!ui->listView->currentIndex().isValid() && rows->rowCount() > 0)
        ui->listView->selectionModel()->setCurrentIndex(rows->index(0, 0), QItemSelectionModel::NoUpdate);
}

SettingsAccountWidget::~SettingsAccountWidget()
{
    // The model works on the page's connection, which must outlive it.
    delete m_model;
    delete ui;
    m_connection.reset();
}

int SettingsAccountWidget::sqlIdOfRow(int row) const
{
    return m_model->index(row, 0).data().toInt();
}

void SettingsAccountWidget::updateRemoveButton(const QItemSelection &selected)
{
    ui->removeButton->setEnabled(!selected.indexes().isEmpty() && m_model->rowCount() >= 2);
}

void SettingsAccountWidget::addAccount()
{
    auto *dialog = new AccountEditDialog;
    // Nobody keeps the dialog: it goes when it closes, whatever the answer.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this] { m_model->select(); });
    dialog->show();
}

void SettingsAccountWidget::editAccount(const QModelIndex &index)
{
    Account *account = CentralInformationManager::instance()->account(sqlIdOfRow(index.row()));
    if (!account)
        return;
    AccountEditDialog dialog;
    dialog.updateTitle(account);
    if (dialog.exec() == QDialog::Accepted)
        m_model->select();
}

void SettingsAccountWidget::removeAccount()
{
    const QModelIndex current = ui->listView->selectionModel()->currentIndex();
    if (!current.isValid() || m_model->rowCount() <= 1)
        return;
    const int row = current.row();
    const int sqlId = sqlIdOfRow(row);
    if (!confirmRemoval(CentralInformationManager::instance()->account(sqlId)))
        return;

    // The stored row goes first: an account whose row stays would come back at the next start, so a refusal keeps
    // the account as it is.
    if (!m_model->removeRow(row)) {
        const QString reason = m_model->lastError().text();
        qWarning() << "SettingsAccountWidget: the account could not be deleted:" << reason;
        m_model->select();
        QMessageBox::warning(this, tr("Delete Account"), tr("The account could not be deleted: %1").arg(reason));
        return;
    }

    CentralInformationManager *registry = CentralInformationManager::instance();
    const QSharedPointer<Account> account = registry->sharedAccount(sqlId);
    QUrl server;
    bool deletingKey = false;
    if (account) {
        account->markDeleted();
        server = QUrl(account->server(), QUrl::TolerantMode);
        const APIkey::Token key = account->apiKey();
        if (key.kind == 0 && key.isValid()) {
            deletingKey = true;
            auto *helper = new APIv2Helper(account.data(), this);
            // The handler holds the account, so the key request never works on a deleted one.
            connect(helper, &APIv2Helper::finished, this, [helper, server, account] {
                removeCertificateIfUnused(server);
                helper->deleteLater();
            });
            helper->deleteAPIv2Key();
        }
        qDebug() << "SettingsAccountWidget: remove account" << account->displayName();
    }
    VraxDesktopApplication::instance()->closeServerWindow(sqlId);
    registry->removeAccount(sqlId);
    if (!deletingKey)
        removeCertificateIfUnused(server);

    m_model->select();
    // The remaining account's window opens behind the settings and the Polyvane window: the user is still at work
    // in the settings, which keep the keyboard whatever the window system does with a window it maps.
    if (m_model->rowCount() == 1) {
        VraxDesktopApplication::instance()->openServerWindowBehind(sqlIdOfRow(0));
        window()->activateWindow();
    }
}

bool SettingsAccountWidget::confirmRemoval(const Account *account)
{
    // The account the question is about, as the list names it; the names come from the user and the server.
    const QString named = account
        ? QStringLiteral("%1 (%2)\n%3").arg(account->displayName(), account->username(), account->server())
        : QString();
    return confirmDestructive(
        QMessageBox::Warning, tr("Delete Account"), tr("Are you sure you want to delete this account?"), this, named);
}

void SettingsAccountWidget::removeCertificateIfUnused(const QUrl &server)
{
    const QString host = server.host(QUrl::FullyDecoded);
    TrustManager *trust = TrustManager::instance();
    if (!trust->contains(host) || CentralInformationManager::instance()->accountCountForHost(host) != 0)
        return;
    trust->remove(host);
}

#include "moc_SettingsAccountWidget.cpp"
