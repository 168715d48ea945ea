// The context menus of one account's objects, dumped as trees (titles, separators as shown, entry data, disabled
// entries) against a table over kind, status, rights and the reduced form; and the entries that act without a
// server: clipboard, remote desktop, the device tool settings, the sync's answers.
#include "desktop/core/CentralInformationManager.h"
#include "desktop/core/EventBus.h"
#include "desktop/model/AbstractObjectDataStorage.h"
#include "desktop/model/GenericSync.h"
#include "desktop/model/ObjectRoles.h"
#include "desktop/storage/Account.h"
#include "desktop/viewkit/ToolNavigationParameters.h"
#include "desktop/views/ContextMenuHelper.h"
#include "desktop/views/ToolsView.h"
#include "shared/AppSettings.h"
#include "support/ApplicationTestMain.h"
#include "support/DeviceTreeFixture.h"
#include "support/MessageBoxAnswerer.h"
#include "support/RecordingServices.h"
#include "support/SimulatedServer.h"
#include "support/ThemedGallery.h"
#include "support/UrlRecorder.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

namespace {

// The helper is given only this number, so the fixture and the account registered in initTestCase
// have to carry the same one.
constexpr int accountId = 331;

// The entries as QMenu shows them: leading, trailing and repeated separators collapse.
void dump(const QMenu *menu, int depth, QStringList *lines)
{
    const QString indent(depth * 2, QLatin1Char(' '));
    // This level's lines are gathered apart from *lines, so the separator checks below look at
    // this menu alone and not at what the parent has already written.
    QStringList own;
    for (QAction *action : menu->actions()) {
        if (action->isSeparator()) {
            // A separator counts only after an entry and not straight after another one. The
            // actions [sep, A, sep, sep, B, sep] give A, ---, B here once the trailing one is
            // dropped after the loop.
            if (!own.isEmpty() && own.last() != indent + QLatin1String("---"))
                own << indent + QLatin1String("---");
            continue;
        }
        // A submenu is written as its title and " >", followed by its entries one level deeper.
        // The continue skips the data and "(off)" parts, so a disabled submenu dumps like an
        // enabled one.
        if (action->menu()) {
            own << indent + action->text() + QLatin1String(" >");
            QStringList sub;
            dump(action->menu(), depth + 1, &sub);
            own += sub;
            continue;
        }
        // An action without text, such as one that hosts a widget, still gets a line, so its
        // position in the menu is compared even though its content is not.
        QString line = indent + (action->text().isEmpty() ? QStringLiteral("[widget]") : action->text());
        // Data that converts to an empty string is left out, but the number 0 is printed as " =0".
        if (action->data().isValid() && !action->data().toString().isEmpty())
            line += QLatin1String(" =") + action->data().toString();
        if (!action->isEnabled())
            line += QLatin1String(" (off)");
        own << line;
    }
    // Repeated separators were collapsed above, so at most one can be left at the end and a single
    // removal is enough.
    if (!own.isEmpty() && own.last() == indent + QLatin1String("---"))
        own.removeLast();
    *lines += own;
}

QString dumped(QMenu *menu)
{
    // A missing menu gets a text of its own, so it cannot be mistaken for an empty menu, which
    // dumps as an empty string.
    if (!menu)
        return QStringLiteral("<none>");
    QStringList lines;
    dump(menu, 0, &lines);
    // The menu is used up here: a caller passes a freshly built one and must not touch it
    // afterwards.
    delete menu;
    return lines.join(QLatin1Char('\n'));
}

QStringList topTitles(QMenu *menu)
{
    // A null menu and a menu without entries both give an empty list. A test that expects an empty
    // list has to check the pointer first, as multiSelectionMenus does.
    QStringList titles;
    if (!menu)
        return titles;
    for (QAction *action : menu->actions()) {
        // Submenus appear by their title only, and nothing here shows whether an entry is
        // disabled.
        if (!action->isSeparator())
            titles << action->text();
    }
    delete menu;
    return titles;
}

// Walks a path such as "Share/Copy Link to Clipboard" one menu level per part and leaves the menu
// alive for the caller. Because the path is split at every slash, a title that contains one, such
// as "Priority/Favorite", cannot be found.
QAction *findAction(QMenu *menu, const QString &path)
{
    QMenu *current = menu;
    const QStringList parts = path.split(QLatin1Char('/'));
    for (int i = 0; i < parts.size(); ++i) {
        QAction *found = nullptr;
        for (QAction *action : current->actions()) {
            // The loop does not stop at a match, so of several entries with the same text the last
            // one wins.
            if (action->text() == parts.at(i))
                found = action;
        }
        if (!found)
            return nullptr;
        // The last part may name a plain entry or a submenu; either way its action is returned.
        if (i + 1 == parts.size())
            return found;
        current = found->menu();
        if (!current)
            return nullptr;
    }
    return nullptr;
}

// The tables carry these as int, which Qt Test can store without registering the enum, and the
// test functions cast them back for setRights.
enum Rights { Admin, User, ReadOnly, AcknowledgeOnly };

} // namespace

// One fixture, account and helper serve all tests. Qt Test calls initTestCase once, and init
// before each test function and each of its table rows. Objects stored by one test stay in the
// storage for the next, so a test that needs a certain state stores its object itself.
class tst_ContextMenuHelper : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void objectMenus_data();
    void objectMenus();
    void fullDeviceMenu();
    void sensorMenus_data();
    void sensorMenus();
    void multiSelectionMenus_data();
    void multiSelectionMenus();
    void recordFamilyObjectAndSelectionMenus();
    void noMenuForObjectsTheStorageLost();
    void otherKindsGiveNoMenu();
    void menusDeleteThemselvesOnceHidden();
    void copyLinkPutsThePageOnTheClipboard();
    void remoteDesktopStartsTheProgramWithOneArgument();
    void missingRemoteDesktopProgramIsReported();
    void configureDeviceToolsOpensTheSettingsPage();
    void graphEntriesOpenTheGraphWindow_data();
    void graphEntriesOpenTheGraphWindow();
    void networkToolsOpenTheToolsViewOnTheHost_data();
    void networkToolsOpenTheToolsViewOnTheHost();
    void syncFailuresAreReportedSuccessesAreQuiet();
    void serviceUrlOpensOnlyWebAddresses_data();
    void serviceUrlOpensOnlyWebAddresses();
    // Last: in German it leaves the German catalogue installed.
    void deviceMenuGallery();

