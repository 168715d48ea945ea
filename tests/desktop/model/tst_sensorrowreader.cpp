/*
 * Checks a reader that turns the raw bytes of sensor rows into records by holding it against the
 * path through Qt's JSON parser. Small helpers build rows as text from name and value pairs, so
 * that one value, name or separator can be made odd or malformed while the rest of the row stays
 * plain. The data functions pair such batches with what is expected, and the test functions
 * compare the records, the count of skipped rows, the sharing of equal texts and the choice of
 * rows to read again. The last test also writes to the process-wide storage and keeps its cases
 * apart by account key.
 */
#include "desktop/model/RAMObjectDataStorage.h"
#include "desktop/model/SensorRowReader.h"
#include "desktop/records/JsonRead.h"
#include "desktop/records/SharedTexts.h"
#include "support/TestEnvironment.h"

#include <QJsonDocument>
#include <QtTest>
#include <thread>

namespace {

// Both readers get this one id, so a difference between their records can't come from the account.
constexpr int accountId = 7;

using Members = QList<QPair<QByteArray, QByteArray>>;

// A row as the simulated server writes it.
Members plainMembers(int id)
{
    // The id stands in three places: the object id, the name and the last element of the path. The
    // order of the members matters too, because some cases further down pick a member by its index
    // here, such as 1 for "name" and 18 for "lastcheck_raw".
    const QByteArray number = QByteArray::number(id);
    return {
        { "objid", number },
        { "name", "\"Ping " + number + "\"" },
        { "status", "\"Up\"" },
        { "status_raw", "3" },
        { "probe", "\"Local Probe\"" },
        { "group", "\"Servers\"" },
        { "device", "\"web01\"" },
        { "parentid", "2044" },
        { "comments", "\"\"" },
        { "lastvalue", "\"4 msec\"" },
        { "lastvalue_raw", "4.25" },
        { "priority", "3" },
        { "interval", "\"60 s\"" },
        { "interval_raw", "60" },
        { "type", "\"Ping\"" },
        { "uptime", "\"99.9817%\"" },
        { "uptime_raw", "99.9817" },
        { "lastcheck", "\"46010.53 <span class=\\\"rel\\\">[12 s ago]</span>\"" },
        { "lastcheck_raw", "46010.5348263889" },
        { "lastdown", "\"46001.1 <span>[9 d ago]</span>\"" },
        { "lastdown_raw", "46001.125" },
        { "lastup", "\"46010.53 <span>[12 s ago]</span>\"" },
        { "lastup_raw", "46010.5348263889" },
        { "downtime", "\"0.0183%\"" },
        { "downtimesince", "\"\"" },
        { "type_raw", "\"ping\"" },
        { "downtimesince_raw", "\"\"" },
        { "notifiesx_raw", "\"Inherited\"" },
        { "message_raw", "\"OK\"" },
        { "favorite_raw", "\"\"" },
        { "probegroupdevice", "[1,20,2044," + number + "]" },
    };
}

// Names and values go in exactly as given, with no quoting of values and no escaping. A text value
// must therefore bring its own quotes, and a malformed value, an escaped name or a name given
// twice reaches the reader unchanged.
QByteArray rowText(const Members &members)
{
    QByteArrayList parts;
    for (const auto &[name, value] : members)
        parts.append("\"" + name + "\":" + value);
    return "{" + parts.join(',') + "}";
}

// The plain row with one member's value written as given; a null value leaves the member out.
QByteArray withMember(const QByteArray &name, const QByteArray &value)
{
    // A name the plain row lacks is appended as a new last member, which is how the cases add the
    // unread "extra". A null value is meant for members that the plain row has: for another name
    // it would write a name and colon with nothing after them.
    Members members = plainMembers(2101);
    const auto found = std::find_if(members.begin(), members.end(), [&name](const auto &m) { return m.first == name; });
    if (found == members.end())
        members.append({ name, value });
    else if (value.isNull())
        members.erase(found);
    else
        found->second = value;
    return rowText(members);
}

// Gives rows with the ids 3000, 3001 and so on, joined by commas but without the brackets of a
// table, which is the form the reader takes. A count of 0 gives an empty text.
QByteArray plainRows(int count)
{
    QByteArrayList rows;
    for (int i = 0; i < count; ++i)
        rows.append(rowText(plainMembers(3000 + i)));
    return rows.join(',');
}

// Gives arrays within arrays down to the depth: 3 gives [[[]]].
QByteArray nested(int depth)
{
    return QByteArray(depth, '[') + QByteArray(depth, ']');
}

// Each of these 31 members is tried with each of the 33 values below, which makes 1023 cases. All
// of them are in the plain row, so the null value can leave each one out.
const QByteArrayList readMembers = { "objid", "name", "status", "status_raw", "probe", "group", "device", "parentid",
    "comments", "lastvalue", "lastvalue_raw", "priority", "interval", "interval_raw", "type", "uptime", "uptime_raw",
    "lastcheck", "lastcheck_raw", "lastdown", "lastdown_raw", "lastup", "lastup_raw", "downtime", "downtimesince",
    "type_raw", "downtimesince_raw", "notifiesx_raw", "message_raw", "favorite_raw", "probegroupdevice" };

// Every kind of JSON value, and a missing member (null).
const QByteArrayList valueKinds = { "\"text\"", "\"1\"", "\"\"", "7", "1", "-7", "0", "-0", "2147483647", "2147483648",
    "-2147483649", "9223372036854775807", "9223372036854775808", "-9223372036854775809", "123456789012345678901234",
    "1.5", "3.0", "-2.5", "1e3", "2E-2", "1.5e+2", "-0.0", "1e308", "4.9e-324", "true", "false", "null", "[]", "[1,2]",
    "[\"a\",3.5]", "{}", "{\"a\":1}", QByteArray() };

// The record's text that a member of the row gives.
QString textOf(const Sensor &sensor, const QByteArray &member)
{
    // Members not named here fall through to the sensor's name, so a sharing case for another
    // member needs its own branch, or it would compare the wrong text.
    if (member == "probe")
        return sensor.probeName();
    if (member == "lastcheck")
        return sensor.lastCheck();
    if (member == "lastdown")
        return sensor.lastDown();
    return sensor.name();
}

} // namespace

