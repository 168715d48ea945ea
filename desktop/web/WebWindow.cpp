/*
 * Shows server pages in a window of their own, behind a spinner until the first one has loaded.
 * With a PDF path the window prints the loaded page to that file, opens the result and closes
 * itself; with a rotation started it steps through its addresses by timer. Links clicked in the
 * page are not followed here: WebPage reports them, and they go to the system's browser, to the
 * sensors list or to the object in the devices view. Size and position are restored at
 * construction and saved on closing.
 */
#include "WebWindow.h"

#include "desktop/api/BaseRequest.h"
#include "desktop/api/GetSensorDetailsRequest.h"
#include "desktop/api/VraxClient.h"
#include "desktop/core/CentralInformationManager.h"
#include "desktop/storage/Account.h"
#include "desktop/viewkit/DevicesNavigationParameters.h"
#include "desktop/viewkit/Navigator.h"
#include "desktop/viewkit/SensorsNavigationParameters.h"
#include "desktop/web/WebPage.h"
#include "desktop/widgets/QuickSurface.h"
#include "desktop/widgets/UiHelpers.h"
#include "shared/AppSettings.h"
#include "shared/BaseWindowManager.h"
#include "shared/CredentialMask.h"
#include "shared/SpinnerWidget.h"
#include "shared/VraxDesktopApplication.h"

#include <QAction>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QPageLayout>
#include <QPageSize>
#include <QStackedWidget>
#include <QTimer>
#include <QUrlQuery>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace {

const QString webWindowGroup = QStringLiteral("webwindow");

} // namespace

namespace WebWindowInternal {
// Gives nullptr when there is no application object, so callers have to check the result.
BaseWindowManager *windowManager()
{
    const VraxDesktopApplication *application = VraxDesktopApplication::instance();
    return application ? application->windowManager() : nullptr;
}
} // namespace WebWindowInternal

// Keeps the account's id and GUID instead of the pointer, so nothing dangles if the account is
// removed while the window is open; clickedBreadcrumb looks it up anew.
WebWindow::WebWindow(const QStringList &urls, const QString &pdfFilePath, Account *account, QWidget *parent)
    : QMainWindow(parent)
    , m_urls(urls)
    , m_pdfFilePath(pdfFilePath)
    , m_accountId(account ? account->sqlId() : -1)
    , m_serverGuid(account ? account->serverGuid() : QString())
{
    // Both the first load and the modulo in rotateUrl need at least one address.
    Q_ASSERT(!urls.isEmpty());
    setAttribute(Qt::WA_DeleteOnClose);
    setupForm();
    // Index 0 is the loading page, because setupForm adds it to the stack first.
    m_stack->setCurrentIndex(0);
    m_spinner->start();

    QuickSurface::prepare();
    m_view = new QWebEngineView(m_webPage);
    m_view->setContextMenuPolicy(Qt::NoContextMenu);
    connect(m_view, &QWebEngineView::titleChanged, this, &WebWindow::titleChanged);
    auto *page = new WebPage(WebPage::defaultProfile(), m_view);
    // A page whose renderer keeps crashing is reloaded twice and then left alone.
    page->setMaxReloads(2);
    m_view->setPage(page);
    m_view->load(QUrl(m_urls.first()));
    m_webPage->layout()->addWidget(m_view);
    connect(page, &WebPage::pageLoaded, this, &WebWindow::loadFinished);
    connect(page, &WebPage::clickedBreadcrumb, this, &WebWindow::clickedBreadcrumb);

    auto *closeAction = new QAction(this);
    closeAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
    connect(closeAction, &QAction::triggered, this, &QWidget::close);
    // An action's shortcut works only once the action belongs to a widget; no menu shows this one.
    addAction(closeAction);

    AppSettings settings;
    settings.beginGroup(webWindowGroup);
    // Runs after setupForm, whose 800 by 600 therefore remains only when nothing usable has been
    // saved.
    restoreGeometry(settings.value(QStringLiteral("geometry")).toByteArray());
    // The version 0 must equal the one closeEvent saves with, otherwise the state is rejected.
    restoreState(settings.value(QStringLiteral("state")).toByteArray(), 0);
    settings.endGroup();
}

WebWindow::~WebWindow() = default;

void WebWindow::setupForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("WebWindow"));
    resize(800, 600);
    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("centralwidget"));
    auto *layout = new QVBoxLayout(central);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_stack = new QStackedWidget(central);
    m_stack->setObjectName(QStringLiteral("stackedWidget"));
    layout->addWidget(m_stack);
    auto *loadingPage = new QWidget(m_stack);
    loadingPage->setObjectName(QStringLiteral("loadingPage"));
    auto *loadingLayout = new QVBoxLayout(loadingPage);
    loadingLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    m_spinner = new SpinnerWidget(loadingPage, true);
    m_spinner->setObjectName(QStringLiteral("loadingSpinner"));
    loadingLayout->addWidget(m_spinner, 0, Qt::AlignCenter);
    m_stack->addWidget(loadingPage);
    m_webPage = new QWidget(m_stack);
    m_webPage->setObjectName(QStringLiteral("webPage"));
    auto *webLayout = new QVBoxLayout(m_webPage);
    webLayout->setObjectName(QStringLiteral("webPageParentLayout"));
    webLayout->setContentsMargins(0, 0, 0, 0);
    m_stack->addWidget(m_webPage);
    setCentralWidget(central);
}

