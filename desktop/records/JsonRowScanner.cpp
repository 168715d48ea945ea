/*
 * Steps through a batch of JSON rows and answers reads of the current one by key, making Qt values
 * only when asked. next() has the walk chosen by kernel() clear the last row, fill the member,
 * container and integer lists and settle the layout; the reads then find their member through
 * indexOf. The layout and the remembered lookups outlive a row, so that rows of like shape cost
 * little. Once the walk refuses a row, the scanner declines the rest of the batch.
 */
#include "desktop/records/JsonRowScanner.h"

#include "desktop/records/JsonRowKernelWalk.h"

#include <QJsonArray>
#include <QJsonObject>
#include <algorithm>
#include <cstring>

namespace JsonRowScan {

// Eight bytes none of which is a nul or has its top bit set: most texts of a table are such runs.
bool isPlainAsciiWord(const unsigned char *bytes)
{
    // A nul byte less one borrows and becomes 0xff, with its top bit set, while 0x41 becomes 0x40.
    // Since 0x80 less one is 0x7f, the word itself is or-ed in to keep that top bit.
    constexpr quint64 ones = 0x0101010101010101ULL;
    constexpr quint64 tops = 0x8080808080808080ULL;
    quint64 word;
    std::memcpy(&word, bytes, sizeof(word));
    // Without a nul no byte borrows, so a top bit comes only from a byte that has one.
    return (((word - ones) | word) & tops) == 0;
}

} // namespace JsonRowScan

const JsonRowScanner::Kernel &JsonRowScanner::kernel()
{
    // As simdjson took its kernel for its first stage, made once: on a processor with AVX2 unless
    // SIMDJSON_FORCE_IMPLEMENTATION named a kernel for older ones.
    static const Kernel chosen = [] {
        const simdjson::implementation *active = simdjson::get_active_implementation();
        const simdjson::implementation *haswell = simdjson::get_available_implementations()["haswell"];
        // The mask leaves the instruction sets haswell needs and the active kernel lacks. One left
        // over means that simdjson settled on a smaller kernel, so the generic walk is taken; an
        // active kernel with more sets still passes. The pointer is null where haswell was not
        // built in.
        const bool runsHaswell = haswell && haswell->supported_by_runtime_system()
            && (haswell->required_instruction_sets() & ~active->required_instruction_sets()) == 0;
        return runsHaswell ? haswellKernel() : genericKernel();
    }();
    return chosen;
}

JsonRowScanner::Kernel JsonRowScanner::genericKernel()
{
    return JsonRowKernelWalk<JsonRowKernelTypes>::kernel();
}

// The walk copies the rows into its own padded buffer, so the caller's bytes need to last only
// through this call. Parsing starts with the first next().
JsonRowScanner::JsonRowScanner(QByteArrayView rows)
    : m_walk(kernel().walk(rows))
{ }

JsonRowScanner::~JsonRowScanner() = default;

// Joins the rows at the given indexes, in that order, without brackets, which the walk adds
// itself. Rows of 3 and 4 bytes reserve 9 and use 8, as the last needs no comma.
QByteArray JsonRowScanner::joinedRows(const QList<QByteArrayView> &eachRow, const QList<qsizetype> &rows)
{
    qsizetype size = 0;
    for (const qsizetype row : rows)
        size += eachRow.at(row).size() + 1;
    QByteArray joined;
    joined.reserve(size);
    for (const qsizetype row : rows) {
        if (!joined.isEmpty())
            joined.append(',');
        joined.append(eachRow.at(row));
    }
    return joined;
}

JsonRowScanner::Walk::~Walk() = default;

// Frees the calling thread's spare workspace only. A walk still alive holds its own and may leave
// it as the new spare when it goes, so this belongs after the thread's last scanner.
void JsonRowScanner::releaseThreadWorkspace()
{
    kernel().releaseThreadWorkspace();
}

bool JsonRowScanner::decline()
{
    m_declined = true;
    // Makes indexOf answer -1 for every key, so reads after a refusal find nothing instead of half
    // a row.
    m_isObject = false;
    m_members.clear();
    return false;
}

