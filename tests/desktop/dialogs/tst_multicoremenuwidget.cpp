/*
 * Drives the server popup through a tray icon manager that is built anew for each data row, and
 * checks what the user sees or triggers. Most tests build accounts with alarm() and item(), hand
 * them over as a map to prepareMulticoreWidget() or updateMulticoreWidget(), act through clicks or
 * the popup's slots, then read models, widgets, signals or grabbed images. Window openings land as
 * text in one recorder that the rows share, so init() empties it. The account items belong to the
 * test and must outlive the manager, an order that cleanup() keeps.
 */
#include "desktop/core/CentralInformationManager.h"
#include "desktop/dialogs/GenericTrayIconManager.h"
#include "desktop/dialogs/MulticoreMenuWidget.h"
#include "desktop/dialogs/MulticoreTilesDelegate.h"
#include "desktop/model/PolyvaneTableProxyModel.h"
#include "desktop/storage/Account.h"
#include "desktop/widgets/StatusPresentation.h"
#include "shared/Translation.h"
#include "support/ApplicationTestMain.h"
#include "support/Contrast.h"
#include "support/KeptPicture.h"
#include "support/RecordingServices.h"
#include "support/ThemedGallery.h"

#include <QAccessible>
#include <QCheckBox>
#include <QHelpEvent>
#include <QListView>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QToolTip>
#include <QtTest>

namespace {
// Builds an alarm whose texts all derive from its id, so alarm(10, 5, 30) is "Sensor 10" on
// "Device 1", as 10 % 3 is 1. Ids that differ by 3 share a device name.
TrayAlarm alarm(int objId, int status, int downtimeSince, bool isNew = false)
{
    TrayAlarm result;
    result.objId = objId;
    result.status = status;
    result.downtimeSince = downtimeSince;
    result.isNew = isNew;
    result.name = QStringLiteral("Sensor %1").arg(objId);
    result.device = QStringLiteral("Device %1").arg(objId % 3);
    result.message = QStringLiteral("Message of %1").arg(objId);
    return result;
}
} // namespace

// The server popup: the page it opens on, its tiles and alarm rows, the filters, the age line and its placement.
class TestMulticoreMenuWidget : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void opensOnThePageThatFits_data();
    void opensOnThePageThatFits();
    void tileClicks_data();
    void tileClicks();
    void alarmsAreOrderedAndFiltered();
    void filterBoxesAreNamedByWhatTheyFilter_data();
    void filterBoxesAreNamedByWhatTheyFilter();
    void alarmClickOpensTheSensor();
    void updatedAgoText_data();
    void updatedAgoText();
    void placement_data();
    void placement();
    void refreshSpinsUntilTheNextUpdate();
    void tileBadges_data();
    void tileBadges();
    void bothPagesInBothThemes_data();
    void bothPagesInBothThemes();
    void statusIconsFollowTheTheme_data();
    void statusIconsFollowTheTheme();

private:
    TrayAccountItem *item(int sqlId, const QList<TrayAlarm> &alarms, bool hasError = false, int tickets = 0);
    TrayAccountItems items(const QList<TrayAccountItem *> &list) const;
    QListView *list(const char *name) const { return m_popup->findChild<QListView *>(QLatin1String(name)); }

    std::unique_ptr<GenericTrayIconManager> m_manager;
    // Borrowed from m_manager and fetched again by init(), so it is valid from there until
    // cleanup() resets the manager.
    MulticoreMenuWidget *m_popup = nullptr;
    // Owns what item() creates. The popup gets plain pointers to these objects.
    QList<TrayAccountItem *> m_items;
    // Registered by address with the application for the whole run, so it is a member and not a
    // local of initTestCase().
    RecordingWindowManager m_windows;
};

