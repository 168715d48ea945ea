/*
 * Exercises the multi-server settings editor at three levels: single value widgets, a section of
 * widgets, and whole pages and sessions against simulated servers. Helpers build a setting from a
 * JSON property and wrap it in the widget of the same kind; page tests go through loadedPage(),
 * edit a widget, save, and compare the requests the servers recorded. Two things are shared
 * between tests: the servers in m_servers and the singleton MultiServerSettingsManager. init()
 * resets just the faults and the recorded requests, so sessions and changed device data can
 * outlive the test that made them. A saved session stays with the manager until its results are
 * acknowledged, which the results window does when it shows them.
 */
#include "desktop/admin/ArrayTagsSetting.h"
#include "desktop/admin/ArrayTagsWidget.h"
#include "desktop/admin/IntegerSetting.h"
#include "desktop/admin/IntegerWidget.h"
#include "desktop/admin/MultiServerSettingsActionResultsModel.h"
#include "desktop/admin/MultiServerSettingsDeviceObject.h"
#include "desktop/admin/MultiServerSettingsManager.h"
#include "desktop/admin/MultiServerSettingsResultsWindow.h"
#include "desktop/admin/MultiServerSettingsSession.h"
#include "desktop/admin/MultiServerSettingsWidget.h"
#include "desktop/admin/SectionHeaderWidget.h"
#include "desktop/admin/SectionWidget.h"
#include "desktop/admin/StringComboSetting.h"
#include "desktop/admin/StringComboWidget.h"
#include "desktop/admin/StringDateTimeSetting.h"
#include "desktop/admin/StringDateTimeWidget.h"
#include "desktop/admin/StringEditSetting.h"
#include "desktop/admin/StringEditWidget.h"
#include "desktop/admin/StringIconSetting.h"
#include "desktop/admin/StringIconWidget.h"
#include "desktop/admin/StringInformationSetting.h"
#include "desktop/admin/StringInformationWidget.h"
#include "desktop/admin/StringLookuplistSetting.h"
#include "desktop/admin/StringLookuplistWidget.h"
#include "desktop/admin/StringPasswordSetting.h"
#include "desktop/admin/StringPasswordWidget.h"
#include "desktop/admin/StringRadioSetting.h"
#include "desktop/admin/StringRadioWidget.h"
#include "desktop/viewkit/VraxTableView.h"
#include "desktop/widgets/PriorityWidget.h"
#include "desktop/widgets/TagsEditInputLineWidget.h"
#include "desktop/widgets/TagsEditWidget.h"
#include "desktop/widgets/controls/CustomCheckBox.h"
#include "desktop/widgets/controls/CustomComboBox.h"
#include "desktop/widgets/controls/CustomDateTimeWidget.h"
#include "desktop/widgets/controls/CustomLineEdit.h"
#include "desktop/widgets/controls/CustomRadioButton.h"
#include "desktop/widgets/controls/CustomSpinBox.h"
#include "desktop/widgets/controls/CustomToolButton.h"
#include "desktop/widgets/controls/NotificationInlineWidget.h"
#include "desktop/windows/WindowManager.h"
#include "support/ApplicationTestMain.h"
#include "support/SettingsServers.h"
#include "support/ShownText.h"
#include "support/ThemedGallery.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QScrollArea>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>
#include <limits>

namespace MultiServerSettingsWidgetTest {

using Json = QJsonObject;
using namespace MultiServerSettings;

// Gives the bytes that savedBodies compares with a recorded request. QJsonObject keeps its keys
// sorted, so the order in which a test writes them does not matter, but the body sent must be
// compact JSON too.
QByteArray compact(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// A setting of the kind read from its property, holding one value per object.
template<typename Setting>
std::shared_ptr<ValueSetting> settingOf(const Json &property, const QList<QJsonValue> &values)
{
    // The id is fixed, so whatever refers to this setting must say "x", as masterSetting does in
    // flagsAndMasterSettings.
    auto setting = std::make_shared<Setting>(QStringLiteral("x"));
    setting->fromJson(property);
    // Each call stands for one edited object. Two values make a setting over two objects, and an
    // empty list leaves one for which no object has a value.
    for (const QJsonValue &value : values)
        setting->addValue(value);
    return setting;
}

// The icon setting's constructor takes a second argument, so settingOf() cannot build it.
std::shared_ptr<ValueSetting> iconSettingOf(const QList<QJsonValue> &values)
{
    auto setting = std::make_shared<StringIconSetting>(QStringLiteral("icon"), -1);
    setting->fromJson({ { "title", "Icon" } });
    for (const QJsonValue &value : values)
        setting->addValue(value);
    return setting;
}

// Flags such as "required" or "options" belong under "x-vrax-meta". A number's "minimum" and
// "maximum" stand beside the title instead, which is why settingFor() adds them to the finished
// property.
Json meta(const Json &flags)
{
    return { { "title", "X" }, { "x-vrax-meta", flags } };
}

// The value widget of the kind for the setting, loaded as its section loads it.
ValueSettingWidget *widgetFor(const QString &kind, const std::shared_ptr<ValueSetting> &setting, QWidget *parent)
{
    // The kind must be one of the nine names below: for any other the pointer stays null and is
    // used right after. The parent owns the new widget, so tests keep plain pointers to it.
    ValueSettingWidget *widget = nullptr;
    if (kind == QLatin1String("edit"))
        widget = new StringEditWidget(setting, parent);
    else if (kind == QLatin1String("integer"))
        widget = new IntegerWidget(setting, parent);
    else if (kind == QLatin1String("datetime"))
        widget = new StringDateTimeWidget(setting, parent);
    else if (kind == QLatin1String("information"))
        widget = new StringInformationWidget(setting, parent);
    else if (kind == QLatin1String("combo"))
        widget = new StringComboWidget(setting, parent);
    else if (kind == QLatin1String("lookuplist"))
        widget = new StringLookuplistWidget(setting, parent);
    else if (kind == QLatin1String("radio"))
        widget = new StringRadioWidget(setting, parent);
    else if (kind == QLatin1String("tags"))
        widget = new ArrayTagsWidget(setting, parent);
    else if (kind == QLatin1String("icon"))
        widget = new StringIconWidget(setting, parent);
    widget->resetValue(false);
    return widget;
}

// Builds the setting that widgetFor() expects for the same kind, so both must be given the same
// string. A kind that matches nothing here ends as an icon setting.
std::shared_ptr<ValueSetting> settingFor(const QString &kind, const Json &flags, const QList<QJsonValue> &values)
{
    // A copy, because the combo, radio and lookup kinds add entries of their own to the caller's
    // constant flags.
    Json withOptions = flags;
    if (kind == QLatin1String("edit"))
        return settingOf<StringEditSetting>(meta(flags), values);
    if (kind == QLatin1String("integer")) {
        Json property = meta(flags);
        // "noBounds" is a switch for this helper. With it the property has neither limit, and
        // integerUnchangedAtTheSmallestMinimum uses that to get the full 64-bit range; otherwise
        // numbers run from 0 to 100.
        if (!flags.contains("noBounds")) {
            property.insert("minimum", 0);
            property.insert("maximum", 100);
        }
        return settingOf<IntegerSetting>(property, values);
    }
    if (kind == QLatin1String("datetime"))
        return settingOf<StringDateTimeSetting>(meta(flags), values);
    if (kind == QLatin1String("information"))
        return settingOf<StringInformationSetting>(meta(flags), values);
    if (kind == QLatin1String("combo") || kind == QLatin1String("radio")) {
        // The keys are the values, the texts their labels. The object sorts by key, so "a" is the
        // first choice and "b" the second, and userEdits picks them by position.
        withOptions.insert("options", Json { { "a", "Alpha" }, { "b", "Beta" } });
        return kind == QLatin1String("combo") ? settingOf<StringComboSetting>(meta(withOptions), values)
                                              : settingOf<StringRadioSetting>(meta(withOptions), values);
    }
    if (kind == QLatin1String("lookuplist")) {
        withOptions.insert("href", "/lookups/x");
        auto setting = settingOf<StringLookuplistSetting>(meta(withOptions), values);
        // The entries of a lookup list are data apart from the property. They are handed in
        // directly here, so no server is needed, under the same address as "href" and with "entry"
        // as the key of each row.
        setting->addAdditionalData({ AdditionalDataKind::LookupList, "/lookups/x", "entry" },
            { { "type", "ARRAY" },
                { "values", QJsonArray { Json { { "entry", "a;Admins" } }, Json { { "entry", "b;Users" } } } } });
        return setting;
    }
    if (kind == QLatin1String("tags"))
        return settingOf<ArrayTagsSetting>(meta(flags), values);
    // The flags are dropped here, so a row for the icon kind cannot test "required" or another
    // flag.
    return iconSettingOf(values);
}

// The sections of a loaded page, by name.
SectionWidget *sectionOf(const MultiServerSettingsWidget &page, const QString &name)
{
    // Gives null when no section of the page has the name. The pointer found belongs to the page
    // and ends with it.
    for (SectionWidget *section : page.sectionWidgets()) {
        if (section->sectionName() == name)
            return section;
    }
    return nullptr;
}

// The search stops at the first widget with the id. The result is therefore null in two cases: no
// widget has the id, or the one that has it is not of the class asked for.
template<typename Widget> Widget *widgetOf(SectionWidget *section, const QString &settingId)
{
    for (ValueSettingWidget *widget : section->valueWidgets()) {
        if (widget->settingId() == settingId)
            return qobject_cast<Widget *>(widget);
    }
    return nullptr;
}

} // namespace MultiServerSettingsWidgetTest

using namespace MultiServerSettingsWidgetTest;

// Qt Test runs the slots in the order declared here, and a slot ending in "_data" fills the table
// for the one it is named after. Saves go to servers that live for the whole run, so a new test is
// best given a device index that the others do not edit: from takeOverAndOwnSave to
// resultsWindowRows the tests use indexes 3 to 7.
class TestMultiServerSettingsWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void loadedValuesAreNoChange_data();
    void loadedValuesAreNoChange();
    void userEdits();
    void fieldsFollowThePaneWidth_data();
    void fieldsFollowThePaneWidth();
    void integerUnchangedAtTheSmallestMinimum();
    void passwordShowsAndHides();
    void boundsBeyondSixtyFourBits_data();
    void boundsBeyondSixtyFourBits();
    void serverTextsStayText();
    void flagsAndMasterSettings();
    void inheritanceBox();
    void headerToggles();
    void savedBodies_data();
    void savedBodies();
    void nothingToSave();
    void takeOverAndOwnSave();
    void manager();
    void windowManagerShowsTheResults();
    void resultsWindowRows_data();
    void resultsWindowRows();
    void gallery_data();
    void gallery();

private:
    // A page over the devices, loaded; null after a failed check.
    std::unique_ptr<MultiServerSettingsWidget> loadedPage(
        SettingsServers &servers, const QList<QPair<int, int>> &devices);

