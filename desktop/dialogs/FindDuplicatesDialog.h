#pragma once

#include "desktop/viewkit/Navigator.h"

#include <QDialog>
#include <QTextBrowser>

class Account;
class BaseNavigationParameters;
class QLabel;
class SpinnerWidget;

// Shows the server's HTML answer as it is, but never fetches anything it names: no images, no style sheets, no
// files. Links are the dialog's to handle.
class InertTextBrowser : public QTextBrowser
{
public:
    explicit InertTextBrowser(QWidget *parent = nullptr);
    QVariant loadResource(int type, const QUrl &name) override;
};

// The objects the server takes for duplicates of one object; a link to one of them moves the server window to it
// in the devices view. Deletes itself when closed.
class FindDuplicatesDialog : public QDialog
{
    Q_OBJECT
public:
    FindDuplicatesDialog(Account *account, int objectId, QWidget *parent = nullptr);

    // The object a link names: its query must be "id=" and a number; 0 otherwise.
    static int linkedObjectId(const QUrl &link);

signals:
    void navigateTo(Navigator::Destination destination, BaseNavigationParameters *parameters);

private:
    void htmlReceived(const QString &html);
    void requestFailed(const QString &message);
    void linkClicked(const QUrl &link);

    int m_accountId;
    InertTextBrowser *m_browser = nullptr;
    SpinnerWidget *m_spinner = nullptr;
    QLabel *m_error = nullptr;
};
