/*
 * Shows the graphs and value tables of one object in rows under a shared legend. load binds the
 * widget to its object, builds the rows once and asks for the legend; later changes go through
 * refresh. The legend and the four header buttons change m_hiddenChannels or m_visibleContainers
 * first and then call refresh(true), which hands that state to the tables and graphs. Width
 * changes take a separate path, through a timer or the first show event into loadGraphsAtWidth,
 * which touches the graphs alone. m_loading is set by load and cleared at the end of refresh or
 * loadGraphsAtWidth; while it is set, resizes start no timer.
 */
#include "desktop/pages/GraphsWidget.h"

#include "desktop/charts/ChartLegend.h"
#include "desktop/core/CentralInformationManager.h"
#include "desktop/pages/MultiGraphWidget.h"
#include "desktop/pages/ValueTableWidget.h"
#include "desktop/storage/Account.h"
#include "desktop/widgets/FlowLayout.h"
#include "desktop/widgets/RowBreakLayout.h"
#include "shared/AppSettings.h"

#include <QHBoxLayout>
#include <QResizeEvent>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace {

// The destructor writes the same group and keys that readSettings reads, so a key renamed here
// loses the stored choice.
const QString graphsSettingsGroup = QStringLiteral("graphs");
const QString showGraphsKey = QStringLiteral("showgraphs");
const QString showValuesKey = QStringLiteral("showvalues");

// A tool button is fixed at its size hint by default; the Preferred policy lets the layouts of the
// header give it more or less.
QToolButton *headerButton(QWidget *parent, const char *name, const QString &text)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setText(text);
    button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    return button;
}

} // namespace

GraphsWidget::GraphsWidget(QWidget *parent)
    : QFrame(parent)
{
    // Has to come first: it creates the rows layout and the buttons that the lines below use.
    setupForm();
    m_legend = new ChartLegend(this);
    m_legend->setObjectName(QStringLiteral("chartlegendWidget"));
    // Added before any row, so the legend stays above the rows that load appends to the same
    // layout.
    m_rowsLayout->addWidget(m_legend);
    connect(m_legend, &ChartLegend::createdLegends, this, &GraphsWidget::createdLegends);
    connect(m_legend, &ChartLegend::clickedLegend, this, &GraphsWidget::toggleLegend);
    // The buttons of a pair share one slot, which tells them apart by sender().
    connect(m_toggleGraphs, &QToolButton::clicked, this, &GraphsWidget::toggleContainer);
    connect(m_toggleTables, &QToolButton::clicked, this, &GraphsWidget::toggleContainer);
    connect(m_hideChannels, &QToolButton::clicked, this, &GraphsWidget::toggleChannelsVisibility);
    connect(m_showChannels, &QToolButton::clicked, this, &GraphsWidget::toggleChannelsVisibility);
    m_resizeTimer = new QTimer(this);
    m_resizeTimer->setObjectName(QStringLiteral("resizeTimer"));
    // Each start() begins the wait anew: resizes at 0, 200 and 400 ms lead to a single timeout at
    // 900 ms.
    m_resizeTimer->setSingleShot(true);
    m_resizeTimer->setInterval(500);
    connect(m_resizeTimer, &QTimer::timeout, this, &GraphsWidget::resizeDone);
    // Sets the texts of the toggle buttons too, so it needs setupForm to have run.
    readSettings();
}

GraphsWidget::~GraphsWidget()
{
    AppSettings settings;
    settings.beginGroup(graphsSettingsGroup);
    settings.setValue(showGraphsKey, m_visibleContainers.testFlag(Graphs));
    settings.setValue(showValuesKey, m_visibleContainers.testFlag(ValueTables));
    settings.endGroup();
    settings.sync();
}

