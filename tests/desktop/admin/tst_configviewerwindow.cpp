/*
 * Opens real viewer windows over generated configuration files and checks what the user gets:
 * warning text, pane order, loaded trees, error boxes and a clean end when something closes early.
 * Each test gets a new temporary folder and a new message-box answerer from init(), and
 * makeFiles() fills that folder. Panes exist as soon as the window is constructed, but their
 * content arrives later, so a test that looks at a tree calls waitForReading() first. cleanup()
 * lets the thread pool run dry before the folder goes.
 */
#include "desktop/admin/AbstractConfigStorage.h"
#include "desktop/admin/ConfigSelectionDialog.h"
#include "desktop/admin/TreeModel.h"
#include "desktop/admin/TreeView.h"
#include "desktop/admin/TreeWindow.h"
#include "desktop/widgets/ProgressDialog.h"
#include "desktop/widgets/controls/CustomLineEdit.h"
#include "desktop/windows/WindowManager.h"
#include "shared/AppSettings.h"
#include "support/ApplicationTestMain.h"
#include "support/ConfigFileFixture.h"
#include "support/MessageBoxAnswerer.h"

#include <QSplitter>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtTest>

using namespace VraxConfigViewer;

// The viewer window: warnings before many or big files, one pane per file in order, and panes or the window closed
// while their files are still being read.
class TestConfigViewerWindow : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void warnsBeforeManyOrBigFiles_data();
    void warnsBeforeManyOrBigFiles();
    void warningAnswers_data();
    void warningAnswers();
    void filesOpenInOrderOnceRead();
    void typingAfterALoadReachesTheSearchField();
    void unreadableFileGivesAnEmptyPane_data();
    void unreadableFileGivesAnEmptyPane();
    void paneClosedWhileReading();
    void windowClosedWhileReading();
    void menuOpensOneWindowWithTheSelectionDialog();
    void filesFromTheWindowManager();

private:
    // count files named 1.dat, 2.dat...; the sizes listed (in order) replace the small content.
    SelectedFilesList makeFiles(int count, const QList<qint64> &sizes = {});
    static QStringList paneNames(const TreeWindow &window);
    static TreeView *pane(const TreeWindow &window, int index);
    static void waitForReading(const TreeWindow &window);

    // Replaced by init(), so files of one test cannot turn up in the next.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Made anew for each test, so the number of boxes in shown() covers the running test alone.
    std::unique_ptr<MessageBoxAnswerer> m_boxes;
};

void TestConfigViewerWindow::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_boxes = std::make_unique<MessageBoxAnswerer>();
}

void TestConfigViewerWindow::cleanup()
{
    m_boxes.reset();
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (qobject_cast<TreeWindow *>(window))
            delete window;
    }
    // Pool work may still have a file of the folder open, so it has to end before the folder is
    // removed.
    QThreadPool::globalInstance()->waitForDone();
    m_dir.reset();
}

// The same small configuration is written count times, then the first sizes.size() files are
// resized. With count 3 and two sizes, 1.dat and 2.dat become big and 3.dat keeps its content.
SelectedFilesList TestConfigViewerWindow::makeFiles(int count, const QList<qint64> &sizes)
{
    SelectedFilesList files;
    // Counts from 1 because the number is also the file name, hence the n - 1 when a size is
    // looked up.
    for (int n = 1; n <= count; ++n) {
        const QString path = ConfigFileFixture::write(
            m_dir->path(), QStringLiteral("%1.dat").arg(n), ConfigFileFixture::smallConfiguration());
        // Sparse: as big as a user's file without taking the disk's room.
        if (n <= sizes.size())
            QFile(path).resize(sizes.at(n - 1));
        // With an empty display name the pane shows the path; filesOpenInOrderOnceRead() sets a
        // name to see the other case.
        files.append({ path, QString() });
    }
    return files;
}

// Takes the names in splitter order, so one comparison with a list checks both the order and the
// number of panes. Each child of the splitter must have a lineFileName field.
QStringList TestConfigViewerWindow::paneNames(const TreeWindow &window)
{
    QStringList names;
    for (int n = 0; n < window.splitter()->count(); ++n)
        names.append(window.splitter()->widget(n)->findChild<CustomLineEdit *>(QStringLiteral("lineFileName"))->text());
    return names;
}

