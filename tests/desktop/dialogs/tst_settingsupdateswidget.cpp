/*
 * Works the user interface page's controls and checks that a change reaches its settings key at
 * once, that merely opening, closing or stepping through the page writes nothing, and that the
 * restart question appears where it should. init() clears the page's keys and the user's
 * translation folder, then sets up a MessageBoxAnswerer before a page exists. The cases build the
 * page, operate it through pick() and turnWheel(), and read the settings back through
 * storedPageKeys(). The question can arrive after the control's own handling, so the cases wait
 * for it, or wait a while before they conclude that none came.
 */
#include "desktop/dialogs/SettingsUpdatesWidget.h"
#include "shared/AppSettings.h"
#include "shared/Translation.h"
#include "support/ApplicationTestMain.h"
#include "support/KeptPicture.h"
#include "support/MessageBoxAnswerer.h"
#include "support/ThemedGallery.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QStandardPaths>
#include <QWheelEvent>

namespace {
// Both the clearing in init() and the comparisons go by this list, so a key missing from it would
// carry over between cases unnoticed.
const QStringList pageKeys { "darkMode", "classicTree", "restoreLastView", "enableAutoUpdate", "translation",
    "usedatetimefromsystem" };

QVariantMap storedPageKeys()
{
    AppSettings settings;
    QVariantMap values;
    for (const QString &key : pageKeys) {
        // A key that is not stored stays out of the map, so "never written" can be told from
        // "written with its default".
        if (settings.contains(key))
            values.insert(key, settings.value(key));
    }
    return values;
}

// Picks the entry from the opened list, as a user does: the list opened with F4, the entry made current, Return.
void pick(QComboBox *combo, int index)
{
    QTest::keyClick(combo, Qt::Key_F4);
    QTRY_VERIFY(combo->view()->isVisible());
    // Moves the mark in the opened list without choosing; the Return that follows makes the
    // choice. The entry has to be addressed in the column the combo box displays.
    combo->view()->setCurrentIndex(combo->model()->index(index, combo->modelColumn()));
    QTest::keyClick(combo->view(), Qt::Key_Return);
    // Waits for the list to close, so the next step does not reach a combo box whose list is still
    // open.
    QTRY_VERIFY(!combo->view()->isVisible());
}

void turnWheel(QComboBox *combo)
{
    const QPointF centre = QRectF(combo->rect()).center();
    // An angle of -120 is one notch towards the user, which on an ordinary combo box moves to the
    // next entry.
    QWheelEvent wheel(centre, combo->mapToGlobal(centre), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
        Qt::NoScrollPhase, false);
    // Delivered directly to the combo box and handled before the call returns, wherever the mouse
    // pointer is.
    QApplication::sendEvent(combo, &wheel);
}

// The path contains the application's display name, so it can be formed only once the application
// exists; hence a function and not a constant.
QString userTranslationsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QLatin1Char('/')
        + QGuiApplication::applicationDisplayName() + QStringLiteral("/translations");
}
} // namespace

// The user interface page shows the stored choices, stores each change at once and offers a restart for those
// read only at start.
class TestSettingsUpdatesWidget : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void openingAndClosingWritesNothing_data();
    void openingAndClosingWritesNothing();
    void eachControlWritesItsKey_data();
    void eachControlWritesItsKey();
    void steppingThroughAClosedComboAsksNothing_data();
    void steppingThroughAClosedComboAsksNothing();
    void pickingTheShownEntryAgainAsksNothing();
    void languagesListUserFilesFirst_data();
    void languagesListUserFilesFirst();
    void pageInBothThemes_data();
    void pageInBothThemes();
    void explanationWrapsInANarrowPage();

private:
    template<typename T> T *control(const char *name) const { return m_page->findChild<T *>(QLatin1String(name)); }

    std::unique_ptr<SettingsUpdatesWidget> m_page;
    std::unique_ptr<MessageBoxAnswerer> m_answerer;
};

void TestSettingsUpdatesWidget::init()
{
    AppSettings settings;
    for (const QString &key : pageKeys)
        settings.remove(key);
    settings.sync();
    // Catalogues dropped by the language case would otherwise appear in the language list of later
    // cases.
    QDir(userTranslationsFolder()).removeRecursively();
    m_answerer = std::make_unique<MessageBoxAnswerer>();
}

