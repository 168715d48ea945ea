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
    : QFrame(parent)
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
    fitPageHeader(m_nameLabel, m_tabBar);
    const QList<QPair<QString, View>> tabs { { tr("Overview"), OverviewView }, { tr("Graphs"), GraphsView },
        { tr("Historic Data"), HistoricDataView }, { tr("Log"), LogView }, { tr("Settings"), SettingsView },
        { tr("Notification Triggers"), TriggersView }, { tr("Comments"), CommentsView },
        { tr("History"), HistoryView } };
    for (const auto &tab : tabs)
        m_tabBar->setTabData(m_tabBar->addTab(tab.first), tab.second);
    connect(m_tabBar, &QTabBar::currentChanged, this, &SensorWidget::switchView);

    m_overviewWidget = new SensorChannelsAndValuesWidget(this);
    m_overviewWidget->hide();
    m_tabArea = std::make_unique<PageTabArea>(m_centralLayout, m_overviewWidget);
    connect(m_overviewWidget, &SensorChannelsAndValuesWidget::graphClicked, this, &SensorWidget::showGraphDialog);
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
    setObjectName(QStringLiteral("SensorWidget"));
    resize(825, 665);
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout"));
    outer->setContentsMargins(0, 0, 0, 0);
    auto *scrollArea = new QScrollArea(this);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    scrollArea->setFrameShape(QFrame::NoFrame);
    scrollArea->setWidgetResizable(true);
    auto *contents = new QWidget;
    contents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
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
    for (QLabel *label : { static_cast<QLabel *>(m_probeLabel), m_probeLabelSpacer, static_cast<QLabel *>(m_groupLabel),
             m_groupLabelSpacer, static_cast<QLabel *>(m_deviceLabel) }) {
        // Probe, group and device names come from the server: shown as text.
        label->setTextFormat(Qt::PlainText);
        label->setProperty("texttype", QStringLiteral("text-body0"));
        label->hide();
        crumbs->addWidget(label);
    }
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
    m_nameLabel = new QLabel(first);
    m_nameLabel->setObjectName(QStringLiteral("nameLabel"));
    m_nameLabel->setTextFormat(Qt::RichText);
    m_nameLabel->setWordWrap(false);
    m_nameLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_nameLabel->setMinimumHeight(50);
    m_nameLabel->setProperty("texttype", QStringLiteral("text-header"));
    nameRow->addWidget(m_nameLabel);
    nameRow->addSpacing(8);
    m_favoriteButton = pageFavoriteButton(first, 50);
    nameRow->addWidget(m_favoriteButton);
    m_priorityStarsWidget = new PriorityWidget(first);
    m_priorityStarsWidget->setObjectName(QStringLiteral("priorityStarsWidget"));
    m_priorityStarsWidget->setMinimumHeight(50);
    nameRow->addWidget(m_priorityStarsWidget);
    nameRow->addStretch();
    const QString icons = QStringLiteral(":/actionicons/resources/graphics/");
    m_resumeButton = pageHeaderButton(first, "resumeButton", icons + QLatin1String("action_resume.svg"));
    m_resumeButton->setToolTip(tr("Resume"));
    m_pauseButton = pageHeaderButton(first, "pauseButton", icons + QLatin1String("action_pause.svg"));
    m_pauseButton->setToolTip(tr("Pause"));
    m_acknowledgeButton = pageHeaderButton(first, "acknowledgeButton", icons + QLatin1String("action_acknowledge.svg"));
    m_acknowledgeButton->setToolTip(tr("Acknowledge alarm"));
    m_checkNowButton = pageHeaderButton(first, "checkNowButton", icons + QLatin1String("action_check_now.svg"));
    m_checkNowButton->setToolTip(tr("Scan now"));
    m_overflowButton = pageHeaderButton(first, "overflowButton", icons + QLatin1String("action_overflow.svg"));
    m_overflowButton->setToolTip(tr("More..."));
    for (QToolButton *button :
        { m_resumeButton, m_pauseButton, m_acknowledgeButton, m_checkNowButton, m_overflowButton })
        nameRow->addWidget(button);
    firstLayout->addLayout(nameRow);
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

    auto *tabRow = new QHBoxLayout;
    tabRow->setObjectName(QStringLiteral("horizontalLayout_3"));
    m_tabBar = new QTabBar(contents);
    m_tabBar->setObjectName(QStringLiteral("tabBar"));
    m_tabBar->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    m_tabBar->setAutoFillBackground(true);
    tabRow->addWidget(m_tabBar);
    tabRow->addStretch();
    info->addLayout(tabRow);
    auto *line = new QFrame(contents);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setLineWidth(1);
    info->addWidget(line);
    m_centralLayout = new QVBoxLayout;
    m_centralLayout->setObjectName(QStringLiteral("centralLayout"));
    m_centralLayout->setContentsMargins(0, 8, 0, 8);
    info->addLayout(m_centralLayout);
    row->addLayout(info);
    scrollArea->setWidget(contents);
    outer->addWidget(scrollArea);
}

