/*
 * Lets the user pick a period, a format and a delivery for one report, and starts its generation.
 * The quick-range buttons and the date edits feed the same two dates, and startDateChanged keeps
 * the end after the start. generateReport collects the form into one run: the HTML view opens as a
 * URL in a web window, while the PDF modes go out as a request whose outcome returns through
 * runFinished. m_runAllowed, which follows the format and the address, and m_runningRequest
 * together decide whether the run button is enabled. setReport has to name an account and a report
 * first, because without a known account generateReport does nothing.
 */
#include "RunReportWidget.h"

#include "desktop/api/GenerateReportRequest.h"
#include "desktop/api/UrlFactory.h"
#include "desktop/api/VraxClient.h"
#include "desktop/core/CentralInformationManager.h"
#include "desktop/dialogs/SuggestionWidget.h"
#include "desktop/storage/Account.h"
#include "desktop/storage/VraxDesktopDatabase.h"
#include "desktop/web/WebWindow.h"
#include "desktop/widgets/controls/ComboBoxListView.h"
#include "desktop/widgets/controls/InterfaceDateFormat.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Both arrays are indexed by combo box row, so their order must match the items added in the
// constructor: row 1 of the formats sends "report_pdf", row 1 of the data files "csvfiles".
const char *const processingValues[] = { "report_html", "report_pdf", "report_pdfandmail" };
const char *const dataFilesValues[] = { "nofiles", "csvfiles", "xmlfiles", "allfiles" };

// The time part is fixed at zeros, so a period can be chosen to the day only.
QString periodText(const QDate &date)
{
    return date.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral("-00-00-00");
}

QLabel *plainLabel(const QString &objectName, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(objectName);
    QFont font = label->font();
    font.setBold(false);
    label->setFont(font);
    return label;
}

QComboBox *comboBox(const QString &objectName, QWidget *parent)
{
    auto *combo = new QComboBox(parent);
    combo->setObjectName(objectName);
    combo->setView(new ComboBoxListView(combo));
    return combo;
}

// Hands the layout back through grid, which must not be null. The container owns the layout, so
// callers only fill it.
QWidget *borderedContainer(const QString &objectName, QWidget *parent, QGridLayout **grid)
{
    auto *container = new QWidget(parent);
    container->setObjectName(objectName);
    container->setProperty("type", QStringLiteral("borderedContainer"));
    *grid = new QGridLayout(container);
    (*grid)->setContentsMargins(8, 8, 8, 8);
    return container;
}

} // namespace

RunReportWidget::RunReportWidget(QWidget *parent)
    : QWidget(parent)
{
    // Has to come first: it creates m_email, which the suggestions attach to, and the combo boxes
    // filled below.
    setupForm();
    m_suggestions = new SuggestionWidget(m_email, this);
    m_mailPage->hide();
    const QStringList formats = { tr("View report as HTML"), tr("Create and store PDF and data files"),
        tr("Create PDF and data files, store them, and send by email") };
    // The enum value serves as list index here and is compared with the row number later, so the
    // items must be added in enum order without gaps.
    for (int item = ViewHtml; item <= StoreAndMailPdf; ++item)
        m_fileFormat->addItem(formats.at(item), QVariant::fromValue(ReportOptionItem(item)));
    const QStringList dataFiles
        = { tr("Do not include data files"), tr("Include CSV files only (available for templates with data tables)"),
              tr("Include XML files only (available for templates with data tables)"),
              tr("Include all data files (available for templates with data tables)") };
    for (int item = NoFiles; item <= AllFiles; ++item)
        m_dataFiles->addItem(dataFiles.at(item), QVariant::fromValue(ReportDatafilesItem(item)));
    m_compression->addItem(tr("Send files uncompressed"), 0);
    m_compression->addItem(tr("Send all in one ZIP file"), 1);

    connect(m_runButton, &QPushButton::clicked, this, &RunReportWidget::generateReport);
    connect(m_startDate, &QDateEdit::dateChanged, this, &RunReportWidget::startDateChanged);
    connect(m_email, &QLineEdit::textChanged, this, &RunReportWidget::emailChanged);
    // Last, so that adding the items does not run it.
    connect(m_fileFormat, &QComboBox::currentIndexChanged, this, &RunReportWidget::changedFileformat);
    // Runs after the connections, so that setting the start date also sets the earliest end date
    // through startDateChanged.
    applyQuickRange(Today);
}

