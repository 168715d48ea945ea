#include "desktop/dashboard/QuickPageTabOut.h"
#include "support/TestEnvironment.h"
#include "support/TestWaits.h"

#include <QApplication>
#include <QLineEdit>
#include <QQuickItem>
#include <QQuickWindow>
#include <QVBoxLayout>
#include <QtQuickWidgets/QQuickWidget>
#include <QtTest>
#include <algorithm>

namespace {

// A page with two stops between two fields of the window.
struct TabWindow
{
    explicit TabWindow(const QByteArray &qml)
    {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(before);
        page->setResizeMode(QQuickWidget::SizeRootObjectToView);
        page->setMinimumSize(200, 100);
        page->setFocusPolicy(Qt::StrongFocus);
        QQmlComponent component(page->engine());
        component.setData(qml, QUrl());
        page->setContent(QUrl(), &component, component.create());
        new QuickPageTabOut(page);
        layout->addWidget(page);
        layout->addWidget(after);
    }

    // Shows the window, active, with the focus in the field before the page.
    bool showWithFocusBefore()
    {
        window.show();
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window))
            return false;
        before->setFocus();
        return QTest::qWaitFor([this] { return before->hasFocus(); });
    }

    QWidget window;
    QLineEdit *before = new QLineEdit(&window);
    QQuickWidget *page = new QQuickWidget(&window);
    QLineEdit *after = new QLineEdit(&window);
};

const QByteArray twoStops = "import QtQuick\n"
                            "Item { Rectangle { objectName: 'one'; width: 20; height: 20; activeFocusOnTab: true }\n"
                            "  Rectangle { objectName: 'two'; x: 30; width: 20; height: 20; activeFocusOnTab: true } }";
// The first stop closes something of its own with Escape, as an open dialog of a page does.
const QByteArray escapeTaken
    = "import QtQuick\n"
      "Item { Rectangle { objectName: 'one'; width: 20; height: 20; activeFocusOnTab: true;\n"
      "    Keys.onEscapePressed: objectName = 'closed' }\n"
      "  Rectangle { objectName: 'two'; x: 30; width: 20; height: 20; activeFocusOnTab: true } }";
// Stops whose focus rests on an item inside them, as a list's current row holds it while the list is the stop.
const QByteArray scopedStops
    = "import QtQuick\n"
      "Item { FocusScope { objectName: 'list'; width: 20; height: 20; activeFocusOnTab: true\n"
      "    Rectangle { objectName: 'row'; width: 20; height: 20; focus: true } }\n"
      "  FocusScope { objectName: 'grid'; x: 30; width: 20; height: 20; activeFocusOnTab: true\n"
      "    Rectangle { objectName: 'cell'; width: 20; height: 20; focus: true } } }";
const QByteArray noStops = "import QtQuick\nItem { Rectangle { width: 20; height: 20 } }";

QString focusedStop(QQuickWidget *page)
{
    QQuickItem *item = page->quickWindow()->activeFocusItem();
    return item ? item->objectName() : QString();
}

} // namespace

class tst_QuickPageTabOut : public QObject
{
    Q_OBJECT
private slots:
    void tabWalksThroughThePageAndOut_data()
    {
        QTest::addColumn<QByteArray>("qml");
        QTest::addColumn<QStringList>("stops");
        QTest::newRow("two stops") << twoStops << QStringList { QStringLiteral("one"), QStringLiteral("two") };
        QTest::newRow("scoped stops") << scopedStops << QStringList { QStringLiteral("row"), QStringLiteral("cell") };
        QTest::newRow("no stops") << noStops << QStringList();
    }

    // Tab runs from the field before the page through the page's stops to the field after it, Shift+Tab back. Each
    // walk in the same direction again takes every stop from the near end, whichever stop the page was left from.
    void tabWalksThroughThePageAndOut()
    {
        QFETCH(QByteArray, qml);
        QFETCH(QStringList, stops);
        TabWindow f(qml);
        QVERIFY(f.showWithFocusBefore());
        for (int round = 0; round < 2; ++round) {
            f.before->setFocus();
            QCOMPARE(walk(f, Qt::Key_Tab, f.after), stops);
        }
        std::reverse(stops.begin(), stops.end());
        for (int round = 0; round < 2; ++round) {
            f.after->setFocus();
            QCOMPARE(walk(f, Qt::Key_Backtab, f.before), stops);
        }
    }

