/*
 * Holds a signed 64-bit number, its on-screen text and a has-a-value flag in step, for a spin box
 * that can also be empty. Typed text and arrow steps both pass isAcceptable before they reach
 * setValue, which writes the text, stores the number and emits valueChanged. The special value
 * text, when set, stands for the minimum in both directions of the conversion.
 */
#include "Int64SpinBox.h"

#include <QLineEdit>
#include <limits>

Int64SpinBox::Int64SpinBox(QWidget *parent)
    : QAbstractSpinBox(parent)
    , m_minimum(std::numeric_limits<qint64>::min())
    , m_maximum(std::numeric_limits<qint64>::max())
{
    // Every edit by the user is taken over at once, without waiting for Enter.
    connect(lineEdit(), &QLineEdit::textEdited, this, &Int64SpinBox::onEditFinished);
}

void Int64SpinBox::setMinimum(qint64 minimum)
{
    m_minimum = minimum;
}

void Int64SpinBox::setMaximum(qint64 maximum)
{
    m_maximum = maximum;
}

bool Int64SpinBox::isEmpty() const
{
    return lineEdit()->text().isEmpty();
}

// Stores val without comparing it with the limits; onEditFinished and stepBy check first. Setting
// the text here does not re-enter onEditFinished, because QLineEdit emits textEdited only for
// edits by the user.
void Int64SpinBox::setValue(qlonglong val)
{
    m_hasValue = true;
    lineEdit()->setText(textFromValue(val));
    m_value = val;
    emit valueChanged(val);
}

// Drops the flag but leaves m_value, so value() still gives the old number: ask hasValue() first.
void Int64SpinBox::clear()
{
    QAbstractSpinBox::clear();
    m_hasValue = false;
}

QString Int64SpinBox::textFromValue(qint64 value) const
{
    if (!specialValueText().isEmpty() && value == m_minimum)
        return specialValueText();
    return QString::number(value);
}

bool Int64SpinBox::isAcceptable(const QString &text) const
{
    if (!specialValueText().isEmpty() && text == specialValueText())
        return true;
    bool ok = false;
    const qint64 number = text.toLongLong(&ok, 10);
    return ok && number >= m_minimum && number <= m_maximum;
}

qint64 Int64SpinBox::valueFromAcceptableText(const QString &text) const
{
    // The special value text stands for the minimum.
    if (!specialValueText().isEmpty() && text == specialValueText())
        return m_minimum;
    return text.toLongLong(nullptr, 10);
}

QValidator::State Int64SpinBox::validate(QString &text, int &) const
{
    return isAcceptable(text) ? QValidator::Acceptable : QValidator::Invalid;
}

void Int64SpinBox::onEditFinished()
{
    const QString text = lineEdit()->text();
    if (isAcceptable(text)) {
        setValue(valueFromAcceptableText(text));
        return;
    }
    lineEdit()->setText(m_hasValue ? textFromValue(m_value) : QString());
}

void Int64SpinBox::stepBy(int steps)
{
    qint64 candidate;
    if (!m_hasValue) {
        // From an empty field the first step lands on a limit: up on the minimum, down on the maximum.
        candidate = steps > 0 ? m_minimum : m_maximum;
    } else {
        constexpr qint64 lowest = std::numeric_limits<qint64>::min();
        constexpr qint64 highest = std::numeric_limits<qint64>::max();
        // Compares before adding, so the sum cannot overflow: at lowest + 2, a step of -5 tests
        // against lowest + 5 and gives lowest.
        if (steps < 0 && m_value < lowest - steps)
            candidate = lowest;
        else if (steps > 0 && m_value > highest - steps)
            candidate = highest;
        else
            candidate = m_value + steps;
    }
    // A candidate beyond the limits is dropped, not clamped: with a maximum of 10, a step of 5
    // from 8 changes nothing.
    if (isAcceptable(textFromValue(candidate)))
        setValue(candidate);
}

QAbstractSpinBox::StepEnabled Int64SpinBox::stepEnabled() const
{
    return StepUpEnabled | StepDownEnabled;
}

#include "moc_Int64SpinBox.cpp"