void RunReportWidget::setupForm()
{
    setObjectName(QStringLiteral("RunReportWidget"));
    resize(583, 379);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(createPeriodBox());
    layout->addWidget(createQuickRangeBox());

    auto *bottom = new QHBoxLayout;
    m_runStatus = plainLabel(QStringLiteral("runStatusLabel"), QString(), this);
    m_runStatus->setTextFormat(Qt::PlainText); // carries the server's reason
    m_runStatus->setProperty("texttype", QStringLiteral("text-error"));
    m_runStatus->setWordWrap(true);
    bottom->addWidget(m_runStatus, 1);
    m_runButton = new QPushButton(tr("Run Report"), this);
    m_runButton->setObjectName(QStringLiteral("btnRunReport"));
    bottom->addWidget(m_runButton);
    layout->addLayout(bottom);
    layout->addStretch();
}

QDateEdit *RunReportWidget::dateEdit(const QString &name, QWidget *parent)
{
    auto *edit = new QDateEdit(parent);
    edit->setObjectName(name);
    edit->setCalendarPopup(true);
    useInterfaceDateFormat(edit);
    return edit;
}

QWidget *RunReportWidget::createPeriodBox()
{
    QGridLayout *grid = nullptr;
    QWidget *box = borderedContainer(QStringLiteral("topWidget"), this, &grid);
    QLabel *startLabel = plainLabel(QStringLiteral("label_3"), tr("Start Date"), box);
    grid->addWidget(startLabel, 0, 0);
    QLabel *endLabel = plainLabel(QStringLiteral("label_4"), tr("End Date"), box);
    grid->addWidget(endLabel, 0, 1);
    m_fileFormatLabel = plainLabel(QStringLiteral("label_2"), tr("File Format and Delivery"), box);
    grid->addWidget(m_fileFormatLabel, 0, 2);
    m_startDate = dateEdit(QStringLiteral("dateEdit_2"), box);
    grid->addWidget(m_startDate, 1, 0);
    m_endDate = dateEdit(QStringLiteral("dateEdit"), box);
    grid->addWidget(m_endDate, 1, 1);
    // In a narrow pane the file formats give way, never the dates: a cut date reads as another one. The style
    // sheet's own minimum width of these edits is less than their text needs.
    for (int column : { 0, 1 })
        grid->setColumnMinimumWidth(column, m_startDate->sizeHint().width());
    m_fileFormat = comboBox(QStringLiteral("cmbFileformat"), box);
    grid->addWidget(m_fileFormat, 1, 2);
    startLabel->setBuddy(m_startDate);
    endLabel->setBuddy(m_endDate);
    m_fileFormatLabel->setBuddy(m_fileFormat);

    // The first page added is the current one. changedFileformat shows or hides the whole stack
    // instead of switching to the empty page.
    m_mailPage = new QStackedWidget(box);
    m_mailPage->setObjectName(QStringLiteral("stackedWidget"));
    auto *dataFilesPage = new QWidget(m_mailPage);
    dataFilesPage->setObjectName(QStringLiteral("pageDatafiles"));
    auto *pageGrid = new QGridLayout(dataFilesPage);
    pageGrid->setContentsMargins(0, 0, 0, 0);
    m_email = new QLineEdit(dataFilesPage);
    m_email->setObjectName(QStringLiteral("edtEmail"));
    m_email->setPlaceholderText(tr("Target email address"));
    m_email->setMinimumSize(240, 20);
    pageGrid->addWidget(m_email, 0, 0, 1, 3);
    pageGrid->addWidget(plainLabel(QStringLiteral("label_7"), tr("CSV / XML files"), dataFilesPage), 1, 0);
    pageGrid->addWidget(plainLabel(QStringLiteral("label_6"), tr("Compression"), dataFilesPage), 1, 1);
    m_dataFiles = comboBox(QStringLiteral("cmbDatafiles"), dataFilesPage);
    m_dataFiles->setMinimumSize(250, 20);
    pageGrid->addWidget(m_dataFiles, 2, 0);
    m_compression = comboBox(QStringLiteral("cmbCompression"), dataFilesPage);
    m_compression->setMinimumSize(240, 20);
    pageGrid->addWidget(m_compression, 2, 1);
    m_mailPage->addWidget(dataFilesPage);
    auto *emptyPage = new QWidget(m_mailPage);
    emptyPage->setObjectName(QStringLiteral("page_2"));
    m_mailPage->addWidget(emptyPage);
    // The box gives spare height to its rows; the address and the data-file choices keep theirs together.
    m_mailPage->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    grid->addWidget(m_mailPage, 2, 0, 1, 3);
    return box;
}

