#include "desktop/app/TypeRegistration.h"
#include "desktop/core/CentralInformationManager.h"
#include "desktop/dashboard/ConfigShareDialogViewController.h"
#include "desktop/dashboard/DashboardWidgetStorage.h"
#include "desktop/model/PolyvaneSetStorage.h"
#include "desktop/storage/Account.h"
#include "desktop/windows/WindowManager.h"
#include "support/ApplicationTestMain.h"
#include "support/FocusMarks.h"
#include "support/InterfaceLanguage.h"
#include "support/KeptPicture.h"
#include "support/ThemedGallery.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QQuickItem>
#include <QQuickView>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>

using WidgetType = PolyvaneGlobals::WidgetType;

// The share dialog as the user meets it, in both themes: export, a file opened for import, and the question
// before the dashboard's tiles are replaced; and its file dialogs, in which the files are chosen.
class TestConfigShareScreens : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void exportAndImport_data();
    void exportAndImport();
    void exportAndImportThroughTheFileDialogs();
    void fileDialogInGerman();

private:
    QQuickItem *item(const char *name) const
    {
        return m_view->rootObject()->findChild<QQuickItem *>(QLatin1String(name));
    }
    QObject *object(const char *name) const { return m_view->rootObject()->findChild<QObject *>(QLatin1String(name)); }
    bool click(const char *name) const
    {
        QQuickItem *button = item(name);
        return button && button->isEnabled() && QMetaObject::invokeMethod(button, "clicked");
    }
    // Opens the share window through the window manager, as the menu does.
    void openShareWindow(WindowManager &manager);
    QFileDialog *shownFileDialog(const char *name) const;
    // Clicks the button and waits for its file dialog.
    QFileDialog *openFileDialog(const char *button, const char *name);
    static void typeFileName(QFileDialog *dialog, const QString &text);
    static QAbstractButton *acceptButton(QFileDialog *dialog)
    {
        auto *buttons = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        const QList<QAbstractButton *> all = buttons ? buttons->buttons() : QList<QAbstractButton *>();
        for (QAbstractButton *button : all) {
            if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole)
                return button;
        }
        return nullptr;
    }
    static QString acceptButtonText(QFileDialog *dialog)
    {
        QAbstractButton *button = acceptButton(dialog);
        return button ? button->text().remove(QLatin1Char('&')) : QString();
    }
    QString statusText() const { return item("statusText")->property("text").toString(); }
    void keep(const QString &state, bool dark)
    {
        QTest::qWait(200);
        keepThemedPicture(m_view->grabWindow(), QStringLiteral("configshare-%1").arg(state), dark);
    }

    QTemporaryDir m_dir;
    QQuickView *m_view = nullptr;
};

void TestConfigShareScreens::initTestCase()
{
    registerApplicationTypes();
    auto *account = new Account;
    account->setSqlId(3);
    account->setName(QStringLiteral("Head office"));
    account->setServer(QStringLiteral("https://127.0.0.1:8443"));
    account->setUsername(QStringLiteral("vraxadmin"));
    account->setServerGuid(QStringLiteral("{6C2F0A3E-1111-4000-8000-00000000A001}"));
    CentralInformationManager::instance()->addOrUpdateAccount(account);
}

void TestConfigShareScreens::cleanupTestCase()
{
    PolyvaneSetStorage::releaseInstance();
}

void TestConfigShareScreens::cleanup()
{
    m_view = nullptr;
    VraxDesktopApplication::instance()->setWindowManager(nullptr);
}

void TestConfigShareScreens::openShareWindow(WindowManager &manager)
{
    VraxDesktopApplication::instance()->setWindowManager(&manager);
    manager.openConfigShareDialog();
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        if (auto *view = qobject_cast<QQuickView *>(window))
            m_view = view;
    }
    QVERIFY(m_view);
    QVERIFY(QTest::qWaitForWindowExposed(m_view));
}

void TestConfigShareScreens::exportAndImport_data()
{
    ThemedGallery::addThemeRows();
}

