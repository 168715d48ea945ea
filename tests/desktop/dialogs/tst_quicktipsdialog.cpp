// The quick tips: the walk through new tips, browsing, the seen flags in the settings, and the window manager's one
// dialog at start and from the Help menu.
#include "desktop/dialogs/QuickTipsDialog.h"
#include "desktop/dialogs/QuickTipsPage.h"
#include "desktop/windows/WindowManager.h"
#include "shared/AppSettings.h"
#include "support/ApplicationTestMain.h"
#include "support/ThemedGallery.h"
#include "support/UrlRecorder.h"

#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QtTest>

namespace {

// Every tip id of the list, in list order.
const QList<int> allTips { 17, 12, 18, 19, 20, 9, 8, 21, 22, 5, 1 };

// Sets bit n for tip id n, so { 17, 8 } gives 131072 + 256 = 131328. The 1 is widened to 64 bits
// before the shift, as a plain int could not hold the higher bits. Ids must be from 0 to 63.
quint64 maskOf(const QList<int> &ids)
{
    quint64 mask = 0;
    for (int id : ids)
        mask |= quint64(1) << id;
    return mask;
}

// Key 0 covers the ids 0 to 63 and so the whole of allTips, whose highest id is 22. A key that was
// never written reads as 0, nothing seen.
quint64 storedMask(int key = 0)
{
    AppSettings settings;
    return settings.value(QStringLiteral("quickTips/seen%1").arg(key), quint64(0)).toULongLong();
}

// Replaces the whole mask and does not add to it. The tests call it before they create the dialog
// or the window manager.
void storeSeen(const QList<int> &ids)
{
    AppSettings settings;
    settings.setValue(QStringLiteral("quickTips/seen0"), maskOf(ids));
    settings.sync();
}

// Turns the tips a test wants to be new into the list for storeSeen(). For { 9 } it returns the
// other ten of the eleven ids.
QList<int> allBut(const QList<int> &unseen)
{
    QList<int> seen;
    for (int id : allTips) {
        if (!unseen.contains(id))
            seen.append(id);
    }
    return seen;
}

// Looks at top-level widgets, so a picture or a tip that opens as a window of its own is counted
// along with the dialog.
QList<QWidget *> visibleWindows()
{
    QList<QWidget *> windows;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible())
            windows.append(widget);
    }
    return windows;
}

// Returns the label's raw text. In the walk that includes the markup around "Tip 1/3:", which is
// why those checks compare with endsWith().
QString headline(const QuickTipsDialog *dialog)
{
    return dialog->currentPage()->findChild<QLabel *>(QStringLiteral("quickTipsTitle"))->text();
}

} // namespace

// Each row starts without stored quick tip settings. Most tests create the dialog without a parent
// and close it at their end; closing schedules the deletion, which then happens when the posted
// events are sent.
class tst_QuickTipsDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void seenBitsLiveInTheKeyOfTheirId_data();
    void seenBitsLiveInTheKeyOfTheirId();
    void headlineNumbersOnlyInTheWalk();
    void newTipsWalkInListOrderAndStop();
    void browsingMarksSeenAndBoldsUnseen();
    void linksNameTipsAndOpenNothing();
    void showOnStartupIsStoredOnClose_data();
    void showOnStartupIsStoredOnClose();
    void startOpensNothingWhenEverythingWasSeen();
    void helpMenuSwitchesTheStartupDialogToBrowsing();
    void mediaFitsInsideTheRoom();
    void restingPointerOpensNoWindowOfItsOwn();
    void screens_data();
    void screens();

private:
    // Set by the tests that go through the window manager and null in the others, which cleanup()
    // allows for.
    std::unique_ptr<WindowManager> m_manager;
};

void tst_QuickTipsDialog::initTestCase()
{
    ThemedGallery::useDesktopStyle();
}

void tst_QuickTipsDialog::init()
{
    AppSettings settings;
    // Removes the seen masks and the startup choice together, so each row begins with all tips new
    // and the dialog wanted at start.
    settings.remove(QStringLiteral("quickTips"));
    settings.sync();
}