void TestMulticoreMenuWidget::initTestCase()
{
    // The ids 1 and 2 are the sqlId values that the tests give to item(), which ties each tile to
    // one of these accounts. Both are added once and stay for all tests.
    for (int id : { 1, 2 }) {
        auto *account = new Account;
        account->setName(id == 1 ? QStringLiteral("Head office with a rather long name for the tile") : "Branch");
        account->setUsername(QStringLiteral("admin"));
        account->setServer(QStringLiteral("https://site%1.example").arg(id));
        account->setSqlId(id);
        CentralInformationManager::instance()->addOrUpdateAccount(account);
    }
    VraxDesktopApplication::instance()->setWindowManager(&m_windows);
}

void TestMulticoreMenuWidget::init()
{
    // Qt Test calls init() before each data row. Without the clearing, the "openServerWindow 2"
    // recorded by one row of tileClicks() would satisfy the next row even if its click opened
    // nothing.
    m_windows.calls.clear();
    m_manager = std::make_unique<GenericTrayIconManager>();
    m_manager->createTrayIcon();
    m_popup = m_manager->popup();
}

void TestMulticoreMenuWidget::cleanup()
{
    // The manager goes first, while the items its popup was given by pointer still exist.
    m_manager.reset();
    qDeleteAll(m_items);
    // The list lives on into the next row, whose cleanup would otherwise delete the same pointers
    // a second time.
    m_items.clear();
    // Carries out pending deleteLater() calls now, so that such objects do not reach into the next
    // row.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Makes an account item and derives its four counters from the alarms, so a test cannot give
// counts that contradict its list. The alarms are stored by object id while the counters rise per
// entry, so ids within one list must differ.
TrayAccountItem *TestMulticoreMenuWidget::item(int sqlId, const QList<TrayAlarm> &alarms, bool hasError, int tickets)
{
    auto *result = new TrayAccountItem;
    result->sqlId = sqlId;
    result->serverGuid = QStringLiteral("{guid-%1}").arg(sqlId);
    result->hasError = hasError;
    result->ticketCount = tickets;
    for (const TrayAlarm &entry : alarms) {
        result->alarms.insert(entry.objId, entry);
        // Statuses 5 and 14 count as down and all others as warning, also the 13 used in
        // alarmsAreOrderedAndFiltered(). The statuses 5, 5, 14, 4 and 4 thus give 3 downs and 2
        // warnings.
        const bool down = entry.status == 5 || entry.status == 14;
        (down ? result->downCount : result->warningCount)++;
        if (entry.isNew)
            (down ? result->newDownCount : result->newWarningCount)++;
    }
    // Hands the item to cleanup(). Callers must not delete it.
    m_items << result;
    return result;
}

// Keys the items by sqlId. The map takes over the pointers but not the ownership, which stays with
// m_items.
TrayAccountItems TestMulticoreMenuWidget::items(const QList<TrayAccountItem *> &list) const
{
    TrayAccountItems map;
    for (TrayAccountItem *entry : list)
        map.insert(entry->sqlId, entry);
    return map;
}

void TestMulticoreMenuWidget::opensOnThePageThatFits_data()
{
    QTest::addColumn<int>("accounts");
    QTest::addColumn<bool>("withAlarms");
    QTest::addColumn<bool>("force");
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("backButton");
    // Page 0 holds the tiles and page 1 the alarms. The last column matters on page 1 alone, since
    // the check takes backButton && page == 1: the two page 0 rows expect a hidden button whatever
    // it says.
    QTest::newRow("one account with alarms") << 1 << true << false << 1 << false;
    QTest::newRow("one account without alarms") << 1 << false << true << 0 << true;
    QTest::newRow("two accounts") << 2 << true << false << 0 << true;
}

void TestMulticoreMenuWidget::opensOnThePageThatFits()
{
    QFETCH(int, accounts);
    QFETCH(bool, withAlarms);
    QFETCH(bool, force);
    QFETCH(int, page);
    QFETCH(bool, backButton);
    QList<TrayAccountItem *> list { item(1, withAlarms ? QList<TrayAlarm> { alarm(10, 5, 30) } : QList<TrayAlarm>()) };
    if (accounts == 2)
        list << item(2, { alarm(20, 4, 10) });
    m_popup->prepareMulticoreWidget(items(list), QDateTime::currentDateTimeUtc(), force);
    // Must come before the checks, because isVisible() is false for a child widget as long as its
    // window is hidden.
    m_popup->show();
    QCOMPARE(m_popup->currentPage(), page);
    QCOMPARE(m_popup->findChild<QPushButton *>("backToMulticoreButton")->isVisible(), backButton && page == 1);
    QCOMPARE(m_popup->tilesModel()->rowCount(), accounts);
    if (page == 1) {
        QVERIFY(!m_popup->findChild<QFrame *>("multiCoreMenuLine2")->isVisible());
        QCOMPARE(m_popup->alarmsModel()->rowCount(), 1);
    }
}

void TestMulticoreMenuWidget::tileClicks_data()
{
    QTest::addColumn<bool>("alarms");
    QTest::addColumn<bool>("hasError");
    QTest::addColumn<bool>("opensWindow");
    QTest::newRow("server with alarms") << true << false << false;
    QTest::newRow("server without alarms") << false << false << true;
    // This server has alarms too, so the row proves that the error decides: the click leads to the
    // server's window and not to the alarm list.
    QTest::newRow("server in error") << true << true << true;
}

void TestMulticoreMenuWidget::tileClicks()
{
    QFETCH(bool, alarms);
    QFETCH(bool, hasError);
    QFETCH(bool, opensWindow);
    const QList<TrayAlarm> list = alarms ? QList<TrayAlarm> { alarm(20, 4, 10), alarm(21, 5, 5) } : QList<TrayAlarm>();
    m_popup->prepareMulticoreWidget(
        items({ item(1, {}), item(2, list, hasError) }), QDateTime::currentDateTimeUtc(), false);
    m_popup->show();
    // Row 1 is the second server. The first one has no alarms and is there so that the popup opens
    // on its tiles, not straight on the alarms of a single account.
    m_popup->serverListViewItemClicked(m_popup->tilesModel()->index(1, 0));
    QCOMPARE(m_windows.calls.contains(QStringLiteral("openServerWindow 2")), opensWindow);
    // A click has one of two outcomes: the server window opens and the popup hides, or the popup
    // stays and turns to the alarms page.
    QCOMPARE(m_popup->isVisible(), !opensWindow);
    if (!opensWindow) {
        QCOMPARE(m_popup->currentPage(), 1);
        QCOMPARE(m_popup->alarmsModel()->rowCount(), 2);
        m_popup->findChild<QPushButton *>("backToMulticoreButton")->click();
        QCOMPARE(m_popup->currentPage(), 0);
    }
}

void TestMulticoreMenuWidget::alarmsAreOrderedAndFiltered()
{
    // The numbers are chosen so that no single key explains the order. Id 3 leads by its status
    // 14, although its down time of 50 is longer than the 20 of id 4. Ids 4 and 2 share status 5
    // and follow by 20 before 300. Id 5 has the shortest time of all, 10, and still must not
    // appear.
    m_popup->prepareMulticoreWidget(
        items({ item(1, { alarm(1, 4, 100), alarm(2, 5, 300), alarm(3, 14, 50), alarm(4, 5, 20), alarm(5, 13, 10) }) }),
        QDateTime::currentDateTimeUtc(), false);
    m_popup->show();
    // Reads the ids from the model that the view itself uses, anew on each call, so the result has
    // the order and the filtering that the user sees.
    const auto shown = [this] {
        QList<int> ids;
        const QAbstractItemModel *model = list("multicoreErrorsListView")->model();
        for (int row = 0; row < model->rowCount(); ++row)
            ids << model->index(row, 0).data(MulticoreMenuWidget::AlarmObjIdRole).toInt();
        return ids;
    };
    // Partial down before down before warning; equal states by the shorter down time first. Down (Acknowledged)
    // has no filter box and never shows.
    QCOMPARE(shown(), (QList<int> { 3, 4, 2, 1 }));
    auto *errors = m_popup->findChild<QCheckBox *>("errorCheckBox");
    auto *warnings = m_popup->findChild<QCheckBox *>("warningCheckBox");
    // A click on a checked box unchecks it. Statuses 5 and 14 both go, which leaves the one
    // warning, id 1.
    errors->click();
    QCOMPARE(shown(), QList<int> { 1 });
    // Unchecking the last box checks both again.
    warnings->click();
    QVERIFY(errors->isChecked() && warnings->isChecked());
    // With both boxes checked the mask is 4 + 16 + 32 = 52.
    QCOMPARE(int(m_popup->statusFilter()), 4 | 16 | 32);
    QCOMPARE(shown(), (QList<int> { 3, 4, 2, 1 }));
}

void TestMulticoreMenuWidget::filterBoxesAreNamedByWhatTheyFilter_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("name");
    QTest::newRow("down") << "errorCheckBox"
                          << "Show sensors in the Down and the Down (Partial) status";
    QTest::newRow("warning") << "warningCheckBox"
                             << "Show sensors in the Warning status";
}

