/*
 * Re-breaks the label at each resize and reports a small minimum width, so that a layout may make
 * the button narrower than its text.
 */
#include "CustomRadioButton.h"

#include <QResizeEvent>
#include <QStyle>

CustomRadioButton::CustomRadioButton(QWidget *parent)
    : QRadioButton(parent)
{
    setCursor(Qt::PointingHandCursor);
    QSizePolicy policy = sizePolicy();
    policy.setHorizontalPolicy(QSizePolicy::Preferred);
    setSizePolicy(policy);
    updateGeometry();
}

CustomRadioButton::CustomRadioButton(const QString &text, QWidget *parent)
    : CustomRadioButton(parent)
{
    setText(text);
}

QSize CustomRadioButton::minimumSizeHint() const
{
    // An empty button gives the width; the height still comes from the current, wrapped text.
    QRadioButton bare;
    return QSize(bare.minimumSizeHint().width(), sizeHint().height());
}

QString CustomRadioButton::wrapText(const QString &text, const QFontMetrics &metrics, int width)
{
    QString source = text;
    source.replace(QLatin1Char('\n'), QLatin1Char(' '));
    // The trailing space makes the loop flush the last word too.
    source.append(QLatin1Char(' '));
    QString word;
    QString line;
    QString result;
    for (const QChar character : qAsConst(source)) {
        word.append(character);
        if (!character.isSpace())
            continue;
        // If "one two" fits but "one two three" does not, "three" starts a new line; an empty line
        // takes any word, however wide.
        const bool overflows = !line.isEmpty() && width < metrics.horizontalAdvance(line + word.trimmed());
        if (overflows) {
            result += line.trimmed() + QLatin1Char('\n');
            line = word;
        } else {
            line += word;
        }
        word.clear();
    }
    result += line.trimmed();
    return result.trimmed();
}

void CustomRadioButton::resizeEvent(QResizeEvent *event)
{
    // What is not text, such as the indicator, is the hint less the text width: with 120 - 100 =
    // 20, a new width of 80 leaves 60 to wrap in.
    const int textWidth = style()->itemTextRect(fontMetrics(), QRect(), Qt::TextShowMnemonic, false, text()).width();
    const int fixedPart = sizeHint().width() - textWidth;
    setText(wrapText(text(), fontMetrics(), event->size().width() - fixedPart));
    QWidget::resizeEvent(event);
}

#include "moc_CustomRadioButton.cpp"
