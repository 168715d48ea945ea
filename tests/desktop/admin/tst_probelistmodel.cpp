/*
 * Each test gets a fresh model from init(), which also turns the model's signals into lines of
 * text in m_signals, so a test can compare both which signals came and their order. The tests fill
 * the model through setProbes(), change marks with setData() or checkAll(), and read back the
 * summary state and the checked ids. Because setProbes() signals too, tests that compare signals
 * clear the list after filling. The last test puts the proxy on top and follows its rows as marks
 * change.
 */
#include "desktop/admin/FilteredProbeListModel.h"
#include "desktop/admin/ProbeListModel.h"
#include "support/TestEnvironment.h"

#include <QSignalSpy>
#include <QtTest>

using namespace VraxConfigDataTransfer;

// The probes offered for a transfer and the choice of them, with the proxy of the chosen ones.
class TestProbeListModel : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void roles();
    void checkingAndUncheckingSignals();
    void invalidProbesNeverCount_data();
    void invalidProbesNeverCount();
    void unchangedStatesEmitNothing();
    void newProbesUncheckEverything();
    void checkedIdsInRowOrderAndProxy();

private:
    // One row per entry, where true makes an invalid probe. probes({ false, true }) gives "probe
    // 0" with id 100 and "probe 1" with id 101, the latter invalid, so a row can be told from its
    // id.
    static TransferItemList probes(const QList<bool> &invalid);
    // The signals in the order they came, as "name(argument)".
    QStringList m_signals;
    std::unique_ptr<ProbeListModel> m_model;
};

TransferItemList TestProbeListModel::probes(const QList<bool> &invalid)
{
    TransferItemList list;
    for (int i = 0; i < invalid.size(); ++i)
        list.append({ QStringLiteral("probe %1").arg(i), 100 + i, QStringLiteral("gid %1").arg(i), invalid.at(i) });
    return list;
}

void TestProbeListModel::init()
{
    // QtTest runs init() before each test function and each data row. Replacing the model destroys
    // the former one together with its connections, so nothing old can write into the list.
    m_model = std::make_unique<ProbeListModel>();
    m_signals.clear();
    // Only the first index of the changed range is recorded. A range over several rows would show
    // up as its first row alone.
    connect(m_model.get(), &ProbeListModel::dataChanged, this,
        [this](const QModelIndex &index) { m_signals << QStringLiteral("dataChanged(%1)").arg(index.row()); });
    // The number is the value of Qt::CheckState: 0 unchecked, 1 partially checked, 2 checked.
    connect(m_model.get(), &ProbeListModel::allCheckedChanged, this,
        [this](Qt::CheckState state) { m_signals << QStringLiteral("allCheckedChanged(%1)").arg(int(state)); });
    connect(m_model.get(), &ProbeListModel::probesSelectedChanged, this,
        [this](bool selected) { m_signals << QStringLiteral("probesSelectedChanged(%1)").arg(selected); });
    connect(m_model.get(), &ProbeListModel::modelReset, this, [this] { m_signals << QStringLiteral("modelReset"); });
}

