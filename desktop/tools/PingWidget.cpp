/*
 * Sends a chosen number of echoes one after the other, keeps running figures in labels and draws
 * the times as an animated bar chart. Each answer or error is appended to m_results and counted;
 * processResult then sends the next echo or lets completeRun build the chart. A time line grows
 * one bar after the other, and paintEvent draws them. A lost echo is held as -1 throughout, and
 * m_running and m_chartReady decide which late signals count and whether anything is painted.
 */
#include "PingWidget.h"

#include "desktop/tools/WindowsPing.h"
#include "desktop/widgets/controls/ComboBoxListView.h"
#include "shared/VraxDesktopApplication.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QTimeLine>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>

namespace PingWidgetInternal {
// The y position where the bars start; they grow upwards from it, so their heights are handled as
// negative numbers.
constexpr int baseline = 340;
constexpr int barWidth = 20;
constexpr int timeLineMs = 100;
const QString noTime = QStringLiteral("- ms");

QString milliseconds(double value)
{
    return QString::number(value, 'g', 6) + QStringLiteral(" ms");
}

QLabel *numberLabel(const QString &name, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

QLabel *headerLabel(const QString &name, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFixedSize(150, 21);
    QFont font = label->font();
    font.setPointSize(11);
    font.setBold(false);
    label->setFont(font);
    label->setProperty("texttype", QStringLiteral("text-subheader2"));
    return label;
}
} // namespace PingWidgetInternal

PingWidget::PingWidget(QWidget *parent)
    : QWidget(parent)
    , m_timeLine(new QTimeLine(PingWidgetInternal::timeLineMs, this))
{
    // The form has to exist before any signal is connected, since the handlers use its labels and
    // controls.
    buildForm();
    const VraxDesktopApplication *application = VraxDesktopApplication::instance();
    // The mode is read once here; paintEvent uses the stored value for the colour of the time
    // labels.
    m_darkMode = application && application->darkModeActive();
    for (const char *color : { "#0B2558", "#C0CC18", "#F59C00", "#E5005F", "#EC6EA6", "#66C1BE", "#FFCC00", "#DAD4AB",
             "#7A7540", "#9FC9EB", "#009EE3", "#82CFF5", "#467DBF", "#8DA5D0", "#273582", "#12002C" })
        m_palette.append(QColor(QLatin1String(color)));
    // The time line animates a single bar per run: frameChanged sets its height, and finished
    // moves on to the next bar and starts the line again.
    connect(m_timeLine, &QTimeLine::frameChanged, this, &PingWidget::repaintChart);
    connect(this, &PingWidget::animateChart, m_timeLine, &QTimeLine::start);
    connect(this, &PingWidget::continueAnimateChart, m_timeLine, &QTimeLine::start);
    connect(m_timeLine, &QTimeLine::finished, this, &PingWidget::resumeTimeLine);
}

PingWidget::~PingWidget()
{
    delete m_ping;
}

void PingWidget::buildForm()
{
    using namespace PingWidgetInternal;
    setObjectName(QStringLiteral("PingWidget"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 12, 0, 0);
    auto *countRow = new QHBoxLayout;
    m_numberOfPackets = new QLabel(tr("Number of packets:"), this);
    m_numberOfPackets->setObjectName(QStringLiteral("numberOfPackets"));
    m_numberOfPackets->setProperty("texttype", QStringLiteral("text-subheader2"));
    m_numberOfPackets->setWordWrap(true);
    m_packagesCountComboBox = new QComboBox(this);
    m_packagesCountComboBox->setObjectName(QStringLiteral("packagesCountComboBox"));
    m_numberOfPackets->setBuddy(m_packagesCountComboBox);
    m_packagesCountComboBox->setView(new ComboBoxListView(m_packagesCountComboBox));
    // Entry n stands at index n - 1. The counting code relies on this, so the list must stay
    // without gaps and start at 1.
    for (int count = 1; count <= 10; ++count)
        m_packagesCountComboBox->addItem(QString::number(count));
    // Index 3 is the entry "4", the default number of packets.
    m_packagesCountComboBox->setCurrentIndex(3);
    countRow->addWidget(m_numberOfPackets);
    countRow->addWidget(m_packagesCountComboBox);
    countRow->addStretch();
    layout->addLayout(countRow);
    m_numberOfPackets->adjustSize();

    m_allControlsWidget = new QWidget(this);
    m_allControlsWidget->setObjectName(QStringLiteral("allControlsWidget"));
    auto *grid = new QGridLayout(m_allControlsWidget);
    grid->setContentsMargins(0, 8, 0, 0);
    // Each figure takes two grid columns, caption and number. The packet figures use columns 0 and
    // 1, the times 3 and 4, and column 2 is the gap between them.
    const auto addRow = [&](int row, int column, const QString &name, const QString &text, QLabel *number) {
        auto *caption = new QLabel(text, m_allControlsWidget);
        caption->setObjectName(name);
        grid->addWidget(caption, row, column);
        grid->addWidget(number, row, column + 1);
    };
    grid->addWidget(headerLabel(QStringLiteral("packetsLabel"), tr("Packets"), m_allControlsWidget), 0, 0);
    grid->addWidget(headerLabel(QStringLiteral("timeLabel"), tr("Time"), m_allControlsWidget), 0, 3);
    m_sentNumberLabel = numberLabel(QStringLiteral("sentNumberLabel"), QStringLiteral("-"), m_allControlsWidget);
    m_receivedNumberLabel
        = numberLabel(QStringLiteral("receivedNumberLabel"), QStringLiteral("-"), m_allControlsWidget);
    m_lostNumberLabel = numberLabel(QStringLiteral("lostNumberLabel"), QStringLiteral("-"), m_allControlsWidget);
    m_lossNumberLabel = numberLabel(QStringLiteral("lossNumberLabel"), QStringLiteral("-"), m_allControlsWidget);
    m_minimumNumberLabel = numberLabel(QStringLiteral("minimumNumberLabel"), noTime, m_allControlsWidget);
    m_maximumNumberLabel = numberLabel(QStringLiteral("maximumNumberLabel"), noTime, m_allControlsWidget);
    m_averageNumberLabel = numberLabel(QStringLiteral("averageNumberLabel"), noTime, m_allControlsWidget);
    addRow(1, 0, QStringLiteral("sentLabel"), tr("Sent:"), m_sentNumberLabel);
    addRow(2, 0, QStringLiteral("receivedLabel"), tr("Received:"), m_receivedNumberLabel);
    addRow(3, 0, QStringLiteral("lostLabel"), tr("Lost:"), m_lostNumberLabel);
    addRow(4, 0, QStringLiteral("lossLabel"), tr("Loss:"), m_lossNumberLabel);
    addRow(1, 3, QStringLiteral("minimumLabel"), tr("Minimum:"), m_minimumNumberLabel);
    addRow(2, 3, QStringLiteral("maximumLabel"), tr("Maximum:"), m_maximumNumberLabel);
    addRow(3, 3, QStringLiteral("averageLabel"), tr("Average:"), m_averageNumberLabel);
    auto *placeholder = new QLabel(m_allControlsWidget);
    placeholder->setObjectName(QStringLiteral("placeholderLabel"));
    grid->addWidget(placeholder, 4, 3);
    grid->setColumnMinimumWidth(2, 40);
    grid->setColumnStretch(5, 1);
    m_progressBar = new QProgressBar(m_allControlsWidget);
    m_progressBar->setObjectName(QStringLiteral("progressBar"));
    m_progressBar->setFixedSize(400, 20);
    m_progressBar->setFormat(QStringLiteral("%p%"));
    m_progressBar->setValue(0);
    m_progressBar->setTextVisible(true);
    m_progressBar->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(m_progressBar, 5, 0, 1, 5);
    layout->addWidget(m_allControlsWidget);
    layout->addStretch();
    // The figures stay hidden until the first call of pingCommand.
    m_allControlsWidget->hide();
}

// Works as a switch: a call during a run stops that run and ignores the address, and the next call
// starts a new one.
void PingWidget::pingCommand(const QString &address)
{
    if (m_allControlsWidget->isHidden())
        m_allControlsWidget->show();
    if (m_running)
        finishedLookUp();
    else
        beginRun(address);
}

void PingWidget::beginRun(const QString &address)
{
    using namespace PingWidgetInternal;
    // The chosen number is read again after each result, so it must not change during a run;
    // finishedLookUp enables the box again.
    m_packagesCountComboBox->setEnabled(false);
    for (QLabel *label : { m_minimumNumberLabel, m_maximumNumberLabel, m_averageNumberLabel })
        label->setText(noTime);
    // These labels are the counters themselves, read back through labelNumber, so they must hold
    // plain numbers before the first result.
    for (QLabel *label : { m_sentNumberLabel, m_receivedNumberLabel, m_lostNumberLabel })
        label->setText(QStringLiteral("0"));
    m_lossNumberLabel->setText(QStringLiteral("0%"));
    m_progressBar->setValue(0);
    m_scale = 1.0;
    m_barColors.clear();
    // Clearing this flag hides the old chart and also tells finishedLookUp that a stop now has an
    // echo to drop.
    m_chartReady = false;
    m_bars.clear();
    m_running = true;
    m_animationIndex = 0;
    update();
    m_results.clear();
    m_ping = new WindowsPing(this, address, 255);
    connect(m_ping, &WindowsPing::pingOutput, this, &PingWidget::handlePingOutput);
    connect(m_ping, &WindowsPing::pingOutputError, this, &PingWidget::handlePingError);
    // Only the first echo is sent here, after the connections are made; processResult sends the
    // others.
    m_ping->ping();
}

void PingWidget::stopLookUp()
{
    if (m_running)
        finishedLookUp();
}

void PingWidget::handlePingOutput(const QString &output)
{
    if (!m_running)
        return;
    m_results.append(output.toDouble());
    processResult();
}

void PingWidget::handlePingError(int)
{
    if (!m_running)
        return;
    // The -1 keeps the list in step with the echoes sent, so positions still match bars and
    // colours.
    m_results.append(-1);
    // Without an ICMP socket every further echo fails alike: the run ends here.
    if (m_ping && m_ping->socketUnavailable()) {
        // The failed echo still shows up in the figures. The run then ends without a chart,
        // because m_chartReady is still false.
        countResult();
        endEcho();
        finishedLookUp();
        return;
    }
    processResult();
}

int PingWidget::labelNumber(const QLabel *label)
{
    return label->text().toInt();
}

void PingWidget::processResult()
{
    const int sentBefore = countResult();
    // The index is one less than the number of packets. With 4 chosen the index is 3, and the
    // fourth result finds 3 sent before it, so the run is complete. Until then the next echo goes
    // out only after the previous one has been answered or has failed.
    if (sentBefore != m_packagesCountComboBox->currentIndex()) {
        m_ping->ping();
        return;
    }
    completeRun();
}

// Counts the newest entry of m_results, which must already be appended, and returns the number
// sent before it. Each result also adds one colour, so m_barColors stays parallel to m_results.
int PingWidget::countResult()
{
    const int sentBefore = labelNumber(m_sentNumberLabel);
    const int sent = sentBefore + 1;
    m_sentNumberLabel->setNum(sent);
    if (m_results.constLast() != -1) {
        m_receivedNumberLabel->setNum(labelNumber(m_receivedNumberLabel) + 1);
        updateTimeLabels();
        m_barColors.append(randomBarColor());
    } else {
        m_lostNumberLabel->setNum(labelNumber(m_lostNumberLabel) + 1);
        m_barColors.append(QColor(0, 0, 0, 255));
    }
    const int lost = labelNumber(m_lostNumberLabel);
    // The share is taken from the echoes sent so far, not from those planned: 1 lost of 3 sent
    // shows 33.3333%.
    m_lossNumberLabel->setText(QString::number(double(lost) / sent * 100, 'g', 6) + QStringLiteral("%"));
    const int count = m_packagesCountComboBox->currentIndex() + 1;
    // Progress uses the planned number instead: 1 of 3 gives 33, and the cut-off fraction is gone
    // at 3 of 3, which gives 100.
    m_progressBar->setValue(int(double(sent) / count * 100));
    return sentBefore;
}

// Runs only after an answered echo, so the maximum can be taken over all results: at least one of
// them is a real time and outweighs the -1 entries. The minimum and the average need the list
// without lost echoes.
void PingWidget::updateTimeLabels()
{
    using namespace PingWidgetInternal;
    QList<double> answered;
    for (double result : std::as_const(m_results))
        if (result != -1)
            answered.append(result);
    m_maximum = *std::max_element(m_results.cbegin(), m_results.cend());
    m_maximumNumberLabel->setText(milliseconds(m_maximum));
    if (answered.isEmpty())
        return;
    const double minimum = *std::min_element(answered.cbegin(), answered.cend());
    m_minimumNumberLabel->setText(milliseconds(minimum));
    // A single result is shown unrounded, while later averages are rounded to whole milliseconds.
    // Results of 12, -1 and 15 give a minimum of 12, a maximum of 15 and a mean of 13.5, shown as
    // 14 ms.
    if (m_results.size() == 1) {
        m_averageNumberLabel->setText(milliseconds(answered.constFirst()));
        return;
    }
    const double mean = std::accumulate(answered.cbegin(), answered.cend(), 0.0) / answered.size();
    m_averageNumberLabel->setText(QString::number(std::lround(mean)) + QStringLiteral(" ms"));
}

QColor PingWidget::randomBarColor() const
{
    std::random_device device;
    std::mt19937 generator(device());
    // Both bounds are inclusive, hence the size less one; the 16 colours give 0 to 15.
    std::uniform_int_distribution<int> pick(0, int(m_palette.size()) - 1);
    return m_palette.at(pick(generator));
}

// Gives the final height in pixels. It depends on m_scale, so it is valid only once completeRun
// has set the scale for the run.
int PingWidget::barHeight(int index) const
{
    return int(std::lround(m_results.at(index) * m_scale));
}

void PingWidget::endEcho()
{
    if (m_ping) {
        // A late answer of this run must never reach the next one.
        m_ping->disconnect(this);
        // This can be reached from a handler of the object's own signal, so deletion has to wait
        // until that signal has been delivered.
        m_ping->deleteLater();
    }
    m_ping = nullptr;
}

// Turns the results into bars of height zero, prepares the first animation step and then ends the
// run. The results are never empty here, as a result has just been counted.
void PingWidget::completeRun()
{
    using namespace PingWidgetInternal;
    endEcho();
    const int slot = width() / int(m_results.size());
    // Longer times are shrunk so that the tallest bar is 100 pixels. With a maximum of 200 ms the
    // scale is 0.5, and a 50 ms answer gets 25 pixels; up to 100 ms, one pixel stands for one
    // millisecond.
    if (m_maximum > 100)
        m_scale = 100 / m_maximum;
    for (int i = 1; i <= m_results.size(); ++i)
        m_bars.append(QRect((i - 1) * slot + 5, baseline, barWidth, 0));
    // The end frame becomes the bar's height. For a height of 50 it is 1 - 50 = -49, and a QRect
    // at 340 with height -49 has its bottom at 340 - 49 - 1 = 290, exactly 50 above the baseline.
    if (m_animationIndex < m_results.size())
        m_timeLine->setFrameRange(0, 1 - barHeight(m_animationIndex));
    emit animateChart();
    // Set before finishedLookUp, which would otherwise treat the run as stopped. The frames that
    // follow come from the event loop, after m_running has been cleared, so repaintChart accepts
    // them.
    m_chartReady = true;
    update();
    finishedLookUp();
}

// Ends a run in every case: complete, stopped or failed. Calling endEcho a second time does no
// harm, because m_ping is null by then.
void PingWidget::finishedLookUp()
{
    // A stopped run's echo still under way is dropped with its socket.
    if (!m_chartReady)
        endEcho();
    m_running = false;
    emit emitStopped();
    m_packagesCountComboBox->setEnabled(true);
}

void PingWidget::repaintChart(int barValue)
{
    // Frames left over from an older chart are ignored while a new run is under way or when there
    // is no bar for them.
    if (m_running || m_animationIndex >= m_bars.size())
        return;
    m_bars[m_animationIndex].setHeight(barValue);
    update();
}

void PingWidget::resumeTimeLine()
{
    if (m_running)
        return;
    // With 4 results the index goes from 0 to 3, and the time line is started again for each step.
    // After the last bar it returns to 0 without a start, so the finished chart stays still.
    if (m_animationIndex < m_results.size() - 1) {
        ++m_animationIndex;
        m_timeLine->setFrameRange(0, 1 - barHeight(m_animationIndex));
        emit continueAnimateChart();
    } else {
        m_animationIndex = 0;
    }
}

void PingWidget::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    // The test for an empty list also protects the division by its size below.
    if (!m_chartReady || m_running || m_results.isEmpty())
        return;
    using namespace PingWidgetInternal;
    QPainter painter(this);
    const int slot = width() / int(m_results.size());
    for (int i = 1; i <= m_results.size() && i <= m_bars.size(); ++i) {
        const double result = m_results.at(i - 1);
        // A lost echo leaves its place empty but keeps its slot, so the numbers under the other
        // bars still match the order of sending.
        if (result == -1)
            continue;
        QRect &bar = m_bars[i - 1];
        // The place is worked out from the present width at each painting, so the chart follows a
        // resize. At a width of 400 and 4 results a slot is 100 wide, and the second bar covers x
        // 106 to 125.
        bar.moveLeft((i - 1) * slot + 6);
        bar.setRight((i - 1) * slot + 25);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_barColors.value(i - 1));
        painter.drawRect(bar);
        // The number and the time appear only once a bar has reached its full height; bars still
        // growing or waiting are drawn without them.
        if (std::abs(bar.bottom() - bar.top()) != barHeight(i - 1))
            continue;
        const int x = (i - 1) * slot - 4;
        painter.setPen(QColor(128, 128, 128));
        painter.drawText(QRect(x, baseline, 45, 20), Qt::AlignCenter, QStringLiteral("#") + QString::number(i));
        painter.setPen(m_darkMode ? QPen(Qt::white) : QPen(Qt::black));
        // The label is 20 high and ends where the bar begins: for 50 ms at scale 1 it starts at
        // 270 and the top of the bar is at 290.
        painter.drawText(QRect(x, int(320 - result * m_scale), 45, 20), Qt::AlignCenter,
            QString::number(std::lround(result)) + QStringLiteral(" ms"));
    }
}

#include "moc_PingWidget.cpp"
