#include "desktop/core/CentralInformationManager.h"
#include "desktop/core/EventBus.h"
#include "desktop/dashboard/SensorsReportWidget.h"
#include "desktop/storage/Account.h"
#include "desktop/storage/Status.h"
#include "desktop/widgets/TableActionWidget.h"
#include "desktop/widgets/controls/AppMessageContainerWidget.h"
#include "desktop/widgets/controls/AppMessageWidget.h"
#include "desktop/widgets/controls/CustomToolButton.h"
#include "shared/AppSettings.h"
#include "support/ApplicationTestMain.h"
#include "support/InterfaceLanguage.h"
#include "support/MessageBoxAnswerer.h"
#include "support/RecordingProgram.h"

#include <QAccessible>
#include <QCheckBox>
#include <QHeaderView>
#include <QHelpEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolTip>
#include <memory>

namespace {

// The tests rely on northId showing at row 0 and southId at row 1. The number also ends up in the
// user name, so southId gives the "admin22" that the export test looks for.
constexpr int northId = 21;
constexpr int southId = 22;

// Registers an account under this id. Calling it again with an id already in use changes that
// account, which is how some tests give southId a longer address. The tests fetch accounts from
// the manager by id afterwards instead of keeping this pointer.
void addAccount(int sqlId, const QString &server)
{
    auto *account = new Account;
    account->setSqlId(sqlId);
    account->setServer(server);
    account->setUsername(QStringLiteral("admin%1").arg(sqlId));
    CentralInformationManager::instance()->addOrUpdateAccount(account);
}

// Brings an account to the connected state and hands it a status reply as a server would send it.
// The account must be registered, as the pointer looked up here is used unchecked.
void applyCounts(int sqlId, int down, int up)
{
    // The counts travel as JSON strings, not numbers. No other sensor state is in the reply, so
    // those columns read 0 and the total is the sum of the two: 2 down and 10 up make 12.
    const QJsonObject reply { { QStringLiteral("Alarms"), QString::number(down) },
        { QStringLiteral("UpSens"), QString::number(up) } };
    Account *account = CentralInformationManager::instance()->account(sqlId);
    account->setValidity(true, VraxError::None);
    account->applyStatus(Status(QJsonDocument(reply).toJson(QJsonDocument::Compact)), false);
}

// Gives an empty string if the file cannot be opened, so a missing export shows up in the caller's
// comparisons. The file is opened without QIODevice::Text, which would turn "\r\n" into "\n" and
// hide the carriage returns the export test looks for.
QString readText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The file as Python's csv module reads it with the separator "; ": one list of cells per line.
QJsonArray readWithPythonCsv(const QString &path)
{
    QProcess python;
    // The csv module takes a single character as delimiter, so ";" is given and skipinitialspace
    // drops the blank after it. The path goes in as an argument of its own and needs no quoting
    // inside the script.
    python.start(QStringLiteral("python3"),
        { QStringLiteral("-c"),
            QStringLiteral("import csv, json, sys\n"
                           "with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
                           "    print(json.dumps(list(csv.reader(f, delimiter=';', skipinitialspace=True))))\n"),
            path });
    // Also false if python3 could not be started; the caller then gets an empty array.
    if (!python.waitForFinished(20000))
        return {};
    return QJsonDocument::fromJson(python.readAllStandardOutput()).array();
}

// The page shown at this width with its rows loaded.
bool showLoaded(SensorsReportWidget &page, int width)
{
    // The size is set before the page is shown, so its first layout already has the width under
    // test. The outcome is returned rather than checked here because QVERIFY leaves only the
    // function it stands in, with a plain return that a bool function cannot have.
    page.resize(width, 400);
    page.show();
    const bool exposed = QTest::qWaitForWindowExposed(&page);
    page.loadAccounts();
    return exposed;
}

} // namespace

