#include "testservice/FileService.h"

#include "foundation/base/Log.h"
#include "foundation/http/HttpResponse.h"
#include "testservice/HttpConnection.h"
#include "testservice/QueryString.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace velmio {

namespace {

String realPath(const char* path) {
    char* resolved = ::realpath(path, nullptr);
    if (!resolved)
        return String();
    String out(resolved);
    std::free(resolved);
    return out;
}

bool readFile(const String& path, Array<char>& out) {
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file)
        return false;
    char buffer[65536];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) {
        if (out.count + static_cast<long long>(n) > FileService::MaxFileBytes)
            return false;
        out.append(buffer, static_cast<int>(n));
    }
    return !std::ferror(file.get());
}

} // namespace

FileService::FileService(const String& folder) {
    if (!folder.isEmpty()) {
        m_root = realPath(folder.c_str());
        if (m_root == "/")
            m_root = String(); // the whole file system is not a folder to serve
    }
}

FileService::Lookup FileService::resolve(const String& path, String& file) const {
    file = String();
    if (!isEnabled())
        return Lookup::Missing;
    String decoded = QueryString::decode(path);
    if (decoded.isEmpty() || decoded[0] != '/')
        return Lookup::Refused;
    for (int i = 0; i < decoded.length(); ++i) {
        unsigned char c = static_cast<unsigned char>(decoded[i]);
        if (c < 0x20 || c == 0x7F || c == '\\')
            return Lookup::Refused;
    }
    // No segment may climb out.
    int start = 1;
    while (start <= decoded.length()) {
        int slash = decoded.indexOf('/', start);
        int end = slash < 0 ? decoded.length() : slash;
        if (decoded.substring(start, end - start) == "..")
            return Lookup::Refused;
        start = end + 1;
    }
    String resolved = realPath((m_root + decoded).c_str());
    if (resolved.isEmpty() || resolved == m_root)
        return Lookup::Missing;
    if (!resolved.startsWith(m_root + "/"))
        return Lookup::Refused; // a link that leads out of the folder
    struct stat info {};
    if (::stat(resolved.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return Lookup::Missing;
    file = resolved;
    return Lookup::Found;
}

void FileService::answer(HttpConnection& connection, const String& path, const String& query) {
    HttpRequest& request = connection.request();
    HttpResponse response;
    response.version = "HTTP/1.1";
    bool head = request.method == "HEAD";
    String mode = QueryString::value(query, "mode");
    Array<char> body;
    if (request.method != "GET" && !head) {
        response.statusCode = 405;
        response.reason = "Method Not Allowed";
    } else {
        String file;
        Lookup lookup = resolve(path, file);
        if (lookup == Lookup::Found && !readFile(file, body))
            lookup = Lookup::Missing;
        if (lookup == Lookup::Refused) {
            response.statusCode = 403;
            response.reason = "Forbidden";
        } else if (lookup == Lookup::Missing) {
            response.statusCode = 404;
            response.reason = "Not Found";
        } else {
            response.statusCode = 200;
            response.reason = "OK";
        }
    }
    if (m_log)
        m_log->log("FILES: %s %s -> %d", request.method.c_str(), path.c_str(), response.statusCode);

    bool found = response.statusCode == 200;
    if (!found) {
        String text = response.reason + "\r\n";
        body.setCount(0);
        body.append(text.c_str(), text.length());
    }
    bool keep = connection.keepAlive();
    bool stall = found && mode == "stall";
    int sent = body.count; // bytes of the body that go out
    if (found && mode == "no-length") {
        keep = false; // the end of the connection ends the body
    } else {
        response.headers.set("Content-Length", String::formatted("%d", body.count).c_str());
        if (found && (mode == "short" || stall)) {
            keep = false;
            sent = body.count / 2;
        }
    }
    response.headers.set("Content-Type", found ? "application/octet-stream" : "text/plain");
    response.headers.set("Connection", keep ? "keep-alive" : "close");

    Array<char> bytes;
    try {
        response.serialize(&bytes); // the head only: the body goes below
    } catch (const Exception&) {
        connection.answerError(500, "Internal Server Error");
        return;
    }
    if (!head && sent > 0)
        bytes.append(body.data, sent);
    connection.output().push(std::move(bytes));
    if (stall && !head)
        connection.silenced = true; // nothing more: the client has to give up
    else if (!keep)
        connection.closing = true;
    connection.next();
}

} // namespace velmio