void tst_QuickTipsDialog::cleanup()
{
    if (m_manager) {
        // The application holds a plain pointer, so it has to let go of the manager before that is
        // destroyed.
        VraxDesktopApplication::instance()->setWindowManager(nullptr);
        m_manager.reset();
    }
    // A failed check returns from its test at once and skips the close() at the end. Such a dialog
    // is closed here, so that it does not show up in the next test's visibleWindows().
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<QuickTipsDialog *>(widget))
            widget->close();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void tst_QuickTipsDialog::seenBitsLiveInTheKeyOfTheirId_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("key");
    QTest::addColumn<quint64>("bit");
    // The key is id / 64 and the bit id % 64. Id 63 takes the last bit of key 0, and id 70 takes
    // bit 6 of key 1.
    QTest::newRow("5") << 5 << 0 << (quint64(1) << 5);
    QTest::newRow("63") << 63 << 0 << (quint64(1) << 63);
    QTest::newRow("70") << 70 << 1 << (quint64(1) << 6);
}

void tst_QuickTipsDialog::seenBitsLiveInTheKeyOfTheirId()
{
    QFETCH(int, id);
    QFETCH(int, key);
    QFETCH(quint64, bit);
    // Bit 2 belongs to none of the tested ids and is stored beforehand. It must survive both
    // setting and clearing: for id 5 the mask goes from 4 to 36 and back to 4.
    const quint64 other = quint64(1) << 2;
    {
        AppSettings settings;
        settings.setValue(QStringLiteral("quickTips/seen%1").arg(key), other);
        // With keys 0 and 1, 1 - key is the other one. Its 7 must not change when the tip is
        // marked.
        settings.setValue(QStringLiteral("quickTips/seen%1").arg(1 - key), quint64(7));
    }
    QuickTipsPage page(id, QStringLiteral("Tip"), QStringLiteral("<p>Body</p>"), QString());
    QVERIFY(!page.isSeen());
    page.setSeen(true);
    QCOMPARE(storedMask(key), other | bit);
    QCOMPARE(storedMask(1 - key), quint64(7));
    // A second page with the same id has to read the flag from the settings, so this fails if the
    // first page kept it just in memory.
    QVERIFY(QuickTipsPage(id, QString(), QString(), QString()).isSeen());
    page.setSeen(false);
    QCOMPARE(storedMask(key), other);
}

void tst_QuickTipsDialog::headlineNumbersOnlyInTheWalk()
{
    QuickTipsPage page(8, QStringLiteral("Compare sensors"), QStringLiteral("<p>x</p>"), QString());
    auto *title = page.findChild<QLabel *>(QStringLiteral("quickTipsTitle"));
    auto *icon = page.findChild<QLabel *>(QStringLiteral("quickTipsIcon"));
    page.show();
    page.setHeadline(true, 2, 5);
    QCOMPARE(title->text(), QStringLiteral("<span style='color: #009CD6;'>Tip 2/5:</span> Compare sensors"));
    QVERIFY(icon->isVisible());
    QVERIFY(!icon->pixmap().isNull());
    // The same 2 and 5 are passed again, but without the walk they must leave no trace in the
    // title.
    page.setHeadline(false, 2, 5);
    QCOMPARE(title->text(), QStringLiteral("Compare sensors"));
    QVERIFY(!icon->isVisible());
}