    // Started once for the whole run with three servers, reached as at(0) to at(2). A device is
    // named by a pair of server and device index, both counted from 0.
    SettingsServers m_servers;
};

void TestMultiServerSettingsWidget::initTestCase()
{
    ThemedGallery::useDesktopStyle();
    // When a check in initTestCase fails, Qt Test runs none of the tests, so the others can rely
    // on running servers.
    QVERIFY(m_servers.start(SettingsServers::threeReleases(), 501));
}

// Qt Test calls this before every test function and also before every data row. Without it the
// status 500 set for the row "a failed schema" would still be in place for "a dropped values
// request", and requests of an earlier row would be counted again.
void TestMultiServerSettingsWidget::init()
{
    m_servers.clearFaults();
    m_servers.clearRequests();
}

void TestMultiServerSettingsWidget::loadedValuesAreNoChange_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QJsonObject>("flags");
    // One entry per edited object, so the length of the list is the number of objects.
    QTest::addColumn<QList<QJsonValue>>("values");
    // What the widget reports once loaded: the common value, null when the objects differ, or
    // undefined when no object has a value. Null and undefined are different results and must not
    // be mixed up in a row.
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<bool>("valid");
    const Json none;
    const Json required { { "required", true } };
    const QJsonValue null(QJsonValue::Null);
    const auto row = [](const char *name, const char *kind, const Json &flags, const QList<QJsonValue> &values,
                         const QJsonValue &value, bool valid = true) {
        // Qt Test checks the type of each streamed item against its column at run time. The typed
        // parameters of the lambda give the right types, so a row can be written with plain
        // literals.
        QTest::newRow(name) << QString(kind) << flags << values << value << valid;
    };
    row("edit, one object", "edit", none, { "abc" }, "abc");
    row("edit, objects agree", "edit", none, { "a", "a" }, "a");
    row("edit, objects differ", "edit", none, { "a", "b" }, null);
    // The two values differ, so the value is null as in the row before, but one object lacks a
    // required text and the widget is invalid. Differing alone is no error: the required integer
    // below, with 5 and 7, stays valid.
    row("edit, required, one empty", "edit", required, { "a", "" }, null, false);
    row("edit, required, one object", "edit", required, { "abc" }, "abc");
    row("edit, no value anywhere", "edit", none, {}, QJsonValue::Undefined);
    // Values of another type load as another value: still no change until the user edits.
    row("edit, a number loaded", "edit", none, { 3 }, QString());
    row("integer, one object", "integer", none, { 12 }, 12);
    row("integer, objects agree", "integer", none, { 5, 5 }, 5);
    row("integer, objects differ", "integer", none, { 5, 7 }, null);
    row("integer, required, objects differ", "integer", required, { 5, 7 }, null);
    row("integer, no value anywhere", "integer", none, {}, QJsonValue::Undefined);
    // The text loads as 0, which lies within 0 to 100. The widget must not take the step from
    // "abc" to 0 for an edit, or opening and saving a page would overwrite the server's value.
    row("integer, a text loaded", "integer", none, { "abc" }, 0);
    row("date, one object", "datetime", none, { "2024-05-01T10:00:00" }, "2024-05-01T10:00:00");
    // The loaded text comes back letter for letter, with its milliseconds and zone. A date set by
    // the user is written without both, as in "2024-06-01T08:00:00" in userEdits, so reformatting
    // on load would show up as a change.
    row("date, written otherwise", "datetime", none, { "2024-05-01T10:00:00.500Z" }, "2024-05-01T10:00:00.500Z");
    // A text that is no date is kept as well, so it is not lost by being shown in a date field.
    row("date, unreadable", "datetime", none, { "yesterday" }, "yesterday");
    row("date, objects differ", "datetime", none, { "2024-05-01T10:00:00", "2024-05-02T10:00:00" }, null);
    row("information", "information", none, { "[b]Note[/b]" }, "[b]Note[/b]");
    row("combo, one object", "combo", none, { "b" }, "b");
    row("combo, objects differ", "combo", none, { "a", "b" }, null);
    // No option has the value "z", yet the widget must report it and not fall back to the first
    // option.
    row("combo, value without option", "combo", none, { "z" }, "z");
    row("lookup, one object", "lookuplist", none, { "b" }, "b");
    row("lookup, objects differ", "lookuplist", none, { "a", "b" }, null);
    row("radio, one object", "radio", none, { "b" }, "b");
    row("radio, objects differ", "radio", none, { "a", "b" }, null);
    row("tags, one object", "tags", none, { QJsonArray { "x", "y" } }, QJsonArray { "x", "y" });
    // The file suffix is part of the value and must survive loading.
    row("icon with a suffix", "icon", none, { "server.png" }, "server.png");
    row("icon, objects differ", "icon", none, { "server.png", "router.svg" }, null);
}

