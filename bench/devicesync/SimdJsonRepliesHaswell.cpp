// The benchmark's simdjson walk for processors with AVX2: this file alone is compiled for them
// (bench/devicesync/CMakeLists.txt).
#include "bench/devicesync/SimdJsonRepliesWalk.h"

static_assert(std::is_same_v<simdjson::ondemand::parser, simdjson::haswell::ondemand::parser>,
    "compiled without the flags for the processors with AVX2");

bool walkRepliesWithHaswellKernel(const QList<QByteArray> &replies)
{
    return walkReplies(replies);
}
