#include "desktop/app/TypeRegistration.h"
#include "desktop/core/CentralInformationManager.h"
#include "desktop/dashboard/ConfigShareDialogViewController.h"
#include "desktop/dashboard/DashboardWidgetStorage.h"
#include "desktop/model/PolyvaneSetStorage.h"
#include "desktop/storage/Account.h"
#include "desktop/windows/WindowManager.h"
#include "support/ApplicationTestMain.h"
#include "support/KeptPicture.h"
#include "support/ThemedGallery.h"

#include <QFileInfo>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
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
    // Opens the file dialog with the button, shows the folder and sets the dialog's property as the user does there
    // (typing a name sets "fileName", picking a file of the list sets "selectedFile"), then accepts.
    void chooseFile(const char *button, const char *dialogName, const char *property, const QVariant &value);
    QObject *shownFileDialog() const;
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

// The dialog drawn in the share window while it is open (Qt's own file dialog of the style).
QObject *TestConfigShareScreens::shownFileDialog() const
{
    const QList<QObject *> objects = m_view->findChildren<QObject *>();
    for (QObject *candidate : objects) {
        if (candidate->inherits("QQuickFileDialogImpl") && candidate->property("opened").toBool())
            return candidate;
    }
    return nullptr;
}

void TestConfigShareScreens::chooseFile(
    const char *button, const char *dialogName, const char *property, const QVariant &value)
{
    QObject *dialog = object(dialogName);
    QVERIFY(dialog);
    QVERIFY(click(button));
    QTRY_VERIFY(dialog->property("visible").toBool());
    QObject *shown = nullptr;
    QTRY_VERIFY((shown = shownFileDialog()));
    QVERIFY(shown->setProperty("currentFolder", QUrl::fromLocalFile(m_dir.path())));
    QVERIFY(shown->setProperty(property, value));
    QVERIFY(QMetaObject::invokeMethod(shown, "accept"));
    QTRY_VERIFY(!dialog->property("visible").toBool());
}

// "Export..." and "Open File..." each open a file dialog in the share window, the file chosen there is written or
// read, and the window shows what happened.
void TestConfigShareScreens::exportAndImportThroughTheFileDialogs()
{
    WindowManager manager;
    openShareWindow(manager);
    if (QTest::currentTestFailed())
        return;

    // The save dialog adds the suffix of the configuration files.
    chooseFile("exportButton", "exportFileDialog", "fileName", QStringLiteral("shared"));
    if (QTest::currentTestFailed())
        return;
    const QString exported = m_dir.filePath(QStringLiteral("shared.json"));
    QTRY_COMPARE(statusText(), QStringLiteral("The configuration was saved to %1.").arg(exported));
    QVERIFY(QFileInfo::exists(exported));

    object("tabs")->setProperty("currentIndex", 1);
    chooseFile("openButton", "importFileDialog", "selectedFile", QUrl::fromLocalFile(exported));
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY(item("contentTable")->isVisible());
    QVERIFY2(statusText().startsWith(QLatin1String("1 accounts")), qPrintable(statusText()));
}

VRAX_APPLICATION_TEST_MAIN(TestConfigShareScreens)
#include "tst_configsharescreens.moc"