private:
    void setRights(Rights rights);
    StorageId object(int type, int objId, const QString &name, const QJsonObject &extra = {});
    StorageId sensor(int objId, const QString &name, int status, const QJsonObject &extra = {});
    QModelIndex row(const StorageId &id);

    std::unique_ptr<DeviceTreeFixture> m_fixture;
    // Kept as a plain pointer after it is handed to CentralInformationManager. Tests change
    // rights, server and graph spans through it and expect the next menu to follow.
    Account *m_account = nullptr;
    // Declared after m_fixture, so it is destroyed before the storage whose objects it builds
    // menus for.
    std::unique_ptr<ContextMenuHelper> m_helper;
    // Owns the items behind the indexes that row() returns. init clears it, so an index is valid
    // only within one test run.
    QStandardItemModel m_rows;
    // Stands in for the real window manager and notes each request as text, such as
    // "openSettingsDialog 5", so no window has to open.
    RecordingWindowManager m_windows;
};

void tst_ContextMenuHelper::initTestCase()
{
    // The fixture comes first because the account below takes its server GUID and user name from
    // it.
    m_fixture = std::make_unique<DeviceTreeFixture>(accountId);
    m_account = new Account;
    m_account->setSqlId(accountId);
    m_account->setName(QStringLiteral("Menus"));
    m_account->setServer(QStringLiteral("https://vrax.example:8443"));
    m_account->setServerGuid(m_fixture->account()->serverGuid());
    m_account->setUsername(m_fixture->account()->username());
    m_account->setValidity(true, VraxError::None);
    // The account is registered before the helper is created, since the helper receives the
    // account's number and not the object.
    CentralInformationManager::instance()->addOrUpdateAccount(m_account);
    // The cast needs the application object to be a VraxDesktopApplication, which depends on the
    // test main used at the bottom; for any other class it would give null.
    qobject_cast<VraxDesktopApplication *>(qApp)->setWindowManager(&m_windows);
    m_helper = std::make_unique<ContextMenuHelper>(accountId, EventBus::instance(), nullptr);
}

void tst_ContextMenuHelper::init()
{
    // Every run starts as administrator, so a row that lowers the rights does not affect the next
    // one.
    setRights(Admin);
    m_rows.clear();
    // Tests compare the whole list of calls, so entries from an earlier run would make them fail.
    m_windows.calls.clear();
    m_windows.objectWindowArguments.clear();
}

void tst_ContextMenuHelper::setRights(Rights rights)
{
    // All three flags are written on every call, so nothing remains of the previous rights. User
    // sets none of them, and AcknowledgeOnly sets both read-only flags.
    m_account->setIsAdmin(rights == Admin);
    m_account->setReadOnly(rights == ReadOnly || rights == AcknowledgeOnly);
    m_account->setReadOnlyAcknowledge(rights == AcknowledgeOnly);
}

StorageId tst_ContextMenuHelper::object(int type, int objId, const QString &name, const QJsonObject &extra)
{
    return m_fixture->storeObject(type, objId, name, extra);
}

StorageId tst_ContextMenuHelper::sensor(int objId, const QString &name, int status, const QJsonObject &extra)
{
    return m_fixture->storeSensor(objId, name, status, extra);
}

// A selection row as the tree models give it: kind, record and key.
QModelIndex tst_ContextMenuHelper::row(const StorageId &id)
{
    auto *item = new QStandardItem;
    item->setData(id.type(), ObjectRoles::ObjectTypeRole);
    // Type 7 is the sensor, whose record comes from another accessor and has another C++ type.
    // Both kinds go under the same role, so a reader has to look at the type role before unpacking
    // the record.
    if (id.type() == 7)
        item->setData(QVariant::fromValue(m_fixture->dataStorage()->sensor(id)), ObjectRoles::ObjectRole);
    else
        item->setData(QVariant::fromValue(m_fixture->dataStorage()->pgdObject(id)), ObjectRoles::ObjectRole);
    item->setData(QVariant::fromValue(id), ObjectRoles::StorageIdRole);
    // The model takes ownership of the item. The index may be asked for only after this, because
    // an item outside a model returns an invalid one.
    m_rows.appendRow(item);
    return item->index();
}