    void tabIntoThePageLandsOnAStop_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("stop");
        QTest::newRow("Tab") << int(Qt::Key_Tab) << "one";
        QTest::newRow("Shift+Tab") << int(Qt::Key_Backtab) << "two";
    }

    // One key moves the focus from the field beside the page onto the page's nearest stop, not onto the scene itself.
    void tabIntoThePageLandsOnAStop()
    {
        QFETCH(int, key);
        QFETCH(QString, stop);
        TabWindow f(twoStops);
        QVERIFY(f.showWithFocusBefore());
        QLineEdit *start = key == Qt::Key_Tab ? f.before : f.after;
        start->setFocus();
        QTRY_VERIFY(start->hasFocus());
        QTest::keyClick(start, Qt::Key(key));
        QCOMPARE(QApplication::focusWidget(), f.page);
        QTRY_COMPARE(focusedStop(f.page), stop);
        QVERIFY(f.page->quickWindow()->activeFocusItem()->hasActiveFocus());
    }

    void keysLeaveFromAnyStop_data()
    {
        QTest::addColumn<QByteArray>("qml");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("reached");
        QTest::addColumn<QString>("stop");
        QTest::newRow("Ctrl+Tab") << twoStops << int(Qt::Key_Tab) << int(Qt::ControlModifier) << "after"
                                  << "one";
        QTest::newRow("Ctrl+Shift+Tab") << twoStops << int(Qt::Key_Backtab)
                                        << int(Qt::ControlModifier | Qt::ShiftModifier) << "before"
                                        << "one";
        QTest::newRow("Escape") << twoStops << int(Qt::Key_Escape) << int(Qt::NoModifier) << "after"
                                << "one";
        QTest::newRow("Escape the page takes") << escapeTaken << int(Qt::Key_Escape) << int(Qt::NoModifier) << "page"
                                               << "closed";
    }

    // From the page's first stop, where Tab would stay inside, Ctrl+Tab leaves forward and Ctrl+Shift+Tab backward;
    // Escape leaves forward unless the page has a use for it.
    void keysLeaveFromAnyStop()
    {
        QFETCH(QByteArray, qml);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, reached);
        QFETCH(QString, stop);
        TabWindow f(qml);
        QVERIFY(f.showWithFocusBefore());
        // The page takes the focus first and its first stop with the next Tab.
        for (int i = 0; i < 3 && focusedStop(f.page) != QLatin1String("one"); ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(focusedStop(f.page), QStringLiteral("one"));
        QTest::keyClick(f.page, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        const QHash<QString, QWidget *> widgets { { "before", f.before }, { "page", f.page }, { "after", f.after } };
        QTRY_COMPARE(QApplication::focusWidget(), widgets.value(reached));
        QCOMPARE(f.page->rootObject()->childItems().first()->objectName(), stop);
    }

private:
    // Presses the key until the focus reaches the target, a few more times than the page has stops at most, and
    // gives the stops of the page it passed.
    static QStringList walk(TabWindow &f, Qt::Key key, QWidget *target)
    {
        QStringList passed;
        for (int i = 0; i < 5 && QApplication::focusWidget() != target; ++i) {
            QTest::keyClick(QApplication::focusWidget(), key);
            // The event loop turns between two keys, as it does between a user's key presses.
            QCoreApplication::processEvents();
            const QString stop = QApplication::focusWidget() == f.page ? focusedStop(f.page) : QString();
            if (!stop.isEmpty() && !passed.contains(stop))
                passed.append(stop);
        }
        if (QApplication::focusWidget() != target)
            passed.append(QStringLiteral("(focus never reached the field)"));
        return passed;
    }
};

VRAX_TEST_MAIN(tst_QuickPageTabOut)
#include "tst_quickpagetabout.moc"
