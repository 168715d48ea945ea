/*
 * Checks how a trigger's JSON object is turned into the values an edit form needs. A member such
 * as "condition" holds the current choice, and its "_input" partner holds the selectable ones,
 * either as select markup or as comma-separated text. The record cleans both, then finds the index
 * of the current choice in the list and, where options carry values, its id. The data-driven tests
 * build one record per row and read it back; the last test also changes the choice through the
 * setters.
 */
#include "desktop/records/NotificationsData.h"
#include "support/TestEnvironment.h"

#include <QJsonDocument>
#include <QtTest>

namespace {
// Malformed JSON yields an empty object, so a typo in a row behaves like a trigger without
// members.
QJsonObject object(const QByteArray &json)
{
    return QJsonDocument::fromJson(json).object();
}

// The id ends in the subid of the triggers that use it, 4. The last option's value and visible
// text differ on purpose: the expected name "SMS & call" can only come from the value, where the
// part before the bar is the id.
const char *const notificationSelect
    = R"(<select id="onnotificationid_4"><option value="-1|None">None</option>)"
      R"(<option value="5|Mail to admins">Mail to admins</option><option value="9|SMS &amp; call">SMS</option></select>)";
} // namespace

class TestNotificationsData : public QObject
{
    Q_OBJECT
private slots:
    void subid_data();
    void subid();
    void notificationIds_data();
    void notificationIds();
    void numbers_data();
    void numbers();
    void cleaning_data();
    void cleaning();
    void notificationOptions_data();
    void notificationOptions();
    void selections();
    void unitsWithoutChoices();
    void unitTimeCode_data();
    void unitTimeCode();
    void objectLink_data();
    void objectLink();
    void setters();
};

void TestNotificationsData::subid_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("isNew");
    QTest::addColumn<QString>("subid");
    QTest::newRow("number") << QByteArray(R"({"subid":12})") << false << "12";
    QTest::newRow("text") << QByteArray(R"({"subid":"7"})") << false << "7";
    QTest::newRow("absent") << QByteArray("{}") << false << "0";
    // The constructor's flag alone does not make the subid "new"; it is read from the object, and
    // a missing one gives 0.
    QTest::newRow("new flag, object names none") << QByteArray("{}") << true << "0";
    QTest::newRow("new in the object") << QByteArray(R"({"subid":"new"})") << true << "new";
}

void TestNotificationsData::subid()
{
    QFETCH(QByteArray, json);
    QFETCH(bool, isNew);
    QFETCH(QString, subid);
    const NotificationsData data(object(json), QStringLiteral("state"), isNew);
    QCOMPARE(data.subid(), subid);
    QCOMPARE(data.type(), QStringLiteral("state"));
}

// The member reads "id|name|...": the id comes from the first part and the name from the second,
// stripped of its tags. An absent member gives 0 and an empty name, which differs from -1, the
// deliberate choice of no notification. A trigger whose subid is "new" starts at -1 whatever the
// member says.
void TestNotificationsData::notificationIds_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("name"); // the getter's
    QTest::newRow("none chosen") << QByteArray(R"({"subid":1,"onnotificationid":"-1|None"})") << -1
                                 << "no notification";
    QTest::newRow("chosen") << QByteArray(R"({"subid":1,"onnotificationid":"301|<b>Mail</b> to admins|x"})") << 301
                            << "Mail to admins";
    QTest::newRow("absent") << QByteArray(R"({"subid":1})") << 0 << "";
    QTest::newRow("new trigger ignores the key")
        << QByteArray(R"({"subid":"new","onnotificationid":"301|Mail"})") << -1 << "no notification";
}

void TestNotificationsData::notificationIds()
{
    QFETCH(QByteArray, json);
    QFETCH(int, id);
    QFETCH(QString, name);
    const NotificationsData data(object(json), QString(), false);
    QCOMPARE(data.onNotificationId(), id);
    QCOMPARE(data.onNotificationName(), name);
    // No row sets the off notification, so its id shows the bare default: -1 for a new trigger and
    // 0 for an existing one.
    QCOMPARE(data.offNotificationId(), data.subid() == QLatin1String("new") ? -1 : 0);
}

