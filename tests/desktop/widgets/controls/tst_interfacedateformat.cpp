#include "desktop/widgets/controls/CalendarWeekends.h"
#include "desktop/widgets/controls/InterfaceDateFormat.h"
#include "shared/Translation.h"
#include "support/InterfaceLanguage.h"
#include "support/TestEnvironment.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QTextCharFormat>
#include <QTimeEdit>
#include <QtTest>

namespace {

// A Thursday in December: the month and day names differ between the languages.
const QDateTime moment(QDate(2026, 12, 17), QTime(14, 30));

QDateTimeEdit *createEdit(const QString &kind)
{
    if (kind == QLatin1String("date"))
        return new QDateEdit(moment.date());
    if (kind == QLatin1String("time"))
        return new QTimeEdit(moment.time());
    return new QDateTimeEdit(moment);
}

// What the operating system's locale writes for that kind and type, without its time zone.
QString systemFormat(const QString &kind, QLocale::FormatType type)
{
    const QLocale system = QLocale::system();
    QString format = kind == QLatin1String("date") ? system.dateFormat(type)
        : kind == QLatin1String("time")            ? system.timeFormat(type)
                                                   : system.dateTimeFormat(type);
    return format.remove(QLatin1String(" t"));
}

// The system's format of that kind and type, written with the language's names.
void addSystemRow(const char *name, const QString &language, const QString &kind, QLocale::FormatType type)
{
    const QString format = systemFormat(kind, type);
    QTest::newRow(name) << language << true << kind << int(type) << format
                        << QLocale(language).toString(moment, format);
}

} // namespace

class TestInterfaceDateFormat : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { Translation::instance()->setUseSystemDateTimeFormat(true); }

    // With the setting on, the format is the system's (in the test session "d MMM yyyy", so the German month shows as
    // "Dez."); with it off, the language's own. The names are always the interface language's.
    void editsWriteAsTheInterface_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("fromSystem");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("text");

        const int shortType = QLocale::ShortFormat;
        const int longType = QLocale::LongFormat;
        QTest::newRow("de, own, short date") << "de" << false << "date" << shortType << "dd.MM.yy"
                                             << "17.12.26";
        QTest::newRow("de, own, long date") << "de" << false << "date" << longType << "dddd, d. MMMM yyyy"
                                            << "Donnerstag, 17. Dezember 2026";
        QTest::newRow("en, own, short date") << "en" << false << "date" << shortType << "M/d/yy"
                                             << "12/17/26";
        QTest::newRow("de, own, short date-time") << "de" << false << "datetime" << shortType << "dd.MM.yy HH:mm"
                                                  << "17.12.26 14:30";
        QTest::newRow("en, own, long date-time without time zone")
            << "en" << false << "datetime" << longType << "dddd, MMMM d, yyyy h:mm:ss AP"
            << "Thursday, December 17, 2026 2:30:00 PM";
        QTest::newRow("de, own, short time") << "de" << false << "time" << shortType << "HH:mm"
                                             << "14:30";
        QTest::newRow("en, own, short time") << "en" << false << "time" << shortType << "h:mm AP"
                                             << "2:30 PM";

        addSystemRow("de, system, short date", "de", "date", QLocale::ShortFormat);
        addSystemRow("de, system, long date", "de", "date", QLocale::LongFormat);
        addSystemRow("en, system, short date", "en", "date", QLocale::ShortFormat);
        addSystemRow("de, system, short date-time", "de", "datetime", QLocale::ShortFormat);
        addSystemRow("de, system, long date-time", "de", "datetime", QLocale::LongFormat);
        addSystemRow("de, system, short time", "de", "time", QLocale::ShortFormat);
    }

    void editsWriteAsTheInterface()
    {
        QFETCH(QString, language);
        QFETCH(bool, fromSystem);
        QFETCH(QString, kind);
        QFETCH(int, type);
        QFETCH(QString, format);
        QFETCH(QString, text);
        InterfaceLanguage chosen(language);
        QVERIFY(chosen.isInstalled());
        Translation::instance()->setUseSystemDateTimeFormat(fromSystem);

        const std::unique_ptr<QDateTimeEdit> edit(createEdit(kind));
        useInterfaceDateFormat(edit.get(), QLocale::FormatType(type));
        QCOMPARE(edit->displayFormat(), format);
        QCOMPARE(edit->text(), text);
        if (kind != QLatin1String("time")) {
            edit->setCalendarPopup(true);
            QCOMPARE(edit->calendarWidget()->locale(), QLocale(language));
        }
    }

    // A hidden calendar tells a screen reader of every date its edit is given: the pop-up is made as the edit's arrow
    // is clicked, not as dates are typed, then with the weekend's colour, also for an edit given its pop-up after
    // the format.
    void popUpCalendarWaitsUntilWanted_data()
    {
        QTest::addColumn<bool>("popUpFirst");
        QTest::newRow("pop-up set first") << true;
        QTest::newRow("pop-up set afterwards") << false;
    }

    void popUpCalendarWaitsUntilWanted()
    {
        QFETCH(bool, popUpFirst);
        InterfaceLanguage chosen(QStringLiteral("en"));
        QDateEdit edit(moment.date());
        edit.setCalendarPopup(popUpFirst);
        useInterfaceDateFormat(&edit);
        edit.setCalendarPopup(true);
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        QTest::keyClick(&edit, Qt::Key_Up);
        edit.setDate(moment.date().addDays(3));
        QVERIFY(!edit.findChild<QCalendarWidget *>());
        QTest::mouseClick(&edit, Qt::LeftButton, {}, QPoint(edit.width() - 6, edit.height() / 2));
        QCalendarWidget *calendar = edit.findChild<QCalendarWidget *>();
        QVERIFY(calendar);
        QTRY_VERIFY(calendar->isVisible());
        QCOMPARE(calendar->weekdayTextFormat(Qt::Saturday).foreground().color(), weekendTextColor());
        QVERIFY(!calendar->weekdayTextFormat(Qt::Wednesday).hasProperty(QTextFormat::ForegroundBrush));
    }
};

VRAX_TEST_MAIN(TestInterfaceDateFormat)
#include "tst_interfacedateformat.moc"
