#pragma once

#include <QRadioButton>

// The radio button of the widget screens; its text is re-wrapped at every resize so long options fit narrow columns.
class CustomRadioButton : public QRadioButton
{
    Q_OBJECT
public:
    explicit CustomRadioButton(QWidget *parent = nullptr);
    CustomRadioButton(const QString &text, QWidget *parent = nullptr);

    QSize minimumSizeHint() const override;

    // The text broken at spaces so that no line is wider than the width, unless a single word is.
    static QString wrapText(const QString &text, const QFontMetrics &metrics, int width);

protected:
    void resizeEvent(QResizeEvent *event) override;
};
