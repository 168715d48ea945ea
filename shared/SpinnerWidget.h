#pragma once

#include <QWidget>

class SpinnerWidgetAnimator;

// The busy indicator of every screen: owners place it, show it and call start and stop.
class SpinnerWidget : public QWidget
{
    Q_OBJECT
public:
    explicit SpinnerWidget(QWidget *parent = nullptr, bool large = true);
    SpinnerWidget(int size, QWidget *parent);

    SpinnerWidgetAnimator *animator() const { return m_animator; }

public slots:
    void start();
    void stop();
    void animationFrameChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void connectAnimator();

    SpinnerWidgetAnimator *m_animator = nullptr;
};
