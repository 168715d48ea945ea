/*
 * Shows notices through a real stack and builds inline notices, shadow effects, banner and card on
 * their own, then compares their state, texts and painted pixels with fixed values. The stack
 * tests go through the local Window; its show() hands back the new notice, or null when the call
 * only updated, removed or refused one, and many checks rest on that difference. Dark mode is
 * application-wide state, so a test switches it before it builds the widget under test, and
 * cleanup() switches it off again. Texts of file-saved notices travel from FileSaveToast over the
 * event bus into a spy, from which the test passes them to the stack itself.
 */
#include "desktop/core/EventBus.h"
#include "desktop/viewkit/FileSaveToast.h"
#include "desktop/widgets/ToolButton.h"
#include "desktop/widgets/controls/AppMessageContainerWidget.h"
#include "desktop/widgets/controls/AppMessageWidget.h"
#include "desktop/widgets/controls/CustomToolButton.h"
#include "desktop/widgets/controls/InfoBanner.h"
#include "desktop/widgets/controls/InfoCard.h"
#include "desktop/widgets/controls/MultipleShadowsEffect.h"
#include "desktop/widgets/controls/NotificationInlineWidget.h"
#include "desktop/widgets/controls/StandardMultiShadowEffect.h"
#include "desktop/widgets/theme/StyleSheetBuilder.h"
#include "desktop/widgets/theme/ThemeMode.h"
#include "shared/AppSettings.h"
#include "support/ShownText.h"
#include "support/TestEnvironment.h"
#include "support/ThemedGallery.h"
#include "tests/support/ApplicationTestMain.h"

#include <QAccessible>
#include <QDir>
#include <QLabel>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

namespace {
// A window that owns a stack the way the server windows do.
struct Window
{
    // Has to stay above the stack: members are initialised in this order, and the stack gets this
    // widget's address as its parent.
    QWidget widget;
    AppMessageContainerWidget *stack;
    Window()
        : stack(new AppMessageContainerWidget(&widget))
    {
        // Hidden explicitly, because a child hidden this way stays hidden when its parent is
        // shown. The first message then has to bring the stack up by itself, which
        // uniqueKindsStayUnique() checks.
        stack->hide();
        widget.resize(900, 700);
        widget.show();
    }
    // Takes the kind as a plain number, so tests can also pass one that has no name, such as 42. A
    // null result is no failure as such: it says that no new notice was made.
    AppMessageWidget *show(int type, const QString &message = QStringLiteral("text"), int status = 1, int autoHide = -1)
    {
        return stack->showMessage(
            Vrax::AppMessageType(type), QStringLiteral("Title"), message, QString(), QString(), status, autoHide);
    }
};

// Searches by object name at any depth and gives null when there is no icon, so the tests use it
// as a check for the icon's presence.
QLabel *iconOf(AppMessageWidget *message)
{
    return message->findChild<QLabel *>(QStringLiteral("iconLabel"));
}

// Draws the widget into an image without a window on screen. The white fill is needed because a
// new image holds undefined pixels, and it gives the tests a known colour for whatever the widget
// leaves unpainted.
QImage renderOf(QWidget &widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    widget.render(&image);
    return image;
}
} // namespace

class TestNotices : public QObject
{
    Q_OBJECT
private slots:
    // Runs after each data row too, and also after a failed check, so a dark row can't colour the
    // test that follows.
    void cleanup() { VraxDesktopApplication::instance()->setDarkModeActive(false); }

    void idsByKind_data()
    {
        QTest::addColumn<int>("type");
        // An empty id marks a kind whose messages get a fresh identifier each time. Kinds 2 and 3
        // share one id, as do 6 and 7, which is what lets one kind change the notice of the other.
        QTest::addColumn<QString>("id");
        QTest::newRow("new version") << 1 << "newVersion";
        QTest::newRow("clipboard") << 2 << "clipboard";
        QTest::newRow("clipboard refused") << 3 << "clipboard";
        QTest::newRow("background tasks") << 6 << "backgroundtasks";
        QTest::newRow("background update") << 7 << "backgroundtasks";
        QTest::newRow("information") << 4 << "";
        QTest::newRow("file saved") << 9 << "";
        QTest::newRow("unknown kind") << 42 << "";
    }
    void idsByKind()
    {
        QFETCH(int, type);
        QFETCH(QString, id);
        const QString first = AppMessageContainerWidget::messageId(type);
        if (id.isEmpty()) {
            // A text that is no identifier would parse to a null one. Asking twice for the same
            // kind must then give two different ids, or two information notices could not stand
            // side by side.
            QVERIFY(!QUuid::fromString(first).isNull());
            QVERIFY(first.startsWith(QLatin1Char('{')));
            QVERIFY(first != AppMessageContainerWidget::messageId(type));
        } else {
            QCOMPARE(first, id);
        }
    }

