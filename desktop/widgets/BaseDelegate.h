#pragma once

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QStaticText>
#include <QStyledItemDelegate>

// The common base of the row delegates: fonts, line heights and spacings scaled by the device pixel ratio, the
// application icon and the "Loading..." placeholder row, all prepared once, and the focus and hover colours that the
// views copy in from the style sheet.
class BaseDelegate : public QStyledItemDelegate
{
    Q_OBJECT
    Q_PROPERTY(QColor hoverColor MEMBER hoverColor)
    Q_PROPERTY(QColor focusColor MEMBER focusColor)
public:
    explicit BaseDelegate(QObject *parent = nullptr);
    ~BaseDelegate() override;

    QSize loadingSizeHint() const;
    void paintLoading(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const;

    QColor hoverColor;
    QColor focusColor;

    // The colours as the painting view has them now: a style sheet applied after the delegate was installed, or a
    // theme switch, reaches the rows without the view copying the colours again.
    QColor effectiveFocusColor(const QStyleOptionViewItem &option) const;
    QColor effectiveHoverColor(const QStyleOptionViewItem &option) const;

    // The mark of the row the keyboard is on, drawn inside the row over whatever fills it: a selected or hovered
    // row looks different where the keyboard is, and the same row looks different when its view loses the focus.
    static void paintKeyboardMark(QPainter *painter, const QRect &row, const QColor &color);

protected:
    QFont labelFont;
    QFont smallFont;
    int iconSize = 14;
    int margin;
    int itemSpacing;
    int largeIconSize = 0;
    int lineSpacing;
    int fontHeight;
    int smallFontHeight;
    QPixmap appIcon;
    QStaticText loadingText;
};
