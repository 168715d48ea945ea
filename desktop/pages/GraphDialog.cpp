/*
 * Shows a graph image that the server draws for one object, with sliders for time and zoom, a
 * legend and an optional table of values. A slider change recomputes the start and end of the
 * window and calls scheduleReload; when its timer runs out, resizeDone decides whether an image is
 * needed and reloadGraph asks for it. No image is asked for on that path until the legend has
 * answered, since its height changes the image area. While the time slider stands at its newest
 * end, a one-minute timer repeats the whole round. Removing the account closes the dialog.
 */
#include "GraphDialog.h"

#include "desktop/api/GetDynamicGraphRequest.h"
#include "desktop/api/GetGraphRequest.h"
#include "desktop/api/GetObjectStatusRequest.h"
#include "desktop/api/GraphParameters.h"
#include "desktop/api/VraxClient.h"
#include "desktop/charts/ChartLegend.h"
#include "desktop/core/CentralInformationManager.h"
#include "desktop/pages/ValueTableWidget.h"
#include "desktop/storage/Account.h"
#include "desktop/widgets/ClickableWidget.h"
#include "desktop/widgets/ContextMenu.h"
#include "desktop/widgets/SinglePixelSplitter.h"
#include "desktop/widgets/StatusPresentation.h"
#include "desktop/widgets/TimelineWidget.h"
#include "desktop/widgets/theme/ThemeMode.h"
#include "shared/AppSettings.h"
#include "shared/SpinnerWidget.h"
#include "shared/Translation.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QCursor>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QJsonObject>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>
#include <climits>
#include <mutex>

// Q_INIT_RESOURCE must not be used inside a namespace, which is why this function stands outside
// the unnamed one below. The flag limits the registration to the first dialog.
static void initChartResources()
{
    static std::once_flag once;
    std::call_once(once, [] { Q_INIT_RESOURCE(charts); });
}

namespace {

// Stands for the slider's maximum in setTimeRange, whose callers cannot know that maximum before
// the range is computed.
constexpr int newestPosition = INT_MAX;
// For index 0 the account's graph size counts intervals of the length handed to the constructor;
// for the other indexes it counts days.
constexpr int liveGraph = 0;
// From this index on the scroll range is 2 spans instead of 100, and the zoom controls stay
// hidden.
constexpr int yearGraph = 3;
constexpr int reloadDelayMs = 500;

// Returned by reference so that setClock can replace the one clock that the dialogs share.
std::function<QDateTime()> &graphClock()
{
    static std::function<QDateTime()> clock = [] { return QDateTime::currentDateTime(); };
    return clock;
}

QString settingsGroup()
{
    return QStringLiteral("graphdialog");
}

} // namespace

// A missing key gives 0, false or an empty text. With flagB set and no status, the dialog
// therefore starts in sensor mode with status 0 and asks the server for name and status itself.
GraphDialog *GraphDialog::fromArguments(Account *account, int objectId, const QVariantMap &arguments, QWidget *parent)
{
    return new GraphDialog(account, objectId, arguments.value(QStringLiteral("liveInterval")).toInt(),
        arguments.value(QStringLiteral("graphIndex")).toInt(), arguments.value(QStringLiteral("objectText")).toString(),
        arguments.value(QStringLiteral("secondText")).toString(), arguments.value(QStringLiteral("status")).toInt(),
        arguments.value(QStringLiteral("flagA")).toBool(), arguments.value(QStringLiteral("flagB")).toBool(), parent);
}

// An empty function brings the system time back. Dialogs that are already open follow too, because
// now() looks the clock up at each call.
void GraphDialog::setClock(const std::function<QDateTime()> &clock)
{
    graphClock() = clock ? clock : [] { return QDateTime::currentDateTime(); };
}

QDateTime GraphDialog::now() const
{
    return graphClock()();
}

