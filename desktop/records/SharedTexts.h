#pragma once

#include <QAnyStringView>
#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QSet>
#include <QString>
#include <QUtf8StringView>
#include <QVarLengthArray>
#include <cstring>
#include <vector>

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
        if (!m_byUtf8.isEmpty()) {
            const QByteArray utf8 = text.toUtf8();
            const auto known = m_byUtf8.constFind(qHash(QByteArrayView(utf8), DigestSeed));
            if (known != m_byUtf8.cend() && *known == text)
                return *known;
        }
        m_texts.insert(text);
        return text;
    }

    // The same for a text given as valid UTF-8: a text seen before is found by its bytes, without converting them.
    // A null view gives a null text.
    QString sharedUtf8(QByteArrayView utf8)
    {
        if (utf8.isEmpty())
            return QString::fromUtf8(utf8);
        const size_t digest = qHash(utf8, DigestSeed);
        Recent &recent = recentSlot(digest);
        if (recent.digest == digest && recentBytes(recent) == utf8)
            return recent.text;
        const QString text = knownUtf8(utf8, digest);
        remember(recent, digest, utf8, text);
        return text;
    }

    // The same for the text of a member that every row of a table has: column is the caller's number for the member,
    // the same in every row. A text written as in the row before is taken as it was then, without a look-up: the
    // rows of one device repeat its probe, group and device, and most rows the state of the one before.
    QString sharedUtf8(QByteArrayView utf8, int column)
    {
        if (utf8.isEmpty())
            return QString::fromUtf8(utf8);
        if (m_before.size() <= column)
            m_before.resize(column + 1);
        Before &before = m_before[column];
        if (QByteArrayView(before.bytes.constData(), before.bytes.size()) == utf8)
            return before.text;
        before.text = sharedUtf8(utf8);
        // Most members' texts keep their length from row to row (times, states): the array is resized only when it
        // changes, as every resize is a call.
        if (before.bytes.size() != utf8.size())
            before.bytes.resize(utf8.size());
        std::memcpy(before.bytes.data(), utf8.data(), size_t(utf8.size()));
        return before.text;
    }

private:
    // A member's text in the row before, with its bytes: those of the parser are gone with the batch.
    struct Before
    {
        QVarLengthArray<char, 32> bytes;
        QString text;
    };

    // A text met lately, with its bytes: nearly every text of a row was met a few rows before, and is found here
    // by comparing bytes in memory the thread touched lately, without the look-ups of the tables below, which
    // spread over megabytes in a large reply.
    struct Recent
    {
        size_t digest = 0;
        qsizetype at = 0;
        qsizetype size = 0;
        QString text;
    };
    static constexpr size_t RecentSlots = 8192;
    // The bytes of the recent texts are kept together, and dropped with them once they would take more than this.
    // Every sync thread reading a reply holds its own: ten servers loading at once hold the two tables ten times,
    // and larger ones found no more texts.
    static constexpr qsizetype RecentBytes = 1 << 18;
    // Any seed but 0 takes the processor's faster hash where it has one.
    static constexpr size_t DigestSeed = 0x5eed;

    Recent &recentSlot(size_t digest)
    {
        if (m_recent.empty())
            m_recent.resize(RecentSlots);
        return m_recent[digest % RecentSlots];
    }

    QByteArrayView recentBytes(const Recent &recent) const
    {
        return QByteArrayView(m_recentBytes.constData() + recent.at, recent.size);
    }

    void remember(Recent &recent, size_t digest, QByteArrayView utf8, const QString &text)
    {
        if (m_recentBytes.size() + utf8.size() > RecentBytes) {
            m_recentBytes.clear();
            for (Recent &slot : m_recent)
                slot = Recent();
        }
        recent.digest = digest;
        recent.at = m_recentBytes.size();
        recent.size = utf8.size();
        recent.text = text;
        m_recentBytes.append(utf8);
    }

    // A text is kept in one of the two tables, and looked for in both.
    // A text of new bytes is entered at the place its look-up found free: a single look-up in a table that spreads
    // over megabytes. No text held is empty, so an empty one is a place just made.
    QString knownUtf8(QByteArrayView utf8, size_t digest)
    {
        QString &known = m_byUtf8[digest];
        if (!known.isEmpty()) {
            if (QAnyStringView::equal(QUtf8StringView(utf8), known))
                return known;
            // Of two texts with one digest, the first is found this way, the second by its text.
            return shared(QString::fromUtf8(utf8));
        }
        known = QString::fromUtf8(utf8);
        if (const auto asText = m_texts.constFind(known); asText != m_texts.cend())
            known = *asText;
        return known;
    }

    // The texts given as texts, and the ones whose digest an earlier text of other bytes took.
    QSet<QString> m_texts;
    // The texts by a hash of their UTF-8 bytes: keys of the bytes themselves would be a copy of every distinct text,
    // made and freed among the records read.
    QHash<size_t, QString> m_byUtf8;
    std::vector<Recent> m_recent;
    QByteArray m_recentBytes;
    QVarLengthArray<Before, 24> m_before;
};
