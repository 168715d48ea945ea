/*
 * Feeds raw HTTP requests from an in-memory QBuffer to HttpRequest and checks the parser state,
 * the prepared HttpResponse, and the decoded headers, parameters, files or body. Most tests go
 * through parse(), which builds a fresh request and response, appends bytes to the buffer and
 * calls the parser until it reports that it is done. The table-driven tests get their rows from
 * the matching _data slot. The two hook tests drive the parser directly, because the hook has to
 * be set before the first parseRequest() call. The log tests attach a signal spy to the shared
 * FileTransfer::Log instance, so it matters whether the spy is created before or after parsing.
 */
#include "desktop/admin/HttpRequest.h"
#include "desktop/admin/HttpResponse.h"
#include "desktop/api/FileTransferLog.h"
#include "support/TestEnvironment.h"

#include <QBuffer>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>
#include <functional>

// The request parser of the local server: raw bytes, whole or one at a time, to state, answer and content.
class TestHttpRequest : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs a slot with the suffix _data first and then calls the slot of the same base
    // name once for each row, so the two names must be changed together.
    void rawRequests_data();
    void rawRequests();
    void headersAndCookies();
    void typedHeaders();
    void contentType_data();
    void contentType();
    void multipartBody();
    void formBody();
    void bodyProgressLines();
    void followingRequestStaysInSocket();
    void bodyCharset_data();
    void bodyCharset();
    void invalidJson();
    void refusedBeforeBody();
    void bodyStreamsIntoDevice();

private:
    // Result of one parse() run. The unique_ptr members make it move-only, and the request and
    // response stay usable for checks after the input buffer is gone.
    struct Parsed
    {
        std::unique_ptr<HttpRequest> request;
        std::unique_ptr<HttpResponse> response;
        // Last return value of parseRequest(). It stays false when the bytes ran out before the
        // parser reached an end state, and also for empty input, where the parser is not called.
        bool done = false;
        // Bytes that were put into the buffer but not consumed. Pieces that were not appended
        // because the parser finished early are not included, so this shows a following request
        // only when the input is delivered whole.
        QByteArray left;
    };
    // Feeds the bytes whole (step 0) or in pieces of `step` bytes, calling the parser after each piece as the
    // connection does.
    static Parsed parse(const QByteArray &raw, int step, const HttpServerConfig *config);
    static QString replyMessage(const HttpResponse &response);
    static QByteArray multipart(const QByteArray &boundary);

    // Shared by the tests that need no limits or log level of their own. Tests that change a
    // setting use a local HttpServerConfig instead, so that no value carries over into another
    // test.
    HttpServerConfig m_config;
};

// The config is handed on as a pointer to both objects. Callers declare it before the Parsed
// result, so it outlives the request and response that were given it.
TestHttpRequest::Parsed TestHttpRequest::parse(const QByteArray &raw, int step, const HttpServerConfig *config)
{
    Parsed parsed;
    parsed.request = std::make_unique<HttpRequest>(config);
    parsed.response = std::make_unique<HttpResponse>(config);
    QBuffer socket;
    socket.open(QIODevice::ReadOnly);
    // With step 0 the piece is the whole input, so the loop runs once. Empty input would make the
    // piece 0, but then the loop condition is false from the start and the loop cannot spin.
    const int piece = step > 0 ? step : int(raw.size());
    for (int at = 0; at < raw.size() && !parsed.done; at += piece) {
        // Appending to the underlying array leaves the read position alone, so the parser finds
        // the new bytes behind whatever it has not consumed, as with a socket that receives more
        // data.
        socket.buffer().append(raw.mid(at, piece));
        // The same request, response and buffer are passed each time, so the parser has to keep
        // its progress between calls. The loop stops at the first true, and later pieces are never
        // delivered.
        parsed.done = parsed.request->parseRequest(&socket, parsed.response.get());
    }
    parsed.left = socket.readAll();
    return parsed;
}

