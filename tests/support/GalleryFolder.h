#pragma once
// Where the tests of a build write what anyone may look at: gallery/ of the build folder the
// running test program belongs to. The folder is found at run time, walking up from the
// program's own folder to the one that holds CMakeCache.txt, so a copied or moved build
// writes into its own folder, never into the one it was built in.

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace velmio::test {

// The build folder of the running program; its own folder when no CMakeCache.txt is found.
inline std::filesystem::path buildFolder() {
    std::error_code error;
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return std::filesystem::current_path(error);
    for (std::filesystem::path at = program.parent_path(); !at.empty() && at != at.root_path(); at = at.parent_path()) {
        if (std::filesystem::exists(at / "CMakeCache.txt", error))
            return at;
    }
    return program.parent_path();
}

// gallery/ (or gallery/<sub>) of that build folder, created when missing.
// gallery/<code>/ instead when VELMIO_GALLERY_LANGUAGE names a language (see GalleryLanguage.h).
inline std::string galleryFolder(const std::string& sub = std::string()) {
    std::filesystem::path folder = buildFolder() / "gallery";
    if (const char* language = std::getenv("VELMIO_GALLERY_LANGUAGE"); language != nullptr && *language != '\0')
        folder /= language;
    if (!sub.empty())
        folder /= sub;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    return folder.string();
}

} // namespace velmio::test