void tst_ContextMenuHelper::objectMenus_data()
{
    // "extra" holds the JSON fields stored with the object, and "hideSort" is passed on as the
    // second argument of createMenu. "top" lists the titles of the first level without separators.
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("objId");
    QTest::addColumn<QJsonObject>("extra");
    QTest::addColumn<int>("rights");
    QTest::addColumn<bool>("hideSort");
    QTest::addColumn<QStringList>("top");

    const QJsonObject up { { "status_raw", 3 } };
    // For an administrator the "unapproved" mark replaces the whole menu with the three approval
    // entries.
    QTest::newRow("unapproved probe, administrator")
        << 4 << 600 << QJsonObject { { "info", "unapproved" } } << int(Admin) << false
        << QStringList { "Approve and auto-discover new probe", "Approve new probe", "Deny new probe" };
    // The same probe gives a user without administrator rights the ordinary menu, so the mark
    // alone is not enough to bring up the approval entries.
    QTest::newRow("unapproved probe, user")
        << 4 << 600 << QJsonObject { { "info", "unapproved" } } << int(User) << false
        << QStringList { "Scan Now", "Edit", "Add Group...", "Add Auto-Discovery Group...", "Add Device...",
               "Sort Alphabetically", "Delete...", "Pause", "Priority", "Historic Data", "Share" };
    // Object 0 has no Add entries, no Priority and no Device Tools, unlike group 610 below. Sort
    // Alphabetically is missing although hideSort is false.
    QTest::newRow("root group") << 5 << 0 << up << int(Admin) << false
                                << QStringList { "Scan Now", "Edit", "Delete...", "Pause", "Historic Data", "Share" };
    // With hideSort set, Sort Alphabetically is left out while the other entries of an ordinary
    // group stay.
    QTest::newRow("group in favourites") << 5 << 610 << up << int(Admin) << true
                                         << QStringList { "Scan Now", "Edit", "Add Group...",
                                                "Add Auto-Discovery Group...", "Add Device...", "Delete...", "Pause",
                                                "Priority", "Historic Data", "Device Tools", "Share" };
    // A dependency on object 2 removes Add Sensor... and Sort Alphabetically. hideSort is false
    // here, so the missing sort entry comes from the object itself.
    QTest::newRow("device behind dependency 2")
        << 6 << 620 << QJsonObject { { "dependency", QJsonObject { { "objid", 2 } } } } << int(Admin) << false
        << QStringList { "Scan Now", "Edit", "Recommend Now", "Delete...", "Pause", "Priority/Favorite",
               "Historic Data", "Device Tools", "Find Duplicates...", "Share" };
    // Status 7 swaps Pause for Resume. Status 8 in the next row keeps Pause, so only the user's
    // own pause can be lifted from this menu.
    QTest::newRow("device paused by user")
        << 6 << 621 << QJsonObject { { "status_raw", 7 } } << int(Admin) << false
        << QStringList { "Scan Now", "Edit", "Add Sensor...", "Recommend Now", "Sort Alphabetically", "Delete...",
               "Resume", "Priority/Favorite", "Historic Data", "Device Tools", "Find Duplicates...", "Share" };
    QTest::newRow("device paused by dependency")
        << 6 << 622 << QJsonObject { { "status_raw", 8 } } << int(Admin) << false
        << QStringList { "Scan Now", "Edit", "Add Sensor...", "Recommend Now", "Sort Alphabetically", "Delete...",
               "Pause", "Priority/Favorite", "Historic Data", "Device Tools", "Find Duplicates...", "Share" };
    // With status 9 and "fixed" together, Recommend Now and Delete... are gone, and neither Pause
    // nor Resume is offered.
    QTest::newRow("fixed device paused by schedule")
        << 6 << 623 << QJsonObject { { "status_raw", 9 }, { "info", "fixed" } } << int(Admin) << false
        << QStringList { "Scan Now", "Edit", "Add Sensor...", "Sort Alphabetically", "Priority/Favorite",
               "Historic Data", "Device Tools", "Find Duplicates...", "Share" };
    QTest::newRow("read-only user") << 6 << 624 << up << int(ReadOnly) << false
                                    << QStringList { "Historic Data", "Share" };
    // The right to acknowledge adds nothing for a group; it shows only in sensor menus, see
    // sensorMenus_data.
    QTest::newRow("acknowledge-only user")
        << 5 << 625 << up << int(AcknowledgeOnly) << false << QStringList { "Historic Data", "Share" };
}

void tst_ContextMenuHelper::objectMenus()
{
    QFETCH(int, type);
    QFETCH(int, objId);
    QFETCH(QJsonObject, extra);
    QFETCH(int, rights);
    QFETCH(bool, hideSort);
    QFETCH(QStringList, top);
    // The rights have to be in place before the menu is built, because they decide which entries
    // it gets.
    setRights(Rights(rights));
    const StorageId id = object(type, objId, QStringLiteral("Object %1").arg(objId), extra);
    QCOMPARE(topTitles(m_helper->createMenu(id, hideSort)), top);
}

void tst_ContextMenuHelper::fullDeviceMenu()
{
    // The host comes back as the data of Remote Desktop, Ping and Traceroute, while Go to Service
    // URL carries the object id 640. favorite_raw 1 turns the favourites entry into "Remove from
    // Favorites".
    const StorageId id = object(6, 640, QStringLiteral("Web server"),
        { { "host", "10.0.0.7" }, { "priority", 4 }, { "favorite_raw", 1 },
            { "probegroupdevice", QJsonArray { 0, 1, 50, 640 } } });
    // The number after "=" is the entry's data, which tells apart entries that share a submenu.
    // For the fixed pauses it is the length in minutes, 1 Hour being 60 and 1 Day 1440; Pause
    // Until... holds the largest 32-bit int and the maintenance window a negative value. A device
    // has no Live Data entry under Historic Data.
    const QString expected = QStringLiteral("Scan Now\n"
                                            "Edit >\n"
                                            "  Settings... =0\n"
                                            "  Notification Triggers... =1\n"
                                            "  Access Rights... =2\n"
                                            "  Rename... =3\n"
                                            "---\n"
                                            "Add Sensor...\n"
                                            "Auto-Discovery >\n"
                                            "  Run Auto-Discovery\n"
                                            "  Run Auto-Discovery with Template\n"
                                            "Create Device Template...\n"
                                            "Recommend Now\n"
                                            "Sort Alphabetically\n"
                                            "---\n"
                                            "Delete...\n"
                                            "---\n"
                                            "Pause >\n"
                                            "  Pause Indefinitely... =0\n"
                                            "  ---\n"
                                            "  Pause for 5 Minutes... =5\n"
                                            "  Pause for 15 Minutes... =15\n"
                                            "  Pause for 1 Hour... =60\n"
                                            "  Pause for 3 Hours... =180\n"
                                            "  Pause for 1 Day... =1440\n"
                                            "  Pause Until... =2147483647\n"
                                            "  ---\n"
                                            "  One-Time Maintenance Window... =-2\n"
                                            "---\n"
                                            "Priority/Favorite >\n"
                                            "  [widget]\n"
                                            "  ---\n"
                                            "  Remove from Favorites\n"
                                            "Historic Data >\n"
                                            "  Last 1 days... =1\n"
                                            "  Last 2 days... =2\n"
                                            "  Last 3 days... =3\n"
                                            "  ---\n"
                                            "  Create Report... =-1\n"
                                            "Device Tools >\n"
                                            "  Configure Device Tools\n"
                                            "  ---\n"
                                            "  Go to Service URL =640\n"
                                            "  Remote Desktop =10.0.0.7\n"
                                            "  Ping =10.0.0.7\n"
                                            "  Traceroute =10.0.0.7\n"
                                            "  ---\n"
                                            "  Install Remote Probe...\n"
                                            "Find Duplicates...\n"
                                            "Share >\n"
                                            "  Copy Link to Clipboard\n"
                                            "  Send Link by Email\n"
                                            "  Open in a Web Browser");
    const QString actual = dumped(m_helper->createMenu(id, false));
    // The graph spans come from the account's settings; compare the shape around them.
    QStringList lines = actual.split(QLatin1Char('\n'));
    // The digit in the entry's data replaces the number of days: "Last 30 days... =2" becomes
    // "Last 2 days... =2". The order and data of the three entries are still compared, only the
    // configured spans are not.
    for (QString &line : lines)
        line.replace(
            QRegularExpression(QStringLiteral("Last \\d+ days... =(\\d)")), QStringLiteral("Last \\1 days... =\\1"));
    QCOMPARE(lines.join(QLatin1Char('\n')), expected);
}

