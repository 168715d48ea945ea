/*
 * Drives the navigation column with clicks, keys, pointer moves and resizes, then checks which
 * button is checked, which destination is announced and whether the Devices filter box is open.
 * View factories are registered before a test builds its own pane, because entries without a
 * factory are expected to be disabled. Layout, animation and pointer events arrive through the
 * event loop, so tests wait with a bound or flush posted layout requests before they look at
 * positions. The helpers in the unnamed namespace bring a pane to a known state and return null if
 * it is not reached in time.
 */
#include "desktop/views/NavigationWidget.h"
#include "desktop/views/ToolButtonProxyStyle.h"
#include "desktop/widgets/controls/BadgedToolButton.h"
#include "support/ApplicationTestMain.h"
#include "support/Contrast.h"
#include "support/InterfaceLanguage.h"
#include "support/ThemedGallery.h"

#include <QApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QToolButton>

namespace {

// Shared by init() and cleanup(), so whatever is registered is also unregistered. Adding a
// destination here changes which buttons start enabled and which entries the arrow keys stop at.
const QList<Navigator::Destination> builtDestinations = { Navigator::Devices, Navigator::FavoriteDevices,
    Navigator::Libraries, Navigator::Alarms, Navigator::Maps, Navigator::Logs, Navigator::Tickets, Navigator::Tools };

// Searches all descendants, so it also finds the two buttons of the filter box. Callers use the
// result unchecked: the name must be the objectName of a button in the pane.
QToolButton *child(const NavigationWidget &pane, const char *name)
{
    return pane.findChild<QToolButton *>(QLatin1String(name));
}

// Returning the whole list lets a comparison with a one-element list prove two things at once:
// that button is checked, and no other is.
QList<QToolButton *> checkedButtons(const NavigationWidget &pane)
{
    QList<QToolButton *> checked;
    for (QToolButton *button : pane.findChildren<QToolButton *>()) {
        if (button->isChecked())
            checked << button;
    }
    return checked;
}

// A pane at the left of a wider window, on Devices with the filter box open; the pointer can leave it for the window.
NavigationWidget *paneOnDevices(QWidget &window)
{
    // The pane covers x from 0 to 99 of the 400, so a move to (300, 400) in the window is off the
    // pane. The height of 800 keeps it above the 700 pixel limit for the compact form.
    window.resize(400, 800);
    // The window owns the pane, so the pane lives as long as the caller's window. There is no
    // layout in the window, hence the explicit geometry.
    auto *pane = new NavigationWidget(&window);
    pane->setGeometry(0, 0, 100, 800);
    window.show();
    child(*pane, "devicesButton")->click();
    // Exposure comes first, then the end of the opening animation, seen when the box has reached
    // its size hint. The outcome is handed back as a pointer because QVERIFY can only leave a
    // function that returns void; callers verify the pointer instead.
    const bool open = QTest::qWaitForWindowExposed(&window, TestWaits::bound)
        && QTest::qWaitFor(
            [pane] { return pane->filterBox()->height() == pane->filterBox()->sizeHint().height(); }, TestWaits::bound);
    return open ? pane : nullptr;
}

// The same pane in an active window, with the keyboard on Devices.
NavigationWidget *activePaneOnDevices(QWidget &window)
{
    NavigationWidget *pane = paneOnDevices(window);
    if (!pane)
        return nullptr;
    // QApplication::focusWidget() is null while no window of the application is active, and the
    // key tests send their keys to that widget.
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window, TestWaits::bound))
        return nullptr;
    // Focus and check are on different buttons from here: the keyboard is on Devices, while the
    // earlier click left All Objects checked.
    child(*pane, "devicesButton")->setFocus(Qt::TabFocusReason);
    return pane;
}

