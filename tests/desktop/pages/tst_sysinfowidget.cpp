#include "desktop/api/GetSysInfoRequest.h"
#include "desktop/pages/SysInfoItemWidget.h"
#include "desktop/pages/SysInfoWidget.h"
#include "desktop/storage/Account.h"
#include "desktop/widgets/SpinnerToolButton.h"
#include "support/ApplicationTestMain.h"
#include "support/InterfaceLanguage.h"
#include "support/RequestFixture.h"
#include "support/ShownText.h"
#include "support/SimulatedServer.h"
#include "support/ThemedGallery.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>

namespace {

const QString statePath = QStringLiteral("/api/sysinfo.json");
const QString tablePath = QStringLiteral("/api/table.json");
const QString checkNowPath = QStringLiteral("/api/sysinfochecknow.json");

// The row of the model as "cell|cell|...", with "*" after a cell drawn in the running colour.
QString rowLine(const QStandardItemModel *model, int row)
{
    QStringList cells;
    for (int column = 0; column < model->columnCount(); ++column) {
        const QStandardItem *item = model->item(row, column);
        QString text = item ? item->text() : QStringLiteral("-");
        if (item && item->data(Qt::ForegroundRole).toUInt() == 0xC0CC18u)
            text += QLatin1Char('*');
        cells << text;
    }
    return cells.join(QLatin1Char('|'));
}

} // namespace

