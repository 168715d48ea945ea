#pragma once

#include <QSet>
#include <QString>

// The texts that the rows of one large reply repeat over and over (probe, group and device names, states, types,
// units, messages): each distinct text is held once, and every record read through the same instance shares it.
// Lives only while one reply is read.
class SharedTexts
{
public:
    QString shared(const QString &text)
    {
        if (text.isEmpty())
            return text;
        const auto found = m_texts.constFind(text);
        if (found != m_texts.cend())
            return *found;
        m_texts.insert(text);
        return text;
    }

private:
    QSet<QString> m_texts;
};
