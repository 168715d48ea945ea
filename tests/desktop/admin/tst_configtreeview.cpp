/*
 * Drives a TreeView pane in a real window through its search field, buttons and find methods, and
 * checks the HTML and style classes that TreeItemDelegate makes of a line. Before each test init
 * builds a splitter with one pane over a small tree, and cleanup destroys the splitter. Typed text
 * waits for a pause, is searched for by the storage and comes back as a selection and a result
 * label, so checks that depend on a result have to wait with the QTRY macros. Checks that follow a
 * step between known matches read the label at once.
 */
#include "desktop/admin/RuntimeConfigStorage.h"
#include "desktop/admin/TreeItemDelegate.h"
#include "desktop/admin/TreeModel.h"
#include "desktop/admin/TreeView.h"
#include "desktop/widgets/controls/CustomLineEdit.h"
#include "desktop/widgets/controls/CustomToolButton.h"
#include "support/TestEnvironment.h"

#include <QLabel>
#include <QSplitter>
#include <QTextDocument>
#include <QTreeView>
#include <QtTest>

using namespace VraxConfigViewer;

namespace {

// Counts the searches the pane starts, and runs them.
class CountingStorage : public RuntimeConfigStorage
{
public:
    // The pattern is noted before the search runs, so the list grows by one for each search
    // started, even when its result is dropped later.
    void startSearch(const QRegularExpression &regExp) override
    {
        patterns.append(regExp.pattern());
        RuntimeConfigStorage::startSearch(regExp);
    }
    QStringList patterns;
};

// Records every resource the document would load.
class RecordingDocument : public QTextDocument
{
public:
    QList<QUrl> requested;

protected:
    // The document calls this when it needs something by its URL, such as an image. An empty list
    // after the layout shows that nothing was asked for.
    QVariant loadResource(int type, const QUrl &name) override
    {
        requested.append(name);
        return QTextDocument::loadResource(type, name);
    }
};

} // namespace

// One pane: searching with a pause in typing, stepping through matches, and lines drawn as escaped text.
class TestConfigTreeView : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void stepsThroughMatchesWrappingAround();
    void returnMovesToTheNextMatch();
    void typingStartsOneSearchAfterAPause();
    void noMatches();
    void emptiedFieldDropsMatches();
    void escapeDropsALateResult();
    void findKeyAndSearchButton();
    void linesAreEscaped_data();
    void linesAreEscaped();
    void itemClasses_data();
    void itemClasses();

private:
    // findChild gives null unless both the type and the object name fit, so the names used here
    // have to agree with those the pane gives its widgets.
    template<typename T> T *child(const char *name) const { return m_pane->findChild<T *>(QString::fromLatin1(name)); }
    QLabel *resultLabel() const { return child<QLabel>("lblSearchResult"); }
    CustomLineEdit *searchField() const { return child<CustomLineEdit>("lineSearch"); }
    QStringList selectedTexts() const;
    void type(const QString &text);

    // The window that cleanup destroys. The two plain pointers below are set anew by init and must
    // not be used after cleanup.
    std::unique_ptr<QSplitter> m_splitter;
    TreeView *m_pane = nullptr;
    CountingStorage *m_storage = nullptr;
};

// Qt Test calls this before each test function and each data row, so every run starts with a fresh
// pane and an empty pattern list.
void TestConfigTreeView::init()
{
    m_splitter = std::make_unique<QSplitter>();
    m_pane = new TreeView(m_splitter.get(), m_splitter.get());
    m_storage = new CountingStorage;
    // Makes the pane the owner, so the storage is deleted together with the pane that reads it.
    m_storage->setParent(m_pane);
    const Storage::Id root = m_storage->addChild(0, { QStringLiteral("root"), {} });
    // Gives root, "group n" below it and "match n" below that. The word "group" and the word
    // "match" are each found three times.
    for (int n = 1; n <= 3; ++n) {
        const Storage::Id group = m_storage->addChild(root, { QStringLiteral("group %1").arg(n), {} });
        m_storage->addChild(group, { QStringLiteral("match %1").arg(n), {} });
    }
    m_pane->setStorage(m_storage);
    m_splitter->show();
    // isVisible() is false for a child of a window that is not shown, so the visibility checks
    // need the splitter on the screen first.
    QVERIFY(QTest::qWaitForWindowExposed(m_splitter.get()));
}

void TestConfigTreeView::cleanup()
{
    m_splitter.reset();
}

QStringList TestConfigTreeView::selectedTexts() const
{
    QStringList texts;
    for (const QModelIndex &index : child<QTreeView>("treeView")->selectionModel()->selectedIndexes())
        texts.append(index.data().toString());
    return texts;
}

// Opens the bar first, because the field may be hidden. Activating it also selects the text
// already there, so new keys replace it. The keys are sent one by one, and the pane sees a change
// for each character.
void TestConfigTreeView::type(const QString &text)
{
    m_pane->activateSearchBar();
    QTest::keyClicks(searchField(), text);
}

