/*
 * Shows one flow toplist in a window whose stacked pages hold the content, a loading spinner or an
 * error text. Control starts in setToplist, which stores the ids and requests the index of stored
 * periods. A non-empty index makes topIdxOldLoaded add a period selector, whose signal leads to
 * loadSpecificToplist, and toplistDownloaded then fills the diagram and the table from the same
 * reply. Requests delete themselves through deleteLater once answered or failed, and the QPointer
 * members tell which one still counts.
 */
#include "ToplistDialog.h"

#include "desktop/api/GetTopidxRequest.h"
#include "desktop/api/GetToplistRequest.h"
#include "desktop/api/VraxClient.h"
#include "desktop/charts/ChordDiagramWidget.h"
#include "desktop/core/CentralInformationManager.h"
#include "desktop/dialogs/ToplistCalendarTimeRangePicker.h"
#include "desktop/dialogs/ToplistListWidget.h"
#include "desktop/dialogs/ToplistTreeView.h"
#include "desktop/storage/Account.h"
#include "desktop/widgets/SpinnerToolButton.h"
#include "desktop/widgets/StatusPresentation.h"
#include "desktop/widgets/VersionCompare.h"
#include "shared/SpinnerWidget.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QKeyEvent>
#include <QLabel>
#include <QStackedWidget>
#include <QSvgWidget>
#include <QTabBar>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// Servers from this version on get the calendar picker, older ones the tree.
const QString calendarPickerMinimumVersion = QStringLiteral("18.1.38.11933");

QLabel *subheaderLabel(const QString &objectName, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(objectName);
    label->setTextFormat(Qt::PlainText); // names and periods come from the server
    label->setProperty("texttype", QStringLiteral("text-subheader"));
    return label;
}

// The layout is installed on the page, which therefore owns it; callers only add to it.
QVBoxLayout *tightColumn(QWidget *page, const QString &objectName)
{
    auto *layout = new QVBoxLayout(page);
    layout->setObjectName(objectName);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

} // namespace

// setupForm has to run first, because the rest of the constructor uses the widgets it creates. The
// window then stays on the loading page until an answer or an error switches it.
ToplistDialog::ToplistDialog(QWidget *parent)
    : QMainWindow(parent)
{
    setupForm();
    setWindowTitle(tr("Toplist"));
    setWindowFlags(windowFlags() | Qt::CustomizeWindowHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
        | Qt::WindowCloseButtonHint);
    // One window per thumbnail click: a closed one must not stay behind.
    setAttribute(Qt::WA_DeleteOnClose);
    showLoadingSpinner(true);
    m_tabBar->insertTab(0, tr("Toplist"));
    m_tabBar->insertTab(1, tr("Data"));
    m_refreshButton->setButtonType(CustomToolButton::ghostButton);
    m_refreshButton->setFocusPolicy(Qt::NoFocus);
    // Connected after the tabs are inserted: the first insertion into an empty tab bar changes the
    // current tab, and that change should not reach switchView.
    connect(m_tabBar, &QTabBar::currentChanged, this, &ToplistDialog::switchView);
    m_refreshButton->setIcon(QIcon(QStringLiteral(":/actionicons/resources/graphics/action_refresh.svg")));
    connect(m_refreshButton, &QAbstractButton::clicked, this, &ToplistDialog::refreshPeriod);
}

