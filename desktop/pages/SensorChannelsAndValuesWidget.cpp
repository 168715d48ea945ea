#include "desktop/pages/SensorChannelsAndValuesWidget.h"

#include "desktop/api/SetPrimaryChannelRequest.h"
#include "desktop/api/VraxClient.h"
#include "desktop/charts/ChartLegend.h"
#include "desktop/charts/GaugeWidget.h"
#include "desktop/core/CentralInformationManager.h"
#include "desktop/dialogs/ToplistsSensorWidget.h"
#include "desktop/pages/ChannelsListWidget.h"
#include "desktop/pages/ObjectPageHelpers.h"
#include "desktop/records/Sensor.h"
#include "desktop/storage/Account.h"
#include "desktop/viewkit/VraxTableView.h"
#include "desktop/web/WebModalDialog.h"
#include "desktop/widgets/ClickableWidget.h"
#include "desktop/widgets/FlowLayout.h"
#include "desktop/widgets/GaugeLayout.h"
#include "desktop/widgets/SideColumnLayout.h"

#include <QDebug>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>

namespace {

Account *overviewAccount(int sqlId)
{
    return CentralInformationManager::instance()->account(sqlId);
}

} // namespace

SensorChannelsAndValuesWidget::SensorChannelsAndValuesWidget(QWidget *parent)
    : QWidget(parent)
{
    setupForm();
    for (int graphId = 0; graphId < m_graphTiles.size(); ++graphId) {
        connect(m_graphTiles.at(graphId), &ClickableWidget::clicked, this,
            [this, graphId] { emit graphClicked(graphId + 1); });
    }
    // Also for read-only accounts: the server's form decides what they may change.
    connect(m_channelList, &ChannelsListWidget::triggeredEditChannel, this,
        &SensorChannelsAndValuesWidget::showChannelSettings);
    connect(m_toplists, &ToplistsSensorWidget::toplistTriggerUpdate, this,
        &SensorChannelsAndValuesWidget::changedChannelStatus);
    m_channelMenu = new QMenu(this);
    connect(m_channelMenu->addAction(tr("Edit Channel Settings...")), &QAction::triggered, this,
        [this] { showChannelSettings(m_contextChannelId); });
    m_makePrimaryAction = m_channelMenu->addAction(tr("Make Primary Channel"));
    connect(m_makePrimaryAction, &QAction::triggered, this, &SensorChannelsAndValuesWidget::makePrimaryChannel);
}

SensorChannelsAndValuesWidget::~SensorChannelsAndValuesWidget() = default;

