#include "RunningClient.h"
#include "support/ApplicationTestMain.h"
#include "support/KeptPicture.h"
#include "support/ScreenFit.h"

#include <QHash>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTableView>

// The overview tab of each object page in the real client's server window on a small screen (1280x720 and
// 1024x768, at 96 and at 120 dpi): every column of its tables shows, in part at least, or its table scrolls sideways
// to it. Where the page has no room for a table beside its graphs, the graphs give way.
class tst_OverviewColumns : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_client.start(QStringLiteral("Overview server"), RunningClient::Polls::OnDemand)); }
    void cleanupTestCase() { m_client.stop(); }

    void everyColumnShows_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("widePage");
        const QList<std::pair<const char *, VraxSim::NodeKind>> kinds { { "device", VraxSim::NodeKind::Device },
            { "sensor", VraxSim::NodeKind::Sensor }, { "group", VraxSim::NodeKind::Group },
            { "probe", VraxSim::NodeKind::Probe } };
        for (const auto &[name, kind] : kinds) {
            QTest::addRow("%s", name) << int(kind) << false;
            // The tree narrowed to a quarter of the window: the page has the room for its graphs beside its table.
            QTest::addRow("%s, wide page", name) << int(kind) << true;
        }
    }

    void everyColumnShows()
    {
        QFETCH(int, kind);
        QFETCH(bool, widePage);
        // A device of a group, with gauges and a row for each of its sensors.
        const int objId = kind == int(VraxSim::NodeKind::Device)
            ? m_client.facts.devices.first()
            : m_client.server.firstNode(VraxSim::NodeKind(kind)).id;
        QVERIFY(objId > 0);
        SingleServerWindow *window = m_client.serverWindow(Navigator::Devices, m_client.objectNavigation(objId));
        QVERIFY(window);
        ObjectPage *page = nullptr;
        QTRY_VERIFY((page = RunningClient::shownPage<ObjectPage>(window)) != nullptr);
        page->tabBar()->setCurrentIndex(0);
        QSplitter *splitter = splitterAbove(page);
        QVERIFY(splitter);
        const int room = splitter->width() - splitter->handleWidth();
        splitter->setSizes(widePage ? QList<int> { room / 4, room - room / 4 } : m_openedSizes.value(splitter));
        QVERIFY(m_client.settle(window));
        showTables(page);
        // Named by the screen in the windows' own pixels: 1024x576 is 1280x720 at 120 dpi, 819x614 1024x768.
        const QSize screen = QGuiApplication::primaryScreen()->size();
        keepPicture(window->grab().toImage(),
            QStringLiteral("overview-%1-%2x%3")
                .arg(QString::fromLatin1(QTest::currentDataTag())
                         .replace(QRegularExpression(QStringLiteral(",? ")), QStringLiteral("-")))
                .arg(screen.width())
                .arg(screen.height()));
        QCOMPARE(ScreenFit::hiddenColumns(window).join(QLatin1Char('\n')), QString());
        // A table scrolls sideways only where the whole pane lacks the room for its columns: the graphs give way first.
        for (const QTableView *table : page->findChildren<QTableView *>()) {
            if (table->isVisible() && table->horizontalScrollBar()->maximum() > 0)
                QCOMPARE(graphsBeside(page, table), QString());
        }
    }

private:
    // The splitter between the window's tree and the page, with the sizes it opened with.
    QSplitter *splitterAbove(QWidget *page)
    {
        for (QWidget *up = page->parentWidget(); up; up = up->parentWidget()) {
            if (auto *splitter = qobject_cast<QSplitter *>(up)) {
                if (!m_openedSizes.contains(splitter))
                    m_openedSizes.insert(splitter, splitter->sizes());
                return splitter;
            }
        }
        return nullptr;
    }

    // The graph tiles of the page that stand right of the table, by name.
    static QString graphsBeside(const ObjectPage *page, const QTableView *table)
    {
        const QRect area(table->mapTo(page, QPoint(0, 0)), table->size());
        QStringList beside;
        for (const QWidget *tile : page->findChildren<QWidget *>()) {
            const QRect placed(tile->mapTo(page, QPoint(0, 0)), tile->size());
            if (tile->isVisible() && tile->property("type") == QLatin1String("graph") && placed.left() > area.right()
                && placed.top() <= area.bottom() && placed.bottom() >= area.top())
                beside << tile->objectName();
        }
        return beside.join(QLatin1Char(','));
    }

    // Scrolls the page to its tables, for the pictures.
    static void showTables(ObjectPage *page)
    {
        for (QTableView *table : page->findChildren<QTableView *>()) {
            if (!table->isVisible())
                continue;
            for (QWidget *up = table->parentWidget(); up; up = up->parentWidget()) {
                if (auto *area = qobject_cast<QScrollArea *>(up)) {
                    area->ensureWidgetVisible(table, 0, 0);
                    break;
                }
            }
        }
        QCoreApplication::processEvents();
    }

    RunningClient m_client;
    QHash<QSplitter *, QList<int>> m_openedSizes;
};

VRAX_APPLICATION_TEST_MAIN(tst_OverviewColumns)
#include "tst_overviewcolumns.moc"