void TestMulticoreMenuWidget::filterBoxesAreNamedByWhatTheyFilter()
{
    QFETCH(QString, box);
    QFETCH(QString, name);
    m_popup->prepareMulticoreWidget(items({ item(1, { alarm(1, 5, 10) }) }), QDateTime::currentDateTimeUtc(), false);
    m_popup->show();
    auto *filter = m_popup->findChild<QCheckBox *>(box);
    // The name and the state are read the way a screen reader gets them. The same interface is
    // asked again after the click, so its state has to follow the box.
    QAccessibleInterface *read = QAccessible::queryAccessibleInterface(filter);
    QCOMPARE(read->role(), QAccessible::CheckBox);
    QCOMPARE(read->text(QAccessible::Name), name);
    QVERIFY(read->state().checked);
    filter->click();
    QVERIFY(!read->state().checked);
    QCOMPARE(filter->toolTip(), name);
}

void TestMulticoreMenuWidget::alarmClickOpensTheSensor()
{
    m_popup->prepareMulticoreWidget(items({ item(1, {}), item(2, { alarm(70, 5, 10), alarm(71, 4, 10) }) }),
        QDateTime::currentDateTimeUtc(), false);
    m_popup->show();
    m_popup->serverListViewItemClicked(m_popup->tilesModel()->index(1, 0));
    // Created after the click on the tile, so it counts what the click on the alarm emits and
    // nothing earlier.
    QSignalSpy clicked(m_manager.get(), &TrayIconManagerBase::sensorClicked);
    // Row 1 is sensor 71: its warning sorts below the down sensor 70. The guid expected next is
    // the one item() made from sqlId 2.
    m_popup->alarmsListViewItemClicked(list("multicoreErrorsListView")->model()->index(1, 0));
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.first().at(0).toString(), QStringLiteral("{guid-2}"));
    QCOMPARE(clicked.first().at(1).toInt(), 71);
    QVERIFY(!m_popup->isVisible());
}