// The direct reader either gives exactly what the parser, JsonRead::storableRows and Sensor::listOfRows give for the
// same batch, or declines it; it never takes a batch the parser refuses.
class TestSensorRowReader : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs the function ending in _data first, then calls its partner once for each row of
    // data that it added.
    void readsAsTheParser_data();
    void readsAsTheParser();
    void readsEachBatchAlone_data();
    void readsEachBatchAlone();
    void sharesRepeatedTexts_data();
    void sharesRepeatedTexts();
    void readsOnlyRowsNotStoredAsRead_data();
    void readsOnlyRowsNotStoredAsRead();
};

void TestSensorRowReader::readsAsTheParser_data()
{
    // "taken" is true where the reader must give a batch, and false where it must decline. False
    // doesn't mean that the parser refuses the batch too: the reader may decline valid JSON, but
    // what it takes must match the parser's result.
    QTest::addColumn<QByteArray>("rows");
    QTest::addColumn<bool>("taken");

    QTest::newRow("plain rows") << plainRows(3) << true;
    QTest::newRow("one row") << plainRows(1) << true;
    QTest::newRow("blanks everywhere") << QByteArray(
        " \n{ \"objid\" :\t5 ,\r\n \"name\" : \"a\" , \"probegroupdevice\" "
        ": [ 1 , 2 ] , \"status_raw\" : 2 } \t,\n{\"objid\":6} ")
                                       << true;
    // JSON allows only space, tab, line feed and carriage return between its tokens, so a form
    // feed makes the batch malformed.
    QTest::newRow("form feed blank") << QByteArray("{\"objid\":5,\f\"name\":\"a\"}") << false;
    QTest::newRow("empty row") << QByteArray("{}") << true;
    QTest::newRow("rows of other kinds") << QByteArray("1,\"x\",[1],null,true,{\"objid\":5}") << true;

    for (const QByteArray &member : readMembers) {
        for (const QByteArray &value : valueKinds) {
            const QByteArray name = member + " " + (value.isNull() ? QByteArray("missing") : value);
            QTest::newRow(name.constData()) << withMember(member, value) << true;
        }
    }

    // These lie on and around the limits of a usable id, such as 2147483647, the largest 32-bit
    // int, and the number after it. All are taken, because an id that can't be stored is a matter
    // of skipping the row, not of declining the batch; the count of skipped rows is compared with
    // the parser path's.
    const QByteArrayList ids = { "-1", "2.5", "2147483648", "\"5\"", "2147483647", "1e2", "0", "-0", "5.0", "null" };
    for (const QByteArray &id : ids) {
        QTest::newRow(QByteArray("objid " + id).constData()) << withMember("objid", id) << true;
        // The value stands third in the path, where the plain row has 2044, the same number as its
        // "parentid".
        QTest::newRow(QByteArray("path id " + id).constData())
            << withMember("probegroupdevice", "[1,20," + id + ",2101]") << true;
    }
    QTest::newRow("path nested") << withMember("probegroupdevice", "[1,[2],{\"a\":3},4]") << true;
    QTest::newRow("path blanks") << withMember("probegroupdevice", "[ 1 ,\n20 , 2044 ]") << true;
    QTest::newRow("path of one") << withMember("probegroupdevice", "[5]") << true;

    // Raw string literals keep the backslashes, so the reader gets the JSON escapes themselves and
    // not the characters they stand for.
    QTest::newRow("escapes") << withMember("name", R"("a\"b\\c\/d\b\f\n\r\te")") << true;
    QTest::newRow("unicode escapes") << withMember("name", R"("\u00e9\u4E2D\u0041x")") << true;
    QTest::newRow("surrogate pair") << withMember("name", R"("a\ud83d\ude00b")") << true;
    // A high surrogate counts only with a low one directly after it. Here a letter follows it, and
    // in the cases below the low one stands alone, another escape follows, or the text ends.
    QTest::newRow("lone high surrogate") << withMember("name", R"("a\ud83db")") << false;
    QTest::newRow("lone low surrogate") << withMember("name", R"("a\ude00b")") << false;
    QTest::newRow("high then no low") << withMember("name", R"("\ud83d\u0041")") << false;
    QTest::newRow("high at end") << withMember("name", R"("\ud83d")") << false;
    QTest::newRow("escaped nul") << withMember("name", R"("a\u0000b")") << false;
    QTest::newRow("escaped noncharacter") << withMember("name", R"("\uffff")") << false;
    QTest::newRow("unknown escape") << withMember("name", R"("\x41")") << false;
    QTest::newRow("short unicode escape") << withMember("name", R"("\u41")") << false;
    QTest::newRow("bad hex") << withMember("name", R"("\u00g1")") << false;
    // Escapes must hold even in a member that no record uses, since a batch with a malformed text
    // anywhere is not one to take.
    QTest::newRow("escape in unread member") << withMember("extra", R"("\q")") << false;

    QTest::newRow("utf-8") << withMember("name", "\"\xc3\xa9\xe4\xb8\xad\xf0\x9f\x98\x80\"") << true;
    QTest::newRow("delete character") << withMember("name", "\"a\x7f\"") << true;
    const QByteArrayList badUtf8 = { "\x80", "\xc0\xaf", "\xc3", "\xe4\xb8", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\xff",
        "\xf8\x88\x80\x80\x80", "\xef\xbf\xbe" };
    // Each sequence is tried between two letters in a read member and alone in an unread one, so a
    // sequence cut short meets a plain letter in the first and the closing quote in the second.
    // The text is joined at run time because in a single literal the "b" would count as one more
    // hex digit of the escape before it.
    for (const QByteArray &bytes : badUtf8) {
        QTest::newRow(QByteArray("utf-8 " + bytes.toHex()).constData())
            << withMember("name", "\"a" + bytes + "b\"") << false;
        QTest::newRow(QByteArray("utf-8 unread " + bytes.toHex()).constData())
            << withMember("extra", "\"" + bytes + "\"") << false;
    }
    // The code points next to the noncharacters are plain text.
    const QList<QPair<QByteArray, bool>> nearNonCharacters
        = { { "\xef\xb7\x8f", true }, { "\xef\xb7\x90", false }, { "\xef\xb7\xaf", false }, { "\xef\xb7\xb0", true },
              { "\xef\xbf\xbd", true }, { "\xf0\x9f\xbf\xbd", true }, { "\xf0\x9f\xbf\xbe", false },
              { "\xf4\x8f\xbf\xbf", false }, { "\xf3\xbf\xbf\xbe", false }, { "\xf0\x90\x80\x80", true } };
    // The same bytes are tried once in a value and once in the name of an unread member, as both
    // kinds of text are held to the same rule.
    for (const auto &[bytes, plain] : nearNonCharacters) {
        QTest::newRow(QByteArray("code point " + bytes.toHex()).constData())
            << withMember("name", "\"a" + bytes + "b\"") << plain;
        QTest::newRow(QByteArray("code point in name " + bytes.toHex()).constData())
            << QByteArray("{\"objid\":1,\"" + bytes + "\":2}") << plain;
    }
    // The pair gives 0x10000 + (0x3f << 10) + 0x3fe = 0x1fffe, a noncharacter beyond the first
    // plane. It shows only once the two halves are put together, so checking each escape by itself
    // would miss it.
    QTest::newRow("escaped noncharacter of a plane") << withMember("name", R"("\ud83f\udffe")") << false;
    QTest::newRow("escaped noncharacter in nested name") << withMember("extra", R"({"\uffff":1})") << false;
    QTest::newRow("escaped nul in nested name") << withMember("extra", R"({"a\u0000":1})") << false;
    QTest::newRow("escaped nul in path") << withMember("probegroupdevice", R"([1,"\u0000"])") << false;
    // 1e400 follows the grammar of a number but is beyond the range of a double, so it is declined
    // inside the path as well.
    QTest::newRow("infinite number in path") << withMember("probegroupdevice", "[1,20,1e400]") << false;
    QTest::newRow("least whole number") << withMember("objid", "-9223372036854775808") << true;
    // A path read as whole numbers until an element is none: the elements before it are kept as they were.
    const QByteArrayList paths
        = { "[1,2.5]", R"([1,"x"])", "[1,2,-3]", "[1,99999999999999999999]", "[1,1e3]", "[1,[2]]", "[1,null,3]", "[]" };
    for (const QByteArray &path : paths)
        QTest::newRow(QByteArray("path " + path).constData()) << withMember("probegroupdevice", path) << true;

    // The zero byte is given with a length, because a QByteArray made from a plain literal would
    // end before it and hold nothing.
    const QByteArrayList controls = { "\t", "\n", "\x01", "\x1f", QByteArray(1, '\0') };
    for (const QByteArray &control : controls)
        QTest::newRow(QByteArray("control " + control.toHex()).constData())
            << withMember("name", "\"a" + control + "\"") << false;

    // Most of these break the grammar of JSON numbers, such as a leading zero or a point without
    // digits on both sides. The last two are well formed but overflow a double. Each is tried in a
    // read and in an unread member.
    const QByteArrayList badNumbers = { "01", "-01", "1.", ".5", "+1", "-", "1e", "1e+", "--1", "0x10", "1.5.5",
        "Infinity", "NaN", "1e400", "-1e400" };
    for (const QByteArray &number : badNumbers) {
        QTest::newRow(QByteArray("number " + number).constData()) << withMember("objid", number) << false;
        QTest::newRow(QByteArray("unread number " + number).constData()) << withMember("extra", number) << false;
    }
    // "nulll" and "falsey" begin with a valid literal, so matching its letters isn't enough: what
    // follows must end the value.
    const QByteArrayList badLiterals = { "tru", "True", "nul", "falsey", "nulll", "t" };
    for (const QByteArray &literal : badLiterals)
        QTest::newRow(QByteArray("literal " + literal).constData()) << withMember("extra", literal) << false;

    // A name given twice declines the batch when it is one of the row's own members, read or not.
    // Within a nested object it doesn't, as the case after the next one shows. Escapes in names
    // are divided in the same way below.
    QTest::newRow("read member twice") << QByteArray(R"({"objid":1,"name":"a","objid":2})") << false;
    QTest::newRow("unread member twice") << QByteArray(R"({"x":1,"objid":1,"x":2})") << false;
    QTest::newRow("twice in unread object") << withMember("extra", R"({"a":1,"a":2})") << true;
    QTest::newRow("escaped read name") << QByteArray(R"({"obj\u0069d":5})") << false;
    QTest::newRow("escaped unread name") << QByteArray(R"({"objid":5,"x\n":1})") << false;
    QTest::newRow("escaped name in unread object") << withMember("extra", R"({"a\n":1})") << true;

    const QByteArrayList unread = { "\"s\"", "1", "-1.5e3", "true", "false", "null", "[]", "{}",
        R"([[{"a":[1,{"b":null}]}],"x"])", R"({"a":{"b":[true,false]}})" };
    for (const QByteArray &value : unread)
        QTest::newRow(QByteArray("unread " + value).constData()) << withMember("extra", value) << true;

    // Nesting of 30 must be taken and 40 declined; the exact limit between them is left open. The
    // depth of 2000 checks that the reader gives up in an orderly way on input far beyond it.
    QTest::newRow("nested 30") << withMember("extra", nested(30)) << true;
    QTest::newRow("nested 40") << withMember("extra", nested(40)) << false;
    QTest::newRow("nested 2000") << withMember("extra", nested(2000)) << false;
    QTest::newRow("path nested 40") << withMember("probegroupdevice", "[1," + nested(40) + "]") << false;

    QTest::newRow("trailing comma in row") << QByteArray(R"({"objid":1,})") << false;
    QTest::newRow("trailing comma in batch") << plainRows(2) + "," << false;
    QTest::newRow("rows without comma") << plainRows(1) + plainRows(1) << false;
    QTest::newRow("two commas") << plainRows(1) + ",," + plainRows(1) << false;
    QTest::newRow("missing colon") << QByteArray(R"({"objid" 1})") << false;
    QTest::newRow("unclosed row") << QByteArray(R"({"objid":1)") << false;
    QTest::newRow("unclosed string") << QByteArray(R"({"objid":1,"name":"a})") << false;
    QTest::newRow("unclosed array") << withMember("probegroupdevice", "[1,2") << false;
    QTest::newRow("stray bracket") << plainRows(1) + "]" << false;
    // Wrapped in one more array, as Qt's parser takes a batch, these are rows of another table.
    QTest::newRow("table closed early") << plainRows(1) + "],[" + plainRows(1) << false;
    // With the brackets the test adds, this becomes [[],[{...}]], which is valid JSON whose first
    // table is empty. The parser raises no error here, so only the expected decline catches a
    // reader that runs past the end of its table.
    QTest::newRow("table closed at once") << "],[" + plainRows(1) << false;
    QTest::newRow("stray brace") << plainRows(1) + "}" << false;
    QTest::newRow("only a comma") << QByteArray(",") << false;
    QTest::newRow("name not a string") << QByteArray(R"({objid:1})") << false;
    QTest::newRow("trailing comma in array") << withMember("probegroupdevice", "[1,2,]") << false;

    QTest::newRow("span texts") << withMember("lastcheck", R"("3 s <span class=\"x\">ago</span> <span>b</span>")")
                                << true;
    QTest::newRow("span open only") << withMember("lastup", R"("3 s <span>ago")") << true;
    QTest::newRow("favourite number") << withMember("favorite_raw", "1") << true;
    QTest::newRow("favourite text") << withMember("favorite_raw", "\"1\"") << true;
    QTest::newRow("notifies inherited") << withMember("notifiesx_raw", "\"Inherited (Group)\"") << true;

    // Rows of changing layouts: members missing, added and in another order, as the look-ups remember positions.
    QByteArrayList mixed;
    // The three changes have the periods 3, 5 and 7, so they fall on rows alone and together; row
    // 52 gets all of them. It is reversed, loses the member then at index 21 (52 % 31), which is
    // "lastvalue", and gains an extra one at index 4.
    for (int i = 0; i < 60; ++i) {
        Members members = plainMembers(4000 + i);
        if (i % 3 == 1)
            std::reverse(members.begin(), members.end());
        if (i % 5 == 2)
            members.removeAt(i % members.size());
        if (i % 7 == 3)
            members.insert(4, { "extra", "[1]" });
        mixed.append(rowText(members));
    }
    QTest::newRow("changing layouts") << mixed.join(",\n") << true;
    // A row named as the one before it, but for one name: the names are read anew from there on.
    const auto afterPlainRow = [](int member, const QByteArray &name) -> QByteArray {
        // The index counts in the order of plainMembers, so a member inserted or moved there
        // shifts what these cases rename. The second row has the id 3001 and follows the plain row
        // with 3000.
        Members members = plainMembers(3001);
        members[member].first = name;
        return plainRows(1) + ',' + rowText(members);
    };
    QTest::newRow("longer name than the row before") << afterPlainRow(1, "names") << true;
    QTest::newRow("shorter name than the row before") << afterPlainRow(1, "nam") << true;
    // Index 2 is "status", so the second row holds "name" at both 1 and 2. Expecting the layout of
    // the row before must not hide the repeated name.
    QTest::newRow("name twice where the row before had another") << afterPlainRow(2, "name") << false;
    // Names of the same length as the row before's, differing in one byte only: short names, and longer ones.
    QTest::newRow("short name's last byte") << afterPlainRow(2, "statuz") << true;
    // Names are told apart by case: "Device" is an unread member, and the row then simply lacks
    // its "device".
    QTest::newRow("short name's first byte") << afterPlainRow(6, "Device") << true;
    QTest::newRow("eight-byte name's last byte") << afterPlainRow(12, "intervaL") << true;
    QTest::newRow("longer name's middle byte") << afterPlainRow(18, "lastcheck-raw") << true;
    QTest::newRow("longer name's last byte") << afterPlainRow(16, "uptime_raW") << true;
    QTest::newRow("escaped name where the row before had it plain") << afterPlainRow(1, "na\\u006de") << false;
}