void TestSettingsUpdatesWidget::cleanup()
{
    // The answerer goes after the page, so it is still there for a box raised while the page
    // closes.
    m_page.reset();
    m_answerer.reset();
}

void TestSettingsUpdatesWidget::openingAndClosingWritesNothing_data()
{
    QTest::addColumn<QVariantMap>("stored");
    QTest::newRow("nothing stored") << QVariantMap();
    // The values are the opposite of what the page shows with nothing stored, so a page that
    // ignored them would fail the checks. "xx" is a language without a file.
    QTest::newRow("every key stored") << QVariantMap { { "darkMode", true }, { "classicTree", true },
        { "restoreLastView", false }, { "enableAutoUpdate", false }, { "translation", "xx" },
        { "usedatetimefromsystem", false } };
}

void TestSettingsUpdatesWidget::openingAndClosingWritesNothing()
{
    QFETCH(QVariantMap, stored);
    {
        // The inner block ends the life of this settings object, so its values are written out
        // before the page reads them.
        AppSettings settings;
        for (auto it = stored.cbegin(); it != stored.cend(); ++it)
            settings.setValue(it.key(), it.value());
    }
    const QVariantMap before = storedPageKeys();
    m_page = std::make_unique<SettingsUpdatesWidget>();
    // With no stored value toBool() gives false, so entry 0 is expected; the check boxes below are
    // on when nothing is stored.
    QCOMPARE(control<QComboBox>("themeCombo")->currentIndex(), stored.value("darkMode").toBool() ? 1 : 0);
    QCOMPARE(control<QComboBox>("classicNewTreeCombo")->currentIndex(), stored.value("classicTree").toBool() ? 1 : 0);
    QCOMPARE(control<QCheckBox>("restoreViewCheckbox")->isChecked(), stored.value("restoreLastView", true).toBool());
    QCOMPARE(
        control<QCheckBox>("enableAutoUpdateCheckBox")->isChecked(), stored.value("enableAutoUpdate", true).toBool());
    QCOMPARE(control<QCheckBox>("cbUseDateTimeFromSystem")->isChecked(),
        stored.value("usedatetimefromsystem", true).toBool());
    // A stored language that no file offers any more shows the operating system's language and stays stored.
    QCOMPARE(control<QComboBox>("languageComboBox")->currentIndex(), 0);
    m_page.reset();
    QCOMPARE(storedPageKeys(), before);
    QVERIFY(m_answerer->shown().isEmpty());
}

void TestSettingsUpdatesWidget::eachControlWritesItsKey_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QVariantMap>("written");
    QTest::addColumn<QString>("question");

    // The map is compared with the whole set of stored page keys, so a control that also wrote
    // another key would fail.
    QTest::newRow("dark theme") << "themeCombo" << QVariantMap { { "darkMode", true } } << "Theme Changed";
    // The tree form has no question of its own.
    QTest::newRow("classic tree") << "classicNewTreeCombo" << QVariantMap { { "classicTree", true } }
                                  << "Theme Changed";
    QTest::newRow("date format") << "cbUseDateTimeFromSystem" << QVariantMap { { "usedatetimefromsystem", false } }
                                 << "Date/Time Format Changed";
    // Restoring the view also rewrites the tree form as the combo shows it.
    QTest::newRow("restore view") << "restoreViewCheckbox"
                                  << QVariantMap { { "restoreLastView", false }, { "classicTree", false } }
                                  << QString();
    QTest::newRow("auto update") << "enableAutoUpdateCheckBox" << QVariantMap { { "enableAutoUpdate", false } }
                                 << QString();
}

