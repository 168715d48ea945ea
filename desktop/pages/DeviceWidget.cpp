#include "desktop/pages/DeviceWidget.h"

#include "desktop/admin/MultiServerSettingsDeviceObject.h"
#include "desktop/admin/MultiServerSettingsWidget.h"
#include "desktop/api/GetScannowRequest.h"
#include "desktop/api/VraxClient.h"
#include "desktop/dialogs/StatusActions.h"
#include "desktop/model/GenericSync.h"
#include "desktop/model/RAMObjectDataStorage.h"
#include "desktop/model/SyncRegistry.h"
#include "desktop/pages/AlarmTableWidget.h"
#include "desktop/pages/CommentsWidget.h"
#include "desktop/pages/DeviceChannelsAndValuesWidget.h"
#include "desktop/pages/DeviceWidgetHelper.h"
#include "desktop/pages/GraphsWidget.h"
#include "desktop/pages/LogsListWidget.h"
#include "desktop/pages/ObjectPageHelpers.h"
#include "desktop/pages/ObjectSettingsWidget.h"
#include "desktop/pages/PageTabArea.h"
#include "desktop/pages/SysInfoWidget.h"
#include "desktop/pages/TriggersAndNotifications.h"
#include "desktop/records/AccountIdentifier.h"
#include "desktop/storage/Account.h"
#include "desktop/storage/VraxTypes.h"
#include "desktop/widgets/IconCache.h"
#include "desktop/widgets/PlainMessageBox.h"
#include "desktop/widgets/PriorityWidget.h"
#include "desktop/widgets/UiHelpers.h"
#include "desktop/widgets/controls/ClickableLabel.h"
#include "shared/BaseWindowManager.h"
#include "shared/SpinnerWidget.h"
#include "shared/VraxDesktopApplication.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>

DeviceWidget::DeviceWidget(QWidget *parent)
    : QFrame(parent)
    , m_dataStorage(RAMObjectDataStorage::instance())
    , m_deviceRecord(std::make_unique<PGDObject>())
{
    setupForm();
    fitPageHeader(m_nameLabel, m_tabBar);
    const QList<QPair<QString, Tab>> tabs { { tr("Overview"), OverviewTab }, { tr("Graphs"), GraphsTab },
        { tr("Alarms"), AlarmsTab }, { tr("System Information"), SysInfoTab }, { tr("Log"), LogTab },
        { tr("Settings"), SettingsTab }, { tr("Notification Triggers"), TriggersTab }, { tr("Comments"), CommentsTab },
        { tr("History"), HistoryTab } };
    for (const auto &tab : tabs)
        m_tabBar->setTabData(m_tabBar->addTab(tab.first), tab.second);
    connect(m_tabBar, &QTabBar::currentChanged, this, &DeviceWidget::switchView);
    connect(m_dataStorage, &AbstractObjectDataStorage::itemsUpdated, this, &DeviceWidget::itemsUpdated,
        Qt::QueuedConnection);

    m_overviewWidget = new DeviceChannelsAndValuesWidget(this);
    m_overviewWidget->hide();
    m_tabArea = std::make_unique<PageTabArea>(m_centralLayout, m_overviewWidget);
    connect(m_overviewWidget, &DeviceChannelsAndValuesWidget::triggeredSensorMenu, this,
        &DeviceWidget::triggeredSensorMenuWithSensor);
    connect(m_overviewWidget, &DeviceChannelsAndValuesWidget::graphClicked, this, &DeviceWidget::showGraphDialog);
    connect(m_overviewWidget, &DeviceChannelsAndValuesWidget::navigateTo, this, &DeviceWidget::navigateTo);
    connect(m_overviewWidget, &DeviceChannelsAndValuesWidget::addedRecommendedSensor, this, [this] { refresh(false); });

    setupOverflowMenu();
    m_pauseButton->setToolTip(tr("Pause"));
    m_resumeButton->setToolTip(tr("Resume"));
    connect(m_probeLabel, &ClickableLabel::clicked, this, &DeviceWidget::breadcrumbInternallyClicked);
    connect(m_groupLabel, &ClickableLabel::clicked, this, &DeviceWidget::breadcrumbInternallyClicked);
    connect(m_favoriteButton, &QPushButton::clicked, this, [this] { emit triggerToggleFavorite(m_deviceId); });
    connect(m_priorityStarsWidget, &PriorityWidget::priorityChanged, this,
        [this](int priority) { emit triggerSetPriority(m_deviceId, priority); });
    connect(m_pauseButton, &QToolButton::clicked, this, [this] { showPauseDialog(true); });
    connect(m_resumeButton, &QToolButton::clicked, this, [this] { showPauseDialog(false); });
    connect(m_checkNowButton, &QToolButton::clicked, this, &DeviceWidget::scanNow);
}

