/*
 * Drives the search controller through its field, its popup and its models, and checks the results
 * against what three simulated servers hold. Text set in the field leads, after a pause, to a
 * quick search whose counts appear in the popup; Enter, a last-search entry or startFullSearch()
 * runs a full search that fills the result models. Server answers arrive asynchronously, so those
 * checks wait, while signals and state set by a call are compared at once. The servers and the
 * local database are set up once and shared by the tests, so whatever a test stores is there for
 * the later ones.
 */
#include "desktop/dashboard/MultiServerSearchResultModel.h"
#include "desktop/dashboard/PolyvaneQuickSearchResultsPopup.h"
#include "desktop/dashboard/PolyvaneSearchController.h"
#include "desktop/dashboard/SearchFieldWindow.h"
#include "desktop/dashboard/SearchServersModel.h"
#include "desktop/storage/LocalDatabaseFixture.h"
#include "desktop/storage/VraxDesktopDatabase.h"
#include "desktop/widgets/AbstractMultiSelectComboBoxModel.h"
#include "desktop/widgets/controls/SearchLineEdit.h"
#include "shared/AppSettings.h"
#include "support/ApplicationTestMain.h"
#include "support/SimulatedServerSet.h"

#include <QFile>
#include <QAudioDevice>
#include <QLabel>
#include <QListWidget>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QPushButton>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <memory>

using Type = BaseRequest::ObjectType;

namespace {

constexpr int firstAccountId = 51;
const QString searchPath = QStringLiteral("/api/search.htm");

// The Polyvane window's top bar in small: the search field, with the controller attached.
struct Bar : SearchFieldWindow<SearchLineEdit>
{
    // The field belongs to the base class, so it exists before the controller is built and
    // outlives it.
    Bar() { controller.attachSearchField(field); }

    // Reads a heading of the popup by object name. The name must belong to a QLabel there, as the
    // lookup is not checked for null.
    QString title(const char *name) const
    {
        return controller.popup()->findChild<QLabel *>(QLatin1String(name))->text();
    }

    bool resultsShown() const
    {
        // isHidden() tells whether the content itself was hidden, whereas isVisible() would also
        // be false while the popup around it is not on screen.
        return !controller.popup()->findChild<QWidget *>(QStringLiteral("contentWidget"))->isHidden();
    }

    PolyvaneSearchController controller;
};

} // namespace

