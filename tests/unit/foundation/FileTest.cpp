#include "foundation/base/File.h"
#include "foundation/base/Exception.h"
#include "foundation/base/FileUtil.h"

#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace velmio;
using velmio::test::TempFolder;

namespace {

void touch(const std::string& path, const std::string& content = "x") {
    ASSERT_TRUE(writeFile(path.c_str(), content.data(), static_cast<int>(content.size())));
}

bool exists(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

// Runs the body with the current directory set to dir, then goes back.
class ChangeDirectory {
public:
    explicit ChangeDirectory(const std::string& dir) : m_old(::getcwd(nullptr, 0)) {
        EXPECT_EQ(::chdir(dir.c_str()), 0);
    }
    ~ChangeDirectory() {
        EXPECT_EQ(::chdir(m_old), 0);
        std::free(m_old);
    }

private:
    char* m_old;
};

} // namespace

TEST(FileUtil, WholeFileRoundTripKeepsEveryByte) {
    TempFolder dir;
    std::string path = dir / "data.bin";
    const char bytes[] = {'a', 0, 'b', '\r', '\n', static_cast<char>(0xff)};
    ASSERT_TRUE(writeFile(path.c_str(), bytes, sizeof bytes));
    EXPECT_EQ(fileSize(path.c_str()), 6);
    String out;
    ASSERT_TRUE(readFile(path.c_str(), out));
    ASSERT_EQ(out.length(), 6);
    EXPECT_EQ(std::memcmp(out.data(), bytes, 6), 0);

    // Rewriting truncates.
    ASSERT_TRUE(writeFile(path.c_str(), "xy", 2));
    ASSERT_TRUE(readFile(path.c_str(), out));
    EXPECT_EQ(out, "xy");

    // Created files are private to the owner and not inherited by child programs.
    struct stat st;
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    int fd = openFile(path.c_str(), File::ReadFlags);
    ASSERT_NE(fd, -1);
    EXPECT_TRUE(::fcntl(fd, F_GETFD) & FD_CLOEXEC);
    ::close(fd);
}

TEST(FileUtil, EmptyMissingAndUnreadableFilesReadAsFailure) {
    TempFolder dir;
    std::string empty = dir / "empty";
    ASSERT_TRUE(writeFile(empty.c_str(), "old", 3));
    ASSERT_TRUE(writeFile(empty.c_str(), nullptr, 0)); // zero bytes truncates and succeeds
    EXPECT_EQ(fileSize(empty.c_str()), 0);

    String out("left over");
    EXPECT_FALSE(readFile(empty.c_str(), out));
    EXPECT_TRUE(out.isEmpty());
    out = "left over";
    EXPECT_FALSE(readFile((dir / "missing").c_str(), out));
    EXPECT_TRUE(out.isEmpty());
    EXPECT_FALSE(readFile(dir.path().c_str(), out)); // a folder
    EXPECT_FALSE(readFile(nullptr, out));

    EXPECT_FALSE(writeFile((dir / "no/such/folder").c_str(), "x", 1));
    EXPECT_FALSE(writeFile((dir / "negative").c_str(), "x", -1));
    EXPECT_FALSE(exists(dir / "negative"));
    EXPECT_EQ(fileSize(nullptr), -1);
    EXPECT_EQ(fileSize((dir / "missing").c_str()), 0);
}

TEST(FileUtil, FilesBeyondTwoGibibytesAreRefusedNotTruncated) {
    TempFolder dir;
    std::string path = dir / "huge";
    const int64_t size = (int64_t(1) << 31) + 1; // sparse: costs no disk space
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT, 0600);
    ASSERT_NE(fd, -1);
    ASSERT_EQ(::ftruncate(fd, size), 0);
    ::close(fd);

    EXPECT_EQ(fileSize(path.c_str()), size);
    String out;
    EXPECT_FALSE(readFile(path.c_str(), out));
    EXPECT_TRUE(out.isEmpty());
}