// The device menu as the user sees it, saved beside the test binary ("device-menu-light.png", "-dark.png"); the
// quick tips show it, in German too (VRAX_GALLERY_LANGUAGE=de).
void tst_ContextMenuHelper::deviceMenuGallery()
{
    const StorageId id = object(6, 641, QStringLiteral("Mail server"), { { "host", "10.0.0.8" } });
    // The menu is built anew in each round, after the run object has been created for that theme.
    for (const bool dark : { false, true }) {
        ThemedGallery::Run run(dark);
        QMenu *menu = m_helper->createMenu(id, false);
        QVERIFY(menu);
        menu->popup(QPoint(20, 20));
        // The widths below and the grabbed picture need a menu that has been laid out and shown.
        QVERIFY(QTest::qWaitForWindowExposed(menu, TestWaits::bound));
        // Every entry fits the menu in the language shown.
        for (const QAction *action : menu->actions()) {
            // Measures the text without its mnemonic mark "&", which is not drawn. Only the first
            // level is checked, and the const_cast is there because actionGeometry takes a
            // non-const pointer.
            if (action->isVisible() && !action->isSeparator())
                QVERIFY2(menu->actionGeometry(const_cast<QAction *>(action)).width()
                        > menu->fontMetrics().horizontalAdvance(action->text().remove(QLatin1Char('&'))),
                    qPrintable(action->text()));
        }
        // The picture has to be taken before hide(), because the menu deletes itself once hidden;
        // that is also why there is no delete here.
        const QImage picture = menu->grab().toImage();
        menu->hide();
        run.stopCollecting();
        QVERIFY(ThemedGallery::saveBesideBinary(picture, QStringLiteral("device-menu"), dark));
    }
}

void tst_ContextMenuHelper::sensorMenus_data()
{
    // "legacy" selects the builder that works from the record instead of the key, and "reduced"
    // asks either builder for its shorter form.
    QTest::addColumn<int>("status");
    QTest::addColumn<QJsonObject>("extra");
    QTest::addColumn<int>("rights");
    QTest::addColumn<bool>("legacy");
    QTest::addColumn<bool>("reduced");
    QTest::addColumn<QStringList>("top");

    // The last three titles shared by most rows. The + binds tighter than <<, so the two lists are
    // joined before they go into the row.
    const QStringList tail { "Priority/Favorite", "Historic Data", "Share" };
    // A sensor that is down can be acknowledged but offers no Simulate Error Status, unlike the
    // acknowledged one in the next row.
    QTest::newRow("down") << 5 << QJsonObject() << int(Admin) << false << false
                          << QStringList { "Scan Now", "Edit", "Add to Compare Sensors...", "Delete...",
                                 "Acknowledge Alarm", "Pause" }
            + tail;
    QTest::newRow("acknowledged") << 13 << QJsonObject() << int(Admin) << false << false
                                  << QStringList { "Scan Now", "Edit", "Add to Compare Sensors...", "Delete...",
                                         "Acknowledge Alarm", "Simulate Error Status", "Pause" }
            + tail;
    // The record form offers Resume beside Pause for status 13 where the key form above does not.
    // The two builders differ here, so each has its own row.
    QTest::newRow("acknowledged, record form")
        << 13 << QJsonObject() << int(Admin) << true << false
        << QStringList { "Scan Now", "Edit", "Add to Compare Sensors...", "Delete...", "Acknowledge Alarm",
               "Simulate Error Status", "Pause", "Resume" }
            + tail;
    // The status says 3, yet the code PE034 in the message makes the sensor count as paused:
    // Resume takes the place of Pause, and Simulate Error Status is gone.
    QTest::newRow("pause code in the message")
        << 3 << QJsonObject { { "message_raw", "Paused (PE034)" } } << int(Admin) << false << false
        << QStringList { "Scan Now", "Edit", "Add to Compare Sensors...", "Delete...", "Resume" } + tail;
    // For status 8 the record form offers neither Pause nor Resume, and no simulated error.
    QTest::newRow("paused by dependency, record form")
        << 8 << QJsonObject() << int(Admin) << true << false
        << QStringList { "Scan Now", "Edit", "Add to Compare Sensors...", "Delete..." } + tail;
    // The type "probestate" costs the sensor its Delete... entry; pausing and simulating an error
    // remain possible.
    QTest::newRow("system sensor") << 3 << QJsonObject { { "type_raw", "probestate" } } << int(Admin) << false << false
                                   << QStringList { "Scan Now", "Edit", "Add to Compare Sensors...",
                                          "Simulate Error Status", "Pause" }
            + tail;
    // This row and the next differ only in status. Status 3 leaves nothing to acknowledge, while
    // status 5 brings in Acknowledge Alarm although the user may not change anything else.
    QTest::newRow("acknowledge-only, up") << 3 << QJsonObject() << int(AcknowledgeOnly) << false << false
                                          << QStringList { "Add to Compare Sensors...", "Historic Data", "Share" };
    QTest::newRow("acknowledge-only, down")
        << 5 << QJsonObject() << int(AcknowledgeOnly) << false << false
        << QStringList { "Add to Compare Sensors...", "Acknowledge Alarm", "Historic Data", "Share" };
    // Against the "down" row above, the reduced form lacks Scan Now, Delete... and
    // Priority/Favorite but keeps Edit and Pause.
    QTest::newRow("reduced alarm row") << 5 << QJsonObject() << int(Admin) << true << true
                                       << QStringList { "Edit", "Add to Compare Sensors...", "Acknowledge Alarm",
                                              "Pause", "Historic Data", "Share" };
}

