#pragma once
// KernelSets: the instruction sets the vector kernels come in, in one place: their names,
// which of them this processor runs, and the one VELMIO_CODEC_KERNELS asks for.
//
// A family of kernels (the JPEG codec's, the box codec's, the picture scaler's, the pixel
// operations') is a table of function pointers with one table per set: the portable one in
// the family's own file, each other set's in a file of its own (<Family><Set>.cpp, built
// with the set's options by cmake/VelmioKernelSets.cmake, a null table where the set is not
// built). KernelFamily holds a family's tables and chooses among them once; the callers take
// the chosen table per call or per frame, never per pixel. A set's file calls no inline
// function that other files compile too (this header's included): the linker keeps one copy,
// which could be the one built for the wider set.
//
// The environment variable VELMIO_CODEC_KERNELS names the set every family uses: "portable"
// (or "scalar", as it was called before), "sse2", "avx2" or "avx512". A family without that
// set, or a processor that does not run it, takes the widest narrower set there is, so that a
// processor with wider vectors can time what a narrower one runs (the sets give identical
// results). Unset or any other value: the widest set each family has and the processor runs.
// Read once.
//
// A new set takes: its name in KernelSet and KernelSets (name, runs, parse), a line with its
// options in cmake/VelmioKernelSets.cmake, and for each family that has it, its file and an
// entry in the list of the family's portable file. A set file that no family lists is never
// chosen: the viewer tests' KernelSetFiles test finds every set file in the tree and fails
// on one whose family does not have it built.
//
// Everything here is read-only after its first use; any thread may call it.

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <type_traits>
#include <utility>
#include <vector>

// A set's file ends with its family's pointer to its table, defined outside the file's
// VELMIO_KERNEL_SET_ENABLED part: &table where the set is built, else null (the table's
// name is then never looked up).
#ifdef VELMIO_KERNEL_SET_ENABLED
#define VELMIO_KERNEL_SET_TABLE(table) (&(table))
#else
#define VELMIO_KERNEL_SET_TABLE(table) nullptr
#endif

namespace velmio {

// Narrowest first: a family without the chosen set falls back along this order.
enum class KernelSet { Portable, Sse2, Avx2, Avx512 };
inline constexpr size_t kKernelSetCount = 4;

struct KernelSets {
    // "portable", "sse2", "avx2", "avx512".
    static const char* name(KernelSet set);
    // Whether this processor runs the set's instructions (the portable set: always).
    static bool runs(KernelSet set);
    // The set a value of VELMIO_CODEC_KERNELS names: null, unknown: the widest set.
    static KernelSet parse(const char* value);
    // The set VELMIO_CODEC_KERNELS names (read once).
    static KernelSet limit();
};

// The tables of one family, one per set. Table is the family's struct of kernels: function
// pointers only. A set's file need not vectorise every kernel: an entry its table leaves null
// is the next narrower set's (the portable table's own null entries stay null).
template <class Table>
class KernelFamily {
    using Words = std::array<uintptr_t, sizeof(Table) / sizeof(uintptr_t)>;
    static_assert(std::is_trivially_copyable_v<Table> && sizeof(Table) % sizeof(uintptr_t) == 0 &&
                  sizeof(void (*)()) == sizeof(uintptr_t));

public:
    struct Entry {
        KernelSet set;
        const char* name;
        const Table* table;
    };

    // The portable table and the other sets' (a null table: not built into this program).
    KernelFamily(const Table& portable, std::initializer_list<std::pair<KernelSet, const Table*>> others) {
        m_tables[0] = portable;
        m_built[0] = true;
        for (const auto& [set, table] : others) {
            if (table) {
                m_tables[static_cast<size_t>(set)] = *table;
                m_built[static_cast<size_t>(set)] = true;
            }
        }
        size_t narrower = 0;
        for (size_t i = 1; i < kKernelSetCount; ++i) {
            if (!m_built[i])
                continue;
            Words own = std::bit_cast<Words>(m_tables[i]);
            const Words base = std::bit_cast<Words>(m_tables[narrower]);
            for (size_t k = 0; k < own.size(); ++k)
                if (own[k] == 0)
                    own[k] = base[k];
            m_tables[i] = std::bit_cast<Table>(own);
            narrower = i;
        }
        m_chosen = choose(KernelSets::limit());
    }

    // The table of set, null when the family has none built or the processor does not run it.
    const Table* table(KernelSet set) const {
        const size_t i = static_cast<size_t>(set);
        return m_built[i] && KernelSets::runs(set) ? &m_tables[i] : nullptr;
    }
    // The widest table of a set up to limit that the processor runs.
    Entry choose(KernelSet limit) const {
        for (size_t i = static_cast<size_t>(limit); i > 0; --i)
            if (const Table* t = table(static_cast<KernelSet>(i)))
                return entry(static_cast<KernelSet>(i), t);
        return entry(KernelSet::Portable, &m_tables[0]);
    }
    // Whether this program has the set's table (built in, whatever the processor runs).
    bool built(KernelSet set) const { return m_built[static_cast<size_t>(set)]; }
    // The table to use: choose(KernelSets::limit()).
    const Entry& chosen() const { return m_chosen; }
    // Every table the processor runs, the portable one first: what the tests compare.
    std::vector<Entry> running() const {
        std::vector<Entry> all;
        for (size_t i = 0; i < kKernelSetCount; ++i)
            if (const Table* t = table(static_cast<KernelSet>(i)))
                all.push_back(entry(static_cast<KernelSet>(i), t));
        return all;
    }

private:
    static Entry entry(KernelSet set, const Table* table) { return {set, KernelSets::name(set), table}; }

    std::array<Table, kKernelSetCount> m_tables{};
    std::array<bool, kKernelSetCount> m_built{};
    Entry m_chosen{};
};

} // namespace velmio
