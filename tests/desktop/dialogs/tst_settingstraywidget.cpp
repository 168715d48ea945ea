/*
 * Opens the notifications page on a private display with a tray of its own and checks what closing
 * it leaves in the settings, in the autostart entry and in the application's tray manager. The
 * page stores on destruction, so the cases change controls, call m_page.reset() and then read the
 * stored values back. main() starts the display before the application exists, and initTestCase()
 * waits until the tray is there. The order of the slots matters: withoutATrayNothingIsStored()
 * stops the tray for good, so whatever needs a tray has to run before it.
 */
#include "desktop/dialogs/GenericTrayIconManager.h"
#include "desktop/dialogs/SettingsTrayWidget.h"
#include "desktop/platform/Autostart.h"
#include "desktop/widgets/PriorityWidget.h"
#include "shared/AppSettings.h"
#include "shared/BaseTrayManager.h"
#include "support/KeptPicture.h"
#include "support/PrivateTrayDisplay.h"
#include "support/RecordingServices.h"
#include "support/TestEnvironment.h"
#include "support/ThemedGallery.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QtTest>

namespace {
// Built on the first call and shared from then on, so main() and the cases talk to the same
// display.
PrivateTrayDisplay &trayDisplay()
{
    static PrivateTrayDisplay display;
    return display;
}

// Every stored value the page reads, by its full key.
QVariantMap storedValues()
{
    AppSettings settings;
    QVariantMap values;
    for (const QString &key : settings.allKeys()) {
        // Other settings are left out, so a key written by some other part of the application does
        // not upset the before and after comparisons.
        if (key == QLatin1String("showtray") || key.startsWith(QLatin1String("notifications/")))
            values.insert(key, settings.value(key));
    }
    return values;
}

// Sounds are stored as URLs. This prefix names the same resource folder that QFile reaches as
// ":/sound/resources/sound/".
const QString builtIn = QStringLiteral("qrc:///sound/resources/sound/");
} // namespace

// The notifications page shows the stored choices, stores what the user changed when it closes, and makes or
// removes the tray.
class TestSettingsTrayWidget : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void soundListsOfferTheBuiltInSounds();
    void openingAndClosingStoresNothing_data();
    void openingAndClosingStoresNothing();
    void onlyWhatChangedIsStored();
    void switchingTheTrayOnAndOff();
    void customFileIsAddedOnceAndCancelRestores();
    void pageInBothThemes_data();
    void pageInBothThemes();
    void realTrayShowsTheIconAndTheBalloon_data();
    void realTrayShowsTheIconAndTheBalloon();
    // Last: it ends the tray of the display.
    void withoutATrayNothingIsStored();
    // Qt Test runs the slots in the order of their declaration, and this one counts on the tray
    // having been stopped by the case above.
    void withoutATrayTheNoticeIsNoError_data();
    void withoutATrayTheNoticeIsNoError();

private:
    template<typename T> T *control(const char *name) const { return m_page->findChild<T *>(QLatin1String(name)); }
    void answerFileDialog(const QString &path);

    // Resetting this pointer is how a case closes the page and makes it store.
    std::unique_ptr<SettingsTrayWidget> m_page;
    RecordingWindowManager m_windows;
    // Grows by one title for each dialog that answerFileDialog() meets, so its length also tells
    // how many were opened.
    QStringList m_fileDialogTitles;
};

void TestSettingsTrayWidget::initTestCase()
{
    QVERIFY2(trayDisplay().display() != 0, "no private display with a tray");
    // The tray takes its place a moment after it starts, longer on a busy machine.
    QTRY_VERIFY_WITH_TIMEOUT(QSystemTrayIcon::isSystemTrayAvailable(), TestWaits::bound);
    // From here on, calls such as showWindows land in the calls list of m_windows, where the cases
    // can look for them.
    VraxDesktopApplication::instance()->setWindowManager(&m_windows);
    ThemedGallery::useDesktopStyle();
}

void TestSettingsTrayWidget::init()
{
    AppSettings settings;
    settings.remove(QStringLiteral("showtray"));
    // Removing the group name takes the keys below it along.
    settings.remove(QStringLiteral("notifications"));
    settings.sync();
    // The autostart entry is kept apart from these settings, so clearing them does not remove it.
    Autostart().remove();
    m_windows.calls.clear();
}

