#include "desktop/dialogs/ToplistListWidget.h"
#include "shared/AppSettings.h"
#include "support/TestEnvironment.h"

#include <QHeaderView>
#include <QJsonArray>
#include <QJsonObject>
#include <QTableView>
#include <QtTest>

namespace {

enum Column { Position = 0, SourceIp = 1, SourceMac = 5, DestinationMac = 6, Protocol = 9, Bytes = 20 };

QJsonObject flow(const QJsonValue &position, double size, const QString &source, const QString &destination)
{
    return QJsonObject { { "position", position }, { "Size", size }, { "SourceIP", source },
        { "DestinationIP", destination }, { "Protocol", "TCP" } };
}

QStringList column(ToplistListWidget &widget, int column)
{
    QStringList texts;
    QAbstractItemModel *model = widget.table()->model();
    for (int row = 0; row < model->rowCount(); ++row)
        texts.append(model->index(row, column).data().toString());
    return texts;
}

} // namespace

class tst_ToplistListWidget : public QObject
{
    Q_OBJECT

private slots:
    void formatSize_data()
    {
        QTest::addColumn<quint64>("bytes");
        QTest::addColumn<QString>("text");
        const quint64 peta = quint64(1) << 50;
        QTest::newRow("nothing") << quint64(0) << "0 Byte";
        QTest::newRow("below a kilobyte") << quint64(1023) << "1023 Byte";
        QTest::newRow("one kilobyte") << quint64(1024) << "1 KByte";
        QTest::newRow("a quarter above") << quint64(1280) << "1.2500 KByte";
        QTest::newRow("a half above rounds up") << quint64(1536) << "2 KByte";
        QTest::newRow("ten and more are whole") << quint64(10854) << "11 KByte";
        QTest::newRow("megabytes") << quint64(3 * 1024 * 1024 + 1024 * 256) << "3.2500 MByte";
        QTest::newRow("peta stays the largest unit") << peta * 1024 << "1024 PByte";
        QTest::newRow("twice that") << peta * 2048 << "2048 PByte";
    }

    void formatSize()
    {
        QFETCH(quint64, bytes);
        QFETCH(QString, text);
        QCOMPARE(ToplistListWidget::formatSize(bytes), text);
    }

    void fillsLargestFlowFirst()
    {
        ToplistListWidget widget;
        QVERIFY(widget.table()->isHidden());
        widget.setEntries({ flow("01", 100, "a", "b"), flow("2", 5000, "c", "d"), flow("x7", 1280, "e", "f"),
            flow(3, 1234567, "g", "h") });
        QVERIFY(!widget.table()->isHidden());
        QCOMPARE(column(widget, Bytes), (QStringList { "1.1768 MByte", "5 KByte", "1.2500 KByte", "100 Byte" }));
        // "01" reads as 1; a text that is no number stays; a number shows with six significant digits.
        QCOMPARE(column(widget, Position), (QStringList { "3", "2", "x7", "1" }));
        QCOMPARE(widget.table()->model()->index(0, Bytes).data(ToplistListWidget::bytesRole).toDouble(), 1234567.0);
        QCOMPARE(widget.table()->model()->headerData(Bytes, Qt::Horizontal).toString(), QStringLiteral("Bytes"));
    }

    void columnsFollowTheLastEntry()
    {
        ToplistListWidget widget;
        widget.setEntries({ flow(1, 10, "a", "b") });
        QVERIFY(widget.table()->isColumnHidden(SourceMac));
        QVERIFY(widget.table()->isColumnHidden(DestinationMac));
        QVERIFY(!widget.table()->isColumnHidden(Protocol));
        QJsonObject withMac = flow(2, 20, "c", "d");
        withMac.insert("SourceMAC", "00:11");
        withMac.insert("DestinationMAC", "00:22");
        widget.setEntries({ flow(1, 10, "a", "b"), withMac });
        QVERIFY(!widget.table()->isColumnHidden(SourceMac));
        widget.setEntries({});
        QVERIFY(!widget.table()->isColumnHidden(SourceMac));
        QCOMPARE(widget.table()->model()->rowCount(), 0);
    }

    void selectFlow_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("destination");
        QTest::addColumn<int>("selectedRow");
        QTest::newRow("both names in one row") << "10.0.0.3"
                                               << "10.0.0.4" << 1;
        QTest::newRow("names swapped") << "10.0.0.4"
                                       << "10.0.0.3" << 1;
        QTest::newRow("the names in two rows only") << "10.0.0.1"
                                                    << "10.0.0.4" << -1;
        QTest::newRow("unknown destination") << "10.0.0.1"
                                             << "10.9.9.9" << -1;
    }

    void selectFlow()
    {
        QFETCH(QString, source);
        QFETCH(QString, destination);
        QFETCH(int, selectedRow);
        ToplistListWidget widget;
        widget.setEntries({ flow(1, 900, "10.0.0.1", "10.0.0.2"), flow(2, 500, "10.0.0.3", "10.0.0.4") });
        widget.selectFlow(source, destination);
        const QModelIndexList rows = widget.table()->selectionModel()->selectedRows();
        QCOMPARE(rows.isEmpty() ? -1 : rows.first().row(), selectedRow);
    }

    void headerStateIsKeptAcrossWindows()
    {
        AppSettings().remove(QStringLiteral("toplistWidget"));
        {
            ToplistListWidget widget;
            widget.table()->horizontalHeader()->moveSection(SourceIp, 0);
            widget.saveSettings();
        }
        QVERIFY(AppSettings().contains(QStringLiteral("toplistWidget/toplistGeometry")));
        ToplistListWidget reopened;
        QCOMPARE(reopened.table()->horizontalHeader()->logicalIndex(0), int(SourceIp));
    }
};

VRAX_TEST_MAIN(tst_ToplistListWidget)
#include "tst_toplistlistwidget.moc"