// Gives null for an index out of range or a widget of another type. The callers use the result
// unchecked, so they pass only indexes of panes they know to exist.
TreeView *TestConfigViewerWindow::pane(const TreeWindow &window, int index)
{
    return qobject_cast<TreeView *>(window.splitter()->widget(index));
}

// Until every pane holds the storage its reader filled.
void TestConfigViewerWindow::waitForReading(const TreeWindow &window)
{
    // A storage found among the pane's children marks that pane as read. With no panes, as after
    // Cancel, the loop does not run and the answer is true at once.
    const auto allRead = [&window] {
        for (int n = 0; n < window.splitter()->count(); ++n) {
            if (!window.splitter()->widget(n)->findChild<AbstractConfigStorage *>())
                return false;
        }
        return true;
    };
    // Far longer than the usual five seconds, since a file may be read beside one of 400000 items.
    // A failure returns from this helper only; the calling test goes on.
    QTRY_VERIFY_WITH_TIMEOUT(allRead(), 60000);
    // The storage can be in place while a progress bar is still shown, so both are waited for.
    QTRY_VERIFY(window.progressDialog()->progressBars().isEmpty());
}

void TestConfigViewerWindow::warnsBeforeManyOrBigFiles_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<qint64>>("sizes");
    // One entry for each line of the warning; an empty list means that no warning is expected.
    QTest::addColumn<QStringList>("warning");
    const QString closing = QStringLiteral("Keep in mind that open many or very big configuration files can have an "
                                           "impact on the performance on your system.");
    const QString question = QStringLiteral("Do you want to continue?");
    // The rule on the number of files is held from both sides: 4 files pass silently, 5 bring the
    // warning.
    QTest::newRow("4 small files") << 4 << QList<qint64> {} << QStringList {};
    QTest::newRow("5 small files") << 5 << QList<qint64> {}
                                   << QStringList { "You are about to open more than 5 files.", closing, question };
    // 500 * 1024 * 1024 is 524288000. A file of just that size is not over the limit, and one more
    // byte is.
    QTest::newRow("500 MByte exactly") << 1 << QList<qint64> { 524288000 } << QStringList {};
    QTest::newRow("one byte more") << 1 << QList<qint64> { 524288001 }
                                   << QStringList { "1 file(s) you are about to open has a size over 500 MByte.",
                                          closing, question };
    // Only two sizes for three files: the third stays small and is not counted, and the sentence
    // changes from "has" to "have".
    QTest::newRow("two big among three") << 3 << QList<qint64> { 600000000, 524288001 }
                                         << QStringList { "2 file(s) you are about to open have a size over 500 MByte.",
                                                closing, question };
}

void TestConfigViewerWindow::warnsBeforeManyOrBigFiles()
{
    QFETCH(int, count);
    QFETCH(QList<qint64>, sizes);
    QFETCH(QStringList, warning);
    // Asks for the text without opening a window, so the enlarged files are never read as
    // configurations here.
    const QString text = TreeWindow::openingWarning(makeFiles(count, sizes));
    // Splitting an empty string gives a list with one empty entry, which would not equal the empty
    // list of the silent rows.
    QCOMPARE(text.isEmpty() ? QStringList {} : text.split(QLatin1Char('\n')), warning);
}

void TestConfigViewerWindow::warningAnswers_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("opened");
    // NoButton marks the row in which no box may appear, so no answer is prepared for it.
    QTest::newRow("4 files, no question") << 4 << int(QMessageBox::NoButton) << 4;
    QTest::newRow("5 files, Cancel") << 5 << int(QMessageBox::Cancel) << 0;
    QTest::newRow("5 files, Ok") << 5 << int(QMessageBox::Ok) << 5;
}

void TestConfigViewerWindow::warningAnswers()
{
    QFETCH(int, count);
    QFETCH(int, answer);
    QFETCH(int, opened);
    const SelectedFilesList files = makeFiles(count);
    // The answer has to be ready before the window is made, because the question is asked inside
    // the constructor.
    if (answer != QMessageBox::NoButton)
        m_boxes->answerNext(QMessageBox::StandardButton(answer));
    TreeWindow window(files);
    QCOMPARE(m_boxes->shown().size(), answer == QMessageBox::NoButton ? 0 : 1);
    if (!m_boxes->shown().isEmpty()) {
        QCOMPARE(m_boxes->shown().first().text, QStringLiteral("Warning"));
        QCOMPARE(m_boxes->shown().first().informativeText, TreeWindow::openingWarning(files));
    }
    // After Cancel opened is 0, mid(0, 0) is empty, and the window must have no pane at all.
    QStringList paths;
    for (const SelectedFile &file : files.mid(0, opened))
        paths.append(file.localFilePath);
    QCOMPARE(paneNames(window), paths);
    waitForReading(window);
}