// Builds the widget tree once, from the constructor. The selector and the diagram are missing
// here, as both depend on server answers; only their empty layouts are prepared.
void ToplistDialog::setupForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("ToplistDialog"));
    resize(1180, 690);
    setMinimumSize(450, 0);
    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("centralWidget"));
    auto *layout = new QVBoxLayout(central);
    layout->setObjectName(QStringLiteral("verticalLayout_4"));
    // The left and top margins stay as the style gives them; only the right and bottom ones are
    // fixed.
    const QMargins margins = layout->contentsMargins();
    layout->setContentsMargins(margins.left(), margins.top(), 9, 9);

    auto *header = new QHBoxLayout;
    header->setObjectName(QStringLiteral("horizontalLayout"));
    m_statusIcon = new QSvgWidget(central);
    m_statusIcon->setObjectName(QStringLiteral("statusIconWidget"));
    m_statusIcon->setMinimumSize(22, 22);
    m_statusIcon->setMaximumSize(22, 22);
    header->addWidget(m_statusIcon);
    m_nameLabel = subheaderLabel(QStringLiteral("nameSensor"), central);
    header->addWidget(m_nameLabel);
    header->addSpacerItem(new QSpacerItem(20, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    m_periodLabel = subheaderLabel(QStringLiteral("periodLabel"), central);
    header->addWidget(m_periodLabel);
    header->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_refreshButton = new SpinnerToolButton(central);
    m_refreshButton->setObjectName(QStringLiteral("refreshButton"));
    m_refreshButton->setToolTip(tr("Refresh"));
    m_refreshButton->setText(tr("Reload"));
    header->addWidget(m_refreshButton);
    layout->addLayout(header);

    // Pages are addressed by the Page enum, so they must be added in its order: content 0, loading
    // 1, error 2.
    m_pages = new QStackedWidget(central);
    m_pages->setObjectName(QStringLiteral("stackedWidget_2"));
    m_pages->addWidget(createContentPage(m_pages));
    auto *loadingPage = new QWidget;
    loadingPage->setObjectName(QStringLiteral("page_4"));
    QVBoxLayout *loadingLayout = tightColumn(loadingPage, QStringLiteral("verticalLayout_7"));
    m_loadingSpinner = new SpinnerWidget(loadingPage, true);
    m_loadingSpinner->setObjectName(QStringLiteral("loadingSpinner"));
    loadingLayout->addWidget(m_loadingSpinner);
    m_pages->addWidget(loadingPage);
    auto *errorPage = new QWidget;
    errorPage->setObjectName(QStringLiteral("errorPage"));
    auto *errorLayout = new QVBoxLayout(errorPage);
    errorLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    m_errorLabel = subheaderLabel(QStringLiteral("errorLabel"), errorPage);
    m_errorLabel->setAlignment(Qt::AlignCenter);
    errorLayout->addWidget(m_errorLabel);
    m_pages->addWidget(errorPage);
    m_pages->setCurrentIndex(ContentPage);
    layout->addWidget(m_pages);
    setCentralWidget(central);
}

// Returns the page without a parent of its own; the caller hands it to the stacked widget, which
// takes ownership.
QWidget *ToplistDialog::createContentPage(QWidget *parent)
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("page_3"));
    QVBoxLayout *pageLayout = tightColumn(page, QStringLiteral("verticalLayout_5"));
    auto *row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout_6"));
    row->setSpacing(10);

    auto *selecter = new QStackedWidget(page);
    selecter->setObjectName(QStringLiteral("selecterStackedWidget"));
    auto *selecterPage = new QWidget;
    selecterPage->setObjectName(QStringLiteral("page_7"));
    QVBoxLayout *selecterPageLayout = tightColumn(selecterPage, QStringLiteral("verticalLayout_11"));
    // Stays empty until topIdxOldLoaded puts the tree or the calendar picker into it.
    m_selecterLayout = new QVBoxLayout;
    m_selecterLayout->setObjectName(QStringLiteral("selecterLayout"));
    selecterPageLayout->addLayout(m_selecterLayout);
    selecter->addWidget(selecterPage);
    auto *treePage = new QWidget;
    treePage->setObjectName(QStringLiteral("page_6"));
    QVBoxLayout *treeLayout = tightColumn(treePage, QStringLiteral("verticalLayout_9"));
    auto *tree = new QTreeView(treePage);
    tree->setObjectName(QStringLiteral("treeView"));
    tree->setFrameShape(QFrame::NoFrame);
    tree->setFrameShadow(QFrame::Plain);
    tree->setEditTriggers(QAbstractItemView::SelectedClicked);
    tree->setHeaderHidden(true);
    treeLayout->addWidget(tree);
    selecter->addWidget(treePage);
    selecter->setCurrentIndex(0);
    // Stretch 1 here against 4 for the content below: of 1000 free pixels the selector gets about
    // 200 and the views 800, as far as their minimum sizes allow.
    row->addWidget(selecter, 1);

    auto *content = new QVBoxLayout;
    content->setObjectName(QStringLiteral("verticalLayout"));
    content->setSpacing(9);
    auto *tabRow = new QHBoxLayout;
    tabRow->setObjectName(QStringLiteral("horizontalLayout_5"));
    const QMargins margins = tabRow->contentsMargins();
    tabRow->setContentsMargins(0, margins.top(), margins.right(), margins.bottom());
    m_tabBar = new QTabBar(page);
    m_tabBar->setObjectName(QStringLiteral("tabBar"));
    m_tabBar->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    m_tabBar->setAutoFillBackground(true);
    tabRow->addWidget(m_tabBar);
    tabRow->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    content->addLayout(tabRow);
    // The page order must equal the tab order set in the constructor, since switchView uses one
    // index for both: 0 is the diagram, 1 the data table.
    m_views = new QStackedWidget(page);
    m_views->setObjectName(QStringLiteral("stackedWidget"));
    m_diagramPage = new QWidget;
    m_diagramPage->setObjectName(QStringLiteral("diagramPage"));
    QVBoxLayout *diagramLayout = tightColumn(m_diagramPage, QStringLiteral("verticalLayout_6"));
    m_chordDiagramLayout = new QVBoxLayout;
    m_chordDiagramLayout->setObjectName(QStringLiteral("chordDiagramlayout"));
    diagramLayout->addLayout(m_chordDiagramLayout);
    m_views->addWidget(m_diagramPage);
    m_dataPage = new ToplistListWidget;
    m_dataPage->setObjectName(QStringLiteral("dataPage"));
    m_views->addWidget(m_dataPage);
    m_views->setCurrentIndex(0);
    content->addWidget(m_views);
    row->addLayout(content, 4);
    pageLayout->addLayout(row);
    return page;
}

