#pragma once

#include <QUrl>
#include <QWidget>

class Account;
class QDialogButtonBox;
class QWebEngineView;
class SpinnerWidget;
class WebPage;

// The "Settings" tab of a device, probe, group or sensor: the server's own settings form in a web view, saved
// through the tab's Save button. Links in the form do not navigate the view: a link to another device or sensor
// goes to the host, help pages open outside.
class ObjectSettingsWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ObjectSettingsWidget(QWidget *parent = nullptr);
    ~ObjectSettingsWidget() override;

    void load(Account *account, int objId, const QString &objectType, bool saveAllowed);
    void setLoading(bool loading);

    // The host of the maker's knowledge base, whose articles open in the client's web window.
    static QString knowledgeBaseHost() { return QStringLiteral("kb.vrax.net"); }
    // The object a link points at when it is a device or sensor page with an "id" item; -1 otherwise.
    static int internalLinkObject(const QUrl &url);

    WebPage *page() const { return m_page; }
    QDialogButtonBox *buttonBox() const { return m_buttonBox; }

signals:
    void clickedInternalLink(int objid);
    void savedSettings();

private:
    void setupForm();
    void pageLoaded(bool ok);
    void checkedValidation(bool canSave);
    void save();
    void changedObject();
    void clickedLink(const QUrl &url);

    int m_objId = -1;
    QString m_objectType;
    bool m_saveAllowed = true;
    bool m_savedEmitted = false;
    SpinnerWidget *m_loadingSpinner = nullptr;
    QWebEngineView *m_view = nullptr;
    WebPage *m_page = nullptr;
    QDialogButtonBox *m_buttonBox = nullptr;
};
