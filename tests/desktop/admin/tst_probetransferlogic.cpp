/*
 * Loads the wizard's script once into a JavaScript engine and then checks its functions one call
 * at a time. initTestCase() evaluates the source, which leaves the functions in the engine's
 * global scope; each data row of rules_data() holds a call as text and the value it must give, and
 * rules() evaluates that text in the same engine. If loading fails, no row can be run.
 */
#include "desktop/admin/DataTransferModel.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QJSEngine>
#include <QtTest>

// The page rules of the probe-transfer wizard, run from its resource in a bare JavaScript engine.
class TestProbeTransferLogic : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void rules_data();
    void rules();

private:
    QJSEngine m_engine;
};

void TestProbeTransferLogic::initTestCase()
{
    // Comes before the file is opened, because the script is read from a Qt resource path.
    VraxConfigDataTransfer::DataTransferModel::initWizardResources();
    QFile file(QStringLiteral(":/probetransfer/logic.js"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The library marker is QML's, not JavaScript's.
    const QString source = QString::fromUtf8(file.readAll()).replace(QStringLiteral(".pragma library"), QString());
    // A bare engine has no qsTr() and its kin; this extension adds them for scripts that translate
    // their texts.
    m_engine.installExtensions(QJSEngine::TranslationExtension);
    // Script errors come back as a value and not as a C++ exception, hence the check that follows.
    // The file name makes them point to the script.
    const QJSValue result = m_engine.evaluate(source, file.fileName());
    QVERIFY2(!result.isError(), qPrintable(result.toString()));
}

void TestProbeTransferLogic::rules_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<QVariant>("expected");
    // The call serves as the row's name and as its data, so a failure names the very expression
    // that went wrong.
    const auto row = [](const char *call, const QVariant &expected) { QTest::newRow(call) << call << expected; };
    row("nextPageUrl(1)", "ConfigComparison.ui.qml");
    row("nextPageUrl(3)", "TransferSummary.ui.qml");
    // Page 4 is the last one and has no successor, which the script tells with an empty string.
    row("nextPageUrl(4)", "");
    row("nextButtonEnabled(1, true, false, false, true)", true);
    row("nextButtonEnabled(1, false, true, true, false)", false);
    // One true flag is enough on page 2, while on page 3 the first two flags being true do not
    // enable the button.
    row("nextButtonEnabled(2, false, true, false, false)", true);
    row("nextButtonEnabled(3, true, true, false, false)", false);
    row("nextButtonEnabled(4, false, false, false, false)", true);
    row("nextButtonEnabled(4, true, true, true, true)", false);
    row("nextButtonEnabled(7, false, false, false, true)", true);
    // On page 4 either flag alone disables the button; on page 2 even both together do not.
    row("backButtonEnabled(4, false, true)", false);
    row("backButtonEnabled(4, true, false)", false);
    row("backButtonEnabled(4, false, false)", true);
    row("backButtonEnabled(2, true, true)", true);
    // Each pair of rows stands on both sides of the page at which the text changes: from 1 to 2
    // here, from 2 to 3 for the check and from 3 to 4 for the probes.
    row("selectServersButtonText(1)", "Select systems");
    row("selectServersButtonText(2)", "Systems selected");
    row("configurationCheckButtonText(2)", "Configuration check");
    row("configurationCheckButtonText(3)", "Configuration checked");
    row("selectProbesButtonText(3)", "Select probes");
    row("selectProbesButtonText(4)", "Probes selected");
    row("nextButtonText(4, true)", "Close");
    row("nextButtonText(4, false)", "Start transfer");
    // The flag matters on page 4 only: here it is true and the text is still "Next".
    row("nextButtonText(2, true)", "Next");
    row("backButtonText(1)", "Cancel");
    row("backButtonText(3)", "Back");
    // The first flag decides before the others: when it is false, the last one being true does not
    // bring the cluster text of the next row.
    row("serverToolTipText(false, false, true)", "The Vrax server is not accessible.");
    row("serverToolTipText(true, false, true)", "Cluster failover nodes and Vrax Nimbar instances are not supported.");
    row("serverToolTipText(true, false, false)", "You have no administrator access rights to this Vrax server.");
    row("serverToolTipText(true, true, false)", "");
}

void TestProbeTransferLogic::rules()
{
    QFETCH(QString, call);
    QFETCH(QVariant, expected);
    const QJSValue result = m_engine.evaluate(call);
    // Checked before the comparison, so that a misspelt function or a thrown error shows its own
    // message instead of a mere mismatch.
    QVERIFY2(!result.isError(), qPrintable(result.toString()));
    QCOMPARE(result.toVariant(), expected);
}

VRAX_TEST_MAIN(TestProbeTransferLogic)
#include "tst_probetransferlogic.moc"
