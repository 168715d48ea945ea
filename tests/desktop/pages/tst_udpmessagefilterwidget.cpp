/*
 * Sets the fields of the message filter panel by object name and reads back the two texts it
 * builds: the expression, made of column keys, and the summary, made of column titles. A column's
 * position in the lists built here is also the number in its field's name, so the order of the
 * keys matters. Table rows run through setFields, apply and filterText; the other tests cover the
 * fields of each kind, the change flag and the handling of keys.
 */
#include "desktop/pages/UdpMessageFilterWidget.h"
#include "support/ApplicationTestMain.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {

// Gives each key the next position and a title in angle brackets, so that a mix-up of key and
// title shows in the result. "Source" as first key becomes position 1 with the title "<Source>".
UdpMessageColumnList columnsOf(const QStringList &keys)
{
    // An empty column takes position 0, so the numbering of the real columns starts at 1 like the
    // field names.
    UdpMessageColumnList list { { 0, QString(), QString() } };
    for (const QString &key : keys)
        list.append({ int(list.size()), key, QStringLiteral("<%1>").arg(key) });
    return list;
}

// The columns of kind 0. Version is the eighth key and therefore belongs to trapEdit_Col8.
UdpMessageColumnList trapColumns()
{
    return columnsOf({ "Source", "Agent", "Enterprise", "Bindings", "GenTrap", "SpecTrap", "Timeticks", "Version" });
}

// The columns of the syslog kind. Severity is fifth, Facility seventh and Data eleventh, the
// numbers used in the rows below.
UdpMessageColumnList syslogColumns()
{
    return columnsOf({ "Source", "Message", "Hostname", "Timestamp (Device)", "Severity", "Tag", "Facility", "App Name",
        "Proc Id", "Msg Id", "Data" });
}

// One edit of a field: a line edit gets the text, a combo box the item index.
struct Edit
{
    QString field;
    QString text;
    // A value of -1 marks a line edit; 0 and above select a combo box item, so index 0 is a real
    // choice.
    int index = -1;
};

// Applies the edits in the given order, so a later edit of the same field replaces an earlier one.
// A field that is missing or of the wrong type is reported by its name.
void apply(UdpMessageFilterWidget &widget, const QList<Edit> &edits)
{
    for (const Edit &edit : edits) {
        if (edit.index >= 0) {
            auto *box = widget.findChild<QComboBox *>(edit.field);
            QVERIFY2(box, qPrintable(edit.field));
            box->setCurrentIndex(edit.index);
        } else {
            auto *line = widget.findChild<QLineEdit *>(edit.field);
            QVERIFY2(line, qPrintable(edit.field));
            line->setText(edit.text);
        }
    }
}

// Stands for the menu around the panel: records the key presses that reach it.
class KeyRecorder : public QWidget
{
public:
    QList<int> keys;

protected:
    // Does not call the base class, so the event stays accepted here and goes no further up.
    void keyPressEvent(QKeyEvent *event) override { keys.append(event->key()); }
};

} // namespace

// Lets the test table carry lists of edits as a column; the macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(QList<Edit>)

// The filter panel of the message table: which fields exist per kind, and the expression and summary that edits
// give.
class tst_UdpMessageFilterWidget : public QObject
{
    Q_OBJECT

private slots:
    void expressions_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QList<Edit>>("edits");
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("summary");