class tst_PolyvaneSearchController : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(LocalDatabaseFixture::openFresh());
        QVERIFY(m_servers.start(3, firstAccountId, 200, 7));
        // Kept in server order: the filter test takes m_accounts.at(1) as the account of server 1.
        m_accounts = m_servers.sqlIds();
    }

    // The tests compare absolute numbers of requests, such as 4 per server, so those of one test
    // must not count in the next.
    void init() { m_servers.reset(); }

    void theQuickSearchStartsAtThreeCharactersAfterThePause()
    {
        Bar bar;
        QVERIFY(bar.focusField());
        QTest::keyClicks(bar.field, QStringLiteral("Pr"));
        // That nothing was sent can only be shown by waiting: three delays leave room for a quick
        // search, had two characters been enough to start one.
        QTest::qWait(3 * PolyvaneSearchController::quickSearchDelayMs);
        for (int i = 0; i < m_servers.size(); ++i)
            QVERIFY(m_servers.at(i).requests(searchPath).isEmpty());
        QVERIFY(!bar.resultsShown());

        // Typing on passes through "Pro", "Prob" and "Probe", all long enough to search. A search
        // without a filter sends four requests to a server, one per object kind, so 4 rather than
        // 12 shows that each key restarts the pause.
        QTest::keyClicks(bar.field, QStringLiteral("obe"));
        for (int i = 0; i < m_servers.size(); ++i) {
            QTRY_COMPARE(m_servers.at(i).requests(searchPath).size(), 4);
            // Only the last text was asked for: the keystrokes before the pause sent nothing.
            for (const VraxSim::HttpRequest &request : m_servers.at(i).requests(searchPath)) {
                QCOMPARE(request.item(QStringLiteral("searchtext")), QStringLiteral("Probe"));
                QCOMPARE(request.item(QStringLiteral("count")), QStringLiteral("50000"));
            }
        }
        QVERIFY(bar.resultsShown());
        // The headings add up the matches of all three servers, so they reach the expected number
        // only once each has answered.
        QTRY_COMPARE(bar.title("probeLabel"),
            QStringLiteral("Probes (%1)").arg(named(QStringLiteral("Probe"), VraxSim::NodeKind::Probe)));
        QTRY_COMPARE(bar.title("sensorLabel"),
            QStringLiteral("Sensors (%1)").arg(named(QStringLiteral("Probe"), VraxSim::NodeKind::Sensor)));
    }

    void aSlowServerNeverShowsAfterTheNextTerm()
    {
        m_servers.back().setFault(searchPath, VraxSim::Fault::delay(1500));
        Bar bar;
        QVERIFY(bar.focusField());
        bar.field->setText(QStringLiteral("Probe"));
        // Any count will do here. Waiting for the full one would let the slow server finish, and
        // no late answer would be left to test.
        QTRY_VERIFY(bar.title("probeLabel").startsWith(QLatin1String("Probes (")));
        bar.field->setText(QStringLiteral("Local"));
        const QString expected
            = QStringLiteral("Probes (%1)").arg(named(QStringLiteral("Local"), VraxSim::NodeKind::Probe));
        // The expected number includes the slow server's own matches for "Local", which come late
        // too, hence the explicit time limit.
        QTRY_COMPARE_WITH_TIMEOUT(bar.title("probeLabel"), expected, TestWaits::bound);
        // The answers of the slow server to "Probe" would have come by now.
        QTest::qWait(2000);
        QCOMPARE(bar.title("probeLabel"), expected);
    }

    // Enter needs some text, but not the three characters of the quick search: "ab" runs. Where a
    // quick search has already found nothing, Enter does nothing and the history stays as it was.
    void enterRunsAFullSearch_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("runs");
        QTest::newRow("two characters") << "ab" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("nothing found") << "no-such-thing" << false;
        QTest::newRow("found") << "Probe" << true;
    }

    void enterRunsAFullSearch()
    {
        QFETCH(QString, text);
        QFETCH(bool, runs);
        const QList<QPair<QString, int>> before = VraxDesktopDatabase().polyvaneSearchLastItems();
        Bar bar;
        QSignalSpy activated(&bar.controller, &PolyvaneSearchController::searchActivated);
        QVERIFY(bar.focusField());
        bar.field->setText(text);
        if (text.size() >= 3) {
            // The quick search must have ended first: Enter follows what it found.
            for (int i = 0; i < m_servers.size(); ++i)
                QTRY_COMPARE(m_servers.at(i).requests(searchPath).size(), 4);
            // Four requests received do not mean four answers handled; the extra wait lets the
            // results reach the controller before Enter is pressed.
            QTest::qWait(300);
        }
        QTest::keyClick(bar.field, Qt::Key_Return);
        QCOMPARE(activated.size(), int(runs));
        QCOMPARE(bar.controller.isSearchActive(), runs);
        const QList<QPair<QString, int>> history = VraxDesktopDatabase().polyvaneSearchLastItems();
        if (!runs) {
            QCOMPARE(history, before);
            return;
        }
        // The newest search comes first in the history, and 0 stands for a search without a
        // category filter.
        QCOMPARE(history.first(), qMakePair(text, 0));
        QCOMPARE(bar.controller.searchedString(), text);
        QVERIFY(!bar.field->hasFocus());
        const int probes = named(text, VraxSim::NodeKind::Probe);
        QTRY_COMPARE(bar.controller.probesModel()->rowCount(), probes);
        QTRY_COMPARE(bar.controller.sensorsModel()->rowCount(), named(text, VraxSim::NodeKind::Sensor));
    }

    void pageFiltersNarrowTheFullSearch()
    {
        Bar bar;
        QSignalSpy activated(&bar.controller, &PolyvaneSearchController::searchActivated);
        bar.controller.startFullSearch({ QStringLiteral("Health"), Type::Sensor });
        QVERIFY(bar.controller.isProbesModelFilteredOut());
        QVERIFY(!bar.controller.isSensorsModelFilteredOut());
        const int all = named(QStringLiteral("Health"), VraxSim::NodeKind::Sensor);
        QTRY_COMPARE(bar.controller.sensorsModel()->rowCount(), all);
        QCOMPARE(bar.controller.probesModel()->rowCount(), 0);
        // With one category each server gets one request instead of four, so the other kinds are
        // not even asked for.
        for (int i = 0; i < m_servers.size(); ++i)
            QCOMPARE(m_servers.at(i).requests(searchPath).size(), 1);

        auto *servers = qobject_cast<AbstractMultiSelectComboBoxModel *>(bar.controller.serversModel());
        // The selection is made in the model first and then applied through
        // serversFilterChanged(). Index 1 in the comparison below is the server whose account is
        // selected here.
        servers->setDataPointAsSelected(m_accounts.at(1), true);
        bar.controller.serversFilterChanged();
        QTRY_COMPARE(
            bar.controller.sensorsModel()->rowCount(), named(QStringLiteral("Health"), VraxSim::NodeKind::Sensor, 1));
        QCOMPARE(bar.controller.filteredServersModel()->rowCount(), 1);

        // A new full search takes all servers again and the categories of its query; the page stays.
        bar.controller.startFullSearch({ QStringLiteral("Health"), {} });
        // Still one signal after two full searches: searchActivated marks the change from inactive
        // to active, not each search.
        QCOMPARE(activated.size(), 1);
        QVERIFY(!bar.controller.isProbesModelFilteredOut());
        QCOMPARE(bar.controller.filteredServersModel()->rowCount(), bar.controller.serversModel()->rowCount());
        QTRY_COMPARE(bar.controller.sensorsModel()->rowCount(), all);

        QSignalSpy closed(&bar.controller, &PolyvaneSearchController::searchClosed);
        QSignalSpy searched(&bar.controller, &PolyvaneSearchController::searchedStringChanged);
        bar.controller.exitSearch();
        QCOMPARE(closed.size(), 1);
        // Leaving the search does not report a changed search text; a listener has to use
        // searchClosed.
        QVERIFY(searched.isEmpty());
        QVERIFY(!bar.controller.isSearchActive());
        QTRY_COMPARE(bar.controller.sensorsModel()->rowCount(), 0);
    }

    void pickingAResultJumpsToItAndEndsTheSearch()
    {
        Bar bar;
        bar.controller.startFullSearch({ QStringLiteral("Local Probe"), Type::Probe });
        QTRY_VERIFY(bar.controller.probesModel()->rowCount() > 0);
        QSignalSpy jumps(&bar.controller, &PolyvaneSearchController::jumpTo);
        const QModelIndex first = bar.controller.probesModel()->index(0, 0);
        // Writing ActivateIndexRole is how a view opens a result: setData() returns true and
        // jumpTo has been emitted by the time it returns.
        QVERIFY(bar.controller.probesModel()->setData(first, true, MultiServerSearchResultModel::ActivateIndexRole));
        QCOMPARE(jumps.size(), 1);
        const VraxObject object = jumps.first().first().value<VraxObject>();
        QCOMPARE(object.name(), QStringLiteral("Local Probe"));
        QVERIFY(m_accounts.contains(object.accountSqlId()));
        QVERIFY(!bar.controller.isSearchActive());
    }

    void chipsReplaceTheFieldFiltersAndSearchAgain()
    {
        Bar bar;
        QVERIFY(bar.focusField());
        bar.field->setText(QStringLiteral("Probe"));
        // The unfiltered search must have reached every server before the requests are cleared, or
        // a late one would be counted as the chip's.
        for (int i = 0; i < m_servers.size(); ++i)
            QTRY_COMPARE(m_servers.at(i).requests(searchPath).size(), 4);
        for (int i = 0; i < m_servers.size(); ++i)
            m_servers.at(i).clearRequests();
        const QList<QPushButton *> buttons = bar.controller.popup()->findChildren<QPushButton *>();
        QPushButton *devices = nullptr;
        for (QPushButton *button : buttons) {
            // The popup holds other push buttons too, such as the last searches, so a chip is told
            // by its property as well as its text.
            if (button->property("chipButton").toBool() && button->text() == QLatin1String("Devices"))
                devices = button;
        }
        QVERIFY(devices);
        devices->click();
        // The chip sets the field's filter to 4, the value that is sent to the servers as
        // "device".
        QCOMPARE(bar.field->filterValues(), QVariantList { 4 });
        for (int i = 0; i < m_servers.size(); ++i) {
            QTRY_COMPARE(m_servers.at(i).requests(searchPath).size(), 1);
            QCOMPARE(m_servers.at(i).requests(searchPath).first().item(QStringLiteral("searchtype")),
                QStringLiteral("device"));
        }
        // A second click on the same chip takes its filter away again.
        devices->click();
        QVERIFY(bar.field->filterValues().isEmpty());
    }

    void lastSearchesAreOfferedAndRepeated()
    {
        // Stored before the field gets the focus, so that it is the newest entry and hence item 0
        // of the list. Filter 8 restricts the search to sensors, which is why probes are filtered
        // out below.
        VraxDesktopDatabase().savePolyvaneSearchTerm(QStringLiteral("Health"), 8);
        Bar bar;
        QVERIFY(bar.focusField());
        auto *searches = bar.controller.popup()->findChild<QListWidget *>(QStringLiteral("lastSearchesList"));
        QTRY_VERIFY(searches->count() > 0);
        QVERIFY(searches->count() <= 5);
        auto *entry = qobject_cast<QPushButton *>(searches->itemWidget(searches->item(0)));
        QTRY_VERIFY(entry->isVisible());
        QSignalSpy activated(&bar.controller, &PolyvaneSearchController::searchActivated);
        entry->click();
        QCOMPARE(activated.size(), 1);
        QCOMPARE(bar.controller.searchedString(), QStringLiteral("Health"));
        QVERIFY(bar.controller.isProbesModelFilteredOut());
        QTRY_COMPARE(
            bar.controller.sensorsModel()->rowCount(), named(QStringLiteral("Health"), VraxSim::NodeKind::Sensor));
        // Picked again, the entry is counted once more, not stored twice.
        const QList<QVariantList> stored = LocalDatabaseFixture::rows(
            QStringLiteral("SELECT query_count FROM polyvaneSearchHistory WHERE term = 'Health' AND filter = 8"));
        // One count from saving the term above and one from the click. A test that runs earlier
        // and stores "Health" with filter 8 would raise this number.
        QCOMPARE(stored, QList<QVariantList>({ { 2 } }));
    }

    // The whole term must be the animal word, in any case: "Dog" matches, "dogs" does not.
    void animalWordsShowTheirPicture_data()
    {
        QTest::addColumn<bool>("active");
        QTest::addColumn<QString>("term");
        QTest::addColumn<QString>("small");
        QTest::newRow("dog") << true << "Dog"
                             << "qrc:/easter_eggs/easter_eggs/search_animals/light/dog_small.png";
        QTest::newRow("no animal") << true << "dogs"
                                   << "";
        QTest::newRow("switched off") << false << "dog"
                                      << "";
    }

    void animalWordsShowTheirPicture()
    {
        QFETCH(bool, active);
        QFETCH(QString, term);
        QFETCH(QString, small);
        AppSettings().setValue(QStringLiteral("searchEasterEggActive"), active);
        Bar bar;
        QSignalSpy pictures(&bar.controller, &PolyvaneSearchController::easterEggImagePathChanged);
        bar.controller.startFullSearch({ term, {} });
        // Removed before the first comparison, because a failing QCOMPARE leaves the function and
        // the setting would stay for later tests.
        AppSettings().remove(QStringLiteral("searchEasterEggActive"));
        // While the pictures are active the signal comes even for "dogs", with an empty path;
        // switched off, it does not come at all.
        QCOMPARE(pictures.size(), int(active));
        QCOMPARE(bar.controller.easterEggSmallImagePath(), small);
        QCOMPARE(bar.controller.easterEggLargeImagePath(),
            QString(small).replace(QLatin1String("_small"), QLatin1String("_large")));
        // QFile wants resource paths with a leading colon: "qrc:/easter_eggs/..." loses its scheme
        // and becomes ":/easter_eggs/...".
        if (!small.isEmpty())
            QVERIFY(QFile::exists(QUrl(small).toString(QUrl::RemoveScheme).prepend(QLatin1Char(':'))));
    }

    void theLargePictureStaysAsTheUserLeftIt()
    {
        {
            // The inner scope destroys this controller before the next one is made, so the second
            // can know the choice only from where it was stored.
            PolyvaneSearchController controller;
            QVERIFY(controller.easterEggLargeImageVisible());
            QSignalSpy changed(&controller, &PolyvaneSearchController::easterEggLargeImageVisibleChanged);
            controller.setEasterEggLargeImageVisible(false);
            QCOMPARE(changed.size(), 1);
        }
        PolyvaneSearchController later;
        QVERIFY(!later.easterEggLargeImageVisible());
        // The choice outlives the controller, so it is put back to the initial value.
        later.setEasterEggLargeImageVisible(true);
    }

    // Headless machines have no audio output: nothing is played there, and the controller says so once.
    void animalWordsPlayTheirSoundWhereThereIsAnOutput()
    {
        const bool outputs = !QMediaDevices::audioOutputs().isEmpty();
        if (!outputs) {
            // Must be announced before the controller is built. An expected message that never
            // comes fails the test, so it is announced only where there is no output.
            QTest::ignoreMessage(QtDebugMsg,
                "PolyvaneSearchController::initSoundDevice called with 0 audio outputs available - will not play "
                "sounds");
        }
        Bar bar;
        bar.field->setText(QStringLiteral("CaT"));
        const QUrl cat(QStringLiteral("qrc:/easter_eggs/easter_eggs/search_animals/cat_sound.mp3"));
        QCOMPARE(bar.controller.player()->source(), outputs ? cat : QUrl());
        bar.field->setText(QStringLiteral("cats"));
        // "cats" is no animal word, yet the source stays: a term that does not match leaves the
        // last sound loaded.
        QCOMPARE(bar.controller.player()->source(), outputs ? cat : QUrl());
    }

private:
    // The expected number of matches, taken from the simulated servers: from all of them by
    // default, or from the one at index "only".
    int named(const QString &text, VraxSim::NodeKind kind, int only = -1)
    {
        return m_servers.countNamed(text, kind, only);
    }

    SimulatedServerSet m_servers;
    QList<int> m_accounts;
};

VRAX_APPLICATION_TEST_MAIN(tst_PolyvaneSearchController)
#include "tst_polyvanesearchcontroller.moc"
