/*
 * Drives the pane of view buttons with clicks, keys and calls, then reads back which button is
 * checked and what navigationChanged announced. The rule under test is that a click on an
 * unchecked button is announced, while setCurrentDestination and clearSelection move the check
 * mark silently. The More menu is covered apart from that: it opens on its entry from the
 * keyboard, and triggering the entry asks for the share dialog.
 */
#include "desktop/dashboard/NavigationMulticoreWidget.h"
#include "support/ApplicationTestMain.h"
#include "support/Contrast.h"
#include "support/PressKeys.h"
#include "support/ThemedGallery.h"

#include <QMenu>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>

namespace {

// The dashboard has to stay first: clicksAnnounceOnlyANewChoice skips it with mid(1), because a
// new pane starts with it checked.
const QList<Navigator::Destination> destinations { Navigator::PolyvaneDashboardPage, Navigator::PolyvaneDetailsPage,
    Navigator::PolyvaneStatisticsPage, Navigator::PolyvaneSetsPage, Navigator::PolyvaneDevicesPage };

// Asks the buttons themselves, so the tests compare what is shown and not a value the pane keeps
// beside it. None means that no button is checked.
Navigator::Destination checkedDestination(const NavigationMulticoreWidget &pane)
{
    for (Navigator::Destination destination : destinations) {
        if (pane.button(destination)->isChecked())
            return destination;
    }
    return Navigator::None;
}

} // namespace

class tst_NavigationMulticoreWidget : public QObject
{
    Q_OBJECT

private slots:
    void clicksAnnounceOnlyANewChoice()
    {
        NavigationMulticoreWidget pane;
        pane.show();
        QCOMPARE(checkedDestination(pane), Navigator::PolyvaneDashboardPage);
        QSignalSpy changes(&pane, &NavigationMulticoreWidget::navigationChanged);
        // The dashboard is checked from the start, so this click is no new choice.
        QTest::mouseClick(pane.button(Navigator::PolyvaneDashboardPage), Qt::LeftButton);
        QVERIFY(changes.isEmpty());
        for (Navigator::Destination destination : destinations.mid(1)) {
            QTest::mouseClick(pane.button(destination), Qt::LeftButton);
            QCOMPARE(changes.count(), 1);
            // Taking the signal out empties the spy, so the count of 1 holds afresh for the next
            // button.
            QCOMPARE(changes.takeFirst().constFirst().value<Navigator::Destination>(), destination);
            QCOMPARE(checkedDestination(pane), destination);
        }
    }

    void windowChoicesAreSilent_data()
    {
        // An int, so that a row can hold a bare number such as 17, which the test casts to a
        // destination.
        QTest::addColumn<int>("destination");
        QTest::addColumn<Navigator::Destination>("checked");

        QTest::newRow("details") << int(Navigator::PolyvaneDetailsPage) << Navigator::PolyvaneDetailsPage;
        QTest::newRow("overview") << int(Navigator::PolyvaneDevicesPage) << Navigator::PolyvaneDevicesPage;
        QTest::newRow("dashboard") << int(Navigator::PolyvaneDashboardPage) << Navigator::PolyvaneDashboardPage;
        // A destination without a button here falls back to the dashboard instead of leaving the
        // earlier choice checked.
        QTest::newRow("a server destination") << int(Navigator::Sensors) << Navigator::PolyvaneDashboardPage;
        QTest::newRow("beyond the pane") << 17 << Navigator::PolyvaneDashboardPage;
    }

    void windowChoicesAreSilent()
    {
        QFETCH(int, destination);
        QFETCH(Navigator::Destination, checked);

        NavigationMulticoreWidget pane;
        // No row expects this page, so each row has to move the check mark to pass.
        pane.setCurrentDestination(Navigator::PolyvaneSetsPage);
        QSignalSpy changes(&pane, &NavigationMulticoreWidget::navigationChanged);
        pane.setCurrentDestination(Navigator::Destination(destination));
        QCOMPARE(checkedDestination(pane), checked);
        QVERIFY(changes.isEmpty());
    }

    void afterClearingEveryButtonAnnouncesItself()
    {
        NavigationMulticoreWidget pane;
        pane.show();
        pane.setCurrentDestination(Navigator::PolyvaneDetailsPage);
        QSignalSpy changes(&pane, &NavigationMulticoreWidget::navigationChanged);
        // Clearing has to forget the choice altogether: the click on the same Details button below
        // then counts as a new one and is announced once.
        pane.clearSelection();
        QCOMPARE(checkedDestination(pane), Navigator::None);
        QVERIFY(changes.isEmpty());
        QTest::mouseClick(pane.button(Navigator::PolyvaneDetailsPage), Qt::LeftButton);
        QCOMPARE(changes.count(), 1);
        QCOMPARE(changes.constFirst().constFirst().value<Navigator::Destination>(), Navigator::PolyvaneDetailsPage);
    }

