#include "desktop/records/JsonRowScanner.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QtNumeric>
#include <algorithm>
#include <cstring>
#include <optional>
#include <simdjson.h>
#include <vector>

namespace JsonRowScan {

namespace ondemand = simdjson::ondemand;

// Far below Qt parser's own limit: rows of a real table are two levels deep.
constexpr int maxDepth = 32;

// The parser and the padded copy of the bytes it walks stay for the thread's next batch: made for every batch, their
// memory would be fresh pages every time.
struct Workspace
{
    ondemand::parser parser;
    std::vector<char> bytes;
};

thread_local std::unique_ptr<Workspace> spareWorkspace;

std::unique_ptr<Workspace> takeWorkspace()
{
    return spareWorkspace ? std::move(spareWorkspace) : std::make_unique<Workspace>();
}

// A nul or a code point the Unicode standard keeps out of interchange: whether Qt's parser keeps them is not
// certain. The text is valid UTF-8 here (the parser checked it), so only lead bytes from 0xef on can start one.
// Eight bytes none of which is a nul or has its top bit set: most texts of a table are such runs.
bool isPlainAsciiWord(const unsigned char *bytes)
{
    constexpr quint64 ones = 0x0101010101010101ULL;
    constexpr quint64 tops = 0x8080808080808080ULL;
    quint64 word;
    std::memcpy(&word, bytes, sizeof(word));
    // Without a nul no byte borrows, so a top bit comes only from a byte that has one.
    return (((word - ones) | word) & tops) == 0;
}

bool isUncertainText(std::string_view utf8)
{
    const auto *bytes = reinterpret_cast<const unsigned char *>(utf8.data());
    const size_t size = utf8.size();
    for (size_t i = 0; i < size; ++i) {
        if (i + 8 <= size && isPlainAsciiWord(bytes + i)) {
            i += 7;
            continue;
        }
        const unsigned char lead = bytes[i];
        if (lead == 0)
            return true;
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

// Each element of an array, or member of an object, in order: false as soon as one is refused.
template<typename Items, typename Each> bool eachOf(Items &items, Each each)
{
    for (auto found : items) {
        if (found.error() || !each(std::move(found).value_unsafe()))
            return false;
    }
    return true;
}

QByteArrayView viewOf(std::string_view text)
{
    return QByteArrayView(text.data(), qsizetype(text.size()));
}

// The name of a row's member as written: one written with escapes may still match a read name, which Qt's parser
// decides then. Empty when escaped.
std::optional<QByteArrayView> plainName(ondemand::field &field, const char *end)
{
    const char *name = reinterpret_cast<const char *>(field.key().raw());
    const auto *close = static_cast<const char *>(std::memchr(name, '"', size_t(end - name)));
    if (!close || std::memchr(name, '\\', size_t(close - name)))
        return std::nullopt;
    const std::string_view text(name, size_t(close - name));
    if (isUncertainText(text))
        return std::nullopt;
    return viewOf(text);
}

} // namespace JsonRowScan

// The walk keeps the document it reads: the texts of the rows stay in the parser's buffer until the scanner goes.
struct JsonRowScanner::Walk
{
    using Type = simdjson::ondemand::json_type;

    std::unique_ptr<JsonRowScan::Workspace> workspace;
    simdjson::ondemand::document document;
    simdjson::ondemand::array_iterator row;
    simdjson::ondemand::array_iterator end;
    // Where the bytes end, for the look for a name's closing quote.
    const char *bytesEnd = nullptr;
    bool started = false;

    explicit Walk(QByteArrayView rows)
        : workspace(JsonRowScan::takeWorkspace())
    {
        std::vector<char> &bytes = workspace->bytes;
        // Inside an array, so that the batch is one document; the parser reads a little past the end.
        const size_t length = size_t(rows.size()) + 2;
        bytes.resize(length + simdjson::SIMDJSON_PADDING);
        bytes[0] = '[';
        std::memcpy(bytes.data() + 1, rows.data(), size_t(rows.size()));
        bytes[length - 1] = ']';
        bytesEnd = bytes.data() + length;
    }

    bool start()
    {
        started = true;
        std::vector<char> &bytes = workspace->bytes;
        simdjson::ondemand::array rows;
        return !workspace->parser.iterate(bytes.data(), size_t(bytesEnd - bytes.data()), bytes.size()).get(document)
            && !document.get_array().get(rows) && !rows.begin().get(row) && !rows.end().get(end);
    }

    // Past the closing bracket there must be nothing: a batch that closes early is no batch.
    bool atEnd() { return document.current_location().error() == simdjson::OUT_OF_BOUNDS; }

    bool scanRow(simdjson::ondemand::value &value, JsonRowScanner &scanner)
    {
        Type type;
        if (value.type().get(type))
            return false;
        scanner.m_isObject = type == Type::object;
        if (!scanner.m_isObject) {
            Member ignored;
            return scanValue(value, 1, &ignored, scanner);
        }
        simdjson::ondemand::object object;
        bool asLayout = true;
        return !value.get_object().get(object) && JsonRowScan::eachOf(object, [&](simdjson::ondemand::field field) {
            const std::optional<QByteArrayView> name = nameOf(field, scanner, &asLayout);
            if (!name)
                return false;
            Member &member = scanner.m_members.emplace_back();
            member.name = *name;
            return scanValue(field.value(), 2, &member, scanner);
        }) && ((asLayout && scanner.m_members.size() == scanner.m_layout.size()) || scanner.acceptLayout());
    }

    // The rows of a table name their members alike: a name written as the last row's at its place was checked
    // with that row, and is taken as it is. Clears asLayout for any other.
    std::optional<QByteArrayView> nameOf(
        simdjson::ondemand::field &field, const JsonRowScanner &scanner, bool *asLayout)
    {
        const qsizetype index = scanner.m_members.size();
        if (*asLayout && index < scanner.m_layout.size()) {
            const char *name = reinterpret_cast<const char *>(field.key().raw());
            const QByteArrayView known = scanner.m_layout.at(index);
            if (bytesEnd - name > known.size() && name[known.size()] == '"'
                && std::memcmp(name, known.data(), size_t(known.size())) == 0)
                return QByteArrayView(name, known.size());
        }
        *asLayout = false;
        return JsonRowScan::plainName(field, bytesEnd);
    }

    static bool scanValue(simdjson::ondemand::value &value, int depth, Member *member, JsonRowScanner &scanner)
    {
        Type type;
        if (value.type().get(type))
            return false;
        if (type == Type::array)
            return scanArray(value, depth + 1, member, scanner);
        if (type != Type::object)
            return scanScalar(value, type, member);
        QJsonValue container;
        if (!scanContainer(value, false, depth + 1, &container))
            return false;
        keepContainer(container, member, scanner);
        return true;
    }

    static void keepContainer(const QJsonValue &container, Member *member, JsonRowScanner &scanner)
    {
        member->kind = Kind::Container;
        member->container = int(scanner.m_containers.size());
        scanner.m_containers.append(container);
    }

    // An array of whole numbers only (the path of every row of a table) is kept as its numbers, and made a JSON
    // value only when asked for; any other array is converted whole, as its first element that is no whole number
    // is met.
    static bool scanArray(simdjson::ondemand::value &value, int depth, Member *member, JsonRowScanner &scanner)
    {
        simdjson::ondemand::array array;
        if (depth > JsonRowScan::maxDepth || value.get_array().get(array))
            return false;
        const qsizetype first = scanner.m_integers.size();
        std::optional<QJsonArray> elements;
        const bool read = JsonRowScan::eachOf(array, [&](simdjson::ondemand::value element) {
            if (!elements) {
                Type type;
                int64_t integer = 0;
                if (element.type().get(type))
                    return false;
                if (type == Type::number && !element.get_int64().get(integer)) {
                    scanner.m_integers.append(integer);
                    return true;
                }
                elements = integersOf(scanner, first);
                scanner.m_integers.resize(first);
            }
            QJsonValue converted;
            if (!scanElement(element, depth, &converted))
                return false;
            elements->append(converted);
            return true;
        });
        if (!read)
            return false;
        if (elements) {
            keepContainer(*elements, member, scanner);
            return true;
        }
        member->kind = Kind::Integers;
        member->container = int(first);
        member->integer = scanner.m_integers.size() - first;
        return true;
    }

    static QJsonArray integersOf(const JsonRowScanner &scanner, qsizetype first, qsizetype count = -1)
    {
        const qsizetype end = count < 0 ? scanner.m_integers.size() : first + count;
        QJsonArray elements;
        for (qsizetype i = first; i < end; ++i)
            elements.append(QJsonValue(scanner.m_integers.at(i)));
        return elements;
    }

    // Converted as Qt's parser converts it.
    static bool scanScalar(simdjson::ondemand::value &value, Type type, Member *member)
    {
        switch (type) {
        case Type::string: {
            std::string_view text;
            if (value.get_string().get(text) || JsonRowScan::isUncertainText(text))
                return false;
            member->kind = Kind::String;
            member->text = JsonRowScan::viewOf(text);
            return true;
        }
        case Type::number:
            // Qt's parser keeps a whole number as one when it fits a qint64, any other as a double, and refuses the
            // infinite ones.
            if (int64_t integer = 0; !value.get_int64().get(integer)) {
                member->kind = Kind::Integer;
                member->integer = integer;
                return true;
            }
            member->kind = Kind::Real;
            return !value.get_double().get(member->real) && qIsFinite(member->real);
        case Type::boolean: {
            bool flag = false;
            if (value.get_bool().get(flag))
                return false;
            member->kind = flag ? Kind::True : Kind::False;
            return true;
        }
        case Type::null: {
            bool null = false;
            member->kind = Kind::Null;
            return !value.is_null().get(null) && null;
        }
        default:
            return false;
        }
    }

    // Converted whole: containers in a row are rare, and small (the path of a sensor is a list of four ids).
    static bool scanContainer(simdjson::ondemand::value &value, bool isArray, int depth, QJsonValue *out)
    {
        if (depth > JsonRowScan::maxDepth)
            return false;
        if (isArray) {
            simdjson::ondemand::array array;
            QJsonArray elements;
            const bool read
                = !value.get_array().get(array) && JsonRowScan::eachOf(array, [&](simdjson::ondemand::value element) {
                      QJsonValue converted;
                      if (!scanElement(element, depth, &converted))
                          return false;
                      elements.append(converted);
                      return true;
                  });
            *out = elements;
            return read;
        }
        simdjson::ondemand::object object;
        QJsonObject members;
        const bool read
            = !value.get_object().get(object) && JsonRowScan::eachOf(object, [&](simdjson::ondemand::field field) {
                  std::string_view name;
                  QJsonValue converted;
                  if (field.unescaped_key().get(name) || JsonRowScan::isUncertainText(name)
                      || !scanElement(field.value(), depth, &converted))
                      return false;
                  members.insert(QString::fromUtf8(name.data(), qsizetype(name.size())), converted);
                  return true;
              });
        *out = members;
        return read;
    }

    static bool scanElement(simdjson::ondemand::value &value, int depth, QJsonValue *out)
    {
        Type type;
        if (value.type().get(type))
            return false;
        if (type == Type::array || type == Type::object)
            return scanContainer(value, type == Type::array, depth + 1, out);
        Member member;
        if (!scanScalar(value, type, &member))
            return false;
        *out = scalarValue(member);
        return true;
    }
};

JsonRowScanner::JsonRowScanner(QByteArrayView rows)
    : m_walk(std::make_unique<Walk>(rows))
{ }

JsonRowScanner::~JsonRowScanner()
{
    std::unique_ptr<JsonRowScan::Workspace> workspace = std::move(m_walk->workspace);
    m_walk.reset();
    if (!JsonRowScan::spareWorkspace)
        JsonRowScan::spareWorkspace = std::move(workspace);
}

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

void JsonRowScanner::releaseThreadWorkspace()
{
    JsonRowScan::spareWorkspace.reset();
}

bool JsonRowScanner::decline()
{
    m_declined = true;
    m_isObject = false;
    m_members.clear();
    return false;
}

bool JsonRowScanner::next()
{
    if (m_declined)
        return false;
    Walk &walk = *m_walk;
    if (walk.started)
        ++walk.row;
    else if (!walk.start())
        return decline();
    m_members.clear();
    m_containers.clear();
    m_integers.clear();
    m_lookupCount = 0;
    if (!(walk.row != walk.end))
        return walk.atEnd() ? false : decline();
    simdjson::ondemand::value row;
    return (!(*walk.row).get(row) && walk.scanRow(row, *this)) || decline();
}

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
    ++m_layoutCount;
    return true;
}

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

QByteArrayView JsonRowScanner::utf8Text(QLatin1String key) const
{
    const int index = indexOf(key);
    if (index < 0 || m_members.at(index).kind != Kind::String)
        return {};
    return m_members.at(index).text;
}

JsonRowScanner::Integers JsonRowScanner::integers(QLatin1String key) const
{
    const int index = indexOf(key);
    if (index < 0 || m_members.at(index).kind != Kind::Integers)
        return {};
    const Member &member = m_members.at(index);
    return { m_integers.constData() + member.container, qsizetype(member.integer) };
}

QJsonValue JsonRowScanner::toValue(const Member &member) const
{
    switch (member.kind) {
    case Kind::Container:
        return m_containers.at(member.container);
    case Kind::Integers:
        return Walk::integersOf(*this, member.container, qsizetype(member.integer));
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
