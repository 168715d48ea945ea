#include "desktop/widgets/ContextMenu.h"
#include "support/MessageBoxAnswerer.h"
#include "support/TestEnvironment.h"

#include <QPointer>
#include <QtTest>

namespace {

enum class Choice { Click, ReturnKey, SubmenuClick };

// A menu with one entry at the top and one in a submenu; both ask a modal question, as a delete entry does.
struct AskingMenu
{
    QPointer<ContextMenu> menu;
    QPointer<ContextMenu> submenu;
    QAction *top = nullptr;
    QAction *nested = nullptr;
};

// Pops up a menu whose entries record whether the menu and its submenu still exist once their question is answered.
AskingMenu popUpAskingMenu(QWidget *owner, bool *aliveAfterQuestion)
{
    AskingMenu asking;
    auto *menu = new ContextMenu(owner);
    asking.menu = menu;
    asking.submenu = menu->addSubmenu(QStringLiteral("More"));
    const auto ask = [owner, asking, aliveAfterQuestion] {
        QMessageBox::question(owner, QStringLiteral("Delete"), QStringLiteral("Sure?"));
        *aliveAfterQuestion = !asking.menu.isNull() && !asking.submenu.isNull();
    };
    asking.top = menu->addAction(QStringLiteral("Delete..."), owner, ask);
    asking.nested = asking.submenu->addAction(QStringLiteral("Delete all..."), owner, ask);
    menu->popup(owner->mapToGlobal(QPoint(10, 10)));
    return asking;
}

bool clickEntry(QMenu *menu, QAction *action)
{
    if (!QTest::qWaitForWindowExposed(menu))
        return false;
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    return true;
}

} // namespace

class tst_ContextMenu : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_owner = std::make_unique<QWidget>();
        m_owner->resize(300, 200);
        m_owner->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_owner.get()));
    }

    void cleanup() { m_owner.reset(); }

    // The entry's handler asks its question inside the menu's own handling of the choice: the menu outlives that
    // handling, and is deleted once control is back in the event loop.
    void menuOutlivesTheQuestionOfItsEntry_data()
    {
        QTest::addColumn<Choice>("choice");
        QTest::newRow("click") << Choice::Click;
        QTest::newRow("return key") << Choice::ReturnKey;
        QTest::newRow("click in the submenu") << Choice::SubmenuClick;
    }

    void menuOutlivesTheQuestionOfItsEntry()
    {
        QFETCH(Choice, choice);
        MessageBoxAnswerer answerer;
        bool aliveAfterQuestion = false;
        const AskingMenu asking = popUpAskingMenu(m_owner.get(), &aliveAfterQuestion);
        QVERIFY(QTest::qWaitForWindowExposed(asking.menu));
        if (choice == Choice::Click) {
            QVERIFY(clickEntry(asking.menu, asking.top));
        } else if (choice == Choice::ReturnKey) {
            asking.menu->setActiveAction(asking.top);
            QTest::keyClick(asking.menu, Qt::Key_Return);
        } else {
            asking.menu->setActiveAction(asking.submenu->menuAction());
            QTest::keyClick(asking.menu, Qt::Key_Right);
            QVERIFY(clickEntry(asking.submenu, asking.nested));
        }
        QCOMPARE(answerer.shown().size(), 1);
        QVERIFY(aliveAfterQuestion);
        QVERIFY(asking.menu);
        QTRY_VERIFY(asking.menu.isNull());
        QVERIFY(asking.submenu.isNull());
    }

    void menuClosedWithoutChoiceIsDeleted()
    {
        bool asked = false;
        const AskingMenu asking = popUpAskingMenu(m_owner.get(), &asked);
        QVERIFY(QTest::qWaitForWindowExposed(asking.menu));
        QTest::keyClick(asking.menu, Qt::Key_Escape);
        QTRY_VERIFY(asking.menu.isNull());
        QVERIFY(!asked);
    }

private:
    std::unique_ptr<QWidget> m_owner;
};

VRAX_TEST_MAIN(tst_ContextMenu)
#include "tst_contextmenu.moc"
