// The scanner's walk for processors with AVX2 (from 2013 on): this file alone is compiled for them
// (desktop/CMakeLists.txt), so that simdjson's on-demand code in it is its kernel for them, where the generic
// kernel takes a byte at a time.
#include "desktop/records/JsonRowKernelWalk.h"

JsonRowScanner::Kernel JsonRowScanner::haswellKernel()
{
    return JsonRowKernelWalk<JsonRowKernelTypes>::kernel();
}

static_assert(std::is_same_v<JsonRowKernelTypes::Parser, simdjson::haswell::ondemand::parser>,
    "compiled without the flags for the processors with AVX2");
