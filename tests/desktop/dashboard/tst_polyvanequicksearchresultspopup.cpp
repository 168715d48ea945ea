/*
 * Drives the quick search popup that opens below a line edit: listing results by type, filtering
 * by chips, repeating last searches and describing the results to a screen reader. Records go in
 * through the calls that add results; the popup counts them in full but lists only a few, and the
 * tests read titles, rows and visibility back by object name. The records belong to the account
 * that initTestCase() registers with the shared CentralInformationManager, so their paths begin
 * with its name. Tests that click or type open the popup first with focusField(), as it is hidden
 * until the field has focus.
 */
#include "desktop/core/CentralInformationManager.h"
#include "desktop/dashboard/PolyvaneQuickSearchResultsPopup.h"
#include "desktop/dashboard/SearchFieldWindow.h"
#include "desktop/storage/Account.h"
#include "desktop/widgets/ReaderNotice.h"
#include "desktop/widgets/controls/ElidedLabel.h"
#include "desktop/widgets/controls/PathElidedLabel.h"
#include "support/ApplicationTestMain.h"
#include "support/KeptPicture.h"
#include "support/ThemedGallery.h"

#include <QAccessible>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Shared by the registered account and by records(), so that the records belong to an account the
// manager knows.
constexpr int accountId = 91;

// Ids run from first to first + count - 1 and end the names: first 100 and count 4 with the name
// Sensor yield Sensor 100 to Sensor 103. Distinct ranges let a test tell from a name which batch a
// row came from.
template<typename Record> QList<Record> records(int first, int count, const QString &name)
{
    QList<Record> list;
    for (int id = first; id < first + count; ++id) {
        Record record;
        record.setAccountSqlId(accountId);
        record.setObjId(id);
        record.setParentId(1);
        record.setName(QStringLiteral("%1 %2").arg(name).arg(id));
        record.setProbeName(QStringLiteral("Local Probe"));
        record.setGroupName(QStringLiteral("Branch"));
        list << record;
    }
    return list;
}

// The field with its popup.
struct Window : SearchFieldWindow<QLineEdit>
{
    Window()
        : popup(new PolyvaneQuickSearchResultsPopup(field))
    { }

    bool focusField()
    {
        // Focus alone is not enough for the tests that click: the popup must be on screen too.
        // False means that one of the two did not happen in time.
        return SearchFieldWindow::focusField()
            && QTest::qWaitFor([this] { return popup->isVisible(); }, TestWaits::bound);
    }

    PolyvaneQuickSearchResultsPopup *popup;
};

QListWidget *list(const PolyvaneQuickSearchResultsPopup *popup, const char *name)
{
    return popup->findChild<QListWidget *>(QLatin1String(name));
}

// The name has to be that of a label inside the popup, since the result is used at once.
QString title(const PolyvaneQuickSearchResultsPopup *popup, const char *name)
{
    return popup->findChild<QLabel *>(QLatin1String(name))->text();
}

bool shown(const PolyvaneQuickSearchResultsPopup *popup, const char *name)
{
    // isHidden() tells whether the widget itself was hidden, whatever its parents do, so sections
    // can be checked in a popup that was never opened; isVisible() would be false there for every
    // child.
    return !popup->findChild<QWidget *>(QLatin1String(name))->isHidden();
}

QPushButton *chip(const PolyvaneQuickSearchResultsPopup *popup, const QString &text)
{
    const QList<QPushButton *> chips = popup->findChildren<QPushButton *>();
    for (QPushButton *candidate : chips) {
        // Result rows are push buttons as well, so the chipButton property is needed to tell the
        // chips apart before comparing texts.
        if (candidate->property("chipButton").toBool() && candidate->text() == text)
            return candidate;
    }
    return nullptr;
}

QPushButton *item(QListWidget *list, int row)
{
    // The row's content is a button set as item widget, so the tests click and search this button,
    // not the list item.
    return qobject_cast<QPushButton *>(list->itemWidget(list->item(row)));
}

} // namespace