// Qt Test runs each private slot as a test, except init and cleanup, which it calls around each
// test and each data row, and the _data slot, which supplies the rows for the test of the same
// name.
class tst_SensorsReportWidget : public QObject
{
    Q_OBJECT

private slots:
    // A column layout saved by an earlier test would change widths, order and hidden columns here,
    // so the stored state goes before any page is built.
    void init()
    {
        AppSettings().remove(QStringLiteral("sensorsreportdata"));
        addAccount(northId, QStringLiteral("https://north.example"));
        // A separator in a cell: the file must still read back as the same cells.
        addAccount(southId, QStringLiteral("https://south;east.example"));
    }

    // Runs after a failed test as well, so accounts added in a test that stopped halfway do not
    // turn up as extra rows in the next one.
    void cleanup()
    {
        for (int sqlId : CentralInformationManager::instance()->sqlIds())
            CentralInformationManager::instance()->removeAccount(sqlId);
    }

    void totalsFollowTheRows()
    {
        SensorsReportWidget page;
        page.loadAccounts();
        QStandardItemModel *totals = page.totalsModel();
        // The totals model is read at its single row 0. The QVariant is returned as it is, so that
        // each check picks text or number itself.
        const auto total = [totals](int column) { return totals->index(0, column).data(); };
        QCOMPARE(total(0).toString(), QStringLiteral("Total Sensors"));
        applyCounts(northId, 2, 10);
        // More than a second lies between the two refreshes, so their time stamps differ even when
        // shown in whole seconds. Without the pause the strict comparison of the two texts below
        // could meet equal stamps.
        QTest::qWait(1100);
        applyCounts(southId, 3, 1);
        // Down is 2 + 3, up is 10 + 1, and the total over both accounts is 12 + 4.
        QCOMPARE(total(SensorsReportModel::ColumnSensorDown).toInt(), 5);
        QCOMPARE(total(SensorsReportModel::ColumnSensorTotal).toInt(), 16);
        QCOMPARE(total(SensorsReportModel::ColumnSensorUp).toInt(), 11);
        // The latest refresh of the two, as the rows show it.
        const QString southTime = page.model()->index(1, SensorsReportModel::ColumnDateTime).data().toString();
        QVERIFY(page.model()->index(0, SensorsReportModel::ColumnDateTime).data().toString() < southTime);
        QCOMPARE(total(SensorsReportModel::ColumnDateTime).toString(), southTime);

        // The new reply replaces the account's earlier counts instead of adding to them: 7 + 3
        // gives 10, not 12.
        applyCounts(northId, 7, 10);
        QCOMPARE(total(SensorsReportModel::ColumnSensorDown).toInt(), 10);
        // A disconnected account has no counts to add.
        CentralInformationManager::instance()->account(southId)->setValidity(false, VraxError::CouldNotConnect);
        // The 3 of the southern account has left the sum, and the 7 of the northern one remains.
        QCOMPARE(total(SensorsReportModel::ColumnSensorDown).toInt(), 7);
        // Connects the southern account again, as applyCounts sets the validity first. Its 3 down
        // and 1 up are then all that is left once the northern account is removed: 3 down, 4 in
        // total.
        applyCounts(southId, 3, 1);
        // An account that goes takes its counts out of the totals.
        CentralInformationManager::instance()->removeAccount(northId);
        QCOMPARE(page.model()->rowCount(), 1);
        QCOMPARE(total(SensorsReportModel::ColumnSensorDown).toInt(), 3);
        QCOMPARE(total(SensorsReportModel::ColumnSensorTotal).toInt(), 4);
        // Every cell of the totals sits where its column's cells sit.
        for (int column = 0; column < 13; ++column) {
            QCOMPARE(totals->index(0, column).data(Qt::TextAlignmentRole),
                page.model()->index(0, column).data(Qt::TextAlignmentRole));
        }
    }

