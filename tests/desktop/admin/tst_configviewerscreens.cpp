// The viewer window with two files and a search in each, and the selection dialog, under the light and the dark
// style sheet. Each run saves "config-viewer-light.png", "config-viewer-dark.png" and the same for
// "config-selection" beside the test binary; VRAX_GALLERY_SECONDS keeps the windows open for a screenshot.
#include "desktop/admin/AbstractConfigStorage.h"
#include "desktop/admin/ConfigSelectionDialog.h"
#include "desktop/admin/TreeView.h"
#include "desktop/admin/TreeWindow.h"
#include "desktop/widgets/ProgressDialog.h"
#include "desktop/widgets/controls/CustomLineEdit.h"
#include "support/ApplicationTestMain.h"
#include "support/ConfigFileFixture.h"
#include "support/Contrast.h"
#include "support/ThemedGallery.h"

#include <QSplitter>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>

namespace ConfigViewerScreensTest {

// Pixels of the rectangle that stand out from its first pixel, the background, by a clear step of brightness.
int contrastingPixels(const QImage &image, const QRect &rect)
{
    // The first pixel has to lie inside the image and on an empty spot, because everything else is
    // measured against it. The absolute difference serves both themes: over a background of 30 a
    // pixel counts from 121 up, over one of 250 from 159 down.
    const int background = qGray(image.pixel(rect.topLeft()));
    int count = 0;
    // QRect's bottom() and right() are the last row and column inside the rectangle, so the loops
    // include them: a height of 30 from 0 ends at 29.
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x)
            count += std::abs(qGray(image.pixel(x, y)) - background) > 90 ? 1 : 0;
    }
    return count;
}

} // namespace ConfigViewerScreensTest

