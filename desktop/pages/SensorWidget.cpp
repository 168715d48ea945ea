#include "desktop/pages/SensorWidget.h"

#include "desktop/api/GetScannowRequest.h"
#include "desktop/api/SetFavoriteRequest.h"
#include "desktop/api/SetPriorityRequest.h"
#include "desktop/api/VraxClient.h"
#include "desktop/core/CentralInformationManager.h"
#include "desktop/core/EventBus.h"
#include "desktop/dialogs/StatusActions.h"
#include "desktop/dialogs/TicketActionDialog.h"
#include "desktop/model/DeviceSync.h"
#include "desktop/model/GenericSync.h"
#include "desktop/model/RAMObjectDataStorage.h"
#include "desktop/model/SyncRegistry.h"
#include "desktop/pages/CommentsWidget.h"
#include "desktop/pages/GraphsWidget.h"
#include "desktop/pages/HistoricdataWidget.h"
#include "desktop/pages/LogsListWidget.h"
#include "desktop/pages/ObjectPageHelpers.h"
#include "desktop/pages/ObjectSettingsWidget.h"
#include "desktop/pages/PageTabArea.h"
#include "desktop/pages/SensorChannelsAndValuesWidget.h"
#include "desktop/pages/SensorWidgetHelper.h"
#include "desktop/pages/TriggersAndNotifications.h"
#include "desktop/pages/UdpMessagesWidget.h"
#include "desktop/records/AccountIdentifier.h"
#include "desktop/storage/Account.h"
#include "desktop/web/WebModalDialog.h"
#include "desktop/widgets/IconCache.h"
#include "desktop/widgets/PlainMessageBox.h"
#include "desktop/widgets/PriorityWidget.h"
#include "desktop/widgets/StatusPresentation.h"
#include "desktop/widgets/UiHelpers.h"
#include "desktop/widgets/controls/ClickableLabel.h"
#include "shared/BaseWindowManager.h"
#include "shared/SpinnerWidget.h"
#include "shared/VraxDesktopApplication.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>

namespace {

constexpr int longestHeaderText = 72;
const QString fontColorFormat = QStringLiteral("<font color=%1>%2</font>");

} // namespace

SensorWidget::SensorWidget(QWidget *parent)
    : ObjectPage(parent)
    , m_dataStorage(RAMObjectDataStorage::instance())
    , m_eventBus(EventBus::instance())
    , m_sensor(std::make_unique<Sensor>())
    , m_flowSensorTypes(
          { QStringLiteral("snifferheader"), QStringLiteral("sniffercustom"), QStringLiteral("ipfixheader"),
              QStringLiteral("ipfixcustom"), QStringLiteral("jflowheader"), QStringLiteral("jflowcustom"),
              QStringLiteral("netflowheader"), QStringLiteral("netflowcustom"), QStringLiteral("netflow9header"),
              QStringLiteral("netflow9custom"), QStringLiteral("sflowheader"), QStringLiteral("sflowcustom") })
{
    setupForm();
    m_overviewWidget = new SensorChannelsAndValuesWidget(this);
    setupTabs({ { tr("Overview"), OverviewTab }, { tr("Graphs"), GraphsTab }, { tr("Historic Data"), HistoricDataTab },
                  { tr("Log"), LogTab }, { tr("Settings"), SettingsTab }, { tr("Notification Triggers"), TriggersTab },
                  { tr("Comments"), CommentsTab }, { tr("History"), HistoryTab } },
        m_overviewWidget);
    connect(m_overviewWidget, &SensorChannelsAndValuesWidget::graphClicked, this,
        [this](int graphId) { openGraphWindow(m_accountSqlId, m_sensor->statusRaw(), graphId, true); });
    connect(m_overviewWidget, &SensorChannelsAndValuesWidget::changedChannelStatus, this, [this] { reload(false); });

    connect(m_favoriteButton, &QPushButton::clicked, this, &SensorWidget::toggleFavorite);
    connect(m_priorityStarsWidget, &PriorityWidget::priorityChanged, this, &SensorWidget::changePriority);
    for (ClickableLabel *crumb : { m_probeLabel, m_groupLabel, m_deviceLabel })
        connect(crumb, &ClickableLabel::clicked, this, &SensorWidget::breadcrumbInternallyClicked);
    setupMoreMenu();
    connect(m_pauseButton, &QToolButton::clicked, this, [this] { showStatusAction(BaseActionDialog::Pause); });
    connect(m_resumeButton, &QToolButton::clicked, this, [this] { showStatusAction(BaseActionDialog::Resume); });
    connect(
        m_acknowledgeButton, &QToolButton::clicked, this, [this] { showStatusAction(BaseActionDialog::Acknowledge); });
    connect(m_checkNowButton, &QToolButton::clicked, this, &SensorWidget::scanNow);

    connect(m_dataStorage, &AbstractObjectDataStorage::itemsUpdated, this, &SensorWidget::itemsUpdated,
        Qt::QueuedConnection);
    if (m_eventBus)
        connect(m_eventBus, &EventBus::refresh, this, &SensorWidget::refreshSignaled);
}

