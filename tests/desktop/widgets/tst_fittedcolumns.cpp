#include "desktop/widgets/FittedColumns.h"
#include "support/TestEnvironment.h"

#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>
#include <QWidget>
#include <QtTest>

namespace {

// Two columns whose texts need more than the table's room, so that the fit shares the room between them.
void fillWideRows(QStandardItemModel &model)
{
    model.setHorizontalHeaderLabels({ QStringLiteral("Sensor"), QStringLiteral("Last value") });
    for (int row = 0; row < 5; ++row) {
        model.appendRow({ new QStandardItem(QStringLiteral("A sensor with a long name %1 ").arg(row).repeated(3)),
            new QStandardItem(QStringLiteral("%1 kbit/s and more ").arg(row).repeated(3)) });
    }
}

} // namespace

class TestFittedColumns : public QObject
{
    Q_OBJECT
private slots:
    // A page that goes takes its fitted table with it while the window stays: the table's header goes before the fit
    // that watches it, and the events the dying header still sends must not reach it as a header (the sanitizer build
    // stops at such a call).
    void fittedTableGoesWithItsPage()
    {
        QStandardItemModel model;
        fillWideRows(model);
        QWidget window;
        auto *windowLayout = new QVBoxLayout(&window);
        auto *page = new QWidget(&window);
        windowLayout->addWidget(page);
        auto *table = new QTableView(page);
        table->setModel(&model);
        new FittedColumns(table);
        (new QVBoxLayout(page))->addWidget(table);
        window.resize(600, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The fit is at work: the columns take more than their default width, yet stay within the viewport.
        const QHeaderView *header = table->horizontalHeader();
        QTRY_VERIFY(header->sectionSize(0) > header->defaultSectionSize());
        QVERIFY(header->length() <= table->viewport()->width());
        delete page;
    }

    // A table narrower than its titles: the columns served first keep their texts, the others share what is left,
    // and nothing scrolls sideways.
    void columnsServedFirstKeepTheirTexts()
    {
        QStandardItemModel model;
        model.setHorizontalHeaderLabels({ QStringLiteral("Sensor"), QStringLiteral("Status"),
            QStringLiteral("Last Value"), QStringLiteral("Priority"), QStringLiteral("Message") });
        for (int row = 0; row < 5; ++row) {
            model.appendRow({ new QStandardItem(QStringLiteral("Port %1 traffic").arg(row)),
                new QStandardItem(QStringLiteral("Down (Acknowledged)")),
                new QStandardItem(QStringLiteral("%1 kbit/s of inbound traffic").arg(row * 1000)),
                new QStandardItem(QStringLiteral("*****")),
                new QStandardItem(QStringLiteral("Connection timed out (code: PE018)")) });
        }
        QTableView table;
        table.setModel(&model);
        table.horizontalHeader()->setStretchLastSection(true);
        table.verticalHeader()->hide();
        auto *fitted = new FittedColumns(&table);
        fitted->setServedFirst({ 0, 1 });
        const auto needed
            = [&table](int column) { return static_cast<const QAbstractItemView &>(table).sizeHintForColumn(column); };
        table.resize(needed(0) + needed(1) + 300, 200);
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        const QHeaderView *header = table.horizontalHeader();
        QTRY_COMPARE(header->sectionSize(0), needed(0));
        QCOMPARE(header->sectionSize(1), needed(1));
        QVERIFY(header->sectionSize(2) < needed(2));
        QVERIFY(header->length() <= table.viewport()->width());
    }
};

VRAX_TEST_MAIN(TestFittedColumns)
#include "tst_fittedcolumns.moc"