        QTest::newRow("nothing") << 1 << QList<Edit> {} << QString() << QString();
        // The severity box starts with an entry for any value, so item n stands for the value n -
        // 1: index 4 gives Severity[3].
        QTest::newRow("source and severity")
            << 1 << QList<Edit> { { "syslogEdit_Col1", "10.0.0.1" }, { "syslogEdit_Col5", {}, 4 } }
            << "Source[10.0.0.1] AND Severity[3]"
            << "<Source>[10.0.0.1] AND <Severity>[3]";
        // Data is filled in before Source, but the expression follows the column positions.
        QTest::newRow("column order, not edit order")
            << 1 << QList<Edit> { { "syslogEdit_Col11", "d" }, { "syslogEdit_Col1", "s" } } << "Source[s] AND Data[d]"
            << "<Source>[s] AND <Data>[d]";
        QTest::newRow("cleared field leaves no brackets")
            << 1 << QList<Edit> { { "syslogEdit_Col2", "x" }, { "syslogEdit_Col3", "h" }, { "syslogEdit_Col2", "" } }
            << "Hostname[h]"
            << "<Hostname>[h]";
        // Facility item 24 gives the value 23. Severity is set to item 1 and then back to item 0,
        // which drops it from the expression again.
        QTest::newRow("Any again removes")
            << 1
            << QList<Edit> { { "syslogEdit_Col7", {}, 24 }, { "syslogEdit_Col5", {}, 1 }, { "syslogEdit_Col5", {}, 0 } }
            << "Facility[23]"
            << "<Facility>[23]";
        QTest::newRow("blanks as typed") << 1 << QList<Edit> { { "syslogEdit_Col1", " x " } } << "Source[ x ]"
                                         << "<Source>[ x ]";
        // The value contains a place marker like those of QString::arg as well as brackets and the
        // joining word; it has to come out character for character.
        QTest::newRow("markers in a value are not re-read")
            << 1 << QList<Edit> { { "syslogEdit_Col1", "%2 AND [y]" } } << "Source[%2 AND [y]]"
            << "<Source>[%2 AND [y]]";
        // Here the item index and the value are the same: index 2 gives Version[2], without the
        // shift by one that severity and facility have.
        QTest::newRow("trap version 2") << 0 << QList<Edit> { { "trapEdit_Col8", {}, 2 } } << "Version[2]"
                                        << "<Version>[2]";
        QTest::newRow("trap fields") << 0
                                     << QList<Edit> { { "trapEdit_Col6", "6" }, { "trapEdit_Col1", "a" },
                                            { "trapEdit_Col4", "b" } }
                                     << "Source[a] AND Bindings[b] AND SpecTrap[6]"
                                     << "<Source>[a] AND <Bindings>[b] AND <SpecTrap>[6]";
        // The syslog field can be found and edited while the panel is set to traps, but just the
        // fields of the current kind enter the expression.
        QTest::newRow("fields of the other page count nothing")
            << 0 << QList<Edit> { { "syslogEdit_Col1", "s" } } << QString() << QString();
        // A kind that is neither 0 nor 1 gives empty texts even with a field filled on each page.
        QTest::newRow("unknown kind") << 2 << QList<Edit> { { "syslogEdit_Col1", "s" }, { "trapEdit_Col1", "t" } }
                                      << QString() << QString();
    }

    void expressions()
    {
        QFETCH(int, kind);
        QFETCH(QList<Edit>, edits);
        QFETCH(QString, expression);
        QFETCH(QString, summary);

        UdpMessageFilterWidget widget;
        // Every kind other than 0 gets the syslog columns, so the unknown kind fails to filter
        // because of its number and not for lack of columns.
        widget.setFields(kind == 0 ? trapColumns() : syslogColumns(), kind);
        apply(widget, edits);
        // The argument selects the names: false gives the keys for the expression, true the titles
        // for the summary.
        QCOMPARE(widget.filterText(false), expression);
        QCOMPARE(widget.filterText(true), summary);
    }

    // The fields each kind offers, labelled from the column list; the time columns have none.
    void fieldsPerKind()
    {
        UdpMessageFilterWidget traps;
        traps.setFields(trapColumns(), 0);
        QCOMPARE(traps.findChild<QLabel *>("trapLabel_Col2")->text(), QStringLiteral("<Agent>"));
        QVERIFY(!traps.findChild<QWidget *>("trapEdit_Col7"));
        // Three items, with indexes 0 to 2, so the index 2 used for "trap version 2" is the last
        // one.
        QCOMPARE(traps.findChild<QComboBox *>("trapEdit_Col8")->count(), 3);

        UdpMessageFilterWidget syslog;
        syslog.setFields(syslogColumns(), 1);
        QCOMPARE(syslog.findChild<QLabel *>("syslogLabel_Col11")->text(), QStringLiteral("<Data>"));
        QVERIFY(!syslog.findChild<QWidget *>("syslogEdit_Col4"));
        // Eight severities, 0 to 7, plus the entry for any value.
        QCOMPARE(syslog.findChild<QComboBox *>("syslogEdit_Col5")->count(), 9);
        // Twenty-four facilities, 0 to 23, plus the entry for any value; this puts facility 23 at
        // item 24.
        QCOMPARE(syslog.findChild<QComboBox *>("syslogEdit_Col7")->count(), 25);
        QCOMPARE(syslog.findChild<QComboBox *>("syslogEdit_Col7")->itemText(24),
            QStringLiteral("23 - local use 7 (local7)"));
    }

    // Shown again, the panel reports no change until an edit, even one that is undone before it closes.
    void changedSinceShown()
    {
        UdpMessageFilterWidget widget;
        widget.setFields(syslogColumns(), 1);
        QVERIFY(!widget.isChanged());
        widget.show();
        auto *source = widget.findChild<QLineEdit *>("syslogEdit_Col1");
        source->setText(QStringLiteral("a"));
        QVERIFY(widget.isChanged());
        widget.hide();
        widget.show();
        // Showing the panel again resets the flag but keeps the text, so the field still holds "a"
        // here.
        QVERIFY(!widget.isChanged());
        source->setText(QStringLiteral("ab"));
        // Ends on the text the field had when shown. The flag stays set because it records that an
        // edit took place and does not compare contents.
        source->setText(QStringLiteral("a"));
        QVERIFY(widget.isChanged());
        QCOMPARE(widget.filterText(false), QStringLiteral("Source[a]"));
    }

    // Alt inside the panel never reaches the menu around it; other keys do.
    void altIsConsumed()
    {
        KeyRecorder host;
        auto *widget = new UdpMessageFilterWidget(&host);
        widget->setFields(syslogColumns(), 1);
        QTest::keyClick(widget, Qt::Key_Alt, Qt::AltModifier);
        QVERIFY(host.keys.isEmpty());
        // The counter-check: a key the panel does not handle does reach the parent, so the empty
        // record above is due to the panel and not to the setup.
        QTest::keyClick(widget, Qt::Key_F5);
        QCOMPARE(host.keys, QList<int>({ Qt::Key_F5 }));
    }
};

VRAX_APPLICATION_TEST_MAIN(tst_UdpMessageFilterWidget)
#include "tst_udpmessagefilterwidget.moc"
