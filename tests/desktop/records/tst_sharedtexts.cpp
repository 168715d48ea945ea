#include "desktop/records/SharedTexts.h"
#include "support/TestEnvironment.h"

#include <QtTest>

class TestSharedTexts : public QObject
{
    Q_OBJECT
private slots:
    void givesEachTextAsOneText_data();
    void givesEachTextAsOneText();
};

void TestSharedTexts::givesEachTextAsOneText_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("length");
    QTest::newRow("a few texts") << 3 << 8;
    // More texts than the recent ones kept: texts meet in one place of them.
    QTest::newRow("many short texts") << 20000 << 10;
    // More bytes than the recent texts keep: they are dropped along the way.
    QTest::newRow("many long texts") << 30000 << 70;
}

// Every text asked for again, after any number of others, comes back as itself, and as the one text that was given
// for it the first time, whether it is asked for by its bytes or as a text, and whichever way it came first.
void TestSharedTexts::givesEachTextAsOneText()
{
    QFETCH(int, count);
    QFETCH(int, length);
    QList<QByteArray> texts;
    for (int i = 0; i < count; ++i)
        texts.append(QByteArray::number(i).rightJustified(length, 'x') + "\xc3\xa9");
    SharedTexts shared;
    QList<QString> first;
    for (int i = 0; i < count; ++i)
        first.append(i % 3 == 0 ? shared.shared(QString::fromUtf8(texts.at(i))) : shared.sharedUtf8(texts.at(i)));
    for (int round = 0; round < 2; ++round) {
        for (int i = count - 1; i >= 0; --i) {
            const QString again = shared.sharedUtf8(texts.at(i));
            QCOMPARE(again, QString::fromUtf8(texts.at(i)));
            QCOMPARE(again.constData(), first.at(i).constData());
        }
    }
    for (int i = 0; i < count; i += 7)
        QCOMPARE(shared.shared(QString::fromUtf8(texts.at(i))).constData(), first.at(i).constData());
}

VRAX_TEST_MAIN(TestSharedTexts)
#include "tst_sharedtexts.moc"
