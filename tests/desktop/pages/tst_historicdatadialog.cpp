/*
 * Opens the dialog on the first sensor of a simulated server and closes it once through its button
 * and once by reject() while an answer is still due. Each test holds the dialog in a QPointer,
 * which turns null when the dialog is deleted, so a dialog that outlives its closing fails the
 * test.
 */
#include "desktop/pages/HistoricDataDialog.h"
#include "desktop/pages/HistoricdataWidget.h"
#include "desktop/storage/Account.h"
#include "support/ApplicationTestMain.h"
#include "support/RequestFixture.h"
#include "support/SimulatedServer.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPointer>
#include <QPushButton>
#include <QUrlQuery>

// The dialog frames the export form of one object and goes when it is closed, also while the legend still loads.
class tst_HistoricDataDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.start());
        m_account = RequestFixture::registeredAccount(m_server, 181, QString(), "{historic-dialog}");
        m_sensor = m_server.firstNode(VraxSim::NodeKind::Sensor);
    }

    void framesTheFormOfTheObject()
    {
        QPointer<HistoricDataDialog> dialog = new HistoricDataDialog(m_account, m_sensor.id, m_sensor.name);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Historic data"));
        QCOMPARE(dialog->size(), QSize(900, 600));
        QCOMPARE(dialog->windowModality(), Qt::ApplicationModal);
        dialog->open();
        QCOMPARE(QUrlQuery(dialog->form()->exportUrl()).queryItemValue(QStringLiteral("id")).toInt(), m_sensor.id);
        QTRY_VERIFY(!dialog->form()->findChildren<QCheckBox *>().isEmpty());
        dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        // Nothing here deletes the dialog, so the wait ends only if closing it does.
        QTRY_VERIFY(!dialog);
    }

    void closingWhileTheLegendLoads()
    {
        // The 500 ms delay keeps the legend's answer outstanding when reject() runs.
        m_server.setFault(QStringLiteral("/api/chartlegend.json"), VraxSim::Fault::delay(500));
        QPointer<HistoricDataDialog> dialog = new HistoricDataDialog(m_account, m_sensor.id, m_sensor.name);
        QPointer<HistoricdataWidget> form = dialog->form();
        dialog->open();
        dialog->reject();
        QTRY_VERIFY(!dialog);
        QVERIFY(!form);
        // 800 ms outlasts the delay, so the late answer falls due while the test still runs and
        // the form is gone.
        QTest::qWait(800);
        m_server.clearFaults();
    }

private:
    SimulatedServer m_server;
    Account *m_account = nullptr;
    VraxSim::Node m_sensor;
};

VRAX_APPLICATION_TEST_MAIN(tst_HistoricDataDialog)
#include "tst_historicdatadialog.moc"