// The two numbers follow different rules. Latency must be whole, so 60.5 falls back to 0, while
// threshold drops its fraction towards zero: 99.9 gives 99 and -2.5 gives -2. Both also accept
// numbers written as text.
void TestNotificationsData::numbers_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<int>("latency");
    QTest::addColumn<qint64>("threshold");
    QTest::newRow("numbers") << QByteArray(R"({"latency":60,"threshold":99.9})") << 60 << qint64(99);
    QTest::newRow("texts") << QByteArray(R"({"latency":"60","threshold":"-2.5"})") << 60 << qint64(-2);
    QTest::newRow("fraction") << QByteArray(R"({"latency":60.5,"threshold":-2.5})") << 0 << qint64(-2);
    QTest::newRow("absent") << QByteArray("{}") << 0 << qint64(0);
    QTest::newRow("beyond 32 bits") << QByteArray(R"({"threshold":10000000000})") << 0 << qint64(10000000000);
    // Converting a double that does not fit into qint64 is undefined in C++, so 1e30 has to be
    // limited before the cast.
    QTest::newRow("beyond 64 bits is clamped")
        << QByteArray(R"({"threshold":1e30})") << 0 << std::numeric_limits<qint64>::max();
}

void TestNotificationsData::numbers()
{
    QFETCH(QByteArray, json);
    QFETCH(int, latency);
    QFETCH(qint64, threshold);
    const NotificationsData data(object(json), QString(), false);
    QCOMPARE(data.latency(), latency);
    QCOMPARE(data.threshold(), threshold);
}

void TestNotificationsData::cleaning_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("clean");
    QTest::newRow("options joined") << "<select><option>Down</option><option>Warning</option></select>"
                                    << "Down, Warning";
    QTest::newRow("markup and entities") << "<b>CPU &amp; load</b>"
                                         << "CPU & load";
    // The tags go first, and what remains is compared with None; the replacement is the text the
    // caller passes in. Empty input stays empty and is not replaced.
    QTest::newRow("None") << "<i>None</i>"
                          << "no notification";
    QTest::newRow("empty") << ""
                           << "";
}

void TestNotificationsData::cleaning()
{
    QFETCH(QString, text);
    QFETCH(QString, clean);
    QCOMPARE(NotificationsData::cleanTriggerText(text, QStringLiteral("no notification")), clean);
}

void TestNotificationsData::notificationOptions_data()
{
    QTest::addColumn<QString>("markup");
    // QMap orders QString keys by code unit, so capitals come before small letters and "no
    // notification" is last.
    QTest::addColumn<QStringList>("names"); // "name=id", ordered by name
    QTest::newRow("own select") << QString::fromLatin1(notificationSelect)
                                << QStringList { "Mail to admins=5", "SMS & call=9", "no notification=-1" };
    // An element with another id in front of the select leaves the options empty, although the
    // matching select follows.
    QTest::newRow("other id first") << QStringLiteral(R"(<div id="x">)") + QString::fromLatin1(notificationSelect)
                                    << QStringList {};
    // The last tag is cut off inside the markup. The error ends the reading, but options completed
    // before it stay.
    QTest::newRow("broken markup keeps what came before")
        << QStringLiteral(R"(<select id="onnotificationid_4"><option value="5|Mail">Mail</option><option <)")
        << QStringList { "Mail=5" };
}

void TestNotificationsData::notificationOptions()
{
    QFETCH(QString, markup);
    QFETCH(QStringList, names);
    QJsonObject trigger { { "subid", 4 }, { "onnotificationid", "5|Mail to admins" },
        { "onnotificationid_input", markup } };
    const NotificationsData data(trigger, QString(), false);
    QStringList found;
    // Kept in a local so that both iterators of the loop belong to the same map.
    const QMap<QString, int> options = data.onNotificationOptions();
    for (auto it = options.cbegin(); it != options.cend(); ++it)
        found << QStringLiteral("%1=%2").arg(it.key()).arg(it.value());
    QCOMPARE(found, names);
}

// The decoded nodest "<not selected>" is none of the choices, so the first one, Down, is taken.
// The channel option without a value is left out of texts and ids alike, which keeps the two lists
// parallel: Traffic Out is at index 2 in both and gives id 4.
void TestNotificationsData::selections()
{
    const NotificationsData data(object(R"({"subid":2,
        "nodest":"&lt;not selected&gt;","nodest_input":"<select><option>Down</option><option>Warning</option></select>",
        "channel":"Traffic Out","channel_input":"<select><option value=\"-1\">Primary</option><option value=\"3\">Traffic In</option><option value=\"4\">Traffic Out</option><option>no value</option></select>",
        "condition":"below","condition_input":"<select><option>above</option><option>below</option></select>",
        "unitsize":"MByte","unitsize_input":"<select><option value=\"6\">KByte</option><option value=\"7\">MByte</option></select>",
        "unittime":"minute","unittime_input":"<select><option>second</option><option>minute</option><option>hour</option></select>",
        "period":"Week","period_input":"<select><option>Day</option><option>Week</option></select>"})"),
        QStringLiteral("threshold"), false);
    QCOMPARE(data.nodest(), QStringLiteral("Down"));
    QCOMPARE(data.nodestIndex(), 0);
    QCOMPARE(data.channelTexts(), (QList<QString> { "Primary", "Traffic In", "Traffic Out" }));
    QCOMPARE(data.channelIds(), (QList<int> { -1, 3, 4 }));
    QCOMPARE(data.channelIndex(), 2);
    QCOMPARE(data.selectedChannelId(), 4);
    QCOMPARE(data.conditionIndex(), 1);
    QCOMPARE(data.unitSizeIndex(), 1);
    QCOMPARE(data.selectedUnitSizeId(), 7);
    QCOMPARE(data.unitTimeIndex(), 1);
    QCOMPARE(data.unitTimeCode(), 2);
    QCOMPARE(data.periodIndex(), 1);
}