QWebEnginePage *WebWindow::page() const
{
    return m_view->page();
}

// User name and passhash are percent-encoded so that characters such as "&" cannot split the
// query: "a&b" becomes "a%26b". All values go into one arg() call, which replaces the markers in a
// single pass; with chained calls, a "%2F" from an encoded slash would be taken for marker %2.
QUrl WebWindow::systemStatusUrl(const QString &server, const QString &username, const QString &passhash)
{
    // The page's own action travels encoded as a bare query item, as the server's mobile login expects it.
    return QUrl(
        QStringLiteral("%1/wingui.htm?android=true&username=%2&passhash=%3&%4")
            .arg(server, QString::fromLatin1(QUrl::toPercentEncoding(username)),
                QString::fromLatin1(QUrl::toPercentEncoding(passhash)),
                QString::fromLatin1(QUrl::toPercentEncoding(QStringLiteral("action=/controls/systemstatus.htm")))),
        QUrl::StrictMode);
}

// Compares host names only, ignoring letter case; scheme and port play no part. A link without a
// host, such as a mail address, never counts as the server's.
bool WebWindow::isOnServer(const QUrl &url, const QString &server)
{
    const QString linkHost = url.host(QUrl::FullyDecoded);
    const QString serverHost = QUrl(server, QUrl::TolerantMode).host(QUrl::FullyDecoded);
    return !linkHost.isEmpty() && linkHost.compare(serverHost, Qt::CaseInsensitive) == 0;
}

// Maps the status codes of a link's query to an entry of the sensors list's secondary selection,
// or -1 when no known code occurs. If several codes occur, the order of the tests decides.
int WebWindow::sensorsSelectionForBreadcrumb(const QString &query)
{
    const auto has = [&query](std::initializer_list<int> codes) {
        for (int code : codes) {
            if (query.contains(QStringLiteral("filter_status=%1").arg(code)))
                return true;
        }
        return false;
    };
    // Substring tests: "filter_status=1" also matches 10 to 14, so the later, longer codes override it.
    int selection = -1;
    // Has to come before the test for 1, which "filter_status=11" and "filter_status=12" would
    // also pass.
    if (has({ 7, 8, 9, 11, 12 }))
        selection = 7;
    else if (has({ 0, 1, 6 }))
        selection = 8;
    // Overrides the choice above: "filter_status=10" first gives 8 through its leading 1, then 6
    // here.
    if (has({ 2, 3 }))
        selection = 1;
    else if (has({ 4 }))
        selection = 2;
    else if (has({ 5 }))
        selection = 3;
    else if (has({ 10 }))
        selection = 6;
    else if (has({ 13 }))
        selection = 4;
    else if (has({ 14 }))
        selection = 5;
    return selection;
}

void WebWindow::titleChanged(const QString &title)
{
    // A page without a title of its own is titled with its address, which carries the login.
    setWindowTitle(maskCredentials(title));
}

void WebWindow::loadFinished(bool ok)
{
    qDebug() << "WebWindow::loadFinished(" << ok << ")";
    m_spinner->stop();
    m_stack->setCurrentWidget(m_webPage);
    // Without a PDF path the window is an ordinary viewer and the work ends here.
    if (m_pdfFilePath.isEmpty())
        return;
    if (!ok) {
        // Printing the error page would write a file that looks like the report.
        loadPDF(m_pdfFilePath, false);
        return;
    }
    // A page can finish loading more than once, after a crash for instance; the unique connection
    // keeps loadPDF from running several times for one print.
    connect(page(), &QWebEnginePage::pdfPrintingFinished, this, &WebWindow::loadPDF, Qt::UniqueConnection);
    // Printing is asynchronous, so the window has to live until pdfPrintingFinished arrives.
    page()->printToPdf(m_pdfFilePath,
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(), QPageLayout::Point, QMarginsF()));
}

void WebWindow::loadPDF(const QString &filePath, bool success)
{
    if (success) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(filePath));
    } else {
        // Leaves no partial file behind that could be mistaken for a finished one.
        QFile::remove(filePath);
        qWarning().noquote() << "The PDF file" << filePath << "could not be written";
        // Has no parent because this window closes right afterwards.
        showActionFailure(
            nullptr, tr("PDF File"), tr("The PDF file %1 could not be written.").arg(filePath), QString());
    }
    // Also deletes the window, including one that was never shown.
    close();
}

void WebWindow::startRotation(int seconds)
{
    // The timer is created and connected once; further calls only restart it with the new
    // interval, 30 seconds being 30000 ms.
    if (!m_rotationTimer) {
        m_rotationTimer = new QTimer(this);
        connect(m_rotationTimer, &QTimer::timeout, this, &WebWindow::rotateUrl);
    }
    m_rotationTimer->stop();
    m_rotationTimer->start(seconds * 1000);
}

