#include "foundation/net/InputStream.h"

#include "foundation/base/Clock.h"

#include <cerrno>

namespace velmio {

String InputStream::readLine() {
    const int64_t deadline = currentTimeMillis() + timeoutMs;
    int c = read(timeoutMs);
    while (c != -1 && c != '\n') {
        if (lineSizeLimit > 0 && lineBuffer.length() >= lineSizeLimit)
            throw LineSizeLimitExceeded();
        lineBuffer.append(static_cast<char>(c));
        int wait = -1;
        if (timeoutMs >= 0) {
            int64_t left = deadline - currentTimeMillis();
            if (left < 0)
                throw TimeoutException(ETIMEDOUT);
            wait = static_cast<int>(left);
        }
        c = read(wait);
    }
    m_lineEndedStream = c == -1;
    String line(std::move(lineBuffer));
    lineBuffer = String();
    if (!line.isEmpty() && line[line.length() - 1] == '\r')
        line.resize(line.length() - 1);
    return line;
}

} // namespace velmio