// Each screen runs once for each theme row: it is shown, grabbed and saved, and the test fails if
// the style sheet gave parse warnings on the way.
class TestConfigViewerScreens : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { ThemedGallery::useDesktopStyle(); }

    void viewer_data() { ThemedGallery::addThemeRows(); }
    void viewer()
    {
        QFETCH(bool, dark);
        // Created before the window, so that warnings from styling the window's widgets are
        // collected too.
        ThemedGallery::Run run(dark);
        QTemporaryDir folder;
        // Both files have the same content, so the trees differ in the picture only by what the
        // searches do to them.
        const QString first = ConfigFileFixture::write(
            folder.path(), QStringLiteral("Source Configuration.dat"), ConfigFileFixture::smallConfiguration());
        const QString second = ConfigFileFixture::write(
            folder.path(), QStringLiteral("Target Configuration.dat"), ConfigFileFixture::smallConfiguration());
        VraxConfigViewer::TreeWindow window(
            { { first, QStringLiteral("Source : Vrax Configuration.dat") }, { second, QString() } });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Loading is awaited by two signs, no progress bar left and a storage in each pane,
        // because the searches below need the trees to be filled.
        QTRY_VERIFY_WITH_TIMEOUT(window.progressDialog()->progressBars().isEmpty(), TestWaits::bound);
        for (int n = 0; n < 2; ++n)
            QTRY_VERIFY(window.splitter()->widget(n)->findChild<VraxConfigViewer::AbstractConfigStorage *>());
        // Entry n goes to pane n. The first finds three lines and the second none, so one picture
        // shows both kinds of result.
        const QStringList searches { QStringLiteral("basenode"), QStringLiteral("nothing like this") };
        QList<QTreeView *> trees;
        for (int n = 0; n < 2; ++n) {
            auto *pane = qobject_cast<VraxConfigViewer::TreeView *>(window.splitter()->widget(n));
            trees.append(pane->findChild<QTreeView *>());
            // The second pane finds no match that would open its groups, so the trees are expanded
            // here to show their lines.
            trees.last()->expandAll();
            pane->activateSearchBar();
            pane->findChild<CustomLineEdit *>(QStringLiteral("lineSearch"))->setText(searches.at(n));
        }
        QTRY_COMPARE(window.splitter()->widget(0)->findChild<QLabel *>(QStringLiteral("lblSearchResult"))->text(),
            QStringLiteral("Item 1 of 3"));
        QTRY_COMPARE(window.splitter()->widget(1)->findChild<QLabel *>(QStringLiteral("lblSearchResult"))->text(),
            QStringLiteral("No items found"));
        // Goes from item 1 to item 2 of 3, a match with neighbours on both sides.
        qobject_cast<VraxConfigViewer::TreeView *>(window.splitter()->widget(0))->findNext();
        QTest::qWait(50);
        ThemedGallery::lingerIfAsked();

        const QImage picture = window.grab().toImage();
        // Stops only after the grab, since painting can still style widgets and bring out a parse
        // warning.
        run.stopCollecting();
        QVERIFY(ThemedGallery::saveBesideBinary(picture, QStringLiteral("config-viewer"), dark));
        QVERIFY2(run.parseWarnings().isEmpty(), qPrintable(run.parseWarnings().join('\n')));
        // The lines stand out from the tree's background in both themes.
        const QImage tree = trees.at(1)->viewport()->grab().toImage();
        // The second tree is measured because its search selected nothing, so the line has its
        // ordinary colours. visualRect gives viewport coordinates, which fit a grab of the
        // viewport.
        const QRect firstLine = trees.at(1)->visualRect(trees.at(1)->model()->index(0, 0));
        // A line can reach beyond the viewport. The intersection keeps the pixel reads inside the
        // image.
        QVERIFY(ConfigViewerScreensTest::contrastingPixels(tree, firstLine.intersected(tree.rect())) > 20);

        // The search button keeps a visible magnifier while its bar is open and while it is closed.
        for (int n = 0; n < 2; ++n) {
            auto *button = window.splitter()->widget(n)->findChild<QAbstractButton *>(QStringLiteral("btnSearch"));
            // activateSearchBar has left both buttons unchecked. One click checks the first while
            // the second stays as it is, so the loop sees each state once.
            if (n == 0)
                button->click();
            QCOMPARE(button->isChecked(), n == 0);
            // Taken from the window and not from the button alone, so that whatever lies behind a
            // transparent button is in the picture. mapTo turns the button's corner into window
            // coordinates.
            const QImage shown = window.grab(QRect(button->mapTo(&window, QPoint(0, 0)), button->size())).toImage();
            // The background is read from the picture, because it can differ with the theme and
            // the checked state.
            const QColor background = Contrast::mostFrequentColour(shown);
            QVERIFY2(Contrast::pixelsStandingOut(shown, shown.rect(), background, 3.0) > 20,
                qPrintable(QStringLiteral("checked %1 on %2").arg(n == 0).arg(background.name())));
        }
    }

    void selectionDialog_data() { ThemedGallery::addThemeRows(); }
    void selectionDialog()
    {
        QFETCH(bool, dark);
        ThemedGallery::Run run(dark);
        QWidget parent;
        parent.setGeometry(100, 100, 800, 700);
        VraxConfigViewer::ConfigSelectionDialog dialog(&parent);
        // Setting the sheet on the dialog itself has it parsed for this widget while warnings are
        // being collected.
        dialog.setStyleSheet(qApp->styleSheet());
        // Comes before show(), so the picture has the dialog in its state without a server to
        // choose.
        dialog.setServerSelectionAvailable(false);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTest::qWait(50);
        ThemedGallery::lingerIfAsked();
        const QImage picture = dialog.grab().toImage();
        run.stopCollecting();
        QVERIFY(ThemedGallery::saveBesideBinary(picture, QStringLiteral("config-selection"), dark));
        QVERIFY2(run.parseWarnings().isEmpty(), qPrintable(run.parseWarnings().join('\n')));
    }
};

VRAX_APPLICATION_TEST_MAIN(TestConfigViewerScreens)
#include "tst_configviewerscreens.moc"