void tst_QuickTipsDialog::newTipsWalkInListOrderAndStop()
{
    // The ids are given in list order, in which 12 comes before 9 and 9 before 1. The walk has to
    // follow that order, not the numbers, and counts the three new tips alone: 1/3, 2/3, 3/3.
    storeSeen(allBut({ 12, 9, 1 }));
    auto *dialog = new QuickTipsDialog;
    dialog->show();
    dialog->browseNew();
    auto *next = dialog->findChild<QPushButton *>(QStringLiteral("pbNext"));
    QVERIFY(!dialog->findChild<QListWidget *>()->isVisible());
    QCOMPARE(dialog->currentPage()->id(), 12);
    QVERIFY(headline(dialog).endsWith(QStringLiteral("Tip 1/3:</span> Group sensors into custom sets")));
    // What a reader says of the dialog as it opens, and as it comes back to it.
    QAccessibleInterface *heard = QAccessible::queryAccessibleInterface(dialog);
    QCOMPARE(heard->text(QAccessible::Description), QStringLiteral("Group sensors into custom sets"));
    QVERIFY(next->isEnabled());
    next->click();
    QCOMPARE(dialog->currentPage()->id(), 9);
    QCOMPARE(heard->text(QAccessible::Description), QStringLiteral("Export and import device tools"));
    QVERIFY(headline(dialog).endsWith(QStringLiteral("Tip 2/3:</span> Export and import device tools")));
    next->click();
    QCOMPARE(dialog->currentPage()->id(), 1);
    QVERIFY(headline(dialog).endsWith(QStringLiteral("Tip 3/3:</span> List of shortcuts")));
    QVERIFY(!next->isEnabled());
    // The sum of the bits 1, 5, 8, 9, 12 and 17 to 22, which are all eleven tips: the eight stored
    // before and the three just shown. Written as a number, it also holds apart from maskOf().
    QCOMPARE(storedMask(), quint64(8262434));
    QVERIFY(!dialog->hasUnseenTips());
    // A seen tip shown again keeps the plain title, even in the walk.
    dialog->showPage(12);
    QCOMPARE(headline(dialog), QStringLiteral("Group sensors into custom sets"));
    dialog->close();
}

void tst_QuickTipsDialog::browsingMarksSeenAndBoldsUnseen()
{
    auto *dialog = new QuickTipsDialog;
    dialog->show();
    dialog->browseAll();
    auto *list = dialog->findChild<QListWidget *>();
    QVERIFY(list->isVisible());
    QVERIFY(!dialog->findChild<QPushButton *>(QStringLiteral("pbNext"))->isVisible());
    QVERIFY(!dialog->findChild<QPushButton *>(QStringLiteral("pbShowAll"))->isVisible());
    QCOMPARE(list->count(), allTips.size());
    // Browsing selects the first row by itself, which already marks tip 17 as seen.
    QCOMPARE(dialog->currentPage()->id(), 17);
    QCOMPARE(headline(dialog), QStringLiteral("Vrax Polyvane features"));
    QCOMPARE(storedMask(), maskOf({ 17 }));
    QVERIFY(!list->item(0)->icon().isNull());
    QVERIFY(!list->item(2)->icon().isNull());
    QVERIFY(list->item(3)->icon().isNull());
    // Row 6 is tip 8 in allTips. Selecting a row is enough to show its page and mark it as seen.
    list->setCurrentRow(6);
    QCOMPARE(dialog->currentPage()->id(), 8);
    QCOMPARE(storedMask(), maskOf({ 17, 8 }));
    // Rows 0 and 6 have been shown by now and must have lost their bold font. The other nine are
    // still new.
    for (int row = 0; row < list->count(); ++row) {
        const bool seen = row == 0 || row == 6;
        QCOMPARE(list->item(row)->font().weight(), seen ? QFont::Normal : QFont::Bold);
    }
    dialog->close();
}

void tst_QuickTipsDialog::linksNameTipsAndOpenNothing()
{
    // Takes over both web schemes, so an address that was opened in spite of the checks would
    // appear in the list compared at the end.
    UrlRecorder urls;
    for (const QString &scheme : { QStringLiteral("https"), QStringLiteral("http") })
        urls.handle(scheme);
    auto *dialog = new QuickTipsDialog;
    dialog->show();
    dialog->browseAll();
    // A link whose whole text is a tip's id leads to that tip. The web address after it must leave
    // the page as it is.
    dialog->pageLinkClicked(QUrl(QStringLiteral("21")));
    QCOMPARE(dialog->currentPage()->id(), 21);
    dialog->pageLinkClicked(QUrl(QStringLiteral("https://example.org/")));
    QCOMPARE(dialog->currentPage()->id(), 21);
    // An anchor in a body reaches the dialog and never the browser.
    QuickTipsPage *page = dialog->currentPage();
    auto *browser = page->findChild<QTextBrowser *>();
    // Both have to be off: with openLinks the text browser would load the target itself, and with
    // openExternalLinks it would pass web addresses on to the desktop.
    QVERIFY(!browser->openLinks());
    QVERIFY(!browser->openExternalLinks());
    QSignalSpy clicked(page, &QuickTipsPage::linkClicked);
    emit browser->anchorClicked(QUrl(QStringLiteral("https://example.org/")));
    QCOMPARE(clicked.size(), 1);
    QCOMPARE(urls.urls, QList<QUrl>());
    dialog->close();
}

