/*
 * Checks the functions that turn server values into what a user sees: status looks, dates, version
 * and number texts, links, markup, tool tips, recoloured icons and HTTP reason phrases. Where a
 * check has many inputs, a slot ending in _data fills a table, and Qt Test runs the slot of the
 * same stem once for each row. The columns fetched there must match the declared ones in name and
 * type. The slots share no members, but they do share the process: the pixmap cache and the
 * default locale outlive the slot that touches them.
 */
#include "desktop/widgets/HttpReasonPhrases.h"
#include "desktop/widgets/StatusPresentation.h"
#include "desktop/widgets/UiHelpers.h"
#include "tests/support/TestEnvironment.h"

#include <QtTest>
#include <QtWidgets>

// Qt Test calls the private slots in the order of declaration and finds the rows of a slot by its
// name plus _data. Rename one of a pair without the other and the QFETCH lines find no data. As
// the class has Q_OBJECT and lives in a .cpp file, the .moc include at the end must stay.
class TestStatusPresentation : public QObject
{
    Q_OBJECT

private slots:
    void statusLook_data();
    void statusLook();
    void statusIconsRender_data();
    void statusIconsRender();
    void statusIconPixmapIsCachedPerSize();
    void oleDates_data();
    void oleDates();
    void versions_data();
    void versions();
    void compactNumbers_data();
    void compactNumbers();
    void webPageUrls_data();
    void webPageUrls();
    void mailUrlKeepsFieldsApart();
    void markup_data();
    void markup();
    void toolTipsShowServerTextAsTyped_data();
    void toolTipsShowServerTextAsTyped();
    void colorizedIconFillsPaths();
    void colorizedIconColoursStrokes();
    void clearLayoutDeletesEverything();
    void reasonPhrases_data();
    void reasonPhrases();
};

// The colours are written in lower case because QColor::name() gives them so, and the comparison
// is one of texts. statusIconsRender() runs on these rows too.
void TestStatusPresentation::statusLook_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QString>("roundIcon");

    QTest::newRow("up") << 3 << "Up"
                        << "#b8c419"
                        << ":/svg/up"
                        << ":/svg/roundup";
    QTest::newRow("warning") << 4 << "Warning"
                             << "#f5c500"
                             << ":/svg/warning"
                             << ":/svg/roundwarning";
    QTest::newRow("down") << 5 << "Down"
                          << "#e30613"
                          << ":/svg/down"
                          << ":/svg/rounddown";
    // Five numbers share one look. Each is listed, since a number left out of the group could fall
    // to the grey look of the last rows unnoticed.
    for (int paused : { 7, 8, 9, 11, 12 })
        QTest::addRow("paused %d", paused) << paused << "Paused"
                                           << "#477ec0"
                                           << ":/svg/paused"
                                           << ":/svg/roundpaused";
    QTest::newRow("unusual") << 10 << "Unusual"
                             << "#f59c00"
                             << ":/svg/unusual"
                             << ":/svg/roundunusual";
    QTest::newRow("acknowledged") << 13 << "Down (Acknowledged)"
                                  << "#e67278"
                                  << ":/svg/downack"
                                  << ":/svg/rounddownack";
    // The colour is that of plain down; the text and the icons tell the two apart.
    QTest::newRow("partial") << 14 << "Down (Partial)"
                             << "#e30613"
                             << ":/svg/partdown"
                             << ":/svg/roundpartdown";
    // The fallback takes zero, a negative number, the gaps 1, 2 and 6 between the known numbers
    // and 15, just past the last known one. The result is a full look, not an empty text or path.
    for (int unknown : { 0, 1, 2, 6, 15, -1 })
        QTest::addRow("unknown %d", unknown) << unknown << "Unknown"
                                             << "#878787"
                                             << ":/svg/unknown"
                                             << ":/svg/roundunknown";
}

void TestStatusPresentation::statusLook()
{
    QFETCH(int, status);
    QFETCH(QString, text);
    QFETCH(QString, colour);
    QFETCH(QString, icon);
    QFETCH(QString, roundIcon);
    QCOMPARE(statusText(status), text);
    QCOMPARE(statusColor(status).name(), colour);
    // name() leaves the alpha out, so a half transparent colour would pass the line above.
    QCOMPARE(statusColor(status).alpha(), 255);
    QCOMPARE(statusIconPath(status), icon);
    QCOMPARE(roundStatusIconPath(status), roundIcon);
}

