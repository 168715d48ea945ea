#pragma once

#include <QLabel>

class QPaintEvent;

// A picture that a narrow pane shrinks: it asks for the room of its picture, takes less where the pane has less, and
// then shows the picture scaled down to its width with its proportions kept, its height following that width.
class FittedPictureLabel : public QLabel
{
    Q_OBJECT

public:
    explicit FittedPictureLabel(QWidget *parent = nullptr);

    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The picture's own size in the widget's pixels.
    QSize pictureSize() const;
};