void TestSensorRowReader::readsAsTheParser()
{
    QFETCH(QByteArray, rows);
    QFETCH(bool, taken);

    SharedTexts texts;
    const std::optional<SensorRowReader::Batch> direct = SensorRowReader::read(rows, 0, accountId, texts);
    QJsonParseError error;
    // The added brackets make the bare rows a table within an outer array. The table is then the
    // first element of the document, whatever the batch does to the brackets.
    const QJsonDocument document = QJsonDocument::fromJson("[[" + rows + "]]", &error);
    // For a batch the parser refuses there are no records to compare. The reader must have
    // declined it, and the data must say so too, which catches a case wrongly marked as taken.
    if (error.error != QJsonParseError::NoError) {
        QVERIFY2(!direct, "took a batch the parser refuses");
        QVERIFY2(!taken, qPrintable(error.errorString()));
        return;
    }
    QCOMPARE(direct.has_value(), taken);
    if (!direct)
        return;
    qsizetype skipped = 0;
    const QJsonArray storable = JsonRead::storableRows(document.array().first().toArray(), skipped);
    const QList<Sensor> expected = Sensor::listOfRows(storable, accountId);
    QCOMPARE(direct->skipped, skipped);
    // The sizes are compared before the loop, as a failed QCOMPARE leaves the function and so
    // keeps the index within both lists.
    QCOMPARE(direct->sensors.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        QVERIFY2(direct->sensors.at(i) == expected.at(i), qPrintable(QStringLiteral("row %1").arg(i)));
        QCOMPARE(direct->sensors.at(i).accountSqlId(), accountId);
    }
}

