/*
 * Turns an action into the address of a server form, loads it behind a spinner and lets the form's
 * own validation decide whether Save is enabled. An action is looked up in a table of forms, which
 * supplies the title and the address. Save submits the form by script and leaves the dialog open;
 * the outcome comes back later through the page's changedObject signal, which makes the dialog
 * emit its result and close. Because closing deletes the dialog, results are emitted before it.
 */
#include "WebModalDialog.h"

#include "desktop/api/BaseRequest.h"
#include "desktop/api/UrlFactory.h"
#include "desktop/web/WebPage.h"
#include "desktop/widgets/QuickSurface.h"
#include "shared/CredentialMask.h"
#include "shared/SpinnerWidget.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QShortcut>
#include <QStackedWidget>
#include <QTabBar>
#include <QUrlQuery>
#include <QVBoxLayout>
#include <QWebEngineView>

namespace {

// The form of an action: its window title, the text of the accept button (none: "Save") and its address for the
// selected objects, the single id being the one selected object or -1.
struct ActionForm
{
    // A WebModalDialog::Action value, held as int because callers pass the action as int.
    int action;
    const char *title;
    const char *acceptText;
    // A plain function pointer, so the lambdas in the table must not capture anything. They share
    // one signature and leave the arguments they don't need unnamed.
    QUrl (*url)(const Account *account, int singleId, const QList<int> &objIds, int subId);
};

// Supplies everything that differs between actions; a new action needs a row here, or
// setupForAction refuses it. The titles are only marked for translation at this point and are
// translated when a dialog is set up, in the language then active.
const ActionForm actionForms[] = {
    { WebModalDialog::AddSensor, QT_TRANSLATE_NOOP("WebModalDialog", "Add Sensor"), nullptr,
        [](const Account *account, int singleId, const QList<int> &, int) {
            return UrlFactory::addSensorPageUrl(account, singleId);
        } },
    { WebModalDialog::AddDevice, QT_TRANSLATE_NOOP("WebModalDialog", "Add Device"), nullptr,
        [](const Account *account, int singleId, const QList<int> &, int) {
            return UrlFactory::addDevicePageUrl(account, singleId);
        } },
    { WebModalDialog::AddGroup, QT_TRANSLATE_NOOP("WebModalDialog", "Add Group"), nullptr,
        [](const Account *account, int singleId, const QList<int> &, int) {
            return UrlFactory::addGroupPageUrl(account, singleId);
        } },
    { WebModalDialog::AddAutoDiscoveryGroup, QT_TRANSLATE_NOOP("WebModalDialog", "Add Auto-Discovery Group"), nullptr,
        [](const Account *account, int singleId, const QList<int> &, int) {
            return UrlFactory::addAutoDiscoveryGroupPageUrl(account, singleId);
        } },
    { WebModalDialog::AddMap, QT_TRANSLATE_NOOP("WebModalDialog", "Add Map"), nullptr,
        [](const Account *account, int, const QList<int> &, int) { return UrlFactory::addMapPageUrl(account); } },
    { WebModalDialog::AddLibrary, QT_TRANSLATE_NOOP("WebModalDialog", "Add Library"), nullptr,
        [](const Account *account, int, const QList<int> &, int) { return UrlFactory::addLibraryPageUrl(account); } },
    { WebModalDialog::AddReport, QT_TRANSLATE_NOOP("WebModalDialog", "Add Report"), nullptr,
        [](const Account *account, int singleId, const QList<int> &, int) {
            return UrlFactory::addReportForObjectPageUrl(account, singleId);
        } },
    { WebModalDialog::RunAutoDiscoveryWithTemplate,
        QT_TRANSLATE_NOOP("WebModalDialog", "Run Auto-Discovery with Template"), nullptr,
        [](const Account *account, int, const QList<int> &objIds, int) {
            // Takes the whole selection, as the settings form does, so it also works for several
            // objects, where singleId is -1.
            return UrlFactory::autoDiscoveryTemplatePageUrl(account, objIds);
        } },
    { WebModalDialog::CreateDeviceTemplate, QT_TRANSLATE_NOOP("WebModalDialog", "Create Device Template"), nullptr,
        [](const Account *account, int singleId, const QList<int> &, int) {
            return UrlFactory::createDeviceTemplatePageUrl(account, singleId);
        } },
    { WebModalDialog::CloneDevice, QT_TRANSLATE_NOOP("WebModalDialog", "Clone Device"), nullptr,
        [](const Account *account, int singleId, const QList<int> &, int) {
            return UrlFactory::duplicateDevicePageUrl(account, singleId);
        } },
    { WebModalDialog::CloneGroup, QT_TRANSLATE_NOOP("WebModalDialog", "Clone Group"), nullptr,
        [](const Account *account, int singleId, const QList<int> &, int) {
            return UrlFactory::duplicateGroupPageUrl(account, singleId);
        } },
    { WebModalDialog::EditRights, QT_TRANSLATE_NOOP("WebModalDialog", "Edit Rights"), nullptr,
        [](const Account *account, int singleId, const QList<int> &, int) {
            return UrlFactory::editRightsPageUrl(account, singleId);
        } },
    { WebModalDialog::EditSettings, QT_TRANSLATE_NOOP("WebModalDialog", "Edit Settings"), nullptr,
        [](const Account *account, int, const QList<int> &objIds, int) {
            return UrlFactory::multiEditPageUrl(account, objIds);
        } },
    { WebModalDialog::EditChannel, QT_TRANSLATE_NOOP("WebModalDialog", "Edit Channel"), nullptr,
        [](const Account *account, int singleId, const QList<int> &, int subId) {
            return UrlFactory::channelEditPageUrl(account, singleId, subId);
        } },
    { WebModalDialog::EditNotification, QT_TRANSLATE_NOOP("WebModalDialog", "Edit Notification"), nullptr,
        [](const Account *account, int singleId, const QList<int> &, int) {
            return UrlFactory::editNotificationPageUrl(account, singleId);
        } },
    { WebModalDialog::AddToplist, QT_TRANSLATE_NOOP("WebModalDialog", "Add Toplist"), nullptr,
        [](const Account *account, int singleId, const QList<int> &, int) {
            return UrlFactory::toplistAddPageUrl(account, singleId);
        } },
    { WebModalDialog::EditToplist, QT_TRANSLATE_NOOP("WebModalDialog", "Edit Toplist"), nullptr,
        [](const Account *account, int singleId, const QList<int> &, int subId) {
            return UrlFactory::toplistEditPageUrl(account, singleId, subId);
        } },
};

// The result points into the static table and stays valid for the whole run; nullptr stands for an
// action without a row.
const ActionForm *actionForm(int action)
{
    for (const ActionForm &form : actionForms) {
        if (form.action == action)
            return &form;
    }
    return nullptr;
}

QString actionText(const char *text)
{
    // The context has to equal the one in the QT_TRANSLATE_NOOP marks, otherwise the lookup finds
    // nothing and the source text is shown.
    return QCoreApplication::translate("WebModalDialog", text);
}

} // namespace