void TestMulticoreMenuWidget::updatedAgoText_data()
{
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<QString>("text");
    // The rows sit on the limits between units, and the values are cut, not rounded: 3599 / 60 is
    // 59.98 and reads 59 minutes, 86399 / 3600 is 23.99 and reads 23 hours. From one full day,
    // 86400 s, the text gives the date.
    QTest::newRow("9 s") << qint64(9) << "Last updated moments ago";
    QTest::newRow("10 s") << qint64(10) << "Last updated 10 second(s) ago";
    QTest::newRow("3599 s") << qint64(3599) << "Last updated 59 minute(s) ago";
    QTest::newRow("3600 s") << qint64(3600) << "Last updated 1 hour(s) ago";
    QTest::newRow("86399 s") << qint64(86399) << "Last updated 23 hour(s) ago";
    QTest::newRow("86400 s") << qint64(86400) << "date";
}

void TestMulticoreMenuWidget::updatedAgoText()
{
    QFETCH(qint64, seconds);
    QFETCH(QString, text);
    const QDateTime updated = QDateTime::currentDateTimeUtc().addSecs(-seconds);
    // The marker "date" is replaced here, because the expected text depends on the moment of the
    // run and on the language's date format.
    if (text == QLatin1String("date"))
        text = QStringLiteral("Last updated on ")
            + Translation::instance()->formatDateTime(updated, QLocale::LongFormat);
    QCOMPARE(MulticoreMenuWidget::updatedAgoText(seconds, updated), text);
    // The popup's own line, from the time it was given.
    m_popup->updateMulticoreWidget(items({ item(1, {}) }), updated);
    QCOMPARE(m_popup->findChild<QLabel *>("lastUpdatedLabel")->text(), text);
    // A time never set reads as moments ago.
    m_popup->updateMulticoreWidget(items({ item(1, {}) }), QDateTime());
    QCOMPARE(m_popup->findChild<QLabel *>("lastUpdatedLabel")->text(), QStringLiteral("Last updated moments ago"));
}