    void uniqueKindsStayUnique()
    {
        Window window;
        QVERIFY(window.stack->isHidden());
        QVERIFY(window.show(1));
        QVERIFY(window.stack->isVisible());
        // The second call with kind 1 is refused rather than taken as an update: one notice
        // remains, and it still reads "text", not "second".
        QVERIFY(!window.show(1, QStringLiteral("second")));
        QCOMPARE(window.stack->messages().size(), 1);
        QCOMPARE(window.stack->message(QStringLiteral("newVersion"))->messageLabel()->text(), QStringLiteral("text"));
        // Kind 4 has no fixed id, so both calls add a notice: one of kind 1 and two of kind 4 make
        // three.
        window.show(4);
        window.show(4);
        QCOMPARE(window.stack->messages().size(), 3);
        // Hiding by kind finds nothing for information notices, as their ids differ from call to
        // call, so the count stays at three.
        window.stack->hideMessage(Vrax::Information);
        QCOMPARE(window.stack->messages().size(), 3);
    }

    void newestOnTopAndAtLeast300Wide()
    {
        Window window;
        AppMessageWidget *older = window.show(4, QStringLiteral("older"));
        AppMessageWidget *newer = window.show(4, QStringLiteral("newer"));
        QVERIFY(newer->y() < older->y());
        QVERIFY(newer->width() >= 300);
        // QRect::right() is the last column inside the rectangle, hence the 1 taken off: in the
        // 900 px wide window the stack ends at 899 less the inset. The bottom edge follows the
        // same rule.
        QCOMPARE(window.stack->geometry().right(), window.widget.width() - 1 - window.stack->inset());
        QCOMPARE(window.stack->geometry().bottom(), window.widget.height() - 1 - window.stack->inset());
    }

    void clipboardTurnsIntoWarningAndBack()
    {
        Window window;
        // This one pointer is followed through the whole test: kinds 2 and 3 share an id, so the
        // later calls restyle the same widget and return null.
        AppMessageWidget *message = window.show(2);
        QVERIFY(message->closeButton()->isHidden());
        QVERIFY(!iconOf(message));
        QVERIFY(!window.show(3, QStringLiteral("refused"), 0, 10000));
        QCOMPARE(message->property("notification_status").toString(), QStringLiteral("warning"));
        QVERIFY(iconOf(message));
        QVERIFY(!message->statusStripe()->isHidden());
        QVERIFY(!message->closeButton()->isHidden());
        QCOMPARE(message->contentVerticalLayout()->spacing(), 4);
        QCOMPARE(message->messageLabel()->text(), QStringLiteral("refused"));

        // Going back to kind 2 removes the icon, the Close button and the warning status, while
        // the stripe and the spacing of 4 remain as the warning had them.
        window.show(2, QStringLiteral("copied"));
        QCOMPARE(message->property("notification_status").toString(), QStringLiteral("none"));
        QVERIFY(!iconOf(message));
        QVERIFY(message->closeButton()->isHidden());
        QVERIFY(!message->statusStripe()->isHidden());
        QCOMPARE(message->contentVerticalLayout()->spacing(), 4);
    }

    void backgroundTasks()
    {
        Window window;
        // Kind 7 only changes a notice that is already there, so on an empty stack it adds
        // nothing. Kind 6 makes the notice, but not from an empty text.
        QVERIFY(!window.show(7));
        QVERIFY(window.stack->messages().isEmpty());
        QVERIFY(!window.show(6, QString()));
        AppMessageWidget *shown = window.show(6, QStringLiteral("3 tasks"));
        QVERIFY(shown);
        QVERIFY(!window.show(7, QStringLiteral("2 tasks")));
        QCOMPARE(shown->messageLabel()->text(), QStringLiteral("2 tasks"));
        // A second kind 6 while the notice is shown takes it away instead of changing its text.
        // The stack is empty after that and hides itself.
        QVERIFY(!window.show(6, QStringLiteral("again")));
        QVERIFY(window.stack->messages().isEmpty());
        QVERIFY(window.stack->isHidden());
    }

