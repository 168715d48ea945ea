#include "desktop/pages/ProbeGroupWidget.h"

#include "desktop/api/GetObjectStatusRequest.h"
#include "desktop/api/RestartRequest.h"
#include "desktop/api/VraxClient.h"
#include "desktop/model/RAMObjectDataStorage.h"
#include "desktop/pages/AlarmTableWidget.h"
#include "desktop/pages/CommentsWidget.h"
#include "desktop/pages/GetCommentHelper.h"
#include "desktop/pages/ObjectPageHelpers.h"
#include "desktop/pages/PageTabArea.h"
#include "desktop/pages/SunburstAndValuesWidget.h"
#include "desktop/records/AccountIdentifier.h"
#include "desktop/storage/Account.h"
#include "desktop/storage/VraxTypes.h"
#include "desktop/widgets/PlainMessageBox.h"
#include "desktop/widgets/PriorityWidget.h"
#include "desktop/widgets/UiHelpers.h"
#include "desktop/widgets/controls/ClickableLabel.h"
#include "shared/VraxDesktopApplication.h"

#include <QActionGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QScrollArea>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>

ProbeGroupWidget::ProbeGroupWidget(QWidget *parent)
    : ObjectPage(parent)
    , m_dataStorage(RAMObjectDataStorage::instance())
{
    setupForm();
    connect(m_dataStorage, &AbstractObjectDataStorage::itemsUpdated, this, &ProbeGroupWidget::itemsUpdated,
        Qt::QueuedConnection);
    m_overviewWidget = new SunburstAndValuesWidget(this);
    setupTabs({ { tr("Overview"), OverviewTab }, { tr("Graphs"), GraphsTab }, { tr("Alarms"), AlarmsTab },
                  { tr("Log"), LogTab }, { tr("Settings"), SettingsTab }, { tr("Notification Triggers"), TriggersTab },
                  { tr("Comments"), CommentsTab }, { tr("History"), HistoryTab } },
        m_overviewWidget);
    connect(m_overviewWidget, &SunburstAndValuesWidget::navigateTo, this, &ProbeGroupWidget::navigateTo);
    setupOverflowMenu();
    m_setupCoreButton->hide();
    m_setupCoreButton->setToolTip(tr("Open Vrax setup in a web browser"));
    connect(m_setupCoreButton, &QToolButton::clicked, this, &ProbeGroupWidget::triggeredCoreSetup);
    for (const bool pause : { true, false }) {
        connect(pause ? m_pauseButton : m_resumeButton, &QToolButton::clicked, this, [this, pause] {
            const int sqlId = m_currentAccount ? m_currentAccount->sqlId() : -1;
            openStatusActions(
                pause, m_storageId, [sqlId] { VraxDesktopApplication::instance()->refreshAccount(sqlId); });
        });
    }
    connect(m_priorityStarsWidget, &PriorityWidget::priorityChanged, this,
        [this](int priority) { emit triggerSetPriority(m_storageId, priority); });
    connect(m_checkNowButton, &QToolButton::clicked, this, [this] {
        const int objId = m_objectRecord.objId();
        const int sqlId = m_currentAccount ? m_currentAccount->sqlId() : -1;
        requestScanNow([this, objId, sqlId] { emit itemClicked(objId, sqlId, false); });
    });
    connect(m_probeLabel, &ClickableLabel::clicked, this, &ProbeGroupWidget::breadcrumbInternallyClicked);
}

ProbeGroupWidget::~ProbeGroupWidget() = default;