void tst_QuickTipsDialog::showOnStartupIsStoredOnClose_data()
{
    QTest::addColumn<bool>("uncheck");
    QTest::addColumn<int>("stored");
    // The values are Qt's check states, 2 for checked and 0 for unchecked. The state is written on
    // closing even if the user never touched the box.
    QTest::newRow("untouched") << false << 2;
    QTest::newRow("unchecked") << true << 0;
}

void tst_QuickTipsDialog::showOnStartupIsStoredOnClose()
{
    QFETCH(bool, uncheck);
    QFETCH(int, stored);
    QVERIFY(QuickTipsDialog::showOnStartup());
    // Becomes null when the dialog is deleted, which lets the test prove that close() also frees
    // it.
    QPointer<QuickTipsDialog> dialog = new QuickTipsDialog;
    auto *box = dialog->findChild<QCheckBox *>(QStringLiteral("cbShowOnStartup"));
    QVERIFY(box->isChecked());
    if (uncheck)
        box->setChecked(false);
    QSignalSpy closing(dialog.data(), &QuickTipsDialog::windowClosing);
    dialog->show();
    dialog->close();
    // The deletion is only scheduled by close(), so the pointer would still be set without this.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(dialog.isNull());
    QCOMPARE(closing.size(), 1);
    QCOMPARE(AppSettings().value(QStringLiteral("quickTips/showOnStartup")).toInt(), stored);
    QCOMPARE(QuickTipsDialog::showOnStartup(), !uncheck);
}

void tst_QuickTipsDialog::startOpensNothingWhenEverythingWasSeen()
{
    storeSeen(allTips);
    m_manager = std::make_unique<WindowManager>();
    VraxDesktopApplication::instance()->setWindowManager(m_manager.get());
    m_manager->showQuickTips(false);
    QPointer<QuickTipsDialog> discarded = m_manager->quickTipsDialog();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // With nothing new to show, a dialog that the manager may have made for the check must be
    // gone, and the manager must not keep a pointer to it.
    QVERIFY(discarded.isNull());
    QCOMPARE(m_manager->quickTipsDialog(), nullptr);
    // The key was removed in init() and would read as 0 if it were missing, so the 2 shows that
    // the start left the choice switched on in the settings.
    QCOMPARE(AppSettings().value(QStringLiteral("quickTips/showOnStartup")).toInt(), 2);
    // The Help menu still opens the list, on the first tip.
    m_manager->showQuickTips(true);
    QuickTipsDialog *dialog = m_manager->quickTipsDialog();
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->currentPage()->id(), 17);
    QVERIFY(dialog->findChild<QListWidget *>()->isVisible());
}

void tst_QuickTipsDialog::helpMenuSwitchesTheStartupDialogToBrowsing()
{
    storeSeen(allBut({ 9 }));
    m_manager = std::make_unique<WindowManager>();
    VraxDesktopApplication::instance()->setWindowManager(m_manager.get());
    m_manager->showQuickTips(false);
    QPointer<QuickTipsDialog> dialog = m_manager->quickTipsDialog();
    QVERIFY(dialog && dialog->isVisible());
    QCOMPARE(dialog->currentPage()->id(), 9);
    QVERIFY(!dialog->findChild<QListWidget *>()->isVisible());
    m_manager->showQuickTips(true);
    // The second call has to reuse the open dialog. It also keeps tip 9, where a newly opened list
    // would begin with tip 17.
    QCOMPARE(m_manager->quickTipsDialog(), dialog.data());
    QVERIFY(dialog->findChild<QListWidget *>()->isVisible());
    QCOMPARE(dialog->currentPage()->id(), 9);
    dialog->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(m_manager->quickTipsDialog(), nullptr);
}