void SensorChannelsAndValuesWidget::setupForm()
{
    setObjectName(QStringLiteral("SensorChannelsAndValuesWidget"));
    resize(1095, 503);
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_2"));
    outer->setSpacing(8);
    outer->setContentsMargins(0, 0, 0, 0);

    auto *facts = new QWidget(this);
    facts->setObjectName(QStringLiteral("borderedContainer"));
    FlowLayout *strip = pageFactStrip(facts);
    strip->setObjectName(QStringLiteral("gridLayout_2"));
    struct Fact
    {
        const char *caption;
        const char *captionName;
        const char *valueName;
    };
    const Fact factTable[] = { { QT_TR_NOOP("Last Scan"), "label_4", "lastScanValueLabel" },
        { QT_TR_NOOP("Last Up"), "label_8", "lastUpValueLabel" },
        { QT_TR_NOOP("Last Down"), "label_10", "lastDownValueLabel" },
        { QT_TR_NOOP("Uptime"), "label_12", "uptimeValueLabel" },
        { QT_TR_NOOP("Downtime"), "label_14", "downtimeValueLabel" },
        { QT_TR_NOOP("Sensor Type"), "label_18", "sensorTypeValueLabel" },
        { QT_TR_NOOP("Interval"), "label_16", "intervalValueLabel" }, { QT_TR_NOOP("ID"), "label", "idLabel" } };
    for (const Fact &fact : factTable) {
        auto *caption = new QLabel(tr(fact.caption), facts);
        caption->setObjectName(QLatin1String(fact.captionName));
        auto *value = new QLabel(facts);
        value->setObjectName(QLatin1String(fact.valueName));
        // The facts are the server's own texts: shown as they are.
        value->setTextFormat(Qt::PlainText);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        QFont bold = value->font();
        bold.setBold(true);
        value->setFont(bold);
        addPageFact(strip, caption, value);
        m_factLabels.append(value);
    }
    m_idLabel = m_factLabels.takeLast();
    m_idLabel->setText(QStringLiteral("idLabel"));
    for (QLabel *label : qAsConst(m_factLabels))
        label->setText(QStringLiteral("TextLabel"));
    outer->addWidget(facts);

    auto *channels = new QVBoxLayout;
    channels->setObjectName(QStringLiteral("verticalLayout"));
    channels->setSpacing(8);
    channels->setContentsMargins(0, 0, 8, 0);
    m_toplists = new ToplistsSensorWidget(this);
    m_toplists->setObjectName(QStringLiteral("toplistsSensorWidget"));
    m_toplists->hide();
    channels->addWidget(m_toplists);
    m_gaugeContainer = new QWidget(this);
    m_gaugeContainer->setObjectName(QStringLiteral("gaugeContainer"));
    new GaugeLayout(0, 8, m_gaugeContainer);
    channels->addWidget(m_gaugeContainer);
    m_channelList = new ChannelsListWidget(this);
    m_channelList->setObjectName(QStringLiteral("channelList"));
    channels->addWidget(m_channelList);
    channels->addSpacerItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    auto *graphs = new QVBoxLayout;
    graphs->setObjectName(QStringLiteral("graphsLayout"));
    graphs->setSpacing(8);
    graphs->setContentsMargins(0, 0, 0, 0);
    const std::pair<const char *, const char *> tiles[]
        = { { "liveWidget", "liveGraphLabel" }, { "twoDayWidget", "twoDayGraphLabel" },
              { "thirtyDayWidget", "thirtyDayGraphLabel" }, { "yearWidget", "yearGraphLabel" } };
    for (const auto &names : tiles) {
        QLabel *label = nullptr;
        ClickableWidget *tile = pageGraphTile(this, names.first, names.second, &label);
        graphs->addWidget(tile);
        m_graphTiles.append(tile);
        m_graphLabels.append(label);
    }
    m_chartLegend = new ChartLegend(this);
    m_chartLegend->setObjectName(QStringLiteral("chartlegendWidget"));
    graphs->addWidget(m_chartLegend);
    graphs->addSpacerItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    SideColumnLayout *columns = pageColumns(channels, graphs, m_channelList->tableView());
    columns->setObjectName(QStringLiteral("horizontalLayout_2"));
    outer->addLayout(columns);
}

void SensorChannelsAndValuesWidget::setSensor(
    Account *account, const Sensor &sensor, const ChannelList &channels, bool refresh)
{
    m_accountSqlId = account ? account->sqlId() : -1;
    m_objId = sensor.objId();
    if (!refresh)
        m_chartLegend->clear();
    if (account)
        // The legend here only names the channels of the tiles: nothing in it can be switched off.
        m_chartLegend->requestLegendWhenShown(account, m_objId, true, refresh, true);
    QList<QPair<Channel *, bool>> gaugeChannels;
    QList<ChannelsListWidget::OwnedChannel> entries;
    for (Channel *channel : channels) {
        // Channels below -1 are the server's summary rows; hidden channels are not drawn either. Every record
        // belongs either to its gauge or to the table.
        const bool gauge = channel->id() >= -1 && !channel->isHidden();
        if (gauge)
            gaugeChannels.append({ channel, channel->isPrimary() });
        entries.append({ !gauge, channel });
    }
    if (!refresh || !GaugeWidget::handOver(gauges(), gaugeChannels)) {
        clearGauges();
        for (const QPair<Channel *, bool> &gauge : std::as_const(gaugeChannels))
            addGauge(account, gauge.first);
    }
    m_channelList->setChannels(entries, m_objId, refresh);
    const QStringList facts { sensor.lastCheck(), sensor.lastUp(), sensor.lastDown(), sensor.uptime(),
        sensor.downtime(), sensor.typeName(), sensor.interval() };
    for (int index = 0; index < facts.size(); ++index)
        m_factLabels.at(index)->setText(facts.at(index));
    m_idLabel->setText(QString::number(m_objId));
}