void ProbeGroupWidget::setupForm()
{
    QWidget *contents = setupScrollFrame("ProbeGroupWidget", 691, 552);
    m_scrollArea->setFrameShadow(QFrame::Plain);
    m_scrollArea->setAlignment(Qt::AlignCenter);
    m_scrollAreaWidgetContents = contents;
    contents->setGeometry(0, 0, 691, 552);
    auto *content = new QVBoxLayout(contents);
    content->setSpacing(0);
    content->setContentsMargins(8, 0, 8, 0);
    content->addSpacerItem(new QSpacerItem(1, 16, QSizePolicy::Minimum, QSizePolicy::Fixed));

    auto *header = new QWidget(contents);
    header->setObjectName(QStringLiteral("detailsHeaderWidget"));
    header->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    header->setMinimumSize(0, 66);
    auto *headerLayout = new QVBoxLayout(header);
    headerLayout->setSpacing(0);
    headerLayout->setContentsMargins(0, 0, 1, 0);
    auto *probeRow = new QWidget(header);
    probeRow->setObjectName(QStringLiteral("probeLabelWidget"));
    auto *probeLayout = new QHBoxLayout(probeRow);
    probeLayout->setSpacing(3);
    probeLayout->setContentsMargins(8, 8, 8, 0);
    m_probeLabel = new ClickableLabel(probeRow);
    m_probeLabel->setObjectName(QStringLiteral("probeLabel"));
    addCrumbs(probeLayout, { m_probeLabel });
    probeLayout->addStretch();
    headerLayout->addWidget(probeRow);
    auto *nameRow = new QHBoxLayout;
    nameRow->setSpacing(4);
    nameRow->setContentsMargins(8, 0, 8, 0);
    nameRow->addWidget(makeNameLabel(header, 48));
    nameRow->addWidget(makePriorityStars(header));
    m_priorityStarsWidget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_priorityStarsWidget->setFixedHeight(48);
    nameRow->addStretch();
    makeHeaderButtons(header);
    m_setupCoreButton = pageHeaderButton(
        header, "setupCoreButton", QStringLiteral(":/actionicons/resources/graphics/action_system_settings.svg"));
    m_setupCoreButton->setIconSize(QSize());
    m_setupCoreButton->setText(QStringLiteral("..."));
    setTabOrder(m_checkNowButton, m_setupCoreButton);
    headerLayout->addLayout(
        headerLine(nameRow, { m_pauseButton, m_resumeButton, m_checkNowButton, m_setupCoreButton, m_overflowButton }));
    content->addWidget(header);
    setupTabRow(contents, content, { 8, std::nullopt, false, nullptr });
}

void ProbeGroupWidget::setupOverflowMenu()
{
    m_overflowMenu = new QMenu(this);
    m_addGroupAction = m_overflowMenu->addAction(tr("Add Group..."));
    m_addAutoDiscoveryGroupAction = m_overflowMenu->addAction(tr("Add Auto-Discovery Group..."));
    m_addDeviceAction = m_overflowMenu->addAction(tr("Add Device..."));
    auto *adds = new QActionGroup(this);
    for (QAction *action : { m_addGroupAction, m_addAutoDiscoveryGroupAction, m_addDeviceAction })
        adds->addAction(action);
    connect(adds, &QActionGroup::triggered, this, &ProbeGroupWidget::triggerModalWebDialog);
    m_overflowMenu->addSeparator();
    m_addTicketAction = m_overflowMenu->addAction(tr("Add Ticket..."), this, [this] {
        if (m_currentAccount)
            openNewTicket(*m_currentAccount, m_objectRecord.objId(), this);
    });
    addShareMenu(m_overflowMenu, Vrax::GroupType);
    m_restartSeparator = m_overflowMenu->addSeparator();
    m_restartAction = m_overflowMenu->addAction(tr("Restart Vrax Core Server..."));
    connect(m_restartAction, &QAction::triggered, this, &ProbeGroupWidget::triggeredRestart);
    m_overflowButton->setMenu(m_overflowMenu);
}

void ProbeGroupWidget::setInit(Account *account, const StorageId &id, bool automatic)
{
    if (!account) {
        qDebug() << "ProbeGroupWidget::setInit called with nullptr account - this must not happen.";
        return;
    }
    // A page whose last load was asked for after the poll was sent already shows what the poll's refresh would ask.
    if (automatic && account == m_currentAccount && id == m_storageId
        && (loadCoversPoll() || refreshWaitsUntilShown(automatic)))
        return;
    bindAccount(account);
    m_storageId = id;
    m_objectRecord = m_dataStorage->pgdObject(id);
    setPGDDetails(automatic);
    if (automatic)
        return;
    // These tabs belong to one object: the next object gets its own widget.
    const Tab tab = currentTab();
    if (tab == GraphsTab || tab == TriggersTab)
        m_tabArea->resetToOverview();
    switchView(m_tabBar->currentIndex());
    const int objId = m_objectRecord.objId();
    // An account that may only read (acknowledging aside) cannot add objects either.
    const bool canAdd = objId > 0 && !account->readOnly() && !account->readOnlyAcknowledge();
    m_addGroupAction->setVisible(canAdd);
    m_addAutoDiscoveryGroupAction->setVisible(canAdd);
    m_addDeviceAction->setVisible(
        canAdd && (m_objectRecord.type() == Vrax::ProbeType || m_objectRecord.type() == Vrax::GroupType));
}