TEST(File, ShortWriteIsReportedNotTakenForSuccess) {
    TempFolder dir;
    std::string path = dir / "limited";
    // A file size limit makes the kernel accept only part of the write, then refuse the rest.
    struct rlimit old;
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limited = old;
    limited.rlim_cur = 100;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);

    std::string data(200, 'z');
    bool threw = false;
    try {
        File file;
        file.open(path.c_str(), File::WriteFlags);
        file.write(data.data(), 200);
    } catch (const FileCantWriteException&) {
        threw = true;
    }
    bool whole = writeFile(path.c_str(), data.data(), 200);

    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_TRUE(threw);
    EXPECT_FALSE(whole);
    EXPECT_EQ(fileSize(path.c_str()), 100); // the part that went through
}

TEST(File, ReadCollectsPiecesAndFailsWhenTheInputEndsEarly) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    File file;
    file.open(("/proc/self/fd/" + std::to_string(fds[0])).c_str(), File::ReadFlags);
    ::close(fds[0]);
    std::thread writer([w = fds[1]] {
        EXPECT_EQ(::write(w, "abcd", 4), 4);
        std::this_thread::sleep_for(std::chrono::milliseconds(20)); // the second piece comes later
        EXPECT_EQ(::write(w, "efghij", 6), 6);
        ::close(w);
    });
    char buffer[11] = {};
    EXPECT_EQ(file.read(buffer, 10), 10);
    writer.join();
    EXPECT_STREQ(buffer, "abcdefghij");
    EXPECT_THROW(file.read(buffer, 1), FileCantReadException);
}

TEST(File, FailuresThrowTheMatchingException) {
    TempFolder dir;
    File file;
    EXPECT_THROW(file.open((dir / "missing").c_str(), File::ReadFlags), FileCantOpenException);
    EXPECT_THROW(file.open((dir / "no/folder").c_str(), File::WriteFlags), FileCantCreateException);
    EXPECT_THROW(file.open((dir / "no/folder").c_str(), File::AppendFlags), FileCantOpenException);
    EXPECT_FALSE(file.isOpen());
    char c = 0;
    EXPECT_THROW(file.write("x", 1), FileCantWriteException);
    EXPECT_THROW(file.read(&c, 1), FileCantReadException);
    EXPECT_NO_THROW(file.close()); // closing a closed file does nothing

    file.open((dir / "f").c_str(), File::WriteFlags);
    EXPECT_THROW(file.write("x", -1), FileCantWriteException);
    EXPECT_THROW(file.read(&c, -1), FileCantReadException);
}

TEST(File, AppendModeAddsToTheEnd) {
    TempFolder dir;
    std::string path = dir / "log";
    for (const char* piece : {"one ", "two"}) {
        File file;
        file.open(path.c_str(), File::AppendFlags);
        EXPECT_EQ(file.write(piece, static_cast<int>(std::strlen(piece))), static_cast<int>(std::strlen(piece)));
        file.close();
        EXPECT_FALSE(file.isOpen());
    }
    String out;
    ASSERT_TRUE(readFile(path.c_str(), out));
    EXPECT_EQ(out, "one two");
}

