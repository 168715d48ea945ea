#include "desktop/pages/DeviceWidget.h"

#include "desktop/admin/MultiServerSettingsDeviceObject.h"
#include "desktop/admin/MultiServerSettingsWidget.h"
#include "desktop/model/RAMObjectDataStorage.h"
#include "desktop/pages/AlarmTableWidget.h"
#include "desktop/pages/DeviceChannelsAndValuesWidget.h"
#include "desktop/pages/DeviceWidgetHelper.h"
#include "desktop/pages/ObjectPageHelpers.h"
#include "desktop/pages/PageTabArea.h"
#include "desktop/pages/SysInfoWidget.h"
#include "desktop/storage/Account.h"
#include "desktop/storage/VraxTypes.h"
#include "desktop/widgets/PriorityWidget.h"
#include "desktop/widgets/UiHelpers.h"
#include "desktop/widgets/controls/ClickableLabel.h"
#include "shared/SpinnerWidget.h"
#include "shared/VraxDesktopApplication.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>

DeviceWidget::DeviceWidget(QWidget *parent)
    : ObjectPage(parent)
    , m_dataStorage(RAMObjectDataStorage::instance())
    , m_deviceRecord(std::make_unique<PGDObject>())
{
    setupForm();
    m_overviewWidget = new DeviceChannelsAndValuesWidget(this);
    setupTabs({ { tr("Overview"), OverviewTab }, { tr("Graphs"), GraphsTab }, { tr("Alarms"), AlarmsTab },
                  { tr("System Information"), SysInfoTab }, { tr("Log"), LogTab }, { tr("Settings"), SettingsTab },
                  { tr("Notification Triggers"), TriggersTab }, { tr("Comments"), CommentsTab },
                  { tr("History"), HistoryTab } },
        m_overviewWidget);
    connect(m_dataStorage, &AbstractObjectDataStorage::itemsUpdated, this, &DeviceWidget::itemsUpdated,
        Qt::QueuedConnection);
    connect(m_overviewWidget, &DeviceChannelsAndValuesWidget::triggeredSensorMenu, this,
        &DeviceWidget::triggeredSensorMenuWithSensor);
    connect(m_overviewWidget, &DeviceChannelsAndValuesWidget::graphClicked, this,
        [this](int graphId) { openGraphWindow(m_currentAccount ? m_currentAccount->sqlId() : -1, 0, graphId, false); });
    connect(m_overviewWidget, &DeviceChannelsAndValuesWidget::navigateTo, this, &DeviceWidget::navigateTo);
    connect(m_overviewWidget, &DeviceChannelsAndValuesWidget::addedRecommendedSensor, this, [this] { refresh(false); });

    setupOverflowMenu();
    connect(m_probeLabel, &ClickableLabel::clicked, this, &DeviceWidget::breadcrumbInternallyClicked);
    connect(m_groupLabel, &ClickableLabel::clicked, this, &DeviceWidget::breadcrumbInternallyClicked);
    connect(m_favoriteButton, &QPushButton::clicked, this, [this] { emit triggerToggleFavorite(m_deviceId); });
    connect(m_priorityStarsWidget, &PriorityWidget::priorityChanged, this,
        [this](int priority) { emit triggerSetPriority(m_deviceId, priority); });
    for (const bool pause : { true, false }) {
        connect(pause ? m_pauseButton : m_resumeButton, &QToolButton::clicked, this,
            [this, pause] { openStatusActions(pause, m_deviceId, [this] { refresh(false); }); });
    }
    connect(m_checkNowButton, &QToolButton::clicked, this, [this] { requestScanNow([this] { load(User); }); });
}

DeviceWidget::~DeviceWidget() = default;