void TestSensorRowReader::readsEachBatchAlone_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("rows");

    const QByteArray row = withMember("name", R"("a\u00e9b")");
    QTest::newRow("shorter after longer") << plainRows(40) << plainRows(2);
    // Only the closing brace is cut off. Bytes left over from the whole row would have that brace
    // just behind the new end, so a reader that looks past its end would wrongly take the batch.
    QTest::newRow("cut short after its whole") << row << row.left(row.size() - 1);
    QTest::newRow("cut short after a longer table") << plainRows(40) << row.left(row.size() - 1);
    QTest::newRow("whole after cut short") << row.left(row.size() - 1) << row;
    QTest::newRow("after a refused one") << withMember("name", R"("\uffff")") << plainRows(3);
}

// The reader keeps its parser and bytes for the thread's next batch: what a batch gives must not depend on the batch
// read before it.
void TestSensorRowReader::readsEachBatchAlone()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, rows);

    // Each call has its own table of texts, so only what the reader itself keeps for the thread
    // can pass from one batch to the next.
    const auto read = [](const QByteArray &bytes) {
        SharedTexts texts;
        return SensorRowReader::read(bytes, 0, accountId, texts);
    };
    std::optional<SensorRowReader::Batch> alone;
    // A new thread has read no batch yet, so its result is the one to measure against. It is
    // joined before its result is used, and the two reads after it run on the test's own thread,
    // one after the other.
    std::thread fresh([&] { alone = read(rows); });
    fresh.join();
    read(before);
    const std::optional<SensorRowReader::Batch> after = read(rows);
    QCOMPARE(after.has_value(), alone.has_value());
    if (alone) {
        QCOMPARE(after->skipped, alone->skipped);
        QVERIFY(after->sensors == alone->sensors);
    }
}

