#include "desktop/admin/ConfigSearchThread.h"
#include "desktop/admin/RuntimeConfigStorage.h"
#include "support/TestEnvironment.h"

#include <QSignalSpy>
#include <QThreadPool>
#include <QtTest>

using namespace VraxConfigViewer;

// The in-memory storage and its search: results in document order, and only the newest search ever reports.
class TestRuntimeConfigStorage : public QObject
{
    Q_OBJECT
private slots:
    void searchFindsInDocumentOrder_data();
    void searchFindsInDocumentOrder();
    void emptyPatternAnswersAtOnce();
    void onlyTheNewestSearchReports();
    void emptyPatternSupersedesARunningSearch();
    void cancelledSearchReportsNothing();
    void cancelWithoutSearchDoesNothing();
    void storageDestroyedWhileSearching();

private:
    // root > a(x1) > [b(x2) > c, d(y)], e(text "x3" bold "z")
    struct Tree
    {
        std::unique_ptr<RuntimeConfigStorage> storage = std::make_unique<RuntimeConfigStorage>();
        Storage::Id root = 0, a = 0, b = 0, c = 0, d = 0, e = 0;
    };
    static Tree smallTree();
    // A flat tree large enough that a search over it is still running when the test acts.
    static std::unique_ptr<RuntimeConfigStorage> largeTree();
};

TestRuntimeConfigStorage::Tree TestRuntimeConfigStorage::smallTree()
{
    Tree tree;
    RuntimeConfigStorage &storage = *tree.storage;
    tree.root = storage.addChild(0, { QStringLiteral("root"), {} });
    tree.a = storage.addChild(tree.root, { QStringLiteral("a x1"), {} });
    tree.b = storage.addChild(tree.a, { QStringLiteral("b x2"), {} });
    tree.c = storage.addChild(tree.b, { QStringLiteral("c"), {} });
    tree.d = storage.addChild(tree.a, { QStringLiteral("d y"), {} });
    tree.e = storage.addChild(tree.root, { QStringLiteral("e x3 type="), QStringLiteral("z") });
    return tree;
}

std::unique_ptr<RuntimeConfigStorage> TestRuntimeConfigStorage::largeTree()
{
    auto storage = std::make_unique<RuntimeConfigStorage>();
    const Storage::Id root = storage->addChild(0, { QStringLiteral("root"), {} });
    for (int n = 0; n < 2000000; ++n)
        storage->addChild(root, { QStringLiteral("item %1").arg(n), {} });
    return storage;
}

void TestRuntimeConfigStorage::searchFindsInDocumentOrder_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QStringList>("found");
    QTest::newRow("several levels") << "x\\d" << QStringList { "a x1", "b x2", "e x3 type=" };
    QTest::newRow("the element root") << "^root$" << QStringList { "root" };
    QTest::newRow("the bold part") << "^z$" << QStringList { "e x3 type=" };
    QTest::newRow("case matters") << "X1" << QStringList {};
    QTest::newRow("invalid pattern") << "x(" << QStringList {};
    QTest::newRow("mark-up is no part of the text") << "<b>" << QStringList {};
}

void TestRuntimeConfigStorage::searchFindsInDocumentOrder()
{
    QFETCH(QString, pattern);
    QFETCH(QStringList, found);
    Tree tree = smallTree();
    QSignalSpy finished(tree.storage.get(), &AbstractConfigStorage::searchFinished);
    tree.storage->startSearch(QRegularExpression(pattern));
    QTRY_COMPARE(finished.size(), 1);
    QStringList texts;
    for (const Storage::Id id : finished.first().at(0).value<QList<Storage::Id>>())
        texts.append(tree.storage->data(id).text);
    QCOMPARE(texts, found);
}

void TestRuntimeConfigStorage::emptyPatternAnswersAtOnce()
{
    Tree tree = smallTree();
    QSignalSpy finished(tree.storage.get(), &AbstractConfigStorage::searchFinished);
    tree.storage->startSearch(QRegularExpression());
    QCOMPARE(finished.size(), 1);
    QVERIFY(finished.first().at(0).value<QList<Storage::Id>>().isEmpty());
}

void TestRuntimeConfigStorage::onlyTheNewestSearchReports()
{
    auto storage = largeTree();
    QSignalSpy finished(storage.get(), &AbstractConfigStorage::searchFinished);
    storage->startSearch(QRegularExpression(QStringLiteral("item")));
    storage->startSearch(QRegularExpression(QStringLiteral("^item 1999999$")));
    // The search over two million items takes minutes in the sanitizer build: the wait ends when it reports.
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 10 * TestWaits::bound);
    // Long enough for a superseded search over the whole tree to have delivered, had it not been dropped.
    QTest::qWait(1000);
    QThreadPool::globalInstance()->waitForDone();
    QCOMPARE(finished.size(), 1);
    const auto ids = finished.first().at(0).value<QList<Storage::Id>>();
    QCOMPARE(ids.size(), 1);
    QCOMPARE(storage->data(ids.first()).text, QStringLiteral("item 1999999"));
}

void TestRuntimeConfigStorage::emptyPatternSupersedesARunningSearch()
{
    auto storage = largeTree();
    QSignalSpy finished(storage.get(), &AbstractConfigStorage::searchFinished);
    storage->startSearch(QRegularExpression(QStringLiteral("item")));
    storage->startSearch(QRegularExpression());
    QCOMPARE(finished.size(), 1);
    QTest::qWait(1500);
    QCOMPARE(finished.size(), 1);
    QVERIFY(finished.first().at(0).value<QList<Storage::Id>>().isEmpty());
}

void TestRuntimeConfigStorage::cancelledSearchReportsNothing()
{
    auto storage = largeTree();
    QSignalSpy finished(storage.get(), &AbstractConfigStorage::searchFinished);
    storage->startSearch(QRegularExpression(QStringLiteral("item")));
    storage->cancelSearch();
    QTest::qWait(1500);
    QCOMPARE(finished.size(), 0);
}

void TestRuntimeConfigStorage::cancelWithoutSearchDoesNothing()
{
    Tree tree = smallTree();
    QSignalSpy finished(tree.storage.get(), &AbstractConfigStorage::searchFinished);
    tree.storage->cancelSearch();
    tree.storage->startSearch(QRegularExpression(QStringLiteral("^c$")));
    QTRY_COMPARE(finished.size(), 1);
    QCOMPARE(finished.first().at(0).value<QList<Storage::Id>>(), QList<Storage::Id> { tree.c });
}

// The search keeps walking a tree whose storage is gone; under the address sanitizer any use of freed nodes fails.
void TestRuntimeConfigStorage::storageDestroyedWhileSearching()
{
    auto storage = largeTree();
    storage->startSearch(QRegularExpression(QStringLiteral("item \\d+5$")));
    const QPointer<QThread> search = storage->currentSearch();
    QVERIFY(search);
    storage.reset();
    // The thread ends on its own and deletes itself; the tree goes with the last one that holds it.
    QTRY_VERIFY_WITH_TIMEOUT(search.isNull(), 60000);
    QThreadPool::globalInstance()->waitForDone();
}

VRAX_TEST_MAIN(TestRuntimeConfigStorage)
#include "tst_runtimeconfigstorage.moc"