void DeviceWidget::setupForm()
{
    QWidget *contents = setupScrollFrame("DeviceWidget", 825, 665);
    auto *row = new QHBoxLayout(contents);
    row->setSpacing(8);
    row->setContentsMargins(8, 0, 8, 0);
    auto *info = new QVBoxLayout;
    info->setObjectName(QStringLiteral("deviceInfoLayout"));
    info->setSpacing(0);
    info->addSpacerItem(new QSpacerItem(1, 16, QSizePolicy::Minimum, QSizePolicy::Fixed));

    auto *header = new QWidget(contents);
    header->setObjectName(QStringLiteral("detailsHeaderWidget"));
    // As high as its rows, more than 66 pixels (the crumbs and the name row of 48) at any font: a set minimum would
    // let a tab taller than the pane squeeze the header onto its name row at large fonts.
    header->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto *headerLayout = new QVBoxLayout(header);
    headerLayout->setContentsMargins(0, 0, 0, 0);
    auto *crumbs = new QHBoxLayout;
    crumbs->setSpacing(3);
    crumbs->setContentsMargins(8, 8, 8, 0);
    m_probeLabel = new ClickableLabel(header);
    m_probeLabel->setObjectName(QStringLiteral("probeLabel"));
    m_groupLabelSpacer = new QLabel(QStringLiteral(">"), header);
    m_groupLabelSpacer->setObjectName(QStringLiteral("groupLabelSpacer"));
    m_groupLabel = new ClickableLabel(header);
    m_groupLabel->setObjectName(QStringLiteral("groupLabel"));
    addCrumbs(crumbs, { m_probeLabel, m_groupLabelSpacer, m_groupLabel });
    crumbs->addStretch();
    headerLayout->addLayout(crumbs);
    auto *nameRow = new QHBoxLayout;
    nameRow->setSpacing(4);
    nameRow->setContentsMargins(8, 0, 8, 0);
    nameRow->addWidget(makeNameLabel(header, 48));
    nameRow->addSpacing(8);
    m_favoriteButton = pageFavoriteButton(header, 48);
    nameRow->addWidget(m_favoriteButton);
    nameRow->addWidget(makePriorityStars(header));
    m_priorityStarsWidget->setFixedHeight(48);
    nameRow->addStretch();
    makeHeaderButtons(header);
    headerLayout->addLayout(headerLine(nameRow, { m_resumeButton, m_pauseButton, m_checkNowButton, m_overflowButton }));
    info->addWidget(header);
    setupTabRow(contents, info, {});
    row->addLayout(info);
}

void DeviceWidget::setupOverflowMenu()
{
    m_overflowMenu = new QMenu(this);
    m_addSensorAction = m_overflowMenu->addAction(tr("Add Sensor..."));
    connect(m_addSensorAction, &QAction::triggered, this, [this] {
        if (m_currentAccount)
            emit triggeredModalWebDialog(0, m_deviceRecord->objId(), m_currentAccount->sqlId());
    });
    m_overflowMenu->addSeparator();
    m_addTicketAction = m_overflowMenu->addAction(tr("Add Ticket..."), this, [this] {
        if (m_currentAccount)
            openNewTicket(*m_currentAccount, m_deviceRecord->objId(), this);
    });
    addShareMenu(m_overflowMenu, Vrax::DeviceType);
    m_overflowButton->setMenu(m_overflowMenu);
}

void DeviceWidget::setDevice(Account *account, const StorageId &deviceId)
{
    if (!account) {
        qDebug() << "DeviceWidget::setDevice called with nullptr account - this must never happen.";
        return;
    }
    bindAccount(account);
    m_deviceId = deviceId;
    *m_deviceRecord = m_dataStorage->pgdObject(deviceId);
    updatePermissions();
    updateHeader();
    load(User);
}

void DeviceWidget::refresh(bool automatic)
{
    if (!m_currentAccount || !m_deviceRecord || refreshWaitsUntilShown(automatic) || loadCoversPoll())
        return;
    if (automatic && detailsCoverPoll())
        reloadStatus();
    else
        load(automatic ? Automatic : User);
}

void DeviceWidget::refreshShown(bool automatic)
{
    refresh(automatic);
}

void DeviceWidget::refresh(const StorageId &deviceId, bool automatic)
{
    if (!m_currentAccount)
        return;
    if (deviceId == m_deviceId) {
        refresh(automatic);
        return;
    }
    m_deviceId = deviceId;
    *m_deviceRecord = m_dataStorage->pgdObject(deviceId);
    load(automatic ? Automatic : User);
}

void DeviceWidget::load(LoadType type)
{
    m_pendingLoads |= type;
    noteLoadAsked();
    m_detailsAskedAtPoll = -1;
    if (type == User) {
        noteUserLoadAsked();
        m_tabArea->ensure<SpinnerWidget>(this)->start();
        m_overviewWidget->hideGraphs();
    }
    setCommentIcon(false);
    startHelper(true);
    if (type == Automatic)
        refreshCurrentTab();
}

// The sensors, the comment and the pictures that the last load asked for after the poll was sent show the poll's news
// already: only the device's status, asked for before, is asked again.
void DeviceWidget::reloadStatus()
{
    noteLoadAsked();
    if (!m_runningHelper || !m_runningHelper->reloadStatus())
        startHelper(false);
    refreshCurrentTab();
}

