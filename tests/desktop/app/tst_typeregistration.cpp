/*
 * Checks what registerApplicationTypes() leaves behind in Qt's process-wide registries: meta types
 * found by name, their order of ids, types that QML can create, and the style of the controls. It
 * runs once in initTestCase(), and the other tests rely on it. The QML tests each compile a small
 * source text in an engine of their own and inspect the object it creates. The last test sends a
 * registered enum through a queued connection between two threads, using a sender and a receiver
 * declared here.
 */
#include "desktop/api/Map.h"
#include "desktop/api/SSOConnectionManager.h"
#include "desktop/app/TypeRegistration.h"
#include "desktop/core/CentralInformationManager.h"
#include "support/TestWaits.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

// A sender whose signal spells its argument type the way the registry's signal does; queued delivery needs the
// type registered under that spelling.
class UpdateTypeSender : public QObject
{
    Q_OBJECT
signals:
    void changed(CentralInformationManager::UpdateType updateType, int id);
};

// Records what arrived and on which thread. The start values differ from what the test sends
// (Removed and 3), so a match proves that the slot ran.
class UpdateTypeReceiver : public QObject
{
    Q_OBJECT
public slots:
    void take(CentralInformationManager::UpdateType updateType, int id)
    {
        type = updateType;
        sqlId = id;
        // A queued slot runs in the thread its receiver lives in, not in the one that emitted.
        thread = QThread::currentThread();
    }

public:
    CentralInformationManager::UpdateType type = CentralInformationManager::Added;
    int sqlId = 0;
    QThread *thread = nullptr;
};