// The order of the steps matters: the widgets must exist before the settings are restored,
// setUpPeriod must set the span before setTimeRange uses it, and the navigation must be connected
// before the slider gets its first value. The reload timer is made in the initializer list because
// restoring the settings already starts it.
GraphDialog::GraphDialog(Account *account, int objId, int interval, int graphIndex, const QString &pathText,
    const QString &name, int rawStatus, bool navigable, bool sensorMode, QWidget *parent)
    : QDialog(parent)
    , m_account(account)
    , m_objId(objId)
    , m_graphIndex(graphIndex)
    , m_pathText(pathText)
    , m_nameText(name)
    , m_sensorMode(sensorMode)
    , m_resizeTimer(new QTimer(this))
    , m_navigable(navigable)
{
    initChartResources();
    setupForm();
    m_rangeFormat = tr("from %1 to %2");
    setWindowFlags(windowFlags() | Qt::CustomizeWindowHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
        | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setSizeGripEnabled(true);
    setMinimumSize(640, 480);
    restoreSettings();
    // Status 0 means that the caller knew none. In sensor mode the server is asked for it;
    // otherwise the name is shown without an icon.
    if (m_sensorMode && rawStatus == 0)
        requestObjectStatus();
    else
        setObjectNameAndStatus(name, rawStatus);
    updateZoomControlsVisibility();
    updateTimeControlsVisibility();
    m_zoomIn->setToolTip(tr("Zoom in"));
    m_zoomOut->setToolTip(tr("Zoom out"));
    m_timeBackward->setToolTip(tr("Scroll left to previous time periods"));
    m_timeForward->setToolTip(tr("Scroll right to newer time periods"));
    m_zoomReset->setToolTip(tr("Reset scroll and zoom"));
    m_timeSpan->setText(tr("Loading..."));
    m_loadingSpinner->hide();
    m_calendarIcon->setPixmap(
        QPixmap(darkModeActive() ? QStringLiteral(":/svg/calendar_dark") : QStringLiteral(":/svg/calendar")));
    // A child of the time slider, so that its position in updatePositionLabel is counted from the
    // slider's own left edge. The fixed width enters that calculation.
    m_positionLabel = new QLabel(m_timeMachine);
    m_positionLabel->setFixedWidth(150);
    m_positionLabel->hide();
    updateDevicePixelRatio();
    // The image is asked for in device pixels; the area that shows it is laid out in the screen's own units.
    m_graphWidth = int(764 * m_devicePixelRatio);
    m_graphHeight = int(306 * m_devicePixelRatio);
    m_graphContainer->resize(764, 306);
    setUpPeriod(interval);
    // Single shot: each round is started anew by updateNavigationButtons, and only while the
    // slider stands at the newest end.
    m_autoRefreshTimer.setSingleShot(true);
    m_autoRefreshTimer.setTimerType(Qt::VeryCoarseTimer);
    m_autoRefreshTimer.setInterval(60000);
    connect(&m_autoRefreshTimer, &QTimer::timeout, this, &GraphDialog::autoRefresh);
    m_resizeTimer->setObjectName(QStringLiteral("reloadTimer"));
    m_resizeTimer->setSingleShot(true);
    // The timer may already be running from restoreSettings; setInterval restarts it with the new
    // delay, and it cannot fire before control returns to the event loop.
    m_resizeTimer->setInterval(reloadDelayMs);
    connect(m_resizeTimer, &QTimer::timeout, this, &GraphDialog::resizeDone);
    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::close);
    // The id is copied because the account itself may be gone by the time the removal is
    // announced.
    const int sqlId = account ? account->sqlId() : -1;
    connect(CentralInformationManager::instance(), &CentralInformationManager::accountsChanged, this,
        [this, sqlId](CentralInformationManager::UpdateType type, int id) {
            if (type == CentralInformationManager::Removed && id == sqlId)
                accountRemoved();
        });
    // Covers an account object that is destroyed without a removal being announced.
    if (account)
        connect(account, &QObject::destroyed, this, &GraphDialog::accountRemoved);
    connect(m_showAll, &QPushButton::clicked, this, &GraphDialog::toggleChannelsButton);
    connect(m_hideAll, &QPushButton::clicked, this, &GraphDialog::toggleChannelsButton);
    // Both outcomes lead to the same slot, so a legend that fails does not hold back the image.
    // They are connected before the request leaves.
    connect(m_legend, &ChartLegend::createdLegends, this, &GraphDialog::legendAnswered);
    connect(m_legend, &ChartLegend::legendFailed, this, &GraphDialog::legendAnswered);
    m_legend->requestLegend(m_account, m_objId, false, false, m_sensorMode);
    connect(m_legend, &ChartLegend::clickedLegend, this, &GraphDialog::toggleLegend);
    connectNavigation();
    connect(m_toggleValueTable, &QPushButton::clicked, this, &GraphDialog::toggleValueTable);
    connect(m_splitter, &QSplitter::splitterMoved, this, &GraphDialog::scheduleReload);
    m_graphContainer->installEventFilter(this);
    // Moving the slider to its maximum normally runs recalcTimeGraph through valueChanged already.
    setTimeRange(newestPosition);
    // Called outright as well, because a slider emits nothing when its value stays the same: with
    // a span of 0 the maximum is 0 and the value was 0 before.
    recalcTimeGraph(m_timeMachine->value());
    connect(m_graphWidget, &ClickableWidget::clicked, this, &GraphDialog::showGraphContextMenu);
    m_autoRefreshTimer.start();
    m_closeButton->setFocus();
}

// The state of the value table is stored only here. windowClosing comes from the destructor, so a
// receiver must not keep using the dialog after its slot returns.
GraphDialog::~GraphDialog()
{
    m_autoRefreshTimer.stop();
    saveSettings(true);
    emit windowClosing();
}

QToolButton *GraphDialog::navigationButton(const QString &name, const QString &icon)
{
    auto *button = new QToolButton(m_widget);
    button->setObjectName(name);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    button->setMinimumSize(0, 0);
    button->setMaximumSize(36, 36);
    button->setIconSize(QSize(24, 24));
    button->setIcon(QIcon(icon));
    return button;
}

