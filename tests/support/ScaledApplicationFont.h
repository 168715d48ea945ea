#pragma once

#include <QApplication>
#include <QFont>

// The application's font grown by a factor while the object lives (1.5: the fonts of a 150 % font setting), for the
// widgets built meanwhile; the font of before is restored at the end.
class ScaledApplicationFont
{
public:
    explicit ScaledApplicationFont(qreal factor)
        : m_font(QApplication::font())
    {
        QFont scaled = m_font;
        scaled.setPointSizeF(m_font.pointSizeF() * factor);
        QApplication::setFont(scaled);
    }
    ~ScaledApplicationFont() { QApplication::setFont(m_font); }
    ScaledApplicationFont(const ScaledApplicationFont &) = delete;
    ScaledApplicationFont &operator=(const ScaledApplicationFont &) = delete;

private:
    const QFont m_font;
};
