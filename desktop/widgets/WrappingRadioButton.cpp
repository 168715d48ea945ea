#include "WrappingRadioButton.h"

#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace {

constexpr int wrappedTextFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;

} // namespace

WrappingRadioButton::WrappingRadioButton(const QString &text, QWidget *parent)
    : QRadioButton(text, parent)
{
    // Preferred vertically: a fixed height would cut the lines the text wraps into.
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred, QSizePolicy::RadioButton);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

// Where the text starts: right of the indicator and its spacing, as the style places them.
int WrappingRadioButton::textLeft() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_RadioButtonContents, &option, this).left();
}

// The height of the button with its text on one line.
int WrappingRadioButton::lineHeight() const
{
    return QRadioButton::sizeHint().height();
}

QSize WrappingRadioButton::minimumSizeHint() const
{
    // Narrow enough for the longest word, which is never broken.
    int longestWord = 0;
    const QString shown = QString(text()).remove(QLatin1Char('&'));
    for (const QString &word : shown.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
        longestWord = qMax(longestWord, fontMetrics().horizontalAdvance(word));
    return { textLeft() + longestWord, lineHeight() };
}

int WrappingRadioButton::heightForWidth(int width) const
{
    const auto textHeight = [this](int textWidth, const QString &text) {
        return fontMetrics().boundingRect(QRect(0, 0, textWidth, QWIDGETSIZE_MAX), wrappedTextFlags, text).height();
    };
    // The lines beyond the first add to the height of the button with one line.
    const int textWidth = qMax(1, width - textLeft());
    return lineHeight() + textHeight(textWidth, text()) - textHeight(textWidth, QStringLiteral("X"));
}

void WrappingRadioButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect textArea(textLeft(), 0, width() - textLeft(), height());
    const QString shown = option.text;
    // The style draws the indicator beside the first line; the text is drawn wrapped over the whole height.
    option.text.clear();
    option.rect.setHeight(qMin(height(), lineHeight()));
    option.rect.moveTop((height() - heightForWidth(width())) / 2);
    painter.drawControl(QStyle::CE_RadioButton, option);
    painter.drawItemText(textArea, wrappedTextFlags, option.palette, isEnabled(), shown, QPalette::WindowText);
}

bool WrappingRadioButton::hitButton(const QPoint &pos) const
{
    return rect().contains(pos);
}
