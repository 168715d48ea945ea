#pragma once

#include "desktop/widgets/ArrangedLayout.h"

#include <QLayout>
#include <QList>
#include <QStyle>

// Places its items side by side in reading order and starts a new line when the next item would run past the right
// edge, like words in a paragraph. Items keep their size hints; an item added without an alignment of its own is
// centred vertically in its line.
class FlowLayout : public ArrangedLayout
{
public:
    FlowLayout(QWidget *parent, int margin = -1, int hSpacing = -1, int vSpacing = -1);
    explicit FlowLayout(int margin = -1, int hSpacing = -1, int vSpacing = -1);

    int horizontalSpacing() const;
    int verticalSpacing() const;
    QList<QWidget *> widgets() const;
    QList<QWidget *> widgetsWithProperty(const QString &name) const;

    void addItem(QLayoutItem *item) override;

    QSize sizeHint() const override;
    QSize minimumSize() const override;
    Qt::Orientations expandingDirections() const override;

private:
    int styleSpacing(QStyle::PixelMetric metric) const;
    int itemSpacing(const QLayoutItem *item, int ownSpacing, Qt::Orientation orientation) const;
    static QSize placedSize(const QLayoutItem *item, int lineWidth);
    static bool isHiddenWidget(const QLayoutItem *item);
    int arrange(const QRect &rect, bool measuring) const override;

    int m_hSpacing;
    int m_vSpacing;
};