QWidget *RunReportWidget::createQuickRangeBox()
{
    QGridLayout *grid = nullptr;
    QWidget *box = borderedContainer(QStringLiteral("widget"), this, &grid);
    grid->addWidget(plainLabel(QStringLiteral("quickRangeLabel"), tr("Quick Range"), box), 0, 0);
    const struct
    {
        const char *name;
        QString text;
        QuickRange range;
    } buttons[] = { { "btnToday", tr("Today"), Today }, { "btnYesterday", tr("Yesterday"), Yesterday },
        { "btnLastweek1", tr("Last Week (Mo-Su)"), LastWeekMondayToSunday },
        { "btnLastweek2", tr("Last Week (Su-Sa)"), LastWeekSundayToSaturday },
        { "btnLastmonth", tr("Last Month"), LastMonth }, { "btnTwoMonth", tr("2 Months"), TwoMonths },
        { "btnSixMonth", tr("6 Months"), SixMonths }, { "btnTwelveMonth", tr("12 Months"), TwelveMonths } };
    int index = 0;
    for (const auto &button : buttons) {
        auto *pushButton = new QPushButton(button.text, box);
        pushButton->setObjectName(QLatin1String(button.name));
        // A copy for the lambda to capture: the button array is gone by the time a click arrives.
        const QuickRange range = button.range;
        connect(pushButton, &QPushButton::clicked, this, [this, range] { applyQuickRange(range); });
        // Four buttons to a row, below the heading in row 0. Index 5, the two months, lands in row
        // 2, column 1.
        grid->addWidget(pushButton, 1 + index / 4, index % 4);
        ++index;
    }
    return box;
}

// Works from the given day alone and does not read the clock, so the same arguments give the same
// range.
std::pair<QDate, QDate> RunReportWidget::quickRange(QuickRange range, const QDate &today)
{
    const QDate firstOfMonth(today.year(), today.month(), 1);
    // Whole months up to the first of the current one, which is itself left out: in March, a count
    // of 2 runs from the first of January to the first of March. Counting from day 1 avoids the
    // shortening that addMonths applies to days a month lacks.
    auto months = [&firstOfMonth](int count) {
        const QDate start = firstOfMonth.addMonths(-count);
        return std::make_pair(start, start.addMonths(count));
    };
    auto week = [](const QDate &start) { return std::make_pair(start, start.addDays(6)); };
    switch (range) {
    case Today:
        return { today, today.addDays(1) };
    case Yesterday:
        return { today.addDays(-1), today };
    case LastWeekMondayToSunday:
        // dayOfWeek runs from 1 for Monday to 7 for Sunday. On a Wednesday this goes back 3 + 6 =
        // 9 days, on a Sunday 13, in both cases to the Monday of the week before.
        return week(today.addDays(-today.dayOfWeek() - 6));
    case LastWeekSundayToSaturday:
        return week(today.addDays(-today.dayOfWeek() - 7));
    case LastMonth:
        return months(1);
    case TwoMonths:
        return months(2);
    case SixMonths:
        return months(6);
    case TwelveMonths:
        return months(12);
    }
    // Reached only by a value outside the listed cases, which is treated like Today.
    return { today, today.addDays(1) };
}

void RunReportWidget::applyQuickRange(QuickRange range)
{
    const auto [start, end] = quickRange(range, QDate::currentDate());
    // The start goes first because startDateChanged then moves the earliest end date. After Today
    // that limit is tomorrow; if the end were set first, Yesterday, which ends today, would be
    // held at the old limit.
    m_startDate->setDate(start);
    m_endDate->setDate(end);
}

// Keeps the end at least one day after the start. Moving the start to the 10th while the end is
// the 8th makes the end the 11th, which is also the earliest day it then accepts. Moving the start
// back leaves the end alone and only lowers the limit.
void RunReportWidget::startDateChanged(const QDate &start)
{
    if (start >= m_endDate->date())
        m_endDate->setDate(start.addDays(1));
    m_endDate->setMinimumDate(start.addDays(1));
}