DeviceWidget::~DeviceWidget() = default;

QWidget *DeviceWidget::currentTabWidget() const
{
    return m_tabArea->current();
}

void DeviceWidget::setupForm()
{
    setObjectName(QStringLiteral("DeviceWidget"));
    resize(825, 665);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *scrollArea = new QScrollArea(this);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    scrollArea->setFrameShape(QFrame::NoFrame);
    scrollArea->setWidgetResizable(true);
    auto *contents = new QWidget;
    contents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    contents->setAutoFillBackground(true);
    auto *row = new QHBoxLayout(contents);
    row->setSpacing(8);
    row->setContentsMargins(8, 0, 8, 0);
    auto *info = new QVBoxLayout;
    info->setObjectName(QStringLiteral("deviceInfoLayout"));
    info->setSpacing(0);
    info->addSpacerItem(new QSpacerItem(1, 16, QSizePolicy::Minimum, QSizePolicy::Fixed));

    auto *header = new QWidget(contents);
    header->setObjectName(QStringLiteral("detailsHeaderWidget"));
    header->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    header->setMinimumHeight(66);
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
    for (QLabel *label :
        { static_cast<QLabel *>(m_probeLabel), m_groupLabelSpacer, static_cast<QLabel *>(m_groupLabel) }) {
        // Probe and group names come from the server: shown as text.
        label->setTextFormat(Qt::PlainText);
        label->setProperty("texttype", QStringLiteral("text-body0"));
        crumbs->addWidget(label);
    }
    crumbs->addStretch();
    headerLayout->addLayout(crumbs);
    auto *nameRow = new QHBoxLayout;
    nameRow->setSpacing(4);
    nameRow->setContentsMargins(8, 0, 8, 0);
    m_nameLabel = new QLabel(header);
    m_nameLabel->setObjectName(QStringLiteral("nameLabel"));
    m_nameLabel->setTextFormat(Qt::RichText);
    m_nameLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_nameLabel->setWordWrap(false);
    m_nameLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_nameLabel->setMinimumHeight(48);
    m_nameLabel->setProperty("texttype", QStringLiteral("text-header"));
    nameRow->addWidget(m_nameLabel);
    nameRow->addSpacing(8);
    m_favoriteButton = pageFavoriteButton(header, 48);
    nameRow->addWidget(m_favoriteButton);
    m_priorityStarsWidget = new PriorityWidget(header);
    m_priorityStarsWidget->setObjectName(QStringLiteral("priorityStarsWidget"));
    m_priorityStarsWidget->setFixedHeight(48);
    nameRow->addWidget(m_priorityStarsWidget);
    nameRow->addStretch();
    const QString icons = QStringLiteral(":/actionicons/resources/graphics/");
    m_resumeButton = pageHeaderButton(header, "resumeButton", icons + QLatin1String("action_resume.svg"));
    m_pauseButton = pageHeaderButton(header, "pauseButton", icons + QLatin1String("action_pause.svg"));
    m_checkNowButton = pageHeaderButton(header, "checkNowButton", icons + QLatin1String("action_check_now.svg"));
    m_checkNowButton->setToolTip(tr("Scan now"));
    m_overflowButton = pageHeaderButton(header, "overflowButton", icons + QLatin1String("action_overflow.svg"));
    for (QToolButton *button : { m_resumeButton, m_pauseButton, m_checkNowButton, m_overflowButton })
        nameRow->addWidget(button);
    headerLayout->addLayout(nameRow);
    info->addWidget(header);

    auto *tabRow = new QHBoxLayout;
    tabRow->setContentsMargins(0, 8, 0, 0);
    m_tabBar = new QTabBar(contents);
    m_tabBar->setObjectName(QStringLiteral("tabBar"));
    m_tabBar->setAutoFillBackground(true);
    m_tabBar->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    tabRow->addWidget(m_tabBar);
    tabRow->addStretch();
    info->addLayout(tabRow);
    auto *line = new QFrame(contents);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    info->addWidget(line);
    m_centralLayout = new QVBoxLayout;
    m_centralLayout->setObjectName(QStringLiteral("centralLayout"));
    m_centralLayout->setContentsMargins(0, 8, 0, 8);
    info->addLayout(m_centralLayout);
    row->addLayout(info);
    scrollArea->setWidget(contents);
    outer->addWidget(scrollArea);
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
    m_addTicketAction = m_overflowMenu->addAction(tr("Add Ticket..."), this, &DeviceWidget::addTicket);
    QMenu *share = m_overflowMenu->addMenu(tr("Share"));
    connect(share->addAction(tr("Send Link by Email")), &QAction::triggered, this, [this] {
        QTimer::singleShot(0, this, [this] {
            // The account may be gone by the time the menu has closed.
            if (m_currentAccount)
                shareObjectLinkByMail(
                    Vrax::DeviceType, m_currentAccount->server(), m_deviceRecord->objId(), m_deviceRecord->name());
        });
    });
    connect(share->addAction(tr("Open in a Web Browser")), &QAction::triggered, this, [this] {
        if (m_currentAccount)
            openServerWebAddress(
                objectWebPageUrl(Vrax::DeviceType, m_currentAccount->server(), m_deviceRecord->objId()));
    });
    m_overflowButton->setMenu(m_overflowMenu);
}

