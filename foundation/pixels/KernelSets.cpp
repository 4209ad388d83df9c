#include "foundation/pixels/KernelSets.h"

#include <cstdlib>
#include <cstring>

namespace velmio {

namespace {

constexpr const char* kNames[kKernelSetCount] = {"portable", "sse2", "avx2", "avx512"};

// The processor checks, once. Every vector set so far is an x86 one; elsewhere only the
// portable set runs.
std::array<bool, kKernelSetCount> processorRuns() {
    std::array<bool, kKernelSetCount> runs{};
    runs[static_cast<size_t>(KernelSet::Portable)] = true;
#if defined(__x86_64__) || defined(__i386__)
    __builtin_cpu_init();
    runs[static_cast<size_t>(KernelSet::Sse2)] = __builtin_cpu_supports("sse2");
    // The AVX2 files are built for BMI1 and BMI2 too.
    const bool avx2 = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi") && __builtin_cpu_supports("bmi2");
    runs[static_cast<size_t>(KernelSet::Avx2)] = avx2;
    runs[static_cast<size_t>(KernelSet::Avx512)] = avx2 && __builtin_cpu_supports("avx512f") &&
                                                   __builtin_cpu_supports("avx512bw") &&
                                                   __builtin_cpu_supports("avx512dq") &&
                                                   __builtin_cpu_supports("avx512vl");
#endif
    return runs;
}

} // namespace

const char* KernelSets::name(KernelSet set) { return kNames[static_cast<size_t>(set)]; }

bool KernelSets::runs(KernelSet set) {
    static const std::array<bool, kKernelSetCount> runs = processorRuns();
    return runs[static_cast<size_t>(set)];
}

KernelSet KernelSets::parse(const char* value) {
    if (value) {
        if (std::strcmp(value, "scalar") == 0)
            return KernelSet::Portable;
        for (size_t i = 0; i < kKernelSetCount; ++i)
            if (std::strcmp(value, kNames[i]) == 0)
                return static_cast<KernelSet>(i);
    }
    return static_cast<KernelSet>(kKernelSetCount - 1);
}

KernelSet KernelSets::limit() {
    static const KernelSet limit = parse(std::getenv("VELMIO_CODEC_KERNELS"));
    return limit;
}

} // namespace velmio