// The System Information tab and its categories against the simulated server: the switch-off property, the
// twelve requests of a load, the rows, the server's error texts and the retrieval ordered by the user.
class tst_SysInfoWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.start());
        m_account = RequestFixture::registeredAccount(m_server, 191, QString(), "{sysinfo}");
        m_device = m_server.firstNode(VraxSim::NodeKind::Device).id;
    }

    void init()
    {
        m_server.clearFaults();
        setDevice(QString(), {});
        m_server.clearRequests();
    }

    void switchOff_data()
    {
        QTest::addColumn<QString>("property");
        QTest::addColumn<bool>("disabled");
        QTest::newRow("Disabled") << "Disabled" << true;
        QTest::newRow("other case") << "disabled" << false;
        QTest::newRow("on") << "1" << false;
        QTest::newRow("anything else") << "Enabled" << false;
    }

    // Only the exact "Disabled" shows the message; it sends no category request, also not on a later refresh.
    // Any other value loads the six categories, and a refresh loads them again without asking the property.
    void switchOff()
    {
        QFETCH(QString, property);
        QFETCH(bool, disabled);
        setDevice(property, {});
        SysInfoWidget tab;
        tab.load(m_account, m_device);
        QTRY_COMPARE(propertyRequests(), 1);
        if (disabled) {
            QTRY_VERIFY(tab.isDisabledShown());
            QCOMPARE(tab.findChild<QLabel *>("errorLabel")->text(),
                QStringLiteral("Sorry, this feature was disabled on this device by your Vrax admin"));
            tab.reload();
            QTest::qWait(300);
            QCOMPARE(m_server.requests(statePath).size(), 0);
            QCOMPARE(m_server.requests(tablePath).size(), 0);
            return;
        }
        QTRY_COMPARE(m_server.requests(statePath).size(), 6);
        QTRY_COMPARE(m_server.requests(tablePath).size(), 6);
        QVERIFY(!tab.isDisabledShown());
        tab.reload();
        QTRY_COMPARE(m_server.requests(statePath).size(), 12);
        QTRY_COMPARE(m_server.requests(tablePath).size(), 12);
        QCOMPARE(propertyRequests(), 1);
    }

    // Before load and while the property is unanswered nothing is asked; a failed property is asked again by the
    // next refresh, and the failed request is freed.
    void noCategoryWithoutAnAnswer()
    {
        SysInfoWidget tab;
        tab.reload();
        QTest::qWait(200);
        QCOMPARE(m_server.requests().size(), 0);
        m_server.setFault(QStringLiteral("/api/getobjectproperty.htm"), VraxSim::Fault::httpStatus(500));
        tab.load(m_account, m_device);
        QTRY_VERIFY(tab.findChildren<BaseRequest *>().isEmpty());
        QCOMPARE(propertyRequests(), 1);
        m_server.clearFaults();
        tab.reload();
        QTRY_COMPARE(m_server.requests(tablePath).size(), 6);
        QCOMPARE(propertyRequests(), 2);
    }

    void requestsOfACategory_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("columns");
        QTest::addColumn<QString>("headers");
        QTest::addColumn<QString>("title");
        QTest::newRow("system") << 0 << "system"
                                << "_key,_value"
                                << "Name,Value"
                                << "System";
        QTest::newRow("hardware") << 1 << "hardware"
                                  << "_displayname,_class,_caption,_*=showonhover"
                                  << "Name,Class,Caption"
                                  << "Hardware";
        QTest::newRow("software") << 2 << "software"
                                  << "_displayname,_version,_*=showonhover"
                                  << "Name,Version"
                                  << "Software";
        QTest::newRow("users") << 3 << "loggedonusers"
                               << "_user,_domain"
                               << "Name,Domain"
                               << "Users";
        QTest::newRow("services") << 4 << "services"
                                  << "_displayname,_state,_startmode,_*=showonhover"
                                  << "Name,State,Startmode"
                                  << "Services";
        QTest::newRow("processes") << 5 << "processes"
                                   << "_displayname,_creationdate,_processid"
                                   << "Name,Start Time,Process ID"
                                   << "Processes";
    }

    // A load sends the state request and the data request of its category, sorted by the first column, and
    // shows the category's title, header labels and the server's last-refresh text.
    void requestsOfACategory()
    {
        QFETCH(int, category);
        QFETCH(QString, kind);
        QFETCH(QString, columns);
        QFETCH(QString, headers);
        QFETCH(QString, title);
        SysInfoItemWidget item;
        item.load(m_account->sqlId(), m_device, category);
        QTRY_COMPARE(m_server.requests(tablePath).size(), 1);
        QTRY_COMPARE(m_server.requests(statePath).size(), 1);
        const VraxSim::HttpRequest state = m_server.requests(statePath).first();
        QCOMPARE(state.item("kind"), kind);
        QCOMPARE(state.item("id"), QString::number(m_device));
        const VraxSim::HttpRequest data = m_server.requests(tablePath).first();
        QCOMPARE(data.item("content"), QStringLiteral("sysinfo"));
        QCOMPARE(data.item("category"), kind);
        QCOMPARE(data.item("columns"), columns);
        QCOMPARE(data.item("sortby"), columns.section(QLatin1Char(','), 0, 0));
        QStringList labels;
        for (int column = 0; column < item.model()->columnCount(); ++column)
            labels << item.model()->horizontalHeaderItem(column)->text();
        QCOMPARE(labels.join(QLatin1Char(',')), headers);
        QCOMPARE(item.findChild<QLabel *>("sectionName")->text(), title);
        QTRY_COMPARE(item.lastRefreshedLabel()->text(), QStringLiteral("5 minutes ago"));
        QTRY_VERIFY(item.model()->rowCount() > 0);
        QTRY_VERIFY(item.findChildren<GetSysInfoRequest *>().isEmpty());
    }

    void rows_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QStringList>("details");
        QTest::newRow("services") << 4 << QByteArray(R"({"sysinfo":[
            {"_displayname":"sshd","_state":"/images/running.png","_startmode":"auto","_*=showonhover":"OpenSSH"},
            {"_displayname":"cups","_state":"/images/stopped.png","_startmode":"manual"},
            {"_displayname":"cron","_startmode":3,"extra":"x"}]})")
                                  << QStringList { "sshd|Running*|auto", "cups|Stopped|manual", "cron|Stopped|3" }
                                  << QStringList { "OpenSSH", "", "" };
        QTest::newRow("system, no details")
            << 0
            << QByteArray(R"({"sysinfo":[{"_key":"Uptime","_value":12.5,"_*=showonhover":"hidden"},{"_key":"Name"}]})")
            << QStringList { "Uptime|12.5", "Name|" } << QStringList { "", "" };
        QTest::newRow("hardware, state text is no state")
            << 1 << QByteArray(R"({"sysinfo":[{"_displayname":"CPU","_class":"running.png","_caption":null}]})")
            << QStringList { "CPU|running.png|" } << QStringList { "" };
    }

    // Each data reply replaces all rows: listed members only, in column order; states as Running (drawn in the
    // running colour) or Stopped; missing members empty; the detail text only for the categories that ask for it.
    void rows()
    {
        QFETCH(int, category);
        QFETCH(QByteArray, reply);
        QFETCH(QStringList, expected);
        QFETCH(QStringList, details);
        SysInfoItemWidget item;
        item.load(m_account->sqlId(), m_device, category);
        QTRY_VERIFY(item.model()->rowCount() > 0);
        m_server.setFault(tablePath, VraxSim::Fault::cannedBody(reply));
        item.load(m_account->sqlId(), m_device, category);
        QTRY_VERIFY(item.model()->rowCount() == expected.size() && rowLine(item.model(), 0) == expected.first());
        for (int row = 0; row < expected.size(); ++row) {
            QCOMPARE(rowLine(item.model(), row), expected.at(row));
            QCOMPARE(item.detailText(row), details.at(row));
        }
    }

    // A click on a row shows the server's detail text in a tool tip, as the server wrote it.
    void detailToolTipShowsTheTextAsItIs()
    {
        SysInfoItemWidget item;
        item.resize(600, 300);
        item.show();
        QVERIFY(QTest::qWaitForWindowExposed(&item));
        item.load(m_account->sqlId(), m_device, 4);
        QTRY_VERIFY(item.model()->rowCount() > 0);
        const QString detail = QStringLiteral("<img src=file:///etc/hostname> <b>R&D</b> &amp;");
        const QJsonObject row { { "_displayname", "sshd" }, { "_state", "/images/running.png" },
            { "_startmode", "auto" }, { "_*=showonhover", detail } };
        m_server.setFault(tablePath,
            VraxSim::Fault::cannedBody(QJsonDocument(QJsonObject { { "sysinfo", QJsonArray { row } } }).toJson()));
        item.load(m_account->sqlId(), m_device, 4);
        QTRY_COMPARE(item.detailText(0), detail);
        QTableView *table = item.tableView();
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(item.model()->index(0, 0)).center());
        QLabel *tip = nullptr;
        QTRY_VERIFY((tip = toolTipLabel()) != nullptr);
        QCOMPARE(shownText(tip->text(), tip->textFormat()), detail);
    }

    void stateErrors_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        QTest::newRow("system: the server's first line") << 0 << "system"
                                                         << "The device did not answer: <b>system</b>";
        QTest::newRow("services: the error number") << 4 << "services"
                                                    << "Error: 7";
    }

    // A state error shows the error page with the server's text as plain text, also once the rows asked for right
    // after it have come; the next load without an error shows the table again.
    void stateErrors()
    {
        QFETCH(int, category);
        QFETCH(QString, kind);
        QFETCH(QString, text);
        setDevice(QString(), { { kind, 7 } });
        // A server that still holds rows of an earlier collection: they come right after the state's error.
        m_server.setFault(tablePath, VraxSim::Fault::cannedBody(R"({"sysinfo":[{"_key":"Uptime","_value":1}]})"));
        SysInfoItemWidget item;
        item.load(m_account->sqlId(), m_device, category);
        QTRY_COMPARE(item.pages()->currentIndex(), 1);
        QCOMPARE(item.errorMessageLabel()->text(), text);
        QCOMPARE(item.errorMessageLabel()->textFormat(), Qt::PlainText);
        QTRY_VERIFY(item.findChildren<GetSysInfoRequest *>().isEmpty());
        QCOMPARE(item.model()->rowCount(), 1);
        QCOMPARE(item.pages()->currentIndex(), 1);
        m_server.clearFaults();
        setDevice(QString(), {});
        item.load(m_account->sqlId(), m_device, category);
        QTRY_COMPARE(item.pages()->currentIndex(), 0);
    }

    void checkNow_data()
    {
        QTest::addColumn<bool>("refused");
        QTest::newRow("accepted") << false;
        QTest::newRow("refused") << true;
    }

    // Check now turns the spinner in the button's place; an accepted order reloads the category 3 s after the
    // answer and the rows bring the button back; a refused one brings it back at once and reloads nothing.
    void checkNow()
    {
        QFETCH(bool, refused);
        SysInfoItemWidget item;
        item.load(m_account->sqlId(), m_device, SysInfoItemWidget::Services);
        QTRY_COMPARE(m_server.requests(tablePath).size(), 1);
        QTRY_VERIFY(item.findChildren<GetSysInfoRequest *>().isEmpty());
        if (refused)
            m_server.setFault(checkNowPath, VraxSim::Fault::httpStatus(500));
        item.checkNowButton()->click();
        QVERIFY(item.checkNowButton()->isHidden());
        QVERIFY(!item.loadingSpinner()->isHidden());
        QVERIFY(item.loadingSpinner()->isSpinning());
        QTRY_COMPARE(m_server.requests(checkNowPath).size(), 1);
        QCOMPARE(m_server.requests(checkNowPath).first().item("kind"), QStringLiteral("services"));
        if (refused) {
            QTRY_VERIFY(!item.checkNowButton()->isHidden());
            QVERIFY(!item.loadingSpinner()->isSpinning());
            QTest::qWait(3300);
            QCOMPARE(m_server.requests(tablePath).size(), 1);
        } else {
            QTest::qWait(2500);
            QCOMPARE(m_server.requests(tablePath).size(), 1);
            QVERIFY(item.loadingSpinner()->isSpinning());
            QTRY_COMPARE_WITH_TIMEOUT(m_server.requests(tablePath).size(), 2, TestWaits::bound);
            QTRY_VERIFY(!item.checkNowButton()->isHidden());
            QVERIFY(item.loadingSpinner()->isHidden());
        }
        QTRY_VERIFY(item.findChildren<GetSysInfoRequest *>().isEmpty());
    }

    // A check now before any load sends nothing.
    void checkNowBeforeLoad()
    {
        SysInfoItemWidget item;
        item.checkNow();
        QTest::qWait(200);
        QCOMPARE(m_server.requests().size(), 0);
        QVERIFY(!item.checkNowButton()->isHidden());
    }

    void fitsANarrowPane_data() { InterfaceLanguage::addLanguageRows(); }

    // The page pane of a small screen's window has some 450 px for the tab: in every language the tab, its hidden
    // message page included, asks no more, so that the page never scrolls sideways for it.
    void fitsANarrowPane()
    {
        QFETCH(QString, language);
        const InterfaceLanguage shown(language);
        QVERIFY(shown.shows(language));
        SysInfoWidget tab;
        tab.load(m_account, m_device);
        QTRY_COMPARE(m_server.requests(tablePath).size(), 6);
        QTRY_VERIFY(tab.findChildren<BaseRequest *>().isEmpty());
        QVERIFY2(tab.minimumSizeHint().width() <= 400, qPrintable(QString::number(tab.minimumSizeHint().width())));
    }

    void gallery_data() { ThemedGallery::addThemeRows(); }

    // The tab with one failed category in both themes, saved beside the test program for a look.
    void gallery()
    {
        QFETCH(bool, dark);
        setDevice(QString(), { { QStringLiteral("software"), 3 } });
        ThemedGallery::useDesktopStyle();
        ThemedGallery::Run run(dark);
        SysInfoWidget tab;
        tab.resize(1100, 700);
        tab.load(m_account, m_device);
        tab.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tab));
        QTRY_VERIFY(tab.categories().at(SysInfoItemWidget::Services)->model()->rowCount() > 0);
        QTRY_COMPARE(tab.categories().at(SysInfoItemWidget::Software)->pages()->currentIndex(), 1);
        QTest::qWait(300);
        ThemedGallery::lingerIfAsked();
        QVERIFY(ThemedGallery::saveBesideBinary(tab.grab().toImage(), QStringLiteral("sysinfo"), dark));
        QVERIFY2(run.parseWarnings().isEmpty(), qPrintable(run.parseWarnings().join('\n')));
    }

private:
    static QLabel *toolTipLabel()
    {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *label = qobject_cast<QLabel *>(widget);
            if (label && label->inherits("QTipLabel") && label->isVisible())
                return label;
        }
        return nullptr;
    }

    void setDevice(const QString &property, const QHash<QString, int> &errors)
    {
        const int device = m_device;
        m_server.simulation().withState([&](VraxSim::DataSet &data, auto &, auto &) {
            VraxSim::Node *node = data.node(device);
            node->editDetails().sysInfoProperty = property;
            node->editDetails().sysInfoErrors = errors;
        });
    }

    int propertyRequests() const
    {
        int asked = 0;
        for (const VraxSim::HttpRequest &request : m_server.requests(QStringLiteral("/api/getobjectproperty.htm")))
            asked += request.item(QStringLiteral("name")) == QLatin1String("sysinfo");
        return asked;
    }

    SimulatedServer m_server;
    Account *m_account = nullptr;
    int m_device = -1;
};

VRAX_APPLICATION_TEST_MAIN(tst_SysInfoWidget)
#include "tst_sysinfowidget.moc"