SensorWidget::~SensorWidget() = default;

void SensorWidget::setupForm()
{
    QWidget *contents = setupScrollFrame("SensorWidget", 825, 665);
    layout()->setObjectName(QStringLiteral("verticalLayout"));
    auto *row = new QHBoxLayout(contents);
    row->setObjectName(QStringLiteral("horizontalLayout"));
    auto *info = new QVBoxLayout;
    info->setObjectName(QStringLiteral("sensorInfoLayout"));
    info->addSpacerItem(new QSpacerItem(20, 16, QSizePolicy::Minimum, QSizePolicy::Fixed));

    auto *header = new QWidget(contents);
    header->setObjectName(QStringLiteral("detailsHeaderWidget"));
    auto *headerLayout = new QVBoxLayout(header);
    headerLayout->setObjectName(QStringLiteral("verticalLayout_3"));
    headerLayout->setContentsMargins(0, 0, 0, 0);
    auto *first = new QWidget(header);
    first->setObjectName(QStringLiteral("firstWidget"));
    first->setMinimumHeight(66);
    auto *firstLayout = new QVBoxLayout(first);
    firstLayout->setObjectName(QStringLiteral("verticalLayout_4"));
    firstLayout->setContentsMargins(0, 0, 0, 0);
    auto *crumbs = new QHBoxLayout;
    crumbs->setObjectName(QStringLiteral("probeGroupDeviceLayout"));
    m_probeLabel = new ClickableLabel(first);
    m_probeLabel->setObjectName(QStringLiteral("probeLabel"));
    m_probeLabelSpacer = new QLabel(QStringLiteral(">"), first);
    m_probeLabelSpacer->setObjectName(QStringLiteral("probeLabelSpacer"));
    m_groupLabel = new ClickableLabel(first);
    m_groupLabel->setObjectName(QStringLiteral("groupLabel"));
    m_groupLabelSpacer = new QLabel(QStringLiteral(">"), first);
    m_groupLabelSpacer->setObjectName(QStringLiteral("groupLabelSpacer"));
    m_deviceLabel = new ClickableLabel(first);
    m_deviceLabel->setObjectName(QStringLiteral("deviceLabel"));
    const QList<QLabel *> crumbLabels { m_probeLabel, m_probeLabelSpacer, m_groupLabel, m_groupLabelSpacer,
        m_deviceLabel };
    addCrumbs(crumbs, crumbLabels);
    for (QLabel *label : crumbLabels)
        label->hide();
    QFont plain = m_deviceLabel->font();
    plain.setBold(false);
    m_deviceLabel->setFont(plain);
    crumbs->addStretch();
    firstLayout->addLayout(crumbs);

    auto *nameRow = new QHBoxLayout;
    nameRow->setObjectName(QStringLiteral("nameLayout"));
    m_statusIconLabel = new QLabel(first);
    m_statusIconLabel->setObjectName(QStringLiteral("statusIconLabel"));
    nameRow->addWidget(m_statusIconLabel);
    nameRow->addSpacing(4);
    nameRow->addWidget(makeNameLabel(first, 50));
    nameRow->addSpacing(8);
    m_favoriteButton = pageFavoriteButton(first, 50);
    nameRow->addWidget(m_favoriteButton);
    nameRow->addWidget(makePriorityStars(first));
    m_priorityStarsWidget->setMinimumHeight(50);
    nameRow->addStretch();
    makeHeaderButtons(first);
    m_acknowledgeButton = pageHeaderButton(
        first, "acknowledgeButton", QStringLiteral(":/actionicons/resources/graphics/action_acknowledge.svg"));
    setControlAction(m_acknowledgeButton, tr("Acknowledge alarm"));
    setTabOrder(m_pauseButton, m_acknowledgeButton);
    m_overflowButton->setToolTip(tr("More..."));
    firstLayout->addLayout(headerLine(
        nameRow, { m_resumeButton, m_pauseButton, m_acknowledgeButton, m_checkNowButton, m_overflowButton }));
    headerLayout->addWidget(first);

    auto *wrapper = new QHBoxLayout;
    wrapper->setObjectName(QStringLiteral("wrapperLayout"));
    m_messageWidget = new QWidget(header);
    m_messageWidget->setObjectName(QStringLiteral("messageWidget"));
    auto *messageLayout = new QVBoxLayout(m_messageWidget);
    messageLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    messageLayout->setContentsMargins(8, 5, 8, 8);
    m_lastMessageLabel = new QLabel(m_messageWidget);
    m_lastMessageLabel->setObjectName(QStringLiteral("lastMessageLabel"));
    m_lastMessageLabel->setTextFormat(Qt::RichText);
    QFont bold = m_lastMessageLabel->font();
    bold.setBold(true);
    m_lastMessageLabel->setFont(bold);
    m_messageLabel = new QLabel(m_messageWidget);
    m_messageLabel->setObjectName(QStringLiteral("messageLabel"));
    m_messageLabel->setTextFormat(Qt::RichText);
    m_messageLabel->setWordWrap(true);
    m_messageLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    messageLayout->addWidget(m_lastMessageLabel);
    messageLayout->addWidget(m_messageLabel);
    wrapper->addWidget(m_messageWidget);
    headerLayout->addLayout(wrapper);
    info->addWidget(header);

    m_loadErrorLabel = new QLabel(contents);
    m_loadErrorLabel->setObjectName(QStringLiteral("loadErrorLabel"));
    m_loadErrorLabel->setTextFormat(Qt::PlainText);
    m_loadErrorLabel->setWordWrap(true);
    m_loadErrorLabel->setProperty("texttype", QStringLiteral("text-error"));
    m_loadErrorLabel->hide();
    info->addWidget(m_loadErrorLabel);

    setupTabRow(contents, info, { 0, QSizePolicy::Preferred, true, "horizontalLayout_3" });
    row->addLayout(info);
}

