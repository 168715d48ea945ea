/*
 * Compares the translation sources (.ts) in the source tree with the compiled catalogues (.qm)
 * built into the client. A small XML reader turns each source file into a flat list of entries,
 * and the tests walk that list: one looks for faults in the entries themselves, the others use
 * them as the expected answers of QTranslator, the resource system and the running application.
 * The Translation object is shared by the whole process, so cleanup() puts it back to English
 * after each test.
 */
#include "desktop/dialogs/DialogResources.h"
#include "shared/Translation.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// One message of a catalogue. A plain entry has its single text in forms; a numerus entry has the
// singular first and the plural last, an order the checks below rely on.
struct CatalogueEntry
{
    QString context;
    QString source;
    QString comment;
    bool numerus = false;
    QString state; // the translation's type attribute: empty when finished
    QStringList forms;
};

QString catalogueSource(const QString &language)
{
    return TestEnvironment::sourceDir() + QStringLiteral("/desktop/resources/translations/desktop_%1.ts").arg(language);
}

// Expects the reader on the start tag of a message and leaves it on the matching end tag. Each
// child has to be consumed whole, by readElementText(), the inner loop or skipCurrentElement(),
// because readNextStartElement() would otherwise step into it.
CatalogueEntry readMessage(QXmlStreamReader &xml, const QString &context)
{
    CatalogueEntry entry;
    entry.context = context;
    // Attributes belong to the reader's current element, so they are taken before the loop moves
    // on; a missing attribute reads as empty and gives false.
    entry.numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("source")) {
            entry.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("comment")) {
            entry.comment = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            entry.state = xml.attributes().value(QLatin1String("type")).toString();
            if (!entry.numerus) {
                entry.forms.append(xml.readElementText());
                continue;
            }
            // A plural translation holds one child element per form instead of text.
            while (xml.readNextStartElement())
                entry.forms.append(xml.readElementText());
        } else {
            xml.skipCurrentElement();
        }
    }
    return entry;
}

// Returns an empty list both for a file that cannot be opened and for broken XML, so one isEmpty()
// check covers both and no half-read catalogue gets through.
QList<CatalogueEntry> readCatalogue(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<CatalogueEntry> entries;
    QXmlStreamReader xml(&file);
    QString context;
    // Goes through the tokens without regard to depth: the last name element seen is the context
    // of the messages that follow it.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("message"))
            entries.append(readMessage(xml, context));
    }
    return xml.hasError() ? QList<CatalogueEntry>() : entries;
}

// The numbered arguments (%1 ... %99, also as %L1) a text fills in; a translation that drops or adds one makes
// arg() put values in the wrong place.
QStringList argumentsOf(const QString &text)
{
    // "%1 of %L2" gives 1 and 2, and "%12" gives 12. "%n" has no digit and is not caught, so
    // faultOf() looks for it separately.
    static const QRegularExpression argument(QStringLiteral("%L?([0-9]{1,2})"));
    QStringList numbers;
    for (auto it = argument.globalMatch(text); it.hasNext();)
        numbers.append(it.next().captured(1));
    // Order and repetition do not count: "%2 %1 %2" gives the same list as "%1 %2".
    numbers.sort();
    numbers.removeDuplicates();
    return numbers;
}

QString describe(const CatalogueEntry &entry, const QString &fault)
{
    // The arg() overload with several strings replaces all places in one pass. Chained calls would
    // also fill a %1 or %2 that stands in the source text itself.
    return QStringLiteral("%1 \"%2\": %3").arg(entry.context, entry.source, fault);
}

// Returns the first fault found, or an empty string when there is none. The number of plural forms
// is checked before first and last form are told apart.
QString faultOf(const CatalogueEntry &entry)
{
    if (!entry.state.isEmpty())
        return describe(entry, entry.state);
    if (entry.numerus && entry.forms.size() != 2)
        return describe(entry, QStringLiteral("%1 plural forms instead of 2").arg(entry.forms.size()));
    for (const QString &form : entry.forms) {
        if (form.isEmpty())
            return describe(entry, QStringLiteral("empty translation"));
    }
    // Only the plural has to show the number; a singular may put it in words, as in "one file".
    if (entry.numerus && entry.source.contains(QLatin1String("%n"))
        && !entry.forms.last().contains(QLatin1String("%n")))
        return describe(entry, QStringLiteral("the plural form lacks %n"));
    if (argumentsOf(entry.forms.last()) != argumentsOf(entry.source))
        return describe(entry, QStringLiteral("other arguments than the source"));
    return QString();
}

QList<CatalogueEntry> pluralEntries(const QList<CatalogueEntry> &entries)
{
    QList<CatalogueEntry> plurals;
    std::copy_if(entries.cbegin(), entries.cend(), std::back_inserter(plurals),
        [](const CatalogueEntry &entry) { return entry.numerus; });
    return plurals;
}

// The two catalogues the client ships.
void addLanguageRows()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("German") << "de";
    QTest::newRow("English") << "en";
}

// The callers pass constData() on, so the returned array has to live as long as that pointer: in a
// variable, or as a temporary within one full expression.
QByteArray utf8(const QString &text)
{
    return text.toUtf8();
}

} // namespace