void TestSensorRowReader::sharesRepeatedTexts_data()
{
    QTest::addColumn<QByteArray>("member");
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<QByteArray>("second");
    QTest::addColumn<QString>("expected");

    QTest::newRow("plain") << QByteArray("probe") << QByteArray(R"("Local Probe")") << QByteArray(R"("Local Probe")")
                           << "Local Probe";
    // The bytes differ but the decoded texts are equal, so sharing has to go by the text and not
    // by how it was written.
    QTest::newRow("escaped and plain") << QByteArray("probe") << QByteArray(R"("Local\u0020Probe")")
                                       << QByteArray(R"("Local Probe")") << "Local Probe";
    QTest::newRow("non-ASCII") << QByteArray("name") << QByteArray("\"Z\xc3\xbcrich\"")
                               << QByteArray(R"("Z\u00fcrich")") << QStringLiteral("Z\u00fcrich");
    QTest::newRow("span of other tags") << QByteArray("lastcheck")
                                        << QByteArray(R"("1 <span class=\"t\">[2 s]</span>")")
                                        << QByteArray(R"("1 <span>[2 s]</span>")") << "1 [2 s]";
    QTest::newRow("span left to the expression") << QByteArray("lastdown") << QByteArray(R"("a\n<span>b</span>")")
                                                 << QByteArray(R"("a\n<span x>b</span>")") << "b";
    QTest::newRow("span of non-ASCII") << QByteArray("lastdown") << QByteArray("\"\xc3\xa9 <span>b</span>\"")
                                       << QByteArray(R"("\u00e9 <span>b</span>")") << QStringLiteral("\u00e9 b");
    // The null second value leaves the member out. Both this and a text without a span are
    // expected to give the same shared "-".
    QTest::newRow("no last down") << QByteArray("lastdown") << QByteArray(R"("a")") << QByteArray() << "-";
}

