#pragma once

#include <QPushButton>

class QLabel;

// A push button whose text is shown by a word-wrapping label inside it, so a long text breaks into lines within the
// button's width.
class WrapedPushButton : public QPushButton
{
public:
    explicit WrapedPushButton(QWidget *parent = nullptr);
    WrapedPushButton(const QString &text, QWidget *parent = nullptr);

    void setText(const QString &text);
    QString text() const;
    QLabel *label() const { return m_label; }

    QSize sizeHint() const override;

private:
    static QMargins buttonMargins();
    void buildLabel();

    QLabel *m_label = nullptr;
};