void WebWindow::rotateUrl()
{
    // Wraps around: with three addresses the index runs 0, 1, 2, 0. A single address is simply
    // loaded again each time.
    m_currentIndex = (m_currentIndex + 1) % m_urls.size();
    const QString url = m_urls.at(m_currentIndex);
    qDebug() << "WebWindow::rotateUrl to" << m_currentIndex + 1 << "/" << m_urls.size() << maskCredentials(url);
    // The spinner is not brought back, so the old page stays visible until the next one appears.
    m_view->load(QUrl(url));
}

void WebWindow::clickedBreadcrumb(const QUrl &url)
{
    Account *account = CentralInformationManager::instance()->account(m_accountId);
    // Links to other hosts, or from a window whose account is not found, leave the client,
    // provided isWebAddress accepts them; the rest are ignored.
    if (!account || !isOnServer(url, account->server())) {
        if (isWebAddress(url))
            QDesktopServices::openUrl(url);
        return;
    }
    const QString query = url.query();
    // Tested before the object link, so a filter link opens the sensors list even if its query
    // also has an id.
    if (query.contains(QLatin1String("filter_status"))) {
        openLinkedSensors(m_serverGuid, query);
        return;
    }
    // The callback captures the GUID by value and does not touch the window. The window is still
    // passed as context, so an answer arriving after its destruction is dropped.
    openLinkedObject(account, url, this, [serverGuid = m_serverGuid](DevicesNavigationParameters *parameters) {
        if (!parameters)
            return;
        // The parameters belong to this callback until the window manager receives them; without
        // one they must be deleted here.
        if (BaseWindowManager *windowManager = WebWindowInternal::windowManager())
            windowManager->navigateServerWindow(serverGuid, Navigator::Devices, parameters);
        else
            delete parameters;
    });
}

// Asks the server for the object's parent, which the link does not contain, and calls navigate
// when the answer arrives. A link without an id causes neither a request nor a call.
void WebWindow::openLinkedObject(Account *account, const QUrl &url, QObject *context,
    const std::function<void(DevicesNavigationParameters *parameters)> &navigate)
{
    const QUrlQuery items(url);
    if (!items.hasQueryItem(QStringLiteral("id")))
        return;
    const int objectId = items.queryItemValue(QStringLiteral("id")).toInt();
    // Copied now because the answer comes later, when the account may no longer exist.
    const int accountSqlId = account->sqlId();
    auto *request = new GetSensorDetailsRequest(
        VraxClient::instance(), account, objectId, QStringLiteral("sensorxref"), QStringLiteral("parentid"), context);
    QObject::connect(request, &AbstractRequest::jsonReceived, context,
        [request, navigate, accountSqlId, objectId](const QJsonObject &root) {
            // Deferred deletion, as the request is still emitting this signal.
            request->deleteLater();
            const QJsonArray rows = root.value(QLatin1String("sensorxref")).toArray();
            if (rows.isEmpty()) {
                qDebug() << "No parentid received for object" << objectId;
                // The server answered but listed no such object, so there is nothing to open; a
                // failed request, below, still opens the object with 0 as parent.
                navigate(nullptr);
                return;
            }
            const int parentId = rows.first().toObject().value(QLatin1String("parentid")).toInt();
            navigate(DevicesNavigationParameters::create()->setObject(accountSqlId, objectId, parentId));
        });
    QObject::connect(request, &BaseRequest::error, context, [request, navigate, accountSqlId, objectId] {
        request->deleteLater();
        navigate(DevicesNavigationParameters::create()->setObject(accountSqlId, objectId, 0));
    });
    // Started last, when both outcomes are connected.
    request->go();
}

void WebWindow::openLinkedSensors(const QString &serverGuid, const QString &query)
{
    BaseWindowManager *windowManager = WebWindowInternal::windowManager();
    const int selection = sensorsSelectionForBreadcrumb(query);
    // Checked before the parameters are created, so none are left over when there is nowhere to go
    // or no known status.
    if (!windowManager || selection < 0)
        return;
    windowManager->navigateServerWindow(serverGuid, Navigator::Sensors,
        SensorsNavigationParameters::create()->setPrimarySelection(0)->setSecondarySelection(selection));
}

void WebWindow::closeEvent(QCloseEvent *event)
{
    AppSettings settings;
    settings.beginGroup(webWindowGroup);
    settings.setValue(QStringLiteral("geometry"), saveGeometry());
    settings.setValue(QStringLiteral("state"), saveState(0));
    settings.endGroup();
    // Writes the settings out at once instead of at some later time.
    settings.sync();
    QMainWindow::closeEvent(event);
}

// With a file path the window stays hidden and works only as a printer: loadPDF closes it when the
// file is done or has failed. Either way it deletes itself on closing, so no pointer is kept.
void openWebWindow(const QString &url, const QString &filePath)
{
    qInfo() << "Opening server page" << maskCredentials(url);
    auto *window = new WebWindow({ url }, filePath, nullptr, nullptr);
    if (filePath.isEmpty())
        window->show();
}

#include "moc_WebWindow.cpp"