void TestMultiServerSettingsWidget::loadedValuesAreNoChange()
{
    QFETCH(QString, kind);
    QFETCH(QJsonObject, flags);
    QFETCH(QList<QJsonValue>, values);
    QFETCH(QJsonValue, value);
    QFETCH(bool, valid);
    QWidget parent;
    const std::shared_ptr<ValueSetting> setting = settingFor(kind, flags, values);
    // The widget is a child of the local parent and is deleted with it at the end of the row.
    ValueSettingWidget *widget = widgetFor(kind, setting, &parent);
    QCOMPARE(widget->value(), value);
    QCOMPARE(widget->isValid(), valid);
    // Loading again, as the section does when its inheritance box is applied, is no edit either.
    widget->resetValue(false);
    QVERIFY(!widget->isChanged());
    QJsonObject changes;
    // The object must stay empty, without even a key holding null. In the rows with differing
    // objects value() is null, and a null that got in here would count as a change to write.
    widget->collectChange(changes);
    QVERIFY(changes.isEmpty());
}

void TestMultiServerSettingsWidget::fieldsFollowThePaneWidth_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QJsonValue>("value");
    QTest::newRow("edit") << "edit" << QJsonValue("abc");
    QTest::newRow("integer") << "integer" << QJsonValue(12);
    QTest::newRow("date") << "datetime" << QJsonValue("2024-05-01T10:00:00");
    QTest::newRow("combo") << "combo" << QJsonValue("b");
}

// A field takes the pane's width up to its comfortable 450 px and shrinks with a narrow pane, down to 200 px,
// instead of making the form scroll sideways.
void TestMultiServerSettingsWidget::fieldsFollowThePaneWidth()
{
    QFETCH(QString, kind);
    QFETCH(QJsonValue, value);
    QWidget pane;
    auto *layout = new QVBoxLayout(&pane);
    // Without margins the widget is as wide as the pane, so the field's width can be compared with
    // the pane's directly.
    layout->setContentsMargins(0, 0, 0, 0);
    ValueSettingWidget *widget = widgetFor(kind, settingFor(kind, {}, { value }), &pane);
    layout->addWidget(widget);
    // The field is found by position, as the second item of the widget's own layout. An item added
    // before it in one of the widgets would make this test measure the wrong one.
    QWidget *field = widget->layout()->itemAt(1)->widget();
    // 260 lies between the limits of 200 and 450, so the field has to fill the pane exactly.
    pane.resize(260, 300);
    pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pane));
    // A resize reaches the field through the event loop, so the width is polled and not read once.
    QTRY_COMPARE(field->width(), 260);
    QCOMPARE(widget->minimumSizeHint().width(), 200);
    // 700 is beyond the upper limit, so the field stops at 450 and leaves 250 pixels unused.
    pane.resize(700, 300);
    QTRY_COMPARE(field->width(), 450);
}

void TestMultiServerSettingsWidget::userEdits()
{
    QWidget parent;
    // Edit of one object, emptied by the user: the empty text is written.
    auto *single = static_cast<StringEditWidget *>(widgetFor("edit", settingFor("edit", {}, { "abc" }), &parent));
    // The same gesture has two meanings in this test. With one object, going from "abc" to empty
    // is a real edit; with two differing objects, below, an empty line means that nothing was
    // chosen.
    single->lineEdit()->clear();
    QCOMPARE(single->value(), QJsonValue(QString()));
    QVERIFY(single->isChanged());
    // Edit of two differing objects: typing sets the value, emptying gives the untouched state back.
    auto *differ = static_cast<StringEditWidget *>(widgetFor("edit", settingFor("edit", {}, { "a", "b" }), &parent));
    QCOMPARE(differ->lineEdit()->placeholderText(), QStringLiteral("<Unchanged>"));
    QTest::keyClicks(differ->lineEdit(), "c");
    QCOMPARE(differ->value(), QJsonValue("c"));
    QVERIFY(differ->isChanged());
    differ->lineEdit()->clear();
    QVERIFY(!differ->isChanged());
    // Integer of differing objects: a step up from "<Unchanged>" sets the minimum, a step back is no change.
    auto *integer = static_cast<IntegerWidget *>(widgetFor("integer", settingFor("integer", {}, { 5, 7 }), &parent));
    // The range starts at 0, so "<Unchanged>" takes the place one below it, at -1. A real 0 can
    // thus be told apart from no choice, and one step up leads from -1 to 0.
    QCOMPARE(integer->spinBox()->value(), -1);
    integer->spinBox()->stepBy(1);
    QCOMPARE(integer->value(), QJsonValue(0));
    QVERIFY(integer->isChanged());
    integer->spinBox()->stepBy(-1);
    QVERIFY(!integer->isChanged());
    // Combo: the user's choice counts.
    auto *combo = static_cast<StringComboWidget *>(widgetFor("combo", settingFor("combo", {}, { "a", "b" }), &parent));
    // The second option is "b", since the options are sorted by their values.
    combo->comboBox()->setCurrentIndex(1);
    QCOMPARE(combo->value(), QJsonValue("b"));
    QVERIFY(combo->isChanged());
    // Radio: a click.
    auto *radio = static_cast<StringRadioWidget *>(widgetFor("radio", settingFor("radio", {}, { "a", "b" }), &parent));
    radio->buttons().first()->click();
    QCOMPARE(radio->value(), QJsonValue("a"));
    QVERIFY(radio->isChanged());
    // Tags: Return in the input line adds one.
    auto *tags = static_cast<ArrayTagsWidget *>(
        widgetFor("tags", settingFor("tags", {}, { QJsonArray { "x", "y" } }), &parent));
    QTest::keyClicks(tags->tagsEdit()->inputLine(), "z");
    QTest::keyClick(tags->tagsEdit()->inputLine(), Qt::Key_Return);
    // The value is the whole list, with the new tag at its end, and not just the tag that was
    // added.
    QCOMPARE(tags->value(), QJsonValue(QJsonArray { "x", "y", "z" }));
    QVERIFY(tags->isChanged());
    // Date of one object, set to another day.
    auto *date = static_cast<StringDateTimeWidget *>(
        widgetFor("datetime", settingFor("datetime", {}, { "2024-05-01T10:00:00" }), &parent));
    date->dateTimeWidget()->setDateTime(QDateTime(QDate(2024, 6, 1), QTime(8, 0)));
    // Written to the second, without milliseconds or zone.
    QCOMPARE(date->value(), QJsonValue("2024-06-01T08:00:00"));
    QVERIFY(date->isChanged());
}

