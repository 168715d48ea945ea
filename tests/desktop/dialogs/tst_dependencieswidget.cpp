/*
 * Checks which rows of a server's tree reply a DependenciesWidget lists, and how it reports a
 * failed request. Each test puts a canned reply or a fault on the table path first, then builds
 * the widget, which sends its request without further prompting, and waits for its finished or
 * failed signal. The results are read back through the table's model and the page index of the
 * stacked widget. One simulated server and one account serve the whole run, so init() wipes faults
 * and recorded requests between rows.
 */
#include "desktop/dialogs/DependenciesWidget.h"
#include "desktop/storage/Account.h"
#include "support/ApplicationTestMain.h"
#include "support/RequestFixture.h"
#include "support/ShownText.h"
#include "support/SimulatedServer.h"
#include "support/ThemedGallery.h"

#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTableView>

namespace {

const QString tablePath = QStringLiteral("/api/table.json");

// An undefined dependency leaves the key out altogether, which is a different case from an empty
// dependency object. The id is derived from the type, so a device gets 906 and a group 905; rows
// of one type share an id and can be told apart by name only.
QJsonObject treeRow(const QString &baseType, int type, const QString &name, const QJsonValue &dependency)
{
    QJsonObject row { { "basetype", baseType }, { "type", type }, { "objid", 900 + type }, { "name", name },
        { "probe", "Probe A" }, { "group", "Network" } };
    if (!dependency.isUndefined())
        row.insert("dependency", dependency);
    return row;
}

// Without a depType the key is absent, which the expected lists treat as the object's own
// dependency; "Parent" marks an inherited one.
QJsonObject master(int objId, const QString &depType = QString())
{
    QJsonObject dependency { { "objid", objId } };
    if (!depType.isEmpty())
        dependency.insert("depType", depType);
    return dependency;
}

// Rows of the model as "cell|cell|..." lines.
QStringList rows(const DependenciesWidget &widget)
{
    QStringList lines;
    const QAbstractItemModel *model = widget.tableView()->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList cells;
        // data() without a role reads the display text, so tool tips are not part of these lines
        // and are compared separately.
        for (int column = 0; column < model->columnCount(); ++column)
            cells.append(model->index(row, column).data().toString());
        lines.append(cells.join(QLatin1Char('|')));
    }
    return lines;
}

VraxObject listed(int objId, const QString &name)
{
    VraxObject object;
    object.setObjId(objId);
    object.setName(name);
    return object;
}

} // namespace

