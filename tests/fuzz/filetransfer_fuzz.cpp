// The file-transfer messages (routed subtypes 230-239) as they reach the dispatcher, with
// both directions prepared: participant 1 had one file accepted from it (the receiving side),
// participant 2 was offered one file (the sending side).
//
// Input: records of [subtype - 230 (mod 10)] [sender: 1, 2 or 3 (mod 3, + 1)]
// [payload length, 2 bytes big-endian] [payload]. A record that runs past the input is cut.
// In payloads the hexadecimal UTF-16 forms of "@OUT@" and "@IN@" stand for the folders of the
// offered file and of the accepted one, which differ from run to run.
//
// Checked: nothing crashes or reads out of bounds; what the sending side sends is only ever
// the offered file (its announcement names it, its chunks lie inside it and carry its bytes);
// the receiving side never leaves more than the accepted size in a file, and nothing lands
// outside the save folder.

#include "foundation/text/TextHelpers.h"
#include "session/transfer/FileTransferDispatcher.h"
#include "session/transfer/FileTransferXml.h"
#include "session/wire/IRoutedSender.h"
#include "session/wire/SessionCodes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

using namespace velmio;

namespace {

constexpr int kAcceptedSize = 50000;
constexpr int kOfferedSize = 45000;

struct Fixture {
    QString root;
    QString inbox;
    QString offered;
    std::string offeredBytes;
    std::string outHex, inHex;

    Fixture() {
        char pattern[] = "/tmp/velmio-fuzz-XXXXXX";
        root = QString::fromLatin1(::mkdtemp(pattern));
        inbox = root + "/in";
        offered = root + "/out/offered.bin";
        QDir().mkpath(root + "/out");
        for (int i = 0; i < kOfferedSize; ++i)
            offeredBytes.push_back(static_cast<char>(i * 31 + i / 251));
        QFile f(offered);
        f.open(QIODevice::WriteOnly);
        f.write(offeredBytes.data(), static_cast<qint64>(offeredBytes.size()));
        outHex = qStringToHex(QFileInfo(offered).canonicalPath()).c_str();
        inHex = qStringToHex(inbox).c_str();
    }

    ~Fixture() { QDir(root).removeRecursively(); }

    void substitute(std::string& payload) const {
        replace(payload, qStringToHex(QStringLiteral("@OUT@")).c_str(), outHex);
        replace(payload, qStringToHex(QStringLiteral("@IN@")).c_str(), inHex);
    }

    static void replace(std::string& text, const std::string& from, const std::string& to) {
        for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
            text.replace(at, from.size(), to);
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

// Checks what the sending side sends to participant 2.
class CheckingSender : public IRoutedSender {
public:
    void sendRoutedMessage(int subtype, int, const char* payload, int length) override {
        const Fixture& f = fixture();
        if (subtype == RoutedSubtype::FILE_INFO) {
            auto header = FileTransferXml::parseFileHeader(payload, length);
            if (!header || header->fileName != QFileInfo(f.offered).canonicalFilePath())
                std::abort();
        } else if (subtype == RoutedSubtype::FILE_CHUNK) {
            auto chunk = FileTransferXml::parseChunk(payload, length);
            if (!chunk || chunk->offset + chunk->length > kOfferedSize ||
                std::memcmp(chunk->data, f.offeredBytes.data() + chunk->offset, static_cast<size_t>(chunk->length)) !=
                    0)
                std::abort();
        }
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fixture& f = fixture();
    {
        CheckingSender sender;
        FileTransferDispatcher dispatcher(sender);
        Array<FileRequestInfo> accepted;
        FileRequestInfo file;
        file.name = QStringLiteral("accepted.bin");
        file.path = QStringLiteral("C:\\data");
        file.size = kAcceptedSize;
        accepted.add(file);
        dispatcher.answerFileRequest(1, QStringLiteral("me"), f.inbox, accepted, true);
        Array<QString> paths;
        paths.add(f.offered);
        dispatcher.offerFiles(2, paths);

        size_t at = 0;
        while (at + 4 <= size) {
            int subtype = 230 + data[at] % 10;
            int senderId = 1 + data[at + 1] % 3;
            size_t length = static_cast<size_t>(data[at + 2] << 8 | data[at + 3]);
            at += 4;
            if (length > size - at)
                length = size - at;
            std::string payload(reinterpret_cast<const char*>(data + at), length);
            at += length;
            f.substitute(payload);
            std::vector<char> exact(payload.begin(), payload.end()); // a read past the end is caught
            dispatcher.onFileMessage(senderId, subtype, exact.data(), static_cast<int>(exact.size()));
        }
    }
    // Nothing outside the save folder, nothing larger than accepted; then a clean folder.
    QDir root(f.root);
    for (const QString& name : root.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        if (name != QLatin1String("in") && name != QLatin1String("out"))
            std::abort();
    }
    QDir inbox(f.inbox);
    for (const QFileInfo& entry : inbox.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        if (!entry.isFile() || entry.size() > kAcceptedSize)
            std::abort();
        QFile::remove(entry.absoluteFilePath());
    }
    return 0;
}
