// Every file of a vector kernel set in the tree is in its family's list: a set file that its
// family's portable file does not name compiles and links but is never chosen or compared.
#include "engine/codec/BoxKernels.h"
#include "engine/codec/JpegKernels.h"
#include "engine/viewer/PictureScaler.h"
#include "foundation/pixels/KernelSets.h"
#include "foundation/pixels/PixelKernels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace velmio {
namespace {

// A family by the stem of its files (<Stem><Set>.cpp): whether a set's table is built in.
using BuiltSet = std::function<bool(KernelSet)>;
template <class Family>
BuiltSet builtIn(const Family& family) {
    return [&family](KernelSet set) { return family.built(set); };
}

// "sse2" -> "Sse2": the suffix of a set's files.
std::string fileSuffix(KernelSet set) {
    std::string suffix = KernelSets::name(set);
    suffix[0] = static_cast<char>(suffix[0] - 'a' + 'A');
    return suffix;
}

struct SetFile {
    std::string path; // relative to the source root
    std::string stem;
    KernelSet set;
};

// The set files of the tree's libraries (tests, benchmarks and build folders left out).
std::vector<SetFile> setFilesInTree(const std::filesystem::path& root) {
    std::vector<SetFile> files;
    for (const char* top : {"foundation", "engine", "session", "platform", "app", "testservice", "tools"}) {
        if (!std::filesystem::is_directory(root / top))
            continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / top)) {
            const std::string name = entry.path().filename().string();
            if (!entry.is_regular_file() || entry.path().extension() != ".cpp")
                continue;
            const std::string base = name.substr(0, name.size() - 4);
            for (size_t i = 1; i < kKernelSetCount; ++i) {
                const auto set = static_cast<KernelSet>(i);
                const std::string suffix = fileSuffix(set);
                if (base.size() > suffix.size() && base.ends_with(suffix))
                    files.push_back({std::filesystem::relative(entry.path(), root).string(),
                                     base.substr(0, base.size() - suffix.size()), set});
            }
        }
    }
    return files;
}

std::set<std::string> builtSetSuffixes() {
    std::set<std::string> built;
    const std::string list = VELMIO_BUILT_KERNEL_SETS; // "Sse2,Avx2,Avx512", empty for portable alone
    size_t from = 0;
    while (from < list.size()) {
        const size_t to = std::min(list.find(',', from), list.size());
        built.insert(list.substr(from, to - from));
        from = to + 1;
    }
    return built;
}

TEST(KernelSetFiles, EverySetFileInTheTreeIsBuiltIntoItsFamily) {
    const std::map<std::string, BuiltSet> families = {
        {"PixelKernels", builtIn(PixelKernels::family())},
        {"BoxKernels", builtIn(BoxKernels::family())},
        {"JpegKernels", builtIn(JpegKernels::family())},
        {"PictureScaler", builtIn(PictureScaler::family())},
    };
    const std::set<std::string> built = builtSetSuffixes();
    const std::vector<SetFile> files = setFilesInTree(VELMIO_SOURCE_ROOT);
    ASSERT_FALSE(files.empty()) << "no set files under " << VELMIO_SOURCE_ROOT;

    std::map<std::string, std::set<KernelSet>> found;
    for (const SetFile& file : files) {
        SCOPED_TRACE(file.path);
        const auto family = families.find(file.stem);
        ASSERT_NE(family, families.end()) << "a family this test does not know: add it to the list above";
        found[file.stem].insert(file.set);
        // Built where the configuration builds the set, a null table where it does not.
        EXPECT_EQ(family->second(file.set), built.count(fileSuffix(file.set)) > 0)
            << "the family's portable file must list " << fileSuffix(file.set);
    }
    // And no family has a set built without a file of it in the tree.
    for (const auto& [stem, isBuilt] : families) {
        for (size_t i = 1; i < kKernelSetCount; ++i) {
            const auto set = static_cast<KernelSet>(i);
            if (isBuilt(set)) {
                EXPECT_TRUE(found[stem].count(set)) << stem << " " << fileSuffix(set);
            }
        }
    }
}

} // namespace
} // namespace velmio
