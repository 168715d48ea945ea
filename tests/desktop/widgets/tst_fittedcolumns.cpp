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
};

VRAX_TEST_MAIN(TestFittedColumns)
#include "tst_fittedcolumns.moc"