void TestConfigViewerWindow::filesOpenInOrderOnceRead()
{
    SelectedFilesList files = makeFiles(2);
    files[1].displayFileName = QStringLiteral("Site 2 : Vrax Configuration.dat");
    // The counter is kept in the settings and other windows raise it too, so only the difference
    // is checked.
    const int countedBefore = AppSettings().value(QStringLiteral("SplunkAnalytics/ConfigViewerFileOpened")).toInt();
    TreeWindow window(files);
    // The names are there before anything is read. The first file has no display name and shows
    // its path.
    QCOMPARE(paneNames(window), (QStringList { files[0].localFilePath, files[1].displayFileName }));
    // Compared before waitForReading(), so a file counts when it is opened, not when its reading
    // ends.
    QCOMPARE(AppSettings().value(QStringLiteral("SplunkAnalytics/ConfigViewerFileOpened")).toInt(), countedBefore + 2);
    waitForReading(window);
    for (int n = 0; n < 2; ++n) {
        TreeModel *model = pane(window, n)->model();
        // One top row, the root element, which the pane has already expanded.
        QCOMPARE(model->rowCount(), 1);
        QCOMPARE(model->index(0, 0).data().toString(), QStringLiteral("root version=1"));
        QCOMPARE(pane(window, n)->findChild<QTreeView *>()->isExpanded(model->index(0, 0)), true);
    }
    // Reading never touches a local file.
    QVERIFY(QFile::exists(files[0].localFilePath));
}

// The progress dialog was the active window while the file loaded; once it hides, the keys go to the viewer again.
void TestConfigViewerWindow::typingAfterALoadReachesTheSearchField()
{
    TreeWindow window(makeFiles(1));
    window.show();
    waitForReading(window);
    // The window system activates a window in its own time, so this is polled; before that, the
    // focus would not be settled.
    QTRY_COMPARE(QApplication::activeWindow(), &window);
    pane(window, 0)->activateSearchBar();
    // The keys go to the widget that has the focus, not straight to the search field. Typing into
    // the field itself would pass even if the focus had stayed elsewhere.
    QWidget *typedInto = QApplication::focusWidget();
    QVERIFY(typedInto);
    QTest::keyClicks(typedInto, QStringLiteral("root"));
    QCOMPARE(window.findChild<QLineEdit *>(QStringLiteral("lineSearch"))->text(), QStringLiteral("root"));
}

void TestConfigViewerWindow::unreadableFileGivesAnEmptyPane_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reason");
    // Empty content means that the file is never written.
    QTest::newRow("missing") << QByteArray() << "File was not found";
    QTest::newRow("not XML") << QByteArray("PK not a configuration") << "No document element found";
    // Well-formed XML, so parsing succeeds and the top element alone is the reason for the
    // message.
    QTest::newRow("another top element") << QByteArray("<?xml version=\"1.0\"?>\n<config><probe id=\"1\"/></config>\n")
                                         << "it holds no configuration";
}

// A file that gives nothing to show opens an empty pane and says why, instead of leaving the user before an empty
// tree.
void TestConfigViewerWindow::unreadableFileGivesAnEmptyPane()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    const QString path = m_dir->filePath(QStringLiteral("unreadable.dat"));
    if (!content.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    TreeWindow window({ { path, QString() } });
    waitForReading(window);
    QCOMPARE(window.splitter()->count(), 1);
    QCOMPARE(pane(window, 0)->model()->rowCount(), 0);
    // The box may come after the pane has its storage, hence the polling.
    QTRY_COMPARE(m_boxes->shown().size(), 1);
    const MessageBoxAnswerer::Shown &box = m_boxes->shown().first();
    QCOMPARE(box.text, QStringLiteral("The file %1 could not be opened: %2.").arg(path, reason));
    // A path can hold characters that rich text would take for markup.
    QCOMPARE(box.textFormat, Qt::PlainText);
    QCOMPARE(box.icon, QMessageBox::Warning);
}