void TestMultiServerSettingsWidget::passwordShowsAndHides()
{
    QWidget parent;
    // Built without widgetFor(), which has no password kind. The one loaded value is empty, so the
    // line starts empty.
    StringPasswordWidget widget(settingOf<StringPasswordSetting>({ { "title", "Password" } }, { "" }), &parent);
    QLineEdit *line = widget.lineEdit();
    QCOMPARE(line->echoMode(), QLineEdit::Password);
    // An empty line offers no action; typing the first character brings the one that shows the
    // text.
    QVERIFY(line->actions().isEmpty());
    QTest::keyClicks(line, "s");
    QCOMPARE(line->actions(), QList<QAction *> { widget.showAction() });
    // A line edit draws an action as its icon alone, so without an icon the user would have
    // nothing to click.
    QVERIFY(!widget.showAction()->icon().isNull());
    widget.showAction()->trigger();
    QCOMPARE(line->echoMode(), QLineEdit::Normal);
    // The two actions replace each other, so the line holds exactly one of them while it has text.
    // Comparing the whole list also catches one that was added twice.
    QCOMPARE(line->actions(), QList<QAction *> { widget.hideAction() });
    widget.hideAction()->trigger();
    QCOMPARE(line->echoMode(), QLineEdit::Password);
    QCOMPARE(line->actions(), QList<QAction *> { widget.showAction() });
    // Showing and hiding changes how the text is drawn and leaves the value alone.
    QCOMPARE(widget.value(), QJsonValue("s"));
}

void TestMultiServerSettingsWidget::integerUnchangedAtTheSmallestMinimum()
{
    QWidget parent;
    auto *widget = static_cast<IntegerWidget *>(
        widgetFor("integer", settingFor("integer", { { "noBounds", true } }, { 5, 7 }), &parent));
    // Without bounds the range begins at the smallest 64-bit number and no number is left below
    // it. "<Unchanged>" therefore sits on the minimum itself; taking one off, as for the range
    // from 0, would overflow.
    QCOMPARE(widget->spinBox()->value(), std::numeric_limits<qint64>::min());
    QCOMPARE(widget->spinBox()->text(), QStringLiteral("<Unchanged>"));
    // The state has to be reported as null, not as the number the spin box holds, or saving would
    // write that number to both objects.
    QCOMPARE(widget->value(), QJsonValue(QJsonValue::Null));
    QVERIFY(!widget->isChanged());
}

// JSON numbers arrive as doubles, while the setting keeps its bounds as 64-bit integers. The rows
// pin down the conversion: fractions are cut off towards zero, and what does not fit becomes the
// nearest limit.
void TestMultiServerSettingsWidget::boundsBeyondSixtyFourBits_data()
{
    QTest::addColumn<double>("bound");
    QTest::addColumn<qint64>("expected");
    QTest::newRow("2.9") << 2.9 << qint64(2);
    // Cut towards zero, this gives -2; rounding down would give -3.
    QTest::newRow("-2.9") << -2.9 << qint64(-2);
    // Converting a double that is out of range to an integer is undefined in C++, so the limit
    // must be applied before the conversion.
    QTest::newRow("1e30") << 1e30 << std::numeric_limits<qint64>::max();
    QTest::newRow("-1e30") << -1e30 << std::numeric_limits<qint64>::min();
    // The edge case: 2^63 is 9223372036854775808, one more than the largest qint64. That largest
    // number itself turns into 2^63 as a double, so a check with "greater than" would let this
    // bound through.
    QTest::newRow("2^63") << 9223372036854775808.0 << std::numeric_limits<qint64>::max();
}

void TestMultiServerSettingsWidget::boundsBeyondSixtyFourBits()
{
    QFETCH(double, bound);
    QFETCH(qint64, expected);
    IntegerSetting setting(QStringLiteral("x"));
    // Minimum and maximum get the same number, so one row covers both conversions.
    setting.fromJson({ { "minimum", bound }, { "maximum", bound } });
    QCOMPARE(setting.minimum(), expected);
    QCOMPARE(setting.maximum(), expected);
}

void TestMultiServerSettingsWidget::serverTextsStayText()
{
    QWidget parent;
    auto setting = settingOf<StringEditSetting>(
        { { "title", "<b>Name</b> %1" }, { "x-vrax-meta", Json { { "required", true } } } }, { "a" });
    StringEditWidget edit(setting, &parent);
    // The title must be the first label that findChild() meets in the widget.
    const QLabel *title = edit.findChild<QLabel *>();
    // The red star of a required setting needs rich text, so the server's title has to be escaped
    // before it is put beside it. The "%1" in the title must come out as it is, which fails if
    // arguments are filled in after the title.
    QCOMPARE(title->textFormat(), Qt::RichText);
    QCOMPARE(title->text(),
        QStringLiteral("<font style='font-weight:bold; color:#E3063D;'>*</font> &lt;b&gt;Name&lt;/b&gt; %1"));
    auto plain = settingOf<StringEditSetting>({ { "title", "<i>Plain</i>" } }, { "a" });
    StringEditWidget other(plain, &parent);
    // Without a star the label is plain text, which shows tags as typed, so nothing needs
    // escaping.
    QCOMPARE(other.findChild<QLabel *>()->textFormat(), Qt::PlainText);
    // Two kinds of markup in one text: HTML from the server must be shown as text, while [b] and
    // [br] are turned into tags. The escaping has to come first, since afterwards it would also
    // break the tags just made.
    auto info = settingOf<StringInformationSetting>({ { "title", "Note" } }, { "<img src=x>[b]Note[/b][br]Text" });
    StringInformationWidget information(info, &parent);
    const QString shown = information.notification()->messageLabel()->text();
    QVERIFY2(shown.contains("&lt;img src=x&gt;<b>Note</b><br/>Text"), qPrintable(shown));
    auto combo = settingOf<StringComboSetting>(
        { { "title", "C" }, { "x-vrax-meta", Json { { "options", Json { { "a", "<u>x</u>[b]Fast[/b]" } } } } } },
        { "a" });
    StringComboWidget comboWidget(combo, &parent);
    // Combo items follow the same rule as the information text: <u> is escaped and [b] becomes
    // <b>.
    QCOMPARE(comboWidget.comboBox()->itemText(0), QStringLiteral("&lt;u&gt;x&lt;/u&gt;<b>Fast</b>"));
    // Radio labels differ from combo items: the tags are expected literally, neither escaped nor
    // turned into formatting.
    auto radio = settingOf<StringRadioSetting>(
        { { "title", "R" }, { "x-vrax-meta", Json { { "options", Json { { "a", "<b>A</b> & B" } } } } } }, { "a" });
    StringRadioWidget radioWidget(radio, &parent);
    // On a button a "&" would mark a shortcut and vanish.
    QCOMPARE(shownMnemonicText(radioWidget.buttons().first()->text()), QStringLiteral("<b>A</b> & B"));
    auto icon = std::make_shared<StringIconSetting>(QStringLiteral("icon"), -1);
    icon->fromJson({ { "title", "Icons & Logos" } });
    StringIconWidget iconWidget(icon, &parent);
    QCOMPARE(shownMnemonicText(iconWidget.findChild<CustomToolButton *>()->text()), QStringLiteral("Icons & Logos"));
}

