#pragma once

#include <QByteArrayView>
#include <QJsonValue>
#include <QLatin1String>
#include <QVarLengthArray>

// Walks the rows of a table batch (JSON values separated by commas) straight from their bytes, one row at a time,
// and answers for the current row as a QJsonObject would: value() and contains() give what the JSON parser's object
// gives for the same bytes. A row's members are only located while walking; a value is converted when it is asked
// for, so the members no reader asks for cost no more than their check.
//
// Every byte is checked against the JSON grammar, also in members nobody reads, so that no batch is taken that the
// parser refuses. Where the parser's exact result is not certain (escapes in member names, a member named twice,
// deep nesting, control characters, lone surrogates, noncharacters, numbers the parser's conversion refuses or makes
// infinite, a grammar the parser merely tolerates) the scanner declines the whole batch: the caller then leaves it
// to the parser.
class JsonRowScanner
{
public:
    explicit JsonRowScanner(QByteArrayView rows);

    // Moves to the next row; false at the end of the batch or when the scanner declined it.
    bool next();
    bool declined() const { return m_declined; }

    using Utf8Buffer = QVarLengthArray<char, 256>;

    // The current row's member as the parser's object holds it; undefined when the row lacks it or is no object.
    QJsonValue value(QLatin1String key) const;
    bool contains(QLatin1String key) const { return indexOf(key) >= 0; }
    // The current row's text member as valid UTF-8, its escapes undone into buffer: what value(key).toString() holds,
    // for a caller that can use the bytes without converting them. Null when the row lacks it or it is no text.
    QByteArrayView utf8Text(QLatin1String key, Utf8Buffer &buffer) const;

private:
    enum class Kind : char { String, Integer, Real, True, False, Null, Array, Object };
    struct Member
    {
        QByteArrayView name;
        QByteArrayView value;
        Kind kind = Kind::Null;
        bool escaped = false;
        double real = 0;
    };

    bool decline();
    char peek() const { return m_pos < m_end ? *m_pos : '\0'; }
    void skipBlanks();
    bool scanRow();
    bool scanMember();
    bool scanValue(int depth, Member *member);
    bool scanContainer(int depth, char close);
    bool scanString(bool *escaped);
    bool scanEscape();
    bool scanUtf8();
    bool scanNumber(Member *member);
    bool scanDigits();
    bool scanLiteral(const char *literal);
    // Rows of the previous row's layout need no second check for repeated names.
    bool acceptLayout();
    int indexOf(QLatin1String key) const;

    static QJsonValue toValue(const Member &member);
    static QByteArrayView toUtf8(const Member &member, Utf8Buffer &buffer);
    static QString toText(const Member &member);
    static QJsonValue toArray(QByteArrayView bytes);

    const char *m_pos;
    const char *m_end;
    bool m_started = false;
    bool m_declined = false;
    bool m_isObject = false;
    // The current row when it is no object.
    Member m_row;
    QVarLengthArray<Member, 48> m_members;
    // The member names of the last row checked for repeated names.
    QVarLengthArray<QByteArrayView, 48> m_layout;
    // Which member the n-th look-up of a row found: rows of one layout are asked in the same order.
    mutable QVarLengthArray<int, 48> m_lookups;
    mutable int m_lookupCount = 0;
};
