#include "foundation/pixels/KernelSets.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace velmio;

namespace {

// A family of two kernels; each function says which set's it is.
struct TwoKernels {
    int (*first)();
    int (*second)();
};
int portableFirst() { return 0; }
int portableSecond() { return 10; }
int sse2First() { return 1; }
int avx2Second() { return 12; }

const TwoKernels kPortableKernels = {portableFirst, portableSecond};
const TwoKernels kSse2Kernels = {sse2First, nullptr};
const TwoKernels kAvx2Kernels = {nullptr, avx2Second};

} // namespace

TEST(KernelSets, NamesOfTheEnvironmentVariable) {
    const struct {
        const char* value;
        KernelSet set;
    } cases[] = {
        {"portable", KernelSet::Portable}, {"scalar", KernelSet::Portable}, {"sse2", KernelSet::Sse2},
        {"avx2", KernelSet::Avx2},         {"avx512", KernelSet::Avx512},   {nullptr, KernelSet::Avx512},
        {"", KernelSet::Avx512},           {"AVX2", KernelSet::Avx512},     {"neon", KernelSet::Avx512},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value ? c.value : "(unset)");
        EXPECT_EQ(KernelSets::parse(c.value), c.set);
    }
    for (KernelSet set : {KernelSet::Portable, KernelSet::Sse2, KernelSet::Avx2, KernelSet::Avx512})
        EXPECT_EQ(KernelSets::parse(KernelSets::name(set)), set);
    EXPECT_TRUE(KernelSets::runs(KernelSet::Portable));
}

// A set's table takes the kernels it leaves null from the next narrower set the family has;
// a family without the chosen set takes the widest narrower one the processor runs.
TEST(KernelSets, FamiliesFillInAndFallBackToNarrowerSets) {
    const KernelFamily<TwoKernels> family(kPortableKernels,
                                          {{KernelSet::Sse2, &kSse2Kernels}, {KernelSet::Avx2, &kAvx2Kernels}});
    const KernelFamily<TwoKernels> gappy(kPortableKernels,
                                         {{KernelSet::Sse2, nullptr}, {KernelSet::Avx2, &kAvx2Kernels}});
    const bool sse2 = KernelSets::runs(KernelSet::Sse2), avx2 = KernelSets::runs(KernelSet::Avx2);

    EXPECT_EQ(family.choose(KernelSet::Portable).table->first(), 0);
    EXPECT_EQ(family.table(KernelSet::Avx512), nullptr);
    if (sse2) {
        const TwoKernels* t = family.table(KernelSet::Sse2);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->first(), 1);
        EXPECT_EQ(t->second(), 10);
        EXPECT_EQ(family.choose(KernelSet::Sse2).set, KernelSet::Sse2);
        EXPECT_STREQ(family.choose(KernelSet::Sse2).name, "sse2");
    }
    if (avx2) {
        const TwoKernels* t = family.table(KernelSet::Avx2);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->first(), 1);
        EXPECT_EQ(t->second(), 12);
        EXPECT_EQ(family.choose(KernelSet::Avx512).set, KernelSet::Avx2);
        // Without an SSE2 table the AVX2 one fills in from the portable one.
        EXPECT_EQ(gappy.table(KernelSet::Avx2)->first(), 0);
    }
    // The gap falls back past itself.
    EXPECT_EQ(gappy.table(KernelSet::Sse2), nullptr);
    EXPECT_EQ(gappy.choose(KernelSet::Sse2).set, KernelSet::Portable);
    EXPECT_EQ(gappy.choose(KernelSet::Avx512).set, avx2 ? KernelSet::Avx2 : KernelSet::Portable);

    // What the tests compare: the portable table first, then every set run here, narrowest first.
    const auto running = family.running();
    ASSERT_EQ(running.size(), 1u + sse2 + avx2);
    EXPECT_EQ(running.front().set, KernelSet::Portable);
    EXPECT_EQ(running.back().set, avx2 ? KernelSet::Avx2 : sse2 ? KernelSet::Sse2 : KernelSet::Portable);
    EXPECT_EQ(family.chosen().set, family.choose(KernelSets::limit()).set);
}