// Without a choice list the current unit size becomes the single option, with id -1 as it has no
// value of its own. A channel missing from its list gives -1 for index and id; there is no
// fallback to the first entry as with nodest.
void TestNotificationsData::unitsWithoutChoices()
{
    const NotificationsData data(object(R"({"subid":1,"unitsize":"KByte","channel":"Gone",
        "channel_input":"<select><option value=\"3\">Traffic In</option></select>"})"),
        QString(), false);
    QCOMPARE(data.unitSizeOptions(), (QList<QPair<int, QString>> { { -1, "KByte" } }));
    QCOMPARE(data.selectedUnitSizeId(), -1);
    QCOMPARE(data.channelIndex(), -1);
    QCOMPARE(data.selectedChannelId(), -1);
    QCOMPARE(data.unitTimeOptions(), QList<QString> { QString() });
    QCOMPARE(data.unitTimeCode(), 0);
    // An empty choice list still holds one empty entry, which an empty condition matches.
    QCOMPARE(data.conditionIndex(), 0);
}

void TestNotificationsData::unitTimeCode_data()
{
    QTest::addColumn<QString>("unitTime");
    QTest::addColumn<int>("code");
    QTest::newRow("minute") << "minute" << 2;
    QTest::newRow("day") << "day" << 4;
    // "Minute" is among the offered choices, yet it has no code: the lookup compares exactly. The
    // -1 for an unknown unit differs from the 0 that an empty one gives.
    QTest::newRow("case matters") << "Minute" << -1;
}

void TestNotificationsData::unitTimeCode()
{
    QFETCH(QString, unitTime);
    QFETCH(int, code);
    const NotificationsData data(QJsonObject { { "unittime", unitTime },
                                     { "unittime_input", QStringLiteral("second, minute, hour, day, Minute") } },
        QString(), false);
    QCOMPARE(data.unitTimeCode(), code);
}

// The page name in the link decides the kind: library.htm gives libraries, and the other pages
// tested give devices, even without an id. An empty link has no kind at all.
void TestNotificationsData::objectLink_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("kind");
    QTest::newRow("library") << R"(<a href="/library.htm?id=2">Core &amp; Edge</a>)"
                             << "Core & Edge"
                             << "2"
                             << "libraries";
    QTest::newRow("device") << R"(<a href="/device.htm?id=2045">Switch</a>)"
                            << "Switch"
                            << "2045"
                            << "devices";
    QTest::newRow("no id") << R"(<a href="/group.htm">Root</a>)"
                           << "Root"
                           << ""
                           << "devices";
    QTest::newRow("empty") << ""
                           << ""
                           << ""
                           << "";
}

void TestNotificationsData::objectLink()
{
    QFETCH(QString, link);
    QFETCH(QString, name);
    QFETCH(QString, id);
    QFETCH(QString, kind);
    const NotificationsData data(QJsonObject { { "objectlink", link } }, QString(), false);
    QCOMPARE(data.linkedObjectName(), name);
    QCOMPARE(data.linkedObjectId(), id);
    QCOMPARE(data.linkedObjectKind(), kind);
}

// Setting by name returns the id found among the options, here 9, and stores it. An unknown name
// returns 0 and also overwrites the stored id, so the earlier choice is lost. The nodest index
// counts within the comma-separated choices, so 2 picks Up.
void TestNotificationsData::setters()
{
    QJsonObject trigger { { "subid", 4 }, { "onnotificationid", "-1|None" },
        { "onnotificationid_input", QString::fromLatin1(notificationSelect) },
        { "nodest_input", QStringLiteral("Down, Warning, Up") } };
    NotificationsData data(trigger, QStringLiteral("state"), false);
    QCOMPARE(data.setOnNotification(QStringLiteral("SMS & call")), 9);
    QCOMPARE(data.onNotificationName(), QStringLiteral("SMS & call"));
    QCOMPARE(data.setOnNotification(QStringLiteral("Unknown")), 0);
    QCOMPARE(data.onNotificationId(), 0);
    data.setNodestIndex(2);
    QCOMPARE(data.nodest(), QStringLiteral("Up"));
}

VRAX_TEST_MAIN(TestNotificationsData)
#include "tst_notificationsdata.moc"
