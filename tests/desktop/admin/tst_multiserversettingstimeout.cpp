// A values request that the server never answers: the request framework gives up after its time-out of 45 seconds,
// which ends the load like any other failed request. Slow by nature, so apart from the session's other tests.
#include "desktop/admin/MultiServerSettingsActionResultsModel.h"
#include "desktop/admin/MultiServerSettingsDeviceObject.h"
#include "desktop/admin/MultiServerSettingsManager.h"
#include "desktop/admin/MultiServerSettingsResultsWindow.h"
#include "desktop/admin/MultiServerSettingsSession.h"
#include "support/SettingsServers.h"
#include "support/TestEnvironment.h"

#include <QSignalSpy>
#include <QtTest>

// Covers the manager, the session and the results window in one run, with one silent server
// between two that answer.
class TestMultiServerSettingsTimeout : public QObject
{
    Q_OBJECT

private slots:
    void timedOutValuesRequestEndsTheLoad()
    {
        SettingsServers servers;
        QVERIFY(servers.start(SettingsServers::threeReleases(), 701));
        // Serves only to work out the values path; the session gets objects of its own below.
        const MultiServerSettingsDeviceObject silent(servers.device(1, 0));
        servers.at(1).server->setFault(silent.valuesUrl().path(), VraxSim::Fault::of(VraxSim::Fault::NoAnswer));
        MultiServerSettingsObjectList objects;
        for (int server = 0; server < 3; ++server)
            objects.push_back(std::make_unique<MultiServerSettingsDeviceObject>(servers.device(server, 0)));
        MultiServerSettingsManager *manager = MultiServerSettingsManager::instance();
        // The manager starts the load itself, as generateSettings() is not called here. The test
        // keeps only the id and a plain pointer to the session.
        const QUuid id = manager->createSession(std::move(objects));
        QVERIFY(!id.isNull());
        MultiServerSettingsSession *session = manager->getSessionPtr(id);
        QSignalSpy generated(session, &MultiServerSettingsSession::schemaStructureGenerated);
        QSignalSpy finished(manager, &MultiServerSettingsManager::sessionFinished);
        // The limit of 60 seconds leaves 15 beyond the time-out. A shorter one could fail the test
        // before the request has given up.
        QVERIFY(finished.wait(60000));
        QCOMPARE(generated.count(), 0);
        const QString timedOut = session->objects().at(1)->errorMessage();
        QVERIFY(!timedOut.isEmpty());
        // Shows that the silent object failed by itself and was not merely aborted with the
        // others.
        QVERIFY(timedOut != QLatin1String("Aborted"));
        MultiServerSettingsResultsWindow window;
        window.showSessionResults(id);
        const MultiServerSettingsActionResultsModel *model = window.resultsModel();
        QCOMPARE(model->rowCount(), 3);
        // Rows follow the order of the objects, and column 3 holds the message, so the time-out
        // text belongs in row 1.
        QCOMPARE(model->index(0, 3).data().toString(), QStringLiteral("Aborted"));
        QCOMPARE(model->index(1, 3).data().toString(), timedOut);
        QCOMPARE(model->index(2, 3).data().toString(), QStringLiteral("Aborted"));
        // Column 2 must be false in every row, for the aborted objects as well as the one that
        // timed out.
        for (int row = 0; row < 3; ++row)
            QVERIFY(!model->index(row, 2).data().toBool());
    }
};

VRAX_TEST_MAIN(TestMultiServerSettingsTimeout)
#include "tst_multiserversettingstimeout.moc"