WebModalDialog::WebModalDialog(QWidget *parent)
    : QDialog(parent)
{
    // The dialog must be created with new, and callers must not use their pointer after it has
    // closed.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::ApplicationModal);
    setupForm();
    // The view is the page's parent, so the page is destroyed together with the view.
    m_page = new WebPage(m_view);
    // Switches on the page's form mode, without which no validation would be reported and Save
    // would stay disabled. It has to be set before a load finishes, because that is when the page
    // installs its form script.
    m_page->setReapplyAfterAjax(true);
    m_view->setPage(m_page);
    connect(m_page, &WebPage::pageLoaded, this, &WebModalDialog::pageLoaded);
    connect(m_page, &WebPage::checkedValidation, this, &WebModalDialog::checkedValidation);
    connect(m_page, &WebPage::changedObject, this, &WebModalDialog::changedObject);
    // Accepting does not close the dialog: it has to stay until the page reports the submission.
    connect(m_buttonBox, &QDialogButtonBox::accepted, this, &WebModalDialog::save);
    connect(m_buttonBox, &QDialogButtonBox::rejected, this, &QWidget::close);
    // A focused field of the page keeps Escape for itself; the dialog closes on it all the same, as Cancel does.
    new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);
}

void WebModalDialog::setupForm()
{
    setObjectName(QStringLiteral("WebModalDialog"));
    resize(900, 700);
    auto *layout = new QVBoxLayout(this);
    m_tabBar = new QTabBar(this);
    m_tabBar->setObjectName(QStringLiteral("tabBar"));
    m_tabBar->hide();
    layout->addWidget(m_tabBar);
    m_stack = new QStackedWidget(this);
    m_stack->setObjectName(QStringLiteral("stackedWidget"));
    m_spinner = new SpinnerWidget(m_stack, true);
    m_spinner->setObjectName(QStringLiteral("loadingSpinner"));
    // Added first, the spinner is the page the stack shows until a form has loaded.
    m_stack->addWidget(m_spinner);
    QuickSurface::prepare();
    m_view = new QWebEngineView(m_stack);
    m_view->setObjectName(QStringLiteral("webView"));
    m_view->setContextMenuPolicy(Qt::NoContextMenu);
    m_stack->addWidget(m_view);
    layout->addWidget(m_stack);
    m_buttonBox = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, this);
    m_buttonBox->setObjectName(QStringLiteral("buttonBox"));
    layout->addWidget(m_buttonBox);
    // There is no form to submit yet; the page's first validation report enables the button.
    setSaveEnabled(false);
}

bool WebModalDialog::openForAction(
    WebModalDialog *dialog, Account *account, int action, int objId, int subId, int extra)
{
    // Wraps the id in a list of one, so the forms for a single object receive exactly this id.
    return dialog && dialog->setupForAction(account, action, { objId }, subId, extra);
}

