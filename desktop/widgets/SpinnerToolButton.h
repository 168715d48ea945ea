#pragma once

#include "desktop/widgets/controls/CustomToolButton.h"

class SpinnerWidgetAnimator;

// A styled tool button that shows the small busy spinner in place of its face while an action runs.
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
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void frameChanged();

private:
    SpinnerWidgetAnimator *m_animator;
};
