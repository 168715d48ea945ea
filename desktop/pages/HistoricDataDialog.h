#pragma once

#include <QDialog>

class Account;
class HistoricdataWidget;

// The historic data export of one object in a modal window of its own, which goes when it is closed.
class HistoricDataDialog : public QDialog
{
    Q_OBJECT
public:
    HistoricDataDialog(Account *account, int objId, const QString &objectName, QWidget *parent = nullptr);

    // Opens the export for an object of the account, modal to the whole application, without waiting for it;
    // nothing when the registry no longer has the account.
    static void showFor(int accountSqlId, const QString &objectName, int objId, QWidget *parent);

    HistoricdataWidget *form() const { return m_form; }

private:
    HistoricdataWidget *m_form = nullptr;
};