QString TestHttpRequest::replyMessage(const HttpResponse &response)
{
    // An empty or non-JSON body gives a null document, then an empty object and finally an empty
    // string. Rows that expect no message can therefore use QString() without a separate case.
    return QJsonDocument::fromJson(response.body()).object().value(QStringLiteral("message")).toString();
}

// Builds three parts: the field "name" with "ab", a file, and "name" again with "zz". The file
// content holds "\r\n--89", which starts like a delimiter but is not followed by the boundary, so
// a parser that cuts at "\r\n--" alone would lose the last bytes. The repeated field shows which
// of two values parameter() returns.
QByteArray TestHttpRequest::multipart(const QByteArray &boundary)
{
    return "--" + boundary + "\r\nContent-Disposition: form-data; name=\"name\"\r\n\r\nab\r\n--" + boundary
        + "\r\nContent-Disposition: form-data; name=\"file\"; filename=\"config.dat\"\r\n"
          "Content-Type: application/octet-stream\r\n\r\n0123\r\n--89\r\n--"
        + boundary + "\r\nContent-Disposition: form-data; name=\"name\"\r\n\r\nzz\r\n--" + boundary + "--\r\n";
}

void TestHttpRequest::rawRequests_data()
{
    // The values of each row are streamed in the order of these columns and must have exactly
    // their types, which is why the small limits are written as qint64(19) and the enum values are
    // first copied to int.
    QTest::addColumn<QByteArray>("raw");
    QTest::addColumn<qint64>("maxRequestSize");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("closes");

    const qint64 big = 16 * 1024 * 1024;
    // Complete does not mean success: a request whose end is known can be complete and still carry
    // 400, 405 or 505. In this table the Abort rows expect "Connection: close" and the Complete
    // rows do not. Status 0 stands for a response on which the parser set no status.
    const int complete = HttpRequest::Complete;
    const int abort = HttpRequest::Abort;
    QTest::newRow("blank lines before a login") << QByteArray("\r\n\r\nGET /login?token=0a1b2c3d HTTP/1.1\r\n\r\n")
                                                << big << complete << 0 << QString() << false;
    QTest::newRow("two spaces") << QByteArray("GET  /login HTTP/1.1\r\n\r\n") << big << abort << 400
                                << QStringLiteral("Invalid HTTP request, invalid request line") << true;
    QTest::newRow("no version") << QByteArray("GET /login FTP/1.1\r\n\r\n") << big << abort << 400
                                << QStringLiteral("Invalid HTTP request, invalid request line") << true;
    // The method is case-sensitive but the line is well formed, so the request is read to its end
    // and answered with 405, whereas a malformed request line aborts.
    QTest::newRow("lower-case method") << QByteArray("get /login HTTP/1.1\r\nHost: a\r\n\r\n") << big << complete << 405
                                       << QString() << false;
    QTest::newRow("HTTP/1.0") << QByteArray("GET /login HTTP/1.0\r\n\r\n") << big << complete << 505
                              << QStringLiteral("HTTP version must be at least 1.1") << false;
    QTest::newRow("HTTP/2.0") << QByteArray("GET /login HTTP/2.0\r\n\r\n") << big << complete << 0 << QString()
                              << false;
    // The bad line does not hide where the header block ends. The parser reads on to the empty
    // line and completes with 400, leaving the connection usable.
    QTest::newRow("header without colon")
        << QByteArray("GET /file HTTP/1.1\r\nno colon here\r\nHost: a\r\n\r\n") << big << complete << 400
        << QStringLiteral("Invalid headers in request, must contain a field name and value") << false;
    QTest::newRow("length not a number") << QByteArray("POST /file HTTP/1.1\r\nContent-Length: ten\r\n\r\n0123456789")
                                         << big << abort << 400 << QStringLiteral("Invalid Content-Length") << true;
    // The bytes after the headers look like a new request. Without a valid length the parser
    // cannot tell body from next request, so it has to abort and close instead of going on to read
    // them.
    QTest::newRow("negative length") << QByteArray("POST /file HTTP/1.1\r\nContent-Length: -5\r\n\r\nGET / HTTP/1.1")
                                     << big << abort << 400 << QStringLiteral("Invalid Content-Length") << true;
    QTest::newRow("two lengths") << QByteArray("POST /file HTTP/1.1\r\nContent-Length: 3\r\nContent-Length: 4\r\n\r\n")
                                 << big << abort << 400 << QStringLiteral("Invalid Content-Length") << true;
    // 99999999999 does not fit in 32 bits but is a valid number. The expected answer is therefore
    // 413 for the size and not the 400 of an unreadable length.
    QTest::newRow("length above 32 bits")
        << QByteArray("POST /file HTTP/1.1\r\nContent-Length: 99999999999\r\n\r\n") << big << abort << 413
        << QStringLiteral("The body is too large to parse (max size: %1)").arg(big) << true;
    // The chunk data contains a complete request line. Since the parser does not decode chunks, it
    // must stop here; treating the body as absent would make it run the embedded GET as a separate
    // request.
    QTest::newRow("chunked body") << QByteArray("POST /file HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n"
                                                "1c\r\nGET /login?token=x HTTP/1.1\r\n\r\n0\r\n\r\n")
                                  << big << abort << 501
                                  << QStringLiteral("Transfer codings are not supported, send a Content-Length")
                                  << true;
    // "GET /x HTTP/1.1\r\n" is 17 bytes, the empty line 2 more.
    QTest::newRow("request exactly at the limit")
        << QByteArray("GET /x HTTP/1.1\r\n\r\n") << qint64(19) << complete << 0 << QString() << false;
    // The limit of 16 is below the 17 bytes of the request line, so the line itself is refused. In
    // the next row 18 lets the line pass, and the empty line brings the total to 19, so the
    // headers are refused instead.
    QTest::newRow("request line one byte above")
        << QByteArray("GET /x HTTP/1.1\r\n\r\n") << qint64(16) << abort << 431
        << QStringLiteral("The request line was too large to parse (max size: 16") << true;
    QTest::newRow("headers one byte above")
        << QByteArray("GET /x HTTP/1.1\r\n\r\n") << qint64(18) << abort << 431
        << QStringLiteral("The headers were too large to parse (max size: 18") << true;
    QTest::newRow("body above the limit")
        << QByteArray("POST /x HTTP/1.1\r\nContent-Length: 80\r\n\r\n") << qint64(100) << abort << 413
        << QStringLiteral("The body is too large to parse (max size: 100)") << true;
    // The 70 * 1024 filler bytes stay far below the 16 MiB request limit, but headers have their
    // own bound of 65536. The header line never ends, so the parser must refuse while still
    // waiting for a line break, or it would buffer without that bound.
    QTest::newRow("header block without end")
        << QByteArray("GET /x HTTP/1.1\r\n") + QByteArray("X-Filler: ").append(70 * 1024, 'x') << big << abort << 431
        << QStringLiteral("The headers were too large to parse (max size: 65536") << true;
    QTest::newRow("plain body") << QByteArray("POST /file HTTP/1.1\r\nContent-Length: 10\r\n\r\n0123456789") << big
                                << complete << 0 << QString() << false;
    // Ends right after "Content-Length: " so that each multipart row can append the real size of
    // its body. The length is then correct and the multipart content is the only reason for the
    // 400.
    const QByteArray head = "POST /file HTTP/1.1\r\nContent-Type: multipart/form-data; boundary=XY\r\nContent-Length: ";
    const QByteArray beforeDelimiter = "junk\r\n--XY\r\nContent-Disposition: form-data; name=\"a\"\r\n\r\n1\r\n--XY--";
    QTest::newRow("multipart text before delimiter")
        << head + QByteArray::number(beforeDelimiter.size()) + "\r\n\r\n" + beforeDelimiter << big << abort << 400
        << QStringLiteral("Invalid multipart form data") << true;
    // The announced length is reached while the part is still open. The parser has to report an
    // error at that point, since waiting for the delimiter would never end.
    const QByteArray unclosed = "--XY\r\nContent-Disposition: form-data; name=\"a\"\r\n\r\n1234567";
    QTest::newRow("multipart without closing delimiter")
        << head + QByteArray::number(unclosed.size()) + "\r\n\r\n" + unclosed << big << abort << 400
        << QStringLiteral("Invalid multipart form data") << true;
    const QByteArray notForm = "--XY\r\nContent-Disposition: attachment; name=\"a\"\r\n\r\n1\r\n--XY--";
    QTest::newRow("multipart part not form-data")
        << head + QByteArray::number(notForm.size()) + "\r\n\r\n" + notForm << big << abort << 400
        << QStringLiteral("Invalid multipart form data") << true;
}