    void exportWritesBothTablesAndAnnouncesTheFile()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("stats.csv"));
        // The chooser set below captures this list and the path by reference. Both are declared
        // before the page and so outlive it.
        QStringList proposals;
        SensorsReportWidget page;
        // Takes the place of the file dialog and records the name the page proposes. A wrong
        // caption yields an empty path, which the page treats as a cancelled save, so the checks
        // on the file would fail.
        page.setSaveFileNameChooser([&](QWidget *, const QString &caption, const QString &proposed) {
            proposals << proposed;
            return caption == QStringLiteral("Save Sensors Statistics") ? path : QString();
        });
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        page.loadAccounts();
        applyCounts(northId, 2, 10);
        applyCounts(southId, 3, 1);
        // Moved columns keep their place in the file.
        QHeaderView *header = page.statisticsTable()->horizontalHeader();
        // moveSection takes positions on screen, not column numbers, hence the visualIndex call.
        // "Up" now stands first in the table, while the header line expected below still has it
        // after "Unusual".
        header->moveSection(header->visualIndex(SensorsReportModel::ColumnSensorUp), 0);
        QCOMPARE(page.totalsTable()->horizontalHeader()->logicalIndex(0), int(SensorsReportModel::ColumnSensorUp));

        QTest::mouseClick(page.downloadButton(), Qt::LeftButton);

        // The first proposal lies in the documents folder, named after the minute of the export.
        QCOMPARE(proposals.size(), 1);
        // The folder is escaped before it goes into the pattern, since a path may hold characters
        // such as "." or "+" that mean something else there. The seconds in the proposed name are
        // fixed at 00.
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QVERIFY2(
            QRegularExpression(QStringLiteral("^%1/Sensors Statistics_\\d{4}-\\d\\d-\\d\\d-\\d\\d-\\d\\d-00\\.csv$")
                                   .arg(QRegularExpression::escape(documents)))
                .match(proposals.first())
                .hasMatch(),
            qPrintable(proposals.first()));
        const QString text = readText(path);
        // Lines end in a bare "\n" on any platform.
        QVERIFY(!text.contains(QLatin1Char('\r')));
        const QStringList lines = text.split(QLatin1Char('\n'));
        // The header, two accounts and the totals make four lines; the fifth piece is the empty
        // text after the last line break, checked further down.
        QCOMPARE(lines.size(), 5);
        QCOMPARE(lines.at(0),
            QStringLiteral("Server; Login Name; Time Stamp; Connected; Sensors; Down; Down (Partial); "
                           "Down (Acknowledged); Warning; Unusual; Up; Paused; Unknown; "));
        // Only the cell that contains the separator is put in quotes; the login name next to it
        // stays bare.
        QVERIFY(lines.at(2).startsWith(QStringLiteral("\"https://south;east.example\"; admin22; ")));
        QVERIFY(lines.at(3).startsWith(QStringLiteral("Total Sensors;  ; ")));
        // In the order of the header line: 16 sensors, 5 down, four states at 0, 11 up, then
        // paused and unknown at 0. The separator after the last cell belongs to the format.
        QVERIFY2(lines.at(3).endsWith(QStringLiteral("; 16; 5; 0; 0; 0; 0; 11; 0; 0; ")), qPrintable(lines.at(3)));
        QCOMPARE(lines.at(4), QString());

        const QJsonArray rows = readWithPythonCsv(path);
        // One row fewer than the split above gives, because the csv reader makes no row out of the
        // final line break.
        QCOMPARE(rows.size(), 4);
        for (const QJsonValue &row : rows) {
            // Thirteen cells and the empty one after the last separator.
            QCOMPARE(row.toArray().size(), 14);
            QCOMPARE(row.toArray().last().toString(), QString());
        }
        QCOMPARE(rows.at(2).toArray().at(0).toString(), QStringLiteral("https://south;east.example"));
        // With no column hidden, a cell's place in the line equals its column number in the model.
        // The southern account has 3 + 1 sensors.
        QCOMPARE(rows.at(2).toArray().at(SensorsReportModel::ColumnSensorTotal).toString(), QStringLiteral("4"));

        // The page's own notice names the file; the next export starts in its folder.
        QCOMPARE(page.messageContainer()->messages().size(), 1);
        AppMessageWidget *notice = page.messageContainer()->messages().first();
        // The page shows the notice by the time the click returns, so no waiting is needed.
        QCOMPARE(notice->type(), int(Vrax::StatisticsFileSaved));
        QCOMPARE(notice->titleLabel()->text(), QStringLiteral("File Saved"));
        QVERIFY(notice->messageLabel()->text().contains(QStringLiteral("stats.csv")));
        QCOMPARE(page.saveFolder(), folder.path());
        // The chooser answers with the same path again, so this export goes to the existing file.
        // What counts here is the newly proposed name.
        QTest::mouseClick(page.downloadButton(), Qt::LeftButton);
        QVERIFY(proposals.last().startsWith(folder.path() + QStringLiteral("/Sensors Statistics_")));

        // The rows move on after the export.
        applyCounts(northId, 9, 10);
        QCOMPARE(page.model()->index(0, SensorsReportModel::ColumnSensorDown).data().toInt(), 9);
    }

    void hiddenColumnsLeaveEveryLine()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("stats.csv"));
        SensorsReportWidget page;
        page.setSaveFileNameChooser([&](QWidget *, const QString &, const QString &) { return path; });
        page.loadAccounts();
        applyCounts(northId, 2, 10);
        QCheckBox *loginName = nullptr;
        // The menu is never opened here, so the signal it would send on opening is emitted by hand
        // before its check boxes are searched.
        emit page.columnMenuButton()->menu()->aboutToShow();
        for (QCheckBox *box : page.columnMenuButton()->menu()->findChildren<QCheckBox *>()) {
            if (box->text() == QStringLiteral("Login Name"))
                loginName = box;
        }
        // Stops the test if no check box carries that title; the click below would otherwise go
        // through a null pointer.
        QVERIFY(loginName);
        loginName->click();
        QVERIFY(page.statisticsTable()->isColumnHidden(SensorsReportModel::ColumnLoginName));
        QVERIFY(page.totalsTable()->isColumnHidden(SensorsReportModel::ColumnLoginName));
        QTest::mouseClick(page.downloadButton(), Qt::LeftButton);
        // Twelve visible columns and the empty cell after the last separator. Header, accounts and
        // totals must agree, or the cells would shift against their titles.
        for (const QJsonValue &row : readWithPythonCsv(path))
            QCOMPARE(row.toArray().size(), 13);
    }

    void unwritableTargetWarnsAndAnnouncesNothing()
    {
        QTemporaryDir folder;
        // The folder "missing" is never created, so opening the file for writing fails.
        const QString path = folder.filePath(QStringLiteral("missing/stats.csv"));
        SensorsReportWidget page;
        page.setSaveFileNameChooser([&](QWidget *, const QString &, const QString &) { return path; });
        page.loadAccounts();
        // Has to exist before the click, because the warning box comes up and is answered while
        // the click is still being handled.
        MessageBoxAnswerer answerer;
        // This does more than silence the warning: Qt Test fails the test if the announced message
        // never arrives.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Could not open .* for the table")));
        QTest::mouseClick(page.downloadButton(), Qt::LeftButton);
        QCOMPARE(answerer.shown().size(), 1);
        QCOMPARE(answerer.shown().first().icon, QMessageBox::Warning);
        QVERIFY(answerer.shown().first().text.contains(QStringLiteral("missing/stats.csv")));
        QVERIFY(page.messageContainer()->messages().isEmpty());
        QVERIFY(!QFile::exists(path));
        // The rows still follow their accounts.
        applyCounts(northId, 6, 1);
        QCOMPARE(page.model()->index(0, SensorsReportModel::ColumnSensorDown).data().toInt(), 6);
    }

    void cancelledSaveWritesNothing()
    {
        SensorsReportWidget page;
        const QString before = page.saveFolder();
        // An empty name is what a file dialog gives when the user cancels it. The page must then
        // keep its remembered folder, show no notice and go on updating its rows.
        page.setSaveFileNameChooser([](QWidget *, const QString &, const QString &) { return QString(); });
        page.loadAccounts();
        QTest::mouseClick(page.downloadButton(), Qt::LeftButton);
        QCOMPARE(page.saveFolder(), before);
        QVERIFY(page.messageContainer()->messages().isEmpty());
        applyCounts(southId, 1, 1);
        QCOMPARE(page.model()->index(1, SensorsReportModel::ColumnSensorDown).data().toInt(), 1);
    }

    void openFolderShowsTheFolderInTheFileManager()
    {
        QTemporaryDir bin;
        // Stands in for the desktop's xdg-open command and records the arguments it is started
        // with, so no real file manager opens.
        const RecordingProgram opener(bin.filePath(QStringLiteral("xdg-open")));
        const QByteArray path = qgetenv("PATH");
        // The folder goes to the front of PATH because the search takes the first match; a real
        // xdg-open further back is passed over.
        qputenv("PATH", bin.path().toUtf8() + ':' + path);
        QTemporaryDir folder;
        SensorsReportWidget page;
        page.setSaveFileNameChooser(
            [&](QWidget *, const QString &, const QString &) { return folder.filePath(QStringLiteral("s.csv")); });
        page.loadAccounts();
        QTest::mouseClick(page.downloadButton(), Qt::LeftButton);
        QCOMPARE(page.messageContainer()->messages().size(), 1);
        AppMessageWidget *notice = page.messageContainer()->messages().first();
        QCOMPARE(notice->type(), int(Vrax::StatisticsFileSaved));
        QCOMPARE(notice->confirmationButton()->text(), QStringLiteral("Open Folder"));
        QTest::mouseClick(notice->confirmationButton(), Qt::LeftButton);
        // The argument is the folder, without the name of the saved file.
        QCOMPARE(opener.waitForArguments(), QStringList { folder.path() });
        // Using the button also removes the notice, though not necessarily before the click
        // returns, so this check waits.
        QTRY_VERIFY(page.messageContainer()->messages().isEmpty());
        qputenv("PATH", path);
    }

    void noticesOfOtherScreensStayAway()
    {
        SensorsReportWidget page;
        // All screens share one event bus, so the page receives these toasts too and must tell
        // them apart by their kind. The title and button text are those of its own notice, which
        // shows that the texts do not decide.
        for (auto kind : { Vrax::CompareTableFileSaved, Vrax::DeviceToolsFileSaved, Vrax::Information })
            emit EventBus::instance()->showToast("File Saved", "elsewhere", "Open Folder", {}, "/tmp", -1, kind);
        QVERIFY(page.messageContainer()->messages().isEmpty());
    }

    // Columns wider than the page scroll inside the tables, both together under the one scroll bar below the
    // totals; the page never scrolls sideways and the totals row is not covered by that scroll bar.
    // Each table is one named Tab stop: Tab leaves it for the next control instead of walking its cells.
    void tablesAreNamedStopsThatTabLeaves()
    {
        SensorsReportWidget page;
        QVERIFY(showLoaded(page, 800));
        // Keyboard focus goes to widgets of the active window, so without this the hasFocus checks
        // below would not hold.
        page.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&page));
        applyCounts(northId, 2, 10);
        for (QTableView *table : { page.statisticsTable(), page.totalsTable() }) {
            QAccessibleInterface *read = QAccessible::queryAccessibleInterface(table);
            QVERIFY(read && !read->text(QAccessible::Name).isEmpty());
            table->setFocus();
            // With a current cell in place, a table that uses Tab for its own navigation would
            // move to the next cell and keep the focus, and the last check would catch it.
            table->setCurrentIndex(table->model()->index(0, 0));
            QTRY_VERIFY(table->hasFocus());
            QTest::keyClick(table, Qt::Key_Tab);
            QTRY_VERIFY(!table->hasFocus());
        }
    }

    // Tab comes round the page by its named controls and tables alone: the area the tables scroll in is no stop of
    // its own. The arrow keys take the current row down a table longer than the page, and the page follows it, also
    // from the page's end, where Tab through the totals left it.
    void thePageFollowsTheKeyboardDownItsTables()
    {
        // Thirty more accounts on top of the two from init make 32 rows, far more than a page 400
        // pixels high can show.
        for (int sqlId = 100; sqlId < 130; ++sqlId)
            addAccount(sqlId, QStringLiteral("https://server%1.example").arg(sqlId));
        SensorsReportWidget page;
        QVERIFY(showLoaded(page, 800));
        page.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&page));
        auto *area = page.findChild<QScrollArea *>();
        QVERIFY(area);
        QTableView *rows = page.statisticsTable();
        QTRY_VERIFY(area->verticalScrollBar()->maximum() > 0);
        rows->setFocus();
        QTRY_VERIFY(rows->hasFocus());
        QStringList stops;
        // The first step must run although the table still has the focus; after that the loop ends
        // when Tab has come back to it. The limit of ten keeps a focus chain that never returns
        // from looping forever.
        for (int step = 0; step < 10 && (step == 0 || !rows->hasFocus()); ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget *stop = QApplication::focusWidget();
            QVERIFY(stop);
            const QString name = QAccessible::queryAccessibleInterface(stop)->text(QAccessible::Name);
            stops << QStringLiteral("%1 '%2'").arg(QString::fromLatin1(stop->metaObject()->className()), name);
            // The stops so far go into the failure message, which then shows the route up to the
            // offending widget.
            QVERIFY2(stop != area && !name.isEmpty(), qPrintable(stops.join(QStringLiteral(" > "))));
        }
        // The loop may also have ended by running out of steps, so the return to the table is
        // checked on its own.
        QVERIFY2(rows->hasFocus(), qPrintable(stops.join(QStringLiteral(" > "))));

        rows->setCurrentIndex(rows->model()->index(0, 0));
        for (int row = 1; row < rows->model()->rowCount(); ++row) {
            QTest::keyClick(rows, Qt::Key_Down);
            QCOMPARE(rows->currentIndex().row(), row);
            const QRect at = rows->visualRect(rows->currentIndex());
            // visualRect is relative to the table's viewport, while visibility depends on the
            // scroll area around it, so the cell is mapped into that area's viewport before the
            // two are compared.
            const QRect cell(rows->viewport()->mapTo(area->viewport(), at.topLeft()), at.size());
            QVERIFY2(area->viewport()->rect().contains(cell),
                qPrintable(QStringLiteral("row %1 lies at %2 to %3 of a page %4 high")
                               .arg(row)
                               .arg(cell.top())
                               .arg(cell.bottom())
                               .arg(area->viewport()->height())));
        }
    }

    void wideColumnsScrollInsideTheTables()
    {
        SensorsReportWidget page;
        QVERIFY(showLoaded(page, 480));
        applyCounts(northId, 2, 10);
        QTableView *rows = page.statisticsTable();
        QTableView *totals = page.totalsTable();
        QTRY_VERIFY(totals->horizontalScrollBar()->isVisible());
        auto *area = page.findChild<QScrollArea *>();
        QVERIFY(area);
        QCOMPARE(area->horizontalScrollBar()->maximum(), 0);
        QVERIFY(rows->width() <= area->viewport()->width());
        // Both tables need the same scroll range, or a position copied from one to the other would
        // be clamped and their columns would drift apart.
        QCOMPARE(rows->horizontalScrollBar()->maximum(), totals->horizontalScrollBar()->maximum());
        // The viewport is exactly as high as the row. A scroll bar that took its height from the
        // row instead of adding to the table would make the viewport smaller.
        QTRY_COMPARE(totals->viewport()->height(), totals->verticalHeader()->length());
        QCOMPARE(rows->viewport()->height(), rows->verticalHeader()->length());

        // Scrolling is mirrored both ways: first from the totals to the rows, then back from the
        // rows to the totals.
        totals->horizontalScrollBar()->setValue(totals->horizontalScrollBar()->maximum());
        QCOMPARE(rows->horizontalScrollBar()->value(), rows->horizontalScrollBar()->maximum());
        rows->horizontalScrollBar()->setValue(0);
        QCOMPARE(totals->horizontalScrollBar()->value(), 0);

        // Room enough for every column: no scroll bar, and none of its height left below the totals.
        page.resize(rows->horizontalHeader()->length() + 100, 400);
        QTRY_VERIFY(!totals->horizontalScrollBar()->isVisible());
        QTRY_COMPARE(totals->viewport()->height(), totals->verticalHeader()->length());
    }

    // The German titles are long: they go onto a second line rather than widen the thirteen columns, and each of
    // their words shows whole (one with a hyphen may break after it, as "Login-Name" does). The wrapped title fits
    // beside the header's icons, so that it is painted wrapped rather than cut.
    void germanTitlesWrapInsteadOfWidening()
    {
        // Installed before the page is built and kept until the end of the test, so the titles are
        // German throughout.
        InterfaceLanguage german(QStringLiteral("de"));
        QVERIFY(german.isInstalled());
        SensorsReportWidget page;
        QVERIFY(showLoaded(page, 1266));
        applyCounts(northId, 2, 10);
        QHeaderView *header = page.statisticsTable()->horizontalHeader();
        const QFontMetrics metrics = header->fontMetrics();
        QVERIFY(header->height() >= 2 * metrics.height());
        const QString partial
            = page.model()->headerData(SensorsReportModel::ColumnSensorPartialDown, Qt::Horizontal).toString();
        QCOMPARE(partial, QStringLiteral("Fehler (teilweise)"));
        // Narrower than the title on one line plus the 40 pixels set aside for the icons, so the
        // title must have wrapped.
        QTRY_VERIFY(
            header->sectionSize(SensorsReportModel::ColumnSensorPartialDown) < metrics.horizontalAdvance(partial) + 40);
        for (int section = 0; section < header->count(); ++section) {
            const QString title = page.model()->headerData(section, Qt::Horizontal).toString();
            // Splits at blanks and after a hyphen. The lookbehind uses up no character, so the
            // hyphen stays with the part before it: "Login-Name" gives "Login-" and "Name".
            for (const QString &word : title.split(QRegularExpression(QStringLiteral(" |(?<=-)")), Qt::SkipEmptyParts))
                QVERIFY2(metrics.horizontalAdvance(word) + 40 <= header->sectionSize(section), qPrintable(title));
            const int room = header->sectionSize(section) - 40;
            // A title passes if it fits on one line or if its wrapped form stays within the room.
            // A word too long to break makes the bounding rectangle wider than the room and fails
            // the check; the height of 1000 merely leaves space for the lines.
            QVERIFY2(metrics.horizontalAdvance(title) <= room
                    || metrics.boundingRect(QRect(0, 0, room, 1000), Qt::TextWordWrap, title).width() <= room,
                qPrintable(title));
        }
    }

    // The page beside the navigation of a 1366 pixels wide window: with a long server address and the time stamps in,
    // the thirteen columns share its width instead of scrolling, in either language. The widest texts give way and
    // no title is cut; a wider page gives the texts their room back.
    void columnsShareThePageWidth_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << QStringLiteral("en");
        QTest::newRow("German") << QStringLiteral("de");
    }

    void columnsShareThePageWidth()
    {
        QFETCH(QString, language);
        // Filled for German alone and declared outside the if, so that the translation lasts for
        // the whole test instead of ending with that block.
        std::unique_ptr<InterfaceLanguage> catalogue;
        if (language != QLatin1String("en")) {
            catalogue = std::make_unique<InterfaceLanguage>(language);
            QVERIFY(catalogue->isInstalled());
        }
        // The id is already registered by init, so this changes the address of row 1 and adds no
        // third row.
        addAccount(southId, QStringLiteral("https://monitoring-gateway.south-east.region.example:8443"));
        SensorsReportWidget page;
        QVERIFY(showLoaded(page, 1269));
        applyCounts(northId, 2, 10);
        applyCounts(southId, 3, 1);
        QTableView *rows = page.statisticsTable();
        QHeaderView *header = rows->horizontalHeader();
        QTRY_VERIFY(!page.totalsModel()->index(0, SensorsReportModel::ColumnDateTime).data().toString().isEmpty());
        QTRY_VERIFY(header->length() <= rows->viewport()->width());
        QVERIFY(!page.totalsTable()->horizontalScrollBar()->isVisible());
        // The size hint covers the title, so no column may have been squeezed below it to make the
        // others fit.
        for (int section = 0; section < header->count(); ++section)
            QVERIFY2(
                header->sectionSize(section) >= header->sectionSizeHint(section), qPrintable(QString::number(section)));
        // The server column is the one that gave way: it is narrower than the long address. Its
        // width is kept to show that it grows on the wider page.
        const int cut = header->sectionSize(SensorsReportModel::ColumnServer);
        QVERIFY(cut < rows->fontMetrics().horizontalAdvance(page.model()->index(1, 0).data().toString()));

        page.resize(2400, 400);
        QTRY_VERIFY(header->sectionSize(SensorsReportModel::ColumnServer) > cut);
        QVERIFY(header->sectionSize(SensorsReportModel::ColumnServer)
            >= rows->fontMetrics().horizontalAdvance(page.model()->index(1, 0).data().toString()));
    }

    // A cell its column cuts shows its whole text as a tooltip; one that shows whole keeps the account's name.
    void cutCellsShowTheirWholeText()
    {
        const QString address = QStringLiteral("https://monitoring-gateway.south-east.region.example:8443");
        addAccount(southId, address);
        SensorsReportWidget page;
        QVERIFY(showLoaded(page, 1000));
        QTableView *rows = page.statisticsTable();
        // Finds the row by its text. Without a match, value(0) gives an invalid index, which the
        // next check catches.
        const QModelIndex server = page.model()->match(page.model()->index(0, 0), Qt::DisplayRole, address).value(0);
        QVERIFY(server.isValid());
        QTRY_VERIFY(rows->columnWidth(0) < rows->fontMetrics().horizontalAdvance(address));
        // Sends the tooltip event straight to the viewport, aimed at the middle of the cell,
        // instead of waiting for the mouse to rest there. The previous tooltip is hidden first, so
        // its text cannot pass for the answer; an empty string means that none was shown.
        const auto toolTipAt = [rows](const QModelIndex &index) {
            QToolTip::hideText();
            const QPoint centre = rows->visualRect(index).center();
            QHelpEvent event(QEvent::ToolTip, centre, rows->viewport()->mapToGlobal(centre));
            QApplication::sendEvent(rows->viewport(), &event);
            return QToolTip::isVisible() ? QToolTip::text() : QString();
        };
        QVERIFY(toolTipAt(server).contains(address));
        const QModelIndex login = server.siblingAtColumn(SensorsReportModel::ColumnLoginName);
        QCOMPARE(toolTipAt(login), CentralInformationManager::instance()->account(southId)->displayName());
    }

    void columnLayoutComesBackInBothTables()
    {
        {
            // This page lives only inside the block. It is gone before the second one is built,
            // which can therefore have the layout from the stored settings alone.
            SensorsReportWidget page;
            page.loadAccounts();
            QHeaderView *header = page.statisticsTable()->horizontalHeader();
            header->moveSection(header->visualIndex(SensorsReportModel::ColumnSensorDown), 1);
            header->resizeSection(SensorsReportModel::ColumnServer, 333);
            header->setSectionHidden(SensorsReportModel::ColumnSensorUnknown, true);
            // The totals follow at once.
            QHeaderView *totals = page.totalsTable()->horizontalHeader();
            QCOMPARE(totals->visualIndex(SensorsReportModel::ColumnSensorDown), 1);
            QCOMPARE(totals->sectionSize(SensorsReportModel::ColumnServer), 333);
        }
        SensorsReportWidget page;
        page.loadAccounts();
        // The second page was never touched by hand, so order, width and hidden column must all
        // have been restored, in the totals as well.
        for (QTableView *table : { page.statisticsTable(), page.totalsTable() }) {
            QHeaderView *header = table->horizontalHeader();
            QCOMPARE(header->visualIndex(SensorsReportModel::ColumnSensorDown), 1);
            QCOMPARE(header->sectionSize(SensorsReportModel::ColumnServer), 333);
            QVERIFY(header->isSectionHidden(SensorsReportModel::ColumnSensorUnknown));
        }
        // A restored layout is kept: status updates no longer size the columns to their contents.
        applyCounts(northId, 1, 1);
        QCOMPARE(page.statisticsTable()->horizontalHeader()->sectionSize(SensorsReportModel::ColumnServer), 333);
    }
};

VRAX_APPLICATION_TEST_MAIN(tst_SensorsReportWidget)
#include "tst_sensorsreportwidget.moc"