// The catalogues the client ships: their sources are complete, and the built-in files translate what they say.
class TestCatalogues : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        Translation::instance()->setLanguage(QStringLiteral("en"));
        Translation::instance()->loadAppTranslation(QStringLiteral("desktop"));
        Translation::instance()->installQtTranslations(qApp);
    }

    void everyEntryIsFinished_data() { addLanguageRows(); }

    void everyEntryIsFinished()
    {
        QFETCH(QString, language);
        const QList<CatalogueEntry> entries = readCatalogue(catalogueSource(language));
        // Without this check an unreadable catalogue would pass, as the loop below would have
        // nothing to find fault with.
        QVERIFY2(!entries.isEmpty(), qPrintable(catalogueSource(language)));
        QStringList faults;
        for (const CatalogueEntry &entry : entries) {
            const QString fault = faultOf(entry);
            if (!fault.isEmpty())
                faults.append(fault);
        }
        // Shows at most 20 faults, to keep the message readable.
        QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 20).join(QLatin1Char('\n'))));
        // Guards pluralEntriesFollowTheCount(), which would check nothing if no entry had plural
        // forms.
        QVERIFY(!pluralEntries(entries).isEmpty());
    }

    void pluralEntriesFollowTheCount_data() { addLanguageRows(); }

    // The built-in catalogue, as lrelease compiled it, picks the singular for one and the plural for more.
    void pluralEntriesFollowTheCount()
    {
        QFETCH(QString, language);
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(":/app/desktop_%1.qm").arg(language)));
        for (const CatalogueEntry &entry : pluralEntries(readCatalogue(catalogueSource(language)))) {
            const QByteArray context = utf8(entry.context);
            const QByteArray source = utf8(entry.source);
            const QByteArray comment = utf8(entry.comment);
            const char *disambiguation = entry.comment.isEmpty() ? nullptr : comment.constData();
            // QTranslator only picks the form and leaves "%n" in the text;
            // QCoreApplication::translate() is what fills in the number. The result can therefore
            // be compared with the raw form from the source file.
            const QString one = translator.translate(context.constData(), source.constData(), disambiguation, 1);
            const QString many = translator.translate(context.constData(), source.constData(), disambiguation, 5);
            QVERIFY2(one == entry.forms.first(), qPrintable(describe(entry, one)));
            QVERIFY2(many == entry.forms.last(), qPrintable(describe(entry, many)));
        }
    }

    // A translated resource path (the quick tips name their pictures through the catalogue) must name a picture the
    // client carries, or the tip shows none; the German tips show German screenshots wherever the English picture
    // shows the client's own texts (the search results and the clone dialog serve two tips each).
    void resourcePathsNameExistingResources()
    {
        // The tips' pictures are registered when the dialogs first need them, as in the client.
        initDialogResources();
        QStringList german;
        for (const CatalogueEntry &entry : readCatalogue(catalogueSource(QStringLiteral("de")))) {
            if (!entry.source.startsWith(QLatin1String(":/")))
                continue;
            QVERIFY2(QFile::exists(entry.forms.first()), qPrintable(describe(entry, entry.forms.first())));
            // An entry that keeps the source path uses the English picture in German too, and is
            // left out of the list.
            if (entry.forms.first() != entry.source)
                german.append(entry.forms.first());
        }
        german.sort();
        QCOMPARE(german,
            QStringList({ ":/quicktips/DE_compare_sensors", ":/quicktips/DE_edit_multiple_objects",
                ":/quicktips/DE_import_devicetools", ":/quicktips/DE_manage_value_table",
                ":/quicktips/DE_manage_value_table", ":/quicktips/DE_restart_core", ":/quicktips/DE_zoom_device_tree",
                ":/quicktips/DE_zoom_device_tree" }));
    }

    void settingsOfferGermanAndEnglish()
    {
        QCOMPARE(Translation::builtInLanguages(QStringLiteral("desktop")), QStringList({ "de", "en" }));
    }

    // With German chosen, the start-up's two calls put the client's texts and Qt's own into German.
    void germanClientAndQtTexts()
    {
        const QList<CatalogueEntry> entries = readCatalogue(catalogueSource(QStringLiteral("de")));
        // A plain entry is needed because the lookup below passes no count.
        const auto plain = std::find_if(
            entries.cbegin(), entries.cend(), [](const CatalogueEntry &entry) { return !entry.numerus; });
        QVERIFY(plain != entries.cend());
        Translation *translation = Translation::instance();
        // The language comes first: loadAppTranslation() is given only the catalogue's name and
        // has to take the language from the object.
        translation->setLanguage(QStringLiteral("de"));
        QVERIFY(translation->loadAppTranslation(QStringLiteral("desktop")));
        QCOMPARE(QCoreApplication::translate(utf8(plain->context).constData(), utf8(plain->source).constData(),
                     plain->comment.isEmpty() ? nullptr : utf8(plain->comment).constData()),
            plain->forms.first());
        QCOMPARE(translation->installQtTranslations(qApp), 4);
        // This text belongs to Qt, so it turns German only through Qt's own catalogue, not the
        // client's.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
    }
};

VRAX_TEST_MAIN(TestCatalogues)
#include "tst_catalogues.moc"
