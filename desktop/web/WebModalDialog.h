#pragma once

#include "desktop/api/CallbackGuard.h"

#include <QDialog>
#include <QList>
#include <QUrl>

class Account;
class QDialogButtonBox;
class QStackedWidget;
class QTabBar;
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
        AddSensor = 0,
        AddDevice = 1,
        AddGroup = 2,
        AddAutoDiscoveryGroup = 3,
        EditChannel = 5,
        AddMap = 6,
        AddLibrary = 7,
        AddReport = 8,
        RunAutoDiscoveryWithTemplate = 9,
        CreateDeviceTemplate = 10,
        CloneDevice = 11,
        CloneGroup = 12,
        EditRights = 13,
        EditSettings = 14,
        EditNotification = 15,
        AddToplist = 16,
        EditToplist = 17,
    };
    Q_ENUM(Action)

    explicit WebModalDialog(QWidget *parent = nullptr);

    // Sets the dialog up for an action on one object; subId names a part of it (a channel, for instance). False,
    // and nothing loaded, without an account or for an action the dialog does not know.
    static bool openForAction(WebModalDialog *dialog, Account *account, int action, int objId, int subId, int extra);
    bool setupForAction(Account *account, int action, const QList<int> &objIds, int subId, int extra);

    // While false, Save stays disabled whatever the page reports (a disconnected probe cannot take settings).
    void setSaveAllowed(bool allowed);
    bool saveAllowed() const { return m_saveAllowed; }
    // Tabs of a form with several pages (the settings of sensors); hidden otherwise.
    QTabBar *tabBar() const { return m_tabBar; }

    WebPage *page() const { return m_page; }
    QDialogButtonBox *buttonBox() const { return m_buttonBox; }

signals:
    // The server took the form; newObjId is the "id" of the address the page ended on, -1 without one.
    void addedNewVraxObject(int newObjId);
    // The auto-discovery template form was confirmed: run the discovery of the objects with these templates.
    void triggeredDiscoverNow(const QList<int> &ids, const QStringList &templates);

private:
    void setupForm();
    void pageLoaded(bool ok);
    void checkedValidation(bool canSave);
    void save();
    void changedObject();
    void setSaveEnabled(bool on);
    void load(const QUrl &url);

    QStackedWidget *m_stack = nullptr;
    SpinnerWidget *m_spinner = nullptr;
    QWebEngineView *m_view = nullptr;
    WebPage *m_page = nullptr;
    QDialogButtonBox *m_buttonBox = nullptr;
    QTabBar *m_tabBar = nullptr;
    QList<QUrl> m_tabUrls;
    QList<int> m_objIds;
    int m_action = -1;
    bool m_reported = false;
    bool m_saveAllowed = true;
    bool m_pageValid = false;
    // The page is the dialog's grandchild: it answers a pending script only after this dialog's members are gone.
    CallbackGuard m_callbackGuard;
};