void TestConfigShareScreens::exportAndImport()
{
    QFETCH(bool, dark);
    ThemedGallery::Run theme(dark);
    DashboardWidgetStorage *tiles = DashboardWidgetStorage::instance();
    tiles->clearWidgets();
    tiles->addStatusCountWidget(
        QStringLiteral("Kept until confirmed"), int(WidgetType::List), QVariantList(), QVariantList { 3 });

    WindowManager manager;
    openShareWindow(manager);
    if (QTest::currentTestFailed())
        return;
    auto *controller = m_view->rootObject()->findChild<ConfigShareDialogViewController *>();
    QVERIFY(controller);
    // The window opens with the keyboard on its page's tab, not on nothing.
    QVERIFY(QTest::qWaitForWindowActive(m_view));
    QTRY_COMPARE(m_view->activeFocusItem(), item("exportTab"));
    const QStringList unmarked = stopsShowingNoFocus(m_view);
    QVERIFY2(unmarked.isEmpty(), qPrintable(unmarked.join(QLatin1Char(' '))));
    keep(QStringLiteral("1-export"), dark);

    const QString exported = m_dir.filePath(QStringLiteral("export-%1.json").arg(dark));
    QVERIFY(controller->exportConfiguration(QUrl::fromLocalFile(exported), true, true, true));
    QCOMPARE(item("statusText")->property("text").toString(),
        QStringLiteral("The configuration was saved to %1.").arg(exported));
    keep(QStringLiteral("2-exported"), dark);

    object("tabs")->setProperty("currentIndex", 1);
    QVERIFY(!item("contentTable")->isVisible());
    QVERIFY(controller->openFile(QUrl::fromLocalFile(
        TestEnvironment::sourceDir() + QStringLiteral("/tests/desktop/admin/fixtures/configshare.json"))));
    QTRY_VERIFY(item("contentTable")->isVisible());
    QCOMPARE(item("statusText")->property("text").toString(),
        QStringLiteral("2 accounts, 2 sets and 3 dashboard tiles found."));
    keep(QStringLiteral("3-import"), dark);

    // Tiles are replaced only once the user says yes; no leaves the dashboard as it is.
    item("importAccounts")->setProperty("checked", false);
    item("importWidgets")->setProperty("checked", true);
    QSignalSpy finished(controller, &ConfigShareDialogViewController::importFinished);
    QObject *question = object("replaceTilesDialog");
    QVERIFY(click("importButton"));
    QTRY_VERIFY(question->property("opened").toBool());
    keep(QStringLiteral("4-replace-question"), dark);
    QVERIFY(QMetaObject::invokeMethod(question, "reject"));
    QTRY_VERIFY(!question->property("visible").toBool());
    QCOMPARE(finished.size(), 0);
    QCOMPARE(tiles->count(), 2);
    QCOMPARE(tiles->widgetTitle(0), QStringLiteral("Kept until confirmed"));

    QVERIFY(click("importButton"));
    QTRY_VERIFY(question->property("opened").toBool());
    QVERIFY(QMetaObject::invokeMethod(question, "accept"));
    QTRY_COMPARE(finished.size(), 1);
    QCOMPARE(tiles->count(), 4);
    QCOMPARE(tiles->widgetTitle(0), QStringLiteral("All servers"));
    QVERIFY(item("reportText")
                ->property("text")
                .toString()
                .contains(QStringLiteral("The tile All servers lost 1 server(s)")));
    keep(QStringLiteral("5-imported"), dark);

    const QStringList warnings = ThemedGallery::warnings().filter(QStringLiteral("qml"), Qt::CaseInsensitive);
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
    // Import alone: the export page cannot be reached.
    object("tabs")->setProperty("currentIndex", 0);
    m_view->rootObject()->setProperty("onlyImportAllowed", true);
    QVERIFY(!item("exportTab")->isEnabled());
    QCOMPARE(object("tabs")->property("currentIndex").toInt(), 1);

    QVERIFY(click("closeButton"));
    QTRY_VERIFY(!m_view->isVisible());
}