void SensorWidget::setupMoreMenu()
{
    m_moreMenu = new QMenu(this);
    m_addToplistAction = m_moreMenu->addAction(tr("Add Toplist"), this, &SensorWidget::addToplist);
    m_addToplistAction->setVisible(false);
    m_addTicketAction = m_moreMenu->addAction(tr("Add Ticket..."), this, &SensorWidget::showTicketDialog);
    addShareMenu(m_moreMenu, Vrax::SensorType);
    m_overflowButton->setMenu(m_moreMenu);
}

bool SensorWidget::hasPauseMessageCode(const Sensor &sensor)
{
    return sensor.message().contains(QLatin1String("PE034"));
}

// Binding

Account *SensorWidget::boundAccount() const
{
    return m_accountSqlId < 0 ? nullptr : CentralInformationManager::instance()->account(m_accountSqlId);
}

void SensorWidget::setStorageId(Account *account, const StorageId &id)
{
    if (id.isValid() && id == m_storageId)
        return;
    m_storageId = id;
    bindSensor(account, m_dataStorage->sensor(id));
}

void SensorWidget::setSensor(Account *account, const Sensor &sensor)
{
    if (account) {
        const StorageId id = m_dataStorage->storageId(sensor.objId(), Vrax::SensorType, accountIdentifier(account));
        if (id.isValid() && id == m_storageId)
            return;
        m_storageId = id;
    } else {
        m_storageId = StorageId();
    }
    bindSensor(account, sensor);
}

