#include "desktop/api/GetLibraryRequest.h"
#include "desktop/core/EventBus.h"
#include "desktop/model/LibraryNode.h"
#include "desktop/model/ObjectRoles.h"
#include "desktop/storage/Account.h"
#include "desktop/views/LibrariesOverviewWidget.h"
#include "desktop/views/LibrariesView.h"
#include "desktop/views/LibraryTableSectionWidget.h"
#include "shared/AppSettings.h"
#include "support/ApplicationTestMain.h"
#include "support/KeptPicture.h"
#include "support/LoadedRows.h"
#include "support/RequestFixture.h"
#include "support/ShownText.h"
#include "support/SimulatedServer.h"
#include "support/StatusRoundTrip.h"
#include "support/TestWaits.h"

#include <QAccessible>
#include <QHeaderView>
#include <QJsonArray>
#include <QLabel>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QToolButton>
#include <memory>
#include <utility>

namespace {

constexpr int accountId = 63;
constexpr int pingLibrary = 800;
constexpr int coreLibrary = 801;
const QString tablePath = QStringLiteral("/api/table.json");

LibraryNode libraryNode(int id, const QString &name)
{
    return LibraryNode(QJsonObject {
        { "objid", id }, { "name", name }, { "basetype", "library" }, { "probegroupdevice", QJsonArray { -6, id } } });
}

// The folder of a library that holds its one filter row.
LibraryNode folderNode(int library)
{
    const int node = library * 10 + 1;
    const int folder = library * 10 + 2;
    return LibraryNode(QJsonObject { { "objid", folder }, { "name", "Filters" }, { "basetype", "node" },
        { "libkind", "node" }, { "probegroupdevice", QJsonArray { -6, library, node, folder } } });
}

QList<LibraryTableSectionWidget *> sections(QWidget &overview)
{
    return overview.findChildren<LibraryTableSectionWidget *>();
}

// The overview has handled the reply to the library it asked for last: a request of the overview ends with its reply.
bool libraryReplyHandled(QWidget &overview)
{
    return overview.findChildren<GetLibraryRequest *>().isEmpty();
}

QStringList titles(QWidget &overview)
{
    QStringList texts;
    for (LibraryTableSectionWidget *section : sections(overview))
        texts.append(section->title());
    return texts;
}

QTableView *tableOf(LibraryTableSectionWidget *section)
{
    return section->findChild<QTableView *>(QStringLiteral("sectionTableView"));
}

QToolButton *toggleOf(LibraryTableSectionWidget *section)
{
    return section->findChild<QToolButton *>(QStringLiteral("toggleSectionToolButton"));
}

QLabel *labelOf(LibraryTableSectionWidget *section)
{
    return section->findChild<QLabel *>(QStringLiteral("noSensorsFoundLabel"));
}

// Shows the overview of the ping library at that size, once it lists its sections: its linked devices and a filter.
bool showsPingLibrary(LibrariesOverviewWidget &overview, const QSize &size)
{
    overview.setAccountId(accountId);
    overview.resize(size);
    overview.show();
    overview.setLibraryNode(libraryNode(pingLibrary, QStringLiteral("All Ping Sensors")));
    return QTest::qWaitFor([&overview] { return sections(overview).size() > 2; }, TestWaits::bound);
}

// Scrolls the overview down to its end until it has built a section for every entry of its library.
QList<LibraryTableSectionWidget *> allSections(LibrariesOverviewWidget &overview)
{
    QScrollBar *bar = overview.findChild<QScrollArea *>()->verticalScrollBar();
    // New sections show, and lengthen the view, only as the event loop goes on.
    for (int unchanged = 0; unchanged < 3;) {
        const qsizetype built = sections(overview).size();
        bar->setValue(bar->maximum());
        QTest::qWait(10);
        unchanged = sections(overview).size() == built ? unchanged + 1 : 0;
    }
    return sections(overview);
}

} // namespace