// Builds and arranges the widgets without connecting any of them, so the ranges set here trigger
// no recalculation. m_widget is the upper pane of the splitter and the value table the lower one;
// the button row lies outside both.
void GraphDialog::setupForm()
{
    setObjectName(QStringLiteral("GraphDialog"));
    resize(841, 512);
    setFocusPolicy(Qt::NoFocus);
    auto *verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setContentsMargins(0, 9, 0, 8);
    m_splitter = new SinglePixelSplitter(Qt::Vertical, this);
    m_splitter->setObjectName(QStringLiteral("splitter"));
    // Keeps a drag of the splitter handle from shrinking the graph or the table to nothing.
    m_splitter->setChildrenCollapsible(false);
    verticalLayout->addWidget(m_splitter);
    m_widget = new QWidget(m_splitter);
    m_widget->setObjectName(QStringLiteral("widget"));
    m_splitter->addWidget(m_widget);
    auto *verticalLayout5 = new QVBoxLayout(m_widget);
    verticalLayout5->setObjectName(QStringLiteral("verticalLayout_5"));
    verticalLayout5->setSpacing(11);
    verticalLayout5->setContentsMargins(18, 0, 18, 9);

    auto *titleRow = new QHBoxLayout;
    titleRow->setObjectName(QStringLiteral("horizontalLayout_3"));
    titleRow->setSpacing(0);
    m_pathName = new QLabel(m_widget);
    m_pathName->setObjectName(QStringLiteral("pathName"));
    m_objectStatusIcon = new QLabel(m_widget);
    m_objectStatusIcon->setObjectName(QStringLiteral("objectStatusIcon"));
    m_objectName = new QLabel(m_widget);
    m_objectName->setObjectName(QStringLiteral("objectName"));
    // The path and the name come from the server: shown as plain text; the name's weight comes from its font.
    m_pathName->setTextFormat(Qt::PlainText);
    m_objectName->setTextFormat(Qt::PlainText);
    QFont bold = m_objectName->font();
    bold.setBold(true);
    m_objectName->setFont(bold);
    m_calendarIcon = new QLabel(m_widget);
    m_calendarIcon->setObjectName(QStringLiteral("calendarIcon"));
    m_timeSpan = new QLabel(m_widget);
    m_timeSpan->setObjectName(QStringLiteral("timeSpan"));
    // timeLabel puts bold tags around the date or the time, so this label has to read its text as
    // markup, unlike the path and the name.
    m_timeSpan->setTextFormat(Qt::RichText);
    m_timeSpan->setAlignment(Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
    titleRow->addWidget(m_pathName);
    titleRow->addWidget(m_objectStatusIcon);
    titleRow->addWidget(m_objectName);
    titleRow->addItem(new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Minimum));
    titleRow->addWidget(m_calendarIcon);
    titleRow->addWidget(m_timeSpan);
    titleRow->addItem(new QSpacerItem(46, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    verticalLayout5->addLayout(titleRow);

    auto *graphRow = new QHBoxLayout;
    graphRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    graphRow->setSpacing(6);
    graphRow->setContentsMargins(0, -1, 0, -1);
    m_graphWidget = new ClickableWidget(m_widget);
    m_graphWidget->setObjectName(QStringLiteral("graphWidget"));
    auto *graphLayout = new QVBoxLayout(m_graphWidget);
    graphLayout->setObjectName(QStringLiteral("verticalLayout_4"));
    graphLayout->setSpacing(0);
    graphLayout->setContentsMargins(0, 0, 0, 0);
    m_graphContainer = new QLabel(m_graphWidget);
    m_graphContainer->setObjectName(QStringLiteral("graphContainer"));
    // The area takes the room the other parts leave, whatever image it shows: an image asked for at the area's size
    // would otherwise move the area, and its new size would ask for yet another image.
    m_graphContainer->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_graphContainer->setMinimumSize(100, 100);
    m_graphContainer->setScaledContents(false);
    m_graphContainer->setAlignment(Qt::AlignCenter);
    m_graphContainer->setTextFormat(Qt::PlainText);
    graphLayout->addWidget(m_graphContainer);
    graphRow->addWidget(m_graphWidget);
    m_loadingSpinner = new SpinnerWidget(m_widget, true);
    m_loadingSpinner->setObjectName(QStringLiteral("loadingSpinner"));
    graphRow->addWidget(m_loadingSpinner);
    auto *zoomLayout = new QVBoxLayout;
    zoomLayout->setObjectName(QStringLiteral("zoomLayout"));
    zoomLayout->setSpacing(1);
    zoomLayout->setContentsMargins(0, -1, -1, -1);
    zoomLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::MinimumExpanding));
    m_zoomIn = navigationButton(
        QStringLiteral("zoomIn"), QStringLiteral(":/actionicons/resources/graphics/action_zoom_in.png"));
    m_zoomSlider = new QSlider(Qt::Vertical, m_widget);
    m_zoomSlider->setObjectName(QStringLiteral("zoomSlider"));
    m_zoomSlider->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    // 0 means no zoom. Steps 1 to 5 keep the factor 6 minus position in recalcZoomGraph between 5
    // and 1, so the zoomed window never becomes empty; a larger maximum would break that.
    m_zoomSlider->setRange(0, 5);
    m_zoomSlider->setPageStep(1);
    // The value changes only when the handle is released, so a drag does not recompute the window
    // at each position it passes.
    m_zoomSlider->setTracking(false);
    m_zoomSlider->setTickPosition(QSlider::TicksAbove);
    m_zoomOut = navigationButton(
        QStringLiteral("zoomOut"), QStringLiteral(":/actionicons/resources/graphics/action_zoom_out.png"));
    m_zoomReset = new QToolButton(m_widget);
    m_zoomReset->setObjectName(QStringLiteral("zoomReset"));
    m_zoomReset->setMinimumSize(0, 0);
    m_zoomReset->setMaximumSize(36, 36);
    m_zoomReset->setIconSize(QSize(24, 24));
    m_zoomReset->setText(QStringLiteral("..."));
    m_zoomReset->setIcon(QIcon(QStringLiteral(":/theme/resources/graphics/reset.png")));
    for (QWidget *control : std::initializer_list<QWidget *> { m_zoomIn, m_zoomSlider, m_zoomOut, m_zoomReset })
        zoomLayout->addWidget(control);
    graphRow->addLayout(zoomLayout);
    verticalLayout5->addLayout(graphRow);

    auto *timeGrid = new QGridLayout;
    timeGrid->setObjectName(QStringLiteral("gridLayout_3"));
    timeGrid->setSpacing(0);
    timeGrid->setContentsMargins(-1, -1, 42, -1);
    m_timeMachine = new QSlider(Qt::Horizontal, m_widget);
    m_timeMachine->setObjectName(QStringLiteral("timeMachine"));
    m_timeMachine->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_timeMachine->setMaximum(100);
    m_timeMachine->setPageStep(10);
    // As with the zoom slider, the value waits for the release. During the drag sliderMoved still
    // reports the position, which feeds the label beside the handle.
    m_timeMachine->setTracking(false);
    m_timeMachine->setTickPosition(QSlider::TicksAbove);
    m_timelineWidget = new TimelineWidget(m_timeMachine);
    m_timelineWidget->setObjectName(QStringLiteral("timelineWidget"));
    m_timelineWidget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    m_timeBackward = navigationButton(
        QStringLiteral("timeBackward"), QStringLiteral(":/actionicons/resources/graphics/action_graph_previous.png"));
    m_timeForward = navigationButton(
        QStringLiteral("timeForward"), QStringLiteral(":/actionicons/resources/graphics/action_graph_next.png"));
    timeGrid->addWidget(m_timelineWidget, 0, 1, 1, 2);
    timeGrid->addWidget(m_timeBackward, 1, 0);
    timeGrid->addWidget(m_timeMachine, 1, 1, 1, 2);
    timeGrid->addWidget(m_timeForward, 1, 4);
    verticalLayout5->addLayout(timeGrid);
    m_legend = new ChartLegend(m_widget);
    m_legend->setObjectName(QStringLiteral("chartlegendWidget"));
    verticalLayout5->addWidget(m_legend);
    m_valueTableWidget = new ValueTableWidget(m_splitter);
    m_valueTableWidget->setObjectName(QStringLiteral("valueTableWidget"));
    m_valueTableWidget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_splitter->addWidget(m_valueTableWidget);

    auto *buttonRow = new QHBoxLayout;
    buttonRow->setObjectName(QStringLiteral("horizontalLayout"));
    buttonRow->setContentsMargins(16, 9, 16, -1);
    m_hideAll = new QPushButton(tr("Hide All Channels"), this);
    m_hideAll->setObjectName(QStringLiteral("hideAll"));
    m_showAll = new QPushButton(tr("Show All Channels"), this);
    m_showAll->setObjectName(QStringLiteral("showAll"));
    m_toggleValueTable = new QPushButton(this);
    m_toggleValueTable->setObjectName(QStringLiteral("toggleValueTable"));
    for (QPushButton *button : { m_hideAll, m_showAll, m_toggleValueTable })
        button->setProperty("buttontype", QStringLiteral("chartdialog"));
    m_closeButton = new QPushButton(tr("Close"), this);
    m_closeButton->setObjectName(QStringLiteral("closeButton"));
    m_closeButton->setDefault(true);
    buttonRow->addWidget(m_hideAll);
    buttonRow->addWidget(m_showAll);
    buttonRow->addWidget(m_toggleValueTable);
    buttonRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    buttonRow->addWidget(m_closeButton);
    verticalLayout->addLayout(buttonRow);
}