void SensorWidget::bindSensor(Account *account, const Sensor &sensor)
{
    *m_sensor = sensor;
    unbind();
    if (!account || sensor.objId() == -1)
        return;
    m_accountSqlId = account->sqlId();
    m_boundAccount = account;
    connect(account, &QObject::destroyed, this, &SensorWidget::unbind);
    m_deviceSync = SyncRegistry::deviceSync(m_accountSqlId);
    if (m_deviceSync)
        connect(this, &SensorWidget::transitStatus, m_deviceSync, &DeviceSync::transitStatus);
    // Without a stored sensor the page sends its marks to the server itself.
    if (m_storageId.isValid())
        bindGenericSync(account);
    m_eventBus = EventBus::instance();
    m_loadErrorLabel->hide();
    updateHeader();
    load(UserLoad);
}

void SensorWidget::unbind()
{
    if (m_boundAccount)
        disconnect(m_boundAccount, &QObject::destroyed, this, &SensorWidget::unbind);
    m_boundAccount = nullptr;
    if (m_deviceSync)
        disconnect(this, &SensorWidget::transitStatus, m_deviceSync, &DeviceSync::transitStatus);
    m_deviceSync = nullptr;
    bindGenericSync(nullptr);
    m_accountSqlId = -1;
}

// Loading

void SensorWidget::reload(bool automatic)
{
    if (m_accountSqlId < 0 || m_sensor->objId() == -1)
        return;
    load(automatic ? AutomaticLoad : UserLoad);
}

void SensorWidget::refresh(bool automatic)
{
    if (!refreshWaitsUntilShown(automatic) && !loadCoversPoll())
        reload(automatic);
}

void SensorWidget::refreshShown(bool automatic)
{
    refresh(automatic);
}

void SensorWidget::refreshSignaled(int accountSqlId, bool automatic)
{
    if (accountSqlId == m_accountSqlId)
        refresh(automatic);
}

void SensorWidget::load(LoadMode mode)
{
    m_loadModes |= mode;
    noteLoadAsked();
    if (mode == UserLoad) {
        noteUserLoadAsked();
        switchView(loadingIndex);
        m_overviewWidget->hideGraphs();
    }
    discardLoader(m_sensorHelper);
    m_addToplistAction->setVisible(m_flowSensorTypes.contains(m_sensor->typeRaw()));
    setCommentIcon(false);
    startHelper();
    if (mode == AutomaticLoad)
        refreshCurrentTab();
}

void SensorWidget::startHelper()
{
    if (m_sensorHelper)
        return;
    m_sensorHelper = new SensorWidgetHelper(
        m_accountSqlId, m_sensor->objId(), m_flowSensorTypes.contains(m_sensor->typeRaw()), this);
    connect(m_sensorHelper, &PageLoader::graphDownloaded, this, &SensorWidget::graphDownloaded, Qt::QueuedConnection);
    // The loader hands its records over from the event loop itself: it keeps them until the page has them.
    connect(m_sensorHelper, &SensorWidgetHelper::done, this, &SensorWidget::helperDone);
    m_sensorHelper->load();
}

void SensorWidget::helperDone(Sensor *sensor, const ChannelList &channels, const QVariantList &toplistParams)
{
    std::unique_ptr<Sensor> delivered(sensor);
    const bool userLoad = m_loadModes.testFlag(UserLoad);
    m_loadModes = {};
    discardLoader(m_sensorHelper);
    Account *account = boundAccount();
    // A failed details request hands over an empty record: the page keeps the last good sensor, so the status
    // counts stay right and the next reload asks for the same sensor again.
    if (!delivered || delivered->objId() != m_sensor->objId() || !account) {
        qDeleteAll(channels);
        m_loadErrorLabel->setText(tr("The sensor could not be loaded from the server. The page shows the data "
                                     "received last; the next refresh tries again."));
        m_loadErrorLabel->setVisible(account != nullptr);
        if (userLoad)
            switchView(m_tabBar->currentIndex());
        return;
    }
    m_loadErrorLabel->hide();
    const int oldStatus = m_sensor->statusRaw();
    const bool changed = *delivered != *m_sensor;
    m_sensor = std::move(delivered);
    if (userLoad && m_sensor->statusRaw() != oldStatus) {
        emit transitStatus(Vrax::RawStatus(oldStatus), Vrax::RawStatus(m_sensor->statusRaw()));
        emit changedStatus(*m_sensor);
    }
    if (changed)
        storeSensor();
    setCommentIcon(!m_sensor->comments().isEmpty());
    updateHeader();
    m_overviewWidget->setToplists(m_accountSqlId, m_sensor->statusRaw(), toplistParams);
    m_overviewWidget->setSensor(account, *m_sensor, channels, !userLoad);
    if (userLoad)
        rebuildCurrentTab();
}

