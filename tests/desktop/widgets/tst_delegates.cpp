/*
 * Feeds small item models to the table and list delegates and checks what they make of them:
 * painted pixels, style options and size hints. No view is involved, as each test calls the
 * delegate directly with an option and a model index. The models hold their values in the columns
 * and under the item roles the delegates read, so these numbers have to match on both sides.
 */
#include "desktop/dashboard/PolyvaneTableDelegate.h"
#include "desktop/widgets/BaseDelegate.h"
#include "desktop/widgets/LogEntryDelegate.h"
#include "desktop/widgets/MapOrReportItemDelegate.h"
#include "desktop/widgets/PriorityStars.h"
#include "desktop/widgets/StatusPresentation.h"
#include "support/TestEnvironment.h"

#include <QPainter>
#include <QStandardItemModel>
#include <QtTest>

namespace {

// A Polyvane sensors row: the raw status in column 5, the priority in column 8.
void addSensorRow(QStandardItemModel &model, int status, int priority)
{
    QList<QStandardItem *> row;
    for (int column = 0; column < 9; ++column)
        row << new QStandardItem(QStringLiteral("c%1").arg(column));
    // The status and priority go under roles of their own; the cells keep "c5" and "c8" as their
    // display text. The model owns the items once the row is appended.
    row.at(5)->setData(status, Qt::UserRole + 6);
    row.at(8)->setData(priority, Qt::UserRole + 3);
    model.appendRow(row);
}

// The stars drawn full, read from the middle of each star.
int fullStarsPainted(const PriorityStars &stars, int priority)
{
    QImage image(stars.sizeHint(), QImage::Format_ARGB32);
    // A new QImage has undefined pixels, and the count below goes by alpha, so the image starts
    // out transparent.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QStyleOptionViewItem option;
    option.rect = image.rect();
    stars.paint(&painter, option, priority);
    painter.end();
    int full = 0;
    for (int i = 0; i < 5; ++i) {
        // With a starSize of 11, the star at i = 2 is read at x = 2 * 11 + 5 = 27 and y = 5 + 1 =
        // 6.
        const QColor centre = image.pixelColor(i * stars.starSize + stars.starSize / 2, stars.starSize / 2 + 1);
        full += centre.alpha() > 200 ? 1 : 0;
    }
    return full;
}

} // namespace

class TestDelegates : public QObject
{
    Q_OBJECT
private slots:
    void starsShowThePriority_data()
    {
        QTest::addColumn<int>("priority");
        QTest::addColumn<int>("full");
        QTest::newRow("three") << 3 << 3;
        QTest::newRow("none") << 0 << 0;
        // Priorities outside the scale are held to its ends: -2 paints no full star, 9 paints
        // five.
        QTest::newRow("negative") << -2 << 0;
        QTest::newRow("above five") << 9 << 5;
    }
    void starsShowThePriority()
    {
        QFETCH(int, priority);
        QFETCH(int, full);
        const PriorityStars stars = priorityStarPixmaps();
        QCOMPARE(stars.sizeHint(), QSize(55, 11));
        QCOMPARE(fullStarsPainted(stars, priority), full);
    }

    void logStatusColumnIsBoldAndColoured_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("paused") << 604 << QColor(0x477EC0);
        QTest::newRow("up") << 611 << QColor(0xB8C419);
        QTest::newRow("down") << 620 << QColor(0xE30613);
        QTest::newRow("acknowledged") << 619 << QColor(0xE67278);
        QTest::newRow("other") << 605 << QColor(0x878787);
        // A code without a colour of its own falls back to the same grey as 605.
        QTest::newRow("unknown code") << 700 << QColor(0x878787);
    }
    void logStatusColumnIsBoldAndColoured()
    {
        QFETCH(int, code);
        QFETCH(QColor, colour);
        QStandardItemModel model(1, 6);
        model.setData(model.index(0, 4), code, Qt::UserRole + 3);
        LogEntryDelegate delegate;
        QStyleOptionViewItem option;
        const QStyleOptionViewItem status = delegate.cellOption(option, model.index(0, 4));
        QVERIFY(status.font.bold());
        // The colour is read from the Inactive group, so setting it for the active window alone
        // would not pass.
        QCOMPARE(status.palette.color(QPalette::Inactive, QPalette::Text), colour);
        // The same option goes into both calls, so bold type left behind in it by the first would
        // show up here.
        const QStyleOptionViewItem other = delegate.cellOption(option, model.index(0, 3));
        QVERIFY(!other.font.bold());
    }

    void polyvaneTintsDownRows_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("tinted");
        QTest::newRow("down") << 5 << true;
        QTest::newRow("down partial") << 14 << true;
        QTest::newRow("acknowledged") << 13 << false;
        QTest::newRow("up") << 3 << false;
    }
    void polyvaneTintsDownRows()
    {
        QFETCH(int, status);
        QFETCH(bool, tinted);
        QStandardItemModel model;
        addSensorRow(model, status, 3);
        // The delegate is given the status column and the priority column, the two that
        // addSensorRow() fills.
        PolyvaneTableDelegate delegate(5, 8);
        // Column 0 carries no status itself, so its tint can come only from column 5 of the same
        // row. Each round takes a fresh option, which keeps one cell's brush out of the next.
        for (int column : { 0, 5, 8 }) {
            QStyleOptionViewItem option;
            delegate.initStyleOption(&option, model.index(0, column));
            // A default brush has no pattern, so this holds both ways: status 5 must set a solid
            // brush, and status 13 must not.
            QCOMPARE(option.backgroundBrush.style() == Qt::SolidPattern, tinted);
            if (tinted)
                QCOMPARE(option.backgroundBrush.color(), statusColor(status).lighter(190));
        }
        QStyleOptionViewItem option;
        QCOMPARE(delegate.sizeHint(option, model.index(0, 8)), QSize(55, 11));
    }

    void mapItemSizeAndLoadingRow()
    {
        QStandardItemModel model(1, 1);
        model.setData(model.index(0, 0), QStringLiteral("Network map"));
        MapOrReportItemDelegate delegate(false);
        const QSize size = delegate.sizeHint(QStyleOptionViewItem(), model.index(0, 0));
        const QRect text = QFontMetrics(QApplication::font("QLabel")).boundingRect(QStringLiteral("Network map"));
        // The item's size is its text's bounding box in the QLabel font plus fixed margins: text
        // of 80 by 13 would give 80 + 14 + 8 = 102 by 13 + 8 = 21.
        QCOMPARE(size, QSize(text.width() + 14 + 8, text.height() + 8));
        QCOMPARE(delegate.loadingSizeHint(), QSize(40, 40));
        // setProperty() with an undeclared name would only add a dynamic property, so the member
        // is compared to show that the value arrives there.
        delegate.setProperty("focusColor", QColor(0xE2E3E2));
        QCOMPARE(delegate.focusColor, QColor(0xE2E3E2));
    }
};

VRAX_TEST_MAIN(TestDelegates)
#include "tst_delegates.moc"