void TestSettingsUpdatesWidget::eachControlWritesItsKey()
{
    QFETCH(QString, control);
    QFETCH(QVariantMap, written);
    QFETCH(QString, question);
    m_page = std::make_unique<SettingsUpdatesWidget>();
    m_page->show();
    // The answer is queued before the control is touched, and it is "No" so that the test program
    // is not restarted.
    m_answerer->answerNext(QMessageBox::No);
    QWidget *widget = m_page->findChild<QWidget *>(control);
    // Entry 1 is the one not shown at first, as nothing is stored. Picking entry 0 would be no
    // change.
    if (auto *combo = qobject_cast<QComboBox *>(widget))
        pick(combo, 1);
    else
        qobject_cast<QCheckBox *>(widget)->toggle();

    // Values may read back as text, and toBool() turns "false" into false, so they compare equal
    // to the bools in the data.
    QVariantMap stored = storedPageKeys();
    for (auto it = stored.begin(); it != stored.end(); ++it)
        it.value() = it.value().toBool();
    QCOMPARE(stored, written);
    if (question.isEmpty()) {
        // A question could still be on its way through the event loop, so its absence is judged
        // after a pause.
        QTest::qWait(100);
        QVERIFY(m_answerer->shown().isEmpty());
        return;
    }
    QTRY_COMPARE(m_answerer->shown().size(), 1);
    QCOMPARE(m_answerer->shown().first().title, question);
    QCOMPARE(m_answerer->shown().first().icon, QMessageBox::Question);
    QVERIFY(m_answerer->shown().first().text.endsWith(QStringLiteral("Would you like to restart Vrax Desktop now?")));
    // Enter must not restart: the question opens on "No".
    QCOMPARE(m_answerer->shown().first().defaultButton, QMessageBox::No);
    QCOMPARE(m_answerer->shown().first().focusedButton, QMessageBox::No);
    // "No" keeps the new value.
    QCOMPARE(storedPageKeys().keys(), written.keys());
}

void TestSettingsUpdatesWidget::steppingThroughAClosedComboAsksNothing_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("way");
    for (const char *combo : { "themeCombo", "classicNewTreeCombo", "languageComboBox" }) {
        // Three boxes in four ways give twelve rows, named like "themeCombo down".
        for (const char *way : { "down", "end", "letter", "wheel" })
            QTest::addRow("%s %s", combo, way) << QString::fromLatin1(combo) << QString::fromLatin1(way);
    }
}

// Moving through the entries of the closed box is not choosing one: nothing is stored and no restart is offered;
// the keys open the list instead.
void TestSettingsUpdatesWidget::steppingThroughAClosedComboAsksNothing()
{
    QFETCH(QString, control);
    QFETCH(QString, way);
    m_page = std::make_unique<SettingsUpdatesWidget>();
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
    auto *combo = m_page->findChild<QComboBox *>(control);
    combo->setFocus();
    const int before = combo->currentIndex();
    // On an ordinary closed combo box each of these moves would change the current entry. The
    // letter is the first one of the last entry, which would make a type-ahead search leave entry
    // 0.
    if (way == QLatin1String("down"))
        QTest::keyClick(combo, Qt::Key_Down);
    else if (way == QLatin1String("end"))
        QTest::keyClick(combo, Qt::Key_End);
    else if (way == QLatin1String("letter"))
        QTest::keyClicks(combo, combo->itemText(combo->count() - 1).left(1));
    else
        turnWheel(combo);
    QCOMPARE(combo->currentIndex(), before);
    // The three key presses open the list; the wheel does not even do that.
    QCOMPARE(combo->view()->isVisible(), way != QLatin1String("wheel"));
    // Closes the list without choosing, so a question after this would come from the stepping
    // itself.
    combo->hidePopup();
    QTest::qWait(100);
    QVERIFY(m_answerer->shown().isEmpty());
    QVERIFY(storedPageKeys().isEmpty());
}

void TestSettingsUpdatesWidget::pickingTheShownEntryAgainAsksNothing()
{
    m_page = std::make_unique<SettingsUpdatesWidget>();
    m_page->show();
    // With nothing stored each of these boxes shows entry 0, so this chooses what is already
    // there.
    for (const char *name : { "themeCombo", "classicNewTreeCombo", "languageComboBox" })
        pick(control<QComboBox>(name), 0);
    QTest::qWait(100);
    QVERIFY(m_answerer->shown().isEmpty());
    QVERIFY(storedPageKeys().isEmpty());
}

void TestSettingsUpdatesWidget::languagesListUserFilesFirst_data()
{
    QTest::addColumn<QString>("storedLanguage");
    QTest::addColumn<QString>("shown");
    QTest::newRow("nothing stored") << QString() << "Operating System Language";
    QTest::newRow("a user language") << "fr"
                                     << "fran\u00e7ais - Ext";
    // No file for "it" is created below and none is built in, so the box falls back to entry 0.
    QTest::newRow("no longer offered") << "it"
                                       << "Operating System Language";
}

