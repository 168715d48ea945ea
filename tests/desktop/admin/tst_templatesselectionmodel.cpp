/*
 * Checks a table of templates whose rows carry a mark, with a header state that sums the marks up.
 * init() builds a new model for each test and data row and attaches Qt's model tester, so every
 * change a test makes is also checked against the general rules for item models. Tests fill the
 * table with setTemplates(), which sorts the rows, so row numbers afterwards mean sorted positions
 * and not places in the given list. Signal spies are mostly created after filling, to count only
 * what the step under test emits.
 */
#include "desktop/admin/TemplatesSelectionModel.h"
#include "support/TestEnvironment.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

// The source's custom templates with their marks: order, marks one by one and all at once, cell texts.
class TestTemplatesSelectionModel : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void emptyTable();
    void sortedByNameWhateverTheCase();
    void marksAndHeaderState_data();
    void marksAndHeaderState();
    void onlyTheMarkOfTheFirstColumnIsWritten_data();
    void onlyTheMarkOfTheFirstColumnIsWritten();
    void headerMarksEveryRow_data();
    void headerMarksEveryRow();
    void cellTexts_data();
    void cellTexts();
    void headerTexts();

private:
    static QList<TemplateItem> items(const QStringList &names);
    QStringList names() const;
    std::unique_ptr<TemplatesSelectionModel> m_model;
};

void TestTemplatesSelectionModel::init()
{
    // Fixes the default locale, so texts made with it do not depend on the machine.
    // QLocale::system() is not affected by this, which is why cellTexts() has to work out its size
    // text.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    m_model = std::make_unique<TemplatesSelectionModel>();
    // The tester is a child of the model and is deleted with it. It watches the model's signals
    // and reports a broken rule as a failure of the running test.
    new QAbstractItemModelTester(m_model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest, m_model.get());
}

// All rows share one size and date, so the name is the only thing that can decide their order.
QList<TemplateItem> TestTemplatesSelectionModel::items(const QStringList &names)
{
    QList<TemplateItem> rows;
    for (const QString &name : names)
        rows.append({ name, 1000, QDateTime(QDate(2025, 3, 4), QTime(5, 6)), false });
    return rows;
}

// Reads the names through the model's indexes, in the order a view would show them.
QStringList TestTemplatesSelectionModel::names() const
{
    QStringList shown;
    for (int row = 0; row < m_model->rowCount(); ++row)
        shown << m_model->index(row, 0).data().toString();
    return shown;
}

void TestTemplatesSelectionModel::emptyTable()
{
    QCOMPARE(m_model->rowCount(), 0);
    QCOMPARE(m_model->columnCount(), 3);
    QCOMPARE(m_model->headerCheckState(), Qt::Unchecked);
    QVERIFY(!m_model->hasValidSelection());
    QVERIFY(m_model->checkedTemplateNames().isEmpty());
    QSignalSpy selection(m_model.get(), &TemplatesSelectionModel::selectionChanged);
    // With no row to mark, the header stays unchecked after a write of Checked, but
    // selectionChanged is still emitted once.
    m_model->setHeaderCheckState(Qt::Checked);
    QCOMPARE(m_model->headerCheckState(), Qt::Unchecked);
    QCOMPARE(selection.size(), 1);
}

void TestTemplatesSelectionModel::sortedByNameWhateverTheCase()
{
    QSignalSpy selection(m_model.get(), &TemplatesSelectionModel::selectionChanged);
    QSignalSpy reset(m_model.get(), &QAbstractItemModel::modelReset);
    m_model->setTemplates(items({ "beta", "Alpha", "gamma" }));
    QCOMPARE(names(), (QStringList { "Alpha", "beta", "gamma" }));
    // One filling gives one reset and one selectionChanged. Both are compared here because the
    // spies go on counting through the later calls.
    QCOMPARE(reset.size(), 1);
    QCOMPARE(selection.size(), 1);
    // New rows come unmarked, whatever the old rows were.
    m_model->setHeaderCheckState(Qt::Checked);
    m_model->setTemplates(items({ "delta", "Charlie" }));
    QCOMPARE(names(), (QStringList { "Charlie", "delta" }));
    // The marks belong to the rows and go with them: the header was Checked just before and falls
    // back with the new list.
    QCOMPARE(m_model->headerCheckState(), Qt::Unchecked);
    QVERIFY(!m_model->hasValidSelection());
}

void TestTemplatesSelectionModel::marksAndHeaderState_data()
{
    // These are row numbers after sorting. The test fills in gamma, beta, Alpha, so row 0 is
    // Alpha, row 1 beta and row 2 gamma.
    QTest::addColumn<QList<int>>("marked");
    QTest::addColumn<int>("headerState");
    QTest::addColumn<QStringList>("checkedNames");
    QTest::newRow("none") << QList<int>() << int(Qt::Unchecked) << QStringList();
    QTest::newRow("one of three") << QList<int> { 1 } << int(Qt::PartiallyChecked) << QStringList { "beta" };
    // Row 2 is marked before row 0, yet the names come as Alpha, gamma: the result follows the
    // rows, not the order of marking.
    QTest::newRow("two, in row order") << QList<int> { 2, 0 } << int(Qt::PartiallyChecked)
                                       << QStringList { "Alpha", "gamma" };
    QTest::newRow("all three") << QList<int> { 0, 1, 2 } << int(Qt::Checked)
                               << QStringList { "Alpha", "beta", "gamma" };
}

