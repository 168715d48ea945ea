#include "desktop/records/SpanText.h"
#include "support/TestEnvironment.h"

#include <QRandomGenerator>
#include <QtTest>

namespace SpanTextTest {

// Whether the hand reading of the text as UTF-16 decided it.
bool decidesText(const QString &text)
{
    return SpanText::find(QStringView(text)).shape != SpanText::Shape::Uncertain;
}

// The expression's answer by the hand reading of the text's UTF-8 bytes; false when that did not decide it. Only
// valid UTF-16 has UTF-8 bytes of the same text.
bool readsBytesAs(const QString &text, const std::optional<QString> &expected)
{
    const SpanText::Found found = SpanText::find(QByteArrayView(text.toUtf8()));
    return text.isValidUtf16() && found.shape != SpanText::Shape::Uncertain
        && SpanText::joined(text, found) == expected;
}

// Pieces that generated texts are made of: tag parts, blanks, letters and non-ASCII text, which the hand reading
// decides, and line terminators, other whitespace and surrogates, lone or paired.
const QStringList plainPieces = { "<", "<", ">", ">", "/", "span", "span", "</span>", "</span>", "<span", "< span", " ",
    " ", "\t", "a", "b", "x", "[3 m ago]", "class=\"t\"", "SPAN", QStringLiteral("\u00e9"), QStringLiteral("\u4e2d") };
const QStringList oddPieces = { "\n", "\r", "\v", "\f", QStringLiteral("\u00a0"), QStringLiteral("\u2028"),
    QStringLiteral("\u0085"), QStringLiteral("\u3000"), QString(QChar(0xd83d)) + QChar(0xde00), QString(QChar(0xd83d)),
    QString(QChar(0xde00)) };
const QStringList allPieces = plainPieces + oddPieces;

// Half of the texts hold plain pieces only.
QString generatedText(QRandomGenerator &random)
{
    const QStringList &pieces = random.bounded(2) == 0 ? plainPieces : allPieces;
    QString text;
    const int count = random.bounded(16);
    for (int i = 0; i < count; ++i)
        text += pieces.at(random.bounded(int(pieces.size())));
    return text;
}

} // namespace SpanTextTest

// The hand reading of span elements must give what the expression gives, or leave the text to it.
class TestSpanText : public QObject
{
    Q_OBJECT
private slots:
    void readsAsTheExpression_data();
    void readsAsTheExpression();
    void readsGeneratedTextsAsTheExpression();
};

void TestSpanText::readsAsTheExpression_data()
{
    QTest::addColumn<QString>("text");
    // Whether the hand reading of the text as UTF-16 must decide it itself.
    QTest::addColumn<bool>("decided");

    QTest::newRow("server shape") << R"(12.03.2024 10:00 <span class="timeago">[3 m ago]</span>)" << true;
    QTest::newRow("bare span") << "46001.1 <span>[9 d ago]</span>" << true;
    QTest::newRow("tail after span") << "a <span>b</span> tail" << true;
    QTest::newRow("no span") << "12.03.2024 10:00" << true;
    QTest::newRow("empty") << "" << true;
    QTest::newRow("closing tag only") << "x</span>" << true;
    QTest::newRow("opening tag only") << "x <span>y" << true;
    QTest::newRow("empty element") << "<span></span>" << true;
    QTest::newRow("two elements") << "a <span>b</span> c <span>d</span> e" << true;
    QTest::newRow("nested elements") << "a <span>b <span>c</span> d</span>" << true;
    QTest::newRow("closing tag twice") << "a <span>b</span></span>" << true;
    QTest::newRow("blanks in tag") << "a < / span >b</span>" << true;
    QTest::newRow("tabs in tag") << "a <\t/\tspan\t>b</span>" << true;
    QTest::newRow("closing tag as opening") << "a </span>b</span>" << true;
    QTest::newRow("name run on") << "a <spanner>b</span>" << true;
    QTest::newRow("greater signs") << "a <span>>b>c</span>" << true;
    QTest::newRow("greater before tag") << "a > <span x=\">\">b</span>" << true;
    QTest::newRow("self closing") << "a <span/>b</span>" << true;
    QTest::newRow("less signs") << "a << <span>b</span> <" << true;
    QTest::newRow("upper case") << "a <SPAN>b</SPAN>" << true;
    QTest::newRow("upper case opening") << "a <SPAN>b</span>" << true;
    QTest::newRow("slash twice") << "a <//span>b</span>" << true;
    QTest::newRow("no greater after tag") << "a <span</span>" << true;
    QTest::newRow("non-ASCII") << QStringLiteral("\u00e9t\u00e9 <span>\u4e2d</span>") << true;
    QTest::newRow("surrogate pair") << QString("a <span>") + QChar(0xd83d) + QChar(0xde00) + "</span>" << true;
    QTest::newRow("lone high surrogate") << QString("a <span>") + QChar(0xd83d) + "</span>" << false;
    QTest::newRow("lone low surrogate") << QString(QChar(0xde00)) + "a <span>b</span>" << false;
    QTest::newRow("newline before") << "a\nb <span>c</span>" << false;
    QTest::newRow("newline inside") << "a <span>b\nc</span>" << false;
    QTest::newRow("newline in tag") << "a <span\n>b</span>" << false;
    QTest::newRow("carriage return") << "a\r <span>b</span>" << false;
    QTest::newRow("form feed in tag") << "a <\fspan>b</span>" << false;
    QTest::newRow("vertical tab") << "a <span>\vb</span>" << false;
    QTest::newRow("no-break space in tag") << QStringLiteral("a <\u00a0span>b</span>") << false;
    QTest::newRow("line separator") << QStringLiteral("a\u2028 <span>b</span>") << false;
    QTest::newRow("next line") << QStringLiteral("a\u0085 <span>b</span>") << false;
    QTest::newRow("delete character") << QStringLiteral("a\u007f <span>b</span>") << false;
    QTest::newRow("newline without span") << "a\nb" << true;
}

void TestSpanText::readsAsTheExpression()
{
    QFETCH(QString, text);
    QFETCH(bool, decided);

    const std::optional<QString> expected = SpanText::byExpression(text);
    QCOMPARE(SpanText::of(text), expected);
    QCOMPARE(SpanTextTest::decidesText(text), decided);
    // Texts of printable ASCII are decided as bytes too, and no other texts are.
    const bool ascii = std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x7f; });
    QCOMPARE(SpanTextTest::readsBytesAs(text, expected), decided && ascii);
}

void TestSpanText::readsGeneratedTextsAsTheExpression()
{
    QRandomGenerator random(20261215);
    int decided = 0;
    constexpr int count = 50000;
    for (int i = 0; i < count; ++i) {
        const QString text = SpanTextTest::generatedText(random);
        const std::optional<QString> expected = SpanText::byExpression(text);
        const QByteArray shown = text.toUtf8().toPercentEncoding(" <>/[]=\"");
        QVERIFY2(SpanText::of(text) == expected, shown.constData());
        const SpanText::Found bytes = SpanText::find(QByteArrayView(text.toUtf8()));
        QVERIFY2(bytes.shape == SpanText::Shape::Uncertain || !text.isValidUtf16()
                || SpanTextTest::readsBytesAs(text, expected),
            shown.constData());
        if (SpanTextTest::decidesText(text) && text.contains(QLatin1String("</span>")))
            ++decided;
    }
    // The comparison means something only where the hand reading decides texts holding a closing tag.
    QVERIFY2(decided > count / 10, qPrintable(QString::number(decided)));
}

VRAX_TEST_MAIN(TestSpanText)
#include "tst_spantext.moc"
