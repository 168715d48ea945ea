// The context menu of a device and the action dialogs under the light and the dark style sheet. Each run saves
// "action-<screen>-light.png" and "action-<screen>-dark.png" beside the test binary.
#include "desktop/core/CentralInformationManager.h"
#include "desktop/dialogs/ActionDelete.h"
#include "desktop/dialogs/ActionRename.h"
#include "desktop/dialogs/CloneConfirmationDialog.h"
#include "desktop/dialogs/GenericRenameDialog.h"
#include "desktop/dialogs/StatusActions.h"
#include "desktop/storage/Account.h"
#include "desktop/views/ContextMenuHelper.h"
#include "support/ApplicationTestMain.h"
#include "support/DeviceTreeFixture.h"
#include "support/ThemedGallery.h"

#include <QMenu>
#include <QPointer>
#include <QtTest>

namespace {

// The fixture, the Account record, the menu helper and StatusActions all get this one number, so
// that they refer to the same account.
constexpr int accountId = 333;

} // namespace

// Runs once per theme row. initTestCase registers an account, then screens builds each menu or
// dialog in turn, and save shows it, grabs it and writes the picture.
class tst_ActionGallery : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void screens_data();
    void screens();

private:
    void save(QWidget *widget, const QString &name, bool dark);

    std::unique_ptr<DeviceTreeFixture> m_fixture;
    Account *m_account = nullptr;
};

void tst_ActionGallery::initTestCase()
{
    ThemedGallery::useDesktopStyle();
    m_fixture = std::make_unique<DeviceTreeFixture>(accountId);
    m_account = new Account;
    m_account->setSqlId(accountId);
    m_account->setServer(QStringLiteral("https://vrax.example"));
    // Guid and user name are taken from the fixture's account, so the record given to the manager
    // agrees with the one behind the device tree.
    m_account->setServerGuid(m_fixture->account()->serverGuid());
    m_account->setUsername(m_fixture->account()->username());
    m_account->setIsAdmin(true);
    CentralInformationManager::instance()->addOrUpdateAccount(m_account);
}

// QVERIFY returns only from this helper. After a failed check the run counts as failed, but
// screens goes on to the next dialog.
void tst_ActionGallery::save(QWidget *widget, const QString &name, bool dark)
{
    widget->show();
    QVERIFY(QTest::qWaitForWindowExposed(widget));
    // qWait keeps the event loop running for 50 ms after exposure, so pending layout and paint
    // events are handled before the grab.
    QTest::qWait(50);
    QVERIFY(ThemedGallery::saveBesideBinary(widget->grab().toImage(), QStringLiteral("action-") + name, dark));
}

void tst_ActionGallery::screens_data()
{
    ThemedGallery::addThemeRows();
}

void tst_ActionGallery::screens()
{
    QFETCH(bool, dark);
    // Must exist before the first widget is built and is read again at the very end. As a local
    // declared first, it also outlives the clone dialog.
    ThemedGallery::Run theme(dark);

    ContextMenuHelper helper(accountId, nullptr, nullptr);
    // The angle brackets in the name show in the picture whether the menu prints them as text or
    // takes them for markup.
    const StorageId device = m_fixture->storeObject(6, 50, QStringLiteral("core-switch <01>"),
        { { "host", "10.0.0.1" }, { "status_raw", 5 }, { "probegroupdevice", QJsonArray { 0, 1, 2, 50 } } });
    QPointer<QMenu> menu = helper.createMenu(device, false);
    // popup returns at once, where exec would block until the menu is closed and save could not
    // run.
    menu->popup(QPoint(20, 20));
    save(menu, QStringLiteral("menu"), dark);
    menu->hide();

    Sensor sensor;
    sensor.setObjId(900);
    // Tags in a name again: bold letters in a picture would mean the name was read as rich text.
    // The delete and rename dialogs below use the same sensor name.
    sensor.setName(QStringLiteral("Ping <b>not bold</b>"));
    sensor.setStatusRaw(5);
    sensor.setType(Vrax::SensorType);
    QPointer<BaseActionDialog> pause = new StatusActions(accountId, BaseActionDialog::Pause, 60, sensor);
    save(pause, QStringLiteral("pause"), dark);
    pause->close();
    // Same action as before, with the maintenanceWindow constant in place of the 60.
    QPointer<BaseActionDialog> window
        = new StatusActions(accountId, BaseActionDialog::Pause, BaseActionDialog::maintenanceWindow, sensor);
    save(window, QStringLiteral("maintenance"), dark);
    window->close();

    PGDObject big;
    big.setObjId(51);
    big.setType(Vrax::DeviceType);
    big.setName(QStringLiteral("storage-array"));
    // The count is set on the record itself, as object 51 is never stored in the fixture.
    big.setTotalSensors(42);
    QPointer<BaseActionDialog> remove = new ActionDelete(m_account, VraxObjectList { big, sensor });
    save(remove, QStringLiteral("delete"), dark);
    remove->close();

    QPointer<BaseActionDialog> rename = new ActionRename(m_account, 900, sensor.name(), QString());
    save(rename, QStringLiteral("rename"), dark);
    rename->close();

    QPointer<GenericRenameDialog> library = new GenericRenameDialog(QStringLiteral("Core routers"), nullptr);
    save(library, QStringLiteral("renamelibrary"), dark);
    library->close();

    // Lives on the stack, so it is passed by address and goes away when screens returns.
    CloneConfirmationDialog clone(m_account, 50, true, nullptr);
    clone.setWindowTitle(QStringLiteral("Cloning"));
    clone.setTargetName(QStringLiteral("Branch office"));
    clone.setName(QStringLiteral("Clone of core-switch"));
    save(&clone, QStringLiteral("clone"), dark);
    ThemedGallery::lingerIfAsked();
    // Compared last, so that a style sheet warning raised by any of the screens above fails the
    // row.
    QCOMPARE(theme.parseWarnings(), QStringList());
}

VRAX_APPLICATION_TEST_MAIN(tst_ActionGallery)
#include "tst_actiongallery.moc"