void TestHttpRequest::rawRequests()
{
    QFETCH(QByteArray, raw);
    QFETCH(qint64, maxRequestSize);
    QFETCH(int, state);
    QFETCH(int, status);
    QFETCH(QString, message);
    QFETCH(bool, closes);
    HttpServerConfig config;
    config.maxRequestSize = maxRequestSize;
    // Whole delivery and single bytes must give the same result. Single bytes split every line
    // break, header and delimiter across calls, which exposes a parser that expects a complete
    // token in one read.
    for (const int step : { 0, 1 }) {
        const Parsed parsed = parse(raw, step, &config);
        const QString where = QStringLiteral("delivered in pieces of %1").arg(step);
        // Checked first, because the state and status of an unfinished request would give a
        // misleading failure. The message names the step, which the row name does not show.
        QVERIFY2(parsed.done, qPrintable(where));
        QCOMPARE(int(parsed.request->state()), state);
        QCOMPARE(parsed.response->statusCode(), status);
        QCOMPARE(replyMessage(*parsed.response), message);
        QString connection;
        // header() returns whether the field exists and writes its value to the second argument. A
        // missing field and a value other than "close" both count as not closing.
        QCOMPARE(parsed.response->header(QStringLiteral("Connection"), connection) && connection == "close", closes);
    }
}