// Fractions are cut off: an area of 765 by 306 at a ratio of 1.5 gives 1147 by 459. resizeDone and
// eventFilter both compare sizes formed here, so the rounding cannot make an unchanged area look
// changed.
QSize GraphDialog::imageSizeOf(const QSize &areaSize) const
{
    return QSize(int(areaSize.width() * m_devicePixelRatio), int(areaSize.height() * m_devicePixelRatio));
}

// New entries change the legend's height, and with it the image area's, only once laid out: the image is asked
// for when the sizes have settled, like after any other change of size.
void GraphDialog::legendAnswered()
{
    m_legendAnswered = true;
    scheduleReload();
}

// Every change restarts the same timer, so that a burst of them asks for one image, half a second after the last.
void GraphDialog::scheduleReload()
{
    // Marks a change other than the size alone, so that resizeDone asks for an image even if the
    // area ends up as large as before.
    m_reloadDue = true;
    m_resizeTimer->start();
}

// The pixel ratio is read anew first: after a move to another screen the same area can need an
// image of a different size. If the legend has not answered yet, m_reloadDue stays set and the
// legend's answer starts the timer again.
void GraphDialog::resizeDone()
{
    updateDevicePixelRatio();
    const QSize imageSize = imageSizeOf(m_graphContainer->size());
    // The image area passes through other sizes while it is hidden and shown again around a load: a size that
    // ends where it was asked for, with nothing else changed, needs no new image.
    if (!m_legendAnswered || (!m_reloadDue && imageSize == QSize(m_graphWidth, m_graphHeight)))
        return;
    m_reloadDue = false;
    m_graphWidth = imageSize.width();
    m_graphHeight = imageSize.height();
    reloadGraph();
}

void GraphDialog::updateDevicePixelRatio()
{
    const QWidget *top = window();
    m_devicePixelRatio = top ? top->devicePixelRatioF() : qApp->devicePixelRatio();
}

// False only with the time slider at its newest end and no zoom, which is the window of the
// standard graph. One slider unit back, or zoom step 1 at the newest end, already makes the range
// a custom one.
bool GraphDialog::isCustomRange() const
{
    return m_timeMachine->value() >= 0
        && (m_timeMachine->value() < m_timeMachine->maximum() || m_zoomSlider->value() > 0);
}