void SensorChannelsAndValuesWidget::addGauge(Account *account, Channel *channel)
{
    auto *gauge = new GaugeWidget(channel->isPrimary(), m_gaugeContainer);
    gauge->setSensor(channel);
    m_gaugeContainer->layout()->addWidget(gauge);
    if (!account || account->readOnly() || account->readOnlyAcknowledge())
        return;
    gauge->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(gauge, &GaugeWidget::clickedGauge, this, &SensorChannelsAndValuesWidget::showChannelSettings);
    connect(gauge, &GaugeWidget::customContextMenuRequested, this,
        [this, gauge](const QPoint &pos) { popUpChannelMenu(gauge, pos); });
}

void SensorChannelsAndValuesWidget::clearGauges()
{
    QLayout *layout = m_gaugeContainer->layout();
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (QWidget *widget = item->widget()) {
            // The gauge owns its channel record; it goes with the gauge.
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
}

QList<GaugeWidget *> SensorChannelsAndValuesWidget::gauges() const
{
    return GaugeWidget::inLayout(m_gaugeContainer->layout());
}

void SensorChannelsAndValuesWidget::popUpChannelMenu(GaugeWidget *gauge, const QPoint &pos)
{
    m_makePrimaryAction->setEnabled(!gauge->sensor()->isPrimary());
    m_contextChannelId = gauge->sensor()->id();
    m_channelMenu->popup(gauge->mapToGlobal(pos));
}

void SensorChannelsAndValuesWidget::showChannelSettings(int channelId)
{
    Account *account = overviewAccount(m_accountSqlId);
    if (!account)
        return;
    auto *dialog = new WebModalDialog;
    if (!WebModalDialog::openForAction(dialog, account, WebModalDialog::EditChannel, m_objId, channelId, 0)) {
        delete dialog;
        return;
    }
    connect(dialog, &WebModalDialog::addedNewVraxObject, this, &SensorChannelsAndValuesWidget::changedChannelStatus);
    dialog->show();
}

void SensorChannelsAndValuesWidget::makePrimaryChannel()
{
    Account *account = overviewAccount(m_accountSqlId);
    if (!account)
        return;
    // A child of the tab, freed on either answer: a refused change must not live on until the page goes.
    auto *request = new SetPrimaryChannelRequest(VraxClient::instance(), account, m_objId, m_contextChannelId, this);
    connect(request, &BaseRequest::success, this, [this, request] {
        request->deleteLater();
        emit changedChannelStatus();
    });
    connect(request, &BaseRequest::error, this, [request](VraxError::ErrorCode, const QString &message) {
        request->deleteLater();
        qWarning() << "The primary channel could not be changed:" << message;
    });
    request->go();
}

void SensorChannelsAndValuesWidget::setToplists(int accountSqlId, int status, const QVariantList &toplistParams)
{
    if (toplistParams.isEmpty()) {
        m_toplists->clear();
        m_toplists->hide();
        return;
    }
    m_toplists->setToplists(accountSqlId, status, toplistParams);
    m_toplists->show();
}

ClickableWidget *SensorChannelsAndValuesWidget::graphTile(int graphId) const
{
    return graphId >= 0 && graphId < m_graphTiles.size() ? m_graphTiles.at(graphId) : nullptr;
}

QLabel *SensorChannelsAndValuesWidget::graphLabel(int graphId) const
{
    return graphId >= 0 && graphId < m_graphLabels.size() ? m_graphLabels.at(graphId) : nullptr;
}

void SensorChannelsAndValuesWidget::setGraph(int graphId, const QPixmap &image)
{
    QLabel *label = graphLabel(graphId);
    if (!label)
        return;
    label->setPixmap(image);
    label->show();
}

void SensorChannelsAndValuesWidget::hideGraphs()
{
    for (QLabel *label : qAsConst(m_graphLabels))
        label->hide();
}

#include "moc_SensorChannelsAndValuesWidget.cpp"