bool JsonRowScanner::next()
{
    // A refusal is final: the walk stopped inside the broken row and must not be advanced from
    // there.
    if (m_declined)
        return false;
    switch (m_walk->next(*this)) {
    case Walk::Step::Row:
        return true;
    case Walk::Step::End:
        return false;
    case Walk::Step::Refused:
        break;
    }
    return decline();
}

// Ends the life of pointers given out by integers(). The layout and the lookups stay for the next
// row, and the turn count restarts so that its first read meets the first remembered lookup.
void JsonRowScanner::clearRow()
{
    m_members.clear();
    m_containers.clear();
    m_integers.clear();
    m_lookupCount = 0;
}

// Called by the walk when the names did not all match the last layout in place. An equal layout
// keeps its number, and with it the remembered lookups; a new one is checked for duplicate names,
// and a duplicate refuses the row.
bool JsonRowScanner::acceptLayout()
{
    const auto name = [](const Member &member) { return member.name; };
    if (m_layout.size() == m_members.size()
        && std::equal(m_members.cbegin(), m_members.cend(), m_layout.cbegin(),
            [](const Member &member, QByteArrayView known) { return member.name == known; }))
        return true;
    // Which of two members of one name Qt's parser keeps is its own affair.
    for (qsizetype i = 0; i < m_members.size(); ++i) {
        for (qsizetype j = i + 1; j < m_members.size(); ++j) {
            if (m_members.at(i).name == m_members.at(j).name)
                return false;
        }
    }
    m_layout.resize(m_members.size());
    std::transform(m_members.cbegin(), m_members.cend(), m_layout.begin(), name);
    // The new number makes every remembered lookup stale at once, without touching the list.
    ++m_layoutCount;
    return true;
}

void JsonRowScanner::keepContainer(const QJsonValue &container, Member *member)
{
    member->kind = Kind::Container;
    // An index and not a pointer, since the list may move as it grows.
    member->container = int(m_containers.size());
    m_containers.append(container);
}

// Also used by the walk in the middle of an array: for [1, 2, "x"] it turns the 1 and 2 already
// gathered into JSON values before the text is added.
QJsonArray JsonRowScanner::integersOf(qsizetype first, qsizetype count) const
{
    QJsonArray elements;
    for (qsizetype i = first; i < first + count; ++i)
        elements.append(QJsonValue(m_integers.at(i)));
    return elements;
}

// Remembers lookups by turn: the third read of a row tries the third entry first. Keys are
// compared by address there, so a key's bytes must stay unchanged for the scanner's life, as those
// of a literal do.
int JsonRowScanner::indexOf(QLatin1String key) const
{
    if (!m_isObject)
        return -1;
    const QByteArrayView wanted(key.data(), key.size());
    const int query = m_lookupCount++;
    if (query < m_lookups.size()) {
        const Lookup &cached = m_lookups.at(query);
        // The same key asked at the same turn in a row of the same layout: the same member, or none again. A key
        // of the same text from another place is compared as any other.
        if (cached.layout == m_layoutCount && cached.key == key.data() && cached.keySize == key.size())
            return cached.index;
        // After a layout change the member often keeps its place, so one comparison of names may
        // spare the search; the entry is then renewed for the new layout.
        if (cached.index >= 0 && cached.index < m_members.size() && m_members.at(cached.index).name == wanted) {
            m_lookups[query] = { key.data(), key.size(), m_layoutCount, cached.index };
            return cached.index;
        }
    }
    const auto found = std::find_if(
        m_members.cbegin(), m_members.cend(), [wanted](const Member &member) { return member.name == wanted; });
    const int index = found == m_members.cend() ? -1 : int(found - m_members.cbegin());
    const Lookup lookup { key.data(), key.size(), m_layoutCount, index };
    if (query < m_lookups.size())
        m_lookups[query] = lookup;
    else if (query == m_lookups.size())
        m_lookups.append(lookup);
    return index;
}

QJsonValue JsonRowScanner::value(QLatin1String key) const
{
    const int index = indexOf(key);
    return index < 0 ? QJsonValue(QJsonValue::Undefined) : toValue(m_members.at(index));
}