void SensorWidget::graphDownloaded(int graphId, const QByteArray &data)
{
    m_overviewWidget->setGraph(graphId, pageGraphPixmap(data));
}

void SensorWidget::itemsUpdated(const StorageIdList &ids)
{
    Account *account = boundAccount();
    if (!isVisible() || !account)
        return;
    const StorageId own = m_dataStorage->storageId(m_sensor->objId(), Vrax::SensorType, accountIdentifier(account));
    if (!own.isValid() || !ids.contains(own))
        return;
    m_storageId = own;
    *m_sensor = m_dataStorage->sensor(own);
    setCommentIcon(!m_sensor->comments().isEmpty());
    updateHeader();
}

void SensorWidget::storeSensor()
{
    Account *account = boundAccount();
    if (!account)
        return;
    // The page does not react to the announcement of its own write.
    disconnect(m_dataStorage, &AbstractObjectDataStorage::itemsUpdated, this, &SensorWidget::itemsUpdated);
    m_dataStorage->updateItem(*m_sensor, accountIdentifier(account));
    connect(m_dataStorage, &AbstractObjectDataStorage::itemsUpdated, this, &SensorWidget::itemsUpdated,
        Qt::QueuedConnection);
}

// Header

void SensorWidget::updateHeader()
{
    Account *account = boundAccount();
    if (!account)
        return;
    updateTabs(account);
    updateButtons(account);
    const QString name = m_sensor->name();
    const bool cut = name.size() > longestHeaderText;
    // The name comes from the server: markup in it is shown as text.
    m_nameLabel->setText(QStringLiteral("<b>%1</b> %2%3")
                             .arg(tr("Sensor").toHtmlEscaped(), name.left(longestHeaderText).toHtmlEscaped(),
                                 cut ? QStringLiteral("...") : QString()));
    m_nameLabel->setToolTip(cut ? plainToolTip(name) : QString());
    setScrollAreaName(tr("Sensor"), name);
    updateBreadcrumb();
    m_favoriteButton->setChecked(m_sensor->favorite());
    m_priorityStarsWidget->setPriority(m_sensor->priority());
    const int iconSize = 2 * QFontMetrics(QApplication::font("QMenu")).height();
    m_statusIconLabel->setPixmap(statusIconPixmap(m_sensor->statusRaw(), iconSize, iconSize));
    // The icon is the page's only sign of the state: a screen reader reads it as a named image.
    m_statusIconLabel->setAccessibleName(statusText(m_sensor->statusRaw()));
    updateMessageBox();
}

// Every control that depends on the rights is set both ways, so that a sensor of a read-only account leaves
// nothing hidden for the next sensor of a writable one.
void SensorWidget::updateButtons(Account *account)
{
    const bool readOnly = account->readOnly() || account->readOnlyAcknowledge();
    const bool admin = !readOnly && !account->readWrite();
    setMarksEditable(admin, admin);
    const int status = m_sensor->statusRaw();
    const bool down = status == Vrax::RawStatusDown || status == Vrax::RawStatusDownPartial
        || status == Vrax::RawStatusDownAcknowledged;
    const bool paused = isPausedStatus(status) || hasPauseMessageCode(*m_sensor);
    m_acknowledgeButton->setVisible(down && (!readOnly || account->readOnlyAcknowledge()));
    m_checkNowButton->setVisible(!readOnly);
    m_resumeButton->setVisible(!readOnly && paused);
    m_pauseButton->setVisible(!readOnly && !paused);
    m_addTicketAction->setVisible(!readOnly && account->isTicketUser());
}