void TestProbeListModel::roles()
{
    QCOMPARE(m_model->getAllChecked(), Qt::Unchecked);
    QVERIFY(!m_model->probeIsSelected());
    m_model->setProbes(probes({ false, true }));
    QCOMPARE(m_model->roleNames(),
        (QHash<int, QByteArray> { { Qt::DisplayRole, "probeName" }, { Qt::CheckStateRole, "probeChecked" },
            { Qt::UserRole, "probeInvalid" } }));
    QCOMPARE(m_model->data(m_model->index(1)).toString(), QStringLiteral("probe 1"));
    QCOMPARE(m_model->data(m_model->index(1), Qt::UserRole).toBool(), true);
    QCOMPARE(m_model->data(m_model->index(0), Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    QVERIFY(m_model->flags(m_model->index(0)) & Qt::ItemIsUserCheckable);
    QVERIFY(!(m_model->flags(m_model->index(1)) & Qt::ItemIsUserCheckable));
    // With two rows, index(2) is past the end and yields an invalid index, for which data() has to
    // return an empty variant.
    QVERIFY(!m_model->data(m_model->index(2)).isValid());
    // Row 0 can be checked, so it is the role alone that makes the model refuse.
    QVERIFY(!m_model->setData(m_model->index(0), Qt::Checked, Qt::EditRole));
}

void TestProbeListModel::checkingAndUncheckingSignals()
{
    m_model->setProbes(probes({ false, false }));
    m_signals.clear();
    QVERIFY(m_model->setData(m_model->index(0), Qt::Checked, Qt::CheckStateRole));
    // One of two probes is checked, hence the partial state 1. The selection goes from none to
    // some, which is reported last.
    QCOMPARE(m_signals, (QStringList { "dataChanged(0)", "allCheckedChanged(1)", "probesSelectedChanged(1)" }));
    m_signals.clear();
    m_model->checkAll(Qt::Checked);
    // Row 0 is checked already and stays silent. The selection was not empty before, so
    // probesSelectedChanged does not come again.
    QCOMPARE(m_signals, (QStringList { "dataChanged(1)", "allCheckedChanged(2)" }));
    m_signals.clear();
    m_model->checkAll(Qt::Unchecked);
    // The summary is updated after each row, not once at the end: with row 0 cleared, one of two
    // is left (1), with row 1 cleared none is (0). Only then does the selection count as empty.
    QCOMPARE(m_signals,
        (QStringList { "dataChanged(0)", "allCheckedChanged(1)", "dataChanged(1)", "allCheckedChanged(0)",
            "probesSelectedChanged(0)" }));
}

void TestProbeListModel::invalidProbesNeverCount_data()
{
    QTest::addColumn<QList<bool>>("invalid");
    QTest::addColumn<int>("afterCheckAll");
    QTest::newRow("only invalid rows") << QList<bool> { true, true } << int(Qt::Unchecked);
    // Row 1 cannot be checked, yet the summary is Checked and not partial, because only rows 0 and
    // 2 count.
    QTest::newRow("valid rows checked beside an invalid one") << QList<bool> { false, true, false } << int(Qt::Checked);
    QTest::newRow("empty") << QList<bool>() << int(Qt::Unchecked);
}

void TestProbeListModel::invalidProbesNeverCount()
{
    QFETCH(QList<bool>, invalid);
    QFETCH(int, afterCheckAll);
    m_model->setProbes(probes(invalid));
    m_model->checkAll(Qt::Checked);
    QCOMPARE(int(m_model->getAllChecked()), afterCheckAll);
    for (int row = 0; row < invalid.size(); ++row) {
        QCOMPARE(m_model->data(m_model->index(row), Qt::CheckStateRole).toInt(),
            int(invalid.at(row) ? Qt::Unchecked : Qt::Checked));
        // An invalid row is passed over by checkAll() and also refuses a direct write.
        if (invalid.at(row))
            QVERIFY(!m_model->setData(m_model->index(row), Qt::Checked, Qt::CheckStateRole));
    }
}

void TestProbeListModel::unchangedStatesEmitNothing()
{
    m_model->setProbes(probes({ false }));
    m_signals.clear();
    // The return value tells that the write was accepted, not that something changed. A partial
    // state leaves an unchecked probe unchecked.
    QVERIFY(m_model->setData(m_model->index(0), Qt::PartiallyChecked, Qt::CheckStateRole));
    QVERIFY(m_model->setData(m_model->index(0), Qt::Unchecked, Qt::CheckStateRole));
    m_model->checkAll(Qt::PartiallyChecked);
    QCOMPARE(m_signals, QStringList());
}

void TestProbeListModel::newProbesUncheckEverything()
{
    m_model->setProbes(probes({ false, false }));
    m_model->checkAll(Qt::Checked);
    m_signals.clear();
    m_model->setProbes(probes({ false, false, false }));
    // The reset comes before the new summary, so a listener to allCheckedChanged already finds the
    // new rows.
    QCOMPARE(m_signals, (QStringList { "modelReset", "allCheckedChanged(0)" }));
    QCOMPARE(m_model->checkedProbeIds(), QList<int>());
    QCOMPARE(m_model->rowCount(), 3);
}

void TestProbeListModel::checkedIdsInRowOrderAndProxy()
{
    m_model->setProbes(probes({ false, false, false, false }));
    FilteredProbeListModel proxy;
    proxy.setSourceModel(m_model.get());
    QCOMPARE(proxy.rowCount(), 0);
    // Row 3 is checked before row 1, so the ids 101, 103 can only come from the order of the rows.
    m_model->setData(m_model->index(3), Qt::Checked, Qt::CheckStateRole);
    m_model->setData(m_model->index(1), Qt::Checked, Qt::CheckStateRole);
    QCOMPARE(m_model->checkedProbeIds(), QList<int>({ 101, 103 }));
    QCOMPARE(int(m_model->getAllChecked()), int(Qt::PartiallyChecked));
    QCOMPARE(proxy.rowCount(), 2);
    QCOMPARE(proxy.index(0, 0).data().toString(), QStringLiteral("probe 1"));
    // The proxy has to drop the row on the model's change alone; its source is not set again. Its
    // row 0 then maps to row 3 of the model.
    m_model->setData(m_model->index(1), Qt::Unchecked, Qt::CheckStateRole);
    QCOMPARE(proxy.rowCount(), 1);
    QCOMPARE(proxy.index(0, 0).data().toString(), QStringLiteral("probe 3"));
}

VRAX_TEST_MAIN(TestProbeListModel)
#include "tst_probelistmodel.moc"