// Reached through resizeDone after changes of time or size, and directly from the legend and the
// channel buttons, which change neither. Start and end must have been computed before.
void GraphDialog::reloadGraph()
{
    m_pathName->setText(m_pathText);
    updateObjectNameLabel();
    // The end leaves out its date when it falls on the same day as the start, so a live graph of
    // two hours within one day names the date once.
    m_timeSpan->setText(
        m_rangeFormat.arg(timeLabel(m_startTime, false), timeLabel(m_endTime, m_endTime.daysTo(m_startTime) == 0)));
    GraphParameters parameters;
    parameters.objectId = m_objId;
    parameters.width = m_graphWidth;
    parameters.height = m_graphHeight;
    parameters.hiddenChannels = m_hiddenChannels;
    // The legend is a widget of its own below the image, so the server is told not to draw one.
    parameters.showLegend = false;
    parameters.keepBackground = true;
    parameters.theme = darkModeActive();
    GetGraphRequest *request = nullptr;
    if (isCustomRange()) {
        parameters.averageInterval = m_averageInterval;
        parameters.start = m_startTime;
        parameters.end = m_endTime;
        request = new GetDynamicGraphRequest(VraxClient::instance(), m_account, parameters, this);
    } else {
        // The standard graph is named by its index alone; start, end and averaging interval are
        // passed only for a custom range.
        parameters.graphId = m_graphIndex;
        request = new GetGraphRequest(VraxClient::instance(), m_account, parameters, this);
    }
    // A request still on its way is superseded: its reply would show an image of a window no longer asked for.
    if (m_imageRequest) {
        m_imageRequest->disconnect(this);
        m_imageRequest->deleteLater();
    }
    m_imageRequest = request;
    // The automatic refresh leaves the old image in place until the new one arrives. The flag
    // holds for one reload and is cleared right after, so the next change by the user shows the
    // spinner again.
    if (!m_silentReload)
        setLoading(true);
    m_silentReload = false;
    connect(request, &GetGraphRequest::graphReceived, this,
        [this, request](int, const QByteArray &data) { showGraph(request, data); });
    connect(request, &BaseRequest::error, this,
        [this, request](VraxError::ErrorCode, const QString &message) { showGraphError(request, message); });
    request->go();
}

void GraphDialog::showGraph(BaseRequest *request, const QByteArray &data)
{
    request->deleteLater();
    QPixmap pixmap;
    pixmap.loadFromData(data);
    // The image was asked for in device pixels; with the ratio set, 1528 pixels at a ratio of 2
    // fill the 764 units of the area instead of twice its width.
    pixmap.setDevicePixelRatio(m_devicePixelRatio);
    m_graphContainer->setPixmap(pixmap);
    setLoading(false);
}

void GraphDialog::showGraphError(BaseRequest *request, const QString &message)
{
    m_graphContainer->setText(message);
    request->deleteLater();
    m_graphContainer->setPixmap(
        QPixmap(m_devicePixelRatio > 1 ? QStringLiteral(":/images/resources/graphics/error-icon@2x.png")
                                       : QStringLiteral(":/images/resources/graphics/error-icon.png")));
    setLoading(false);
    // A failed image ends the minute refresh. updateNavigationButtons starts it again when a
    // slider change leaves the window at the newest end.
    m_autoRefreshTimer.stop();
}

// The spinner and the image share one row and take turns in it. Hiding the image can change the
// size of its area for a while, which resizeDone has to see through.
void GraphDialog::setLoading(bool loading)
{
    m_loadingSpinner->setVisible(loading);
    if (loading)
        m_loadingSpinner->start();
    else
        m_loadingSpinner->stop();
    m_graphContainer->setVisible(!loading);
}

// The short graphs, index 0 and 1, stress the time of day, the longer ones the date. Both values
// go into a single arg call, so a percent sign in the date text is not taken for a placeholder.
QString GraphDialog::timeLabel(const QDateTime &dateTime, bool omitDate) const
{
    const QString date
        = omitDate ? QString() : Translation::instance()->formatDate(dateTime.date(), QLocale::ShortFormat);
    const QString time = dateTime.toString(QStringLiteral("hh:mm"));
    const QString format = m_graphIndex <= 1 ? QStringLiteral("%1 <b>%2</b>") : QStringLiteral("<b>%1</b> %2");
    return format.arg(date, time);
}

// The number of days from the account wins: 7 at index 1 gives "7 Day Graph". With 0 the title
// goes by the index, which gives "2 Day Graph" there.
QString GraphDialog::graphTitle(int days) const
{
    if (days >= 1)
        return tr("%1 Day Graph").arg(days);
    switch (m_graphIndex) {
    case 0:
        return tr("Live Graph");
    case 1:
        return tr("2 Day Graph");
    case 2:
        return tr("30 Day Graph");
    case 3:
        return tr("365 Day Graph");
    default:
        return QString();
    }
}

void GraphDialog::updateWindowTitle(int days)
{
    // The three texts are filled in by one arg call, so an account or object name that contains
    // "%2" appears as it is.
    setWindowTitle(QStringLiteral("%1 - %2 - %3")
                       .arg(m_account ? m_account->displayName() : QString(), m_nameText, graphTitle(days)));
}

void GraphDialog::updateObjectNameLabel()
{
    m_objectName->setText(m_nameText);
}

void GraphDialog::setObjectNameAndStatus(const QString &name, int rawStatus)
{
    m_nameText = name;
    updateObjectNameLabel();
    // Without a status the icon is hidden and the name keeps the margin it has.
    if (rawStatus == 0) {
        m_objectStatusIcon->hide();
        return;
    }
    // The icon is drawn as high as a line of label text, so it does not make the title row taller
    // than the name needs.
    const int h = QFontMetrics(QApplication::font("QLabel")).height();
    m_objectStatusIcon->setPixmap(statusIconPixmap(rawStatus, uint(h), uint(h)));
    m_objectStatusIcon->show();
    m_objectName->setMargin(4);
}

// The name and status replace those shown so far. A failed request only frees itself, and the
// dialog keeps what it had.
void GraphDialog::requestObjectStatus()
{
    auto *request = new GetObjectStatusRequest(VraxClient::instance(), m_account, m_objId, this);
    connect(request, &GetObjectStatusRequest::success, this, [this, request](const QJsonObject &json) {
        request->deleteLater();
        const QJsonValue value = json.value(QLatin1String("status"));
        // The status is accepted as a number or as text: 5 and "5" both give 5, while text that is
        // no number gives 0.
        int status = value.isString() ? value.toString().toInt() : value.toInt();
        // Values outside 1 to 14 become 1, so 0 and 15 both end as 1. The icon is therefore shown
        // after each successful answer, since setObjectNameAndStatus hides it only for 0.
        if (status <= 0 || status > 14)
            status = 1;
        setObjectNameAndStatus(json.value(QLatin1String("name")).toString(), status);
    });
    connect(request, &BaseRequest::error, request, &QObject::deleteLater);
    request->go();
}