void TestStatusPresentation::statusIconsRender_data()
{
    // A status added to the shared rows is rendered as well. Of the five columns only the number
    // and the colour are fetched.
    statusLook_data();
}

void TestStatusPresentation::statusIconsRender()
{
    QFETCH(int, status);
    QFETCH(QString, colour);
    for (const QString &path : { statusIconPath(status), roundStatusIconPath(status) }) {
        // An icon that cannot be loaded gives a null image, which the next check reports with its
        // path before a pixel is read.
        const QImage image = QIcon(path).pixmap(24, 24).toImage();
        QVERIFY2(!image.isNull(), qPrintable(path));
        // The icon is drawn in its status colour: a point off the glyph, inside the edge, has it.
        QCOMPARE(QColor(image.pixel(12, 4)).name(), colour);
    }
}

// Follows pictures into QPixmapCache by their key, which joins resource path, width and height:
// status 5 at 16 by 16 is ":/svg/down-16-16". A change of the key format has to be made here too.
void TestStatusPresentation::statusIconPixmapIsCachedPerSize()
{
    // The cache belongs to the whole process, so entries left by earlier code could otherwise
    // answer the lookups below.
    QPixmapCache::clear();
    const QPixmap first = statusIconPixmap(5, 16, 16);
    QVERIFY(!first.isNull());
    QCOMPARE(first.size(), QSize(16, 16));
    QPixmap cached;
    QVERIFY(QPixmapCache::find(QStringLiteral(":/svg/down-16-16"), &cached));
    // Equal cache keys mean shared picture data: the function stored the very pixmap it returned,
    // and the second call hands it out again without rendering.
    QCOMPARE(cached.cacheKey(), first.cacheKey());
    QCOMPARE(statusIconPixmap(5, 16, 16).cacheKey(), first.cacheKey());

    // A key without the size would bring the 16 pixel picture back here.
    const QPixmap larger = statusIconPixmap(5, 32, 32);
    QCOMPARE(larger.size(), QSize(32, 32));
    QVERIFY(larger.cacheKey() != first.cacheKey());
    // Status 1 has the unknown icon. Its entry is absent before the first request and there after
    // it, so a picture is stored when somebody asks for it.
    QVERIFY(QPixmapCache::find(QStringLiteral(":/svg/unknown-8-8"), &cached) == false);
    QVERIFY(!statusIconPixmap(1, 8, 8).isNull());
    QVERIFY(QPixmapCache::find(QStringLiteral(":/svg/unknown-8-8"), &cached));
}

// An OLE date counts days from 30 December 1899, with the time of day as the fraction: 25569 is
// the start of 1970 in UTC, and 25569.5 is noon of that day.
void TestStatusPresentation::oleDates_data()
{
    QTest::addColumn<double>("days");
    QTest::addColumn<QDateTime>("expected");

    const QTimeZone utc = QTimeZone::utc();
    QTest::newRow("epoch") << 25569.0 << QDateTime(QDate(1970, 1, 1), QTime(0, 0), utc);
    QTest::newRow("noon") << 25569.5 << QDateTime(QDate(1970, 1, 1), QTime(12, 0), utc);
    QTest::newRow("origin") << 0.0 << QDateTime(QDate(1899, 12, 30), QTime(0, 0), utc);
    // Half a millisecond rounds away from zero.
    QTest::newRow("half millisecond") << 25569.0 + 0.5 / 86400000.0
                                      << QDateTime(QDate(1970, 1, 1), QTime(0, 0, 0, 1), utc);
}

void TestStatusPresentation::oleDates()
{
    QFETCH(double, days);
    QFETCH(QDateTime, expected);
    const QDateTime actual = oleDateToDateTime(days, QTimeZone::utc());
    QCOMPARE(actual, expected);
    // QDateTime compares instants and not zones, so a right instant in a wrong zone would pass the
    // line above.
    QCOMPARE(actual.timeZone(), QTimeZone::utc());

    // The zone changes how the instant reads, not the instant: 25569.0 is 0 ms since the epoch in
    // both zones, though a clock in Berlin shows 01:00 then.
    const QTimeZone berlin("Europe/Berlin");
    const QDateTime inBerlin = oleDateToDateTime(days, berlin);
    QCOMPARE(inBerlin.toMSecsSinceEpoch(), expected.toMSecsSinceEpoch());
    QCOMPARE(inBerlin.timeZone(), berlin);
}

