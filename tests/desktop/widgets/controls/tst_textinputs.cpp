/*
 * Checks text-bearing controls (labels, check box, radio button, line edits, key sequence field,
 * path label, chips and search field) by sending them events or resizing them and reading back
 * their state. The slots build their own widgets, so tests share no state, only the small helpers
 * at the top. Slots ending in _data supply rows to the slot of the same name. Expected widths are
 * mostly worked out from the widget's own font metrics, which keeps the tests independent of the
 * installed fonts.
 */
#include "desktop/widgets/controls/ChipWidget.h"
#include "desktop/widgets/controls/ClickableLabel.h"
#include "desktop/widgets/controls/CustomCheckBox.h"
#include "desktop/widgets/controls/CustomKeySequenceEdit.h"
#include "desktop/widgets/controls/CustomLabel.h"
#include "desktop/widgets/controls/CustomLineEdit.h"
#include "desktop/widgets/controls/CustomRadioButton.h"
#include "desktop/widgets/controls/ElidedLabel.h"
#include "desktop/widgets/controls/PasswordLineEdit.h"
#include "desktop/widgets/controls/PathElidedLabel.h"
#include "desktop/widgets/controls/SearchLineEdit.h"
#include "support/TestEnvironment.h"

#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidgetAction>
#include <QtTest>

namespace {
// A line edit that keeps room on its right, as derived search fields do.
class MarginEdit : public CustomLineEdit
{
public:
    using CustomLineEdit::CustomLineEdit;
    // A plain field: assigning it does not move the margins by itself. refresh() must follow,
    // which gives tests access to updateTextMargins().
    int rightExtra = 0;
    void refresh() { updateTextMargins(); }

protected:
    // Adds room on the right side only; the left margin must stay as the base class works it out.
    int extraTextMargin(bool rightSide) const override { return rightSide ? rightExtra : 0; }
};

// Records whether a mouse press reached the parent.
class PressRecorder : public QWidget
{
public:
    bool pressed = false;

protected:
    // Does not call the base class, so the press counts as handled here. It arrives only if the
    // child under the mouse ignored it, since Qt then offers the press to the parent.
    void mousePressEvent(QMouseEvent *) override { pressed = true; }
};

// One solid colour over 16 by 16 pixels, so that a single sampled pixel tells whether the icon was
// painted there.
QIcon squareIcon()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::red);
    return QIcon(pixmap);
}
} // namespace

class TestTextInputs : public QObject
{
    Q_OBJECT
private slots:
    void clickableLabelUnderlinesAndClicks()
    {
        PressRecorder parent;
        auto *label = new ClickableLabel(&parent);
        label->setText(QStringLiteral("Open"));
        label->resize(80, 20);
        QCOMPARE(label->cursor().shape(), Qt::PointingHandCursor);
        QSignalSpy clicked(label, &ClickableLabel::clicked);
        // Enter and leave are sent straight to the label, so the test depends neither on a real
        // pointer nor on the label being shown.
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QCoreApplication::sendEvent(label, &enter);
        QVERIFY(label->font().underline());
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(label, &leave);
        QVERIFY(!label->font().underline());

        QTest::mouseClick(label, Qt::RightButton);
        QCOMPARE(clicked.count(), 0);
        QTest::mouseClick(label, Qt::LeftButton);
        QCOMPARE(clicked.count(), 1);
        // Covers both clicks above: the right press emits no click, yet it is not passed to the
        // parent either.
        QVERIFY(!parent.pressed);

        // Switching clickability off removes hand cursor, underline and signal, but the label
        // still keeps the press from its parent. The count therefore stays at 1 and pressed stays
        // false.
        label->setClickable(false);
        QCOMPARE(label->cursor().shape(), Qt::ArrowCursor);
        QCoreApplication::sendEvent(label, &enter);
        QVERIFY(!label->font().underline());
        QTest::mouseClick(label, Qt::LeftButton);
        QCOMPARE(clicked.count(), 1);
        QVERIFY(!parent.pressed);
    }

    void customLabelCursor()
    {
        CustomLabel label;
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QCoreApplication::sendEvent(&label, &enter);
        QCOMPARE(label.cursor().shape(), Qt::IBeamCursor);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(&label, &leave);
        QCOMPARE(label.cursor().shape(), Qt::ArrowCursor);
        // The I-beam depends on the label's text being open to interaction. The flags are looked
        // at on entering, so the enter event is sent again after the change.
        label.setTextInteractionFlags(Qt::NoTextInteraction);
        QCoreApplication::sendEvent(&label, &enter);
        QCOMPARE(label.cursor().shape(), Qt::ArrowCursor);
    }