class tst_PolyvaneQuickSearchResultsPopup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        auto *account = new Account;
        account->setSqlId(accountId);
        // The markup must show up literally in the paths of results, which
        // resultsShowNamesAsTheyAreAndLeadToTheirObject() checks.
        account->setName(QStringLiteral("Hamburg <i>edge</i>"));
        CentralInformationManager::instance()->addOrUpdateAccount(account);
    }

    void focusOpensAndClosesThePopupUnderTheField()
    {
        Window w;
        QSignalSpy lastSearches(w.popup, &PolyvaneQuickSearchResultsPopup::loadLastFiveSearches);
        // Without the last searches only the chips remain, which the height check below relies on.
        w.popup->setLastSearchesVisible(false);
        QVERIFY(!w.popup->isVisible());
        QVERIFY(w.focusField());
        QCOMPARE(lastSearches.size(), 1);
        // QRect::bottomLeft() is the last pixel row inside the field, so one pixel more puts the
        // popup directly below without overlap.
        QCOMPARE(w.popup->geometry().topLeft(), w.field->geometry().bottomLeft() + QPoint(0, 1));
        QCOMPARE(w.popup->width(), w.field->width());
        // With the chips alone the popup is as high as their row.
        QCOMPARE(w.popup->height(), PolyvaneQuickSearchResultsPopup::itemHeight);

        w.window.resize(500, 800);
        QTRY_COMPARE(w.popup->width(), w.field->width());
        w.field->clearFocus();
        QTRY_VERIFY(!w.popup->isVisible());
        w.field->setText(QStringLiteral("abc"));
        w.field->setFocus();
        QTRY_VERIFY(w.popup->isVisible());
        // With text in the field, opening again asks for no last searches: the count stays at the
        // 1 from the first, empty opening.
        QCOMPARE(lastSearches.size(), 1);
    }

    void noResultsAtAll()
    {
        Window w;
        w.popup->setChipsVisible(false);
        w.popup->setResultsVisible(true);
        w.popup->clearResults();
        for (const char *section : { "probeResults", "groupResults", "deviceResults", "sensorResults" })
            QVERIFY(!shown(w.popup, section));
        QVERIFY(!shown(w.popup, "scrollArea"));
        QVERIFY(shown(w.popup, "labelNoResults"));
        QVERIFY(!shown(w.popup, "tbShowAll"));
        QVERIFY(!w.popup->hasVisibleResults());
    }

    void chipsDecideHowManyResultsAreListed()
    {
        Window w;
        w.popup->setResultsVisible(true);
        // Two batches of 2 and 3 devices add up to 5 in the title, while only 3 rows are listed
        // without a chip. Two devices are left out, so tbShowAll is offered.
        w.popup->addDeviceResults(records<PGDObject>(1, 2, QStringLiteral("Device")));
        w.popup->addDeviceResults(records<PGDObject>(3, 3, QStringLiteral("Device")));
        w.popup->addSensorResults(records<Sensor>(100, 1, QStringLiteral("Sensor")));
        QCOMPARE(list(w.popup, "deviceList")->count(), 3);
        QCOMPARE(title(w.popup, "deviceLabel"), QStringLiteral("Devices (5)"));
        QCOMPARE(title(w.popup, "sensorLabel"), QStringLiteral("Sensors (1)"));
        QVERIFY(shown(w.popup, "tbShowAll"));
        QVERIFY(!shown(w.popup, "labelNoResults"));

        // With the Devices chip the limit rises to itemsWithChip, so all 5 fit and tbShowAll goes.
        // The sensor section goes as well, although its result is kept for the chips chosen next.
        chip(w.popup, QStringLiteral("Devices"))->setChecked(true);
        QCOMPARE(w.popup->checkedChipTypes(), 4);
        QCOMPARE(list(w.popup, "deviceList")->count(), 5);
        QVERIFY(!shown(w.popup, "sensorResults"));
        QVERIFY(!shown(w.popup, "tbShowAll"));

        // Only sensors chosen: the devices go, the one sensor stays.
        w.popup->setCheckedChips({ 8 });
        QVERIFY(!shown(w.popup, "deviceResults"));
        QVERIFY(shown(w.popup, "sensorResults"));
        QVERIFY(w.popup->hasVisibleResults());
        // This is the type of the Groups chip, which has no results here, so nothing is left to
        // show even though devices and sensors were added.
        w.popup->setCheckedChips({ 2 });
        QVERIFY(!w.popup->hasVisibleResults());
        QVERIFY(shown(w.popup, "labelNoResults"));
    }

    void manyResultsKeepOnlyWhatCanBeShown()
    {
        Window w;
        w.popup->setResultsVisible(true);
        for (int batch = 0; batch < 5; ++batch)
            w.popup->addSensorResults(records<Sensor>(1000 * batch, 1000, QStringLiteral("Sensor")));
        QCOMPARE(title(w.popup, "sensorLabel"), QStringLiteral("Sensors (5000)"));
        // The chip is chosen after the results came, so the popup must have kept ten of them even
        // while it listed fewer.
        w.popup->setCheckedChips({ 8 });
        QListWidget *sensors = list(w.popup, "sensorList");
        QCOMPARE(sensors->count(), PolyvaneQuickSearchResultsPopup::itemsWithChip);
        // The first ten received, in order.
        QCOMPARE(item(sensors, 9)->findChild<ElidedLabel *>()->text(), QStringLiteral("Sensor 9"));
        QVERIFY(shown(w.popup, "tbShowAll"));
    }

    // The controller hands over the first few of a large batch with the batch's size: the counts stay whole.
    void aBatchCutToWhatCanBeShownCountsInFull()
    {
        Window w;
        w.popup->setResultsVisible(true);
        w.popup->addSensorResults(records<Sensor>(0, PolyvaneQuickSearchResultsPopup::itemsWithChip, "Sensor"), 4000);
        w.popup->addSensorResults(records<Sensor>(5000, 2, QStringLiteral("Sensor")), 600);
        w.popup->addSensorResults(records<Sensor>(7000, 3, QStringLiteral("Sensor")));
        // 4000 and 600 are the given totals; the third batch has none and counts its own 3
        // records: 4000 + 600 + 3 = 4603.
        QCOMPARE(title(w.popup, "sensorLabel"), QStringLiteral("Sensors (4603)"));
        w.popup->setCheckedChips({ 8 });
        QListWidget *sensors = list(w.popup, "sensorList");
        // The first batch already fills the ten places, so the later ones add to the count alone.
        QCOMPARE(sensors->count(), PolyvaneQuickSearchResultsPopup::itemsWithChip);
        QCOMPARE(item(sensors, 9)->findChild<ElidedLabel *>()->text(), QStringLiteral("Sensor 9"));
    }

    // Each server's results arrive on their own: the items listed so far stay, the new ones follow in order, and
    // the count grows. Listing them all anew for every server held the window for tens of servers.
    void laterResultsKeepTheItemsListedSoFar_data()
    {
        QTest::addColumn<QVariantList>("chips");
        QTest::addColumn<int>("listed");
        QTest::addColumn<QString>("last");
        // The sensors arrive as 0, 1, 100 to 103, 200 to 203, 300 to 303. The third is Sensor 100
        // and the tenth Sensor 203, the last rows listed for limits of 3 and 10.
        QTest::newRow("no chip") << QVariantList() << int(PolyvaneQuickSearchResultsPopup::itemsWithoutChip)
                                 << QStringLiteral("Sensor 100");
        QTest::newRow("sensors chosen") << QVariantList { 8 } << int(PolyvaneQuickSearchResultsPopup::itemsWithChip)
                                        << QStringLiteral("Sensor 203");
    }

    void laterResultsKeepTheItemsListedSoFar()
    {
        QFETCH(QVariantList, chips);
        QFETCH(int, listed);
        QFETCH(QString, last);
        Window w;
        w.popup->setResultsVisible(true);
        w.popup->setCheckedChips(chips);
        w.popup->addSensorResults(records<Sensor>(0, 2, QStringLiteral("Sensor")));
        QListWidget *sensors = list(w.popup, "sensorList");
        // QPointer turns null when its widget is deleted, so a rebuilt row cannot pass for the old
        // one even at the same address.
        const QPointer<QPushButton> first = item(sensors, 0);
        const QPointer<QPushButton> second = item(sensors, 1);
        for (int server = 1; server <= 3; ++server)
            w.popup->addSensorResults(records<Sensor>(100 * server, 4, QStringLiteral("Sensor")));
        // Deletes now whatever was left to deleteLater(), which would otherwise keep replaced rows
        // alive until after the checks.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(title(w.popup, "sensorLabel"), QStringLiteral("Sensors (14)"));
        QCOMPARE(sensors->count(), listed);
        QVERIFY(first && second);
        QCOMPARE(item(sensors, 0), first.data());
        QCOMPARE(item(sensors, 1), second.data());
        QCOMPARE(item(sensors, 2)->findChild<ElidedLabel *>()->text(), QStringLiteral("Sensor 100"));
        QCOMPARE(item(sensors, listed - 1)->findChild<ElidedLabel *>()->text(), last);
    }

    void fourFullSectionsScroll()
    {
        Window w;
        w.popup->setChipsVisible(false);
        w.popup->setResultsVisible(true);
        w.popup->addProbeResults(records<PGDObject>(1, 4, QStringLiteral("Probe")));
        w.popup->addGroupResults(records<PGDObject>(10, 4, QStringLiteral("Group")));
        w.popup->addDeviceResults(records<PGDObject>(20, 4, QStringLiteral("Device")));
        w.popup->addSensorResults(records<Sensor>(30, 4, QStringLiteral("Sensor")));
        auto *area = w.popup->findChild<QScrollArea *>(QStringLiteral("scrollArea"));
        QCOMPARE(area->height(), PolyvaneQuickSearchResultsPopup::maximumResultsHeight);
        // The area stays at its limit while the content keeps its own height, so the rows are not
        // squeezed to fit.
        QVERIFY(w.popup->findChild<QWidget *>(QStringLiteral("scrollAreaWidgetContents"))->height() > 600);
    }

    void resultsShowNamesAsTheyAreAndLeadToTheirObject()
    {
        Window w;
        QVERIFY(w.focusField());
        w.field->setText(QStringLiteral("edge"));
        w.popup->setChipsVisible(false);
        w.popup->setResultsVisible(true);
        QList<PGDObject> probes = records<PGDObject>(7, 1, QString());
        // Takes the place of the name records() made from the id, to prove that markup is shown as
        // typed.
        probes.first().setName(QStringLiteral("<b>Edge</b> probe"));
        w.popup->addProbeResults(probes);
        QPushButton *result = item(list(w.popup, "probeList"), 0);
        auto *name = result->findChild<ElidedLabel *>();
        QCOMPARE(name->textFormat(), Qt::PlainText);
        QCOMPARE(name->text(), QStringLiteral("<b>Edge</b> probe"));
        auto *path = result->findChild<PathElidedLabel *>();
        QCOMPARE(path->textFormat(), Qt::PlainText);
        QVERIFY(path->text().startsWith(QLatin1String("Hamburg <i>edge</i>")));

        QSignalSpy activated(w.popup, &PolyvaneQuickSearchResultsPopup::objectActivated);
        // The click needs a button on screen, and showing it may take a turn of the event loop.
        QTRY_VERIFY(result->isVisible());
        QTest::mouseClick(result, Qt::LeftButton, {}, result->rect().center());
        QCOMPARE(activated.size(), 1);
        QCOMPARE(activated.first().first().value<VraxObject>().objId(), 7);
        // The click took no focus from the field, so the popup was still there to receive it.
        QVERIFY(w.field->hasFocus());
        QVERIFY(w.popup->isVisible());
    }

    void lastSearchesRepeatTheirSearch_data()
    {
        QTest::addColumn<int>("filter");
        QTest::addColumn<QString>("chipText");
        QTest::addColumn<QString>("filterText");
        QTest::newRow("devices") << 4 << "Devices"
                                 << "Filter: Devices";
        // Filter 0 belongs to no chip: the text is empty and the checked flag false.
        QTest::newRow("no filter") << 0 << ""
                                   << "Filter: No filter applied";
    }

    void lastSearchesRepeatTheirSearch()
    {
        QFETCH(int, filter);
        QFETCH(QString, chipText);
        QFETCH(QString, filterText);
        Window w;
        QVERIFY(w.focusField());
        w.popup->setLastSearches({ { QStringLiteral("<i>abc</i>"), filter }, { QStringLiteral("other"), 0 } });
        w.popup->setLastSearchesVisible(true);
        QListWidget *searches = list(w.popup, "lastSearchesList");
        QCOMPARE(searches->count(), 2);
        QPushButton *first = item(searches, 0);
        const QList<ElidedLabel *> labels = first->findChildren<ElidedLabel *>();
        QCOMPARE(labels.at(0)->text(), QStringLiteral("<i>abc</i>"));
        QCOMPARE(labels.at(0)->textFormat(), Qt::PlainText);
        QCOMPARE(labels.at(1)->text(), filterText);

        // Both signals write into one list, so their order is checked too. The field's text is
        // read inside the second handler to show that it holds the term by then.
        QStringList order;
        connect(
            w.popup, &PolyvaneQuickSearchResultsPopup::retriggerSearch, this, [&order](const QString &term, int given) {
                order << QStringLiteral("retrigger %1 %2").arg(term).arg(given);
            });
        connect(w.popup, &PolyvaneQuickSearchResultsPopup::chipFilterClicked, this,
            [&order, &w](const QString &text, const QVariant &data, bool checked) {
                order << QStringLiteral("chip %1 %2 %3 %4")
                             .arg(text)
                             .arg(data.toInt())
                             .arg(int(checked))
                             .arg(w.field->text());
            });
        QTRY_VERIFY(first->isVisible());
        QTest::mouseClick(first, Qt::LeftButton, {}, first->rect().center());
        // For devices that is a retrigger with filter 4, then a chip signal with Devices, 4 and
        // checked as 1; without a filter the chip text is empty and the numbers are 0.
        QCOMPARE(order,
            QStringList({ QStringLiteral("retrigger <i>abc</i> %1").arg(filter),
                QStringLiteral("chip %1 %2 %3 <i>abc</i>").arg(chipText).arg(filter).arg(int(filter > 0)) }));
    }

    // The popup never takes the focus: a screen reader hears of its results through the field's description, once
    // they have settled or the search has ended, and hears nothing left over from an earlier search.
    void theFieldDescribesTheResultsShown()
    {
        Window w;
        QVERIFY(w.focusField());
        // Kept for comparison: the popup replaces the field's description while it tells of
        // results and has to give this one back.
        const QString own = w.field->accessibleDescription();
        w.popup->setResultsVisible(true);
        w.popup->setSearchRunning(true);
        w.popup->addDeviceResults(records<PGDObject>(1, 2, QStringLiteral("Device")));
        w.popup->addSensorResults(records<Sensor>(100, 1, QStringLiteral("Sensor")));
        // The search still runs, so the text comes only after the results have been quiet for a
        // while; hence the waiting compare.
        QTRY_COMPARE(w.field->accessibleDescription(), QStringLiteral("Devices (2), Sensors (1)"));
        // Told as a notice, which a reader speaks as it shows.
        QAccessibleInterface *notice = QAccessible::queryAccessibleInterface(w.popup->findChild<ReaderNotice *>());
        QCOMPARE(notice->role(), QAccessible::Notification);
        QCOMPARE(notice->text(QAccessible::Name), QStringLiteral("Devices (2), Sensors (1)"));
        QVERIFY(!notice->state().invisible);
        // A chip narrows what is shown.
        w.popup->setCheckedChips({ 8 });
        QTRY_COMPARE(w.field->accessibleDescription(), QStringLiteral("Sensors (1)"));
        w.popup->setCheckedChips({});
        // A further server's answer is told once the search ends, before the quiet spell has passed.
        w.popup->addSensorResults(records<Sensor>(200, 4, QStringLiteral("Sensor")));
        w.popup->setSearchRunning(false);
        // No waiting compare here: the end of the search must tell the counts at once. Sensors are
        // 1 + 4 = 5.
        QCOMPARE(w.field->accessibleDescription(), QStringLiteral("Devices (2), Sensors (5)"));

        // A search that finds nothing says so as it ends, not while it runs.
        w.popup->clearResults();
        QCOMPARE(w.field->accessibleDescription(), own);
        w.popup->setSearchRunning(true);
        // Twice the delay is long enough for a text told too early to appear.
        QTest::qWait(2 * PolyvaneQuickSearchResultsPopup::describeAfterMs);
        QCOMPARE(w.field->accessibleDescription(), own);
        w.popup->setSearchRunning(false);
        QCOMPARE(w.field->accessibleDescription(), QStringLiteral("No search results"));

        // Typing starts another search: the end of the one before tells nothing.
        w.popup->setSearchRunning(true);
        w.popup->addDeviceResults(records<PGDObject>(1, 1, QStringLiteral("Device")));
        // One typed key brings back the field's own description at once and makes the results held
        // so far count as old, so that neither the end of the search nor the delay tells them.
        QTest::keyClicks(w.field, QStringLiteral("x"));
        QCOMPARE(w.field->accessibleDescription(), own);
        w.popup->setSearchRunning(false);
        QTest::qWait(2 * PolyvaneQuickSearchResultsPopup::describeAfterMs);
        QCOMPARE(w.field->accessibleDescription(), own);
        // Results hidden with the field emptied leave the field its own description.
        w.popup->setResultsVisible(false);
        QCOMPARE(w.field->accessibleDescription(), own);
    }

    void chipClicksAreAnnounced()
    {
        Window w;
        QVERIFY(w.focusField());
        QSignalSpy clicked(w.popup, &PolyvaneQuickSearchResultsPopup::chipFilterClicked);
        QPushButton *groups = chip(w.popup, QStringLiteral("Groups"));
        QTRY_VERIFY(groups->isVisible());
        QTest::mouseClick(groups, Qt::LeftButton);
        QCOMPARE(clicked.size(), 1);
        QCOMPARE(clicked.first().at(0).toString(), QStringLiteral("Groups"));
        // The chip's data is the same number that setCheckedChips() takes for groups.
        QCOMPARE(clicked.first().at(1).toInt(), 2);
        QCOMPARE(clicked.first().at(2).toBool(), true);
        // The click must leave the focus where it was, as the popup closes when the field loses
        // it.
        QVERIFY(w.field->hasFocus());
        // Typing while the popup has the pointer goes on in the field.
        QTest::keyClicks(w.popup, QStringLiteral("xy"));
        QCOMPARE(w.field->text(), QStringLiteral("xy"));
    }

    void looksInBothThemes_data() { ThemedGallery::addThemeRows(); }

    void looksInBothThemes()
    {
        QFETCH(bool, dark);
        // Declared before the window, so the theme run begins before the widgets are built and
        // outlasts them.
        ThemedGallery::Run theme(dark);
        const QString suffix = dark ? QStringLiteral("-dark") : QStringLiteral("-light");
        Window w;
        QVERIFY(w.focusField());
        w.popup->setLastSearches({ { QStringLiteral("core switch"), 4 }, { QStringLiteral("ping"), 0 } });
        w.popup->setLastSearchesVisible(true);
        QTest::qWait(50);
        keepPicture(w.window.grab().toImage(), QStringLiteral("quicksearch-empty") + suffix);

        w.field->setText(QStringLiteral("Probe"));
        // Changes the popup over from its empty state, with chips and last searches, to results
        // alone, so that the next picture shows no mixture of the two.
        w.popup->setChipsVisible(false);
        w.popup->setLastSearchesVisible(false);
        w.popup->setResultsVisible(true);
        w.popup->addProbeResults(records<PGDObject>(1, 2, QStringLiteral("Remote Probe")));
        w.popup->addDeviceResults(records<PGDObject>(20, 5, QStringLiteral("Probe Device")));
        w.popup->addSensorResults(records<Sensor>(30, 4, QStringLiteral("Probe Health")));
        QTest::qWait(50);
        keepPicture(w.window.grab().toImage(), QStringLiteral("quicksearch-results") + suffix);

        w.popup->clearResults();
        QTest::qWait(50);
        keepPicture(w.window.grab().toImage(), QStringLiteral("quicksearch-none") + suffix);
        // Apart from the opening, the test fails only on parse warnings gathered by the theme run;
        // the pictures are not compared here.
        QVERIFY2(theme.parseWarnings().isEmpty(), qPrintable(theme.parseWarnings().join(QLatin1Char('\n'))));
    }
};

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// here, after it.
VRAX_APPLICATION_TEST_MAIN(tst_PolyvaneQuickSearchResultsPopup)
#include "tst_polyvanequicksearchresultspopup.moc"