// One slot serves both buttons and tells them apart by sender(), so it has to be reached through
// their signals; a direct call would count as hiding all channels.
void GraphDialog::toggleChannelsButton(bool)
{
    const bool showAll = sender() == m_showAll;
    m_hiddenChannels = m_legend->updateHiddenChannels(showAll ? 1 : 0);
    // The image request gets the list the legend returns, while the table gets an empty text for
    // all channels shown or its own token for all hidden.
    m_valueTableWidget->setHiddenChannels(showAll ? QString() : ValueTableWidget::allHiddenToken(), false);
    reloadGraph();
}

void GraphDialog::toggleLegend(const QString &hiddenchannels, bool checked, int channelId)
{
    // The legend hands over the whole new list, not just the channel clicked, so it replaces the
    // old one.
    m_hiddenChannels = hiddenchannels;
    reloadGraph();
    // Switching off the channel the table is sorted by leaves the rows sorted by time instead.
    m_valueTableWidget->setHiddenChannels(
        m_hiddenChannels, !checked && m_valueTableWidget->isSortedByChannel(channelId));
}

void GraphDialog::toggleValueTable()
{
    m_showValueTable = !m_showValueTable;
    applyValueTableState();
}

// Also run by restoreSettings for a table that stays hidden, because the button has no caption
// until then. The data is loaded anew whenever the table is switched on. The pane takes height
// from the graph, hence the reload at the end.
void GraphDialog::applyValueTableState()
{
    m_toggleValueTable->setText(m_showValueTable ? tr("Hide Value Table") : tr("Show Value Table"));
    if (m_showValueTable)
        m_valueTableWidget->load(m_account, m_objId, m_graphIndex);
    m_valueTableWidget->setVisible(m_showValueTable);
    scheduleReload();
}

// Runs only while the time slider stands at its maximum, where recalcTimeGraph sets the end of the
// window to the present. That call also starts the next minute by way of updateNavigationButtons.
void GraphDialog::autoRefresh()
{
    m_silentReload = true;
    recalcTimeGraph(m_timeMachine->value());
    m_legend->requestLegend(m_account, m_objId, false, true, m_sensorMode);
    if (m_sensorMode)
        requestObjectStatus();
    // A hidden table is left alone, since switching it on loads it anyway.
    if (m_valueTableWidget->isVisible())
        m_valueTableWidget->reload(true);
}

// Nothing the window could still do makes sense without its account: it closes before any timer or click reaches
// it.
void GraphDialog::accountRemoved()
{
    m_autoRefreshTimer.stop();
    m_resizeTimer->stop();
    // The search goes through all levels of children, so requests owned by a widget inside the
    // dialog are stopped too.
    const QList<BaseRequest *> requests = findChildren<BaseRequest *>();
    for (BaseRequest *request : requests)
        request->abort();
    // Closing deletes the dialog only once control is back in the event loop; until then it takes
    // no more clicks or keys.
    setEnabled(false);
    close();
}

void GraphDialog::showGraphContextMenu(Qt::MouseButton button)
{
    if (button != Qt::RightButton)
        return;
    auto *menu = new ContextMenu;
    QAction *copy = menu->addAction(tr("Copy to Clipboard"));
    connect(copy, &QAction::triggered, this, &GraphDialog::copyGraphToClipboard);
    menu->popup(QCursor::pos());
}

void GraphDialog::copyGraphToClipboard()
{
    // The area runs from the dialog's top left to the bottom right of the upper pane, so the
    // picture holds the title, graph and legend but neither the value table nor the buttons.
    const QRect area(QPoint(0, 0), m_widget->mapTo(this, m_widget->rect().bottomRight()));
    QPixmap pixmap(area.size());
    hideTimeControls();
    hideZoomControls();
    render(&pixmap, QPoint(0, 0), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    // The update functions are used instead of a plain show, because they bring back only the
    // controls this graph and mode had before.
    updateTimeControlsVisibility();
    updateZoomControlsVisibility();
    QApplication::clipboard()->setPixmap(pixmap, QClipboard::Clipboard);
}

// On first use no splitter state is stored and the empty geometry changes nothing, so the sizes
// from setupForm stay. The value table starts hidden in that case.
void GraphDialog::restoreSettings()
{
    AppSettings settings;
    settings.beginGroup(settingsGroup());
    const QVariant splitter = settings.value(QStringLiteral("splitter"));
    if (splitter.isValid())
        m_splitter->restoreState(splitter.toByteArray());
    restoreGeometry(settings.value(QStringLiteral("GraphDialogWindowGeometry")).toByteArray());
    m_showValueTable = settings.value(QStringLiteral("showValueTable"), false).toBool();
    applyValueTableState();
}

// resizeEvent passes false, so that resizing stores sizes only; the state of the table is written
// by the destructor.
void GraphDialog::saveSettings(bool withValueTable)
{
    AppSettings settings;
    settings.beginGroup(settingsGroup());
    settings.setValue(QStringLiteral("splitter"), m_splitter->saveState());
    settings.setValue(QStringLiteral("GraphDialogWindowGeometry"), saveGeometry());
    if (withValueTable)
        settings.setValue(QStringLiteral("showValueTable"), m_showValueTable);
    settings.sync();
}

// Starts the timer without setting m_reloadDue, so resizeDone can still drop the reload if the
// area has returned to its former size by then. The event itself goes on to the label.
bool GraphDialog::eventFilter(QObject *watched, QEvent *event)
{
    // The image area also changes size without the window doing so (a legend that wraps onto another line, the
    // value table pane coming or going); a size that still fits the image asked for needs no new one.
    if (watched == m_graphContainer && event->type() == QEvent::Resize
        && imageSizeOf(m_graphContainer->size()) != QSize(m_graphWidth, m_graphHeight))
        m_resizeTimer->start();
    return QDialog::eventFilter(watched, event);
}

void GraphDialog::resizeEvent(QResizeEvent *event)
{
    scheduleReload();
    QDialog::resizeEvent(event);
    // The number of timeline sections depends on the width, so it is worked out again here, and
    // once more in showEvent when the layout first has its real sizes.
    updateTimeline();
    saveSettings(false);
}

void GraphDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    updateTimeline();
}