// The order must match the column from top to bottom, since entriesBelow() relies on it. The two
// filter entries are not part of it.
const char *const mainButtons[] = { "devicesButton", "librariesButton", "sensorsButton", "alarmsButton", "mapsButton",
    "reportsButton", "logsButton", "ticketsButton", "toolsButton" };

// The main entries below that one that can be chosen, in the column's order.
QList<QToolButton *> entriesBelow(const NavigationWidget &pane, const char *name)
{
    QList<QToolButton *> entries;
    // The flag is raised only after an entry has been looked at, so the named entry itself is left
    // out. For Libraries the scan skips the disabled sensors and reports and gives alarms, maps,
    // logs, tickets and tools. An unknown name gives an empty list.
    bool below = false;
    for (const char *entry : mainButtons) {
        QToolButton *button = child(pane, entry);
        if (below && button->isEnabled())
            entries.append(button);
        below = below || qstrcmp(entry, name) == 0;
    }
    return entries;
}

} // namespace

// Qt Test runs init() and cleanup() around each test function, and around each row where a _data
// function supplies rows, so no row inherits the registrations of another.
class tst_NavigationWidget : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Sensors and reports stand for views that are not built: the pane must not offer them. The pane
        // only asks whether a view exists; it never builds one.
        for (Navigator::Destination destination : builtDestinations)
            Navigator::registerViewFactory(
                destination, [](Account *, EventBus *, BaseNavigationParameters *, QWidget *) -> NavigatableWidget * {
                    return nullptr;
                });
    }

    // showingTicketsKeepsAnUnbuiltViewDisabled() has already unregistered Tickets when this runs,
    // so unregistering a destination twice has to be harmless.
    void cleanup()
    {
        for (Navigator::Destination destination : builtDestinations)
            Navigator::unregisterViewFactory(destination);
    }

    void startsWithNothingCheckedAndOnlyBuiltViewsEnabled()
    {
        NavigationWidget pane;
        QVERIFY(checkedButtons(pane).isEmpty());
        // isHidden() tells whether the box itself was hidden. isVisible() would be false here in
        // either case, because the pane has not been shown.
        QVERIFY(!pane.filterBox()->isHidden());
        QCOMPARE(pane.width(), 100);
        // Nine main entries plus All Objects and Favorites in the filter box.
        QCOMPARE(pane.findChildren<QToolButton *>().size(), 11);
        for (const char *name : { "devicesButton", "allDevicesButton", "favDevicesButton", "librariesButton",
                 "alarmsButton", "mapsButton", "logsButton", "ticketsButton", "toolsButton" })
            QVERIFY2(child(pane, name)->isEnabled(), name);
        for (const char *name : { "sensorsButton", "reportsButton" })
            QVERIFY2(!child(pane, name)->isEnabled(), name);
        // An icon with no available sizes has nothing to draw, as when its image cannot be found.
        // The disabled entries need an icon too, so this goes through all nine.
        for (const char *name : mainButtons)
            QVERIFY2(!child(pane, name)->icon().availableSizes().isEmpty(), name);
    }

    void clicksAnnounceTheirDestination_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<Navigator::Destination>("destination");
        QTest::addColumn<bool>("filterShown");
        QTest::newRow("devices") << "devicesButton" << Navigator::Devices << true;
        // Devices and All Objects announce the same destination; the favorites have one of their
        // own. These three rows are the ones that keep the filter box shown.
        QTest::newRow("all objects") << "allDevicesButton" << Navigator::Devices << true;
        QTest::newRow("favorites") << "favDevicesButton" << Navigator::FavoriteDevices << true;
        QTest::newRow("libraries") << "librariesButton" << Navigator::Libraries << false;
        QTest::newRow("alarms") << "alarmsButton" << Navigator::Alarms << false;
        QTest::newRow("maps") << "mapsButton" << Navigator::Maps << false;
        QTest::newRow("logs") << "logsButton" << Navigator::Logs << false;
        QTest::newRow("tickets") << "ticketsButton" << Navigator::Tickets << false;
        QTest::newRow("tools") << "toolsButton" << Navigator::Tools << false;
    }

    void clicksAnnounceTheirDestination()
    {
        QFETCH(QString, button);
        QFETCH(Navigator::Destination, destination);
        QFETCH(bool, filterShown);
        NavigationWidget pane;
        pane.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pane, TestWaits::bound));
        // Created just before the click, so the count of one covers the click alone and not
        // anything emitted while the pane was built or shown.
        QSignalSpy announced(&pane, &NavigationWidget::navigationChanged);
        child(pane, qPrintable(button))->click();
        QCOMPARE(announced.size(), 1);
        // The first emission's first argument. Comparing the size beforehand makes sure there is
        // one to read.
        QCOMPARE(announced.first().first().value<Navigator::Destination>(), destination);
        QCOMPARE(!pane.filterBox()->isHidden(), filterShown);
        const QList<QToolButton *> checked = checkedButtons(pane);
        QCOMPARE(checked.size(), 1);
        // Devices hands its check to All Objects.
        QCOMPARE(checked.first(),
            button == "devicesButton" ? child(pane, "allDevicesButton") : child(pane, qPrintable(button)));
    }

    void setDestinationMarksWithoutAnnouncing_data()
    {
        // Kept as int so that rows can also hold values that have no button; the test casts them
        // to the enum.
        QTest::addColumn<int>("destination");
        QTest::addColumn<QString>("checked");
        QTest::addColumn<bool>("filterShown");
        QTest::newRow("devices") << 1 << "allDevicesButton" << true;
        QTest::newRow("favourites") << 2 << "favDevicesButton" << true;
        QTest::newRow("maps") << 6 << "mapsButton" << false;
        QTest::newRow("tools") << 11 << "toolsButton" << false;
        // A destination without a button moves the mark from Logs to All Objects and opens the
        // filter, rather than leaving Logs marked or nothing checked.
        QTest::newRow("no button: 10") << 10 << "allDevicesButton" << true;
        QTest::newRow("no button: 14") << 14 << "allDevicesButton" << true;
    }

    void setDestinationMarksWithoutAnnouncing()
    {
        QFETCH(int, destination);
        QFETCH(QString, checked);
        QFETCH(bool, filterShown);
        NavigationWidget pane;
        pane.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pane, TestWaits::bound));
        // Start away from Devices, so the filter box is closed and must open again where the destination asks.
        pane.setDestination(Navigator::Logs);
        QVERIFY(pane.filterBox()->isHidden());
        // Starts after the move to Logs, so it watches only the call under test.
        QSignalSpy announced(&pane, &NavigationWidget::navigationChanged);
        pane.setDestination(Navigator::Destination(destination));
        QVERIFY(announced.isEmpty());
        QCOMPARE(checkedButtons(pane), QList<QToolButton *> { child(pane, qPrintable(checked)) });
        QCOMPARE(!pane.filterBox()->isHidden(), filterShown);
    }

    void filterBoxClosesAtOnceAndOpensAnimated()
    {
        NavigationWidget pane;
        pane.resize(100, 800);
        pane.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pane, TestWaits::bound));
        child(pane, "devicesButton")->click();
        // The pointer is not moved onto the pane in this test, so the box folds at once. With the
        // pointer over the column the fold waits, as entriesStayUnderThePointerUntilItLeaves()
        // shows.
        child(pane, "librariesButton")->click();
        QVERIFY(pane.filterBox()->isHidden());
        // setChecked() instead of click(): the box must follow the checked state however it was
        // changed.
        child(pane, "favDevicesButton")->setChecked(true);
        QVERIFY(!pane.filterBox()->isHidden());
        // No events are processed between the check and this line, so the animation has not taken
        // a step yet: the box is shown but still has no height.
        QCOMPARE(pane.filterBox()->height(), 0);
        // The box grows in steps; once the animation ends, the layout gives it its own height again.
        QTRY_VERIFY(pane.filterBox()->height() > 0);
        QTRY_COMPARE(pane.filterBox()->height(), pane.filterBox()->sizeHint().height());
        // Open already: choosing All Objects does not replay the opening.
        child(pane, "allDevicesButton")->click();
        // Read without waiting, since a replayed opening would start from height 0 and could be
        // back at full height by the time a wait ended.
        QCOMPARE(pane.filterBox()->height(), pane.filterBox()->sizeHint().height());
    }

    // Leaving Devices folds its filter box only once the pointer has left the column: a second click where the user
    // saw Alarms must still land on Alarms, not on the entry that moved up into its place.
    void entriesStayUnderThePointerUntilItLeaves()
    {
        QWidget window;
        NavigationWidget *pane = paneOnDevices(window);
        QVERIFY(pane);
        QToolButton *alarms = child(*pane, "alarmsButton");
        // Held in the pane's coordinates, so the same spot can be asked for later with childAt(),
        // after the entries may have moved.
        const QPoint point = alarms->mapTo(pane, alarms->rect().center());
        QTest::mouseMove(pane, point);
        // The fold is put off only while the pane knows the pointer is on it, so the click must
        // not come before the enter event.
        QTRY_VERIFY(pane->underMouse());

        QSignalSpy announced(pane, &NavigationWidget::navigationChanged);
        QTest::mouseClick(alarms, Qt::LeftButton, {}, alarms->rect().center());
        QCOMPARE(announced.size(), 1);
        QCOMPARE(announced.first().first().value<Navigator::Destination>(), Navigator::Alarms);
        // Carries out any pending layout now. Without it, Alarms could still be found at the point
        // merely because a move had not been applied yet.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCOMPARE(pane->childAt(point), alarms);
        QVERIFY(!pane->filterBox()->isHidden());

        // Leaves the pane but stays in the window. The hiding is awaited first and the new
        // positions after it, because the layout follows the hiding.
        QTest::mouseMove(&window, QPoint(300, 400));
        QTRY_VERIFY(pane->filterBox()->isHidden());
        QTRY_VERIFY(pane->childAt(point) != alarms);
        QCOMPARE(checkedButtons(*pane), QList<QToolButton *> { alarms });
    }

    // Back to Devices before the pointer left: the box that is still open stays open, without a new animation.
    void returningToDevicesKeepsTheBoxOpen()
    {
        QWidget window;
        NavigationWidget *pane = paneOnDevices(window);
        QVERIFY(pane);
        QToolButton *logs = child(*pane, "logsButton");
        QTest::mouseMove(pane, logs->mapTo(pane, logs->rect().center()));
        QTRY_VERIFY(pane->underMouse());
        QTest::mouseClick(logs, Qt::LeftButton, {}, logs->rect().center());
        QToolButton *favourites = child(*pane, "favDevicesButton");
        QTest::mouseClick(favourites, Qt::LeftButton, {}, favourites->rect().center());
        // Full height straight after the click shows that no opening was started, as that would
        // begin at 0.
        QCOMPARE(pane->filterBox()->height(), pane->filterBox()->sizeHint().height());
        QTest::mouseMove(&window, QPoint(300, 400));
        QTRY_VERIFY(!pane->underMouse());
        // Choosing Logs left a fold waiting for the pointer to leave. Returning to the favorites
        // must cancel it, or the box would close here under a checked filter entry.
        QVERIFY(!pane->filterBox()->isHidden());
        QCOMPARE(checkedButtons(*pane), QList<QToolButton *> { favourites });
    }

    // The arrow keys go from entry to entry as the column shows them, choosing each: with the Devices filter folded,
    // Down from Libraries went back to All Objects, which the toolkit still found where it was before it folded.
    // Devices itself shows All Objects. An entry whose view this program does not build is passed over.
    void arrowKeysFollowTheEntriesShown_data()
    {
        QTest::addColumn<QByteArrayList>("keys");
        QTest::addColumn<QString>("focused");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("into the filter") << QByteArrayList { "Down" } << "allDevicesButton"
                                         << "allDevicesButton";
        // From Devices the three steps are All Objects, Favorites and Libraries; reaching
        // Libraries folds the filter.
        QTest::newRow("past the filter") << QByteArrayList { "Down", "Down", "Down" } << "librariesButton"
                                         << "librariesButton";
        // Empty names tell the test to work out the expected entry with entriesBelow(). With the
        // factories from init() that is Alarms, as sensors is disabled.
        QTest::newRow("below Libraries") << QByteArrayList { "Down", "Down", "Down", "Down" } << ""
                                         << "";
        // With the filter folded, Up from Libraries goes straight to Devices. The focus stays on
        // Devices while the check goes to All Objects, so the two columns differ.
        QTest::newRow("above Libraries") << QByteArrayList { "Down", "Down", "Down", "Up" } << "devicesButton"
                                         << "allDevicesButton";
        // At the top, Up neither wraps round to the last entry nor changes what is checked.
        QTest::newRow("column's top") << QByteArrayList { "Up" } << "devicesButton"
                                      << "allDevicesButton";
    }

    void arrowKeysFollowTheEntriesShown()
    {
        QFETCH(QByteArrayList, keys);
        QFETCH(QString, focused);
        QFETCH(QString, chosen);
        QWidget window;
        NavigationWidget *pane = activePaneOnDevices(window);
        QVERIFY(pane);
        for (const QByteArray &key : keys) {
            // The focused widget is looked up again for each key, because the previous key may
            // have moved the focus.
            QTest::keyClick(QApplication::focusWidget(), key == "Down" ? Qt::Key_Down : Qt::Key_Up);
            // Applies the folding or unfolding caused by this key, so the next one meets the
            // column as it would be shown.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        }
        if (focused.isEmpty()) {
            // The first entry below Libraries that this program can show.
            const QList<QToolButton *> below = entriesBelow(*pane, "librariesButton");
            // first() must not be called on an empty list.
            QVERIFY(!below.isEmpty());
            focused = chosen = below.first()->objectName();
        }
        QCOMPARE(QApplication::focusWidget()->objectName(), focused);
        QCOMPARE(checkedButtons(*pane), QList<QToolButton *> { child(*pane, qPrintable(chosen)) });
    }

    // A clicked entry takes the keyboard, and the arrow keys go on from it: after a click on Libraries, Down went on
    // from the entry the keyboard had been on before (Devices, to All Objects).
    void arrowKeysGoOnFromAClickedEntry()
    {
        QWidget window;
        NavigationWidget *pane = activePaneOnDevices(window);
        QVERIFY(pane);
        QToolButton *libraries = child(*pane, "librariesButton");
        // Sends real press and release events, where click() would send none, so the focus moves
        // as it does for a user.
        QTest::mouseClick(libraries, Qt::LeftButton, {}, libraries->rect().center());
        // Checked before the key is sent, since keyClick() addresses Libraries directly and would
        // not by itself show that the click had moved the focus.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(libraries));
        QTest::keyClick(libraries, Qt::Key_Down);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const QList<QToolButton *> below = entriesBelow(*pane, "librariesButton");
        QVERIFY(!below.isEmpty());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(below.first()));
    }

    void ticketBadge_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<QString>("text");
        // Zero and negative counts show no badge; 99 is the last count written out, and from 100
        // on the text stays ">99". The text in the hidden rows is not compared.
        QTest::newRow("zero") << 0 << false << "";
        QTest::newRow("negative") << -3 << false << "";
        QTest::newRow("one") << 1 << true << "1";
        QTest::newRow("99") << 99 << true << "99";
        QTest::newRow("100") << 100 << true << ">99";
        QTest::newRow("5000") << 5000 << true << ">99";
    }

    void ticketBadge()
    {
        QFETCH(int, count);
        QFETCH(bool, visible);
        QFETCH(QString, text);
        NavigationWidget pane;
        pane.setTicketCount(count);
        QCOMPARE(pane.ticketsButton()->isBadgeVisible(), visible);
        if (visible)
            QCOMPARE(pane.ticketsButton()->badgeText(), text);
    }

    void onlyTicketsCanBeHidden()
    {
        NavigationWidget pane;
        // Neither this call nor showing Libraries may change anything: Alarms must still be
        // visible afterwards. Hiding Tickets comes before show(), so showing the pane must not
        // bring it back.
        pane.hideDestination(Navigator::Alarms);
        pane.hideDestination(Navigator::Tickets);
        pane.showDestination(Navigator::Libraries);
        pane.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pane, TestWaits::bound));
        QVERIFY(child(pane, "alarmsButton")->isVisible());
        QVERIFY(child(pane, "ticketsButton")->isHidden());
        // Hiding must also disable the button, and showing it again must enable it, as long as its
        // view has a factory.
        QVERIFY(!child(pane, "ticketsButton")->isEnabled());
        pane.showDestination(Navigator::Tickets);
        QVERIFY(child(pane, "ticketsButton")->isVisible());
        QVERIFY(child(pane, "ticketsButton")->isEnabled());
    }

    void showingTicketsKeepsAnUnbuiltViewDisabled()
    {
        // Removed before the pane is built, so the pane never sees a factory for Tickets. Showing
        // the entry must then undo the hiding only, not enable it.
        Navigator::unregisterViewFactory(Navigator::Tickets);
        NavigationWidget pane;
        pane.hideDestination(Navigator::Tickets);
        pane.showDestination(Navigator::Tickets);
        QVERIFY(!pane.ticketsButton()->isHidden());
        QVERIFY(!pane.ticketsButton()->isEnabled());
    }

    void compactAtSevenHundredPixelsOrLess()
    {
        NavigationWidget pane;
        pane.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pane, TestWaits::bound));
        // The limit is inclusive: 700 gives the compact form with 16 pixel icons beside the text,
        // 701 the normal one with 32 pixel icons above it.
        pane.resize(100, 700);
        QTRY_VERIFY(pane.isCompact());
        QCOMPARE(child(pane, "mapsButton")->iconSize(), QSize(16, 16));
        QCOMPARE(child(pane, "mapsButton")->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
        // In the compact form the filter entries give up their icon space altogether.
        QCOMPARE(child(pane, "allDevicesButton")->iconSize(), QSize(0, 0));
        pane.resize(100, 701);
        QTRY_VERIFY(!pane.isCompact());
        QCOMPARE(child(pane, "mapsButton")->iconSize(), QSize(32, 32));
        QCOMPARE(child(pane, "mapsButton")->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    }

    // In German too, the entry names its page as the page names itself.
    void germanEntryNamesItsPage()
    {
        // Must be in place before the pane is built, so that its texts are looked up in German,
        // and it outlives the pane because locals are destroyed in reverse order.
        InterfaceLanguage german(QStringLiteral("de"));
        QVERIFY(german.isInstalled());
        NavigationWidget pane;
        QCOMPARE(child(pane, "librariesButton")->text(), QCoreApplication::translate("LibrariesView", "Libraries"));
        // translate() returns the source text when it finds no translation, so the comparison
        // above would also hold if both sides had stayed English. The literal rules that out.
        QCOMPARE(child(pane, "librariesButton")->text(), QStringLiteral("Bibliotheken"));
    }

    void cutTextIsElidedWithTheFullTextAsTooltip()
    {
        NavigationWidget pane;
        QToolButton *button = child(pane, "librariesButton");
        button->setText(QStringLiteral("A library text far too long for the pane"));
        pane.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pane, TestWaits::bound));
        QTRY_COMPARE(button->toolTip(), button->text());
        button->setText(QStringLiteral("L"));
        // Paints the short text at once instead of waiting for a scheduled update. A text that
        // fits must clear the tooltip left by the long one.
        button->repaint();
        QTRY_COMPARE(button->toolTip(), QString());
    }

    void iconsStandOutFromThePane_data()
    {
        // Supplies the "dark" column that the test fetches, so it comes before the other two, in
        // the order in which a row is filled.
        ThemedGallery::addThemeColumn();
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("entry");
        // The pane's background under an entry, plain, under the pointer and selected.
        for (const bool dark : { false, true }) {
            // Two themes, three backgrounds and nine buttons make 54 rows.
            for (const char *entry : { "navigation_background", "navigation_hover", "navigation_highlight" }) {
                for (const char *button : mainButtons)
                    ThemedGallery::themedRow(dark, "%s %s on %s", button, entry)
                        << QString::fromLatin1(button) << QString::fromLatin1(entry);
            }
        }
    }

    // The destinations' icons keep the contrast asked of text (4.5:1) against every entry of both themes' panes.
    void iconsStandOutFromThePane()
    {
        QFETCH(bool, dark);
        QFETCH(QString, button);
        QFETCH(QString, entry);
        // Set up before the pane, so the icons are made under the theme being tested, and kept to
        // the end of the test.
        const ThemedGallery::Run theme(dark);
        QColor background = ThemedGallery::themeColour(dark, entry);
        // A transparent pane shows the window's background.
        if (background.alpha() == 0)
            background = ThemedGallery::themeColour(dark, QStringLiteral("primary_background"));
        QVERIFY(background.isValid());
        const NavigationWidget pane;
        // 32 pixels is the icon size of the normal form. pixmap() uses the normal mode unless told
        // otherwise, so sensors and reports are judged by their normal icons too, not by greyed
        // ones.
        const QImage icon = child(pane, qPrintable(button))->icon().pixmap(32, 32).toImage();
        QImage picture(icon.size(), QImage::Format_RGB32);
        picture.fill(background);
        QPainter(&picture).drawImage(0, 0, icon);
        int drawn = 0;
        for (int y = 0; y < icon.height(); ++y) {
            // Counts fully opaque pixels only. Softened edges blend into the background and cannot
            // be expected to reach the contrast.
            for (int x = 0; x < icon.width(); ++x)
                drawn += icon.pixelColor(x, y).alpha() == 255;
        }
        const int standingOut = Contrast::pixelsStandingOut(picture, picture.rect(), background, 4.5);
        // An icon without opaque pixels would pass the comparison as 0 >= 0, hence the first
        // condition. More pixels than the opaque ones may stand out, since dense edge pixels can
        // reach the contrast as well.
        QVERIFY2(drawn > 0 && standingOut >= drawn,
            qPrintable(QStringLiteral("%1 of %2 pixels on %3").arg(standingOut).arg(drawn).arg(background.name())));
    }

    void deletingAButtonDeletesItsStyle()
    {
        NavigationWidget pane;
        QToolButton *button = child(pane, "mapsButton");
        // QPointer turns null when its object is destroyed, which makes the deletion visible
        // without touching freed memory.
        QPointer<QStyle> style = button->style();
        // Without a style of its own the button would return the application's style, and the test
        // would be watching the wrong object.
        QVERIFY(qobject_cast<ToolButtonProxyStyle *>(style.data()));
        // QWidget does not own the style set on it, so its deletion has to be tied to the button
        // explicitly. Deleting the button also removes it from its parent, so the pane does not
        // delete it again.
        delete button;
        QVERIFY(style.isNull());
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so the moc output has to be included here,
// after the definition.
VRAX_APPLICATION_TEST_MAIN(tst_NavigationWidget)
#include "tst_navigationwidget.moc"
