#include "desktop/dashboard/MultiServerSearchResultModel.h"
#include "desktop/dashboard/PolyvaneSearchController.h"
#include "desktop/dashboard/PolyvaneSearchPage.h"
#include "desktop/dashboard/QuickSceneTeardown.h"
#include "support/ApplicationTestMain.h"
#include "support/KeptPicture.h"
#include "support/SimulatedServerSet.h"
#include "support/ThemedGallery.h"

#include <QAccessible>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <memory>

namespace {

constexpr int firstAccountId = 41;

// The texts of every visible item of the page, in item order; view delegates are found through the item tree.
QStringList texts(QQuickItem *root)
{
    QStringList found;
    const QVariant text = root->property("text");
    if (root->isVisible() && text.isValid() && !text.toString().isEmpty())
        found << text.toString();
    const QList<QQuickItem *> children = root->childItems();
    for (QQuickItem *child : children)
        found << texts(child);
    return found;
}

// Every item of the scene, those that hang in the item tree alone (a view's delegates) too.
QList<QQuickItem *> everyItem(QQuickWindow *window, QObject *root)
{
    QList<QQuickItem *> found;
    QList<QQuickItem *> next = root->findChildren<QQuickItem *>();
    next << window->contentItem() << window->findChildren<QQuickItem *>();
    while (!next.isEmpty()) {
        QQuickItem *item = next.takeLast();
        if (found.contains(item))
            continue;
        found << item;
        next << item->childItems();
    }
    return found;
}

// Shows the page with the results of a full search for "Probe".
bool showResults(PolyvaneSearchPage &page, PolyvaneSearchController &controller)
{
    page.resize(1200, 800);
    page.show();
    if (!QTest::qWaitForWindowExposed(&page))
        return false;
    controller.startFullSearch({ QStringLiteral("Probe"), {} });
    return QTest::qWaitFor([&controller] { return controller.devicesModel()->rowCount() > 0; });
}

} // namespace