    void elidedLabelFollowsItsWidth()
    {
        const QString text = QStringLiteral("A rather long text for a narrow label");
        ElidedLabel label(text);
        // Shown before resizing, because a hidden widget gets its resize event only when it is
        // about to be shown.
        label.show();
        label.resize(60, 20);
        QVERIFY(label.isElided());
        // U+2026 is the single ellipsis character, not three dots.
        QVERIFY(label.elidedText().endsWith(QChar(0x2026)));
        // The full text width plus 20 pixels to spare, so the label must return to the uncut text.
        label.resize(label.fontMetrics().horizontalAdvance(text) + 20, 20);
        QVERIFY(!label.isElided());
        QCOMPARE(label.elidedText(), text);
    }

    void checkBoxTakesClicksAnywhere()
    {
        CustomCheckBox box;
        box.setText(QStringLiteral("x"));
        box.resize(300, 30);
        box.show();
        // At x = 280 the click is far to the right of the indicator and the one-letter text, where
        // a plain QCheckBox would not react.
        QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(280, 15));
        QVERIFY(box.isChecked());
    }

    void checkBoxCycles_data()
    {
        QTest::addColumn<bool>("skip");
        QTest::addColumn<QList<int>>("states");
        // Both rows start from partially checked. The normal cycle comes back to that state on the
        // third click; with skipping, the third click goes from unchecked straight to checked.
        QTest::newRow("qt cycle") << false << QList<int> { Qt::Checked, Qt::Unchecked, Qt::PartiallyChecked };
        QTest::newRow("skipping partial") << true << QList<int> { Qt::Checked, Qt::Unchecked, Qt::Checked };
    }
    void checkBoxCycles()
    {
        QFETCH(bool, skip);
        QFETCH(QList<int>, states);
        CustomCheckBox box;
        box.setTristate(true);
        box.setCheckState(Qt::PartiallyChecked);
        if (skip)
            box.skipPartialStateOnClick();
        box.resize(100, 30);
        box.show();
        for (int expected : states) {
            QTest::mouseClick(&box, Qt::LeftButton);
            QCOMPARE(int(box.checkState()), expected);
        }
    }

    void radioTextWraps_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("widthInChars");
        QTest::addColumn<QString>("expected");
        // "alpha beta" takes 10 of the 11 characters; adding " gamma" would need 16, so the line
        // breaks there.
        QTest::newRow("two lines") << "alpha beta gamma" << 11 << "alpha beta\ngamma";
        // Line breaks already in the text count as ordinary spaces, so wrapping text that was
        // wrapped before does not pile up breaks.
        QTest::newRow("breaks re-flowed") << "alpha\nbeta gamma" << 11 << "alpha beta\ngamma";
        // A word is never split: the 16 letters stand on a line of their own although only 4 fit.
        QTest::newRow("long word alone") << "a verylongwordhere b" << 4 << "a\nverylongwordhere\nb";
        // Runs of spaces and trailing spaces vanish, so no line starts or ends with a blank.
        QTest::newRow("spaces trimmed") << "alpha   beta  " << 6 << "alpha\nbeta";
        QTest::newRow("wide joins again") << "alpha\nbeta" << 40 << "alpha beta";
    }
    void radioTextWraps()
    {
        QFETCH(QString, text);
        QFETCH(int, widthInChars);
        QFETCH(QString, expected);
        // If no family of this name is installed, the style hint asks for another fixed-pitch
        // font. Equal letter widths are what make the character counts in the rows valid.
        QFont font(QStringLiteral("Monospace"));
        font.setStyleHint(QFont::Monospace);
        const QFontMetrics metrics(font);
        // Turns the count into pixels by measuring that many letters in the same font that
        // wrapText() is given.
        const int width = metrics.horizontalAdvance(QString(widthInChars, QLatin1Char('x')));
        QCOMPARE(CustomRadioButton::wrapText(text, metrics, width), expected);
    }

    void radioRewrapsOnResize()
    {
        CustomRadioButton radio(QStringLiteral("one two three four five six"));
        radio.show();
        // Leaves room for little more than the minimum, so six words can't stay on one line. The
        // radio is shown first, so the resize takes effect at once.
        radio.resize(radio.minimumSizeHint().width() + radio.fontMetrics().horizontalAdvance(QStringLiteral("three")),
            radio.height());
        QVERIFY(radio.text().contains(QLatin1Char('\n')));
        // The breaks are part of text() itself. Widening must take them out again and give back
        // the string passed to the constructor.
        radio.resize(1000, radio.height());
        QCOMPARE(radio.text(), QStringLiteral("one two three four five six"));
    }

    void lineEditMargins_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("rightExtra");
        QTest::addColumn<QMargins>("margins");
        // The margins add up: 10 on either side, 20 more on the side with the icon, and the
        // derived room on the right. With an icon on the right and 50 extra this gives 10 + 20 +
        // 50 = 80.
        QTest::newRow("no icon") << -1 << 0 << QMargins(10, 0, 10, 0);
        QTest::newRow("left icon") << 0 << 0 << QMargins(30, 0, 10, 0);
        QTest::newRow("right icon") << 1 << 0 << QMargins(10, 0, 30, 0);
        QTest::newRow("derived right room") << -1 << 50 << QMargins(10, 0, 60, 0);
        QTest::newRow("derived room and right icon") << 1 << 50 << QMargins(10, 0, 80, 0);
    }
    void lineEditMargins()
    {
        QFETCH(int, position);
        QFETCH(int, rightExtra);
        QFETCH(QMargins, margins);
        MarginEdit edit;
        QCOMPARE(edit.height(), 36);
        QVERIFY(edit.property("customLineEdit").toBool());
        edit.rightExtra = rightExtra;
        edit.refresh();
        // A position of -1 means that the row has no icon; 0 puts it on the left and 1 on the
        // right.
        if (position >= 0)
            edit.setIcon(squareIcon(), position);
        QCOMPARE(edit.textMargins(), margins);
    }

    void lineEditPaintsIconInside_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("rightExtra");
        QTest::addColumn<int>("x");
        QTest::newRow("left") << 0 << 0 << 16;
        // x is the icon's left edge. On the right it is 200 - 32 = 168, so the 16 pixel icon ends
        // 16 pixels before the border; 50 of derived room moves it to 118.
        QTest::newRow("right") << 1 << 0 << 200 - 32;
        QTest::newRow("right after derived room") << 1 << 50 << 200 - 82;
    }
    void lineEditPaintsIconInside()
    {
        QFETCH(int, position);
        QFETCH(int, rightExtra);
        QFETCH(int, x);
        MarginEdit edit;
        edit.rightExtra = rightExtra;
        edit.setIcon(squareIcon(), position);
        edit.resize(200, 36);
        QImage image(edit.size(), QImage::Format_ARGB32);
        // The white ground makes sure that red can come only from the icon. render() draws into
        // the image without the widget being shown.
        image.fill(Qt::white);
        edit.render(&image);
        // Samples the middle of the icon, then a pixel just outside either side. The icon covers x
        // to x + 15, so x - 2 and x + 17 must not be red; this catches a shifted or stretched
        // icon.
        QCOMPARE(QColor(image.pixel(x + 8, 18)), QColor(Qt::red));
        QVERIFY(QColor(image.pixel(x - 2, 18)) != QColor(Qt::red));
        QVERIFY(QColor(image.pixel(x + 17, 18)) != QColor(Qt::red));
    }

    void clearButtonLifecycle()
    {
        CustomLineEdit edit;
        edit.setClearButtonEnabled(true);
        // Enabling twice must not add a second action.
        edit.setClearButtonEnabled(true);
        QCOMPARE(edit.findChildren<QWidgetAction *>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
        auto *action = edit.findChild<QWidgetAction *>();
        QVERIFY(!action->isVisible());
        edit.show();
        QTest::keyClick(&edit, Qt::Key_A);
        QVERIFY(action->isVisible());
        auto *button = edit.findChild<QToolButton *>(QStringLiteral("clearButton"));
        QVERIFY(button);
        // This start value tells a signal that never came from one that came with empty text.
        QString textAtCleared = QStringLiteral("unset");
        // Reads the text while the signal is being delivered, which proves that the field is
        // emptied before cleared is emitted.
        connect(&edit, &CustomLineEdit::cleared, this, [&] { textAtCleared = edit.text(); });
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(textAtCleared, QString());
        QVERIFY(!action->isVisible());
        edit.setClearButtonEnabled(false);
        // Checked without returning to the event loop, so the action must be gone as soon as the
        // call ends. Disabling once more then finds nothing to remove.
        QVERIFY(!edit.findChild<QWidgetAction *>());
        edit.setClearButtonEnabled(false);
    }

    // Tab goes from a field with text straight on to the next control, past the field's clear button.
    void tabPassesTheClearButton()
    {
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *edit = new CustomLineEdit(&window);
        edit->setClearButtonEnabled(true);
        auto *next = new QLineEdit(&window);
        layout->addWidget(edit);
        layout->addWidget(next);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        edit->setFocus();
        QTest::keyClicks(edit, QStringLiteral("core"));
        // Without this check the test could pass for the wrong reason: a hidden button is never in
        // the tab order.
        QVERIFY(edit->findChild<QToolButton *>(QStringLiteral("clearButton"))->isVisible());
        QTest::keyClick(edit, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }

    void lineEditLeaveReportsHoverOff()
    {
        CustomLineEdit edit;
        QSignalSpy hover(&edit, &CustomLineEdit::hoverChanged);
        // No enter event came before, so leaving reports false even if the field was never
        // hovered.
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(&edit, &leave);
        QCOMPARE(hover.count(), 1);
        QCOMPARE(hover.first().first().toBool(), false);
    }

    void keySequenceEditTakesOnlyF6ToF12_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("expected");
        QTest::newRow("F8") << QList<int> { Qt::Key_F8 } << "F8";
        QTest::newRow("F11 replaces F8") << QList<int> { Qt::Key_F8, Qt::Key_F11 } << "F11";
        QTest::newRow("F5 keeps previous") << QList<int> { Qt::Key_F8, Qt::Key_F5 } << "F8";
        QTest::newRow("letter keeps previous") << QList<int> { Qt::Key_F9, Qt::Key_A } << "F9";
        // Key and modifiers are packed into one int. A function key from the range is still
        // refused when Ctrl or Shift is held, and a refused key leaves the earlier choice in
        // place.
        QTest::newRow("ctrl F6 refused") << QList<int> { int(Qt::CTRL | Qt::Key_F6) } << "";
        QTest::newRow("shift F7 keeps previous") << QList<int> { Qt::Key_F10, int(Qt::SHIFT | Qt::Key_F7) } << "F10";
        QTest::newRow("backspace empties") << QList<int> { Qt::Key_F12, Qt::Key_Backspace } << "";
        QTest::newRow("delete empties") << QList<int> { Qt::Key_F6, Qt::Key_Delete } << "";
        QTest::newRow("modifier alone") << QList<int> { Qt::Key_F7, Qt::Key_Control } << "F7";
    }
    void keySequenceEditTakesOnlyF6ToF12()
    {
        QFETCH(QList<int>, keys);
        QFETCH(QString, expected);
        CustomKeySequenceEdit edit;
        edit.show();
        // The key sequence field may hand its focus to an inner editor; keys must go to the widget
        // that would really receive them.
        QWidget *target = edit.focusProxy() ? edit.focusProxy() : &edit;
        for (int combined : keys) {
            // Splits the packed value again: Ctrl and F6 combined become Key_F6 plus the control
            // modifier.
            const auto key = Qt::Key(combined & ~Qt::KeyboardModifierMask);
            const auto modifiers = Qt::KeyboardModifiers(combined & Qt::KeyboardModifierMask);
            QTest::keyPress(target, key, modifiers);
            QTest::keyRelease(target, key, modifiers);
        }
        // Portable text is the same on all platforms and in all languages, unlike the native form.
        QCOMPARE(edit.keySequence().toString(QKeySequence::PortableText), expected);
    }

    void passwordEye()
    {
        PasswordLineEdit edit;
        QVERIFY(edit.isEyeVisible());
        QCOMPARE(edit.placeholderText(), QStringLiteral("Password"));
        QCOMPARE(edit.echoMode(), QLineEdit::Password);
        // Must come before the trigger. Qt Test also fails the test if this message does not
        // appear, so the line checks that switching to plain text writes it.
        QTest::ignoreMessage(QtDebugMsg, "Setting echomode to normal");
        edit.eyeAction()->trigger();
        QCOMPARE(edit.echoMode(), QLineEdit::Normal);
        edit.eyeAction()->trigger();
        QCOMPARE(edit.echoMode(), QLineEdit::Password);

        edit.setEyeVisible(false);
        QVERIFY(!edit.eyeAction());
        // Text set from code does not bring the eye back; a typed key does, and eyeAction() is
        // then non-null again.
        edit.setText(QStringLiteral("from code"));
        QVERIFY(!edit.isEyeVisible());
        edit.show();
        QTest::keyClick(&edit, Qt::Key_X);
        QVERIFY(edit.isEyeVisible());
        QVERIFY(edit.eyeAction());
    }

    void pathLabelDropsParts()
    {
        const QStringList parts { "Root", "Probe", "Group", "Device", "Sensor" };
        PathElidedLabel label(parts, nullptr, Qt::ElideMiddle);
        // The order in which parts go: first the middle one, then the one before the last, then
        // the second. At the end only the first part is left, without dots.
        const QStringList expected { "Root > Probe > Group > Device > Sensor", "Root > Probe > ... > Device > Sensor",
            "Root > Probe > ... > Sensor", "Root > ... > Sensor", "Root" };
        label.show();
        for (int i = 0; i < expected.size(); ++i) {
            // Just narrower than the text before: the next form must show.
            const int width = i == 0 ? 2000 : label.fontMetrics().horizontalAdvance(expected.at(i - 1));
            // The width equals that of the previous text, and the next form is still expected: a
            // text as wide as the label does not count as fitting.
            label.resize(width, 20);
            QCOMPARE(label.text(), expected.at(i));
        }
        // Shortening must not lose parts: once there is room, the whole path returns.
        label.resize(2000, 20);
        QCOMPARE(label.text(), expected.first());
    }

    void pathLabelEnds_data()
    {
        QTest::addColumn<QStringList>("parts");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("expected");
        const QStringList greek { "Alpha", "Beta", "Gamma", "Delta" };
        QTest::newRow("right") << greek << int(Qt::ElideRight) << "Alpha > Beta > ... > Gamma";
        QTest::newRow("left") << greek << int(Qt::ElideLeft) << "... > Beta > Gamma > Delta";
        // A single part has nothing to drop, so it is shown whole, however narrow the label is.
        QTest::newRow("one long part whole")
            << QStringList { QString(200, QLatin1Char('w')) } << int(Qt::ElideMiddle) << QString(200, QLatin1Char('w'));
        // Empty parts leave no separators behind.
        QTest::newRow("all empty") << QStringList { "", "", "" } << int(Qt::ElideMiddle) << "";
    }
    void pathLabelEnds()
    {
        QFETCH(QStringList, parts);
        QFETCH(int, mode);
        QFETCH(QString, expected);
        PathElidedLabel label(parts, nullptr, Qt::TextElideMode(mode));
        label.show();
        const int full = label.fontMetrics().horizontalAdvance(QStringLiteral("Alpha > Beta > Gamma > Delta"));
        // One pixel more than the expected text needs, since an exact fit is not enough, but
        // always at least one pixel less than the full Greek path, which must never fit. For the
        // long single part the second limit applies.
        label.resize(qMin(full - 1, label.fontMetrics().horizontalAdvance(expected) + 1), 20);
        QCOMPARE(label.text(), expected);
    }

    void chipToolTipAndButton()
    {
        ChipWidget shortChip(QStringLiteral("ab"));
        QCOMPARE(shortChip.toolTip(), QString());
        const QString longText(60, QLatin1Char('m'));
        ChipWidget longChip(longText);
        QCOMPARE(longChip.toolTip(), longText);
        // Widening the chip does not take the tooltip away, so it does not depend on the current
        // width.
        longChip.resize(1000, 30);
        QCOMPARE(longChip.toolTip(), longText);

        ChipWidget chip(QStringLiteral("tag"));
        chip.setButtonEnabled(false);
        // Disabling a button that was never there leaves the property unset rather than false.
        QVERIFY(!chip.property("buttonEnabled").isValid());
        chip.setButtonEnabled(true);
        chip.setButtonEnabled(true);
        QCOMPARE(chip.findChildren<QPushButton *>().size(), 1);
        QVERIFY(chip.property("buttonEnabled").toBool());
        QVERIFY(chip.closeButton()->property("chipx").toBool());
        QSignalSpy x(&chip, &ChipWidget::xbuttonClicked);
        chip.closeButton()->click();
        QCOMPARE(x.count(), 1);
    }

    void chipFocusAndHover()
    {
        QWidget window;
        auto *chip = new ChipWidget(QStringLiteral("tag"), &window);
        chip->setButtonEnabled(true);
        // Sent directly, so the chip reacts without an active window or real focus.
        QFocusEvent in(QEvent::FocusIn);
        QCoreApplication::sendEvent(chip, &in);
        QCOMPARE(chip->label()->property("selected").toString(), QStringLiteral("true"));
        QFocusEvent out(QEvent::FocusOut);
        QCoreApplication::sendEvent(chip, &out);
        // Losing focus gives the label's property another value instead of removing it; the
        // button's then reads as empty text.
        QVERIFY(chip->label()->property("selected").isValid());
        QCOMPARE(chip->closeButton()->property("selected").toString(), QString());

        QEvent hoverEnter(QEvent::HoverEnter);
        chip->setEnabled(false);
        QCoreApplication::sendEvent(chip, &hoverEnter);
        // A disabled chip ignores the hover, so the property was never set; the same event works
        // once the chip is enabled.
        QVERIFY(!chip->closeButton()->property("hover").isValid());
        chip->setEnabled(true);
        QCoreApplication::sendEvent(chip, &hoverEnter);
        QCOMPARE(chip->closeButton()->property("hover").toString(), QStringLiteral("true"));
    }

    void searchChipsReserveTheirRoom()
    {
        SearchLineEdit edit;
        QCOMPARE(edit.textMargins(), QMargins(10, 0, 10, 0));
        QSignalSpy changed(&edit, &SearchLineEdit::filtersChanged);
        edit.addFilter(QStringLiteral("Devices"), 2);
        const int advance = edit.fontMetrics().horizontalAdvance(QStringLiteral("Devices"));
        // The chip is the text plus 32 wide, starts at 16, and leaves the normal margin of 10
        // before the typed text. A text 50 wide gives 50 + 32 + 16 + 10 = 108.
        QCOMPARE(edit.textMargins().left(), advance + 32 + 16 + 10);
        edit.addFilter(QStringLiteral("Sensors"), 4);
        const QList<QRect> chips = edit.chipRects();
        QCOMPARE(chips.at(0), QRect(16, 5, advance + 32, 26));
        // QRect::right() is the last column inside the rectangle, so 1 is added before the gap of
        // 8 between chips.
        QCOMPARE(chips.at(1).left(), chips.at(0).right() + 1 + 8);
        // The outer parentheses keep the macro from splitting its arguments at the comma inside
        // the braces.
        QCOMPARE(edit.filterValues(), (QVariantList { 2, 4 }));
        QCOMPARE(changed.count(), 2);
        QCOMPARE(edit.chipColor(), QColor(QStringLiteral("#F1F1F3")));
    }

    void searchBackspaceAndRemoval()
    {
        SearchLineEdit edit;
        edit.setFilters({ { QStringLiteral("A"), 1 }, { QStringLiteral("B"), 2 } });
        QSignalSpy changed(&edit, &SearchLineEdit::filtersChanged);
        // Two filters make 0 and 1 the valid positions. One below and one above are ignored and
        // emit nothing.
        edit.removeFilterAt(-1);
        edit.removeFilterAt(2);
        QCOMPARE(changed.count(), 0);

        edit.show();
        edit.setText(QStringLiteral("xy"));
        edit.setCursorPosition(1);
        // The cursor stands behind the x, so Backspace deletes a letter and leaves the filters
        // alone.
        QTest::keyClick(&edit, Qt::Key_Backspace);
        QCOMPARE(edit.text(), QStringLiteral("y"));
        QCOMPARE(edit.filterValues().size(), 2);
        edit.selectAll();
        edit.setCursorPosition(0);
        // With text selected, Backspace deletes the selection, not a chip, even though the
        // selection starts at position 0.
        edit.setSelection(0, 1);
        QTest::keyClick(&edit, Qt::Key_Backspace);
        QCOMPARE(edit.filterValues().size(), 2);
        QCOMPARE(edit.text(), QString());
        // The field is now empty and the cursor is at the start, so this press removes the last
        // chip, B, and emits once.
        QTest::keyClick(&edit, Qt::Key_Backspace);
        QCOMPARE(edit.filterValues(), (QVariantList { 1 }));
        QCOMPARE(changed.count(), 1);
        // With no chips left, the left margin falls back to the plain 10.
        edit.setFilters({});
        QCOMPARE(edit.textMargins().left(), 10);
    }
};

VRAX_TEST_MAIN(TestTextInputs)
#include "tst_textinputs.moc"
