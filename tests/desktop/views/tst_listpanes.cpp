#include "desktop/storage/Account.h"
#include "desktop/viewkit/NavigatableWidget.h"
#include "desktop/views/MainViews.h"
#include "desktop/widgets/theme/DesktopStyleProxy.h"
#include "desktop/windows/SingleServerWindow.h"
#include "shared/AppSettings.h"
#include "support/ApplicationTestMain.h"
#include "support/InterfaceLanguage.h"
#include "support/LoadedRows.h"
#include "support/RequestFixture.h"
#include "support/ScaledApplicationFont.h"
#include "support/ScreenFit.h"
#include "support/SimulatedServer.h"
#include "support/TestWaits.h"
#include "support/ThemedGallery.h"

#include <QHeaderView>
#include <QLabel>
#include <QProxyStyle>
#include <QScrollBar>
#include <QSet>
#include <QSplitter>
#include <QStackedWidget>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTabBar>
#include <QTableView>
#include <QToolButton>

namespace {

constexpr int accountId = 73;

// The columns whose titles the user has to read whole, with the room they have.
QStringList cutTitles(const QTableView &table)
{
    QStringList cut;
    const QHeaderView *header = table.horizontalHeader();
    for (int section = 0; section < header->count(); ++section) {
        const QString title = table.model()->headerData(section, Qt::Horizontal).toString();
        if (!header->isSectionHidden(section)
            && header->sectionSize(section) < header->fontMetrics().horizontalAdvance(title))
            cut << QStringLiteral("%1 (%2 px)").arg(title).arg(header->sectionSize(section));
    }
    return cut;
}

// The columns narrower than their header asks for its title, its margins and its sort mark.
QStringList shortTitles(const QTableView &table)
{
    QStringList cut;
    const QHeaderView *header = table.horizontalHeader();
    for (int section = 0; section < header->count(); ++section) {
        if (!header->isSectionHidden(section) && header->sectionSize(section) < header->sectionSizeHint(section)) {
            cut << QStringLiteral("%1 (%2 of %3 px)")
                       .arg(table.model()->headerData(section, Qt::Horizontal).toString())
                       .arg(header->sectionSize(section))
                       .arg(header->sectionSizeHint(section));
        }
    }
    return cut;
}

// Under the client's style: records the header titles it hands on to be drawn that are wider than their room, which
// the painter would cut instead of elide.
class HeaderLabelRecorder : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    void drawControl(
        ControlElement element, const QStyleOption *option, QPainter *painter, const QWidget *widget) const override
    {
        if (const auto *header = qstyleoption_cast<const QStyleOptionHeader *>(option);
            header && element == CE_HeaderLabel && !header->text.isEmpty()) {
            const int wider = header->fontMetrics.horizontalAdvance(header->text) - header->rect.width();
            if (wider > 1)
                m_cut.insert(QStringLiteral("\"%1\" (%2 px wider than its room)").arg(header->text).arg(wider));
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    // The titles cut since the last call.
    QStringList takeCut() const
    {
        const QStringList cut(m_cut.cbegin(), m_cut.cend());
        m_cut.clear();
        return cut;
    }

private:
    mutable QSet<QString> m_cut;
};

// The list or table the view shows in the splitter's first pane.
QAbstractItemView *shownList(const QSplitter *splitter)
{
    for (QAbstractItemView *candidate : splitter->widget(0)->findChildren<QAbstractItemView *>()) {
        if (candidate->isVisible() && !qobject_cast<QHeaderView *>(candidate))
            return candidate;
    }
    return nullptr;
}

// The columns whose cell texts are wider than the column.
QStringList cutTexts(const QTableView &table)
{
    QStringList cut;
    const QAbstractItemView &view = table;
    for (int section = 0; section < table.horizontalHeader()->count(); ++section) {
        if (view.sizeHintForColumn(section) > table.horizontalHeader()->sectionSize(section))
            cut << table.model()->headerData(section, Qt::Horizontal).toString();
    }
    return cut;
}

} // namespace

// The list views of a server window on a laptop screen, as a user opens them the first time: the list takes most of
// the window, its columns are neither cut below their titles nor scrolled sideways, and the empty pane beside it says
// what to choose.
class tst_ListPanes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.start());
        RequestFixture::registeredAccount(m_server, accountId, QString(), QStringLiteral("{list-panes}"))
            ->setTimeZone(QStringLiteral("UTC"));
        registerMainViews();
    }

    void listTakesMostOfTheWindow_data()
    {
        QTest::addColumn<int>("destination");
        QTest::addColumn<QString>("settingsGroup");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<bool>("textsFit");
        QTest::newRow("alarms table") << int(Navigator::Alarms) << QStringLiteral("alarms")
                                      << QStringLiteral("Select an alarm to see its details.") << false;
        QTest::newRow("sensors table") << int(Navigator::Sensors) << QStringLiteral("sensorsview")
                                       << QStringLiteral("Select a sensor to see its details.") << false;
        QTest::newRow("logs") << int(Navigator::Logs) << QString()
                              << QStringLiteral("Select a log entry to see its sensor.") << false;
        QTest::newRow("tickets") << int(Navigator::Tickets) << QString()
                                 << QStringLiteral("Select a ticket to see its details.") << true;
    }

    void listTakesMostOfTheWindow()
    {
        QFETCH(int, destination);
        QFETCH(QString, settingsGroup);
        QFETCH(QString, hint);
        QFETCH(bool, textsFit);
        if (!settingsGroup.isEmpty()) {
            AppSettings settings;
            settings.beginGroup(settingsGroup);
            settings.setValue(QStringLiteral("showTable"), true);
        }
        SingleServerWindow window(accountId, Navigator::Destination(destination), nullptr);
        // The available area of a maximised window on a 1366 x 768 screen.
        window.resize(1366, 738);
        window.show();
        auto *splitter = window.findChild<QSplitter *>(QStringLiteral("splitter"));
        QVERIFY(splitter);
        auto *table = qobject_cast<QTableView *>(shownList(splitter));
        QVERIFY(table);
        QTRY_VERIFY_WITH_TIMEOUT(hasLoadedRows(table->model(), 4), TestWaits::bound);

        QTRY_VERIFY(splitter->widget(0)->width() > splitter->width() / 2);
        QTRY_COMPARE(cutTitles(*table), QStringList());
        QTRY_COMPARE(table->horizontalScrollBar()->maximum(), 0);
        QVERIFY(!table->horizontalScrollBar()->isVisible());
        if (textsFit)
            QCOMPARE(cutTexts(*table), QStringList());

        auto *side = qobject_cast<QStackedWidget *>(splitter->widget(1));
        QVERIFY(side);
        auto *label = side->currentWidget()->findChild<QLabel *>(QStringLiteral("emptyPageLabel"));
        QVERIFY(label);
        QVERIFY(label->isVisible());
        QCOMPARE(label->text(), hint);
    }

    void emptyPaneLeavesTheRoomToTheList_data()
    {
        ThemedGallery::addThemeColumn();
        QTest::addColumn<int>("destination");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QSize>("size");
        // The available area of a maximised window on a 1024 x 768 screen, and at 120 dpi (819 x 614 of the windows'
        // pixels), where the German hints are the longest.
        const QList<std::tuple<const char *, QSize>> screens { { "en", QSize(1024, 738) }, { "de", QSize(1024, 738) },
            { "de", QSize(819, 590) } };
        for (const auto &[language, size] : screens) {
            for (const bool dark : { false, true }) {
                const QList<QPair<const char *, Navigator::Destination>> views { { "alarms", Navigator::Alarms },
                    { "sensors", Navigator::Sensors }, { "logs", Navigator::Logs }, { "tickets", Navigator::Tickets } };
                for (const auto &view : views) {
                    ThemedGallery::themedRow(dark, "%s, %s, %s, %d", view.first, language, size.width())
                        << int(view.second) << QString::fromLatin1(language) << size;
                }
            }
        }
    }

    // On a small screen the empty pane asks only the room of its hint, not that of the page it shows later: its hint
    // wraps rather than asking for more than the third a list may leave the pane.
    void emptyPaneLeavesTheRoomToTheList()
    {
        QFETCH(int, destination);
        QFETCH(bool, dark);
        QFETCH(QString, language);
        QFETCH(QSize, size);
        const InterfaceLanguage shown(language);
        QVERIFY(shown.shows(language));
        ThemedGallery::useDesktopStyle();
        ThemedGallery::Run theme(dark);
        SingleServerWindow window(accountId, Navigator::Destination(destination), nullptr);
        window.resize(size);
        window.show();
        auto *splitter = window.findChild<QSplitter *>(QStringLiteral("splitter"));
        QVERIFY(splitter);
        QTRY_VERIFY2(splitter->widget(0)->width() > splitter->width() / 2,
            qPrintable(QStringLiteral("%1 of %2").arg(splitter->widget(0)->width()).arg(splitter->width())));
        const int least = splitter->widget(1)->minimumSizeHint().width();
        QVERIFY2(least <= splitter->width() / 3,
            qPrintable(QStringLiteral("at least %1 of %2 px").arg(least).arg(splitter->width())));
    }

    void pageBesideTheListFits_data()
    {
        QTest::addColumn<int>("destination");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("tab");
        QTest::newRow("sensor's Historic Data beside the sensors")
            << int(Navigator::Sensors) << 1 << QStringLiteral("Historische Daten");
        QTest::newRow("ticket page beside the tickets") << int(Navigator::Tickets) << 1 << QString();
    }

    // The page of what is picked in the list gets the room it is laid out for, although the empty pane asked for
    // less: on the screen of a 1024 px laptop at 120 dpi in German, it neither scrolls sideways nor puts a control out
    // of reach.
    void pageBesideTheListFits()
    {
        QFETCH(int, destination);
        QFETCH(int, rows);
        QFETCH(QString, tab);
        const InterfaceLanguage shown(QStringLiteral("de"));
        QVERIFY(shown.shows(QStringLiteral("de")));
        const ScaledApplicationFont larger(1.25);
        ThemedGallery::useDesktopStyle();
        ThemedGallery::Run theme(false);
        SingleServerWindow window(accountId, Navigator::Destination(destination), nullptr);
        window.resize(819, 590);
        window.show();
        auto *splitter = window.findChild<QSplitter *>(QStringLiteral("splitter"));
        QVERIFY(splitter);
        QAbstractItemView *list = shownList(splitter);
        QVERIFY(list);
        QTRY_VERIFY_WITH_TIMEOUT(hasLoadedRows(list->model(), 4), TestWaits::bound);
        QTRY_VERIFY(splitter->widget(0)->width() > splitter->width() / 2);
        for (int row = 0; row < rows; ++row) {
            list->selectionModel()->select(
                list->model()->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
        auto *side = qobject_cast<QStackedWidget *>(splitter->widget(1));
        QVERIFY(side);
        QTRY_VERIFY(side->currentIndex() != 0);
        if (!tab.isEmpty()) {
            auto *tabs = side->currentWidget()->findChild<QTabBar *>(QStringLiteral("tabBar"));
            QVERIFY(tabs);
            int index = 0;
            while (index < tabs->count() && tabs->tabText(index) != tab)
                ++index;
            QVERIFY2(index < tabs->count(), qPrintable(tab));
            tabs->setCurrentIndex(index);
        }
        const auto cut = [&window] {
            // The test's window is not on a screen of its size: what the judge says of its place is left out.
            QStringList faults = ScreenFit::unreachableControls(&window);
            faults.erase(std::remove_if(faults.begin(), faults.end(),
                             [](const QString &fault) { return fault.contains(QLatin1String("beyond the screen")); }),
                faults.end());
            return faults.join(QLatin1Char('\n'));
        };
        QTRY_VERIFY2(cut().isEmpty(), qPrintable(cut()));
    }

    void tableShownAfterAPickFitsItsTitles_data()
    {
        QTest::addColumn<int>("destination");
        QTest::addColumn<QString>("settingsGroup");
        QTest::newRow("alarms") << int(Navigator::Alarms) << QStringLiteral("alarms");
        QTest::newRow("sensors") << int(Navigator::Sensors) << QStringLiteral("sensorsview");
    }

    // A row picked in the list shows its page beside it and keeps the panes as they are; the table the user then
    // switches to still gets columns as wide as their titles, sort mark and margins included.
    void tableShownAfterAPickFitsItsTitles()
    {
        QFETCH(int, destination);
        QFETCH(QString, settingsGroup);
        {
            // A first look, on the list page.
            AppSettings settings;
            settings.remove(settingsGroup);
        }
        SingleServerWindow window(accountId, Navigator::Destination(destination), nullptr);
        // The available area of a maximised window on a 1920 x 1080 screen: room for every title beside the page.
        window.resize(1920, 1050);
        window.show();
        auto *splitter = window.findChild<QSplitter *>(QStringLiteral("splitter"));
        QVERIFY(splitter);
        auto *list = splitter->widget(0)->findChild<QAbstractItemView *>(QStringLiteral("listView"));
        auto *table = splitter->widget(0)->findChild<QTableView *>(QStringLiteral("tableView"));
        auto *side = qobject_cast<QStackedWidget *>(splitter->widget(1));
        QVERIFY(list && table && side);
        QVERIFY(list->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(hasLoadedRows(list->model(), 4), TestWaits::bound);
        const int emptyPage = side->currentIndex();
        list->selectionModel()->select(
            list->model()->index(0, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        QTRY_VERIFY(side->currentIndex() != emptyPage);
        const int listWidth = splitter->widget(0)->width();

        auto *toggle = window.findChild<QToolButton *>(QStringLiteral("viewButton"));
        QVERIFY(toggle);
        toggle->click();
        QVERIFY(table->isVisible());
        QTRY_VERIFY(hasLoadedRows(table->model(), 4));
        QTRY_VERIFY2(shortTitles(*table).isEmpty(), qPrintable(shortTitles(*table).join(QStringLiteral(", "))));
        QCOMPARE(splitter->widget(0)->width(), listWidth);
    }

    void tableAfterARevisitFitsItsTitles_data() { tableShownAfterAPickFitsItsTitles_data(); }

    // The view left on its list and opened again (its layout saved while the table was never shown), then switched
    // to its table: the table takes the room of the empty pane as on the first look, its titles whole, nothing
    // scrolled sideways and no text cut while the empty pane holds more than a third, also once the rows have come in
    // after the "Loading..." row; and so it comes back in the next window.
    void tableAfterARevisitFitsItsTitles()
    {
        QFETCH(int, destination);
        QFETCH(QString, settingsGroup);
        {
            AppSettings settings;
            settings.remove(settingsGroup);
        }
        for (int window = 0; window < 2; ++window) {
            QString fault;
            tableAfterARevisit(Navigator::Destination(destination), window == 0, fault);
            QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("window %1: %2").arg(window + 1).arg(fault)));
        }
    }

    void favouritesShowTheirTitles_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("titlesWhole");
        // The available areas of maximised windows: room for every title beside the empty pane, and less.
        QTest::newRow("1366") << 1366 << true;
        QTest::newRow("1024") << 1024 << false;
    }

    // The favourites' table, status columns and all, shows its titles whole where the room holds them (and where
    // not, each elided at its end), and never scrolls sideways beside the empty pane.
    void favouritesShowTheirTitles()
    {
        QFETCH(int, width);
        QFETCH(bool, titlesWhole);
        // In the client's own style and style sheet, which give the header its margins and sort marks.
        auto *recorder = new HeaderLabelRecorder(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setStyle(new DesktopStyleProxy(recorder));
        ThemedGallery::Run theme(false);
        SingleServerWindow window(accountId, Navigator::FavoriteDevices, nullptr);
        window.resize(width, 738);
        window.show();
        QTRY_VERIFY(window.navigator()->currentView());
        auto *table = window.navigator()->currentView()->findChild<QTableView *>(QStringLiteral("tableView"));
        QVERIFY(table);
        QTRY_VERIFY(table->isVisible());
        if (titlesWhole)
            QTRY_COMPARE(shortTitles(*table), QStringList());
        QTRY_VERIFY2(table->horizontalScrollBar()->maximum() == 0,
            qPrintable(QStringLiteral("columns %1 px, list %2 px")
                           .arg(table->horizontalHeader()->length())
                           .arg(table->viewport()->width())));
        // Where a title does not fit, it reads from its start and ends in an ellipsis.
        recorder->takeCut();
        table->horizontalHeader()->grab();
        QCOMPARE(recorder->takeCut().join(QStringLiteral(", ")), QString());
    }

    // A window that opens small and is then maximised gives the new room to the list first.
    void maximisingWidensTheList()
    {
        SingleServerWindow window(accountId, Navigator::Logs, nullptr);
        window.resize(1024, 700);
        window.show();
        auto *splitter = window.findChild<QSplitter *>(QStringLiteral("splitter"));
        QVERIFY(splitter);
        QTRY_VERIFY(splitter->widget(0)->width() > splitter->width() / 2);
        const int small = splitter->widget(0)->width();
        window.resize(1366, 738);
        QTRY_VERIFY(splitter->widget(0)->width() > small + (1366 - 1024) / 2);
        QTRY_VERIFY(splitter->widget(0)->width() > splitter->width() / 2);
    }

private:
    // The fault the table shows, in the window as a user opens it: on the view, away to the devices, back (the first
    // time), and then to the table.
    void tableAfterARevisit(Navigator::Destination destination, bool revisit, QString &fault)
    {
        SingleServerWindow window(accountId, destination, nullptr);
        // The available area of a maximised window on a 1366 x 768 screen.
        window.resize(1366, 738);
        window.show();
        const auto toggleShown = [&window] {
            NavigatableWidget *view = window.navigator()->currentView();
            return view ? view->findChild<QToolButton *>(QStringLiteral("viewButton")) : nullptr;
        };
        QTRY_VERIFY(toggleShown());
        if (revisit) {
            window.navigator()->navigateTo(Navigator::Devices, nullptr);
            QTRY_VERIFY(window.navigator()->currentView() && !toggleShown());
            window.navigator()->navigateTo(destination, nullptr);
            QTRY_VERIFY(toggleShown());
        }
        QToolButton *toggle = toggleShown();
        QWidget *view = window.navigator()->currentView();
        auto *splitter = view->findChild<QSplitter *>(QStringLiteral("splitter"));
        QVERIFY(splitter);
        auto *table = splitter->widget(0)->findChild<QTableView *>(QStringLiteral("tableView"));
        QVERIFY(table);
        QTRY_VERIFY(toggle->isVisible());
        if (!table->isVisible())
            toggle->click();
        QTRY_VERIFY(table->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(hasLoadedRows(table->model(), 4), TestWaits::bound);
        const auto faultShown = [&]() -> QString {
            if (!shortTitles(*table).isEmpty())
                return QStringLiteral("titles cut: ") + shortTitles(*table).join(QStringLiteral(", "));
            if (table->horizontalScrollBar()->maximum() > 0)
                return QStringLiteral("scrolls sideways by %1 px").arg(table->horizontalScrollBar()->maximum());
            // Texts cut while the empty pane holds more than the third it keeps for a page (the test's window is
            // not on a screen of that size: what the judge says of its place is left out).
            return ScreenFit::unreachableControls(&window)
                .filter(QStringLiteral("beside the empty"))
                .join(QStringLiteral(", "));
        };
        // The fault still shown when the wait ends is what the test reports.
        static_cast<void>(QTest::qWaitFor([&] { return faultShown().isEmpty(); }, TestWaits::bound));
        fault = faultShown();
        if (fault.isEmpty() && splitter->widget(0)->width() <= splitter->width() / 2)
            fault = QStringLiteral("the table takes %1 of %2 px")
                        .arg(splitter->widget(0)->width())
                        .arg(splitter->width());
    }

    SimulatedServer m_server;
};

VRAX_APPLICATION_TEST_MAIN(tst_ListPanes)
#include "tst_listpanes.moc"
