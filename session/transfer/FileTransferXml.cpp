#include "session/transfer/FileTransferXml.h"

#include "foundation/base/ByteReader.h"
#include "foundation/text/DecimalParse.h"
#include "foundation/text/TextHelpers.h"
#include "foundation/xml/XmlNode.h"
#include "session/transfer/FileNaming.h"

#include <algorithm>

namespace velmio {

namespace {

bool has(const XmlNode& node, const char* name) { return node.indexOfChild(name) >= 0; }

QString hexChild(const XmlNode& node, const char* name) { return hexToQString(node.child(name).text); }

void addHex(XmlNode& node, const char* name, const QString& text) { node.addChild(name, qStringToHex(text).c_str()); }

} // namespace

bool FileTransferXml::parseSize(const String& text, int64_t* value) {
    if (text.length() > 18)
        return false;
    std::optional<int64_t> v = parseDecimal(text, 0, INT64_MAX);
    if (!v)
        return false;
    *value = *v;
    return true;
}

String FileTransferXml::offer(const Array<FileRequestInfo>& files) {
    XmlNode root;
    XmlNode& list = root.addChild("files");
    for (const FileRequestInfo& f : files) {
        XmlNode& file = list.addChild("file");
        addHex(file, "name", f.name);
        addHex(file, "path", f.path);
        file.addChild("size", int64ToString(f.size).c_str());
        file.addChild("time", timestampToString(f.time).c_str());
    }
    return root.toCompactString(true);
}

bool FileTransferXml::parseOffer(const char* payload, int length, Array<FileRequestInfo>& files) {
    files.setCount(0);
    XmlNode root;
    if (!root.parse(payload, length) || !has(root, "files"))
        return false;
    const XmlNode& list = root.child("files");
    // Room for all at once: an offer of thousands of files is not copied over at each one.
    files.setCapacity(std::min(list.childCount(), static_cast<int>(MaxOfferFiles)));
    for (int i = 0; i < list.childCount() && files.count < MaxOfferFiles; ++i) {
        const XmlNode& file = list.childAt(i);
        if (file.name.length() != 4 || String(file.name).toLower() != "file")
            continue;
        FileRequestInfo info;
        info.name = FileNaming::safeBaseName(hexChild(file, "name"));
        if (info.name.isEmpty() || !parseSize(file.child("size").text, &info.size))
            continue;
        info.path = hexChild(file, "path");
        info.time = parseTimestamp(file.child("time").text);
        files.add(info);
    }
    return true;
}

String FileTransferXml::answer(const Answer& a) {
    XmlNode root;
    addHex(root, "file_name", a.fileName);
    addHex(root, "path_file_name", a.pathFileName);
    addHex(root, "save_file_name", a.saveFileName);
    addHex(root, "screen_name", a.screenName);
    root.addChild("file_time", a.fileTime.c_str());
    return root.toCompactString(true);
}

std::optional<FileTransferXml::Answer> FileTransferXml::parseAnswer(const char* payload, int length) {
    XmlNode root;
    if (!root.parse(payload, length) || !has(root, "path_file_name"))
        return std::nullopt;
    Answer a;
    a.fileName = hexChild(root, "file_name");
    a.pathFileName = hexChild(root, "path_file_name");
    a.saveFileName = hexChild(root, "save_file_name");
    a.screenName = hexChild(root, "screen_name");
    a.fileTime = root.child("file_time").text;
    return a;
}

String FileTransferXml::fileHeader(const FileHeader& h) {
    XmlNode root;
    addHex(root, "file_name", h.fileName);
    addHex(root, "save_file_name", h.saveFileName);
    root.addChild("file_time", timestampToString(h.time).c_str());
    root.addChild("file_size", int64ToString(h.size).c_str());
    return root.toCompactString(true);
}

std::optional<FileTransferXml::FileHeader> FileTransferXml::parseFileHeader(const char* payload, int length) {
    XmlNode root;
    if (!root.parse(payload, length) || !has(root, "save_file_name"))
        return std::nullopt;
    FileHeader h;
    if (!parseSize(root.child("file_size").text, &h.size))
        return std::nullopt;
    h.fileName = hexChild(root, "file_name");
    h.saveFileName = hexChild(root, "save_file_name");
    h.time = parseTimestamp(root.child("file_time").text);
    return h;
}

void FileTransferXml::writeChunkOffset(char* buffer, int64_t offset) {
    for (int i = 0; i < ChunkHeader; ++i)
        buffer[i] = static_cast<char>(static_cast<uint64_t>(offset) >> (56 - 8 * i));
}

std::optional<FileTransferXml::Chunk> FileTransferXml::parseChunk(const char* payload, int length) {
    if (!payload || length <= ChunkHeader || length > ChunkHeader + MaxChunk)
        return std::nullopt;
    ByteReader reader(payload, length);
    Chunk c;
    c.offset = reader.readI64();
    if (c.offset < 0)
        return std::nullopt;
    c.length = reader.remaining();
    c.data = payload + ChunkHeader;
    return c;
}

String FileTransferXml::resumeResponse(const ResumeResponse& r) {
    XmlNode root("file_transfer_resume_response");
    root.addChild("progress", int64ToString(r.progress).c_str());
    root.addChild("size", int64ToString(r.size).c_str());
    root.addChild("pos", int64ToString(r.pos).c_str());
    addHex(root, "file_name", r.fileName);
    root.addChild("file_time", r.fileTime.c_str());
    return root.toCompactString(true);
}

std::optional<FileTransferXml::ResumeResponse> FileTransferXml::parseResumeResponse(const char* payload, int length) {
    XmlNode root;
    if (!root.parse(payload, length))
        return std::nullopt;
    ResumeResponse r;
    if (!parseSize(root.child("pos").text, &r.pos) || !parseSize(root.child("size").text, &r.size))
        return std::nullopt;
    if (!parseSize(root.child("progress").text, &r.progress))
        r.progress = 0;
    r.fileName = hexChild(root, "file_name");
    r.fileTime = root.child("file_time").text;
    return r;
}

} // namespace velmio