// The view points into the walk's buffer and must not outlive the scanner. It is empty both for an
// empty text and for a member that is none.
QByteArrayView JsonRowScanner::utf8Text(QLatin1String key) const
{
    const int index = indexOf(key);
    if (index < 0 || m_members.at(index).kind != Kind::String)
        return {};
    return m_members.at(index).text;
}

// Leaves the output untouched on failure. A number written as 3.0 is kept as Real, so it fails
// here and is left to anyNumber.
bool JsonRowScanner::wholeNumber(QLatin1String key, qint64 *number) const
{
    const int index = indexOf(key);
    if (index < 0 || m_members.at(index).kind != Kind::Integer)
        return false;
    *number = m_members.at(index).integer;
    return true;
}

bool JsonRowScanner::anyNumber(QLatin1String key, double *number) const
{
    const int index = indexOf(key);
    if (index < 0)
        return false;
    const Member &member = m_members.at(index);
    if (member.kind == Kind::Integer)
        *number = double(member.integer);
    else if (member.kind == Kind::Real)
        *number = member.real;
    else
        return false;
    return true;
}

JsonRowScanner::Integers JsonRowScanner::integers(QLatin1String key) const
{
    const int index = indexOf(key);
    if (index < 0 || m_members.at(index).kind != Kind::Integers)
        return {};
    const Member &member = m_members.at(index);
    // For this kind, container is the first index and integer the count: after a path of two ids,
    // one of three has 2 and 3. The pointer holds until the next row.
    return { m_integers.constData() + member.container, qsizetype(member.integer) };
}

// The two kinds kept in lists are resolved here, because the static scalarValue cannot reach the
// lists and gives Undefined for them.
QJsonValue JsonRowScanner::toValue(const Member &member) const
{
    switch (member.kind) {
    case Kind::Container:
        return m_containers.at(member.container);
    case Kind::Integers:
        return integersOf(member.container, qsizetype(member.integer));
    default:
        return scalarValue(member);
    }
}

QJsonValue JsonRowScanner::scalarValue(const Member &member)
{
    switch (member.kind) {
    case Kind::String:
        return QString::fromUtf8(member.text);
    case Kind::Integer:
        return member.integer;
    case Kind::Real:
        return member.real;
    case Kind::True:
        return true;
    case Kind::False:
        return false;
    case Kind::Null:
        return QJsonValue::Null;
    case Kind::Container:
    case Kind::Integers:
        break;
    }
    return QJsonValue::Undefined;
}

// True for a text with a nul or a Unicode noncharacter, upon which the walk refuses the row.
bool JsonRowScanner::isUncertainText(QByteArrayView utf8)
{
    const auto *bytes = reinterpret_cast<const unsigned char *>(utf8.data());
    const qsizetype size = utf8.size();
    for (qsizetype i = 0; i < size; ++i) {
        if (i + 8 <= size && JsonRowScan::isPlainAsciiWord(bytes + i)) {
            // Seven here and one from the loop step over the word. A plain text of 20 bytes takes
            // two words and then four single bytes.
            i += 7;
            continue;
        }
        // The text is valid UTF-8 here (the parser checked it), so only lead bytes from 0xef on can start one.
        const unsigned char lead = bytes[i];
        if (lead == 0)
            return true;
        // Continuation bytes, 0x80 to 0xbf, leave here too, so a character can be walked byte by
        // byte. U+1FFFE, written f0 9f bf be, gets past and is caught by the last test.
        if (lead < 0xef)
            continue;
        // U+FDD0 to U+FDEF, U+FFFE and U+FFFF.
        if (lead == 0xef && i + 2 < size
            && ((bytes[i + 1] == 0xb7 && bytes[i + 2] >= 0x90 && bytes[i + 2] <= 0xaf)
                || (bytes[i + 1] == 0xbf && bytes[i + 2] >= 0xbe)))
            return true;
        // The last two code points of every other plane.
        if (lead >= 0xf0 && i + 3 < size && (bytes[i + 1] & 0x0f) == 0x0f && bytes[i + 2] == 0xbf
            && bytes[i + 3] >= 0xbe)
            return true;
    }
    return false;
}