void TestHttpRequest::headersAndCookies()
{
    const Parsed parsed = parse("GET /login?token=0a1b2c3d&filename=a%20b HTTP/1.1\r\nX-A: 1\r\nx-a:  2 \r\n"
                                "Cookie: a=1; b= 2;c\r\nContent-Length: 0\r\n\r\n",
        1, &m_config);
    const HttpRequest &request = *parsed.request;
    QCOMPARE(request.state(), HttpRequest::Complete);
    QCOMPARE(request.method(), QStringLiteral("GET"));
    QCOMPARE(request.path(), QStringLiteral("/login"));
    QCOMPARE(request.queryItemValue(QStringLiteral("token")), QStringLiteral("0a1b2c3d"));
    QCOMPARE(request.queryItemValue(QStringLiteral("filename")), QStringLiteral("a b"));
    // Names match without regard to case, values are trimmed, and repeated fields are joined in
    // order: "1" and " 2 " become "1, 2".
    QCOMPARE(request.header(QStringLiteral("x-A")), QStringLiteral("1, 2"));
    QCOMPARE(request.cookie(QStringLiteral("a")), QStringLiteral("1"));
    // The space before the name "b" is dropped, but the one after the equals sign belongs to the
    // value. Cookies are thus not trimmed like header values.
    QCOMPARE(request.cookie(QStringLiteral("b")), QStringLiteral(" 2"));
    // Cookies are reachable through cookie() only; the parser does not keep the field among the
    // headers.
    QVERIFY(!request.hasHeader(QStringLiteral("Cookie")));
    bool ok = true;
    QCOMPARE(request.header(QStringLiteral("X-Missing"), 7, &ok), 7);
    QVERIFY(!ok);
    // The joined value "1, 2" is not an integer, so the result is 0 and not the default 7. The
    // next check reads a genuine 0, and only the ok flag tells the two apart.
    QCOMPARE(request.header(QStringLiteral("x-a"), 7, &ok), 0);
    QVERIFY(!ok);
    QCOMPARE(request.header(QStringLiteral("content-length"), qint64(5), &ok), qint64(0));
    QVERIFY(ok);
}

