#pragma once

#include <QRadioButton>

// A radio button whose text breaks into lines within the width it is given, like a word-wrapping label, so that a
// long choice never makes its page wider than its pane. Its text is still the button's own text.
class WrappingRadioButton : public QRadioButton
{
    Q_OBJECT
public:
    explicit WrappingRadioButton(const QString &text, QWidget *parent = nullptr);

    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    // The whole button takes the click, the wrapped lines included.
    bool hitButton(const QPoint &pos) const override;

private:
    int textLeft() const;
    int lineHeight() const;
};