void TestStatusPresentation::versions_data()
{
    QTest::addColumn<QString>("minimum");
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("atLeast");

    QTest::newRow("equal") << "19.1.1.1"
                           << "19.1.1.1" << true;
    QTest::newRow("newer last") << "19.2.50.2840"
                                << "19.2.50.2841" << true;
    QTest::newRow("older last") << "19.2.50.2840"
                                << "19.2.50.2839" << false;
    QTest::newRow("older second segment") << "26.2.120"
                                          << "26.1.130" << false;
    QTest::newRow("newer second segment") << "26.2.120"
                                          << "26.3.0.100" << true;
    QTest::newRow("first segment decides") << "24.4.102"
                                           << "25.1.0.1" << true;
    // A version of three segments is compared on those three alone, so the 1000 at the end of the
    // minimum does not count against it.
    QTest::newRow("three segments reach four") << "20.4.64.1000"
                                               << "20.4.64" << true;
    QTest::newRow("older third") << "24.4.102"
                                 << "24.4.101.9000" << false;
    // Two segments, five segments and an empty text are refused outright, even where the segments
    // present equal those of the minimum.
    QTest::newRow("too few") << "19.1.1.1"
                             << "19.1" << false;
    QTest::newRow("too many") << "19.1.1.1"
                              << "19.1.1.1.1" << false;
    QTest::newRow("empty") << "19.1.1.1"
                           << "" << false;
    // The last segment counts as 11934, one above the 11933 asked for; what follows the plus sign
    // has no say.
    QTest::newRow("suffix ignored") << "18.1.38.11933"
                                    << "18.1.38.11934+beta" << true;
    // As text "999" would sort after "1000"; as a number it is the smaller one.
    QTest::newRow("numbers not text") << "17.4.35.1000"
                                      << "17.4.35.999" << false;
}

void TestStatusPresentation::versions()
{
    QFETCH(QString, minimum);
    QFETCH(QString, version);
    QFETCH(bool, atLeast);
    QCOMPARE(isVersionAtLeast(minimum, version), atLeast);
}

// From 1000 on the value is shown in thousands, with one decimal where it says something: 1000
// gives "1k" and -1234 gives "-1.2k". 99999 is 99.999 thousands, which rounds to 100 and so loses
// its decimal.
void TestStatusPresentation::compactNumbers_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("small negative") << -5 << "-5";
    QTest::newRow("999") << 999 << "999";
    QTest::newRow("1000") << 1000 << "1k";
    // 1.25 lies exactly halfway, and rounding to the even digit would give 1.2.
    QTest::newRow("1250 rounds up") << 1250 << "1.3k";
    QTest::newRow("99999") << 99999 << "100k";
    QTest::newRow("100000") << 100000 << "100k";
    QTest::newRow("123456") << 123456 << "123k";
    // The step to ">1M" goes by the value itself and not by the rounded one, so 999999 is still
    // counted in thousands.
    QTest::newRow("999999") << 999999 << "1000k";
    QTest::newRow("million") << 1000000 << ">1M";
    QTest::newRow("minus million") << -1000000 << "< -1M";
    QTest::newRow("-1234") << -1234 << "-1.2k";
    // The smallest int has no positive counterpart, so plainly negating it would overflow.
    QTest::newRow("minimum int") << std::numeric_limits<int>::min() << "< -1M";
}

void TestStatusPresentation::compactNumbers()
{
    QFETCH(int, value);
    QFETCH(QString, text);
    // The expected texts have a decimal point, while a system locale could bring a comma.
    QLocale::setDefault(QLocale::c());
    QCOMPARE(formatCompactNumber(value), text);
}

// The object type picks the page name and the number goes into the query. A type without a page,
// such as 9, gives an empty text and not a broken link.
void TestStatusPresentation::webPageUrls_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("url");
    QTest::newRow("probe") << 4 << "https://srv:8443/probenode.htm?id=2001";
    QTest::newRow("group") << 5 << "https://srv:8443/group.htm?id=2001";
    QTest::newRow("device") << 6 << "https://srv:8443/device.htm?id=2001";
    QTest::newRow("sensor") << 7 << "https://srv:8443/sensor.htm?id=2001";
    QTest::newRow("other") << 9 << "";
}