class TestTypeRegistration : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { registerApplicationTypes(); }

    void namesAreKnown_data()
    {
        QTest::addColumn<QByteArray>("name");
        // One row for each name, so that a missing registration is reported by itself and does not
        // hide the others.
        for (const char *name :
            { "Qt::SortOrder", "Vrax::SensorsRequestTypes", "Vrax::SensorsRequestType",
                "CentralInformationManager::UpdateType", "Vrax::EditionType", "StatusStore", "Sensor", "PGDObject",
                "QList<Sensor>", "QList<Ticket>", "QList<PGDObject>", "LibraryNode", "LogEntry", "Ticket",
                "TicketHistoryItem", "UpdateInfo", "QList<Channel*>", "Vrax::RawStatus", "Map", "QList<Map*>",
                "QList<UserGroup*>", "QList<NotificationsData*>", "SetActionRequest::Action", "GraphParameters",
                "GetSensorsRequest::SortBy", "SensorSync::SyncState", "SensorSync::CommandFollowUp",
                "SensorChannelListId", "SensorChannelListSync::SyncState", "PolyvaneSetSync::SyncState", "HierarchyId",
                "QList<HierarchyId>", "StorageId", "QList<StorageId>", "QWebEngineUrlRequestInfo::ResourceType",
                "QWebEngineUrlRequestInfo::NavigationType", "VraxConfigDataTransfer::VraxConfigTransferHandler::Result",
                "VraxConfigDataTransfer::TransferItemList", "QList<VraxConfigDataTransfer::TransferItem>",
                "QVector<Storage::Id>" })
            QTest::newRow(name) << QByteArray(name);
    }

    void namesAreKnown()
    {
        QFETCH(QByteArray, name);
        // The lookup is by exact spelling, and an unknown name yields an invalid type.
        QVERIFY2(QMetaType::fromName(name).isValid(), name.constData());
    }

    // The shared value types of the client's own take their ids in the order of their registration at start-up, which
    // is this one; a type registered out of turn, or under another name, breaks the order or is not found. (The
    // edition is a plain number, whose id Qt has from the start.)
    void sharedTypesRegisterInTheirOrder()
    {
        const char *names[] = { "QList<Channel*>", "HierarchyId", "QList<HierarchyId>", "LibraryNode", "LogEntry",
            "Map", "PGDObject", "Sensor", "StorageId", "QList<StorageId>", "Ticket", "TicketHistoryItem", "UpdateInfo",
            "StatusStore", "Qt::CheckState", "Qt::SortOrder", "GetSensorsRequest::SortBy", "PolyvaneSetSync::SyncState",
            "SensorSync::SyncState", "Vrax::SensorsRequestTypes", "Vrax::SensorsRequestType",
            "VraxConfigDataTransfer::TransferItemList", "QVector<Storage::Id>", "CentralInformationManager::UpdateType",
            "VraxConfigDataTransfer::VraxConfigTransferHandler::Result", "SensorChannelListId", "QList<PGDObject>",
            "QList<Sensor>", "QList<Ticket>", "QNetworkAccessManager::Operation",
            "QWebEngineUrlRequestInfo::ResourceType", "QWebEngineUrlRequestInfo::NavigationType" };
        // Ids of registered types are above 0 and an unknown name has id 0, so the one comparison
        // below catches both a missing type and a wrong order. The ids need not be adjacent: 70,
        // 71, 75 passes, while 70, 75, 71 fails at the third name.
        int previous = 0;
        for (const char *name : names) {
            const int id = QMetaType::fromName(name).id();
            QVERIFY2(id > previous, name);
            previous = id;
        }
    }

    // Each wizard creates usage counters of its own from QML.
    void usageCountersAreCreatable()
    {
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import splunkanalyticstrackingdata 1.0\nSplunkAnalyticsTrackingData {}\n", QUrl());
        // One component can create many objects, and create() hands each to the caller. A
        // singleton or uncreatable type would give null here, with the reason in errorString().
        std::unique_ptr<QObject> first(component.create());
        QVERIFY2(first, qPrintable(component.errorString()));
        std::unique_ptr<QObject> second(component.create());
        // The first object is still alive, so a different address means a different object.
        QVERIFY(second && second.get() != first.get());
        QCOMPARE(QByteArray(first->metaObject()->className()), QByteArray("SplunkAnalyticsTrackingData"));
    }

    // A map travels by value: the copy keeps the fields and has no parent.
    void mapTravelsInAVariant()
    {
        // The original gets a parent, so that the missing parent of the copy below says something.
        QObject owner;
        const Map map(7, QStringLiteral("Floor 2"), QUrl(QStringLiteral("https://server/map.htm?id=7")),
            QStringLiteral("west wing"), &owner);
        // The variant copies the map through the type found by name, so this needs a registration
        // that can copy it.
        const QVariant value = QVariant(QMetaType::fromName("Map"), &map);
        QVERIFY(value.isValid());
        // Refers to the variant's own storage and is valid only as long as the variant is.
        const Map &copy = *static_cast<const Map *>(value.constData());
        QCOMPARE(copy.objectId(), 7);
        QCOMPARE(copy.name(), QStringLiteral("Floor 2"));
        QCOMPARE(copy.url(), map.url());
        QCOMPARE(copy.comments(), QStringLiteral("west wing"));
        QCOMPARE(copy.parent(), nullptr);
    }

    void developerWindowControllersAreCreatable_data()
    {
        QTest::addColumn<QByteArray>("module");
        QTest::addColumn<QByteArray>("name");
        // Each module is named like its type in lower case: TestAPIv2ViewController is imported
        // from testapiv2viewcontroller.
        for (const char *name : { "DesignSystemConstantsViewController", "DebugAccountsWindowViewController",
                 "TestQMLWindowViewController", "TestAPIv2ViewController" })
            QTest::newRow(name) << QByteArray(name).toLower() << QByteArray(name);
    }

    void developerWindowControllersAreCreatable()
    {
        QFETCH(QByteArray, module);
        QFETCH(QByteArray, name);
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import " + module + " 1.0\n" + name + " {}\n", QUrl());
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        // The class name shows that the QML name leads to the C++ class of the same name.
        QCOMPARE(QByteArray(object->metaObject()->className()), name);
    }

    void quickControlsUseTheClientsStyle() { QCOMPARE(QQuickStyle::name(), QStringLiteral("Universal")); }

    // The import must resolve without the design tool, and QQSC must create an object.
    void designToolModuleLoadsAsPlainObject()
    {
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import QtQuick.Studio.Components 1.0\nQQSC {}\n", QUrl());
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        // Comparing the meta objects themselves allows QObject only, not a class derived from it.
        QCOMPARE(object->metaObject(), &QObject::staticMetaObject);
    }

    // Each engine has its own wrapper, and every wrapper leads to the one connection manager.
    void ssoManagerIsSharedAcrossEngines()
    {
        const QByteArray source = "import QtQml\nimport qmlssoconnectionmanager 1.0\n"
                                  "QtObject { property var wrapper: QmlSSOConnectionManager;"
                                  " property var manager: QmlSSOConnectionManager.get }\n";
        // Both engines stay alive, so the two wrappers cannot share an address by reuse.
        QQmlEngine engines[2];
        // Declared after the engines and before the objects, so the objects are destroyed first
        // and their engines last.
        QObject *wrappers[2] = {};
        std::unique_ptr<QObject> objects[2];
        for (int i = 0; i < 2; ++i) {
            // The component may go at the end of each round, as the created object does not depend
            // on it.
            QQmlComponent component(&engines[i]);
            component.setData(source, QUrl());
            objects[i].reset(component.create());
            QVERIFY2(objects[i], qPrintable(component.errorString()));
            // The manager read through either engine is compared with the C++ instance, which also
            // proves that both engines lead to the same one.
            QCOMPARE(objects[i]->property("manager").value<QObject *>(), SSOConnectionManager::instance());
            wrappers[i] = objects[i]->property("wrapper").value<QObject *>();
            QVERIFY(wrappers[i]);
        }
        QVERIFY(wrappers[0] != wrappers[1]);
    }

    // Signal and slot connected by their spelled signatures, as string-based connections and QML do.
    void queuedDeliveryAcrossThreads()
    {
        QThread worker;
        worker.start();
        UpdateTypeSender sender;
        // Only an object without a parent can be moved, and this has to happen in the thread it
        // lives in now.
        sender.moveToThread(&worker);
        UpdateTypeReceiver receiver;
        // Signatures given as strings are matched at run time, and a mismatch or an unregistered
        // argument type shows only in the result.
        QVERIFY(connect(&sender, SIGNAL(changed(CentralInformationManager::UpdateType, int)), &receiver,
            SLOT(take(CentralInformationManager::UpdateType, int)), Qt::QueuedConnection));
        // Emits from the worker thread and returns when the lambda has finished there. The call
        // would deadlock if the sender still lived in this thread.
        QMetaObject::invokeMethod(
            &sender, [&] { emit sender.changed(CentralInformationManager::Removed, 3); }, Qt::BlockingQueuedConnection);
        // The slot has not run yet, as its event waits in this thread's queue; the macro processes
        // events until the id arrives or the time is up.
        QTRY_COMPARE(receiver.sqlId, 3);
        QCOMPARE(receiver.type, CentralInformationManager::Removed);
        QCOMPARE(receiver.thread, QThread::currentThread());
        // A QThread must have finished before it is destroyed, so the event loop is told to end
        // and the thread is waited for.
        worker.quit();
        worker.wait();
    }
};

// Runs under a QCoreApplication, so the tests here must do without windows.
QTEST_GUILESS_MAIN(TestTypeRegistration)
#include "tst_typeregistration.moc"
