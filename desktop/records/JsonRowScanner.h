#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QJsonArray>
#include <QJsonValue>
#include <QLatin1String>
#include <QList>
#include <QVarLengthArray>
#include <memory>

// Walks the rows of a table batch (JSON values separated by commas) with simdjson's on-demand parser, one row at a
// time, and answers for the current row as a QJsonObject would: value() and contains() give what Qt's JSON parser's
// object gives for the same bytes. Every member of a row is visited while walking (its text unescaped, its number
// converted), also the members nobody reads, so that no batch is taken that Qt's parser refuses.
//
// Where the parsers may differ (escapes in member names, a member named twice, deep nesting, escaped nul
// characters, noncharacters, numbers Qt's conversion makes infinite, a grammar Qt merely tolerates) the scanner
// declines the whole batch: the caller then leaves it to Qt's parser, which gives its rows or its error.
class JsonRowScanner
{
public:
    explicit JsonRowScanner(QByteArrayView rows);
    ~JsonRowScanner();
    JsonRowScanner(const JsonRowScanner &) = delete;
    JsonRowScanner &operator=(const JsonRowScanner &) = delete;

    // Frees the parser and buffer that the thread keeps for its next batch, for a reader whose tables have ended.
    static void releaseThreadWorkspace();
    // Some of a batch's rows (by their index among eachRow, in order) as a batch of their own: every row but the last
    // followed by a comma.
    static QByteArray joinedRows(const QList<QByteArrayView> &eachRow, const QList<qsizetype> &rows);

    // Moves to the next row; false at the end of the batch or when the scanner declined it.
    bool next();
    bool declined() const { return m_declined; }

    // The current row's member as Qt parser's object holds it; undefined when the row lacks it or is no object.
    QJsonValue value(QLatin1String key) const;
    bool contains(QLatin1String key) const { return indexOf(key) >= 0; }
    // The current row's text member as valid UTF-8, its escapes undone: what value(key).toString() holds, for a
    // caller that can use the bytes without converting them. Valid until the scanner moves on; null when the row
    // lacks it or it is no text.
    QByteArrayView utf8Text(QLatin1String key) const;
    // The current row's array member whose elements are all whole numbers (a path of ids), as those numbers, for a
    // caller that can use them without the array value() makes of them. Valid until the scanner moves on; null when
    // the row lacks it or it is anything else.
    // The current row's number member, for a caller that can use it without the value() made of it: as a whole
    // number when Qt's parser keeps it as one (it fits a qint64), and as value(key).toDouble() gives it. False for
    // a member of another type, or none.
    bool wholeNumber(QLatin1String key, qint64 *number) const;
    bool anyNumber(QLatin1String key, double *number) const;
    struct Integers
    {
        const qint64 *data = nullptr;
        qsizetype size = -1;
        bool isNull() const { return size < 0; }
    };
    Integers integers(QLatin1String key) const;

private:
    template<typename Kernel> friend class JsonRowKernelWalk;

    // The parser's state, and the walk through it; simdjson's types stay out of this header. simdjson compiles its
    // on-demand code for the processor its including file is compiled for: the walk is made with the kernel of the
    // best of those this processor runs.
    class Walk
    {
    public:
        enum class Step { Row, End, Refused };
        // Out of line, so that the one type information of the walks' base is the scanner's file's: the walk for
        // processors with AVX2 keeps its inline functions to its own file, and a copy of it there made the walks'
        // objects of another type than the base the scanner calls through.
        virtual ~Walk();
        // To the next row, which the scanner then holds.
        virtual Step next(JsonRowScanner &scanner) = 0;
    };
    // Each kernel's walk and the release of its spare workspace, compiled in a file of its own (as the generic one
    // runs on every processor, the one for processors with AVX2 only on those).
    struct Kernel
    {
        std::unique_ptr<Walk> (*walk)(QByteArrayView rows);
        void (*releaseThreadWorkspace)();
    };
    static const Kernel &kernel();
    static Kernel genericKernel();
    static Kernel haswellKernel();

    enum class Kind : char { String, Integer, Real, True, False, Null, Container, Integers };
    struct Member
    {
        QByteArrayView name;
        Kind kind = Kind::Null;
        QByteArrayView text;
        qint64 integer = 0;
        double real = 0;
        // Into m_containers, for a member that holds an array or an object; into m_integers, for an array of whole
        // numbers only, whose count is then in integer.
        int container = -1;
    };

    bool decline();
    void clearRow();
    // Rows of the previous row's layout need no second check for repeated names.
    bool acceptLayout();
    void keepContainer(const QJsonValue &container, Member *member);
    QJsonArray integersOf(qsizetype first, qsizetype count) const;
    int indexOf(QLatin1String key) const;
    QJsonValue toValue(const Member &member) const;
    static QJsonValue scalarValue(const Member &member);
    // A nul or a code point the Unicode standard keeps out of interchange, in valid UTF-8: whether Qt's parser keeps
    // them is not certain.
    static bool isUncertainText(QByteArrayView utf8);

    std::unique_ptr<Walk> m_walk;
    bool m_declined = false;
    bool m_isObject = false;
    QVarLengthArray<Member, 48> m_members;
    QVarLengthArray<QJsonValue, 4> m_containers;
    QVarLengthArray<qint64, 16> m_integers;
    // The member names of the last row checked for repeated names.
    QVarLengthArray<QByteArrayView, 48> m_layout;
    // Counts the layouts the rows took: rows of one count name the same members in the same order.
    quint32 m_layoutCount = 0;
    // Which member the n-th look-up of a row found, for which key and in rows of which layout: rows of one layout
    // are asked in the same order.
    struct Lookup
    {
        const char *key = nullptr;
        qsizetype keySize = 0;
        quint32 layout = 0;
        int index = -1;
    };
    mutable QVarLengthArray<Lookup, 48> m_lookups;
    mutable int m_lookupCount = 0;
};
