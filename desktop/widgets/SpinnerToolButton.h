#pragma once

#include "desktop/widgets/controls/CustomToolButton.h"

class SpinnerWidgetAnimator;

// A tool button that turns a busy spinner in place of its icon while work it started is running.
class SpinnerToolButton : public CustomToolButton
{
    Q_OBJECT
public:
    explicit SpinnerToolButton(QWidget *parent = nullptr);

    void startSpinner();
    void stopSpinner();
    bool isSpinning() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    SpinnerWidgetAnimator *m_animator;
};