void TestMultiServerSettingsWidget::flagsAndMasterSettings()
{
    Json sectionProperty { { "title", "S" } };
    SectionSetting section(QStringLiteral("basic"));
    section.fromJson(sectionProperty);
    // settingOf() gives the master the id "x", which the dependent setting names below. It starts
    // as "off", and the dependent setting asks for "on", so that one begins hidden.
    auto master = settingOf<StringRadioSetting>(
        { { "title", "Mode" }, { "x-vrax-meta", Json { { "options", Json { { "on", "On" }, { "off", "Off" } } } } } },
        { "off" });
    auto dependent = std::make_shared<StringEditSetting>(QStringLiteral("detail"));
    dependent->fromJson({ { "title", "Detail" },
        { "x-vrax-meta", Json { { "masterSetting", "x" }, { "masterValues", QJsonArray { "on" } } } } });
    dependent->addValue("d");
    // Two values stand for two objects, and that is the case in which "notInMulti" hides a
    // setting.
    auto multiHidden = std::make_shared<StringEditSetting>(QStringLiteral("multi"));
    multiHidden->fromJson({ { "title", "Multi" }, { "x-vrax-meta", Json { { "notInMulti", true } } } });
    multiHidden->addValue("a");
    multiHidden->addValue("b");
    section.addSetting(master);
    section.addSetting(dependent);
    section.addSetting(multiHidden);
    QWidget parent;
    SectionWidget widget(section, &parent);
    widget.buildWidgetsForSectionSetting();
    auto *detail = widgetOf<StringEditWidget>(&widget, "detail");
    auto *multi = widgetOf<StringEditWidget>(&widget, "multi");
    // isVisible() would be false for every widget here, because the parent window is not shown.
    // isShown() tells the section's own decision apart from that.
    QVERIFY(!detail->isShown());
    QVERIFY(!multi->isShown());
    // The options are ordered by value: off, on.
    widgetOf<StringRadioWidget>(&widget, "x")->buttons().last()->click();
    QVERIFY(detail->isShown());
    // A change of the hidden widget never counts.
    multi->lineEdit()->setText("c");
    // "detail" is shown now but unedited, and "multi" was edited but is hidden, so the master's
    // new value is left as the single entry.
    QCOMPARE(widget.changes(), (Json { { "x", "on" } }));
    QCOMPARE(widget.countChanges(), 1);
}

void TestMultiServerSettingsWidget::inheritanceBox()
{
    SectionSetting section(QStringLiteral("windowsconnection"));
    section.fromJson({ { "title", "Credentials" }, { "x-vrax-meta", Json { { "inheritable", true } } } });
    auto user = std::make_shared<StringEditSetting>(QStringLiteral("windowsuser"));
    user->fromJson({ { "title", "User" } });
    // The values, the shadowed values and the inherited flags are parallel lists with one entry
    // per object. Two of each describe two objects: the first inherits, the second does not, both
    // read "probe-admin" now and both would read "own" in the other state.
    user->addValue("probe-admin");
    user->addValue("probe-admin");
    user->addShadowedValue("own");
    user->addShadowedValue("own");
    section.addSetting(user);
    section.addInherited(true);
    section.addInherited(false);
    QWidget parent;
    SectionWidget widget(section, &parent);
    widget.buildWidgetsForSectionSetting();
    CustomCheckBox *box = widget.inheritedBox();
    auto *edit = widgetOf<StringEditWidget>(&widget, "windowsuser");
    // One object inherits and the other does not, so the box is partly checked. In this state the
    // fields are locked, and the section still counts as valid.
    QCOMPARE(box->checkState(), Qt::PartiallyChecked);
    QVERIFY(!edit->isEnabled());
    QVERIFY(widget.isValid());
    // Partly checked to checked: no switch of the values, one change.
    box->click();
    QCOMPARE(box->checkState(), Qt::Checked);
    QCOMPARE(edit->lineEdit()->text(), QStringLiteral("probe-admin"));
    QCOMPARE(widget.countChanges(), 1);
    // The box reports itself under the key "_inherited" beside the settings' ids, so its switch
    // counts like any other change.
    QCOMPARE(widget.changes(), (Json { { "_inherited", true } }));
    // Unchecked: the values of the other state, editable.
    box->click();
    QCOMPARE(box->checkState(), Qt::Unchecked);
    QVERIFY(edit->isEnabled());
    QCOMPARE(edit->lineEdit()->text(), QStringLiteral("own"));
    // The text is typed at the end of "own", which makes "owner".
    QTest::keyClicks(edit->lineEdit(), "er");
    // The edited field and the box are two changes in one section. The value alone would not do,
    // because it belongs to the state in which nothing is inherited.
    QCOMPARE(widget.changes(), (Json { { "windowsuser", "owner" }, { "_inherited", false } }));
    // The reset must bring back the partly checked state too, which a user cannot reach by
    // clicking through checked and unchecked as above.
    widget.resetSettingChanges();
    QCOMPARE(box->checkState(), Qt::PartiallyChecked);
    QCOMPARE(widget.countChanges(), 0);
    QVERIFY(widget.changes().isEmpty());
}