void TestSettingsTrayWidget::cleanup()
{
    // Closing the page can create a tray manager, so the page has to go before the manager is
    // removed.
    m_page.reset();
    VraxDesktopApplication::instance()->removeTrayManager();
    // Objects handed to deleteLater() would otherwise wait for an event loop to run and could live
    // on into the next case.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestSettingsTrayWidget::soundListsOfferTheBuiltInSounds()
{
    AppSettings().setWarningNotifications(QStringLiteral("/home/user/sounds/bell.wav"), true, 2);
    m_page = std::make_unique<SettingsTrayWidget>();
    const QStringList labels { "No sound", "Alpha", "Beta", "Gamma", "Delta", "Epsilon", "Zeta" };
    // Same order as the labels after "No sound": Alpha plays alarm_1.wav, and Zeta, the last,
    // plays alarm.wav.
    const QStringList files { "alarm_1.wav", "alarm_2.wav", "alarm_3.wav", "alarm_4.wav", "alarm_5.wav", "alarm.wav" };
    for (const char *name : { "errorSoundComboBox", "warningSoundComboBox", "allClearSoundComboBox" }) {
        auto *list = control<QComboBox>(name);
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts << list->itemText(i);
        const bool warnings = QLatin1String(name) == QLatin1String("warningSoundComboBox");
        // The stored custom file sits before the chooser, in its list only.
        QCOMPARE(texts,
            labels + (warnings ? QStringList { "/home/user/sounds/bell.wav" } : QStringList())
                + QStringList { "Choose a custom file..." });
        // "-1" is the stored value for silence. It shifts the built-in files by one, hence the i +
        // 1 below.
        QCOMPARE(list->itemData(0).toString(), QStringLiteral("-1"));
        for (int i = 0; i < files.size(); ++i)
            QCOMPARE(list->itemData(i + 1).toString(), builtIn + files.at(i));
        QCOMPARE(list->itemData(list->count() - 1).toString(), QStringLiteral("Custom"));
        // "No sound" is 0 and the six built-in sounds are 1 to 6, so the stored custom file is
        // entry 7. The other two lists have nothing stored and show entry 0.
        QCOMPARE(list->currentIndex(), warnings ? 7 : 0);
    }
}

void TestSettingsTrayWidget::openingAndClosingStoresNothing_data()
{
    QTest::addColumn<bool>("showTray");
    QTest::addColumn<QString>("errorSound");
    QTest::addColumn<bool>("autostart");
    QTest::newRow("built-in sound, tray on") << true << builtIn + "alarm_3.wav" << true;
    // A stored sound that matches no list entry has to survive opening and closing, although the
    // page cannot show it.
    QTest::newRow("sound no build has") << true << builtIn + "alarm_9.wav" << false;
    QTest::newRow("empty sound, tray off") << false << QString() << true;
    QTest::newRow("no sound") << true << "-1" << false;
}

void TestSettingsTrayWidget::openingAndClosingStoresNothing()
{
    QFETCH(bool, showTray);
    QFETCH(QString, errorSound);
    QFETCH(bool, autostart);
    AppSettings settings;
    settings.setValue(QStringLiteral("showtray"), showTray);
    settings.setErrorNotifications(errorSound, true, 4);
    settings.setWarningNotifications(builtIn + "alarm.wav", false, 2);
    settings.setBlinkTrayOnWarning(false);
    settings.sync();
    // The command differs from the one the page writes when start-up is switched on, so a needless
    // rewrite would show at the end.
    if (autostart)
        QVERIFY(Autostart().setCommand(QStringLiteral("\"/opt/vrax/old\" -b")));
    const QVariantMap before = storedValues();

    m_page = std::make_unique<SettingsTrayWidget>();
    QCOMPARE(control<QCheckBox>("showTray")->isChecked(), showTray);
    QCOMPARE(control<QCheckBox>("onStartUp")->isChecked(), autostart);
    // The start-up box follows the tray box in being enabled, but not in its tick: in the "empty
    // sound, tray off" row it is ticked and disabled.
    QCOMPARE(control<QCheckBox>("onStartUp")->isEnabled(), showTray);
    QCOMPARE(control<QGroupBox>("errorGroupBox")->isEnabled(), showTray);
    QCOMPARE(control<PriorityWidget>("errorPriority")->priority(), 4);
    // Closing is the moment of storing, so the comparison below means something only after it.
    m_page.reset();

    QCOMPARE(storedValues(), before);
    QCOMPARE(Autostart().exists(), autostart);
    if (autostart)
        QCOMPARE(Autostart().command(), QStringLiteral("\"/opt/vrax/old\" -b"));
}

void TestSettingsTrayWidget::onlyWhatChangedIsStored()
{
    AppSettings settings;
    settings.setValue(QStringLiteral("showtray"), true);
    settings.setErrorNotifications(builtIn + "alarm_9.wav", true, 4);
    settings.sync();
    // Taken before the page opens; the two flags changed below are then written into the copy, and
    // the rest has to stay as it was.
    QVariantMap expected = storedValues();
    m_page = std::make_unique<SettingsTrayWidget>();
    control<QCheckBox>("blinkTrayWarning")->setChecked(false);
    // The error kind's flag changes; its sound, which no list entry shows, stays as stored.
    control<QGroupBox>("errorGroupBox")->setChecked(false);
    // Entry 2 is Beta, so alarm_2.wav is the value expected below.
    control<QComboBox>("allClearSoundComboBox")->setCurrentIndex(2);
    m_page.reset();
    expected.insert(QStringLiteral("notifications/blinktrayWarning"), false);
    expected.insert(QStringLiteral("notifications/errors/enabled"), false);
    QVariantMap stored = storedValues();
    // take() removes the sound from the map once it is checked. The flag stored beside it is
    // dropped as well, so whether the page writes it is left open.
    QCOMPARE(stored.take(QStringLiteral("notifications/allok/sound")).toString(), builtIn + "alarm_2.wav");
    stored.remove(QStringLiteral("notifications/allok/enabled"));
    // A value can come back as a bool or number from one read and as text from another. As
    // strings, true and "true" are equal, and so are 4 and "4".
    for (auto it = stored.begin(); it != stored.end(); ++it)
        it.value() = it.value().toString();
    for (auto it = expected.begin(); it != expected.end(); ++it)
        it.value() = it.value().toString();
    QCOMPARE(stored, expected);
}

void TestSettingsTrayWidget::switchingTheTrayOnAndOff()
{
    VraxDesktopApplication *application = VraxDesktopApplication::instance();
    m_page = std::make_unique<SettingsTrayWidget>();
    // init() removed the stored choice, and without one the page starts with the tray off.
    QVERIFY(!control<QGroupBox>("errorGroupBox")->isEnabled());
    control<QCheckBox>("showTray")->setChecked(true);
    QVERIFY(control<QGroupBox>("errorGroupBox")->isEnabled());
    QVERIFY(control<QCheckBox>("onStartUp")->isEnabled());
    control<QCheckBox>("onStartUp")->setChecked(true);
    m_page.reset();
    QVERIFY(application->hasTrayManager());
    QVERIFY(AppSettings().value(QStringLiteral("showtray")).toBool());
    QCOMPARE(Autostart().command(), Autostart::backgroundCommand());
    // The record is not cleared between the two halves, so this check is what ties the later
    // showWindows call to switching the tray off.
    QVERIFY(!m_windows.calls.contains(QStringLiteral("showWindows")));

    m_page = std::make_unique<SettingsTrayWidget>();
    control<QCheckBox>("showTray")->setChecked(false);
    m_page.reset();
    QVERIFY(!application->hasTrayManager());
    QVERIFY(!AppSettings().value(QStringLiteral("showtray")).toBool());
    // The start-up box was not touched in this half; switching off the tray alone takes the
    // autostart entry away.
    QVERIFY(!Autostart().exists());
    QVERIFY(m_windows.calls.contains(QStringLiteral("showWindows")));
}

// Has to be called before the step that opens the dialog, because that step does not return until
// the dialog is closed. The timer keeps firing in the dialog's own event loop and answers from
// there. An empty path cancels, and each call answers one dialog.
void TestSettingsTrayWidget::answerFileDialog(const QString &path)
{
    auto *timer = new QTimer(this);
    timer->setInterval(50);
    connect(timer, &QTimer::timeout, this, [this, timer, path] {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            auto *dialog = qobject_cast<QFileDialog *>(window);
            // A dialog that was closed but still exists is passed over, so it does not use up the
            // answer.
            if (!dialog || !dialog->isVisible())
                continue;
            m_fileDialogTitles << dialog->windowTitle();
            timer->deleteLater();
            if (path.isEmpty()) {
                dialog->reject();
            } else {
                // As a user would: the path typed into the name line, then Return.
                auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
                name->setText(path);
                QTest::keyClick(name, Qt::Key_Return);
            }
            return;
        }
    });
    timer->start();
}