void TestStatusPresentation::webPageUrls()
{
    QFETCH(int, type);
    QFETCH(QString, url);
    QCOMPARE(objectWebPageUrl(type, QStringLiteral("https://srv:8443"), 2001), url);
}

void TestStatusPresentation::mailUrlKeepsFieldsApart()
{
    // The name holds the characters that split a URL: a bare "&" would begin another mail field
    // and a bare "#" a fragment. They have to be percent-encoded inside the subject.
    const QUrl url = objectLinkMailUrl(6, QStringLiteral("https://srv"), 42, QStringLiteral("a&cc=x@evil #1"));
    QVERIFY(url.isValid());
    QCOMPARE(url.scheme(), QStringLiteral("mailto"));
    const QUrlQuery query(url);
    // Exactly subject and body; a third item would mean that the "cc" of the name had become a
    // field of its own.
    QCOMPARE(query.queryItems().size(), 2);
    QCOMPARE(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
        QStringLiteral("Link to \"a&cc=x@evil #1 | Device\""));
    QCOMPARE(query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded),
        QStringLiteral("Please look at https://srv/device.htm?id=42"));
    QVERIFY(url.fragment().isEmpty());
}

// Known tags in square brackets turn into HTML, and HTML in the text itself is escaped. The
// escaping must not touch the tags made from the brackets, so the two steps cannot simply swap
// places.
void TestStatusPresentation::markup_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("richText");
    QTest::newRow("tags") << "[b]bold[/b][br][i]it[/i] [u]u[/u]"
                          << "<b>bold</b><br/><i>it</i> <u>u</u>";
    QTest::newRow("case sensitive") << "[B]x[/B]"
                                    << "[B]x[/B]";
    QTest::newRow("server html escaped") << "<img src=x onerror=y> & \"q\" [b]ok[/b]"
                                         << "&lt;img src=x onerror=y&gt; &amp; &quot;q&quot; <b>ok</b>";
}

void TestStatusPresentation::markup()
{
    QFETCH(QString, text);
    QFETCH(QString, richText);
    QCOMPARE(markupToRichText(text), richText);
}

// Some rows are texts Qt shows as they are, others are texts it takes for markup; both kinds must
// come out letter for letter.
void TestStatusPresentation::toolTipsShowServerTextAsTyped_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("plain name") << "Ping 1";
    QTest::newRow("comparison") << "latency < 5 ms & loss > 1 %";
    QTest::newRow("local picture") << "<img src=file:///etc/hostname>";
    QTest::newRow("picture behind text") << "Disk C: <img src=\"file:///etc/hostname\">";
    QTest::newRow("font") << "<font size=40>Big</font>";
    QTest::newRow("heading") << "<h1>Router</h1>";
    // Text that already looks escaped must be escaped once more, or a rich text display would turn
    // it into "<b> &".
    QTest::newRow("entities") << "&lt;b&gt; &amp;";
}

// A tool tip reaches the screen as rich text when Qt takes it for markup: what is shown must be the text itself,
// with no picture, font or heading of the server's.
void TestStatusPresentation::toolTipsShowServerTextAsTyped()
{
    QFETCH(QString, text);
    // Reads a tip as a tool tip does, with mightBeRichText() choosing between markup and plain
    // text. The document comes in a unique_ptr because a QTextDocument cannot be copied.
    const auto shown = [](const QString &tip) {
        auto document = std::make_unique<QTextDocument>();
        if (Qt::mightBeRichText(tip))
            document->setHtml(tip);
        else
            document->setPlainText(tip);
        return document;
    };
    for (const QString &tip : { plainToolTip(text), wrappingToolTip(text) }) {
        const auto document = shown(tip);
        QCOMPARE(document->toPlainText(), text);
        // A picture would appear as an img tag in the HTML form, while an escaped one is written
        // with "&lt;" and does not match.
        QVERIFY2(!document->toHtml().contains(QLatin1String("<img")), qPrintable(tip));
    }
    // Text Qt would show as it is stays as it is.
    if (!Qt::mightBeRichText(text))
        QCOMPARE(plainToolTip(text), text);
}

