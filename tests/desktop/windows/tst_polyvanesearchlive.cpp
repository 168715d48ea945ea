// The Polyvane window's search field driven as a user drives it: the keyboard and pointer of the X display type a
// device's name, pick it from the quick results and land on it in the devices view; an animal's name is heard on a
// sound output of the test's own, recorded from its null sink.
#include "desktop/dashboard/PolyvaneDevicesView.h"
#include "desktop/dashboard/PolyvaneQuickSearchResultsPopup.h"
#include "desktop/dashboard/PolyvaneSearchController.h"
#include "desktop/model/ObjectRoles.h"
#include "desktop/storage/LocalDatabaseFixture.h"
#include "desktop/widgets/ReaderNotice.h"
#include "desktop/widgets/controls/ElidedLabel.h"
#include "desktop/widgets/controls/SearchLineEdit.h"
#include "desktop/windows/PolyvaneWindow.h"
#include "shared/AppSettings.h"
#include "support/ApplicationTestMain.h"
#include "support/PulseNullSink.h"
#include "support/RequestFixture.h"
#include "support/SimulatedServer.h"
#include "support/Xdotool.h"

#include <QAudioDevice>
#include <QListWidget>
#include <QMediaDevices>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

namespace {

constexpr int accountId = 61;
// A recording this loud holds more than the noise floor of a silent sink (which is exactly 0).
constexpr int heardPeak = 1000;

// A whole second of the recording, none of it loud.
bool quiet(const QByteArray &lastSecond)
{
    return lastSecond.size() == PulseNullSink::bytesPerSecond && PulseNullSink::peak(lastSecond) < heardPeak;
}

QPoint centreOf(const QWidget *widget)
{
    return widget->mapToGlobal(widget->rect().center());
}

} // namespace

class tst_PolyvaneSearchLive : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void typedNamePickedFromTheResultsOpensTheDevice();
    void animalNamesAreHeard_data();
    void animalNamesAreHeard();

private:
    bool typeIntoTheField(const QString &text);
    QPushButton *deviceResult(const QString &name) const;

    PulseNullSink m_sound;
    SimulatedServer m_server { SimulatedServer::defaultOptions(200, 5) };
    std::unique_ptr<PolyvaneWindow> m_window;
    SearchLineEdit *m_field = nullptr;
    int m_device = -1;
    QString m_deviceName;
};

void tst_PolyvaneSearchLive::initTestCase()
{
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty(), "xdotool is installed");
    // Before anything asks for the audio devices: the window's search plays into this sink.
    QVERIFY2(m_sound.start(), "pulseaudio starts with a null sink");
    QVERIFY(LocalDatabaseFixture::openFresh());
    QVERIFY(m_server.start());
    // Objects are stored under the server's identity.
    RequestFixture::registeredAccount(m_server, accountId, QString(), QStringLiteral("{polyvane-search-live}"));
    m_server.simulation().withState([this](VraxSim::DataSet &data, auto &, auto &) {
        for (const VraxSim::Node &node : data.nodes()) {
            if (node.kind == VraxSim::NodeKind::Device && node.alive && node.id > 0) {
                m_device = node.id;
                m_deviceName = node.name;
                return;
            }
        }
    });
    QVERIFY(m_device > 0);
    QCOMPARE(m_server.countNamed(m_deviceName, VraxSim::NodeKind::Device), 1);

    // The window opens on the devices view, where it shows its search field.
    AppSettings settings;
    settings.beginGroup(QStringLiteral("multiCore"));
    settings.setValue(QStringLiteral("view"), int(PolyvaneWindow::DEVICES_VIEW));
    settings.endGroup();
    m_window = std::make_unique<PolyvaneWindow>();
    m_window->show();
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get(), TestWaits::bound));
    QCOMPARE(m_window->currentView(), int(PolyvaneWindow::DEVICES_VIEW));
    m_field = m_window->findChild<SearchLineEdit *>();
    QVERIFY(m_field);
    QTRY_VERIFY(m_field->isVisible());
}

void tst_PolyvaneSearchLive::cleanupTestCase()
{
    m_window.reset();
}