void tst_ContextMenuHelper::sensorMenus()
{
    QFETCH(int, status);
    QFETCH(QJsonObject, extra);
    QFETCH(int, rights);
    QFETCH(bool, legacy);
    QFETCH(bool, reduced);
    QFETCH(QStringList, top);
    setRights(Rights(rights));
    // Every row stores sensor 700 again, so the menu is built from the status and fields of that
    // row.
    const StorageId id = sensor(700, QStringLiteral("Ping"), status, extra);
    // The record builder gets a copy of the sensor and an empty string, the other one only the
    // key, which it has to look up in the storage.
    QMenu *menu = legacy ? m_helper->legacy_createSensorMenu(m_fixture->dataStorage()->sensor(id), QString(), reduced)
                         : m_helper->createSensorMenu(id, reduced);
    QCOMPARE(topTitles(menu), top);
}

void tst_ContextMenuHelper::multiSelectionMenus_data()
{
    // A selection is a list of tokens, each a kind letter and an optional number. After "s" the
    // number is the sensor's status; after "g" and "p" it is the object id. "d" is a device and
    // takes no number.
    QTest::addColumn<QString>("selection");
    QTest::addColumn<bool>("reduced");
    QTest::addColumn<QStringList>("top");

    // Each entry counts the rows it applies to. Scan, compare and delete take both sensors, Pause
    // and the simulated error only the one with status 3, Resume only the one with status 7.
    QTest::newRow("up and paused sensor")
        << "s3 s7" << false
        << QStringList { "Scan 2 Object(s)...", "Add 2 Object(s) to Compare Sensors...", "Pause 1 Object(s)",
               "Resume 1 Object(s)...", "Simulate 1 Error(s)...", "Delete 2 Object(s)...", "Priority/Favorite",
               "Edit Settings..." };
    // The root group is selected but not counted: each entry speaks of one object, the device.
    QTest::newRow("root group first, then a device")
        << "g0 d" << false
        << QStringList { "Run Auto-Discovery on 1 Object(s)", "Run Auto-Discovery with Template on 1 Device(s)...",
               "Pause 1 Object(s)", "Delete 1 Object(s)...", "Priority/Favorite", "Edit Settings..." };
    // The same two objects in the other order lose Edit Settings..., so the order of the selection
    // matters and a change to the builder must not sort the rows.
    QTest::newRow("device first, then the root group")
        << "d g0" << false
        << QStringList { "Run Auto-Discovery on 1 Object(s)", "Run Auto-Discovery with Template on 1 Device(s)...",
               "Pause 1 Object(s)", "Delete 1 Object(s)...", "Priority/Favorite" };
    // Scan and Pause count both objects but Delete only one. Neither auto-discovery nor Edit
    // Settings... is offered.
    QTest::newRow("probe 1 and a group") << "p1 g" << false
                                         << QStringList { "Scan 2 Object(s)...", "Pause 2 Object(s)",
                                                "Delete 1 Object(s)...", "Priority/Favorite" };
    // Status 13 counts as an alarm here just as status 5 does, so both sensors go into the
    // acknowledge entry.
    QTest::newRow("reduced, two alarms") << "s5 s13" << true
                                         << QStringList { "Add 2 Object(s) to Compare Sensors...",
                                                "Acknowledge 2 Alarm(s)" };
    // The reduced form has nothing to offer for devices, yet the builder still returns a menu,
    // only an empty one.
    QTest::newRow("reduced, two devices") << "d d" << true << QStringList {};
}

void tst_ContextMenuHelper::multiSelectionMenus()
{
    QFETCH(QString, selection);
    QFETCH(bool, reduced);
    QFETCH(QStringList, top);
    QModelIndexList rows;
    // Objects without a given id take the next free number, so "d d" becomes the devices 800 and
    // 801 and not one device twice.
    int next = 800;
    for (const QString &token : selection.split(QLatin1Char(' '))) {
        const QChar kind = token.at(0);
        // -1 means that no number was given, because 0 is a real id: "g0" selects the root group,
        // whereas "g" takes a number from the counter.
        const int number = token.mid(1).isEmpty() ? -1 : token.mid(1).toInt();
        if (kind == QLatin1Char('s'))
            rows << row(sensor(next++, QStringLiteral("Sensor"), number));
        else if (kind == QLatin1Char('g'))
            rows << row(object(5, number >= 0 ? number : next++, QStringLiteral("Group")));
        else if (kind == QLatin1Char('p'))
            rows << row(object(4, number >= 0 ? number : next++, QStringLiteral("Probe")));
        else
            rows << row(object(6, next++, QStringLiteral("Device")));
    }
    QMenu *menu = m_helper->createMultiSelectionMenu(rows, reduced);
    // Has to come before topTitles, which would turn a null menu into the empty list that the last
    // row expects.
    QVERIFY(menu);
    QCOMPARE(topTitles(menu), top);
}