void TestHttpRequest::typedHeaders()
{
    const Parsed parsed = parse("GET /file HTTP/1.1\r\nX-Big: 70000\r\nX-Neg: -1\r\nX-Half: 1.5\r\n"
                                "X-Date: Tue, 15 Nov 1994 09:12:31 +0100\r\nX-Url: http://host/a b\r\n"
                                "X-Bad-Url: http://[::1\r\nContent-Length: 0\r\n\r\n",
        1, &m_config);
    const HttpRequest &request = *parsed.request;
    // One typed read: the type of the default argument selects the header() overload, so short(3),
    // 3u and 3L run different conversions on the same text. For example, 70000 fails as short,
    // whose maximum is 32767, but succeeds as int.
    struct Case
    {
        const char *what;
        // Wraps each overload in a common signature. Results of type long and unsigned long go
        // through QVariant::fromValue, because QVariant has no constructor for them and the
        // integer overloads would be ambiguous.
        std::function<QVariant(bool *)> read;
        QVariant expected;
        bool ok;
    };
    // The mixed spelling also checks that typed reads find the fields without regard to case. The
    // lambdas below capture these names and the request by reference, which is fine as they run
    // before this function returns.
    const QString big = QStringLiteral("X-Big"), neg = QStringLiteral("x-neg"), half = QStringLiteral("X-HALF");
    // A failed conversion gives 0, never the default; an absent header gives the default and no success.
    const std::vector<Case> cases = {
        { "short too big", [&](bool *ok) { return QVariant(request.header(big, short(3), ok)); }, QVariant(short(0)),
            false },
        { "int fits", [&](bool *ok) { return QVariant(request.header(big, 3, ok)); }, QVariant(70000), true },
        { "ushort negative", [&](bool *ok) { return QVariant(request.header(neg, ushort(3), ok)); },
            QVariant(ushort(0)), false },
        { "uint negative", [&](bool *ok) { return QVariant(request.header(neg, 3u, ok)); }, QVariant(0u), false },
        { "long negative", [&](bool *ok) { return QVariant::fromValue(request.header(neg, 3L, ok)); },
            QVariant::fromValue(-1L), true },
        { "ulong", [&](bool *ok) { return QVariant::fromValue(request.header(big, 3UL, ok)); },
            QVariant::fromValue(70000UL), true },
        { "float", [&](bool *ok) { return QVariant(request.header(half, 3.0f, ok)); }, QVariant(1.5f), true },
        { "int of a fraction", [&](bool *ok) { return QVariant(request.header(half, 3, ok)); }, QVariant(0), false },
        { "absent short", [&](bool *ok) { return QVariant(request.header(QStringLiteral("X-None"), short(3), ok)); },
            QVariant(short(3)), false },
        { "text default absent",
            [&](bool *ok) { return QVariant(request.header(QStringLiteral("X-None"), "dflt", ok)); },
            QVariant(QStringLiteral("dflt")), false },
        { "text default present", [&](bool *ok) { return QVariant(request.header(neg, "dflt", ok)); },
            QVariant(QStringLiteral("-1")), true },
        { "date", [&](bool *ok) { return QVariant(request.header(QStringLiteral("X-Date"), QDateTime(), ok)); },
            QVariant(QDateTime(QDate(1994, 11, 15), QTime(8, 12, 31), Qt::UTC)), true },
        { "tolerant url", [&](bool *ok) { return QVariant(request.header(QStringLiteral("X-Url"), QUrl(), ok)); },
            QVariant(QUrl(QStringLiteral("http://host/a%20b"))), true },
        { "invalid url",
            [&](bool *ok) { return QVariant(request.header(QStringLiteral("X-Bad-Url"), QUrl(), ok).isValid()); },
            QVariant(false), false },
    };
    for (const Case &c : cases) {
        // Starts with the opposite of the expected flag, so an overload that forgets to write ok
        // fails in the success cases as well as in the failure cases.
        bool ok = !c.ok;
        const QVariant value = c.read(&ok);
        // The date row compares instants: 09:12:31 at +0100 is 08:12:31 UTC. The first URL row
        // expects the raw space to be accepted and encoded as %20, while the unclosed bracket in
        // the second makes the URL invalid.
        QVERIFY2(value == c.expected, c.what);
        QVERIFY2(ok == c.ok, c.what);
    }
}

