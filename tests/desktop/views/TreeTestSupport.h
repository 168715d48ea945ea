#pragma once

#include "TreeFixtureModel.h"

#include <QPainter>
#include <QStringList>
#include <QStyledItemDelegate>

// Rows of one fixed size, painted as a solid block, so geometry and painting can be checked by the pixel.
class BlockDelegate : public QStyledItemDelegate
{
    Q_OBJECT
    Q_PROPERTY(QColor focusColor MEMBER focusColor)
    Q_PROPERTY(QColor hoverColor MEMBER hoverColor)
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override { return rowSize; }
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &) const override
    {
        painter->fillRect(option.rect.adjusted(30, 2, -2, -2), blockColor);
    }

    QSize rowSize { 120, 30 };
    QColor blockColor { Qt::darkBlue };
    QColor focusColor;
    QColor hoverColor;
};

// "2/0" is model row 0 under model row 2 of the top level.
inline QModelIndex indexAtPath(const QAbstractItemModel &model, const QString &path)
{
    QModelIndex index;
    for (const QString &part : path.split(QLatin1Char('/'), Qt::SkipEmptyParts))
        index = model.index(part.toInt(), 0, index);
    return index;
}

inline QString pathOf(const QModelIndex &index)
{
    QStringList parts;
    for (QModelIndex i = index; i.isValid(); i = i.parent())
        parts.prepend(QString::number(i.row()));
    return parts.join(QLatin1Char('/'));
}