void SensorWidget::updateBreadcrumb()
{
    const QList<int> path = m_sensor->pathIds();
    m_probeId = m_groupId = m_deviceId = -1;
    if (path.size() >= 4) {
        m_probeId = path.at(1);
        m_groupId = path.at(path.size() - 3);
        m_deviceId = path.at(path.size() - 2);
        setElidedHeaderText(m_probeLabel, m_sensor->probeName());
        setElidedHeaderText(m_groupLabel, m_sensor->groupName());
        setElidedHeaderText(m_deviceLabel, m_sensor->deviceName());
    } else if (path.size() == 3) {
        m_deviceId = path.at(1);
        setElidedHeaderText(m_deviceLabel, m_sensor->deviceName());
    }
    const bool withGroup = path.size() >= 4 && m_sensor->groupName() != m_sensor->probeName();
    m_probeLabel->setVisible(path.size() >= 4);
    m_probeLabelSpacer->setVisible(path.size() >= 4);
    m_groupLabel->setVisible(withGroup);
    m_groupLabelSpacer->setVisible(withGroup);
    m_deviceLabel->setVisible(path.size() >= 3);
}

void SensorWidget::updateMessageBox()
{
    const int status = m_sensor->statusRaw();
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, statusColor(status));
    m_messageWidget->setAutoFillBackground(true);
    m_messageWidget->setPalette(palette);
    const QString colour = status == Vrax::RawStatusUp || status == Vrax::RawStatusWarning ? QStringLiteral("black")
                                                                                           : QStringLiteral("white");
    m_lastMessageLabel->setText(fontColorFormat.arg(colour, tr("Last Message").toHtmlEscaped()));
    m_messageLabel->setText(fontColorFormat.arg(colour, m_sensor->message().toHtmlEscaped()));
    // The page's first Tab stop says what the icon and the coloured box show, so that a screen reader hears the
    // state and its message as soon as the page is reached.
    setScrollAreaDescription(statusSpokenText(status, QString(), m_sensor->message()));
}

void SensorWidget::breadcrumbInternallyClicked()
{
    if (sender() == m_probeLabel)
        emit breadcrumbClicked(m_probeId, m_accountSqlId, Vrax::ProbeType);
    else if (sender() == m_groupLabel)
        emit breadcrumbClicked(m_groupId, m_accountSqlId, Vrax::GroupType);
    else if (sender() == m_deviceLabel)
        emit breadcrumbClicked(m_deviceId, m_accountSqlId, Vrax::DeviceType);
}

// Tabs

void SensorWidget::updateTabs(Account *account)
{
    const int messages = tabOf(MessagesTab);
    if (m_sensor->isMessageSensor() && messages < 0)
        m_tabBar->setTabData(m_tabBar->insertTab(tabOf(GraphsTab) + 1, tr("Messages")), MessagesTab);
    else if (!m_sensor->isMessageSensor() && messages >= 0)
        m_tabBar->removeTab(messages);
    setHistoryTabPresent(!account->readOnly() && !account->readOnlyAcknowledge() && !account->readWrite());
}

// The tabs that edit the sensor get a new widget for the new data; every tab leaves the spinner of the load. A tab the
// user chose while the page loaded has read its own data since, and stays as it is.
void SensorWidget::rebuildCurrentTab()
{
    const Tab tab = currentTab();
    if (tab == TriggersTab || tab == CommentsTab)
        m_tabArea->resetToOverview();
    else if (tabChosenDuringUserLoad())
        return;
    switchView(m_tabBar->currentIndex());
}

void SensorWidget::switchView(int tabIndex)
{
    if (tabIndex == loadingIndex) {
        m_tabArea->ensure<SpinnerWidget>(this)->start();
        return;
    }
    const Tab tab = tabAt(tabIndex);
    if (tab == OverviewTab) {
        m_tabArea->showOverview();
        return;
    }
    Account *account = boundAccount();
    if (!account)
        return;
    const int objId = m_sensor->objId();
    const int sqlId = m_accountSqlId;
    switch (tab) {
    case GraphsTab:
        showGraphsTab(m_sensor->intervalRaw(), true);
        break;
    case MessagesTab:
        m_tabArea->ensure<UdpMessagesWidget>(this)->configureForMessageType(account, objId, m_sensor->typeRaw());
        break;
    case HistoricDataTab: {
        auto *historic = m_tabArea->ensure<HistoricdataWidget>(this);
        historic->disconnect(this);
        historic->load(account, objId);
        historic->setObjectDisplayName(m_sensor->name());
        connect(
            historic, &HistoricdataWidget::showCustomToast, this, [this](const QString &title, const QString &message) {
                if (m_eventBus)
                    EventBus::showToastMessage(
                        m_eventBus, Vrax::Information, title, message, QString(), QString(), m_sensor->objId());
            });
        break;
    }
    case LogTab:
    case HistoryTab:
        showLogsTab(tab == HistoryTab);
        break;
    case SettingsTab:
        showSettingsTab(
            QStringLiteral("sensor,aggregation"), true,
            [this, sqlId](int target) { emit breadcrumbClicked(target, sqlId, Vrax::SensorType); },
            [this, sqlId] {
                showTab(OverviewTab);
                load(UserLoad);
                VraxDesktopApplication::instance()->refreshAccount(sqlId);
            });
        break;
    case TriggersTab:
        showTriggersTab(m_sensor->parentId(), m_sensor->notificationsInherited(),
            [this](bool inherit) { m_sensor->setNotificationsInherited(inherit); });
        break;
    case CommentsTab:
        showCommentsTab(m_sensor->comments(), [this](const QString &comment) {
            m_sensor->setComments(comment);
            showTab(OverviewTab);
            load(UserLoad);
        });
        break;
    default:
        break;
    }
}