    void disabledViewsCannotBeChosen()
    {
        NavigationMulticoreWidget pane;
        pane.show();
        // This button is not the checked one, so its click would be announced if it were still
        // enabled.
        pane.setDestinationEnabled(Navigator::PolyvaneSetsPage, false);
        QSignalSpy changes(&pane, &NavigationMulticoreWidget::navigationChanged);
        QTest::mouseClick(pane.button(Navigator::PolyvaneSetsPage), Qt::LeftButton);
        QVERIFY(changes.isEmpty());
        QCOMPARE(checkedDestination(pane), Navigator::PolyvaneDashboardPage);
    }

    void checkedButtonsReadAlike_data() { ThemedGallery::addThemeRows(); }

    // Whichever view is chosen, its button shows the same readable background behind its light label.
    void checkedButtonsReadAlike()
    {
        QFETCH(bool, dark);
        ThemedGallery::useDesktopStyle();
        ThemedGallery::Run theme(dark);
        NavigationMulticoreWidget pane;
        pane.resize(100, 600);
        pane.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pane));
        // Parks the pointer 200 pixels to the right of the pane, as a button under it could be
        // drawn with its hover background.
        QCursor::setPos(pane.mapToGlobal(QPoint(pane.width() + 200, 0)));
        QSet<QRgb> backgrounds;
        for (Navigator::Destination destination : destinations) {
            pane.setCurrentDestination(destination);
            QToolButton *button = pane.button(destination);
            // The label covers fewer pixels than the area behind it, so the most frequent colour
            // of the picture is taken as the background.
            const QColor background = Contrast::mostFrequentColour(button->grab().toImage());
            const QColor label = button->palette().color(button->foregroundRole());
            // 4.5:1 is the least contrast WCAG asks of text of normal size.
            QVERIFY2(Contrast::ratio(background, label) >= 4.5,
                qPrintable(button->text() + ": " + label.name() + " on " + background.name()));
            backgrounds.insert(background.rgb());
        }
        // The set holds one entry only if all five buttons gave the same RGB value.
        QCOMPARE(backgrounds.size(), 1);
    }

    void moreMenuOpensFromTheKeyboard_data() { addPressKeyRows(); }

    // The More button is the last Tab stop of the pane: each key that presses a button opens its menu, on its entry.
    void moreMenuOpensFromTheKeyboard()
    {
        QFETCH(int, key);
        NavigationMulticoreWidget pane;
        pane.show();
        pane.activateWindow();
        // Key focus takes effect in an active window only, so the wait has to come before
        // setFocus.
        QVERIFY(QTest::qWaitForWindowActive(&pane));
        auto *button = pane.findChild<QToolButton *>(QStringLiteral("polyvaneMoreButton"));
        button->setFocus(Qt::TabFocusReason);
        QMenu *more = pane.findChild<QMenu *>();
        QSignalSpy shown(more, &QMenu::aboutToShow);
        // The menu runs its own loop until it closes: looked at and closed from within it once it has shown. It
        // opens on its entry, which a reader then reads (on none, a reader heard only the window's name).
        QAction *active = nullptr;
        // Has to be queued before the key press, which does not return while the menu is open. The
        // menu is closed even if no entry became active: the pointer then stays null and the last
        // comparison fails, instead of the test hanging.
        QTimer::singleShot(0, more, [&] {
            (void)QTest::qWaitFor([&] { return more->activeAction() != nullptr; });
            active = more->activeAction();
            more->close();
        });
        QTest::keyClick(button, Qt::Key(key));
        QCOMPARE(shown.count(), 1);
        QCOMPARE(active, more->actions().constFirst());
    }

    // The window answers the More menu's entry (the window manager's tests open the dialog through it).
    void moreMenuAsksForTheShareDialog()
    {
        NavigationMulticoreWidget pane;
        QMenu *more = pane.findChild<QMenu *>();
        QVERIFY(more);
        QCOMPARE(more->property("menuType").toString(), QStringLiteral("polyvaneControls"));
        QCOMPARE(more->actions().size(), 1);
        QAction *share = more->actions().constFirst();
        // A doubled ampersand is shown as a single one; a lone one would mark a shortcut letter.
        QCOMPARE(share->text(), QStringLiteral("Configuration Import && Export"));
        QVERIFY(share->isEnabled());
        QSignalSpy requests(&pane, &NavigationMulticoreWidget::configShareRequested);
        // Triggers the entry directly, so the menu's own loop is not entered here.
        share->trigger();
        QCOMPARE(requests.count(), 1);
    }
};

VRAX_APPLICATION_TEST_MAIN(tst_NavigationMulticoreWidget)
#include "tst_navigationmulticorewidget.moc"
