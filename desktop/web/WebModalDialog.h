#pragma once

#include <QDialog>
#include <QList>
#include <QUrl>

class Account;
class QDialogButtonBox;
class QStackedWidget;
class QWebEngineView;
class SpinnerWidget;
class WebPage;

// A modal dialog around one of the server's web forms for adding or editing an object. The form's own buttons are
// hidden; the dialog's Save submits the form once the page reports that it validates. When the server took the
// form the dialog reports it and deletes itself.
class WebModalDialog : public QDialog
{
    Q_OBJECT
public:
    enum Action {
        EditChannel = 5,
        EditNotification = 15,
        AddToplist = 16,
    };
    Q_ENUM(Action)

    explicit WebModalDialog(QWidget *parent = nullptr);

    // Sets the dialog up for an action on one object; subId names a part of it (a channel, for instance). False,
    // and nothing loaded, without an account or for an action the dialog does not know.
    static bool openForAction(WebModalDialog *dialog, Account *account, int action, int objId, int subId, int extra);
    bool setupForAction(Account *account, int action, const QList<int> &objIds, int subId, int extra);

    WebPage *page() const { return m_page; }
    QDialogButtonBox *buttonBox() const { return m_buttonBox; }

signals:
    // The server took the form; newObjId is the "id" of the address the page ended on, -1 without one.
    void addedNewVraxObject(int newObjId);

private:
    void setupForm();
    void pageLoaded(bool ok);
    void checkedValidation(bool canSave);
    void save();
    void changedObject();
    void setSaveEnabled(bool on);

    QStackedWidget *m_stack = nullptr;
    SpinnerWidget *m_spinner = nullptr;
    QWebEngineView *m_view = nullptr;
    WebPage *m_page = nullptr;
    QDialogButtonBox *m_buttonBox = nullptr;
    bool m_reported = false;
};