void TestConfigTreeView::stepsThroughMatchesWrappingAround()
{
    // The field holds a regular expression: the pattern is match \d, and the digits 1 to 3 give
    // the three matches.
    type(QStringLiteral("match \\d"));
    QTRY_COMPARE(resultLabel()->text(), QStringLiteral("Item 1 of 3"));
    QVERIFY(resultLabel()->isVisible());
    QCOMPARE(selectedTexts(), QStringList { "match 1" });
    // Two steps lead from item 1 to item 3. The next one wraps to 1, and a step back from there
    // wraps to 3 again.
    m_pane->findNext();
    m_pane->findNext();
    QCOMPARE(resultLabel()->text(), QStringLiteral("Item 3 of 3"));
    m_pane->findNext();
    QCOMPARE(resultLabel()->text(), QStringLiteral("Item 1 of 3"));
    QCOMPARE(selectedTexts(), QStringList { "match 1" });
    m_pane->findPrevious();
    QCOMPARE(resultLabel()->text(), QStringLiteral("Item 3 of 3"));
    QCOMPARE(selectedTexts(), QStringList { "match 3" });
    // The match was inside a closed group: it is opened to be seen.
    QVERIFY(child<QTreeView>("treeView")->isExpanded(m_pane->model()->index(2, 0, m_pane->model()->index(0, 0))));
    QVERIFY(child<CustomToolButton>("btnSearchNext")->isEnabled());
}

void TestConfigTreeView::returnMovesToTheNextMatch()
{
    type(QStringLiteral("match"));
    QTRY_COMPARE(resultLabel()->text(), QStringLiteral("Item 1 of 3"));
    QTest::keyClick(searchField(), Qt::Key_Return);
    QCOMPARE(resultLabel()->text(), QStringLiteral("Item 2 of 3"));
    QCOMPARE(selectedTexts(), QStringList { "match 2" });
}

void TestConfigTreeView::typingStartsOneSearchAfterAPause()
{
    type(QStringLiteral("group"));
    QTRY_COMPARE(resultLabel()->text(), QStringLiteral("Item 1 of 3"));
    // Five keys were typed, but only the whole word reached the storage. A second entry such as
    // "gro" would mean that a search began in the middle of typing.
    QCOMPARE(m_storage->patterns, QStringList { "group" });
}

void TestConfigTreeView::noMatches()
{
    type(QStringLiteral("nothing"));
    QTRY_COMPARE(resultLabel()->text(), QStringLiteral("No items found"));
    QVERIFY(resultLabel()->isVisible());
    QVERIFY(!child<CustomToolButton>("btnSearchNext")->isEnabled());
    QVERIFY(!child<CustomToolButton>("btnSearchPrevious")->isEnabled());
    QVERIFY(selectedTexts().isEmpty());
}

void TestConfigTreeView::emptiedFieldDropsMatches()
{
    type(QStringLiteral("match"));
    QTRY_COMPARE(resultLabel()->text(), QStringLiteral("Item 1 of 3"));
    // The checks below do not wait: emptying the field has to drop the matches at once and not
    // after the typing pause.
    searchField()->clear();
    QVERIFY(selectedTexts().isEmpty());
    QVERIFY(!child<CustomToolButton>("btnSearchNext")->isEnabled());
    // With no matches to step through, findNext has to leave the selection empty.
    m_pane->findNext();
    QVERIFY(selectedTexts().isEmpty());
    QVERIFY(searchField()->isVisible());
}

void TestConfigTreeView::escapeDropsALateResult()
{
    type(QStringLiteral("match"));
    // Escape while the search waits for the pause or runs: its result never shows up.
    m_pane->cancelSearch();
    // The absence of a result cannot be waited for with a QTRY macro. Three times the typing pause
    // leaves room for a search that was not cancelled to start and answer.
    QTest::qWait(TreeView::searchDelayMs * 3);
    QVERIFY(!resultLabel()->isVisible());
    QVERIFY(resultLabel()->text().isEmpty());
    QVERIFY(selectedTexts().isEmpty());
    QVERIFY(!searchField()->isVisible());
    QVERIFY(searchField()->text().isEmpty());

    // This time the cancel comes after the result: selection, label and buttons have to go as
    // well. It also shows that the cancelled search does not block a new one.
    type(QStringLiteral("match"));
    QTRY_COMPARE(resultLabel()->text(), QStringLiteral("Item 1 of 3"));
    m_pane->cancelSearch();
    QVERIFY(selectedTexts().isEmpty());
    QVERIFY(!resultLabel()->isVisible());
    QVERIFY(!child<CustomToolButton>("btnSearchNext")->isVisible());
}

