/*
 * Builds trigger records from one JSON fixture, gives them to the trigger widget and compares the
 * sentences, the inputs and the requests with expected values. The widget works on the caller's
 * record through a pointer: inputs write into it at once, and the widget keeps the old values
 * aside until a save succeeds or a cancel puts them back. Results are therefore read from the
 * record, mostly through valueOf(), and each record is declared before its widget so that it
 * outlives it. Server faults and the account's read-only flag are shared state that init() resets
 * before each row.
 */
#include "desktop/pages/ObjectTriggerWidget.h"
#include "desktop/pages/TriggerLabel.h"
#include "desktop/records/NotificationsData.h"
#include "desktop/storage/Account.h"
#include "desktop/widgets/FlowLayout.h"
#include "support/ApplicationTestMain.h"
#include "support/InterfaceLanguage.h"
#include "support/MessageBoxAnswerer.h"
#include "support/RequestFixture.h"
#include "support/ShownText.h"
#include "support/SimulatedServer.h"
#include "support/ThemedGallery.h"

#include <QComboBox>
#include <QJsonDocument>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>

namespace {

constexpr int accountId = 71;

// The placeholders take the input's name and the trigger's sub id, giving ids such as
// onnotificationid_1. Each value holds an id and an escaped name joined by a bar, and for the
// entry with id 5 that name differs from the option's own text. A test expecting "Mail
// <i>admins</i>" thus proves that the name comes from the value and not from the text "Mail".
const char *const notificationSelect = R"(<select id="%1_%2"><option value="-1|None">None</option>)"
                                       R"(<option value="5|Mail &lt;i&gt;admins&lt;/i&gt;">Mail</option>)"
                                       R"(<option value="9|SMS &amp; call">SMS</option></select>)";

// Holds the fields of every trigger class at once, so the class passed in is what decides which
// sentences appear. The sub id is "1" for a stored trigger; the test of a new one passes "new".
QJsonObject fixture(const QString &triggerClass, const QString &subId = QStringLiteral("1"))
{
    // Names contain escaped markup to show whether they are displayed as typed. The channel name
    // also contains a literal %2: if a template were filled by one arg() call after another, a
    // later value would replace it.
    QJsonObject trigger { { "subid", subId }, { "type", triggerClass }, { "typename", "State <b>Trigger</b>" },
        { "nodest", "&lt;b&gt;Down&lt;/b&gt;" }, { "nodest_input", "&lt;b&gt;Down&lt;/b&gt;, Warning, Up" },
        { "latency", "60" }, { "esclatency", "300" }, { "repeatival", "10" },
        { "onnotificationid", "5|Mail &lt;i&gt;admins&lt;/i&gt;" }, { "offnotificationid", "-1|None" },
        { "escnotificationid", "9|SMS &amp; call" }, { "threshold", "25" }, { "channel", "Traffic &lt;In&gt; %2" },
        { "channel_input",
            R"(<select><option value="3">Traffic &lt;In&gt; %2</option><option value="4">Out</option></select>)" },
        { "condition", "above" }, { "condition_input", "above, below" }, { "unitsize", "KByte" },
        { "unitsize_input", R"(<select><option value="6">KByte</option><option value="7">MByte</option></select>)" },
        { "unittime", "second" }, { "unittime_input", "second, minute" }, { "period", "Day" },
        { "period_input", "Day, Week" } };
    // The three notification inputs differ only in their id, so their selects are made from the
    // one template.
    for (const char *name : { "onnotificationid", "offnotificationid", "escnotificationid" }) {
        trigger.insert(QLatin1String(name) + QStringLiteral("_input"),
            QString::fromLatin1(notificationSelect).arg(QLatin1String(name), subId));
    }
    return trigger;
}

// Reads the labels in their fixed order. A trigger with fewer sentences yields empty strings,
// which keeps the expected lists at three entries.
QStringList sentenceLabels(const ObjectTriggerWidget &widget)
{
    QStringList texts;
    for (int number = 1; number <= 3; ++number)
        texts.append(widget.findChild<QLabel *>(QStringLiteral("notiLabel%1").arg(number))->text());
    return texts;
}

// An editable sentence shows a notification as a link whose target is the notification's id, 5
// here and 9 below. The name inside stays escaped so that its tags are read as text.
const QString mail
    = QStringLiteral("<a href='5'><span style='color: #3685F7'>Mail &lt;i&gt;admins&lt;/i&gt;</span></a>");
const QString sms = QStringLiteral("<a href='9'><span style='color: #3685F7'>SMS &amp; call</span></a>");

} // namespace

