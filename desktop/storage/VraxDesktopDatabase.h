#pragma once

#include "CryptDatabase.h"

#include <QCoreApplication>
#include <QList>
#include <QPair>
#include <QStringList>

class Account;

// The application's encrypted local database "vraxdesktop.db": accounts, device tools and search histories.
// Construct one wherever it is needed; every operation opens and closes a connection of its own.
class VraxDesktopDatabase : public CryptDatabase
{
    Q_DECLARE_TR_FUNCTIONS(VraxDesktopDatabase)

public:
    VraxDesktopDatabase();
    ~VraxDesktopDatabase() override;

    bool databaseCreation() override;
    qint32 applicationId() const override;
    QString databasePath() const override;

    bool createDeviceToolsTable(QSqlDatabase &connection);
    bool createPolyvaneSearchHistoryTable(QSqlDatabase &connection);

    QList<Account *> accounts();
    int accountCount();
    // Inserts an account without a row (sqlId 0 or less) and returns its new id, 0 when the insert failed;
    // otherwise updates its row and returns its sqlId, also when the update failed. stored, when given, tells
    // whether the row was written (a full disk refuses it).
    int saveAccount(Account *account, bool *stored = nullptr);
    int createAccount(Account *account);
    int updateAccount(Account *account, bool *stored = nullptr);
    // What keeps a row from being written, as the clause that ends each message of a refused save, so that every
    // such message names the same causes in the same words.
    static QString saveFailureCauses();

    void saveSearchTerm(const QString &term);
    bool isSearchTermPresent(const QString &term);
    bool isSearchTermPresent(QSqlDatabase &connection, const QString &term);
    void addSearchTerm(const QString &term);
    void addSearchTerm(QSqlDatabase &connection, const QString &term);
    void increaseSearchTermQueryCount(const QString &term);
    void increaseSearchTermQueryCount(QSqlDatabase &connection, const QString &term);
    QStringList searchLastItems();
    QStringList searchLastItems(QSqlDatabase &connection);
    QStringList searchTerm(const QString &text);
    QStringList searchTerm(QSqlDatabase &connection, const QString &text);
    QStringList searchEmailTerm(const QString &text);
    QStringList searchEmailTerm(QSqlDatabase &connection, const QString &text);

    void savePolyvaneSearchTerm(const QString &term, int filter);
    bool isPolyvaneSearchTermPresent(const QString &term, int filter);
    bool isPolyvaneSearchTermPresent(QSqlDatabase &connection, const QString &term, int filter);
    void addPolyvaneSearchTerm(const QString &term, int filter);
    void addPolyvaneSearchTerm(QSqlDatabase &connection, const QString &term, int filter);
    void increasePolyvaneSearchTermQueryCount(const QString &term, int filter);
    void increasePolyvaneSearchTermQueryCount(QSqlDatabase &connection, const QString &term, int filter);
    QList<QPair<QString, int>> polyvaneSearchLastItems();
    QList<QPair<QString, int>> polyvaneSearchLastItems(QSqlDatabase &connection);

private:
    bool insertFreeHistoryRows(QSqlDatabase &connection, const QString &table, const QString &label);
    QStringList termsLike(QSqlDatabase &connection, const QString &pattern);
    // The values of the account's row, in column order; secrets are left out when the file is not encrypted.
    QVariantList accountValues(const Account &account);
};