// Must be called before anything can load: until then the account id is -1. The ids are kept
// because later requests, the selector and the diagram are all made from them.
void ToplistDialog::setToplist(const QString &name, int status, int accountId, int objId, int subId)
{
    m_name = name;
    m_accountId = accountId;
    m_objId = objId;
    m_subId = subId;
    m_nameLabel->setText(name);
    m_statusIcon->load(statusIconPath(status));
    executeTopIdxRequest();
}

// What Refresh does depends on how far loading got. Without a selector the function object is
// empty, so the index is requested again; with one, only the chosen period is reloaded and the
// index is left alone.
void ToplistDialog::refreshPeriod()
{
    if (m_selectedTopnumber) {
        // Stopped again by toplistDownloaded, by the error handler or by the missing account
        // branch of loadSpecificToplist.
        m_refreshButton->startSpinner();
        loadSpecificToplist(m_selectedTopnumber());
    } else {
        executeTopIdxRequest();
    }
}

void ToplistDialog::executeTopIdxRequest()
{
    Account *account = CentralInformationManager::instance()->account(m_accountId);
    // One index request at a time: a second answer would add a second selector.
    if (!account || m_indexRequest)
        return;
    // Created on first use, then kept for later index requests; the dialog owns it.
    if (!m_indexClient)
        m_indexClient = new VraxClient(this);
    auto *request = new GetTopidxRequest(m_indexClient, account, m_objId, m_subId, this);
    // The QPointer turns null when the request is deleted, and this is what lets the next call
    // pass the guard above.
    m_indexRequest = request;
    connect(request, &AbstractRequest::jsonReceived, this, &ToplistDialog::topIdxOldLoaded);
    // No selector exists after a failure, so Refresh runs the index request again.
    connect(request, &BaseRequest::error, this, [this, request](VraxError::ErrorCode, const QString &message) {
        request->deleteLater();
        showError(tr("The stored periods could not be loaded: %1").arg(message));
    });
    request->go();
}

// The error page stays up until showLoadingSpinner switches to another page, which topIdxOldLoaded
// does when a later index has periods.
void ToplistDialog::showError(const QString &text)
{
    m_loadingSpinner->stop();
    m_errorLabel->setText(text);
    m_pages->setCurrentIndex(ErrorPage);
}

// Uses the index answer only to learn whether any period is stored. The selector gets the account
// and ids instead of this object, and the loading page remains until the period it requests has
// arrived.
void ToplistDialog::topIdxOldLoaded(const QJsonObject &obj)
{
    if (QObject *request = sender())
        request->deleteLater();
    // A missing key or a value that is no array also yields an empty array, so it counts as no
    // data. No selector is set then, which keeps Refresh asking for the index.
    if (obj.value(QLatin1String("topidx")).toArray().isEmpty()) {
        showError(tr("There is no data available yet. Please wait for a short time, then refresh."));
        return;
    }
    Account *account = CentralInformationManager::instance()->account(m_accountId);
    if (!account)
        return;
    showLoadingSpinner(true);
    // Both branches wire the selector alike: its signal loads a period, and the stored function
    // lets Refresh read the current choice without knowing which kind of selector is in use.
    if (!isVersionAtLeast(calendarPickerMinimumVersion, account->version())) {
        auto *tree = new ToplistTreeView(account, m_objId, m_subId, this);
        connect(tree, &ToplistTreeView::requestTopnumber, this, &ToplistDialog::loadSpecificToplist);
        // The captured pointer stays valid because the selector is part of the dialog's widget
        // tree.
        m_selectedTopnumber = [tree] { return tree->topnumber(); };
        m_selecterLayout->addWidget(tree);
    } else {
        auto *picker = new ToplistCalendarTimeRangePicker(account, m_objId, m_subId, this);
        connect(picker, &ToplistCalendarTimeRangePicker::requestTopnumber, this, &ToplistDialog::loadSpecificToplist);
        m_selectedTopnumber = [picker] { return picker->topnumber(); };
        m_selecterLayout->addWidget(picker);
    }
}

