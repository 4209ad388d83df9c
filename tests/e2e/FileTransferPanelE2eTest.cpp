// The file-transfer panel end to end: two velmio-scripted processes in one session (the
// presenter by its timed start, the viewer by its timed join). A file offered from the
// presenter's panel is asked in the viewer's file request dialog and arrives byte-identical
// in the folder the viewer types there, and the transfer rows come and go on both sides; a
// declined offer reaches the sender; a cancel in the middle clears the rows on both sides
// and leaves no partial file.

#include "ProgramE2eSupport.h"

#include "tests/support/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace velmio::test {
namespace {

std::string randomBytes(size_t size, unsigned seed) {
    std::mt19937 generator(seed);
    std::string bytes(size, '\0');
    for (char& c : bytes)
        c = static_cast<char>(generator() & 0xff);
    return bytes;
}

void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class FileTransferPanelE2e : public ProgramE2eTest {
protected:
    // Waits for a line with prefix on a program; fails with its trace.
    int expectLine(ProgramProcess& process, const std::string& prefix, int from = 0, int ms = 60000) {
        const int at = process.waitForPrefix(prefix, ms, from);
        EXPECT_GE(at, 0) << "no \"" << prefix << "\" in:\n" << traceOf(process);
        return at;
    }
    // The viewer answers the offer in its file request dialog: the folder typed into the
    // folder box, then Accept (folder empty: Decline). The line the dialog showed with.
    std::string answerOffer(const std::string& folder) {
        const int shown = waitForDialog(*viewer, "FileTransferRqDialog", 60000);
        EXPECT_GE(shown, 0) << traceOf(*viewer);
        if (shown < 0)
            return {};
        if (folder.empty()) {
            EXPECT_TRUE(onDialog(*viewer, "FileTransferRqDialog click m_btnDecline"));
        } else {
            EXPECT_TRUE(onDialog(*viewer, "FileTransferRqDialog set m_editLocation " + folder));
            EXPECT_TRUE(onDialog(*viewer, "FileTransferRqDialog click m_btnAccept"));
        }
        return viewer->lines()[static_cast<size_t>(shown)];
    }
    TempFolder source;
    TempFolder inbox;
};

TEST_F(FileTransferPanelE2e, AFileOfferedFromThePanelArrivesByteIdentical) {
    const std::string folder = inbox.path() + "/received";
    startSession();
    const std::string bytes = randomBytes(3 * 1024 * 1024 + 17, 7);
    const std::string path = source.path() + "/report.bin";
    writeFile(path, bytes);

    presenter->send("ft-add " + path);
    expectLine(*presenter, "ft-files 1");
    presenter->send("ft-send");
    ASSERT_GE(expectLine(*presenter, "ft-sent"), 0);
    const std::string asked = answerOffer(folder);
    EXPECT_NE(asked.find("report.bin"), std::string::npos) << asked;
    // Rows come on both sides, and go when the file is done.
    const int sending = expectLine(*presenter, "ft-row-added ");
    const int receiving = expectLine(*viewer, "ft-row-added ");
    expectLine(*presenter, "ft-row-removed ", sending);
    expectLine(*viewer, "ft-row-removed ", receiving);
    ASSERT_TRUE(std::filesystem::exists(folder + "/report.bin")) << traceOf(*viewer);
    EXPECT_TRUE(readFile(folder + "/report.bin") == bytes) << "the file differs";
    quitBoth();
}

TEST_F(FileTransferPanelE2e, ADeclineReachesTheSender) {
    startSession();
    const std::string path = source.path() + "/notes.txt";
    writeFile(path, "not wanted");
    presenter->send("ft-add " + path);
    presenter->send("ft-send");
    answerOffer({});
    expectLine(*presenter, "ft-declined ");
    EXPECT_LT(presenter->indexOf("ft-row-added "), 0) << traceOf(*presenter);
    EXPECT_LT(viewer->indexOf("ft-row-added "), 0) << traceOf(*viewer);
    quitBoth();
}

TEST_F(FileTransferPanelE2e, ACancelInTheMiddleClearsBothSides) {
    const std::string folder = inbox.path() + "/received";
    startSession();
    const std::string path = source.path() + "/big.bin";
    writeFile(path, randomBytes(48 * 1024 * 1024, 3));
    presenter->send("ft-add " + path);
    presenter->send("ft-send");
    answerOffer(folder);
    const int receiving = expectLine(*viewer, "ft-row-added ");
    const int sending = expectLine(*presenter, "ft-row-added ");
    ASSERT_GE(receiving, 0);
    // Somewhere in the middle, the receiver cancels.
    ASSERT_GE(expectLine(*viewer, "ft-progress receive "), 0);
    viewer->send("ft-cancel");
    // The rows go while the click is handled, before the step says it is done: each line
    // is waited for, whichever comes first.
    const int cancelled = expectLine(*viewer, "ft-cancelled");
    expectLine(*viewer, "ft-row-removed ", receiving);
    expectLine(*presenter, "ft-row-removed ", sending);
    EXPECT_LT(viewer->indexOf("ft-progress receive "), cancelled);
    EXPECT_FALSE(std::filesystem::exists(folder + "/big.bin") &&
                 std::filesystem::file_size(folder + "/big.bin") == 48u * 1024 * 1024)
        << "the whole file arrived before the cancel";
    quitBoth();
}

} // namespace
} // namespace velmio::test