void DeviceWidget::addTicket()
{
    if (!m_currentAccount)
        return;
    openNewTicket(*m_currentAccount, m_deviceRecord->objId(), this);
}

bool DeviceWidget::showTab(Tab tab)
{
    for (int index = 0; index < m_tabBar->count(); ++index) {
        if (m_tabBar->tabData(index).toInt() == tab) {
            m_tabBar->setCurrentIndex(index);
            return true;
        }
    }
    return false;
}

void DeviceWidget::setDevice(Account *account, const StorageId &deviceId)
{
    if (!account) {
        qDebug() << "DeviceWidget::setDevice called with nullptr account - this must never happen.";
        return;
    }
    if (m_currentAccount)
        disconnect(m_currentAccount, &QObject::destroyed, this, &DeviceWidget::accountDestroyed);
    if (m_genericSync) {
        disconnect(this, &DeviceWidget::triggerSetPriority, m_genericSync, &GenericSync::setPriority);
        disconnect(this, &DeviceWidget::triggerToggleFavorite, m_genericSync, &GenericSync::toggleFavorite);
    }
    m_currentAccount = account;
    connect(account, &QObject::destroyed, this, &DeviceWidget::accountDestroyed);
    m_genericSync = SyncRegistry::genericSync(account->sqlId());
    if (m_genericSync) {
        connect(this, &DeviceWidget::triggerSetPriority, m_genericSync, &GenericSync::setPriority);
        connect(this, &DeviceWidget::triggerToggleFavorite, m_genericSync, &GenericSync::toggleFavorite);
    }
    m_deviceId = deviceId;
    *m_deviceRecord = m_dataStorage->pgdObject(deviceId);
    updatePermissions();
    updateHeader();
    load(User);
}

void DeviceWidget::refresh(bool automatic)
{
    if (!m_currentAccount || !m_deviceRecord)
        return;
    load(automatic ? Automatic : User);
}

void DeviceWidget::refresh(const StorageId &deviceId, bool automatic)
{
    if (!m_currentAccount)
        return;
    m_deviceId = deviceId;
    *m_deviceRecord = m_dataStorage->pgdObject(deviceId);
    load(automatic ? Automatic : User);
}

void DeviceWidget::load(LoadType type)
{
    m_pendingLoads |= type;
    if (type == User) {
        showSpinner();
        m_overviewWidget->hideGraphs();
    }
    discardHelper();
    setCommentIcon(false);
    m_runningHelper = new DeviceWidgetHelper(m_currentAccount, m_deviceId, this);
    connect(m_runningHelper, &DeviceWidgetHelper::graphDownloaded, this, &DeviceWidget::graphDownloaded,
        Qt::QueuedConnection);
    connect(m_runningHelper, &DeviceWidgetHelper::done, this, &DeviceWidget::helperDone, Qt::QueuedConnection);
    m_runningHelper->load();
    if (type == Automatic) {
        if (auto *alarms = qobject_cast<AlarmTableWidget *>(m_tabArea->current()))
            alarms->refresh();
        else if (auto *logs = qobject_cast<LogsListWidget *>(m_tabArea->current()))
            logs->refresh(true);
        else if (auto *graphs = qobject_cast<GraphsWidget *>(m_tabArea->current()))
            graphs->refresh(true);
        else if (auto *sysInfo = qobject_cast<SysInfoWidget *>(m_tabArea->current()))
            sysInfo->reload();
    }
}

void DeviceWidget::discardHelper()
{
    if (!m_runningHelper)
        return;
    m_runningHelper->disconnect(this);
    m_runningHelper->abort();
    m_runningHelper->deleteLater();
    m_runningHelper = nullptr;
}