// Actions

void SensorWidget::showStatusAction(int actionType)
{
    if (!boundAccount())
        return;
    auto *dialog
        = new StatusActions(m_accountSqlId, BaseActionDialog::ActionType(actionType), 0, VraxObject(*m_sensor), this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &BaseActionDialog::actionFinished, this, [this] { m_checkNowButton->click(); });
    dialog->show();
}

void SensorWidget::scanNow()
{
    Account *account = boundAccount();
    if (!account || account->readOnly() || account->readOnlyAcknowledge())
        return;
    sendChange(new GetScannowRequest(VraxClient::instance(), account, m_sensor->objId(), this), tr("Scan now"),
        [this] { load(AutomaticLoad); });
}

void SensorWidget::toggleFavorite()
{
    if (m_storageId.isValid()) {
        emit triggerToggleFavorite(m_storageId);
        return;
    }
    Account *account = boundAccount();
    if (!account)
        return;
    const bool favorite = m_favoriteButton->isChecked();
    sendChange(new SetFavoriteRequest(VraxClient::instance(), account, m_sensor->objId(), this), tr("Favorite"),
        [this, favorite] {
            m_sensor->setFavorite(favorite);
            storeSensor();
            load(UserLoad);
        });
}

void SensorWidget::changePriority(int priority)
{
    if (m_storageId.isValid()) {
        emit triggerSetPriority(m_storageId, priority);
        return;
    }
    Account *account = boundAccount();
    if (!account)
        return;
    sendChange(new SetPriorityRequest(VraxClient::instance(), account, m_sensor->objId(), priority, this),
        tr("Priority"), [this, priority] {
            m_sensor->setPriority(priority);
            storeSensor();
            load(UserLoad);
        });
}

// A refused change is reported, and the flag and the stars go back to what the page holds.
void SensorWidget::sendChange(BaseRequest *request, const QString &title, const std::function<void()> &applied)
{
    connect(request, &BaseRequest::success, this, [request, applied] {
        request->deleteLater();
        applied();
    });
    connect(request, &BaseRequest::error, this, [this, request, title](VraxError::ErrorCode, const QString &message) {
        request->deleteLater();
        m_favoriteButton->setChecked(m_sensor->favorite());
        m_priorityStarsWidget->setPriority(m_sensor->priority());
        report(title, tr("The server refused the change: %1").arg(message));
    });
    request->go();
}

void SensorWidget::addToplist()
{
    Account *account = boundAccount();
    if (!account)
        return;
    auto *dialog = new WebModalDialog;
    if (!WebModalDialog::openForAction(dialog, account, WebModalDialog::AddToplist, m_sensor->objId(), -1, 0)) {
        delete dialog;
        return;
    }
    connect(dialog, &WebModalDialog::addedNewVraxObject, this, [this] {
        reload(false);
        showTab(OverviewTab);
    });
    dialog->show();
}

void SensorWidget::showTicketDialog()
{
    if (!boundAccount())
        return;
    auto *dialog = new TicketActionDialog(m_accountSqlId, TicketActionDialog::New, this);
    dialog->addObject(m_sensor->objId());
    dialog->show();
}

#include "moc_SensorWidget.cpp"