// Reached from the selector's signal and from refreshPeriod. An earlier request is not cancelled,
// it merely stops being the newest, and its answer is dropped on arrival.
void ToplistDialog::loadSpecificToplist(const QString &topnumber)
{
    Account *account = CentralInformationManager::instance()->account(m_accountId);
    if (!account) {
        m_refreshButton->stopSpinner();
        return;
    }
    auto *request = new GetToplistRequest(VraxClient::instance(), account, m_objId, m_subId, topnumber, this);
    // Only the newest period is shown: a slow answer for an earlier choice must not replace it.
    m_toplistRequest = request;
    connect(request, &AbstractRequest::jsonReceived, this, &ToplistDialog::toplistDownloaded);
    connect(request, &BaseRequest::error, this, [this, request] {
        request->deleteLater();
        // If period A fails after period B was requested, the spinner must keep turning for B, so
        // only the newest request may stop it.
        if (request == m_toplistRequest)
            m_refreshButton->stopSpinner();
    });
    request->go();
}

// Shows one period's reply in the diagram, the table and the period label, then brings up the
// content page.
void ToplistDialog::toplistDownloaded(const QJsonObject &obj)
{
    QObject *request = sender();
    if (request)
        request->deleteLater();
    // Deleted above but otherwise ignored when outdated: with A requested before B, a late A
    // changes nothing on screen. A direct call has no sender and is accepted.
    if (request && request != m_toplistRequest)
        return;
    m_periodLabel->setText(obj.value(QLatin1String("period")).toString());
    ChordDiagramWidgetParams params;
    params.data = obj;
    params.toplistId = m_subId;
    params.sensorId = m_objId;
    // Four fifths of the page height in device pixels: a height of 500 at a pixel ratio of 2 gives
    // 800.
    const int size = int(m_diagramPage->height() * 0.8 * qApp->devicePixelRatio());
    auto *diagram = new ChordDiagramWidget(m_accountId, params, false, size, this);
    diagram->setDiagramClickable(false);
    // takeAt hands over the layout item but not the widget in it, so both are released separately.
    // Without this loop each refresh would stack another diagram below the last.
    while (QLayoutItem *item = m_chordDiagramLayout->takeAt(0)) {
        if (QWidget *widget = item->widget())
            widget->deleteLater();
        delete item;
    }
    connect(diagram, &ChordDiagramWidget::cubicItemClicked, this, &ToplistDialog::handleCubicItemClicked);
    m_chordDiagramLayout->addWidget(diagram);
    // Missing or mistyped objects along this path end in an empty array, which empties the table.
    m_dataPage->setEntries(obj.value(QLatin1String("data")).toObject().value(QLatin1String("topdata")).toArray());
    m_refreshButton->stopSpinner();
    showLoadingSpinner(false);
}

// Serves both the tab bar's signal and direct calls, keeping tab and view on the same index.
void ToplistDialog::switchView(int index)
{
    m_views->setCurrentIndex(index);
    // Called with 1 while tab 0 is current, this sets the tab, whose signal calls switchView(1)
    // again; that second call finds the indexes equal and ends there.
    if (m_tabBar->currentIndex() != index)
        m_tabBar->setCurrentIndex(index);
}

// Switching off leads to the content page from whichever page is shown, the error page included.
void ToplistDialog::showLoadingSpinner(bool on)
{
    if (on) {
        m_loadingSpinner->start();
        m_pages->setCurrentIndex(LoadingPage);
    } else {
        m_loadingSpinner->stop();
        m_pages->setCurrentIndex(ContentPage);
    }
}

// A click in the diagram leads to the matching table row; the table is brought to the front before
// the row is selected and scrolled to.
void ToplistDialog::handleCubicItemClicked(const QString &name, const QString &destination)
{
    switchView(1);
    m_dataPage->selectFlow(name, destination);
}

// Saves the table's settings while the widgets still exist, since an accepted close deletes the
// window.
void ToplistDialog::closeEvent(QCloseEvent *event)
{
    m_dataPage->saveSettings();
    QMainWindow::closeEvent(event);
}

void ToplistDialog::keyPressEvent(QKeyEvent *event)
{
    // A main window, unlike a dialog, does not close on Escape by itself. Going through close()
    // keeps closeEvent, and so the saving of settings, in the path.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

#include "moc_ToplistDialog.cpp"