void DeviceWidget::startHelper(bool details)
{
    discardLoader(m_runningHelper);
    m_runningHelper = new DeviceWidgetHelper(m_currentAccount, m_deviceId, this);
    connect(m_runningHelper, &DeviceWidgetHelper::graphDownloaded, this, &DeviceWidget::graphDownloaded,
        Qt::QueuedConnection);
    // The loader hands its records over from the event loop itself: it keeps them until the page has them.
    connect(m_runningHelper, &DeviceWidgetHelper::done, this, &DeviceWidget::helperDone);
    connect(m_runningHelper, &DeviceWidgetHelper::statusLoaded, this, &DeviceWidget::statusLoaded);
    connect(m_runningHelper, &DeviceWidgetHelper::detailsAsked, this,
        [this] { m_detailsAskedAtPoll = sentStatusPolls(m_currentAccount); });
    m_runningHelper->load(details);
}

bool DeviceWidget::detailsCoverPoll() const
{
    return askedSinceAppliedPoll(m_currentAccount, m_detailsAskedAtPoll);
}

void DeviceWidget::helperDone(const PGDObject &device, const ChannelList &channels, const QString &comment)
{
    if (showDelivered(device)) {
        m_deviceComment = comment;
        m_overviewWidget->setDeviceData(m_currentAccount, m_deviceId, channels, !m_pendingLoads.testFlag(User));
        setCommentIcon(!comment.isEmpty());
        if (m_pendingLoads.testFlag(User)) {
            // The tabs of one load get their widgets anew, but for one the user chose while it ran, which has read
            // its own data since; the overview is only hidden.
            const Tab tab = currentTab();
            const bool editsTheDevice = tab == TriggersTab || tab == CommentsTab;
            if (editsTheDevice)
                m_tabArea->showOverview();
            else if (qobject_cast<SpinnerWidget *>(m_tabArea->current()))
                m_tabArea->take();
            if (editsTheDevice || !tabChosenDuringUserLoad())
                switchView(m_tabBar->currentIndex());
        }
    } else {
        qDeleteAll(channels);
    }
    endLoad();
}

void DeviceWidget::statusLoaded(const PGDObject &device)
{
    showStatus(device);
    endLoad();
}

void DeviceWidget::showStatus(const PGDObject &device)
{
    if (showDelivered(device))
        m_overviewWidget->updateFacts();
}

bool DeviceWidget::showDelivered(const PGDObject &device)
{
    if (!m_currentAccount)
        return false;
    m_deviceRecord = std::make_unique<PGDObject>(device);
    updateHeader();
    updateNameAndFlags();
    return true;
}

void DeviceWidget::endLoad()
{
    m_pendingLoads = {};
    discardLoader(m_runningHelper);
}

void DeviceWidget::graphDownloaded(int graphId, const QByteArray &data)
{
    m_overviewWidget->showGraph(graphId, pageGraphPixmap(data));
}

void DeviceWidget::showMultiServerSettings()
{
    auto *settings = m_tabArea->ensure<MultiServerSettingsWidget>(this);
    settings->disconnect(this);
    // The results window shows how the save went; the page goes back to the device's overview.
    connect(settings, &MultiServerSettingsWidget::sessionFinished, this, [this] { m_tabBar->setCurrentIndex(0); });
    MultiServerSettingsObjectList objects;
    objects.push_back(std::make_unique<MultiServerSettingsDeviceObject>(m_deviceId));
    settings->createSettingsPage(std::move(objects));
}

void DeviceWidget::switchView(int index)
{
    Account *account = m_currentAccount;
    if (!account)
        return;
    const int sqlId = account->sqlId();
    switch (tabAt(index)) {
    case OverviewTab:
        m_tabArea->showOverview();
        break;
    case GraphsTab:
        // A device record carries no scanning interval: the graph window gets the usual minute.
        showGraphsTab(60, false);
        break;
    case AlarmsTab:
        connect(showAlarmsTab(false), &AlarmTableWidget::triggeredSensorMenu, this, &DeviceWidget::triggeredSensorMenu);
        break;
    case SysInfoTab:
        m_tabArea->ensure<SysInfoWidget>(this)->load(account, m_deviceRecord->objId());
        break;
    case LogTab:
    case HistoryTab:
        showLogsTab(tabAt(index) == HistoryTab);
        break;
    case SettingsTab:
        if (account->isAPIv2Enabled() && account->isAPIv2LoggedIn()) {
            showMultiServerSettings();
            break;
        }
        showSettingsTab(
            QStringLiteral("device"), true, [this, sqlId](int target) { emit breadcrumbClicked(target, sqlId); },
            [this, sqlId] {
                if (!m_currentAccount)
                    return;
                load(User);
                showTab(OverviewTab);
                VraxDesktopApplication::instance()->refreshAccount(sqlId);
            });
        break;
    case TriggersTab:
        showTriggersTab(m_deviceRecord->parentId(), m_deviceRecord->notificationsInherited(),
            [this](bool inherit) { m_deviceRecord->setNotificationsInherited(inherit); });
        break;
    case CommentsTab:
        showCommentsTab(m_deviceComment, [this](const QString &) {
            if (m_currentAccount)
                load(User);
        });
        break;
    default:
        break;
    }
}