void TestHttpRequest::contentType_data()
{
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<QString>("contentType");
    QTest::addColumn<QString>("charset");
    // An empty header adds nothing to the request, so this row shows the defaults for both values.
    // The charset default also applies when a type is given without parameters.
    QTest::newRow("absent") << QByteArray() << "application/octet-stream"
                            << "utf-8";
    // The quotes are removed but the spelling of the charset is kept. Parameter names, in
    // contrast, match in any case, as the next row shows with "Charset".
    QTest::newRow("quoted charset") << QByteArray("Content-Type: text/plain; charset=\"ISO-8859-1\"\r\n")
                                    << "text/plain"
                                    << "ISO-8859-1";
    QTest::newRow("capital charset") << QByteArray("Content-Type: text/html;Charset=latin1\r\n") << "text/html"
                                     << "latin1";
    QTest::newRow("no parameters") << QByteArray("Content-Type: application/json\r\n") << "application/json"
                                   << "utf-8";
}

void TestHttpRequest::contentType()
{
    QFETCH(QByteArray, header);
    QFETCH(QString, contentType);
    QFETCH(QString, charset);
    const Parsed parsed = parse("POST /file HTTP/1.1\r\n" + header + "Content-Length: 1\r\n\r\nx", 0, &m_config);
    QCOMPARE(parsed.request->state(), HttpRequest::Complete);
    QCOMPARE(parsed.request->contentType(), contentType);
    QCOMPARE(parsed.request->charset(), charset);
}

void TestHttpRequest::multipartBody()
{
    const QByteArray body = multipart("XY");
    // The boundary is quoted here and bare inside the body, so the quotes must be removed before
    // delimiters are searched. The length includes the line break after the closing delimiter.
    const QByteArray raw
        = "POST /file HTTP/1.1\r\nContent-Type: multipart/form-data; boundary=\"XY\"\r\nContent-Length: "
        + QByteArray::number(body.size()) + "\r\n\r\n" + body;
    // Byte by byte every delimiter arrives before the two bytes that tell what follows it.
    for (const int step : { 0, 1, 7, 13 }) {
        const Parsed parsed = parse(raw, step, &m_config);
        QVERIFY(parsed.done);
        QCOMPARE(parsed.request->state(), HttpRequest::Complete);
        QCOMPARE(parsed.response->statusCode(), 0);
        // The later part with the same name holds "zz"; the first value wins.
        QCOMPARE(parsed.request->parameter(QStringLiteral("name")), QStringLiteral("ab"));
        const HttpRequest::UploadedFile file = parsed.request->file(QStringLiteral("file"));
        QCOMPARE(file.fileName, QStringLiteral("config.dat"));
        QVERIFY(file.file);
        // The parser writes the upload into this file and has to rewind it afterwards, otherwise
        // readAll() would start at the end and return nothing.
        QCOMPARE(file.file->pos(), qint64(0));
        QCOMPARE(file.file->readAll(), QByteArray("0123\r\n--89"));
        // Multipart content goes to parameters and files only, so a handler must not look for it
        // in body().
        QVERIFY(parsed.request->body().isEmpty());
    }
}

