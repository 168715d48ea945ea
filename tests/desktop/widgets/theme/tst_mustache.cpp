/*
 * Checks the Mustache renderer from template text to output, together with its QVariant context
 * and two sources of partials, an in-memory map and a file loader. The table-driven tests pair a
 * _data slot, which fills the rows, with a slot that Qt Test runs once per row on a fresh context
 * and renderer. After a render the outcome is read back from the same Renderer: an empty message
 * and position -1 mean success. On an error the output ends where rendering stopped, and message,
 * position and partial name describe the place.
 */
#include "desktop/widgets/theme/MustachePartials.h"
#include "desktop/widgets/theme/MustacheQtVariantContext.h"
#include "tests/support/TestEnvironment.h"

#include <QtTest>

using Mustache::PartialMap;
using Mustache::QtVariantContext;
using Mustache::Renderer;

// Qt Test runs the private slots in declaration order and finds a data function by the _data
// suffix, so the two names must change together. Because the class is declared in a .cpp file, its
// moc output has to be included after it, at the end of the file.
class TestMustache : public QObject
{
    Q_OBJECT

private slots:
    void rendersTemplates_data();
    void rendersTemplates();
    void reportsErrors_data();
    void reportsErrors();
    void falseValues_data();
    void falseValues();
    void sectionFunctionReplacesSection();
    void errorInsidePartialNamesIt();
    void recursivePartialStopsWithError();
    void fileLoaderRetriesMissingFile();
    void defaultMarkersApplyToNextRender();
};

namespace {

// Several tests share these values, so a changed entry alters the expected text of many rows. The
// map in "shadow" has its own empty "a", which hides the outer "a" without offering a "b"; the
// dotted key row depends on that.
QVariantHash sampleValues()
{
    QVariantMap inner;
    inner.insert(QStringLiteral("b"), QStringLiteral("x"));
    return {
        { QStringLiteral("name"), QStringLiteral("World") },
        { QStringLiteral("html"), QStringLiteral("<b>\"x\" & y</b>") },
        { QStringLiteral("escaped"), QStringLiteral("&lt;b&gt;") },
        { QStringLiteral("darkmode"), true },
        { QStringLiteral("text"), QStringLiteral("#31343F") },
        { QStringLiteral("items"), QStringList { QStringLiteral("a"), QStringLiteral("b") } },
        { QStringLiteral("three"), QVariantList { 1, 2, 3 } },
        { QStringLiteral("empty"), QVariantList() },
        { QStringLiteral("a"), inner },
        { QStringLiteral("shadow"), QVariantList { QVariantMap { { QStringLiteral("a"), QVariantMap() } } } },
    };
}

} // namespace

