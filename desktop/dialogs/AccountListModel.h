#pragma once

#include <QSqlTableModel>

// The rows of the accounts page: the local database's accounts table, whose first column, the account's id, is the
// row's item. Its delegate paints the account from the other columns; a screen reader reads the same words.
class AccountListModel : public QSqlTableModel
{
    Q_OBJECT
public:
    enum Column { IdColumn = 0, NameColumn = 2, ServerColumn = 3, UsernameColumn = 4 };

    AccountListModel(QObject *parent, const QSqlDatabase &database);

    // "Name (user)", as the row's first line shows it.
    static QString title(const QModelIndex &index);
    static QString columnText(const QModelIndex &index, int column);

    // The row's two API v2 marks, taken from the live account (both off when it is gone), and the words beside them.
    struct ApiV2Marks
    {
        bool activated = false;
        bool enabled = false;
    };
    static ApiV2Marks apiV2Marks(const QModelIndex &index);
    static QString activatedLabel();
    static QString enabledLabel();

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
};
