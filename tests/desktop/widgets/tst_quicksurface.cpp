#include "desktop/api/WebPopupDialog.h"
#include "desktop/app/TypeRegistration.h"
#include "support/ApplicationTestMain.h"
#include "support/TestWaits.h"

#include <QAccessible>
#include <QQmlComponent>
#include <QQuickItem>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>
#include <QtQuickWidgets/QQuickWidget>
#include <QtTest>
#include <memory>

// A web view is a Qt Quick scene inside. Made and resized while a screen reader listens, before the process has
// loaded any QML page, it must not cost the Qt Quick controls of a page loaded later the names their page gives them.
class tst_QuickSurface : public QObject
{
    Q_OBJECT

private slots:
    // The start-up's registrations, as the client makes them; then the bridge turns on once it has found the reader's
    // bus.
    void initTestCase()
    {
        registerApplicationTypes();
        QTRY_VERIFY(QAccessible::isActive());
    }

    void pageControlsKeepTheirNamesAfterAWebView()
    {
        const std::unique_ptr<WebPopupDialog> dialog(new WebPopupDialog(QWebEngineProfile::defaultProfile()));
        auto *view = dialog->findChild<QWebEngineView *>();
        QVERIFY(view);
        dialog->page()->setHtml(QStringLiteral("<p>A page</p>"));
        dialog->resize(400, 300);
        dialog->show();
        // The view draws into a Qt Quick widget of its own once its page has a renderer.
        QTRY_VERIFY(view->findChild<QQuickWidget *>());
        auto *scene = view->findChild<QQuickWidget *>();
        QTRY_COMPARE(scene->size(), view->size());
        dialog->resize(500, 350);
        QTRY_COMPARE(view->size(), QSize(500, 350));
        QTRY_COMPARE(scene->size(), view->size());

        QQuickWidget page;
        QQmlComponent component(page.engine());
        component.setData("import QtQuick\nimport QtQuick.Controls\n"
                          "Button { Accessible.name: \"Named control\" }\n",
            QUrl());
        std::unique_ptr<QQuickItem> control(qobject_cast<QQuickItem *>(component.create()));
        QVERIFY2(control, qPrintable(component.errorString()));
        control->setParentItem(page.quickWindow()->contentItem());
        page.show();
        QAccessibleInterface *controlInterface = QAccessible::queryAccessibleInterface(control.get());
        QVERIFY(controlInterface);
        QCOMPARE(controlInterface->text(QAccessible::Name), QStringLiteral("Named control"));
    }
};

VRAX_APPLICATION_TEST_MAIN(tst_QuickSurface)
#include "tst_quicksurface.moc"
