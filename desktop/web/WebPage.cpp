#include "WebPage.h"

#include "shared/Paths.h"
#include "shared/SharedOpenGlContext.h"

#include <QCoreApplication>
#include <QDebug>
#include <QTimer>
#include <QUrlQuery>
#include <QWebEngineProfile>
#include <QWebEngineScript>

namespace {

// Hides the form's own button boxes (again after every AJAX completion, which may bring them back) and reports
// the number of visible validation errors a second after the load and after every edit, selection and click in a
// form. The page's own handlers run first, so that the report sees their verdict.
const char *const formModeScript = R"JS(
(function () {
    function hideBoxes() {
        document.querySelectorAll('.submitbuttonbox, .quick-action-wrapper').forEach(function (box) {
            box.style.display = 'none';
        });
    }
    function report() {
        var errors = 0;
        document.querySelectorAll('label.error').forEach(function (label) {
            if (label.offsetParent !== null)
                ++errors;
        });
        console.info('validateerror=' + errors);
    }
    function reportSoon() { setTimeout(report, 0); }
    hideBoxes();
    if (window.vraxFormWatcher)
        return;
    window.vraxFormWatcher = true;
    if (window.jQuery)
        jQuery(document).ajaxComplete(hideBoxes);
    setTimeout(report, 1000);
    document.addEventListener('keyup', function (event) {
        if (event.target.matches && event.target.matches('input, textarea'))
            reportSoon();
    });
    document.addEventListener('change', function (event) {
        if (event.target.matches && event.target.matches('select'))
            reportSoon();
    });
    document.addEventListener('click', function (event) {
        if (event.target.closest && event.target.closest('form'))
            reportSoon();
    });
})();
)JS";

bool isMapPage(const QUrl &url)
{
    return url.fileName() == QLatin1String("map.htm");
}

} // namespace

WebPage::WebPage(QObject *parent)
    : WebPage(defaultProfile(), parent)
{ }

WebPage::WebPage(QWebEngineProfile *profile, QObject *parent)
    : QWebEnginePage(profile, parent)
    , m_submitTimer(new QTimer(this))
{
    m_submitTimer->setSingleShot(true);
    m_submitTimer->setInterval(submitReportDelayMs);
    connect(m_submitTimer, &QTimer::timeout, this, &WebPage::emitPendingSubmission);
    connect(this, &QWebEnginePage::loadFinished, this, &WebPage::onLoadFinished);
    connect(this, &QWebEnginePage::renderProcessTerminated, this, &WebPage::onRenderProcessTerminated);
}

WebPage::~WebPage()
{
    // Whatever the engine still signals from its destructor would reach this page's slots, and views torn down
    // around the page, after this destructor ran.
    blockSignals(true);
}

void WebPage::onRenderProcessTerminated(RenderProcessTerminationStatus status)
{
    if (status == NormalTerminationStatus || (m_maxReloads && m_reloads >= *m_maxReloads))
        return;
    ++m_reloads;
    qWarning() << "WebPage: the page's render process ended abnormally (" << status << "), reloading";
    // The engine is still tearing the old renderer down when this is signalled.
    QTimer::singleShot(0, this, [this] { triggerAction(Reload); });
}

QWebEngineProfile *WebPage::defaultProfile()
{
    static QWebEngineProfile *profile = [] {
        SharedOpenGlContext::ensure();
        auto *created = new QWebEngineProfile(QStringLiteral("vraxdesktop"), QCoreApplication::instance());
        created->setCachePath(webEngineCachePath());
        created->setPersistentStoragePath(webEngineStoragePath());
        created->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
        return created;
    }();
    return profile;
}

bool WebPage::acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame)
{
    if (!isMainFrame)
        return true;
    if (type == NavigationTypeLinkClicked) {
        // A click is no submission: reporting it would make the host reload the page and drop unsaved edits.
        emit clickedBreadcrumb(url);
        return false;
    }
    if (type != NavigationTypeFormSubmitted && type != NavigationTypeRedirect)
        return true;
    const QUrlQuery query(url);
    if (isMapPage(url)) {
        if (query.hasQueryItem(QStringLiteral("id")))
            emit redirectToOtherObj(query.queryItemValue(QStringLiteral("id")).toInt());
        return true;
    }
    if (!m_homePath.isEmpty() && url.path() == m_homePath) {
        m_homePath.clear();
        reportSubmission(SubmittedToHomePath);
    } else if (url.query().contains(QLatin1String("id="))) {
        reportSubmission(SubmittedObject);
    }
    return true;
}

void WebPage::javaScriptConsoleMessage(
    JavaScriptConsoleMessageLevel level, const QString &message, int lineNumber, const QString &sourceID)
{
    if (m_formMode && level == InfoMessageLevel && message.startsWith(validationPrefix())) {
        emit checkedValidation(message == validationPrefix() + QLatin1Char('0'));
        return;
    }
    QWebEnginePage::javaScriptConsoleMessage(level, message, lineNumber, sourceID);
}

void WebPage::onLoadFinished(bool ok)
{
    if (!m_formMode || !ok) {
        emit pageLoaded(ok);
        return;
    }
    runJavaScript(QString::fromLatin1(formModeScript), QWebEngineScript::MainWorld,
        m_callbackGuard.wrap([this, ok](const QVariant &) { emit pageLoaded(ok); }));
}

// One submission makes one report: its redirects, arriving within the delay, belong to it.
void WebPage::reportSubmission(SubmitReason reason)
{
    if (m_submitTimer->isActive())
        return;
    m_pendingReason = reason;
    m_submitTimer->start();
}

void WebPage::emitPendingSubmission()
{
    emit changedObject(m_pendingReason);
}

#include "moc_WebPage.cpp"