TEST(FileUtil, PathsAreMadeAbsoluteAgainstTheCurrentDirectory) {
    TempFolder dir;
    ::mkdir((dir / "sub").c_str(), 0700);
    ASSERT_EQ(::symlink((dir / "sub").c_str(), (dir / "link").c_str()), 0);
    ChangeDirectory cd(dir.path());
    std::string cwd = currentDirectory().c_str();
    char* real = ::realpath(dir.path().c_str(), nullptr);
    EXPECT_EQ(cwd, real);
    std::free(real);

    EXPECT_EQ(absolutePath(nullptr), "");
    EXPECT_EQ(absolutePath(""), "");
    EXPECT_EQ(absolutePath("/etc/passwd"), "/etc/passwd");
    EXPECT_EQ(std::string(absolutePath("a/b.txt").c_str()), cwd + "/a/b.txt");

    EXPECT_EQ(fullPath(nullptr), "");
    EXPECT_EQ(std::string(fullPath("link/../sub/./").c_str()), cwd + "/sub");          // existing: resolved
    EXPECT_EQ(std::string(fullPath("link").c_str()), cwd + "/sub");                    // links followed
    EXPECT_EQ(std::string(fullPath("new//x/./../y.txt").c_str()), cwd + "/new/y.txt"); // not there yet
    EXPECT_EQ(fullPath("/../.."), "/");

    // Relative names reach the same files as their absolute forms.
    touch("rel.txt", "abc");
    EXPECT_EQ(fileSize((cwd + "/rel.txt").c_str()), 3);
    EXPECT_EQ(fileAttributes("rel.txt"), FileExists | FileIsFile);
}

TEST(FileUtil, AttributesTellFilesFoldersAndHiddenNames) {
    TempFolder dir;
    ::mkdir((dir / ".hidden").c_str(), 0700);
    touch(dir / ".profile");
    touch(dir / "plain");
    ASSERT_EQ(::symlink((dir / "gone").c_str(), (dir / "dangling").c_str()), 0);

    struct Case {
        std::string path;
        int attributes;
    } cases[] = {
        {dir / "missing", 0},         {dir / "plain", 1 + 2},        {dir.path(), 1 + 4},
        {dir / ".hidden", 1 + 4 + 8}, {dir / ".hidden/", 1 + 4 + 8}, {dir / ".profile", 1 + 2 + 8},
        {dir / ".", 1 + 4},           {dir / ".hidden/..", 1 + 4},   {dir / "dangling", 1 + 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fileAttributes(c.path.c_str()), c.attributes) << c.path;
    EXPECT_EQ(fileAttributes(nullptr), 0);
}

TEST(FileUtil, DeleteRemovesFilesEvenReadOnlyAndOnlyEmptyFolders) {
    TempFolder dir;
    std::string hidden = dir / ".secret";
    touch(hidden);
    ASSERT_EQ(::chmod(hidden.c_str(), 0400), 0);
    EXPECT_TRUE(deleteFile(hidden.c_str()));
    EXPECT_FALSE(exists(hidden));
    EXPECT_FALSE(deleteFile(hidden.c_str())); // missing now
    EXPECT_FALSE(deleteFile(nullptr));

    ::mkdir((dir / "full").c_str(), 0700);
    touch(dir / "full/file");
    EXPECT_FALSE(deleteFile((dir / "full").c_str()));
    EXPECT_TRUE(deleteFile((dir / "full/file").c_str()));
    EXPECT_TRUE(deleteFile((dir / "full").c_str()));
    EXPECT_FALSE(exists(dir / "full"));

    // A link goes, its target stays.
    touch(dir / "target");
    ASSERT_EQ(::symlink((dir / "target").c_str(), (dir / "link").c_str()), 0);
    EXPECT_TRUE(deleteFile((dir / "link").c_str()));
    EXPECT_FALSE(exists(dir / "link"));
    EXPECT_TRUE(exists(dir / "target"));
}

TEST(FileUtil, RenameMovesAndReplaces) {
    TempFolder dir;
    touch(dir / "a", "first");
    touch(dir / "b", "second");
    EXPECT_TRUE(renameFile((dir / "a").c_str(), (dir / "b").c_str()));
    EXPECT_FALSE(exists(dir / "a"));
    String out;
    ASSERT_TRUE(readFile((dir / "b").c_str(), out));
    EXPECT_EQ(out, "first");
    EXPECT_FALSE(renameFile((dir / "a").c_str(), (dir / "c").c_str()));
    EXPECT_FALSE(renameFile(nullptr, (dir / "c").c_str()));
    EXPECT_FALSE(renameFile((dir / "b").c_str(), nullptr));
}
