// The status bar's search driven by the pointer and keyboard of the X display, as a user drives it: popups take the
// pointer while they are open, which events sent straight to a widget never show.
#include "desktop/core/CentralInformationManager.h"
#include "desktop/storage/Account.h"
#include "desktop/storage/LocalDatabaseFixture.h"
#include "desktop/windows/StatusBar.h"
#include "support/ApplicationTestMain.h"
#include "support/Xdotool.h"

#include <QApplication>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>
#include <memory>

namespace {

constexpr int accountId = 14;

// xdotool moves the pointer in screen coordinates, so the widget's middle is mapped to global. The
// widget has to be shown and laid out first, or the point is meaningless.
QPoint centreOf(const QWidget *widget)
{
    return widget->mapToGlobal(widget->rect().center());
}

} // namespace

class tst_StatusBarSearchLive : public QObject
{
    Q_OBJECT

    Account *m_account = nullptr;
    std::unique_ptr<QWidget> m_window;
    StatusBar *m_bar = nullptr;

    // The pop-up is a window of its own, so it is looked up by object name among the top-level
    // widgets. The result is null as long as none exists.
    QWidget *results() const
    {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (widget->objectName() == QLatin1String("SearchResults"))
                return widget;
        }
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty(), "xdotool is installed");
        QVERIFY(LocalDatabaseFixture::openFresh());
        m_account = new Account;
        m_account->setSqlId(accountId);
        m_account->setName(QStringLiteral("Main"));
        // Nothing listens there: searches fail at once and never leave the machine.
        m_account->setServer(QStringLiteral("https://127.0.0.1:9"));
        CentralInformationManager::instance()->addOrUpdateAccount(m_account);
    }

    void init()
    {
        m_window = std::make_unique<QWidget>();
        auto *layout = new QVBoxLayout(m_window.get());
        // The stretch pushes the bar to the bottom and leaves the area above it empty. The "click"
        // row needs that area as its place beside the pop-up.
        layout->addStretch();
        m_bar = new StatusBar(m_window.get());
        m_bar->setAccount(m_account);
        layout->addWidget(m_bar);
        m_window->resize(900, 400);
        m_window->show();
        m_window->activateWindow();
        // Typed keys go to whichever window is active on the display, so no test may start before
        // this one is.
        QVERIFY(QTest::qWaitForWindowActive(m_window.get(), TestWaits::bound));
    }

    // The bar is a child of the window and goes with it; m_bar dangles until the next init().
    void cleanup() { m_window.reset(); }

    void magnifierSearchesAgainAfterTheResultsClosed_data()
    {
        QTest::addColumn<QString>("closing");
        QTest::newRow("Escape") << "Escape";
        QTest::newRow("click beside") << "click";
    }

    void magnifierSearchesAgainAfterTheResultsClosed()
    {
        QFETCH(QString, closing);
        auto *edit = m_bar->findChild<QLineEdit *>(QStringLiteral("searchEdit"));
        auto *button = m_bar->findChild<QToolButton *>(QStringLiteral("searchButton"));
        QVERIFY(clickWithXdotool(centreOf(edit)));
        QVERIFY(runXdotool(
            { QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), QStringLiteral("router") }));
        // xdotool can return before Qt has handled the key events, hence the retrying comparison.
        // Return must not be sent while letters are still missing.
        QTRY_COMPARE(edit->text(), QStringLiteral("router"));
        QVERIFY(runXdotool({ QStringLiteral("key"), QStringLiteral("Return") }));
        QWidget *popup = results();
        QVERIFY(popup);
        QTRY_VERIFY(popup->isVisible());

        if (closing == QLatin1String("Escape"))
            QVERIFY(runXdotool({ QStringLiteral("key"), QStringLiteral("Escape") }));
        else
            QVERIFY(clickWithXdotool(m_window->mapToGlobal(QPoint(m_window->width() / 2, 40))));
        // The magnifier may be clicked only once the pop-up is gone, because an open one would
        // take that click itself.
        QTRY_VERIFY(!popup->isVisible());

        QVERIFY(clickWithXdotool(centreOf(button)));
        // The pointer found after the first search is used again, so the pop-up has to be hidden
        // and shown, not deleted and rebuilt.
        QTRY_VERIFY(popup->isVisible());
        QCOMPARE(edit->text(), QStringLiteral("router"));
    }
};

VRAX_APPLICATION_TEST_MAIN(tst_StatusBarSearchLive)
#include "tst_statusbarsearchlive.moc"