void tst_QuickTipsDialog::mediaFitsInsideTheRoom()
{
    auto *dialog = new QuickTipsDialog;
    dialog->show();
    dialog->browseAll();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    auto *list = dialog->findChild<QListWidget *>();
    // Stops one row short of the end, as the last tip has no picture and is checked separately
    // below.
    for (int row = 0; row + 1 < list->count(); ++row) {
        list->setCurrentRow(row);
        QuickTipsPage *page = dialog->currentPage();
        auto *media = page->findChild<QLabel *>(QStringLiteral("quickTipsMedia"));
        // The picture may arrive after its page is shown, so its size is read once there is one.
        QTRY_VERIFY(!media->pixmap().isNull());
        QVERIFY2(media->pixmap().width() <= page->width() / 2, qPrintable(page->title()));
        QVERIFY2(media->pixmap().height() <= page->height(), qPrintable(page->title()));
    }
    // The list of shortcuts has no picture: its body takes the whole row.
    list->setCurrentRow(list->count() - 1);
    QVERIFY(!dialog->currentPage()->findChild<QLabel *>(QStringLiteral("quickTipsMedia"))->isVisible());
    dialog->close();
}

// The tips at start open under a pointer resting where the picture appears, as after a restart that the settings
// offered: nothing but the tips may show. The full-size picture opens when the pointer moves onto the reduced one
// and goes with the tips.
void tst_QuickTipsDialog::restingPointerOpensNoWindowOfItsOwn()
{
    // With tip 12 as the one new tip, the dialog opens on a page that has a picture.
    storeSeen(allBut({ 12 }));
    m_manager = std::make_unique<WindowManager>();
    VraxDesktopApplication::instance()->setWindowManager(m_manager.get());
    m_manager->showQuickTips(false);
    QPointer<QuickTipsDialog> dialog = m_manager->quickTipsDialog();
    QVERIFY(dialog);
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QCOMPARE(dialog->currentPage()->id(), 12);
    auto *media = dialog->currentPage()->findChild<QLabel *>(QStringLiteral("quickTipsMedia"));
    QTRY_VERIFY(!media->pixmap().isNull());
    // What the window system reports when a window appears under the pointer, which has not moved.
    const QPointF centre = QRectF(media->rect()).center();
    QEnterEvent appeared(
        centre, media->window()->mapFromGlobal(media->mapToGlobal(centre)), media->mapToGlobal(centre));
    // Delivered at once, so a window opened in response would already be in the list checked next.
    // Entering without a move must not count as pointing at the picture.
    QApplication::sendEvent(media, &appeared);
    QCOMPARE(visibleWindows(), QList<QWidget *> { dialog.data() });

    QTest::mouseMove(media, media->rect().center());
    QTRY_COMPARE(visibleWindows().size(), 2);
    // The dialog is taken out of the list, so the window left over must be the picture, at the
    // size of its source.
    QList<QWidget *> others = visibleWindows();
    others.removeOne(dialog.data());
    QCOMPARE(others.constFirst()->size(), QPixmap(QStringLiteral(":/quicktips/group_sensors_into_custom_sets")).size());
    dialog->close();
    // The picture's window has to close along with the dialog and not stay behind on its own.
    QVERIFY(visibleWindows().isEmpty());
}

void tst_QuickTipsDialog::screens_data()
{
    ThemedGallery::addThemeRows();
}

void tst_QuickTipsDialog::screens()
{
    QFETCH(bool, dark);
    // In force before the dialog is built and until after it is closed, so the warnings compared
    // at the end cover both screens.
    ThemedGallery::Run theme(dark);
    storeSeen(allBut({ 12, 9, 1 }));
    auto *dialog = new QuickTipsDialog;
    dialog->show();
    dialog->browseNew();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QTest::qWait(50);
    QVERIFY(ThemedGallery::saveBesideBinary(dialog->grab().toImage(), QStringLiteral("quicktips-new"), dark));
    // The second picture shows the list together with tip 1, the one page without a picture of its
    // own.
    dialog->browseAll();
    dialog->showPage(1);
    QTest::qWait(50);
    QVERIFY(ThemedGallery::saveBesideBinary(dialog->grab().toImage(), QStringLiteral("quicktips-shortcuts"), dark));
    ThemedGallery::lingerIfAsked();
    dialog->close();
    QCOMPARE(theme.parseWarnings(), QStringList());
}

VRAX_APPLICATION_TEST_MAIN(tst_QuickTipsDialog)
#include "tst_quicktipsdialog.moc"