void TestConfigTreeView::findKeyAndSearchButton()
{
    auto *button = child<CustomToolButton>("btnSearch");
    QVERIFY(!button->isChecked());
    // Fills the field while the bar is closed. The search starts all the same, because it follows
    // the text and not the key presses.
    searchField()->setText(QStringLiteral("nothing"));
    QTRY_COMPARE(resultLabel()->text(), QStringLiteral("No items found"));
    m_pane->activateSearchBar();
    QVERIFY(searchField()->isVisible());
    // Where the platform gives no window the focus, focusWindow() is null and the field cannot
    // have it either, so the check is passed over.
    QVERIFY(searchField()->hasFocus() || !QApplication::focusWindow());
    QCOMPARE(searchField()->selectedText(), QStringLiteral("nothing"));
    // Activating the bar leaves the button unchecked. The first click below therefore checks it
    // and keeps the bar open, and only the second click closes the bar.
    QVERIFY(!button->isChecked());

    button->click();
    QVERIFY(button->isChecked());
    QVERIFY(searchField()->isVisible());
    button->click();
    QVERIFY(!searchField()->isVisible());
    QVERIFY(!child<CustomToolButton>("btnSearchNext")->isVisible());
    // Closing with the button leaves the result label in place, unlike cancelSearch, which hides
    // it too.
    QVERIFY(resultLabel()->isVisible());
}

void TestConfigTreeView::linesAreEscaped_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("bold");
    // If this reached the document as markup, the tag would ask for the file and disappear from
    // the plain text.
    QTest::newRow("image tag") << "value <img src=\"file:///nonexistent/probe.png\">" << QString();
    // The entity has to come out as the five characters "&amp;", so ampersands need escaping as
    // well as angle brackets.
    QTest::newRow("bold tags in a value") << "name <b>not bold</b> &amp;" << QString();
    QTest::newRow("base node") << "basenode id=7 type="
                               << "Local <i>Probe</i>";
}

void TestConfigTreeView::linesAreEscaped()
{
    QFETCH(QString, text);
    QFETCH(QString, bold);
    RuntimeConfigStorage storage;
    storage.addChild(0, { text, bold });
    TreeModel model;
    model.setStorage(&storage);
    const QModelIndex index = model.index(0, 0);

    RecordingDocument document;
    document.setHtml(TreeItemDelegate::itemHtml(index));
    QCOMPARE(document.toPlainText(), text + bold);
    // Asking for the size makes the document lay itself out, the step in which an image would be
    // loaded. Without it the list could be empty for the wrong reason.
    document.size();
    QVERIFY(document.requested.isEmpty());
    // Only the bold part is bold.
    QTextCursor cursor(&document);
    // charFormat() describes the character before the cursor. For the base node the first part has
    // 19 characters, so position 20 looks at the "L" of "Local", the first bold one.
    cursor.setPosition(int(text.size()) + 1);
    QCOMPARE(cursor.charFormat().fontWeight() == QFont::Bold, !bold.isEmpty());
    cursor.setPosition(1);
    QVERIFY(cursor.charFormat().fontWeight() != QFont::Bold);

    TreeItemDelegate delegate;
    // The option carries no widget, so paint and sizeHint have to work without a view behind them.
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 400, 30);
    QImage image(400, 30, QImage::Format_ARGB32);
    QPainter painter(&image);
    delegate.paint(&painter, option, index);
    QVERIFY(delegate.sizeHint(option, index).width() > 0);
}

void TestConfigTreeView::itemClasses_data()
{
    // The flags travel as a plain int and are turned back into QStyle::State in the test.
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("classes");
    QTest::newRow("plain") << int(QStyle::State_None) << "ConfigViewerItem";
    // Classes add up: selected brings one, and active a further one on top of it.
    QTest::newRow("selected, active") << int(QStyle::State_Selected | QStyle::State_Active)
                                      << "ConfigViewerItem ConfigViewerItemSelected ConfigViewerItemSelectedActive";
    QTest::newRow("selected, inactive") << int(QStyle::State_Selected) << "ConfigViewerItem ConfigViewerItemSelected";
    // Selection wins over hover: with both flags set the hover class is left out, so the two looks
    // do not mix.
    QTest::newRow("selected under the mouse")
        << int(QStyle::State_Selected | QStyle::State_MouseOver) << "ConfigViewerItem ConfigViewerItemSelected";
    QTest::newRow("under the mouse") << int(QStyle::State_MouseOver) << "ConfigViewerItem ConfigViewerItemHover";
}

void TestConfigTreeView::itemClasses()
{
    QFETCH(int, state);
    QFETCH(QString, classes);
    QStyleOptionViewItem option;
    option.state = QStyle::State(state);
    QCOMPARE(TreeItemDelegate::itemClasses(option), classes);
}

VRAX_TEST_MAIN(TestConfigTreeView)
#include "tst_configtreeview.moc"