// Every control that depends on the account's rights is set here, both ways, so that a page that showed a device
// of a read-only account shows the next device of an administrator with all its controls.
void DeviceWidget::updatePermissions()
{
    Account *account = m_currentAccount;
    setCommentIcon(false);
    const bool readOnly = account->readOnly() || account->readOnlyAcknowledge();
    const bool admin = !readOnly && account->isAdmin();
    setMarksEditable(!readOnly, admin);
    setHistoryTabPresent(admin);
    m_checkNowButton->setVisible(!readOnly);
    m_addSensorAction->setVisible(!readOnly);
    m_addTicketAction->setVisible(offersAddTicket(*account));
    if (readOnly) {
        m_pauseButton->hide();
        m_resumeButton->hide();
    }
    m_checkNowButton->setToolTip(tr("Scan Now"));
}

void DeviceWidget::updateHeader()
{
    Account *account = m_currentAccount;
    if (account && !account->readOnly() && !account->readOnlyAcknowledge()) {
        const bool paused = isPausedStatus(m_deviceRecord->statusRaw());
        m_pauseButton->setVisible(!paused);
        m_resumeButton->setVisible(paused);
    }
    const QList<int> path = m_deviceRecord->pathIds();
    if (path.size() < 3) {
        m_probeLabelId = -1;
        m_groupLabelId = -1;
    } else if (m_deviceRecord->probeName() == m_deviceRecord->groupName()) {
        m_groupLabelId = -1;
        m_probeLabelId = m_deviceRecord->parentId();
    } else {
        m_groupLabelId = m_deviceRecord->parentId();
        m_probeLabelId = m_deviceRecord->probeId();
    }
    m_groupLabel->QLabel::setToolTip(QString());
    m_probeLabel->QLabel::setToolTip(QString());
    setElidedHeaderText(m_groupLabel, m_deviceRecord->groupName());
    setElidedHeaderText(m_probeLabel, m_deviceRecord->probeName());
    m_probeLabel->setVisible(m_probeLabelId != -1);
    m_groupLabel->setVisible(m_groupLabelId != -1);
    m_groupLabelSpacer->setVisible(m_groupLabelId != -1);
}

void DeviceWidget::updateNameAndFlags()
{
    setPageName(tr("Device"), m_deviceRecord->name(), m_deviceRecord->shortName());
    m_favoriteButton->setChecked(m_deviceRecord->favorite());
    m_priorityStarsWidget->setPriority(m_deviceRecord->priority());
}

void DeviceWidget::breadcrumbInternallyClicked()
{
    if (!m_currentAccount)
        return;
    int target = -1;
    if (sender() == m_probeLabel)
        target = m_probeLabelId;
    else if (sender() == m_groupLabel)
        target = m_groupLabelId;
    else
        return;
    emit breadcrumbClicked(target, m_currentAccount->sqlId());
}

void DeviceWidget::itemsUpdated(const StorageIdList &ids)
{
    if (!isVisible() || !m_currentAccount || !m_deviceRecord || !ids.contains(m_deviceId))
        return;
    // A load under way reads the device afresh and ends with the stored record as it then stands; the notices of its
    // own reading of the device come while it runs, and a second load would read everything twice.
    if (m_runningHelper)
        return;
    // A load asked after the last applied poll was sent shows that poll's news. The poll's reload of the tree may store
    // a change made on the server since (a rename, a new priority): it is shown as stored, and the next poll's refresh
    // reads the rest, rather than the page reading everything twice within one poll.
    if (loadCoversPoll())
        showStatus(m_dataStorage->pgdObject(m_deviceId));
    else
        load(Automatic);
}

#include "moc_DeviceWidget.cpp"