// The storage is freed once its reader has stopped, not under it; with the address sanitizer any slip fails.
void TestConfigViewerWindow::paneClosedWhileReading()
{
    // So many items that the reader is most likely still at work when the pane is deleted below.
    const QString big
        = ConfigFileFixture::write(m_dir->path(), QStringLiteral("big.dat"), ConfigFileFixture::manyItems(400000));
    const SelectedFilesList files { { big, QString() }, makeFiles(1).first() };
    TreeWindow window(files);
    QPointer<TreeView> closed = pane(window, 0);
    delete closed;
    // A deleted pane leaves the splitter at once, so the small file's pane moves from index 1 to
    // index 0.
    QCOMPARE(window.splitter()->count(), 1);
    waitForReading(window);
    QCOMPARE(pane(window, 0)->model()->rowCount(), 1);
    // The closed pane's reader may still be winding down, and waitForReading() looks only at panes
    // that remain.
    QThreadPool::globalInstance()->waitForDone();
    QVERIFY(QFile::exists(big));
}

void TestConfigViewerWindow::windowClosedWhileReading()
{
    const QString big
        = ConfigFileFixture::write(m_dir->path(), QStringLiteral("big.dat"), ConfigFileFixture::manyItems(400000));
    // Made on the heap, because closing it destroys it.
    auto *window = new TreeWindow({ { big, QString() } });
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    const QPointer<TreeWindow> guard(window);
    const QPointer<ProgressDialog> progress = window->progressDialog();
    window->close();
    // Qt deletes such a window through the event loop, so it still exists when close() returns.
    QTRY_VERIFY(guard.isNull());
    QVERIFY(progress.isNull());
    // The reader stops early on its own, and takes its storage with it.
    QTest::qWait(2000);
    QThreadPool::globalInstance()->waitForDone();
    QVERIFY(QFile::exists(big));
}

void TestConfigViewerWindow::menuOpensOneWindowWithTheSelectionDialog()
{
    WindowManager manager;
    // The manager lives on this test's stack, so the application's pointer to it is set back to
    // null at the end.
    VraxDesktopApplication::instance()->setWindowManager(&manager);
    manager.activateConfigViewerWindow({}, false, false);
    QCOMPARE(manager.configViewerWindows().size(), 1);
    auto *window = qobject_cast<TreeWindow *>(manager.configViewerWindows().first());
    QCOMPARE(window->windowTitle(), QStringLiteral("Configuration Viewer"));
    QTRY_VERIFY(window->selectionDialog());
    QVERIFY(window->selectionDialog()->isVisible());
    // A second request without files has to reuse the open window.
    manager.activateConfigViewerWindow({}, false, false);
    QCOMPARE(manager.configViewerWindows().size(), 1);

    // Cancelling the dialog of an empty window closes the window.
    window->selectionDialog()->reject();
    QTRY_VERIFY(manager.configViewerWindows().isEmpty());
    VraxDesktopApplication::instance()->setWindowManager(nullptr);
}

void TestConfigViewerWindow::filesFromTheWindowManager()
{
    WindowManager manager;
    VraxDesktopApplication::instance()->setWindowManager(&manager);
    const SelectedFilesList files = makeFiles(2);
    // The middle entry has no path and must be dropped without a pane. The last has no display
    // name and falls back on its path.
    const QVariantList list {
        QVariantMap { { "localFilePath", files[0].localFilePath }, { "displayFileName", "Source" } },
        QVariantMap { { "displayFileName", "no path" } },
        QVariantMap { { "localFilePath", files[1].localFilePath } },
    };
    manager.activateConfigViewerWindow(list, true, false);
    manager.activateConfigViewerWindow(list, true, true);
    // With files, each call opens a window of its own, unlike the calls without files in the test
    // above.
    QCOMPARE(manager.configViewerWindows().size(), 2);
    for (QWidget *widget : manager.configViewerWindows()) {
        auto *window = qobject_cast<TreeWindow *>(widget);
        QCOMPARE(window->windowModality(), Qt::ApplicationModal);
        QCOMPARE(paneNames(*window), (QStringList { "Source", files[1].localFilePath }));
        waitForReading(*window);
        window->close();
    }
    QTRY_VERIFY(manager.configViewerWindows().isEmpty());
    VraxDesktopApplication::instance()->setWindowManager(nullptr);
}

VRAX_APPLICATION_TEST_MAIN(TestConfigViewerWindow)
#include "tst_configviewerwindow.moc"
