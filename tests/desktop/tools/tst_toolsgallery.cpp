/*
 * Shows the tools view and the device tools page with real content and saves a picture of each
 * state for every theme row. The setup starts a DNS server and an HTTP server on loopback and
 * fills a fresh local database with two device tools, which both tests then use. Each test sets
 * the theme up before it builds its widgets, takes its pictures and only then checks for style
 * sheet warnings, so the pictures exist even when that check fails.
 */
#include "desktop/core/CentralInformationManager.h"
#include "desktop/storage/LocalDatabaseFixture.h"
#include "desktop/tools/DeviceTool.h"
#include "desktop/tools/DeviceToolEditDialog.h"
#include "desktop/tools/DeviceToolModel.h"
#include "desktop/tools/DnsWidget.h"
#include "desktop/tools/ImportDeviceToolListDialog.h"
#include "desktop/tools/PingWidget.h"
#include "desktop/tools/RawHTTPWidget.h"
#include "desktop/tools/SettingsDeviceToolsWidget.h"
#include "desktop/tools/TracerouteWidget.h"
#include "desktop/views/ToolsView.h"
#include "support/PrivateNetwork.h"
#include "support/SimulatedServer.h"
#include "support/ThemedGallery.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

// The tools view with a finished run on each tab, and the device tools page with its dialogs, under both themes.
// The pictures are saved beside the test binary; the style sheet must read without complaint.
class TestToolsGallery : public QObject
{
    Q_OBJECT

    LoopbackDns m_dns;
    SimulatedServer m_server;
    QTemporaryDir m_dir;

    // Starts a run the way a user does, by tab, host field and button, and waits until the button
    // no longer reads "Stop". A host that is refused never turns the button to "Stop", so the
    // result is true in that case too; the caller has to look at the invalid host label as well.
    static bool runTab(ToolsView &view, int tab, const QString &host)
    {
        view.findChild<QTabWidget *>()->setCurrentIndex(tab);
        view.findChild<QLineEdit *>(QStringLiteral("hostOrIPEdit"))->setText(host);
        view.findChild<QPushButton *>(QStringLiteral("executeCmdButton"))->click();
        return QTest::qWaitFor(
            [&view] {
                return view.findChild<QPushButton *>(QStringLiteral("executeCmdButton"))->text()
                    != QLatin1String("Stop");
            },
            TestWaits::bound);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The name tools.test gets an address, a text and a mail record, so the DNS tab has
        // several kinds of answer to show.
        QVERIFY(m_dns.start({ "--host-record=tools.test,127.0.0.1", "--txt-record=tools.test,monitoring tools",
            "--mx-host=tools.test,mail.tools.test,10" }));
        m_server.setFault(QStringLiteral("/status"), VraxSim::Fault::cannedBody("{\"status\":\"running\"}"));
        QVERIFY(m_server.start());
        QVERIFY(LocalDatabaseFixture::openFresh());
        // The model is installed after the database is open, and the tools are added through it.
        // At least one tool must exist, because deviceToolsPage() takes the first one of the list.
        DeviceToolModel::install(CentralInformationManager::instance());
        DeviceToolModel *model = CentralInformationManager::instance()->deviceToolModel();
        DeviceTool *ssh = model->addDeviceTool();
        ssh->setName(QStringLiteral("SSH session"));
        ssh->setCommand(QStringLiteral("/usr/bin/x-terminal-emulator"));
        ssh->setParameters(QStringLiteral("-e ssh %host"));
        ssh->setShortcut(QStringLiteral("F7"));
        DeviceTool *browser = model->addDeviceTool();
        browser->setName(QStringLiteral("Web interface"));
        browser->setCommand(QStringLiteral("/usr/bin/xdg-open"));
        browser->setParameters(QStringLiteral("https://%host/"));
    }

    // The rows supply the bool column "dark" that the test fetches.
    void toolsView_data() { ThemedGallery::addThemeRows(); }