// Equal texts of one reply are one text, whether its batches are read from their bytes or by the parser.
void TestSensorRowReader::sharesRepeatedTexts()
{
    QFETCH(QByteArray, member);
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, second);
    QFETCH(QString, expected);

    const QByteArray firstRow = withMember(member, first);
    const QByteArray secondRow = withMember(member, second);
    SharedTexts texts;
    const std::optional<SensorRowReader::Batch> direct
        = SensorRowReader::read(QByteArray(firstRow + ',' + secondRow), 0, accountId, texts);
    QVERIFY(direct);
    QCOMPARE(direct->sensors.size(), 2);
    const QString firstText = textOf(direct->sensors.at(0), member);
    const QString secondText = textOf(direct->sensors.at(1), member);
    QCOMPARE(secondText, expected);
    // This compares the addresses of the characters, not the characters. Copies of a QString share
    // their buffer and constData() doesn't detach, so equal addresses mean that both records hold
    // one text.
    QCOMPARE(secondText.constData(), firstText.constData());

    // A new table is filled by the parser's path first and then used by the direct reader, so the
    // second text can share its buffer only if both look it up in the same way.
    SharedTexts mixed;
    const QJsonArray parsedRows = QJsonDocument::fromJson("[" + firstRow + "]").array();
    const QList<Sensor> parsed = Sensor::listOfRows(parsedRows, 0, 1, accountId, mixed);
    const std::optional<SensorRowReader::Batch> scanned = SensorRowReader::read(secondRow, 0, accountId, mixed);
    QVERIFY(scanned);
    QCOMPARE(textOf(scanned->sensors.at(0), member).constData(), textOf(parsed.at(0), member).constData());
}

