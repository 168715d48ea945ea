#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <simdjson.h>

// The simdjson floor of the device sync's benchmark: every member of the replies visited, every number converted and
// every text made a QString, without building anything: the least a reader that makes records of the replies must
// do. simdjson builds its on-demand code for the processor its including file is compiled for, so the walk is
// compiled once for any processor (bench_devicesync.cpp) and once for processors with AVX2
// (SimdJsonRepliesHaswell.cpp), as the client's reader is. Each including file has its own copy of the walk, of its own
// kernel.

// The walk of the processors with AVX2; false when simdjson refused a reply. Only where simdjson finds AVX2.
bool walkRepliesWithHaswellKernel(const QList<QByteArray> &replies);

namespace {

template<typename Items, typename Visit> bool visitEach(Items &items, Visit visit)
{
    for (auto found : items) {
        if (found.error() || !visit(std::move(found).value_unsafe()))
            return false;
    }
    return true;
}

// False when simdjson refuses the value.
bool visit(simdjson::ondemand::value value, qsizetype *texts)
{
    using Type = simdjson::ondemand::json_type;
    Type type;
    if (value.type().get(type))
        return false;
    switch (type) {
    case Type::object: {
        simdjson::ondemand::object object;
        return !value.get_object().get(object)
            && visitEach(object, [texts](simdjson::ondemand::field field) { return visit(field.value(), texts); });
    }
    case Type::array: {
        simdjson::ondemand::array array;
        return !value.get_array().get(array)
            && visitEach(array, [texts](simdjson::ondemand::value element) { return visit(element, texts); });
    }
    case Type::string: {
        std::string_view text;
        if (value.get_string().get(text))
            return false;
        *texts += QString::fromUtf8(text.data(), qsizetype(text.size())).size();
        return true;
    }
    case Type::number: {
        simdjson::ondemand::number number;
        return !value.get_number().get(number);
    }
    case Type::boolean: {
        bool flag = false;
        return !value.get_bool().get(flag);
    }
    case Type::null: {
        bool null = false;
        return !value.is_null().get(null);
    }
    }
    return false;
}

bool walkWithSimdJson(simdjson::ondemand::parser &parser, const QByteArray &reply, qsizetype *texts)
{
    simdjson::ondemand::document document;
    simdjson::ondemand::value root;
    return !parser.iterate(reply.constData(), size_t(reply.size()), size_t(reply.capacity())).get(document)
        && !document.get_value().get(root) && visit(root, texts);
}

// With the kernel the including file compiles simdjson for; false when simdjson refused a reply.
bool walkReplies(const QList<QByteArray> &replies)
{
    simdjson::ondemand::parser walker;
    qsizetype texts = 0;
    bool walked = true;
    for (const QByteArray &reply : replies)
        walked = walkWithSimdJson(walker, reply, &texts) && walked;
    return walked;
}

} // namespace
