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

    HistoricdataWidget *form() const { return m_form; }

private:
    HistoricdataWidget *m_form = nullptr;
};