void TestMustache::rendersTemplates_data()
{
    QTest::addColumn<QString>("templateText");
    QTest::addColumn<QString>("expected");

    QTest::newRow("value") << "Hello {{name}}!"
                           << "Hello World!";
    QTest::newRow("unknown key is empty") << "[{{nope}}]"
                                          << "[]";
    QTest::newRow("escaped value") << "{{html}}"
                                   << "&lt;b&gt;&quot;x&quot; &amp; y&lt;/b&gt;";
    QTest::newRow("raw value") << "{{{html}}}"
                               << "<b>\"x\" & y</b>";
    QTest::newRow("raw value with spaces") << "{{{ html }}}!"
                                           << "<b>\"x\" & y</b>!";
    // The ampersand form does more than skip escaping: it turns entities back into characters, so
    // the stored "&lt;b&gt;" comes out as "<b>".
    QTest::newRow("unescaped value") << "{{&escaped}}"
                                     << "<b>";
    QTest::newRow("key ends at whitespace") << "{{name trailing words}}"
                                            << "World";
    // The kind character counts only directly after the opening marker. With a space before it the
    // tag is a plain value whose key "#name" is unknown, hence empty output and no complaint about
    // a missing end tag.
    QTest::newRow("no whitespace before kind") << "{{ #name}}"
                                               << "";
    QTest::newRow("unknown section") << "a{{#nope}}x{{/nope}}b"
                                     << "ab";
    QTest::newRow("unknown inverted section") << "{{^nope}}body{{/nope}}"
                                              << "body";
    // A section on a plain true value must still find "text" in the root values, although a bool
    // has no keys of its own.
    QTest::newRow("true section keeps outer scope") << "{{#darkmode}}color: {{text}};{{/darkmode}}"
                                                    << "color: #31343F;";
    // A section tag alone on its line takes its indentation and line break with it. If either
    // stayed, the output would have stray blanks or empty lines around "b".
    QTest::newRow("standalone section lines vanish") << "a\n  \t{{#darkmode}}\nb\n{{/darkmode}}\nc\n"
                                                     << "a\nb\nc\n";
    QTest::newRow("inline section keeps line") << "x {{#darkmode}}y{{/darkmode}}\nz"
                                               << "x y\nz";
    QTest::newRow("standalone at end of text") << "a\n{{! note }}"
                                               << "a\n";
    QTest::newRow("crlf standalone line") << "a\r\n{{#darkmode}}\r\nb\r\n{{/darkmode}}\r\n"
                                          << "a\r\nb\r\n";
    QTest::newRow("list") << "{{#items}}[{{.}}]{{/items}}"
                          << "[a][b]";
    QTest::newRow("three elements") << "{{#three}}<{{.}}>{{/three}}"
                                    << "<1><2><3>";
    QTest::newRow("empty list") << "{{#empty}}x{{/empty}}{{^empty}}none{{/empty}}"
                                << "none";
    QTest::newRow("nested sections") << "{{#darkmode}}{{#items}}{{.}}{{/items}}{{/darkmode}}"
                                     << "ab";
    QTest::newRow("dotted key") << "{{a.b}}"
                                << "x";
    // The inner "a" exists but lacks "b". The lookup must then try the whole key "a.b" in the
    // outer scope, where it finds "x", instead of settling on the first scope that knows "a".
    QTest::newRow("dotted key not split across scopes") << "{{#shadow}}{{a.b}}{{/shadow}}"
                                                        << "x";
    QTest::newRow("comment") << "a{{! ignored }}b"
                             << "ab";
    QTest::newRow("custom delimiters") << "{{=<% %>=}}<%name%> {{name}}"
                                       << "World {{name}}";
    // The body of a section is rendered with the markers in force where it stands, so |name| works
    // inside it and {{name}} stays plain text.
    QTest::newRow("delimiters hold inside later sections") << "{{=| |=}}|#darkmode||name||/darkmode| {{name}}"
                                                           << "World {{name}}";
    // The list elements are strings without an "html" key, so the value comes from the outer
    // scope, once for each of the two elements.
    QTest::newRow("escaped value in list")
        << "{{#items}}{{html}}{{/items}}"
        << "&lt;b&gt;&quot;x&quot; &amp; y&lt;/b&gt;&lt;b&gt;&quot;x&quot; &amp; y&lt;/b&gt;";
    QTest::newRow("unterminated tag is text") << "a {{name"
                                              << "a {{name";
    QTest::newRow("partial") << "<{{>p}}>"
                             << "<P World>";
    // The four blanks before the tag are put in front of both lines of the partial. The partial
    // ends with its own line break and the one after the tag is dropped, so no empty line appears
    // before "y".
    QTest::newRow("indented standalone partial") << "x\n    {{>lines}}\ny"
                                                 << "x\n    one\n    two\ny";
    // A partial starts with the standard markers even when its caller has switched to brackets.
    // Afterwards the brackets must be back, or the final [name] would stay as text.
    QTest::newRow("partial restores markers") << "{{=[ ]=}}[>delims]|[name]"
                                              << "World|World";
    QTest::newRow("missing partial") << "a{{>missing}}b"
                                     << "ab";
}

void TestMustache::rendersTemplates()
{
    QFETCH(QString, templateText);
    QFETCH(QString, expected);

    // The context is given a pointer to this map, so the map is declared first and is destroyed
    // after it.
    PartialMap partials({
        { QStringLiteral("p"), QStringLiteral("P {{name}}") },
        { QStringLiteral("lines"), QStringLiteral("one\ntwo\n") },
        { QStringLiteral("delims"), QStringLiteral("{{name}}") },
    });
    QtVariantContext context(sampleValues(), &partials);
    Renderer renderer;
    QCOMPARE(renderer.render(templateText, &context), expected);
    QCOMPARE(renderer.errorMessage(), QString());
    // Position -1 stands for no error, since 0 is a valid offset in the template.
    QCOMPARE(renderer.errorPosition(), -1);
}