void TestSettingsUpdatesWidget::languagesListUserFilesFirst()
{
    QFETCH(QString, storedLanguage);
    QFETCH(QString, shown);
    QVERIFY(QDir().mkpath(userTranslationsFolder()));
    for (const char *file : { "desktop_de.qm", "desktop_fr.qm" }) {
        QFile catalogue(QDir(userTranslationsFolder()).filePath(QLatin1String(file)));
        // Opening for writing creates the file, and empty files are enough here, because the
        // entries are expected from the file names alone.
        QVERIFY(catalogue.open(QIODevice::WriteOnly));
    }
    // Stored before the page is built, because the page picks its current entry from it. An empty
    // value skips this and leaves the key absent.
    if (!storedLanguage.isEmpty())
        Translation::instance()->setLanguage(storedLanguage);
    m_page = std::make_unique<SettingsUpdatesWidget>();
    auto *languages = control<QComboBox>("languageComboBox");
    // The dropped catalogues first, then the built-in ones the folder does not replace: German is the file's.
    QCOMPARE(languages->count(), 4);
    // Entry 0 is the operating system's language, 1 and 2 are the files for de and fr, and 3 is
    // the built-in English: four in total.
    QCOMPARE(languages->itemText(1), QStringLiteral("Deutsch - Ext"));
    QCOMPARE(languages->itemData(2).toString(), QStringLiteral("fr"));
    QCOMPARE(languages->itemText(3), QStringLiteral("English"));
    QCOMPARE(languages->itemData(3).toString(), QStringLiteral("en"));
    QCOMPARE(languages->currentText(), shown);

    // Choosing the operating system's language stores an empty value, which means exactly that.
    m_page->show();
    m_answerer->answerNext(QMessageBox::No);
    // The box shows entry 0 or 2 at this point, depending on the row, so picking 1 is a change
    // each time. Going back to 0 is the second change, which makes two questions.
    pick(languages, 1);
    QCOMPARE(Translation::instance()->languageSetting().toString(), QStringLiteral("de"));
    m_answerer->answerNext(QMessageBox::No);
    pick(languages, 0);
    QVERIFY(Translation::instance()->languageSetting().toString().isEmpty());
    QTRY_COMPARE(m_answerer->shown().size(), 2);
    QCOMPARE(m_answerer->shown().first().title, QStringLiteral("Language Changed"));
}

void TestSettingsUpdatesWidget::pageInBothThemes_data()
{
    ThemedGallery::addThemeRows();
}

void TestSettingsUpdatesWidget::pageInBothThemes()
{
    QFETCH(bool, dark);
    // Called here because init() does not set the style in this class.
    ThemedGallery::useDesktopStyle();
    ThemedGallery::Run run(dark);
    m_page = std::make_unique<SettingsUpdatesWidget>();
    m_page->resize(712, 600);
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
    keepThemedPicture(m_page->grab().toImage(), QStringLiteral("settings-ui-page"), dark);
    QCOMPARE(run.parseWarnings(), QStringList());
    // Showing the page in either theme must not store that theme, or any other value, as the
    // user's choice.
    QVERIFY(storedPageKeys().isEmpty());
}

// The explanation of the two tree views is a sentence: in a page narrower than its one line (large fonts, a small
// screen) it breaks into lines instead of running past the page's edge.
void TestSettingsUpdatesWidget::explanationWrapsInANarrowPage()
{
    m_page = std::make_unique<SettingsUpdatesWidget>();
    auto *explanation = control<QLabel>("label_4");
    QVERIFY(explanation);
    // The width the text would need on a single line.
    const int line = explanation->fontMetrics().horizontalAdvance(explanation->text());
    const int least = m_page->minimumSizeHint().width();
    // If the page could not be made narrower than that line, the text would never have to wrap and
    // the checks below would prove nothing.
    QVERIFY2(least < line, qPrintable(QStringLiteral("the page needs %1 px for a %2 px line").arg(least).arg(line)));
    // Two thirds of the line, but not less than the page allows: a 600 px line with a minimum of
    // 300 gives 400, with a minimum of 450 it gives 450.
    m_page->resize(qMax(least, line * 2 / 3), 600);
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
    QVERIFY(explanation->geometry().right() < m_page->width());
    // heightForWidth() counts the wrapped lines, so a label that is too low would cut off the last
    // of them.
    QVERIFY(explanation->height() >= explanation->heightForWidth(explanation->width()));
}

VRAX_APPLICATION_TEST_MAIN(TestSettingsUpdatesWidget)
#include "tst_settingsupdateswidget.moc"