bool WebModalDialog::setupForAction(Account *account, int action, const QList<int> &objIds, int subId, int extra)
{
    const ActionForm *form = actionForm(action);
    // Checked before anything is changed, so a refused call leaves the dialog as it was.
    if (!account || !form) {
        qWarning() << "WebModalDialog: no form for action" << action << (account ? "" : "without an account");
        return false;
    }
    // For example, {42} gives 42, while {42, 43} and an empty list give -1.
    const int singleId = objIds.size() == 1 ? objIds.first() : -1;
    const QUrl url = form->url(account, singleId, objIds, subId);
    setWindowTitle(actionText(form->title));
    if (form->acceptText)
        m_buttonBox->button(QDialogButtonBox::Save)->setText(actionText(form->acceptText));
    m_action = action;
    m_objIds = objIds;
    // Indexed by tab number, so the addresses must stand in the same order as the tabs added
    // below.
    m_tabUrls = { url };
    // The settings of sensors come in two pages: the sensors' own and their channels'.
    if (action == EditSettings && extra == 7) {
        m_tabUrls.append(UrlFactory::multiEditChannelsPageUrl(account, objIds));
        m_tabBar->addTab(actionText(QT_TRANSLATE_NOOP("WebModalDialog", "Settings")));
        m_tabBar->addTab(actionText(QT_TRANSLATE_NOOP("WebModalDialog", "Channel Settings")));
        m_tabBar->show();
        // Connected only after the tabs exist: adding the first tab to an empty bar already emits
        // currentChanged, which would load the first page once here and again below. An index
        // outside the list yields an empty address.
        connect(m_tabBar, &QTabBar::currentChanged, this, [this](int index) { load(m_tabUrls.value(index)); });
    }
    load(url);
    return true;
}

void WebModalDialog::load(const QUrl &url)
{
    // The address can carry the login, so it is masked before it reaches the log.
    qInfo() << "WebModalDialog: opening" << maskCredentials(url.toString());
    // Switched off for the time of the load, since the form that was validated is about to be
    // replaced.
    setSaveEnabled(false);
    m_stack->setCurrentWidget(m_spinner);
    m_spinner->start();
    m_view->load(url);
}

// Applies the page's last verdict again, so a change of the permission shows on the button at once
// instead of at the next edit.
void WebModalDialog::setSaveAllowed(bool allowed)
{
    m_saveAllowed = allowed;
    setSaveEnabled(m_pageValid);
}

void WebModalDialog::pageLoaded(bool ok)
{
    m_spinner->stop();
    m_stack->setCurrentWidget(m_view);
    // Undoes the lock set by save(), also after a failed load, so that Cancel works again. The
    // Save button keeps its own enabled state when the box around it is switched.
    m_buttonBox->setEnabled(true);
    // After a failed load the form script has not run, so no verdict on this page will follow that
    // could correct the button.
    if (!ok)
        setSaveEnabled(false);
}

void WebModalDialog::checkedValidation(bool canSave)
{
    // Remembered so that setSaveAllowed can restore the button without waiting for another report.
    m_pageValid = canSave;
    setSaveEnabled(canSave);
}

void WebModalDialog::save()
{
    // Until the server's answer has loaded, a second Save would submit the form twice.
    m_buttonBox->setEnabled(false);
    // Relies on the jQuery that the server's page brings along. The navigation this causes is what
    // WebPage recognises as a submission, and it reports it after its delay of 1500 ms.
    m_page->runJavaScript(QStringLiteral("$('form').submit();"));
}

void WebModalDialog::changedObject()
{
    // The page can report again while the template script below is still pending; only the first
    // report counts.
    if (m_reported)
        return;
    m_reported = true;
    const QUrlQuery query(m_page->url());
    bool ok = false;
    // An address ending in "?id=2045" gives 2045; without an id, or with one that is no number, ok
    // is false and -1 is emitted.
    const int id = query.queryItemValue(QStringLiteral("id")).toInt(&ok);
    emit addedNewVraxObject(ok ? id : -1);
    // The other actions need nothing more from the page and can close at once. The template action
    // has to keep the page alive until its script has answered.
    if (m_action != RunAutoDiscoveryWithTemplate) {
        close();
        return;
    }
    // The template form names the chosen templates in its checked boxes.
    m_page->runJavaScript(
        QStringLiteral("$('input[type=checkbox]:checked').map(function() { return this.value; }).get();"),
        m_callbackGuard.wrap([this](const QVariant &result) {
            // With no box checked the list is empty and the signal is emitted all the same.
            emit triggeredDiscoverNow(m_objIds, result.toStringList());
            close();
        }));
}

void WebModalDialog::setSaveEnabled(bool on)
{
    // Both conditions must hold: a valid form stays locked without the permission, and the
    // permission alone does not unlock an invalid one.
    m_buttonBox->button(QDialogButtonBox::Save)->setEnabled(on && m_saveAllowed);
}

#include "moc_WebModalDialog.cpp"