void DeviceWidget::helperDone(PGDObject *device, const ChannelList &channels, const QString &comment)
{
    std::unique_ptr<PGDObject> delivered(device);
    if (m_currentAccount) {
        if (delivered)
            m_deviceRecord = std::move(delivered);
        updateHeader();
        m_deviceComment = comment;
        updateNameAndFlags();
        m_overviewWidget->setDeviceData(m_currentAccount, m_deviceId, channels, !m_pendingLoads.testFlag(User));
        setCommentIcon(!comment.isEmpty());
        if (m_pendingLoads.testFlag(User)) {
            // The tabs of one load get their widgets anew; the overview is only hidden.
            const int tab = m_tabBar->tabData(m_tabBar->currentIndex()).toInt();
            if (tab == TriggersTab || tab == CommentsTab)
                m_tabArea->showOverview();
            else if (qobject_cast<SpinnerWidget *>(m_tabArea->current()))
                m_tabArea->take();
            switchView(m_tabBar->currentIndex());
        }
    } else {
        qDeleteAll(channels);
    }
    m_pendingLoads = {};
    discardHelper();
}

void DeviceWidget::graphDownloaded(int graphId, const QByteArray &data)
{
    m_overviewWidget->showGraph(graphId, pageGraphPixmap(data));
}

void DeviceWidget::showSpinner()
{
    m_tabArea->ensure<SpinnerWidget>(this)->start();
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
    const int objId = m_deviceRecord->objId();
    const int sqlId = account->sqlId();
    switch (index < 0 ? int(OverviewTab) : m_tabBar->tabData(index).toInt()) {
    case OverviewTab:
        m_tabArea->showOverview();
        break;
    case GraphsTab:
        // A device record carries no scanning interval: the graph window gets the usual minute.
        m_tabArea->ensure<GraphsWidget>(this)->load(
            account, objId, m_deviceRecord->pathText(true, false), m_deviceRecord->name(), 60, false);
        break;
    case AlarmsTab: {
        auto *alarms = m_tabArea->ensure<AlarmTableWidget>(this);
        alarms->disconnect(this);
        connect(alarms, &AlarmTableWidget::navigateTo, this, &DeviceWidget::navigateTo);
        connect(alarms, &AlarmTableWidget::triggeredSensorMenu, this, &DeviceWidget::triggeredSensorMenu);
        alarms->setupColumns(account, objId, false);
        break;
    }
    case SysInfoTab:
        m_tabArea->ensure<SysInfoWidget>(this)->load(account, objId);
        break;
    case LogTab:
        loadLogs(LogTab);
        break;
    case HistoryTab:
        loadLogs(HistoryTab);
        break;
    case SettingsTab: {
        if (account->isAPIv2Enabled() && account->isAPIv2LoggedIn()) {
            showMultiServerSettings();
            break;
        }
        auto *settings = m_tabArea->ensure<ObjectSettingsWidget>(this);
        settings->disconnect(this);
        connect(settings, &ObjectSettingsWidget::clickedInternalLink, this,
            [this, sqlId](int target) { emit breadcrumbClicked(target, sqlId); });
        connect(settings, &ObjectSettingsWidget::savedSettings, this, [this, sqlId] {
            if (!m_currentAccount)
                return;
            load(User);
            showTab(OverviewTab);
            VraxDesktopApplication::instance()->refreshAccount(sqlId);
        });
        settings->load(account, objId, QStringLiteral("device"), true);
        break;
    }
    case TriggersTab: {
        auto *triggers = m_tabArea->ensure<TriggersAndNotifications>(this);
        triggers->disconnect(this);
        connect(triggers, &TriggersAndNotifications::navigateTo, this, &DeviceWidget::navigateTo);
        connect(triggers, &TriggersAndNotifications::updateInheritance, this,
            [this](bool inherit) { m_deviceRecord->setNotificationsInherited(inherit); });
        triggers->load(account, objId, m_deviceRecord->parentId(), false);
        triggers->setInheritChecked(m_deviceRecord->notificationsInherited());
        break;
    }
    case CommentsTab: {
        auto *comments = m_tabArea->ensure<CommentsWidget>(this);
        comments->disconnect(this);
        connect(comments, &CommentsWidget::commentUpdated, this, [this] {
            if (m_currentAccount)
                load(User);
        });
        comments->load(account, VraxClient::instance(), objId, m_deviceComment);
        break;
    }
    default:
        break;
    }
}

