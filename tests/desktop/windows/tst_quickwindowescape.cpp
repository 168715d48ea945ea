#include "desktop/windows/QuickWindowEscape.h"
#include "support/TestEnvironment.h"
#include "support/TestWaits.h"

#include <QQmlComponent>
#include <QQuickView>
#include <QtTest>

// A window drawn by QML closes with Escape once its scene leaves the key unused, and stays while the scene takes it
// (a popup or a list of the page closing first).
class tst_QuickWindowEscape : public QObject
{
    Q_OBJECT

private slots:
    void escape_data()
    {
        QTest::addColumn<QByteArray>("qml");
        QTest::addColumn<bool>("closes");
        QTest::newRow("scene without use for it")
            << QByteArray("import QtQuick\nItem { width: 100; height: 100; focus: true }") << true;
        QTest::newRow("scene takes it") << QByteArray("import QtQuick\nItem { width: 100; height: 100; focus: true;"
                                                      " Keys.onEscapePressed: (event) => event.accepted = true }")
                                        << false;
    }

    void escape()
    {
        QFETCH(QByteArray, qml);
        QFETCH(bool, closes);
        QQuickView view;
        QQmlComponent component(view.engine());
        component.setData(qml, QUrl());
        view.setContent(QUrl(), &component, component.create());
        new QuickWindowEscape(&view);
        view.show();
        view.requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(&view, TestWaits::bound));
        QTest::keyClick(&view, Qt::Key_Escape);
        if (closes) {
            QTRY_VERIFY_WITH_TIMEOUT(!view.isVisible(), TestWaits::bound);
        } else {
            // The key was handled at once: the window stays with nothing pending.
            QCoreApplication::processEvents();
            QVERIFY(view.isVisible());
        }
    }
};

VRAX_TEST_MAIN(tst_QuickWindowEscape)
#include "tst_quickwindowescape.moc"