void TestSensorRowReader::readsOnlyRowsNotStoredAsRead_data()
{
    // The three lists hold positions in "rows", not object ids.
    QTest::addColumn<QByteArrayList>("rows");
    QTest::addColumn<QList<int>>("changed");
    QTest::addColumn<QList<int>>("writtenElsewhere");
    QTest::addColumn<QList<int>>("expectedRead");

    QByteArrayList plain;
    for (int i = 0; i < 6; ++i)
        plain.append(rowText(plainMembers(4000 + i)));
    QByteArrayList unstorable = plain;
    // The row goes in at position 2 and moves the later ones up: position 3 now holds the id 4002.
    // Position 2 is in the list of rows to read, but the test passes over it when it gathers the
    // expected records, since the row gives none.
    unstorable.insert(2, withMember("objid", "-5"));
    QByteArrayList misleading = plain;
    // The first "objid" written is not the row's own: the row is read every time, and stored as any other.
    Members nested = plainMembers(4003);
    nested.prepend({ "x", R"({"objid":4001})" });
    misleading[3] = rowText(nested);
    QTest::newRow("all as read") << plain << QList<int>() << QList<int>() << QList<int>();
    QTest::newRow("changed rows") << plain << QList<int> { 0, 3, 5 } << QList<int>() << QList<int> { 0, 3, 5 };
    QTest::newRow("written elsewhere") << plain << QList<int>() << QList<int> { 1, 4 } << QList<int> { 1, 4 };
    QTest::newRow("both") << plain << QList<int> { 2 } << QList<int> { 2, 5 } << QList<int> { 2, 5 };
    QTest::newRow("an unstorable row among them")
        << unstorable << QList<int> { 3 } << QList<int> { 1 } << QList<int> { 1, 2, 3 };
    QTest::newRow("another id written first") << misleading << QList<int>() << QList<int>() << QList<int> { 3 };
}