void GraphsWidget::setupForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("GraphsWidget"));
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_2"));
    outer->setContentsMargins(0, 0, 0, 0);
    auto *bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("widget"));
    // As tall as its buttons need at its width: in a narrow pane they take further lines, which a height fixed at
    // that of one line would cut.
    bar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    auto *barLayout = new QHBoxLayout(bar);
    barLayout->setObjectName(QStringLiteral("horizontalLayout_4"));
    barLayout->setContentsMargins(0, 0, 0, 0);
    auto *header = new QWidget(bar);
    header->setObjectName(QStringLiteral("headerWidget"));
    header->setMinimumHeight(30);
    // The toggles close the line, or go onto a line of their own below the channel buttons where the pane is too
    // narrow for both pairs side by side.
    auto *headerLayout = new RowBreakLayout(6);
    headerLayout->setObjectName(QStringLiteral("horizontalLayout_3"));
    headerLayout->setContentsMargins(0, 2, 2, 2);
    header->setLayout(headerLayout);
    m_hideChannels = headerButton(header, "hideChannels", tr("Hide All Channels"));
    m_showChannels = headerButton(header, "showChannels", tr("Show All Channels"));
    m_toggleGraphs = headerButton(header, "toggleGraphs", tr("Hide Graphs"));
    m_toggleTables = headerButton(header, "toggleTables", tr("Hide Value Tables"));
    // Each pair wraps into a second line rather than widen the page: translated texts are often longer.
    auto *channelButtons = new FlowLayout(0, -1, -1);
    channelButtons->addWidget(m_hideChannels);
    channelButtons->addWidget(m_showChannels);
    auto *toggleButtons = new FlowLayout(0, -1, -1);
    toggleButtons->addWidget(m_toggleGraphs);
    toggleButtons->addWidget(m_toggleTables);
    headerLayout->addLayout(channelButtons);
    headerLayout->addLayout(toggleButtons);
    barLayout->addWidget(header);
    outer->addWidget(bar);
    m_rowsLayout = new QVBoxLayout;
    m_rowsLayout->setObjectName(QStringLiteral("verticalLayout_5"));
    m_rowsLayout->setSpacing(18);
    outer->addLayout(m_rowsLayout);
}

void GraphsWidget::readSettings()
{
    AppSettings settings;
    settings.beginGroup(graphsSettingsGroup);
    // A missing key counts as true, so both containers are shown until a choice has been stored.
    m_visibleContainers.setFlag(Graphs, settings.value(showGraphsKey, true).toBool());
    m_visibleContainers.setFlag(ValueTables, settings.value(showValuesKey, true).toBool());
    settings.endGroup();
    updateToggleTexts();
}

// The texts name what the next click does, not the present state, so this has to follow each
// change of m_visibleContainers.
void GraphsWidget::updateToggleTexts()
{
    m_toggleGraphs->setText(m_visibleContainers.testFlag(Graphs) ? tr("Hide Graphs") : tr("Show Graphs"));
    m_toggleTables->setText(
        m_visibleContainers.testFlag(ValueTables) ? tr("Hide Value Tables") : tr("Show Value Tables"));
}

void GraphsWidget::load(
    Account *account, int objId, const QString &path, const QString &name, int interval, bool isSensor)
{
    if (!account)
        return;
    // Once rows exist the widget stays with its first object: a later call only refreshes, and its
    // other arguments are not used.
    if (!m_graphs.isEmpty()) {
        refresh(false);
        return;
    }
    // The id is kept instead of the pointer, and requestLegend looks the account up again each
    // time. The three members have to be set before the requestLegend call below, which reads
    // them.
    m_accountSqlId = account->sqlId();
    m_objId = objId;
    m_isSensor = isSensor;
    m_loading = true;
    requestLegend(false);
    // isVisible is also false when a page around the tab is hidden. The width is then not settled
    // yet, so the graphs wait for showEvent.
    m_sizeWhenShown = !isVisible();
    updateGraphWidth();
    // Sensors get graph ids 0 to 3 and so four rows; other objects have no id 0 and get the three
    // rows 1 to 3.
    for (int graphId = isSensor ? 0 : 1; graphId <= 3; ++graphId) {
        auto *row = new QHBoxLayout;
        row->setSpacing(20);
        m_rowsLayout->addLayout(row);
        auto *graph = new MultiGraphWidget(m_accountSqlId, objId, graphId, path, name, isSensor, interval, this);
        m_graphs.append(graph);
        graph->setGraphWidth(m_graphWidth);
        // The graphs and tables share the row as the tab's width says; their texts never widen the page.
        graph->setMinimumWidth(1);
        // Hidden explicitly, so that the graph does not appear while it is put into the row and
        // asked for its image; setVisible below then applies the user's choice.
        graph->hide();
        row->addWidget(graph);
        if (!m_sizeWhenShown)
            graph->reload(false, false);
        graph->setVisible(m_visibleContainers.testFlag(Graphs));
        auto *table = new ValueTableWidget(this);
        // With the vertical hint ignored, a long table does not make its row taller than the graph
        // needs.
        table->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
        table->setMinimumWidth(1);
        m_valueTables.append(table);
        table->load(account, objId, graphId);
        row->addWidget(table);
        table->setVisible(m_visibleContainers.testFlag(ValueTables));
    }
}

void GraphsWidget::requestLegend(bool automatic)
{
    // An automatic request leaves the present entries in place while the new ones are on their
    // way; any other request starts from an empty legend.
    if (!automatic)
        m_legend->clear();
    // The account may have gone from the registry since load; then nothing is requested.
    Account *account = CentralInformationManager::instance()->account(m_accountSqlId);
    if (!account)
        return;
    const bool disabled = account->readOnly() || account->readOnlyAcknowledge();
    m_legend->requestLegend(account, m_objId, disabled, automatic, m_isSensor);
}