    void autoHideTimerRemovesWhateverHoldsTheId()
    {
        Window window;
        // The 200 ms belong to the refused clipboard notice. The call with kind 2 takes over its
        // widget and passes -1, yet the earlier timer still removes the notice, because it goes by
        // the id and not by the kind.
        window.show(3, QStringLiteral("refused"), 0, 200);
        window.show(2, QStringLiteral("copied"));
        QCOMPARE(window.stack->messages().size(), 1);
        QTRY_VERIFY(window.stack->messages().isEmpty());
        QVERIFY(window.stack->isHidden());

        // With 0 the notice is still there after 300 ms, which is longer than the 200 ms that
        // removed the one before.
        window.show(4, QStringLiteral("stays"), 1, 0);
        QTest::qWait(300);
        QCOMPARE(window.stack->messages().size(), 1);
    }

    void closeButtonRemovesTheMessage()
    {
        Window window;
        AppMessageWidget *message = window.show(4);
        window.show(4);
        QSignalSpy confirmed(message, &AppMessageWidget::confirmationClicked);
        message->setConfirmationText(QStringLiteral("Update"));
        QVERIFY(!message->confirmationButton()->isHidden());
        // Confirming only reports the notice's id; both notices stay until Close is clicked.
        message->confirmationButton()->click();
        QCOMPARE(confirmed.count(), 1);
        QCOMPARE(confirmed.first().first().toString(), message->id());
        QCOMPARE(window.stack->messages().size(), 2);
        message->closeButton()->click();
        QCOMPARE(window.stack->messages().size(), 1);
        // Compares the pointer alone and never reads through it, so this holds even if the closed
        // notice has already been deleted.
        QVERIFY(!window.stack->messages().contains(message));
    }