void TestMulticoreMenuWidget::placement_data()
{
    QTest::addColumn<QRect>("tray");
    QTest::addColumn<QRect>("trayScreen");
    QTest::addColumn<QRect>("primary");
    QTest::addColumn<QPoint>("position");
    // A popup of 309 x 497 on a screen whose available area ends at x 1919.
    const QRect screen(0, 0, 1920, 1040);
    // The tray icon's top, 1045, lies below the available area, so the popup ends at the area's
    // lower edge: 1040 - 497 = 543. Horizontally the limit is 1919, the last column as
    // QRect::right() gives it, and not the width 1920.
    QTest::newRow("bottom right") << QRect(1880, 1045, 24, 24) << screen << screen << QPoint(1919 - 309, 1040 - 497);
    QTest::newRow("top right") << QRect(1880, 2, 24, 24) << screen << screen << QPoint(1919 - 309, 25);
    // Here nothing needs clamping. The x is the tray icon's centre, (10 + 33) / 2 = 21 in whole
    // numbers, and the y its last pixel row, 2 + 24 - 1 = 25.
    QTest::newRow("top left") << QRect(10, 2, 24, 24) << screen << screen << QPoint(21, 25);
    // The icon's centre is left of the screen, at about -18, so x is raised to 0.
    QTest::newRow("bottom left, clamped") << QRect(-30, 1045, 24, 24) << screen << screen << QPoint(0, 1040 - 497);
    // A tray on a second monitor: the first position from the primary size, then kept inside the tray's screen.
    QTest::newRow("second monitor") << QRect(3800, 1045, 24, 24) << QRect(1920, 0, 1920, 1040) << screen
                                    << QPoint(1920, 1040 - 497);
}

void TestMulticoreMenuWidget::placement()
{
    QFETCH(QRect, tray);
    QFETCH(QRect, trayScreen);
    QFETCH(QRect, primary);
    QFETCH(QPoint, position);
    QCOMPARE(MulticoreMenuWidget::popupPosition(tray, QSize(309, 497), trayScreen, primary), position);
}

// The button stays disabled from the request until new data arrives. No real check runs here: the
// call to updateMulticoreWidget() plays the part of the answer.
void TestMulticoreMenuWidget::refreshSpinsUntilTheNextUpdate()
{
    QSignalSpy refresh(m_manager.get(), &TrayIconManagerBase::checkNowTriggered);
    auto *button = m_popup->findChild<QWidget *>("refreshButton");
    m_popup->refreshButtonClicked();
    QCOMPARE(refresh.count(), 1);
    QVERIFY(!button->isEnabled());
    m_popup->updateMulticoreWidget(items({ item(1, {}) }), QDateTime::currentDateTimeUtc());
    QVERIFY(button->isEnabled());
}

