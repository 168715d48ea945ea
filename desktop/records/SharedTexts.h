#pragma once

#include <QAnyStringView>
#include <QByteArrayView>
#include <QHash>
#include <QSet>
#include <QString>
#include <QUtf8StringView>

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
        const size_t digest = qHash(utf8);
        const auto found = m_byUtf8.constFind(digest);
        if (found != m_byUtf8.cend() && QAnyStringView::equal(QUtf8StringView(utf8), *found))
            return *found;
        const QString text = shared(QString::fromUtf8(utf8));
        // Of two texts with one digest, the first is found this way, the second by its text.
        if (found == m_byUtf8.cend())
            m_byUtf8.insert(digest, text);
        return text;
    }

private:
    QSet<QString> m_texts;
    // The same texts by a hash of their UTF-8 bytes, as far as they were asked for that way: keys of the bytes
    // themselves would be a copy of every distinct text, made and freed among the records read.
    QHash<size_t, QString> m_byUtf8;
};