void DeviceWidget::loadLogs(Tab tab)
{
    if (auto *logs = qobject_cast<LogsListWidget *>(m_tabArea->current()))
        logs->saveSettings();
    loadObjectLogs(
        m_tabArea->ensure<LogsListWidget>(this), m_currentAccount, m_deviceRecord->objId(), tab == HistoryTab);
}

void DeviceWidget::setCommentIcon(bool commentAvailable)
{
    for (int index = 0; index < m_tabBar->count(); ++index) {
        if (m_tabBar->tabData(index).toInt() == CommentsTab)
            m_tabBar->setTabIcon(index, commentAvailable ? IconCache::icon(IconCache::CommentAvailable) : QIcon());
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
    m_priorityStarsWidget->setEditable(!readOnly);
    m_favoriteButton->setEnabled(!readOnly);
    m_priorityStarsWidget->setToolTip(admin ? tr("Set a priority") : QString());
    m_favoriteButton->setToolTip(admin ? tr("Set a favorite") : QString());
    int history = -1;
    for (int index = 0; index < m_tabBar->count(); ++index) {
        if (m_tabBar->tabData(index).toInt() == HistoryTab)
            history = index;
    }
    if (admin && history < 0)
        m_tabBar->setTabData(m_tabBar->addTab(tr("History")), HistoryTab);
    else if (!admin && history >= 0)
        m_tabBar->removeTab(history);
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
    const QString shortName = m_deviceRecord->shortName();
    // The name comes from the server: markup in it is shown as text.
    m_nameLabel->setText(QStringLiteral("<b>%1</b> %2")
                             .arg(tr("Device").toHtmlEscaped(),
                                 (shortName.isEmpty() ? m_deviceRecord->name() : shortName).toHtmlEscaped()));
    m_nameLabel->setToolTip(shortName.isEmpty() ? QString() : m_deviceRecord->name().toHtmlEscaped());
    m_favoriteButton->setChecked(m_deviceRecord->favorite());
    m_priorityStarsWidget->setPriority(m_deviceRecord->priority());
}

void DeviceWidget::showPauseDialog(bool pause)
{
    if (!m_currentAccount)
        return;
    auto *dialog = new StatusActions(
        pause ? BaseActionDialog::Pause : BaseActionDialog::Resume, 0, StorageIdList { m_deviceId }, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &BaseActionDialog::actionFinished, this, [this] { refresh(false); });
    dialog->show();
}

void DeviceWidget::scanNow()
{
    Account *account = m_currentAccount;
    if (!account || account->readOnly() || account->readOnlyAcknowledge())
        return;
    auto *request = new GetScannowRequest(VraxClient::instance(), account, m_deviceRecord->objId(), this);
    connect(request, &BaseRequest::success, this, [this, request] {
        request->deleteLater();
        if (m_currentAccount)
            load(User);
    });
    connect(request, &BaseRequest::error, this, [this, request](VraxError::ErrorCode, const QString &message) {
        request->deleteLater();
        report(tr("Scan Now"), tr("The scan could not be started: %1").arg(message));
    });
    request->go();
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

void DeviceWidget::showGraphDialog(int graphId)
{
    auto *application = VraxDesktopApplication::instance();
    if (!m_currentAccount || !application || !application->windowManager())
        return;
    application->windowManager()->openObjectWindow(m_currentAccount->sqlId(), m_deviceRecord->objId(),
        { { QStringLiteral("liveInterval"), m_deviceRecord->intervalRaw() },
            { QStringLiteral("objectText"), m_deviceRecord->pathText(true, false) },
            { QStringLiteral("secondText"), m_deviceRecord->name() }, { QStringLiteral("status"), 0 },
            { QStringLiteral("graphIndex"), graphId - 1 }, { QStringLiteral("flagA"), false },
            { QStringLiteral("flagB"), false },
            { QStringLiteral("parent"), QVariant::fromValue<QWidget *>(window()) } });
}

void DeviceWidget::itemsUpdated(const StorageIdList &ids)
{
    if (isVisible() && m_currentAccount && m_deviceRecord && ids.contains(m_deviceId))
        load(Automatic);
}

void DeviceWidget::accountDestroyed()
{
    m_currentAccount = nullptr;
}

// Reported once the failed request has finished its own handling: the box runs an event loop of its own.
void DeviceWidget::report(const QString &title, const QString &text)
{
    QTimer::singleShot(0, this, [this, title, text] { execPlainMessageBox(QMessageBox::Warning, title, text, this); });
}

#include "moc_DeviceWidget.cpp"