void TestMultiServerSettingsWidget::headerToggles()
{
    SectionHeaderWidget header(QStringLiteral("Title"), nullptr);
    // The points below depend on this size: x runs from 0 to 199 and y from 0 to 47.
    header.resize(200, 48);
    header.show();
    QVERIFY(QTest::qWaitForWindowExposed(&header));
    QSignalSpy toggled(&header, &SectionHeaderWidget::toggled);
    QTest::mouseClick(&header, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(toggled.count(), 1);
    QTest::mousePress(&header, Qt::LeftButton, {}, QPoint(10, 10));
    // Released at x = 250, well outside the header, so the press is called off as with a button.
    QTest::mouseRelease(&header, Qt::LeftButton, {}, QPoint(250, 10));
    QCOMPARE(toggled.count(), 1);
    QTest::mouseClick(&header, Qt::RightButton, {}, QPoint(10, 10));
    QCOMPARE(toggled.count(), 1);
    QTest::mousePress(&header, Qt::LeftButton, {}, QPoint(10, 10));
    // The point (200, 48) lies one pixel past the last one, (199, 47), and still toggles: the edge
    // counts as inside when the button is released.
    QTest::mouseRelease(&header, Qt::LeftButton, {}, QPoint(200, 48));
    QCOMPARE(toggled.count(), 2);
}

std::unique_ptr<MultiServerSettingsWidget> TestMultiServerSettingsWidget::loadedPage(
    SettingsServers &servers, const QList<QPair<int, int>> &devices)
{
    // The page must be checked for null by the caller with QVERIFY, because a failed check in a
    // helper could not end the calling test.
    auto page = std::make_unique<MultiServerSettingsWidget>();
    page->resize(900, 700);
    MultiServerSettingsObjectList objects;
    for (const auto &[server, index] : devices)
        objects.push_back(std::make_unique<MultiServerSettingsDeviceObject>(servers.device(server, index)));
    // The objects are handed over to the page, and with this call a session is opened at the
    // manager.
    page->createSettingsPage(std::move(objects));
    // The id stays null when the manager refuses the session, as it does while another one is
    // saving.
    if (page->sessionId().isNull())
        return nullptr;
    // Loading runs on through the event loop after the call has returned. The sections appear once
    // the servers have answered, so their presence is the sign that the page can be used.
    if (!QTest::qWaitFor([&] { return !page->sectionWidgets().isEmpty(); }, TestWaits::bound))
        return nullptr;
    return page;
}

void TestMultiServerSettingsWidget::savedBodies_data()
{
    QTest::addColumn<int>("device"); // of the second server; -1 for the first device of each of the three
    QTest::addColumn<QString>("edit");
    // The exact body each device must receive: the changed settings, grouped by section, and
    // nothing that was merely loaded.
    QTest::addColumn<QJsonObject>("body");
    QTest::newRow("a text over three servers") << -1 << "host" << Json { { "basic", Json { { "host", "10.1.1.1" } } } };
    QTest::newRow("priorities that differ, set")
        << -1 << "priority" << Json { { "basic", Json { { "priority", "5" } } } };
    QTest::newRow("a text cleared") << 2 << "domain"
                                    << Json { { "windowsconnection", Json { { "windowsdomain", "" } } } };
    QTest::newRow("in a collapsed section")
        << -1 << "discovery" << Json { { "additionalinfogroup", Json { { "discovery", "auto" } } } };
    QTest::newRow("inheritance switched")
        << 6 << "inheritance" << Json { { "windowsconnection", Json { { "_inherited", false } } } };
}

void TestMultiServerSettingsWidget::savedBodies()
{
    QFETCH(int, device);
    QFETCH(QString, edit);
    QFETCH(QJsonObject, body);
    // The first device gets another priority than the other two, so the page starts with no stars.
    // This is set before the page loads, as the page shows the values of that moment.
    m_servers.at(0).server->simulation().withState(
        [this](VraxSim::DataSet &data, auto &, auto &) { data.setPriority(m_servers.at(0).devices.at(0).id, 2); });
    m_servers.at(1).server->simulation().withState([this](VraxSim::DataSet &data, auto &, auto &) {
        // The device's own credentials, in use.
        data.node(m_servers.at(1).devices.at(2).id)->editDetails().settings
            = Json { { "windowsconnection", Json { { "_inherited", false }, { "windowsdomain", "corp.local" } } } };
    });
    // A negative device number stands for the first device of all three servers, and the one edit
    // must then reach each of them.
    const QList<QPair<int, int>> devices = device < 0 ? QList<QPair<int, int>> { { 0, 0 }, { 1, 0 }, { 2, 0 } }
                                                      : QList<QPair<int, int>> { { 1, device } };
    std::unique_ptr<MultiServerSettingsWidget> page = loadedPage(m_servers, devices);
    QVERIFY(page);
    page->show();
    auto *save = page->findChild<CustomToolButton *>("btnSave");
    // Disabled after loading, which shows on a whole page that loaded values are no change.
    QVERIFY(!save->isEnabled());
    if (edit == QLatin1String("host")) {
        auto *host = widgetOf<StringEditWidget>(sectionOf(*page, "basic"), "host")->lineEdit();
        // Selected first, so that the typing replaces the loaded text and is not added to it.
        host->selectAll();
        QTest::keyClicks(host, "10.1.1.1");
    } else if (edit == QLatin1String("priority")) {
        PriorityWidget *stars = widgetOf<StringComboWidget>(sectionOf(*page, "basic"), "priority")->priorityWidget();
        QCOMPARE(stars->priority(), 0);
        QSignalSpy starred(stars, &PriorityWidget::priorityChanged);
        // Aims three pixels before the right edge of the fifth star. With stars of 20 pixels that
        // is x = 97, inside the range 80 to 99, which gives a priority of 5.
        QTest::mouseClick(stars, Qt::LeftButton, {}, QPoint(5 * stars->starSize() - 3, stars->height() / 2));
        QCOMPARE(starred.count(), 1);
    } else if (edit == QLatin1String("domain")) {
        SectionWidget *credentials = sectionOf(*page, "windowsconnection");
        QCOMPARE(credentials->inheritedBox()->checkState(), Qt::Unchecked);
        auto *domain = widgetOf<StringEditWidget>(credentials, "windowsdomain")->lineEdit();
        QCOMPARE(domain->text(), QStringLiteral("corp.local"));
        domain->selectAll();
        QTest::keyClick(domain, Qt::Key_Delete);
    } else if (edit == QLatin1String("discovery")) {
        SectionWidget *additional = sectionOf(*page, "additionalinfogroup");
        // The section stays collapsed while its radio button is clicked. A change in it has to be
        // saved although its widgets are out of sight.
        QVERIFY(additional->headerWidget()->isCollapsed());
        widgetOf<StringRadioWidget>(additional, "discovery")->buttons().last()->click();
    } else {
        // Nothing but the box is clicked, so the body holds "_inherited" alone and repeats none of
        // the values.
        sectionOf(*page, "windowsconnection")->inheritedBox()->click();
    }
    QTRY_VERIFY(save->isEnabled());
    // The load requests go to the same path as the save, so they must be forgotten before the
    // requests are counted below.
    m_servers.clearRequests();
    // The spy has to exist before the click, or it could miss the signal.
    QSignalSpy finished(page.get(), &MultiServerSettingsWidget::sessionFinished);
    save->click();
    QVERIFY(finished.wait(TestWaits::bound));
    for (const auto &[server, index] : devices) {
        const QString path = MultiServerSettingsDeviceObject(m_servers.device(server, index)).saveUrl().path();
        const QList<VraxSim::HttpRequest> patches = m_servers.at(server).server->requests(path);
        QCOMPARE(patches.size(), 1);
        // Compared byte for byte, so an extra key or a different type is noticed as well.
        QCOMPARE(patches.first().body, compact(body));
    }
}

void TestMultiServerSettingsWidget::nothingToSave()
{
    std::unique_ptr<MultiServerSettingsWidget> page = loadedPage(m_servers, { { 0, 0 }, { 1, 0 }, { 2, 0 } });
    QVERIFY(page);
    QCOMPARE(page->findChild<QLabel *>("lbChangesCount")->text(), QStringLiteral("No setting changes"));
    m_servers.clearRequests();
    // Return saves only with changes; with none nothing is sent.
    QTest::keyClick(page.get(), Qt::Key_Return);
    // Return could be ignored for other reasons, so the slot is also called directly: it must
    // refuse to send by itself.
    page->onSave();
    // No signal tells that nothing happened. The wait gives a request sent by mistake the time to
    // reach a server.
    QTest::qWait(300);
    for (int server = 0; server < 3; ++server) {
        for (const VraxSim::HttpRequest &request : m_servers.at(server).server->requests())
            QVERIFY(request.method != "PATCH");
    }
    // A change and its discard.
    auto *tags = widgetOf<ArrayTagsWidget>(sectionOf(*page, "basic"), "tags");
    QTest::keyClicks(tags->tagsEdit()->inputLine(), "lab");
    QTest::keyClick(tags->tagsEdit()->inputLine(), Qt::Key_Return);
    QCOMPARE(page->findChild<QLabel *>("lbChangesCount")->text(), QStringLiteral("Number of changes: 1"));
    // Discarding must bring back both signs of an unedited page: the text of the counter and the
    // disabled save button.
    page->findChild<CustomToolButton *>("btnDiscard")->click();
    QCOMPARE(page->findChild<QLabel *>("lbChangesCount")->text(), QStringLiteral("No setting changes"));
    QVERIFY(!page->findChild<CustomToolButton *>("btnSave")->isEnabled());
}

void TestMultiServerSettingsWidget::takeOverAndOwnSave()
{
    // The results window acknowledges every finished session, as the window manager has it do.
    MultiServerSettingsResultsWindow *results = nullptr;
    // The lambda writes to the local pointer, so the connection is kept and cut at the end. Left
    // in place, it would use a dead variable when a later test finishes a session.
    const QMetaObject::Connection shown = connect(MultiServerSettingsManager::instance(),
        &MultiServerSettingsManager::sessionFinished, this, [&results](const QUuid &id) {
            if (!results)
                results = new MultiServerSettingsResultsWindow;
            results->showSessionResults(id);
        });
    std::unique_ptr<MultiServerSettingsWidget> first = loadedPage(m_servers, { { 1, 3 } });
    QVERIFY(first);
    // The notice that a page has lost its session to another page. It must stay hidden when the
    // session ends through the page's own save.
    auto *error = first->findChild<QLabel *>("errorLabel");
    // The page's own save ends its session through the results: no notice.
    widgetOf<ArrayTagsWidget>(sectionOf(*first, "basic"), "tags")->tagsEdit()->addValue("x", true);
    // The tag is added from code and not typed, so the test emits the signal itself to tell the
    // page of the edit.
    emit widgetOf<ArrayTagsWidget>(sectionOf(*first, "basic"), "tags")->tagsEdit()->valuesChanged();
    QSignalSpy finished(first.get(), &MultiServerSettingsWidget::sessionFinished);
    first->findChild<CustomToolButton *>("btnSave")->click();
    QVERIFY(finished.wait(TestWaits::bound));
    QVERIFY(error->isHidden());
    QVERIFY(results);
    QCOMPARE(results->resultsModel()->rowCount(), 1);
    // Showing the results acknowledged the session, so the manager no longer knows its id.
    QVERIFY(MultiServerSettingsManager::instance()->getSessionPtr(finished.first().at(0).toUuid()) == nullptr);
    // Opened again, then taken over by another page.
    first->createSettingsPage([this] {
        MultiServerSettingsObjectList objects;
        objects.push_back(std::make_unique<MultiServerSettingsDeviceObject>(m_servers.device(1, 3)));
        return objects;
    }());
    QTRY_VERIFY_WITH_TIMEOUT(!first->sectionWidgets().isEmpty(), TestWaits::bound);
    // This page takes another device on another server. The first page loses its session all the
    // same, so the limit is one open session in all and not one per device.
    std::unique_ptr<MultiServerSettingsWidget> second = loadedPage(m_servers, { { 0, 3 } });
    QVERIFY(second);
    QVERIFY(!error->isHidden());
    QCOMPARE(error->text(), QStringLiteral("Settings are open in another window."));
    QVERIFY(second->findChild<QLabel *>("errorLabel")->isHidden());
    // Cut before the window is deleted, as the lambda would otherwise go on using the pointer.
    disconnect(shown);
    delete results;
}

void TestMultiServerSettingsWidget::manager()
{
    MultiServerSettingsManager *manager = MultiServerSettingsManager::instance();
    // Earlier tests may have left sessions behind. They are closed before the spy exists, so their
    // signals do not enter the counts below.
    manager->closeAllSessions();
    QSignalSpy closed(manager, &MultiServerSettingsManager::sessionClosed);
    // Without an object nothing can load: a session is made and dropped at once.
    QVERIFY(manager->createSession({}).isNull());
    QCOMPARE(closed.count(), 1);
    QVERIFY(manager->allSessionsClosable());
    MultiServerSettingsObjectList objects;
    objects.push_back(std::make_unique<MultiServerSettingsDeviceObject>(m_servers.device(0, 5)));
    // The id is returned while the session is still loading; the schema signal below tells when it
    // is ready to save.
    const QUuid id = manager->createSession(std::move(objects));
    QVERIFY(!id.isNull());
    // The manager owns the session, so this pointer is good only until the session is dropped.
    MultiServerSettingsSession *session = manager->getSessionPtr(id);
    QVERIFY(session);
    QSignalSpy generated(session, &MultiServerSettingsSession::schemaStructureGenerated);
    QVERIFY(generated.wait(TestWaits::bound));
    // Set after loading, because the values come from the same path and would be held up as well.
    // The 800 ms keep the session saving while the checks below run.
    m_servers.at(0).server->setFault(
        MultiServerSettingsDeviceObject(m_servers.device(0, 5)).saveUrl().path(), VraxSim::Fault::delay(800));
    session->saveSettings({ { "basic", Json { { "host", "h" } } } });
    QVERIFY(!manager->allSessionsClosable());
    // While saving, no new session and no close.
    MultiServerSettingsObjectList more;
    more.push_back(std::make_unique<MultiServerSettingsDeviceObject>(m_servers.device(0, 6)));
    closed.clear();
    // Refused outright: there is no id and no closing signal, unlike the call with an empty list
    // above, which makes a session and drops it.
    QVERIFY(manager->createSession(std::move(more)).isNull());
    QCOMPARE(closed.count(), 0);
    // Closing while a save runs sends the signal, but the session stays with the manager so that
    // the answers still find it.
    manager->closeSession(id);
    QCOMPARE(closed.count(), 1);
    QVERIFY(manager->getSessionPtr(id));
    // A null id is ignored, so the count stays at 1.
    manager->closeSession(QUuid());
    QCOMPARE(closed.count(), 1);
    QSignalSpy sessionFinished(manager, &MultiServerSettingsManager::sessionFinished);
    QVERIFY(sessionFinished.wait(TestWaits::bound));
    // A finished session is kept under its id so that its results can be fetched.
    QCOMPARE(manager->getFinishedSessionId(), id);
    // This drops the session, so the local pointer must not be used after it.
    session->acknowledgeResults();
    QVERIFY(manager->getFinishedSessionId().isNull());
    QVERIFY(manager->getSessionPtr(id) == nullptr);
}

void TestMultiServerSettingsWidget::windowManagerShowsTheResults()
{
    // The test does not call this object. It has to exist, because it opens the results window
    // when a session finishes.
    WindowManager windows;
    MultiServerSettingsObjectList objects;
    objects.push_back(std::make_unique<MultiServerSettingsDeviceObject>(m_servers.device(0, 7)));
    MultiServerSettingsManager *manager = MultiServerSettingsManager::instance();
    const QUuid id = manager->createSession(std::move(objects));
    QVERIFY(!id.isNull());
    MultiServerSettingsSession *session = manager->getSessionPtr(id);
    QSignalSpy generated(session, &MultiServerSettingsSession::schemaStructureGenerated);
    QVERIFY(generated.wait(TestWaits::bound));
    QSignalSpy closed(manager, &MultiServerSettingsManager::sessionClosed);
    session->saveSettings({ { "basic", Json { { "tags", QJsonArray { "rack-7" } } } } });
    // The session is closed once its results are acknowledged, so one closing signal covers both
    // the save and the showing of its results.
    QTRY_COMPARE_WITH_TIMEOUT(closed.count(), 1, TestWaits::bound);
    // The results were shown and acknowledged inside the session's end; the session is gone.
    QVERIFY(manager->getSessionPtr(id) == nullptr);
    MultiServerSettingsResultsWindow *window = nullptr;
    // The window is made by the window manager and found among the application's top-level
    // widgets. Hidden ones are passed over, since they may be left from elsewhere.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *results = qobject_cast<MultiServerSettingsResultsWindow *>(widget); results && results->isVisible())
            window = results;
    }
    QVERIFY(window);
    QCOMPARE(window->resultsModel()->rowCount(), 1);
    QCOMPARE(window->resultsModel()->index(0, 3).data().toString(), QStringLiteral("Success"));
    // Closing the window deletes it; the next result makes a new one.
    QPointer<MultiServerSettingsResultsWindow> closing(window);
    window->findChild<CustomToolButton *>("exitButton")->click();
    // The QPointer turns null when the window is destroyed, which may happen later in the event
    // loop, so it is polled.
    QTRY_VERIFY(closing.isNull());
}