void ProbeGroupWidget::refreshShown(bool automatic)
{
    if (m_currentAccount)
        setInit(m_currentAccount, m_storageId, automatic);
}

void ProbeGroupWidget::setPGDDetails(bool automatic)
{
    Account *account = m_currentAccount;
    if (!account)
        return;
    updateHeader();
    const int objId = m_objectRecord.objId();
    m_priorityStarsWidget->setVisible(objId != 0);
    setCommentIcon(false);
    const bool restartable = account->isAdmin() && !m_objectRecord.disconnected()
        && (objId == 0 || m_objectRecord.type() == Vrax::ProbeType);
    m_restartSeparator->setVisible(restartable);
    m_restartAction->setVisible(restartable);
    m_restartAction->setText(objId != 0 ? tr("Restart Vrax Probe Service...") : tr("Restart Vrax Core Server..."));
    m_restartAction->setData(objId == 0);
    m_setupCoreButton->setVisible(account->isAdmin() && !account->readOnly() && objId == 0);
    applyRights();

    // A reply belongs to the object it was asked for: the user may have moved on to another one meanwhile.
    const StorageId asked = m_storageId;
    dropStatusRequest();
    noteLoadAsked();
    auto *status = new GetObjectStatusRequest(VraxClient::instance(), account, objId, this);
    m_statusRequest = status;
    connect(status, &GetObjectStatusRequest::success, this, [this, status, automatic, asked](const QJsonObject &json) {
        status->deleteLater();
        if (asked != m_storageId
            || !writeBack([&json](PGDObject &record) { record.readDetailsJson(json); },
                "Object status update to Data Storage failed!"))
            return;
        m_overviewWidget->updateHeader(m_currentAccount, m_storageId, automatic);
        updateHeader();
    });
    connect(status, &BaseRequest::error, status, &QObject::deleteLater);
    status->go();
    if (automatic) {
        refreshCurrentTab();
        return;
    }
    delete m_commentReader;
    auto *comment = new GetCommentHelper(account, objId, this);
    m_commentReader = comment;
    connect(comment, &GetCommentHelper::finished, this, [this, comment, asked](const QString &text) {
        comment->deleteLater();
        if (asked == m_storageId)
            commentReceived(text);
    });
}

void ProbeGroupWidget::dropStatusRequest()
{
    if (!m_statusRequest)
        return;
    m_statusRequest->abort();
    m_statusRequest->deleteLater();
}

// Every control that depends on the account's rights is set here, both ways, so that a page that showed an object
// of a read-only account shows the next object of an administrator with all its controls.
void ProbeGroupWidget::applyRights()
{
    Account *account = m_currentAccount;
    const bool readOnly = account->readOnly() || account->readOnlyAcknowledge();
    setMarksEditable(!readOnly, false);
    m_checkNowButton->setVisible(!readOnly);
    m_addTicketAction->setVisible(offersAddTicket(*account));
    if (readOnly) {
        m_pauseButton->hide();
        m_resumeButton->hide();
    } else if (account->isAdmin()) {
        setPauseButtonVisible(!isPausedStatus(m_objectRecord.statusRaw()));
    } else {
        m_pauseButton->show();
        m_resumeButton->hide();
    }
    setHistoryTabPresent(account->isAdmin());
}

void ProbeGroupWidget::setPauseButtonVisible(bool pauseVisible)
{
    m_pauseButton->setVisible(pauseVisible);
    m_resumeButton->setVisible(!pauseVisible);
}