// A refresh reads again only the rows whose bytes are not those of the record stored from them; every row keeps its
// place, and what is read is what reading the whole batch gives.
void TestSensorRowReader::readsOnlyRowsNotStoredAsRead()
{
    QFETCH(QByteArrayList, rows);
    QFETCH(QList<int>, changed);
    QFETCH(QList<int>, writtenElsewhere);
    QFETCH(QList<int>, expectedRead);
    // The storage is one instance for the whole process, so the data tag in the key keeps each
    // case from finding the records of another.
    const AccountKey key(QStringLiteral("{row-digests}"), QString::fromLatin1(QTest::currentDataTag()));
    RAMObjectDataStorage *storage = RAMObjectDataStorage::instance();
    // The views point into "bytes", so the caller owns that buffer, and it is filled before the
    // views are made.
    const auto readChanged
        = [&](const QByteArrayList &batchRows, QByteArray &bytes, const AbstractObjectDataStorage *stored) {
              bytes = batchRows.join(", ");
              QList<QByteArrayView> each;
              // Rows are joined by two bytes, so each starts at the previous start plus that row's
              // size plus 2: rows of 10 and 12 bytes start at 0 and 12. The separator stays
              // outside the views, so a digest depends only on the row's own bytes.
              for (qsizetype i = 0, at = 0; i < batchRows.size(); at += batchRows.at(i++).size() + 2)
                  each.append(QByteArrayView(bytes).sliced(at, batchRows.at(i).size()));
              SharedTexts texts;
              return SensorRowReader::readChanged(bytes, each, accountId, key, stored, texts);
          };
    QByteArray bytes;
    const std::optional<SensorRowReader::Batch> first = readChanged(rows, bytes, storage);
    QVERIFY(first);
    QCOMPARE(first->digests.size(), first->sensors.size());
    // Storing the records with their digests sets the state that the second read compares with. It
    // has to happen before the rows are altered below.
    storage->updateItems(first->sensors, key, first->digests);

    // The quote and the blank limit this to the value of "name": the type is written "Ping" with
    // no blank after it. The id stays, so the row still belongs to the same stored record.
    for (const int row : changed)
        rows[row].replace("\"Ping ", "\"Renamed ");
    // The row's bytes stay the same here while its record is written without a digest. The next
    // read must therefore not treat the record as the one stored from these bytes.
    for (const int row : writtenElsewhere) {
        const int objId = QJsonDocument::fromJson(rows.at(row)).object().value(QLatin1String("objid")).toInt();
        Sensor other = storage->sensor(storage->storageId(objId, Vrax::SensorType, key));
        QCOMPARE(other.objId(), objId);
        other.setLastValue(QStringLiteral("elsewhere"));
        storage->updateItem(other, key);
    }
    const std::optional<SensorRowReader::Batch> second = readChanged(rows, bytes, storage);
    QVERIFY(second);
    SharedTexts texts;
    const std::optional<SensorRowReader::Batch> whole = SensorRowReader::read(bytes, 0, accountId, texts);
    QVERIFY(whole);
    QCOMPARE(second->skipped, whole->skipped);
    // There is a place for each storable row, read again or not, whereas the sensors and digests
    // cover only the rows that were read.
    QCOMPARE(second->places.size(), whole->sensors.size());
    QList<Sensor> expected;
    // Two counters are needed because an unstorable row has neither a sensor nor a place. With
    // such a row at position 2, row 3 belongs to sensor 2.
    for (qsizetype i = 0, sensor = 0; i < rows.size(); ++i) {
        if (rows.at(i).contains("\"objid\":-5"))
            continue;
        const Sensor &wholeSensor = whole->sensors.at(sensor);
        QCOMPARE(second->places.at(sensor).objId, wholeSensor.objId());
        QCOMPARE(second->places.at(sensor).parentId, wholeSensor.parentId());
        ++sensor;
        if (expectedRead.contains(int(i)))
            expected.append(wholeSensor);
    }
    QCOMPARE(second->sensors.size(), expected.size());
    QVERIFY(second->sensors == expected);
    QCOMPARE(second->digests.size(), expected.size());

    // Without a storage to look in, every row is read, with the digests of their rows as a storage would keep them.
    const std::optional<SensorRowReader::Batch> unlooked = readChanged(rows, bytes, nullptr);
    QVERIFY(unlooked);
    QVERIFY(unlooked->sensors == whole->sensors);
    QCOMPARE(unlooked->places.size(), whole->sensors.size());
    QList<quint64> rowDigests;
    for (const QByteArray &row : std::as_const(rows)) {
        // Digests are worked out here from each row alone, so they match only if the reader
        // digests exactly the row's bytes, in row order and without the unstorable row.
        if (!row.contains("\"objid\":-5"))
            rowDigests.append(SensorRowReader::digestOf(row, accountId));
    }
    QCOMPARE(unlooked->digests, rowDigests);
}

VRAX_TEST_MAIN(TestSensorRowReader)
#include "tst_sensorrowreader.moc"
