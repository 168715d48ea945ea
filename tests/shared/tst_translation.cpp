/*
 * Compiles tiny catalogues into the application's translations folder and checks which one the
 * translation singleton loads for a stored language. A test writes its files, sets the language,
 * loads by program prefix and then asks Qt to translate one known text. The singleton and the
 * folder are shared by the tests, so the cleanup after each one empties the folder and unsets the
 * language.
 */
#include "shared/AppSettings.h"
#include "shared/Translation.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// Catalogues are built by lrelease from small sources written by the test, one greeting per language.
class TestTranslation : public QObject
{
    Q_OBJECT

    QTemporaryDir m_sources;

    static QString translationsFolder()
    {
        return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QLatin1Char('/')
            + QGuiApplication::applicationDisplayName() + QStringLiteral("/translations");
    }

    // Writes a catalogue that turns "Hello" into `greeting` under `fileName` in the translations folder.
    bool writeCatalogue(const QString &fileName, const QString &greeting)
    {
        // The source stays in the temporary folder; just the compiled file goes where the
        // application looks. The greeting is put into the XML unescaped, so it must not contain
        // markup characters.
        const QString source = m_sources.filePath(fileName + QStringLiteral(".ts"));
        QFile ts(source);
        if (!ts.open(QIODevice::WriteOnly))
            return false;
        ts.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\">\n"
                                "<context><name>Greeting</name><message><source>Hello</source>"
                                "<translation>%1</translation></message></context>\n</TS>\n")
                     .arg(greeting)
                     .toUtf8());
        // Closing flushes the text to disk before lrelease, a separate process, reads it.
        ts.close();
        QDir().mkpath(translationsFolder());
        const int exitCode = QProcess::execute(QStringLiteral("/usr/lib/qt6/bin/lrelease"),
            { QStringLiteral("-silent"), source, QStringLiteral("-qm"),
                QDir(translationsFolder()).filePath(fileName) });
        // QProcess::execute gives a negative number when the tool cannot start or crashes, so that
        // counts as failure too.
        return exitCode == 0;
    }

private slots:
    void cleanup()
    {
        QDir(translationsFolder()).removeRecursively();
        Translation::instance()->setLanguage(QVariant());
    }

    // `stored` is the language set, `files` the catalogues present, `greeting` the expected
    // translation and `current` the language in effect after loading.
    void catalogueChoice_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("greeting");
        QTest::addColumn<QString>("current");
        const QStringList deAndEn = { "desktop_de.qm", "desktop_en.qm" };
        QTest::newRow("chosen language") << "de" << deAndEn << "Hallo de"
                                         << "de";
        QTest::newRow("no catalogue falls back to English") << "fr" << deAndEn << "Hallo en"
                                                            << "en";
        QTest::newRow("territory in the name is never found")
            << "de" << QStringList({ "desktop_de_AT.qm", "desktop_en.qm" }) << "Hallo en"
            << "en";
        QTest::newRow("other program's prefix is ignored")
            << "de" << QStringList({ "bug_courier_de.qm", "desktop_en.qm" }) << "Hallo en"
            << "en";
    }

    void catalogueChoice()
    {
        QFETCH(QString, stored);
        QFETCH(QStringList, files);
        QFETCH(QString, greeting);
        QFETCH(QString, current);
        // The greeting names its file: the last part after an underscore, cut to two characters.
        // "bug_courier_de.qm" gives "de.qm" and so "Hallo de", while "desktop_de_AT.qm" gives
        // "Hallo AT", so a wrongly chosen file shows in the text.
        for (const QString &file : files)
            QVERIFY(writeCatalogue(file, QStringLiteral("Hallo ") + file.section(QLatin1Char('_'), -1).left(2)));
        Translation *translation = Translation::instance();
        translation->setLanguage(stored);

        QVERIFY(translation->loadAppTranslation(QStringLiteral("desktop")));
        QCOMPARE(QCoreApplication::translate("Greeting", "Hello"), greeting);
        QCOMPARE(translation->locale().name().left(2), current);
        // Falling back does not overwrite the choice: with "fr" stored, the locale in effect is
        // English but the language is still "fr".
        QCOMPARE(translation->language(), stored);
    }

    void noCatalogueAtAllKeepsTheSourceTexts()
    {
        Translation::instance()->setLanguage(QStringLiteral("fr"));
        QVERIFY(!Translation::instance()->loadAppTranslation(QStringLiteral("desktop")));
        // Earlier tests loaded catalogues for the same text, so this also shows that none of them
        // is still in effect.
        QCOMPARE(QCoreApplication::translate("Greeting", "Hello"), QStringLiteral("Hello"));
    }

    void externalLanguagesListsCodesInNameOrder()
    {
        // French is written before German, so the expected order cannot come from the order of
        // creation, and the file with another prefix must be left out.
        for (const QString &file : { "desktop_fr.qm", "desktop_de.qm", "other_it.qm" })
            QVERIFY(writeCatalogue(file, QStringLiteral("x")));
        QCOMPARE(Translation::instance()->externalLanguages(QStringLiteral("desktop")), QStringList({ "de", "fr" }));
    }

    // Relies on the unset state that the cleanup restores after each test.
    void unsetLanguageFollowsTheSystem()
    {
        QVERIFY(Translation::instance()->isLanguageUnset());
        QCOMPARE(Translation::instance()->language(), Translation::systemLanguage());
    }

    void englishNativeNameIsPlain()
    {
        // The territory is dropped from the name, so no "British English" appears.
        QCOMPARE(Translation::nativeLanguageName(QStringLiteral("en_GB")), QStringLiteral("English"));
        QCOMPARE(Translation::nativeLanguageName(QStringLiteral("de")), QStringLiteral("Deutsch"));
    }

    void languageFormatsWhenNotFromTheSystem()
    {
        QVERIFY(writeCatalogue(QStringLiteral("desktop_de.qm"), QStringLiteral("Hallo")));
        Translation *translation = Translation::instance();
        translation->setLanguage(QStringLiteral("de"));
        QVERIFY(translation->loadAppTranslation(QStringLiteral("desktop")));
        translation->setUseSystemDateTimeFormat(false);
        const QString format = translation->dateTimeFormat(QLocale::LongFormat);
        QVERIFY(!format.contains(QLatin1String(" t")));
        // " t" is the time zone part of Qt's long format; the expected format is Qt's German one
        // without it.
        QCOMPARE(format, QLocale(QStringLiteral("de")).dateTimeFormat(QLocale::LongFormat).remove(QLatin1String(" t")));
        const QString date = translation->formatDate(QDate(2024, 3, 5), QLocale::LongFormat);
        QVERIFY2(date.contains(QStringLiteral("M\u00e4rz")), qPrintable(date));
        // The cleanup does not reset this switch, and the singleton outlives the test.
        translation->setUseSystemDateTimeFormat(true);
    }
};

VRAX_TEST_MAIN(TestTranslation)
#include "tst_translation.moc"