void ProbeGroupWidget::updateHeader()
{
    const int objId = m_objectRecord.objId();
    const int type = m_objectRecord.type();
    QString kind;
    if (objId == 0)
        kind = tr("Vrax Server");
    else if (type == Vrax::ProbeType)
        kind = tr("Probe");
    else if (type == Vrax::GroupType)
        kind = tr("Group");
    // The version comes from the server: markup in it is shown as text.
    const QString shortName = m_objectRecord.shortName();
    QString version;
    if (shortName.isEmpty() && objId == 0 && m_currentAccount)
        version = QStringLiteral(" (%1)").arg(m_currentAccount->version().toHtmlEscaped());
    setPageName(kind, m_objectRecord.name(), shortName, version);
    const bool group = type != Vrax::ProbeType && objId != 0;
    m_probeLabel->setClickable(group);
    m_probeLabel->setCursor(group ? Qt::PointingHandCursor : Qt::ArrowCursor);
    m_probeLabel->setText(group ? m_objectRecord.probeName() : QString());
    m_priorityStarsWidget->setPriority(m_objectRecord.priority());
}

void ProbeGroupWidget::switchView(int index)
{
    Account *account = m_currentAccount;
    if (!account)
        return;
    const Tab tab = tabAt(index);
    // The graphs size themselves to the page's height; the other tabs keep a workable height. No tab asks for more
    // width than its pane has: the page never scrolls sideways.
    if (tab == GraphsTab)
        m_scrollAreaWidgetContents->setMinimumSize(0, 0);
    else
        m_scrollAreaWidgetContents->setMinimumSize(0, 800);
    const int objId = m_objectRecord.objId();
    const int sqlId = account->sqlId();
    const auto reopen = [this, objId, sqlId] { emit itemClicked(objId, sqlId, false); };
    switch (tab) {
    case OverviewTab:
        m_tabArea->showOverview();
        break;
    case GraphsTab:
        showGraphsTab(m_objectRecord.intervalRaw(), false);
        break;
    case AlarmsTab:
        if (auto *current = qobject_cast<AlarmTableWidget *>(m_tabArea->current()))
            current->saveSettings();
        connect(
            showAlarmsTab(true), &AlarmTableWidget::triggeredSensorMenu, this, &ProbeGroupWidget::triggeredSensorMenu);
        break;
    case LogTab:
    case HistoryTab:
        showLogsTab(tab == HistoryTab);
        break;
    case SettingsTab:
        showSettingsTab(
            m_objectRecord.parentId() != 0 ? QStringLiteral("group") : QStringLiteral("probenode"),
            !m_objectRecord.disconnected(), [this, sqlId](int target) { emit breadcrumbClicked(target, sqlId); },
            [reopen, sqlId] {
                reopen();
                VraxDesktopApplication::instance()->refreshAccount(sqlId);
            });
        break;
    case TriggersTab:
        showTriggersTab(m_objectRecord.parentId(), m_objectRecord.notificationsInherited(), [this](bool inherit) {
            writeBack([inherit](PGDObject &record) { record.setNotificationsInherited(inherit); },
                "Object inherit triggers update to Data Storage failed!");
        });
        break;
    case CommentsTab:
        showCommentsTab(m_objectComment, [reopen](const QString &) { reopen(); });
        break;
    default:
        break;
    }
}

bool ProbeGroupWidget::writeBack(const std::function<void(PGDObject &)> &change, const char *failure)
{
    if (!m_currentAccount)
        return false;
    m_objectRecord = m_dataStorage->pgdObject(m_storageId);
    change(m_objectRecord);
    if (m_dataStorage->updateItem(m_objectRecord, accountIdentifier(m_currentAccount)) != m_storageId)
        qWarning() << "ProbeGroupWidget:" << failure;
    return true;
}

void ProbeGroupWidget::commentReceived(const QString &comment)
{
    m_objectComment = comment;
    setCommentIcon(!comment.isEmpty());
    if (auto *comments = qobject_cast<CommentsWidget *>(m_tabArea->current()); comments && m_currentAccount)
        comments->load(m_currentAccount, VraxClient::instance(), m_objectRecord.objId(), m_objectComment);
}

void ProbeGroupWidget::itemsUpdated(const StorageIdList &ids)
{
    if (!m_currentAccount || !ids.contains(m_storageId))
        return;
    m_objectRecord = m_dataStorage->pgdObject(m_storageId);
    updateHeader();
}