// The picture of an SVG text, coloured as a themed icon, at 20 × 20.
static QImage colorizedPicture(const QByteArray &svg, const QString &colour)
{
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("icon.svg")));
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(svg);
    // Closing writes out the buffered bytes before the icon code opens the file by its name.
    file.close();
    // The picture is drawn within this expression, while the temporary directory still exists.
    // Returning the icon instead would leave it with a deleted file if it loads late.
    return colorizedSvgIcon(file.fileName(), colour).pixmap(20, 20).toImage();
}

void TestStatusPresentation::colorizedIconFillsPaths()
{
    QTemporaryDir dir;
    // The path sits inside a group, so the colouring has to reach nested elements. It covers the
    // whole picture, which makes the centre a sure place to read the fill.
    const QImage image = colorizedPicture("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20\" height=\"20\"><g>"
                                          "<path d=\"M0 0h20v20H0z\" fill=\"#000000\"/></g></svg>",
        QStringLiteral("#ff0000"));
    QCOMPARE(QColor(image.pixel(10, 10)).name(), QStringLiteral("#ff0000"));
    // A missing file gives a null icon, which a caller can test for.
    QVERIFY(colorizedSvgIcon(dir.filePath(QStringLiteral("missing.svg")), QStringLiteral("red")).isNull());
}

// Line icons (a stroke, no fill) take the colour on their lines and stay open inside.
void TestStatusPresentation::colorizedIconColoursStrokes()
{
    const QImage image = colorizedPicture("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20\" height=\"20\">"
                                          "<path d=\"M2 2h16v16H2z\" fill=\"none\" stroke=\"#000000\" "
                                          "stroke-width=\"2\"/></svg>",
        QStringLiteral("#f1f1f3"));
    // The line is 2 wide around x = 2 and covers 1 to 3, so this pixel lies wholly on it. The
    // centre must stay transparent: setting a fill on every path would close the shape.
    QCOMPARE(QColor(image.pixel(2, 10)).name(), QStringLiteral("#f1f1f3"));
    QCOMPARE(qAlpha(image.pixel(10, 10)), 0);
}

// The layout holds a widget, a nested layout with a widget and a stretch of its own, and a spacer,
// so clearing has to descend and to cope with items that have no widget.
void TestStatusPresentation::clearLayoutDeletesEverything()
{
    QWidget host;
    auto *layout = new QVBoxLayout(&host);
    QPointer<QLabel> label = new QLabel(QStringLiteral("a"));
    layout->addWidget(label);
    auto *inner = new QHBoxLayout;
    QPointer<QPushButton> button = new QPushButton(QStringLiteral("b"));
    inner->addWidget(button);
    inner->addStretch();
    layout->addLayout(inner);
    layout->addSpacing(10);

    clearLayout(layout);
    QCOMPARE(layout->count(), 0);
    // A QPointer turns null when its object is destroyed. No event loop runs in between, so the
    // widgets must be deleted at once and not by deleteLater().
    QVERIFY(label.isNull());
    QVERIFY(button.isNull());
    // A null layout is accepted and nothing happens.
    clearLayout(nullptr);
}

void TestStatusPresentation::reasonPhrases_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("phrase");
    QTest::newRow("200") << 200 << "OK";
    QTest::newRow("404") << 404 << "Not Found";
    QTest::newRow("413") << 413 << "Payload Too Large";
    // The small "i" is part of the expected text; the comparison is exact.
    QTest::newRow("501 lower case") << 501 << "Not implemented";
    QTest::newRow("511") << 511 << "Network Authentication Required";
    // An unlisted code gets an empty text and not the phrase of its class, so 299 does not become
    // "OK".
    QTest::newRow("no class default") << 299 << "";
    for (int missing : { 103, 306, 418, 425, 509, 0, -1 })
        QTest::addRow("missing %d", missing) << missing << "";
}

void TestStatusPresentation::reasonPhrases()
{
    QFETCH(int, code);
    QFETCH(QString, phrase);
    QCOMPARE(httpReasonPhrase(code), phrase);
    // Both lookups must agree for each row, the missing codes included. The size pins the table,
    // so an entry added or lost shows up even if no row names its code.
    QCOMPARE(statusReasonPhrase(code), phrase);
    QCOMPARE(statusReasonPhrases().size(), 59);
}

VRAX_TEST_MAIN(TestStatusPresentation)
#include "tst_statuspresentation.moc"