class tst_PolyvaneSearchPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_servers.start(2, firstAccountId, 200, 3));
        // A server that refuses the login: listed, marked as not connected.
        Account *refused = RequestFixture::registeredAccount(m_servers.front(), firstAccountId + 2);
        refused->setName(QStringLiteral("Lab <b>west</b>"));
        refused->setValidity(false, VraxError::InvalidPassword);
    }

    // The keyboard reaches every part of the results: Tab stops at the way back, the two filters, each kind's
    // heading and each result, each read by its name; Enter on a result opens it as a click does.
    void theKeyboardReachesEveryPartOfThePage()
    {
        PolyvaneSearchController controller;
        PolyvaneSearchPage page(&controller);
        QVERIFY(showResults(page, controller));
        const int devices = m_servers.countNamed(QStringLiteral("Probe"), VraxSim::NodeKind::Device);
        QVERIFY(devices > 0);
        QTRY_COMPARE(controller.devicesModel()->rowCount(), devices);
        page.setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(page.quickWindow()->activeFocusItem());
        const auto focused
            = [&page] { return QAccessible::queryAccessibleInterface(page.quickWindow()->activeFocusItem()); };
        const auto focusedName = [&focused] {
            QAccessibleInterface *read = focused();
            return read ? read->text(QAccessible::Name) : QString();
        };
        const auto focusedRole = [&focused] {
            QAccessibleInterface *read = focused();
            return read ? read->role() : QAccessible::NoRole;
        };
        QStringList stops;
        for (int i = 0; i < 12; ++i) {
            stops << focusedName();
            QTest::keyClick(&page, Qt::Key_Tab);
        }
        for (const QString &stop :
            { QStringLiteral("Back"), QStringLiteral("Filter by Object"), QStringLiteral("Filter by Server"),
                QStringLiteral("Devices (%1)").arg(devices), QStringLiteral("Probe Device") })
            QVERIFY2(stops.contains(stop), qPrintable(stops.join(QLatin1Char(','))));

        QSignalSpy opened(&controller, &PolyvaneSearchController::jumpTo);
        // Back to it: the page's last stops lie after it.
        for (int i = 0; i < 60 && focusedName() != QLatin1String("Probe Device"); ++i)
            QTest::keyClick(&page, Qt::Key_Backtab);
        QCOMPARE(focusedName(), QStringLiteral("Probe Device"));
        QTest::keyClick(&page, Qt::Key_Return);
        QCOMPARE(opened.size(), 1);

        // A filter opened from the keyboard takes it, and Tab goes on into its list.
        for (int i = 0; i < 60 && focusedName() != QLatin1String("Filter by Object"); ++i)
            QTest::keyClick(&page, Qt::Key_Backtab);
        QCOMPARE(focusedName(), QStringLiteral("Filter by Object"));
        QTest::keyClick(&page, Qt::Key_Space);
        QTRY_COMPARE(focusedRole(), QAccessible::Dialog);
        QTest::keyClick(&page, Qt::Key_Tab);
        QTRY_VERIFY(page.quickWindow()->activeFocusItem()->inherits("QQuickCheckBox"));
    }

    // A scene ends with every item hidden, so that no item counts as shown again as its parent lets it go (which a
    // screen reader is told of, and which ended the client as it quit after a search): the check boxes of the
    // filters' lists too, made as the results come and kept in the closed pop-ups.
    void anEndedSceneShowsNoItemAgain()
    {
        PolyvaneSearchController controller;
        PolyvaneSearchPage page(&controller);
        QVERIFY(showResults(page, controller));
        QQuickWindow *window = page.quickWindow();
        QuickSceneTeardown::hideEveryItem(window, page.rootObject());
        const QList<QQuickItem *> items = everyItem(window, page.rootObject());
        QVERIFY(std::any_of(
            items.cbegin(), items.cend(), [](const QQuickItem *item) { return item->inherits("QQuickCheckBox"); }));
        for (QQuickItem *item : items) {
            item->setParentItem(nullptr);
            QVERIFY2(!item->isVisible(), item->metaObject()->className());
        }
    }

    void aFullSearchFillsThePage_data() { ThemedGallery::addThemeRows(); }

    void aFullSearchFillsThePage()
    {
        QFETCH(bool, dark);
        ThemedGallery::Run theme(dark);
        PolyvaneSearchController controller;
        PolyvaneSearchPage page(&controller);
        page.resize(1200, 800);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QVERIFY(page.errors().isEmpty());
        QQuickItem *root = page.rootObject();
        QVERIFY(root);

        controller.startFullSearch({ QStringLiteral("Probe"), {} });
        const int devices = m_servers.countNamed(QStringLiteral("Probe"), VraxSim::NodeKind::Device);
        QTRY_COMPARE(controller.devicesModel()->rowCount(), devices);
        QTRY_VERIFY(texts(root).contains(QStringLiteral("\u25BE Devices (%1)").arg(devices)));
        const QStringList shown = texts(root);
        QVERIFY(shown.contains(QStringLiteral("Search results for \"Probe\"")));
        QVERIFY(shown.contains(QStringLiteral("Probe Device")));
        // Server names are shown as they are, and the refused one is marked.
        QVERIFY(shown.contains(QStringLiteral("Lab <b>west</b>")));
        QVERIFY(shown.contains(QStringLiteral("Not Connected")));
        QVERIFY(shown.contains(QStringLiteral("Filter by Object")));
        QVERIFY(shown.contains(QStringLiteral("Filter by Server")));
        QTest::qWait(100);
        keepPicture(
            page.grabFramebuffer(), dark ? QStringLiteral("search-page-dark") : QStringLiteral("search-page-light"));

        // An animal word shows its large picture until it is clicked away; then the small one stays.
        controller.startFullSearch({ QStringLiteral("cow"), {} });
        auto *large = root->findChild<QQuickItem *>(QStringLiteral("largeAnimal"));
        auto *small = root->findChild<QQuickItem *>(QStringLiteral("smallAnimal"));
        QTRY_VERIFY(large->isVisible());
        QVERIFY(!small->isVisible());
        QTRY_COMPARE(large->property("status").toInt(), 1);
        // Nothing is named so: every kind says that it found none.
        for (const char *kind : { "Probes", "Groups", "Devices", "Sensors" })
            QTRY_VERIFY2(texts(root).contains(QStringLiteral("\u25B8 %1 (0)").arg(QLatin1String(kind))), kind);
        QTest::qWait(100);
        keepPicture(page.grabFramebuffer(),
            dark ? QStringLiteral("search-page-animal-dark") : QStringLiteral("search-page-animal-light"));
        controller.setEasterEggLargeImageVisible(false);
        QVERIFY(!large->isVisible());
        QVERIFY(small->isVisible());
        controller.setEasterEggLargeImageVisible(true);

        // The back button ends the search.
        QSignalSpy closed(&controller, &PolyvaneSearchController::searchClosed);
        QMetaObject::invokeMethod(&controller, "exitSearch");
        QCOMPARE(closed.size(), 1);
        QTRY_COMPARE(controller.devicesModel()->rowCount(), 0);
    }

private:
    SimulatedServerSet m_servers;
};

VRAX_APPLICATION_TEST_MAIN(tst_PolyvaneSearchPage)
#include "tst_polyvanesearchpage.moc"