void GraphDialog::closeEvent(QCloseEvent *event)
{
    // The dialog also has WA_DeleteOnClose; asking twice is harmless, as Qt deletes the object
    // once, from the event loop.
    deleteLater();
    QDialog::closeEvent(event);
}

// Time navigation.

void GraphDialog::setUpPeriod(int interval)
{
    // Without an account the size is 0, which leaves an empty span and an empty scroll range. With
    // one, a live graph of 120 intervals of 60 seconds spans 7200 seconds, and a graph of 2 days
    // spans 172800.
    const int n = m_account ? m_account->graphSize(m_graphIndex) : 0;
    static const int intervals[] = { 0, 900, 3600, 86400 };
    // The averaging interval follows the index: 900 seconds for 1, 3600 for 2 and 86400 for 3.
    // qBound keeps other indexes inside the table, so 7 also gives 86400.
    m_averageInterval = m_graphIndex == liveGraph ? interval : intervals[qBound(1, m_graphIndex, 3)];
    // Formed in 64 bits: a live graph of many long intervals reaches beyond the int range.
    m_span = m_graphIndex == liveGraph ? quint64(qMax(n, 0)) * quint64(qMax(interval, 0))
                                       : quint64(qMax(n, 0)) * 24u * 3600u;
    // For the live graph the size is no number of days, so 0 is passed and the title goes by the
    // index.
    updateWindowTitle(m_graphIndex == liveGraph ? 0 : n);
}

void GraphDialog::connectNavigation()
{
    connect(m_timeMachine, &QSlider::valueChanged, this, &GraphDialog::recalcTimeGraph);
    connect(
        m_timeMachine, &QSlider::sliderMoved, m_positionLabel, [this](int position) { updatePositionLabel(position); });
    connect(m_timeMachine, &QSlider::sliderReleased, m_positionLabel, &QLabel::hide);
    connect(m_zoomSlider, &QSlider::valueChanged, this, &GraphDialog::recalcZoomGraph);
    // One click moves by the page step, which is half a span. The slider keeps the value within
    // its range, so a click near an end stops there.
    connect(m_timeBackward, &QToolButton::clicked, this,
        [this] { m_timeMachine->setValue(m_timeMachine->value() - m_timeMachine->pageStep()); });
    connect(m_timeForward, &QToolButton::clicked, this,
        [this] { m_timeMachine->setValue(m_timeMachine->value() + m_timeMachine->pageStep()); });
    // The zoom slider is visible only while zoomed: the first click brings it up, and zooming out
    // to 0 hides it again.
    connect(m_zoomIn, &QToolButton::clicked, this, [this] {
        m_zoomSlider->setVisible(true);
        m_zoomSlider->setValue(m_zoomSlider->value() + m_zoomSlider->pageStep());
    });
    connect(m_zoomOut, &QToolButton::clicked, this, [this] {
        m_zoomSlider->setValue(m_zoomSlider->value() - m_zoomSlider->pageStep());
        m_zoomSlider->setVisible(m_zoomSlider->value() > 0);
    });
    connect(m_zoomReset, &QToolButton::clicked, this, [this] {
        // The zoom goes back to 0 first, so that the time change after it takes the unzoomed
        // branch of recalcTimeGraph and restores the full span.
        m_zoomSlider->setValue(0);
        m_zoomSlider->setVisible(false);
        m_timeMachine->setValue(m_timeMachine->maximum());
        updateTimeline();
    });
}

// The maximum is mapped to the exact range because the division into units may lose a remainder. A
// range of 4294967293 seconds in units of 2 has the maximum 2147483646, and multiplying back would
// end one second before the present.
quint64 GraphDialog::sliderSeconds(int value) const
{
    if (value >= m_timeMachine->maximum())
        return m_scrollRange;
    return quint64(qMax(value, 0)) * m_sliderUnit;
}

void GraphDialog::setSliderSingleStep(quint64 seconds)
{
    m_timeMachine->setSingleStep(int(qMin<quint64>(seconds / m_sliderUnit, INT_MAX)));
}

void GraphDialog::setTimeRange(int value)
{
    // For a graph of 2 days the span is 172800 seconds, the scroll range 17280000, the page step
    // 86400 and the unzoomed single step 51840.
    m_scrollRange = m_graphIndex < yearGraph ? 100 * m_span : 2 * m_span;
    // The slider counts in units that keep its maximum within an int.
    m_sliderUnit = qMax<quint64>(1, (m_scrollRange + INT_MAX - 1) / INT_MAX);
    // The maximum comes before the value, which the slider would otherwise cut to the old maximum.
    m_timeMachine->setMaximum(int(m_scrollRange / m_sliderUnit));
    m_timeMachine->setValue(value == newestPosition ? m_timeMachine->maximum() : value);
    m_timeMachine->setPageStep(int(m_span / 2 / m_sliderUnit));
    setSliderSingleStep(m_span * quint64(6 - m_zoomSlider->value()) / 20);
    updateTimeline();
}