void RunReportWidget::setReport(Account *account, int reportId)
{
    // Keeps the id, not the pointer; generateReport looks the account up again at each run and
    // stops if it is no longer found.
    m_accountId = account ? account->sqlId() : -1;
    m_reportId = reportId;
    if (account && (account->readOnly() || account->readOnlyAcknowledge())) {
        // The casts give the list a single element type, which the loop needs. Hiding the format
        // box does not change its row, which is ViewHtml at first.
        for (QWidget *widget : { static_cast<QWidget *>(m_fileFormat), static_cast<QWidget *>(m_fileFormatLabel),
                 static_cast<QWidget *>(m_dataFiles), static_cast<QWidget *>(m_compression) })
            widget->hide();
    }
}

QString RunReportWidget::emailAddress() const
{
    return m_email->text();
}

void RunReportWidget::changedFileformat(int index)
{
    m_mailPage->setVisible(index == StoreAndMailPdf);
    // The address matters only for mailing; the other formats can run whatever the hidden field
    // holds.
    m_runAllowed = index != StoreAndMailPdf || !m_email->text().isEmpty();
    updateRunButton();
    if (index == StoreAndMailPdf && m_email->text().isEmpty())
        QTimer::singleShot(0, m_email, qOverload<>(&QWidget::setFocus));
}

void RunReportWidget::emailChanged(const QString &text)
{
    if (text.size() < 3)
        return;
    // A rough check only: "a@b" passes, "@ab" does not.
    m_runAllowed = text.contains(QLatin1Char('@')) && !text.startsWith(QLatin1Char('@'));
    updateRunButton();
    m_suggestions->updateSuggestions(SuggestionWidget::MatchingEmails);
}

// Must be called after a change to m_runAllowed or m_runningRequest, as the button does not follow
// them by itself.
void RunReportWidget::updateRunButton()
{
    m_runButton->setEnabled(m_runAllowed && !m_runningRequest);
}

void RunReportWidget::generateReport()
{
    Account *account = CentralInformationManager::instance()->account(m_accountId);
    if (!account || m_runningRequest)
        return;
    const int mode = m_fileFormat->currentIndex();
    GenerateReportRequest::Run run;
    run.reportId = m_reportId;
    run.periodStart = periodText(m_startDate->date());
    run.periodEnd = periodText(m_endDate->date());
    // The bounds keep the index inside the array even when no row is selected: -1 becomes 0, the
    // HTML report.
    run.processing = QLatin1String(processingValues[qBound(0, mode, 2)]);
    run.dataFiles = mode == StoreAndMailPdf ? QLatin1String(dataFilesValues[qBound(0, m_dataFiles->currentIndex(), 3)])
                                            : QString();
    run.emailAddress = m_email->text();
    run.compressed = m_compression->currentIndex() >= 1;
    m_runStatus->clear();
    // The web window fetches the report itself, so this path creates no request, leaves the button
    // enabled and emits neither signal.
    if (mode == ViewHtml) {
        openWebWindow(UrlFactory::generateReportUrl(account, run.reportId, run.periodStart, run.periodEnd,
                          run.processing, run.dataFiles, run.emailAddress, run.compressed)
                          .toString(),
            QString());
        return;
    }
    // Through the client's own requests: its user agent, its time-out and the certificate trust of every call.
    auto *request = new GenerateReportRequest(VraxClient::instance(), account, run, this);
    // Marks the widget busy; until runFinished clears it, further calls return early.
    m_runningRequest = request;
    connect(request, &BaseRequest::success, this, [this, request, mode] {
        // Deleted later, not at once, because the request is still emitting the signal that led
        // here. The same holds for the error case.
        request->deleteLater();
        runFinished(true, QString());
        // A mailed report emits both signals, a stored one only the second. Both come after
        // runFinished, so receivers find the widget ready for another run.
        if (mode == StoreAndMailPdf)
            emit reportSent();
        emit storedNewReport();
    });
    connect(request, &BaseRequest::error, this, [this, request](VraxError::ErrorCode, const QString &message) {
        request->deleteLater();
        runFinished(false, message);
    });
    updateRunButton();
    // Saved before the outcome is known, so the address of a failed run is kept as well.
    if (mode == StoreAndMailPdf)
        VraxDesktopDatabase().saveSearchTerm(run.emailAddress);
    // Started last, when both outcomes are connected and the button is already disabled.
    request->go();
}

void RunReportWidget::runFinished(bool ok, const QString &message)
{
    // Cleared before updateRunButton, which would otherwise still see a running request and leave
    // the button disabled.
    m_runningRequest = nullptr;
    updateRunButton();
    // The message stays until the next run clears the label.
    if (!ok)
        m_runStatus->setText(tr("The report could not be generated: %1").arg(message));
}

#include "moc_RunReportWidget.cpp"
