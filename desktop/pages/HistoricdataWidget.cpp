/*
 * Collects the period, averaging, channels, percentile options and file format of an export and
 * saves the result where the user says. load has to name the account and object first, since
 * exportUrl gives an empty URL without an account. A click on Start runs saveButtonClicked, which
 * gets the URL from exportUrl and passes it to store; that asks for a file name and opens a web
 * window for PDF or starts a download for the other formats. The quick range buttons only fill in
 * the two date fields, which are read again at export time. The chosen folder is kept in the
 * settings between uses.
 */
#include "desktop/pages/HistoricdataWidget.h"

#include "desktop/api/FileDownloadHelper.h"
#include "desktop/api/UrlFactory.h"
#include "desktop/charts/ChartLegend.h"
#include "desktop/core/CentralInformationManager.h"
#include "desktop/storage/Account.h"
#include "desktop/web/WebWindow.h"
#include "desktop/widgets/FlowLayout.h"
#include "desktop/widgets/UiHelpers.h"
#include "desktop/widgets/controls/ComboBoxListView.h"
#include "desktop/widgets/controls/InterfaceDateFormat.h"
#include "shared/AppSettings.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStandardPaths>
#include <QStyle>

namespace {

const QString historicSettingsGroup = QStringLiteral("historicdata");
const QString historicSaveFolderKey = QStringLiteral("saveDestPath");
// The 00 at the end is literal text, so seconds are dropped: 14:07:42 becomes 14-07-00. The text
// goes into both the URL and the proposed file name, which is why it has no colons.
const QString historicPeriodFormat = QStringLiteral("yyyy-MM-dd-hh-mm-00");
// Goes into the URL as the format for PDF. It is not the extension of the saved file, which
// saveButtonClicked takes from its own list.
const QString pdfFormatToken = QStringLiteral("_html.htm");
// Counted without the three dots that toastTitle appends, so a shortened name has 39 characters.
constexpr int longestToastName = 36;

} // namespace