void TestMulticoreMenuWidget::tileBadges_data()
{
    QTest::addColumn<QList<TrayAlarm>>("alarms");
    QTest::addColumn<bool>("hasError");
    QTest::addColumn<QStringList>("badges");
    QTest::addColumn<QString>("ticketLine");
    QTest::newRow("no alarms") << QList<TrayAlarm>() << false << QStringList() << "Currently no open tickets";
    // An error hides the badges even though there is a down alarm, and its message takes the place
    // of the ticket line.
    QTest::newRow("in error") << QList<TrayAlarm> { alarm(1, 5, 0) } << true << QStringList()
                              << "Error: Could not connect to server.";
    // Each expected entry is the badge's text, a colon and its tool tip. The new down has a badge
    // of its own and is also part of the 3 downs, which are the statuses 5, 5 and 14.
    QTest::newRow("three downs, one new, two warnings")
        << QList<TrayAlarm> { alarm(1, 5, 0, true), alarm(2, 5, 0), alarm(3, 14, 0), alarm(4, 4, 0), alarm(5, 4, 0) }
        << false << QStringList { "New 1:1", "3:3", "2:2" } << "Currently no open tickets";
}

void TestMulticoreMenuWidget::tileBadges()
{
    QFETCH(QList<TrayAlarm>, alarms);
    QFETCH(bool, hasError);
    QFETCH(QStringList, badges);
    QFETCH(QString, ticketLine);
    m_popup->prepareMulticoreWidget(
        items({ item(1, alarms, hasError), item(2, {}, false, 1) }), QDateTime::currentDateTimeUtc(), true);
    m_popup->show();
    // The tile and badge rectangles come from the laid out view, and the tool tips are placed by
    // global position, so the window has to be on screen first.
    QVERIFY(QTest::qWaitForWindowExposed(m_popup));
    QListView *tiles = list("listViewTiles");
    auto *delegate = qobject_cast<MulticoreTilesDelegate *>(tiles->itemDelegate());
    const QModelIndex tile = m_popup->tilesModel()->index(0, 0);
    const QRect rect = tiles->visualRect(tile);
    QStringList seen;
    for (const MulticoreTilesDelegate::Badge &badge : delegate->badges(rect, tile)) {
        // The tool tip over a badge tells its full count.
        QHelpEvent help(QEvent::ToolTip, badge.rect.center(), tiles->viewport()->mapToGlobal(badge.rect.center()));
        // The delegate is called directly with an option that carries nothing but the tile's
        // rectangle, so no real pointer has to rest on the badge.
        QStyleOptionViewItem option;
        option.rect = rect;
        QVERIFY(delegate->helpEvent(&help, tiles, option, tile));
        QTRY_VERIFY(QToolTip::isVisible());
        seen << badge.text + QLatin1Char(':') + QToolTip::text();
        QToolTip::hideText();
    }
    QCOMPARE(seen, badges);
    QCOMPARE(MulticoreTilesDelegate::ticketText(tile), ticketLine);
    QCOMPARE(
        MulticoreTilesDelegate::ticketText(m_popup->tilesModel()->index(1, 0)), QStringLiteral("1 open ticket(s)"));
    // Over the first line no tool tip shows.
    QHelpEvent help(QEvent::ToolTip, rect.topLeft() + QPoint(5, 5), tiles->viewport()->mapToGlobal(rect.topLeft()));
    QStyleOptionViewItem option;
    option.rect = rect;
    // The return value is true here as well, so it does not tell whether a tip was shown. A new
    // event starts out accepted; the delegate has to ignore it for the next check to hold.
    QVERIFY(delegate->helpEvent(&help, tiles, option, tile));
    QVERIFY(!help.isAccepted());
}