void TestHttpRequest::formBody()
{
    const Parsed parsed = parse("POST /f HTTP/1.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
                                "Content-Length: 17\r\n\r\na=1&a=2&b=x%20y+z",
        0, &m_config);
    QCOMPARE(parsed.request->state(), HttpRequest::Complete);
    // As with multipart fields, the first of two equal names wins. In the next check %20 is
    // decoded to a space while the plus sign stays a plus.
    QCOMPARE(parsed.request->parameter(QStringLiteral("a")), QStringLiteral("1"));
    QCOMPARE(parsed.request->parameter(QStringLiteral("b")), QStringLiteral("x y+z"));
    QVERIFY(parsed.request->body().isEmpty());
}

void TestHttpRequest::bodyProgressLines()
{
    // The spy has to exist before parse(), because the progress lines are emitted while the body
    // is being read.
    QSignalSpy lines(FileTransfer::Log::instance(), &FileTransfer::Log::message);
    const Parsed parsed
        = parse("POST /file HTTP/1.1\r\nContent-Length: 10000\r\n\r\n" + QByteArray(10000, 'b'), 0, &m_config);
    QCOMPARE(parsed.request->body().size(), 10000);
    QStringList progress;
    // Keeps the text after the first " DEBG: " and so drops the variable start of the line. A line
    // without that marker becomes an empty string, which makes the comparison fail instead of
    // passing unnoticed.
    for (const QList<QVariant> &line : std::as_const(lines))
        progress << line.at(0).toString().section(QStringLiteral(" DEBG: "), 1);
    // The size is in whole units of 1024 bytes, so 10000 is shown as 9 kb. Both lines come from a
    // single parser call, since the input is delivered whole. Nothing follows "from " because a
    // QBuffer has no peer address.
    QCOMPARE(progress,
        QStringList({ QStringLiteral("HttpRequest::parseBody: received 40 % of 9 kb from "),
            QStringLiteral("HttpRequest::parseBody: received 100 % of 9 kb from ") }));
}

void TestHttpRequest::followingRequestStaysInSocket()
{
    const QByteArray second = "GET /login?token=1 HTTP/1.1\r\n\r\n";
    // Whole delivery matters: both requests are in the buffer at once, and the parser must take
    // exactly the 3 announced bytes. In small pieces the loop would end before the second request
    // was appended.
    const Parsed parsed = parse("POST /file HTTP/1.1\r\nContent-Length: 3\r\n\r\nabc" + second, 0, &m_config);
    QCOMPARE(parsed.request->body(), QByteArray("abc"));
    QCOMPARE(parsed.left, second);
}

void TestHttpRequest::bodyCharset_data()
{
    QTest::addColumn<QByteArray>("charset");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("warnings");
    // The body is the two bytes c3 a9. Read as UTF-8 they are the single character U+00E9; read
    // byte by byte they are U+00C3 and U+00A9, so the text shows which decoder ran. US-ASCII takes
    // the bytewise path too, and an unlisted name falls back to UTF-8 with one warning.
    QTest::newRow("latin-1 in lower case") << QByteArray("iso-8859-1") << QStringLiteral("\u00c3\u00a9") << 0;
    QTest::newRow("ascii") << QByteArray("US-ASCII") << QStringLiteral("\u00c3\u00a9") << 0;
    QTest::newRow("utf-8") << QByteArray("UTF-8") << QStringLiteral("\u00e9") << 0;
    QTest::newRow("unlisted") << QByteArray("latin1") << QStringLiteral("\u00e9") << 1;
}