void TestSettingsTrayWidget::customFileIsAddedOnceAndCancelRestores()
{
    AppSettings().setValue(QStringLiteral("showtray"), true);
    // The ending is in upper case, so the page has to take such names too.
    const QString file = testEnvironment().path(QStringLiteral("Bell.WAV"));
    // QFile::copy() does not overwrite, so a file left from an earlier run would make it fail.
    QFile::remove(file);
    QVERIFY(QFile::copy(QStringLiteral(":/sound/resources/sound/alarm_1.wav"), file));
    m_page = std::make_unique<SettingsTrayWidget>();
    auto *list = control<QComboBox>("errorSoundComboBox");
    list->setCurrentIndex(3);
    // With no custom file stored this is entry 7, after "No sound" and the six built-in sounds,
    // and the list has 8 entries.
    const int chooser = list->findData(QStringLiteral("Custom"));

    answerFileDialog(QString());
    list->setCurrentIndex(chooser);
    // Cancelling brings back the entry chosen before the dialog, not the first one and not the
    // chooser.
    QCOMPARE(list->currentIndex(), 3);

    answerFileDialog(file);
    list->setCurrentIndex(chooser);
    // The new file is appended behind the chooser: 9 entries, with the file at 8. A file that was
    // already stored when the page opened sits before the chooser instead.
    QCOMPARE(list->count(), chooser + 2);
    QCOMPARE(list->currentIndex(), chooser + 1);
    QCOMPARE(list->currentData().toString(), QUrl::fromLocalFile(file).toString());

    // The same file again selects its entry instead of adding a second.
    list->setCurrentIndex(1);
    answerFileDialog(file);
    list->setCurrentIndex(chooser);
    QCOMPARE(list->count(), chooser + 2);
    QCOMPARE(list->currentIndex(), chooser + 1);
    m_page.reset();
    QCOMPARE(AppSettings().errorSound(), QUrl::fromLocalFile(file).toString());
    // Cancel, first choice and repeated choice: three dialogs, each with the same title.
    QCOMPARE(m_fileDialogTitles, QStringList(3, QStringLiteral("Select alert sound")));
}