void TestMustache::reportsErrors_data()
{
    QTest::addColumn<QString>("templateText");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("position");

    QTest::newRow("end without start") << "abc{{/x}}def"
                                       << "abc"
                                       << "Unexpected end tag" << 3;
    // The position is that of the wrong end tag: "ab" fills offsets 0 and 1, {{#a}} 2 to 7 and "x"
    // 8, which puts {{/b}} at 9.
    QTest::newRow("key mismatch") << "ab{{#a}}x{{/b}}y"
                                  << "ab"
                                  << "Tag start/end key mismatch" << 9;
    // Here the position is that of the opening tag. The "x" is missing from the output although
    // "a" is a non-empty map, so the end tag must be found before the body is rendered.
    QTest::newRow("unterminated section") << "ab{{#a}}x"
                                          << "ab"
                                          << "No matching end tag found for section" << 2;
    QTest::newRow("unterminated inverted section") << "ab{{^a}}x"
                                                   << "ab"
                                                   << "No matching end tag found for inverted section" << 2;
    // The error has to end the partial, the section around it and the outer template, so "Q",
    // "more" and ">" are all missing. Position 1 counts within the partial "P{{/z}}Q", not within
    // the outer text.
    QTest::newRow("error in partial stops enclosing section") << "<{{#darkmode}}in{{>bad}}more{{/darkmode}}>"
                                                              << "<inP"
                                                              << "Unexpected end tag" << 1;
    // Position 6 is the offending character itself: "a" is 0, the tag opens at 1, its "=" is at 3
    // and "<%" fills 4 and 5.
    QTest::newRow("delimiter with equals") << "a{{=<%= %>=}}b"
                                           << "a"
                                           << "Custom delimiters may not contain '='." << 6;
    // For empty markers the position is 4, the first character after the "=" of the tag.
    QTest::newRow("empty delimiters") << "a{{=  }}b{{name}}"
                                      << "a"
                                      << "Custom delimiters may not be empty." << 4;
    QTest::newRow("empty end delimiter") << "a{{=<% =}}b"
                                         << "a"
                                         << "Custom delimiters may not be empty." << 4;
}

void TestMustache::reportsErrors()
{
    QFETCH(QString, templateText);
    QFETCH(QString, output);
    QFETCH(QString, message);
    QFETCH(int, position);

    PartialMap partials({ { QStringLiteral("bad"), QStringLiteral("P{{/z}}Q") } });
    QtVariantContext context(sampleValues(), &partials);
    Renderer renderer;
    QCOMPARE(renderer.render(templateText, &context), output);
    QCOMPARE(renderer.errorMessage(), message);
    QCOMPARE(renderer.errorPosition(), position);
    // The expected name is derived from the template, so a new row whose error lies in a partial
    // must use {{>bad}} or extend this check.
    QCOMPARE(
        renderer.errorPartial(), templateText.contains(QLatin1String("{{>bad}}")) ? QStringLiteral("bad") : QString());

    // The next render starts clean.
    QCOMPARE(renderer.render(QStringLiteral("{{name}}"), &context), QStringLiteral("World"));
    // The same renderer is used again on purpose: message and position left from the failed render
    // would show up here.
    QCOMPARE(renderer.errorPosition(), -1);
    QCOMPARE(renderer.errorMessage(), QString());
}

void TestMustache::falseValues_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("isFalse");

    QTest::newRow("int 0") << QVariant(0) << true;
    QTest::newRow("int 7") << QVariant(7) << false;
    QTest::newRow("double 0") << QVariant(0.0) << true;
    // NaN does not compare equal to zero, so it counts as true, unlike 0.0.
    QTest::newRow("NaN") << QVariant(qQNaN()) << false;
    QTest::newRow("false") << QVariant(false) << true;
    QTest::newRow("empty text") << QVariant(QString()) << true;
    // Text is judged by being empty, not by its meaning, so "0" and "false" are both true.
    QTest::newRow("text 0") << QVariant(QStringLiteral("0")) << false;
    QTest::newRow("text false") << QVariant(QStringLiteral("false")) << false;
    QTest::newRow("empty list") << QVariant(QVariantList()) << true;
    QTest::newRow("empty string list") << QVariant(QStringList()) << true;
    QTest::newRow("empty map") << QVariant(QVariantMap()) << true;
    QTest::newRow("empty hash") << QVariant(QVariantHash()) << true;
    QTest::newRow("missing") << QVariant() << true;
}

void TestMustache::falseValues()
{
    QFETCH(QVariant, value);
    QFETCH(bool, isFalse);

    QVariantHash root;
    // An invalid QVariant marks the "missing" row. The key is left out altogether, so that row
    // tests the lookup of an unknown key and not of a stored invalid value.
    if (value.isValid())
        root.insert(QStringLiteral("v"), value);
    QtVariantContext context(root);
    // The rule is checked twice, directly on the context and through an inverted section, which
    // renders its body just when the value is false.
    QCOMPARE(context.isFalse(QStringLiteral("v")), isFalse);
    Renderer renderer;
    QCOMPARE(renderer.render(QStringLiteral("{{^v}}F{{/v}}"), &context), isFalse ? QStringLiteral("F") : QString());
}

