/*
 * Drives the export form through its child widgets, found by object name, and compares the
 * resulting dates, addresses, files and messages with fixed expectations. Injected hooks replace
 * what would need a user or the real time: a clock, a file name chooser and a recorder for opened
 * addresses. The account, the sensor and one temporary folder are set up once and shared by the
 * tests, while faults, logged requests and recorded addresses are reset before each one. Tests
 * that depend on the channels wait for the legend first, because it arrives from the server after
 * load() has returned.
 */
#include "desktop/api/FileDownloadHelper.h"
#include "desktop/api/VraxClient.h"
#include "desktop/pages/HistoricdataWidget.h"
#include "desktop/storage/Account.h"
#include "shared/AppSettings.h"
#include "support/ApplicationTestMain.h"
#include "support/InterfaceLanguage.h"
#include "support/RequestFixture.h"
#include "support/ScaledApplicationFont.h"
#include "support/ShownText.h"
#include "support/SimulatedServer.h"
#include "support/ThemedGallery.h"
#include "support/UrlRecorder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFormLayout>
#include <QLabel>
#include <QMessageBox>
#include <QNetworkReply>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QUrlQuery>

namespace {

// A text that does not match the pattern gives an invalid QDateTime, so the seconds must be
// written out even where a test only compares minutes.
QDateTime at(const QString &text)
{
    return QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

// Leaves the seconds out, so an editor set from a clock at 14:30:10 compares equal to "14:30".
QString shown(const QDateTimeEdit *editor)
{
    return editor->dateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm"));
}

} // namespace

// The historic data export with a fixed clock: the quick ranges, the export address, the proposed file, and the
// three formats written where the user chose, against the simulated server.
class tst_HistoricdataWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.start());
        m_account = RequestFixture::registeredAccount(m_server, 161, QString(), "{historic}");
        m_sensor = m_server.firstNode(VraxSim::NodeKind::Sensor);
        QVERIFY(m_folder.isValid());
        // Has file addresses recorded in m_recorder.urls, where the PDF tests look for the report
        // being opened.
        m_recorder.handle(QStringLiteral("file"));
    }

    // Runs before every data row as well, so a count such as "one request for this path" starts
    // from zero and a fault left by a test that failed early does not reach the next.
    void init()
    {
        m_server.clearFaults();
        m_server.clearRequests();
        m_recorder.urls.clear();
    }

    // A new form spans today; "Start" without an account does nothing, not even the save dialog.
    void newFormDefaults()
    {
        HistoricdataWidget form;
        QCOMPARE(form.findChild<QDateTimeEdit *>("dateTimeEditStart")->dateTime(),
            QDateTime(QDate::currentDate(), QTime(0, 0)));
        // The end is the midnight after today, so the default span covers the whole current day.
        QCOMPARE(form.findChild<QDateTimeEdit *>("dateTimeEditEnd")->dateTime(),
            QDateTime(QDate::currentDate().addDays(1), QTime(0, 0)));
        QCOMPARE(form.findChild<QComboBox *>("cmbInterval")->currentText(), QStringLiteral("60 Minutes/1 Hour"));
        QCOMPARE(form.findChild<QComboBox *>("cmbFileformat")->currentText(), QStringLiteral("PDF file"));
        QCOMPARE(form.findChild<QSpinBox *>("editPercentileType")->value(), 95);
        QCOMPARE(form.findChild<QSpinBox *>("editPercentileInterval")->value(), 300);
        // The percentile labels and fields stay disabled until the result choice moves to index 1,
        // which the next step does.
        for (const char *name : { "percentileLabel", "editPercentileType", "percentileAverageLabel",
                 "editPercentileInterval", "percentileModeLabel", "cmbPercentileMode" })
            QVERIFY2(!form.findChild<QWidget *>(name)->isEnabled(), name);
        form.findChild<QComboBox *>("cmbResult")->setCurrentIndex(1);
        QVERIFY(form.findChild<QSpinBox *>("editPercentileType")->isEnabled());

        // The chooser stands in for the save dialog; counting its calls shows whether the form got
        // as far as asking for a name.
        int asked = 0;
        form.setSaveFileNameChooser([&asked](QWidget *, const QString &, const QString &) {
            ++asked;
            return QString();
        });
        form.saveButtonClicked();
        QCOMPARE(asked, 0);
    }

    // The ends are exclusive midnights for the calendar ranges, while ranges counted back from now
    // keep the time of day. The range travels as an int and is cast back in quickRanges().
    void quickRanges_data()
    {
        QTest::addColumn<QString>("now");
        QTest::addColumn<int>("range");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");

        using H = HistoricdataWidget;
        QTest::newRow("1 day") << "2024-05-15 14:30:10" << int(H::OneDay) << "2024-05-14 14:30"
                               << "2024-05-15 14:30";
        QTest::newRow("14 days") << "2024-05-15 14:30:10" << int(H::TwoWeeks) << "2024-05-01 14:30"
                                 << "2024-05-15 14:30";
        QTest::newRow("yesterday") << "2024-05-15 14:30:10" << int(H::Yesterday) << "2024-05-14 00:00"
                                   << "2024-05-15 00:00";
        // The 15th is a Wednesday in the week begun on Monday the 13th, so the last full week runs
        // from the 6th to the 12th and ends at midnight of the 13th.
        QTest::newRow("Mo-Su on a Wednesday")
            << "2024-05-15 09:00:00" << int(H::LastWeekMondayToSunday) << "2024-05-06 00:00"
            << "2024-05-13 00:00";
        // Sunday the 19th still belongs to the week begun on the 13th, so the result is the same
        // as on the Wednesday.
        QTest::newRow("Mo-Su on a Sunday")
            << "2024-05-19 09:00:00" << int(H::LastWeekMondayToSunday) << "2024-05-06 00:00"
            << "2024-05-13 00:00";
        QTest::newRow("Su-Sa on a Wednesday")
            << "2024-05-15 09:00:00" << int(H::LastWeekSundayToSaturday) << "2024-05-05 00:00"
            << "2024-05-12 00:00";
        // Here Sunday opens a new week: the one from the 12th to the 18th is complete, and the
        // range moves on by seven days compared with the Wednesday.
        QTest::newRow("Su-Sa on a Sunday")
            << "2024-05-19 09:00:00" << int(H::LastWeekSundayToSaturday) << "2024-05-12 00:00"
            << "2024-05-19 00:00";
        // Saturday is the last day of the running week, which does not count yet, so the range is
        // still the 5th to the 11th.
        QTest::newRow("Su-Sa on a Saturday")
            << "2024-05-18 09:00:00" << int(H::LastWeekSundayToSaturday) << "2024-05-05 00:00"
            << "2024-05-12 00:00";
        // February has no 31st, so this row catches month arithmetic that carries the day over;
        // the range must still be the whole of February, 29 days in 2024.
        QTest::newRow("last month on the 31st") << "2024-03-31 09:00:00" << int(H::LastMonth) << "2024-02-01 00:00"
                                                << "2024-03-01 00:00";
        // The running month is left out: the span goes from March 2023 through February 2024 and
        // ends on the first of March.
        QTest::newRow("12 months") << "2024-03-31 09:00:00" << int(H::TwelveMonths) << "2023-03-01 00:00"
                                   << "2024-03-01 00:00";
    }

    void quickRanges()
    {
        QFETCH(QString, now);
        QFETCH(int, range);
        QFETCH(QString, start);
        QFETCH(QString, end);

        HistoricdataWidget form;
        // The clock has to be in place before the range is applied, as the range is worked out
        // from it at that moment.
        form.setClock([now] { return at(now); });
        form.applyQuickRange(HistoricdataWidget::QuickRange(range));
        QCOMPARE(shown(form.findChild<QDateTimeEdit *>("dateTimeEditStart")), start);
        QCOMPARE(shown(form.findChild<QDateTimeEdit *>("dateTimeEditEnd")), end);
    }

    // The date-based ranges keep the time of day the editors show; the end never falls before the start.
    void datesKeepTheirTimeAndOrder()
    {
        HistoricdataWidget form;
        form.setClock([] { return at("2024-05-15 14:30:00"); });
        // The first click only gives the editors a time of day, 14:30; the second must then move
        // the dates to the 15th and 16th and leave that time alone.
        form.findChild<QPushButton *>("btnOneDay")->click();
        form.findChild<QPushButton *>("btnToday")->click();
        auto *start = form.findChild<QDateTimeEdit *>("dateTimeEditStart");
        auto *end = form.findChild<QDateTimeEdit *>("dateTimeEditEnd");
        QCOMPARE(shown(start), QStringLiteral("2024-05-15 14:30"));
        QCOMPARE(shown(end), QStringLiteral("2024-05-16 14:30"));
        // The new start lies after the end of May 16, so the end is pulled along to the same
        // moment.
        start->setDateTime(at("2024-06-01 08:00:00"));
        QCOMPARE(shown(end), QStringLiteral("2024-06-01 08:00"));
        // An end before the start does not stay: the editor shows the start, June 1 at 08:00,
        // again.
        end->setDateTime(at("2024-05-01 08:00:00"));
        QCOMPARE(shown(end), QStringLiteral("2024-06-01 08:00"));
    }

    void proposedNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("file");
        // Replaced characters are not merged: the blank and the opening bracket give two
        // underscores, and the closing bracket plus the separator before the date give two more.
        QTest::newRow("blanks and brackets") << "Ping (IPv4)"
                                             << "historicdata_Ping__IPv4__2024-05-01-00-00-00_2024-05-02-00-00-00.csv";
        // With no name the separators on both sides of it meet, which leaves two underscores in a
        // row.
        QTest::newRow("empty") << ""
                               << "historicdata__2024-05-01-00-00-00_2024-05-02-00-00-00.csv";
        // The 21 characters between "a" and "z", the blank included, become one underscore each.
        QTest::newRow("every unsafe character") << "a\\/:*?\"<>|.,[]{}()!;' z"
                                                << "historicdata_a_____________________z_2024-05-01-00-00-00_"
                                                   "2024-05-02-00-00-00.csv";
    }

    void proposedNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, file);
        // The suffix is passed apart from the name, so its dot survives while a dot within the
        // name is replaced.
        QCOMPARE(HistoricdataWidget::proposedFileName(
                     name, "2024-05-01-00-00-00", "2024-05-02-00-00-00", QStringLiteral(".csv")),
            file);
    }

    // Names of up to 36 characters stay whole. With 37, the first 36 are kept and three dots
    // follow, so the shortened text is longer than the name it replaces.
    void toastTitles()
    {
        const QString exact(36, QLatin1Char('x'));
        QCOMPARE(HistoricdataWidget::toastTitle(exact), "Historic Data for Sensor: " + exact);
        QCOMPARE(HistoricdataWidget::toastTitle(exact + "y"), "Historic Data for Sensor: " + exact + "...");
    }

    // Format and interval are positions in the combo boxes, so reordering their entries breaks
    // these rows. The interval becomes seconds in "avg": position 9 gives 3600, position 14 gives
    // 86400, and position 0, the raw data, gives 0.
    void urls_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("interval");
        QTest::addColumn<bool>("percentiles");
        QTest::addColumn<bool>("hideAll");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");

        QTest::newRow("PDF defaults") << 0 << 9 << false << false << "/historicdata_html.htm"
                                      << "avg=3600&pctavg=300&pctshow=false&pct=95&pctmode=false";
        QTest::newRow("XML raw data") << 1 << 0 << false << false << "/api/historicdata.xml"
                                      << "avg=0&pctavg=300&pctshow=false&pct=95&pctmode=false";
        // Only "pctshow" and "pctmode" change with percentiles on; the percentile and its
        // averaging interval are sent in the other rows too.
        QTest::newRow("CSV continuous percentiles") << 2 << 14 << true << false << "/api/historicdata.csv"
                                                    << "avg=86400&pctavg=300&pctshow=true&pct=95&pctmode=true";
        QTest::newRow("CSV without channels") << 2 << 3 << false << true << "/api/historicdata.csv"
                                              << "avg=60&pctavg=300&pctshow=false&pct=95&pctmode=false";
    }

    // The export address: the span to the minute with seconds "00", the choices in their order, and "hide" only
    // for channels left out.
    void urls()
    {
        QFETCH(int, format);
        QFETCH(int, interval);
        QFETCH(bool, percentiles);
        QFETCH(bool, hideAll);
        QFETCH(QString, path);
        QFETCH(QString, expected);

        HistoricdataWidget form;
        form.load(m_account, m_sensor.id);
        // The legend is held as a plain QWidget, so its signal is named by text and looked up at
        // run time. A renamed signal would show up here as a failing wait, not as a compile error.
        QSignalSpy legend(form.findChild<QWidget *>("chartLegendWidget"), SIGNAL(createdLegends()));
        QVERIFY(legend.wait(TestWaits::bound));
        // The start must be set first. A new form starts today, and an end in May 2024 set before
        // that would be moved up to today's start.
        form.findChild<QDateTimeEdit *>("dateTimeEditStart")->setDateTime(at("2024-05-01 10:15:42"));
        form.findChild<QDateTimeEdit *>("dateTimeEditEnd")->setDateTime(at("2024-05-02 00:00:00"));
        form.findChild<QComboBox *>("cmbFileformat")->setCurrentIndex(format);
        form.findChild<QComboBox *>("cmbInterval")->setCurrentIndex(interval);
        if (percentiles) {
            // Position 1 of the result choice turns percentiles on and enables the mode, whose
            // position 1 is expected as "pctmode=true".
            form.findChild<QComboBox *>("cmbResult")->setCurrentIndex(1);
            form.findChild<QComboBox *>("cmbPercentileMode")->setCurrentIndex(1);
        }
        if (hideAll)
            form.findChild<QPushButton *>("hideAllBtn")->click();

        const QUrl url = form.exportUrl();
        QCOMPARE(url.path(), path);
        const QString query = url.query();
        // Only the beginning of the query is compared, which fixes the order of the items and
        // leaves room for "hide" and others behind them.
        const QString span
            = QStringLiteral("id=%1&sdate=2024-05-01-10-15-00&edate=2024-05-02-00-00-00&").arg(m_sensor.id);
        QVERIFY2(query.startsWith(span + expected), qPrintable(query));
        // Decoded fully, so that commas sent in percent form still separate the channels when the
        // list is split below.
        const QString hidden = QUrlQuery(url).queryItemValue(QStringLiteral("hide"), QUrl::FullyDecoded);
        QCOMPARE(hidden.isEmpty(), !hideAll);
        if (hideAll) {
            // The list must name as many channels as there are check boxes directly in the legend.
            const QList<QCheckBox *> boxes = form.findChild<QWidget *>("chartLegendWidget")
                                                 ->findChildren<QCheckBox *>(QString(), Qt::FindDirectChildrenOnly);
            QCOMPARE(hidden.split(QLatin1Char(',')).size(), boxes.size());
            form.findChild<QPushButton *>("showAllBtn")->click();
            // With all channels shown again the item has to be gone altogether; an empty "hide"
            // would not pass.
            QVERIFY(!QUrlQuery(form.exportUrl()).hasQueryItem(QStringLiteral("hide")));
        }
    }

    // PDF is not among the rows because it is printed from a report page instead of downloaded;
    // pdfUnderTheChosenName() covers it.
    void files_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("path");
        QTest::newRow("CSV") << 2 << "/api/historicdata.csv";
        QTest::newRow("XML") << 1 << "/api/historicdata.xml";
    }

    // The file holds the server's bytes unchanged, under the name chosen; the next proposal starts in that folder,
    // which the settings keep.
    void files()
    {
        QFETCH(int, format);
        QFETCH(QString, path);

        // The format number gives each row its own file in the shared folder. The suffix ".txt"
        // fits neither format, which shows that the chosen name is taken as it is.
        const QString target = m_folder.filePath(QStringLiteral("my data %1.txt").arg(format));
        QString proposed;
        QString caption;
        {
            // The form lives in an inner block, so the settings are read below as a closed form
            // leaves them.
            HistoricdataWidget form;
            form.load(m_account, m_sensor.id);
            form.setObjectDisplayName(QStringLiteral("Ping (IPv4)"));
            form.findChild<QComboBox *>("cmbFileformat")->setCurrentIndex(format);
            form.setSaveFileNameChooser([&](QWidget *, const QString &title, const QString &suggested) {
                caption = title;
                proposed = suggested;
                return target;
            });
            form.saveButtonClicked();
            // saveButtonClicked() returns while the download is still running; the helper is a
            // child of the form until it is done.
            QTRY_VERIFY(!form.findChild<FileDownloadHelper *>());
            QCOMPARE(form.saveFolder(), m_folder.path());
            QCOMPARE(m_server.requests(path).size(), 1);
        }
        QCOMPARE(caption, QStringLiteral("Save Historic Data"));
        // The leading slash shows that the proposal is a full path and not a bare file name.
        QVERIFY2(proposed.contains(QLatin1String("/historicdata_Ping__IPv4__")), qPrintable(proposed));
        QVERIFY(proposed.endsWith(format == 2 ? QLatin1String(".csv") : QLatin1String(".xml")));
        QCOMPARE(AppSettings().value(QStringLiteral("historicdata/saveDestPath")).toString(), m_folder.path());

        QFile written(target);
        QVERIFY(written.open(QIODevice::ReadOnly));
        // The logged request is the form's own, and it is repeated only after the count above,
        // since the repetition is logged as well.
        QCOMPARE(written.readAll(), serverBytes(m_server.requests(path).first()));
    }

    // A refused download leaves no file and says so, without the login the address carried.
    void failedDownloadIsReported()
    {
        // Every text contains the empty string, so without a passhash the check for it in the
        // message would say nothing about the login.
        QVERIFY(!m_account->passhash().isEmpty());
        m_server.setFault(QStringLiteral("/api/historicdata.csv"), VraxSim::Fault::httpStatus(500));
        const QString target = m_folder.filePath(QStringLiteral("refused.csv"));
        HistoricdataWidget form;
        form.load(m_account, m_sensor.id);
        form.findChild<QComboBox *>("cmbFileformat")->setCurrentIndex(2);
        form.setSaveFileNameChooser([&](QWidget *, const QString &, const QString &) { return target; });
        form.saveButtonClicked();
        QTRY_VERIFY_WITH_TIMEOUT(visibleBox(), 30000);
        QVERIFY(visibleBox()->text().contains(QLatin1String("could not be saved")));
        QVERIFY2(!visibleBox()->text().contains(m_account->passhash()), qPrintable(visibleBox()->text()));
        QVERIFY(!QFileInfo::exists(target));
        // The reason names the long address of the download: it wraps within the box instead of running past it.
        QVERIFY(QTest::qWaitForWindowExposed(visibleBox()));
        // Qt gives the text label of a message box this object name; the label is not reachable
        // through the public interface of QMessageBox.
        const auto *label = visibleBox()->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        QVERIFY(label);
        const QString overflow = wrappedTextOverflow(label);
        QVERIFY2(overflow.isEmpty(), qPrintable(overflow));
        // A box left open would be found by visibleBox() in a later test and end its wait at once
        // with the wrong text.
        visibleBox()->close();
    }

    // The PDF is printed from the server's report page, written under the very name chosen and opened.
    void pdfUnderTheChosenName()
    {
        // The blank matters: a name passed on in its address form would end up on disk as
        // "my%20report.pdf", which is ruled out below.
        const QString target = m_folder.filePath(QStringLiteral("my report.pdf"));
        HistoricdataWidget form;
        form.load(m_account, m_sensor.id);
        form.setObjectDisplayName(m_sensor.name);
        form.setSaveFileNameChooser([&](QWidget *, const QString &, const QString &) { return target; });
        // The format is left at its default, PDF. The toast is expected before saveButtonClicked()
        // returns, so the spy has to exist before the call.
        QSignalSpy toasts(&form, &HistoricdataWidget::showCustomToast);
        form.saveButtonClicked();
        QCOMPARE(toasts.size(), 1);
        QCOMPARE(toasts.first().at(0).toString(), HistoricdataWidget::toastTitle(m_sensor.name));
        // Opening the report is the last step, so the recorded address also tells that the file
        // can be examined.
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder.urls.size(), 1, TestWaits::bound);
        QCOMPARE(m_recorder.urls.first(), QUrl::fromLocalFile(target));
        QVERIFY(!QFileInfo::exists(m_folder.filePath(QStringLiteral("my%20report.pdf"))));
        QCOMPARE(m_server.requests(QStringLiteral("/historicdata_html.htm")).size(), 1);

        // Needs the pdfinfo program on the search path; if it cannot be started, waitForFinished()
        // returns false and the test fails. The path goes as a list element, so its blank needs no
        // quoting.
        QProcess pdfinfo;
        pdfinfo.start(QStringLiteral("pdfinfo"), { target });
        QVERIFY(pdfinfo.waitForFinished(20000));
        QCOMPARE(pdfinfo.exitCode(), 0);
        QVERIFY(pdfinfo.readAllStandardOutput().contains("Pages:"));
    }

    // A report page that does not load is no report: no file is left, nothing is opened, and the user is told.
    void failedReportPageIsReported()
    {
        m_server.setFault(QStringLiteral("/historicdata_html.htm"), VraxSim::Fault::of(VraxSim::Fault::DropConnection));
        const QString target = m_folder.filePath(QStringLiteral("broken report.pdf"));
        HistoricdataWidget form;
        form.load(m_account, m_sensor.id);
        form.setSaveFileNameChooser([&](QWidget *, const QString &, const QString &) { return target; });
        form.saveButtonClicked();
        QTRY_VERIFY_WITH_TIMEOUT(visibleBox(), TestWaits::bound);
        QVERIFY(visibleBox()->text().contains(QLatin1String("could not be written")));
        QVERIFY(!QFileInfo::exists(target));
        // init() emptied the recorder, so an address from the PDF test before cannot be mistaken
        // for one opened here.
        QVERIFY(m_recorder.urls.isEmpty());
        visibleBox()->close();
    }

    void fitsANarrowPane_data() { InterfaceLanguage::addLanguageRows(); }

    // The page pane of a small screen's window has some 450 px for the tab: with its channels loaded, the form
    // asks no more in any language, the quick ranges and the channels flowing onto further lines.
    void fitsANarrowPane()
    {
        QFETCH(QString, language);
        // Created before the form so that the form is built with the translated texts. Within this
        // function the name hides the helper shown() above.
        const InterfaceLanguage shown(language);
        QVERIFY(shown.shows(language));
        HistoricdataWidget form;
        form.load(m_account, m_sensor.id);
        QSignalSpy legend(form.findChild<QWidget *>("chartLegendWidget"), SIGNAL(createdLegends()));
        // The channels take part in the minimum width, so measuring before they arrive would test
        // an emptier form.
        QVERIFY(legend.wait(TestWaits::bound));
        QVERIFY2(form.minimumSizeHint().width() <= 420, qPrintable(QString::number(form.minimumSizeHint().width())));
    }

    void fieldsKeepTheirLeastWidth_data() { InterfaceLanguage::addLanguageRows(); }

    // At the least width the form asks for, with the larger fonts of 120 dpi, a field left beside its label still gets
    // its own least width: no quick range button reaches beyond its row.
    void fieldsKeepTheirLeastWidth()
    {
        QFETCH(QString, language);
        const InterfaceLanguage shown(language);
        QVERIFY(shown.shows(language));
        // 1.25 is 120 dpi over the usual 96. The font is enlarged before the form is created and
        // stays so until the function ends.
        const ScaledApplicationFont larger(1.25);
        HistoricdataWidget form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.resize(form.minimumSizeHint());
        auto *layout = qobject_cast<QFormLayout *>(form.layout());
        QVERIFY(layout);
        QTRY_COMPARE(form.width(), form.minimumSizeHint().width());
        // Applies the layout at once instead of on a later turn of the event loop, so the widths
        // read below belong to the new size.
        layout->activate();
        QStringList squeezed;
        for (int row = 0; row < layout->rowCount(); ++row) {
            const QLayoutItem *item = layout->itemAt(row, QFormLayout::FieldRole);
            // A row whose item spans both columns, or whose field is a layout, yields no widget
            // here and is skipped.
            const QWidget *field = item ? item->widget() : nullptr;
            if (field && field->width() < field->minimumSizeHint().width()) {
                // Collects all fields that are too narrow before failing, so one run names each
                // with its width, for example 180 of 210 px.
                squeezed << QStringLiteral("%1 (%2 of %3 px)")
                                .arg(field->objectName())
                                .arg(field->width())
                                .arg(field->minimumSizeHint().width());
            }
        }
        QVERIFY2(squeezed.isEmpty(), qPrintable(squeezed.join(QStringLiteral(", "))));
    }

    void gallery_data() { ThemedGallery::addThemeRows(); }

    void gallery()
    {
        QFETCH(bool, dark);
        ThemedGallery::useDesktopStyle();
        ThemedGallery::Run run(dark);
        HistoricdataWidget form;
        form.resize(760, 560);
        form.load(m_account, m_sensor.id);
        // Turns percentiles on, so the picture shows their fields enabled.
        form.findChild<QComboBox *>("cmbResult")->setCurrentIndex(1);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTRY_VERIFY(!form.findChildren<QCheckBox *>().isEmpty());
        // The legend's items are laid out on the next turns of the event loop.
        QTest::qWait(500);
        ThemedGallery::lingerIfAsked();
        QVERIFY(ThemedGallery::saveBesideBinary(form.grab().toImage(), QStringLiteral("tab-historicdata"), dark));
        // Checked after saving, so a run with warnings still leaves its picture to look at.
        QVERIFY2(run.parseWarnings().isEmpty(), qPrintable(run.parseWarnings().join('\n')));
    }