void TestTemplatesSelectionModel::marksAndHeaderState()
{
    QFETCH(QList<int>, marked);
    QFETCH(int, headerState);
    QFETCH(QStringList, checkedNames);
    m_model->setTemplates(items({ "gamma", "beta", "Alpha" }));
    // Created after setTemplates(), whose own signals would otherwise upset the counts below.
    QSignalSpy header(m_model.get(), &TemplatesSelectionModel::headerCheckStateChanged);
    QSignalSpy selection(m_model.get(), &TemplatesSelectionModel::selectionChanged);
    QSignalSpy changed(m_model.get(), &QAbstractItemModel::dataChanged);
    for (const int row : marked)
        QVERIFY(m_model->setData(m_model->index(row, 0), Qt::Checked, Qt::CheckStateRole));
    QCOMPARE(int(m_model->headerCheckState()), headerState);
    QCOMPARE(m_model->hasValidSelection(), !marked.isEmpty());
    QCOMPARE(m_model->checkedTemplateNames(), checkedNames);
    // The header signal comes with every mark, even if the state stays the same. Marking rows 2
    // and 0 leaves it partially checked both times and still gives two signals.
    QCOMPARE(header.size(), marked.size());
    QCOMPARE(selection.size(), marked.size());
    // A view shows the new mark in every cell of the row.
    QCOMPARE(changed.size(), marked.size());
    for (int i = 0; i < marked.size(); ++i) {
        // Entry i of the spy belongs to the i-th marked row. Its first two arguments are the
        // corners of the changed range, which runs from column 0 to column 2 of that row.
        QCOMPARE(changed.at(i).at(0).toModelIndex(), m_model->index(marked.at(i), 0));
        QCOMPARE(changed.at(i).at(1).toModelIndex(), m_model->index(marked.at(i), 2));
        // The last column answers with the mark of its row too, although only column 0 accepts a
        // write.
        QCOMPARE(m_model->index(marked.at(i), 2).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    }
}

void TestTemplatesSelectionModel::onlyTheMarkOfTheFirstColumnIsWritten_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("role");
    QTest::addColumn<bool>("accepted");
    // The state of row 0 after the write. The test marks that row first, so true means here that
    // the mark was kept.
    QTest::addColumn<bool>("markedAfter");
    QTest::newRow("checked") << 0 << QVariant(int(Qt::Checked)) << int(Qt::CheckStateRole) << true << true;
    // A mark is either set or not: anything less than Checked clears it, and the write still
    // counts as accepted.
    QTest::newRow("partially checked unmarks")
        << 0 << QVariant(int(Qt::PartiallyChecked)) << int(Qt::CheckStateRole) << true << false;
    QTest::newRow("unchecked") << 0 << QVariant(int(Qt::Unchecked)) << int(Qt::CheckStateRole) << true << false;
    // Column 1 refuses the write, so the mark set beforehand stays.
    QTest::newRow("size column") << 1 << QVariant(int(Qt::Unchecked)) << int(Qt::CheckStateRole) << false << true;
    QTest::newRow("display role") << 0 << QVariant(int(Qt::Unchecked)) << int(Qt::DisplayRole) << false << true;
    QTest::newRow("no number") << 0 << QVariant(QStringLiteral("yes")) << int(Qt::CheckStateRole) << false << false;
}

void TestTemplatesSelectionModel::onlyTheMarkOfTheFirstColumnIsWritten()
{
    QFETCH(int, column);
    QFETCH(QVariant, value);
    QFETCH(int, role);
    QFETCH(bool, accepted);
    QFETCH(bool, markedAfter);
    m_model->setTemplates(items({ "Alpha", "beta" }));
    // Starts from a marked row; from an unmarked one, a write that clears the mark could not be
    // told from one that does nothing.
    QVERIFY(m_model->setData(m_model->index(0, 0), Qt::Checked, Qt::CheckStateRole));
    QSignalSpy selection(m_model.get(), &TemplatesSelectionModel::selectionChanged);
    QCOMPARE(m_model->setData(m_model->index(0, column), value, role), accepted);
    QCOMPARE(m_model->index(0, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked, markedAfter);
    // An accepted write signals once even when it changes nothing, as in the row "checked", which
    // marks a marked template again.
    QCOMPARE(selection.size(), accepted ? 1 : 0);
    // There are two rows, so index(5, 0) is invalid and must be refused whatever the role and
    // value.
    QVERIFY(!m_model->setData(m_model->index(5, 0), Qt::Checked, Qt::CheckStateRole));
}

void TestTemplatesSelectionModel::headerMarksEveryRow_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("headerAfter");
    QTest::newRow("checked") << int(Qt::Checked) << int(Qt::Checked);
    // The header shows a partial state but does not take one: writing it clears all the marks, and
    // the header ends up unchecked.
    QTest::newRow("partially checked unmarks") << int(Qt::PartiallyChecked) << int(Qt::Unchecked);
    QTest::newRow("unchecked") << int(Qt::Unchecked) << int(Qt::Unchecked);
}