void tst_ContextMenuHelper::recordFamilyObjectAndSelectionMenus()
{
    // The record family builds the same menus from the rows' records alone.
    const StorageId device = object(6, 900, QStringLiteral("Switch"));
    // Both builders are compared with each other instead of with a table, so a new entry has to be
    // added to both. The legacy one receives the row, the other only the key.
    QCOMPARE(topTitles(m_helper->legacy_createMenu(row(device), true)), topTitles(m_helper->createMenu(device, true)));
    // One running and one paused sensor, so the Pause and Resume counts of both builders are
    // compared as well.
    const QModelIndexList rows { row(sensor(901, QStringLiteral("A"), 3)), row(sensor(902, QStringLiteral("B"), 7)) };
    QCOMPARE(topTitles(m_helper->legacy_createMultiSelectionMenu(rows, false)),
        topTitles(m_helper->createMultiSelectionMenu(rows, false)));
}

void tst_ContextMenuHelper::noMenuForObjectsTheStorageLost()
{
    const StorageId gone = object(6, 910, QStringLiteral("Gone"));
    const StorageId lostSensor = sensor(911, QStringLiteral("Gone too"), 3);
    // The rows are made before anything is deleted, because row() reads the records from the
    // storage.
    const QModelIndex keptRow = row(sensor(912, QStringLiteral("Kept"), 3));
    const QModelIndex lostRow = row(lostSensor);
    m_fixture->dataStorage()->deleteItem(gone);
    m_fixture->dataStorage()->deleteItem(lostSensor);
    // The keys outlive their objects. The builders have to notice the failed lookup and return
    // null instead of a menu for nothing.
    QCOMPARE(m_helper->createMenu(gone, false), nullptr);
    QCOMPARE(m_helper->createSensorMenu(lostSensor, false), nullptr);
    // A selection row whose record says -1 is left out instead of reaching the server as "-1".
    m_rows.setData(lostRow, QVariant::fromValue(Sensor()), ObjectRoles::ObjectRole);
    // Two rows go in, but every count is 1. Scan, which is offered for two sensors in the table
    // above, does not appear at all.
    QCOMPARE(topTitles(m_helper->createMultiSelectionMenu({ keptRow, lostRow }, false)),
        (QStringList { "Add 1 Object(s) to Compare Sensors...", "Pause 1 Object(s)", "Simulate 1 Error(s)...",
            "Delete 1 Object(s)...", "Priority/Favorite", "Edit Settings..." }));
}

void tst_ContextMenuHelper::otherKindsGiveNoMenu()
{
    // Three ways to get no menu: a default key, a key with the right account part for a group that
    // no test here stores, and a stored group whose access_raw is 0.
    QCOMPARE(m_helper->createMenu(StorageId(), false), nullptr);
    QCOMPARE(m_helper->createMenu(StorageId(5, 9, m_fixture->key()), false), nullptr);
    const StorageId noAccess = object(5, 920, QStringLiteral("Hidden"), { { "access_raw", 0 } });
    QCOMPARE(m_helper->createMenu(noAccess, false), nullptr);
}

void tst_ContextMenuHelper::menusDeleteThemselvesOnceHidden()
{
    // QPointer turns null when its object is destroyed, which makes the deletion visible without
    // touching freed memory.
    QPointer<QMenu> menu = m_helper->createMenu(object(5, 930, QStringLiteral("Group")), false);
    QVERIFY(menu);
    // popup() returns at once, whereas exec() would block the test until the menu closes.
    menu->popup(QPoint(10, 10));
    QVERIFY(QTest::qWaitForWindowExposed(menu.data(), TestWaits::bound));
    menu->hide();
    // The menu need not be gone when hide() returns, so the check keeps the event loop running
    // until it is.
    QTRY_VERIFY(menu.isNull());
}

void tst_ContextMenuHelper::copyLinkPutsThePageOnTheClipboard()
{
    QSignalSpy toasts(EventBus::instance(), &EventBus::showToast);
    // The root group has id 0, so the link shows that 0 is written out as an id and not treated as
    // missing.
    QMenu *menu = m_helper->createMenu(object(5, 0, QStringLiteral("Root")), false);
    findAction(menu, QStringLiteral("Share/Copy Link to Clipboard"))->trigger();
    // A menu that was never shown is never hidden either, so the self-deletion does not happen and
    // the test has to free it.
    delete menu;
    // The link is the account's server address with its port, the page for a group and the object
    // id.
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("https://vrax.example:8443/group.htm?id=0"));
    QCOMPARE(toasts.size(), 1);
    QCOMPARE(toasts.first().at(0).toString(), QStringLiteral("Clipboard"));
    QCOMPARE(toasts.first().at(1).toString(), QStringLiteral("Copied to the system clipboard!"));
    QCOMPARE(toasts.first().at(5).toInt(), -1);
}

void tst_ContextMenuHelper::remoteDesktopStartsTheProgramWithOneArgument()
{
    // A stand-in client records the arguments it was started with.
    QTemporaryDir dir;
    const QString record = dir.filePath(QStringLiteral("arguments"));
    // No program is configured here, so the helper has to find this file by its default name on
    // PATH. The script needs a Unix shell.
    const QString program = dir.filePath(QStringLiteral("xfreerdp"));
    QFile script(program);
    QVERIFY(script.open(QIODevice::WriteOnly));
    // Each argument goes on a line of its own, so a host split into several arguments would show
    // up as several lines.
    script.write(
        QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '%1'\n").arg(record).toUtf8());
    // Closing writes the script out completely and releases it; Linux refuses to execute a file
    // that is still open for writing.
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", dir.path().toLocal8Bit() + ':' + path);
    // If a shell ever read this host, the part after the semicolon would run as a command and
    // create the file "owned".
    const QString hostile = QStringLiteral("10.0.0.9; touch %1").arg(dir.filePath(QStringLiteral("owned")));
    QMenu *menu = m_helper->createMenu(object(6, 940, QStringLiteral("Server"), { { "host", hostile } }), false);
    findAction(menu, QStringLiteral("Device Tools/Remote Desktop"))->trigger();
    delete menu;
    // The search path is put back right after the entry has run, which works because the program
    // is looked up during trigger().
    qputenv("PATH", path);
    // Returns an empty string while the file does not exist yet, so the comparison below can
    // simply be repeated until the separate process has written it.
    const auto recorded = [&record] {
        QFile file(record);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    };
    QTRY_COMPARE(recorded(), QStringLiteral("/v:") + hostile + QLatin1Char('\n'));
    // Checked last, when the recorded arguments show that the started program has done its work.
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("owned"))));
}

