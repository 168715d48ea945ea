/*
 * Drives the search popup against a simulated server and checks the rows it builds and the
 * navigation a hit sets off. search() shows a loading row at once and replies fill the tree from
 * the event loop, so tests wait for that row to go before reading results. Expected hits come from
 * the simulation's own data. A spy on navigateTo() catches the destination and a raw parameters
 * object, which the test takes over. Server and account are shared by the whole run, so a planted
 * fault has to be cleared again.
 */
#include "desktop/dashboard/SearchResultWidget.h"
#include "desktop/storage/Account.h"
#include "desktop/storage/LocalDatabaseFixture.h"
#include "desktop/viewkit/DevicesNavigationParameters.h"
#include "desktop/viewkit/LibrariesNavigationParameters.h"
#include "desktop/viewkit/MapsNavigationParameters.h"
#include "desktop/viewkit/ReportsNavigationParameters.h"
#include "desktop/viewkit/TicketNavigationParameters.h"
#include "desktop/widgets/theme/ApplicationTheme.h"
#include "desktop/windows/StatusBar.h"
#include "support/ApplicationTestMain.h"
#include "support/Contrast.h"
#include "support/KeptPicture.h"
#include "support/RequestFixture.h"
#include "support/SimulatedServer.h"
#include "support/ThemedGallery.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QToolButton>

namespace {

constexpr int accountId = 31;

// What the simulation holds for a name. Both ids stay -1 when nothing matches, so a test that
// needs a hit has to check the count or rely on known data.
struct Found
{
    int count = 0;
    int firstId = -1;
    int firstParentId = -1;
};

// Besides the section headers, the messages "Loading...", "No items found." and "The search
// failed." are top-level rows too, so this list tells which state the popup is in.
QStringList topLevelTexts(const QTreeWidget &tree)
{
    QStringList texts;
    for (int row = 0; row < tree.topLevelItemCount(); ++row)
        texts << tree.topLevelItem(row)->text(0);
    return texts;
}

// Results lie two levels below the section: the section's single child is a row of column titles,
// and the hits are that row's children. The section must exist and have a hit, as nothing here
// checks for null.
QTreeWidgetItem *firstResultRow(const QTreeWidget &tree, int section)
{
    return tree.topLevelItem(section)->child(0)->child(0);
}

} // namespace