void TestSettingsTrayWidget::pageInBothThemes_data()
{
    ThemedGallery::addThemeRows();
}

void TestSettingsTrayWidget::pageInBothThemes()
{
    QFETCH(bool, dark);
    ThemedGallery::Run theme(dark);
    AppSettings settings;
    settings.setValue(QStringLiteral("showtray"), true);
    settings.setErrorNotifications(builtIn + "alarm_1.wav", true, 3);
    settings.sync();
    m_page = std::make_unique<SettingsTrayWidget>();
    m_page->resize(712, 600);
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
    const QImage picture = m_page->grab().toImage();
    keepThemedPicture(picture, QStringLiteral("settings-notifications-page"), dark);
    QCOMPARE(theme.parseWarnings(), QStringList());
    // A point five pixels in from the lower right corner shows the page's background, which has to
    // be darker than mid-grey in the dark theme and not in the light one.
    QCOMPARE(picture.pixelColor(picture.width() - 5, picture.height() - 5).lightness() < 128, dark);
}

void TestSettingsTrayWidget::realTrayShowsTheIconAndTheBalloon_data()
{
    ThemedGallery::addThemeRows();
}

void TestSettingsTrayWidget::realTrayShowsTheIconAndTheBalloon()
{
    QFETCH(bool, dark);
    ThemedGallery::Run theme(dark);
    GenericTrayIconManager manager;
    manager.createTrayIcon();
    manager.setStatusCounts(3, 1, 2, 0, false);
    // The tray embeds the icon: it has a place on the screen.
    QTRY_VERIFY(!manager.trayIcon()->geometry().isEmpty());
    manager.showMessage(1, QStringLiteral("1 new error(s): <b>Ping</b> @ web-01 (https://vrax.example)"));
    QTest::qWait(600);
    // Icon and balloon are windows apart from the test's own widgets, so the whole screen is
    // grabbed.
    const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    keepThemedPicture(screen, QStringLiteral("tray-balloon"), dark);
    // The balloon shows the server's text as written, and its window is on the screen.
    bool balloonShown = false;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        // Qt's balloon class is private and cannot be named in a cast, so it is recognised by its
        // class name.
        if (window->isVisible() && window->inherits("QBalloonTip")) {
            balloonShown = true;
            const QList<QLabel *> labels = window->findChildren<QLabel *>();
            // Both conditions have to hold for the same label: the tags are in its text, and its
            // format keeps them from being read as markup.
            QVERIFY(std::any_of(labels.cbegin(), labels.cend(), [](const QLabel *label) {
                return label->text().contains(QLatin1String("<b>Ping</b>")) && label->textFormat() == Qt::PlainText;
            }));
        }
    }
    QVERIFY(balloonShown);
}