void tst_PolyvaneSearchLive::cleanup()
{
    m_sound.stopRecording();
}

bool tst_PolyvaneSearchLive::typeIntoTheField(const QString &text)
{
    return clickWithXdotool(centreOf(m_field)) && runXdotool({ QStringLiteral("key"), QStringLiteral("ctrl+a") })
        && runXdotool({ QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), text });
}

QPushButton *tst_PolyvaneSearchLive::deviceResult(const QString &name) const
{
    auto *list = m_window->searchController()->popup()->findChild<QListWidget *>(QStringLiteral("deviceList"));
    for (int row = 0; list && row < list->count(); ++row) {
        auto *button = qobject_cast<QPushButton *>(list->itemWidget(list->item(row)));
        const auto *label = button ? button->findChild<ElidedLabel *>() : nullptr;
        if (label && label->text() == name && button->isVisible())
            return button;
    }
    return nullptr;
}

void tst_PolyvaneSearchLive::typedNamePickedFromTheResultsOpensTheDevice()
{
    QSignalSpy jumps(m_window->searchController(), &PolyvaneSearchController::jumpTo);
    QVERIFY(typeIntoTheField(m_deviceName));
    // xdotool returns once the keys are sent; the field takes them in on its own time.
    QTRY_COMPARE(m_field->text(), m_deviceName);
    QPushButton *result = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((result = deviceResult(m_deviceName)) != nullptr, TestWaits::bound);
    // A screen reader is told of the results, which it cannot reach from the field.
    auto *notice = m_window->searchController()->popup()->findChild<ReaderNotice *>();
    QTRY_VERIFY2(notice->accessibleName().contains(QStringLiteral("Devices (")), qPrintable(notice->accessibleName()));

    QVERIFY(clickWithXdotool(centreOf(result)));
    QTRY_COMPARE(jumps.size(), 1);
    const VraxObject picked = jumps.first().first().value<VraxObject>();
    QCOMPARE(picked.objId(), m_device);
    QCOMPARE(picked.accountSqlId(), accountId);
    auto *view = qobject_cast<PolyvaneDevicesView *>(m_window->view(PolyvaneWindow::DEVICES_VIEW));
    QVERIFY(view);
    QTRY_COMPARE_WITH_TIMEOUT(view->currentIndex().data(ObjectRoles::ObjIdRole).toInt(), m_device, TestWaits::bound);
    QCOMPARE(view->currentIndex().data(ObjectRoles::SqlIdRole).toInt(), accountId);
}

void tst_PolyvaneSearchLive::animalNamesAreHeard_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("heard");
    QTest::newRow("cat") << "cat" << true;
    QTest::newRow("a frog in capitals") << "FROG" << true;
    QTest::newRow("no animal") << "Probe" << false;
}

void tst_PolyvaneSearchLive::animalNamesAreHeard()
{
    QFETCH(QString, typed);
    QFETCH(bool, heard);
    QVERIFY2(!QMediaDevices::audioOutputs().isEmpty(), "the null sink is an audio output");
    QVERIFY(m_sound.startRecording());
    // The sound of the row before may still play: a second of silence first.
    QTRY_VERIFY_WITH_TIMEOUT(quiet(m_sound.recording().right(PulseNullSink::bytesPerSecond)), TestWaits::bound);
    const qsizetype typedAt = m_sound.recording().size();
    QVERIFY(typeIntoTheField(typed));
    QTRY_COMPARE(m_field->text(), typed);
    if (heard) {
        // The first sound sets up the player's decoding, which a busy machine can hold up for seconds.
        QTRY_VERIFY_WITH_TIMEOUT(PulseNullSink::peak(m_sound.recording().mid(typedAt)) >= heardPeak, TestWaits::bound);
    } else {
        // A sound starts within a second or two; silence is judged after a longer wait.
        QTest::qWait(2500);
        const int peak = PulseNullSink::peak(m_sound.recording().mid(typedAt));
        QVERIFY2(peak < heardPeak, qPrintable(QStringLiteral("peak %1").arg(peak)));
    }
}

VRAX_APPLICATION_TEST_MAIN(tst_PolyvaneSearchLive)
#include "tst_polyvanesearchlive.moc"