    // Tab reaches a notice at its Close button: a screen reader hears which notice it closes, by its title, and its
    // message, as text without mark-up.
    void closeButtonReadsItsNotice_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("described");
        // As plain text the tags are part of the message and are read out as typed. In the two
        // rows below the text counts as rich, stated or detected by Qt, and the tags drop out.
        QTest::newRow("plain") << "Saved to <b>/tmp</b>" << int(Qt::PlainText) << "Saved to <b>/tmp</b>";
        QTest::newRow("rich") << "Activate <b>API v2</b> first." << int(Qt::RichText) << "Activate API v2 first.";
        QTest::newRow("auto, rich") << "<i>Now</i> ready" << int(Qt::AutoText) << "Now ready";
    }

    void closeButtonReadsItsNotice()
    {
        QFETCH(QString, message);
        QFETCH(int, format);
        QFETCH(QString, described);
        AppMessageWidget notice(QStringLiteral("id"));
        notice.setTitle(QStringLiteral("Enable API v2 Features"));
        notice.setMessage(message, Qt::TextFormat(format));
        // The notice is never shown here; its accessible interface can be asked for all the same.
        // The button is named for what it does and described by the message, while its accessible
        // parent carries the title.
        QAccessibleInterface *close = QAccessible::queryAccessibleInterface(notice.closeButton());
        QCOMPARE(close->text(QAccessible::Name), QStringLiteral("Close"));
        QCOMPARE(close->text(QAccessible::Description), described);
        QCOMPARE(close->parent()->text(QAccessible::Name), QStringLiteral("Enable API v2 Features"));
    }

    void localTextsAreNotMarkup_data()
    {
        QTest::addColumn<int>("type");
        // Kind 7 only updates a shown message; kinds 8 to 10 are the file-saved notices.
        for (int type : { 0, 1, 2, 3, 4, 5, 6, 11, 12, 13, 42 })
            QTest::addRow("kind %d", type) << type;
    }

    // Had the path been taken as mark-up, the tags would vanish and the label would read
    // "/home/me/exports". The unknown kind 42 must give a notice as well.
    void localTextsAreNotMarkup()
    {
        QFETCH(int, type);
        Window window;
        AppMessageWidget *message = window.show(type, QStringLiteral("/home/<b>me</b>/exports"));
        QVERIFY(message);
        QCOMPARE(shownDocument(message->messageLabel())->toPlainText(), QStringLiteral("/home/<b>me</b>/exports"));
        QCOMPARE(message->titleLabel()->textFormat(), Qt::PlainText);
    }

    // The file-saved notice sets the folder in italics and shows both names as the user typed them.
    void fileSavedNoticeReadsAsTyped_data()
    {
        // Each name would change if it were read as mark-up: "&amp;.csv" would show as "&.csv",
        // and "<i>old</i>" as "old" without its tags.
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("folderName");
        QTest::newRow("ampersands") << int(Vrax::CompareTableFileSaved) << "R&D.csv"
                                    << "R&D exports";
        QTest::newRow("tag-like names") << int(Vrax::StatisticsFileSaved) << "a<b>.csv"
                                        << "<i>old</i>";
        QTest::newRow("entity-like names") << int(Vrax::DeviceToolsFileSaved) << "&amp;.csv"
                                           << "x&lt;y";
    }

    void fileSavedNoticeReadsAsTyped()
    {
        QFETCH(int, type);
        QFETCH(QString, fileName);
        QFETCH(QString, folderName);
        // Only builds an absolute path below the temporary folder. The test itself creates neither
        // folder nor file, since the notice is made of names alone.
        const QString folder = QDir(QDir::tempPath()).absoluteFilePath(folderName);
        // The spy must listen before the composer exists, because the toast is sent from within
        // the composer's constructor.
        QSignalSpy notices(EventBus::instance(), &EventBus::showToast);
        FileSaveToast composer(folder + QLatin1Char('/') + fileName, Vrax::AppMessageType(type));
        QCOMPARE(notices.size(), 1);
        Window window;
        AppMessageWidget *message = window.show(type, notices.first().at(1).toString());
        QVERIFY(message);
        const std::unique_ptr<QTextDocument> shown = shownDocument(message->messageLabel());
        QCOMPARE(shown->toPlainText(), QStringLiteral("The file %1 was saved to %2").arg(fileName, folder));
        // The italic part has to equal the folder exactly, so italics that spill over to the file
        // name or the sentence fail here.
        QCOMPARE(italicText(*shown), folder);
    }

    void fileSavedGallery_data() { ThemedGallery::addThemeRows(); }

    // The file-saved notice in both themes, for a look by eye.
    void fileSavedGallery()
    {
        QFETCH(bool, dark);
        ThemedGallery::useDesktopStyle();
        ThemedGallery::Run run(dark);
        QSignalSpy notices(EventBus::instance(), &EventBus::showToast);
        FileSaveToast composer(
            QStringLiteral("/home/jo/R&D <exports>/Compare & contrast <2>.csv"), Vrax::CompareTableFileSaved);
        QCOMPARE(notices.size(), 1);
        Window window;
        // Passes the toast's first three arguments on in their order, so the picture shows the
        // composed title and message instead of the fixed "Title" of Window::show().
        AppMessageWidget *message
            = window.stack->showMessage(Vrax::CompareTableFileSaved, notices.first().at(0).toString(),
                notices.first().at(1).toString(), notices.first().at(2).toString(), QString(), 1, -1);
        QVERIFY(message);
        QVERIFY(QTest::qWaitForWindowExposed(&window.widget));
        ThemedGallery::lingerIfAsked();
        QVERIFY(ThemedGallery::saveBesideBinary(window.widget.grab().toImage(), QStringLiteral("file-saved"), dark));
        // Asked last, after the window was shown and grabbed, so warnings gathered up to then
        // count; their texts are printed on failure.
        QVERIFY2(run.parseWarnings().isEmpty(), qPrintable(run.parseWarnings().join('\n')));
    }

    void darkWarningIconAndCloseIcon()
    {
        // Set before the window is built, so that the notice takes its style sheet and icons from
        // the dark theme.
        VraxDesktopApplication::instance()->setDarkModeActive(true);
        Window window;
        AppMessageWidget *message = window.show(13, QStringLiteral("timeout"), 0, 10000);
        QVERIFY(iconOf(message));
        QCOMPARE(message->styleSheet(), StyleSheetBuilder::buildStyleSheet(true));
        QVERIFY(!message->closeButton()->icon().isNull());
    }

    void inlineLooks_data()
    {
        // The bar is checked apart from the border because the two usually differ: light success
        // is the one row here where both are the same. Light primary and light secondary share a
        // bar colour but not a border.
        QTest::addColumn<bool>("dark");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("background");
        QTest::addColumn<QString>("border");
        QTest::addColumn<QString>("bar");
        QTest::newRow("light success") << false << 1 << "#FDFFEB"
                                       << "#8F9900"
                                       << "#8F9900";
        QTest::newRow("light error") << false << 2 << "#FFF6F8"
                                     << "#FF779A"
                                     << "#E3063D";
        QTest::newRow("light primary") << false << 4 << "#F5F9FF"
                                       << "#74ABFF"
                                       << "#0F67FF";
        QTest::newRow("light secondary") << false << 5 << "#F9F9FA"
                                         << "#DBDCDF"
                                         << "#0F67FF";
        QTest::newRow("dark warning") << true << 3 << "#331903"
                                      << "#DE6800"
                                      << "#F98118";
        QTest::newRow("dark secondary") << true << 5 << "#31343F"
                                        << "#686B76"
                                        << "#74ABFF";
    }
    void inlineLooks()
    {
        QFETCH(bool, dark);
        QFETCH(int, type);
        QFETCH(QString, background);
        QFETCH(QString, border);
        QFETCH(QString, bar);
        VraxDesktopApplication::instance()->setDarkModeActive(dark);
        NotificationInlineWidget notice;
        notice.setType(type);
        notice.setText(QStringLiteral("Saved"));
        QCOMPARE(notice.backgroundColor(), QColor(background));
        QCOMPARE(notice.borderColor(), QColor(border));
        QCOMPARE(notice.barColor(), QColor(bar));
        QVERIFY(!notice.iconLabel()->pixmap().isNull());
        // This size fixes the sampled points: row 32 is half-way down, x = 1 lies in the bar at
        // the left edge, and x = 180 lies beyond the icon and the short text "Saved", on bare
        // background.
        notice.resize(367, 64);
        const QImage image = renderOf(notice);
        QCOMPARE(image.pixelColor(1, 32), QColor(bar));
        QCOMPARE(image.pixelColor(180, 32), QColor(background));
        // The 1-px outline lies on the edge, so the edge row shows it blended.
        QVERIFY(image.pixelColor(180, 0) != QColor(background));
        // White is what renderOf() filled in, so the edge pixel also has to differ from that:
        // something was painted there.
        QVERIFY(image.pixelColor(180, 0) != QColor(Qt::white));
    }

    void inlineKeepsItsLookOnUnknownTypes()
    {
        NotificationInlineWidget notice;
        // Before a type is set the notice has a fully transparent background and no icon.
        QCOMPARE(notice.backgroundColor().alpha(), 0);
        QVERIFY(notice.iconLabel()->pixmap().isNull());
        notice.setType(NotificationInlineWidget::Error);
        // Neither 6 nor -1 is a known type, so both calls leave the light error look in place.
        // None, further down, is a known type and does clear the colours and the icon.
        notice.setType(6);
        notice.setType(-1);
        QCOMPARE(notice.barColor(), QColor(QStringLiteral("#E3063D")));
        notice.setType(NotificationInlineWidget::None);
        QCOMPARE(notice.barColor().alpha(), 0);
        QVERIFY(notice.iconLabel()->pixmap().isNull());
    }

    void shadowPresets_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("count");
        QTest::addColumn<QColor>("firstColour");
        QTest::addColumn<QPointF>("secondOffset");
        QTest::newRow("light 0") << false << 0 << 2 << QColor(37, 41, 55, 20) << QPointF(0, 0.5);
        QTest::newRow("light 2 sideways") << false << 2 << 3 << QColor(37, 41, 55, 41) << QPointF(2, 0);
        QTest::newRow("light 4") << false << 4 << 2 << QColor(37, 41, 55, 25) << QPointF(0, 1);
        QTest::newRow("dark 3") << true << 3 << 3 << QColor(0, 0, 20, 77) << QPointF(0, 24);
        QTest::newRow("dark 4") << true << 4 << 3 << QColor(0, 0, 20, 155) << QPointF(0, 4);
        // A number outside the presets gives an effect without shadows; the colour and offset of
        // this row are fillers that the test returns before reading.
        QTest::newRow("outside the presets") << false << 5 << 0 << QColor() << QPointF();
    }
    void shadowPresets()
    {
        QFETCH(bool, dark);
        QFETCH(int, type);
        QFETCH(int, count);
        QFETCH(QColor, firstColour);
        QFETCH(QPointF, secondOffset);
        VraxDesktopApplication::instance()->setDarkModeActive(dark);
        StandardMultiShadowEffect effect(type);
        // The mode is switched to the opposite after the effect was built. The expected colours
        // still belong to the first mode, so the shadows must be settled in the constructor.
        VraxDesktopApplication::instance()->setDarkModeActive(!dark);
        QCOMPARE(effect.shadows().size(), count);
        if (count == 0) {
            // Without shadows the effect must not enlarge the area it paints.
            QCOMPARE(effect.boundingRectFor(QRectF(0, 0, 10, 10)), QRectF(0, 0, 10, 10));
            return;
        }
        QCOMPARE(effect.shadows().first().color, firstColour);
        QCOMPARE(effect.shadows().at(1).offset, secondOffset);
    }

    void shadowBoundsCoverEveryShadow()
    {
        MultipleShadowsEffect effect;
        // A shadow's area is the rectangle moved by the offset and grown on each side by the first
        // value. The result joins both areas: from -5 to 111 across and from -8 to 64 down, which
        // is 116 by 72.
        effect.addShadow({ 4, QPointF(0, 10), Qt::black });
        effect.addShadow({ 8, QPointF(3, 0), Qt::black });
        // (-4, 6) to (104, 64) from the first shadow, (-5, -8) to (111, 58) from the second.
        QCOMPARE(effect.boundingRectFor(QRectF(0, 0, 100, 50)), QRectF(-5, -8, 116, 72));
    }

    void shadowIsPaintedUnderTheWidget()
    {
        QWidget window;
        window.resize(200, 200);
        window.setStyleSheet(QStringLiteral("QWidget#panel { background: white; }"));
        auto *panel = new QWidget(&window);
        panel->setObjectName(QStringLiteral("panel"));
        panel->setAttribute(Qt::WA_StyledBackground);
        panel->setGeometry(50, 50, 100, 100);
        auto *effect = new MultipleShadowsEffect(panel);
        // The panel covers 50 to 150 in both directions. Moved down by 20, its shadow shows in the
        // strip below, so the point (100, 160) lies in the shadow and outside the panel.
        effect->addShadow({ 2, QPointF(0, 20), QColor(255, 0, 0, 255) });
        panel->setGraphicsEffect(effect);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QImage image = window.grab().toImage();
        QCOMPARE(image.pixelColor(100, 100), QColor(Qt::white));
        const QColor below = image.pixelColor(100, 160);
        // The limits are loose because blurring mixes the red with what lies behind it; the colour
        // found is printed on failure.
        QVERIFY2(below.red() > 150 && below.green() < 100, qPrintable(below.name()));
        QVERIFY(image.pixelColor(100, 40).red() < 255 || image.pixelColor(100, 40) != QColor(Qt::red));
    }

    void bannerRemembersClosing()
    {
        InfoBanner banner;
        QVERIFY(banner.isHidden());
        QVERIFY(banner.informationLabel()->text().startsWith(QLatin1String("Thank you for showing interest")));
        banner.show();
        QSignalSpy closed(&banner, &InfoBanner::closeButtonClicked);
        banner.closeButton()->click();
        QCOMPARE(closed.count(), 1);
        // Closing stores a 0, read back here through a new settings object. The banner does not
        // hide itself: it stays visible and leaves that to whoever receives the signal.
        QCOMPARE(AppSettings().value(QStringLiteral("multiCore/showInfoBanner")).toInt(), 0);
        QVERIFY(banner.isVisible());
        banner.closeButton()->setFocus();
        // Return on the focused button has to report closing just as a click does.
        QTest::keyClick(banner.closeButton(), Qt::Key_Return);
        QCOMPARE(closed.count(), 2);
    }

    void cardStripeFollowsTheState()
    {
        InfoCard card;
        card.resize(613, 203);
        QCOMPARE(card.backgroundColor(), QColor(Qt::white));
        QCOMPARE(card.graphicsEffect()->metaObject()->className(), "QGraphicsDropShadowEffect");
        // Removes the shadow effect, which Qt deletes here, so that the pixels read below are the
        // card's own.
        card.setGraphicsEffect(nullptr);
        QImage image = renderOf(card);
        // Equal red and green mean a stripe without a state colour; after Green the same pixel
        // must be clearly green.
        QCOMPARE(image.pixelColor(8, 100).red(), image.pixelColor(8, 100).green());
        QCOMPARE(image.pixelColor(300, 100), QColor(Qt::white));
        // The stripe keeps off the 5-px margin left for the shadow.
        QCOMPARE(image.pixelColor(2, 100), image.pixelColor(2, 2));
        card.updateStateColor(InfoCard::Green);
        image = renderOf(card);
        QVERIFY(image.pixelColor(8, 100).green() > 150 && image.pixelColor(8, 100).red() < 20);

        VraxDesktopApplication::instance()->setDarkModeActive(true);
        // A second card is built after the switch, as the first one took its background in the
        // light theme.
        InfoCard dark;
        QCOMPARE(dark.backgroundColor(), QColor(29, 32, 43));
    }
};

VRAX_APPLICATION_TEST_MAIN(TestNotices)
#include "tst_notices.moc"