void ProbeGroupWidget::triggeredCoreSetup()
{
    if (m_currentAccount)
        openServerWebAddress(m_currentAccount->server() + QLatin1String("/setup.htm?tabid=1"));
}

void ProbeGroupWidget::triggerModalWebDialog(QAction *action)
{
    if (!m_currentAccount)
        return;
    int code = 0;
    if (action == m_addAutoDiscoveryGroupAction)
        code = 3;
    else if (action == m_addGroupAction)
        code = 2;
    else if (action == m_addDeviceAction)
        code = 1;
    else
        return;
    emit triggeredModalWebDialog(code, m_objectRecord.objId(), m_currentAccount->sqlId());
}

void ProbeGroupWidget::triggeredRestart()
{
    const bool core = m_restartAction->data().toBool();
    const int objId = m_objectRecord.objId();
    const bool confirmed = core
        ? confirmDestructive(QMessageBox::Question, tr("Vrax Core Server Restart Required"),
            tr("Would you like to restart your Vrax core server now?") + QLatin1String("\n\n")
                + tr("Please keep in mind that all users of the desktop app, web interface or the mobile apps will "
                     "be disconnected for a few minutes."),
            this)
        : confirmDestructive(QMessageBox::Question, tr("Vrax Probe Service Restart Required"),
            tr("Would you like to restart your Vrax probe service now?"), this);
    if (!confirmed || !m_currentAccount)
        return;
    m_restartAction->setEnabled(false);
    const StorageId target = m_storageId;
    auto *request = new RestartRequest(VraxClient::instance(), m_currentAccount, objId, this);
    connect(request, &BaseRequest::success, this, [this, request, core, target] {
        request->deleteLater();
        m_restartAction->setEnabled(true);
        if (!m_currentAccount)
            return;
        if (core) {
            m_currentAccount->setValidity(false, VraxError::CouldNotConnect);
            QTimer::singleShot(500, this, [this] {
                if (m_currentAccount)
                    emit m_currentAccount->willAutoUpdate();
            });
            return;
        }
        m_restartTarget = target;
        m_restartStepsLeft = restartPollSteps;
        triggeredProbeRestart();
    });
    connect(request, &BaseRequest::error, this, [this, request](VraxError::ErrorCode, const QString &message) {
        request->deleteLater();
        m_restartAction->setEnabled(true);
        report(tr("Restart"), tr("The restart could not be requested: %1").arg(message));
    });
    request->go();
}

// Follows the restarted probe until it reports disconnected, for a bounded time and only while the page shows it.
void ProbeGroupWidget::triggeredProbeRestart()
{
    if (!m_currentAccount || m_storageId != m_restartTarget) {
        stopRestartPoll();
        return;
    }
    if (m_restartStepsLeft-- <= 0) {
        stopRestartPoll();
        report(tr("Restart"), tr("The probe did not report its restart within five minutes."));
        return;
    }
    auto *request = new GetObjectStatusRequest(VraxClient::instance(), m_currentAccount, m_objectRecord.objId(), this);
    connect(request, &GetObjectStatusRequest::success, this, [this, request](const QJsonObject &json) {
        request->deleteLater();
        if (m_storageId != m_restartTarget
            || !writeBack([&json](PGDObject &record) { record.readDetailsJson(json); },
                "Object status update to Data Storage failed!")) {
            stopRestartPoll();
            return;
        }
        if (m_objectRecord.disconnected()) {
            stopRestartPoll();
            return;
        }
        QTimer::singleShot(m_restartPollMs, this, &ProbeGroupWidget::triggeredProbeRestart);
    });
    connect(request, &BaseRequest::error, this, [this, request](VraxError::ErrorCode, const QString &message) {
        request->deleteLater();
        stopRestartPoll();
        report(tr("Restart"), tr("The status of the restarted probe could not be read: %1").arg(message));
    });
    request->go();
}

void ProbeGroupWidget::stopRestartPoll()
{
    m_restartTarget = StorageId();
    m_restartStepsLeft = 0;
}

void ProbeGroupWidget::breadcrumbInternallyClicked()
{
    if (sender() == m_probeLabel && m_currentAccount)
        emit breadcrumbClicked(m_objectRecord.probeId(), m_currentAccount->sqlId());
}

#include "moc_ProbeGroupWidget.cpp"
