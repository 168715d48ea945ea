#pragma once

#include <QDialog>

class ColoredBlurEffect;

// A dialog that shows itself tinted and blurred while another modal dialog blocks it.
class InactiveBluredDialog : public QDialog
{
    Q_OBJECT
public:
    explicit InactiveBluredDialog(QWidget *parent = nullptr);
    ~InactiveBluredDialog() override = default;

protected:
    bool event(QEvent *event) override;

private:
    ColoredBlurEffect *m_blurEffect = nullptr;
};