class TestLibrariesOverview : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_server = std::make_unique<SimulatedServer>(SimulatedServer::defaultOptions(1500));
        QVERIFY(m_server->start());
        RequestFixture::registeredAccount(*m_server, accountId, QString(), QStringLiteral("{libraries-overview}"));
        // Messages with markup in them, as a server may send.
        m_server->simulation().withState([](VraxSim::DataSet &data, auto &, auto &) {
            for (int index = 0; index < data.nodes().size(); ++index) {
                if (data.nodes().at(index).kind == VraxSim::NodeKind::Sensor)
                    data.node(data.nodes().at(index).id)->message = QStringLiteral("<b>late</b> & <i>lost</i>");
            }
        });
    }

    void init()
    {
        AppSettings settings;
        settings.remove(QStringLiteral("librariesview"));
        settings.sync();
        m_server->clearFaults();
        m_server->clearRequests();
    }

    void sectionsFollowTheLibraryInItsOrder()
    {
        LibrariesOverviewWidget overview;
        overview.setAccountId(accountId);
        overview.show();
        overview.setLibraryNode(libraryNode(pingLibrary, QStringLiteral("All Ping Sensors")));
        QTRY_VERIFY(sections(overview).size() > 2);
        allSections(overview);
        const QStringList shown = titles(overview);
        // The linked devices under the library's node, then the filter in its folder; the path's first id (the
        // library itself, which the reply does not list) gives no part.
        QCOMPARE(shown.last(), QStringLiteral("All > Filters > Down"));
        for (const QString &title : shown.mid(0, shown.size() - 1))
            QVERIFY2(title.startsWith(QStringLiteral("All > ")), qPrintable(title));
        // Several sections start closed and ask the server for nothing.
        for (LibraryTableSectionWidget *section : sections(overview))
            QVERIFY(!section->isExpanded());
        QVERIFY(statusAnsweredAfterwards(*m_server));
        QCOMPARE(m_server->requests(tablePath).size(), 1);
        QCOMPARE(m_server->requests(tablePath).constFirst().item(QStringLiteral("content")), QStringLiteral("library"));

        // The same node again keeps the sections.
        const QList<LibraryTableSectionWidget *> before = sections(overview);
        overview.setLibraryNode(libraryNode(pingLibrary, QStringLiteral("All Ping Sensors")));
        QTRY_COMPARE(m_server->requests(tablePath).size(), 2);
        QTRY_VERIFY(libraryReplyHandled(overview));
        QCOMPARE(sections(overview), before);
    }

    // A section's title is a path of the server's names; on its button a "&" would mark a shortcut and vanish.
    void namesWithAnAmpersandShowAsTyped()
    {
        LibrariesOverviewWidget overview;
        QVERIFY(showsPingLibrary(overview, QSize(900, 400)));
        LibraryTableSectionWidget *first = sections(overview).first();
        const int deviceId = first->libraryNode().objId();
        const auto rename = [this, deviceId](const QString &name) {
            return m_server->simulation().withState([deviceId, name](VraxSim::DataSet &data, auto &, auto &) {
                return std::exchange(data.node(deviceId)->name, name);
            });
        };
        const QString before = rename(QStringLiteral("srv 0001 & x"));
        const auto restore = qScopeGuard([&rename, before] { rename(before); });
        const QString title = QStringLiteral("All > srv 0001 & x");
        // The same node again renames the section in place; a fresh overview builds it with the new name.
        overview.setLibraryNode(libraryNode(pingLibrary, QStringLiteral("All Ping Sensors")));
        QTRY_COMPARE(first->title(), title);
        QCOMPARE(shownMnemonicText(toggleOf(first)->text()).trimmed(), title);
        LibrariesOverviewWidget fresh;
        fresh.setAccountId(accountId);
        fresh.setLibraryNode(libraryNode(pingLibrary, QStringLiteral("All Ping Sensors")));
        QTRY_VERIFY(titles(fresh).contains(title));
        keepPicture(overview.grab().toImage(), QStringLiteral("library-sections-named-with-ampersand"));
        for (LibraryTableSectionWidget *section : sections(fresh))
            QCOMPARE(shownMnemonicText(toggleOf(section)->text()).trimmed(), section->title());
        // A screen reader reads the section's button and its table by the name as the server wrote it.
        for (QWidget *part : std::initializer_list<QWidget *> { toggleOf(first), tableOf(first) })
            QCOMPARE(QAccessible::queryAccessibleInterface(part)->text(QAccessible::Name), title);
    }

    // A closed section's table is hidden, not only of no height: a screen reader found hundreds of empty tables on
    // a large library's overview. Opened, the table shows; closed again, it goes once it has folded away.
    void aClosedSectionShowsAReaderNoTable()
    {
        LibrariesOverviewWidget overview;
        QVERIFY(showsPingLibrary(overview, QSize(900, 700)));
        const auto tableIsRead = [](LibraryTableSectionWidget *section) {
            return !QAccessible::queryAccessibleInterface(tableOf(section))->state().invisible;
        };
        for (LibraryTableSectionWidget *section : sections(overview))
            QVERIFY2(!tableIsRead(section), qPrintable(section->title()));
        // Its button reads as one that opens a section, not as a check box.
        LibraryTableSectionWidget *first = sections(overview).first();
        QAccessibleInterface *toggle = QAccessible::queryAccessibleInterface(toggleOf(first));
        QCOMPARE(toggle->role(), QAccessible::Button);
        QVERIFY(toggle->state().expandable && toggle->state().collapsed && !toggle->state().checkable);
        toggleOf(first)->click();
        QVERIFY(toggle->state().expanded && !toggle->state().collapsed);
        QTRY_VERIFY(tableOf(first)->height() > 0);
        QVERIFY(tableIsRead(first));
        // Tab leaves the open table for the next section; the arrow keys move within it.
        overview.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&overview));
        QTRY_VERIFY(hasLoadedRows(tableOf(first)->model()));
        tableOf(first)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(tableOf(first), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), toggleOf(sections(overview).at(1)));
        toggleOf(first)->click();
        QTRY_VERIFY(!tableIsRead(first));
        QVERIFY(toggleOf(first)->isVisible());
        // Closed again while its first page is still on its way.
        LibraryTableSectionWidget *last = allSections(overview).last();
        VraxSim::Fault slow = VraxSim::Fault::delay(2000);
        slow.times = 1;
        m_server->setFault(tablePath, slow);
        const qsizetype requests = m_server->requests(tablePath).size();
        toggleOf(last)->click();
        QTRY_VERIFY(m_server->requests(tablePath).size() > requests);
        toggleOf(last)->click();
        QTRY_VERIFY(!tableIsRead(last));
    }

    // A library may list hundreds of entries: the overview builds the sections that fill its view and one view's
    // height more, and more as the view scrolls or Tab goes on, each in the library's order.
    void aLargeLibraryBuildsTheSectionsNearTheView()
    {
        LibrariesOverviewWidget overview;
        QVERIFY(showsPingLibrary(overview, QSize(900, 400)));
        QTRY_VERIFY(libraryReplyHandled(overview));
        auto *area = overview.findChild<QScrollArea *>();
        const QList<LibraryTableSectionWidget *> first = sections(overview);
        QTRY_VERIFY(first.last()->geometry().top() > area->viewport()->height());
        const QStringList all = [&overview] {
            LibrariesOverviewWidget whole;
            whole.setAccountId(accountId);
            whole.resize(900, 400);
            whole.show();
            whole.setLibraryNode(libraryNode(pingLibrary, QStringLiteral("All Ping Sensors")));
            if (!QTest::qWaitFor([&whole] { return libraryReplyHandled(whole) && !sections(whole).isEmpty(); }))
                return QStringList();
            allSections(whole);
            return titles(whole);
        }();
        QVERIFY2(first.size() * 3 < all.size(), qPrintable(QString::number(all.size())));
        QCOMPARE(titles(overview), all.mid(0, first.size()));

        // Tab goes from section to section down to the last entry.
        overview.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&overview));
        toggleOf(first.first())->setFocus(Qt::TabFocusReason);
        QStringList reached { first.first()->title() };
        while (reached.size() < all.size()) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            // As between two keys a user types: the view's new length comes with a turn of the event loop.
            QCoreApplication::processEvents();
            auto *section = qobject_cast<LibraryTableSectionWidget *>(
                QApplication::focusWidget()->parentWidget()->parentWidget());
            QVERIFY2(section, qPrintable(reached.constLast()));
            reached.append(section->title());
        }
        QCOMPARE(reached, all);
    }

    void aSingleFilterOpensAndLoadsItsSensors()
    {
        LibrariesOverviewWidget overview;
        overview.setAccountId(accountId);
        overview.resize(900, 700);
        overview.show();
        overview.setLibraryNode(folderNode(pingLibrary));
        QTRY_COMPARE(sections(overview).size(), 1);
        LibraryTableSectionWidget *section = sections(overview).first();
        // Asked for the folder, the server lists the rows below it: the library's node gives no part of the title.
        QCOMPARE(section->title(), QStringLiteral("Filters > Down"));
        QVERIFY(section->isExpanded());
        QTRY_VERIFY(m_server->requests(tablePath).size() >= 2);
        const VraxSim::HttpRequest load = m_server->requests(tablePath).constLast();
        QCOMPARE(load.item(QStringLiteral("content")), QStringLiteral("libobjects"));
        QCOMPARE(load.item(QStringLiteral("id")), QString::number(pingLibrary * 10 + 3));
        QCOMPARE(load.item(QStringLiteral("count")), QStringLiteral("20"));
        // The message column's tool tip shows the server's text, markup included, as text.
        QTableView *table = tableOf(section);
        QTRY_VERIFY(table->model()->index(0, 0).data(ObjectRoles::ObjIdRole).toInt() > 0);
        const QModelIndex message = table->model()->index(0, 6);
        QCOMPARE(message.data(Qt::ToolTipRole).toString(),
            QStringLiteral("<div>%1</div>").arg(message.data().toString().toHtmlEscaped()));
        QVERIFY2(message.data().toString().contains(QLatin1Char('<')), qPrintable(message.data().toString()));
    }

    void anEmptyOrFailedLoadSaysSoAndCheckingAgainRetries_data()
    {
        QTest::addColumn<VraxSim::Fault>("fault");
        QTest::addColumn<QString>("text");
        QTest::newRow("no sensors") << VraxSim::Fault::replacedBody(
            R"({"treesize":0,"sensors":[],"libobjects":[],"sensorxref":[]})")
                                    << "No sensors have been found for this object.";
        QTest::newRow("server error") << VraxSim::Fault::httpStatus(500) << "The sensors could not be loaded";
    }

    void anEmptyOrFailedLoadSaysSoAndCheckingAgainRetries()
    {
        QFETCH(VraxSim::Fault, fault);
        QFETCH(QString, text);
        LibrariesOverviewWidget overview;
        overview.setAccountId(accountId);
        overview.show();
        overview.setLibraryNode(libraryNode(pingLibrary, QStringLiteral("All Ping Sensors")));
        QTRY_VERIFY(sections(overview).size() > 1);
        LibraryTableSectionWidget *section = sections(overview).last();
        fault.times = 1;
        m_server->setFault(tablePath, fault);
        section->expand();
        QTRY_VERIFY(labelOf(section)->isVisible());
        QVERIFY(labelOf(section)->text().startsWith(text));
        QVERIFY(!toggleOf(section)->isChecked());
        QCOMPARE(section->height(), LibraryTableSectionWidget::ClosedHeight);
        // Checking it again asks again.
        const qsizetype requests = m_server->requests(tablePath).size();
        toggleOf(section)->setChecked(true);
        QTRY_COMPARE(m_server->requests(tablePath).size(), requests + 1);
        QTRY_VERIFY(!labelOf(section)->isVisible());
    }

    void aSortReloadsEachOpenSectionOnce()
    {
        LibrariesOverviewWidget overview;
        overview.setAccountId(accountId);
        overview.resize(900, 1400);
        overview.show();
        overview.setLibraryNode(libraryNode(pingLibrary, QStringLiteral("All Ping Sensors")));
        QTRY_VERIFY(sections(overview).size() > 2);
        const QList<LibraryTableSectionWidget *> all = sections(overview);
        all.at(0)->expand();
        all.at(1)->expand();
        QTRY_VERIFY(hasLoadedRows(tableOf(all.at(0))->model()) && hasLoadedRows(tableOf(all.at(1))->model()));
        m_server->clearRequests();
        tableOf(all.at(0))->horizontalHeader()->setSortIndicator(0, Qt::DescendingOrder);
        // One first page for each open section; further pages may follow as the tables fill their height.
        QTRY_COMPARE(firstPages(), 2);
        QVERIFY(statusAnsweredAfterwards(*m_server));
        QCOMPARE(firstPages(), 2);
        for (const VraxSim::HttpRequest &request : m_server->requests(tablePath))
            QCOMPARE(request.item(QStringLiteral("sortby")), QStringLiteral("-sensor"));
        // Every section shows the sort; the closed ones load nothing.
        for (LibraryTableSectionWidget *section : all)
            QCOMPARE(tableOf(section)->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);

        // A column resized in one section is resized in all others, also after the same node came again.
        overview.setLibraryNode(libraryNode(pingLibrary, QStringLiteral("All Ping Sensors")));
        QTRY_VERIFY(m_server->requests(tablePath).size() > 2);
        QTRY_VERIFY(libraryReplyHandled(overview));
        tableOf(all.at(2))->horizontalHeader()->resizeSection(2, 177);
        for (LibraryTableSectionWidget *section : sections(overview))
            QCOMPARE(tableOf(section)->horizontalHeader()->sectionSize(2), 177);
        tableOf(all.at(2))->horizontalHeader()->moveSection(4, 3);
        // The sections built as the view scrolls down show the same.
        for (LibraryTableSectionWidget *section : allSections(overview)) {
            QCOMPARE(tableOf(section)->horizontalHeader()->sectionSize(2), 177);
            QCOMPARE(tableOf(section)->horizontalHeader()->logicalIndex(3), 4);
            QCOMPARE(tableOf(section)->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
        }
    }

    void aLateReplyForAnotherNodeIsIgnored()
    {
        LibrariesOverviewWidget overview;
        overview.setAccountId(accountId);
        overview.show();
        VraxSim::Fault late = VraxSim::Fault::delay(800);
        late.times = 1;
        m_server->setFault(tablePath, late);
        overview.setLibraryNode(libraryNode(pingLibrary, QStringLiteral("All Ping Sensors")));
        overview.setLibraryNode(libraryNode(coreLibrary, QStringLiteral("Core Network")));
        QTRY_COMPARE(m_server->requests(tablePath).size(), 2);
        // Both replies are in, and their requests freed, once no request is left.
        QTRY_VERIFY_WITH_TIMEOUT(overview.findChildren<GetLibraryRequest *>().isEmpty(), TestWaits::bound);
        QVERIFY(!sections(overview).isEmpty());
        for (LibraryTableSectionWidget *section : sections(overview))
            QCOMPARE(section->libraryNode().pgdArray().value(1), coreLibrary);
    }

    void aFailedLibraryIsFreedAndSaysSo()
    {
        LibrariesOverviewWidget overview;
        overview.setAccountId(accountId);
        overview.show();
        m_server->setFault(tablePath, VraxSim::Fault::httpStatus(500));
        overview.setLibraryNode(libraryNode(coreLibrary, QStringLiteral("Core Network")));
        auto *message = overview.findChild<QLabel *>(QStringLiteral("messageLabel"));
        QTRY_VERIFY(message->isVisible());
        QVERIFY(message->text().startsWith(QStringLiteral("The library could not be loaded")));
        QTRY_VERIFY(overview.findChildren<GetLibraryRequest *>().isEmpty());
        m_server->clearFaults();
        overview.setLibraryNode(libraryNode(coreLibrary, QStringLiteral("Core Network")));
        QTRY_VERIFY(!sections(overview).isEmpty());
        QVERIFY(!message->isVisible());
    }

    void headerLayoutOutlivesTheOverview()
    {
        {
            LibrariesOverviewWidget overview;
            overview.setAccountId(accountId);
            overview.show();
            overview.setLibraryNode(libraryNode(pingLibrary, QStringLiteral("All Ping Sensors")));
            QTRY_VERIFY(sections(overview).size() > 1);
            QHeaderView *header = tableOf(sections(overview).first())->horizontalHeader();
            header->resizeSection(3, 211);
            header->setSortIndicator(4, Qt::DescendingOrder);
        }
        AppSettings settings;
        settings.beginGroup(QStringLiteral("librariesview"));
        settings.beginGroup(QStringLiteral("librariesOverviewTables"));
        QCOMPARE(settings.value(QStringLiteral("tableSortBy")).toInt(), 4);
        QCOMPARE(settings.value(QStringLiteral("tableSortOrder")).toInt(), 1);
        settings.endGroup();
        settings.endGroup();
        LibrariesOverviewWidget overview;
        overview.setAccountId(accountId);
        overview.show();
        overview.setLibraryNode(libraryNode(coreLibrary, QStringLiteral("Core Network")));
        QTRY_VERIFY(!sections(overview).isEmpty());
        QHeaderView *header = tableOf(sections(overview).first())->horizontalHeader();
        QCOMPARE(header->sectionSize(3), 211);
        QCOMPARE(header->sortIndicatorSection(), 4);
    }

    void theLibrariesViewShowsTheOverviewOfItsLibrary()
    {
        Account *account = CentralInformationManager::instance()->account(accountId);
        LibrariesView view(account, EventBus::instance(), nullptr);
        view.show();
        auto *overview = view.findChild<LibrariesOverviewWidget *>(QStringLiteral("librariesOverViewPage"));
        QVERIFY(overview);
        QTRY_VERIFY(overview->isVisible());
        QTRY_VERIFY(sections(*overview).size() > 1);
        allSections(*overview);
        QCOMPARE(titles(*overview).last(), QStringLiteral("All > Filters > Down"));
    }

    void cleanupTestCase() { m_server.reset(); }

private:
    int firstPages() const
    {
        int pages = 0;
        for (const VraxSim::HttpRequest &request : m_server->requests(tablePath))
            pages += request.item(QStringLiteral("start")) == QLatin1String("0") ? 1 : 0;
        return pages;
    }

    std::unique_ptr<SimulatedServer> m_server;
};

VRAX_APPLICATION_TEST_MAIN(TestLibrariesOverview)
#include "tst_librariesoverview.moc"
