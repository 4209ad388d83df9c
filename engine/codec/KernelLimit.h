#pragma once
// kernelLimit: the widest set of vector kernels the codec may choose. By default every set
// the processor runs; the environment variable VELMIO_CODEC_KERNELS set to "scalar", "sse2"
// or "avx2" holds the choice to that set or a narrower one, so that a processor with wider
// vectors can time what a narrower one runs (the sets give identical results). Read once.

#include <cstdlib>
#include <cstring>

namespace velmio {

enum class KernelLimit { Scalar, Sse2, Avx2, Any };

inline KernelLimit kernelLimit() {
    static const KernelLimit limit = [] {
        const char* value = std::getenv("VELMIO_CODEC_KERNELS");
        if (!value)
            return KernelLimit::Any;
        if (std::strcmp(value, "scalar") == 0)
            return KernelLimit::Scalar;
        if (std::strcmp(value, "sse2") == 0)
            return KernelLimit::Sse2;
        if (std::strcmp(value, "avx2") == 0)
            return KernelLimit::Avx2;
        return KernelLimit::Any;
    }();
    return limit;
}

} // namespace velmio
