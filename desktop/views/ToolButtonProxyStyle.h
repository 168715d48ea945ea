#pragma once

#include <QProxyStyle>

class QToolButton;

// Draws a navigation button's text elided to the room it has, and puts the full text into the tooltip while it is
// cut. One style per button: it lives as long as its button, which does not own it.
class ToolButtonProxyStyle : public QProxyStyle
{
    Q_OBJECT
public:
    explicit ToolButtonProxyStyle(QToolButton *button, QStyle *baseStyle = nullptr);

    void drawItemText(QPainter *painter, const QRect &rectangle, int alignment, const QPalette &palette, bool enabled,
        const QString &text, QPalette::ColorRole textRole = QPalette::NoRole) const override;

private slots:
    void onButtonDeleted();

private:
    QToolButton *m_button;
    // Drawing is const, but the tooltip follows what was last drawn.
    mutable bool m_textElided = false;
};