HistoricdataWidget::HistoricdataWidget(QWidget *parent)
    : QWidget(parent)
    , m_chooseSaveFileName([](QWidget *owner, const QString &caption, const QString &proposed) {
        // Returns an empty string when the user cancels, which store takes as the sign to stop.
        return QFileDialog::getSaveFileName(owner, caption, proposed);
    })
{
    setupForm();
    // Matches the first entry of the results box, which shows no percentiles. The slot that
    // switches these controls is connected only further down, so filling the box does not call it.
    for (QWidget *control : std::as_const(m_percentileControls))
        control->setEnabled(false);
    // Possible only because setupForm has widened the range; a spin box ends at 99 by default and
    // would cut 300 down to that.
    m_percentileInterval->setValue(300);
    m_percentileType->setValue(95);

    // The seconds travel as item data and exportUrl reads only those, so the texts can be
    // translated freely.
    const QList<QPair<QString, int>> intervals { { tr("No Interval (Display Raw Data)"), 0 }, { tr("15 Seconds"), 15 },
        { tr("30 Seconds"), 30 }, { tr("60 Seconds/1 Minute"), 60 }, { tr("2 Minutes"), 120 }, { tr("5 Minutes"), 300 },
        { tr("10 Minutes"), 600 }, { tr("15 Minutes"), 900 }, { tr("20 Minutes"), 1200 },
        { tr("60 Minutes/1 Hour"), 3600 }, { tr("2 Hours"), 7200 }, { tr("4 Hours"), 14400 }, { tr("6 Hours"), 21600 },
        { tr("12 Hours"), 43200 }, { tr("24 Hours/1 Day"), 86400 } };
    for (const auto &interval : intervals)
        m_interval->addItem(interval.first, interval.second);
    // Counted from 0, this is the entry of 60 minutes, or 3600 seconds; an interval inserted above
    // it would shift the default.
    m_interval->setCurrentIndex(9);
    // The order of the three formats has to match the extension list in saveButtonClicked, which
    // is read by index.
    m_fileFormat->addItem(tr("PDF file"), pdfFormatToken);
    m_fileFormat->addItem(tr("XML file"), QStringLiteral(".xml"));
    m_fileFormat->addItem(tr("CSV file"), QStringLiteral(".csv"));
    // Index 1 stands for showing percentiles, and in the mode box for continuous; the code tests
    // the index, not the text.
    m_results->addItems({ tr("Do not show percentiles"), tr("Show percentiles") });
    m_percentileMode->addItems({ tr("Discrete"), tr("Continuous") });

    useInterfaceDateFormat(m_start);
    useInterfaceDateFormat(m_end);

    connect(m_startButton, &QPushButton::clicked, this, &HistoricdataWidget::saveButtonClicked);
    connect(m_results, &QComboBox::currentIndexChanged, this, &HistoricdataWidget::percentileResultsChanged);
    // Keeps the end from lying before the start: a start moved past the end pulls the end along.
    // Connected before the first range is applied, so the rule holds from the beginning.
    connect(m_start, &QDateTimeEdit::dateTimeChanged, m_end, &QDateTimeEdit::setMinimumDateTime);
    applyQuickRange(Today);
    connect(m_showAll, &QPushButton::clicked, this, &HistoricdataWidget::showOrHideAllChannels);
    connect(m_hideAll, &QPushButton::clicked, this, &HistoricdataWidget::showOrHideAllChannels);

    AppSettings settings;
    settings.beginGroup(historicSettingsGroup);
    // The documents folder serves until a folder has been stored.
    m_saveFolder
        = settings.value(historicSaveFolderKey, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
              .toString();
    settings.endGroup();
}

HistoricdataWidget::~HistoricdataWidget()
{
    AppSettings settings;
    settings.beginGroup(historicSettingsGroup);
    settings.setValue(historicSaveFolderKey, m_saveFolder);
    settings.endGroup();
    settings.sync();
}

void HistoricdataWidget::setupForm()
{
    setObjectName(QStringLiteral("HistoricdataWidget"));
    // Becomes the layout of this widget, which addRow relies on when it casts layout().
    auto *form = new QFormLayout(this);
    form->setObjectName(QStringLiteral("formLayout"));
    // In a narrow pane a field that does not fit beside its label goes below it, instead of widening the page.
    form->setRowWrapPolicy(QFormLayout::WrapLongRows);
    // The form chooses between beside and below from the widths of label and field alone, without the gap between
    // them: the labels carry that gap (see addRow), so that a field kept beside its label never gets less than its
    // least width.
    form->setHorizontalSpacing(0);

    m_start = new QDateTimeEdit(this);
    m_start->setObjectName(QStringLiteral("dateTimeEditStart"));
    m_start->setCalendarPopup(true);
    addRow(tr("Start"), "startDateTimeLabel", m_start);
    m_end = new QDateTimeEdit(this);
    m_end->setObjectName(QStringLiteral("dateTimeEditEnd"));
    m_end->setCalendarPopup(true);
    addRow(tr("End"), "endDateTimeLabel", m_end);

    auto *quickRanges = new QWidget(this);
    quickRanges->setObjectName(QStringLiteral("gridWidget2"));
    // The ranges flow onto further lines in a narrow pane.
    addQuickRangeButtons(new FlowLayout(quickRanges, 0));
    addRow(tr("Quick Range"), "quickRangeLabel", quickRanges);

    m_interval = addCombo("cmbInterval");
    addRow(tr("Average Interval"), "averageInternalLabel", m_interval);
    m_legend = new ChartLegend(this);
    m_legend->setObjectName(QStringLiteral("chartLegendWidget"));
    addRow(tr("Channels in Graph"), "channelsInGraphLabel", m_legend);

    auto *channelButtons = new QWidget(this);
    channelButtons->setObjectName(QStringLiteral("channelButtons"));
    // The two buttons go onto two lines in a pane narrower than both side by side.
    auto *channelButtonsFlow = new FlowLayout(channelButtons, 0);
    m_showAll = new QPushButton(tr("Show All Channels"), channelButtons);
    m_showAll->setObjectName(QStringLiteral("showAllBtn"));
    m_hideAll = new QPushButton(tr("Hide All Channels"), channelButtons);
    m_hideAll->setObjectName(QStringLiteral("hideAllBtn"));
    for (QPushButton *button : { m_showAll, m_hideAll }) {
        // Lets Enter press the button that has the focus when the form is in a dialog.
        button->setAutoDefault(true);
        button->setProperty("buttontype", QStringLiteral("historicdata"));
        channelButtonsFlow->addWidget(button);
    }
    // Without a label, the row spans both columns.
    form->addRow(channelButtons);

    m_fileFormat = addCombo("cmbFileformat");
    addRow(tr("File Format"), "fileFormatLabel", m_fileFormat);
    m_results = addCombo("cmbResult");
    addRow(tr("Percentile Results"), "percentileResultsLabel", m_results);
    m_percentileType = new QSpinBox(this);
    m_percentileType->setObjectName(QStringLiteral("editPercentileType"));
    m_percentileType->setRange(0, 100);
    // Label and field both go into the list, so that they are enabled and disabled together.
    m_percentileControls << addRow(tr("Percentile Type"), "percentileLabel", m_percentileType) << m_percentileType;
    m_percentileInterval = new QSpinBox(this);
    m_percentileInterval->setObjectName(QStringLiteral("editPercentileInterval"));
    m_percentileInterval->setRange(0, 16777215);
    m_percentileControls << addRow(tr("Percentile Average Interval"), "percentileAverageLabel", m_percentileInterval)
                         << m_percentileInterval;
    m_percentileMode = addCombo("cmbPercentileMode");
    m_percentileControls << addRow(tr("Percentile Mode"), "percentileModeLabel", m_percentileMode) << m_percentileMode;

    auto *startRow = new QHBoxLayout;
    m_startButton = new QPushButton(tr("Start"), this);
    m_startButton->setObjectName(QStringLiteral("btnStart"));
    // Enter in a surrounding dialog starts the export unless another button takes the key.
    m_startButton->setDefault(true);
    startRow->addWidget(m_startButton);
    startRow->addStretch();
    form->addRow(startRow);
}

// Returns the label so that callers can switch it together with its field. The form layout has to
// be installed already.
QLabel *HistoricdataWidget::addRow(const QString &text, const char *labelName, QWidget *field)
{
    auto *label = new QLabel(text, this);
    label->setObjectName(QLatin1String(labelName));
    label->setBuddy(field);
    // Only the right margin is set: it is the gap the style wants between a label and a field,
    // since the form's own spacing is 0.
    label->setContentsMargins(
        0, 0, style()->layoutSpacing(QSizePolicy::Label, QSizePolicy::LineEdit, Qt::Horizontal, nullptr, this), 0);
    static_cast<QFormLayout *>(layout())->addRow(label, field);
    return label;
}

// Creates the box without placing it; the caller does that with addRow.
QComboBox *HistoricdataWidget::addCombo(const char *name)
{
    auto *combo = new QComboBox(this);
    combo->setObjectName(QLatin1String(name));
    combo->setView(new ComboBoxListView(combo));
    return combo;
}

void HistoricdataWidget::addQuickRangeButtons(FlowLayout *ranges)
{
    struct Button
    {
        QString text;
        const char *name;
        QuickRange range;
    };
    const QList<Button> buttons { { tr("1 Day"), "btnOneDay", OneDay }, { tr("2 Days"), "btnTwoDays", TwoDays },
        { tr("7 Days"), "btnOneWeek", OneWeek }, { tr("14 Days"), "btnTwoWeeks", TwoWeeks },
        { tr("Today"), "btnToday", Today }, { tr("Yesterday"), "btnYesterday", Yesterday },
        { tr("Last Week (Mo-Su)"), "btnLastweek1", LastWeekMondayToSunday },
        { tr("Last Week (Su-Sa)"), "btnLastweek2", LastWeekSundayToSaturday },
        { tr("Last Month"), "btnLastmonth", LastMonth }, { tr("2 Months"), "btnTwoMonth", TwoMonths },
        { tr("6 Months"), "btnSixMonth", SixMonths }, { tr("12 Months"), "btnTwelveMonth", TwelveMonths } };
    for (const Button &button : buttons) {
        // The parent is the widget the flow layout was installed on, so the layout has to be given
        // with its widget.
        auto *push = new QPushButton(button.text, ranges->parentWidget());
        push->setObjectName(QLatin1String(button.name));
        // Keeps these buttons from becoming the default of a dialog in place of Start when they
        // get the focus.
        push->setAutoDefault(false);
        ranges->addWidget(push);
        // Copied out of the loop, because the list and its entries are gone by the time a button
        // is clicked.
        const QuickRange range = button.range;
        connect(push, &QPushButton::clicked, this, [this, range] { applyQuickRange(range); });
    }
}

// Works from its arguments alone. The first four ranges run back from this very moment and ignore
// the two times; the others start and end on calendar days and use the given times of day.
QPair<QDateTime, QDateTime> HistoricdataWidget::quickRange(
    QuickRange range, const QDateTime &now, const QTime &startTime, const QTime &endTime)
{
    const QDate today = now.date();
    const QDate firstOfMonth(today.year(), today.month(), 1);
    // The end lies length days after the first day: with both times at midnight, days(today, 1)
    // runs from 00:00 today to 00:00 tomorrow, which is one full day.
    const auto days = [&](const QDate &from, int length) {
        return qMakePair(QDateTime(from, startTime), QDateTime(from.addDays(length), endTime));
    };
    // Ends on the first of the current month, so the running month is left out: in May a count of
    // 2 gives 1 March to 1 May. Counting from the first also avoids months that lack a 29th, 30th
    // or 31st.
    const auto months = [&](int count) {
        return qMakePair(QDateTime(firstOfMonth.addMonths(-count), startTime), QDateTime(firstOfMonth, endTime));
    };
    switch (range) {
    case OneDay:
        return { now.addDays(-1), now };
    case TwoDays:
        return { now.addDays(-2), now };
    case OneWeek:
        return { now.addDays(-7), now };
    case TwoWeeks:
        return { now.addDays(-14), now };
    case Today:
        return days(today, 1);
    case Yesterday:
        return days(today.addDays(-1), 1);
    case LastWeekMondayToSunday:
        // dayOfWeek runs from 1 for Monday to 7 for Sunday. On Wednesday the 15th this goes 3 + 6
        // = 9 days back to Monday the 6th and ends on Monday the 13th. On a Sunday it goes back 13
        // days, as the week ending that day is not over.
        return days(today.addDays(-(today.dayOfWeek() + 6)), 7);
    // On Wednesday the 15th this goes 3 % 7 + 7 = 10 days back to Sunday the 5th and ends on
    // Sunday the 12th.
    case LastWeekSundayToSaturday:
        // Sunday counts as day 0 here, so that on a Sunday the week that ended yesterday is the last full one.
        return days(today.addDays(-(today.dayOfWeek() % 7 + 7)), 7);
    case LastMonth:
        return months(1);
    case TwoMonths:
        return months(2);
    case SixMonths:
        return months(6);
    case TwelveMonths:
        return months(12);
    }
    // Reached only with a value outside the enumeration; the span is then empty.
    return { now, now };
}

void HistoricdataWidget::applyQuickRange(QuickRange range)
{
    // The times in the editors are read before either is changed, so calendar ranges keep the time
    // of day the user entered.
    const QPair<QDateTime, QDateTime> span = quickRange(range, m_now(), m_start->time(), m_end->time());
    // The start has to be set first, because it moves the minimum of the end. With the 10th as the
    // old start, an end on the 2nd set first would be held at the 10th.
    m_start->setDateTime(span.first);
    m_end->setDateTime(span.second);
}

void HistoricdataWidget::load(Account *account, int objId)
{
    if (!account)
        return;
    // Only the ids are kept; exportUrl looks the account up again when it is needed.
    m_accountSqlId = account->sqlId();
    m_objectId = objId;
    m_legend->requestLegend(account, objId, false, false, true);
}

void HistoricdataWidget::percentileResultsChanged(int index)
{
    for (QWidget *control : std::as_const(m_percentileControls))
        control->setEnabled(index == 1);
}

void HistoricdataWidget::showOrHideAllChannels()
{
    // The returned list is not kept here: exportUrl asks the legend for it when the export starts.
    m_legend->updateHiddenChannels(sender() == m_showAll ? 1 : 0);
}

QString HistoricdataWidget::periodText(const QDateTimeEdit *editor) const
{
    return editor->dateTime().toString(historicPeriodFormat);
}

QUrl HistoricdataWidget::exportUrl() const
{
    const Account *account = CentralInformationManager::instance()->account(m_accountSqlId);
    // The account may have been removed while the form was open; the empty URL tells
    // saveButtonClicked to do nothing.
    if (!account)
        return {};
    // Here the legend is called with 2, not the 1 or 0 of the show and hide buttons, and its
    // returned list goes into the URL. The percentile values are passed even while their controls
    // are disabled; the flag for the results box says whether they are wanted.
    return UrlFactory::historicDataUrl(account, m_objectId, periodText(m_start), periodText(m_end),
        m_fileFormat->currentData().toString(), m_legend->updateHiddenChannels(2), m_interval->currentData().toInt(),
        m_percentileInterval->value(), m_percentileType->value(), m_results->currentIndex() == 1,
        m_percentileMode->currentIndex() == 1);
}

void HistoricdataWidget::saveButtonClicked()
{
    const QUrl url = exportUrl();
    if (url.isEmpty())
        return;
    // In the order of the format box. An index outside the list, such as -1 for no selection,
    // falls back to .pdf.
    static const QStringList extensions { QStringLiteral(".pdf"), QStringLiteral(".xml"), QStringLiteral(".csv") };
    store(extensions.value(m_fileFormat->currentIndex(), extensions.first()), url);
}

QString HistoricdataWidget::proposedFileName(
    const QString &displayName, const QString &start, const QString &end, const QString &extension)
{
    // Each of these characters becomes one underscore and runs are not merged: "Server 1: CPU"
    // turns into "Server_1__CPU". Slashes would otherwise split the proposed path, and dots could
    // pass for an extension.
    static const QRegularExpression unsafe(QStringLiteral("[\\\\/:*?\"<>|.,\\[\\]{}()!;' ]"));
    QString name = displayName;
    name.replace(unsafe, QStringLiteral("_"));
    // All four texts are filled in by one call, so a name that itself contains something like %2
    // is not taken for a placeholder, as it would be with chained calls.
    return QStringLiteral("historicdata_%1_%2_%3%4").arg(name, start, end, extension);
}

QString HistoricdataWidget::toastTitle(const QString &displayName)
{
    // A name of exactly 36 characters stays whole; one of 40 keeps its first 36 and gets the dots.
    const QString name = displayName.size() > longestToastName
        ? displayName.left(longestToastName) + QStringLiteral("...")
        : displayName;
    return QStringLiteral("%1: %2").arg(tr("Historic Data for Sensor"), name);
}

void HistoricdataWidget::store(const QString &extension, const QUrl &url)
{
    const QString proposed = m_saveFolder + QLatin1Char('/')
        + proposedFileName(m_displayName, periodText(m_start), periodText(m_end), extension);
    const QString chosen = m_chooseSaveFileName(this, tr("Save Historic Data"), proposed);
    if (chosen.isEmpty())
        return;
    // Remembered as soon as a name is chosen, whatever becomes of the export, and proposed again
    // next time; the destructor stores it. A cancelled dialog leaves the old folder.
    m_saveFolder = QFileInfo(chosen).absolutePath();
    // The PDF address is opened in a web window along with the target path, and the toast is sent
    // first because the report takes time to appear.
    if (extension == QLatin1String(".pdf")) {
        emit showCustomToast(toastTitle(m_displayName),
            tr("Report generation in progress. Once finished, the PDF file will open automatically."));
        // The file goes where the user said, under the name the user typed.
        openWebWindow(url.toString(), chosen);
        return;
    }
    // Owned by this widget, so it goes when the form does. The error handler is connected before
    // the download starts, so that an early failure is reported too.
    auto *download = new FileDownloadHelper(this);
    connect(download, &FileDownloadHelper::error, this, [this](const QString &reason) {
        showActionFailure(this, tr("Save Historic Data"), tr("The historic data could not be saved."), reason);
    });
    download->download(url, chosen);
}

#include "moc_HistoricdataWidget.cpp"
