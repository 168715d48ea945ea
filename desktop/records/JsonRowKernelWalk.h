#pragma once

#include "desktop/records/JsonRowScanner.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QtNumeric>
#include <cstring>
#include <optional>
#include <simdjson.h>
#include <vector>

// The walk of a JsonRowScanner through simdjson's on-demand parser, written once for every kernel of the parser:
// simdjson builds its on-demand code for the processor its file is compiled for, so each file that compiles this
// walk for another processor passes the types of its own kernel as Kernel (see JsonRowKernelTypes below).
template<typename Kernel> class JsonRowKernelWalk : public JsonRowScanner::Walk
{
public:
    explicit JsonRowKernelWalk(QByteArrayView rows)
        : m_workspace(spareWorkspace ? std::move(spareWorkspace) : std::make_unique<Workspace>())
    {
        std::vector<char> &bytes = m_workspace->bytes;
        // Inside an array, so that the batch is one document; the parser reads a little past the end.
        const size_t length = size_t(rows.size()) + 2;
        bytes.resize(length + simdjson::SIMDJSON_PADDING);
        bytes[0] = '[';
        std::memcpy(bytes.data() + 1, rows.data(), size_t(rows.size()));
        bytes[length - 1] = ']';
        m_bytesEnd = bytes.data() + length;
    }

    ~JsonRowKernelWalk() override
    {
        if (!spareWorkspace)
            spareWorkspace = std::move(m_workspace);
    }

    static JsonRowScanner::Kernel kernel() { return { &walk, &releaseThreadWorkspace }; }

    Step next(JsonRowScanner &scanner) override
    {
        if (m_started)
            ++m_row;
        else if (!start())
            return Step::Refused;
        scanner.clearRow();
        if (!(m_row != m_end))
            return atEnd() ? Step::End : Step::Refused;
        typename Kernel::Value row;
        return !(*m_row).get(row) && scanRow(row, scanner) ? Step::Row : Step::Refused;
    }

private:
    using Type = typename Kernel::Type;

    static std::unique_ptr<JsonRowScanner::Walk> walk(QByteArrayView rows)
    {
        return std::make_unique<JsonRowKernelWalk>(rows);
    }
    static void releaseThreadWorkspace() { spareWorkspace.reset(); }
    using Member = JsonRowScanner::Member;
    using Kind = JsonRowScanner::Kind;

    // The parser and the padded copy of the bytes it walks stay for the thread's next batch: made for every batch,
    // their memory would be fresh pages every time.
    struct Workspace
    {
        typename Kernel::Parser parser;
        std::vector<char> bytes;
    };
    static thread_local std::unique_ptr<Workspace> spareWorkspace;

    // Far below Qt parser's own limit: rows of a real table are two levels deep.
    static constexpr int maxDepth = 32;

    bool start()
    {
        m_started = true;
        std::vector<char> &bytes = m_workspace->bytes;
        typename Kernel::Array rows;
        return !m_workspace->parser.iterate(bytes.data(), size_t(m_bytesEnd - bytes.data()), bytes.size())
                    .get(m_document)
            && !m_document.get_array().get(rows) && !rows.begin().get(m_row) && !rows.end().get(m_end);
    }

    // Past the closing bracket there must be nothing: a batch that closes early is no batch.
    bool atEnd() { return m_document.current_location().error() == simdjson::OUT_OF_BOUNDS; }

    // Each element of an array, or member of an object, in order: false as soon as one is refused.
    template<typename Items, typename Each> static bool eachOf(Items &items, Each each)
    {
        for (auto found : items) {
            if (found.error() || !each(std::move(found).value_unsafe()))
                return false;
        }
        return true;
    }

    static QByteArrayView viewOf(std::string_view text) { return QByteArrayView(text.data(), qsizetype(text.size())); }

    bool scanRow(typename Kernel::Value &value, JsonRowScanner &scanner)
    {
        Type type;
        if (value.type().get(type))
            return false;
        scanner.m_isObject = type == Type::object;
        if (!scanner.m_isObject) {
            Member ignored;
            return scanValue(value, 1, &ignored, scanner);
        }
        typename Kernel::Object object;
        bool asLayout = true;
        return !value.get_object().get(object) && eachOf(object, [&](typename Kernel::Field field) {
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
    std::optional<QByteArrayView> nameOf(typename Kernel::Field &field, const JsonRowScanner &scanner, bool *asLayout)
    {
        const qsizetype index = scanner.m_members.size();
        if (*asLayout && index < scanner.m_layout.size()) {
            const char *name = reinterpret_cast<const char *>(field.key().raw());
            const QByteArrayView known = scanner.m_layout.at(index);
            if (m_bytesEnd - name > known.size() && name[known.size()] == '"' && sameName(name, known))
                return QByteArrayView(name, known.size());
        }
        *asLayout = false;
        return plainName(field);
    }

    // Whether the name at the given bytes starts with the known name's bytes, compared a word at a time where both
    // are short: a row has dozens of members, each compared so, and a call of memcmp for each cost more than the
    // comparison. Both lie in the padded copy of the batch, which holds a word's bytes after any name in it.
    static bool sameName(const char *name, QByteArrayView known)
    {
        const qsizetype size = known.size();
        if (Q_BYTE_ORDER != Q_LITTLE_ENDIAN || size > 16)
            return std::memcmp(name, known.data(), size_t(size)) == 0;
        quint64 first = 0;
        quint64 other = 0;
        std::memcpy(&first, name, sizeof(first));
        std::memcpy(&other, known.data(), sizeof(other));
        if (size <= 8) {
            const quint64 mask = size == 8 ? ~quint64(0) : (quint64(1) << (8 * size)) - 1;
            return ((first ^ other) & mask) == 0;
        }
        quint64 last = 0;
        quint64 otherLast = 0;
        std::memcpy(&last, name + size - 8, sizeof(last));
        std::memcpy(&otherLast, known.data() + size - 8, sizeof(otherLast));
        return first == other && last == otherLast;
    }

    // The name of a row's member as written: one written with escapes may still match a read name, which Qt's
    // parser decides then. Empty when escaped.
    std::optional<QByteArrayView> plainName(typename Kernel::Field &field) const
    {
        const char *name = reinterpret_cast<const char *>(field.key().raw());
        const auto *close = static_cast<const char *>(std::memchr(name, '"', size_t(m_bytesEnd - name)));
        if (!close || std::memchr(name, '\\', size_t(close - name)))
            return std::nullopt;
        const QByteArrayView text(name, close - name);
        if (JsonRowScanner::isUncertainText(text))
            return std::nullopt;
        return text;
    }

    static bool scanValue(typename Kernel::Value &value, int depth, Member *member, JsonRowScanner &scanner)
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
        scanner.keepContainer(container, member);
        return true;
    }

    // An array of whole numbers only (the path of every row of a table) is kept as its numbers, and made a JSON
    // value only when asked for; any other array is converted whole, as its first element that is no whole number
    // is met.
    static bool scanArray(typename Kernel::Value &value, int depth, Member *member, JsonRowScanner &scanner)
    {
        typename Kernel::Array array;
        if (depth > maxDepth || value.get_array().get(array))
            return false;
        const qsizetype first = scanner.m_integers.size();
        std::optional<QJsonArray> elements;
        const bool read = eachOf(array, [&](typename Kernel::Value element) {
            if (!elements) {
                Type type;
                int64_t integer = 0;
                if (element.type().get(type))
                    return false;
                if (type == Type::number && !element.get_int64().get(integer)) {
                    scanner.m_integers.append(integer);
                    return true;
                }
                elements = scanner.integersOf(first, scanner.m_integers.size() - first);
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
            scanner.keepContainer(*elements, member);
            return true;
        }
        member->kind = Kind::Integers;
        member->container = int(first);
        member->integer = scanner.m_integers.size() - first;
        return true;
    }

    // Converted as Qt's parser converts it.
    static bool scanScalar(typename Kernel::Value &value, Type type, Member *member)
    {
        switch (type) {
        case Type::string: {
            std::string_view text;
            if (value.get_string().get(text) || JsonRowScanner::isUncertainText(viewOf(text)))
                return false;
            member->kind = Kind::String;
            member->text = viewOf(text);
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
    static bool scanContainer(typename Kernel::Value &value, bool isArray, int depth, QJsonValue *out)
    {
        if (depth > maxDepth)
            return false;
        if (isArray) {
            typename Kernel::Array array;
            QJsonArray elements;
            const bool read = !value.get_array().get(array) && eachOf(array, [&](typename Kernel::Value element) {
                QJsonValue converted;
                if (!scanElement(element, depth, &converted))
                    return false;
                elements.append(converted);
                return true;
            });
            *out = elements;
            return read;
        }
        typename Kernel::Object object;
        QJsonObject members;
        const bool read = !value.get_object().get(object) && eachOf(object, [&](typename Kernel::Field field) {
            std::string_view name;
            QJsonValue converted;
            if (field.unescaped_key().get(name) || JsonRowScanner::isUncertainText(viewOf(name))
                || !scanElement(field.value(), depth, &converted))
                return false;
            members.insert(QString::fromUtf8(name.data(), qsizetype(name.size())), converted);
            return true;
        });
        *out = members;
        return read;
    }

    static bool scanElement(typename Kernel::Value &value, int depth, QJsonValue *out)
    {
        Type type;
        if (value.type().get(type))
            return false;
        if (type == Type::array || type == Type::object)
            return scanContainer(value, type == Type::array, depth + 1, out);
        Member member;
        if (!scanScalar(value, type, &member))
            return false;
        *out = JsonRowScanner::scalarValue(member);
        return true;
    }

    // Declared first, so that it goes last: the document below reads the parser's buffer until it goes.
    std::unique_ptr<Workspace> m_workspace;
    // The walk keeps the document it reads: the texts of the rows stay in the parser's buffer until the walk goes.
    typename Kernel::Document m_document;
    typename Kernel::ArrayIterator m_row;
    typename Kernel::ArrayIterator m_end;
    // Where the bytes end, for the look for a name's closing quote.
    const char *m_bytesEnd = nullptr;
    bool m_started = false;
};

template<typename Kernel>
thread_local std::unique_ptr<typename JsonRowKernelWalk<Kernel>::Workspace> JsonRowKernelWalk<Kernel>::spareWorkspace;

namespace {

// The on-demand types of the kernel that the including file compiles simdjson for: a type of each file's own, so
// that the walks of two kernels never share a function the linker could pick for either.
struct JsonRowKernelTypes
{
    using Parser = simdjson::ondemand::parser;
    using Document = simdjson::ondemand::document;
    using Value = simdjson::ondemand::value;
    using Object = simdjson::ondemand::object;
    using Array = simdjson::ondemand::array;
    using Field = simdjson::ondemand::field;
    using ArrayIterator = simdjson::ondemand::array_iterator;
    using Type = simdjson::ondemand::json_type;
};

} // namespace
