/*
 * Scales a label's picture down when the contents area is narrower than the picture, and leaves
 * the painting to QLabel otherwise. The size hint, the height for a width and the painting all
 * start from pictureSize, so they agree on the proportions.
 */
#include "desktop/widgets/FittedPictureLabel.h"

#include <QPainter>
#include <QPixmap>

namespace {

// The least width of a shrunk picture, beyond which it would no longer be read.
constexpr int narrowestPicture = 120;

} // namespace

FittedPictureLabel::FittedPictureLabel(QWidget *parent)
    : QLabel(parent)
{ }

QSize FittedPictureLabel::pictureSize() const
{
    // A picture 800 pixels wide with a device pixel ratio of 2 counts as 400 here.
    return pixmap().isNull() ? QSize() : pixmap().deviceIndependentSize().toSize();
}

QSize FittedPictureLabel::minimumSizeHint() const
{
    const QSize whole = QLabel::minimumSizeHint();
    if (pixmap().isNull())
        return whole;
    const int width = qMin(whole.width(), narrowestPicture + 2 * margin());
    return QSize(width, heightForWidth(width));
}

bool FittedPictureLabel::hasHeightForWidth() const
{
    return !pixmap().isNull();
}

int FittedPictureLabel::heightForWidth(int width) const
{
    const QSize picture = pictureSize();
    if (picture.isEmpty())
        return QLabel::heightForWidth(width);
    // The picture is never enlarged. With no margin, a 400 by 200 picture at width 120 gets 120 *
    // 200 / 400 = 60; the check above keeps the divisor from being zero.
    const int room = qMin(width - 2 * margin(), picture.width());
    return room * picture.height() / picture.width() + 2 * margin();
}

void FittedPictureLabel::paintEvent(QPaintEvent *event)
{
    const QSize picture = pictureSize();
    const QRect area = contentsRect().marginsRemoved(QMargins(margin(), margin(), margin(), margin()));
    if (picture.isEmpty() || area.width() >= picture.width()) {
        QLabel::paintEvent(event);
        return;
    }
    // An area too low for the width shrinks the picture further, so it is not cut.
    const QSize shown = picture.scaled(area.size(), Qt::KeepAspectRatio);
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(QRect(area.topLeft(), shown), pixmap());
}

#include "moc_FittedPictureLabel.cpp"