void tst_ContextMenuHelper::missingRemoteDesktopProgramIsReported()
{
    // The setting overrides the default program name. It is removed again before the comparisons,
    // because a failing QCOMPARE leaves the function at once and would leave it behind for later
    // tests.
    AppSettings().setValue(QStringLiteral("remoteDesktopProgram"), QStringLiteral("no-such-rdp-client"));
    QSignalSpy toasts(EventBus::instance(), &EventBus::showToast);
    QMenu *menu = m_helper->createMenu(object(6, 941, QStringLiteral("Server"), { { "host", "h" } }), false);
    findAction(menu, QStringLiteral("Device Tools/Remote Desktop"))->trigger();
    delete menu;
    AppSettings().remove(QStringLiteral("remoteDesktopProgram"));
    QCOMPARE(toasts.size(), 1);
    QCOMPARE(toasts.first().at(0).toString(), QStringLiteral("Remote Desktop"));
    // The message has to name the program that could not be started; the rest of its wording is
    // left open.
    QVERIFY(toasts.first().at(1).toString().contains(QStringLiteral("no-such-rdp-client")));
}

void tst_ContextMenuHelper::configureDeviceToolsOpensTheSettingsPage()
{
    QMenu *menu = m_helper->createMenu(object(6, 942, QStringLiteral("Server")), false);
    findAction(menu, QStringLiteral("Device Tools/Configure Device Tools"))->trigger();
    delete menu;
    // Comparing the whole list also proves that nothing else was opened.
    QCOMPARE(m_windows.calls, QStringList { QStringLiteral("openSettingsDialog 5") });
}

void tst_ContextMenuHelper::graphEntriesOpenTheGraphWindow_data()
{
    QTest::addColumn<bool>("isSensor");
    QTest::addColumn<QString>("entry");
    // The index is the position in the account's list of spans, where 0 stands for live data. The
    // %1 in an entry is filled with the days found at that position.
    QTest::addColumn<int>("graphIndex");
    QTest::newRow("live data of a sensor") << true << QStringLiteral("Live Data...") << 0;
    QTest::newRow("first span of a sensor") << true << QStringLiteral("Last %1 days...") << 1;
    QTest::newRow("third span of a device") << false << QStringLiteral("Last %1 days...") << 3;
}

// The graph entries open (or raise) the object's graph window through the window manager: the live graph only for
// sensors, a sensor's status in its title, the account's spans as the entries' texts.
void tst_ContextMenuHelper::graphEntriesOpenTheGraphWindow()
{
    QFETCH(bool, isSensor);
    QFETCH(QString, entry);
    QFETCH(int, graphIndex);
    // The sensor gets a status other than 0, so it can be told apart from the 0 that a device
    // passes on.
    const StorageId id = isSensor ? sensor(710, QStringLiteral("Ping"), Vrax::RawStatusWarning)
                                  : object(6, 943, QStringLiteral("Server"));
    // Both branches are cut down to the common base type, because the conditional needs one type
    // and the checks below use only base members.
    const VraxObject record = isSensor ? static_cast<VraxObject>(m_fixture->dataStorage()->sensor(id))
                                       : static_cast<VraxObject>(m_fixture->dataStorage()->pgdObject(id));
    // Set before the menu is built, since the entry texts are made from these numbers. Index 1
    // gives "Last 2 days..." and index 3 "Last 365 days...". The spans stay on the shared account
    // after this test.
    m_account->setGraphSizes({ 0, 2, 30, 365 });
    QMenu *menu = isSensor ? m_helper->createSensorMenu(id, false) : m_helper->createMenu(id, false);
    findAction(menu, QStringLiteral("Historic Data/") + entry.arg(m_account->graphSize(graphIndex)))->trigger();
    delete menu;
    QCOMPARE(m_windows.calls,
        QStringList { QStringLiteral("openObjectWindow %1 %2").arg(m_account->sqlId()).arg(record.objId()) });
    // value(0) gives an empty map if nothing was recorded, so a missing call ends in a failed
    // comparison and not in a crash.
    const QVariantMap arguments = m_windows.objectWindowArguments.value(0);
    QCOMPARE(arguments.value(QStringLiteral("graphIndex")).toInt(), graphIndex);
    QCOMPARE(arguments.value(QStringLiteral("liveInterval")).toInt(), 3600);
    QCOMPARE(arguments.value(QStringLiteral("secondText")).toString(), record.name());
    QCOMPARE(arguments.value(QStringLiteral("objectText")).toString(), record.pathText(true, true));
    QCOMPARE(arguments.value(QStringLiteral("status")).toInt(), isSensor ? int(Vrax::RawStatusWarning) : 0);
    QCOMPARE(arguments.value(QStringLiteral("flagA")).toBool(), false);
    // Of the two flags only flagB depends on the kind of object: true for the sensor rows, false
    // for the device.
    QCOMPARE(arguments.value(QStringLiteral("flagB")).toBool(), isSensor);
}

void tst_ContextMenuHelper::networkToolsOpenTheToolsViewOnTheHost_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("tab");
    QTest::newRow("ping") << QStringLiteral("Ping") << int(ToolsView::PingTab);
    QTest::newRow("traceroute") << QStringLiteral("Traceroute") << int(ToolsView::TracerouteTab);
}