void SensorWidget::setupMoreMenu()
{
    m_moreMenu = new QMenu(this);
    m_addToplistAction = m_moreMenu->addAction(tr("Add Toplist"), this, &SensorWidget::addToplist);
    m_addToplistAction->setVisible(false);
    m_addTicketAction = m_moreMenu->addAction(tr("Add Ticket..."), this, &SensorWidget::showTicketDialog);
    QMenu *share = m_moreMenu->addMenu(tr("Share"));
    connect(share->addAction(tr("Send Link by Email")), &QAction::triggered, this, [this] {
        QTimer::singleShot(0, this, [this] {
            // The account may be gone by the time the menu has closed.
            if (Account *account = boundAccount())
                shareObjectLinkByMail(Vrax::SensorType, account->server(), m_sensor->objId(), m_sensor->name());
        });
    });
    connect(share->addAction(tr("Open in a Web Browser")), &QAction::triggered, this, [this] {
        if (Account *account = boundAccount())
            openServerWebAddress(objectWebPageUrl(Vrax::SensorType, account->server(), m_sensor->objId()));
    });
    m_overflowButton->setMenu(m_moreMenu);
}

QWidget *SensorWidget::currentTabWidget() const
{
    return m_tabArea->current();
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
    if (m_storageId.isValid()) {
        m_genericSync = SyncRegistry::genericSync(m_accountSqlId);
        if (m_genericSync) {
            connect(this, &SensorWidget::triggerSetPriority, m_genericSync, &GenericSync::setPriority);
            connect(this, &SensorWidget::triggerToggleFavorite, m_genericSync, &GenericSync::toggleFavorite);
        }
    }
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
    if (m_genericSync) {
        disconnect(this, &SensorWidget::triggerSetPriority, m_genericSync, &GenericSync::setPriority);
        disconnect(this, &SensorWidget::triggerToggleFavorite, m_genericSync, &GenericSync::toggleFavorite);
    }
    m_genericSync = nullptr;
    m_accountSqlId = -1;
}

// Loading

void SensorWidget::reload(bool automatic)
{
    if (m_accountSqlId < 0 || m_sensor->objId() == -1)
        return;
    load(automatic ? AutomaticLoad : UserLoad);
}

void SensorWidget::refreshSignaled(int accountSqlId, bool automatic)
{
    if (accountSqlId == m_accountSqlId)
        reload(automatic);
}

void SensorWidget::load(LoadMode mode)
{
    m_loadModes |= mode;
    if (mode == UserLoad) {
        switchView(LoadingView);
        m_overviewWidget->hideGraphs();
    }
    stopHelper();
    m_addToplistAction->setVisible(m_flowSensorTypes.contains(m_sensor->typeRaw()));
    const int comments = tabOf(CommentsView);
    if (comments >= 0)
        m_tabBar->setTabIcon(comments, QIcon());
    startHelper();
    if (mode != AutomaticLoad)
        return;
    if (auto *logs = qobject_cast<LogsListWidget *>(m_tabArea->current()))
        logs->refresh(true);
    else if (auto *messages = qobject_cast<UdpMessagesWidget *>(m_tabArea->current()))
        messages->refresh();
    else if (auto *graphs = qobject_cast<GraphsWidget *>(m_tabArea->current()))
        graphs->refresh(true);
}

