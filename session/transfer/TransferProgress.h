#pragma once
// TransferProgress: the figures a file manager reports for one participant's transfer (the
// arguments of the listeners' *TotalProgressUpdate): files in the transfer, the file being
// moved now and how many are, and the percentages of the whole and of that file.
//
// Plain value; computed on the caller's thread from state it guards.

#include <QString>

#include <cstdint>

namespace velmio {

struct TransferProgress {
    int files = 0;        // files of the transfer; 0 while its total size is not known
    QString current;      // name of the last active file, empty when none is
    int active = 0;       // files in transfer now
    int totalPercent = 0; // done of total
    int filePercent = 0;  // done of the current file's size

    // files: a container of (smart) pointers to records with name, size, done and active.
    template <class Files>
    static TransferProgress of(const Files& files, int64_t done, int64_t total) {
        TransferProgress p;
        for (const auto& f : files) {
            if (f->active) {
                ++p.active;
                p.current = f->name;
                p.filePercent = percent(f->done, f->size);
            }
        }
        p.files = total > 0 ? static_cast<int>(files.size()) : 0;
        p.totalPercent = percent(done, total);
        return p;
    }

    // Whole percent of size that done is; 0 for an unknown (non-positive) size.
    static int percent(int64_t done, int64_t size) { return size > 0 ? static_cast<int>(done * 100 / size) : 0; }
};

} // namespace velmio