void tst_ContextMenuHelper::networkToolsOpenTheToolsViewOnTheHost()
{
    QFETCH(QString, entry);
    QFETCH(int, tab);
    // The helper does not switch the view itself but emits navigateTo, so the test reads the
    // destination and parameters from the signal.
    QSignalSpy navigations(m_helper.get(), &ContextMenuHelper::navigateTo);
    QMenu *menu = m_helper->createMenu(object(6, 943, QStringLiteral("Server"), { { "host", "10.1.2.3" } }), false);
    findAction(menu, QStringLiteral("Device Tools/") + entry)->trigger();
    delete menu;
    QCOMPARE(navigations.size(), 1);
    QCOMPARE(navigations.first().at(0).value<Navigator::Destination>(), Navigator::Tools);
    // The signal carries a plain pointer that its receiver has to free. Wrapping it at once
    // releases it even if one of the checks below leaves the function.
    std::unique_ptr<BaseNavigationParameters> parameters(navigations.first().at(1).value<BaseNavigationParameters *>());
    // The parameters travel as their base class; the cast shows that they really are the kind made
    // for the tools view.
    const auto *tools = dynamic_cast<const ToolNavigationParameters *>(parameters.get());
    QVERIFY(tools);
    QCOMPARE(tools->tabIndex(), tab);
    QCOMPARE(tools->host(), QStringLiteral("10.1.2.3"));
}

void tst_ContextMenuHelper::syncFailuresAreReportedSuccessesAreQuiet()
{
    QSignalSpy toasts(EventBus::instance(), &EventBus::showToast);
    for (int type : { GenericSync::PrioritySucceeded, GenericSync::FavoriteSucceeded }) {
        // The sync reports its results as events whose type is the result code. sendEvent delivers
        // at once and does not take ownership, so an event on the stack is enough here, which it
        // would not be for postEvent.
        QEvent done { QEvent::Type(type) };
        QCoreApplication::sendEvent(m_helper.get(), &done);
    }
    QCOMPARE(toasts.size(), 0);
    QEvent priority(QEvent::Type(GenericSync::PriorityFailed));
    // Calling event() directly also checks the return value, which says that the helper handled
    // the event itself.
    QVERIFY(m_helper->event(&priority));
    QCOMPARE(toasts.size(), 1);
    QCOMPARE(toasts.last().at(0).toString(), QStringLiteral("Priority"));
    QEvent favourite(QEvent::Type(GenericSync::FavoriteFailed));
    QCoreApplication::sendEvent(m_helper.get(), &favourite);
    // The spy keeps counting, so 2 means that this failure added exactly one message to the one
    // before.
    QCOMPARE(toasts.size(), 2);
    QCOMPARE(toasts.last().at(0).toString(), QStringLiteral("Favorites"));
}

VRAX_APPLICATION_TEST_MAIN(tst_ContextMenuHelper)
#include "tst_contextmenuhelper.moc"

void tst_ContextMenuHelper::serviceUrlOpensOnlyWebAddresses_data()
{
    // The address as the server delivers it, and whether it may be opened. An empty answer is
    // refused in the same way as a scheme other than http or https.
    QTest::addColumn<QByteArray>("serviceUrl");
    QTest::addColumn<bool>("opened");
    QTest::newRow("http") << QByteArray("http://10.1.2.3/admin") << true;
    QTest::newRow("https") << QByteArray("https://device.example/") << true;
    QTest::newRow("file") << QByteArray("file:///etc/passwd") << false;
    QTest::newRow("script") << QByteArray("javascript:alert(1)") << false;
    QTest::newRow("empty") << QByteArray() << false;
}

// The device's service address comes from its server: only a web address reaches the browser, anything else is
// reported as unusable.
void tst_ContextMenuHelper::serviceUrlOpensOnlyWebAddresses()
{
    QFETCH(QByteArray, serviceUrl);
    QFETCH(bool, opened);
    SimulatedServer server;
    QVERIFY(server.start());
    // The address is put into the XML as it is, so a new row must not contain characters such as &
    // or < that would need escaping.
    server.setFault(QStringLiteral("/api/getobjectproperty.htm"),
        VraxSim::Fault::cannedBody("<?xml version=\"1.0\"?><vrax><result>" + serviceUrl + "</result></vrax>"));
    // The shared account points at the simulated server only for this request. The old address is
    // put back before the comparisons, since other tests build links from it.
    const QString address = m_account->server();
    m_account->setServer(server.url());
    UrlRecorder browser;
    // The refused schemes are registered too, so an address opened by mistake is recorded and
    // fails the test instead of going to the desktop.
    for (const char *scheme : { "http", "https", "file", "javascript" })
        browser.handle(QLatin1String(scheme));
    // Has to exist before the entry is triggered, because a message box would otherwise wait for a
    // user.
    MessageBoxAnswerer answerer;
    QMenu *menu = m_helper->createMenu(object(6, 944, QStringLiteral("Server"), { { "host", "10.1.2.3" } }), false);
    findAction(menu, QStringLiteral("Device Tools/Go to Service URL"))->trigger();
    // The menu is freed before the test waits for the outcome, so handling the answer must not
    // depend on the menu or its action.
    delete menu;
    // Waits for either outcome, so a wrong one shows up at once in the comparisons below instead
    // of as a timeout.
    QTRY_VERIFY(!browser.urls.isEmpty() || !answerer.shown().isEmpty());
    m_account->setServer(address);
    const QList<VraxSim::HttpRequest> sent = server.requests(QStringLiteral("/api/getobjectproperty.htm"));
    // Exactly one request may go out, asking for the property "serviceurl" of the device the menu
    // was built for.
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent.first().item(QStringLiteral("id")), QStringLiteral("944"));
    QCOMPARE(sent.first().item(QStringLiteral("name")), QStringLiteral("serviceurl"));
    if (opened) {
        // Comparing the whole list shows that the address was opened once and unchanged, and the
        // next check that no message came with it.
        QCOMPARE(browser.urls, QList<QUrl>({ QUrl(QString::fromUtf8(serviceUrl)) }));
        QVERIFY(answerer.shown().isEmpty());
    } else {
        QVERIFY(browser.urls.isEmpty());
        QCOMPARE(answerer.shown().size(), 1);
        QCOMPARE(answerer.shown().first().title, QStringLiteral("Go to Service URL"));
        QCOMPARE(
            answerer.shown().first().text, QStringLiteral("This device provides an empty or invalid Service URL."));
    }
}