void TestMustache::sectionFunctionReplacesSection()
{
    QString seenText;
    // The variable is declared as fn_t because QVariant::fromValue stores the static type; with
    // auto the variant would hold the lambda's own type. The lambda writes to seenText by
    // reference, so that string must outlive the render.
    const QtVariantContext::fn_t function = [&seenText](const QString &text, Renderer *, Mustache::Context *) {
        seenText = text;
        return QStringLiteral("<{{not rendered}}>");
    };
    QtVariantContext context(QVariantHash { { QStringLiteral("f"), QVariant::fromValue(function) } });
    Renderer renderer;
    // The function's result goes into the output as it is: the tag inside it is neither rendered
    // nor escaped.
    QCOMPARE(renderer.render(QStringLiteral("a{{#f}}body{{/f}}b"), &context), QStringLiteral("a<{{not rendered}}>b"));
    QCOMPARE(seenText, QStringLiteral("body"));
}

void TestMustache::errorInsidePartialNamesIt()
{
    // An end tag without a start makes the partial fail at offset 1, right after the "H". The "y"
    // of the outer template must not follow.
    PartialMap partials({ { QStringLiteral("header"), QStringLiteral("H{{/oops}}") } });
    QtVariantContext context(QVariantHash(), &partials);
    Renderer renderer;
    QCOMPARE(renderer.render(QStringLiteral("x{{>header}}y"), &context), QStringLiteral("xH"));
    QCOMPARE(renderer.errorMessage(), QStringLiteral("Unexpected end tag"));
    QCOMPARE(renderer.errorPosition(), 1);
    QCOMPARE(renderer.errorPartial(), QStringLiteral("header"));

    // A render without errors has to clear the partial name left by the failed one.
    renderer.render(QStringLiteral("fine"), &context);
    QCOMPARE(renderer.errorPartial(), QString());
}

void TestMustache::recursivePartialStopsWithError()
{
    // The partial includes itself, so without a limit on nesting the render would recurse until
    // the stack ran out.
    PartialMap partials({ { QStringLiteral("self"), QStringLiteral("-{{>self}}") } });
    QtVariantContext context(QVariantHash(), &partials);
    Renderer renderer;
    const QString output = renderer.render(QStringLiteral("{{>self}}"), &context);
    // Three dashes prove that some levels were rendered before the stop, without tying the test to
    // the exact limit.
    QVERIFY(output.startsWith(QStringLiteral("---")));
    QVERIFY(!renderer.errorMessage().isEmpty());
    QCOMPARE(renderer.errorPartial(), QStringLiteral("self"));
    // The reported tag is the inner {{>self}}, which follows the dash at offset 0 of the partial,
    // not the one at offset 0 of the outer template.
    QCOMPARE(renderer.errorPosition(), 1);
}

void TestMustache::fileLoaderRetriesMissingFile()
{
    QTemporaryDir dir;
    Mustache::PartialFileLoader loader(dir.path());
    // Asking before the file exists gives an empty string. The loader must not remember that
    // result, or the file written next would stay invisible.
    QCOMPARE(loader.partial(QStringLiteral("late")), QString());

    QFile file(dir.filePath(QStringLiteral("late.mustache")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("now {{name}}");
    file.close();
    QCOMPARE(loader.partial(QStringLiteral("late")), QStringLiteral("now {{name}}"));

    // Read once: later changes of the file are not seen.
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Opening with WriteOnly truncates the file, so it now holds just "changed" and the old text
    // can come only from the loader's memory.
    file.write("changed");
    file.close();
    QCOMPARE(loader.partial(QStringLiteral("late")), QStringLiteral("now {{name}}"));
}

void TestMustache::defaultMarkersApplyToNextRender()
{
    QtVariantContext context(sampleValues());
    Renderer renderer;
    // The new markers replace the standard ones, so {{name}} becomes plain text for this renderer.
    renderer.setDefaultTagMarkers(QStringLiteral("<<"), QStringLiteral(">>"));
    QCOMPARE(renderer.render(QStringLiteral("<<name>> {{name}}"), &context), QStringLiteral("World {{name}}"));
    // The free function still uses the standard markers, which shows that the setting above
    // belongs to one Renderer.
    QCOMPARE(Mustache::renderTemplate(QStringLiteral("{{name}}"), sampleValues()), QStringLiteral("World"));
}

VRAX_TEST_MAIN(TestMustache)
#include "tst_mustache.moc"
