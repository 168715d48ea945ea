/*
 * Checks the bit set that remembers which statuses the donut shows: raw status numbers go in, one
 * integer is stored, and the numbers come back in the order of the bits. saved() and loaded()
 * cover the two directions for the table of stored forms. The other tests build their own sets and
 * look at names, sums, copies and the edges, such as an empty set or bits beyond the eight flags.
 */
#include "desktop/charts/DonutContent.h"
#include "desktop/core/StatusStore.h"
#include "desktop/widgets/StatusPresentation.h"
#include "support/TestEnvironment.h"

#include <QtTest>

namespace {

// What the dashboard's donut stores for its visible statuses, and what it reads back.
int saved(const QList<int> &visible)
{
    DonutContent content;
    // Each status sets its own bit, so the order given does not matter: 3 sets 32 and 5 sets 1,
    // which makes 33.
    for (int rawStatus : visible)
        content.setFlag(DonutContent::flagForRawStatus(rawStatus));
    return content.toInt();
}

QList<int> loaded(int stored)
{
    DonutContent content;
    content.setFromInt(stored);
    QList<int> visible;
    // Goes from the lowest bit up, so 33 reads back as 5, 3 even if 3 was set first.
    for (int flag : { 1, 2, 4, 8, 16, 32, 64, 128 }) {
        if (content.testFlag(DonutContent::RawStatusFlag(flag)))
            visible.append(DonutContent::rawStatusForFlag(DonutContent::RawStatusFlag(flag)));
    }
    return visible;
}

} // namespace

// The status flags of the dashboard donut: the stored integers, the texts and the sums.
class TestDonutContent : public QObject
{
    Q_OBJECT
private slots:
    void storedForm_data();
    void storedForm();
    void allStatusesAndTheirNames();
    void emptySet();
    void counts();
    void unknownBitsAreKept();
    void copiesAreIndependent();
    void debugOutput();
};

void TestDonutContent::storedForm_data()
{
    QTest::addColumn<QList<int>>("visible");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QList<int>>("readBack");
    QTest::newRow("up and down") << QList<int> { 3, 5 } << 33 << QList<int> { 5, 3 };
    // Status 7 adds no bit, so only the 64 of status 12 is stored and 7 is lost on reading back.
    QTest::newRow("paused 7 has no flag") << QList<int> { 7, 12 } << 64 << QList<int> { 12 };
    QTest::newRow("every status") << QList<int> { 1, 3, 4, 5, 10, 12, 13, 14 } << 255
                                  << QList<int> { 5, 14, 13, 4, 10, 3, 12, 1 };
    QTest::newRow("none") << QList<int>() << 0 << QList<int>();
}

void TestDonutContent::storedForm()
{
    QFETCH(QList<int>, visible);
    QFETCH(int, stored);
    QFETCH(QList<int>, readBack);
    QCOMPARE(saved(visible), stored);
    // Starts from the expected integer, not from what saved() returned, so each direction is
    // checked by itself.
    QCOMPARE(loaded(stored), readBack);
}

void TestDonutContent::allStatusesAndTheirNames()
{
    DonutContent content;
    content.setAll();
    QCOMPARE(content.toInt(), 255);
    QStringList names;
    // The same bit order as in loaded(); toString() joins the names from the lowest bit up.
    for (int rawStatus : { 5, 14, 13, 4, 10, 3, 12, 1 })
        names.append(statusText(rawStatus));
    QCOMPARE(content.toString(), names.join(QStringLiteral(", ")));
    content.clearFlag(DonutContent::UP);
    QVERIFY(!content.containsRawStatus(3));
    content.clearAll();
    QCOMPARE(content.toInt(), 0);
}

void TestDonutContent::emptySet()
{
    const DonutContent content;
    // An empty set counts as having INVALID. Status 7, which has no flag, is therefore contained
    // in it, while 3 is not.
    QVERIFY(content.testFlag(DonutContent::INVALID));
    QVERIFY(content.containsRawStatus(7));
    QVERIFY(!content.containsRawStatus(3));
    QCOMPARE(content.toString(), QString());
    StatusStore store;
    store.up = 4;
    QCOMPARE(content.sensorCount(store), 0);
    QCOMPARE(DonutContent::rawStatusForFlag(DonutContent::INVALID), 0);
    QCOMPARE(DonutContent::flagForRawStatus(9), DonutContent::INVALID);
}

void TestDonutContent::counts()
{
    StatusStore store;
    store.up = 4;
    store.down = 2;
    store.warning = -3;
    store.paused = 0;
    store.unknown = 1;
    DonutContent content(DonutContent::UP | DonutContent::WARNING | DonutContent::DOWN);
    // Only flagged statuses are added, and the negative warning count is taken as nothing: 4 + 0 +
    // 2 = 6. The total needs no flags and so adds the one unknown sensor, giving 7.
    QCOMPARE(content.sensorCount(store), 6);
    QCOMPARE(content.totalSensorCount(store), 7);
}

void TestDonutContent::unknownBitsAreKept()
{
    DonutContent content;
    // 256 lies above the eight flags. It survives storing, has no name in the text, and stays
    // behind when clearAll() removes the 32.
    content.setFromInt(256 + 32);
    QCOMPARE(content.toInt(), 288);
    QCOMPARE(content.toString(), statusText(3));
    content.clearAll();
    QCOMPARE(content.toInt(), 256);
}

void TestDonutContent::copiesAreIndependent()
{
    DonutContent original(DonutContent::UP);
    DonutContent copy(original);
    QCOMPARE(copy, original);
    copy.setFlag(DonutContent::DOWN);
    QVERIFY(copy != original);
    QCOMPARE(original.toInt(), 32);
    const QVariant carried = QVariant::fromValue(copy);
    QCOMPARE(carried.value<DonutContent>().toInt(), 33);
}

void TestDonutContent::debugOutput()
{
    QString text;
    // The temporary QDebug ends with this statement, so the text is complete when it is compared,
    // down to its trailing blank.
    QDebug(&text) << DonutContent(DonutContent::DOWN | DonutContent::UNKNOWN);
    QCOMPARE(text,
        QStringLiteral("(DOWN: true, DOWN_PARTIAL: false, DOWN_ACKNOWLEDGED: false, WARNING: false, UNUSUAL: false, "
                       "UP: false, PAUSED_UNTIL: false, UNKNOWN: true) "));
}

VRAX_TEST_MAIN(TestDonutContent)
#include "tst_donutcontent.moc"