// The file dialog open over the share window.
QFileDialog *TestConfigShareScreens::shownFileDialog(const char *name) const
{
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        auto *dialog = qobject_cast<QFileDialog *>(window);
        if (dialog && dialog->objectName() == QLatin1String(name) && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

QFileDialog *TestConfigShareScreens::openFileDialog(const char *button, const char *name)
{
    if (!click(button))
        return nullptr;
    QFileDialog *dialog = nullptr;
    if (!QTest::qWaitFor([&] { return (dialog = shownFileDialog(name)) != nullptr; }, 10000))
        return nullptr;
    // Best effort: the checks that follow say what matters, whether the dialog got the focus or not.
    static_cast<void>(QTest::qWaitForWindowActive(dialog));
    return dialog;
}

// The dialog's own name field, as the user types into it.
void TestConfigShareScreens::typeFileName(QFileDialog *dialog, const QString &text)
{
    auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    QVERIFY(name);
    // The dialog completes and selects as the user types only while its name field has the focus.
    dialog->activateWindow();
    name->setFocus();
    QTRY_VERIFY(name->hasFocus());
    name->selectAll();
    QTest::keyClicks(name, text);
    QTest::keyClick(name, Qt::Key_Return);
}

// The save dialog names its button after what it does and starts in the user's folder, not in the folder the client
// was started from; a full path typed into its name field, in another folder than the one shown, is saved there.
// The open dialog opens the file its list highlights with its button, as with a double click.
void TestConfigShareScreens::exportAndImportThroughTheFileDialogs()
{
    WindowManager manager;
    openShareWindow(manager);
    if (QTest::currentTestFailed())
        return;
    const QString startedIn = QDir::currentPath();
    const auto backHome = qScopeGuard([&startedIn] { QDir::setCurrent(startedIn); });
    QVERIFY(QDir::setCurrent(m_dir.path()));

    QFileDialog *save = openFileDialog("exportButton", "exportFileDialog");
    QVERIFY(save);
    QCOMPARE(acceptButtonText(save), QStringLiteral("Save"));
    const QString shown = save->directory().absolutePath();
    QVERIFY2(shown != m_dir.path(), qPrintable(shown));
    QVERIFY2(shown == QDir::homePath() || shown == QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
        qPrintable(shown));
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("elsewhere")));
    const QString exported = m_dir.filePath(QStringLiteral("elsewhere/shared.json"));
    // Without its suffix: the dialog adds that of the configuration files.
    typeFileName(save, m_dir.filePath(QStringLiteral("elsewhere/shared")));
    QTRY_VERIFY(!shownFileDialog("exportFileDialog"));
    QTRY_COMPARE(statusText(), QStringLiteral("The configuration was saved to %1.").arg(exported));
    QVERIFY(QFileInfo::exists(exported));
    QVERIFY(m_view->rootObject()->property("changedSomething").toBool());

    object("tabs")->setProperty("currentIndex", 1);
    QFileDialog *open = openFileDialog("openButton", "importFileDialog");
    QVERIFY(open);
    QCOMPARE(acceptButtonText(open), QStringLiteral("Open"));
    // Into the folder, as the user types it; then the first row highlighted with the keys, and the button.
    typeFileName(open, m_dir.filePath(QStringLiteral("elsewhere")));
    auto *list = open->findChild<QListView *>(QStringLiteral("listView"));
    QVERIFY(list);
    QTRY_COMPARE(open->directory().absolutePath(), m_dir.filePath(QStringLiteral("elsewhere")));
    QTRY_COMPARE(list->model()->rowCount(list->rootIndex()), 1);
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Home);
    QTRY_COMPARE(list->currentIndex().data().toString(), QStringLiteral("shared.json"));
    QAbstractButton *openButton = acceptButton(open);
    QTRY_VERIFY(openButton->isEnabled());
    QTest::mouseClick(openButton, Qt::LeftButton);
    QTRY_VERIFY(!shownFileDialog("importFileDialog"));
    QTRY_VERIFY(item("contentTable")->isVisible());
    QVERIFY2(statusText().startsWith(QLatin1String("1 accounts")), qPrintable(statusText()));
}

// In German the dialog's own words are German and its filter shows whole.
void TestConfigShareScreens::fileDialogInGerman()
{
    InterfaceLanguage german(QStringLiteral("de"));
    QVERIFY(german.isInstalled());
    WindowManager manager;
    openShareWindow(manager);
    if (QTest::currentTestFailed())
        return;
    QFileDialog *save = openFileDialog("exportButton", "exportFileDialog");
    QVERIFY(save);
    QCOMPARE(acceptButtonText(save), QStringLiteral("Speichern"));
    const auto *nameLabel = save->findChild<QLabel *>(QStringLiteral("fileNameLabel"));
    QVERIFY(nameLabel);
    QVERIFY2(!nameLabel->text().contains(QLatin1String("File name")), qPrintable(nameLabel->text()));
    const auto *filter = save->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
    QVERIFY(filter);
    QCOMPARE(filter->currentText(), QStringLiteral("Konfigurationsdateien (*.json)"));
    QVERIFY2(filter->width() >= filter->sizeHint().width(),
        qPrintable(QStringLiteral("%1 < %2").arg(filter->width()).arg(filter->sizeHint().width())));
    save->reject();
    QTRY_VERIFY(!shownFileDialog("exportFileDialog"));
}

VRAX_APPLICATION_TEST_MAIN(TestConfigShareScreens)
#include "tst_configsharescreens.moc"