void TestMultiServerSettingsWidget::resultsWindowRows_data()
{
    QTest::addColumn<QString>("failure");
    // One entry per server, in the order of the rows; the second server is the one that fails.
    QTest::addColumn<QList<bool>>("success");
    QTest::addColumn<QStringList>("messages"); // "" for the failed request's own message
    // A refused save concerns its own device alone, and the other two are saved.
    QTest::newRow("one refused save") << "patch" << QList<bool> { true, false, true }
                                      << QStringList { "Success", "Refused", "Success" };
    // An error while loading ends the whole session before anything is saved. The other two
    // objects are therefore marked as aborted and not as successful.
    QTest::newRow("a failed schema") << "schema" << QList<bool> { false, false, false }
                                     << QStringList { "Aborted", "", "Aborted" };
    QTest::newRow("a dropped values request")
        << "values" << QList<bool> { false, false, false } << QStringList { "Aborted", "", "Aborted" };
}

void TestMultiServerSettingsWidget::resultsWindowRows()
{
    QFETCH(QString, failure);
    QFETCH(QList<bool>, success);
    QFETCH(QStringList, messages);
    // Used for its addresses alone. Faults are set by path, and this object knows the paths of the
    // schema, the values and the save.
    const MultiServerSettingsDeviceObject failing(m_servers.device(1, 4));
    if (failure == QLatin1String("schema"))
        m_servers.at(1).server->setFault(failing.schemaUrl().path(), VraxSim::Fault::httpStatus(500));
    else if (failure == QLatin1String("values"))
        m_servers.at(1).server->setFault(
            failing.valuesUrl().path(), VraxSim::Fault::of(VraxSim::Fault::DropConnection));
    MultiServerSettingsObjectList objects;
    for (const auto &[server, index] : QList<QPair<int, int>> { { 0, 4 }, { 1, 4 }, { 2, 4 } })
        objects.push_back(std::make_unique<MultiServerSettingsDeviceObject>(m_servers.device(server, index)));
    MultiServerSettingsManager *manager = MultiServerSettingsManager::instance();
    const QUuid id = manager->createSession(std::move(objects));
    QVERIFY(!id.isNull());
    MultiServerSettingsSession *session = manager->getSessionPtr(id);
    // A failed load finishes the session without a save, so the spy is in place before the event
    // loop runs again.
    QSignalSpy finished(manager, &MultiServerSettingsManager::sessionFinished);
    if (failure == QLatin1String("patch")) {
        QSignalSpy generated(session, &MultiServerSettingsSession::schemaStructureGenerated);
        QVERIFY(generated.wait(TestWaits::bound));
        // The values and the save share the device's path: the refusal is set once the values are in.
        m_servers.at(1).server->setFault(
            failing.saveUrl().path(), VraxSim::Fault::replacedBody(R"({"code":400,"message":"Refused"})", 400));
        session->saveSettings({ { "basic", Json { { "host", "10.2.2.2" } } } });
    }
    QVERIFY(finished.wait(TestWaits::bound));
    MultiServerSettingsResultsWindow window;
    // Takes over the results and acknowledges the session, after which the manager has dropped it.
    // The model keeps what the checks below read.
    window.showSessionResults(id);
    QVERIFY(manager->getSessionPtr(id) == nullptr);
    const MultiServerSettingsActionResultsModel *model = window.resultsModel();
    QCOMPARE(model->rowCount(), 3);
    QCOMPARE(model->headerData(2, Qt::Vertical).toString(), QStringLiteral("Result"));
    // The rows keep the order in which the objects were added, so row 1 is "Server 2", the failing
    // one.
    for (int row = 0; row < 3; ++row) {
        QCOMPARE(model->index(row, 0).data().toString(), QStringLiteral("Server %1").arg(row + 1));
        QCOMPARE(model->index(row, 1).data().toString(), m_servers.at(row).devices.at(4).name);
        QCOMPARE(model->index(row, 2).data().toBool(), success.at(row));
        // The text of a failed request comes from the network layer or the server, so the test
        // asks just that there is one.
        if (messages.at(row).isEmpty())
            QVERIFY(!model->index(row, 3).data().toString().isEmpty());
        else
            QCOMPARE(model->index(row, 3).data().toString(), messages.at(row));
    }
    // The object that caused the failure must show its own reason, or the user could not tell it
    // from those that were aborted because of it.
    QVERIFY(!model->index(1, 3).data().toString().contains("Aborted"));
    // A rename the storage reports refreshes that object's name cell only.
    QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
    emit RAMObjectDataStorage::instance()->displayPropertiesUpdated({ m_servers.device(2, 4) });
    QCOMPARE(changed.count(), 1);
    // The third server's device is in row 2, and names are in column 1. One signal for this cell
    // means the other rows were left alone.
    QCOMPARE(changed.first().at(0).toModelIndex(), model->index(2, 1));
}

