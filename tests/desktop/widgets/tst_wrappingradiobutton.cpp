#include "desktop/widgets/WrappingRadioButton.h"
#include "support/TestEnvironment.h"

#include <QVBoxLayout>
#include <QtTest>

namespace {

// The button at the top of a column, with the rest of the column's height left empty.
WrappingRadioButton *topOfColumn(QWidget &column, const QString &text)
{
    auto *layout = new QVBoxLayout(&column);
    auto *button = new WrappingRadioButton(text, &column);
    layout->addWidget(button);
    layout->addStretch();
    return button;
}

} // namespace

// A radio button with a long text in a narrow column: the text takes further lines instead of width.
class TestWrappingRadioButton : public QObject
{
    Q_OBJECT
private slots:
    void wrapsToTheWidthItIsGiven()
    {
        QWidget column;
        auto *button = topOfColumn(
            column, QStringLiteral("Inherit all triggers from parent objects and use the triggers defined above"));
        const int oneLine = button->sizeHint().height();
        column.resize(button->sizeHint().width() + 40, 200);
        column.show();
        QTRY_COMPARE(button->height(), oneLine);

        column.resize(160, 200);
        QTRY_VERIFY(button->width() <= 160);
        QVERIFY(button->height() >= 3 * button->fontMetrics().height());
        // The longest word still fits: no word is broken.
        QVERIFY(button->minimumSizeHint().width() < 160);
        QVERIFY(
            button->minimumSizeHint().width() > button->fontMetrics().horizontalAdvance(QStringLiteral("triggers")));
    }

    void aClickOnAWrappedLineChooses()
    {
        QWidget column;
        auto *button
            = topOfColumn(column, QStringLiteral("Only use the triggers defined above and none of the parent objects"));
        column.resize(140, 200);
        column.show();
        QVERIFY(QTest::qWaitForWindowExposed(&column));
        QTRY_VERIFY(button->height() > button->sizeHint().height());
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(button->width() - 10, button->height() - 4));
        QVERIFY(button->isChecked());
        QCOMPARE(button->text(), QStringLiteral("Only use the triggers defined above and none of the parent objects"));
    }
};

VRAX_TEST_MAIN(TestWrappingRadioButton)
#include "tst_wrappingradiobutton.moc"