void GraphsWidget::updateGraphWidth()
{
    // With tables shown the graphs get about two thirds of the width: 1000 pixels give 660, and
    // 1001 give 660.66, rounded to 661. Without tables they get all of it.
    m_graphWidth = int(std::lround(width() * (m_visibleContainers.testFlag(ValueTables) ? 0.66 : 1.0)));
}

void GraphsWidget::refresh(bool automatic)
{
    // The width comes first, because the graph loop below passes it on.
    updateGraphWidth();
    requestLegend(automatic);
    // When every channel is hidden the tables get a token of their own instead of the list; the
    // graphs get the list in both cases.
    const QString tableHidden = m_legend->allChannelsHidden() ? ValueTableWidget::allHiddenToken() : m_hiddenChannels;
    for (ValueTableWidget *table : qAsConst(m_valueTables)) {
        table->setVisible(m_visibleContainers.testFlag(ValueTables));
        // isVisible also takes the surrounding pages into account, so tables in a tab that is not
        // on screen are skipped.
        if (!table->isVisible())
            continue;
        table->setHiddenChannels(tableHidden, false);
        table->reload(automatic);
    }
    for (MultiGraphWidget *graph : qAsConst(m_graphs)) {
        // Hidden before the flag is tested, so that graphs switched off stay hidden; the others
        // get width and channels first, then reload and reappear.
        graph->hide();
        if (!m_visibleContainers.testFlag(Graphs))
            continue;
        graph->setGraphWidth(m_graphWidth);
        graph->setHiddenChannels(m_hiddenChannels);
        graph->reload(automatic, false);
        graph->show();
    }
    m_loading = false;
}

void GraphsWidget::createdLegends()
{
    m_legend->show();
}

void GraphsWidget::toggleLegend(const QString &hiddenchannels, bool, int)
{
    // The string replaces the kept list as a whole, so the state and id of the single channel are
    // not needed.
    m_hiddenChannels = hiddenchannels;
    refresh(true);
}

void GraphsWidget::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    // The first resize event of a widget has an invalid old size; it is layout, not a change by
    // the user.
    if (m_loading || !event->oldSize().isValid())
        return;
    // Changes of height alone, or of a single pixel in width, are ignored: 800 to 801 does
    // nothing, 800 to 802 starts the wait.
    if (std::abs(event->oldSize().width() - event->size().width()) >= 2)
        m_resizeTimer->start();
}

void GraphsWidget::showEvent(QShowEvent *event)
{
    QFrame::showEvent(event);
    if (!m_sizeWhenShown)
        return;
    // Cleared before the call is queued, so that hiding and showing again in between does not
    // queue a second load.
    m_sizeWhenShown = false;
    // Laid out by its page on the next turn of the event loop.
    QTimer::singleShot(0, this, [this] { loadGraphsAtWidth(false); });
}

// The legend and the tables do not depend on the width: a tab that was loaded before it was shown, or whose width
// settled later, asks again for its graphs alone; after a resize only for those whose size it changed, so that a
// width that came back to where it was asks for nothing.
void GraphsWidget::loadGraphsAtWidth(bool resized)
{
    updateGraphWidth();
    for (MultiGraphWidget *graph : qAsConst(m_graphs)) {
        // The width is set even on graphs that are switched off, so they hold the current one;
        // only the reload depends on the flag.
        const bool sizeChanged = graph->setGraphWidth(m_graphWidth);
        if (m_visibleContainers.testFlag(Graphs) && (sizeChanged || !resized))
            graph->reload(resized, false);
    }
    m_loading = false;
}

void GraphsWidget::resizeDone()
{
    loadGraphsAtWidth(true);
}

// Flips one flag. With only the graphs shown, hiding them leaves 1 ^ 1 = 0, and the fallback then
// turns both on, so the tables appear along with the graphs.
void GraphsWidget::toggleContainer()
{
    if (sender() == m_toggleGraphs)
        m_visibleContainers ^= Graphs;
    else if (sender() == m_toggleTables)
        m_visibleContainers ^= ValueTables;
    else
        return;
    // The tab never hides both.
    if (!m_visibleContainers)
        m_visibleContainers = ContainerFlags(Graphs | ValueTables);
    updateToggleTexts();
    refresh(true);
}

void GraphsWidget::toggleChannelsVisibility(bool)
{
    // The legend takes 1 for showing and 0 for hiding all channels, and returns the resulting
    // list. The list has to be stored before refresh, which hands it on.
    m_hiddenChannels = m_legend->updateHiddenChannels(sender() == m_showChannels ? 1 : 0);
    refresh(true);
}

#include "moc_GraphsWidget.cpp"