// Trigger sentences and the trigger editor: golden texts, the pieces of the templates, the inputs' write-back and
// its undoing, and the editor's save and delete against the simulated server.
class tst_ObjectTriggerWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.start());
        m_account = RequestFixture::registeredAccount(m_server, accountId);
        m_sensorId = m_server.firstNode(VraxSim::NodeKind::Sensor).id;
    }

    // A fault set by a row that expects a refusal would otherwise make the saves and deletions of
    // later rows fail too.
    void init()
    {
        m_account->setReadOnly(false);
        m_server.clearFaults();
        m_server.clearRequests();
    }

    void goldenSentences_data()
    {
        QTest::addColumn<QString>("triggerClass");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("sentences");

        // The outer bold belongs to the sentence, the escaped one inside it to the server's name
        // for the state.
        const QString down = QStringLiteral("<b>&lt;b&gt;Down&lt;/b&gt;</b>");
        // The fixture has "-1|None" here, but the sentence must neither repeat "None" nor offer a
        // link, even when the trigger is editable.
        const QString none = QStringLiteral("<b>no notification</b>");
        // The %2 must come out unchanged, although the same sentence has further values to fill
        // in.
        const QString channel = QStringLiteral("<b>Traffic &lt;In&gt; %2</b>");
        QTest::newRow("state") << "state" << 0
                               << QStringList {
                                      "When sensor state is " + down + " for at least <b>60</b> seconds, perform "
                                          + mail,
                                      "When sensor state is " + down + " for at least <b>300</b> seconds, perform "
                                          + sms + " and repeat every <b>10</b> minutes",
                                      "When sensor leaves " + down
                                          + " state after a notification was triggered, perform " + none,
                                  };
        // The same record in mode 1: the notifications turn from links into bold text, everything
        // else stays the same.
        QTest::newRow("state read-only")
            << "state" << 1
            << QStringList {
                   "When sensor state is " + down
                       + " for at least <b>60</b> seconds, perform <b>Mail &lt;i&gt;admins&lt;/i&gt;</b>",
                   "When sensor state is " + down
                       + " for at least <b>300</b> seconds, perform <b>SMS &amp; call</b> and repeat every <b>10</b> "
                         "minutes",
                   "When sensor leaves " + down + " state after a notification was triggered, perform " + none,
               };
        // Threshold and speed triggers have two sentences and volume and change triggers one, so
        // the remaining labels must be empty.
        QTest::newRow("threshold") << "threshold" << 0
                                   << QStringList { "When " + channel
                                              + " <b>channel</b> is <b>above</b> <b>25</b> for at least "
                                                "<b>60</b> seconds, perform "
                                              + mail,
                                          "When condition clears after a notification was triggered, perform " + none,
                                          QString() };
        QTest::newRow("speed") << "speed" << 0
                               << QStringList { "When " + channel
                                          + " <b>channel</b> is <b>above</b> <b>25</b> <b>KByte</b>/"
                                            "<b>second</b> for at least <b>60</b> seconds, perform "
                                          + mail,
                                      "When condition clears after a notification was triggered, perform " + none,
                                      QString() };
        QTest::newRow("volume") << "volume" << 0
                                << QStringList { "When " + channel
                                           + " <b>channel</b> has reached <b>25</b> <b>KByte</b> per "
                                             "<b>Day</b>, perform "
                                           + mail,
                                       QString(), QString() };
        QTest::newRow("change") << "change" << 0
                                << QStringList { "When sensor changes, perform " + mail, QString(), QString() };
        // Class names are matched with their case: "Change" is not "change" and gives no sentence
        // at all.
        QTest::newRow("unknown class") << "Change" << 0 << QStringList { QString(), QString(), QString() };
    }

    void goldenSentences()
    {
        QFETCH(QString, triggerClass);
        QFETCH(int, mode);
        QFETCH(QStringList, sentences);

        NotificationsData trigger(fixture(triggerClass), QString(), false);
        ObjectTriggerWidget widget;
        widget.setTrigger(accountId, &trigger, m_sensorId, mode);
        QCOMPARE(sentenceLabels(widget), sentences);
        // The type name is shown as the server wrote it.
        const auto *type = widget.findChild<QLabel *>(QStringLiteral("typeLabel"));
        QCOMPARE(type->text(), QStringLiteral("State <b>Trigger</b>"));
        QCOMPARE(type->textFormat(), Qt::PlainText);
    }

    // The first two rows give the account the opposite right, which shows that modes 0 and 1
    // overrule it. Only mode 2 follows the account, and there an unknown account counts as
    // read-only.
    void readOnlyModes_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("accountReadOnly");
        QTest::addColumn<bool>("accountKnown");
        QTest::addColumn<bool>("readOnly");

        QTest::newRow("editable") << 0 << true << true << false;
        QTest::newRow("read-only") << 1 << false << true << true;
        QTest::newRow("by writable account") << 2 << false << true << false;
        QTest::newRow("by read-only account") << 2 << true << true << true;
        QTest::newRow("by missing account") << 2 << false << false << true;
    }

    void readOnlyModes()
    {
        QFETCH(int, mode);
        QFETCH(bool, accountReadOnly);
        QFETCH(bool, accountKnown);
        QFETCH(bool, readOnly);

        m_account->setReadOnly(accountReadOnly);
        NotificationsData trigger(fixture(QStringLiteral("change")), QString(), false);
        ObjectTriggerWidget widget;
        // No account is registered here under 999, which makes it the missing one.
        widget.setTrigger(accountKnown ? accountId : 999, &trigger, m_sensorId, mode);
        // isVisible() is false for every child until the widget itself is shown, so the checks
        // below would mean nothing without this.
        widget.show();
        QCOMPARE(widget.isReadOnly(), readOnly);
        QCOMPARE(widget.findChild<QWidget *>(QStringLiteral("titleWidget"))->isVisible(), readOnly);
        QCOMPARE(widget.findChild<QPushButton *>(QStringLiteral("editTrigger"))->isVisible(), !readOnly);
        QCOMPARE(widget.findChild<QPushButton *>(QStringLiteral("deleteTrigger"))->isVisible(), !readOnly);
    }

    // A template is cut at its placeholders. Piece n, counted from 1, is the trimmed text before
    // the n-th placeholder, and the digit names the placeholder that ends it, or is -1 if none
    // does. In "%2 then %1 end" piece 1 is empty with digit 2, and piece 3 is "end" with -1.
    void templatePieces_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("piece");
        QTest::addColumn<int>("digit");

        const QString leave
            = QStringLiteral("When sensor leaves %1 state after a notification was triggered, perform %2");
        QTest::newRow("first") << leave << 1 << "When sensor leaves" << 1;
        QTest::newRow("middle") << leave << 2 << "state after a notification was triggered, perform" << 2;
        // The template ends with %2, so nothing follows it. Asking for a piece beyond that gives
        // the same empty answer and no error.
        QTest::newRow("after the last") << leave << 3 << "" << -1;
        QTest::newRow("beyond") << leave << 4 << "" << -1;
        // A translation may swap the placeholders. The digit therefore comes from the text and not
        // from the position of the piece.
        QTest::newRow("reordered") << "%2 then %1 end" << 1 << "" << 2;
        QTest::newRow("reordered rest") << "%2 then %1 end" << 3 << "end" << -1;
        QTest::newRow("rich piece") << "When %1 <b>channel</b> is %2" << 2 << "<b>channel</b> is" << 2;
        QTest::newRow("no placeholder") << "plain" << 1 << "plain" << -1;
    }

    void templatePieces()
    {
        QFETCH(QString, text);
        QFETCH(int, n);
        QFETCH(QString, piece);
        QFETCH(int, digit);

        const QPair<QString, int> result = ObjectTriggerWidget::templatePiece(text, n);
        QCOMPARE(result.first, piece);
        QCOMPARE(result.second, digit);
    }

    void gallery_data() { ThemedGallery::addThemeRows(); }

    // A state trigger whose state and notifications look like markup, shown and edited in both themes: the user
    // reads the server's names as they are.
    void gallery()
    {
        QFETCH(bool, dark);
        ThemedGallery::useDesktopStyle();
        ThemedGallery::Run run(dark);
        NotificationsData trigger(fixture(QStringLiteral("state")), QString(), false);
        ObjectTriggerWidget widget;
        widget.resize(720, 220);
        widget.setTrigger(accountId, &trigger, m_sensorId, 0);
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        const QLabel *first = widget.findChild<QLabel *>(QStringLiteral("notiLabel1"));
        // Compares what a reader sees: the sentence's own bold and link tags are gone, while those
        // in the server's names remain visible.
        QCOMPARE(shownText(first->text(), first->textFormat()),
            QStringLiteral("When sensor state is <b>Down</b> for at least 60 seconds, perform Mail <i>admins</i>"));
        ThemedGallery::lingerIfAsked();
        QVERIFY(ThemedGallery::saveBesideBinary(widget.grab().toImage(), QStringLiteral("trigger-sentences"), dark));
        widget.findChild<QPushButton *>(QStringLiteral("editTrigger"))->click();
        // The editor's inputs may come after the click has returned, so the picture waits for the
        // first combo box.
        QTRY_VERIFY(widget.findChild<QComboBox *>());
        ThemedGallery::lingerIfAsked();
        QVERIFY(ThemedGallery::saveBesideBinary(widget.grab().toImage(), QStringLiteral("trigger-editing"), dark));
        // Checked last, so that it covers the sentences as well as the editor.
        QVERIFY2(run.parseWarnings().isEmpty(), qPrintable(run.parseWarnings().join('\n')));
    }

    // In German the buttons' texts are longer than their least width: however narrow the trigger, each button
    // shows its text whole, in both modes.
    void buttonsShowTheirTextsInGerman()
    {
        // Set before the widget is built, so that its texts are created in German. The check of
        // "Bearbeiten" below proves that the translation is in effect; with English texts the test
        // would prove little.
        InterfaceLanguage german(QStringLiteral("de"));
        QVERIFY(german.isInstalled());
        NotificationsData trigger(fixture(QStringLiteral("state")), QString(), false);
        ObjectTriggerWidget widget;
        widget.setTrigger(accountId, &trigger, m_sensorId, 0);
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        auto *edit = widget.findChild<QPushButton *>(QStringLiteral("editTrigger"));
        QCOMPARE(edit->text(), QStringLiteral("Bearbeiten"));
        // The first pass measures the buttons beside the sentences, the second those of the editor
        // that the click opens.
        for (const bool editing : { false, true }) {
            if (editing)
                edit->click();
            // One pixel is less than any button needs, so only the widget's own minimum sizes can
            // keep the texts whole.
            widget.resize(1, widget.height());
            const QList<QPushButton *> buttons = widget.findChildren<QPushButton *>();
            for (const QPushButton *button : buttons) {
                // Buttons of the mode not on display are passed over. The check is retried because
                // the layout may settle only after the resize.
                QTRY_VERIFY2(!button->isVisible() || button->width() >= button->sizeHint().width(),
                    qPrintable(QStringLiteral("%1: %2 < %3")
                                   .arg(button->text())
                                   .arg(button->width())
                                   .arg(button->sizeHint().width())));
            }
        }
    }

    // The sentence at index 2, "When sensor leaves %1 state ... perform %2", becomes four items:
    // text, state, text and notification input. The state is chosen in the first sentence, so here
    // it is a label and not a second input.
    void leaveSentenceInEditMode()
    {
        NotificationsData trigger(fixture(QStringLiteral("state")), QString(), false);
        ObjectTriggerWidget widget;
        widget.setTrigger(accountId, &trigger, m_sensorId, 0);
        // The sentence layout belongs to the caller, hence the smart pointer here and the explicit
        // deletion in the next test.
        std::unique_ptr<FlowLayout> layout(widget.createSentenceLayout(widget.sentences().at(2)));
        QCOMPARE(layout->count(), 4);
        auto *first = qobject_cast<TriggerLabel *>(layout->itemAt(0)->widget());
        QVERIFY(first);
        QCOMPARE(first->text(), QStringLiteral("When sensor leaves"));
        // The repeated state is plain text: the state's mark-up shows as typed.
        auto *state = qobject_cast<TriggerLabel *>(layout->itemAt(1)->widget());
        // The property marks the widgets that show the state, whether input or label; linked
        // sentences are looked up by it below.
        QCOMPARE(state->property("nodest").toString(), QStringLiteral("label"));
        QCOMPARE(state->textFormat(), Qt::PlainText);
        QCOMPARE(state->text(), QStringLiteral("<b>Down</b>"));
        QCOMPARE(qobject_cast<QLabel *>(layout->itemAt(2)->widget())->text(),
            QStringLiteral("state after a notification was triggered, perform"));
        auto *off = qobject_cast<QComboBox *>(layout->itemAt(3)->widget());
        QVERIFY(off);
        QCOMPARE(off->currentText(), QStringLiteral("no notification"));
        // Building the inputs and setting their first values must not count as an edit, or a
        // cancel would have something to restore that the user never changed.
        QVERIFY(widget.valuesBeforeEdit().isEmpty());
    }

    void choosingAStateRenamesTheOtherSentences()
    {
        NotificationsData trigger(fixture(QStringLiteral("state")), QString(), false);
        ObjectTriggerWidget widget;
        widget.setTrigger(accountId, &trigger, m_sensorId, 0);
        QList<FlowLayout *> layouts;
        for (int index = 0; index < 3; ++index)
            layouts.append(widget.createSentenceLayout(widget.sentences().at(index)));
        // Needs the layouts of all three sentences, because it ties the state input of the first
        // to the labels in the others.
        widget.linkStateInputs(layouts);
        // The same property finds the combo box in the first layout and the labels in the other
        // two.
        auto *combo = qobject_cast<QComboBox *>(layouts.at(0)->widgetsWithProperty(QStringLiteral("nodest")).first());
        // The choices are "Down, Warning, Up", so index 1 is Warning. The change has to reach both
        // labels and the record.
        combo->setCurrentIndex(1);
        for (int index = 1; index < 3; ++index) {
            auto *label
                = qobject_cast<QLabel *>(layouts.at(index)->widgetsWithProperty(QStringLiteral("nodest")).first());
            QCOMPARE(label->text(), QStringLiteral("Warning"));
        }
        QCOMPARE(trigger.nodest(), QStringLiteral("Warning"));
        qDeleteAll(layouts);
    }

    // The choices are indexes for combo boxes and texts for line edits, applied one after the
    // other. The rows with two choices show that the last one is written while the value kept for
    // undoing is still the first.
    void writeBackAndRestore_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QVariantList>("choices");
        QTest::addColumn<QString>("written");

        QTest::newRow("state") << int(StatePart) << QVariantList { 2, 1 } << "Warning";
        // Index 2 and then 0 must end at the Mail entry, although the server's select lists None
        // first: the combo box has an order of its own.
        QTest::newRow("notification") << int(OnNotificationPart) << QVariantList { 2, 0 } << "Mail <i>admins</i>";
        QTest::newRow("channel") << int(ChannelPart) << QVariantList { 1 } << "Out";
        QTest::newRow("condition") << int(ConditionPart) << QVariantList { 1 } << "below";
        QTest::newRow("unit size") << int(UnitSizePart) << QVariantList { 1 } << "MByte";
        QTest::newRow("period") << int(PeriodPart) << QVariantList { 1 } << "Week";
        QTest::newRow("latency") << int(LatencyPart) << QVariantList { "90", "120" } << "120";
        // The smallest signed 64-bit number, far outside the range of an int, shows that the
        // threshold passes through the input and the record without being narrowed.
        QTest::newRow("threshold") << int(ThresholdPart) << QVariantList { "-9223372036854775808" }
                                   << "-9223372036854775808";
    }

    void writeBackAndRestore()
    {
        QFETCH(int, kind);
        QFETCH(QVariantList, choices);
        QFETCH(QString, written);

        // A speed trigger, although the rows also ask for parts its sentences don't show, such as
        // the state and the period: createPartInput() goes by the kind of part, not by the
        // trigger's class.
        NotificationsData trigger(fixture(QStringLiteral("speed")), QString(), false);
        ObjectTriggerWidget widget;
        widget.setTrigger(accountId, &trigger, m_sensorId, 0);
        // Latency as an example: 60 is noted here, 90 and 120 are entered, the record holds 120,
        // and restoring brings back 60 and not 90.
        const QString before = valueOf(trigger, kind);
        // The input comes without an owner and is deleted at the end of the test.
        std::unique_ptr<QWidget> input(widget.createPartInput(TriggerPartKind(kind)));
        for (const QVariant &choice : std::as_const(choices)) {
            if (auto *combo = qobject_cast<QComboBox *>(input.get()))
                combo->setCurrentIndex(choice.toInt());
            else
                qobject_cast<QLineEdit *>(input.get())->setText(choice.toString());
        }
        QCOMPARE(valueOf(trigger, kind), written);
        // The value from before the first change is kept, whatever came after it.
        QCOMPARE(widget.valuesBeforeEdit().keys(), QList<int> { kind });
        // Restoring also empties the kept values, so that the next edit notes fresh ones.
        widget.restoreValuesBeforeEdit();
        QCOMPARE(valueOf(trigger, kind), before);
        QVERIFY(widget.valuesBeforeEdit().isEmpty());
    }

    // Of eleven nines typed, the input refuses the last and shows ten. Ten nines exceed
    // 2147483647, the largest 32-bit number, so the record stays at 999999999, the value after the
    // ninth key.
    void numberInputsTakeWholeNumbersOnly_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("written");

        // The refused key is dropped and typing goes on, so "1.5" leaves 15 and not 1.
        QTest::newRow("decimal point refused") << int(LatencyPart) << "1.5"
                                               << "15"
                                               << "15";
        QTest::newRow("exponent refused") << int(RepeatIntervalPart) << "2e3"
                                          << "23"
                                          << "23";
        // The last whole number that fitted stays in the record; the input no longer validates.
        QTest::newRow("beyond 32 bits") << int(EscalationLatencyPart) << "99999999999"
                                        << "9999999999"
                                        << "999999999";
        // The largest signed 64-bit number, accepted whole: the threshold has a wider range than
        // the times.
        QTest::newRow("64-bit threshold") << int(ThresholdPart) << "9223372036854775807"
                                          << "9223372036854775807"
                                          << "9223372036854775807";
        // A lone sign may stand while the user goes on typing, but it is no number, so the record
        // keeps the fixture's 25.
        QTest::newRow("sign alone not written") << int(ThresholdPart) << "-"
                                                << "-"
                                                << "25";
    }

    void numberInputsTakeWholeNumbersOnly()
    {
        QFETCH(int, kind);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, written);

        NotificationsData trigger(fixture(QStringLiteral("state")), QString(), false);
        ObjectTriggerWidget widget;
        widget.setTrigger(accountId, &trigger, m_sensorId, 0);
        std::unique_ptr<QWidget> input(widget.createPartInput(TriggerPartKind(kind)));
        auto *edit = qobject_cast<QLineEdit *>(input.get());
        // Emptying the input must not write to the record either: the row with the lone sign still
        // expects 25 after this call.
        edit->clear();
        // Typed key by key, because setText() would bypass the input's validator and nothing would
        // be refused.
        QTest::keyClicks(edit, typed);
        QCOMPARE(edit->text(), shown);
        QCOMPARE(valueOf(trigger, kind), written);
    }

    // A status of 0 sets no fault, so the server answers normally.
    void saveDropsTheOldValuesOnlyWhenTheServerTookThem_data()
    {
        QTest::addColumn<int>("status");

        QTest::newRow("saved") << 0;
        QTest::newRow("refused") << 500;
    }

    void saveDropsTheOldValuesOnlyWhenTheServerTookThem()
    {
        QFETCH(int, status);

        MessageBoxAnswerer answerer;
        if (status)
            m_server.setFault(QStringLiteral("/editsettings"), VraxSim::Fault::httpStatus(status));
        NotificationsData trigger(fixture(QStringLiteral("state")), QString(), false);
        // Both widgets need the same parent: opening one trigger for editing disables its
        // siblings, so that only one is edited at a time.
        QWidget host;
        auto *editor = new ObjectTriggerWidget(&host);
        auto *other = new ObjectTriggerWidget(&host);
        editor->setTrigger(accountId, &trigger, m_sensorId, 0);
        other->setTrigger(accountId, &trigger, m_sensorId, 0);
        host.show();
        // Counts the reports of a successful save; a refused one must leave it empty.
        QSignalSpy saved(editor, &ObjectTriggerWidget::savedNewTrigger);

        button(*editor, "editTrigger")->click();
        QVERIFY(!other->isEnabled());
        // The first line edit of a state trigger is the latency of the first sentence. Setting its
        // text writes 90 to the record at once, before anything is saved.
        auto *latency = editor->findChildren<QLineEdit *>().first();
        latency->setText(QStringLiteral("90"));
        button(*editor, "saveTrigger")->click();
        // Disabled before the server has answered, so a second click cannot send the trigger
        // again. A refusal enables it once more.
        QVERIFY(!button(*editor, "saveTrigger")->isEnabled());
        QTRY_COMPARE(m_server.requests(QStringLiteral("/editsettings")).size(), 1);
        // The server's field name joins the value's name and the trigger's sub id, here latency_1.
        RequestFixture::compareItems(m_server.requests(QStringLiteral("/editsettings")).first(),
            { { QStringLiteral("id"), QString::number(m_sensorId) },
                { QStringLiteral("latency_1"), QStringLiteral("90") },
                { QStringLiteral("objecttype"), QStringLiteral("nodetrigger") },
                { QStringLiteral("class"), QStringLiteral("state") } });

        if (!status) {
            QTRY_COMPARE(saved.size(), 1);
            QVERIFY(other->isEnabled());
            // With the save accepted, 90 is the valid value. Were the old 60 still kept, a later
            // cancel would bring it back.
            QVERIFY(editor->valuesBeforeEdit().isEmpty());
            QVERIFY(sentenceLabels(*editor).first().contains(QStringLiteral("<b>90</b>")));
            QVERIFY(answerer.shown().isEmpty());
            return;
        }
        // A refused save is said, and the edit can be tried again or undone.
        QTRY_COMPARE(answerer.shown().size(), 1);
        QCOMPARE(answerer.shown().first().title, QStringLiteral("Save Trigger"));
        QVERIFY(saved.isEmpty());
        QVERIFY(button(*editor, "saveTrigger")->isEnabled());
        // The record already holds 90, so these kept values are the only place from which 60 can
        // still be restored.
        QCOMPARE(editor->valuesBeforeEdit().value(LatencyPart).toInt(), 60);
        // Cancel puts 60 back into the record, rebuilds the sentences from it and enables the
        // sibling again.
        button(*editor, "cancelTrigger")->click();
        QCOMPARE(trigger.latency(), 60);
        QVERIFY(sentenceLabels(*editor).first().contains(QStringLiteral("<b>60</b>")));
        QVERIFY(other->isEnabled());
    }

    // Covers the three ways the question can end: deleted, declined, and agreed to but refused by
    // the server, which must leave the trigger in place.
    void deleteAsksFirst_data()
    {
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("deleted");

        QTest::newRow("yes") << QMessageBox::Yes << 0 << true;
        QTest::newRow("no") << QMessageBox::No << 0 << false;
        QTest::newRow("yes, refused") << QMessageBox::Yes << 500 << false;
    }

    void deleteAsksFirst()
    {
        QFETCH(QMessageBox::StandardButton, answer);
        QFETCH(int, status);
        QFETCH(bool, deleted);

        MessageBoxAnswerer answerer;
        // Has to be set before the click, because the question is asked and answered while click()
        // is still running.
        answerer.answerNext(answer);
        if (status)
            m_server.setFault(QStringLiteral("/deletesub.htm"), VraxSim::Fault::httpStatus(status));
        NotificationsData trigger(fixture(QStringLiteral("change")), QString(), false);
        QWidget host;
        // The editor deletes itself after a successful deletion. The guarded pointer then turns
        // null, where a plain one would dangle.
        QPointer<ObjectTriggerWidget> editor = new ObjectTriggerWidget(&host);
        editor->setTrigger(accountId, &trigger, m_sensorId, 0);
        QSignalSpy gone(editor.data(), &ObjectTriggerWidget::deletedTrigger);
        button(*editor, "deleteTrigger")->click();

        // Read without waiting, since the question has already been answered when click() returns.
        QCOMPARE(answerer.shown().first().title, QStringLiteral("Delete Trigger"));
        QCOMPARE(answerer.shown().first().text,
            QStringLiteral("This trigger will be permanently deleted and cannot be recovered.\n"
                           "Are you sure that you want to delete it?"));
        if (answer == QMessageBox::No) {
            // Gives a request sent by mistake time to arrive before its absence is checked.
            QTest::qWait(200);
            QVERIFY(m_server.requests(QStringLiteral("/deletesub.htm")).isEmpty());
            QVERIFY(editor);
            return;
        }
        QTRY_COMPARE(m_server.requests(QStringLiteral("/deletesub.htm")).size(), 1);
        // The trigger has no id of its own in the request: the sensor's id and the sub id together
        // name it.
        RequestFixture::compareItems(m_server.requests(QStringLiteral("/deletesub.htm")).first(),
            { { QStringLiteral("id"), QString::number(m_sensorId) },
                { QStringLiteral("subid"), QStringLiteral("1") } });
        if (deleted) {
            // The widget goes some time after the answer, so its end is awaited before the signal
            // is counted.
            QTRY_VERIFY(!editor);
            QCOMPARE(gone.size(), 1);
        } else {
            // The first box was the question, the second tells of the refusal. Both have the same
            // title, so the count tells them apart.
            QTRY_COMPARE(answerer.shown().size(), 2);
            QCOMPARE(answerer.shown().last().title, QStringLiteral("Delete Trigger"));
            QVERIFY(editor);
            QVERIFY(gone.isEmpty());
        }
    }

    void cancellingANewTriggerSendsNothing()
    {
        // The sub id "new" and the last argument mark a trigger the server does not know yet.
        NotificationsData trigger(fixture(QStringLiteral("state"), QStringLiteral("new")), QString(), true);
        QWidget host;
        QPointer<ObjectTriggerWidget> editor = new ObjectTriggerWidget(&host);
        editor->setTrigger(accountId, &trigger, m_sensorId, 0);
        QSignalSpy gone(editor.data(), &ObjectTriggerWidget::deletedTrigger);
        // Emitting the signal by hand opens the editor, page 1 of the stack, as the next check
        // confirms.
        emit editor->createdNewTrigger();
        QCOMPARE(editor->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"))->currentIndex(), 1);
        button(*editor, "cancelTrigger")->click();
        // For a new trigger cancel means removal: the signal is out by the time click() returns,
        // while the widget itself goes later. Nothing may reach the server, since it has nothing
        // to delete.
        QCOMPARE(gone.size(), 1);
        QTRY_VERIFY(!editor);
        QVERIFY(m_server.requests().isEmpty());
    }

private:
    // Gives null when the editor has no button of that name. The callers use the result unchecked,
    // so the names must match those of the widget.
    static QPushButton *button(const ObjectTriggerWidget &editor, const char *name)
    {
        return editor.findChild<QPushButton *>(QLatin1String(name));
    }

    // Turns the part's current value into text, so that one comparison serves all kinds. Each kind
    // used in a data row needs a case here: without one, the value before and after an edit would
    // both read as empty.
    static QString valueOf(const NotificationsData &trigger, int kind)
    {
        switch (kind) {
        case StatePart:
            return trigger.nodest();
        case OnNotificationPart:
            return trigger.onNotificationName();
        case ChannelPart:
            // Looks up the text at the stored index, so a wrong index shows as a wrong name. An
            // index outside the list gives an empty string instead of a failed assertion.
            return trigger.channelTexts().value(trigger.channelIndex());
        case ConditionPart:
            return trigger.conditionOptions().value(trigger.conditionIndex());
        case UnitSizePart:
            // A unit size is a pair; its second half is the text the user sees, such as MByte.
            return trigger.unitSizeOptions().value(trigger.unitSizeIndex()).second;
        case PeriodPart:
            return trigger.periodOptions().value(trigger.periodIndex());
        case LatencyPart:
            return QString::number(trigger.latency());
        case EscalationLatencyPart:
            return QString::number(trigger.escLatency());
        case RepeatIntervalPart:
            return QString::number(trigger.repeatInterval());
        case ThresholdPart:
            return QString::number(trigger.threshold());
        }
        return QString();
    }

    SimulatedServer m_server;
    // Registered once in initTestCase() and shared by all tests, which is why init() makes it
    // writable again.
    Account *m_account = nullptr;
    int m_sensorId = -1;
};

VRAX_APPLICATION_TEST_MAIN(tst_ObjectTriggerWidget)
#include "tst_objecttriggerwidget.moc"
