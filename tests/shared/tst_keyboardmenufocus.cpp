#include "shared/ContextMenuKey.h"
#include "shared/KeyboardMenuFocus.h"
#include "support/TestEnvironment.h"

#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidgetAction>
#include <QtTest>

namespace {

// A window whose list offers a context menu and whose button opens a menu of its own. Both menus begin with a
// separator and an entry that cannot be chosen, which the first active entry passes.
struct MenuWindow
{
    QWidget window;
    QWidget *list = new QWidget;
    QPushButton *button = new QPushButton(QStringLiteral("More"));
    QMenu *contextMenu = new QMenu(list);
    QMenu *buttonMenu = new QMenu(button);
    QAction *firstChoice = nullptr;

    MenuWindow()
    {
        for (QMenu *menu : { contextMenu, buttonMenu }) {
            menu->addSeparator();
            menu->addAction(QStringLiteral("Pause"))->setEnabled(false);
            QAction *choice = menu->addAction(QStringLiteral("Rename..."));
            menu->addAction(QStringLiteral("Delete..."));
            if (menu == contextMenu)
                firstChoice = choice;
        }
        list->setFocusPolicy(Qt::StrongFocus);
        list->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(list, &QWidget::customContextMenuRequested, list,
            [this](const QPoint &pos) { contextMenu->popup(list->mapToGlobal(pos)); });
        button->setMenu(buttonMenu);
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(list);
        layout->addWidget(button);
        window.resize(300, 200);
        window.show();
        window.activateWindow();
    }
};

QAction *entryOf(const QMenu *menu, const QString &text)
{
    for (QAction *action : menu->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

} // namespace

class tst_KeyboardMenuFocus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qApp->installEventFilter(new ContextMenuKey(qApp));
        qApp->installEventFilter(new KeyboardMenuFocus(qApp));
    }

    // Shift+F10 and the Menu key's request open the context menu on its first entry that can be chosen.
    void aContextMenuFromTheKeyboardOpensOnItsFirstEntry()
    {
        MenuWindow menus;
        QVERIFY(QTest::qWaitForWindowActive(&menus.window));
        menus.list->setFocus(Qt::TabFocusReason);
        QTest::keyClick(menus.list, Qt::Key_F10, Qt::ShiftModifier);
        QTRY_VERIFY(menus.contextMenu->isVisible());
        QTRY_COMPARE(menus.contextMenu->activeAction(), menus.firstChoice);
        QTest::keyClick(menus.contextMenu, Qt::Key_Down);
        QCOMPARE(menus.contextMenu->activeAction()->text(), QStringLiteral("Delete..."));
    }

    // A button's menu opened by Space opens on its first entry too; the button's own menu loop runs until it closes.
    void aButtonMenuFromTheKeyboardOpensOnItsFirstEntry()
    {
        MenuWindow menus;
        QVERIFY(QTest::qWaitForWindowActive(&menus.window));
        menus.button->setFocus(Qt::TabFocusReason);
        QAction *active = nullptr;
        QTimer::singleShot(0, menus.buttonMenu, [&] {
            QTest::qWaitFor([&] { return menus.buttonMenu->activeAction() != nullptr; });
            active = menus.buttonMenu->activeAction();
            menus.buttonMenu->close();
        });
        QTest::keyClick(menus.button, Qt::Key_Space);
        QCOMPARE(active, entryOf(menus.buttonMenu, QStringLiteral("Rename...")));
    }

    // A button's menu whose first entry is a control (a date range drop-down) gives that control the keyboard.
    void aControlFirstInTheMenuTakesTheKeyboard()
    {
        MenuWindow menus;
        QVERIFY(QTest::qWaitForWindowActive(&menus.window));
        auto *field = new QLineEdit;
        auto *control = new QWidgetAction(menus.buttonMenu);
        control->setDefaultWidget(field);
        menus.buttonMenu->insertAction(menus.buttonMenu->actions().constFirst(), control);
        menus.button->setFocus(Qt::TabFocusReason);
        QWidget *focused = nullptr;
        QTimer::singleShot(0, menus.buttonMenu, [&] {
            QTest::qWaitFor([&] { return menus.buttonMenu->activeAction() != nullptr; });
            QTest::qWait(20);
            focused = QApplication::focusWidget();
            menus.buttonMenu->close();
        });
        QTest::keyClick(menus.button, Qt::Key_Space);
        QCOMPARE(focused, field);
    }

    // Opened by a click, the menu marks no entry: none is chosen under a pointer that may point elsewhere.
    void aContextMenuFromTheMouseOpensOnNoEntry()
    {
        MenuWindow menus;
        QVERIFY(QTest::qWaitForWindowActive(&menus.window));
        menus.list->setFocus(Qt::TabFocusReason);
        // A key first, as a user who typed before reaching for the mouse.
        QTest::keyClick(menus.list, Qt::Key_Shift);
        const QPoint inside(20, 20);
        QTest::mousePress(menus.list, Qt::RightButton, Qt::NoModifier, inside);
        QContextMenuEvent click(QContextMenuEvent::Mouse, inside, menus.list->mapToGlobal(inside));
        QCoreApplication::sendEvent(menus.list, &click);
        QTRY_VERIFY(menus.contextMenu->isVisible());
        QTest::qWait(50);
        QCOMPARE(menus.contextMenu->activeAction(), nullptr);
        menus.contextMenu->close();
    }

    // The Menu key's request for a context menu comes ahead of the key itself: after a click, the menu it opens is
    // still a menu opened from the keyboard (it had opened on no entry when the pointer had last been used).
    void theMenuKeyAfterAClickOpensOnTheFirstEntry()
    {
        MenuWindow menus;
        QVERIFY(QTest::qWaitForWindowActive(&menus.window));
        menus.list->setFocus(Qt::TabFocusReason);
        QTest::mouseClick(menus.list, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
        QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(), menus.list->mapToGlobal(QPoint()));
        QCoreApplication::sendEvent(menus.list, &request);
        QTRY_VERIFY(menus.contextMenu->isVisible());
        QTRY_COMPARE(menus.contextMenu->activeAction(), menus.firstChoice);
        menus.contextMenu->close();
    }

    // A menu that opens on an entry of its own choosing keeps it.
    void anEntryChosenByTheMenuStays()
    {
        MenuWindow menus;
        QVERIFY(QTest::qWaitForWindowActive(&menus.window));
        menus.list->setFocus(Qt::TabFocusReason);
        QAction *last = entryOf(menus.contextMenu, QStringLiteral("Delete..."));
        QObject::connect(menus.contextMenu, &QMenu::aboutToShow, menus.contextMenu,
            [&] { menus.contextMenu->setActiveAction(last); });
        QTest::keyClick(menus.list, Qt::Key_F10, Qt::ShiftModifier);
        QTRY_VERIFY(menus.contextMenu->isVisible());
        QTest::qWait(50);
        QCOMPARE(menus.contextMenu->activeAction(), last);
    }
};

VRAX_TEST_MAIN(tst_KeyboardMenuFocus)
#include "tst_keyboardmenufocus.moc"