// The dependent objects of one object or of a selection, from the server's tree reply; a failed request is told
// apart from an empty result.
class tst_DependenciesWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.start());
        // Runs after start() because the account is set up for this server; all tests then share
        // it.
        m_account = RequestFixture::registeredAccount(m_server, 171, QString(), "{dependencies}");
    }

    void init()
    {
        m_server.clearFaults();
        // filter() reads the first recorded request, which would belong to an earlier row if the
        // list were not emptied here.
        m_server.clearRequests();
    }

    void filter_data()
    {
        QTest::addColumn<bool>("listMode");
        QTest::addColumn<QJsonArray>("tree");
        QTest::addColumn<QStringList>("expected");

        // Of these ten entries only "Switch 12" and "Servers" belong to object 2034. "Second"
        // hangs on 2035 and so turns up only when a selection includes that object. The bare
        // string checks that an entry which is no object is skipped without ending the list.
        const QJsonArray mixed { treeRow("device", 6, "Switch 12", master(2034)),
            treeRow("group", 5, "Servers", master(2034)), treeRow("probe", 4, "Probe B", master(2034)),
            treeRow("device", 6, "Inherits", master(2034, "Parent")), treeRow("device", 6, "Other", master(77)),
            treeRow("device", 6, "Without", QJsonValue::Undefined), treeRow("device", 6, "Empty", QJsonObject {}),
            QJsonValue("not an object"), treeRow("device", 6, "Second", master(2035)),
            treeRow("sensor", 7, "Sensor", master(2034)) };
        QTest::newRow("one object") << false << mixed
                                    << QStringList { "Device Switch 12|Network|Probe A",
                                           "Group Servers|Network|Probe A" };
        // In list mode a leading column names the master: 2034 is shown as Ping, 2035 as HTTP.
        // Rows keep the order of the reply and are not sorted by master.
        QTest::newRow("a selection names each master")
            << true << mixed
            << QStringList { "Ping|Device Switch 12|Network|Probe A", "Ping|Group Servers|Network|Probe A",
                   "HTTP|Device Second|Network|Probe A" };
        QTest::newRow("nothing depends") << false << QJsonArray { treeRow("device", 6, "Other", master(77)) }
                                         << QStringList {};
        QTest::newRow("empty reply") << true << QJsonArray {} << QStringList {};
    }

    // Devices and groups with their own master dependency on one of the objects are listed in the server's order;
    // probes, inherited dependencies and other masters are not.
    void filter()
    {
        QFETCH(bool, listMode);
        QFETCH(QJsonArray, tree);
        QFETCH(QStringList, expected);

        // treesize counts every entry sent, ten for the mixed tree, while the widget is expected
        // to report just the rows it keeps.
        const QByteArray reply = QJsonDocument(QJsonObject { { "treesize", tree.size() }, { "sensorxref", tree } })
                                     .toJson(QJsonDocument::Compact);
        m_server.setFault(tablePath, VraxSim::Fault::cannedBody(reply));
        std::unique_ptr<DependenciesWidget> widget(listMode
                ? new DependenciesWidget(m_account, VraxObjectList { listed(2034, "Ping"), listed(2035, "HTTP") })
                : new DependenciesWidget(m_account, 2034));
        // Attaching the spies after construction is early enough, since the reply can only arrive
        // once the event loop runs in wait(). For the same reason page 0 is still showing below.
        QSignalSpy finished(widget.get(), &DependenciesWidget::finished);
        QSignalSpy failed(widget.get(), &DependenciesWidget::failed);
        auto *stack = widget->findChild<QStackedWidget *>("stackedWidget");
        QCOMPARE(stack->currentIndex(), 0);
        QVERIFY(finished.wait(TestWaits::bound));
        // The signal carries the number of rows listed: 2 for the mixed tree with one object, 3
        // with the selection.
        QCOMPARE(finished.first().first().toInt(), expected.size());
        QCOMPARE(rows(*widget), expected);
        QCOMPARE(widget->tableView()->model()->columnCount(), listMode ? 4 : 3);
        QCOMPARE(widget->tableView()->model()->headerData(0, Qt::Horizontal).toString(),
            listMode ? QStringLiteral("Object") : QStringLiteral("Used by"));
        QTRY_COMPARE(stack->currentIndex(), 1);
        QCOMPARE(failed.size(), 0);
        QCOMPARE(m_server.requests(tablePath).first().item(QStringLiteral("content")), QStringLiteral("sensorxref"));
        // Both rows with results begin with "Switch 12", so one tool tip text fits both. A new
        // data row with another first result would need its own expected text. The dependent
        // object sits in column 1 in list mode, because column 0 holds the master.
        if (!expected.isEmpty()) {
            const int usedBy = listMode ? 1 : 0;
            QCOMPARE(widget->tableView()->model()->index(0, usedBy).data(Qt::ToolTipRole).toString(),
                QStringLiteral("Device Switch 12\nProbe A > Network"));
            QVERIFY(
                !(widget->tableView()->model()->flags(widget->tableView()->model()->index(0, 0)) & Qt::ItemIsEditable));
        }
    }

    // The tool tip names the dependent object, its probe and group as the server wrote them.
    void toolTipShowsNamesAsTyped()
    {
        // Qt shows a tool tip as rich text if it looks like markup, so names with tags or entities
        // could be altered or vanish. The expected text keeps the tags and the literal &lt;
        // exactly as sent.
        QJsonObject row = treeRow("device", 6, "<b>R&D</b>", master(2034));
        row.insert("probe", "<img src=file:///etc/hostname>");
        row.insert("group", "a &lt; b");
        const QByteArray reply = QJsonDocument(QJsonObject { { "treesize", 1 }, { "sensorxref", QJsonArray { row } } })
                                     .toJson(QJsonDocument::Compact);
        m_server.setFault(tablePath, VraxSim::Fault::cannedBody(reply));
        DependenciesWidget widget(m_account, 2034);
        QSignalSpy finished(&widget, &DependenciesWidget::finished);
        QVERIFY(finished.wait(30000));
        QCOMPARE(shownText(widget.tableView()->model()->index(0, 0).data(Qt::ToolTipRole).toString()),
            QStringLiteral("Device <b>R&D</b>\n<img src=file:///etc/hostname> > a &lt; b"));
    }

    void failures_data()
    {
        QTest::addColumn<int>("fault");
        QTest::newRow("500") << int(VraxSim::Fault::HttpStatus);
        QTest::newRow("dropped connection") << int(VraxSim::Fault::DropConnection);
        QTest::newRow("malformed") << int(VraxSim::Fault::MalformedJson);
    }

    // A failure stops the spinner, says so in the widget and is reported to the host, never as zero rows.
    void failures()
    {
        QFETCH(int, fault);
        // An HTTP fault needs a status code and has its own factory; the other two are fully
        // described by their kind, cast back from the int of the data column.
        m_server.setFault(tablePath,
            fault == VraxSim::Fault::HttpStatus ? VraxSim::Fault::httpStatus(500)
                                                : VraxSim::Fault::of(VraxSim::Fault::Kind(fault)));
        DependenciesWidget widget(m_account, 2034);
        QSignalSpy finished(&widget, &DependenciesWidget::finished);
        QSignalSpy failed(&widget, &DependenciesWidget::failed);
        QVERIFY(failed.wait(TestWaits::bound));
        QCOMPARE(finished.size(), 0);
        // Page 1 is also the page of a successful result, so the index only proves that waiting
        // has ended. The title text is what marks the failure.
        QCOMPARE(widget.findChild<QStackedWidget *>("stackedWidget")->currentIndex(), 1);
        QVERIFY(widget.findChild<QLabel *>("titleLabel")->text().contains(QLatin1String("could not be checked")));
        QCOMPARE(widget.findChild<QLabel *>("titleLabel")->textFormat(), Qt::PlainText);
    }

    void gallery_data() { ThemedGallery::addThemeRows(); }

    void gallery()
    {
        QFETCH(bool, dark);
        ThemedGallery::useDesktopStyle();
        // Created before the widget, so that the widget is built and drawn under the theme of this
        // row.
        ThemedGallery::Run run(dark);
        const QJsonArray tree { treeRow("device", 6, "Switch 12", master(2034)),
            treeRow("group", 5, "Servers", master(2035)) };
        m_server.setFault(
            tablePath, VraxSim::Fault::cannedBody(QJsonDocument(QJsonObject { { "sensorxref", tree } }).toJson()));
        DependenciesWidget widget(m_account, VraxObjectList { listed(2034, "Ping"), listed(2035, "HTTP <b>") });
        widget.resize(560, 200);
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        QTRY_COMPARE(widget.findChild<QStackedWidget *>("stackedWidget")->currentIndex(), 1);
        ThemedGallery::lingerIfAsked();
        QVERIFY(ThemedGallery::saveBesideBinary(widget.grab().toImage(), QStringLiteral("list-dependencies"), dark));
        QVERIFY2(run.parseWarnings().isEmpty(), qPrintable(run.parseWarnings().join('\n')));
    }

private:
    SimulatedServer m_server;
    Account *m_account = nullptr;
};

// The class is declared in a source file, so the moc output has to be included after it for
// Q_OBJECT to link.
VRAX_APPLICATION_TEST_MAIN(tst_DependenciesWidget)
#include "tst_dependencieswidget.moc"
