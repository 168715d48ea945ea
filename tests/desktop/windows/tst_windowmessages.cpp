#include "desktop/viewkit/AbstractServerWindow.h"
#include "desktop/widgets/controls/AppMessageContainerWidget.h"
#include "desktop/widgets/controls/AppMessageWidget.h"
#include "desktop/widgets/controls/CustomToolButton.h"
#include "support/ApplicationTestMain.h"

#include <QWidget>

namespace {
// A server window that records what its messages ask of it.
class RecordingWindow : public AbstractServerWindow
{
public:
    void newVersionClicked() override { calls << QStringLiteral("newVersion"); }
    void clearClipboard() override { calls << QStringLiteral("clearClipboard"); }
    // Returns a null pointer and, unlike the other overrides, logs nothing, so a call here never
    // shows up in calls.
    QSharedPointer<Clipboard> clipboard() const override { return {}; }
    void showSystemStatus() override { calls << QStringLiteral("systemStatus"); }
    QStringList calls;
};
} // namespace

// What each kind of in-window message shows, how long it stays and what its confirmation does.
class TestWindowMessages : public QObject
{
    Q_OBJECT
private slots:
    void kinds_data();
    void kinds();
    void informationHidesItself();
};

void TestWindowMessages::kinds_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("closeButton");
    // Holds the exact string RecordingWindow logs; empty means that confirming must call none of
    // the logged methods.
    QTest::addColumn<QString>("confirmation");
    QTest::newRow("new version") << int(Vrax::NewVersion) << true << true << "newVersion";
    QTest::newRow("clipboard copied") << int(Vrax::ClipboardCopied) << true << false << "clearClipboard";
    QTest::newRow("background tasks") << int(Vrax::BackgroundTasks) << true << true << "systemStatus";
    QTest::newRow("installation notice") << int(Vrax::InstallationNotice) << true << true << "";
    // With shown false, kinds() returns after the count check, so the last two columns of these
    // rows are not compared.
    QTest::newRow("statistics file saved") << int(Vrax::StatisticsFileSaved) << false << false << "";
    QTest::newRow("device tools file saved") << int(Vrax::DeviceToolsFileSaved) << false << false << "";
}

void TestWindowMessages::kinds()
{
    QFETCH(int, type);
    QFETCH(bool, shown);
    QFETCH(bool, closeButton);
    QFETCH(QString, confirmation);
    QWidget parent;
    parent.resize(800, 600);
    // The parent widget owns the container and deletes it at the end of the test.
    auto *container = new AppMessageContainerWidget(&parent);
    parent.show();
    RecordingWindow window;
    AbstractServerWindow::showWindowMessage(&window, QStringLiteral("New Version"),
        QStringLiteral("A new version of Vrax Desktop is available"), QStringLiteral("Update"), QString(), type,
        container);
    QCOMPARE(container->messages().size(), shown ? 1 : 0);
    // Leaving here keeps first() from being called on an empty list.
    if (!shown)
        return;
    AppMessageWidget *message = container->messages().first();
    // isVisibleTo ignores whether the ancestors are on screen, so the result reflects the button's
    // own hidden state.
    QCOMPARE(message->closeButton()->isVisibleTo(message), closeButton);
    // The icon-only close button is read by its action.
    QCOMPARE(message->closeButton()->accessibleName(), QStringLiteral("Close"));
    emit message->confirmationClicked(message->id());
    // Compares the whole list, so a repeated call fails too: "systemStatus" logged twice does not
    // equal the one-entry list.
    QCOMPARE(window.calls, confirmation.isEmpty() ? QStringList() : QStringList { confirmation });
}

void TestWindowMessages::informationHidesItself()
{
    QWidget parent;
    auto *container = new AppMessageContainerWidget(&parent);
    RecordingWindow window;
    AbstractServerWindow::showWindowMessage(&window, QStringLiteral("Note"), QStringLiteral("five seconds"), QString(),
        QString(), Vrax::Information, container);
    // This second message is the control: it must outlast the first.
    AbstractServerWindow::showWindowMessage(&window, QStringLiteral("Tasks"), QStringLiteral("stays"), QString(),
        QString(), Vrax::BackgroundTasks, container);
    QCOMPARE(container->messages().size(), 2);
    // Keeps processing events while it polls, which lets timers fire, and fails if the count has
    // not dropped from 2 to 1 within the bound.
    QTRY_COMPARE_WITH_TIMEOUT(container->messages().size(), 1, TestWaits::bound);
    QCOMPARE(container->messages().first()->type(), int(Vrax::BackgroundTasks));
}

VRAX_APPLICATION_TEST_MAIN(TestWindowMessages)
#include "tst_windowmessages.moc"
