/*
 * Checks the custom combo box, its list view and the bulk action bar through their public
 * accessors, mostly with exact texts, sizes and signal arguments. The combo box tests go from the
 * shortened text in the closed field, through wheel handling, to the geometry of the open popup.
 * The bulk bar tests click buttons and trigger menu actions, then read what a signal spy recorded.
 * Each test builds its own widgets, so no widget state passes from one to the next; the translator
 * installed by the plural test is process-wide and is removed at its end.
 */
#include "desktop/dialogs/BulkActionsWidget.h"
#include "desktop/widgets/controls/ComboBoxListView.h"
#include "desktop/widgets/controls/CustomComboBox.h"
#include "desktop/widgets/controls/CustomToolButton.h"
#include "support/TestEnvironment.h"

#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QProcess>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTranslator>
#include <QtTest>

namespace {

// Draws the widget without showing it. The fill comes first because a new QImage holds undefined
// pixels, and a widget need not paint its whole area.
QImage renderOf(QWidget &widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    widget.render(&image);
    return image;
}

// Rows drawn with more than their text (a check mark, images): wider than the combo box's measure of its texts.
class WideRowDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Adds to the width only, so rows keep their normal height. The text measure of the combo box
    // knows nothing of this extra.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return QStyledItemDelegate::sizeHint(option, index) + QSize(rowExtra, 0);
    }
    // As wide as the whole box in popupFitsItsLongestRow (120 pixels), so a row with any text at
    // all is wider than that box.
    static constexpr int rowExtra = 120;
};
} // namespace

class TestCombos : public QObject
{
    Q_OBJECT
private slots:
    // Registered before any spy exists, so that QSignalSpy can store the enum argument in a
    // QVariant and the tests can read it back with value().
    void initTestCase() { qRegisterMetaType<BaseActionDialog::ActionType>(); }