void TestMulticoreMenuWidget::bothPagesInBothThemes_data()
{
    ThemedGallery::addThemeRows();
}

void TestMulticoreMenuWidget::bothPagesInBothThemes()
{
    QFETCH(bool, dark);
    ThemedGallery::useDesktopStyle();
    ThemedGallery::Run theme(dark);
    // Covers new and old entries of both kinds, with a second server in error, so that one pair of
    // pictures shows most states of tiles and rows.
    const QList<TrayAlarm> alarms { alarm(1, 5, 60, true), alarm(2, 14, 30), alarm(3, 4, 600), alarm(4, 4, 20, true) };
    m_popup->prepareMulticoreWidget(
        items({ item(1, alarms, false, 3), item(2, {}, true) }), QDateTime::currentDateTimeUtc().addSecs(-75), false);
    m_popup->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_popup));
    const QImage tiles = m_popup->grab().toImage();
    keepThemedPicture(tiles, QStringLiteral("tray-popup-servers"), dark);
    m_popup->serverListViewItemClicked(m_popup->tilesModel()->index(0, 0));
    QCOMPARE(m_popup->currentPage(), 1);
    QTest::qWait(50);
    const QImage alarmsPage = m_popup->grab().toImage();
    keepThemedPicture(alarmsPage, QStringLiteral("tray-popup-alarms"), dark);
    QCOMPARE(theme.parseWarnings(), QStringList());
    // Opaque everywhere, also without a compositor.
    QCOMPARE(alarmsPage.pixelColor(2, alarmsPage.height() - 3).alpha(), 255);
    // Takes a pixel near the lower edge of the tiles page and splits the range 0 to 255 in the
    // middle: below 128 is expected in the dark theme, 128 or more in the light one.
    QCOMPARE(tiles.pixelColor(tiles.width() / 2, tiles.height() - 5).lightness() < 128, dark);
}

void TestMulticoreMenuWidget::statusIconsFollowTheTheme_data()
{
    ThemedGallery::addThemeColumn();
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("status");
    // Two themes with two filters each give four rows.
    for (const bool dark : { false, true }) {
        ThemedGallery::themedRow(dark, "%s down filter") << QStringLiteral("errorCheckBox") << 5;
        ThemedGallery::themedRow(dark, "%s warning filter") << QStringLiteral("warningCheckBox") << 4;
    }
}

// The popup's status filters and the tray icon show the active theme's status icons; the filters' edges keep 4.5:1
// against the popup.
void TestMulticoreMenuWidget::statusIconsFollowTheTheme()
{
    QFETCH(bool, dark);
    QFETCH(QString, box);
    QFETCH(int, status);
    ThemedGallery::useDesktopStyle();
    const ThemedGallery::Run theme(dark);
    // Made after the theme is set, unlike the manager from init(), whose popup already existed by
    // then. Being declared after the theme, it is also destroyed before it.
    GenericTrayIconManager manager;
    manager.createTrayIcon();
    MulticoreMenuWidget *popup = manager.popup();
    popup->show();
    QVERIFY(QTest::qWaitForWindowExposed(popup));
    QCOMPARE(Contrast::iconEdgeGaps(*popup->findChild<QCheckBox *>(box)), 0);
    // Passes 1, 1, 0, 0 for status 5 and 0, 0, 1, 1 for status 4, so the status under test is the
    // one that decides the tray icon.
    manager.setStatusCounts(status == 5 ? 1 : 0, status == 5 ? 1 : 0, status == 4 ? 1 : 0, status == 4 ? 1 : 0, false);
    // QIcon has no comparison operator, so both icons are rendered at 22 x 22 and compared as
    // images.
    QCOMPARE(
        manager.trayIcon()->icon().pixmap(22, 22).toImage(), QIcon(statusIconPath(status)).pixmap(22, 22).toImage());
}

VRAX_APPLICATION_TEST_MAIN(TestMulticoreMenuWidget)
#include "tst_multicoremenuwidget.moc"