void TestMultiServerSettingsWidget::gallery_data()
{
    // Supplies the "dark" column that gallery() fetches.
    ThemedGallery::addThemeRows();
}

void TestMultiServerSettingsWidget::gallery()
{
    QFETCH(bool, dark);
    ThemedGallery::Run run(dark);
    // Three servers whose credentials read alike, one device using its own: the box is partly checked.
    SettingsServers servers;
    // This test has servers of its own, as it changes their setup. They are declared before the
    // page and so destroyed after it.
    QList<SettingsServers::ServerSetup> setups = SettingsServers::threeReleases();
    setups[2].settingTitles.clear();
    setups[2].probeId = 3;
    QVERIFY(servers.start(setups, dark ? 620 : 610));
    servers.at(1).server->simulation().withState([&servers](VraxSim::DataSet &data, auto &, auto &) {
        data.node(servers.at(1).devices.at(0).id)->editDetails().settings
            = Json { { "windowsconnection", Json { { "_inherited", false }, { "windowsuser", "local-admin" } } } };
        data.setPriority(servers.at(1).devices.at(0).id, 5);
    });
    std::unique_ptr<MultiServerSettingsWidget> page = loadedPage(servers, { { 0, 0 }, { 1, 0 }, { 2, 0 } });
    QVERIFY(page);
    SectionWidget *credentials = sectionOf(*page, "windowsconnection");
    QVERIFY(credentials);
    // Checked before the picture is taken, so that it surely shows the partly checked state.
    QCOMPARE(credentials->inheritedBox()->checkState(), Qt::PartiallyChecked);
    sectionOf(*page, "additionalinfogroup")->toggle(false);
    credentials->toggle(false);
    page->resize(640, 1500);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    // An exposed window may still have layout and paint events waiting; the short wait lets them
    // run before the grab.
    QTest::qWait(100);
    ThemedGallery::lingerIfAsked();
    // Taken before the host is edited, so the picture shows the page as loaded.
    const QImage editor = page->grab().toImage();
    // A save that one server refuses, and its results.
    servers.at(2).server->setFault(MultiServerSettingsDeviceObject(servers.device(2, 0)).saveUrl().path(),
        VraxSim::Fault::replacedBody(R"({"code":400,"message":"The host name is not valid."})", 400));
    auto *host = widgetOf<StringEditWidget>(sectionOf(*page, "basic"), "host")->lineEdit();
    host->selectAll();
    QTest::keyClicks(host, "10.0.0.99");
    // The spy listens to the manager here. The first argument of the signal is the session's id,
    // which the results window needs below.
    QSignalSpy finished(MultiServerSettingsManager::instance(), &MultiServerSettingsManager::sessionFinished);
    page->findChild<CustomToolButton *>("btnSave")->click();
    QVERIFY(finished.wait(TestWaits::bound));
    // No window manager exists in this test, so the results window is made and filled by hand.
    MultiServerSettingsResultsWindow window;
    window.resize(900, 260);
    window.showSessionResults(finished.first().at(0).toUuid());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(100);
    ThemedGallery::lingerIfAsked();
    const QImage results = window.grab().toImage();
    // The collecting covers both windows and ends before the warnings are read. A style sheet that
    // failed to parse would otherwise just leave a picture that looks wrong.
    run.stopCollecting();
    QVERIFY(run.parseWarnings().isEmpty());
    QVERIFY(ThemedGallery::saveBesideBinary(editor, QStringLiteral("multi-server-settings"), dark));
    QVERIFY(ThemedGallery::saveBesideBinary(results, QStringLiteral("multi-server-settings-results"), dark));
}

// Supplies main() for the test class. The moc file has to be included after it because a class
// with Q_OBJECT is declared in a source file and not in a header.
VRAX_APPLICATION_TEST_MAIN(TestMultiServerSettingsWidget)
#include "tst_multiserversettingswidget.moc"
