/*
 * Checks that keyboard focus can be seen on a set of controls, by comparing two pictures of the
 * same part of a window. Each row names a control and a theme; focusShows() builds or finds the
 * control, gives the focus to another widget, grabs the area, moves the focus to the control and
 * grabs again. The two grabs go to changedPixels(), and the row passes when enough pixels differ.
 * The window manager is shared by all rows: it is created once before them and taken from the
 * application before it is destroyed.
 */
#include "desktop/storage/LocalDatabaseFixture.h"
#include "desktop/widgets/controls/CustomCheckBox.h"
#include "desktop/widgets/controls/CustomLineEdit.h"
#include "desktop/widgets/controls/CustomToolButton.h"
#include "desktop/windows/SettingsDialog.h"
#include "desktop/windows/WindowManager.h"
#include "support/ApplicationTestMain.h"
#include "support/KeptPicture.h"
#include "support/ThemedGallery.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>
#include <memory>

namespace {

// A focus mark changes at least a line of pixels along the control; a pixel or two is anti-aliasing.
constexpr int fewestChangedPixels = 20;
// A focus frame may be drawn just outside a control, so the grabbed area reaches this far beyond
// it on every side.
constexpr int marginAround = 3;

// The values travel through the test data as int. SettingsSidebar is the only one whose widgets
// come from a real dialog instead of makeControl().
enum class Control {
    ToolButton,
    PlainToolButton,
    Page,
    CheckBox,
    LabelledCheckBox,
    LineEdit,
    ReadOnlyTextBox,
    TreeRow,
    SettingsSidebar
};

int changedPixels(const QImage &before, const QImage &after)
{
    // Pictures of different sizes count as fully changed, which also keeps after.pixel() from
    // being asked for a point outside its image.
    if (before.size() != after.size())
        return before.width() * before.height();
    int changed = 0;
    for (int y = 0; y < before.height(); ++y) {
        for (int x = 0; x < before.width(); ++x)
            changed += before.pixel(x, y) != after.pixel(x, y) ? 1 : 0;
    }
    return changed;
}

} // namespace

// Every control a user reaches with Tab shows that it has the focus, in both themes: the pixels around a control
// differ between the focus on it and the focus on another control of the same window.
class tst_FocusVisible : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(LocalDatabaseFixture::openFresh());
        ThemedGallery::useDesktopStyle();
        m_windows = std::make_unique<WindowManager>();
        VraxDesktopApplication::instance()->setWindowManager(m_windows.get());
    }

    void cleanupTestCase()
    {
        // The application was given a plain pointer, so it is cleared before the manager it points
        // to is destroyed.
        VraxDesktopApplication::instance()->setWindowManager(nullptr);
        m_windows.reset();
    }

    void focusShows_data()
    {
        // A plain tool button and a page that takes the focus draw no focus of their own, as a page header's
        // actions and an object page do not.
        const QList<QPair<const char *, int>> controls { { "tool-button", int(Control::ToolButton) },
            { "plain-tool-button", int(Control::PlainToolButton) }, { "page", int(Control::Page) },
            { "check-box", int(Control::CheckBox) }, { "check-box-beside-its-label", int(Control::LabelledCheckBox) },
            { "line-edit", int(Control::LineEdit) }, { "read-only-text-box", int(Control::ReadOnlyTextBox) },
            { "tree-current-row", int(Control::TreeRow) }, { "settings-sidebar", int(Control::SettingsSidebar) } };
        ThemedGallery::addThemedRows("control", controls);
    }

    void focusShows()
    {
        QFETCH(bool, dark);
        QFETCH(int, control);
        // Declared before the window, so the window is destroyed first, while the theme run still
        // exists.
        const ThemedGallery::Run theme(dark);
        std::unique_ptr<QWidget> window;
        QWidget *target = nullptr;
        QWidget *other = nullptr;
        QRect area;
        if (Control(control) == Control::SettingsSidebar) {
            auto *settings = new SettingsDialog;
            window.reset(settings);
            target = settings->findChild<QToolButton *>(QStringLiteral("uiButton"));
            other = settings->findChild<QToolButton *>(QStringLiteral("accountsButton"));
        } else {
            window = std::make_unique<QWidget>();
            auto *layout = new QVBoxLayout(window.get());
            other = new QPushButton(QStringLiteral("Other"), window.get());
            layout->addWidget(other);
            target = makeControl(Control(control), window.get());
            layout->addWidget(target);
        }
        // findChild() returns null when no button has that object name; the row then stops here
        // instead of dereferencing it below.
        QVERIFY(target && other);
        window->resize(480, 360);
        window->show();
        QApplication::setActiveWindow(window.get());
        // A widget reports hasFocus() only in the active window, so the focus is not moved before
        // the window has become active.
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        // Taken only now, as the layout has placed the controls once the window is shown; both
        // grabs use this one rectangle.
        area = focusArea(target, window.get());

        // The picture without the focus needs the focus somewhere else first. The Tab reason
        // matters because a style or widget may mark only focus that came from the keyboard.
        other->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(other->hasFocus());
        const QImage without = window->grab(area).toImage();
        target->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(target->hasFocus());
        const QImage with = window->grab(area).toImage();
        keepPicture(with, QStringLiteral("focus-%1").arg(QLatin1String(QTest::currentDataTag())));

        const int changed = changedPixels(without, with);
        QVERIFY2(
            changed >= fewestChangedPixels, qPrintable(QStringLiteral("%1 pixels change with the focus").arg(changed)));
    }