void SensorWidget::startHelper()
{
    if (m_sensorHelper)
        return;
    m_sensorHelper = new SensorWidgetHelper(
        m_accountSqlId, m_sensor->objId(), m_flowSensorTypes.contains(m_sensor->typeRaw()), this);
    connect(m_sensorHelper, &PageLoader::graphDownloaded, this, &SensorWidget::graphDownloaded, Qt::QueuedConnection);
    connect(m_sensorHelper, &SensorWidgetHelper::done, this, &SensorWidget::helperDone, Qt::QueuedConnection);
    m_sensorHelper->load();
}

void SensorWidget::stopHelper()
{
    if (!m_sensorHelper)
        return;
    m_sensorHelper->disconnect(this);
    m_sensorHelper->abort();
    m_sensorHelper->deleteLater();
    m_sensorHelper = nullptr;
}

void SensorWidget::helperDone(Sensor *sensor, const ChannelList &channels, const QVariantList &toplistParams)
{
    std::unique_ptr<Sensor> delivered(sensor);
    const bool userLoad = m_loadModes.testFlag(UserLoad);
    m_loadModes = {};
    stopHelper();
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
    setCommentIcon();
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
    setCommentIcon();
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
    m_nameLabel->setToolTip(cut ? name.toHtmlEscaped() : QString());
    updateBreadcrumb();
    m_favoriteButton->setChecked(m_sensor->favorite());
    m_priorityStarsWidget->setPriority(m_sensor->priority());
    const int iconSize = 2 * QFontMetrics(QApplication::font("QMenu")).height();
    m_statusIconLabel->setPixmap(statusIconPixmap(m_sensor->statusRaw(), iconSize, iconSize));
    updateMessageBox();
}