private:
    // Gives null while no box is open, so the tests can poll it as a condition; they use the
    // result only after that wait has succeeded. Visibility is checked because a closed box can
    // remain among the top level widgets until it is deleted.
    static QMessageBox *visibleBox()
    {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *box = qobject_cast<QMessageBox *>(widget); box && box->isVisible())
                return box;
        }
        return nullptr;
    }

    // What the server answers to the same request, fetched on its own.
    QByteArray serverBytes(const VraxSim::HttpRequest &request)
    {
        // Rebuilt from the logged path and raw query, so the server is asked for the same object,
        // span and options as by the form.
        QUrl url(m_server.url() + request.path);
        url.setQuery(QString::fromUtf8(request.rawQuery));
        QNetworkReply *reply = VraxClient::instance()->get(QNetworkRequest(url));
        // The reply finishes from the event loop, so a spy set up right after get() does not miss
        // the signal.
        QSignalSpy finished(reply, &QNetworkReply::finished);
        finished.wait(TestWaits::bound);
        const QByteArray bytes = reply->readAll();
        reply->deleteLater();
        return bytes;
    }

    SimulatedServer m_server;
    Account *m_account = nullptr;
    VraxSim::Node m_sensor;
    // Shared by all tests and removed with its contents when the test object goes. Each test picks
    // its own file names, so that checks for a missing file are not upset by another test.
    QTemporaryDir m_folder;
    UrlRecorder m_recorder;
};

VRAX_APPLICATION_TEST_MAIN(tst_HistoricdataWidget)
#include "tst_historicdatawidget.moc"