void TestTemplatesSelectionModel::headerMarksEveryRow()
{
    QFETCH(int, state);
    QFETCH(int, headerAfter);
    m_model->setTemplates(items({ "Alpha", "beta", "gamma" }));
    // One mark out of three makes the header partially checked, so each of the written states has
    // something to change.
    QVERIFY(m_model->setData(m_model->index(1, 0), Qt::Checked, Qt::CheckStateRole));
    QSignalSpy changed(m_model.get(), &QAbstractItemModel::dataChanged);
    QSignalSpy header(m_model.get(), &TemplatesSelectionModel::headerCheckStateChanged);
    QSignalSpy selection(m_model.get(), &TemplatesSelectionModel::selectionChanged);
    // Through the property, as the header's box writes it.
    QVERIFY(m_model->setProperty("headerCheckState", QVariant::fromValue(Qt::CheckState(state))));
    QCOMPARE(int(m_model->headerCheckState()), headerAfter);
    QCOMPARE(m_model->checkedTemplateNames().size(), headerAfter == Qt::Checked ? 3 : 0);
    // The whole table is reported as one range, from the first cell to cell (2, 2), and not row by
    // row as with single marks.
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.first().at(0).toModelIndex(), m_model->index(0, 0));
    QCOMPARE(changed.first().at(1).toModelIndex(), m_model->index(2, 2));
    QCOMPARE(header.size(), 1);
    QCOMPARE(selection.size(), 1);
}

void TestTemplatesSelectionModel::cellTexts_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QString>("sizeText");
    QTest::newRow("below a kilobyte") << qint64(500) << "500 bytes";
    // 1536 bytes are 1.5 units of 1024, which become 2 without decimals.
    QTest::newRow("rounded to whole kilobytes") << qint64(1536) << "2 kB";
    QTest::newRow("megabytes") << qint64(3 * 1024 * 1024) << "3 MB";
}

void TestTemplatesSelectionModel::cellTexts()
{
    QFETCH(qint64, size);
    QFETCH(QString, sizeText);
    const QDateTime modified(QDate(2025, 3, 4), QTime(5, 6));
    m_model->setTemplates({ { QStringLiteral("Cisco Switch.odt"), size, modified, false } });
    // The size follows the system's locale.
    const QString expected = QLocale::system().formattedDataSize(size, 0, QLocale::DataSizeTraditionalFormat);
    // The literal texts hold for English and the C locale only. On other systems the cell is still
    // compared, with the text that the locale itself gives.
    if (QLocale::system().language() == QLocale::English || QLocale::system().language() == QLocale::C)
        QCOMPARE(expected, sizeText);
    QCOMPARE(m_model->index(0, 0).data().toString(), QStringLiteral("Cisco Switch.odt"));
    QCOMPARE(m_model->index(0, 1).data().toString(), expected);
    const QString date = m_model->index(0, 2).data().toString();
    // The layout of the date is left open. "25" is found in a year of two or four digits, and "06"
    // is the minute of 5:06.
    QVERIFY2(date.contains(QLatin1String("25")) && date.contains(QLatin1String("06")), qPrintable(date));
    QVERIFY(!m_model->index(0, 1).data(Qt::ToolTipRole).isValid());
    // Compares the whole table of roles, so a role added to the model has to be added here as
    // well.
    QCOMPARE(m_model->roleNames(),
        (QHash<int, QByteArray> { { Qt::DisplayRole, "display" }, { Qt::CheckStateRole, "checkState" } }));
}

void TestTemplatesSelectionModel::headerTexts()
{
    // The orientation makes no difference: a section number gives the same text for both.
    for (const Qt::Orientation orientation : { Qt::Horizontal, Qt::Vertical }) {
        QCOMPARE(m_model->headerData(0, orientation).toString(), QStringLiteral("Select all"));
        QCOMPARE(m_model->headerData(1, orientation).toString(), QStringLiteral("Size"));
        QCOMPARE(m_model->headerData(2, orientation).toString(), QStringLiteral("Last modified"));
    }
    QVERIFY(!m_model->headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());
    // Has to stand before the call that warns. It keeps the message out of the log and makes the
    // test fail if the warning does not come.
    QTest::ignoreMessage(QtWarningMsg, "undefined TemplatesSelectionModel column");
    // Columns run from 0 to 2, so 3 is the first number past the end; it gives an empty text.
    QCOMPARE(m_model->headerData(3, Qt::Horizontal).toString(), QString());
}

VRAX_TEST_MAIN(TestTemplatesSelectionModel)
#include "tst_templatesselectionmodel.moc"