void GraphDialog::updateTimeline()
{
    // Four sections divide the range into 4 tick intervals, three sections into 2.
    const int sections = m_timelineWidget->width() >= 680 ? 4 : 3;
    m_timeMachine->setTickInterval(int(m_scrollRange / quint64(2 * sections - 4) / m_sliderUnit));
    // While zoomed, a slider position no longer stands for a fixed time, so the timeline marks
    // only the present.
    if (m_zoomSlider->value() == 0)
        m_timelineWidget->setTimeRange(m_scrollRange, m_span, sections);
    else
        m_timelineWidget->showNowOnly();
}

// Without zoom the position is a point in time: with a range of 17280000, a value of 17193600 ends
// the window one day ago. With zoom only the direction counts: each change moves the window by one
// single step, however far the handle went, and the maximum jumps to the present.
void GraphDialog::recalcTimeGraph(int position)
{
    const int zoom = m_zoomSlider->value();
    if (zoom == 0) {
        m_endTime = now().addSecs(-qint64(m_scrollRange) + qint64(sliderSeconds(m_timeMachine->value())));
        m_startTime = m_endTime.addSecs(-qint64(m_span));
        updateNavigationButtons();
        scheduleReload();
    } else {
        const qint64 step = qint64(m_timeMachine->singleStep()) * qint64(m_sliderUnit);
        if (position == m_timeMachine->maximum())
            m_endTime = now();
        else
            m_endTime = m_endTime.addSecs(position < m_lastTimePosition ? -step : step);
        recalcZoomGraph(zoom);
    }
    // Stored last, because the comparison above needs the previous position to tell back from
    // forward.
    m_lastTimePosition = position;
}

// The right edge stays and the left one moves. At an averaging interval of 900 seconds, step 1
// shows 5 times 5400 seconds, or 7.5 hours, and step 5 shows 1.5 hours.
void GraphDialog::recalcZoomGraph(int position)
{
    if (position == 0) {
        m_startTime = m_endTime.addSecs(-qint64(m_span));
    } else {
        m_startTime = m_endTime.addSecs(qint64(position - 6) * (qint64(m_averageInterval) * 120) / 20);
        // With spans of 2 and 30 days both divisors give a single step of four fifths of the
        // zoomed window, so neighbouring windows overlap: at step 1 the moves are 6 hours and 1
        // day.
        const quint64 divisor = m_graphIndex == 2 ? 150 : 40;
        setSliderSingleStep(m_span * quint64(6 - m_zoomSlider->value()) / divisor);
    }
    updateTimeline();
    updateNavigationButtons();
    scheduleReload();
}

void GraphDialog::updateNavigationButtons()
{
    m_timeBackward->setEnabled(m_timeMachine->value() > 0);
    m_timeForward->setEnabled(m_timeMachine->value() < m_timeMachine->maximum());
    m_zoomOut->setEnabled(m_zoomSlider->value() > 0);
    m_zoomIn->setEnabled(m_zoomSlider->value() < m_zoomSlider->maximum());
    // New data appears only at the newest end, so the minute refresh rests while the user looks at
    // the past. Each call at the newest end starts the minute afresh.
    if (m_timeForward->isEnabled())
        m_autoRefreshTimer.stop();
    else
        m_autoRefreshTimer.start();
}

void GraphDialog::updatePositionLabel(int position)
{
    if (m_zoomSlider->value() > 0)
        return;
    // Without graph settings the range is empty: the handle then stands for the present.
    const float fraction = m_scrollRange == 0 ? 1.0f : float(double(sliderSeconds(position)) / double(m_scrollRange));
    qreal x = 0;
    // The label sits left of the handle, except in the first tenth of the slider, where it would
    // leave the left edge. On a slider 600 wide, the middle gives x = 300 - 150 - 15 = 135, while
    // a twentieth gives 45, right of the handle.
    if (fraction < 0.1f) {
        x = 15 + m_timeMachine->width() * fraction;
        m_positionLabel->setAlignment(Qt::AlignLeft);
    } else {
        x = m_timeMachine->width() * fraction - m_positionLabel->width() - 15;
        m_positionLabel->setAlignment(Qt::AlignRight);
    }
    // The same calculation as in recalcTimeGraph, so the label shows the end of the window that
    // releasing the handle would give.
    m_positionLabel->setText(Translation::instance()->formatDateTime(
        now().addSecs(-qint64(m_scrollRange) + qint64(sliderSeconds(position))), QLocale::ShortFormat));
    m_positionLabel->show();
    m_positionLabel->move(int(x), -2);
}

// Zooming needs a navigable dialog and an index below 3; the time controls need sensor mode as
// well, but no particular index.
void GraphDialog::updateZoomControlsVisibility()
{
    if (m_navigable && m_graphIndex < yearGraph) {
        m_zoomIn->show();
        m_zoomOut->show();
        m_zoomReset->show();
        m_zoomSlider->setVisible(m_zoomSlider->value() > 0);
    } else {
        hideZoomControls();
    }
}

void GraphDialog::hideZoomControls()
{
    for (QWidget *control : std::initializer_list<QWidget *> { m_zoomIn, m_zoomOut, m_zoomReset, m_zoomSlider })
        control->hide();
}

// Called again after a copy to the clipboard, so the condition has to hold the full rule for when
// these controls are visible.
void GraphDialog::updateTimeControlsVisibility()
{
    if (m_sensorMode && m_navigable) {
        for (QWidget *control :
            std::initializer_list<QWidget *> { m_timeMachine, m_timeBackward, m_timeForward, m_timelineWidget })
            control->show();
    } else {
        hideTimeControls();
    }
}

void GraphDialog::hideTimeControls()
{
    for (QWidget *control :
        std::initializer_list<QWidget *> { m_timeMachine, m_timeBackward, m_timeForward, m_timelineWidget })
        control->hide();
}

#include "moc_GraphDialog.cpp"
