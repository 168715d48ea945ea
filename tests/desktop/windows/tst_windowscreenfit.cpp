#include "desktop/app/TypeRegistration.h"
#include "desktop/lifecycle/FirstRunWindow.h"
#include "desktop/storage/LocalDatabaseFixture.h"
#include "desktop/widgets/WindowScreenFit.h"
#include "desktop/windows/SettingsDialog.h"
#include "desktop/windows/WindowManager.h"
#include "shared/VraxDesktopApplication.h"
#include "support/ApplicationTestMain.h"
#include "support/InterfaceLanguage.h"
#include "support/ScreenFit.h"

#include <QDialog>
#include <QFormLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QPointer>
#include <QQuickItem>
#include <QQuickView>
#include <QScreen>
#include <QScrollArea>
#include <QtTest>
#include <memory>

namespace {

QString rectText(const QRect &rect)
{
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

// A form whose rows are taller together than any laptop screen: a dialog, or the widget given.
QWidget *tallForm(QWidget *holder = new QDialog)
{
    holder->setWindowTitle(QStringLiteral("Tall form"));
    auto *form = new QFormLayout(holder);
    for (int row = 0; row < 40; ++row)
        form->addRow(QStringLiteral("Field %1").arg(row), new QLineEdit(holder));
    return holder;
}

enum class Opened { FirstRunWindow, SettingsDialog, TallForm, TallFormPlacedFirst };

} // namespace

// The windows and dialogs of the client open inside the available area of a small screen with large fonts (the
// environment gives 1280x720 or 1024x768 at 120 dpi: 1024x576 or 819x614 of the windows' own pixels), shrinking to
// it where they are larger, their contents then scrolling inside and every control still in reach.
class tst_WindowScreenFit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(LocalDatabaseFixture::openFresh());
        // As the client does before its first window.
        WindowScreenFit::install();
        registerApplicationTypes();
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY2(available.height() < 650, qPrintable(rectText(available)));
    }

    void init()
    {
        m_manager = std::make_unique<WindowManager>();
        VraxDesktopApplication::instance()->setWindowManager(m_manager.get());
    }

    void cleanup()
    {
        delete m_window.data();
        VraxDesktopApplication::instance()->setWindowManager(nullptr);
        m_manager.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void opensInsideTheScreen_data()
    {
        QTest::addColumn<int>("opened");
        QTest::newRow("first-run window") << int(Opened::FirstRunWindow);
        QTest::newRow("settings dialog") << int(Opened::SettingsDialog);
        QTest::newRow("form taller than the screen") << int(Opened::TallForm);
        // Placed in the middle of the screen before it was sized, at a size of its own.
        QTest::newRow("form placed before it was sized") << int(Opened::TallFormPlacedFirst);
    }

    void opensInsideTheScreen()
    {
        QFETCH(int, opened);
        m_window = open(Opened(opened));
        QVERIFY(m_window);
        QVERIFY(QTest::qWaitForWindowExposed(m_window, TestWaits::bound));
        const QRect available = m_window->screen()->availableGeometry();
        QVERIFY2(available.contains(m_window->frameGeometry()),
            qPrintable(rectText(m_window->frameGeometry()) + QStringLiteral(" on ") + rectText(available)));
        QCOMPARE(ScreenFit::unreachableControls(m_window).join(QLatin1Char('\n')), QString());
    }

    // A window that scrolls its contents keeps its own background colour behind them: the brand blue of the first-run
    // window under its white texts, the colour of a dialog.
    void scrolledContentsKeepTheWindowsBackground_data()
    {
        QTest::addColumn<bool>("mainWindow");
        QTest::newRow("main window") << true;
        QTest::newRow("dialog") << false;
    }

    void scrolledContentsKeepTheWindowsBackground()
    {
        QFETCH(bool, mainWindow);
        const QColor blue(14, 114, 184);
        QWidget *window = mainWindow ? new QMainWindow : tallForm();
        if (auto *main = qobject_cast<QMainWindow *>(window))
            main->setCentralWidget(tallForm(new QWidget));
        m_window = window;
        window->setStyleSheet(QStringLiteral("%1 { background-color: %2; }")
                                  .arg(QLatin1String(mainWindow ? "QMainWindow" : "QDialog"), blue.name()));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window, TestWaits::bound));
        QVERIFY(window->findChild<QScrollArea *>());
        // Inside the form's margin, where nothing but the background is drawn (a focus frame may line the edge).
        QCOMPARE(window->grab().toImage().pixelColor(6, 6), blue);
    }

    // The wizards are laid out for a large window: fitted to the screen, their forms narrow with it and their pages
    // scroll above their buttons, in either language (German's tab and step names are the longer).
    void wizardsShrinkWithTheirWindow_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("loaded");
        QTest::addColumn<QString>("language");
        for (const char *language : { "en", "de" }) {
            QTest::addRow("probe transfer, %s", language)
                << QStringLiteral("Probe Transfer") << QStringLiteral("stackView") << QString::fromLatin1(language);
            QTest::addRow("template transfer, %s", language)
                << QStringLiteral("Template Transfer") << QString() << QString::fromLatin1(language);
        }
    }

    void wizardsShrinkWithTheirWindow()
    {
        QFETCH(QString, title);
        QFETCH(QString, loaded);
        QFETCH(QString, language);
        const InterfaceLanguage shown(language);
        QVERIFY(shown.shows(language));
        if (title == QLatin1String("Probe Transfer"))
            m_manager->openProbeTransfer();
        else
            m_manager->openTemplateTransfer();
        QQuickView *view = shownQmlWindow();
        QVERIFY(view);
        QVERIFY(QTest::qWaitForWindowExposed(view, TestWaits::bound));
        if (!loaded.isEmpty())
            QTRY_VERIFY_WITH_TIMEOUT(view->rootObject()->findChild<QQuickItem *>(loaded), TestWaits::bound);
        // The rows and layouts place their items when the window next draws.
        QSignalSpy drawn(view, &QQuickWindow::frameSwapped);
        view->update();
        QTRY_VERIFY(!drawn.isEmpty());
        const QRect available = view->screen()->availableGeometry();
        QVERIFY2(available.contains(view->frameGeometry()),
            qPrintable(rectText(view->frameGeometry()) + QStringLiteral(" on ") + rectText(available)));
        QCOMPARE(ScreenFit::allFaults(view).join(QLatin1Char('\n')), QString());
        QCOMPARE(ScreenFit::overlappingItems(view).join(QLatin1Char('\n')), QString());
        // The page scrolls above the buttons: they are in sight as the window opens.
        const QQuickItem *next = view->rootObject()->findChild<QQuickItem *>(QStringLiteral("nextButton"));
        QVERIFY(next);
        const QRectF placed = next->mapRectToScene(QRectF(0, 0, next->width(), next->height()));
        QVERIFY2(QRectF(0, 0, view->width(), view->height()).contains(placed), qPrintable(rectText(placed.toRect())));
    }

private:
    static QQuickView *shownQmlWindow()
    {
        const QWindowList windows = QGuiApplication::topLevelWindows();
        for (QWindow *window : windows) {
            auto *view = qobject_cast<QQuickView *>(window);
            if (view && view->isVisible())
                return view;
        }
        return nullptr;
    }

    QWidget *open(Opened opened)
    {
        switch (opened) {
        case Opened::FirstRunWindow:
            m_manager->openFirstRunWindow();
            return m_manager->firstRunWindow();
        case Opened::SettingsDialog: {
            auto *dialog = new SettingsDialog;
            dialog->show();
            return dialog;
        }
        case Opened::TallForm:
        case Opened::TallFormPlacedFirst:
            break;
        }
        QWidget *dialog = tallForm();
        if (opened == Opened::TallFormPlacedFirst) {
            dialog->move(100, 100);
            dialog->resize(700, 700);
        }
        dialog->show();
        return dialog;
    }

    std::unique_ptr<WindowManager> m_manager;
    QPointer<QWidget> m_window;
};

VRAX_APPLICATION_TEST_MAIN(tst_WindowScreenFit)
#include "tst_windowscreenfit.moc"
