#pragma once

#include <QColor>
#include <QSplitterHandle>

// A splitter handle drawn as a one-pixel line that can be grabbed 4 pixels to either side of it.
class SinglePixelSplitterHandle : public QSplitterHandle
{
public:
    SinglePixelSplitterHandle(Qt::Orientation orientation, QSplitter *parent);

    QColor lineColor() const { return m_lineColor; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QColor m_lineColor;
};
