#include "desktop/widgets/FirstExposeNotifier.h"

#include <QWidget>
#include <QWindow>
#include <QtTest>
#include <memory>

class TestFirstExposeNotifier : public QObject
{
    Q_OBJECT

private slots:
    // The call comes once, after the window is on screen, and not again when the window is shown a second time.
    void callsOnceTheWindowIsOnScreen()
    {
        QWidget window;
        window.resize(240, 120);
        window.show();
        int calls = 0;
        bool exposedWhenCalled = false;
        FirstExposeNotifier::whenExposed(&window, this, [&] {
            ++calls;
            exposedWhenCalled = window.windowHandle()->isExposed();
        });
        QCOMPARE(calls, 0);
        QTRY_COMPARE(calls, 1);
        QVERIFY(exposedWhenCalled);
        window.hide();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::sendPostedEvents();
        QCOMPARE(calls, 1);
    }

    // A window on screen already, or one never shown, has nothing to wait for: the call follows in the event loop.
    void callsSoonWhenThereIsNothingToWaitFor_data()
    {
        QTest::addColumn<bool>("shown");
        QTest::newRow("on screen already") << true;
        QTest::newRow("never shown") << false;
    }

    void callsSoonWhenThereIsNothingToWaitFor()
    {
        QFETCH(bool, shown);
        QWidget window;
        if (shown) {
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
        }
        int calls = 0;
        FirstExposeNotifier::whenExposed(&window, this, [&] { ++calls; });
        QCOMPARE(calls, 0);
        QTRY_COMPARE(calls, 1);
    }

    // A window closed and gone before its first picture takes the call with it.
    void aWindowGoneBeforeItIsOnScreenIsNeverCalled()
    {
        auto window = std::make_unique<QWidget>();
        window->show();
        int calls = 0;
        FirstExposeNotifier::whenExposed(window.get(), this, [&] { ++calls; });
        window.reset();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
        QCOMPARE(calls, 0);
    }
};

VRAX_TEST_MAIN(TestFirstExposeNotifier)
#include "tst_firstexposenotifier.moc"