private:
    // The new control is a child of parent, which deletes it. TreeRow leaves the switch and gets
    // its tree below; SettingsSidebar is not passed in, as focusShows() handles it on its own.
    static QWidget *makeControl(Control control, QWidget *parent)
    {
        switch (control) {
        case Control::ToolButton: {
            auto *button = new CustomToolButton(parent);
            button->setButtonType(CustomToolButton::ghostButton);
            button->setIcon(QIcon(QStringLiteral(":/actionicons/resources/graphics/action_pause.svg")));
            return button;
        }
        case Control::PlainToolButton: {
            auto *button = new QToolButton(parent);
            button->setAutoRaise(true);
            button->setFocusPolicy(Qt::StrongFocus);
            button->setIcon(QIcon(QStringLiteral(":/actionicons/resources/graphics/action_pause.svg")));
            return button;
        }
        case Control::Page: {
            auto *page = new QWidget(parent);
            page->setFocusPolicy(Qt::StrongFocus);
            page->setMinimumSize(200, 120);
            return page;
        }
        case Control::CheckBox: {
            auto *box = new CustomCheckBox(parent);
            box->setText(QStringLiteral("Trust this device"));
            return box;
        }
        case Control::LabelledCheckBox:
            // Only the box: its text is a label beside it, as on the single sign-on page.
            return new CustomCheckBox(parent);
        case Control::LineEdit:
            return new CustomLineEdit(parent);
        case Control::ReadOnlyTextBox: {
            // Read-only, it shows no caret: a certificate's full text.
            auto *box = new QPlainTextEdit(QStringLiteral("Certificate:\n    Data:\n        Version: 3 (0x2)"), parent);
            box->setReadOnly(true);
            return box;
        }
        case Control::TreeRow:
        case Control::SettingsSidebar:
            break;
        }
        auto *tree = new QTreeView(parent);
        // setModel() does not take ownership, so the tree is made the model's parent.
        auto *model = new QStandardItemModel(tree);
        for (const char *row : { "Probe", "Group", "Device" })
            model->appendRow(new QStandardItem(QString::fromLatin1(row)));
        tree->setModel(model);
        tree->setCurrentIndex(model->index(1, 0));
        return tree;
    }

    // The control with a few pixels around it, where a focus frame may lie; of a tree only its current row.
    static QRect focusArea(QWidget *target, QWidget *window)
    {
        QRect rect(target->mapTo(window, QPoint(0, 0)), target->size());
        if (auto *tree = qobject_cast<QTreeView *>(target)) {
            // visualRect() is in viewport coordinates and covers only the item's cell, so the row
            // is mapped from the viewport and widened to its full width.
            const QRect row = tree->visualRect(tree->currentIndex());
            rect = QRect(
                tree->viewport()->mapTo(window, QPoint(0, row.top())), QSize(tree->viewport()->width(), row.height()));
        }
        // A control of 100 by 30 at (10, 50) gives 106 by 36 at (7, 47); the intersection cuts off
        // what would lie outside the window.
        return rect.adjusted(-marginAround, -marginAround, marginAround, marginAround) & window->rect();
    }

    std::unique_ptr<WindowManager> m_windows;
};

VRAX_APPLICATION_TEST_MAIN(tst_FocusVisible)
#include "tst_focusvisible.moc"