// Every control that depends on the rights is set both ways, so that a sensor of a read-only account leaves
// nothing hidden for the next sensor of a writable one.
void SensorWidget::updateButtons(Account *account)
{
    const bool readOnly = account->readOnly() || account->readOnlyAcknowledge();
    const bool admin = !readOnly && !account->readWrite();
    m_priorityStarsWidget->setEditable(admin);
    m_favoriteButton->setEnabled(admin);
    m_priorityStarsWidget->setToolTip(admin ? tr("Set a priority") : QString());
    m_favoriteButton->setToolTip(admin ? tr("Set a favorite") : QString());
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

SensorWidget::View SensorWidget::viewOf(int tabIndex) const
{
    if (tabIndex < 0)
        return tabIndex == LoadingView ? LoadingView : NoView;
    return View(m_tabBar->tabData(tabIndex).toInt());
}

int SensorWidget::tabOf(View view) const
{
    for (int index = 0; index < m_tabBar->count(); ++index) {
        if (viewOf(index) == view)
            return index;
    }
    return -1;
}

bool SensorWidget::showView(View view)
{
    const int index = tabOf(view);
    if (index >= 0)
        m_tabBar->setCurrentIndex(index);
    return index >= 0;
}

void SensorWidget::updateTabs(Account *account)
{
    const int messages = tabOf(MessagesView);
    if (m_sensor->isMessageSensor() && messages < 0)
        m_tabBar->setTabData(m_tabBar->insertTab(tabOf(GraphsView) + 1, tr("Messages")), MessagesView);
    else if (!m_sensor->isMessageSensor() && messages >= 0)
        m_tabBar->removeTab(messages);
    const bool admin = !account->readOnly() && !account->readOnlyAcknowledge() && !account->readWrite();
    const int history = tabOf(HistoryView);
    if (admin && history < 0)
        m_tabBar->setTabData(m_tabBar->addTab(tr("History")), HistoryView);
    else if (!admin && history >= 0)
        m_tabBar->removeTab(history);
}

void SensorWidget::setCommentIcon()
{
    const int comments = tabOf(CommentsView);
    if (comments >= 0)
        m_tabBar->setTabIcon(
            comments, m_sensor->comments().isEmpty() ? QIcon() : IconCache::icon(IconCache::CommentAvailable));
}

// The tabs that edit the sensor get a new widget for the new data; every tab leaves the spinner of the load.
void SensorWidget::rebuildCurrentTab()
{
    const View view = viewOf(m_tabBar->currentIndex());
    if (view == TriggersView || view == CommentsView)
        m_tabArea->resetToOverview();
    switchView(m_tabBar->currentIndex());
}

void SensorWidget::switchView(int tabIndex)
{
    const View view = viewOf(tabIndex);
    if (view == LoadingView) {
        m_tabArea->ensure<SpinnerWidget>(this)->start();
        return;
    }
    if (view == NoView || view == OverviewView) {
        m_tabArea->showOverview();
        return;
    }
    Account *account = boundAccount();
    if (!account)
        return;
    const int objId = m_sensor->objId();
    const int sqlId = m_accountSqlId;
    switch (view) {
    case GraphsView:
        m_tabArea->ensure<GraphsWidget>(this)->load(
            account, objId, m_sensor->pathText(true, false), m_sensor->name(), m_sensor->intervalRaw(), true);
        break;
    case MessagesView:
        m_tabArea->ensure<UdpMessagesWidget>(this)->configureForMessageType(account, objId, m_sensor->typeRaw());
        break;
    case HistoricDataView: {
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
    case LogView:
    case HistoryView:
        loadObjectLogs(m_tabArea->ensure<LogsListWidget>(this), account, objId, view == HistoryView);
        break;
    case SettingsView: {
        auto *settings = m_tabArea->ensure<ObjectSettingsWidget>(this);
        settings->disconnect(this);
        connect(settings, &ObjectSettingsWidget::clickedInternalLink, this,
            [this, sqlId](int target) { emit breadcrumbClicked(target, sqlId, Vrax::SensorType); });
        connect(settings, &ObjectSettingsWidget::savedSettings, this, [this, sqlId] {
            showView(OverviewView);
            load(UserLoad);
            VraxDesktopApplication::instance()->refreshAccount(sqlId);
        });
        settings->load(account, objId, QStringLiteral("sensor,aggregation"), true);
        break;
    }
    case TriggersView: {
        auto *triggers = m_tabArea->ensure<TriggersAndNotifications>(this);
        triggers->disconnect(this);
        connect(triggers, &TriggersAndNotifications::navigateTo, this, &SensorWidget::navigateTo);
        connect(triggers, &TriggersAndNotifications::updateInheritance, this,
            [this](bool inherit) { m_sensor->setNotificationsInherited(inherit); });
        triggers->load(account, objId, m_sensor->parentId(), false);
        triggers->setInheritChecked(m_sensor->notificationsInherited());
        break;
    }
    case CommentsView: {
        auto *comments = m_tabArea->ensure<CommentsWidget>(this);
        comments->disconnect(this);
        connect(comments, &CommentsWidget::commentUpdated, this, [this](const QString &comment) {
            m_sensor->setComments(comment);
            showView(OverviewView);
            load(UserLoad);
        });
        comments->load(account, VraxClient::instance(), objId, m_sensor->comments());
        break;
    }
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
        showView(OverviewView);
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

void SensorWidget::showGraphDialog(int graphId)
{
    auto *application = VraxDesktopApplication::instance();
    if (!boundAccount() || !application || !application->windowManager())
        return;
    application->windowManager()->openObjectWindow(m_accountSqlId, m_sensor->objId(),
        { { QStringLiteral("liveInterval"), m_sensor->intervalRaw() },
            { QStringLiteral("objectText"), m_sensor->pathText(true, false) },
            { QStringLiteral("secondText"), m_sensor->name() }, { QStringLiteral("status"), m_sensor->statusRaw() },
            { QStringLiteral("graphIndex"), graphId - 1 }, { QStringLiteral("flagA"), true },
            { QStringLiteral("flagB"), true },
            { QStringLiteral("parent"), QVariant::fromValue<QWidget *>(window()) } });
}

// Reported once the failed request has finished its own handling: the box runs an event loop of its own.
void SensorWidget::report(const QString &title, const QString &text)
{
    QTimer::singleShot(0, this, [this, title, text] { execPlainMessageBox(QMessageBox::Warning, title, text, this); });
}

#include "moc_SensorWidget.cpp"