    // Sets a size without showing the box, then compares the text it would paint with the plain
    // text of the entry. The first entry fits and loses only its markup; the second has to be cut.
    void currentTextIsShortenedToTheField()
    {
        CustomComboBox box;
        box.addItem(QStringLiteral("<b>Short</b>"));
        box.addItem(QStringLiteral("A <b>very</b> long entry that cannot possibly fit into this narrow box at all"));
        box.resize(160, 36);
        QCOMPARE(box.paintedText(), QStringLiteral("Short"));
        // The tool tip keeps the markup that the painted text drops.
        QCOMPARE(box.toolTip(), QStringLiteral("<b>Short</b>"));
        box.setCurrentIndex(1);
        const QString painted = box.paintedText();
        QVERIFY(painted.endsWith(QLatin1String("...")));
        // Taking off the three dots must leave an unbroken beginning of the plain text: "A very
        // lo..." becomes "A very lo", which passes, while a leftover tag or a skipped character
        // would fail.
        QVERIFY(QStringLiteral("A very long entry that cannot possibly fit").startsWith(painted.chopped(3)));
        // Measures the painted text on its own. The document margin is set to zero because
        // QTextDocument otherwise adds a margin on both sides, which would count as text width.
        QTextDocument document;
        document.setDocumentMargin(0);
        document.setPlainText(painted);
        document.setDefaultFont(box.font());
        QStyleOptionComboBox option;
        // Takes the rectangle and state from the box, so the resize above has to come first.
        option.initFrom(&box);
        // The limit is the edit field the style reports, not the full 160 pixels of the box, as
        // the arrow and frame take their share.
        const QRect field
            = box.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &box);
        QVERIFY(document.size().width() <= field.width());
    }

    // At 24 pixels there is hardly room for the dots themselves. Painting must still get through,
    // and the text must keep its dots instead of becoming empty.
    void fieldNarrowerThanEllipsisStillPaints()
    {
        CustomComboBox box;
        box.addItem(QStringLiteral("Something"));
        box.resize(24, 36);
        const QImage image = renderOf(box);
        QVERIFY(!image.isNull());
        QVERIFY(box.paintedText().endsWith(QLatin1String("...")));
    }

    // Sends the same wheel step twice, first without and then with the focus, and expects only the
    // second to change the entry. This keeps a page scrollable when the pointer passes over a box.
    void wheelNeedsTheFocus()
    {
        QWidget page;
        auto *box = new CustomComboBox(&page);
        box->addItems({ QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three") });
        QVERIFY(box->property("customComboBox").toBool());
        page.show();
        // An angle delta of -120 is one notch towards the user, which in a combo box means one
        // entry down. The pixel delta stays empty, as with an ordinary mouse.
        QWheelEvent wheel(QPointF(5, 5), box->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
            Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(box, &wheel);
        QCOMPARE(box->currentIndex(), 0);
        // Left unaccepted, the event goes on to the page.
        QVERIFY(!wheel.isAccepted());
        // Keyboard focus only takes effect in the active window, and activation arrives
        // asynchronously, hence the two waits before the second event.
        page.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&page));
        box->setFocus();
        QTRY_VERIFY(box->hasFocus());
        // A new event is needed because the first one has already been marked as ignored.
        QWheelEvent again(QPointF(5, 5), box->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
            Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(box, &again);
        QCOMPARE(box->currentIndex(), 1);
    }

    // The container is larger than the visible panel, and its margins leave the room in which the
    // panel's graphics effect can draw.
    void popupFloatsWithRoomForItsShadow()
    {
        QWidget window;
        auto *box = new CustomComboBox(&window);
        box->addItems({ QStringLiteral("one"), QStringLiteral("two") });
        box->setGeometry(100, 100, 200, 36);
        window.resize(500, 400);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(box->popupContainer());
        QVERIFY(box->popupPanel());
        QVERIFY(box->popupPanel()->graphicsEffect());
        box->setFocus();
        box->showPopup();
        QFrame *container = box->popupContainer();
        QTRY_VERIFY(container->isVisible());
        const QMargins margins = container->contentsMargins();
        QCOMPARE(margins, QMargins(18, 2, 18, 24));
        // The side margins add up to 18 + 18 = 36 and the upper and lower ones to 2 + 24 = 26, so
        // the panel must fill exactly what the margins leave. A change to the margins has to be
        // carried into these numbers.
        QCOMPARE(box->popupPanel()->width(), container->width() - 36);
        QCOMPARE(box->popupPanel()->height(), container->height() - 26);
        box->hidePopup();
        // Together with wheelNeedsTheFocus this means that a wheel turn after closing the list
        // scrolls the page and leaves the entry alone.
        QVERIFY(!box->hasFocus());
    }

    // The open list is as wide as its longest row, also where that row is wider than the box and its text, and stays
    // on the screen when the box sits at the screen's right edge.
    void popupFitsItsLongestRow_data()
    {
        QTest::addColumn<bool>("atRightEdge");
        QTest::newRow("room to the right") << false;
        QTest::newRow("at the screen's right edge") << true;
    }

    void popupFitsItsLongestRow()
    {
        QFETCH(bool, atRightEdge);
        QWidget window;
        auto *box = new CustomComboBox(&window);
        // The delegate is a child of the box and is deleted with it.
        box->setItemDelegate(new WideRowDelegate(box));
        box->addItems({ QStringLiteral("Up"), QStringLiteral("Down (Acknowledged) (1)") });
        box->setGeometry(10, 10, 120, 36);
        window.resize(140, 300);
        const QRect screen = window.screen()->availableGeometry();
        // At the right edge the box starts about 130 pixels before the end of the screen. The
        // longest row needs 120 pixels plus its text, so a list aligned with the box would run off
        // and has to move left.
        window.move(atRightEdge ? screen.right() - window.width() : screen.left() + 20, screen.top() + 20);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        box->showPopup();
        QFrame *container = box->popupContainer();
        QTRY_VERIFY(container->isVisible());
        QAbstractItemView *list = box->view();
        for (int row = 0; row < box->count(); ++row) {
            // visualRect() is in viewport coordinates, so a row that is cut at the side or
            // scrolled out of view fails the containment check.
            const QRect shown = list->visualRect(box->model()->index(row, 0));
            QVERIFY2(list->viewport()->rect().contains(shown), qPrintable(box->itemText(row)));
        }
        QCOMPARE(box->popupPanel()->width(), container->width() - 36);
        // Only the panel has to stay on the screen. The margins are taken off first because the
        // room for the shadow may reach past the edge.
        QVERIFY(screen.contains(container->geometry().marginsRemoved(container->contentsMargins())));
        box->hidePopup();
    }

    // Calls the delegate of the view directly, with a row rectangle of its own, so no popup has to
    // open.
    void listViewDrawsSeparatorsAsLines()
    {
        QComboBox box;
        auto *view = new ComboBoxListView;
        box.setView(view);
        box.addItem(QStringLiteral("first"));
        // The separator takes row 1, right after "first"; "second" is appended behind it as row 2.
        box.insertSeparator(1);
        box.addItem(QStringLiteral("second"));
        const QModelIndex separator = box.model()->index(1, 0);
        QStyleOptionViewItem option;
        // Nine pixels high so that there is a single middle row, y = 4. The line is expected
        // there, while y = 1 must keep the white background.
        option.rect = QRect(0, 0, 100, 9);
        QCOMPARE(view->itemDelegate()->sizeHint(option, separator), QSize(0, 1));
        QImage image(100, 9, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        view->itemDelegate()->paint(&painter, option, separator);
        // Painting has to be finished before the pixels are read.
        painter.end();
        QCOMPARE(image.pixelColor(50, 4), QColor(204, 204, 204));
        QCOMPARE(image.pixelColor(50, 1), QColor(Qt::white));
    }

    // The spy collects over the whole test: two entries from the buttons, then one more for each
    // menu action, which is why the loop looks at the last entry.
    void bulkBarAnnouncesActions()
    {
        BulkActionsWidget bar;
        QSignalSpy triggered(&bar, &BulkActionsWidget::statusActionTriggered);
        // The text before any call to update().
        QCOMPARE(bar.selectionLabel()->text(), QStringLiteral("selection"));
        QCOMPARE(bar.pauseButton()->property("buttonType").toString(), QStringLiteral("ghostButton"));
        bar.resumeButton()->click();
        bar.checkNowButton()->click();
        QCOMPARE(triggered.count(), 2);
        QCOMPARE(triggered.at(0).at(0).value<BaseActionDialog::ActionType>(), BaseActionDialog::Resume);
        // The second argument carries the pause length; Resume sends 0.
        QCOMPARE(triggered.at(0).at(1).toInt(), 0);
        QCOMPARE(triggered.at(1).at(0).value<BaseActionDialog::ActionType>(), BaseActionDialog::CheckNow);

        // The durations come in three blocks: indefinitely, the fixed spans with "until", the maintenance window.
        QList<QAction *> actions;
        // Holds how many actions came before each separator. Blocks of one, six and one action
        // therefore give 1 and 7, with 8 actions in all.
        QList<int> separatorsAt;
        for (QAction *action : bar.pauseMenu()->actions()) {
            if (action->isSeparator())
                separatorsAt.append(int(actions.size()));
            else
                actions.append(action);
        }
        QCOMPARE(actions.size(), 8);
        QCOMPARE(separatorsAt, (QList<int> { 1, 7 }));
        QCOMPARE(bar.pauseMenu()->property("menuType").toString(), QStringLiteral("newStyle"));
        // One value for each action in menu order, so adding or moving a menu entry means changing
        // this list too. The second to last is the largest int, and the single action behind the
        // second separator sends -2, so receivers cannot treat the argument as a plain span.
        const QList<int> minutes { 0, 5, 15, 60, 180, 1440, 2147483647, -2 };
        for (int i = 0; i < actions.size(); ++i) {
            actions.at(i)->trigger();
            QCOMPARE(triggered.last().at(0).value<BaseActionDialog::ActionType>(), BaseActionDialog::Pause);
            QCOMPARE(triggered.last().at(1).toInt(), minutes.at(i));
        }
        QCOMPARE(actions.first()->text(), QStringLiteral("Pause Indefinitely..."));
        // With InstantPopup a press opens the menu at once, so pausing goes through one of the
        // menu actions.
        QCOMPARE(bar.pauseButton()->popupMode(), QToolButton::InstantPopup);
        QCOMPARE(bar.pauseButton()->menu(), bar.pauseMenu());
    }

    // The first argument of update() is the count, the second locks the buttons. Only the
    // beginning of the label is compared, so the check holds for "1 Object" as well as for the
    // source text "1 Object(s)".
    void bulkBarCountsAndLocks()
    {
        BulkActionsWidget bar;
        bar.update(1, false);
        QVERIFY(bar.selectionLabel()->text().startsWith(QLatin1String("1 Object")));
        bar.update(3, true);
        QVERIFY(bar.selectionLabel()->text().startsWith(QLatin1String("3 Object")));
        QVERIFY(!bar.pauseButton()->isEnabled());
        QVERIFY(!bar.resumeButton()->isEnabled());
        QVERIFY(!bar.checkNowButton()->isEnabled());
        // Passing false again must lift the lock; the bar may not stay disabled.
        bar.update(3, false);
        QVERIFY(bar.pauseButton()->isEnabled());
    }

    // Writes a small translation source, compiles it with lrelease, installs the result and reads
    // the label for one and for three objects.
    void bulkBarCountUsesPluralForms()
    {
        // A catalogue with the two plural forms of English decides between "Object" and "Objects".
        QTemporaryDir dir;
        const QString source = dir.filePath(QStringLiteral("plural_en.ts"));
        QFile ts(source);
        QVERIFY(ts.open(QIODevice::WriteOnly));
        // The context and the source text have to match the class name and the string it
        // translates exactly; otherwise the lookup finds nothing and the label stays untranslated.
        ts.write("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\" language=\"en\">\n"
                 "<context><name>BulkActionsWidget</name><message numerus=\"yes\"><source>%n Object(s)</source>"
                 "<translation><numerusform>%n Object</numerusform><numerusform>%n Objects</numerusform>"
                 "</translation></message></context>\n</TS>\n");
        // Closing flushes the buffered text to disk before the other process reads the file.
        ts.close();
        const QString catalogue = dir.filePath(QStringLiteral("plural_en.qm"));
        // Needs lrelease at this very path. execute() waits for the end and returns the exit code,
        // or a negative number if the program cannot be started, so a missing tool fails here as
        // well.
        QCOMPARE(QProcess::execute(QStringLiteral("/usr/lib/qt6/bin/lrelease"),
                     { QStringLiteral("-silent"), source, QStringLiteral("-qm"), catalogue }),
            0);
        QTranslator translator;
        QVERIFY(translator.load(catalogue));
        // Installed before the bar is created, so texts set in its constructor are looked up in
        // the catalogue too.
        QVERIFY(QCoreApplication::installTranslator(&translator));
        BulkActionsWidget bar;
        bar.update(1, false);
        QCOMPARE(bar.selectionLabel()->text(), QStringLiteral("1 Object"));
        bar.update(3, false);
        QCOMPARE(bar.selectionLabel()->text(), QStringLiteral("3 Objects"));
        // Translators apply to the whole application, so this one is taken out before later code
        // asks for texts.
        QCoreApplication::removeTranslator(&translator);
    }
};

// The test class is declared in a source file, so its moc output has to be included below for the
// meta object to be linked.
VRAX_TEST_MAIN(TestCombos)
#include "tst_combos.moc"
