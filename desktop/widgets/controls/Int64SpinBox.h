/*
 * Provides a spin box whose emptiness is kept apart from its number: a flag, not a reserved value,
 * marks the empty state, so the whole qint64 range stays usable.
 */
#pragma once

#include <QAbstractSpinBox>

// A spin box over the whole signed 64-bit range that may also be empty (no value entered).
class Int64SpinBox : public QAbstractSpinBox
{
    Q_OBJECT
public:
    explicit Int64SpinBox(QWidget *parent = nullptr);

    void setMinimum(qint64 minimum);
    void setMaximum(qint64 maximum);
    qint64 minimum() const { return m_minimum; }
    qint64 maximum() const { return m_maximum; }
    qint64 value() const { return m_value; }
    bool hasValue() const { return m_hasValue; }
    bool isEmpty() const;

    QString textFromValue(qint64 value) const;
    QValidator::State validate(QString &text, int &pos) const override;
    void stepBy(int steps) override;

signals:
    // Emitted by every setValue call, even with an unchanged number; clear() does not emit it.
    void valueChanged(qlonglong value);

public slots:
    void setValue(qlonglong val);
    void onEditFinished();
    void clear() override;

protected:
    StepEnabled stepEnabled() const override;

private:
    bool isAcceptable(const QString &text) const;
    qint64 valueFromAcceptableText(const QString &text) const;

    qint64 m_minimum;
    qint64 m_maximum;
    // Means something only while m_hasValue is true; starts at 0 and survives clear().
    qint64 m_value = 0;
    bool m_hasValue = false;
};