    void toolsView()
    {
        QFETCH(bool, dark);
        ThemedGallery::useDesktopStyle();
        ThemedGallery::Run theme(dark);
        ToolsView view(nullptr, 1);
        // A fixed size keeps the pictures comparable between themes and runs.
        view.resize(900, 560);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const QString httpHost = QStringLiteral("http://127.0.0.1:%1").arg(m_server.port());
        // The host field of the view takes only scheme, host and port; the path belongs to the raw
        // HTTP tab's own field and has to be there before that tab runs.
        view.findChild<RawHTTPWidget *>()
            ->findChild<QLineEdit *>(QStringLiteral("subWebsiteLabel"))
            ->setText(QStringLiteral("status"));
        const std::pair<int, QString> runs[] = { { ToolsView::PingTab, QStringLiteral("127.0.0.1") },
            { ToolsView::TracerouteTab, QStringLiteral("127.0.0.1") },
            { ToolsView::DnsTab, QStringLiteral("tools.test") }, { ToolsView::RawHttpTab, httpHost } };
        // Goes with runs[] by index, so both arrays need the same order and the loop bound has to
        // match their length. The names serve as failure messages and as picture names.
        const char *names[] = { "tools-ping", "tools-traceroute", "tools-dns", "tools-rawhttp" };
        for (int i = 0; i < 4; ++i) {
            QVERIFY2(runTab(view, runs[i].first, runs[i].second), names[i]);
            // isHidden() tells whether the label itself was hidden, whatever the state of its
            // parents, so it shows that the host was accepted.
            QVERIFY2(view.findChild<QLabel *>(QStringLiteral("invalidHostnameLabel"))->isHidden(), names[i]);
            // Keeps the event loop going so that pending updates reach the widgets before the
            // picture is taken; the ping tab gets the longer time.
            QTest::qWait(i == 0 ? 1200 : 300);
            QVERIFY(ThemedGallery::saveBesideBinary(view.grab().toImage(), QLatin1String(names[i]), dark));
        }
        ThemedGallery::lingerIfAsked();
        QCOMPARE(theme.parseWarnings(), QStringList());
    }

    void deviceToolsPage_data() { ThemedGallery::addThemeRows(); }

    void deviceToolsPage()
    {
        QFETCH(bool, dark);
        ThemedGallery::useDesktopStyle();
        ThemedGallery::Run theme(dark);
        SettingsDeviceToolsWidget page;
        page.resize(712, 400);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QVERIFY(ThemedGallery::saveBesideBinary(page.grab().toImage(), QStringLiteral("devicetools-page"), dark));

        // The dialog works on a local copy, so the tool in the model stays as it is for the next
        // theme row. The copy is declared before the dialog and therefore outlives it.
        DeviceTool tool(*CentralInformationManager::instance()->deviceToolModel()->deviceTools().first(), nullptr);
        DeviceToolEditDialog edit(&tool);
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        QVERIFY(ThemedGallery::saveBesideBinary(edit.grab().toImage(), QStringLiteral("devicetools-edit"), dark));
        edit.hide();

        // A list to import with two tools, one with a shortcut and one without. The name comes
        // from the temporary directory, which is removed with the test object.
        QFile file(m_dir.filePath(QStringLiteral("tools.json")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(R"([{"name":"Remote desktop","command":"/usr/bin/xfreerdp","parameters":"/v:%host",
            "interpreter":"None","shortcut":"F9","closeWhenFinished":false,"deviceToolVersion":3},
            {"name":"Trace","command":"/usr/bin/traceroute","parameters":"-n %host","interpreter":"None",
            "shortcut":"","closeWhenFinished":false,"deviceToolVersion":3}])");
        // Closing writes out what is still buffered; the dialog is given only the file name and
        // must find the complete list.
        file.close();
        ImportDeviceToolListDialog import(file.fileName(), CentralInformationManager::instance()->deviceToolModel());
        import.show();
        QVERIFY(QTest::qWaitForWindowExposed(&import));
        QVERIFY(ThemedGallery::saveBesideBinary(import.grab().toImage(), QStringLiteral("devicetools-import"), dark));
        ThemedGallery::lingerIfAsked();
        QCOMPARE(theme.parseWarnings(), QStringList());
    }
};

VRAX_PRIVATE_NETWORK_APPLICATION_TEST_MAIN(TestToolsGallery)

#include "tst_toolsgallery.moc"
