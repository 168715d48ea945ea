#include "WebModalDialog.h"

#include "desktop/api/BaseRequest.h"
#include "desktop/api/UrlFactory.h"
#include "desktop/web/WebPage.h"
#include "shared/SpinnerWidget.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QUrlQuery>
#include <QVBoxLayout>
#include <QWebEngineView>

namespace {

// The form of an action: its window title, the text of the accept button (none: "Save") and its address for the
// selected objects, the single id being the one selected object or -1.
struct ActionForm
{
    int action;
    const char *title;
    const char *acceptText;
    QUrl (*url)(const Account *account, int singleId, const QList<int> &objIds, int subId);
};

const ActionForm actionForms[] = {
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
};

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
    return QCoreApplication::translate("WebModalDialog", text);
}

} // namespace

WebModalDialog::WebModalDialog(QWidget *parent)
    : QDialog(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::ApplicationModal);
    setupForm();
    m_page = new WebPage(m_view);
    m_page->setReapplyAfterAjax(true);
    m_view->setPage(m_page);
    connect(m_page, &WebPage::pageLoaded, this, &WebModalDialog::pageLoaded);
    connect(m_page, &WebPage::checkedValidation, this, &WebModalDialog::checkedValidation);
    connect(m_page, &WebPage::changedObject, this, &WebModalDialog::changedObject);
    connect(m_buttonBox, &QDialogButtonBox::accepted, this, &WebModalDialog::save);
    connect(m_buttonBox, &QDialogButtonBox::rejected, this, &QWidget::close);
}

void WebModalDialog::setupForm()
{
    setObjectName(QStringLiteral("WebModalDialog"));
    resize(900, 700);
    auto *layout = new QVBoxLayout(this);
    m_stack = new QStackedWidget(this);
    m_stack->setObjectName(QStringLiteral("stackedWidget"));
    m_spinner = new SpinnerWidget(m_stack, true);
    m_spinner->setObjectName(QStringLiteral("loadingSpinner"));
    m_stack->addWidget(m_spinner);
    m_view = new QWebEngineView(m_stack);
    m_view->setObjectName(QStringLiteral("webView"));
    m_view->setContextMenuPolicy(Qt::NoContextMenu);
    m_stack->addWidget(m_view);
    layout->addWidget(m_stack);
    m_buttonBox = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, this);
    m_buttonBox->setObjectName(QStringLiteral("buttonBox"));
    layout->addWidget(m_buttonBox);
    setSaveEnabled(false);
}

bool WebModalDialog::openForAction(
    WebModalDialog *dialog, Account *account, int action, int objId, int subId, int extra)
{
    return dialog && dialog->setupForAction(account, action, { objId }, subId, extra);
}

bool WebModalDialog::setupForAction(Account *account, int action, const QList<int> &objIds, int subId, int extra)
{
    Q_UNUSED(extra)
    const ActionForm *form = actionForm(action);
    if (!account || !form) {
        qWarning() << "WebModalDialog: no form for action" << action << (account ? "" : "without an account");
        return false;
    }
    const int singleId = objIds.size() == 1 ? objIds.first() : -1;
    const QUrl url = form->url(account, singleId, objIds, subId);
    setWindowTitle(actionText(form->title));
    if (form->acceptText)
        m_buttonBox->button(QDialogButtonBox::Save)->setText(actionText(form->acceptText));
    qInfo() << "WebModalDialog: opening" << maskCredentials(url.toString());
    m_stack->setCurrentWidget(m_spinner);
    m_spinner->start();
    m_view->load(url);
    return true;
}

void WebModalDialog::pageLoaded(bool ok)
{
    m_spinner->stop();
    m_stack->setCurrentWidget(m_view);
    m_buttonBox->setEnabled(true);
    if (!ok)
        setSaveEnabled(false);
}

void WebModalDialog::checkedValidation(bool canSave)
{
    setSaveEnabled(canSave);
}

void WebModalDialog::save()
{
    // Until the server's answer has loaded, a second Save would submit the form twice.
    m_buttonBox->setEnabled(false);
    m_page->runJavaScript(QStringLiteral("$('form').submit();"));
}

void WebModalDialog::changedObject()
{
    if (m_reported)
        return;
    m_reported = true;
    const QUrlQuery query(m_page->url());
    bool ok = false;
    const int id = query.queryItemValue(QStringLiteral("id")).toInt(&ok);
    emit addedNewVraxObject(ok ? id : -1);
    close();
}

void WebModalDialog::setSaveEnabled(bool on)
{
    m_buttonBox->button(QDialogButtonBox::Save)->setEnabled(on);
}

#include "moc_WebModalDialog.cpp"
