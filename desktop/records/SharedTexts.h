#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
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

    // The same for a text given as valid UTF-8: a text seen before is found by its bytes, without converting them.
    // A null view gives a null text.
    QString sharedUtf8(QByteArrayView utf8)
    {
        if (utf8.isEmpty())
            return QString::fromUtf8(utf8);
        const auto found = m_byUtf8.constFind(QByteArray::fromRawData(utf8.data(), utf8.size()));
        if (found != m_byUtf8.cend())
            return *found;
        const QString text = shared(QString::fromUtf8(utf8));
        m_byUtf8.insert(utf8.toByteArray(), text);
        return text;
    }

private:
    QSet<QString> m_texts;
    // The same texts by their UTF-8 bytes, as far as they were asked for that way.
    QHash<QByteArray, QString> m_byUtf8;
};