void TestHttpRequest::bodyCharset()
{
    QFETCH(QByteArray, charset);
    QFETCH(QString, text);
    QFETCH(int, warnings);
    HttpServerConfig config;
    config.verbosity = 2;
    const Parsed parsed = parse(
        "POST /t HTTP/1.1\r\nContent-Type: text/plain; charset=" + charset + "\r\nContent-Length: 2\r\n\r\n\xc3\xa9", 0,
        &config);
    // Created after parsing, so that only lines from decoding the body are counted.
    QSignalSpy lines(FileTransfer::Log::instance(), &FileTransfer::Log::message);
    QCOMPARE(parsed.request->parseBodyStr(), text);
    QCOMPARE(int(lines.size()), warnings);
}

void TestHttpRequest::invalidJson()
{
    HttpServerConfig config;
    config.verbosity = 2;
    const Parsed parsed = parse("POST /t HTTP/1.1\r\nContent-Length: 5\r\n\r\n{\"a\":", 0, &config);
    QSignalSpy lines(FileTransfer::Log::instance(), &FileTransfer::Log::message);
    // Broken JSON is no HTTP error: the caller gets a null document and one log line, and must
    // check for null itself.
    QVERIFY(parsed.request->parseJsonBody().isNull());
    QCOMPARE(lines.size(), 1);
    QVERIFY(lines.first().at(0).toString().contains(QLatin1String("Unable to parse JSON document")));
}

void TestHttpRequest::refusedBeforeBody()
{
    HttpRequest request(&m_config);
    HttpResponse response(&m_config);
    int calls = 0;
    // The hook runs once the headers are known and before the body is read. The status and the
    // close flag it sets are what turn the request into an Abort.
    request.setHeadersHook([&calls](HttpRequest *request, HttpResponse *response) {
        ++calls;
        if (request->queryItemValue(QStringLiteral("token")) != QLatin1String("0a1b2c3d"))
            response->setStatus(401, true);
    });
    QBuffer socket;
    // The body imitates a request with the accepted token, so reading it as a new request would
    // pass the hook. It is 34 bytes long while 30 are announced. setData() must come before
    // open(), as QBuffer ignores it while open.
    socket.setData("POST /file?token=bad HTTP/1.1\r\nContent-Length: 30\r\n\r\nGET /login?token=0a1b2c3d HTTP/1.1");
    socket.open(QIODevice::ReadOnly);
    QVERIFY(request.parseRequest(&socket, &response));
    QCOMPARE(calls, 1);
    QCOMPARE(request.state(), HttpRequest::Abort);
    QCOMPARE(response.statusCode(), 401);
    QString connection;
    QVERIFY(response.header(QStringLiteral("Connection"), connection));
    QCOMPARE(connection, QStringLiteral("close"));
    QVERIFY(request.body().isEmpty());
    // Everything is discarded, including the 4 bytes beyond the announced length, so no remainder
    // can be parsed as another request.
    QCOMPARE(socket.bytesAvailable(), qint64(0));
}

void TestHttpRequest::bodyStreamsIntoDevice()
{
    HttpRequest request(&m_config);
    HttpResponse response(&m_config);
    QBuffer sink;
    sink.open(QIODevice::WriteOnly);
    // The device must be set from the hook, the point between headers and body. Body bytes then go
    // straight to the sink, and body() stays empty even though the request completes.
    request.setHeadersHook([&sink](HttpRequest *request, HttpResponse *) { request->setBodyDevice(&sink); });
    const QByteArray body(20000, 'z');
    QBuffer socket;
    socket.setData("POST /file HTTP/1.1\r\nContent-Length: 20000\r\n\r\n" + body);
    socket.open(QIODevice::ReadOnly);
    QVERIFY(request.parseRequest(&socket, &response));
    QCOMPARE(request.state(), HttpRequest::Complete);
    QVERIFY(request.body().isEmpty());
    QCOMPARE(sink.data(), body);
}

// The .moc include below is needed because the Q_OBJECT class is declared in a source file;
// without it the meta-object code would be missing at link time.
VRAX_TEST_MAIN(TestHttpRequest)
#include "tst_httprequest.moc"