void TestSettingsTrayWidget::withoutATrayNothingIsStored()
{
    AppSettings settings;
    // The stored choice says "tray on" while the page below has to show it off, so closing the
    // page could easily overwrite it; the comparison at the end rules that out.
    settings.setValue(QStringLiteral("showtray"), true);
    settings.setErrorNotifications(builtIn + "alarm_1.wav", true, 3);
    settings.sync();
    QVERIFY(Autostart().setCommand(Autostart::backgroundCommand()));
    const QVariantMap before = storedValues();
    trayDisplay().stopTray();
    QTRY_VERIFY(!QSystemTrayIcon::isSystemTrayAvailable());
    m_page = std::make_unique<SettingsTrayWidget>();
    // The page is not shown in this case, so isVisible() would be false for each child. isHidden()
    // tells whether the label itself was hidden.
    QVERIFY(!control<QLabel>("label_error")->isHidden());
    QVERIFY(!control<QCheckBox>("showTray")->isChecked());
    QVERIFY(!control<QCheckBox>("showTray")->isEnabled());
    QVERIFY(!control<QGroupBox>("errorGroupBox")->isChecked());
    m_page.reset();
    QCOMPARE(storedValues(), before);
    QVERIFY(Autostart().exists());
}

void TestSettingsTrayWidget::withoutATrayTheNoticeIsNoError_data()
{
    ThemedGallery::addThemeRows();
}

// A desktop without a tray is told so in the colour of the page's headline, not in the red of an error.
void TestSettingsTrayWidget::withoutATrayTheNoticeIsNoError()
{
    QFETCH(bool, dark);
    ThemedGallery::Run theme(dark);
    QTRY_VERIFY(!QSystemTrayIcon::isSystemTrayAvailable());
    m_page = std::make_unique<SettingsTrayWidget>();
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
    auto *notice = control<QLabel>("label_error");
    auto *headline = control<QLabel>("label");
    QVERIFY(notice->isVisible());
    QCOMPARE(notice->text(), QStringLiteral("Showing the tray icon is not allowed by your operating system settings."));
    // A style sheet takes effect on the palette when the widget is polished, so this comes before
    // its colour is read.
    headline->ensurePolished();
    const QColor shown = notice->palette().color(notice->foregroundRole());
    QCOMPARE(shown, headline->palette().color(headline->foregroundRole()));
    // Equal colours could still both be red. Pure red (255, 0, 0) gives 255 and fails, while a
    // grey such as (200, 200, 200) gives 0.
    QVERIFY(shown.red() - qMax(shown.green(), shown.blue()) < 64);
    QCOMPARE(theme.parseWarnings(), QStringList());
}

int main(int argc, char *argv[])
{
    // The test environment is set up first, before the display and the application start.
    testEnvironment();
    // The tray's display is the test's own, made before the application connects to one.
    trayDisplay().start();
    VraxDesktopApplication application(argc, argv, QStringLiteral(VRAX_VERSION));
    application.setAttribute(Qt::AA_Use96Dpi, true);
    // Declared after the application, so it is destroyed before it, and the widgets it owns need a
    // living application.
    TestSettingsTrayWidget tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_settingstraywidget.moc"