class tst_SearchResultWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The client's own style, which draws a selected row's icon as it is.
        ThemedGallery::useDesktopStyle();
        QVERIFY(LocalDatabaseFixture::openFresh());
        QVERIFY(m_server.start());
        m_account = RequestFixture::registeredAccount(m_server, accountId);
    }

    void sectionTitles_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("title");
        QTest::newRow("by id") << 0 << "1 out of 123 Object(s) with ID";
        QTest::newRow("probes") << 1 << "1 out of 123 Probe(s)";
        QTest::newRow("devices") << 3 << "1 out of 123 Device(s)";
        QTest::newRow("sensors") << 4 << "1 out of 123 Sensor(s)";
        QTest::newRow("tickets") << 12 << "1 out of 123 Ticket(s)";
        // A kind without a title of its own, such as 9, falls back to the wording used for kind 0.
        QTest::newRow("unknown kind") << 9 << "1 out of 123 Object(s) with ID";
    }

    void sectionTitles()
    {
        QFETCH(int, kind);
        QFETCH(QString, title);
        QCOMPARE(SearchResultWidget::sectionTitle(kind, 1, 123), title);
    }

    void sensorToolTip_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("tip");
        QTest::newRow("own group") << "G"
                                   << "S\n\nProbe P\nGroup G\nDevice D";
        // The group line goes when the group is the probe itself; the probe line keeps its trailing blank.
        QTest::newRow("probe as group") << "P"
                                        << "S\n\nProbe P \nDevice D";
    }

    void sensorToolTip()
    {
        QFETCH(QString, group);
        QFETCH(QString, tip);
        Sensor sensor;
        sensor.setName(QStringLiteral("S"));
        sensor.setProbeName(QStringLiteral("P"));
        sensor.setGroupName(group);
        sensor.setDeviceName(QStringLiteral("D"));
        // The group is compared with the probe by name: group "P" under probe "P" drops the group
        // line, while group "G" gets one.
        QCOMPARE(SearchResultWidget::sensorToolTip(sensor), tip);
    }

    void textSearchListsTheSensorsAndLeadsToTheirDevice()
    {
        // The expected number is counted in the simulated data, so the test still holds when that
        // data gains or loses such sensors.
        const Found health = sensorsNamed(QStringLiteral("Probe Health"));
        QVERIFY(health.count > 0);
        SearchResultWidget popup;
        QSignalSpy navigations(&popup, &SearchResultWidget::navigateTo);
        popup.search(m_account, QStringLiteral("Probe Health"), QPoint(10, 10), 600);
        QVERIFY(popup.isVisible());
        // Read before the event loop has run, so this row has to come from search() itself and not
        // from a reply.
        QCOMPARE(topLevelTexts(popup), QStringList { QStringLiteral("Loading...") });
        QTRY_VERIFY(!topLevelTexts(popup).contains(QStringLiteral("Loading...")));
        // One arg() call replaces both %1 markers: with 3 hits the title reads "3 out of 3
        // Sensor(s)".
        const QString title = QStringLiteral("%1 out of %1 Sensor(s)").arg(health.count);
        QCOMPARE(topLevelTexts(popup), QStringList { title });
        QCOMPARE(popup.topLevelItem(0)->child(0)->childCount(), health.count);
        QCOMPARE(popup.topLevelItem(0)->child(0)->text(2), QStringLiteral("Message"));
        // The popup grows by 7 for each hit on top of a base of 200, so 3 hits make it 221 high.
        QCOMPARE(popup.height(), 200 + 7 * health.count);

        QTreeWidgetItem *row = firstResultRow(popup, 0);
        // Emitting the signal reaches the popup's handler without depending on where the row is
        // drawn.
        emit popup.itemClicked(row, 0);
        QCOMPARE(navigations.size(), 1);
        QCOMPARE(navigations.first().at(0).value<Navigator::Destination>(), Navigator::Devices);
        // The signal carries a bare pointer and the test is its receiver here, so the smart
        // pointer takes it over and frees it at the end.
        NavigationParametersPointer parameters(navigations.first().at(1).value<BaseNavigationParameters *>());
        auto *devices = dynamic_cast<DevicesNavigationParameters *>(parameters.data());
        QVERIFY(devices);
        // The hit's own id is kept in column 1 and the id to fall back on in column 2, both under
        // the same role.
        QCOMPARE(devices->objId(), row->data(1, SearchResultWidget::ObjectIdRole).toInt());
        QCOMPARE(devices->fallbackObjId(), row->data(2, SearchResultWidget::ObjectIdRole).toInt());
        QVERIFY(devices->objId() > 0);
        QVERIFY(devices->fallbackObjId() > 0);

        // Headers and title rows lead nowhere.
        emit popup.itemClicked(popup.topLevelItem(0), 0);
        QCOMPARE(navigations.size(), 1);
    }

    void anIdIsLookedUpBeforeTheText()
    {
        const Found health = sensorsNamed(QStringLiteral("Probe Health"));
        SearchResultWidget popup;
        // The term is the sensor's id in digits, which sets off the lookup by id in addition to
        // the text search.
        popup.search(m_account, QString::number(health.firstId), QPoint(10, 10), 600);
        QTRY_VERIFY(!topLevelTexts(popup).contains(QStringLiteral("Loading...")));
        // The same digits may also occur in names, which can add further sections, so just the
        // first section is fixed.
        QVERIFY(popup.topLevelItemCount() >= 1);
        QCOMPARE(popup.topLevelItem(0)->text(0), QStringLiteral("1 out of 1 Object(s) with ID"));
        QTreeWidgetItem *row = firstResultRow(popup, 0);
        // An object found by its id is opened in the device tree, with its device as fallback.
        QCOMPARE(row->data(0, SearchResultWidget::KindRole).toInt(), int(SearchResultWidget::Devices));
        QCOMPARE(row->data(1, SearchResultWidget::ObjectIdRole).toInt(), health.firstId);
        QCOMPARE(row->data(2, SearchResultWidget::ObjectIdRole).toInt(), health.firstParentId);
    }

    void noMatchShowsOneRowUntilTheNextSearch()
    {
        SearchResultWidget popup;
        popup.search(m_account, QStringLiteral("no-such-object-anywhere"), QPoint(10, 10), 600);
        QTRY_COMPARE(topLevelTexts(popup), QStringList { QStringLiteral("No items found.") });
        // The message row has nothing to open, so the tree shows no expander for it.
        QVERIFY(!popup.rootIsDecorated());
        popup.search(m_account, QStringLiteral("Probe Health"), QPoint(10, 10), 600);
        // Checked without waiting: search() itself has to bring the expanders back, before any
        // reply arrives.
        QVERIFY(popup.rootIsDecorated());
        QTRY_VERIFY(!topLevelTexts(popup).contains(QStringLiteral("Loading...")));
        QVERIFY(!topLevelTexts(popup).contains(QStringLiteral("No items found.")));
    }

    void aNewSearchDropsTheRepliesOfTheOldOne()
    {
        SearchResultWidget popup;
        popup.search(m_account, QStringLiteral("Probe Health"), QPoint(10, 10), 600);
        // No event loop runs between the two calls, so the first search is still waiting for its
        // replies when the second one replaces it.
        popup.search(m_account, QStringLiteral("no-such-object-anywhere"), QPoint(10, 10), 600);
        QTRY_COMPARE(topLevelTexts(popup), QStringList { QStringLiteral("No items found.") });
        // Gives late replies of the first search time to arrive. The comparison after the wait is
        // the one that would show sensors from them.
        QTest::qWait(200);
        QCOMPARE(topLevelTexts(popup), QStringList { QStringLiteral("No items found.") });
    }

    void aFailedSearchSaysSoAndLeadsNowhere_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<VraxSim::Fault>("fault");
        QTest::addColumn<QString>("term");
        QTest::newRow("HTTP 500") << "/api/searchall.json" << VraxSim::Fault::httpStatus(500) << "Probe";
        QTest::newRow("malformed JSON") << "/api/searchall.json" << VraxSim::Fault::of(VraxSim::Fault::MalformedJson)
                                        << "Probe";
        // A term in digits makes the popup ask for the object's details, so this fault strikes the
        // id lookup and leaves the text search working.
        QTest::newRow("failed id lookup") << "/api/getsensordetails.json" << VraxSim::Fault::httpStatus(500) << "1001";
    }

    void aFailedSearchSaysSoAndLeadsNowhere()
    {
        QFETCH(QString, path);
        QFETCH(VraxSim::Fault, fault);
        QFETCH(QString, term);
        m_server.setFault(path, fault);
        SearchResultWidget popup;
        QSignalSpy navigations(&popup, &SearchResultWidget::navigateTo);
        popup.search(m_account, term, QPoint(10, 10), 600);
        QTRY_VERIFY(topLevelTexts(popup).contains(QStringLiteral("The search failed.")));
        // Cleared once the failure shows and no sooner, since a request still on its way could
        // otherwise succeed. Later tests use the same server and need it working.
        m_server.clearFaults();
        QVERIFY(!topLevelTexts(popup).contains(QStringLiteral("Loading...")));
        // Sections that did arrive may stand above the message, as when the id lookup fails but
        // the text search answers; the message is the last row.
        QTreeWidgetItem *failure = popup.topLevelItem(popup.topLevelItemCount() - 1);
        QCOMPARE(failure->text(0), QStringLiteral("The search failed."));
        emit popup.itemClicked(failure, 0);
        popup.setCurrentItem(failure);
        // Return on the current row is a second way to open a hit besides the click, so it has to
        // stay without effect as well.
        QTest::keyClick(&popup, Qt::Key_Return);
        QVERIFY(navigations.isEmpty());
    }

    void nothingFoundLeadsNowhere()
    {
        SearchResultWidget popup;
        QSignalSpy navigations(&popup, &SearchResultWidget::navigateTo);
        popup.search(m_account, QStringLiteral("no-such-object-anywhere"), QPoint(10, 10), 600);
        QTRY_COMPARE(topLevelTexts(popup), QStringList { QStringLiteral("No items found.") });
        // The message is an ordinary tree row that can be clicked and made current, so both ways
        // of opening a hit are tried on it.
        emit popup.itemClicked(popup.topLevelItem(0), 0);
        popup.setCurrentItem(popup.topLevelItem(0));
        QTest::keyClick(&popup, Qt::Key_Return);
        QVERIFY(navigations.isEmpty());
    }

    void aTicketOpensAsACopyThatOutlivesTheList()
    {
        // The callback returns a copy of the subject, so nothing refers to the server's data once
        // withState() is over.
        const QString subject = m_server.simulation().withState(
            [](VraxSim::DataSet &data, auto &, auto &) { return data.tickets().first().subject; });
        SearchResultWidget popup;
        QSignalSpy navigations(&popup, &SearchResultWidget::navigateTo);
        popup.search(m_account, subject, QPoint(10, 10), 600);
        QTRY_VERIFY(!topLevelTexts(popup).contains(QStringLiteral("Loading...")));
        QTreeWidgetItem *titleRow = nullptr;
        // The subject may match objects of other kinds too, so the section is found by its title
        // and not by its position.
        for (int section = 0; section < popup.topLevelItemCount(); ++section) {
            if (popup.topLevelItem(section)->text(0).contains(QLatin1String("Ticket(s)")))
                titleRow = popup.topLevelItem(section)->child(0);
        }
        QVERIFY(titleRow);
        QTreeWidgetItem *row = titleRow->child(0);
        // Copied by value now: the row merely holds a pointer, and its ticket is gone after the
        // next search.
        const Ticket shown = *row->data(2, SearchResultWidget::TicketRole).value<Ticket *>();
        emit popup.itemClicked(row, 0);
        QCOMPARE(navigations.size(), 1);
        QCOMPARE(navigations.first().at(0).value<Navigator::Destination>(), Navigator::Tickets);
        NavigationParametersPointer parameters(navigations.first().at(1).value<BaseNavigationParameters *>());
        auto *tickets = dynamic_cast<TicketNavigationParameters *>(parameters.data());
        QVERIFY(tickets);
        // The next search deletes the rows' tickets; the view's copy stays whole.
        popup.search(m_account, QStringLiteral("no-such-object-anywhere"), QPoint(10, 10), 600);
        QTRY_COMPARE(topLevelTexts(popup), QStringList { QStringLiteral("No items found.") });
        QVERIFY(tickets->ticket().has_value());
        QCOMPARE(*tickets->ticket(), shown);
        QCOMPARE(tickets->ticket()->message(), shown.message());
    }

    void listsOfOtherViewsLeadThere_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<Navigator::Destination>("destination");
        QTest::addColumn<NavigationParametersPointer>("expected");
        // Each expected object carries the same id 77 that the test stores in its hand-made row.
        QTest::newRow("report") << int(SearchResultWidget::Reports) << Navigator::Reports
                                << NavigationParametersPointer(ReportsNavigationParameters::create()->setReportId(77));
        QTest::newRow("map") << int(SearchResultWidget::Maps) << Navigator::Maps
                             << NavigationParametersPointer(MapsNavigationParameters::create()->setMapId(77));
        QTest::newRow("library") << int(SearchResultWidget::Libraries) << Navigator::Libraries
                                 << NavigationParametersPointer(
                                        LibrariesNavigationParameters::create()->setLibrary(77, true));
    }

    void listsOfOtherViewsLeadThere()
    {
        QFETCH(int, kind);
        QFETCH(Navigator::Destination, destination);
        QFETCH(NavigationParametersPointer, expected);
        SearchResultWidget popup;
        QSignalSpy navigations(&popup, &SearchResultWidget::navigateTo);
        // No search is needed: the kind in column 0 and the id in column 1 are enough for the
        // handler to choose the view and fill its parameters.
        auto *row = new QTreeWidgetItem(&popup, { QStringLiteral("found") });
        row->setData(0, SearchResultWidget::KindRole, kind);
        row->setData(1, SearchResultWidget::ObjectIdRole, 77);
        emit popup.itemClicked(row, 0);
        QCOMPARE(navigations.size(), 1);
        QCOMPARE(navigations.first().at(0).value<Navigator::Destination>(), destination);
        NavigationParametersPointer parameters(navigations.first().at(1).value<BaseNavigationParameters *>());
        // Compares the contents through the base class, so a single check serves the three kinds
        // of parameters.
        QVERIFY(parameters->isEqual(expected.data()));
    }

    // The tree's own keys open and close the sections: "+" one level, "*" everything below, "-" closes.
    void treeKeysOpenAndCloseTheSections_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("openBefore");
        QTest::addColumn<bool>("sectionOpen");
        QTest::addColumn<bool>("titleOpen");

        // Closing a section leaves the state of its children alone: the title row still counts as
        // expanded inside the closed section.
        QTest::newRow("minus closes") << int(Qt::Key_Minus) << true << false << true;
        // Everything starts closed and "+" opens just the section, so the title row below it stays
        // closed.
        QTest::newRow("plus opens one level") << int(Qt::Key_Plus) << false << true << false;
        QTest::newRow("asterisk opens all") << int(Qt::Key_Asterisk) << false << true << true;
    }

    void treeKeysOpenAndCloseTheSections()
    {
        QFETCH(int, key);
        QFETCH(bool, openBefore);
        QFETCH(bool, sectionOpen);
        QFETCH(bool, titleOpen);

        SearchResultWidget popup;
        popup.search(m_account, QStringLiteral("Probe Health"), QPoint(10, 10), 600);
        QTRY_VERIFY(!topLevelTexts(popup).contains(QStringLiteral("Loading...")));
        QTreeWidgetItem *section = popup.topLevelItem(0);
        // Results arrive expanded, so the rows that start closed have to fold both levels first.
        if (!openBefore)
            popup.collapseAll();
        QCOMPARE(section->isExpanded(), openBefore);
        // The tree applies these keys to its current item, so the section has to be made current
        // before the key is sent.
        popup.setCurrentItem(section);
        QTest::keyClick(&popup, Qt::Key(key));
        QCOMPARE(section->isExpanded(), sectionOpen);
        QCOMPARE(section->child(0)->isExpanded(), titleOpen);
        // Unlike Return, these keys must leave the popup open.
        QVERIFY(popup.isVisible());
    }

    void returnOnASectionHeaderClosesWithoutNavigating()
    {
        SearchResultWidget popup;
        QSignalSpy navigations(&popup, &SearchResultWidget::navigateTo);
        popup.search(m_account, QStringLiteral("Probe Health"), QPoint(10, 10), 600);
        QTRY_VERIFY(!topLevelTexts(popup).contains(QStringLiteral("Loading...")));
        // A section header stands for no object: Return on it closes the popup but hands on no
        // destination.
        popup.setCurrentItem(popup.topLevelItem(0));
        QTest::keyClick(&popup, Qt::Key_Return);
        QVERIFY(!popup.isVisible());
        QVERIFY(navigations.isEmpty());
    }

    void statusBarSearchOpensThePopupBelowTheFieldAndAClickedHitClosesIt_data() { ThemedGallery::addThemeRows(); }

    void statusBarSearchOpensThePopupBelowTheFieldAndAClickedHitClosesIt()
    {
        QFETCH(bool, dark);
        ThemedGallery::useLanguageIfAsked();
        // The theme belongs to the whole application and the style sheet has to match it, so both
        // are set before the bar is created.
        VraxDesktopApplication::instance()->setDarkModeActive(dark);
        applyApplicationStyleSheet(VraxDesktopApplication::instance(), dark);
        StatusBar bar;
        bar.setAccount(m_account);
        bar.resize(700, bar.sizeHint().height());
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        auto *edit = bar.findChild<QLineEdit *>(QStringLiteral("searchEdit"));
        edit->setText(QStringLiteral("Probe Health"));
        QTest::keyClick(edit, Qt::Key_Return);
        // The bar opens the popup while it handles the key, so it is already the active popup here
        // without waiting.
        auto *popup = qobject_cast<SearchResultWidget *>(QApplication::activePopupWidget());
        QVERIFY(popup);
        // Placed at the field's bottom-left corner; the popup's own frame may shift what the window system reports.
        QVERIFY((popup->pos() - edit->mapToGlobal(QPoint(0, edit->height()))).manhattanLength() <= 4);
        // Compared through tr() because the language may have been switched above; the plain
        // English text might then never match.
        QTRY_VERIFY(!topLevelTexts(*popup).contains(SearchResultWidget::tr("Loading...")));
        keepPicture(popup->grab().toImage(),
            dark ? QStringLiteral("search-results-dark") : QStringLiteral("search-results-light"));
        // The picture has been taken, so the light theme is put back for the tests that follow.
        VraxDesktopApplication::instance()->setDarkModeActive(false);
        applyApplicationStyleSheet(VraxDesktopApplication::instance(), false);
        QTreeWidgetItem *row = firstResultRow(*popup, 0);
        // The rectangle is in the viewport's coordinates, which is why the click below goes to the
        // viewport and not to the tree.
        const QPoint hit = popup->visualItemRect(row).center();
        QSignalSpy navigations(popup, &SearchResultWidget::navigateTo);
        QTest::mouseClick(popup->viewport(), Qt::LeftButton, {}, hit);
        QTRY_VERIFY(!popup->isVisible());
        // A bar without a window's navigator: the test takes the parameters the hit handed on.
        QCOMPARE(navigations.size(), 1);
        const NavigationParametersPointer parameters(navigations.first().at(1).value<BaseNavigationParameters *>());
        QCOMPARE(navigations.first().at(0).value<Navigator::Destination>(), Navigator::Devices);
    }

    void kindIconsStandOutFromTheRows_data()
    {
        ThemedGallery::addThemeColumn();
        QTest::addColumn<int>("section");
        QTest::addColumn<QString>("state");
        const QList<QPair<const char *, int>> sections { { "probe", SearchResultWidget::Probes },
            { "group", SearchResultWidget::Groups }, { "device", SearchResultWidget::Devices },
            { "report", SearchResultWidget::Reports }, { "map", SearchResultWidget::Maps },
            { "library", SearchResultWidget::Libraries } };
        // The icons keep the contrast of text, also on a row under the pointer or selected.
        for (const char *state : { "", "hovered", "selected" }) {
            // Six kinds in three states and two themes make 36 rows. The empty state is written as
            // "plain" in the row's name.
            for (const auto &[name, section] : sections) {
                for (const bool dark : { false, true })
                    ThemedGallery::themedRow(dark, "%s %s %s", name, *state ? state : "plain")
                        << section << QString::fromLatin1(state);
            }
        }
    }

    void kindIconsStandOutFromTheRows()
    {
        QFETCH(bool, dark);
        QFETCH(int, section);
        QFETCH(QString, state);
        ThemedGallery::Run theme(dark);
        SearchResultWidget popup;
        popup.resize(600, 300);
        auto *found = new QTreeWidgetItem({ QStringLiteral("found") });
        // Hands the popup a finished row without a server. The method is found by name and
        // argument types, and a signature that does not match makes the call return false and the
        // test fail.
        QVERIFY(QMetaObject::invokeMethod(
            &popup, "otherReceived", Q_ARG(QList<QTreeWidgetItem *>, { found }), Q_ARG(int, section), Q_ARG(int, 1)));
        popup.show();
        QVERIFY(QTest::qWaitForWindowExposed(&popup));
        const QRect row = popup.visualItemRect(found);
        // The background covers most of a row, so its most frequent colour is the background,
        // taken here before the state is applied.
        const QColor plain = Contrast::mostFrequentColour(popup.viewport()->grab().toImage().copy(row));
        if (state == QLatin1String("selected"))
            found->setSelected(true);
        if (state == QLatin1String("hovered")) {
            // Told directly: where the window system's pointer rests is not this test's to choose.
            const QPointF at(row.right() - 20, row.center().y());
            // The old position lies outside the viewport, so the event reads as the pointer coming
            // in from elsewhere.
            QHoverEvent hover(QEvent::HoverMove, at, popup.viewport()->mapToGlobal(at), QPointF(-1, -1));
            QApplication::sendEvent(popup.viewport(), &hover);
        }
        if (!state.isEmpty()) {
            // The new state may be painted later, so the picture is taken again until the
            // background has changed. A state that looked like a plain row would fail here.
            QTRY_VERIFY(Contrast::mostFrequentColour(popup.viewport()->grab().toImage().copy(row)) != plain);
        }
        const QImage picture = popup.viewport()->grab().toImage();
        // Measured again because the icon has to stand out from the hovered or selected
        // background, not from the plain one.
        const QColor background = Contrast::mostFrequentColour(picture.copy(row));
        // A view without an icon size of its own reports an invalid one; 16 by 16 is assumed then,
        // which makes the area below 24 wide.
        const QSize icon = popup.iconSize().isValid() ? popup.iconSize() : QSize(16, 16);
        // The icon sits at the start of the row's first column, after the indentation of its level.
        const QRect iconArea(
            popup.visualRect(popup.indexFromItem(found)).left(), row.top(), icon.width() + 8, row.height());
        // Asks for at least 12 pixels with a contrast of 4.5 or more, so a few stray ones do not
        // pass. A failure names the background colour.
        QVERIFY2(Contrast::pixelsStandingOut(picture, iconArea, background, 4.5) >= 12, qPrintable(background.name()));
    }

private:
    // Counts the sensors whose name contains the text and remembers the first in the data's order,
    // together with its parent.
    Found sensorsNamed(const QString &name)
    {
        Found found;
        m_server.simulation().withState([&](VraxSim::DataSet &data, auto &, auto &) {
            const QVector<VraxSim::Node> &nodes = data.nodes();
            for (const VraxSim::Node &node : nodes) {
                if (node.kind != VraxSim::NodeKind::Sensor || !node.name.contains(name))
                    continue;
                // The old value is compared, so the ids are taken at the first match alone while
                // the count goes on through the remaining nodes.
                if (found.count++ == 0) {
                    found.firstId = node.id;
                    // A node names its parent by position in the list, not by id, so the id has to
                    // be looked up there.
                    found.firstParentId = nodes.at(node.parent).id;
                }
            }
        });
        return found;
    }

    SimulatedServer m_server;
    // Set once in initTestCase() and used by the tests that search; it stays null until then.
    Account *m_account = nullptr;
};

VRAX_APPLICATION_TEST_MAIN(tst_SearchResultWidget)
#include "tst_searchresultwidget.moc"
